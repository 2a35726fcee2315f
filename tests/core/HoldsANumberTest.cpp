// Whether a text holds a figure the evaluator can read a number from: a digit, the marker character
// (U+00DE, in either case) or "PI" (in any case). The set of texts it accepts is the one of the
// pattern "[0-9\u00DE]|PI" matched without regard to case, which the check was first written as; the
// hand-written scan must accept exactly that set.

#include "core/Evaluator.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

bool ByPattern(const QString& text)
{
    static const QRegularExpression numberLike(QStringLiteral("[0-9\u00DE]|PI"),
                                               QRegularExpression::CaseInsensitiveOption);
    return text.contains(numberLike);
}

TEST(HoldsANumber, TextsThatHoldAFigureAndTextsThatDoNot)
{
    struct Case {
        const char16_t* text;
        bool holds;
    } const cases[] = {
        {u"3.5", true},
        {u"L/2", true},
        {u"#4R1", true},
        {u"PI", true},
        {u"pi*2", true},
        {u"Pi", true},
        {u"2pI", true},
        {u"\u00DE", true},
        {u"x\u00FE", true},
        {u"", false},
        {u"X", false},
        {u"kN", false},
        {u"abc", false},
        {u"P I", false},
        {u"IP", false},
        {u"p", false},
        {u"\u0131p\u0130", false},
        {u"P\u0131", false},
        {u"\uFF13", false}, // a full-width 3
        {u"N/A", false},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(HoldsANumber(t), c.holds) << qPrintable(t);
        EXPECT_EQ(ByPattern(t), c.holds) << qPrintable(t);
    }
}

// Every character of the basic plane alone, and every pair and triple of the letters near "PI",
// the digits' neighbours and the marker's relatives: the scan accepts what the pattern accepts.
TEST(HoldsANumber, AcceptsTheSameTextsAsThePattern)
{
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue; // half of a surrogate pair is no text
        const QString t(QChar(static_cast<char16_t>(u)));
        ASSERT_EQ(HoldsANumber(t), ByPattern(t)) << "U+" << std::hex << static_cast<unsigned>(u);
    }
    const QString letters = QStringLiteral("pPiI\u0131\u0130\u00DE\u00FE/:0 x");
    for (QChar a : letters)
        for (QChar b : letters)
            for (QChar c : letters) {
                const QString t = QString(a) + b + c;
                ASSERT_EQ(HoldsANumber(t), ByPattern(t)) << qPrintable(t);
                ASSERT_EQ(HoldsANumber(t.left(2)), ByPattern(t.left(2))) << qPrintable(t.left(2));
            }
}

} // namespace
} // namespace vt
