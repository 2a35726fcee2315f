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

    // The 0.75 P note compares Fv with 0.75 Pv, or 0.75 Pr where the block shear capacity is less
    // than Pv: it stands on the line of the capacity it compares, and names it.
    const bool noteOnPr = Pr < Pv;
    FigureSheet s(ConnPrintedFigure);
    const ShearFigureIds sh = AddShearFigures(s, Av, 0, n * Dh * t, py, Ke,
                                              CapNoteDecimals(Pv, 1, ConnForceDecimals(Pv), !noteOnPr),
                                              FvCapDecimals(Pvnet, 1, ConnForceDecimals(Pvnet)));
    const int prDec = CapNoteDecimals(Pr, 1, ConnForceDecimals(Pr), noteOnPr);
    s.settle(kFigureDigits);
    const auto fig = [&s](int i) { return ConnFixedStr(s.value(i), s.decimals(i)); };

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
    PrintLines << QStringLiteral("  A<\\>v</> = ") + area + QStringLiteral(" = ") + fig(sh.Av) +
                      QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + fig(sh.Av) +
                      QStringLiteral("/1000 = ") + fig(sh.Pv) + QStringLiteral(" kN") +
                      (F > 0
                           ? CapOKif(Pv) + (noteOnPr ? QString() : ShearNote(Pv, QStringLiteral("P<\\>v</>")))
                           : QString()) +
                      (Pvnet >= Pv && Pr >= Pv ? kGovMark : QString());
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity net, P<\\>v,net</> = ") +
                       QStringLiteral("0.7.p<\\>y</>.K<\\>e</>") + QStringLiteral("A<\\>v,net</> (") +
                       BeamGradeName() + QStringLiteral(": K<\\>e</> = ") + Fx(Ke, 1) + QStringLiteral(")"));
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + fig(sh.Av) + QStringLiteral(" - (") + Num(n) +
                      QStringLiteral(" x ") + Num(Dh) + QStringLiteral(" x ") + Fx(t, 1) +
                      QStringLiteral(") = ") + fig(sh.Avnet) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + fig(sh.Avnet) + QStringLiteral(" x ") +
                      Fx(Ke, 1) + QStringLiteral(" x ") + Fx(py, 0) + QStringLiteral("/1000 = ") +
                      fig(sh.Pvnet) + QStringLiteral(" kN") + (F > 0 ? CapOKif(Pvnet) : QString()) +
                      (Pv > Pvnet && Pr >= Pvnet ? kGovMark : QString());
    if (block) {
        AddSpacedPrintLine(
            QStringLiteral("Block shear capacity of beam web, P<\\>r</> = "
                           "0.6.p<\\>y</>.t<\\>w</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - k.D<\\>h</>)  "
                           "<r>[6.2.4]"));
        PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(t, 1) +
                          QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") + Fx(Ke, 1) +
                          QStringLiteral(" x (") + Fx(Lt, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                          QStringLiteral("))/1000 = ") + ConnFixedStr(Pr, prDec) + QStringLiteral(" kN") +
                          (F > 0 ? CapOKif(Pr) +
                                       (noteOnPr ? ShearNote(Pr, QStringLiteral("P<\\>r</>")) : QString())
                                 : QString()) +
                          (Pv > Pr && Pvnet > Pr ? kGovMark : QString());
        // An end shear that acts up (the beam end lifting under a pattern) pushes the web down on the
        // bolts: the block tears from the lowest bolt to the bottom edge (a bottom notch, or the
        // beam's bottom), not to the top. Where that edge is the nearer, the upward shear is
        // checked against its own block; a shortfall lowers the check's capacity in the sense of
        // the end shear checked, in proportion (the pattern's upward over its checked shear).
        const double up = upwardLoad_ < 0 ? -upwardLoad_ : (reversal_ < 0 ? -reversal_ : 0.0);
        const double eb = WebBottomEdgeDist();
        if (up > 0 && eb < WebTopEdgeDist()) {
            const double LvUp = eb + (n - 1) * p;
            const double PrUp = ((Lt - 0.5 * Dh) * Ke + LvUp) * 0.6 * py * t / 1000;
            const double capUp = std::max(0.0, std::min({Pv, Pvnet, PrUp}));
            const bool holds = Carries(capUp, up);
            PrintLines << QStringLiteral("  Upward end shear ") + ConnLoadStr(up) +
                              QStringLiteral(
                                  " kN: block from the lowest bolt to the bottom edge, L<\\>v</> = ") +
                              ConnTrimStr(eb) + QStringLiteral(" + ") + Num(n - 1) + QStringLiteral(" x ") +
                              Num(p) + QStringLiteral(" = ") + ConnTrimStr(LvUp) + QStringLiteral(" mm");
            PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                              Fx(t, 1) + QStringLiteral(" x (") + ConnTrimStr(LvUp) + QStringLiteral(" + ") +
                              Fx(Ke, 1) + QStringLiteral(" x (") + Fx(Lt, 0) + QStringLiteral(" - 0.5 x ") +
                              Num(Dh) + QStringLiteral("))/1000 = ") + ConnFixedStr(PrUp, 2) +
                              QStringLiteral(" kN") +
                              (holds ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"));
            if (!holds && F > 0) {
                const double scaled = capUp * F / up;
                Ult[4] = std::min(Ult[4], scaled);
                if (up != F)
                    PrintLines << QStringLiteral("  Capacity at bolt line for the end shear checked: ") +
                                      ConnFixedStr(capUp, 2) + QStringLiteral(" x ") +
                                      FvText(ConnLoadDecimals(F)) + QStringLiteral("/") + ConnLoadStr(up) +
                                      QStringLiteral(" = ") + ConnFixedStr(scaled, 2) + QStringLiteral(" kN");
                return Ult[4];
            }
        }
    }
    return cap;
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
        // is printed as the capacity, to the same digits (not told apart from itself).
        const double McNq = q > 0.75 * PvN ? McNr : McN;
        const bool momentAtCapacity = Carries(McNq, q * a) && Carries(q * a, McNq);
        const double Mq = momentAtCapacity ? McNq : q * a;
        // The capacity q is the notch's whatever load is entered: its moment capacity is the one q
        // leaves (q is below PvN, so the reduced capacity has a value).
        const bool unreducedAtQ = 0.75 * PvN >= q;
        const bool reducedAtQ = !unreducedAtQ;

        // Every figure with the digits its result needs, each value printed the same in every line
        // that uses it: PvN (against Fv and 0.75 Fv), Zn, McN (against each moment it is checked
        // against), the load and the moment at the notch, the load capacity q and its moment.
        FigureSheet sh(ConnPrintedFigure);
        const int pvn = sh.add(PvN, CapNoteDecimals(PvN, 1, ConnLoadDecimals(PvN), F > 0));
        int znDec = 0;
        for (double z = std::fabs(Zn); z >= 10.0 && znDec > -5; z /= 10.0)
            --znDec;
        const int zn = sh.add(Zn, std::max(0, 4 + znDec));
        const int mcn = sh.add(McN, ConnLoadDecimals(McN));
        sh.formula(mcn, {zn}, [py](const std::vector<double>& v) { return py * v[0] / 1000; });
        const auto pairWith = [&](int demand, int capacity) {
            const VerdictFigureDecimals d = PairDecimals(sh.value(demand), sh.decimals(demand),
                                                         sh.value(capacity), sh.decimals(capacity));
            sh.atLeast(demand, d.demand);
            sh.atLeast(capacity, d.capacity);
        };
        const int f = sh.add(F, FvDecimals(ConnLoadDecimals(F)));
        const int m = sh.add(F * a, ConnLoadDecimals(F * a));
        const int vm = sh.add(Vm, ConnLoadDecimals(Vm));
        const bool ratio = 0.75 * PvN >= Vm || PvN > F;
        if (F > 0 && !ratio) {
            // "Fv >= PvN": the figures show it.
            const VerdictFigureDecimals d = PairDecimals(sh.value(pvn), sh.decimals(pvn), F, sh.decimals(f));
            sh.atLeast(pvn, d.demand);
            sh.atLeast(f, d.capacity);
        }
        if (F > 0) {
            pairWith(m, mcn);
            sh.formula(m, {f}, [a](const std::vector<double>& v) { return v[0] * a; });
            if (ratio)
                sh.formula(vm, {f, mcn, m}, [](const std::vector<double>& v) { return v[0] * v[1] / v[2]; });
        }
        const int qi = sh.add(q, FvCapDecimals(q, 1, ConnLoadDecimals(q)));
        const int mq = sh.add(Mq, ConnLoadDecimals(Mq));
        sh.formula(mq, {qi}, [a](const std::vector<double>& v) { return v[0] * a; });
        const int mcnr = sh.add(McNr, ConnForceDecimals(McNr));
        const int capAtQ = unreducedAtQ ? mcn : mcnr;
        if (!momentAtCapacity)
            pairWith(mq, capAtQ);
        if (reducedAtQ) {
            sh.formula(mcnr, {zn, qi, pvn}, [py](const std::vector<double>& v) {
                return 1.5 * py * v[0] * std::sqrt(1 - (v[1] / v[2]) * (v[1] / v[2])) / 1000;
            });
        }
        // The factored shear prints at least as the head of the sheet prints it (the digits that
        // tell it from the capacities so far, q among them).
        if (F > 0)
            sh.atLeast(f, fvDecimals_);
        sh.settle(kFigureDigits);
        // The moment at q and the capacity it equals print to the same digits, so that they read
        // equal (each figure's formula settled again for any digit added).
        for (int pass = 0; momentAtCapacity && pass < 4 && sh.decimals(mq) != sh.decimals(capAtQ); ++pass) {
            const int both = std::max(sh.decimals(mq), sh.decimals(capAtQ));
            sh.atLeast(mq, both);
            sh.atLeast(capAtQ, both);
            sh.settle(kFigureDigits);
        }
        FvDecimals(sh.decimals(f));
        const auto fig = [&sh](int i) { return SteelNumberStr(sh.value(i), sh.decimals(i)); };

        AddSpacedPrintLine(QStringLiteral("Shear capacity at notch, P<\\>vN</> = 0.6.p<\\>y</>.A<\\>v</>"));
        QString pvLine = QStringLiteral("  P<\\>v,N</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                         areaText + QStringLiteral("/1000 = ") + fig(pvn) + QStringLiteral(" kN");
        if (F > 0)
            pvLine += ShearNote(PvN, QStringLiteral("P<\\>vN</>")) + CapOKif(PvN);
        PrintLines << pvLine;
        const QString arm = QStringLiteral(" x (") + Num(Data.NL) + QStringLiteral("+") + Num(Data.EndCl) +
                            QStringLiteral(")/1000 = ");
        const QString mcnLine =
            QStringLiteral("Moment capacity at notch, M<\\>cN</> = p<\\>y</>.Z<\\>N</> = ") + Fx(py, 0) +
            QStringLiteral(" x ") + FloatToStrTrim(sh.decimals(zn), true, Zn) + QStringLiteral("/1000 = ") +
            fig(mcn) + QStringLiteral(" kNm ");
        if (F > 0) {
            const double M = F * a;
            PrintLines << QStringLiteral("Moment at notch = ") + fig(f) + arm + fig(m) +
                              QStringLiteral(" kNm ");
            PrintLines << mcnLine + PassMark(McN, M);
            const QString ratioText = fig(f) + QStringLiteral(" x ") + fig(mcn) + QStringLiteral("/") +
                                      fig(m) + QStringLiteral(" = ") + fig(vm) + QStringLiteral(" kN");
            if (0.75 * PvN >= Vm) {
                PrintLines << QStringLiteral(" Capacity at notch = ") + ratioText;
            } else if (PvN > F) {
                PrintLines << QStringLiteral("Raw connection capacity at notch = ") + ratioText;
                PrintLines << QStringLiteral("As this is more than 0.75P<\\>vn</> reduce M<\\>cn</>");
            } else {
                // The shear alone is at or above the notch's shear capacity: at this load no moment
                // capacity is left (the capacity below is the notch's own).
                PrintLines << QStringLiteral("F<\\>v</> = ") + fig(f) +
                                  QStringLiteral(" kN >= P<\\>vN</> = ") + fig(pvn) +
                                  QStringLiteral(" kN: no moment capacity remains at the notch");
            }
        }
        PrintLines << QStringLiteral("Reduce load capacity to ") + fig(qi) + QStringLiteral(" kN") +
                          CapOKif(q) + kGovMark;
        PrintLines << QStringLiteral("Resulting moment at notch = ") + fig(qi) + arm + fig(mq) +
                          QStringLiteral(" kNm ");
        // The moment at the capacity q is carried by construction: its mark stands only where q
        // carries the factored shear (an "OK" under a failing capacity would read as a pass).
        const bool qCarries = Carries(q, F);
        if (unreducedAtQ) {
            PrintLines << mcnLine + (qCarries ? PassMark(McN, Mq) : QString());
        } else {
            PrintLines << QStringLiteral("Reduced moment capacity at notch, M<\\>cN</> = "
                                         "1.5p<\\>y</>.Z<\\>N</><`>(1-(F<\\>v</>/P<\\>vN</>)<2>)");
            PrintLines << QStringLiteral(" M<\\>cN</> = 1.5 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                              FloatToStrTrim(sh.decimals(zn), true, Zn) + QStringLiteral(" x <`>(1 - (") +
                              fig(qi) + QStringLiteral("/") + fig(pvn) + QStringLiteral(")<2>)/1000 = ") +
                              ConnFixedStr(McNr, sh.decimals(mcnr)) + QStringLiteral(" kNm") +
                              (qCarries ? PassMark(McNr, Mq) : QString());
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
