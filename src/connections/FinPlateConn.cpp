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
    const BoltLineDigits dig = BoltLineFigures(n, beta, Pb, group ? Ult[2] : 0.0);
    // The governing resistance prints the digits the group's capacity needs, on its own line too.
    const auto resistance = [&](double v, int own) {
        return ConnFixedStr(v, v == Pb ? std::max(own, dig.Pb) : own);
    };
    AddSpacedPrintLine(
        QStringLiteral("Distance from face of supporting member to centre line of bolts, a = ") + Num(a) +
        QStringLiteral(" mm, pitch, p<\\>1</> = ") + Num(p) + QStringLiteral(" mm"));
    PrintLines << QString();
    AddBoltLineLoads(n, a, p, beta, dig, true);
    PrintLines << QString() << QString();
    PrintLines << QStringLiteral("Bolt shear capacity, P<\\>s</>, per bolt = ") + ConnDimStr(As) +
                      QStringLiteral(" x ") + Num(ps) + QStringLiteral("/1000 = ") +
                      SteelNumberStr(Ps,
                                     Ps == Pb ? std::max(ConnDimDecimals(Ps), dig.Pb) : ConnDimDecimals(Ps)) +
                      QStringLiteral(" kN");
    AddSpacedPrintLine(QStringLiteral("Bearing capacity of fin plate, P<\\>bs</>, per bolt = ") + Num(tp) +
                       QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(kFinPlatePbs) +
                       QStringLiteral("/1000 = ") + resistance(Pbsp, 1) + QStringLiteral(" kN"));
    PrintLines << QStringLiteral("Bearing capacity of beam web, P<\\>bs</>, per bolt = ") + Fx(tw, 1) +
                      QStringLiteral(" x ") + Num(d) + QStringLiteral(" x ") + Num(BeamPbb) +
                      QStringLiteral("/1000 = ") + resistance(Pbsw, 1) + QStringLiteral(" kN");
    if (group) {
        AddSpacedPrintLine(QStringLiteral("Bolt capacity = ") + sym + QStringLiteral(" = ") +
                           ConnFixedStr(Pb, dig.Pb) + QStringLiteral(" kN/bolt") + reason);
        AddSpacedPrintLine(BoltLineGroupLine(n, beta, Pb, Ult[2], sym, dig));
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

    // Every figure with the digits its result needs: the shear capacities (each with the digits
    // that tell it from Fv, and from Fv/0.75 where it carries the note), the moment at the bolt
    // line and the capacity it is checked against (with the digits that tell them apart), the load
    // the moment limits the plate to (with those that tell it from Fv and from 0.75 Pv), and the
    // figures of every formula.
    FigureSheet s(ConnPrintedFigure);
    const bool notes = Fv > 0;
    const ShearFigureIds sh =
        AddShearFigures(s, Av, ConnDimDecimals(Av), n * Dh * tp, py, Ke,
                        CapNoteDecimals(Pv, 1, ConnForceDecimals(Pv), notes && noteOn == onPv),
                        CapNoteDecimals(Pvnet, 1, ConnForceDecimals(Pvnet), notes && noteOn == onPvnet));
    const int prDec = CapNoteDecimals(Pr, 1, ConnForceDecimals(Pr), notes && noteOn == onPr);
    const int mc0 = s.add(Mc0, ConnDimDecimals(Mc0));
    // The load as a figure: its own style, one decimal from 100 up.
    const int f = s.add(F, FvDecimals(std::fabs(F) >= 100 ? 1 : ConnDimDecimals(F)));
    const VerdictFigureDecimals mDec = PairDecimals(M, ConnDimDecimals(M), Mc, ConnDimDecimals(Mc));
    const int m = s.add(M, mDec.demand);
    // The moment capacity at the load: the plate's own figure where it is not reduced.
    const int mc = reducedMc ? s.add(Mc, mDec.capacity) : mc0;
    if (!reducedMc && !noCapacity)
        s.atLeast(mc0, mDec.capacity);
    const int vm = s.add(Vm, FvCapDecimals(Vm, 1, ConnForceDecimals(Vm)));
    if (noCapacity) {
        // F against Pv, printed to tell them apart.
        const VerdictFigureDecimals fp = PairDecimals(Pv, s.decimals(sh.Pv), F, s.decimals(f));
        s.atLeast(sh.Pv, fp.demand);
        s.atLeast(f, fp.capacity);
    }
    if (Fv > 0 && !noCapacity) {
        // The line says Fv > 0.75 Pv (reduced) or Fv <= 0.75 Pv: its figures show it.
        const VerdictFigureDecimals fp = VerdictFiguresUpTo(F, s.decimals(f), Pv, s.decimals(sh.Pv), 0.75,
                                                            kVerdictDigits, ConnPrintedFigure);
        s.atLeast(f, fp.demand);
        s.atLeast(sh.Pv, fp.capacity);
    }
    if (limit != MomentLimit::ThreeQuarters) {
        // The note says V <= 0.75 Pv (not reduced) or V > 0.75 Pv (reduced): its figures show it.
        const VerdictFigureDecimals vp = VerdictFiguresUpTo(Vm, s.decimals(vm), Pv, s.decimals(sh.Pv), 0.75,
                                                            kVerdictDigits, ConnPrintedFigure);
        s.atLeast(vm, vp.demand);
        s.atLeast(sh.Pv, vp.capacity);
    }
    s.formula(m, {f}, [arm](const std::vector<double>& v) { return v[0] * arm; });
    if (reducedMc)
        s.formula(mc, {mc0, f, sh.Pv}, [](const std::vector<double>& v) {
            return 1.5 * v[0] * std::sqrt(1 - (v[1] / v[2]) * (v[1] / v[2]));
        });
    switch (limit) {
    case MomentLimit::Unreduced:
        s.formula(vm, {mc0}, [arm](const std::vector<double>& v) { return v[0] / arm; });
        break;
    case MomentLimit::Reduced:
        s.formula(vm, {mc0, sh.Pv}, [arm](const std::vector<double>& v) {
            return 1.5 * v[0] * v[1] / std::hypot(v[1] * arm, 1.5 * v[0]);
        });
        break;
    case MomentLimit::ThreeQuarters:
        s.formula(vm, {sh.Pv}, [](const std::vector<double>& v) { return 0.75 * v[0]; });
        break;
    }
    s.settle(kFigureDigits);
    FvDecimals(s.decimals(f));
    const auto fig = [&s](int i) { return SteelNumberStr(s.value(i), s.decimals(i)); };
    const auto fixedFig = [&s](int i) { return ConnFixedStr(s.value(i), s.decimals(i)); };

    // The 0.75 P note compares an entered load with 0.75 P; with no load entered there is none to
    // compare (the moment limit below says where the capacity stands against 0.75 Pv).
    // The governing mark on the line of the limit that governs the plate's capacity.
    auto tail = [&](double v, bool note, const QString& symbol, double o1, double o2) {
        return QStringLiteral(" kN") + CapOKif(v) + (notes && note ? ShearNote(v, symbol) : QString()) +
               (v <= o1 && v <= o2 && governs != byMoment ? kGovMark : QString());
    };
    const QString momentMark = governs == byMoment ? kGovMark : QString();
    PrintLines << QStringLiteral("Plain shear capacity of fin plate, P<\\>v</> = 0.6.p<\\>y</>.A<\\>v</>");
    // The sheared length is the bolt group with its two end distances: the plate length, or 1 mm
    // less where the end distance was rounded down.
    PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + Num(tp) + QStringLiteral(" x ") + ConnMmStr(h) +
                      QStringLiteral(" = ") + fig(sh.Av) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + ConnDimStr(py) + QStringLiteral(" x ") +
                      fig(sh.Av) + QStringLiteral("/1000 = ") + fixedFig(sh.Pv) +
                      tail(Pv, noteOn == onPv, QStringLiteral("P<\\>v</>"), Pvnet, Pr);
    PrintLines << QStringLiteral(
        "Plain shear capacity of fin plate, P<\\>v,net</> = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</>");
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + fig(sh.Av) + QStringLiteral(" - ") + Num(n) +
                      QStringLiteral(" x ") + Num(tp) + QStringLiteral(" x ") + Num(Dh) +
                      QStringLiteral(" = ") + fig(sh.Avnet) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + ConnDimStr(py) + QStringLiteral(" x ") +
                      Fx(Ke, 1) + QStringLiteral(" x ") + fig(sh.Avnet) + QStringLiteral("/1000 = ") +
                      fixedFig(sh.Pvnet) +
                      tail(Pvnet, noteOn == onPvnet, QStringLiteral("P<\\>v,net</>"), Pv, Pr);
    PrintLines << QStringLiteral("Block shear capacity of fin plate, P<\\>r</> = "
                                 "0.6.p<\\>y</>t<\\>f</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - 0.5D<\\>h</>))");
    PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Num(tp) +
                      QStringLiteral(" x (") + ConnMmStr(Lv) + QStringLiteral(" + ") + Fx(Ke, 1) +
                      QStringLiteral(" x (") + ConnMmStr(e2) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                      QStringLiteral("))/1000 = ") + ConnFixedStr(Pr, prDec) +
                      tail(Pr, noteOn == onPr, QStringLiteral("P<\\>r</>"), Pv, Pvnet);

    AddSpacedPrintLine(QStringLiteral("Moment capacity of plate, M<\\>c</> = p<\\>y</>.t<\\>p</>.h<2>/6 = ") +
                       Fx(py, 0) + QStringLiteral(" x ") + Num(tp) + QStringLiteral(" x ") + ConnMmStr(h) +
                       QStringLiteral("<2>/6000000 = ") + fig(mc0) + QStringLiteral(" kNm"));
    if (Fv > 0) {
        const QString verdict = CapOKif(Carries(Mc, M));
        PrintLines << QStringLiteral("Moment at bolt line = ") + fixedFig(f) + QStringLiteral(" x ") +
                          Num(a) + QStringLiteral("/1000 = ") + fig(m) + QStringLiteral(" kNm");
        if (noCapacity)
            // The root has no value: the plate's shear takes all of it and no moment capacity is left.
            PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> = 0 kNm (F<\\>v</> = ") +
                              fixedFig(f) +
                              (Carries(Pv, F) ? QStringLiteral(" kN >= P<\\>v</> = ")
                                              : QStringLiteral(" kN > P<\\>v</> = ")) +
                              fixedFig(sh.Pv) + QStringLiteral(" kN: no moment capacity remains)") + verdict;
        else if (reducedMc)
            PrintLines << QStringLiteral("Moment capacity of plate, M<\\>c</> (reduced as F<\\>v</> > "
                                         "0.75P<\\>v</>) = 1.5 x ") +
                              fig(mc0) + QStringLiteral(" x <`>(1 - (") + fixedFig(f) + QStringLiteral("/") +
                              fixedFig(sh.Pv) + QStringLiteral(")<2>) = ") + fig(mc) +
                              QStringLiteral(" kNm") + verdict;
        else
            PrintLines << QStringLiteral(
                              "Moment capacity of plate at F<\\>v</> <= 0.75P<\\>v</>, M<\\>c</> = ") +
                              fig(mc) + QStringLiteral(" kNm") + verdict;
    }
    switch (limit) {
    case MomentLimit::Unreduced:
        PrintLines << QStringLiteral("Moment capacity limits connection capacity to ") + fig(mc0) +
                          QStringLiteral("/(") + Num(a) + QStringLiteral("/1000) = ") + fixedFig(vm) +
                          QStringLiteral(" kN (<= 0.75P<\\>v</>: M<\\>c</> not reduced)") + momentMark;
        break;
    case MomentLimit::Reduced:
        PrintLines << QStringLiteral(
            "Moment capacity limits connection capacity to V, whose moment V.a reaches "
            "the reduced capacity 1.5M<\\>c</><`>(1 - (V/P<\\>v</>)<2>):");
        PrintLines << QStringLiteral(
                          "  V = 1.5M<\\>c</>.P<\\>v</>/<`>((P<\\>v</>.a)<2> + (1.5M<\\>c</>)<2>) = "
                          "1.5 x ") +
                          fig(mc0) + QStringLiteral(" x ") + fixedFig(sh.Pv) + QStringLiteral("/<`>((") +
                          fixedFig(sh.Pv) + QStringLiteral(" x ") + Num(a) +
                          QStringLiteral("/1000)<2> + (1.5 x ") + fig(mc0) + QStringLiteral(")<2>) = ") +
                          fixedFig(vm) + QStringLiteral(" kN (V > 0.75P<\\>v</>)") + momentMark;
        break;
    case MomentLimit::ThreeQuarters:
        PrintLines << QStringLiteral(
                          "Moment capacity limits connection capacity to 0.75P<\\>v</> = 0.75 x ") +
                          fixedFig(sh.Pv) + QStringLiteral(" = ") + fixedFig(vm) +
                          QStringLiteral(" kN (above it the reduced capacity is less than the moment)") +
                          momentMark;
        break;
    }
    Check3 = {Av, Avnet, Pv, Pvnet, Pr, Mc0, Mc, F, Vm};
    Ult[3] = cap;
    const int capDec = governs == byPv      ? s.decimals(sh.Pv)
                       : governs == byPvnet ? s.decimals(sh.Pvnet)
                       : governs == byPr    ? prDec
                                            : s.decimals(vm);
    const QString least = governs == byPv      ? QStringLiteral("P<\\>v</>")
                          : governs == byPvnet ? QStringLiteral("P<\\>v,net</>")
                          : governs == byPr    ? QStringLiteral("P<\\>r</>")
                                               : QStringLiteral("M<\\>c</>/a");
    PrintLines << QStringLiteral("Fin plate capacity = ") + ConnFixedStr(cap, capDec) +
                      QStringLiteral(" kN (") + least + QStringLiteral(" governs)") + CapOKif(cap);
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
