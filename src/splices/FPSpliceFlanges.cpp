// The flange-plate splice's flange stages: plate stiffness against the beam's (SCI AD243), the
// flange force, the axial capacity of beam flange and flange plate with block shear and strut
// action, and the flange bolt groups that give the splice's moment capacity (BS 5950-1:2000).

#include "core/MainLink.h"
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

FlangeInput flangeInput(TFPSpliceData& d, const TStlSection& sec, const TBaseSplice& splice, TStlGrade grade)
{
    FlangeInput in;
    in.depth = sec.Depth;
    in.width = sec.Width;
    in.flangeT = sec.FlangeT;
    in.beamS355 = grade == TStlGrade::S355;
    in.plateLen = d.FPPlateLen;
    in.plateWid = d.FPPlateWid;
    in.plateThk = d.FPPlateThk;
    in.boltDiam = d.FPBoltDiam;
    in.boltHPitch = d.FPBoltHPitch;
    in.bolt1Pitch = d.FPBolt1Pitch;
    in.edgeClrPlate = splice.EdgeClrPlate;
    return in;
}

// The axial force in the beam flanges and the two capacities printed with a verdict against it
// (the least tension capacity and the plate's block shear): the decimals of each, so that the
// printed figures give the verdicts.
struct FlangeDigits {
    int force = 0, tension = 0, block = 0;
};

FlangeDigits flangeDigits(double force, const FlangeCapacities& c)
{
    const VerdictFigureDecimals t =
        splfmt::VerdictDigits(force, splfmt::BDecimals(force), c.PaxTension, splfmt::ADecimals(c.PaxTension));
    const VerdictFigureDecimals b =
        splfmt::VerdictDigits(force, splfmt::BDecimals(force), c.Pr, splfmt::BDecimals(c.Pr));
    return {std::max(t.demand, b.demand), t.capacity, b.capacity};
}

FlangeBoltInput flangeBoltInput(const TFPSpliceData& d, const TStlSection& sec, TStlGrade grade,
                                float endClrFlange, float endClrPlate)
{
    FlangeBoltInput in;
    in.boltDiam = d.FPBoltDiam;
    in.At = BoltTensileArea(d.FPBoltDiam);
    in.bolt109 = d.BoltGrade == TBoltGrade::bg109;
    in.beamS355 = grade == TStlGrade::S355;
    in.flangeT = sec.FlangeT;
    in.plateThk = d.FPPlateThk;
    in.pairs = d.FPBoltPairs;
    in.lPitch = d.FPBoltLPitch;
    in.endClrFlange = endClrFlange;
    in.endClrPlate = endClrPlate;
    return in;
}

} // namespace

TVTFPSplice::MomentDigits TVTFPSplice::FPMomentDigits(float BMUlt_)
{
    MomentDigits m;
    m.capacity = splfmt::ADecimals(BMUlt_);
    if (GetSpliceType() == sptBeamFlangePlate) {
        const TFPSpliceData& d = Data();
        const int own = DesignActionDecimals();
        const VerdictFigureDecimals g =
            splfmt::VerdictDigits(d.BMDes, own < 0 ? splfmt::ADecimals(d.BMDes) : own, BMUlt_, m.capacity);
        m.capacity = g.capacity;
        m.demand = g.demand;
        m.tie = splfmt::TieNote(d.BMDes, BMUlt_, g);
    }
    return m;
}

void TVTFPSplice::FPCheckStiffness()
{
    // A beam restrained against lateral-torsional buckling needs neither comparison; a stand-alone
    // splice knows no beam and is taken as unrestrained.
    fBeamRestrained = IsBeamSplice() && SendToMain(Msg::wmGetBeamRestCond, Id()) == 1;
    if (fBeamRestrained)
        return;
    TStlSection& sec = *StlSec();
    const TFPSpliceData& d = Data();
    const PlateStiffness s = FlangePlateStiffness(d.FPPlateWid, d.FPPlateThk, sec.Depth);
    PrintLines << QStringLiteral("<\u00BD>") << QStringLiteral("<h>Stiffness check") << QString();
    AddSpacedPrintLine(QStringLiteral(
        "SCI AD243 recommends that flange plate I values should be not less than beam values"));
    PrintLines << QStringLiteral("Beam/plate I<\\>y</>: ") + splfmt::N0(sec.IMajor) + QStringLiteral("/") +
                      splfmt::N0(s.Iyp) + QStringLiteral(" cm<4>; I<\\>z</>: ") + splfmt::N0(sec.IMinor) +
                      QStringLiteral("/") + splfmt::N0(s.Izp) + QStringLiteral(" cm<4>");
    if (!(s.Iyp >= sec.IMajor))
        fFurtherChecks << ReasonIyBelowBeam();
    if (!(s.Izp >= sec.IMinor))
        fFurtherChecks << ReasonIzBelowBeam();
    if (!fFurtherChecks.isEmpty())
        AddFlagMode(fmFurtherCheck);
}

void TVTFPSplice::FPCalcPlateArea()
{
    try {
        PrintLines << QStringLiteral("<\u00A8>") << QString()
                   << QStringLiteral("<h>Check flange plate and beam flange resistance");
        TStlSection& sec = *StlSec();
        const TFPSpliceData& d = Data();
        TensTot = FlangeForce(d.BMDes, sec.Depth, sec.FlangeT);
        if (d.BMDes > 0 && GetSpliceType() == sptBeamFlangePlate) {
            const FlangeDigits g =
                flangeDigits(TensTot, FlangeCapacity(flangeInput(Data(), sec, *this, BeamGrade())));
            // The design moment with the digits the printed force needs (283 x 1000/393.6 is 719,
            // not the 720 of 283.4 kNm).
            const QString force = FloatToStrDP(g.force, true, TensTot);
            const QString depth = splfmt::F1(sec.Depth), flange = splfmt::F1(sec.FlangeT);
            PrintLines << QStringLiteral("Axial force in beam flanges =  ") +
                              splfmt::ProductText(splfmt::A(d.BMDes), d.BMDes,
                                                  1000.0 / (ParseFloatStr(depth) - ParseFloatStr(flange)),
                                                  force) +
                              QStringLiteral(" x 1000/(") + depth + QStringLiteral("-") + flange +
                              QStringLiteral(") = ") + force + QStringLiteral(" kN");
        }
    } catch (const std::exception& e) {
        FPStageFailed("FPCalcPlateArea", e);
    }
}

void TVTFPSplice::FPCheckFlangePlates()
{
    try {
        TStlSection& sec = *StlSec();
        TFPSpliceData& d = Data();
        fPaxFinal = 0;
        fPaxDecimals = -1;
        const FlangeInput in = flangeInput(d, sec, *this, BeamGrade());
        const FlangeCapacities c = FlangeCapacity(in);
        LA = c.LA;
        AFlange = c.AFlange;
        AFlangeNet = c.AFlangeNet;

        // The four tension capacities; on a tie the earlier one stays.
        Pax = c.PaxTension;
        switch (c.tensionGoverns) {
        case FlangeGov::FlangeNet:
            qMomCap = QStringLiteral("flange net tensile capacity");
            break;
        case FlangeGov::Plate:
            qMomCap = QStringLiteral("plate tensile capacity");
            break;
        case FlangeGov::PlateNet:
            qMomCap = QStringLiteral("plate net tensile capacity");
            break;
        default:
            qMomCap = QStringLiteral("flange tensile capacity");
            break;
        }

        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        const FlangeDigits digits = beam && TensTot > 0 ? flangeDigits(TensTot, c) : FlangeDigits{0, -1, -1};
        const int blockDecimals = digits.block >= 0 ? digits.block : splfmt::BDecimals(c.Pr);
        // The flange connection's axial capacity as the later stages find it (the bolt groups may
        // govern), and the one figure it prints with wherever it is printed: with the decimals its
        // own line asks, and with those the moment capacity worked from it needs (350 in its own
        // line and 349.8 in the moment capacity's read as two figures for one quantity).
        {
            float pax = c.PaxTension;
            int own = digits.tension >= 0 ? digits.tension : splfmt::ADecimals(pax);
            if (c.governs == FlangeGov::BlockShear) {
                pax = c.Pr;
                own = blockDecimals;
            }
            const FlangeBoltGroup g =
                FlangeBolts(flangeBoltInput(d, sec, BeamGrade(), EndClrFlange, EndClrPlate));
            for (const float group : {g.GsReduced, g.Gf, g.Gp})
                if (!(group >= pax)) {
                    pax = group;
                    own = splfmt::ADecimals(group);
                }
            const float moment = pax * c.LA / 1000.0f;
            const int mcDec = FPMomentDigits(moment).capacity;
            const double mc = PrintedFigure(moment, mcDec), la = ParseFloatStr(splfmt::F1(c.LA)) / 1000.0;
            // Within half a unit of the moment's last digit, not on it (350 x 290.0/1000 = 101.5
            // reads as 102, not the 101 of 349.8).
            fPaxFinal = pax;
            fPaxDecimals = own;
            while (fPaxDecimals < own + 4 && !(std::fabs(PrintedFigure(pax, fPaxDecimals) * la - mc) <
                                               0.5 * std::pow(10.0, -mcDec) * (1 - 1e-9)))
                ++fPaxDecimals;
        }
        // The least tension capacity, which carries the verdict, with the digits it asks for (and
        // those of the flange connection's capacity where it is that).
        const auto axialDecimals = [&](float cap) {
            if (cap == Pax && cap == fPaxFinal && c.governs != FlangeGov::BlockShear)
                return std::max(fPaxDecimals, digits.tension);
            return cap == Pax && digits.tension >= 0 ? digits.tension : splfmt::ADecimals(cap);
        };
        const auto axial = [&](float cap) { return splfmt::Fn(cap, axialDecimals(cap)); };
        // The flange's areas (B x T, on hundredths of a mm²) to the whole mm² where their capacities
        // worked from them so printed give the capacities printed, else with the decimals that do;
        // one figure for each area wherever it is printed.
        const QString keText = splfmt::F1(c.Ke);
        const auto areaText = [](float area, double factor, const QString& result) {
            const QString whole = splfmt::N0(area);
            const QString t = splfmt::ProductText(whole, area, factor, result);
            const qsizetype at = t.indexOf(CurrentNumberLocale().decimalSeparator);
            if (t == whole || at < 0)
                return t;
            // Grouped as the whole figure is.
            return FloatToStrDP(int(t.size() - at - 1),
                                CurrentNumberLocale().decimalSeparator == QLatin1Char('.'), area);
        };
        const QString aFlange = areaText(c.AFlange, ParseFloatStr(splfmt::F0(c.pyf)) / 1000.0, axial(c.Cf));
        const QString aFlangeNet = areaText(
            c.AFlangeNet, ParseFloatStr(keText) * ParseFloatStr(splfmt::F0(c.pyf)) / 1000.0, axial(c.Cfn));
        PrintLines << QString()
                   << QStringLiteral("Beam flange area, gross = ") + aFlange +
                          QStringLiteral(" mm<2>, net = ") + aFlangeNet +
                          QStringLiteral(" mm<2>; Flange plate area: gross = ") + splfmt::N0(c.Ap) +
                          QStringLiteral(" mm<2>, net = ") + splfmt::N0(c.Apn) + QStringLiteral(" mm<2>")
                   << QString() << QStringLiteral("!20");

        const auto suffix = [&](float cap, const QString& mark) {
            if (!beam || cap != Pax)
                return QString();
            return mark + OKFailText(Pax >= TensTot) +
                   splfmt::TieNote(TensTot, Pax, {digits.force, axialDecimals(cap)});
        };
        const QString gov = GovMark() + QStringLiteral("<->");
        const QString fyp0 = splfmt::F0(c.pyp);
        PrintLines << QString(QChar(31)) + QChar(4) + QStringLiteral("Axial capacities:   <!>Plate: ") +
                          splfmt::N0(c.Ap) + QStringLiteral(" x ") + fyp0 + QStringLiteral("/1000 = ") +
                          axial(c.Cp) + QStringLiteral(" kN") + suffix(c.Cp, gov)
                   << QStringLiteral("<!>Plate net: 1.2 x ") + splfmt::N0(c.Apn) + QStringLiteral(" x ") +
                          fyp0 + QStringLiteral("/1000 = ") + axial(c.Cpn) + QStringLiteral(" kN") +
                          suffix(c.Cpn, gov)
                   << QStringLiteral("<!>Beam flange: ") + aFlange + QStringLiteral(" x ") +
                          splfmt::F0(c.pyf) + QStringLiteral("/1000 = ") + axial(c.Cf) +
                          QStringLiteral(" kN") + suffix(c.Cf, QStringLiteral(" ") + gov)
                   << QStringLiteral("<!>Beam flange net: ") + keText + QStringLiteral(" x ") + aFlangeNet +
                          QStringLiteral(" x ") + splfmt::F0(c.pyf) + QStringLiteral("/1000 = ") +
                          axial(c.Cfn) + QStringLiteral(" kN") +
                          suffix(c.Cfn, QStringLiteral(" ") + gov + QStringLiteral(" "))
                   << QString() << QString();

        // Block shear of the plate, 6.2.4, two lines of bolts; its faces with the digits the printed
        // capacity needs.
        const QString ke = splfmt::F1(1.2);
        const int blockPrinted = c.governs == FlangeGov::BlockShear && c.Pr == fPaxFinal
                                     ? std::max(blockDecimals, fPaxDecimals)
                                     : blockDecimals;
        const double factor = 0.6 * c.pyp * d.FPPlateThk / 1000.0, dh = c.Dh;
        const std::vector<int> faces = FormulaFigureDecimals(
            {c.Lv, c.Lt}, {0, splfmt::T(c.Lt).contains(CurrentNumberLocale().decimalSeparator) ? 1 : 0},
            [factor, dh](const std::vector<double>& x) { return factor * (x[0] + 1.2 * (x[1] - 2.5 * dh)); },
            c.Pr, blockPrinted);
        PrintLines << QStringLiteral("Plate block shear:<!>0.6 x ") + fyp0 + QStringLiteral(" x ") +
                          splfmt::I(d.FPPlateThk) + QStringLiteral(" x [") + splfmt::Fn(c.Lv, faces[0]) +
                          QStringLiteral(" + ") + ke + QStringLiteral(" x (") + splfmt::Fn(c.Lt, faces[1]) +
                          QStringLiteral(" - 2.5 x ") + splfmt::I(c.Dh) + QStringLiteral(")]/1000 = ") +
                          FloatToStrDP(blockPrinted, true, c.Pr) + QStringLiteral(" kN") +
                          (beam ? OKFailText(TensTot <= c.Pr) +
                                      (TensTot > 0
                                           ? splfmt::TieNote(TensTot, c.Pr, {digits.force, blockPrinted})
                                           : QString())
                                : QString()) +
                          QStringLiteral("   (K<\\>e</> = ") + ke + QStringLiteral("; k = 2.5) <r>[6.2.4]");
        if (c.governs == FlangeGov::BlockShear) {
            Pax = c.Pr;
            qMomCap = QStringLiteral("plate block shear");
        }
        PrintLines << QString();

        // Strut action: the compression flange and its plate as a strut across the joint.
        const StrutAction s = StrutActionCheck(in, c);
        PrintLines << QStringLiteral("Strut action moment:<!>Flange") +
                          (s.flangeEffective ? QStringLiteral(" effective") : QString()) +
                          QStringLiteral(" area: ") + splfmt::N0(s.Afe) + QStringLiteral(" mm<2>") +
                          QStringLiteral("   Plate") +
                          (s.plateEffective ? QStringLiteral(" effective") : QString()) +
                          QStringLiteral(" area: ") + splfmt::N0(s.Ape) + QStringLiteral(" mm<2>")
                   << QStringLiteral("<!>Flange modulus, Z<\\>y</>: ") + splfmt::A(s.Zf) +
                          QStringLiteral("cm<3>   Plate modulus, Z<\\>y</>: ") + splfmt::A(s.Zp) +
                          QStringLiteral(" cm<3>");
        if (s.checkNeeded) {
            PrintLines << QStringLiteral(
                "<!>Moment from strut action should be checked if beam is not restrained");
            if (!fBeamRestrained) {
                fFurtherChecks << ReasonStrutAction();
                AddFlagMode(fmFurtherCheck);
            }
        } else {
            PrintLines << QStringLiteral("<!>Check for strut action moment not required");
        }
    } catch (const std::exception& e) {
        FPStageFailed("FPCheckFlangePlates", e);
    }
}

void TVTFPSplice::FPCheckFlangeBolts()
{
    try {
        TStlSection& sec = *StlSec();
        TFPSpliceData& d = Data();
        const TStlGrade grade = BeamGrade();
        const FlangeBoltInput in = flangeBoltInput(d, sec, grade, EndClrFlange, EndClrPlate);
        const FlangeBoltGroup g = FlangeBolts(in);
        // A group's resistance, printed with the decimals of the flange connection's capacity where
        // it is that (the least of all, below the plates' capacities).
        const auto governs = [&](float G) { return G == fPaxFinal && !(G >= Pax) && fPaxDecimals >= 0; };
        const auto groupDecimals = [&](float G) {
            return governs(G) ? std::max(splfmt::ADecimals(G), fPaxDecimals) : splfmt::ADecimals(G);
        };
        const auto group = [&](float G) { return splfmt::Fn(G, groupDecimals(G)); };
        const QString n = splfmt::I(d.FPBoltPairs);
        const QString T = splfmt::F1(sec.FlangeT);
        const QString tp = splfmt::I(d.FPPlateThk);

        AddSpacedPrintLine(QStringLiteral("Bolts:<!>M") + splfmt::I(d.FPBoltDiam) + QStringLiteral(" ") +
                           d.BoltGradeName() + QStringLiteral(", net CSA ") + splfmt::B(in.At) +
                           QStringLiteral(" mm<2>, p<\\>s</> = ") + splfmt::B(g.ps) +
                           QStringLiteral(" N/mm<2>, p<\\>bs</> = ") + BearingStrengthsText(grade) +
                           QStringLiteral(" <r>[Tables 30/32]"));
        // Each bolt's resistance in four figures, and with more where a group line that multiplies it
        // needs them to give its printed result (2 x 2 x 107.6 would not give the 431 of 107.75): the
        // same figure in its own line and in the group lines.
        const int nPairs = d.FPBoltPairs;
        int dPs = splfmt::CDecimals(g.Ps), dPbf = splfmt::CDecimals(g.Pbf), dPef = splfmt::CDecimals(g.Pef);
        int dPbp = splfmt::CDecimals(g.Pbp), dPep = splfmt::CDecimals(g.Pep);
        const auto single = [&](float P, int& dP, float G) {
            dP = FormulaFigureDecimals(
                {P}, {dP}, [nPairs](const std::vector<double>& x) { return 2.0 * nPairs * x[0]; }, G,
                groupDecimals(G))[0];
        };
        const auto mixed = [&](float Pb, int& dPb, float Pe, int& dPe, float G) {
            const std::vector<int> dd = FormulaFigureDecimals(
                {Pb, Pe}, {dPb, dPe},
                [nPairs](const std::vector<double>& x) { return 2.0 * (nPairs - 1) * x[0] + 2.0 * x[1]; }, G,
                groupDecimals(G));
            dPb = dd[0];
            dPe = dd[1];
        };
        single(g.Ps, dPs, g.Gs);
        const auto bearing = [&](BearingCase c, float Pb, int& dPb, float Pe, int& dPe, float G) {
            if (c == BearingCase::Full)
                single(Pb, dPb, G);
            else if (c == BearingCase::AllEnd)
                single(Pe, dPe, G);
            else
                mixed(Pb, dPb, Pe, dPe, G);
        };
        bearing(g.caseF, g.Pbf, dPbf, g.Pef, dPef, g.Gf);
        bearing(g.caseP, g.Pbp, dPbp, g.Pep, dPep, g.Gp);
        const auto fig = [](float v, int decimals) { return FloatToStrDP(decimals, true, v); };

        AddSpacedPrintLine(QStringLiteral("<!>Shear resistance per bolt: ") + splfmt::B(in.At) +
                           QStringLiteral(" x ") + splfmt::I(g.ps) + QStringLiteral("/1000 = ") +
                           fig(g.Ps, dPs) + QStringLiteral(" kN "));
        PrintLines << QStringLiteral("<!>Beam flange bearing resistance per bolt: ") +
                          splfmt::I(d.FPBoltDiam) + QStringLiteral(" x ") + T + QStringLiteral(" x ") +
                          splfmt::F0(g.pbs) + QStringLiteral("/1000 = ") + fig(g.Pbf, dPbf) +
                          QStringLiteral(" kN");
        if (g.Pbf > g.Pef)
            PrintLines << QStringLiteral(
                              "<!>Beam flange end bolt bearing resistance (reduced as e<2d) = 0.5 x ") +
                              splfmt::T(EndClrFlange) + QStringLiteral(" x ") + T + QStringLiteral(" x ") +
                              splfmt::I(g.pbs) + QStringLiteral("/1000 = ") + fig(g.Pef, dPef) +
                              QStringLiteral(" kN <r>[\u00A76.3.3.3]");
        const QString p460 = splfmt::F0(460);
        PrintLines << QStringLiteral("<!>Flange plate bearing resistance per bolt: ") +
                          splfmt::I(d.FPBoltDiam) + QStringLiteral(" x ") + tp + QStringLiteral(" x ") +
                          p460 + QStringLiteral("/1000 = ") + fig(g.Pbp, dPbp) + QStringLiteral(" kN");
        if (g.Pbp > g.Pep)
            PrintLines << QStringLiteral(
                              "<!>Flange plate end bolt bearing resistance (reduced as e<2d) = 0.5 x ") +
                              splfmt::T(EndClrPlate) + QStringLiteral(" x ") + tp + QStringLiteral(" x ") +
                              p460 + QStringLiteral("/1000 = ") + fig(g.Pep, dPep) +
                              QStringLiteral(" kN <r>[\u00A76.3.3.3]");

        AddSpacedPrintLine(QStringLiteral("<!>Beam flange bolt shear group resistance = 2 x ") + n +
                           QStringLiteral(" x ") + fig(g.Ps, dPs) + QStringLiteral(" = ") + group(g.Gs) +
                           QStringLiteral(" kN"));
        switch (g.caseF) {
        case BearingCase::Full:
            PrintLines << QStringLiteral("<!>Bolt bearing on flange group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pbf, dPbf) + QStringLiteral(" = ") + group(g.Gf) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::AllEnd:
            PrintLines << QStringLiteral("<!>Beam flange bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pef, dPef) + QStringLiteral(" = ") + group(g.Gf) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::Mixed:
            PrintLines << QStringLiteral("<!>Bolt bearing on flange group resistance = 2 x (") + n +
                              QStringLiteral(" - 1) x ") + fig(g.Pbf, dPbf) + QStringLiteral(" + 2 x ") +
                              fig(g.Pef, dPef) + QStringLiteral(" = ") + group(g.Gf) + QStringLiteral(" kN");
            break;
        }
        switch (g.caseP) {
        case BearingCase::Full:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pbp, dPbp) + QStringLiteral(" = ") + group(g.Gp) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::AllEnd:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pep, dPep) + QStringLiteral(" = ") + group(g.Gp) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::Mixed:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x (") + n +
                              QStringLiteral(" - 1) x ") + fig(g.Pbp, dPbp) + QStringLiteral(" + 2 x ") +
                              fig(g.Pep, dPep) + QStringLiteral(" = ") + group(g.Gp) + QStringLiteral(" kN");
            break;
        }

        // Long joints, 6.3.2.5: the shear capacity of the bolts is reduced, their bearing is not.
        if (g.longJoint) {
            const std::vector<int> dr = FormulaFigureDecimals(
                {g.beta, g.Gs}, {splfmt::BDecimals(g.beta), splfmt::ADecimals(g.Gs)},
                [](const std::vector<double>& x) { return x[0] * x[1]; }, g.GsReduced,
                groupDecimals(g.GsReduced));
            const QString beta = fig(g.beta, dr[0]);
            PrintLines << QStringLiteral("<!>Long joint: bolt shear reduced by (5500 - ") + splfmt::F0(g.Lj) +
                              QStringLiteral(")/5000 = ") + beta +
                              (g.betaAtLimit ? QStringLiteral(" (lower limit)") : QString()) +
                              QStringLiteral(" <r>[\u00A76.3.2.5]")
                       << QStringLiteral("<!>Reduced bolt shear group resistance = ") + beta +
                              QStringLiteral(" x ") + splfmt::Fn(g.Gs, dr[1]) + QStringLiteral(" = ") +
                              group(g.GsReduced) + QStringLiteral(" kN");
        }
        PrintLines << QString();

        // The weakest of the bolt groups lowers the axial capacity of the flange connection.
        const struct {
            float value;
            const char* text;
        } groups[] = {{g.GsReduced, "bolt group (shear)"},
                      {g.Gf, "bolt group (flange)"},
                      {g.Gp, "bolt group (flange plate)"}};
        for (const auto& gr : groups)
            if (!(gr.value >= Pax)) {
                Pax = gr.value;
                qMomCap = QString::fromLatin1(gr.text);
            }

        BMUlt = Pax * LA / 1000.0f;
        fQASpliceBMCapac = splfmt::CM(BMUlt);
        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        // The moment capacity and the design moment with the digits that tell them apart.
        const MomentDigits md = FPMomentDigits(BMUlt);
        const int mcDec = md.capacity;
        BMUltDecimals = mcDec;
        const QString tie = md.tie;
        if (beam)
            AskDesignDecimals(md.demand, -1);
        // The axial capacity as printed where it governs (its product with the lever arm gives the
        // printed moment capacity).
        const QString mcText = splfmt::Fn(BMUlt, mcDec), laText = splfmt::F1(LA);
        const QString paxText =
            Pax == fPaxFinal && fPaxDecimals >= 0
                ? FloatToStrDP(fPaxDecimals, true, Pax)
                : splfmt::ProductText(splfmt::C(Pax), Pax, ParseFloatStr(laText) / 1000.0, mcText);
        PrintLines << QStringLiteral("<!>Moment capacity<-> = ") + paxText + QStringLiteral(" x ") + laText +
                          QStringLiteral("/1000 = ") + mcText + QStringLiteral(" kNm")
                   << QString();
        const bool momentOK = BMUlt >= d.BMDes;
        PrintLines << QStringLiteral("<!><e>Splice moment capacity = ") + splfmt::Fn(BMUlt, mcDec) +
                          QStringLiteral(" kNm <->(") + qMomCap + QStringLiteral(" governs)") +
                          (beam ? OKFailText(momentOK) + tie : QString());
        if (beam && !momentOK)
            AddFailMode(fmSpliceBending);
    } catch (const std::exception& e) {
        FPStageFailed("FPCheckFlangeBolts", e);
    }
}

} // namespace vt
