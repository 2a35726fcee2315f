// The figures of a printed formula with the digits its printed result needs (FormulaFigureDecimals,
// FigureSheet), and the digits that tell a demand from a capacity (VerdictFiguresUpTo), worked by
// hand.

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

struct FormulaCase {
    const char* why;
    std::vector<double> values;
    std::vector<int> decimals;
    double (*formula)(const std::vector<double>&);
    double result;
    int resultDecimals;
    std::vector<int> expected;
};

// Hand working:
//  reduced moment capacity 1.5 x Mc0 x sqrt(1 - (F/Pv)^2) with Mc0 21.12, F 260, Pv 285.12: 13.0021,
//    printed 13.002. 21.1, 260.0 and 285 give 12.962; Pv exact moves it most (12.990): 285.1 gives
//    12.985; then Mc0 (21.12: 12.998); then Pv again (285.12: 13.0021).
//  bolt group 3 x Pb/sqrt(1 + (beta x 3)^2) with Pb 68.08, beta 5/14: 139.357, printed 139.36;
//    68.1 and 0.3571 give 139.407; 68.08 and 0.3571 139.366 (rounds 139.37); 0.35714 139.357.
//  a count printed as it is (3, decimals -1) is never given decimals: 3 x 0.33 = 0.99 against 1.000;
//    0.333 gives 0.999, still more than half a unit out; 0.3333 gives 0.9999.
const FormulaCase kFormulaCases[] = {
    {"fin plate reduced Mc",
     {21.12, 260, 285.12},
     {1, 1, 0},
     [](const std::vector<double>& v) { return 1.5 * v[0] * std::sqrt(1 - (v[1] / v[2]) * (v[1] / v[2])); },
     1.5 * 21.12 * std::sqrt(1 - (260 / 285.12) * (260 / 285.12)),
     3,
     {2, 1, 2}},
    {"cleat bolt group",
     {68.08, 5.0 / 14},
     {1, 4},
     [](const std::vector<double>& v) { return 3 * v[0] / std::sqrt(1 + (3 * v[1]) * (3 * v[1])); },
     3 * 68.08 / std::sqrt(1 + (15.0 / 14) * (15.0 / 14)),
     2,
     {2, 5}},
    {"a count as it is",
     {3, 1.0 / 3},
     {-1, 2},
     [](const std::vector<double>& v) { return v[0] * v[1]; },
     1.0,
     3,
     {-1, 4}},
};

TEST(FormulaFigureDecimals, FiguresTakeTheDigitsTheirResultNeeds)
{
    for (const FormulaCase& c : kFormulaCases) {
        SCOPED_TRACE(c.why);
        const std::vector<int> d = FormulaFigureDecimals(c.values, c.decimals, c.formula, c.result,
                                                         c.resultDecimals, 6, BinaryPrinted);
        EXPECT_EQ(d, c.expected);
        // The figures so printed give the result printed.
        std::vector<double> figures;
        for (size_t i = 0; i < c.values.size(); ++i)
            figures.push_back(BinaryPrinted(c.values[i], d[i]));
        EXPECT_LE(std::fabs(c.formula(figures) - BinaryPrinted(c.result, c.resultDecimals)),
                  0.5 * std::pow(10.0, -c.resultDecimals));
    }
}

// A sheet: F/n printed as the figure of the resultant below it asks more digits of F in turn; a
// result half-way between two of its own figures (5/12 x 356.4 = 148.5, which the binary printer
// writes 148) takes a decimal itself rather than its figures taking ten.
TEST(FigureSheet, ResultsThatAreFiguresAskMoreOfTheirOwnFigures)
{
    // 107.03/4 = 26.7575; 0.2143 x 107.03 = 22.936; sqrt(26.7575^2 + 22.936^2) = 35.242 (35.2).
    // At their own decimals 107.0/4 = 26.75 (26.8) and sqrt(26.8^2 + 22.9^2) = 35.25 (35.3): the
    // resultant asks 26.76 of F/n, which asks 107.03 of F.
    FigureSheet s;
    const double F = 107.03, beta = 0.2142857142857143;
    const int f = s.add(F, 1), perBolt = s.add(F / 4, 1), across = s.add(beta * F, 1);
    const int r = s.add(std::hypot(F / 4, beta * F), 1);
    s.formula(perBolt, {f}, [](const std::vector<double>& v) { return v[0] / 4; });
    s.formula(r, {perBolt, across}, [](const std::vector<double>& v) { return std::hypot(v[0], v[1]); });
    s.settle(10);
    EXPECT_EQ(s.decimals(perBolt), 2);
    EXPECT_EQ(s.decimals(f), 2);
    EXPECT_EQ(s.decimals(across), 1);
    EXPECT_EQ(s.decimals(r), 1);

    FigureSheet tie(BinaryPrinted);
    const int b = tie.add(5.0 / 12, 4), load = tie.add(356.4, 1), product = tie.add(5.0 / 12 * 356.4, 0);
    tie.formula(product, {b, load}, [](const std::vector<double>& v) { return v[0] * v[1]; });
    tie.settle(10);
    EXPECT_EQ(tie.decimals(product), 1) << "148.5, not 148";
    EXPECT_EQ(tie.decimals(b), 4) << "0.4167 x 356.4 = 148.51 gives 148.5";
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
