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
        {"x<\xE2\x80\x93>y<\xC2\xBD>z<\xC2\xA8><\xC2\xAC>", "xyz"},
        {"<*>l<->", "\xCE\xBB"}, // the Symbol typeface's lambda
        {"b<\\>1</>", "b1"},
        {"<<>>", "<"}, // codes are taken out from the end of the line
        {"<<b>>", "<>"},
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
// plain text puts them in screen order. Every stop leaves a blank; a drawing's place and the
// tab-stop lines print nothing.
TEST_P(PlainText, ReportLinesReadAsTheWindowShowsThem)
{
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
    const QStringList expected{
        Utf8("Summary: Fc/Pc =420/617 = 0.680 [1]"),
        Utf8("  Total load (unfactored): 90.0 kN 45.00"),
        Utf8("a b"),
        Utf8("Dimensions (mm)"),
        Utf8("Leff alone Bottom row: Leff = min{ii,i} = 207.9 mm"),
        QString(),
        Utf8("ab"),
        Utf8(" q1p"),
    };
    EXPECT_EQ(MarkupLinesToPlainText(lines), expected);
    // One line on its own: the stops all align left, the runs keep their order.
    EXPECT_EQ(MarkupToPlainText(lines[3]), Utf8("  90.0 kNTotal load (unfactored):  45.00"));
    EXPECT_TRUE(MarkupToPlainText(QString(QChar(22)) + Utf8("8")).isEmpty());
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
