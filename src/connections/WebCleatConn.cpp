#include "connections/WebCleatConn.h"

#include "core/MessageBoxes.h"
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

constexpr int kCleatPbs = 460; // S275 cleats, Table 32

} // namespace

TVTWebCleatConn::TVTWebCleatConn(TItemTypes Wht, int xId, int wn, TWinOps wco)
    : TBaseConnect(Wht, xId, wn, wco)
{
    SetWhat(WebCleat);
    HlpCtx = 100032;
    Data.PlateWid = 90;
    Data.PlateThk = 10;
    Data.Offset = 50;
    Data.What = WebCleat;
}

std::unique_ptr<TBaseItem> TVTWebCleatConn::CreateCopy() const
{
    try {
        auto copy = std::make_unique<TVTWebCleatConn>(WebCleat, 0, 0, woConn);
        copy->Data.Assign(Data);
        return copy;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Angle cleat connection error"),
                        QStringLiteral("Error making copy of angle cleat connection data"),
                        QString::fromUtf8(e.what()));
        return nullptr;
    }
}

QString TVTWebCleatConn::PrintDesc(int) const
{
    return QStringLiteral("Angle cleat connection");
}

QString TVTWebCleatConn::DescriptionLine() const
{
    return QStringLiteral("Web cleat connection");
}

QString TVTWebCleatConn::HintLine() const
{
    const QChar cr(13);
    return DescriptionLine() + cr + LoadLine() + cr + QStringLiteral("Use 2 No ") + Num(Data.PlateLen) +
           QStringLiteral("mm long ") + AngleName + QStringLiteral(" angle cleats") + cr +
           QStringLiteral("with ") + Num(Data.Bolt.No) + QStringLiteral(" rows of M") + Num(Data.Bolt.Diam) +
           QStringLiteral(" bolts at ") + Num(Data.Bolt.Pitch) + QStringLiteral("mm c/s") + cr +
           CapacityLine();
}

QString TVTWebCleatConn::CheckName(int x) const
{
    switch (x) {
    case 2:
        return QStringLiteral("Strength of bolt group to cleat/beam web");
    case 3:
        return QStringLiteral("Shear and bearing capacity of cleat leg at bolt line");
    case 9:
        return QStringLiteral("Shear and bearing capacity of cleats at support");
    default:
        return TBaseConnect::CheckName(x);
    }
}

QString TVTWebCleatConn::RecalcErrorTitle() const
{
    return QStringLiteral("Angle cleat connection recalculation error");
}

bool TVTWebCleatConn::RunCheck()
{
    if (!StartCheck())
        return false;
    CheckNotchDims();
    return CheckLaidOut();
}

bool TVTWebCleatConn::CheckSizes()
{
    AddBasisLines(Data.ConnTo == cnBeamWeb ? QStringLiteral("Notched beam web cleat")
                                           : QStringLiteral("Beam web cleat"));
    if (!AddCorrectionLines())
        return false;
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch, L = Data.PlateLen;
    const int W = Data.PlateWid, t = Data.PlateThk;
    AngleName = Num(W) + QLatin1Char('x') + Num(W) + QLatin1Char('x') + Num(t);
    QString desc = QStringLiteral("<e>Use 2no ") + Num(L) + QStringLiteral("mm long ") + AngleName +
                   QStringLiteral(" angle cleats, ") + Num(n) + QStringLiteral("no set") +
                   (n == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" of M") + Num(d) +
                   QLatin1Char(' ') + BoltGradeText() + QStringLiteral(" bolts");
    if (n > 1)
        desc += QStringLiteral(" at ") + Num(p) + QStringLiteral(" mm centres");
    DispLines << QString() << desc;
    PrintLines << SpacerLine() << desc;

    ok = true;
    CheckDetailing();
    if (n == 0)
        AddFailLine(QStringLiteral("Number of bolts cannot be zero"));
    // An angle of no leg or no thickness is no cleat: named, not checked as one.
    if (W <= 0)
        AddFailLine(QStringLiteral("Cleat leg (") + Num(W) + QStringLiteral("mm) must be more than 0mm"));
    if (t <= 0)
        AddFailLine(QStringLiteral("Cleat thickness (") + Num(t) +
                    QStringLiteral("mm) must be more than 0mm"));
    // The two legs and the beam's web between them, across the column's flat web: both figures.
    if (Data.ConnTo == cnStnWeb && AsGiven(SupStlSec->DBF) < 2 * W + AsGiven(BeamStlSec->WebT))
        AddFailLine(QStringLiteral("Cleats cannot be accommodated between supporting column fillets: 2 x ") +
                    Num(W) + QStringLiteral(" + ") + ConnMmStr(AsGiven(BeamStlSec->WebT)) +
                    QStringLiteral(" = ") +
                    AboveText(2 * W + AsGiven(BeamStlSec->WebT), AsGiven(SupStlSec->DBF)) +
                    QStringLiteral("mm across (limit = ") + ConnMmStr(AsGiven(SupStlSec->DBF)) +
                    QStringLiteral("mm)"));
    if (SupStlSec->IsCHS())
        AddFailLine(QStringLiteral("Cleat connection to CHS falls outside program constraints"));
    else if (SupStlSec->IsRHS() || SupStlSec->IsSHS())
        PrintLines << QString() << QStringLiteral("Check on design practicability has not been made");
    if (!ok)
        return FailDetailing(
            QStringLiteral("<e>Angle web cleat calculation cannot be done for reason(s) above"));

    AddCheck1Lines(t < 8 || t > 10 ? QStringLiteral("Recommended angle thickness is 8-10mm") : QString());
    CheckBoltGroupInWeb();
    CheckCleatLegShear();
    CheckBeamAtBoltLine();
    CheckNotchShearBending();
    CheckNotchStability();
    CheckBoltGroupToSupport(QStringLiteral("cleats"));
    CheckShearBearingAtSupport(QStringLiteral("cleats"));
    AddCheck10Heading();
    CheckSupportLocalCapacity();
    return FinishCheck();
}

void TVTWebCleatConn::CheckBoltGroupInWeb()
{
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch, a = Data.Offset;
    const double t = Data.PlateThk, tw = AsGiven(BeamStlSec->WebT), F = FactLoad;
    const double e1 = PlateEndDist(), e2 = PlateEdgeDist(), e3 = WebEndDist(), et = WebTopEdgeDist();
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 2: Capacity of cleat/supported beam bolt group");

    // Elastic bolt-group analysis of one line of bolts with eccentricity a (P212): the top bolt
    // carries F/n down and beta.F across; its end distance is taken along that resultant.
    double beta = 1.0, eb = et, ec = e1;
    if (n > 1) {
        beta = 6.0 * a / (n * (n + 1.0) * p);
        const double theta = std::atan(1.0 / (n * beta));
        eb = std::atan2(et, e3) >= theta ? e3 / std::cos(theta) : et / std::sin(theta);
        ec = std::atan2(e1, e2) >= theta ? e2 / std::cos(theta) : e1 / std::sin(theta);
    }
    const double bb = std::min(static_cast<double>(d), eb / 2);
    const double bc = std::min(static_cast<double>(d), ec / 2);
    const double Pbsc = 2 * t * bc * kCleatPbs / 1000;
    const double Pbsw = tw * bb * BeamPbb / 1000;
    const double As = AsGiven(BoltTensileArea(d));
    const int ps = BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)];
    const double Ps = 2 * As * ps / 1000;
    Check2 = {beta, n > 1 ? std::atan(1.0 / (n * beta)) : 0.0, eb, ec, bb, bc, Pbsc, Pbsw, Ps};

    const GoverningBolt g = GoverningBoltResistance(
        Pbsw, Pbsc, Ps, QStringLiteral(" (bearing capacity of angle cleats governs)"),
        QStringLiteral(" (shear resistance of bolt") + (n > 1 ? QStringLiteral("s") : QString()) +
            QStringLiteral(" governs, n.b. deprecated)"));
    const double Pb = g.Pb;
    const QString &sym = g.symbol, &reason = g.reason;
    const bool group = n > 1 && beta > 0;
    Ult[2] = group ? n * Pb / std::sqrt((beta * n) * (beta * n) + 1) : n == 1 ? Pb : kUltNotChecked;
    // The governing resistance Pb prints with one decimal, as the bearing resistances do, or as the
    // bolt's shear resistance does where that governs and prints more; one bolt's is the check's
    // capacity, which the summary prints too.
    const int pbDec = Pb == Ps ? MoreExact(1, ConnForceDecimals(Ps)) : 1;
    const int single = n == 1 ? AddCheckCapacity(2, Pb, pbDec) : -1;
    const auto resistance = [&](double v, int own) {
        return v != Pb       ? ConnFixedStr(v, own)
               : single >= 0 ? CheckCapacityFigure(single)
                             : ConnFixedStr(v, pbDec);
    };

    PrintLines << QString();
    if (n == 1)
        PrintLines << QStringLiteral(
                          "Distance from face of supporting member to centre line of beam bolt, a = ") +
                          Num(a) + QStringLiteral(" mm");
    else
        PrintLines << QStringLiteral(
                          "Distance from face of supporting member to centre line of bolts, a = ") +
                          Num(a) + QStringLiteral(" mm, pitch, p<\\>1</> = ") + Num(p) +
                          QStringLiteral(" mm");
    PrintLines << QString();
    if (n == 1)
        PrintLines << QStringLiteral("Vertical load on bolt, F<\\>sv</> = ") + FvFigure() +
                          QStringLiteral(" kN");
    else
        AddBoltLineLoads(n, a, p, beta, false);
    AddSpacedPrintLine(QStringLiteral("Bolt shear capacity, P<\\>s</>") +
                       (n >= 2 ? QStringLiteral(", per bolt") : QString()) + QStringLiteral(" = 2 x ") +
                       ConnDimStr(As) + QStringLiteral(" x ") + Num(ps) + QStringLiteral("/1000 = ") +
                       resistance(Ps, ConnForceDecimals(Ps)) + QStringLiteral(" kN (double shear)"));
    AddSpacedPrintLine(QStringLiteral("End distances, e, in load direction: Beam: e = ") + Fx(eb, 0) +
                       QStringLiteral(" mm; Cleats: e = ") + Fx(ec, 0) + QStringLiteral(" mm"));
    QString pbsLine =
        QStringLiteral("Bearing capacity, P<\\>bs</> = t.min(D,e/2).p<\\>bs</>    p<\\>bs</> S275: ") +
        Num(kCleatPbs) + QStringLiteral(" N/mm<2>");
    if (BeamGrade == TStlGrade::S355)
        pbsLine += QStringLiteral("; S355: ") + Num(GradePbs[1]) + QStringLiteral(" N/mm<2>");
    PrintLines << pbsLine;
    PrintLines << QStringLiteral("Bearing capacity of cleats, P<\\>bs</>, per bolt = 2 x ") +
                      Num(Data.PlateThk) + QStringLiteral(" x ") + ConnTrimStr(bc) +
                      (bc < d ? QStringLiteral(" [e/2]") : QString()) + QStringLiteral(" x 460/1000 = ") +
                      resistance(Pbsc, 1) + QStringLiteral(" kN");
    PrintLines << QStringLiteral("Bearing capacity of beam web, P<\\>bs</>, per bolt = ") + ConnDimStr(tw) +
                      QStringLiteral(" x ") + ConnTrimStr(bb) +
                      (bb < d ? QStringLiteral(" [e/2]") : QString()) + QStringLiteral(" x ") + Num(BeamPbb) +
                      QStringLiteral("/1000 = ") + resistance(Pbsw, 1) + QStringLiteral(" kN");

    if (group) {
        AddSpacedPrintLine(QStringLiteral("Bolt capacity = ") + sym + QStringLiteral(" = ") +
                           ConnFixedStr(Pb, pbDec) + QStringLiteral(" kN/bolt") + reason);
        PrintLines << QString();
        if (F == 0)
            PrintLines << QStringLiteral("<*>b<-> = ") + BoltLineBetaText(a, n, p, beta);
        PrintLines << BoltLineGroupLine(n, beta, Pb, pbDec, Ult[2], sym);
    } else if (n == 1) {
        AddSpacedPrintLine(QStringLiteral("Bolt capacity = ") + CheckCapacityFigure(single) +
                           QStringLiteral(" kN") + reason);
    }
}

void TVTWebCleatConn::CheckCleatLegShear()
{
    const int n = Data.Bolt.No, p = Data.Bolt.Pitch, L = Data.PlateLen, t = Data.PlateThk;
    const double py = PlatePy, Ke = PlateKe;
    const double e1 = PlateEndDist(), e2 = PlateEdgeDist();
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 3: Shear capacity of cleat legs at bolt line");
    // Each cleat leg in the beam web carries half the load (BS 5950-1 4.2.3, 6.2.4).
    const double Av = 0.9 * (2 * e1 + (n - 1) * p) * t;
    const double Avnet = Av - n * Dh * t;
    const double Pv = 0.6 * py * Av / 1000;
    const double Pvnet = 0.7 * py * Ke * Avnet / 1000;
    const double Lv = L - e1;
    const double Pr = 0.6 * py * t * (Lv + Ke * (e2 - 0.5 * Dh)) / 1000;
    // Each capacity of one cleat against half the load, marked where it is strictly the least.
    const auto capacity = [&](double v, double o1, double o2) {
        const VerdictText c = AgainstFv(v, ConnForceDecimals(v), 2);
        return c.figure + QStringLiteral(" kN (x2)") + c.mark + c.named +
               (v < o1 && v < o2 ? kGovMark : QString());
    };
    // The areas print as check 9 prints the same areas of the cleats (the more exact of the force and
    // the dimension styles), and so do the lengths of the block (trimmed).
    const QString av = Fx(Av, MoreExact(ConnForceDecimals(Av), ConnDimDecimals(Av)));
    const QString avnet = Fx(Avnet, MoreExact(ConnForceDecimals(Avnet), ConnDimDecimals(Avnet)));
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity of each cleat, P<\\>v</>") +
                       QStringLiteral(" = 0.6.p<\\>y</>.A<\\>v</>"));
    // The sheared length is the bolt group with its two end distances: the cleat length, or 1 mm
    // less where the end distance was rounded down.
    PrintLines << QStringLiteral("  A<\\>v</> = 0.9 x ") + ConnMmStr(2 * e1 + (n - 1) * p) +
                      QStringLiteral(" x ") + Num(t) + QStringLiteral(" = ") + av + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> =  0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + av +
                      QStringLiteral("/1000 = ") + capacity(Pv, Pvnet, Pr);
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity of each cleat, P<\\>v,net</>") +
                       QStringLiteral(" = 0.7.p<\\>y</>") +
                       QStringLiteral(".K<\\>e</>.A<\\>v,net</> (S275: K<\\>e</> = ") + Fx(Ke, 1) +
                       QStringLiteral(")"));
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + av + QStringLiteral(" - (") + Num(n) +
                      QStringLiteral(" x ") + Num(t) + QStringLiteral(" x ") + Num(Dh) +
                      QStringLiteral(") = ") + avnet + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(Ke, 1) +
                      QStringLiteral(" x ") + avnet + QStringLiteral("/1000 = ") + capacity(Pvnet, Pv, Pr);
    AddSpacedPrintLine(
        BlockStart(2) + QStringLiteral("Block shear capacity of each cleat, P<\\>r</>") +
        QStringLiteral(" =  0.6.p<\\>y</>.") +
        QStringLiteral("t<\\>c</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - k.D<\\>h</>)) <r>[6.2.4]"));
    PrintLines << QStringLiteral("  P<\\>r</>  = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Num(t) +
                      QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") + Fx(Ke, 1) +
                      QStringLiteral(" x (") + ConnTrimStr(e2) + QStringLiteral(" - 0.5 x ") +
                      ConnTrimStr(Dh) + QStringLiteral("))/1000 = ") + capacity(Pr, Pv, Pvnet);
    Ult[3] = 2 * std::max(0.0, std::min({Pv, Pvnet, Pr}));
}

} // namespace vt
