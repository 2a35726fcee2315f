// Numbers to text and back, under a "." and a "," locale. Expected texts are worked out by hand:
// the value to 15 significant digits, then to the decimals asked, half-way digits away from zero.

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include "LocaleCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vt
{
namespace
{

using test::LocaleTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class NumberToText : public LocaleTest
{
};
class TextToNumber : public LocaleTest
{
};
class FloatEntry : public LocaleTest
{
};

TEST(DecPlacesForValue, Boundaries)
{
    struct Case {
        float v;
        int decimals;
    } const cases[] = {
        {100.0f, 1},
        {100.5f, 0},
        {-100.5f, 0},
        {25.0f, 2},
        {25.000002f, 1},
        {-30.0f, 1},
        {0.1f, 2}, // 0.1f is 0.100000001490116..., just above 0.1
        {0.099999994f, 3},
        {0.0f, 3},
        {-0.05f, 3},
        {1e30f, 0},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecPlacesForValue(c.v), c.decimals) << c.v;
}

// A demand and its capacity on the lines of one check: where both would read the same at the
// usual decimals though they differ, one more decimal (more while they still read the same, at
// most three more); values that already read apart, or are equal, keep the usual decimals.
TEST(VerdictDecimals, OneMoreDigitWhereDemandAndCapacityReadTheSame)
{
    struct Case {
        double demand, capacity;
        int decimals, expected;
        const char* why;
    } const cases[] = {
        {105.6, 106.4, 0, 1, "106 and 106 -> 105.6 and 106.4"},
        {106.04, 106.0, 0, 2, "106.0 and 106.0 as well -> 106.04 and 106.00"},
        {105.4, 106.4, 0, 0, "105 and 106 already read apart"},
        {106.0, 106.0, 0, 0, "equal values: nothing to tell apart"},
        {71.69, 71.71, 1, 2, "71.7 and 71.7 -> 71.69 and 71.71"},
        {1.0004, 1.0, 3, 4, "a stress ratio of 1.000 against 1 -> 1.0004"},
        {0.99996, 1.0, 3, 5, "1.000 and 1.0000 -> 0.99996 against 1.00000"},
        {1.0000001, 1.0, 3, 6, "at most three more decimals"},
        {kNaN, 1.0, 2, 2, "not a number: the usual decimals"},
        {1.0, kInf, 2, 2, "not finite: the usual decimals"},
        {360.2, 359.7, 0, 1, "a deflection ratio L/360 against a limit of L/360"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerdictDecimals(c.demand, c.capacity, c.decimals), c.expected) << c.why;
}

// A capacity and a demand printed each with decimals of its own (a connection's factored shear at
// the head of its sheet, a capacity in a line below): left alone where the printed figures already
// compare as the values do, even with the demand printed later to more decimals; else both with
// the digits that tell them apart. Shares: one cleat's capacity "(x2)" against half the demand.
TEST(VerdictFigures, BothFiguresGiveTheVerdict)
{
    struct Case {
        double demand;
        int demandDec;
        double capacity;
        int capacityDec;
        double shares;
        int demandOut, capacityOut;
        const char* why;
    } const cases[] = {
        {107.0, 0, 237.5, 0, 1, 0, 0, "107 and 238 read apart"},
        {45.12, 1, 45.14, 1, 1, 2, 2, "45.1 and 45.1 -> 45.12 and 45.14"},
        {45.14, 1, 45.12, 1, 1, 2, 2, "a capacity below its demand, the same two figures"},
        {99.97, 1, 100.3, 0, 1, 1, 1, "100.0 and 100 read the same -> 99.97 (100.0) and 100.3"},
        {100.3, 0, 99.97, 1, 1, 1, 1, "100 and 100.0 -> 100.3 and 99.97 (100.0 FAIL told by 100.3)"},
        {45.24, 1, 22.61, 2, 2, 2, 2, "22.61 (x2) against 45.2 reads OK though 22.61 < 22.62"},
        {45.20, 1, 22.61, 2, 2, 1, 2, "22.61 (x2) against 45.2 (45.20, 45.200, ...) reads right"},
        {45.2290, 1, 22.6149, 2, 2, 4, 4,
         "reads right at 45.2, not at 45.23 printed later -> 45.2290 and 22.6149 (x2)"},
        {45.0, 1, 22.5, 2, 2, 1, 2, "equal shares: nothing to tell apart"},
        {kNaN, 1, 22.5, 2, 1, 1, 2, "not a number: as they are"},
    };
    for (const Case& c : cases) {
        const VerdictFigureDecimals d =
            VerdictFigures(c.demand, c.demandDec, c.capacity, c.capacityDec, c.shares);
        EXPECT_EQ(d.demand, c.demandOut) << c.why;
        EXPECT_EQ(d.capacity, c.capacityOut) << c.why;
        if (!std::isfinite(c.demand) || c.capacity * c.shares == c.demand)
            continue;
        // The figures as printed give the verdict.
        const double f = FloatToStrDP(d.demand, false, c.demand, NumberLocale::english()).toDouble();
        const double p = FloatToStrDP(d.capacity, false, c.capacity, NumberLocale::english()).toDouble();
        EXPECT_EQ(p * c.shares > f, c.capacity * c.shares > c.demand) << c.why;
        EXPECT_NE(p * c.shares, f) << c.why;
    }
}

TEST_P(NumberToText, FloatToStrDP)
{
    struct Case {
        int decimals;
        bool thousands;
        double value;
        const char* text; // English form
    } const cases[] = {
        {2, false, 3.14159, "3.14"},
        {0, false, 2.5, "3"}, // half-way rounds away from zero
        {0, false, -2.5, "-3"},
        {0, false, 0.4, "0"},
        {2, false, 2.675, "2.68"}, // 2.67499999999999982 is 2.67500000000000 to 15 digits
        {2, false, 1.005, "1.01"},
        {1, false, 9.95, "10.0"},               // carry into a new integer digit
        {10, false, 0.1 + 0.2, "0.3000000000"}, // binary noise beyond 15 digits is dropped
        {4, false, 0.00005, "0.0001"},
        {2, false, -0.001, "0.00"}, // no "-0.00"
        {2, false, 0.0, "0.00"},
        {3, true, 1234567.891, "1,234,567.891"},
        {0, true, 999.5, "1,000"},
        {2, true, -1234.5, "-1,234.50"},
        {3, true, 100.0, "100.000"},
        {0, true, 100000.0, "100,000"},
        {0, true, -100000.0, "-100,000"},
        {2, false, 1234567.0, "1234567.00"},
        {1, false, 1e20, "100000000000000000000.0"},
        {-3, false, 7.6, "8"}, // negative decimals count as 0
        {2, false, kNaN, "NAN"},
        {2, true, kInf, "INF"},
        {2, true, -kInf, "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStrDP(c.decimals, c.thousands, c.value, loc), L(c.text)) << c.value;
        EXPECT_EQ(FloatToStrDP(c.decimals, c.thousands, c.value), L(c.text)) << "current locale " << c.value;
    }
}

TEST_P(NumberToText, TrimmedAndShortForms)
{
    struct Case {
        int decimals;
        bool thousands;
        double value;
        const char* text;
    } const trim[] = {
        {2, false, 5.0, "5"},       {0, false, 5.4, "5"},          {0, false, 10.0, "10"}, // no trimming at 0
        {2, false, 2.5, "2.5"},     {3, false, 3.0, "3"},          {2, false, 100.0, "100"},
        {2, true, 1000.0, "1,000"}, {2, true, 1234.50, "1,234.5"}, {3, false, -0.0004, "0"},
    };
    for (const auto& c : trim)
        EXPECT_EQ(FloatToStrTrim(c.decimals, c.thousands, c.value), L(c.text)) << c.value;

    struct Simple {
        double value;
        const char* text;
    } const min1[] = {{5.0, "5.0"},     {2.5, "2.5"},       {1.2345, "1.235"},
                      {-0.0001, "0.0"}, {1000.0, "1000.0"}, {-7.25, "-7.25"}};
    for (const auto& c : min1)
        EXPECT_EQ(FloatToStrMin1Dec(c.value), L(c.text)) << c.value;

    const Simple twoOrThree[] = {{1.23, "1.23"}, {1.2, "1.20"},       {1.234, "1.234"},
                                 {0.0, "0.00"},  {1000.5, "1000.50"}, {-0.0455, "-0.046"}};
    for (const auto& c : twoOrThree)
        EXPECT_EQ(FloatToStr2or3Dec(c.value), L(c.text)) << c.value;

    struct Padded {
        int width;
        int decimals;
        double value;
        const char* text;
    } const padded[] = {{8, 2, 3.14159, "    3.14"},
                        {2, 2, 123.4, "123.40"},
                        {6, 0, -5.0, "    -5"},
                        {8, 1, 12345.6, " 12345.6"},
                        {0, 0, 1.0, "1"}};
    for (const auto& c : padded)
        EXPECT_EQ(FloatToStrPadded(c.width, c.decimals, c.value), L(c.text)) << c.value;
}

TEST_P(NumberToText, FileFormsUseDotWhateverTheLocale)
{
    EXPECT_EQ(FloatToDotStr(2, true, 1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(FloatToDotStr(3, false, -0.5), QStringLiteral("-0.500"));
    EXPECT_EQ(FloatToDotStr(0, true, 1234567.0), QStringLiteral("1234567"));

    EXPECT_EQ(DotSeparatedStr(L("1,234,567.25")), QStringLiteral("1234567.25"));
    EXPECT_EQ(DotSeparatedStr(L("12")), QStringLiteral("12"));
    EXPECT_EQ(DotSeparatedStr(FloatToStrDP(2, true, -98765.4)), QStringLiteral("-98765.40"));

    EXPECT_EQ(SysSeparatedStr(QStringLiteral("1234.5")), L("1234.5"));
    EXPECT_EQ(SysSeparatedStr(QStringLiteral("-0.25")), L("-0.25"));
    EXPECT_EQ(SysSeparatedStr(QString()), QString());
    try {
        SysSeparatedStr(QStringLiteral("1,5"));
        ADD_FAILURE() << "a comma must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SysSeparatedStr invalid parameter: 1,5");
    }
}

TEST_P(TextToNumber, ParseFloatStr)
{
    struct Case {
        const char* text; // English form
        double value;
    } const cases[] = {
        {".5", 0.5},
        {"-.5", -0.5},
        {"1,234.5", 1234.5},
        {"1.2.3", 1.2},
        {"12abc", 12.0},
        {"abc", 0.0},
        {"-", 0.0},
        {"-x", 0.0},
        {"", 0.0},
        {"   7.25  ", 7.25},
        {"+5", 0.0},
        {"1e3", 1.0},
        {"12,34", 1234.0},
        {"0.1", 0.1},
        {"-0", 0.0},
        {"3.", 3.0},
        {".", 0.0},
        {"1.2,5", 1.25}, // thousands separators skipped anywhere
        {"1.23456789012345678", 1.2345678901234568},
        {"- 5", 0.0},
    };
    for (const auto& c : cases) {
        const double v = ParseFloatStr(L(c.text));
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_FALSE(std::signbit(v) && v == 0.0) << "negative zero from " << c.text;
    }
    EXPECT_TRUE(std::isinf(ParseFloatStr(QString(400, QLatin1Char('9')))));

    // File texts keep "." whatever the locale.
    EXPECT_EQ(ParseDotFloatStr(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(ParseDotFloatStr(QStringLiteral("-.25")), -0.25);
    EXPECT_EQ(ParseDotFloatStr(QStringLiteral("2.5.1")), 2.5);
    EXPECT_EQ(ParseDotFloatStr(QStringLiteral("x")), 0.0);
}

TEST_P(TextToNumber, Integers)
{
    struct Case {
        const char* text;
        int value;
    } const lenient[] = {
        {"42", 42},
        {"-42", -42},
        {"1,234", 1234},
        {"12abc", 12},
        {"-", 0},
        {"abc", 0},
        {" 7 ", 7},
        {"3.9", 3},
        {"+5", 0},
        {"-x", 0},
        {"", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : lenient)
        EXPECT_EQ(ParseIntStr(L(c.text)), c.value) << c.text;

    const Case strict[] = {
        {"42", 42},        {" 4 2 ", 42},
        {"-17", -17},      {"+8", 8},
        {"", 0},           {"12a", 0},
        {"1.0", 0},        {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
        {"-", 0},          {"0x10", 0},
    };
    for (const auto& c : strict)
        EXPECT_EQ(StrToIntOrZero(QString::fromUtf8(c.text)), c.value) << c.text;

    EXPECT_TRUE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("12a")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral(" 1")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("\u0661"))); // Arabic-Indic one is no 0-9 digit
}

TEST_P(FloatEntry, NormalisesAndClamps)
{
    struct Case {
        const char* in; // English form
        int decimals;
        float minimum;
        float maximum;
        const char* out;
        bool ok;
    } const cases[] = {
        {"-.5", -1, -1.0f, 1.0f, "-0.5", true},      {"abc", -1, 0.0f, 10.0f, "0.0", false},
        {"12", 2, 0.0f, 10.0f, "10.00", false},      {"", 0, 0.0f, 10.0f, "0", true},
        {"   ", 3, 1.0f, 10.0f, "1.000", false},     {".", 0, 0.0f, 1.0f, "0.0", true},
        {"5.", 0, 0.0f, 10.0f, "5.0", true},         {" 3.14159 ", 2, 0.0f, 10.0f, "3.14", true},
        {"0.1", 2, 0.1f, 1.0f, "0.10", true},        // an entry equal to the minimum is in range
        {"1,000", 0, 0.0f, 5000.0f, "1,000", false}, // thousands separators are no strict number
        {"-3", 1, 0.0f, 10.0f, "0.0", false},        {"1e2", 0, 0.0f, 1000.0f, "1e2", true},
        {"7", -2, 0.0f, 10.0f, "7", true},           {"-5", -1, -10.0f, -1.0f, "-5.0", true},
        {"1e60", 1, 0.0f, 100.0f, "100.0", false},   {"2.5x", 1, 0.0f, 10.0f, "0.0", false},
    };
    for (const auto& c : cases) {
        QString text = L(c.in);
        EXPECT_EQ(CheckFloatEntry(text, c.decimals, c.minimum, c.maximum), c.ok) << c.in;
        EXPECT_EQ(text, L(c.out)) << c.in;
    }
}

VT_INSTANTIATE_LOCALES(NumberToText);
VT_INSTANTIATE_LOCALES(TextToNumber);
VT_INSTANTIATE_LOCALES(FloatEntry);

TEST(RangesAndInterpolation, ClampAndRange)
{
    EXPECT_TRUE(ValueInRange(1.0L, 1.0L, 2.0L));
    EXPECT_TRUE(ValueInRange(2.0L, 1.0L, 2.0L));
    EXPECT_FALSE(ValueInRange(2.0000001L, 1.0L, 2.0L));
    EXPECT_FALSE(ValueInRange(std::nanl(""), 0.0L, 1.0L));

    struct IntCase {
        int v, lo, hi, after;
        bool changed;
    } const ints[] = {{5, 0, 10, 5, false}, {-1, 0, 10, 0, true}, {11, 0, 10, 10, true}, {0, 0, 0, 0, false}};
    for (const auto& c : ints) {
        int v = c.v;
        EXPECT_EQ(ClampInt(v, c.lo, c.hi), c.changed) << c.v;
        EXPECT_EQ(v, c.after) << c.v;
    }
    struct FloatCase {
        float v, lo, hi, after;
        bool changed;
    } const floats[] = {{0.5f, 0.0f, 1.0f, 0.5f, false},
                        {-0.1f, 0.0f, 1.0f, 0.0f, true},
                        {1.5f, 0.0f, 1.0f, 1.0f, true},
                        {1.0f, 0.0f, 1.0f, 1.0f, false}};
    for (const auto& c : floats) {
        float v = c.v;
        EXPECT_EQ(ClampSingle(v, c.lo, c.hi), c.changed) << c.v;
        EXPECT_EQ(v, c.after) << c.v;
    }
}

TEST(RangesAndInterpolation, Interpolate)
{
    struct Case {
        double x1, y1, x2, y2, x, y;
    } const cases[] = {
        {0, 0, 10, 100, 5, 50},   {0, 0, 10, 100, -1, 0},   {0, 0, 10, 100, 0, 0},
        {0, 0, 10, 100, 10, 100}, {0, 0, 10, 100, 11, 100}, {0, 0, 10, 100, 2.5, 25},
        {10, 100, 0, 0, 2.5, 25}, // x2 below x1
        {10, 100, 0, 0, 12, 100}, {10, 100, 0, 0, -1, 0},   {5, 1, 5, 2, 4, 1},
        {5, 1, 5, 2, 6, 1},       {5, 1, 5, 2, 5, 1}, // x1 = x2: always y1
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(InterpolateDouble(c.x1, c.y1, c.x2, c.y2, c.x), c.y)
            << c.x1 << " " << c.x2 << " " << c.x;
        EXPECT_FLOAT_EQ(InterpolateSingle(static_cast<float>(c.x1), static_cast<float>(c.y1),
                                          static_cast<float>(c.x2), static_cast<float>(c.y2),
                                          static_cast<float>(c.x)),
                        static_cast<float>(c.y));
    }
}

} // namespace
} // namespace vt
