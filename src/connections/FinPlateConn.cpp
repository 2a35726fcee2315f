#include "connections/FinPlateConn.h"

#include "core/MessageBoxes.h"
#include "loads/LoadMessages.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

using conn_text::Num;

using conn_text::Figure;
using conn_text::Fx;

constexpr int kFinPlatePbs = 460; // S275 plate, Table 32

} // namespace

TVTFinPlateConn::TVTFinPlateConn(TItemTypes Wht, int xId, int wn, TWinOps wco)
    : TBaseConnect(Wht, xId, wn, wco)
{
    SetWhat(FinPlate);
    HlpCtx = 100034;
    Data.What = FinPlate;
    if (Data.PlateWid == 0)
        Data.PlateWid = Data.Offset + 2 * Data.Bolt.Diam;
}

std::unique_ptr<TBaseItem> TVTFinPlateConn::CreateCopy() const
{
    try {
        auto copy = std::make_unique<TVTFinPlateConn>(FinPlate, 0, 0, woConn);
        copy->Data.Assign(Data);
        return copy;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Fin plate connection error"),
                        QStringLiteral("Error making copy of fin plate connection data"),
                        QString::fromUtf8(e.what()));
        return nullptr;
    }
}

QString TVTFinPlateConn::PrintDesc(int) const
{
    return QStringLiteral("Fin plate connection");
}

QString TVTFinPlateConn::DescriptionLine() const
{
    return QStringLiteral("Fin plate connection");
}

QString TVTFinPlateConn::HintLine() const
{
    const QChar cr(13);
    return DescriptionLine() + cr + LoadLine() + cr + QStringLiteral("Use ") + Num(Data.PlateLen) +
           QStringLiteral("mm long ") + Num(Data.PlateThk) + QStringLiteral("mm plate") + cr +
           QStringLiteral("with ") + Num(Data.Bolt.No) + QStringLiteral(" M") + Num(Data.Bolt.Diam) +
           QStringLiteral(" bolts at ") + Num(Data.Bolt.Pitch) + QStringLiteral("mm c/s") + cr +
           CapacityLine();
}

QString TVTFinPlateConn::CheckName(int x) const
{
    switch (x) {
    case 2:
        return QStringLiteral("Shear and bearing capacity of bolt group");
    case 3:
        return QStringLiteral("Shear and bending capacity of fin plate at bolt line");
    case 4:
        // Not "at net section": check 4 gives the least of the gross, net (and block) shear
        // capacities, and that is the figure the summary row shows.
        return Data.ConnTo == cnBeamWeb ? QStringLiteral("Shear capacity of notched beam at bolt line")
                                        : TBaseConnect::CheckName(4);
    case 8:
        return QStringLiteral("Weld size");
    default:
        return TBaseConnect::CheckName(x);
    }
}

QString TVTFinPlateConn::RecalcErrorTitle() const
{
    return QStringLiteral("Fin plate connection recalculation error");
}

double TVTFinPlateConn::MaxPlateForPunching(double x) const
{
    return x * GradeUs[static_cast<std::size_t>(SupStlGrade)] / PlatePy;
}

bool TVTFinPlateConn::RunCheck()
{
    if (!StartCheck())
        return false;
    const QString idText = QString::number(Id());
    // Older project files may hold no offset or plate width.
    if (Data.Offset == 0) {
        Data.Offset = 50;
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" bolt offset has been changed to 50mm"));
    }
    if (Data.PlateWid == 0) {
        Data.PlateWid = Data.Offset + 2 * Data.Bolt.Diam;
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" plate width has been changed to ") + Num(Data.PlateWid) +
                    QStringLiteral("mm"));
    }
    CheckNotchDims();
    AddBasisLines(Data.ConnTo == cnBeamWeb ? QStringLiteral("Notched fin plate")
                                           : QStringLiteral("Fin plate"));
    if (!AddCorrectionLines())
        return false;
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch, tp = Data.PlateThk;
    QString desc = QStringLiteral("<e>Use ") + Num(Data.PlateLen) + QStringLiteral(" x ") +
                   Num(Data.PlateWid) + QStringLiteral(" x ") + Num(tp) +
                   QStringLiteral("mm fin plate with ") + Num(n) + QStringLiteral("No M") + Num(d) +
                   QLatin1Char(' ') + BoltGradeText() + QStringLiteral(" bolt");
    if (n > 1)
        desc += QStringLiteral("s at ") + Num(p) + QStringLiteral(" mm centres");
    PrintLines << QString() << desc;
    DispLines << QString() << desc;

    ok = true;
    CheckDetailing();
    if (n == 0)
        AddFailLine(QStringLiteral("Number of bolts cannot be zero"));
    // Ductility (P212): the plate or the beam web must be thin enough to yield before the bolts shear.
    const double tw = BeamStlSec->WebT;
    const bool plateThick = tp > 0.50 * d;
    const bool webThick = tw > (BeamGrade == TStlGrade::S355 ? 0.42 : 0.50) * d;
    if (plateThick && webThick)
        AddFailLine(
            QStringLiteral("Plate and/or beam web thickness must not exceed 0.50d/0.42d (S275/S355)"));
    if (tp < 0.15 * Data.Offset)
        AddFailLine(QStringLiteral(
            "Plate thickness is less than 0.15a - long fin plates fall outside program limits"));
    if (BeamStlSec->Depth > 610)
        AddFailLine(QStringLiteral("Beam depth exceeds 610mm - outside program limits"));
    if (10 * Data.WeldSize < 8 * tp)
        AddFailLine(QStringLiteral("Weld size does not satisfy Check 8 (s>=0.8t)"));
    const double x = Data.ConnTo == cnStnFlange ? SupStlSec->FlangeT : SupStlSec->WebT;
    const double tmax = MaxPlateForPunching(x);
    if (tp > tmax)
        AddFailLine(QStringLiteral("Plate thickness should not exceed ") + ConnDimStr(tmax) +
                    QStringLiteral("mm (Check 10 punching shear)"));
    if (!ok)
        return FailDetailing(QStringLiteral("<e>Fin plate calculation cannot be done for reason(s) above"));

    AddCheck1Lines();
    CheckFinBoltGroup();
    CheckFinPlateShearBending();
    CheckBeamAtBoltLine();
    CheckNotchShearBending();
    CheckNotchStability();
    PrintLines << SpacerLine() << BlockStart(2) + QStringLiteral("<e>Check 8: Weld size")
               << QStringLiteral("Use ") + Num(Data.WeldSize) +
                      QStringLiteral("mm fillet welds: >=0.8t : OK");
    Ult[8] = kUltSatisfied;
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 9: <->N/A");
    Ult[9] = kUltNA;
    CheckFinSupport(AddCheck10Heading());
    return FinishCheck();
}

void TVTFinPlateConn::CheckFinBoltGroup()
{
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch, a = Data.Offset, tp = Data.PlateThk;
    const double tw = BeamStlSec->WebT, F = FactLoad;
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 2: Shear and bearing capacity of bolt group");
    const double beta = p > 0 ? 6.0 * a / (n * (n + 1.0) * p) : 0.0;
    const double Pbsp = d * tp * kFinPlatePbs / 1000.0;
    const double Pbsw = d * tw * BeamPbb / 1000;
    const double As = BoltTensileArea(d);
    const int ps = BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)];
    const double Ps = As * ps / 1000;
    AddSpacedPrintLine(
        QStringLiteral("Distance from face of supporting member to centre line of bolts, a = ") + Num(a) +
        QStringLiteral(" mm, pitch, p<\\>1</> = ") + Num(p) + QStringLiteral(" mm"));
    PrintLines << QString();
    if (F == 0) {
        PrintLines << QStringLiteral("Vertical load per bolt, F<\\>sv</> = F<\\>v</>/n")
                   << QStringLiteral("Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = "
                                     "<*>b<->.F<\\>v</>");
    } else {
        PrintLines << QStringLiteral("Vertical load per bolt = F<\\>sv</> = F<\\>v</>/n  = ") +
                          Figure(F, ConnForceStr) + QStringLiteral("/") + Num(n) + QStringLiteral(" = ") +
                          ConnDimStr(F / n) + QStringLiteral(" kN");
        PrintLines << QStringLiteral(
            "Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = <*>b<->.F<\\>v</>");
    }
    PrintLines << QStringLiteral("  where <*>b<-> = 6a/(n(n + 1).p<\\>1</>) = 6 x ") + Num(a) +
                      QStringLiteral("/(") + Num(n) + QStringLiteral(" x ") + Num(n + 1) +
                      QStringLiteral(" x ") + Num(p) + QStringLiteral(") = ") + ConnLoadStr(beta) +
                      QStringLiteral("   F<\\>sm</> = ") + ConnLoadStr(beta) + QStringLiteral(" x ") +
                      Figure(F, ConnForceStr) + QStringLiteral(" = ") + ConnDimStr(beta * F) +
                      QStringLiteral(" kN");
    if (F > 0)
        PrintLines << QStringLiteral("Resultant load on top and bottom bolts = <`>(") + ConnDimStr(F / n) +
                          QStringLiteral("<2> + ") + ConnDimStr(beta * F) + QStringLiteral("<2>) = ") +
                          ConnDimStr(std::sqrt(F / n * F / n + beta * F * beta * F)) + QStringLiteral(" kN");
    PrintLines << QString() << QString();
    PrintLines << QStringLiteral("Bolt shear capacity, P<\\>s</>, per bolt = ") + ConnDimStr(As) +
                      QStringLiteral(" x ") + Num(ps) + QStringLiteral("/1000 = ") + ConnDimStr(Ps) +
                      QStringLiteral(" kN");
    AddSpacedPrintLine(QStringLiteral("Bearing capacity of fin plate, P<\\>bs</>, per bolt = ") + Num(tp) +
                       QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(kFinPlatePbs) +
                       QStringLiteral("/1000 = ") + Fx(Pbsp, 1) + QStringLiteral(" kN"));
    PrintLines << QStringLiteral("Bearing capacity of beam web, P<\\>bs</>, per bolt = ") + Fx(tw, 1) +
                      QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(BeamPbb) +
                      QStringLiteral("/1000 = ") + Fx(Pbsw, 1) + QStringLiteral(" kN");
    double Pb = Pbsw;
    QString sym = QStringLiteral("P<\\>bs</>");
    QString reason = QStringLiteral(" (bearing capacity of beam web governs)");
    if (Pbsw > Pbsp) {
        Pb = Pbsp;
        reason = QStringLiteral(" (bearing capacity of fin plate governs)");
    }
    if (Pb > Ps) {
        Pb = Ps;
        sym = QStringLiteral("P<\\>s</>");
        reason = QStringLiteral(" (shear resistance of bolts governs, n.b. deprecated)");
    }
    if (n > 1 && beta > 0) {
        Ult[2] = n * Pb / std::sqrt(1 + (beta * n) * (beta * n));
        AddSpacedPrintLine(QStringLiteral("Bolt capacity = ") + sym + QStringLiteral(" = ") + Fx(Pb, 1) +
                           QStringLiteral(" kN/bolt") + reason);
        AddSpacedPrintLine(QStringLiteral("Bolt group capacity (single line) = n.") + sym +
                           QStringLiteral("/<`>(1 + (<*>b<->n)<2>) = ") + Num(n) + QStringLiteral(" x ") +
                           Fx(Pb, 1) + QStringLiteral("/<`>(1 + (") + ConnLoadStr(beta) +
                           QStringLiteral(" x ") + Num(n) + QStringLiteral(")<2>) = ") + FvCapStr(Ult[2]) +
                           QStringLiteral(" kN") + CapOKif(Ult[2]));
    } else {
        // A single bolt cannot carry the eccentric moment: no capacity.
        Ult[2] = kUltNotChecked;
    }
}

void TVTFinPlateConn::CheckFinPlateShearBending()
{
    const int n = Data.Bolt.No, p = Data.Bolt.Pitch, a = Data.Offset, tp = Data.PlateThk, L = Data.PlateLen;
    const double py = PlatePy, Ke = PlateKe, Fv = FactLoad;
    const double e1 = PlateEndDist(), e2 = PlateEdgeDist();
    const double h = 2 * e1 + (n - 1) * p;
    const double Lv = L - e1;
    PrintLines << SpacerLine()
               << QStringLiteral("<e>Check 3: Shear and bending capacity of fin plate at bolt line");
    const double Av = 0.9 * h * tp;
    const double Avnet = Av - n * Dh * tp;
    const double Pv = 0.6 * py * Av / 1000;
    const double Pvnet = 0.7 * py * Ke * Avnet / 1000;
    const double Pr = 0.6 * py * tp * (Lv + Ke * (e2 - 0.5 * Dh)) / 1000;
    QString noteV, noteR;
    if (Pr < std::min(Pv, Pvnet))
        noteR = QStringLiteral(" (F<\\>v</>") +
                (Fv <= 0.75 * Pr ? QStringLiteral("<=") : QStringLiteral(">")) +
                QStringLiteral("0.75P<\\>r</>)");
    else
        noteV = QStringLiteral(" (F<\\>v</>") +
                (Fv <= 0.75 * std::min(Pv, Pvnet) ? QStringLiteral("<=") : QStringLiteral(">")) +
                QStringLiteral("0.75P<\\>v</>)");
    auto tail = [&](double v, const QString& note, double o1, double o2) {
        return QStringLiteral(" kN") + CapOKif(v) + note + (v <= o1 && v <= o2 ? kGovMark : QString());
    };
    PrintLines << QStringLiteral("Plain shear capacity of fin plate, P<\\>v</> = 0.6.p<\\>y</>.A<\\>v</>");
    // The sheared length is the bolt group with its two end distances: the plate length, or 1 mm
    // less where the end distance was rounded down.
    PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + Num(tp) + QStringLiteral(" x ") + Fx(h, 0) +
                      QStringLiteral(" = ") + ConnDimStr(Av) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + ConnDimStr(py) + QStringLiteral(" x ") +
                      ConnDimStr(Av) + QStringLiteral("/1000 = ") + FvCapStr(Pv) + tail(Pv, noteV, Pvnet, Pr);
    PrintLines << QStringLiteral(
        "Plain shear capacity of fin plate, P<\\>v,net</> = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</>");
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + ConnDimStr(Av) + QStringLiteral(" - ") + Num(n) +
                      QStringLiteral(" x ") + Num(tp) + QStringLiteral(" x ") + Num(Dh) +
                      QStringLiteral(" = ") + ConnDimStr(Avnet) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + ConnDimStr(py) + QStringLiteral(" x ") +
                      Fx(Ke, 1) + QStringLiteral(" x ") + ConnDimStr(Avnet) + QStringLiteral("/1000 = ") +
                      FvCapStr(Pvnet) + tail(Pvnet, noteV, Pv, Pr);
    PrintLines << QStringLiteral("Block shear capacity of fin plate, P<\\>r</> = "
                                 "0.6.p<\\>y</>t<\\>f</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - 0.5D<\\>h</>))");
    PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Num(tp) +
                      QStringLiteral(" x (") + Fx(Lv, 0) + QStringLiteral(" + ") + Fx(Ke, 1) +
                      QStringLiteral(" x (") + Fx(e2, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                      QStringLiteral("))/1000 = ") + FvCapStr(Pr) + tail(Pr, noteR, Pv, Pvnet);

    const double arm = a / 1000.0; // m
    // Elastic moment capacity of the plate, py tp h^2 / 6, reduced for high shear (P212: above
    // 0.75 Pv the capacity is 1.5 Mc0 sqrt(1 - (F/Pv)^2)).
    const double Mc0 = py * tp * h * h / 6000000.0;
    const double VM = Mc0 / arm;
    auto reduced = [&](double f) { return 1.5 * Mc0 * std::sqrt(std::max(0.0, 1 - (f / Pv) * (f / Pv))); };
    double Mc = Mc0;
    double F = 0;
    // The moment at the bolt line and the plate's capacity, each with the digits that tell them apart.
    int mDec = ConnDimDecimals(Fv * arm), mcDec = ConnDimDecimals(Mc0);
    if (Fv > 0) {
        F = Fv;
        if (F > 0.75 * Pv)
            Mc = F < Pv ? reduced(F) : 0;
        const VerdictFigureDecimals dec = PairDecimals(Fv * arm, mDec, Mc, ConnDimDecimals(Mc));
        mDec = dec.demand;
        mcDec = dec.capacity;
        AddSpacedPrintLine(QStringLiteral("Moment at bolt line = ") + Figure(Fv, ConnDimStr) +
                           QStringLiteral(" x ") + Num(a) + QStringLiteral("/1000 = ") +
                           SteelNumberStr(Fv * arm, mDec) + QStringLiteral(" kNm"));
    } else {
        // No load given: the load whose moment the plate just carries, found by relaxation.
        F = std::min(0.75 * Pv, VM);
        double V = VM;
        if (F >= 0.75 * Pv) {
            Mc = reduced(F);
            V = Mc / arm;
            for (int pass = 0; pass < 26; ++pass) {
                F += (V - F) / 10;
                if (F > Pv)
                    F = Pv - 0.01;
                Mc = reduced(F);
                V = std::min(Mc / arm, Pv);
                if (std::fabs(F - V) < 0.0005)
                    break;
            }
            if (V < F)
                F = V;
        }
        PrintLines << QStringLiteral("Assume a load of ") + Figure(F, ConnForceStr) + QStringLiteral(" kN");
        PrintLines << QStringLiteral("Moment at bolt line = ") + Figure(F, ConnForceStr) +
                          QStringLiteral(" x ") + Num(a) + QStringLiteral("/1000 = ") +
                          ConnForceStr(F * arm) + QStringLiteral(" kNm");
    }
    const double M = F * arm;
    const QString verdict = Fv > 0 ? CapOKif(Mc >= M) : QString();
    if (!(Fv > 0))
        mcDec = ConnDimDecimals(Mc);
    const QString mcText = SteelNumberStr(Mc, mcDec);
    if (F > Pv)
        // The root has no value: the plate's shear takes all of it and no moment capacity is left.
        PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> = 0 kNm (F<\\>v</> = ") +
                          Figure(F, ConnForceStr) + QStringLiteral(" kN > P<\\>v</> = ") +
                          Figure(Pv, ConnForceStr) + QStringLiteral(" kN: no moment capacity remains)") +
                          verdict;
    else if (F > 0.75 * Pv)
        PrintLines
            << QStringLiteral(
                   "Moment capacity of plate, M<\\>c</> (reduced as F<\\>v</> > 0.75P<\\>v</>) = 1.5 x ") +
                   ConnDimStr(Mc0) + QStringLiteral(" x <`>(1 - (") + Figure(F, ConnForceStr) +
                   QStringLiteral("/") + Figure(Pv, ConnForceStr) + QStringLiteral(")<2>) = ") + mcText +
                   QStringLiteral(" kNm") + verdict;
    else
        PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> = ") + mcText +
                          QStringLiteral(" kNm") + verdict;
    const double Vmc = Mc / arm;
    Check3 = {Av, Avnet, Pv, Pvnet, Pr, Mc0, Mc, F};
    PrintLines << QStringLiteral("Moment capacity limits connection capacity to ") + mcText +
                      QStringLiteral("/(") + Num(a) + QStringLiteral("/1000) = ") + ConnForceStr(Vmc) +
                      QStringLiteral(" kN");
    // The plate's capacity is the least of its shear, net shear, block shear and moment limits.
    double cap = Pv;
    QString least = QStringLiteral("P<\\>v</>");
    if (Pvnet < cap) {
        cap = Pvnet;
        least = QStringLiteral("P<\\>v,net</>");
    }
    if (Pr < cap) {
        cap = Pr;
        least = QStringLiteral("P<\\>r</>");
    }
    if (Vmc < cap) {
        cap = Vmc;
        least = QStringLiteral("M<\\>c</>/a");
    }
    cap = std::max(0.0, cap);
    Ult[3] = cap;
    PrintLines << QStringLiteral("Fin plate capacity = ") + FvCapStr(cap) + QStringLiteral(" kN (") + least +
                      QStringLiteral(" governs)") + CapOKif(cap);
}

void TVTFinPlateConn::CheckFinSupport(double x)
{
    const int L = Data.PlateLen, tp = Data.PlateThk;
    const double pys = SupportPy;
    // Local shear of the support along both welds of the plate (BS 5950-1 4.2.3).
    const double Pvl = 0.6 * pys * 0.9 * L * x / 1000;
    PrintLines << QStringLiteral("Local shear capacity, P<\\>v</> = 0.6 x ") + Fx(pys, 0) +
                      QStringLiteral(" x 0.9 x ") + Num(L) + QStringLiteral(" x ") + ConnDimStr(x) +
                      QStringLiteral("/1000 = ") +
                      SteelNumberStr(Pvl, FvCapDecimals(Pvl, 2, ConnDimDecimals(Pvl))) +
                      QStringLiteral(" kN (x2)") + CapOKif(2 * Pvl);
    Ult[10] = 2 * Pvl;
    const double tmax = MaxPlateForPunching(x);
    AddSpacedPrintLine(QStringLiteral("Punching shear check (conservative):"));
    PrintLines << QStringLiteral("  Max plate thickness = t<\\>w</>.(U<\\>sc</>/P<\\>yf</>) = ") +
                      ConnDimStr(x) + QStringLiteral(" x (") +
                      Num(GradeUs[static_cast<std::size_t>(SupStlGrade)]) + QStringLiteral("/") +
                      ConnDimStr(PlatePy) + QStringLiteral(") = ") +
                      SteelNumberStr(tmax, PairDecimals(tp, 0, tmax, ConnDimDecimals(tmax)).capacity) +
                      QStringLiteral("mm ") + (FactLoad == 0 ? QString() : CapOKif(tmax >= tp));
}

} // namespace vt
