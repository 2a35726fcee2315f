#include "steelbeam/SteelBeamText.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <algorithm>
#include <cmath>

namespace vt
{

QString FloatToStrMag(double x)
{
    return FloatToStrDP(MagDecimals(x), false, x);
}

QString FloatToStrMagBy(double x, double r)
{
    return FloatToStrDP(MagDecimals(std::isnan(r) ? x : r), false, x);
}

QString FloatToStrProp(double x)
{
    return FloatToStrDP(PropDecimals(x), x != 0.0, x);
}

QString FloatToStrDec(double x)
{
    return FloatToStrDP(DecPlacesForValue(static_cast<float>(x)), false, x);
}

QString FloatToStrFix(int decimals, double x)
{
    return FloatToStrDP(decimals, false, x);
}

QString PassMark(bool ok)
{
    return ok ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

namespace
{

// The figure of one side of a comparison (`capacitySide`: the capacity's; else the demand's), the
// other side printed with `otherDecimals`, or on the same line (`sameLine`) with the figure's own.
VerdictFigure sideFigure(double demand, double capacity, bool capacitySide, int own, int otherDecimals,
                         bool sameLine)
{
    VerdictFigure f{own, {}};
    if (!std::isfinite(demand) || !std::isfinite(capacity))
        return f;
    // (A demand equal to its capacity passes; no digits read it below: the words say so.)
    const bool fails = demand > capacity;
    // The figures read as the values stand: the demand below the capacity where it passes, above it
    // where it fails.
    const auto readsRight = [&](int decimals) {
        const int other = sameLine ? std::max(decimals, otherDecimals) : otherDecimals;
        const double d = PrintedFigure(demand, capacitySide ? other : decimals);
        const double c = PrintedFigure(capacity, capacitySide ? decimals : other);
        return fails ? d > c : d < c;
    };
    if (readsRight(own))
        return f;
    // Never beyond the digits the two carry (single precision's binary rounding is no engineering).
    const int carried = std::max(SingleFigureDecimals(demand), SingleFigureDecimals(capacity));
    const int last = std::min(own + kBeamVerdictDigits, std::max(carried, own));
    for (int d = own + 1; d <= last; ++d) {
        if (readsRight(d)) {
            f.decimals = d;
            f.widened = true;
            return f;
        }
    }
    // No digits of this figure show it (the other figure, on its own line, reads the same or the
    // other way at its own): the words that say which side it takes, with the figure to the digits
    // at which the two read the same where there are such (never a figure that reads apart the
    // wrong way beside words that say they read the same), else as it is.
    for (int d = own; d <= last; ++d) {
        const int other = sameLine ? std::max(d, otherDecimals) : otherDecimals;
        const double a = PrintedFigure(demand, capacitySide ? other : d);
        const double b = PrintedFigure(capacity, capacitySide ? d : other);
        if (a == b) {
            f.decimals = d;
            f.widened = d > own;
            break;
        }
    }
    f.note = VerdictTieWords(fails);
    return f;
}

} // namespace

VerdictFigure CapacityFigure(double demand, int demandDecimals, double capacity, int own, bool sameLine)
{
    return sideFigure(demand, capacity, true, own, demandDecimals, sameLine);
}

VerdictFigure DemandFigure(double demand, int own, double capacity, int capacityDecimals, bool sameLine)
{
    return sideFigure(demand, capacity, false, own, capacityDecimals, sameLine);
}

} // namespace vt
