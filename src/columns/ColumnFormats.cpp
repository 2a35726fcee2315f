#include "columns/ColumnFormats.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <cmath>

namespace vt::colfmt
{

QString M(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.00");
    const double a = std::fabs(v);
    const int dp = a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
    return FloatToStrDP(dp, true, v);
}

QString M4(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.000");
    const double a = std::fabs(v);
    const int dp = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return FloatToStrDP(dp, true, v);
}

int DecimalsByMagnitude(double v)
{
    return DecPlacesForValue(float(v));
}

QString D(double v)
{
    return FloatToStrDP(DecimalsByMagnitude(v), false, v);
}

QString DL(double v)
{
    const bool grouped = CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
    return FloatToStrDP(DecimalsByMagnitude(v), grouped, v);
}

QString R(double v, double ref)
{
    const double a = std::isnan(ref) ? std::fabs(v) : std::fabs(ref);
    const int dp = a < 0.5 ? 3 : a < 25 ? 2 : a < 100 ? 1 : 0;
    return FloatToStrDP(dp, false, v);
}

QString Fixed(double v, int n)
{
    return FloatToStrDP(n, false, v);
}

QString SumAgainstOne(double sum, int decimals, bool grouped)
{
    const int d = VerdictDecimalsUpTo(sum, 1.0, decimals, 6, &PrintedFigure);
    // Exactly 1 reads as what it is: no words.
    return FloatToStrDP(d, grouped, sum) +
           (sum == 1.0 ? QString() : VerdictTieNote(sum, 1.0, d, 1, &PrintedFigure));
}

QString Trimmed(double v, int n)
{
    return FloatToStrTrim(n, false, v);
}

} // namespace vt::colfmt
