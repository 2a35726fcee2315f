// Parsing of report markup: line kinds, inline codes, tab-stop lines in both forms, rounding
// helpers and the Symbol-font letters.
#include "core/Markup.h"
#include "core/PlainText.h"
#include "core/TextUtils.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// Tables of input and expected result drive these tests, and where the two dialects differ the
// same line is tried in both. The checks go from the kind of a whole line to its codes and tokens,
// then to tab stops, Symbol letters and plain text. The tab-stop tests pass one array through
// several calls where what a call leaves behind is part of the rule. Characters outside ASCII are
// mostly given by code point, so that look-alikes can be told apart.
const QChar kHalf(0x00BD);
const QChar kDiaeresis(0x00A8);
const QChar kEnDash(0x2013);
const QChar kEuro(0x20AC);

// Returns a string, so that "+" with a literal joins text. It also avoids a trap of hex escapes,
// which take every hex digit that follows: "\x15abc" would be read as one character, not as U+0015
// and "abc".
QString Ctl(char16_t c)
{
    return QString(QChar(c));
}

// The reason is kept with each case because it is what a failure prints; the line itself may hold
// control characters.
struct KindCase {
    QString line;
    MarkupLineKind viewer;
    MarkupLineKind pane;
    const char* why;
};

// The first character decides most kinds, but not alone: the half line must match as a whole, a
// prefix needs a third character to count as more than blank, and a masking character may stand
// later in the line. The ranges for hidden lines overlap without being equal, so U+0015 hides a
// line in both dialects, U+0019 only in the viewer and U+0010 only in the pane.
TEST(MarkupLineKinds, ClassifiedByFirstCharacterInBothDialects)
{
    using K = MarkupLineKind;
    const KindCase cases[] = {
        {"", K::Empty, K::Empty, "length 0"},
        {"!38,-86,-96", K::TabStops, K::TabStops, "decimal tab-stop line"},
        {"!", K::TabStops, K::TabStops, "a bare ! is a tab-stop line (the pane ignores it when applying)"},
        {QString(kEuro) + "AB", K::TabStops, K::Text, "coded form: viewer only"},
        {"#12", K::Directive, K::Directive, "directive"},
        {"<" + QString(kHalf) + ">", K::Half, K::Text, "half line; the pane has no half code"},
        {"<" + QString(kHalf) + ">x", K::Text, K::Text, "only the whole line is a half line"},
        {Ctl(0x1F) + Ctl(0x03), K::Empty, K::Empty, "prefix of exactly two characters is blank"},
        {Ctl(0x1F) + Ctl(0x03) + "Text", K::Prefixed, K::Prefixed, "prefixed line"},
        {Ctl(0x0C) + Ctl(0x03) + "Text", K::Text, K::Prefixed, "form feed prefix: pane only"},
        {Ctl(0x15) + "abc", K::Hidden, K::Hidden, "U+0015 starts a hidden line in both"},
        {Ctl(0x19) + "abc", K::Hidden, K::Text, "U+0019: viewer range 15..19"},
        {Ctl(0x10) + "abc", K::Text, K::Hidden, "U+0010: pane range 10..17"},
        {"ab" + Ctl(0x17) + "cd", K::Masked, K::Text, "masked later in the line (viewer)"},
        {"Plain text", K::Text, K::Text, "text"},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(ClassifyMarkupLine(c.line, MarkupDialect::Viewer), c.viewer) << c.why;
        EXPECT_EQ(ClassifyMarkupLine(c.line, MarkupDialect::ViewPane), c.pane) << c.why;
    }
}

TEST(MarkupCodeSets, ReferenceAndPaneSetsDiffer)
{
    // These 35 characters are codes in both dialects.
    const QString both = "neshr!@23456789cOoUuBbIi/\\<>*]}`'" + QString(QChar(0x00AC)) + QString(kEnDash);
    for (QChar c : both) {
        EXPECT_TRUE(IsMarkupCodeChar(c, MarkupDialect::Viewer)) << QString(c).toStdString();
        EXPECT_TRUE(IsMarkupCodeChar(c, MarkupDialect::ViewPane)) << QString(c).toStdString();
    }
    // In the pane these six are ordinary text, so "<1>" prints as it stands there.
    const QString viewerOnly = "1#$g" + QString(kDiaeresis) + QString(kHalf);
    for (QChar c : viewerOnly) {
        EXPECT_TRUE(IsMarkupCodeChar(c, MarkupDialect::Viewer));
        EXPECT_FALSE(IsMarkupCodeChar(c, MarkupDialect::ViewPane));
    }
    EXPECT_TRUE(IsMarkupCodeChar('P', MarkupDialect::ViewPane));
    EXPECT_TRUE(IsMarkupCodeChar('-', MarkupDialect::ViewPane));
    for (QChar c : QString("0P~xA")) // not codes of the reference set
        EXPECT_FALSE(IsMarkupCodeChar(c, MarkupDialect::Viewer)) << QString(c).toStdString();
    // The 35 shared codes and the six of the viewer alone make 41; "-", which the quoted-text test
    // below counts as a code in both dialects, makes 42. A code added to the viewer's set changes
    // this number.
    EXPECT_EQ(MarkupCodeSet(MarkupDialect::Viewer).size(), 42);
}

// Writes codes as [x] and texts as 'x', so one string comparison checks the order, the kind and
// the borders of the tokens. A text wrongly split in two would show as 'a''b'.
std::string Describe(const std::vector<MarkupToken>& tokens)
{
    std::string s;
    for (const MarkupToken& t : tokens)
        s += t.isCode ? "[" + QString(t.code).toStdString() + "]" : "'" + t.text.toStdString() + "'";
    return s;
}

// A code is "<", one character of the dialect's set and ">", read from the left: in "<<>>" the
// first three characters form the code "<" and the last ">" is left over as text. A triple that is
// no code joins the text around it, so "<P>abc" is a single text token in the viewer.
TEST(MarkupTokens, CodesAreExactTriplesWithoutEscape)
{
    struct Case {
        QString line;
        MarkupDialect dialect;
        std::string tokens;
    } const cases[] = {
        {"N/mm<2>", MarkupDialect::Viewer, "'N/mm'[2]"},
        {"<P>abc", MarkupDialect::Viewer, "'<P>abc'"},
        {"<P>abc", MarkupDialect::ViewPane, "[P]'abc'"},
        {"<<>>", MarkupDialect::Viewer, "[<]'>'"},
        {"a<b", MarkupDialect::Viewer, "'a<b'"},
        {"<e>Mx<n> = 3<!>kNm", MarkupDialect::Viewer, "[e]'Mx'[n]' = 3'[!]'kNm'"},
        {"<1>", MarkupDialect::ViewPane, "'<1>'"},
        {"x <0> y", MarkupDialect::Viewer, "'x <0> y'"},
        {"<b><B>", MarkupDialect::Viewer, "[b][B]"},
        {"<", MarkupDialect::Viewer, "'<'"},
        {"<e", MarkupDialect::Viewer, "'<e'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(TokenizeMarkup(c.line, c.dialect)), c.tokens) << c.line.toStdString();
}

// A text quoted from a project file prints as itself: "<B>43</B>" was read as a box round "43" and
// the report quoted `the steel grade "43</B>"`; control characters were printed raw. ReportQuoted
// keeps every "<" of the text from forming a code in either dialect (the tokens and the plain text
// give the characters back), shows control characters by their code, and quoting twice changes
// nothing more.
TEST(MarkupTokens, QuotedTextPrintsAsItself)
{
    // The shown text differs from the input only for control characters, which become "#" and
    // their decimal code: 0x07 gives #7, 0x1b gives #27 and 0x7f gives #127. The literal is split
    // after \x07 because the "3" would otherwise be read as part of the escape.
    struct Case {
        QString text;
        QString shown;
    } const cases[] = {
        {QStringLiteral("<B>43</B>"), QStringLiteral("<B>43</B>")},
        {QStringLiteral("<e><@><]><~><\u00BD><!>x"), QStringLiteral("<e><@><]><~><\u00BD><!>x")},
        {QStringLiteral("<<>>"), QStringLiteral("<<>>")},
        {QStringLiteral("4\x07"
                        "3\x1b\x7f<"),
         QStringLiteral("4#73#27#127<")},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const Case& c : cases) {
        const QString quoted = ReportQuoted(c.text);
        EXPECT_EQ(ReportQuoted(quoted).toStdString(), quoted.toStdString());
        // Real codes stand on both sides of the quoted text, so the test also sees that quoting
        // leaves its surroundings alone.
        const QString line =
            QStringLiteral("<e>Input cannot be read:<-> the grade \"") + quoted + QStringLiteral("\" <!>end");
        for (const MarkupDialect d : {MarkupDialect::Viewer, MarkupDialect::ViewPane}) {
            QString text;
            int codes = 0;
            for (const MarkupToken& t : TokenizeMarkup(line, d)) {
                codes += t.isCode ? 1 : 0;
                // The break characters that quoting puts in must not turn up here: the joined text
                // is compared with the shown form, which has none.
                text += t.text;
            }
            EXPECT_EQ(codes, 3) << c.text.toStdString(); // <e>, <-> and <!>: none of the text's
            EXPECT_EQ(text.toStdString(), (QStringLiteral("Input cannot be read: the grade \"") + c.shown +
                                           QStringLiteral("\" end"))
                                              .toStdString());
        }
        // Two blanks stand before "end" here but one in the joined tokens: plain text turns <!>
        // into a blank of its own, next to the one already in the line.
        const QString plain =
            QStringLiteral("Input cannot be read: the grade \"") + c.shown + QStringLiteral("\"  end");
        EXPECT_EQ(MarkupToPlainText(line).toStdString(), plain.toStdString());
        EXPECT_EQ(ViewPanePlainText(line).toStdString(), plain.toStdString());
    }
}

// A note may be a megabyte long: ReportQuoted looks at its characters in blocks. A text of any
// length up to a few blocks with one character to show at any place is quoted (its break or its
// code there), and without one it is the same text.
TEST(MarkupTokens, QuotedTextFindsItsOneCharacterAnywhere)
{
    const QString brk = QString(QChar(kMarkupBreak));
    // Length 0 checks the empty text, for which the inner loop does not run.
    for (int n = 0; n <= 140; ++n) {
        const QString plain(n, QLatin1Char('a'));
        ASSERT_EQ(ReportQuoted(plain), plain) << n;
        for (int at = 0; at < n; ++at) {
            // Each of the four characters at every place of every fourth length.
            const char16_t chars[] = {u'<', u'\x01', u'\x1f', u'\x7f'};
            {
                // The sum moves the choice on with both length and place: at place 0 a text of
                // length 1 gets U+0001, length 2 gets U+001F, length 3 gets U+007F and length 4
                // gets "<".
                const char16_t c = chars[(n + at) % 4];
                QString text = plain;
                text[at] = QChar(c);
                // A "<" keeps its place and gets a break after it; a control character is
                // replaced, so 0x1f becomes "#31" and the text grows by two.
                const QString shown =
                    c == u'<' ? QStringLiteral("<") + brk : QStringLiteral("#") + QString::number(int(c));
                ASSERT_EQ(ReportQuoted(text), plain.left(at) + shown + plain.mid(at + 1))
                    << n << " at " << at;
            }
        }
    }
    // Runs of "<", and a break already after some of them.
    EXPECT_EQ(ReportQuoted(QStringLiteral("<<") + brk + QStringLiteral("<")),
              QStringLiteral("<") + brk + QStringLiteral("<") + brk + QStringLiteral("<") + brk);
}

// The two helpers part at ties and cannot stand in for each other: 5 * 1 / 2 is 2.5 and
// MarkupMulDiv gives 3, while RoundPixel(2.5) gives 2. A divisor of 0 gives -1 instead of a
// division.
TEST(MarkupRounding, MulDivRoundsHalfAwayFromZeroAndPixelsHalfToEven)
{
    struct Case {
        int a, b, c, expected;
    } const cases[] = {
        {5, 1, 2, 3},   {-5, 1, 2, -3},     {5, -1, 2, -3},    {7, 3, 10, 2}, {15, 1, 10, 2},
        {14, 1, 10, 1}, {19, 120, 100, 23}, {19, 50, 100, 10}, {1, 1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkupMulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
    // 2000000000 * 3 is 6000000000, too large for 32 bits, though the quotient fits again.
    EXPECT_EQ(MarkupMulDiv(2000000000, 3, 4), 1500000000); // product beyond 32 bits
    EXPECT_EQ(RoundPixel(2.5), 2);
    EXPECT_EQ(RoundPixel(3.5), 4);
    EXPECT_EQ(RoundPixel(2.51), 3);
}

TEST(MarkupTabStops, DecimalFormSetsStopsInCharacterWidths)
{
    TArrayTabs tabs{};
    // A leftover stop beyond the three named below, to show what a new line does to it: its
    // position goes to 0 and its alignment stays.
    tabs[5] = {99, TTabAlign::TabRight};
    // Positions are characters times the width 2.0: 38 gives 76, 86 gives 172 and 96 gives 192.
    // The minus sign only marks a right-aligned stop.
    const TabLineResult r = ApplyTabStopLine("!38,-86,-96", 2.0, MarkupDialect::Viewer, tabs);
    EXPECT_EQ(r.fieldsUsed, 3);
    EXPECT_EQ(r.fieldsIgnored, 0);
    EXPECT_EQ(tabs[0], (TTabInfo{76, TTabAlign::TabLeft}));
    EXPECT_EQ(tabs[1], (TTabInfo{172, TTabAlign::TabRight}));
    EXPECT_EQ(tabs[2], (TTabInfo{192, TTabAlign::TabRight}));
    for (int i = 3; i < kTabStopCount; ++i)
        EXPECT_EQ(tabs[i].TabX, 0) << i;
    EXPECT_EQ(tabs[5].TabAlign, TTabAlign::TabRight) << "stops not named keep their alignment";

    // The array is used again on purpose: 1036 is a centred stop at 36, and the second stop, 172
    // until now, must fall back to 0.
    ApplyTabStopLine("!1036", 1.0, MarkupDialect::Viewer, tabs);
    EXPECT_EQ(tabs[0], (TTabInfo{36, TTabAlign::TabCenter}));
    EXPECT_EQ(tabs[1].TabX, 0);
}

// An empty or unreadable field counts as 0 and keeps its place, so the fields after it stay at
// their own stops. A bare "!" has one such field, while a line without "!" has none.
TEST(MarkupTabStops, FieldsReadLikeTheReportsWriteThem)
{
    struct Case {
        QString line;
        MarkupDialect dialect;
        std::vector<int> values;
    } const cases[] = {
        {"!-15,-22,-35,-42,-55,-62,-75,-82, 90",
         MarkupDialect::Viewer,
         {-15, -22, -35, -42, -55, -62, -75, -82, 90}},
        {"!1005,-20,-29,1038", MarkupDialect::Viewer, {1005, -20, -29, 1038}},
        {"!1 2,x,,-3", MarkupDialect::Viewer, {12, 0, 0, -3}},  // blanks inside ignored, junk is 0
        {"!1 2,x,,-3", MarkupDialect::ViewPane, {0, 0, 0, -3}}, // the pane trims trailing blanks only
        {"!7 ,8", MarkupDialect::ViewPane, {7, 8}},
        {"!", MarkupDialect::Viewer, {0}},
        {"x1,2", MarkupDialect::Viewer, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalTabValues(c.line, c.dialect), c.values) << c.line.toStdString();

    // Centring starts above 1000: 1001 is a centred stop at 1, but 1000 is still a left stop at
    // 1000.
    EXPECT_EQ(TabFieldFromValue(1001), (TabField{1, TTabAlign::TabCenter}));
    EXPECT_EQ(TabFieldFromValue(1000), (TabField{1000, TTabAlign::TabLeft}));
    EXPECT_EQ(TabFieldFromValue(-1), (TabField{1, TTabAlign::TabRight}));
    EXPECT_EQ(TabFieldFromValue(0), (TabField{0, TTabAlign::TabLeft}));
}

TEST(MarkupTabStops, FieldsBeyondTheTwentyFirstAreIgnored)
{
    QString line = "!";
    // Builds "!2,4,...,50", so the 21st field is 42 and the last four are left over.
    for (int i = 1; i <= 25; ++i)
        line += QString::number(i * 2) + (i < 25 ? "," : "");
    TArrayTabs tabs{};
    const TabLineResult r = ApplyTabStopLine(line, 1.0, MarkupDialect::Viewer, tabs);
    EXPECT_EQ(r.fieldsUsed, 21);
    EXPECT_EQ(r.fieldsIgnored, 4);
    EXPECT_EQ(r.lastFieldChars, 42);
    EXPECT_EQ(tabs[20].TabX, 42);
    EXPECT_EQ(tabs[0].TabX, 2);

    // The same through the coded form and the pane.
    QString coded(kEuro);
    // The values run from 0 to 29, one character each: the 21st is 20, and nine are left over.
    for (int i = 0; i < 30; ++i)
        coded += QChar(0x20 + i);
    TArrayTabs t2{};
    EXPECT_EQ(ApplyTabStopLine(coded, 1.0, MarkupDialect::Viewer, t2).fieldsIgnored, 9);
    EXPECT_EQ(t2[20].TabX, 20);
    TArrayTabs t3{};
    EXPECT_EQ(ApplyTabStopLine(line, 1.0, MarkupDialect::ViewPane, t3).fieldsIgnored, 4);
}

TEST(MarkupTabStops, CodedFormAndItsDecimalRewrite)
{
    // "(" = 40 -> left 8; U+0094 -> right 20; U+0080 -> empty field; U+0010 -> empty field.
    const QString coded = QString(kEuro) + "(" + QChar(0x94) + QChar(0x80) + QChar(0x10) + " ";
    // A character from 0x20 up is a left stop at its code less 0x20, and one from 0x80 up a right
    // stop at its code less 0x80. The euro sign only marks the line and gives no field; the blank
    // at the end is a field with value 0.
    const std::vector<TabField> fields = CodedTabFields(coded);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], (TabField{8, TTabAlign::TabLeft}));
    EXPECT_EQ(fields[1], (TabField{20, TTabAlign::TabRight}));
    EXPECT_EQ(fields[2], (TabField{0, TTabAlign::TabLeft}));
    EXPECT_EQ(fields[3], (TabField{0, TTabAlign::TabLeft}));
    EXPECT_EQ(fields[4], (TabField{0, TTabAlign::TabLeft}));
    // Empty fields are written as 0 and not dropped, or later stops would move to a lower number.
    EXPECT_EQ(CodedTabLineToDecimal(coded), "!8,-20,0,0,0");

    // Applying either form gives the same stops.
    TArrayTabs a{}, b{};
    ApplyTabStopLine(coded, 3.0, MarkupDialect::Viewer, a);
    ApplyTabStopLine(CodedTabLineToDecimal(coded), 3.0, MarkupDialect::Viewer, b);
    EXPECT_EQ(a, b);
    // The pane does not read the coded form.
    TArrayTabs c{};
    // A nonzero position shows that the pane leaves the stops untouched; a line read as empty
    // fields would have set it to 0.
    c[0].TabX = 5;
    ApplyTabStopLine(coded, 3.0, MarkupDialect::ViewPane, c);
    EXPECT_EQ(c[0].TabX, 5);
}

TEST(MarkupTabStops, DirectiveZeroesPositionsAndKeepsAlignments)
{
    TArrayTabs tabs{};
    // One stop of each alignment: right at 10, centred at 20 and left at 5.
    ApplyTabStopLine("!-10,1020,5", 1.0, MarkupDialect::Viewer, tabs);
    ApplyDirectiveLine(tabs);
    EXPECT_EQ(tabs[0], (TTabInfo{0, TTabAlign::TabRight}));
    EXPECT_EQ(tabs[1], (TTabInfo{0, TTabAlign::TabCenter}));
    EXPECT_EQ(tabs[2], (TTabInfo{0, TTabAlign::TabLeft}));
}

// Signs mostly map to themselves, but "-" becomes the minus sign U+2212, not the ASCII hyphen.
TEST(MarkupSymbolFont, GreekLettersMapToUnicode)
{
    // Adobe Symbol encoding: the letters a..z and A..Z stand for the Greek letters.
    struct Case {
        char in;
        char16_t out;
    } const cases[] = {{'a', 0x03B1}, {'b', 0x03B2}, {'l', 0x03BB}, {'p', 0x03C0}, {'f', 0x03C6},
                       {'m', 0x03BC}, {'s', 0x03C3}, {'t', 0x03C4}, {'q', 0x03B8}, {'w', 0x03C9},
                       {'D', 0x0394}, {'S', 0x03A3}, {'W', 0x03A9}, {'F', 0x03A6}, {'G', 0x0393},
                       {'1', u'1'},   {'(', u'('},   {'-', 0x2212}, {'=', u'='}};
    for (const Case& c : cases)
        EXPECT_EQ(SymbolFontToUnicode(QLatin1Char(c.in)).unicode(), c.out) << c.in;
    // The last letter expected is the Greek capital tau, which looks like a Latin T but is another
    // character.
    EXPECT_EQ(SymbolTextToUnicode(u"lLT"), QString::fromUtf8("λΛΤ"));
}

// This reduction does not follow the pane's tokens throughout: "<1>" is text to the tokenizer, yet
// here it becomes the digit 1. Powers 2 and 3 have raised characters and use them, while "<5>"
// becomes a plain 5. The two prefix characters go, a tab-stop line gives nothing, and in
// "<P>x<e>y" the x after <P> is dropped and the y after <e> stays.
TEST(MarkupPanePlainText, PaneReductionDiffersFromTheReportOne)
{
    struct Case {
        QString line;
        QString plain;
    } const cases[] = {
        {"<e>Mx<2> = 12<n>", QString::fromUtf8("Mx² = 12")},
        {"<5>", "5"},
        {"a<1>b", "a1b"},
        {"cm<3>", QString::fromUtf8("cm³")},
        {"<" + QString(kDiaeresis) + ">", "<" + QString(kDiaeresis) + ">"},
        {Ctl(0x0C) + Ctl(0x02) + "abc", "abc"},
        {Ctl(0x1F) + Ctl(0x02) + "a<!>b", "a b"},
        {"!10,20", ""},
        {"<P>x<e>y", "y"},
        {"<g>z", "<g>z"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewPanePlainText(c.line), c.plain) << c.line.toStdString();
}

} // namespace
} // namespace vt
