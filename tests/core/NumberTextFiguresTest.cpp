// The digits that tell a demand from a capacity (VerdictFiguresUpTo, the tie words) and a value
// from 0, worked by hand.

#include "core/NumberTextFigures.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace vt
{
namespace
{

// A printer that rounds the binary value itself (half-way binary values to even), as std::to_chars
// does: 148.5 at no decimals reads 148, 0.125 at two 0.12.
double BinaryPrinted(double v, int decimals)
{
    if (decimals < 0)
        return v;
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    double out = v;
    std::from_chars(text, r.ptr, out);
    return out;
}

// The digits that tell a demand from a share of a capacity as the report prints them: Fv 258.39005
// against 0.75 x 344.52 = 258.39. Printed half-way values rounded away from zero, 258.3901 already
// reads above 258.39; rounded as the binary value is (258.39004999...), 258.3900 does not, and
// 258.39005 is needed.
// A demand and a capacity that read the same at the most digits a check prints say which side the
// verdict takes: a demand above the capacity by less than the last digit fails, one equal passes.
TEST(VerdictTieNote, SaysWhichSideADemandAlikeToTheLastDigitTakes)
{
    EXPECT_EQ(VerdictTieNote(136.4000001, 136.4, 6),
              " (the same to the last digit printed; the demand is the larger, so it fails)");
    EXPECT_EQ(VerdictTieNote(136.4, 136.4, 6),
              " (the same to the last digit printed; the demand is not the larger, so it passes)");
    EXPECT_EQ(VerdictTieNote(136.3999999, 136.4, 6),
              " (the same to the last digit printed; the demand is not the larger, so it passes)");
    // Read apart, or not a number: nothing to say.
    EXPECT_EQ(VerdictTieNote(136.4, 136.395, 3), "");
    EXPECT_EQ(VerdictTieNote(std::nan(""), 136.4, 6), "");
    // Two equal parts share the demand: 200.0000002 / 2 against 100.
    EXPECT_EQ(VerdictTieNote(200.0000002, 100, 6, 2),
              " (the same to the last digit printed; the demand is the larger, so it fails)");
}

// A least reaction checked against 0 (at 0 or less the support must hold the beam down) reads on
// its own side of 0: it printed "0.00" both as 0.003 (OK) and as -0.003 (flagged).
TEST(EdgeOfZeroText, ReadsOnItsOwnSideOfZero)
{
    const struct {
        double v;
        int decimals;
        const char* text;
    } rows[] = {
        {0.003, 2, "0.003"},
        {-0.003, 2, "-0.003"},
        {0.0004, 2, "0.0004"},
        {-0.00004, 2, "-0.00004"},
        {12.345, 2, "12.35"}, // reads apart from 0 with its own digits
        {-9.15, 2, "-9.15"},
        {0.0, 2, "0.00"}, // the edge itself
        {2e-9, 2, "0.00000000 (above 0 by less than the last digit printed)"},
        {-2e-9, 2, "0.00000000 (below 0 by less than the last digit printed)"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(EdgeOfZeroText(r.v, r.decimals), QString::fromLatin1(r.text)) << r.v;
}

TEST(VerdictFiguresUpTo, TheSharesFiguresReadApartAsPrinted)
{
    const VerdictFigureDecimals away = VerdictFiguresUpTo(258.39005, 0, 344.52, 0, 0.75, 6);
    EXPECT_EQ(away.demand, 4);
    const VerdictFigureDecimals binary = VerdictFiguresUpTo(258.39005, 0, 344.52, 0, 0.75, 6, BinaryPrinted);
    EXPECT_EQ(binary.demand, 5);
    EXPECT_GT(BinaryPrinted(258.39005, binary.demand), 0.75 * BinaryPrinted(344.52, binary.capacity));
    // A load and a capacity as close as a single-precision step (139.35667 against 139.356679) read
    // apart at five decimals (139.35667, 139.35668), more than the three VerdictFigures gives.
    EXPECT_EQ(VerdictFiguresUpTo(139.35667, 0, 139.356679, 0, 1, 6, BinaryPrinted).capacity, 5);
    EXPECT_LE(VerdictFigures(139.35667, 0, 139.356679, 0).capacity, 3);
}

} // namespace
} // namespace vt
