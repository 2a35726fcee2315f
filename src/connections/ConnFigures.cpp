// Figures shared by the checks: values as given and as printed, the shear capacities of an area
// with their 0.75 P notes, and check 2 of the cleats and the fin plate: one vertical line of n
// bolts in the supported beam's web with the eccentricity a of the bolt line from the support
// (SCI/BCSA P212 elastic analysis). The top bolt carries Fv/n down and beta.Fv across, beta =
// 6a/(n(n + 1)p); the line's capacity is n.Pb/sqrt(1 + (beta.n)^2). Every figure is printed with
// the digits its result needs, the same in every line that uses it.

#include "connections/BaseConnect.h"

#include <algorithm>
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

double ConnPrintedFigure(double v, int decimals)
{
    if (decimals < 0 || !std::isfinite(v))
        return v;
    return PrintedFigure(v, decimals);
}

int ExactDecimals(double v, int from)
{
    for (int d = std::max(from, 0); d <= std::max(from, 0) + kVerdictDigits; ++d)
        if (Carries(ConnPrintedFigure(v, d), v) && Carries(v, ConnPrintedFigure(v, d)))
            return d;
    return -1;
}

bool Carries(double capacity, double demand)
{
    return capacity >= demand - 1e-12 * std::max(1.0, std::fabs(demand));
}

TBaseConnect::ShearFigureIds TBaseConnect::AddShearFigures(FigureSheet& s, double Av, int avDec, double holes,
                                                           double py, double Ke, int pvDec, int pvnetDec)
{
    ShearFigureIds id;
    id.Av = s.add(Av, avDec);
    id.Avnet = s.add(Av - holes, avDec);
    id.Pv = s.add(0.6 * py * Av / 1000, pvDec);
    id.Pvnet = s.add(0.7 * py * Ke * (Av - holes) / 1000, pvnetDec);
    s.formula(id.Avnet, {id.Av}, [holes](const std::vector<double>& v) { return v[0] - holes; });
    s.formula(id.Pv, {id.Av}, [py](const std::vector<double>& v) { return 0.6 * py * v[0] / 1000; });
    s.formula(id.Pvnet, {id.Avnet},
              [py, Ke](const std::vector<double>& v) { return 0.7 * py * Ke * v[0] / 1000; });
    return id;
}

TBaseConnect::ShearFigureIds TBaseConnect::AddSharedShearFigures(FigureSheet& s, double Av, int avDec,
                                                                 double holes, double py, double Ke,
                                                                 double shares)
{
    const double Pv = 0.6 * py * Av / 1000, Pvnet = 0.7 * py * Ke * (Av - holes) / 1000;
    return AddShearFigures(s, Av, avDec, holes, py, Ke, FvCapDecimals(Pv, shares, ConnForceDecimals(Pv)),
                           FvCapDecimals(Pvnet, shares, ConnForceDecimals(Pvnet)));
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

int TBaseConnect::CapNoteDecimals(double cap, double shares, int own, bool note)
{
    const int verdict = FvCapDecimals(cap, shares, own);
    // The note compares Fv with 0.75 of the capacity: the printed figures tell them apart too.
    return note ? std::max(verdict, FvCapDecimals(cap, 0.75, own)) : verdict;
}

QString TBaseConnect::ShearNote(double cap, const QString& symbol) const
{
    return QStringLiteral(" (F<\\>v</>") +
           (Carries(0.75 * cap, FactLoad) ? QStringLiteral("<=") : QStringLiteral(">")) +
           QStringLiteral("0.75") + symbol + QStringLiteral(")");
}

TBaseConnect::BoltLineDigits TBaseConnect::BoltLineFigures(int n, double beta, double Pb, double group)
{
    const double F = FactLoad;
    FigureSheet s(ConnPrintedFigure);
    // The factored shear as a figure: its own style, one decimal from 100 up.
    const int f = s.add(F, FvDecimals(std::fabs(F) >= 100 ? 1 : ConnForceDecimals(F)));
    const int perBolt = s.add(n > 0 ? F / n : 0.0, ConnDimDecimals(n > 0 ? F / n : 0.0));
    const int b = s.add(beta, ConnLoadDecimals(beta));
    const int across = s.add(beta * F, ConnDimDecimals(beta * F));
    const double r = n > 0 ? std::sqrt(F / n * F / n + beta * F * beta * F) : 0.0;
    const int resultant = s.add(r, ConnDimDecimals(r));
    const int pb = s.add(Pb, 1);
    const int capacity = s.add(group, FvCapDecimals(group, 1, ConnForceDecimals(group)));
    const double count = n;
    if (n > 1) {
        if (F != 0) {
            s.formula(perBolt, {f}, [count](const std::vector<double>& v) { return v[0] / count; });
            s.formula(resultant, {perBolt, across},
                      [](const std::vector<double>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); });
        }
        s.formula(across, {b, f}, [](const std::vector<double>& v) { return v[0] * v[1]; });
        s.formula(capacity, {pb, b}, [count](const std::vector<double>& v) {
            return count * v[0] / std::sqrt(1 + v[1] * count * v[1] * count);
        });
    }
    s.settle(kFigureDigits);
    FvDecimals(s.decimals(f));
    return {s.decimals(f),         s.decimals(perBolt), s.decimals(b),       s.decimals(across),
            s.decimals(resultant), s.decimals(pb),      s.decimals(capacity)};
}

QString TBaseConnect::BoltLineBetaText(int a, int n, int p, double beta, const BoltLineDigits& dig)
{
    return QStringLiteral("6a/(n(n + 1).p<\\>1</>) = 6 x ") + Num(a) + QStringLiteral("/(") + Num(n) +
           QStringLiteral(" x ") + Num(n + 1) + QStringLiteral(" x ") + Num(p) + QStringLiteral(") = ") +
           SteelNumberStr(beta, dig.beta);
}

void TBaseConnect::AddBoltLineLoads(int n, int a, int p, double beta, const BoltLineDigits& dig,
                                    bool betaAtNoLoad)
{
    const double F = FactLoad;
    const QString across = QStringLiteral("   F<\\>sm</> = ") + SteelNumberStr(beta, dig.beta) +
                           QStringLiteral(" x ") + ConnFixedStr(F, dig.F) + QStringLiteral(" = ") +
                           SteelNumberStr(beta * F, dig.across) + QStringLiteral(" kN");
    const QString where = QStringLiteral("  where <*>b<-> = ") + BoltLineBetaText(a, n, p, beta, dig);
    if (F == 0) {
        // No load: the two load formulas in symbols, one line each.
        PrintLines << QStringLiteral("Vertical load per bolt, F<\\>sv</> = F<\\>v</>/n")
                   << QStringLiteral("Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = "
                                     "<*>b<->.F<\\>v</>");
        if (betaAtNoLoad)
            PrintLines << where + across;
        return;
    }
    PrintLines << QStringLiteral("Vertical load per bolt = F<\\>sv</> = F<\\>v</>/n  = ") +
                      ConnFixedStr(F, dig.F) + QStringLiteral("/") + Num(n) + QStringLiteral(" = ") +
                      SteelNumberStr(F / n, dig.perBolt) + QStringLiteral(" kN");
    PrintLines << QStringLiteral(
        "Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = <*>b<->.F<\\>v</>");
    PrintLines << where + across;
    if (F > 0)
        PrintLines << QStringLiteral("Resultant load on top and bottom bolts = <`>(") +
                          SteelNumberStr(F / n, dig.perBolt) + QStringLiteral("<2> + ") +
                          SteelNumberStr(beta * F, dig.across) + QStringLiteral("<2>) = ") +
                          SteelNumberStr(std::sqrt(F / n * F / n + beta * F * beta * F), dig.resultant) +
                          QStringLiteral(" kN");
}

QString TBaseConnect::BoltLineGroupLine(int n, double beta, double Pb, double group, const QString& symbol,
                                        const BoltLineDigits& dig) const
{
    return QStringLiteral("Bolt group capacity (single line) = n.") + symbol +
           QStringLiteral("/<`>(1 + (<*>b<->n)<2>) = ") + Num(n) + QStringLiteral(" x ") +
           ConnFixedStr(Pb, dig.Pb) + QStringLiteral("/<`>(1 + (") + SteelNumberStr(beta, dig.beta) +
           QStringLiteral(" x ") + Num(n) + QStringLiteral(")<2>) = ") + ConnFixedStr(group, dig.group) +
           QStringLiteral(" kN") + CapOKif(group);
}

} // namespace vt
