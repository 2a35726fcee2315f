#include "core/WholeNumberField.h"

#include <limits>

namespace vt
{

namespace
{

QString withUnit(int v, const QString& unit)
{
    return unit.isEmpty() ? QString::number(v) : QString::number(v) + QLatin1Char(' ') + unit;
}

// " (allowed: 0 to 999 mm)", with where a limit comes from: " (allowed: 18 to 999 mm, the least
// notch depth for these members)".
QString allowed(const WholeNumberRange& r)
{
    return QStringLiteral(" (allowed: ") + QString::number(r.lo) + QStringLiteral(" to ") +
           withUnit(r.hi, r.unit) + (r.loSource.isEmpty() ? QString() : QStringLiteral(", ") + r.loSource) +
           QLatin1Char(')');
}

// Digits only after an optional sign: a number too large for int is still a number, only out of
// any range.
bool digitsOnly(const QString& t)
{
    if (t.isEmpty())
        return false;
    qsizetype i = t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+') ? 1 : 0;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

std::optional<int> PlainWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (!digitsOnly(t))
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

QString WholeNumberProblem(const QString& text, const WholeNumberRange& range)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("a value is needed") + allowed(range);
    if (!digitsOnly(t))
        return QStringLiteral("not a whole number") + allowed(range);
    const std::optional<int> v = PlainWholeNumber(t);
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (!v)
        return (negative ? QStringLiteral("less than ") + withUnit(range.lo, range.unit)
                         : QStringLiteral("more than ") + withUnit(range.hi, range.unit)) +
               allowed(range);
    if (*v < range.lo)
        return QStringLiteral("less than ") + withUnit(range.lo, range.unit) + allowed(range);
    if (*v > range.hi)
        return QStringLiteral("more than ") + withUnit(range.hi, range.unit) + allowed(range);
    return {};
}

QString WholeNumberMessage(const QString& field, const QString& text, const QString& reason)
{
    return field + QStringLiteral(" \"") + text.trimmed() + QStringLiteral("\": ") + reason;
}

} // namespace vt
