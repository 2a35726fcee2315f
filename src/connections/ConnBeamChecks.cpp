// Checks 4 to 7 on the supported beam (SCI/BCSA P212; BS 5950-1 4.2.3 shear, 6.2.4 block shear).

#include "connections/BaseConnect.h"
#include "project/SteelUtils.h"

#include "core/MainLink.h"
#include "loads/LoadMessages.h"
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

// Web shear area of the supported beam at the end: 0.9 of the remaining web when notched top and
// bottom, else the web below the top notch (BS 5950-1 4.2.3).
double BeamWebArea(double D, double t, int ndt, int ndb)
{
    return ndb != 0 ? 0.9 * (D - ndt - ndb) * t : (D - ndt) * t;
}

} // namespace

double TBaseConnect::CheckBeamAtBoltLine()
{
    const TStlSection& b = *BeamStlSec;
    const double D = AsGiven(b.Depth), t = AsGiven(b.WebT), py = BeamPy, Ke = BeamKe, F = FactLoad;
    const int n = Data.Bolt.No, p = Data.Bolt.Pitch;
    const double Av = BeamWebArea(D, t, Data.NDT, Data.NDB);
    const double Avnet = Av - n * Dh * t;
    const double Pv = 0.6 * py * Av / 1000;
    const double Pvnet = 0.7 * py * Ke * Avnet / 1000;
    const bool block = Data.ConnTo == cnBeamWeb;
    const double Lv = WebTopEdgeDist() + (n - 1) * p;
    const double Lt = WebEndDist();
    const double Pr = block ? ((Lt - 0.5 * Dh) * Ke + Lv) * 0.6 * py * t / 1000 : Pv;
    Check4 = {Av, Avnet, Pv, Pvnet, Pr, Lv, Lt};
    const double cap = std::max(0.0, std::min({Pv, Pvnet, Pr}));
    Ult[4] = cap;

    // An end shear that acts up (the beam end lifting under a pattern) pushes the web down on the
    // bolts: the block tears from the lowest bolt to the bottom edge (a bottom notch, or the beam's
    // bottom), not to the top. Where that edge is the nearer, the upward shear is checked against its
    // own block; a shortfall lowers the check's capacity in the sense of the end shear checked, in
    // proportion (the pattern's upward over its checked shear).
    const double up = upwardLoad_ < 0 ? -upwardLoad_ : (reversal_ < 0 ? -reversal_ : 0.0);
    const double eb = WebBottomEdgeDist();
    const bool upBlock = block && up > 0 && eb < WebTopEdgeDist();
    const double LvUp = eb + (n - 1) * p;
    const double PrUp = ((Lt - 0.5 * Dh) * Ke + LvUp) * 0.6 * py * t / 1000;
    const double capUp = std::max(0.0, std::min({Pv, Pvnet, PrUp}));
    const bool upHolds = Carries(capUp, up);
    const bool scaledDown = upBlock && !upHolds && F > 0;
    if (scaledDown)
        Ult[4] = std::min(Ult[4], capUp * F / up);

    // The check's capacity prints as the summary prints it too, on the line that gives it; the other
    // capacities in the force style.
    const int id = AddCheckCapacity(4, Ult[4], ConnForceDecimals(Ult[4]));
    const auto figure = [&](double v) {
        return v == Ult[4] ? CheckCapacityFigure(id) : Fx(v, ConnForceDecimals(v));
    };
    // The 0.75 P note compares Fv with 0.75 Pv, or 0.75 Pr where the block shear capacity is less
    // than Pv: it stands on the line of the capacity it compares, and names it.
    const bool noteOnPr = Pr < Pv;
    const auto verdict = [&](double v, bool note, const QString& symbol) {
        if (!(F > 0))
            return figure(v) + QStringLiteral(" kN");
        const VerdictText c =
            v == Ult[4] ? CheckCapacityAgainstFv(id, note) : AgainstFv(v, ConnForceDecimals(v), 1, note);
        return c.figure + QStringLiteral(" kN") + c.mark + c.named +
               (note ? ShearNote(v, symbol) : QString());
    };
    const QString av = Fx(Av, 0), avnet = Fx(Avnet, 0);

    PrintLines << SpacerLine() << QStringLiteral("<e>Check 4: Capacity of supported beam at bolt line");
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity, P<\\>v</> = ") +
                       QStringLiteral("0.6.p<\\>y</>.A<\\>v</>"));
    QString area;
    if (Data.NDT < 1 && Data.NDB < 1)
        area = Fx(D, 1) + QStringLiteral(" x ") + Fx(t, 1);
    else if (Data.NDB < 1)
        area = QStringLiteral("(") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
               QStringLiteral(") x ") + Fx(t, 1);
    else
        area = QStringLiteral("0.9 x (") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
               QStringLiteral(" - ") + Num(Data.NDB) + QStringLiteral(") x ") + Fx(t, 1);
    PrintLines << QStringLiteral("  A<\\>v</> = ") + area + QStringLiteral(" = ") + av +
                      QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + av +
                      QStringLiteral("/1000 = ") + verdict(Pv, !noteOnPr, QStringLiteral("P<\\>v</>")) +
                      (Pvnet >= Pv && Pr >= Pv ? kGovMark : QString());
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity net, P<\\>v,net</> = ") +
                       QStringLiteral("0.7.p<\\>y</>.K<\\>e</>") + QStringLiteral("A<\\>v,net</> (") +
                       BeamGradeName() + QStringLiteral(": K<\\>e</> = ") + Fx(Ke, 1) + QStringLiteral(")"));
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + av + QStringLiteral(" - (") + Num(n) +
                      QStringLiteral(" x ") + Num(Dh) + QStringLiteral(" x ") + Fx(t, 1) +
                      QStringLiteral(") = ") + avnet + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + avnet + QStringLiteral(" x ") + Fx(Ke, 1) +
                      QStringLiteral(" x ") + Fx(py, 0) + QStringLiteral("/1000 = ") +
                      verdict(Pvnet, false, QString()) + (Pv > Pvnet && Pr >= Pvnet ? kGovMark : QString());
    if (!block)
        return Ult[4];
    AddSpacedPrintLine(
        QStringLiteral("Block shear capacity of beam web, P<\\>r</> = "
                       "0.6.p<\\>y</>.t<\\>w</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - k.D<\\>h</>)  "
                       "<r>[6.2.4]"));
    PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(t, 1) +
                      QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") + Fx(Ke, 1) +
                      QStringLiteral(" x (") + Fx(Lt, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                      QStringLiteral("))/1000 = ") + verdict(Pr, noteOnPr, QStringLiteral("P<\\>r</>")) +
                      (Pv > Pr && Pvnet > Pr ? kGovMark : QString());
    if (upBlock) {
        // The upward shear prints as the factored shear does (it is Fv, or the beam's reaction
        // named with it under the factored shear).
        const QString upText = ConnFixedStr(up, FvDecimals());
        PrintLines << QStringLiteral("  Upward end shear ") + upText +
                          QStringLiteral(" kN: block from the lowest bolt to the bottom edge, L<\\>v</> = ") +
                          ConnTrimStr(eb) + QStringLiteral(" + ") + Num(n - 1) + QStringLiteral(" x ") +
                          Num(p) + QStringLiteral(" = ") + ConnTrimStr(LvUp) + QStringLiteral(" mm");
        // Against the upward shear: where that is Fv and its block governs, this is the check's
        // capacity (the summary's figure of it).
        QString upVerdict;
        if (PrUp == Ult[4] && up == F) {
            const VerdictText c = CheckCapacityAgainstFv(id);
            upVerdict = c.figure + QStringLiteral(" kN") + c.mark + c.named;
        } else {
            const TFigureRelation holds{1, upHolds};
            const TShownFigure shown =
                ShowRelations(PrUp, ConnForceDecimals(PrUp), up, FvDecimals(), {&holds, 1});
            upVerdict =
                Fx(PrUp, shown.decimals) + QStringLiteral(" kN") +
                (upHolds ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->")) +
                NamedDemand(shown, up, QStringLiteral("upward end shear"), QStringLiteral("kN"), !upHolds);
        }
        PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(t, 1) +
                          QStringLiteral(" x (") + ConnTrimStr(LvUp) + QStringLiteral(" + ") + Fx(Ke, 1) +
                          QStringLiteral(" x (") + Fx(Lt, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                          QStringLiteral("))/1000 = ") + upVerdict;
        if (scaledDown && up != F)
            PrintLines << QStringLiteral("  Capacity at bolt line for the end shear checked: ") +
                              figure(capUp) + QStringLiteral(" x ") + FvFigure() + QStringLiteral("/") +
                              upText + QStringLiteral(" = ") + figure(Ult[4]) + QStringLiteral(" kN");
    }
    return Ult[4];
}

double TBaseConnect::MomCapAtNotch()
{
    const TStlSection& b = *BeamStlSec;
    const double D = AsGiven(b.Depth), B = AsGiven(b.Width), t = AsGiven(b.WebT), T = AsGiven(b.FlangeT);
    if (Data.NDT == 0 && Data.NDB == 0) {
        Zn = AsGiven(b.ZMajor);
    } else if (Data.NDB <= 0) {
        // A tee: the bottom flange and the web below the top notch; elastic modulus to the top.
        const double h = D - T - Data.NDT;
        const double Aw = h * t, Af = T * B;
        const double g = (Aw * (T + h / 2) + Af * T / 2) / (Aw + Af);
        const double I = h * h * h * t / 12 + Aw * std::pow(T + h / 2 - g, 2) + T * T * T * B / 12 +
                         Af * std::pow(g - T / 2, 2);
        Zn = I * 0.001 / (T + h - g);
    } else {
        // Notched top and bottom: the web rectangle alone.
        const double h = D - Data.NDT - Data.NDB;
        Zn = t * h * h / 6000;
    }
    return BeamPy * Zn / 1000;
}

double TBaseConnect::CheckNotchShearBending()
{
    try {
        PrintLines << SpacerLine()
                   << BlockStart(4) + QStringLiteral("<e>Check 5: Shear and bending interaction at notch");
        if (Data.ConnTo != cnBeamWeb) {
            PrintLines << QStringLiteral("Not applicable");
            Ult[5] = kUltNA;
            return kUltNA;
        }
        const TStlSection& b = *BeamStlSec;
        const double D = AsGiven(b.Depth), t = AsGiven(b.WebT), py = BeamPy, F = FactLoad;
        const double Av = BeamWebArea(D, t, Data.NDT, Data.NDB);
        const double PvN = 0.6 * py * Av / 1000;
        const QString areaText =
            Data.NDB != 0 ? QStringLiteral("0.9 x (") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
                                QStringLiteral(" - ") + Num(Data.NDB) + QStringLiteral(") x ") + Fx(t, 1)
                          : QStringLiteral("(") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
                                QStringLiteral(") x ") + Fx(t, 1);
        const double a = (Data.NL + Data.EndCl) / 1000.0; // lever arm, m
        const double McN = MomCapAtNotch();
        const double Vm = a > 0 ? McN / a : PvN;
        Notch.PvN = PvN;
        Notch.McN = McN;
        Notch.Vm = Vm;

        // The notch's capacity: the largest load q, not above PvN, whose moment at the notch, q a,
        // the moment capacity it leaves carries: McN up to 0.75 PvN, above it 1.5 McN sqrt(1 -
        // (q/PvN)^2) (P212). Up to 0.75 PvN that is McN/a; above it q a = 1.5 McN sqrt(1 -
        // (q/PvN)^2) gives q = 1.5 McN PvN / sqrt((PvN a)^2 + (1.5 McN)^2). Where that root lies
        // below 0.75 PvN (the reduced capacity is less than the moment just above it) the capacity
        // is 0.75 PvN itself. Solved, not stepped: a load below it passes and a load above it fails.
        double q = std::max(0.0, std::min(Vm, PvN));
        if (!(0.75 * PvN >= q)) {
            const double k = 1.5 * McN;
            const double root = std::hypot(PvN * a, k);
            const double qr = root > 0 ? k * PvN / root : 0.0;
            q = qr > 0.75 * PvN ? std::min(qr, PvN) : 0.75 * PvN;
        }
        if (!(q > 0) || !std::isfinite(q))
            q = 0;
        const double McNr =
            q > 0.75 * PvN ? 1.5 * McN * std::sqrt(std::max(0.0, 1 - (q / PvN) * (q / PvN))) : McN;
        // Where the moment capacity limits q, the moment at q is that capacity, by definition: it
        // is printed as the capacity (the same figure).
        const double McNq = q > 0.75 * PvN ? McNr : McN;
        const bool momentAtCapacity = Carries(McNq, q * a) && Carries(q * a, McNq);
        const double Mq = momentAtCapacity ? McNq : q * a;
        // The capacity q is the notch's whatever load is entered: its moment capacity is the one q
        // leaves (q is below PvN, so the reduced capacity has a value).
        const bool unreducedAtQ = 0.75 * PvN >= q;

        // Each figure in the check's style: the load in the dimension style (Fv's figure on this
        // sheet), the rest in the force style; the capacity q prints in both (the more exact of the
        // two), as the summary prints it too. Where the moment capacity limits q (up to 0.75 PvN), the
        // load it gives is q itself.
        const int qi = AddCheckCapacity(5, q, MoreExact(ConnForceDecimals(q), ConnDimDecimals(q)));
        const auto force = [](double v) { return Fx(v, ConnForceDecimals(v)); };
        const QString mcnText = force(McN);
        const QString znText = ConnDimStr(Zn);

        AddSpacedPrintLine(QStringLiteral("Shear capacity at notch, P<\\>vN</> = 0.6.p<\\>y</>.A<\\>v</>"));
        QString pvLine = QStringLiteral("  P<\\>v,N</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                         areaText + QStringLiteral("/1000 = ");
        if (F > 0) {
            const VerdictText c = AgainstFv(PvN, ConnForceDecimals(PvN), 1, true);
            pvLine += c.figure + QStringLiteral(" kN") + ShearNote(PvN, QStringLiteral("P<\\>vN</>")) +
                      c.mark + c.named;
        } else {
            pvLine += force(PvN) + QStringLiteral(" kN");
        }
        PrintLines << pvLine;
        const QString arm = QStringLiteral(" x (") + Num(Data.NL) + QStringLiteral("+") + Num(Data.EndCl) +
                            QStringLiteral(")/1000 = ");
        const QString mcnHead =
            QStringLiteral("Moment capacity at notch, M<\\>cN</> = p<\\>y</>.Z<\\>N</> = ") + Fx(py, 0) +
            QStringLiteral(" x ") + znText + QStringLiteral("/1000 = ");
        // A moment capacity against the moment printed above it.
        const auto momentVerdict = [&](double capacity, double moment, const QString& unit) {
            const VerdictText c =
                AgainstDemand(capacity, ConnForceDecimals(capacity), moment, ConnForceDecimals(moment),
                              QStringLiteral("M"), QStringLiteral("kNm"));
            return c.figure + unit + c.mark + c.named;
        };
        if (F > 0) {
            const double M = F * a;
            PrintLines << QStringLiteral("Moment at notch = ") + FvFigure(true) + arm + force(M) +
                              QStringLiteral(" kNm ");
            PrintLines << mcnHead + momentVerdict(McN, M, QStringLiteral(" kNm "));
            // Vm is q where the moment capacity limits it unreduced (up to 0.75 PvN).
            const QString vm = Vm == q ? CheckCapacityFigure(qi) : force(Vm);
            const QString ratioText = FvFigure(true) + QStringLiteral(" x ") + mcnText + QStringLiteral("/") +
                                      force(M) + QStringLiteral(" = ") + vm + QStringLiteral(" kN");
            if (0.75 * PvN >= Vm) {
                PrintLines << QStringLiteral(" Capacity at notch = ") + ratioText;
            } else if (PvN > F) {
                PrintLines << QStringLiteral("Raw connection capacity at notch = ") + ratioText;
                PrintLines << QStringLiteral("As this is more than 0.75P<\\>vn</> reduce M<\\>cn</>");
            } else {
                // The shear alone is at or above the notch's shear capacity: at this load no moment
                // capacity is left (the capacity below is the notch's own). Both figures show it.
                const TPairDecimals d = ShowPair(F, FvDecimals(), PvN, ConnForceDecimals(PvN));
                PrintLines << QStringLiteral("F<\\>v</> = ") + Fx(F, d.larger) +
                                  QStringLiteral(" kN >= P<\\>vN</> = ") + Fx(PvN, d.smaller) +
                                  QStringLiteral(" kN: no moment capacity remains at the notch");
            }
        }
        const VerdictText reduce = CheckCapacityAgainstFv(qi);
        PrintLines << QStringLiteral("Reduce load capacity to ") + reduce.figure + QStringLiteral(" kN") +
                          reduce.mark + reduce.named + kGovMark;
        PrintLines << QStringLiteral("Resulting moment at notch = ") + CheckCapacityFigure(qi, true) + arm +
                          force(Mq) + QStringLiteral(" kNm ");
        // The moment at the capacity q is carried by construction: its mark stands only where q
        // carries the factored shear (an "OK" under a failing capacity would read as a pass).
        const bool qCarries = Carries(q, F);
        if (unreducedAtQ) {
            PrintLines << mcnHead + (qCarries ? momentVerdict(McN, Mq, QStringLiteral(" kNm "))
                                              : mcnText + QStringLiteral(" kNm "));
        } else {
            PrintLines << QStringLiteral("Reduced moment capacity at notch, M<\\>cN</> = "
                                         "1.5p<\\>y</>.Z<\\>N</><`>(1-(F<\\>v</>/P<\\>vN</>)<2>)");
            PrintLines << QStringLiteral(" M<\\>cN</> = 1.5 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                              znText + QStringLiteral(" x <`>(1 - (") + CheckCapacityFigure(qi) +
                              QStringLiteral("/") + force(PvN) + QStringLiteral(")<2>)/1000 = ") +
                              (qCarries ? momentVerdict(McNr, Mq, QStringLiteral(" kNm"))
                                        : force(McNr) + QStringLiteral(" kNm"));
        }
        Ult[5] = q;
        return q;
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Connection check error"),
                        QStringLiteral("Error calculating beam notch capacity : ") +
                            QString::fromUtf8(e.what()),
                        QString::number(Id()) + QStringLiteral(": ") + Data.Location);
        return 0;
    }
}

void TBaseConnect::CheckNotchStability()
{
    try {
        const bool restrained = Data.BeamNo > 0 && SendToMain(Msg::wmGetBeamRestCond, Data.BeamNo) == 1;
        const QString unrestrained = QStringLiteral(
            "Beam is not restrained against lateral torsional buckling: further check required");
        PrintLines << SpacerLine()
                   << BlockStart(3) + QStringLiteral("<e>Check 6: Local stability of notched beam");
        if (Data.ConnTo != cnBeamWeb) {
            PrintLines << QStringLiteral("Not applicable");
            Ult[6] = kUltNA;
        } else if (restrained) {
            // Limits of a notched restrained beam (P212, after Cheng, Yura and Johnson).
            const TStlSection& b = *BeamStlSec;
            const double D = AsGiven(b.Depth);
            const double dl = Data.NDB != 0 ? D / 5 : D / 2;
            const double c = D / AsGiven(b.WebT);
            const bool s355 = BeamGrade == TStlGrade::S355;
            double Ll = D;
            if (s355 ? c > 48 : c > 54.3)
                Ll = D * (s355 ? 110000.0 : 160000.0) / (c * c * c);
            Notch.lengthLimit = Ll;
            Notch.depthLimit = dl;
            PrintLines << QStringLiteral("Beam is restrained against lateral torsional buckling");
            const QString limits =
                ConnDimStr(Ll) + QStringLiteral(" x ") + ConnDimStr(dl) + QStringLiteral("mm: ");
            if (Ll >= Data.NL && dl >= Data.NDT && dl > Data.NDB) {
                PrintLines << QStringLiteral("Notch dimensions are within Check 6 limits of ") + limits +
                                  QStringLiteral("no further check required");
                Ult[6] = kUltSatisfied;
            } else {
                PrintLines << QStringLiteral("Notch dimensions are outside Check 6 limits of ") + limits +
                                  QStringLiteral("further checking required");
                Ult[6] = kUltFurtherCheck;
            }
        } else {
            PrintLines << unrestrained;
            Ult[6] = kUltFurtherCheck;
        }
        PrintLines << SpacerLine()
                   << BlockStart(3) + QStringLiteral("<e>Check 7: Overall stability of notched beam");
        if (Data.ConnTo != cnBeamWeb) {
            PrintLines << QStringLiteral("Not applicable");
            Ult[7] = kUltNA;
        } else if (restrained) {
            PrintLines << QStringLiteral("Not applicable: check required where beam is not restrained");
            Ult[7] = kUltNA;
        } else {
            PrintLines << unrestrained;
            Ult[7] = kUltFurtherCheck;
        }
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Connection check error"),
                        QStringLiteral("Error checking local stability of notched beam: ") +
                            QString::fromUtf8(e.what()),
                        {});
    }
}

} // namespace vt
