// A number typed into an editor's number box is read strictly: what is not a number (empty,
// letters, an exponent, a second separator, a sign inside) is refused with the reason, never read
// as the number it starts with or as 0; a whole-number field refuses decimals rather than rounding.

#include "core/TypedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vt
{
namespace
{

TEST(TypedNumber, TextsReadOrRefused)
{
    const NumberLocale en = NumberLocale::english();
    struct Case {
        const char* text;
        bool whole;
        bool ok;
        double value;
        const char* why;
    } cases[] = {
        {"150", true, true, 150, ""},
        {" 95 ", true, true, 95, ""},
        {"-3", true, true, -3, ""},
        {"0", true, true, 0, ""},
        {"-0", true, true, 0, ""},
        {"+5", true, true, 5, ""},
        {" +2.5 ", false, true, 2.5, ""},
        {"2.5", false, true, 2.5, ""},
        {".5", false, true, 0.5, ""},
        {"9000", true, true, 9000, ""},
        {"99999999999999999999", true, true, 1e20, ""}, // more digits than any limit: a value to check
        {"", true, false, 0, "a value is needed"},
        {"   ", false, false, 0, "a value is needed"},
        {"abc", true, false, 0, "not a number"},
        {"15x", true, false, 0, "not a number"}, // never read as 15
        {"1e3", false, false, 0,
         "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"1.2.3", false, false, 0, "not a number (more than one decimal point)"},
        {"1,000", true, false, 0, "a decimal comma (decimals are written with \".\")"},
        {"3-", true, false, 0, "not a number"},
        {"-", true, false, 0, "not a number"},
        {"+", true, false, 0, "not a number"},
        {"+-5", true, false, 0, "not a number"},
        {"5+", true, false, 0, "not a number"},
        {".", false, false, 0, "not a number"},
        {"12.5", true, false, 0, "not a whole number"}, // never rounded to 12 or 13
    };
    for (const Case& c : cases) {
        const TypedNumber n = ReadTypedNumber(QString::fromLatin1(c.text), c.whole, en);
        EXPECT_EQ(n.ok, c.ok) << c.text;
        EXPECT_EQ(n.why, QString::fromLatin1(c.why)) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
        }
    }
}

// A text in a form that is no plain number is refused naming the form, in every number box
// (declared or not): the engineer is told to write "2.5" for "2,5" or to write 1e1 out, not only
// that it is no number.
TEST(TypedNumber, AFormThatIsNoNumberIsNamed)
{
    const NumberLocale en = NumberLocale::english();
    const struct {
        const char* text; // UTF-8
        const char* why;
    } cases[] = {
        {"2,5", "a decimal comma (decimals are written with \".\")"},
        {"1e1", "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"2.5E-3", "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"12 mm", "not a number (\"mm\" is not read: this field takes no unit)"},
        {"12kN", "not a number (\"kN\" is not read: this field takes no unit)"},
        {"\u0661\u0662", "not a number (digits are written 0 to 9)"},
        {"\uFF11\uFF12", "not a number (digits are written 0 to 9)"},
        {"1..5", "not a number (more than one decimal point)"},
        {"#3R2D", "not a number (a reaction cannot be brought forward here)"},
        {"nan", "not a number"},
        {"2+3", "not a number"}, // a formula is no plain number
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        for (const bool whole : {false, true}) {
            const TypedNumber n = ReadTypedNumber(text, whole, en);
            EXPECT_FALSE(n.ok);
            EXPECT_EQ(n.why.toStdString(), c.why);
        }
        // The same words where a box's own range is asked, followed by that range.
        EXPECT_EQ(TypedNumberProblem(text, true, 0, 999, QStringLiteral("mm"), {}, en).toStdString(),
                  std::string(c.why) + " (allowed: 0 to 999 mm)");
    }
}

TEST(TypedNumber, DecimalCommaLocale)
{
    NumberLocale de = NumberLocale::english();
    de.decimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(ReadTypedNumber(QStringLiteral("2,5"), false, de).value, 2.5);
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("2.5"), false, de).why, QStringLiteral("not a number"));
}

TEST(TypedNumber, RangeReasonNamesTheRange)
{
    EXPECT_EQ(RangeReason(150, 0, 100, QStringLiteral("%")),
              QStringLiteral("more than 100 % (allowed: 0 to 100 %)"));
    EXPECT_EQ(RangeReason(-1, 0, 10000, QStringLiteral("mm")),
              QStringLiteral("less than 0 mm (allowed: 0 to 10000 mm)"));
    EXPECT_EQ(RangeReason(9000, 0, 812, QStringLiteral("mm"), QStringLiteral("2 D of 406x178x60 UB")),
              QStringLiteral("more than 812 mm (allowed: 0 to 812 mm, 2 D of 406x178x60 UB)"));
    EXPECT_EQ(RangeReason(25, 0.01, 19.999, QStringLiteral("N/mm2")),
              QStringLiteral("more than 19.999 N/mm2 (allowed: 0.01 to 19.999 N/mm2)"));
    EXPECT_TRUE(RangeReason(100, 0, 100, QStringLiteral("%")).isEmpty());
    EXPECT_TRUE(RangeReason(0, 0, 100, QStringLiteral("%")).isEmpty());
    EXPECT_EQ(RangeReason(std::numeric_limits<double>::quiet_NaN(), 0, 1, QString()),
              QStringLiteral("not a number"));
    EXPECT_EQ(RangeReason(INFINITY, 0, 1, QString()), QStringLiteral("not a number"));
}

// What an editor's Apply says of a typed text: the reason, then always the range allowed, with
// where a lower limit comes from when it is not the field's own.
TEST(TypedNumber, ProblemNamesTheRangeAllowed)
{
    const NumberLocale en = NumberLocale::english();
    struct Range {
        bool whole;
        double lo, hi;
        const char* unit;
        const char* source;
    };
    const Range mm{true, 0, 999, "mm", ""};
    const Range rows{true, 1, 15, "", ""};
    const Range notch{true, 18, 999, "mm", "the least notch depth for these members"};
    const Range masonry{false, 0.01, 19.999, "N/mm2", ""};
    const struct {
        const char* text;
        const Range& range;
        const char* problem; // empty: taken
    } cases[] = {
        {"120", mm, ""},
        {" 120 ", mm, ""},
        {"0", mm, ""},
        {"999", mm, ""},
        {"+5", mm, ""},
        {"12.0", mm, ""}, // the whole number 12
        {"", mm, "a value is needed (allowed: 0 to 999 mm)"},
        {"   ", mm, "a value is needed (allowed: 0 to 999 mm)"},
        {"abc", mm, "not a number (allowed: 0 to 999 mm)"},
        {"1 000", mm, "not a number (allowed: 0 to 999 mm)"},
        {"-", mm, "not a number (allowed: 0 to 999 mm)"},
        {"12.5", mm, "not a whole number (allowed: 0 to 999 mm)"}, // never rounded
        {"-5", mm, "less than 0 mm (allowed: 0 to 999 mm)"},
        {"1000", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        {"99999", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        // Digits beyond any int are a number past the limit, not "not a number".
        {"99999999999999999999", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        {"-99999999999999999999", mm, "less than 0 mm (allowed: 0 to 999 mm)"},
        {"0", rows, "less than 1 (allowed: 1 to 15)"},
        {"16", rows, "more than 15 (allowed: 1 to 15)"},
        {"four", rows, "not a number (allowed: 1 to 15)"},
        {"10", notch, "less than 18 mm (allowed: 18 to 999 mm, the least notch depth for these members)"},
        {"", notch, "a value is needed (allowed: 18 to 999 mm, the least notch depth for these members)"},
        {"18", notch, ""},
        {"0.7", masonry, ""},
        {"abc", masonry, "not a number (allowed: 0.01 to 19.999 N/mm2)"},
        {"0", masonry, "less than 0.01 N/mm2 (allowed: 0.01 to 19.999 N/mm2)"},
    };
    for (const auto& c : cases) {
        const Range& r = c.range;
        EXPECT_EQ(TypedNumberProblem(QString::fromLatin1(c.text), r.whole, r.lo, r.hi,
                                     QString::fromLatin1(r.unit), QString::fromLatin1(r.source), en),
                  QString::fromLatin1(c.problem))
            << c.text;
    }
    EXPECT_EQ(TypedFieldMessage(QStringLiteral("Fin plate width"), QStringLiteral(" 99999 "),
                                TypedNumberProblem(QStringLiteral("99999"), true, 0, 9999,
                                                   QStringLiteral("mm"), QString(), en)),
              QStringLiteral("Fin plate width \"99999\": more than 9999 mm (allowed: 0 to 9999 mm)"));
}

} // namespace
} // namespace vt
