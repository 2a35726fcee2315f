// Figures shared by the checks: values as given, Fv's figure, a figure beside its verdict, the
// checks' capacities the summary prints too, the governing bolt resistance and the 0.75 P note, and
// check 2 of the cleats and the fin plate: one vertical line of n bolts in the supported beam's
// web with the eccentricity a of the bolt line from the support (SCI/BCSA P212 elastic analysis).
// The top bolt carries Fv/n down and beta.Fv across, beta = 6a/(n(n + 1)p); the line's capacity is
// n.Pb/sqrt(1 + (beta.n)^2). Each figure in its check's style: Fv in the sheet's figure, the loads
// on the bolt and beta in the dimension style, Pb with one decimal, the capacity in the force style.

#include "connections/BaseConnect.h"

#include "core/NumberTextFigures.h"

#include <algorithm>
#include <optional>

#include <charconv>
#include <cmath>

namespace vt
{

namespace
{

using conn_text::Num;

} // namespace

double AsGiven(float v)
{
    if (!std::isfinite(v))
        return v;
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, v);
    double out = v;
    std::from_chars(text, r.ptr, out);
    return out;
}

TBaseConnect::GoverningBolt TBaseConnect::GoverningBoltResistance(double webBearing, double plateBearing,
                                                                  double boltShear,
                                                                  const QString& plateReason,
                                                                  const QString& shearReason)
{
    GoverningBolt g{webBearing, QStringLiteral("P<\\>bs</>"),
                    QStringLiteral(" (bearing capacity of beam web governs)")};
    if (webBearing > plateBearing) {
        g.Pb = plateBearing;
        g.reason = plateReason;
    }
    if (g.Pb > boltShear) {
        g.Pb = boltShear;
        g.symbol = QStringLiteral("P<\\>s</>");
        g.reason = shearReason;
    }
    return g;
}

QString TBaseConnect::ShearNote(double cap, const QString& symbol) const
{
    return QStringLiteral(" (F<\\>v</>") +
           (Carries(0.75 * cap, FactLoad) ? QStringLiteral("<=") : QStringLiteral(">")) +
           QStringLiteral("0.75") + symbol + QStringLiteral(")");
}

QString TBaseConnect::BoltLineBetaText(int a, int n, int p, double beta)
{
    return QStringLiteral("6a/(n(n + 1).p<\\>1</>) = 6 x ") + Num(a) + QStringLiteral("/(") + Num(n) +
           QStringLiteral(" x ") + Num(n + 1) + QStringLiteral(" x ") + Num(p) + QStringLiteral(") = ") +
           ConnDimStr(beta);
}

void TBaseConnect::AddBoltLineLoads(int n, int a, int p, double beta, bool betaAtNoLoad)
{
    const double F = FactLoad;
    const QString across = QStringLiteral("   F<\\>sm</> = ") + ConnDimStr(beta) + QStringLiteral(" x ") +
                           FvFigure() + QStringLiteral(" = ") + ConnDimStr(beta * F) + QStringLiteral(" kN");
    const QString where = QStringLiteral("  where <*>b<-> = ") + BoltLineBetaText(a, n, p, beta);
    if (F == 0) {
        // No load: the two load formulas in symbols, one line each.
        PrintLines << QStringLiteral("Vertical load per bolt, F<\\>sv</> = F<\\>v</>/n")
                   << QStringLiteral("Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = "
                                     "<*>b<->.F<\\>v</>");
        if (betaAtNoLoad)
            PrintLines << where + across;
        return;
    }
    PrintLines << QStringLiteral("Vertical load per bolt = F<\\>sv</> = F<\\>v</>/n  = ") + FvFigure() +
                      QStringLiteral("/") + Num(n) + QStringLiteral(" = ") + ConnDimStr(F / n) +
                      QStringLiteral(" kN");
    PrintLines << QStringLiteral(
        "Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = <*>b<->.F<\\>v</>");
    PrintLines << where + across;
    if (F > 0)
        PrintLines << QStringLiteral("Resultant load on top and bottom bolts = <`>(") + ConnDimStr(F / n) +
                          QStringLiteral("<2> + ") + ConnDimStr(beta * F) + QStringLiteral("<2>) = ") +
                          ConnDimStr(std::sqrt(F / n * F / n + beta * F * beta * F)) + QStringLiteral(" kN");
}

QString TBaseConnect::BoltLineGroupLine(int n, double beta, double Pb, int pbDecimals, double group,
                                        const QString& symbol)
{
    const int id = AddCheckCapacity(2, group, ConnForceDecimals(group));
    const VerdictText capacity = CheckCapacityAgainstFv(id);
    return QStringLiteral("Bolt group capacity (single line) = n.") + symbol +
           QStringLiteral("/<`>(1 + (<*>b<->n)<2>) = ") + Num(n) + QStringLiteral(" x ") +
           ConnFixedStr(Pb, pbDecimals) + QStringLiteral("/<`>(1 + (") + ConnDimStr(beta) +
           QStringLiteral(" x ") + Num(n) + QStringLiteral(")<2>) = ") + capacity.figure +
           QStringLiteral(" kN") + capacity.mark;
}

QString TBaseConnect::FvFigure(bool thousands) const
{
    return thousands ? ConnNumberStr(FactLoad, fvDecimals_) : ConnFixedStr(FactLoad, fvDecimals_);
}

QString TBaseConnect::NamedDemand(const TShownFigure& shown, double demand, const QString& label,
                                  const QString& unit, bool fails) const
{
    if (!shown.named)
        return {};
    return QStringLiteral(" (") + label + QStringLiteral(" = ") + ConnFixedStr(demand, shown.demandDecimals) +
           QLatin1Char(' ') + unit + QLatin1Char(')') + (shown.tie ? VerdictTieWords(fails) : QString());
}

TBaseConnect::VerdictText TBaseConnect::AgainstFv(double cap, int decimals, double shares, bool note,
                                                  bool thousands) const
{
    const double F = FactLoad;
    const auto text = [thousands](double v, int d) {
        return thousands ? ConnNumberStr(v, d) : ConnFixedStr(v, d);
    };
    if (!(F > 0))
        return {text(cap, decimals), QString(), QString()};
    const bool holds = Carries(cap * shares, F);
    std::vector<TFigureRelation> relations{{shares, holds}};
    if (note)
        relations.push_back({0.75, Carries(0.75 * cap, F)});
    const TShownFigure shown = ShowRelations(cap, decimals, F, fvDecimals_, relations);
    return {text(cap, shown.decimals), holds ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"),
            NamedDemand(shown, F, QStringLiteral("F<\\>v</>"), QStringLiteral("kN"), !holds)};
}

TBaseConnect::VerdictText TBaseConnect::AgainstDemand(double cap, int decimals, double demand,
                                                      int demandDecimals, const QString& label,
                                                      const QString& unit, bool thousands) const
{
    const auto text = [thousands](double v, int d) {
        return thousands ? ConnNumberStr(v, d) : ConnFixedStr(v, d);
    };
    if (FactLoad == 0)
        return {text(cap, decimals), QString(), QString()};
    const bool holds = Carries(cap, demand);
    const TFigureRelation relation{1, holds};
    const TShownFigure shown = ShowRelations(cap, decimals, demand, demandDecimals, {&relation, 1});
    return {text(cap, shown.decimals), holds ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"),
            NamedDemand(shown, demand, label, unit, !holds)};
}

int TBaseConnect::AddCheckCapacity(int check, double value, int decimals)
{
    if (checkCapacities_.empty())
        firstMarkedLine_ = PrintLines.size();
    checkCapacities_.push_back({check, value, decimals});
    return static_cast<int>(checkCapacities_.size()) - 1;
}

namespace
{

// The marks of a check's capacity in its lines until its figure is written (FillCheckCapacities): a
// character of the private use area per capacity and kind of mark.
constexpr char16_t kCapacityMarks = 0xE000;
enum CapacityMark {
    figureFixed,
    figureThousands,
    verdictFigure,
    verdictMark,
    noteFigure,
    noteMark,
    kMarkKinds
};

QString CapacityMarkText(int id, CapacityMark kind)
{
    return QString(QChar(static_cast<char16_t>(kCapacityMarks + id * kMarkKinds + kind)));
}

} // namespace

QString TBaseConnect::CheckCapacityFigure(int id, bool thousands) const
{
    if (!sheetOpen_) {
        const CheckCapacity& c = checkCapacities_.at(static_cast<std::size_t>(id));
        return thousands ? ConnNumberStr(c.value, c.decimals) : ConnFixedStr(c.value, c.decimals);
    }
    return CapacityMarkText(id, thousands ? figureThousands : figureFixed);
}

TBaseConnect::VerdictText TBaseConnect::CheckCapacityAgainstFv(int id, bool note) const
{
    if (!sheetOpen_) {
        const CheckCapacity& c = checkCapacities_.at(static_cast<std::size_t>(id));
        return AgainstFv(c.value, c.decimals, 1, note);
    }
    return {CapacityMarkText(id, note ? noteFigure : verdictFigure),
            CapacityMarkText(id, note ? noteMark : verdictMark), QString()};
}

int TBaseConnect::SummaryRowDecimals(int check, int summaryDecimals) const
{
    for (const CheckCapacity& c : checkCapacities_)
        if (c.check == check)
            return MoreExact(c.decimals, summaryDecimals);
    return summaryDecimals;
}

void TBaseConnect::FillCheckCapacities(int summaryDecimals)
{
    sheetOpen_ = false;
    if (checkCapacities_.empty())
        return;
    // Each mark's text, worked out the first time a line holds it.
    std::vector<std::optional<QString>> texts(checkCapacities_.size() * kMarkKinds);
    const auto text = [&](std::size_t code) -> const QString& {
        std::optional<QString>& t = texts[code];
        if (!t) {
            const CheckCapacity& c = checkCapacities_[code / kMarkKinds];
            const int d = MoreExact(c.decimals, summaryDecimals);
            const auto kind = static_cast<CapacityMark>(code % kMarkKinds);
            const bool note = kind == noteFigure || kind == noteMark;
            if (kind == figureFixed)
                t = ConnFixedStr(c.value, d);
            else if (kind == figureThousands)
                t = ConnNumberStr(c.value, d);
            else if (const VerdictText v = AgainstFv(c.value, d, 1, note);
                     kind == verdictFigure || kind == noteFigure)
                t = v.figure;
            else
                t = v.mark + v.named;
        }
        return *t;
    };
    const char16_t last = static_cast<char16_t>(kCapacityMarks + texts.size());
    const auto marked = [last](QChar c) { return c.unicode() >= kCapacityMarks && c.unicode() < last; };
    // The marks stand in the lines written since the first capacity was noted.
    for (qsizetype i = std::max<qsizetype>(firstMarkedLine_, 0); i < PrintLines.size(); ++i) {
        QString& line = PrintLines[i];
        const QChar* c = line.constData();
        const qsizetype n = line.size();
        qsizetype k = 0;
        while (k < n && !marked(c[k]))
            ++k;
        if (k == n)
            continue;
        QString filled;
        filled.reserve(n + 16);
        qsizetype from = 0;
        for (; k < n; ++k)
            if (marked(c[k])) {
                filled.append(c + from, k - from);
                filled.append(text(c[k].unicode() - kCapacityMarks));
                from = k + 1;
            }
        filled.append(c + from, n - from);
        line = std::move(filled);
    }
    checkCapacities_.clear();
}

} // namespace vt
