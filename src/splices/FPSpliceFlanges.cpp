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

void TVTFPSplice::AddActionPlaces(splfmt::ActionFigures& figures)
{
    if (GetSpliceType() != sptBeamFlangePlate)
        return;
    const TFPSpliceData& d = Data();
    // The flange force's line and the web stages' lines.
    if (d.BMDes > 0)
        figures.addA(d.BMDes, d.BMDes);
    figures.addA(d.SFDes, d.SFDes);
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
        if (d.BMDes > 0 && GetSpliceType() == sptBeamFlangePlate)
            PrintLines << QStringLiteral("Axial force in beam flanges =  ") + Actions().text(d.BMDes) +
                              QStringLiteral(" x 1000/(") + splfmt::F1(sec.Depth) + QStringLiteral("-") +
                              splfmt::F1(sec.FlangeT) + QStringLiteral(") = ") + splfmt::B(TensTot) +
                              QStringLiteral(" kN");
    } catch (const std::exception& e) {
        FPStageFailed("FPCalcPlateArea", e);
    }
}

void TVTFPSplice::FPCheckFlangePlates()
{
    try {
        TStlSection& sec = *StlSec();
        TFPSpliceData& d = Data();
        const FlangeInput in = flangeInput(d, sec, *this, BeamGrade());
        // The flange stages' working, once: the plates' capacities and the bolt groups, whose least
        // is the flange connection's axial capacity.
        fFlange = FlangeCapacity(in);
        fFlangeBolts = FlangeBolts(flangeBoltInput(d, sec, BeamGrade(), EndClrFlange, EndClrPlate));
        fFlangeWorked = true;
        const FlangeCapacities& c = fFlange;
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
        // The flange connection's axial capacity as the moment capacity takes it: the block shear
        // where it governs prints as one figure with it, [A] and [B] the more exact.
        const bool blockGoverns = c.governs == FlangeGov::BlockShear && !(fFlangeBolts.GsReduced < c.Pr) &&
                                  !(fFlangeBolts.Gf < c.Pr) && !(fFlangeBolts.Gp < c.Pr);
        const int blockDecimals = blockGoverns ? std::max(splfmt::ADecimals(c.Pr), splfmt::BDecimals(c.Pr))
                                               : splfmt::BDecimals(c.Pr);

        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        const int forceDecimals = splfmt::BDecimals(TensTot);
        PrintLines << QString()
                   << QStringLiteral("Beam flange area, gross = ") + splfmt::N0(c.AFlange) +
                          QStringLiteral(" mm<2>, net = ") + splfmt::N0(c.AFlangeNet) +
                          QStringLiteral(" mm<2>; Flange plate area: gross = ") + splfmt::N0(c.Ap) +
                          QStringLiteral(" mm<2>, net = ") + splfmt::N0(c.Apn) + QStringLiteral(" mm<2>")
                   << QString() << QStringLiteral("!20");

        // The least tension capacity carries the verdict against the flange force (a beam splice's).
        const auto suffix = [&](float cap, const QString& mark) {
            if (!beam || cap != Pax)
                return QString();
            return mark + OKFailText(Pax >= TensTot) +
                   (TensTot > 0 ? splfmt::VerdictClause(TensTot, forceDecimals, Pax, splfmt::ADecimals(Pax),
                                                        QStringLiteral(" kN"))
                                : QString());
        };
        const QString gov = GovMark() + QStringLiteral("<->");
        const QString fyp0 = splfmt::F0(c.pyp);
        PrintLines << QString(QChar(31)) + QChar(4) + QStringLiteral("Axial capacities:   <!>Plate: ") +
                          splfmt::N0(c.Ap) + QStringLiteral(" x ") + fyp0 + QStringLiteral("/1000 = ") +
                          splfmt::A(c.Cp) + QStringLiteral(" kN") + suffix(c.Cp, gov)
                   << QStringLiteral("<!>Plate net: 1.2 x ") + splfmt::N0(c.Apn) + QStringLiteral(" x ") +
                          fyp0 + QStringLiteral("/1000 = ") + splfmt::A(c.Cpn) + QStringLiteral(" kN") +
                          suffix(c.Cpn, gov)
                   << QStringLiteral("<!>Beam flange: ") + splfmt::N0(c.AFlange) + QStringLiteral(" x ") +
                          splfmt::F0(c.pyf) + QStringLiteral("/1000 = ") + splfmt::A(c.Cf) +
                          QStringLiteral(" kN") + suffix(c.Cf, QStringLiteral(" ") + gov)
                   << QStringLiteral("<!>Beam flange net: ") + splfmt::F1(c.Ke) + QStringLiteral(" x ") +
                          splfmt::N0(c.AFlangeNet) + QStringLiteral(" x ") + splfmt::F0(c.pyf) +
                          QStringLiteral("/1000 = ") + splfmt::A(c.Cfn) + QStringLiteral(" kN") +
                          suffix(c.Cfn, QStringLiteral(" ") + gov + QStringLiteral(" "))
                   << QString() << QString();

        // Block shear of the plate, 6.2.4, two lines of bolts.
        const QString ke = splfmt::F1(1.2);
        PrintLines << QStringLiteral("Plate block shear:<!>0.6 x ") + fyp0 + QStringLiteral(" x ") +
                          splfmt::I(d.FPPlateThk) + QStringLiteral(" x [") + splfmt::F0(c.Lv) +
                          QStringLiteral(" + ") + ke + QStringLiteral(" x (") + splfmt::T(c.Lt) +
                          QStringLiteral(" - 2.5 x ") + splfmt::I(c.Dh) + QStringLiteral(")]/1000 = ") +
                          splfmt::Gn(c.Pr, blockDecimals) + QStringLiteral(" kN") +
                          (beam ? OKFailText(TensTot <= c.Pr) +
                                      (TensTot > 0
                                           ? splfmt::VerdictClause(TensTot, forceDecimals, c.Pr,
                                                                   blockDecimals, QStringLiteral(" kN"))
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
        if (!fFlangeWorked)
            fFlangeBolts = FlangeBolts(in);
        const FlangeBoltGroup& g = fFlangeBolts;
        const auto group = [](float G) { return splfmt::A(G); };
        const QString n = splfmt::I(d.FPBoltPairs);
        const QString T = splfmt::F1(sec.FlangeT);
        const QString tp = splfmt::I(d.FPPlateThk);

        AddSpacedPrintLine(QStringLiteral("Bolts:<!>M") + splfmt::I(d.FPBoltDiam) + QStringLiteral(" ") +
                           d.BoltGradeName() + QStringLiteral(", net CSA ") + splfmt::B(in.At) +
                           QStringLiteral(" mm<2>, p<\\>s</> = ") + splfmt::B(g.ps) +
                           QStringLiteral(" N/mm<2>, p<\\>bs</> = ") + BearingStrengthsText(grade) +
                           QStringLiteral(" <r>[Tables 30/32]"));
        const auto fig = [](float v) { return splfmt::B(v); };

        AddSpacedPrintLine(QStringLiteral("<!>Shear resistance per bolt: ") + splfmt::B(in.At) +
                           QStringLiteral(" x ") + splfmt::I(g.ps) + QStringLiteral("/1000 = ") + fig(g.Ps) +
                           QStringLiteral(" kN "));
        PrintLines << QStringLiteral("<!>Beam flange bearing resistance per bolt: ") +
                          splfmt::I(d.FPBoltDiam) + QStringLiteral(" x ") + T + QStringLiteral(" x ") +
                          splfmt::F0(g.pbs) + QStringLiteral("/1000 = ") + fig(g.Pbf) + QStringLiteral(" kN");
        if (g.Pbf > g.Pef)
            PrintLines << QStringLiteral(
                              "<!>Beam flange end bolt bearing resistance (reduced as e<2d) = 0.5 x ") +
                              splfmt::T(EndClrFlange) + QStringLiteral(" x ") + T + QStringLiteral(" x ") +
                              splfmt::I(g.pbs) + QStringLiteral("/1000 = ") + fig(g.Pef) +
                              QStringLiteral(" kN <r>[\u00A76.3.3.3]");
        const QString p460 = splfmt::F0(460);
        PrintLines << QStringLiteral("<!>Flange plate bearing resistance per bolt: ") +
                          splfmt::I(d.FPBoltDiam) + QStringLiteral(" x ") + tp + QStringLiteral(" x ") +
                          p460 + QStringLiteral("/1000 = ") + fig(g.Pbp) + QStringLiteral(" kN");
        if (g.Pbp > g.Pep)
            PrintLines << QStringLiteral(
                              "<!>Flange plate end bolt bearing resistance (reduced as e<2d) = 0.5 x ") +
                              splfmt::T(EndClrPlate) + QStringLiteral(" x ") + tp + QStringLiteral(" x ") +
                              p460 + QStringLiteral("/1000 = ") + fig(g.Pep) +
                              QStringLiteral(" kN <r>[\u00A76.3.3.3]");

        AddSpacedPrintLine(QStringLiteral("<!>Beam flange bolt shear group resistance = 2 x ") + n +
                           QStringLiteral(" x ") + fig(g.Ps) + QStringLiteral(" = ") + group(g.Gs) +
                           QStringLiteral(" kN"));
        switch (g.caseF) {
        case BearingCase::Full:
            PrintLines << QStringLiteral("<!>Bolt bearing on flange group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pbf) + QStringLiteral(" = ") + group(g.Gf) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::AllEnd:
            PrintLines << QStringLiteral("<!>Beam flange bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pef) + QStringLiteral(" = ") + group(g.Gf) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::Mixed:
            PrintLines << QStringLiteral("<!>Bolt bearing on flange group resistance = 2 x (") + n +
                              QStringLiteral(" - 1) x ") + fig(g.Pbf) + QStringLiteral(" + 2 x ") +
                              fig(g.Pef) + QStringLiteral(" = ") + group(g.Gf) + QStringLiteral(" kN");
            break;
        }
        switch (g.caseP) {
        case BearingCase::Full:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pbp) + QStringLiteral(" = ") + group(g.Gp) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::AllEnd:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x ") + n +
                              QStringLiteral(" x ") + fig(g.Pep) + QStringLiteral(" = ") + group(g.Gp) +
                              QStringLiteral(" kN");
            break;
        case BearingCase::Mixed:
            PrintLines << QStringLiteral("<!>Flange plate bolt group resistance = 2 x (") + n +
                              QStringLiteral(" - 1) x ") + fig(g.Pbp) + QStringLiteral(" + 2 x ") +
                              fig(g.Pep) + QStringLiteral(" = ") + group(g.Gp) + QStringLiteral(" kN");
            break;
        }

        // Long joints, 6.3.2.5: the shear capacity of the bolts is reduced, their bearing is not.
        if (g.longJoint) {
            const QString beta = splfmt::B(g.beta);
            PrintLines << QStringLiteral("<!>Long joint: bolt shear reduced by (5500 - ") + splfmt::F0(g.Lj) +
                              QStringLiteral(")/5000 = ") + beta +
                              (g.betaAtLimit ? QStringLiteral(" (lower limit)") : QString()) +
                              QStringLiteral(" <r>[\u00A76.3.2.5]")
                       << QStringLiteral("<!>Reduced bolt shear group resistance = ") + beta +
                              QStringLiteral(" x ") + group(g.Gs) + QStringLiteral(" = ") +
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
        bool byGroup = false;
        for (const auto& gr : groups)
            if (!(gr.value >= Pax)) {
                Pax = gr.value;
                qMomCap = QString::fromLatin1(gr.text);
                byGroup = true;
            }

        BMUlt = Pax * LA / 1000.0f;
        fQASpliceBMCapac = splfmt::CM(BMUlt);
        const bool beam = GetSpliceType() == sptBeamFlangePlate;
        BMUltDecimals = splfmt::ADecimals(BMUlt);
        // The axial capacity as its own line prints it (the block shear's [A] and [B], the more exact).
        const bool block = !byGroup && qMomCap == QStringLiteral("plate block shear");
        const int paxDecimals =
            block ? std::max(splfmt::ADecimals(Pax), splfmt::BDecimals(Pax)) : splfmt::ADecimals(Pax);
        PrintLines << QStringLiteral("<!>Moment capacity<-> = ") + splfmt::Fn(Pax, paxDecimals) +
                          QStringLiteral(" x ") + splfmt::F1(LA) + QStringLiteral("/1000 = ") +
                          splfmt::Fn(BMUlt, BMUltDecimals) + QStringLiteral(" kNm")
                   << QString();
        const bool momentOK = BMUlt >= d.BMDes;
        PrintLines << QStringLiteral("<!><e>Splice moment capacity = ") + splfmt::Fn(BMUlt, BMUltDecimals) +
                          QStringLiteral(" kNm <->(") + qMomCap + QStringLiteral(" governs)") +
                          (beam ? OKFailText(momentOK) +
                                      splfmt::VerdictClause(d.BMDes, Actions().decimals(d.BMDes), BMUlt,
                                                            BMUltDecimals, QStringLiteral(" kNm"))
                                : QString());
        if (beam && !momentOK)
            AddFailMode(fmSpliceBending);
    } catch (const std::exception& e) {
        FPStageFailed("FPCheckFlangeBolts", e);
    }
}

} // namespace vt
