#include "steelbeam/SteelBeamText.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vt
{

int MagDecimals(double r)
{
    const double a = std::fabs(r);
    if (std::isnan(a) || a < 0.5)
        return 3;
    if (a < 25.0)
        return 2;
    if (a < 100.0)
        return 1;
    return 0;
}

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
    if (x == 0.0)
        return FloatToStrDP(2, false, 0.0);
    const double a = std::fabs(x);
    const int dp = a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
    return FloatToStrDP(dp, true, x);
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

} // namespace vt
