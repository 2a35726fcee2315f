// Searching and cutting texts. These helpers take no locale; each table also runs under the ","
// locale to show that nothing in them depends on it.

#include "core/TextUtils.h"

#include "LocaleCases.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::LocaleTest;

// Literals in these tests hold letters such as é and Ä, so they are decoded as UTF-8; a Latin-1
// reading would make two characters of each. Qt compares a null and an empty QString as equal, so
// the checks against QString() below ask only for an empty text.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Adds nothing to LocaleTest, but its name is the suite name: the TEST_P cases and the
// instantiation at the end must both use it.
class TextUtils : public LocaleTest
{
};

TEST_P(TextUtils, CharactersAndPositions)
{
    EXPECT_EQ(FirstChar(U("abc")), QLatin1Char('a'));
    EXPECT_EQ(LastChar(U("abc")), QLatin1Char('c'));
    // An empty text has no first or last character, and U+0000 stands for that.
    EXPECT_EQ(FirstChar(QString()), QChar(0));
    EXPECT_EQ(LastChar(QString()), QChar(0));

    // Positions count from 1, which leaves 0 free to mean "not found". In "banana" the letter a
    // stands at 2, 4 and 6, hence first 2, last 6 and count 3.
    struct PosCase {
        char c;
        const char* text;
        int first, last, count;
    } const positions[] = {
        {'a', "banana", 2, 6, 3},
        {'b', "banana", 1, 1, 1},
        {'x', "banana", 0, 0, 0},
        {'a', "", 0, 0, 0},
    };
    for (const auto& p : positions) {
        const QChar c = QLatin1Char(p.c);
        EXPECT_EQ(CharPos(c, U(p.text)), p.first) << p.text;
        EXPECT_EQ(LastCharPos(c, U(p.text)), p.last) << p.text;
        EXPECT_EQ(CharCount(c, U(p.text)), p.count) << p.text;
        EXPECT_EQ(CharInStr(c, U(p.text)), p.count > 0) << p.text;
    }

    // The start counts from 1 and is itself searched: from 2 the a at 2 is found, from 3 the next
    // one at 4. A start below 1 acts as 1, and one past the sixth and last character gives 0.
    struct FromCase {
        int start, pos;
    } const from[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {6, 6}, {7, 0}, {100, 0}};
    for (const auto& f : from)
        EXPECT_EQ(CharPosFrom(QLatin1Char('a'), U("banana"), f.start), f.pos) << f.start;

    // Occurrences count from 1 too. "banana" has no fourth a, so n = 4 gives 0, just as n = 0 and
    // n = -1 do.
    struct NthCase {
        int n, pos;
    } const nth[] = {{1, 2}, {2, 4}, {3, 6}, {4, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : nth)
        EXPECT_EQ(NthCharPos(QLatin1Char('a'), c.n, U("banana")), c.pos) << c.n;
    EXPECT_EQ(NthCharPos(QLatin1Char('a'), 1, QString()), 0);

    EXPECT_EQ(RightChars(U("abcdef"), 2), U("ef"));
    EXPECT_EQ(RightChars(U("ab"), 5), U("ab"));
    EXPECT_EQ(RightChars(U("ab"), 0), QString());
    EXPECT_EQ(RightChars(U("ab"), -3), QString());

    EXPECT_EQ(PluralS(1), QString());
    EXPECT_EQ(PluralS(0), U("s"));
    EXPECT_EQ(PluralS(2), U("s"));
    EXPECT_EQ(PluralS(-1), U("s"));

    QString a = U("one"), b = U("two");
    SwapStrings(a, b);
    EXPECT_EQ(a, U("two"));
    EXPECT_EQ(b, U("one"));

    EXPECT_EQ(LowerCaseChar(QLatin1Char('A')), QLatin1Char('a'));
    EXPECT_EQ(LowerCaseChar(QLatin1Char('Z')), QLatin1Char('z'));
    EXPECT_EQ(LowerCaseChar(QLatin1Char('a')), QLatin1Char('a'));
    // '@' and '[' are the direct neighbours of 'A' and 'Z' in ASCII, so a range test that is off
    // by one at either end fails here.
    EXPECT_EQ(LowerCaseChar(QLatin1Char('@')), QLatin1Char('@'));
    EXPECT_EQ(LowerCaseChar(QLatin1Char('[')), QLatin1Char('['));
    EXPECT_EQ(LowerCaseChar(QChar(0x00C4)), QChar(0x00C4)); // only A..Z
}

TEST_P(TextUtils, TrimReplaceFilter)
{
    EXPECT_EQ(TrimCharLeft(QLatin1Char('0'), U("0012300")), U("12300"));
    EXPECT_EQ(TrimCharRight(QLatin1Char('0'), U("0012300")), U("00123"));
    EXPECT_EQ(TrimChar(QLatin1Char('0'), U("0012300")), U("123"));
    EXPECT_EQ(TrimChar(QLatin1Char('0'), U("0000")), QString());
    EXPECT_EQ(TrimChar(QLatin1Char(' '), QString()), QString());

    EXPECT_EQ(ReplaceChar(QLatin1Char(','), QLatin1Char(';'), U("a,b,c")), U("a;b;c"));
    EXPECT_EQ(ReplaceChar(QLatin1Char(','), QLatin1Char(','), U("a,b")), U("a,b"));

    // Worked from the end of the text, "aaaa" becomes "aaa", then "aa", then "a", because each new
    // "a" can complete another match with the one before it. A single pass over separate matches,
    // as QString::replace makes, would stop at "aa". An empty search text changes nothing.
    struct ReplaceCase {
        const char* oldText;
        const char* newText;
        const char* text;
        const char* result;
    } const replaces[] = {
        {"aa", "a", "aaaa", "a"}, // each replacement joins with the characters before it
        {"ab", "xy", "abab", "xyxy"},
        {"a", "aa", "aa", "aaaa"}, // growing replacements end: each start is tested once
        {"", "x", "abc", "abc"},
        {"b", "b", "abc", "abc"},
        {"q", "x", "abc", "abc"},
        {"kN", "N", "5kN + 6kN", "5N + 6N"},
        {"abc", "", "abcabc", ""},
        {"xyz", "a", "xy", "xy"},
    };
    for (const auto& r : replaces)
        EXPECT_EQ(ReplaceAllStr(U(r.oldText), U(r.newText), U(r.text)), U(r.result))
            << r.oldText << " -> " << r.newText << " in " << r.text;

    EXPECT_EQ(RemoveChar(QLatin1Char(' '), U(" a b  c ")), U("abc"));
    EXPECT_EQ(PadLeft(U("7"), 3, QLatin1Char('0')), U("007"));
    // The number is a least width: a longer text is never cut.
    EXPECT_EQ(PadLeft(U("1234"), 3, QLatin1Char('0')), U("1234"));
    EXPECT_EQ(PadLeft(QString(), 2, QLatin1Char(' ')), U("  "));
    EXPECT_EQ(AlphaNumOnly(U("UB 127x76x13, Grade-S355 é")), U("UB127x76x13GradeS355"));
    EXPECT_EQ(CompactLowerKey(U("127 x 76 x 13 UB.")), U("127x76x13ub"));
    // Lowering covers only A to Z, so Ä stays a capital in the key.
    EXPECT_EQ(CompactLowerKey(U("A,B.C Ä")), U("abcÄ"));
}

TEST_P(TextUtils, CommaFieldsAndWords)
{
    // An empty text has no fields; any other has one more than its commas, so "a,b,,c" with three
    // commas has four.
    EXPECT_EQ(CommaFieldCount(QString()), 0);
    EXPECT_EQ(CommaFieldCount(U(",")), 2);
    EXPECT_EQ(CommaFieldCount(U("a")), 1);
    EXPECT_EQ(CommaFieldCount(U("a,b,,c")), 4);

    // Fields count from 1 and lose their outer spaces. An empty result is ambiguous: it comes from
    // an empty field ("a,,c", 2) as well as from a number out of range ("a,b", 3).
    struct FieldCase {
        const char* text;
        int n;
        const char* field;
    } const fields[] = {
        {"a, b ,c", 2, "b"}, {"a,b", 3, ""},  {"a,b", 0, ""}, {" a ,b", 1, "a"},
        {"a,,c", 2, ""},     {"a,b,", 3, ""}, {"", 1, ""},    {"x", 1, "x"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(CommaField(U(f.text), f.n), U(f.field)) << f.text << " " << f.n;

    EXPECT_EQ(AfterLastComma(U("a,b,cd")), U("cd"));
    EXPECT_EQ(AfterLastComma(U("abc")), U("abc"));
    EXPECT_EQ(AfterLastComma(U("abc,")), QString());

    struct SplitCase {
        const char* text;
        const char* field;
        const char* rest;
    } const splits[] = {
        {",x", "", "x"}, {"ab,cd,ef", "ab", "cd,ef"}, {"abc", "abc", ""}, {"", "", ""}, {",", "", ""}};
    for (const auto& s : splits) {
        QString text = U(s.text);
        // Starts with old content so that the cases with an empty field prove it is overwritten,
        // not left alone.
        QString field = U("stale");
        SplitOffField(text, QLatin1Char(','), field);
        EXPECT_EQ(field, U(s.field)) << s.text;
        EXPECT_EQ(text, U(s.rest)) << s.text;
    }
    // Each call consumes one field, so the three reads depend on their order. The "x" reads as 0
    // but is still removed; otherwise the third call would never reach the 7.
    QString ints = U(" 12 ,x,7");
    EXPECT_EQ(IntFromFirstField(ints), 12);
    EXPECT_EQ(ints, U("x,7"));
    EXPECT_EQ(IntFromFirstField(ints), 0);
    EXPECT_EQ(IntFromFirstField(ints), 7);
    EXPECT_EQ(ints, QString());

    // Spaces before and between the words are kept as typed, while those after the last word taken
    // go to neither part. With n = 2, "one  two three" splits into "one  two" and "three", so
    // joining the parts does not restore the text.
    struct WordCase {
        int n;
        const char* text;
        const char* first;
        const char* rest;
    } const words[] = {
        {1, "  one two three", "  one", "two three"},
        {2, "one  two three", "one  two", "three"},
        {3, "one two three  ", "one two three", ""},
        {5, "one two", "one two", ""},
        {1, "   ", "   ", ""}, // no words: the whole text
    };
    for (const auto& w : words) {
        EXPECT_EQ(FirstWords(w.n, U(w.text)), U(w.first)) << w.text;
        QString text = U(w.text);
        EXPECT_EQ(CutFirstWords(w.n, text), U(w.first)) << w.text;
        EXPECT_EQ(text, U(w.rest)) << w.text;
    }
    EXPECT_EQ(FirstWords(0, U("a b")), QString());
    EXPECT_EQ(FirstWords(-1, U("a b")), QString());
    EXPECT_EQ(FirstWords(1, QString()), QString());
    // With no words asked for, the text must stay untouched.
    QString keep = U("a b");
    EXPECT_EQ(CutFirstWords(0, keep), QString());
    EXPECT_EQ(keep, U("a b"));

    EXPECT_EQ(WordCount(QString()), 0);
    EXPECT_EQ(WordCount(U("   ")), 0);
    EXPECT_EQ(WordCount(U(" one  two three ")), 3);
    EXPECT_EQ(WordCount(U("a\tb")), 1); // only U+0020 separates words
}

TEST_P(TextUtils, BangLines)
{
    // After the "!" comes a comma list of whole numbers, with signs and spaces allowed. The bare
    // "!" also counts as a number line, while "!1.5" does not because of its decimal point.
    struct Case {
        const char* text;
        bool starts, number;
    } const cases[] = {
        {"!", true, true},    {"!1, -2,30", true, true}, {"!a", true, false},  {"", false, false},
        {"x!", false, false}, {"!1.5", true, false},     {"!12 ", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartsWithBang(U(c.text)), c.starts) << c.text;
        EXPECT_EQ(IsBangNumber(U(c.text)), c.number) << c.text;
    }
}

TEST_P(TextUtils, ValidFileName)
{
    // Forbidden characters are dropped, not replaced, and only outer spaces go. A reserved device
    // name gives an empty result, which a caller has to expect. The port names match with exactly
    // one digit at the end, so COM1 is refused while COM12 and LPTX pass.
    struct Case {
        const char* text;
        const char* result;
    } const cases[] = {
        {"a:b?c ", "abc"},
        {"COM1", ""},
        {"COM12", "COM12"},
        {"CON", ""},
        {"con", "con"},
        {"LPT9", ""},
        {"LPTX", "LPTX"},
        {"NUL", ""},
        {"PRN", ""},
        {"AUX", ""},
        {"", ""},
        {" <a>/b\\c|d\"e*f ", "abcdef"},
        {"CON.txt", "CON.txt"},
        {"   ", ""},
        {"Beam 1 (grid A)", "Beam 1 (grid A)"},
        {"Pfette Ä", "Pfette Ä"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidFileName(U(c.text)), U(c.result)) << c.text;
}

TEST_P(TextUtils, TextHasScript)
{
    // One matching line is enough, as "a:=1" beside a plain note shows. The ":=" needs something
    // before it and its two characters together, so "1:2 = 0.5" stays plain text.
    struct Case {
        QStringList lines;
        bool script;
    } const cases[] = {
        {{U("x := 1;")}, true},
        {{U("// note")}, true},
        {{U("  // indented")}, true},
        {{U("Output.Add('a')")}, true},
        {{U(":= at the start only")}, false},
        {{U("a:=1"), U("plain note")}, true},
        {{U("plain note"), U("")}, false},
        {{U("ratio 1:2 = 0.5")}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHasScript(c.lines), c.script) << c.lines.join(QLatin1Char('|')).toStdString();
}

// TEST_P only registers a pattern; the tests run once the suite is instantiated with its
// parameters.
VT_INSTANTIATE_LOCALES(TextUtils);

} // namespace
} // namespace vt
