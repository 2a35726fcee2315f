// Figures shared by the checks: values as given, the governing bolt resistance and the 0.75 P note,
// and check 2 of the cleats and the fin plate: one vertical line of n bolts in the supported beam's
// web with the eccentricity a of the bolt line from the support (SCI/BCSA P212 elastic analysis).
// The top bolt carries Fv/n down and beta.Fv across, beta = 6a/(n(n + 1)p); the line's capacity is
// n.Pb/sqrt(1 + (beta.n)^2). Each figure in its check's style: Fv in the sheet's figure, the loads
// on the bolt and beta in the dimension style, Pb with one decimal, the capacity in the force style.

#include "connections/BaseConnect.h"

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

} // namespace vt
