// Checks 8 to 10 on the support side (SCI/BCSA P212; BS 5950-1 6.3.2 bolt shear, 6.3.3 bearing,
// 4.2.3 shear, 6.2.4 block shear).

#include "connections/BaseConnect.h"

#include "core/NumberText.h"
#include "loads/LoadMessages.h"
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
        // The bolt's shear capacity with the digits the group's needs.
        FigureSheet sheet(ConnPrintedFigure);
        const int one = sheet.add(Pbolt, std::fabs(Pbolt) >= 100 ? 1 : ConnDimDecimals(Pbolt));
        const int all = sheet.add(q, FvCapDecimals(q, 1, ConnForceDecimals(q)));
        sheet.formula(all, {one}, [n](const std::vector<double>& v) { return 2.0 * n * v[0]; });
        sheet.settle(kFigureDigits);
        const QString pboltText = SteelNumberStr(Pbolt, sheet.decimals(one));
        PrintLines << QStringLiteral("Bolt shear capacity, P<\\>s</>, per bolt = ") +
                          ConnDimStr(AsGiven(BoltTensileArea(d))) + QStringLiteral(" x ") +
                          Num(BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)]) +
                          QStringLiteral("/1000 = ") + pboltText + QStringLiteral(" kN");
        // Bearing on the connected part; the top pair limited by its end distance (e/2 rule).
        const double w = tp * d * kPlatePbs / 1000;
        const double v = tp * std::min(e1 / 2, static_cast<double>(d)) * kPlatePbs / 1000;
        const double p = 2 * v + 2 * (n - 1) * w;
        // The bearing values are printed in full (whole millimetres times 0.46 give at most three
        // decimals), so that the figures of the group's total give it.
        const auto exact = [](double x) { return FloatToStrMin1Dec(x); };
        PrintLines << QStringLiteral("Shear capacity of bolt group, <*>S<->PS = ") + Num(2 * n) +
                          QStringLiteral(" x ") + pboltText + QStringLiteral(" = ") +
                          ConnFixedStr(q, sheet.decimals(all)) + QStringLiteral(" kN") + CapOKif(q) +
                          (p >= q ? kGovMark : QString());
        PrintLines << QStringLiteral("Bolt bearing capacity per bolt = ") + Num(d) + QStringLiteral(" x ") +
                          ConnTrimStr(tp) + QStringLiteral(" x ") + Num(kPlatePbs) +
                          QStringLiteral("/1000 = ") + exact(w) + QStringLiteral(" kN");
        if (w > v)
            PrintLines << QStringLiteral("Top pair bolt bearing capacity = ") + ConnMmStr(e1 / 2) +
                              QStringLiteral(" [e/2] x ") + ConnTrimStr(tp) + QStringLiteral(" x ") +
                              Num(kPlatePbs) + QStringLiteral("/1000 = ") + exact(v) + QStringLiteral(" kN");
        if (v != w)
            PrintLines << QStringLiteral("Bearing capacity of ") + part +
                              QStringLiteral(" at support = 2 x ") + exact(v) + QStringLiteral(" + 2 x (") +
                              Num(n) + QStringLiteral(" - 1) x ") + exact(w) + QStringLiteral(" = ") +
                              FvCapStr(p) + QStringLiteral(" kN ") + CapOKif(p) +
                              (q > p ? kGovMark : QString());
        else
            PrintLines << QStringLiteral("Bearing capacity of ") + part +
                              QStringLiteral(" at support = 2 x ") + Num(n) + QStringLiteral(" x ") +
                              exact(w) + QStringLiteral(" = ") + FvCapStr(p) + QStringLiteral(" kN") +
                              CapOKif(p) + (q > p ? kGovMark : QString());
        Ult[8] = std::max(0.0, std::min(q, p));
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
        const double tp = Data.PlateThk, pyp = PlatePy, Kep = PlateKe, F = FactLoad;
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
        FigureSheet sheet(ConnPrintedFigure);
        const ShearFigureIds sh =
            AddSharedShearFigures(sheet, Av, ConnDimDecimals(Av), n * Dh * tp, pyp, Kep, 2);
        sheet.settle(kFigureDigits);
        const auto fig = [&sheet](int i) { return SteelNumberStr(sheet.value(i), sheet.decimals(i)); };
        const auto fixedFig = [&sheet](int i) { return ConnFixedStr(sheet.value(i), sheet.decimals(i)); };
        AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity, P<\\>v</> = ") +
                           QStringLiteral("0.6.p<\\>y</>.A<\\>v</>"));
        // The sheared length is the bolt group with its two end distances (the plate length, or 1 mm
        // less where the end distance was rounded down).
        PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + ConnMmStr(2 * e1 + (n - 1) * p) +
                          QStringLiteral(" x ") + ConnTrimStr(tp) + QStringLiteral(" = ") + fig(sh.Av) +
                          QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + ConnDimStr(pyp) + QStringLiteral(" x ") +
                          fig(sh.Av) + QStringLiteral("/1000 = ") + fixedFig(sh.Pv) +
                          QStringLiteral(" kN (x2)") + PassMark(Pv, F / 2) +
                          (Pvnet >= Pv && Pr >= Pv ? kGovMark : QString());
        AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity, P<\\>v,net</> = ") +
                           QStringLiteral("0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</>"));
        PrintLines << QStringLiteral("  A<\\>v,net</> = ") + fig(sh.Av) + QStringLiteral(" - ") + Num(n) +
                          QStringLiteral("  x ") + Num(Dh) + QStringLiteral(" x ") + ConnTrimStr(tp) +
                          QStringLiteral(" = ") + fig(sh.Avnet) + QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v,net</> =  0.7 x ") + ConnDimStr(pyp) + QStringLiteral(" x ") +
                          Fx(Kep, 1) + QStringLiteral(" x ") + fig(sh.Avnet) + QStringLiteral("/1000 = ") +
                          fixedFig(sh.Pvnet) + QStringLiteral(" kN (x2)") + PassMark(Pvnet, F / 2) +
                          (Pv > Pvnet && Pr > Pvnet ? kGovMark : QString());
        AddSpacedPrintLine(
            QStringLiteral("Block shear capacity, P<\\>r</> = "
                           "0.6.p<\\>y</>t<\\>c</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - 0.5D<\\>h</>))  "
                           "<r>[6.2.4]"));
        PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(pyp, 0) + QStringLiteral(" x ") +
                          ConnTrimStr(tp) + QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") +
                          Fx(Kep, 1) + QStringLiteral(" x (") + ConnTrimStr(Lt) +
                          QStringLiteral(" - 0.5 x ") + Num(Dh) + QStringLiteral(")) / 1000 = ") +
                          FvCapStr(Pr, 2) + QStringLiteral(" kN (x2)") + PassMark(Pr, F / 2) +
                          (Pv > Pr && Pvnet > Pr ? kGovMark : QString());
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
        // Every figure with the digits its result needs: the lengths beyond the bolt group give
        // the area, the bearing capacity of one bolt the line's.
        FigureSheet sheet(ConnPrintedFigure);
        const ShearFigureIds sh =
            AddSharedShearFigures(sheet, Av, ConnDimDecimals(Av), n * Dh * ts, pys, Kes, 2);
        const int top = sheet.add(at, 1), bottom = sheet.add(ab, 1);
        const double group = (n - 1) * p;
        sheet.formula(sh.Av, {top, bottom},
                      [group, ts](const std::vector<double>& v) { return (v[0] + group + v[1]) * ts; });
        const int one = sheet.add(pb, ConnLoadDecimals(pb));
        const int line = sheet.add(2 * npb, FvCapDecimals(2 * npb, 1, ConnForceDecimals(2 * npb)));
        sheet.formula(line, {one}, [n](const std::vector<double>& v) { return n * 2.0 * v[0]; });
        sheet.settle(kFigureDigits);
        const auto fig = [&sheet](int i) { return SteelNumberStr(sheet.value(i), sheet.decimals(i)); };
        const auto fixedFig = [&sheet](int i) { return ConnFixedStr(sheet.value(i), sheet.decimals(i)); };
        const auto trimmed = [&sheet](int i) {
            return FloatToStrTrim(sheet.decimals(i), false, sheet.value(i));
        };
        AddSpacedPrintLine(
            QStringLiteral("Shear capacity per bolt line, gross, P<\\>v</> = 0.6.p<\\>y</>.A<\\>v</>"));
        PrintLines << QStringLiteral("  A<\\>v</> = (") + trimmed(top) + QStringLiteral(" + (") + Num(n) +
                          QStringLiteral(" - 1) x ") + Num(p) + QStringLiteral(" + ") + trimmed(bottom) +
                          QStringLiteral(") x ") + Fx(ts, 1) + QStringLiteral(" = ") + fig(sh.Av) +
                          QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + Fx(pys, 0) + QStringLiteral(" x ") +
                          fig(sh.Av) + QStringLiteral("/1000 = ") + fixedFig(sh.Pv) +
                          QStringLiteral(" kN (x2)") + CapOKif(2 * Pv) +
                          (Pvnet >= Pv && npb > Pv ? kGovMark : QString());
        AddSpacedPrintLine(QStringLiteral(
            "Shear capacity per bolt line, net, P<\\>v,net</> = 0.7.p<\\>y</>.K<\\>e</>.Av<\\>net</>"));
        PrintLines << QStringLiteral("  A<\\>v,net</> = ") + fig(sh.Av) + QStringLiteral(" - ") + Num(n) +
                          QStringLiteral(" x ") + Num(Dh) + QStringLiteral(" x ") + Fx(ts, 1) +
                          QStringLiteral(" = ") + fig(sh.Avnet) + QStringLiteral(" mm<2>");
        PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + Fx(pys, 0) + QStringLiteral(" x ") +
                          Fx(Kes, 1) + QStringLiteral(" x ") + fig(sh.Avnet) + QStringLiteral("/1000 = ") +
                          fixedFig(sh.Pvnet) + QStringLiteral(" kN (x2)") + CapOKif(2 * Pvnet) +
                          (Pv > Pvnet && npb > Pvnet ? kGovMark : QString());
        AddSpacedPrintLine(QStringLiteral("Bearing capacity of supporting ") + ConnToDesc() +
                           QStringLiteral(" /bolt = ") + Num(d) + QStringLiteral(" x ") + Fx(ts, 1) +
                           QStringLiteral(" x ") + Num(pbs) + QStringLiteral("/1000 = ") + fig(one) +
                           QStringLiteral(" kN"));
        PrintLines << QStringLiteral("Bearing capacity per bolt line = ") + Num(n) +
                          QStringLiteral(" x 2 x ") + fig(one) + QStringLiteral(" = ") + fixedFig(line) +
                          QStringLiteral(" kN") + CapOKif(2 * npb) +
                          (Pv > npb && Pvnet > npb ? kGovMark : QString());
        Ult[10] = 2 * std::max(0.0, std::min({Pv, Pvnet, npb}));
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
