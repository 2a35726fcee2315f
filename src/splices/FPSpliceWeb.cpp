// The flange-plate splice's web stages: shear and block shear of the two web plates and the
// eccentric web bolt line, which give the splice's shear capacity (BS 5950-1:2000 4.2.3, 6.2.3,
// 6.2.4, Tables 30 and 32).

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/FPSpliceCalc.h"
#include "splices/FPSpliceText.h"
#include "splices/SpliceFormats.h"
#include "splices/VTFPSplice.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace vt
{

namespace
{

// A shear area as it is (2 x 0.9 x h x t, less whole holes: on tenths of a mm²), grouped as the
// other areas.
QString shearArea(double v)
{
    return FloatToStrTrim(1, CurrentNumberLocale().decimalSeparator == QLatin1Char('.'), v);
}

} // namespace

using namespace fpsplice;

void TVTFPSplice::FPCheckWebPlates()
{
    try {
        TFPSpliceData& d = Data();
        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        const double V = d.SFDes;
        WebPlateInput in;
        in.wid = d.FPWPWid;
        in.ht = d.FPWPHt;
        in.thk = d.FPWPThk;
        in.boltDiam = d.FPWPBoltDiam;
        in.pairs = d.FPWPBoltPairs;
        in.vPitch = d.FPWPBoltVPitch;
        in.hPitch = d.FPWPBoltHPitch;
        const WebPlateShear s = WebPlates(in);
        const QString ke = splfmt::F1(1.2);
        // The design shear and the two capacities checked against it (shear, block shear), with the
        // digits that tell them apart.
        const int vOwn = splfmt::ADecimals(V);
        const VerdictFigureDecimals gv = beam ? splfmt::VerdictDigits(V, vOwn, s.Vc, splfmt::ADecimals(s.Vc))
                                              : VerdictFigureDecimals{vOwn, splfmt::ADecimals(s.Vc)};
        const VerdictFigureDecimals gr = beam ? splfmt::VerdictDigits(V, vOwn, s.Pr, splfmt::BDecimals(s.Pr))
                                              : VerdictFigureDecimals{vOwn, splfmt::BDecimals(s.Pr)};
        // A capacity alike to the design shear to the last digit printable says which side it takes.
        const auto tie = [&](float capacity, const VerdictFigureDecimals& g) {
            return beam ? splfmt::TieNote(V, capacity, {std::max(g.demand, vOwn), g.capacity}) : QString();
        };
        const int vDec = std::max(gv.demand, gr.demand);
        if (beam && vDec > vOwn)
            AskDesignDecimals(-1, vDec);

        PrintLines << QStringLiteral("<h>Web plates");
        if (beam)
            PrintLines << QString()
                       << QStringLiteral("Check splice with SF = ") + splfmt::Fn(V, vDec) +
                              QStringLiteral(" kN");
        PrintLines << QString();
        // The shear areas as they are (2 x 0.9 x h x t, less whole holes: on tenths of a mm²), so that
        // the capacities worked from them give their printed results.
        PrintLines << QStringLiteral("Shear:<!>Gross area, A<\\>v</> = 2 x 0.9 x ") + splfmt::I(d.FPWPHt) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPThk) + QStringLiteral(" = ") +
                          shearArea(s.Av) + QStringLiteral(" mm<2>") + QStringLiteral(" <r>[\u00A74.2.3]")
                   << QStringLiteral(" (2 plates)<!>Net area, A<\\>v,net</> = ") + shearArea(s.Av) +
                          QStringLiteral(" - (2 x ") + splfmt::I(d.FPWPBoltPairs) + QStringLiteral(" x ") +
                          splfmt::I(s.Dh) + QStringLiteral(" x ") + splfmt::I(d.FPWPThk) +
                          QStringLiteral(") = ") + shearArea(s.Avn) + QStringLiteral(" mm<2>");
        const bool shearOK = s.Vc >= V;
        if (s.netGoverns) {
            PrintLines << QStringLiteral("<!>As A<\\>v,net</> < 0.85A<\\>v</>/K<\\>e</> (") +
                              splfmt::N0(s.Alim) + QStringLiteral(" , K<\\>e</> = ") + ke +
                              QStringLiteral("), net area, A<\\>v</> must be used <r>[\u00A76.2.3]")
                       << QStringLiteral(
                              "<!>Shear capacity = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</> = 0.7 x ") +
                              splfmt::F0(s.pyw) + QStringLiteral(" x ") + ke + QStringLiteral(" x ") +
                              shearArea(s.Avn) + QStringLiteral("/1000 = ") + splfmt::Fn(s.Vc, gv.capacity) +
                              QStringLiteral(" kN") + OKFailText(shearOK) + tie(s.Vc, gv) +
                              QStringLiteral(" <r>[\u00A76.2.3]");
            qShearCap = QStringLiteral("plate net shear capacity");
        } else {
            PrintLines << QStringLiteral("<!>As A<\\>v,net</> >= 0.85A<\\>v</>/K<\\>e</> (") +
                              splfmt::N0(s.Alim) + QStringLiteral(" , K<\\>e</> = ") + ke +
                              QStringLiteral("), gross area, A<\\>v</> can be used <r>[\u00A76.2.3]")
                       << QStringLiteral("<!>Shear capacity = 0.6.p<\\>y</>.A<\\>v</> = 0.6 x ") +
                              shearArea(s.Av) + QStringLiteral(" x ") + splfmt::F0(s.pyw) +
                              QStringLiteral("/1000 = ") + splfmt::Fn(s.Vc, gv.capacity) +
                              QStringLiteral(" kN") + OKFailText(shearOK) + tie(s.Vc, gv) +
                              QStringLiteral(" <r>[\u00A74.2.3]");
            qShearCap = QStringLiteral("plate shear capacity");
        }
        SFUlt = s.Vc;
        if (beam && !shearOK)
            AddFailMode(fmSpliceShear);

        // Block shear of both plates, 6.2.4, one line of bolts (k = 0.5).
        EndClrWebPlate = s.endClr;
        EdgeClrWebPlate = s.edgeClr;
        if (!(s.Pr >= SFUlt)) {
            SFUlt = s.Pr;
            qShearCap = QStringLiteral("plate block shear capacity");
        }
        const bool blockOK = s.Pr >= V;
        // The shear and tension faces with the digits the printed capacity needs (232.5, not 233).
        const double factor = 2 * 0.6 * s.pyw * d.FPWPThk / 1000.0, dh = s.Dh;
        const std::vector<int> faces = FormulaFigureDecimals(
            {s.Lv, s.Lt}, {0, 1},
            [factor, dh](const std::vector<double>& x) { return factor * (x[0] + 1.2 * (x[1] - 0.5 * dh)); },
            s.Pr, gr.capacity);
        PrintLines << QString()
                   << QStringLiteral("Plate block shear:<!>2 x 0.6 x ") + splfmt::F0(s.pyw) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPThk) + QStringLiteral(" x [") +
                          splfmt::Fn(s.Lv, faces[0]) + QStringLiteral(" + ") + ke + QStringLiteral(" x (") +
                          splfmt::Fn(s.Lt, faces[1]) + QStringLiteral(" - 0.5 x ") + splfmt::I(s.Dh) +
                          QStringLiteral(")]/1000 = ") + FloatToStrDP(gr.capacity, true, s.Pr) +
                          QStringLiteral(" kN") + OKFailText(blockOK) + tie(s.Pr, gr) +
                          QStringLiteral("   (K<\\>e</> = ") + ke + QStringLiteral("; k = 0.5)");
        if (beam && !blockOK)
            AddFailMode(fmSpliceShear);
    } catch (const std::exception& e) {
        FPStageFailed("FPCheckWebPlates", e);
    }
}

void TVTFPSplice::FPCheckWebBolts()
{
    try {
        TStlSection& sec = *StlSec();
        TFPSpliceData& d = Data();
        const TStlGrade grade = BeamGrade();
        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        const double V = d.SFDes;
        WebBoltInput in;
        in.boltDiam = d.FPWPBoltDiam;
        in.At = BoltTensileArea(d.FPWPBoltDiam);
        in.bolt109 = d.BoltGrade == TBoltGrade::bg109;
        in.beamS355 = grade == TStlGrade::S355;
        in.webT = sec.WebT;
        in.plateThk = d.FPWPThk;
        in.pairs = d.FPWPBoltPairs;
        in.vPitch = d.FPWPBoltVPitch;
        in.hPitch = d.FPWPBoltHPitch;
        in.shear = V;
        const WebBoltGroup g = WebBolts(in);
        QString govText;
        switch (g.governs) {
        case WebBoltGov::Shear:
            govText = QStringLiteral("bolt shear resistance");
            break;
        case WebBoltGov::PlateBearing:
            govText = QStringLiteral("bolt bearing on web plates");
            break;
        case WebBoltGov::WebBearing:
            govText = QStringLiteral("bolt bearing on beam web");
            break;
        }
        const auto mark = [&](float x) { return x == g.Pw ? GovMark() : QString(); };
        // Under a shear, the governing bolt capacity and the load on the outermost bolts checked
        // against it are printed with the digits that tell them apart; the bolt loads v and w that
        // give that load follow it.
        VerdictFigureDecimals vf{splfmt::ADecimals(g.u), splfmt::BDecimals(g.Pw)};
        if (V > 0)
            vf = splfmt::VerdictDigits(g.u, vf.demand, g.Pw, vf.capacity);
        const bool moreCapacity = vf.capacity != splfmt::BDecimals(g.Pw);
        const bool moreLoad = vf.demand != splfmt::ADecimals(g.u);
        const auto capacityText = [&](float x) {
            return moreCapacity && x == g.Pw ? splfmt::Fn(x, vf.capacity) : splfmt::B(x);
        };
        const auto loadDecimals = [&](double x) {
            return moreLoad ? std::max(vf.demand, splfmt::ADecimals(x)) : splfmt::ADecimals(x);
        };
        const QString nw = splfmt::I(d.FPWPBoltPairs);

        PrintLines << QString();
        PrintLines << QStringLiteral("Bolts:<!>M") + splfmt::I(d.FPWPBoltDiam) + QStringLiteral(" ") +
                          d.BoltGradeName() + QStringLiteral(", net CSA ") + splfmt::B(in.At) +
                          QStringLiteral(" mm<2>, p<\\>s</> = ") + splfmt::B(g.ps) +
                          QStringLiteral(" N/mm<2>, p<\\>bs</> = ") + BearingStrengthsText(grade) +
                          QStringLiteral(" <r>[Tables 30/32]");
        AddSpacedPrintLine(QStringLiteral("<!>Shear capacity per bolt = 2 x ") + splfmt::B(in.At) +
                           QStringLiteral(" x ") + splfmt::I(g.ps) + QStringLiteral("/1000 = ") +
                           capacityText(g.Psw) + QStringLiteral(" kN (double shear)") + mark(g.Psw));
        PrintLines << QStringLiteral("<!>Web plate bearing capacity per bolt: 2 x ") + splfmt::I(d.FPWPThk) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPBoltDiam) + QStringLiteral(" x ") +
                          splfmt::F0(460) + QStringLiteral("/1000 = ") + capacityText(g.Pbwp) +
                          QStringLiteral(" kN") + mark(g.Pbwp)
                   << QStringLiteral("<!>Beam web bearing capacity per bolt: ") + splfmt::I(d.FPWPBoltDiam) +
                          QStringLiteral(" x ") + splfmt::F1(sec.WebT) + QStringLiteral(" x ") +
                          splfmt::F0(g.pbs) + QStringLiteral("/1000 = ") + capacityText(g.Pbw) +
                          QStringLiteral(" kN") + mark(g.Pbw);

        // The shear, the modulus of the bolt line and the loads on a bolt with the digits their
        // results need (20.62 and 18.90 would not give the 28.0 of 28.04; 55/36.7 would not give the
        // 1.500 of 55/36.667). Per kN of shear (no load given) the loads on a bolt are fractions, in
        // four figures at least.
        const QString e = splfmt::T(g.e);
        const double bolts = d.FPWPBoltPairs, eMm = ParseFloatStr(e);
        const double modulusExact = bolts * (bolts + 1) * d.FPWPBoltVPitch / 6.0;
        const double capacity = g.capacity;
        const auto cDecimals = [](double x) { return splfmt::CDecimals(x); };
        FigureSheet sheet;
        const int iZb = sheet.add(g.Zb, splfmt::BDecimals(g.Zb));
        sheet.formula(iZb, {}, [modulusExact](const std::vector<double>&) { return modulusExact; });
        int iV = -1, iv = -1, iw = -1, iu = -1, iPw = -1;
        if (V > 0) {
            iV = sheet.add(V, splfmt::ADecimals(V));
            iv = sheet.add(g.v, loadDecimals(g.v));
            iw = sheet.add(g.w, loadDecimals(g.w));
            iu = sheet.add(g.u, loadDecimals(g.u));
            sheet.formula(iv, {iV}, [bolts](const std::vector<double>& x) { return x[0] / bolts; });
            sheet.formula(iw, {iV, iZb}, [eMm](const std::vector<double>& x) { return x[0] * eMm / x[1]; });
        } else {
            // Per kN of shear: 1.00/n and 1.00 x e/Zb, the net load from them, and the capacity the
            // bolt's resistance over the net load.
            iv = sheet.add(g.v, cDecimals(g.v));
            iw = sheet.add(g.w, cDecimals(g.w));
            iu = sheet.add(g.u, cDecimals(g.u));
            iPw = sheet.add(g.Pw, splfmt::ADecimals(g.Pw));
            const int iCap = sheet.add(capacity, splfmt::ADecimals(capacity));
            sheet.formula(iv, {}, [bolts](const std::vector<double>&) { return 1.0 / bolts; });
            sheet.formula(iw, {iZb}, [eMm](const std::vector<double>& x) { return eMm / x[0]; });
            sheet.formula(iCap, {iPw, iu}, [](const std::vector<double>& x) { return x[0] / x[1]; });
        }
        sheet.formula(iu, {iv, iw},
                      [](const std::vector<double>& x) { return std::sqrt(x[0] * x[0] + x[1] * x[1]); });
        sheet.settle();
        // The net load per kN is the load on the outermost bolt per kN of shear: r1.
        const auto load = [&](double x) {
            const int at = x == g.v ? iv : x == g.w ? iw : x == g.u || (!(V > 0) && x == g.r1) ? iu : -1;
            return splfmt::Fn(x, at >= 0 ? sheet.decimals(at) : loadDecimals(x));
        };
        const QString zb = FloatToStrDP(sheet.decimals(iZb), true, g.Zb);
        const QString modulus = QStringLiteral("<!>Modulus of web bolt group = n(n + 1)p/6 = ") + nw +
                                QStringLiteral(" x ") + splfmt::I(d.FPWPBoltPairs + 1) +
                                QStringLiteral(" x ") + splfmt::I(d.FPWPBoltVPitch) +
                                QStringLiteral("/6 = ") + zb + QStringLiteral(" mm");
        const QString root = RootSign() + QStringLiteral("(") + load(g.v) + QStringLiteral("<2> + ") +
                             load(g.w) + QStringLiteral("<2>) = ") + load(g.u) + QStringLiteral(" kN");
        if (V > 0) {
            const QString shear = splfmt::Fn(V, sheet.decimals(iV));
            PrintLines << QString()
                       << QStringLiteral("Load per bolt<!>Shear on each bolt = ") + shear +
                              QStringLiteral("/") + nw + QStringLiteral(" = ") + load(g.v) +
                              QStringLiteral(" kN");
            AddSpacedPrintLine(modulus);
            PrintLines << QStringLiteral("<!>Moment load on outermost bolts = ") + shear +
                              QStringLiteral(" x ") + e + QStringLiteral("/") + zb + QStringLiteral(" = ") +
                              load(g.w) + QStringLiteral(" kN")
                       << QString()
                       << QStringLiteral("<!>Load on outermost bolts = ") + root + OKFailText(g.Pw >= g.u) +
                              splfmt::TieNote(g.u, g.Pw, {sheet.decimals(iu), vf.capacity});
        } else {
            AddSpacedPrintLine(modulus);
            PrintLines << QStringLiteral("<!>Shear on outermost bolts per kN SF = 1.00/") + nw +
                              QStringLiteral(" = ") + load(g.v) + QStringLiteral(" kN")
                       << QStringLiteral("<!>Moment load on outermost bolts per kN SF = 1.00 x ") + e +
                              QStringLiteral("/") + zb + QStringLiteral(" = ") + load(g.w) +
                              QStringLiteral(" kN")
                       << QStringLiteral("<!>Net load per bolt per kN shear = ") + root;
            AddSpacedPrintLine(QStringLiteral("<!>Bolt group shear capacity = ") +
                               splfmt::Fn(g.Pw, sheet.decimals(iPw)) + QStringLiteral("/") + load(g.r1) +
                               QStringLiteral(" = ") + splfmt::A(capacity) + QStringLiteral(" kN"));
        }
        if (!(capacity >= SFUlt)) {
            SFUlt = capacity;
            qShearCap = govText;
        }
        fQASpliceSFCapac = splfmt::C(SFUlt);
        if (beam && !(g.Pw >= g.u))
            AddFailMode(fmSpliceShear);
    } catch (const std::exception& e) {
        FPStageFailed("FPCheckWebBolts", e);
    }
}

} // namespace vt
