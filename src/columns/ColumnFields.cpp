/*
 * Turns the column's declared field domains into answers: a quantity is mapped to its domain and
 * the value tested there, so the limits stay in the declarations alone.
 */
#include "columns/ColumnFields.h"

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
    // One character is kept back for the mark: with hi at 25, at most 24 of the source's remain,
    // fewer when trimming drops a space at the cut.
    const auto room = static_cast<qsizetype>(kColumnLoadName.hi) - 1;
    return desc.left(room).trimmed() + QChar(0x2026);
}

QString FaceOffsetNeededReason()
{
    return QStringLiteral("is empty: a load at a face needs its offset") + QStringLiteral(" (allowed: ") +
           FieldRangeText(kColumnOffset) + QLatin1Char(')');
}

const FieldDomain& DomainOf(ColumnQuantity q)
{
    switch (q) {
    case ColumnQuantity::Length:
        return kColumnLength;
    case ColumnQuantity::EffectiveLength:
        // Stands for both axes, so the minor axis declaration must keep the same range, 0 to 500
        // m.
        return kColumnEffLengthMajor;
    case ColumnQuantity::Load:
        return kColumnLoad;
    case ColumnQuantity::Offset:
        return kColumnOffset;
    case ColumnQuantity::Moment:
        return kColumnMomentMajor;
    }
    // Reached only by a value that is none of the enumerators.
    return kColumnLoad;
}

QString ColumnRangeProblem(ColumnQuantity q, double value)
{
    return FieldValueProblem(DomainOf(q), value);
}

} // namespace vt
