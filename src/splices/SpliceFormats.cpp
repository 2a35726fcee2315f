#include "splices/SpliceFormats.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <algorithm>
#include <cmath>

namespace vt::splfmt
{

QString I(long long v)
{
    return QString::number(v);
}

QString F0(double v)
{
    return FloatToStrDP(0, false, v);
}

QString F1(double v)
{
    return FloatToStrDP(1, false, v);
}

QString N0(double v)
{
    const bool grouped = CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
    return FloatToStrDP(0, grouped, v);
}

QString T(double v)
{
    return FloatToStrTrim(1, false, v);
}

QString D(double v)
{
    // Half the difference of two figures of a tenth (a section's width less a bolt pitch) is a
    // figure of a twentieth: it keeps its second decimal, which the single-precision value rounds
    // away at one.
    if (std::isfinite(v) && std::fabs(v * 10.0 - std::round(v * 10.0)) > 0.01)
        return FloatToStrTrim(2, false, v);
    return T(v);
}

double DValue(double v)
{
    if (std::isfinite(v) && std::fabs(v * 10.0 - std::round(v * 10.0)) > 0.01)
        return PrintedFigure(v, 2);
    return PrintedFigure(v, 1);
}

int ADecimals(double ref)
{
    const double m = std::fabs(ref);
    return m < 0.5 ? 3 : m < 25 ? 2 : m < 100 ? 1 : 0;
}

QString Fn(double v, int n)
{
    return FloatToStrDP(n, false, v);
}

QString A(double v, double ref)
{
    return FloatToStrDP(ADecimals(std::isnan(ref) ? v : ref), false, v);
}

QString A(double v)
{
    return A(v, v);
}

int BDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 2 : a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
}

QString B(double v)
{
    return FloatToStrDP(BDecimals(v), true, v);
}

int CDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

QString C(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.000");
    return FloatToStrDP(CDecimals(v), true, v);
}

QString CM(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.000");
    const double a = std::fabs(v);
    const int dp = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return FloatToStrDP(dp, a < 1000, v);
}

QString MinDistanceText(const QString& label, double value, double limit, bool holds,
                        const QString& limitName, QString (*fmt)(double), const QString& outside)
{
    // The limit as it is compared: a second decimal kept where it has one (1.25 x 33 = 41.25).
    const QString lim = DValue(limit) != PrintedFigure(limit, 1) ? D(limit) : fmt(limit);
    if (value < 0)
        return label.trimmed() + QStringLiteral(": ") + outside + QStringLiteral(" by ") + fmt(-value) +
               QStringLiteral(" mm (") + limitName + QStringLiteral(" = ") + lim +
               QStringLiteral(" mm required) ");
    return label + QStringLiteral("(") + fmt(value) + QStringLiteral(" mm) ") +
           (holds ? QStringLiteral(">= ") : QStringLiteral("< ")) + limitName + QStringLiteral(" (") + lim +
           QStringLiteral(" mm) ");
}

int VerdictMostDecimals(double demand, double capacity)
{
    const double m = std::max(std::fabs(demand), std::fabs(capacity));
    if (!std::isfinite(m))
        return 0;
    const int whole = m < 1 ? 1 : static_cast<int>(std::floor(std::log10(m))) + 1;
    return std::max(0, kVerdictSignificant - whole);
}

VerdictFigureDecimals VerdictDigits(double demand, int demandDecimals, double capacity, int capacityDecimals)
{
    const int own = std::max(demandDecimals, capacityDecimals);
    // Equal: both with the same decimals, so that they read the same (331 against 330.8 would read
    // as a demand above its capacity).
    if (demand == capacity)
        return {own, own};
    const int most = std::clamp(VerdictMostDecimals(demand, capacity) - own, 0, kVerdictDigits);
    return VerdictFiguresUpTo(demand, demandDecimals, capacity, capacityDecimals, 1, most);
}

QString TieNote(double demand, double capacity, const VerdictFigureDecimals& d)
{
    // Alike as printed, each with its decimals: then alike with the fewer of them too.
    if (PrintedFigure(demand, d.demand) != PrintedFigure(capacity, d.capacity))
        return {};
    return VerdictTieNote(demand, capacity, std::min(d.demand, d.capacity));
}

QString ProductText(const QString& text, double value, double factor, const QString& resultText)
{
    const qsizetype at = text.indexOf(CurrentNumberLocale().decimalSeparator);
    const int own = at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
    const int decimals = ProductDecimals(value, own, factor, resultText);
    return decimals == own ? text : FloatToStrDP(decimals, false, value);
}

} // namespace vt::splfmt
