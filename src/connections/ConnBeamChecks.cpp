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
// The notch check's loads, moments and capacities: four figures, each value printed the same in
// every line that uses it.
QString Fig(double v)
{
    return ConnLoadStr(v);
}
} // namespace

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
    const double D = b.Depth, t = b.WebT, py = BeamPy, Ke = BeamKe, F = FactLoad;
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

    QString remarkV, remarkR;
    if (Pr >= Pv)
        remarkV = QStringLiteral(" (F<\\>v</>") +
                  (F > 0.75 * Pv ? QStringLiteral(">") : QStringLiteral("<=")) +
                  QStringLiteral("0.75P<\\>v</>)");
    else
        remarkR = QStringLiteral(" (F<\\>v</>") +
                  (F > 0.75 * Pr ? QStringLiteral(">") : QStringLiteral("<=")) +
                  QStringLiteral("0.75P<\\>r</>)");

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
    PrintLines << QStringLiteral("  A<\\>v</> = ") + area + QStringLiteral(" = ") + Fx(Av, 0) +
                      QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(Av, 0) +
                      QStringLiteral("/1000 = ") + FvCapStr(Pv) + QStringLiteral(" kN") +
                      (F > 0 ? CapOKif(Pv) + remarkV : QString()) +
                      (Pvnet >= Pv && Pr >= Pv ? kGovMark : QString());
    AddSpacedPrintLine(BlockStart(3) + QStringLiteral("Plain shear capacity net, P<\\>v,net</> = ") +
                       QStringLiteral("0.7.p<\\>y</>.K<\\>e</>") + QStringLiteral("A<\\>v,net</> (") +
                       BeamGradeName() + QStringLiteral(": K<\\>e</> = ") + Fx(Ke, 1) + QStringLiteral(")"));
    PrintLines << QStringLiteral("  A<\\>v,net</> = ") + Fx(Av, 0) + QStringLiteral(" - (") + Num(n) +
                      QStringLiteral(" x ") + Num(Dh) + QStringLiteral(" x ") + Fx(t, 1) +
                      QStringLiteral(") = ") + Fx(Avnet, 0) + QStringLiteral(" mm<2>");
    PrintLines << QStringLiteral("  P<\\>v,net</> = 0.7 x ") + Fx(Avnet, 0) + QStringLiteral(" x ") +
                      Fx(Ke, 1) + QStringLiteral(" x ") + Fx(py, 0) + QStringLiteral("/1000 = ") +
                      FvCapStr(Pvnet) + QStringLiteral(" kN") +
                      (F > 0 ? CapOKif(Pvnet) + remarkV : QString()) +
                      (Pv > Pvnet && Pr >= Pvnet ? kGovMark : QString());
    if (block) {
        AddSpacedPrintLine(
            QStringLiteral("Block shear capacity of beam web, P<\\>r</> = "
                           "0.6.p<\\>y</>.t<\\>w</>(L<\\>v</> + K<\\>e</>(L<\\>t</> - k.D<\\>h</>)  "
                           "<r>[6.2.4]"));
        PrintLines << QStringLiteral("  P<\\>r</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") + Fx(t, 1) +
                          QStringLiteral(" x (") + ConnTrimStr(Lv) + QStringLiteral(" + ") + Fx(Ke, 1) +
                          QStringLiteral(" x (") + Fx(Lt, 0) + QStringLiteral(" - 0.5 x ") + Num(Dh) +
                          QStringLiteral("))/1000 = ") + FvCapStr(Pr) + QStringLiteral(" kN") +
                          (F > 0 ? CapOKif(Pr) + remarkR : QString()) +
                          (Pv > Pr && Pvnet > Pr ? kGovMark : QString());
    }
    return cap;
}

double TBaseConnect::MomCapAtNotch()
{
    const TStlSection& b = *BeamStlSec;
    const double D = b.Depth, B = b.Width, t = b.WebT, T = b.FlangeT;
    if (Data.NDT == 0 && Data.NDB == 0) {
        Zn = b.ZMajor;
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
        const double D = b.Depth, t = b.WebT, py = BeamPy, F = FactLoad;
        const double Av = BeamWebArea(D, t, Data.NDT, Data.NDB);
        const double PvN = 0.6 * py * Av / 1000;
        const QString areaText =
            Data.NDB != 0 ? QStringLiteral("0.9 x (") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
                                QStringLiteral(" - ") + Num(Data.NDB) + QStringLiteral(") x ") + Fx(t, 1)
                          : QStringLiteral("(") + Fx(D, 1) + QStringLiteral(" - ") + Num(Data.NDT) +
                                QStringLiteral(") x ") + Fx(t, 1);
        AddSpacedPrintLine(QStringLiteral("Shear capacity at notch, P<\\>vN</> = 0.6.p<\\>y</>.A<\\>v</>"));
        // PvN is checked against Fv: printed with the digits that tell them apart, the same in
        // every line that uses it.
        const QString pvnText = SteelNumberStr(PvN, FvCapDecimals(PvN, 1, ConnLoadDecimals(PvN)));
        QString pvLine = QStringLiteral("  P<\\>v,N</> = 0.6 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                         areaText + QStringLiteral("/1000 = ") + pvnText + QStringLiteral(" kN");
        if (F > 0)
            pvLine += QStringLiteral(" (F<\\>v</>") +
                      (F > 0.75 * PvN ? QStringLiteral(">") : QStringLiteral("<=")) +
                      QStringLiteral("0.75P<\\>vN</>)") + CapOKif(PvN);
        PrintLines << pvLine;

        const double a = (Data.NL + Data.EndCl) / 1000.0; // lever arm, m
        const double McN = MomCapAtNotch();
        const double Vm = a > 0 ? McN / a : PvN;
        Notch.PvN = PvN;
        Notch.McN = McN;
        Notch.Vm = Vm;
        const QString arm = QStringLiteral(" x (") + Num(Data.NL) + QStringLiteral("+") + Num(Data.EndCl) +
                            QStringLiteral(")/1000 = ");
        // The moment capacity at the notch and the moment it is checked against, each with the
        // digits that tell them apart.
        const auto momentPair = [&](double M) {
            return PairDecimals(M, ConnLoadDecimals(M), McN, ConnLoadDecimals(McN));
        };
        const auto mcnText = [&](int decimals) {
            return QStringLiteral("Moment capacity at notch, M<\\>cN</> = p<\\>y</>.Z<\\>N</> = ") +
                   Fx(py, 0) + QStringLiteral(" x ") + SteelPropStr(Zn) + QStringLiteral("/1000 = ") +
                   SteelNumberStr(McN, decimals) + QStringLiteral(" kNm ");
        };
        if (F > 0) {
            const double M = F * a;
            const VerdictFigureDecimals dec = momentPair(M);
            PrintLines << QStringLiteral("Moment at notch = ") + Fig(F) + arm +
                              SteelNumberStr(M, dec.demand) + QStringLiteral(" kNm ");
            PrintLines << mcnText(dec.capacity) + PassMark(McN, M);
            const QString ratio = Fig(F) + QStringLiteral(" x ") + Fig(McN) + QStringLiteral("/") + Fig(M) +
                                  QStringLiteral(" = ") + Fig(Vm) + QStringLiteral(" kN");
            if (0.75 * PvN >= Vm) {
                PrintLines << QStringLiteral(" Capacity at notch = ") + ratio;
            } else if (PvN > F) {
                PrintLines << QStringLiteral("Raw connection capacity at notch = ") + ratio;
                PrintLines << QStringLiteral("As this is more than 0.75P<\\>vn</> reduce M<\\>cn</>");
            } else {
                PrintLines << QStringLiteral("Reduced moment capacity at notch, M<\\>cN</> = 0 kNm");
            }
        }

        // The largest load, in tenths of a kN below min(PvN, Vm), whose moment at the notch the
        // (reduced) moment capacity carries: 1.5 py Zn sqrt(1 - (Fv/PvN)^2) above 0.75 PvN (P212).
        long tenths = static_cast<long>(std::trunc(10 * std::min(PvN, Vm)));
        double q = 0, M = 0, McNr = McN;
        while (tenths > 0) {
            --tenths;
            q = tenths / 10.0;
            M = q * a;
            McNr = q > 0.75 * PvN ? 1.5 * McN * std::sqrt(std::max(0.0, 1 - (q / PvN) * (q / PvN))) : McN;
            if (q <= PvN && McNr > M)
                break;
        }
        if (tenths <= 0) {
            q = 0;
            M = 0;
            McNr = McN;
        }
        const QString qText = SteelNumberStr(q, FvCapDecimals(q, 1, ConnLoadDecimals(q)));
        PrintLines << QStringLiteral("Reduce load capacity to ") + qText + QStringLiteral(" kN") +
                          CapOKif(q) + kGovMark;
        const VerdictFigureDecimals dec =
            0.75 * PvN >= q || !(PvN > F)
                ? momentPair(M)
                : PairDecimals(M, ConnLoadDecimals(M), McNr, ConnForceDecimals(McNr));
        PrintLines << QStringLiteral("Resulting moment at notch = ") + qText + arm +
                          SteelNumberStr(M, dec.demand) + QStringLiteral(" kNm ");
        if (0.75 * PvN >= q) {
            PrintLines << mcnText(dec.capacity) + PassMark(McN, M);
        } else if (PvN > F) {
            // The root is steep near Fv = PvN: where the capacity prints more digits, PvN as a figure
            // of it prints more too, so that the figures give the printed capacity.
            const int extra = dec.capacity - ConnForceDecimals(McNr);
            const QString pvnFigure =
                extra > 0 ? SteelNumberStr(PvN, ConnLoadDecimals(PvN) + extra + 1) : pvnText;
            PrintLines << QStringLiteral("Reduced moment capacity at notch, M<\\>cN</> = "
                                         "1.5p<\\>y</>.Z<\\>N</><`>(1-(F<\\>v</>/P<\\>vN</>)<2>)");
            PrintLines << QStringLiteral(" M<\\>cN</> = 1.5 x ") + Fx(py, 0) + QStringLiteral(" x ") +
                              SteelPropStr(Zn) + QStringLiteral(" x <`>(1 - (") + qText +
                              QStringLiteral("/") + pvnFigure + QStringLiteral(")<2>)/1000 = ") +
                              ConnFixedStr(McNr, dec.capacity) + QStringLiteral(" kNm") + PassMark(McNr, M);
        } else {
            q = 0;
            PrintLines << QStringLiteral("Reduced moment capacity at notch, M<\\>cN</> = 0 kNm");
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
            const double D = b.Depth;
            const double dl = Data.NDB != 0 ? D / 5 : D / 2;
            const double c = D / b.WebT;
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
