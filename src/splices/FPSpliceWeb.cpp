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

using namespace fpsplice;

namespace
{

WebBoltInput webBoltInput(const TFPSpliceData& d, const TStlSection& sec, TStlGrade grade)
{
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
    in.shear = d.SFDes;
    return in;
}

// The decimals of a capacity of [B] printed also as the splice's shear capacity or in a working of
// [A]: the more exact of the two.
int bOrA(double v)
{
    return std::max(splfmt::ADecimals(v), splfmt::BDecimals(v));
}

} // namespace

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
        // The web stages' working, once: the plates and the bolt line, whose least is the splice's
        // shear capacity.
        fWebPlates = WebPlates(in);
        fWebBolts = WebBolts(webBoltInput(d, *StlSec(), BeamGrade()));
        fWebWorked = true;
        const WebPlateShear& s = fWebPlates;
        const QString ke = splfmt::F1(1.2);
        const splfmt::ActionFigures& f = Actions();
        // The block shear where it is the splice's shear capacity prints as one figure with it.
        const bool blockGoverns = s.Pr < s.Vc && !(fWebBolts.capacity < s.Pr);
        const int blockDecimals = blockGoverns ? bOrA(s.Pr) : splfmt::BDecimals(s.Pr);
        const auto clause = [&](double capacity, int decimals) {
            return beam ? splfmt::VerdictClause(V, f.decimals(V), capacity, decimals, QStringLiteral(" kN"))
                        : QString();
        };

        PrintLines << QStringLiteral("<h>Web plates");
        if (beam)
            PrintLines << QString()
                       << QStringLiteral("Check splice with SF = ") + f.text(V) + QStringLiteral(" kN");
        PrintLines << QString();
        PrintLines << QStringLiteral("Shear:<!>Gross area, A<\\>v</> = 2 x 0.9 x ") + splfmt::I(d.FPWPHt) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPThk) + QStringLiteral(" = ") +
                          splfmt::N0(s.Av) + QStringLiteral(" mm<2>") + QStringLiteral(" <r>[\u00A74.2.3]")
                   << QStringLiteral(" (2 plates)<!>Net area, A<\\>v,net</> = ") + splfmt::N0(s.Av) +
                          QStringLiteral(" - (2 x ") + splfmt::I(d.FPWPBoltPairs) + QStringLiteral(" x ") +
                          splfmt::I(s.Dh) + QStringLiteral(" x ") + splfmt::I(d.FPWPThk) +
                          QStringLiteral(") = ") + splfmt::N0(s.Avn) + QStringLiteral(" mm<2>");
        const bool shearOK = s.Vc >= V;
        if (s.netGoverns) {
            PrintLines << QStringLiteral("<!>As A<\\>v,net</> < 0.85A<\\>v</>/K<\\>e</> (") +
                              splfmt::N0(s.Alim) + QStringLiteral(" , K<\\>e</> = ") + ke +
                              QStringLiteral("), net area, A<\\>v</> must be used <r>[\u00A76.2.3]")
                       << QStringLiteral(
                              "<!>Shear capacity = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</> = 0.7 x ") +
                              splfmt::F0(s.pyw) + QStringLiteral(" x ") + ke + QStringLiteral(" x ") +
                              splfmt::N0(s.Avn) + QStringLiteral("/1000 = ") + splfmt::A(s.Vc) +
                              QStringLiteral(" kN") + OKFailText(shearOK) +
                              clause(s.Vc, splfmt::ADecimals(s.Vc)) + QStringLiteral(" <r>[\u00A76.2.3]");
            qShearCap = QStringLiteral("plate net shear capacity");
        } else {
            PrintLines << QStringLiteral("<!>As A<\\>v,net</> >= 0.85A<\\>v</>/K<\\>e</> (") +
                              splfmt::N0(s.Alim) + QStringLiteral(" , K<\\>e</> = ") + ke +
                              QStringLiteral("), gross area, A<\\>v</> can be used <r>[\u00A76.2.3]")
                       << QStringLiteral("<!>Shear capacity = 0.6.p<\\>y</>.A<\\>v</> = 0.6 x ") +
                              splfmt::N0(s.Av) + QStringLiteral(" x ") + splfmt::F0(s.pyw) +
                              QStringLiteral("/1000 = ") + splfmt::A(s.Vc) + QStringLiteral(" kN") +
                              OKFailText(shearOK) + clause(s.Vc, splfmt::ADecimals(s.Vc)) +
                              QStringLiteral(" <r>[\u00A74.2.3]");
            qShearCap = QStringLiteral("plate shear capacity");
        }
        SFUlt = s.Vc;
        SFUltDecimals = splfmt::ADecimals(SFUlt);
        if (beam && !shearOK)
            AddFailMode(fmSpliceShear);

        // Block shear of both plates, 6.2.4, one line of bolts (k = 0.5).
        EndClrWebPlate = s.endClr;
        EdgeClrWebPlate = s.edgeClr;
        if (!(s.Pr >= SFUlt)) {
            SFUlt = s.Pr;
            SFUltDecimals = blockDecimals;
            qShearCap = QStringLiteral("plate block shear capacity");
        }
        const bool blockOK = s.Pr >= V;
        PrintLines << QString()
                   << QStringLiteral("Plate block shear:<!>2 x 0.6 x ") + splfmt::F0(s.pyw) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPThk) + QStringLiteral(" x [") +
                          splfmt::F0(s.Lv) + QStringLiteral(" + ") + ke + QStringLiteral(" x (") +
                          splfmt::F1(s.Lt) + QStringLiteral(" - 0.5 x ") + splfmt::I(s.Dh) +
                          QStringLiteral(")]/1000 = ") + splfmt::Gn(s.Pr, blockDecimals) +
                          QStringLiteral(" kN") + OKFailText(blockOK) + clause(s.Pr, blockDecimals) +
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
        const WebBoltInput in = webBoltInput(d, sec, grade);
        if (!fWebWorked)
            fWebBolts = WebBolts(in);
        const WebBoltGroup& g = fWebBolts;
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
        // The governing bolt's resistance: [B] in its line, and one figure with the bolt group's
        // capacity working ([A]) where that prints it.
        const int pwDecimals = V > 0 ? splfmt::BDecimals(g.Pw) : bOrA(g.Pw);
        const auto resistance = [&](float x) { return x == g.Pw ? splfmt::Gn(x, pwDecimals) : splfmt::B(x); };
        const QString nw = splfmt::I(d.FPWPBoltPairs);

        PrintLines << QString();
        PrintLines << QStringLiteral("Bolts:<!>M") + splfmt::I(d.FPWPBoltDiam) + QStringLiteral(" ") +
                          d.BoltGradeName() + QStringLiteral(", net CSA ") + splfmt::B(in.At) +
                          QStringLiteral(" mm<2>, p<\\>s</> = ") + splfmt::B(g.ps) +
                          QStringLiteral(" N/mm<2>, p<\\>bs</> = ") + BearingStrengthsText(grade) +
                          QStringLiteral(" <r>[Tables 30/32]");
        AddSpacedPrintLine(QStringLiteral("<!>Shear capacity per bolt = 2 x ") + splfmt::B(in.At) +
                           QStringLiteral(" x ") + splfmt::I(g.ps) + QStringLiteral("/1000 = ") +
                           resistance(g.Psw) + QStringLiteral(" kN (double shear)") + mark(g.Psw));
        PrintLines << QStringLiteral("<!>Web plate bearing capacity per bolt: 2 x ") + splfmt::I(d.FPWPThk) +
                          QStringLiteral(" x ") + splfmt::I(d.FPWPBoltDiam) + QStringLiteral(" x ") +
                          splfmt::F0(460) + QStringLiteral("/1000 = ") + resistance(g.Pbwp) +
                          QStringLiteral(" kN") + mark(g.Pbwp)
                   << QStringLiteral("<!>Beam web bearing capacity per bolt: ") + splfmt::I(d.FPWPBoltDiam) +
                          QStringLiteral(" x ") + splfmt::F1(sec.WebT) + QStringLiteral(" x ") +
                          splfmt::F0(g.pbs) + QStringLiteral("/1000 = ") + resistance(g.Pbw) +
                          QStringLiteral(" kN") + mark(g.Pbw);

        const QString e = splfmt::T(g.e);
        const QString zb = splfmt::B(g.Zb);
        const QString modulus = QStringLiteral("<!>Modulus of web bolt group = n(n + 1)p/6 = ") + nw +
                                QStringLiteral(" x ") + splfmt::I(d.FPWPBoltPairs + 1) +
                                QStringLiteral(" x ") + splfmt::I(d.FPWPBoltVPitch) +
                                QStringLiteral("/6 = ") + zb + QStringLiteral(" mm");
        const QString root = RootSign() + QStringLiteral("(") + splfmt::A(g.v) + QStringLiteral("<2> + ") +
                             splfmt::A(g.w) + QStringLiteral("<2>) = ") + splfmt::A(g.u) +
                             QStringLiteral(" kN");
        const double capacity = g.capacity;
        if (V > 0) {
            const QString shear = Actions().text(V);
            PrintLines << QString()
                       << QStringLiteral("Load per bolt<!>Shear on each bolt = ") + shear +
                              QStringLiteral("/") + nw + QStringLiteral(" = ") + splfmt::A(g.v) +
                              QStringLiteral(" kN");
            AddSpacedPrintLine(modulus);
            PrintLines << QStringLiteral("<!>Moment load on outermost bolts = ") + shear +
                              QStringLiteral(" x ") + e + QStringLiteral("/") + zb + QStringLiteral(" = ") +
                              splfmt::A(g.w) + QStringLiteral(" kN")
                       << QString()
                       << QStringLiteral("<!>Load on outermost bolts = ") + root + OKFailText(g.Pw >= g.u) +
                              splfmt::VerdictClause(g.u, splfmt::ADecimals(g.u), g.Pw, pwDecimals,
                                                    QStringLiteral(" kN"));
        } else {
            AddSpacedPrintLine(modulus);
            PrintLines << QStringLiteral("<!>Shear on outermost bolts per kN SF = 1.00/") + nw +
                              QStringLiteral(" = ") + splfmt::A(g.v) + QStringLiteral(" kN")
                       << QStringLiteral("<!>Moment load on outermost bolts per kN SF = 1.00 x ") + e +
                              QStringLiteral("/") + zb + QStringLiteral(" = ") + splfmt::A(g.w) +
                              QStringLiteral(" kN")
                       << QStringLiteral("<!>Net load per bolt per kN shear = ") + root;
            AddSpacedPrintLine(QStringLiteral("<!>Bolt group shear capacity = ") +
                               splfmt::Fn(g.Pw, pwDecimals) + QStringLiteral("/") + splfmt::A(g.r1) +
                               QStringLiteral(" = ") + splfmt::A(capacity) + QStringLiteral(" kN"));
        }
        if (!(capacity >= SFUlt)) {
            SFUlt = float(capacity);
            SFUltDecimals = splfmt::ADecimals(SFUlt);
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
