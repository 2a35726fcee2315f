#include "core/TypedNumber.h"

#include "core/NumberForm.h"
#include "core/NumberText.h"

#include <cmath>

namespace vt
{
namespace
{

QString bound(double v)
{
    return FloatToStrTrim(3, false, v);
}

// Why a text that is not empty is no number, naming the form it is written in where it has one: a
// decimal comma, an exponent form, a unit or another word, a digit that is not 0 to 9, a second
// decimal separator; otherwise plainly "not a number". `digitsAndSeps`: the text holds only digits,
// decimal separators and a leading sign.
QString notANumber(const QString& t, bool digitsAndSeps, int seps)
{
    if (digitsAndSeps && seps > 1)
        return QStringLiteral("not a number (more than one decimal point)");
    // The form every field shares (NumberFormProblem): a plain number box takes no unit, no symbol
    // and no reaction; a text whose form a formula would take ("2+3") is still no plain number.
    QString why = NumberFormProblem(t, NumberForm{});
    return why.isEmpty() ? QStringLiteral("not a number") : why;
}

} // namespace

TypedNumber ReadTypedNumber(const QString& text, bool whole, const NumberLocale& loc)
{
    TypedNumber r;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        r.why = QStringLiteral("a value is needed");
        return r;
    }
    const QChar sep = loc.decimalSeparator;
    int digits = 0;
    int seps = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == sep)
            ++seps;
        else if (!((c == u'-' || c == u'+') && i == 0)) {
            r.why = notANumber(t, false, seps);
            return r;
        }
    }
    if (digits == 0 || seps > 1) {
        r.why = notANumber(t, digits > 0, seps);
        return r;
    }
    QString dot = t.startsWith(u'+') ? t.mid(1) : t;
    dot.replace(sep, QLatin1Char('.'));
    bool ok = false;
    const double v = dot.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        r.why = QStringLiteral("not a number");
        return r;
    }
    if (whole && v != std::floor(v)) {
        r.why = QStringLiteral("not a whole number");
        return r;
    }
    r.ok = true;
    r.value = v == 0.0 ? 0.0 : v; // "-0" is 0
    return r;
}

QString RangeText(double lo, double hi, const QString& unit)
{
    return QStringLiteral("%1 to %2 %3").arg(bound(lo), bound(hi), unit).trimmed();
}

QString AllowedText(double lo, double hi, const QString& unit, const QString& source)
{
    return QStringLiteral(" (allowed: ") + RangeText(lo, hi, unit) +
           (source.isEmpty() ? QString() : QStringLiteral(", ") + source) + QStringLiteral(")");
}

QString RangeReason(double v, double lo, double hi, const QString& unit, const QString& source)
{
    if (!std::isfinite(v))
        return QStringLiteral("not a number");
    const QString allowed = AllowedText(lo, hi, unit, source);
    if (v < lo)
        return (QStringLiteral("less than %1 %2").arg(bound(lo), unit).trimmed()) + allowed;
    if (v > hi)
        return (QStringLiteral("more than %1 %2").arg(bound(hi), unit).trimmed()) + allowed;
    return {};
}

QString TypedNumberProblem(const QString& text, bool whole, double lo, double hi, const QString& unit,
                           const QString& source, const NumberLocale& loc)
{
    const TypedNumber n = ReadTypedNumber(text, whole, loc);
    if (!n.ok)
        return n.why + AllowedText(lo, hi, unit, source);
    return RangeReason(n.value, lo, hi, unit, source);
}

QString TypedFieldMessage(const QString& field, const QString& text, const QString& reason)
{
    return field + QStringLiteral(" \"") + text.trimmed() + QStringLiteral("\": ") + reason;
}

} // namespace vt
