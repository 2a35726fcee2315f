#include "columns/ColumnFields.h"

#include <cmath>

namespace vt
{

const QStringList& ColumnConcreteCodes()
{
    static const QStringList codes = {QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"),
                                      QStringLiteral("35"), QStringLiteral("37"), QStringLiteral("40"),
                                      QStringLiteral("45"), QStringLiteral("50")};
    return codes;
}

QString BroughtForwardLoadName(const QString& desc)
{
    if (desc.isEmpty())
        return QStringLiteral("React B/F");
    if (FieldTextProblem(kColumnLoadName, desc).isEmpty())
        return desc;
    const auto room = static_cast<qsizetype>(kColumnLoadName.hi) - 1;
    return desc.left(room).trimmed() + QChar(0x2026);
}

const FieldDomain& DomainOf(ColumnQuantity q)
{
    switch (q) {
    case ColumnQuantity::Length:
        return kColumnLength;
    case ColumnQuantity::EffectiveLength:
        return kColumnEffLengthMajor;
    case ColumnQuantity::Load:
        return kColumnLoad;
    case ColumnQuantity::Offset:
        return kColumnOffset;
    case ColumnQuantity::Moment:
        return kColumnMomentMajor;
    }
    return kColumnLoad;
}

QString ColumnRangeProblem(ColumnQuantity q, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("not a finite number");
    const FieldDomain& d = DomainOf(q);
    if (value >= d.lo && value <= d.hi)
        return {};
    return QStringLiteral("outside %1 to %2 %3")
        .arg(QString::number(d.lo, 'f', 0), QString::number(d.hi, 'f', 0), QString::fromLatin1(d.unit));
}

} // namespace vt
