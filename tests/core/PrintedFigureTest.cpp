// The value a printed figure reads back as, worked out without making its text (FloatToDPValue,
// behind PrintedFigure): the same value as reading FloatToStrDP's text back, for every magnitude,
// sign and number of decimals a report prints, and at the half-way digits that round away from
// zero.

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vt
{
namespace
{

double ReadBack(int decimals, double v)
{
    return FloatToStrDP(decimals, false, v, NumberLocale::english()).toDouble();
}

TEST(PrintedFigure, ReadsAsTheTextPrinted)
{
    struct Case {
        double value;
        int decimals;
        double reads; // by hand
    } const cases[] = {
        {0.735, 2, 0.74},
        {0.7341, 2, 0.73},
        {-0.7341, 3, -0.734},
        {136.395, 1, 136.4},
        {136.395, 0, 136},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.0004, 3, 0.0},
        {-0.0004, 3, 0.0},
        {99.995, 2, 100.0},
        {1234567.891, 2, 1234567.89},
        {1e-9, 6, 0.0},
        {248.886, 5, 248.886},
        {0.6906, 4, 0.6906},
        // Half-way as typed, a hair below it as held: the text rounds the 15 significant digits.
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {0.125, 2, 0.13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToDPValue(c.decimals, c.value), c.reads) << c.value << " " << c.decimals;
        EXPECT_EQ(PrintedFigure(c.value, c.decimals), c.reads) << c.value << " " << c.decimals;
        EXPECT_FALSE(std::signbit(FloatToDPValue(c.decimals, c.value)) && c.reads == 0.0) << c.value;
    }
    EXPECT_TRUE(std::isnan(FloatToDPValue(2, std::nan(""))));
    EXPECT_EQ(FloatToDPValue(2, std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
}

// Single-precision values of every magnitude a report meets, each printed with 0 to 9 decimals:
// the value worked out and the text read back are the same double.
TEST(PrintedFigure, SameAsReadingTheTextBack)
{
    std::mt19937 g(20261215u);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 6);
    for (int i = 0; i < 4000; ++i) {
        const float f =
            static_cast<float>(mantissa(g) * std::pow(10.0, exponent(g))) * (i % 2 ? -1.0f : 1.0f);
        for (int d = 0; d <= 9; ++d)
            ASSERT_EQ(FloatToDPValue(d, f), ReadBack(d, f)) << f << " " << d;
    }
    // Values typed half-way between two figures (0.0005 steps, as doubles and as singles).
    for (int k = -20000; k <= 20000; ++k) {
        const double v = k / 2000.0;
        for (int d = 2; d <= 4; ++d) {
            ASSERT_EQ(FloatToDPValue(d, v), ReadBack(d, v)) << v << " " << d;
            ASSERT_EQ(FloatToDPValue(d, static_cast<float>(v)), ReadBack(d, static_cast<float>(v)))
                << v << " " << d;
        }
    }
}

} // namespace
} // namespace vt
