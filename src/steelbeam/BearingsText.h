#pragma once

// Number texts of the bearing and web reports.
//
// Every formula line of these reports is printed so that its figures, worked out as printed, give
// its printed result: a figure that has been rounded (a stress, a projection, a reaction) is
// printed with as many more decimals as the line needs for that (FormulaFigureTexts), and a stress
// is printed with at least two significant digits (0.0040 N/mm2, not 0.00).

#include "core/NumberText.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt
{

// The report number format: "0.00" for 0; 3 decimals below 1, 2 below 10, 1 below 100, none from
// 100; thousands separated.
inline QString BearingProp(float v)
{
    return SteelMagnitudeStr(v);
}

// Exactly n decimals, no thousands separators.
inline QString BearingFixed(int n, float v)
{
    return FloatToStrDP(n, false, v);
}

// The decimals chosen by magnitude (DecPlacesForValue).
inline QString BearingFixedMag(float v)
{
    return FloatToStrDP(DecPlacesForValue(v), false, v);
}

// The pass mark of a check line.
inline QString BearingVerdict(bool ok)
{
    return ok ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

// The decimals of the report number format (BearingProp) for v.
int PropDecimals(double v);

// The decimals of a stress: at least 2, and at least two significant digits (0.78, 0.078, 0.0040);
// at most 6.
int StressDecimals(double v);

// v printed with exactly `decimals` decimals, thousands separated when asked.
QString DecimalsText(double v, int decimals, bool thousands = false);

// One figure of a printed formula: its value, the decimals it is printed with where the line does
// not need more, and whether it is printed with thousands separators.
struct FormulaFigure {
    double value = 0;
    int decimals = 0;
    bool thousands = false;
};

// The texts of a formula's figures such that the formula worked from the figures as printed gives
// `result` as printed with `resultDecimals`. Figures that their own decimals print exactly stay as
// they are; the others get one more decimal at a time, together (at most 6 more), until `eval` of
// the printed values rounds to the printed result (a tie is not taken as one).
QStringList FormulaFigureTexts(const std::vector<FormulaFigure>& figures,
                               const std::function<double(const std::vector<double>&)>& eval, double result,
                               int resultDecimals);

} // namespace vt
