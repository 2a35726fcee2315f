// Checks 8 to 10 on the support side (SCI/BCSA P212; BS 5950-1 6.3.2 bolt shear, 6.3.3 bearing,
// 4.2.3 shear, 6.2.4 block shear).

#include "connections/BaseConnect.h"

#include "core/NumberText.h"
#include "loads/LoadMessages.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <algorithm>
#include <exception>

namespace vt
{

namespace
{

using conn_text::Num;

using conn_text::Fx;

constexpr int kPlatePbs = 460; // bearing strength of S275 plates and cleats, Table 32

} // namespace

void TBaseConnect::CheckBoltGroupToSupport(const QString& part)
{
    try {
        const int n = Data.Bolt.No, d = Data.Bolt.Diam;
        const double tp = Data.PlateThk, e1 = PlateEndDist();
        PrintLines << SpacerLine()
                   << BlockStart(5) + QStringLiteral("<e>Check 8: Capacity of bolt group connection") +
                          QStringLiteral(" to supporting ") + ConnToDesc();
        const double Pbolt = BoltShearCap(Data.Bolt.Grade);
        // Two bolts per row, each in single shear.
        const double q = 2 * n * Pbolt;
        // Bearing on the connected part; the top pair limited by its end distance (e/2 rule).
        const double w = tp * d * kPlatePbs / 1000;
        const double v = tp * std::min(e1 / 2, static_cast<double>(d)) * kPlatePbs / 1000;
        const double p = 2 * v + 2 * (n - 1) * w;
        Ult[8] = std::max(0.0, std::min(q, p));
        // The check's capacity (the lesser) prints as the summary prints it too.
        const int id = AddCheckCapacity(8, Ult[8], ConnForceDecimals(Ult[8]));
        const auto capacity = [&](double c, const QString& unit) {
            const VerdictText t =
                c == Ult[8] ? CheckCapacityAgainstFv(id) : AgainstFv(c, ConnForceDecimals(c));
            return t.figure + unit + t.mark + t.named;
        };
        const QString pbolt = ConnDimStr(Pbolt);
        PrintLines << QStringLiteral("Bolt shear capacity, P<\\>s</>, per bolt = ") +
                          ConnDimStr(AsGiven(BoltTensileArea(d))) + QStringLiteral(" x ") +
                          Num(BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)]) +
                          QStringLiteral("/1000 = ") + pbolt + QStringLiteral(" kN");
        PrintLines << QStringLiteral("Shear capacity of bolt group, <*>S<->PS = ") + Num(2 * n) +
                          QStringLiteral(" x ") + pbolt + QStringLiteral(" = ") +
                          capacity(q, QStringLiteral(" kN")) + (p >= q ? kGovMark : QString());
        const auto force = [](double x) { return Fx(x, ConnForceDecimals(x)); };
        PrintLines << QStringLiteral("Bolt bearing capacity per bolt = ") + Num(d) + QStringLiteral(" x ") +
                          ConnTrimStr(tp) + QStringLiteral(" x ") + Num(kPlatePbs) +
                          QStringLiteral("/1000 = ") + force(w) + QStringLiteral(" kN");
        // (The top pair's bearing length, half its end distance, with one decimal.)
        if (w > v)
            PrintLines << QStringLiteral("Top pair bolt bearing capacity = ") + Fx(e1 / 2, 1) +
                              QStringLiteral(" [e/2] x ") + ConnTrimStr(tp) + QStringLiteral(" x ") +
                              Num(kPlatePbs) + QStringLiteral("/1000 = ") + force(v) + QStringLiteral(" kN");
        if (v != w)
            PrintLines << QStringLiteral("Bearing capacity of ") + part +
                              QStringLiteral(" at support = 2 x ") + force(v) + QStringLiteral(" + 2 x (") +
                              Num(n) + QStringLiteral(" - 1) x ") + force(w) + QStringLiteral(" = ") +
                              capacity(p, QStringLiteral(" kN ")) + (q > p ? kGovMark : QString());
        else
            PrintLines << QStringLiteral("Bearing capacity of ") + part +
                              QStringLiteral(" at support = 2 x ") + Num(n) + QStringLiteral(" x ") +
                              force(w) + QStringLiteral(" = ") + capacity(p, QStringLiteral(" kN")) +
                              (q > p ? kGovMark : QString());
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Connection check error"),
                        QStringLiteral("Error checking shear capacity of bolt group: ") +
                            QString::fromUtf8(e.what()),
                        {});
    }
}

void TBaseConnect::CheckShearBearingAtSupport(const QString& part)
{
    try {
        const int n = Data.Bolt.No, p = Data.Bolt.Pitch;
        const double tp = Data.PlateThk, pyp = PlatePy, Kep = PlateKe;
        const double e1 = PlateEndDist(), e2 = PlateEdgeDist();
        PrintLines << SpacerLine()
                   << BlockStart(5) + QStringLiteral("<e>Check 9: Shear and bearing capacity of ") + part +
                          QStringLiteral(" at support");
        const double Av = 0.9 * (2 * e1 + (n - 1) * p) * tp;
        const double Pv = 0.6 * pyp * Av / 1000;
        const double Avnet = Av - n * Dh * tp;
        const double Pvnet = 0.7 * pyp * Kep * Avnet / 1000;
        const double Lv = Data.PlateLen - e1, Lt = e2;
        const double Pr = ((Lt - 0.5 * Dh) * Kep + Lv) * 0.6 * pyp * tp / 1000;
        // The areas in the dimension style (a cleat's in the more exact of that and the force style,
        // as its check 3 prints the same areas); each capacity of one part against half the load.
        const auto areaText = [this](double v) {
            const int own = ConnDimDecimals(v);
            return ConnNumberStr(v, Data.What == WebCleat ? MoreExact(own, ConnForceDecimals(v)) : own);
        };
        const QString av = areaText(Av), avnet = areaText(Avnet);
        const auto capacity = [this](double v) {
            const VerdictText c = AgainstFv(v, ConnForceDecimals(v), 2);
            return c.figure + QStringLiteral(" kN (x2)") + c.mark + c.named;
        };
        AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity, P<\\>v</> = ") +
                           QStringLiteral("0.6.p<\\>y</>.A<\\>v</>"));
        // The sheared length is the bolt group with its two end distances (the plate length, or 1 mm
        // less where the end distance was rounded down).
        PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + ConnMmStr(2 * e1 + (n - 1) * p) +
                          QStringLiteral(" x ") + ConnTrimStr(tp) + QStringLiteral(" = ") + av +
                          QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + ConnDimStr(pyp) + QStringLiteral(" x ") + av +
                          QStringLiteral("/1000 = ") + capacity(Pv) +
                          (Pvnet >= Pv && Pr >= Pv ? kGovMark : QString());
        AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity, P<\\>v,net</> = ") +
                           QStringLiteral("0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</>"));
        PrintLines << QStringLiteral("  A<\\>v,net</> = ") + av + QStringLiteral(" - ") + Num(n) +
                          QStringLiteral("  x ") + Num(Dh) + QStringLiteral(" x ") + ConnTrimStr(tp) +
                          QStringLiteral(" = ") + avnet + QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v,net</> =  0.7 x ") + ConnDimStr(pyp) + QStringLiteral(" x ") +
                          Fx(Kep, 1) + QStringLiteral(" x ") + avnet + QStringLiteral("/1000 = ") +
                          capacity(Pvnet) + (Pv > Pvnet && Pr > Pvnet ? kGovMark : QString());
        AddSpacedPrintLine(
            QStringLiteral("Block shear capacity, P<\\>r</> = "
                           "0.6.p<\\>y</>t<\\>c</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - 0.5D<\\>h</>))  "
                           "<r>[6.2.4]"));
        PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(pyp, 0) + QStringLiteral(" x ") +
                          ConnTrimStr(tp) + QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") +
                          Fx(Kep, 1) + QStringLiteral(" x (") + ConnTrimStr(Lt) +
                          QStringLiteral(" - 0.5 x ") + Num(Dh) + QStringLiteral(")) / 1000 = ") +
                          capacity(Pr) + (Pv > Pr && Pvnet > Pr ? kGovMark : QString());
        Ult[9] = 2 * std::max(0.0, std::min({Pv, Pvnet, Pr}));
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Connection check error"),
                        QStringLiteral("Error checking bearing capacity of ") + part + QStringLiteral(": ") +
                            QString::fromUtf8(e.what()),
                        {});
    }
}

double TBaseConnect::AddCheck10Heading()
{
    const TStlSection& s = *SupStlSec;
    PrintLines << SpacerLine();
    if (Data.ConnTo == cnStnFlange) {
        PrintLines << BlockStart(4) + QStringLiteral("<e>Check 10: Local capacity of supporting column") +
                          (s.IsHollow() ? QString() : QStringLiteral(" flange"));
        return AsGiven(s.FlangeT);
    }
    PrintLines << BlockStart(4) + QStringLiteral("<e>Check 10: Local capacity of supporting ") +
                      (Data.ConnTo == cnStnWeb ? QStringLiteral("column") : QStringLiteral("beam")) +
                      (s.IsHollow() ? QString() : QStringLiteral(" web"));
    return AsGiven(s.WebT);
}

void TBaseConnect::CheckSupportLocalCapacity()
{
    try {
        const TStlSection& s = *SupStlSec;
        const int n = Data.Bolt.No, p = Data.Bolt.Pitch, d = Data.Bolt.Diam;
        const double e1 = PlateEndDist(), pys = SupportPy, Kes = SuppKe;
        const double g = Data.What == EndPlate ? Data.Offset : 2.0 * Data.Offset + AsGiven(BeamStlSec->WebT);
        double ts = AsGiven(s.WebT);
        // Lengths of the support's shear plane beyond the bolt group: 5d where the member runs on
        // (a column), limited by the top of the supporting beam, the bottom of its web and half
        // the bolt cross-centres in a beam web.
        double at = 5.0 * d, ab = 5.0 * d;
        if (Data.ConnTo == cnStnFlange) {
            ts = AsGiven(s.FlangeT);
        } else if (Data.ConnTo == cnBeamWeb) {
            at = std::min(e1 + Data.TopCl, 5.0 * d);
            ab = std::min({AsGiven(s.Depth) - (Data.TopCl + e1 + (n - 1) * p), g / 2, 5.0 * d});
        }
        at = std::max(at, 0.0);
        ab = std::max(ab, 0.0);
        const double Av = ((n - 1) * p + at + ab) * ts;
        const double Avnet = Av - n * Dh * ts;
        const double Pv = 0.6 * pys * Av / 1000;
        const double Pvnet = 0.7 * pys * Kes * Avnet / 1000;
        const int pbs = GradePbs[static_cast<std::size_t>(Data.SupportSecGrade)];
        const double pb = ts * d * pbs / 1000;
        const double npb = n * pb;
        Check10 = {ts, at, ab, Av, Avnet, Pv, Pvnet, pb, npb};
        Ult[10] = 2 * std::max(0.0, std::min({Pv, Pvnet, npb}));
        // Each capacity of one bolt line against half the load; both lines' bearing against the
        // whole, which where it governs is the check's capacity (the summary prints it too).
        const int id = 2 * npb == Ult[10] ? AddCheckCapacity(10, Ult[10], ConnForceDecimals(Ult[10])) : -1;
        const auto capacity = [this](double v) {
            const VerdictText c = AgainstFv(v, ConnForceDecimals(v), 2);
            return c.figure + QStringLiteral(" kN (x2)") + c.mark + c.named;
        };
        const QString av = ConnDimStr(Av), avnet = ConnDimStr(Avnet), pbText = Fx(pb, ConnForceDecimals(pb));
        AddSpacedPrintLine(
            QStringLiteral("Shear capacity per bolt line, gross, P<\\>v</> = 0.6.p<\\>y</>.A<\\>v</>"));
        PrintLines << QStringLiteral("  A<\\>v</> = (") + ConnTrimStr(at) + QStringLiteral(" + (") + Num(n) +
                          QStringLiteral(" - 1) x ") + Num(p) + QStringLiteral(" + ") + ConnTrimStr(ab) +
                          QStringLiteral(") x ") + Fx(ts, 1) + QStringLiteral(" = ") + av +
                          QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + Fx(pys, 0) + QStringLiteral(" x ") + av +
                          QStringLiteral("/1000 = ") + capacity(Pv) +
                          (Pvnet >= Pv && npb > Pv ? kGovMark : QString());
        AddSpacedPrintLine(QStringLiteral(
            "Shear capacity per bolt line, net, P<\\>v,net</> = 0.7.p<\\>y</>.K<\\>e</>.Av<\\>net</>"));
        PrintLines << QStringLiteral("  A<\\>v,net</> = ") + av + QStringLiteral(" - ") + Num(n) +
                          QStringLiteral(" x ") + Num(Dh) + QStringLiteral(" x ") + Fx(ts, 1) +
                          QStringLiteral(" = ") + avnet + QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + Fx(pys, 0) + QStringLiteral(" x ") +
                          Fx(Kes, 1) + QStringLiteral(" x ") + avnet + QStringLiteral("/1000 = ") +
                          capacity(Pvnet) + (Pv > Pvnet && npb > Pvnet ? kGovMark : QString());
        AddSpacedPrintLine(QStringLiteral("Bearing capacity of supporting ") + ConnToDesc() +
                           QStringLiteral(" /bolt = ") + Num(d) + QStringLiteral(" x ") + Fx(ts, 1) +
                           QStringLiteral(" x ") + Num(pbs) + QStringLiteral("/1000 = ") + pbText +
                           QStringLiteral(" kN"));
        const VerdictText line =
            id >= 0 ? CheckCapacityAgainstFv(id) : AgainstFv(2 * npb, ConnForceDecimals(2 * npb));
        PrintLines << QStringLiteral("Bearing capacity per bolt line = ") + Num(n) +
                          QStringLiteral(" x 2 x ") + pbText + QStringLiteral(" = ") + line.figure +
                          QStringLiteral(" kN") + line.mark + line.named +
                          (Pv > npb && Pvnet > npb ? kGovMark : QString());
        if (Data.ConnTo != cnStnFlange)
            AddSpacedPrintLine(QStringLiteral(
                "<I>Further checking is needed if this web supports connections on both sides"));
    } catch (const std::exception& e) {
        LoadTaskMessage(
            QStringLiteral("Connection check error"),
            QStringLiteral("Error checking shear capacity at support: : ") + QString::fromUtf8(e.what()), {});
    }
}

} // namespace vt
