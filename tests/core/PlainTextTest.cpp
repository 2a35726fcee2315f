// Reducing report lines to plain text and finding inline codes.

#include "core/PlainText.h"

#include "LocaleCases.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::LocaleTest;

QString Utf8(const char* s)
{
    return QString::fromUtf8(s);
}

class PlainText : public LocaleTest
{
};

TEST_P(PlainText, MarkupToPlainText)
{
    struct Case {
        const char* line;
        const char* plain;
    } const cases[] = {
        {"", ""},
        {"<b>Mx<2> = 12<n>", "Mx² = 12"},
        {"N/mm<2>", "N/mm²"},
        {"cm<3> and cm<4>", "cm³ and cm^4"},
        {"<5>", "^5"},
        {"<0>", "^0"}, // "0" is no code, but digits still read as powers
        {"!10,20", ""},
        {"!", ""},
        {"!abc", "!abc"}, // not a tab-stop line
        {"€ab", ""},
        {"\x1F\x03Hello<b>", "Hello"},
        {"\x1F\x03"
         "ab",
         "ab"},
        {"\x1F\x03<b>", ""},
        {"\x1F\x03!10", "!10"}, // the prefix is taken off first
        {"\x1F", ""},
        {"<P>abc", "<P>abc"},      // no "<" follows: the code stays
        {"<P>abc<b>def", "def"},   // hidden up to the next "<"
        {"<P>a<P>b<n>c", "<P>bc"}, // only the first "<P>" hides
        {"a<!>b", "a b"},
        {"<e>Total<!><!>12.5<!>kN", "Total  12.5 kN"},
        {"Totals<!><O>250<o><!>kN", "Totals 250 kN"},
        {"<~>x", "<~>x"},
        {"x<\xE2\x80\x93>y<\xC2\xBD>z<\xC2\xA8>", "xyz"},
        // The square-root codes print the sign the window draws; the bar's code prints nothing.
        {"<\xC2\xAC>2", "\xE2\x88\x9A"
                        "2"},
        {"\xCE\xB5 = <`>(275/355<'>) = 0.88", "\xCE\xB5 = \xE2\x88\x9A(275/355) = 0.88"},
        {"<*>l<->", "\xCE\xBB"}, // the Symbol typeface's lambda
        {"b<\\>1</>", "b1"},
        // A text raised by "/" reads as a power; a subscript stays on the line.
        {"v = 1/(1 + 0.05(48.5/37.9)</>2<\\>)</>0.25<\\> = 0.980",
         "v = 1/(1 + 0.05(48.5/37.9)\xC2\xB2)^0.25 = 0.980"},
        {"p<\\>b</> x 10</>3<\\>", "pb x 10\xC2\xB3"},
        {"<I>    </>*<\\> RHS", "    * RHS"}, // a raised footnote mark is no power
        {"<<>>", "<"},                        // codes are taken out from the end of the line
        {"<<b>>", "<>"},
        // A code taken out can close up one more before it, which goes too.
        {"<<<e>>>", "<"},
        {"<<e>2>", ""},            // "<2>" closed up after the powers were read is a code
        {"<2<2>>", "<2\xC2\xB2>"}, // the power is read once, left to right
        {"<<!>>", "< >"},
        {"<P>a<<e>>b", "<>b"},
        {"x<\xE2\x81\xA0"
         "b",
         "x<b"}, // a quoted text's "<" drops its markup break
        {"\xE2\x81\xA0<e>b", "\xE2\x81\xA0"
                             "b"},
        {"ab", "ab"},
        {"<b>", ""},
        {"<x>", "<x>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupToPlainText(Utf8(c.line)), Utf8(c.plain)) << c.line;
}

// Text in the Symbol typeface reads as the window draws it: Greek letters and the governing-value
// arrow; the typeface ends at the next font code, and "<$>" (overline) starts it too.
TEST_P(PlainText, SymbolTypefaceBecomesItsUnicodeLetters)
{
    struct Case {
        const char* line;
        const char* plain;
    } const cases[] = {
        {"<*>l<-><\\>y</> = 80.0<*> \xC2\xAC", "\xCE\xBB"
                                               "y = 80.0 \xE2\x86\x90"},
        {"Slenderness <*>l<-> = 80.0 <*> \xC2\xAC<->", "Slenderness \xCE\xBB = 80.0  \xE2\x86\x90"},
        {"<*>a<-> = 0.5, <*>p<->m, <*>h<->, <*>f<->, <*>e<->, <*>r<->",
         "\xCE\xB1 = 0.5, \xCF\x80m, \xCE\xB7, \xCF\x86, \xCE\xB5, \xCF\x81"},
        {"<*>b<\\>1</><-> and b", "\xCE\xB2"
                                  "1 and b"}, // a subscript keeps the typeface
        {"<*>l<e>l<n>l", "\xCE\xBBll"},
        {"58.9 kN \xC2\xAC", "58.9 kN \xC2\xAC"}, // outside the typeface "¬" stays
        {"<$>D<o>", "\xCE\x94"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupToPlainText(Utf8(c.line)), Utf8(c.plain)) << c.line;
}

// The window draws the runs after a right-aligned stop each to the left of the one before: the
// plain text puts them in screen order, in the columns the stops give (one character a unit): a
// field at a left stop starts there, at a right stop it ends there. Every stop leaves a blank; a
// field that draws nothing moves nothing; a drawing's place and the tab-stop lines print nothing.
TEST_P(PlainText, ReportLinesReadAsTheWindowShowsThem)
{
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    const QStringList lines{
        Utf8("!-44,-50,52"),
        Utf8("<e>Summary:<-><!> =420/617 =<\\>c</>/P<\\>c</>F<!>0.680<!>[1]"),
        Utf8("!10,-30,40"),
        Utf8("<!><!><e>90.0 kN<->Total load (unfactored): <!><e><O>45.00<o>"),
        Utf8("a<!>b"),
        QString(QChar(22)) + Utf8("8"),
        Utf8("Dimensions (mm)"),
        QString(QChar(24)) + Utf8("4"),
        QString(QChar(14)) + Utf8("17"),
        Utf8("!38,-86,-96"),
        Utf8("L<\\>eff</> alone<!>Bottom row:<!> = min{ii,i} = 207.9 mm<\\>eff</>L"),
        QString(),
        Utf8("!10,20"),
        Utf8("a<<>b"), // "<<>" makes the first stop right-aligned for the lines after it
        Utf8("<!>p<\\>1</>q"),
    };
    // "Fc/Pc =420/617 =" (16 characters) ends at 44, "0.680" at 50, "[1]" starts at 52; the total
    // load label and figure end at 30 (two blanks for the empty fields before), 45.00 starts at 40;
    // "b" at 10; "Bottom row:" at 38 and the right-aligned formula ends at 86.
    const QStringList expected{
        Utf8("Summary:") + blanks(20) + Utf8("Fc/Pc =420/617 = 0.680  [1]"),
        Utf8("  Total load (unfactored): 90.0 kN") + blanks(6) + Utf8("45.00"),
        Utf8("a") + blanks(9) + Utf8("b"),
        Utf8("Dimensions (mm)"),
        Utf8("Leff alone") + blanks(28) + Utf8("Bottom row:") + blanks(10) +
            Utf8("Leff = min{ii,i} = 207.9 mm"),
        QString(),
        Utf8("ab"),
        Utf8(" q1p"),
    };
    EXPECT_EQ(MarkupLinesToPlainText(lines), expected);
    // One line on its own: the stops all align left, the runs keep their order.
    EXPECT_EQ(MarkupToPlainText(lines[3]), Utf8("  90.0 kNTotal load (unfactored):  45.00"));
    EXPECT_TRUE(MarkupToPlainText(QString(QChar(22)) + Utf8("8")).isEmpty());
}

// A power is a run of its own: in a right-aligned column the unit reads after its power as the
// window draws it ("N/mm²" under "fbc", both ending at the stop), and the Symbol typeface never
// turns a power into another sign ("<*>p<2>" is π², not π″).
TEST_P(PlainText, PowersStayWithTheirUnitsInTheirColumns)
{
    const QStringList lines{
        Utf8("!-10,-20"),
        Utf8("<I><!>B.M<!><\\>bc</>f"),
        Utf8("<I><!>kNm<!><2>N/mm"),
        Utf8("<*>p<2><-> and <*>p<3><->"),
    };
    const QStringList plain = MarkupLinesToPlainText(lines);
    ASSERT_EQ(plain.size(), 3);
    EXPECT_EQ(plain[0], Utf8("       B.M       fbc"));
    EXPECT_EQ(plain[1], Utf8("       kNm     N/mm\xC2\xB2"));
    EXPECT_EQ(plain[0].size(), 20);
    EXPECT_EQ(plain[1].size(), 20); // "N/mm²" ends at the stop as "fbc" does
    EXPECT_EQ(plain[2], Utf8("\xCF\x80\xC2\xB2 and \xCF\x80\xC2\xB3"));
}

// A line indented to a stop ("<]>" stop 0, "<}>" stop 1) reads indented, and its tabbed fields
// with it; stops defined on a line ("<<>", "<>>") stand where the text so far ends.
TEST_P(PlainText, IndentsAndStopsDefinedInTheLine)
{
    const QStringList lines{
        Utf8("!4,12"), Utf8("<}><n>a note"), Utf8("<]>x<!>y"), Utf8("Dead:<<> <>>169"), Utf8("<!>Live:<!>84"),
    };
    EXPECT_EQ(MarkupLinesToPlainText(lines), (QStringList{Utf8("            a note"), Utf8("    x   y"),
                                                          Utf8("Dead: 169"), Utf8(" Live: 84")}));
}

// The text a Windows-1252 file such as the QA file carries: what the code page holds stays, the
// report's symbols it lacks are spelt out rather than lost as "?".
TEST(PlainTextForAnsi, SymbolsTheCodePageLacksAreSpeltOut)
{
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"N/mm\xC2\xB2, cm\xC2\xB3, 2 \xC3\x97 3, 5 \xC2\xB5m",
         "N/mm\xC2\xB2, cm\xC2\xB3, 2 \xC3\x97 3, 5 \xC2\xB5m"},
        {"\xCE\xB5 = \xE2\x88\x9A(275/355)", "epsilon = sqrt(275/355)"},
        {"\xCE\xBBy = 80 \xE2\x86\x90", "lambday = 80 <-"},
        {"\xCE\xB1 \xCE\xB2 \xCE\xB3 \xCE\xB4 \xCF\x81 \xCF\x86 \xCE\xA3",
         "alpha beta gamma delta rho phi Sigma"},
        {"a \xE2\x89\xA4 b \xE2\x89\xA5 c \xE2\x88\x92 d", "a <= b >= c - d"},
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"}, // the euro sign is in the code page
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},     // no spelling: left for the encoder's "?"
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainTextForAnsiFile(Utf8(c.in)), Utf8(c.out)) << c.in;
}

TEST_P(PlainText, FindingCodes)
{
    struct Case {
        const char* text;
        bool has;
        int pos;
        QChar code;
    } const cases[] = {
        {"abc", false, 0, QChar(0)},
        {"x<b>", true, 2, QLatin1Char('b')},
        {"<P><n>", true, 4, QLatin1Char('n')},
        {"<0>", false, 0, QChar(0)},
        {"<~>", false, 0, QChar(0)},
        {"<P>", false, 0, QChar(0)},
        {"<<>", true, 1, QLatin1Char('<')},
        {"a<\xC2\xBD>", true, 2, QChar(0x00BD)},
        {"a<\xE2\x80\x93>", true, 2, QChar(0x2013)},
        {"<b", false, 0, QChar(0)},
        {"", false, 0, QChar(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasMarkupCode(Utf8(c.text)), c.has) << c.text;
        EXPECT_EQ(MarkupCodePos(Utf8(c.text)), c.pos) << c.text;
        EXPECT_EQ(MarkupCodeChar(Utf8(c.text)), c.code) << c.text;
    }
    EXPECT_FALSE(LinesHaveMarkupCode({}));
    EXPECT_FALSE(LinesHaveMarkupCode({Utf8("<P>"), Utf8("plain")}));
    EXPECT_TRUE(LinesHaveMarkupCode({Utf8("a"), Utf8("b<n>")}));
    EXPECT_TRUE(LinesHaveMarkupCode({Utf8("<s>a"), Utf8("b")}));
}

TEST(MarkupCodeSet, HoldsExactlyTheFortyTwoCodeCharacters)
{
    const QString set = QString::fromUtf8("-neshr!@123456789cOoUuBbIi/\\<>¬*]}`#$–'¨g½");
    ASSERT_EQ(set.size(), 42);
    int members = 0;
    for (char16_t u = 0; u < 0x3000; ++u) {
        if (IsMarkupCodeChar(QChar(u))) {
            ++members;
            EXPECT_TRUE(set.contains(QChar(u))) << "unexpected code character U+" << std::hex << int(u);
        }
    }
    EXPECT_EQ(members, 42);
    for (char c : {'0', 'P', '~'})
        EXPECT_FALSE(IsMarkupCodeChar(QLatin1Char(c))) << c;
}

VT_INSTANTIATE_LOCALES(PlainText);

} // namespace
} // namespace vt
