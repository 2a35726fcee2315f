#pragma once

// Number texts of the bearing and web reports.

#include "core/NumberText.h"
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

} // namespace vt
