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
// other side printed with `otherDecimals`.
VerdictFigure sideFigure(double demand, double capacity, bool capacitySide, int own, int otherDecimals)
{
    VerdictFigure f{own, {}};
    if (!std::isfinite(demand) || !std::isfinite(capacity) || demand == capacity)
        return f;
    const bool fails = demand > capacity;
    // The figures read as the values stand: the demand below the capacity where it passes, above it
    // where it fails.
    const auto readsRight = [&](int decimals) {
        const double d = PrintedFigure(demand, capacitySide ? otherDecimals : decimals);
        const double c = PrintedFigure(capacity, capacitySide ? decimals : otherDecimals);
        return fails ? d > c : d < c;
    };
    if (readsRight(own))
        return f;
    f.decimals = VerdictDecimalsUpTo(demand, capacity, std::max(own, otherDecimals), kBeamVerdictDigits);
    if (!readsRight(f.decimals))
        f.note = VerdictTieWords(fails);
    return f;
}

} // namespace

VerdictFigure CapacityFigure(double demand, int demandDecimals, double capacity, int own)
{
    return sideFigure(demand, capacity, true, own, demandDecimals);
}

VerdictFigure DemandFigure(double demand, int own, double capacity, int capacityDecimals)
{
    return sideFigure(demand, capacity, false, own, capacityDecimals);
}

} // namespace vt
