#include "splices/SpliceFormats.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <algorithm>
#include <cmath>

namespace vt::splfmt
{

namespace
{

bool grouped()
{
    return CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
}

} // namespace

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

QString F2(double v)
{
    return FloatToStrDP(2, false, v);
}

QString N0(double v)
{
    return FloatToStrDP(0, grouped(), v);
}

QString N1(double v)
{
    return FloatToStrDP(1, grouped(), v);
}

QString T(double v)
{
    return FloatToStrTrim(1, false, v);
}

int ADecimals(double ref)
{
    const double m = std::fabs(ref);
    return m < 0.5 ? 3 : m < 25 ? 2 : m < 100 ? 1 : 0;
}

QString Fn(double v, int n)
{
    return FloatToStrDP(std::clamp(n, 0, 18), false, v);
}

QString Gn(double v, int n)
{
    return FloatToStrDP(std::clamp(n, 0, 18), grouped(), v);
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
    return FloatToStrDP(CDecimals(v), a < 1000, v);
}

QString Position(double v)
{
    return FloatToStrMin1Dec(v);
}

QString Length(double v)
{
    return Fn(v, kLengthDecimals);
}

QString RowFigure(double v)
{
    return Fn(v, kRowFigureDecimals);
}

QString Action(double v)
{
    return A(v);
}

void ActionFigures::add(double v, int decimals)
{
    if (std::isfinite(v))
        entries_.push_back({std::fabs(v), decimals});
}

void ActionFigures::addA(double v, double ref)
{
    add(v, ADecimals(std::isnan(ref) ? v : ref));
}

int ActionFigures::decimals(double v) const
{
    int d = -1;
    for (const Entry& e : entries_)
        if (e.magnitude == std::fabs(v))
            d = std::max(d, e.decimals);
    return d >= 0 ? d : ADecimals(v);
}

QString ActionFigures::text(double v) const
{
    return Fn(v, decimals(v));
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

ComparedFigures CompareFigures(double capacity, int capacityDecimals, double demand, int demandDecimals)
{
    const VerdictFigureDecimals g = VerdictDigits(demand, demandDecimals, capacity, capacityDecimals);
    return {Fn(capacity, g.capacity), Fn(demand, g.demand), TieNote(demand, capacity, g)};
}

QString ShortfallText(const QString& capacityWords, double capacity, int capacityDecimals,
                      const QString& demandWords, double demand, int demandDecimals, const QString& unit)
{
    const ComparedFigures c = CompareFigures(capacity, capacityDecimals, demand, demandDecimals);
    return capacityWords + QStringLiteral(" = ") + c.capacity + unit +
           (c.tie.isEmpty() ? QStringLiteral(" < ") : QStringLiteral(", ")) + demandWords +
           QStringLiteral(" = ") + c.demand + unit + c.tie;
}

QString VerdictClause(double demand, int demandDecimals, double capacity, int capacityDecimals,
                      const QString& unit)
{
    if (!std::isfinite(demand) || !std::isfinite(capacity))
        return {};
    const double c = PrintedFigure(capacity, capacityDecimals), d = PrintedFigure(demand, demandDecimals);
    // The figures as printed show the verdict: the larger reads larger (and equal values alike).
    if (capacity == demand ? c == d : (capacity > demand ? c > d : c < d))
        return {};
    const VerdictFigureDecimals g = VerdictDigits(demand, demandDecimals, capacity, capacityDecimals);
    const int at = std::max(g.demand, g.capacity);
    const QString tie = TieNote(demand, capacity, {at, at});
    const QString sign = !tie.isEmpty()       ? QStringLiteral(" = ")
                         : capacity >= demand ? QStringLiteral(" >= ")
                                              : QStringLiteral(" < ");
    QString words = tie;
    if (words.startsWith(QLatin1String(" (")))
        words = QStringLiteral("; ") + words.mid(2, words.size() - 3);
    return QStringLiteral(" (capacity ") + Fn(capacity, at) + unit + sign + QStringLiteral("demand ") +
           Fn(demand, at) + unit + words + QStringLiteral(")");
}

QString MinDistanceText(const QString& label, double value, double limit, bool holds,
                        const QString& limitName, QString (*fmt)(double), QString (*limitFmt)(double),
                        const QString& outside)
{
    if (value < 0)
        return label.trimmed() + QStringLiteral(": ") + outside + QStringLiteral(" by ") + fmt(-value) +
               QStringLiteral(" mm (") + limitName + QStringLiteral(" = ") + limitFmt(limit) +
               QStringLiteral(" mm required) ");
    QString v = fmt(value), lim = limitFmt(limit);
    // The relation as printed: where its figures would read equal or the other way round, both with
    // the digits that show it.
    const double pv = ParseFloatStr(v), pl = ParseFloatStr(lim);
    if (holds ? !(pv >= pl) : !(pv < pl)) {
        const QChar point = CurrentNumberLocale().decimalSeparator;
        const VerdictFigureDecimals g =
            VerdictDigits(limit, lim.contains(point) ? 1 : 0, value, v.contains(point) ? 1 : 0);
        const int at = std::max(g.demand, g.capacity);
        v = Fn(value, at);
        lim = Fn(limit, at);
    }
    return label + QStringLiteral("(") + v + QStringLiteral(" mm) ") +
           (holds ? QStringLiteral(">= ") : QStringLiteral("< ")) + limitName + QStringLiteral(" (") + lim +
           QStringLiteral(" mm) ");
}

} // namespace vt::splfmt
