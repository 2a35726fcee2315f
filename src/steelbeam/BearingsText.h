#pragma once

// Number texts of the bearing and web reports (the formats of their lines; the figures they share
// with the beam's other pages are in loads/BeamFigures.h).

#include "core/NumberText.h"
#include "loads/BeamFigures.h"
#include "project/SteelUtils.h"

#include <QString>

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

// v printed with exactly `decimals` decimals, thousands separated when asked.
inline QString DecimalsText(double v, int decimals, bool thousands = false)
{
    return FloatToStrDP(decimals, thousands, v);
}

} // namespace vt
