#include "columns/ColumnRanges.h"

#include <cmath>

namespace vt
{

ColumnRange RangeOf(ColumnQuantity q)
{
    switch (q) {
    case ColumnQuantity::Length:
        return {0.0, kMaxColumnLength_m, "m"};
    case ColumnQuantity::EffectiveLength:
        return {0.0, kMaxColumnEffLength_m, "m"};
    case ColumnQuantity::Load:
        return {-kMaxColumnLoad_kN, kMaxColumnLoad_kN, "kN"};
    case ColumnQuantity::Offset:
        return {-kMaxColumnOffset_mm, kMaxColumnOffset_mm, "mm"};
    case ColumnQuantity::Moment:
        return {-kMaxColumnMoment_kNm, kMaxColumnMoment_kNm, "kNm"};
    }
    return {0.0, 0.0, ""};
}

QString ColumnRangeProblem(ColumnQuantity q, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("not a finite number");
    const ColumnRange r = RangeOf(q);
    if (value >= r.lo && value <= r.hi)
        return {};
    return QStringLiteral("outside %1 to %2 %3")
        .arg(QString::number(r.lo, 'f', 0), QString::number(r.hi, 'f', 0), QString::fromLatin1(r.unit));
}

} // namespace vt
