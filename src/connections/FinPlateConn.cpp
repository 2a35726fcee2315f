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
        Data.Replace(QStringLiteral("Bolt offset"), &TConnData::Offset, 50,
                     QStringLiteral("a fin plate's bolts 50 mm from the support"));
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" bolt offset has been changed to 50mm"));
    }
    if (Data.PlateWid == 0) {
        Data.Replace(QStringLiteral("Fin plate width"), &TConnData::PlateWid,
                     Data.Offset + 2 * Data.Bolt.Diam, QStringLiteral("the bolt offset and 2d beyond it"));
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" plate width has been changed to ") + Num(Data.PlateWid) +
                    QStringLiteral("mm"));
    }
    CheckNotchDims();
    return CheckLaidOut();
}

bool TVTFinPlateConn::CheckSizes()
{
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
    const double tw = AsGiven(BeamStlSec->WebT);
    const bool plateThick = tp > 0.50 * d;
    const bool webThick = tw > (BeamGrade == TStlGrade::S355 ? 0.42 : 0.50) * d;
    if (plateThick && webThick)
        AddFailLine(
            QStringLiteral("Plate and/or beam web thickness must not exceed 0.50d/0.42d (S275/S355)"));
    if (tp < 0.15 * Data.Offset)
        AddFailLine(QStringLiteral(
            "Plate thickness is less than 0.15a - long fin plates fall outside program limits"));
    if (AsGiven(BeamStlSec->Depth) > 610)
        AddFailLine(QStringLiteral("Beam depth exceeds 610mm - outside program limits"));
    if (10 * Data.WeldSize < 8 * tp)
        AddFailLine(QStringLiteral("Weld size does not satisfy Check 8 (s>=0.8t)"));
    const double x = AsGiven(Data.ConnTo == cnStnFlange ? SupStlSec->FlangeT : SupStlSec->WebT);
    const double tmax = MaxPlateForPunching(x);
    if (tp > tmax)
        AddFailLine(QStringLiteral("Plate thickness should not exceed ") + BelowText(tmax, tp) +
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
    const double tw = AsGiven(BeamStlSec->WebT);
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 2: Shear and bearing capacity of bolt group");
    const double beta = p > 0 ? 6.0 * a / (n * (n + 1.0) * p) : 0.0;
    const double Pbsp = d * tp * kFinPlatePbs / 1000.0;
    const double Pbsw = d * tw * BeamPbb / 1000;
    const double As = AsGiven(BoltTensileArea(d));
    const int ps = BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)];
    const double Ps = As * ps / 1000;
    const GoverningBolt g =
        GoverningBoltResistance(Pbsw, Pbsp, Ps, QStringLiteral(" (bearing capacity of fin plate governs)"),
                                QStringLiteral(" (shear resistance of bolts governs, n.b. deprecated)"));
    const double Pb = g.Pb;
    const QString &sym = g.symbol, &reason = g.reason;
    const bool group = n > 1 && beta > 0;
    // A single bolt cannot carry the eccentric moment: no capacity.
    Ult[2] = group ? n * Pb / std::sqrt(1 + (beta * n) * (beta * n)) : kUltNotChecked;
    // The governing resistance Pb prints with one decimal, as the bearing resistances do, or as the
    // bolt's shear resistance does where that governs and prints more.
    const int pbDec = Pb == Ps ? MoreExact(1, ConnDimDecimals(Ps)) : 1;
    const auto resistance = [&](double v, int own) { return ConnNumberStr(v, v == Pb ? pbDec : own); };
    AddSpacedPrintLine(
        QStringLiteral("Distance from face of supporting member to centre line of bolts, a = ") + Num(a) +
        QStringLiteral(" mm, pitch, p<\\>1</> = ") + Num(p) + QStringLiteral(" mm"));
    PrintLines << QString();
    AddBoltLineLoads(n, a, p, beta, true);
    PrintLines << QString() << QString();
    PrintLines << QStringLiteral("Bolt shear capacity, P<\\>s</>, per bolt = ") + ConnDimStr(As) +
                      QStringLiteral(" x ") + Num(ps) + QStringLiteral("/1000 = ") +
                      resistance(Ps, ConnDimDecimals(Ps)) + QStringLiteral(" kN");
    AddSpacedPrintLine(QStringLiteral("Bearing capacity of fin plate, P<\\>bs</>, per bolt = ") + Num(tp) +
                       QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(kFinPlatePbs) +
                       QStringLiteral("/1000 = ") + resistance(Pbsp, 1) + QStringLiteral(" kN"));
    PrintLines << QStringLiteral("Bearing capacity of beam web, P<\\>bs</>, per bolt = ") + Fx(tw, 1) +
                      QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(BeamPbb) +
                      QStringLiteral("/1000 = ") + resistance(Pbsw, 1) + QStringLiteral(" kN");
    if (group) {
        AddSpacedPrintLine(QStringLiteral("Bolt capacity = ") + sym + QStringLiteral(" = ") +
                           ConnFixedStr(Pb, pbDec) + QStringLiteral(" kN/bolt") + reason);
        AddSpacedPrintLine(BoltLineGroupLine(n, beta, Pb, pbDec, Ult[2], sym));
    } else {
        // Why no capacity follows: one bolt (or no pitch) leaves the line of bolts no lever arm
        // for the moment of the eccentricity a (P212: a fin plate has two bolts or more).
        AddSpacedPrintLine(
            n < 2
                ? QStringLiteral("<e>Check 2 not made:<-> a single bolt cannot resist the moment F<\\>v</>.a "
                                 "about the bolt line: a fin plate needs at least 2 bolts")
                : QStringLiteral("<e>Check 2 not made:<-> with a bolt pitch of 0 the bolts cannot resist the "
                                 "moment F<\\>v</>.a about the bolt line"));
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
    // The 0.75 P note compares Fv with 0.75 of the least of the plain and net shear capacities (of
    // the block shear capacity when that is less): it stands on that capacity's line and names it.
    enum { onPv, onPvnet, onPr } noteOn = Pr < std::min(Pv, Pvnet) ? onPr : Pvnet < Pv ? onPvnet : onPv;

    const double arm = a / 1000.0; // m
    // Elastic moment capacity of the plate at the bolt line, py tp h^2 / 6, reduced for high shear
    // (P212: above 0.75 Pv the capacity is 1.5 Mc sqrt(1 - (V/Pv)^2), the plastic modulus of the
    // rectangle with the shear's share of the web taken out).
    const double Mc0 = py * tp * h * h / 6000000.0;
    const auto reduced = [&](double f) {
        return 1.5 * Mc0 * std::sqrt(std::max(0.0, 1 - (f / Pv) * (f / Pv)));
    };
    // The plate's capacity in bending: the largest load V whose moment at the bolt line, V a, stays
    // within the moment capacity that load leaves. Up to 0.75 Pv that is Mc/a; above it V a =
    // 1.5 Mc sqrt(1 - (V/Pv)^2) gives V = 1.5 Mc Pv / sqrt((Pv a)^2 + (1.5 Mc)^2). Where that
    // root lies below 0.75 Pv (the reduced capacity is less than the moment just above it) the
    // capacity is 0.75 Pv itself. Found from the plate alone: the same whatever load is entered.
    enum class MomentLimit { Unreduced, Reduced, ThreeQuarters };
    MomentLimit limit = MomentLimit::Unreduced;
    double Vm = Mc0 / arm;
    if (!Carries(0.75 * Pv, Vm)) {
        const double k = 1.5 * Mc0;
        const double root = std::hypot(Pv * arm, k);
        const double Vr = root > 0 ? k * Pv / root : 0.0;
        if (Vr > 0.75 * Pv) {
            limit = MomentLimit::Reduced;
            Vm = Vr;
        } else {
            limit = MomentLimit::ThreeQuarters;
            Vm = 0.75 * Pv;
        }
    }
    // With a load: its moment at the bolt line against the moment capacity it leaves.
    const double F = Fv > 0 ? Fv : 0.0;
    const double M = F * arm;
    const bool noCapacity = Fv > 0 && Carries(F, Pv);
    const bool reducedMc = Fv > 0 && !noCapacity && !Carries(0.75 * Pv, F);
    const double Mc = noCapacity ? 0.0 : reducedMc ? reduced(F) : Mc0;

    // The plate's capacity is the least of its shear, net shear, block shear and moment limits.
    enum { byPv, byPvnet, byPr, byMoment } governs = byPv;
    double cap = Pv;
    if (Pvnet < cap) {
        cap = Pvnet;
        governs = byPvnet;
    }
    if (Pr < cap) {
        cap = Pr;
        governs = byPr;
    }
    if (Vm < cap) {
        cap = Vm;
        governs = byMoment;
    }
    cap = std::max(0.0, cap);

    // Each figure in its check's style: the capacities in the force style, the areas, moments and
    // the plate's moment capacity in the dimension style, Fv in the sheet's figure. The plate's
    // capacity (the least of its limits) prints as the summary prints it too, on every line that
    // gives it.
    const int id = AddCheckCapacity(3, cap, ConnForceDecimals(cap));
    const auto force = [&](double v) {
        return v == cap ? CheckCapacityFigure(id) : Fx(v, ConnForceDecimals(v));
    };
    const bool notes = Fv > 0;
    const QString av = ConnDimStr(Av), avnet = ConnDimStr(Avnet), mc0 = ConnDimStr(Mc0);

    // The 0.75 P note compares an entered load with 0.75 P; with no load entered there is none to
    // compare (the moment limit below says where the capacity stands against 0.75 Pv).
    // The governing mark on the line of the limit that governs the plate's capacity.
    auto tail = [&](double v, bool note, const QString& symbol, double o1, double o2) {
        const bool withNote = notes && note;
        const VerdictText c =
            v == cap ? CheckCapacityAgainstFv(id, withNote) : AgainstFv(v, ConnForceDecimals(v), 1, withNote);
        return c.figure + QStringLiteral(" kN") + c.mark + c.named +
               (withNote ? ShearNote(v, symbol) : QString()) +
               (v <= o1 && v <= o2 && governs != byMoment ? kGovMark : QString());
    };
    const QString momentMark = governs == byMoment ? kGovMark : QString();
    PrintLines << QStringLiteral("Plain shear capacity of fin plate, P<\\>v</> = 0.6.p<\\>y</>.A<\\>v</>");
    // The sheared length is the bolt group with its two end distances: the plate length, or 1 mm
    // less where the end distance was rounded down.
    PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + Num(tp) + QStringLiteral(" x ") + ConnMmStr(h) +
                      QStringLiteral(" = ") + av + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + ConnDimStr(py) + QStringLiteral(" x ") + av +
                      QStringLiteral("/1000 = ") +
                      tail(Pv, noteOn == onPv, QStringLiteral("P<\\>v</>"), Pvnet, Pr);
    PrintLines << QStringLiteral(
        "Plain shear capacity of fin plate, P<\\>v,net</> = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</>");
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + av + QStringLiteral(" - ") + Num(n) +
                      QStringLiteral(" x ") + Num(tp) + QStringLiteral(" x ") + Num(Dh) +
                      QStringLiteral(" = ") + avnet + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + ConnDimStr(py) + QStringLiteral(" x ") +
                      Fx(Ke, 1) + QStringLiteral(" x ") + avnet + QStringLiteral("/1000 = ") +
                      tail(Pvnet, noteOn == onPvnet, QStringLiteral("P<\\>v,net</>"), Pv, Pr);
    PrintLines << QStringLiteral("Block shear capacity of fin plate, P<\\>r</> = "
                                 "0.6.p<\\>y</>t<\\>f</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - 0.5D<\\>h</>))");
    PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Num(tp) +
                      QStringLiteral(" x (") + Fx(Lv, 0) + QStringLiteral(" + ") + Fx(Ke, 1) +
                      QStringLiteral(" x (") + Fx(e2, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                      QStringLiteral("))/1000 = ") +
                      tail(Pr, noteOn == onPr, QStringLiteral("P<\\>r</>"), Pv, Pvnet);

    AddSpacedPrintLine(QStringLiteral("Moment capacity of plate, M<\\>c</> = p<\\>y</>.t<\\>p</>.h<2>/6 = ") +
                       Fx(py, 0) + QStringLiteral(" x ") + Num(tp) + QStringLiteral(" x ") + ConnMmStr(h) +
                       QStringLiteral("<2>/6000000 = ") + mc0 + QStringLiteral(" kNm"));
    if (Fv > 0) {
        const QString m = ConnDimStr(M);
        // The moment capacity against the moment at the bolt line printed above it.
        const VerdictText mc = AgainstDemand(Mc, ConnDimDecimals(Mc), M, ConnDimDecimals(M),
                                             QStringLiteral("M"), QStringLiteral("kNm"), true);
        const QString verdict = mc.mark + mc.named;
        PrintLines << QStringLiteral("Moment at bolt line = ") + FvFigure(true) + QStringLiteral(" x ") +
                          Num(a) + QStringLiteral("/1000 = ") + m + QStringLiteral(" kNm");
        if (noCapacity) {
            // The root has no value: the plate's shear takes all of it and no moment capacity is left.
            const TPairDecimals d = ShowPair(F, FvDecimals(), Pv, ConnForceDecimals(Pv));
            PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> = 0 kNm (F<\\>v</> = ") +
                              Fx(F, d.larger) +
                              (Carries(Pv, F) ? QStringLiteral(" kN >= P<\\>v</> = ")
                                              : QStringLiteral(" kN > P<\\>v</> = ")) +
                              Fx(Pv, d.smaller) + QStringLiteral(" kN: no moment capacity remains)") +
                              CapOKif(Carries(Mc, M));
        } else if (reducedMc) {
            PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> (reduced as F<\\>v</> > "
                                         "0.75P<\\>v</>) = 1.5 x ") +
                              mc0 + QStringLiteral(" x <`>(1 - (") + FvFigure() + QStringLiteral("/") +
                              force(Pv) + QStringLiteral(")<2>) = ") + mc.figure + QStringLiteral(" kNm") +
                              verdict;
        } else {
            PrintLines << QStringLiteral(
                              "Moment capacity of plate at F<\\>v</> <= 0.75P<\\>v</>, M<\\>c</> = ") +
                              mc.figure + QStringLiteral(" kNm") + verdict;
        }
    }
    switch (limit) {
    case MomentLimit::Unreduced:
        PrintLines << QStringLiteral("Moment capacity limits connection capacity to ") + mc0 +
                          QStringLiteral("/(") + Num(a) + QStringLiteral("/1000) = ") + force(Vm) +
                          QStringLiteral(" kN (<= 0.75P<\\>v</>: M<\\>c</> not reduced)") + momentMark;
        break;
    case MomentLimit::Reduced:
        PrintLines << QStringLiteral(
            "Moment capacity limits connection capacity to V, whose moment V.a reaches "
            "the reduced capacity 1.5M<\\>c</><`>(1 - (V/P<\\>v</>)<2>):");
        PrintLines << QStringLiteral(
                          "  V = 1.5M<\\>c</>.P<\\>v</>/<`>((P<\\>v</>.a)<2> + (1.5M<\\>c</>)<2>) = "
                          "1.5 x ") +
                          mc0 + QStringLiteral(" x ") + force(Pv) + QStringLiteral("/<`>((") + force(Pv) +
                          QStringLiteral(" x ") + Num(a) + QStringLiteral("/1000)<2> + (1.5 x ") + mc0 +
                          QStringLiteral(")<2>) = ") + force(Vm) + QStringLiteral(" kN (V > 0.75P<\\>v</>)") +
                          momentMark;
        break;
    case MomentLimit::ThreeQuarters:
        PrintLines << QStringLiteral(
                          "Moment capacity limits connection capacity to 0.75P<\\>v</> = 0.75 x ") +
                          force(Pv) + QStringLiteral(" = ") + force(Vm) +
                          QStringLiteral(" kN (above it the reduced capacity is less than the moment)") +
                          momentMark;
        break;
    }
    Check3 = {Av, Avnet, Pv, Pvnet, Pr, Mc0, Mc, F, Vm};
    Ult[3] = cap;
    const QString least = governs == byPv      ? QStringLiteral("P<\\>v</>")
                          : governs == byPvnet ? QStringLiteral("P<\\>v,net</>")
                          : governs == byPr    ? QStringLiteral("P<\\>r</>")
                                               : QStringLiteral("M<\\>c</>/a");
    const VerdictText capacity = CheckCapacityAgainstFv(id);
    PrintLines << QStringLiteral("Fin plate capacity = ") + capacity.figure + QStringLiteral(" kN (") +
                      least + QStringLiteral(" governs)") + capacity.mark;
}

void TVTFinPlateConn::CheckFinSupport(double x)
{
    const int L = Data.PlateLen, tp = Data.PlateThk;
    const double pys = SupportPy;
    // Local shear of the support along both welds of the plate (BS 5950-1 4.2.3).
    const double Pvl = 0.6 * pys * 0.9 * L * x / 1000;
    const VerdictText local = AgainstFv(Pvl, ConnDimDecimals(Pvl), 2, false, true);
    PrintLines << QStringLiteral("Local shear capacity, P<\\>v</> = 0.6 x ") + Fx(pys, 0) +
                      QStringLiteral(" x 0.9 x ") + Num(L) + QStringLiteral(" x ") + ConnDimStr(x) +
                      QStringLiteral("/1000 = ") + local.figure + QStringLiteral(" kN (x2)") + local.mark +
                      local.named;
    Ult[10] = 2 * Pvl;
    const double tmax = MaxPlateForPunching(x);
    AddSpacedPrintLine(QStringLiteral("Punching shear check (conservative):"));
    // The thickest plate against the plate's thickness (a whole number).
    const VerdictText punching = AgainstDemand(tmax, ConnDimDecimals(tmax), tp, 0,
                                               QStringLiteral("t<\\>p</>"), QStringLiteral("mm"), true);
    PrintLines << QStringLiteral("  Max plate thickness = t<\\>w</>.(U<\\>sc</>/P<\\>yf</>) = ") +
                      ConnDimStr(x) + QStringLiteral(" x (") +
                      Num(GradeUs[static_cast<std::size_t>(SupStlGrade)]) + QStringLiteral("/") +
                      ConnDimStr(PlatePy) + QStringLiteral(") = ") + punching.figure + QStringLiteral("mm ") +
                      punching.mark + punching.named;
}

} // namespace vt
