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
        {"2.5", false, true, 2.5, ""},
        {".5", false, true, 0.5, ""},
        {"9000", true, true, 9000, ""},
        {"99999999999999999999", true, true, 1e20, ""}, // more digits than any limit: a value to check
        {"", true, false, 0, "a value is needed"},
        {"   ", false, false, 0, "a value is needed"},
        {"abc", true, false, 0, "not a number"},
        {"15x", true, false, 0, "not a number"}, // never read as 15
        {"1e3", false, false, 0, "not a number"},
        {"1.2.3", false, false, 0, "not a number"},
        {"1,000", true, false, 0, "not a number"},
        {"3-", true, false, 0, "not a number"},
        {"-", true, false, 0, "not a number"},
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

} // namespace
} // namespace vt
