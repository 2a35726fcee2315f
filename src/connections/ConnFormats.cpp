#include "connections/ConnFormats.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "project/SteelUtils.h"

#include <algorithm>
#include <cmath>

namespace vt
{

QString ConnForceStr(double v)
{
    return SteelSizeStr(v);
}

int ConnForceDecimals(double v)
{
    const double a = std::fabs(v);
    return a < 0.5 ? 3 : a < 25.0 ? 2 : a < 100.0 ? 1 : 0;
}

int ConnDimDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 2 : a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
}

int ConnLoadDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

QString ConnDimStr(double v)
{
    return SteelMagnitudeStr(v);
}

QString ConnLoadStr(double v)
{
    if (v == 0.0)
        return SteelFixedStr(0.0, 3);
    return SteelNumberStr(v, ConnLoadDecimals(v));
}

QString ConnTrimStr(double v)
{
    return FloatToStrTrim(1, false, v);
}

QString ConnFixedStr(double v, int decimals)
{
    return SteelFixedStr(v, decimals);
}

QString ConnNumberStr(double v, int decimals)
{
    return SteelNumberStr(v, decimals);
}

int ConnSummaryDecimals(double ultLoad)
{
    return ultLoad <= 250 ? 1 : 0;
}

bool Carries(double capacity, double demand)
{
    return capacity >= demand - 1e-12 * std::max(1.0, std::fabs(demand));
}

namespace
{

// Two figures (or a figure's multiple and a figure) that read the same.
bool ReadAlike(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// The figures read as the values compare: the figure's multiple above the demand's where the
// relation holds (or alike where the values are equal too), below it where it does not.
bool ReadsRight(double value, double figure, double demand, double demandFigure, const TFigureRelation& r)
{
    const double x = figure * r.shares;
    if (ReadAlike(x, demandFigure))
        return r.holds && Carries(value * r.shares, demand) && Carries(demand, value * r.shares);
    return r.holds ? x > demandFigure : x < demandFigure;
}

bool AllReadRight(double value, int decimals, double demand, int demandDecimals,
                  std::span<const TFigureRelation> relations)
{
    const double figure = PrintedFigure(value, decimals),
                 demandFigure = PrintedFigure(demand, demandDecimals);
    return std::all_of(relations.begin(), relations.end(), [&](const TFigureRelation& r) {
        return ReadsRight(value, figure, demand, demandFigure, r);
    });
}

} // namespace

TShownFigure ShowRelations(double value, int decimals, double demand, int demandDecimals,
                           std::span<const TFigureRelation> relations)
{
    TShownFigure shown{decimals, false, demandDecimals, false};
    if (relations.empty() || !std::isfinite(value) || !std::isfinite(demand))
        return shown;
    // The figure's own digits, then more of its own, against the demand as the sheet prints it.
    for (int k = decimals; k <= decimals + kVerdictDigits; ++k)
        if (AllReadRight(value, k, demand, demandDecimals, relations)) {
            shown.decimals = k;
            return shown;
        }
    // The demand's figure elsewhere cannot show it: the line names the demand with more digits, the
    // fewest in all, the figure's own first.
    shown.named = true;
    for (int extra = 1; extra <= 2 * kVerdictDigits; ++extra)
        for (int own = 0; own < extra; ++own) {
            const int demandExtra = extra - own;
            if (own > kVerdictDigits || demandExtra > kVerdictDigits)
                continue;
            if (AllReadRight(value, decimals + own, demand, demandDecimals + demandExtra, relations)) {
                shown.decimals = decimals + own;
                shown.demandDecimals = demandDecimals + demandExtra;
                return shown;
            }
        }
    shown.decimals = decimals + kVerdictDigits;
    shown.demandDecimals = demandDecimals + kVerdictDigits;
    shown.tie = true;
    return shown;
}

TPairDecimals ShowPair(double larger, int largerDecimals, double smaller, int smallerDecimals)
{
    // The larger value's figure, as a capacity of one part, against the smaller as its demand: both
    // raised together until they read as they compare.
    const TFigureRelation holds{1, true};
    for (int extra = 0; extra <= kVerdictDigits; ++extra)
        if (AllReadRight(larger, largerDecimals + extra, smaller, smallerDecimals + extra, {&holds, 1}))
            return {largerDecimals + extra, smallerDecimals + extra};
    return {largerDecimals, smallerDecimals};
}

} // namespace vt
