#include "columns/ColumnFormats.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <algorithm>
#include <cmath>

namespace vt::colfmt
{

int MDecimals(double v)
{
    if (v == 0.0)
        return 2;
    const double a = std::fabs(v);
    return a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
}

QString M(double v)
{
    return FloatToStrDP(MDecimals(v), true, v);
}

int M4Decimals(double v)
{
    if (v == 0.0)
        return 3;
    const double a = std::fabs(v);
    return a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

QString M4(double v)
{
    return FloatToStrDP(M4Decimals(v), true, v);
}

int DDecimals(double v)
{
    return DecPlacesForValue(float(v));
}

QString D(double v)
{
    return FloatToStrDP(DDecimals(v), false, v);
}

bool DLGrouped()
{
    return CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
}

QString DL(double v)
{
    return FloatToStrDP(DDecimals(v), DLGrouped(), v);
}

int RDecimals(double v, double ref)
{
    const double a = std::isnan(ref) ? std::fabs(v) : std::fabs(ref);
    return a < 0.5 ? 3 : a < 25 ? 2 : a < 100 ? 1 : 0;
}

QString R(double v, double ref)
{
    return FloatToStrDP(RDecimals(v, ref), false, v);
}

QString Fixed(double v, int n)
{
    return FloatToStrDP(n, false, v);
}

QString Trimmed(double v, int n)
{
    return FloatToStrTrim(n, false, v);
}

int LoadTableDecimals(double desTotLoad, int loads)
{
    return DDecimals(loads > 0 ? std::fabs(desTotLoad / double(loads)) : 0.0);
}

int MomentTableDecimals(double desMomentMajor, double desMomentMinor)
{
    return DDecimals((std::fabs(desMomentMajor) + std::fabs(desMomentMinor)) / 2.0);
}

int ShareMomentDecimals(double desMomentMajor, double desMomentMinor)
{
    const double mean = std::fabs((desMomentMajor + desMomentMinor) / 2.0);
    return RDecimals(mean, mean);
}

int BaseLoadDecimals(double factoredLoad)
{
    return DDecimals(std::fabs(factoredLoad));
}

Compared Compare(double demand, int demandDecimals, bool demandGrouped, double capacity, int capacityDecimals,
                 bool capacityGrouped)
{
    // Two values further apart than their figures' roundings read apart, in their order, whatever
    // digits they print with: nothing to tell.
    const double apart =
        0.5 * (std::pow(10.0, -double(demandDecimals)) + std::pow(10.0, -double(capacityDecimals)));
    const VerdictFigureDecimals d = std::fabs(demand - capacity) > apart
                                        ? VerdictFigureDecimals{demandDecimals, capacityDecimals}
                                        : VerdictFigures(demand, demandDecimals, capacity, capacityDecimals);
    Compared c;
    c.widened = d.demand != demandDecimals || d.capacity != capacityDecimals;
    c.demand = FloatToStrDP(d.demand, demandGrouped, demand);
    c.capacity = FloatToStrDP(d.capacity, capacityGrouped, capacity);
    c.tie = std::isfinite(demand) && std::isfinite(capacity) && demand != capacity &&
            PrintedFigure(demand, d.demand) == PrintedFigure(capacity, d.capacity);
    if (c.tie)
        c.tieWords = VerdictTieWords(demand > capacity);
    return c;
}

QString SumAgainstOne(double sum, int decimals, bool grouped)
{
    const int d = VerdictDecimals(sum, 1.0, decimals);
    // Exactly 1 reads as what it is: no words.
    return FloatToStrDP(d, grouped, sum) + (sum == 1.0 ? QString() : VerdictTieNote(sum, 1.0, d));
}

} // namespace vt::colfmt
