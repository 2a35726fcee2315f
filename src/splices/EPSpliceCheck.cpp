// The end-plate splice's detailing check and design check: the item side of EPSpliceCalc. The
// record's dimensions and the section go in, the report lines, the capacities and the fail modes
// of a beam-owned splice come out.

#include "splices/EPSpliceCheck.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "project/StlSection.h"
#include "splices/EPSpliceCalc.h"
#include "splices/EPSpliceLines.h"
#include "splices/EPSpliceReversal.h"
#include "splices/SpliceFormats.h"
#include "splices/SpliceLayout.h"
#include "splices/VTEPSplice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace vt
{

EPSpliceInput EPSpliceInputOf(TEPSpliceData& d, TStlSection& sec, TStlGrade grade)
{
    EPSpliceInput in;
    in.D = sec.Depth;
    in.B = sec.Width;
    in.t = sec.WebT;
    in.T = sec.FlangeT;
    in.r = sec.RootRad;
    in.pyb = sec.GetPy(grade);
    in.plateHt = d.EPPlateHt;
    in.plateWid = d.EPPlateWid;
    in.plateThk = d.EPPlateThk;
    in.boltDiam = d.EPBoltDiam;
    in.hPitch = d.EPBoltHPitch;
    in.vPitch = d.EPBoltVPitch;
    in.pairs = d.EPBoltPairs;
    in.bolt1Down = d.EPBolt1Down;
    in.bolt2Down = d.EPBolt2Down;
    in.tfWeld = d.EPTFWeldSize;
    in.bfWeld = d.EPBFWeldSize;
    in.webWeld = d.EPWebWeldSize;
    in.boltGrade = d.BoltGrade;
    return in;
}

namespace
{

double momentRefOf(const TEPSpliceData& d)
{
    return (std::fabs(double(d.BM1)) + std::fabs(double(d.BM2))) / 2.0;
}

double shearRefOf(const TEPSpliceData& d)
{
    return (std::fabs(double(d.SF1)) + std::fabs(double(d.SF2))) / 2.0;
}

// Where the design moment the beam gives at a position is not the sagging moment checked (the
// hogging is the larger, or another load pattern sags it more), the line naming the sagging moment
// the capacities are checked against; where no pattern sags the position, the line saying so.
QString saggingLine(double BM, double sag, double hog, const splfmt::ActionFigures& f)
{
    if (sag == BM)
        return {};
    if (!(sag > 0))
        return QStringLiteral("No load pattern sags the beam here: the hogging moment ") + f.text(hog) +
               QStringLiteral(" kNm is checked below, the plates turned over");
    return QStringLiteral("Sagging moment checked = ") + f.text(sag) +
           QStringLiteral(" kNm (the greatest under any load pattern)") +
           (hog < 0 ? QStringLiteral("; the hogging moment ") + f.text(hog) +
                          QStringLiteral(" kNm is checked below, the plates turned over")
                    : QString());
}

// Position 1 of a beam splice is checked in the table of its design moment: its sagging moment or
// shear is beyond the capacities.
bool position1Table(const TEPSpliceData& d, double M1, const EPCapacity& cap)
{
    return std::isfinite(d.BM1) && std::isfinite(d.SF1) && M1 > 0 &&
           !(cap.Mcap >= M1 && cap.sumFv >= std::fabs(d.SF1));
}

void storeDimensions(TEPSpliceData& d, const EPSpliceInput& in)
{
    d.EPPlateHt = in.plateHt;
    d.EPPlateWid = in.plateWid;
    d.EPPlateThk = in.plateThk;
    d.EPBoltPairs = in.pairs;
    d.EPBoltHPitch = in.hPitch;
    d.EPBoltVPitch = in.vPitch;
    d.EPBolt1Down = in.bolt1Down;
    d.EPBolt2Down = in.bolt2Down;
}

// Dimensions a project file gave that equal what the program lays out for `sec` (a new stand-alone
// splice's, a new beam splice's, or the detailing check's defaults) are the program's: the file
// does not say which are, and a later change of section lays them out again as before a save.
void recogniseReadLayout(TEPSpliceData& d, TStlSection& sec, TStlGrade grade, const SpliceActions& act)
{
    TEPSpliceData newItem(nullptr, d.SplType), newBeam(nullptr, d.SplType), defaults(nullptr, d.SplType),
        least(nullptr, d.SplType);
    newItem.LayOutNewItem(sec);
    newBeam.LayOutForSection(sec);
    EPSpliceInput in = EPSpliceInputOf(defaults, sec, grade); // every dimension 0
    EPFillDefaults(in);
    storeDimensions(defaults, in);
    // The layout the program makes of sizes all given as 0, for the bolts read.
    least.EPBoltDiam = d.EPBoltDiam;
    least.BoltGrade = d.BoltGrade;
    EPSpliceInput zeros = EPSpliceInputOf(least, sec, grade);
    const EPSpliceWeldSizes welds = EPWeldSizesFor(grade, sec);
    zeros.tfWeld = welds.topFlange;
    zeros.bfWeld = welds.bottomFlange;
    zeros.webWeld = welds.web;
    if (const EPLayoutResult lay = EPLayOut(zeros, act); lay.ok)
        storeDimensions(least, lay.in);
    RecogniseLayouts(d, TEPSpliceData::LayoutFields(), {&newItem, &newBeam, &defaults, &least}, sec.Name());
}

// A position within L/10 of either support (positions at exactly L/10 or 9L/10 pass).
bool nearSupport(float x, float span)
{
    const float tenth = span / 10.0f;
    const float nineTenths = 9.0f * span / 10.0f;
    return x < tenth || x > nineTenths;
}

} // namespace

bool TVTEPSplice::LayOutSizes()
{
    fLayoutProblem.clear();
    TEPSpliceData& d = Data();
    TStlSection* sec = StlSec();
    const MsgResult members = SendToMain(Msg::wmGetBeamNoOfSecs, OwnerId);
    if (members >= 2 || !sec || sec->IsASB() || !sec->IsIBeam())
        return false;
    // A bolt diameter that is no bolt size is named before anything is laid out with it.
    if (!IsBoltDiameter(d.EPBoltDiam))
        return true;
    // Dimensions the program laid out for another section (never set by the engineer) are laid
    // out again; those given as 0 (and those laid out from 0 before, which follow the design
    // actions) are laid out for the section and the actions at the splice, kept in the record (and
    // saved) before the sheet prints them, and named on the sheet as laid out.
    if (d.TakeSizesRead())
        recogniseReadLayout(d, *sec, BeamGrade(), LayoutActions());
    const auto& fields = TEPSpliceData::LayoutFields();
    std::array<bool, 8> fromZero{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int& f = d.*fields[i];
        fromZero[i] = f == 0 || d.LaidOutFromZero(f);
    }
    const bool relaid = d.ClearLaidOutFor(sec->Name());
    std::array<int, 8> before{};
    bool anyFree = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        before[i] = d.*fields[i];
        anyFree = anyFree || fromZero[i] || before[i] == 0;
    }
    if (relaid)
        NoteSpliceRelaid(OwnerId, sec->Name());
    if (!anyFree)
        return true;
    EPSpliceInput in = EPSpliceInputOf(d, *sec, BeamGrade());
    const EPSpliceWeldSizes welds = EPWeldSizesFor(BeamGrade(), *sec);
    in.tfWeld = welds.topFlange;
    in.bfWeld = welds.bottomFlange;
    in.webWeld = welds.web;
    int EPSpliceInput::*const inFields[] = {&EPSpliceInput::plateHt,   &EPSpliceInput::plateWid,
                                            &EPSpliceInput::plateThk,  &EPSpliceInput::pairs,
                                            &EPSpliceInput::hPitch,    &EPSpliceInput::vPitch,
                                            &EPSpliceInput::bolt1Down, &EPSpliceInput::bolt2Down};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fromZero[i])
            in.*inFields[i] = 0;
    const EPLayoutResult lay = EPLayOut(in, LayoutActions());
    bool changed = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (in.*inFields[i] != 0)
            continue;
        int& f = d.*fields[i];
        const int value = lay.ok ? lay.in.*inFields[i] : 0;
        changed = changed || f != value;
        f = value;
        if (value == 0)
            continue;
        d.NoteLaidOut(f, sec->Name());
        if (fromZero[i])
            d.NoteLaidOutFromZero(f);
    }
    if (!lay.ok)
        fLayoutProblem = lay.why;
    // The layout is part of the project now: the user is asked to save it.
    if (changed)
        PostToMain(Msg::wmProjectChanged);
    return true;
}

bool TVTEPSplice::CheckDetailingOK()
{
    // No capacity of an earlier calculation outlives a splice that fails its detailing.
    BMUlt = 0;
    BMUltDecimals = -1;
    SFUlt = 0;
    SFUltDecimals = -1;
    fQASpliceBMCapac.clear();
    fQASpliceSFCapac.clear();
    // The sizes are laid out before the preliminaries print them; a direct call lays them out too.
    if (!LayOutSizes())
        return false;
    TEPSpliceData& d = Data();
    TStlSection* sec = StlSec();
    EPSpliceInput in = EPSpliceInputOf(d, *sec, BeamGrade());
    const EPDetailing det = EPCheckDetailing(in);
    PrintLines << EPDetailingLines(in, det);
    bool ok = det.allOK();

    if (GetSpliceType() == sptBeamEndPlate) {
        if (nearSupport(d.xPos1, d.Span)) {
            PrintLines << QStringLiteral("Splice 1 cannot be within L/10 of either end");
            ok = false;
        }
        if (d.xPos2 > 0 && nearSupport(d.xPos2, d.Span)) {
            PrintLines << QStringLiteral("Splice 2 cannot be within L/10 of either end");
            ok = false;
        }
    }
    return ok;
}

const TVTEPSplice::Working& TVTEPSplice::Work()
{
    if (fWork.done)
        return fWork;
    fWork = Working{};
    fWork.done = true;
    TStlSection* sec = StlSec();
    if (!sec)
        return fWork;
    fWork.ok = true;
    EPSpliceInput& in = fWork.in;
    in = EPSpliceInputOf(Data(), *sec, BeamGrade());
    // The weld sizes the preliminaries give (and store in the record).
    const EPSpliceWeldSizes welds = EPWeldSizesFor(BeamGrade(), *sec);
    in.tfWeld = welds.topFlange;
    in.bfWeld = welds.bottomFlange;
    in.webWeld = welds.web;
    fWork.caps = EPBoltCapacities(in);
    fWork.ts = EPTStubGeometry(in);
    fWork.alpha = AlphaCoefficient(float(fWork.ts.m1), float(fWork.ts.m2), float(fWork.ts.e), fWork.lambda1,
                                   fWork.lambda2);
    fWork.len = EPEffectiveLengths(in, fWork.ts, fWork.alpha);
    // The row tables hold kEPMaxPairs pairs: with more they refuse the splice, after the lines of the
    // bolts and the T-stub.
    fWork.tabled = in.pairs >= 1 && in.pairs <= kEPMaxPairs;
    if (fWork.tabled) {
        fWork.rt = EPRowResistances(in, fWork.caps, fWork.ts, fWork.len);
        fWork.cap = EPMomentShearCapacity(in, fWork.caps, fWork.ts, fWork.rt);
        const TEPSpliceData& d = Data();
        const double M1 = SensesAt(d.xPos1, d.BM1).sag;
        fWork.table1 = GetSpliceType() == sptBeamEndPlate && position1Table(d, M1, fWork.cap);
        if (fWork.table1)
            fWork.t1 = EPDesignActionTable(in, fWork.caps, fWork.rt, fWork.cap, M1, d.SF1);
    }
    return fWork;
}

void TVTEPSplice::AddActionPlaces(splfmt::ActionFigures& figures)
{
    fWork.done = false;
    const TEPSpliceData& d = Data();
    if (GetSpliceType() != sptBeamEndPlate)
        return;
    // The design-action lines of the positions: by [A] of the mean magnitudes.
    const double momentRef = momentRefOf(d), shearRef = shearRefOf(d);
    figures.addA(d.BM1, momentRef);
    figures.addA(d.SF1, shearRef);
    if (d.xPos2 > 0 && !(d.BM2 == d.BM1 && d.SF2 == d.SF1)) {
        figures.addA(d.BM2, momentRef);
        figures.addA(d.SF2, shearRef);
    }
    // The table of position 1's design moment, where one is printed and its rows carry it: its
    // moment total is that moment, one figure with it (the table's totals to the tenth).
    try {
        const Working& w = Work();
        if (w.table1 && w.t1.momentOK)
            figures.add(SensesAt(d.xPos1, d.BM1).sag, 1);
    } catch (const std::exception&) {
        // The design check says what went wrong.
    }
}

void TVTEPSplice::CheckSplice()
{
    BMUlt = 0;
    BMUltDecimals = -1;
    SFUlt = 0;
    SFUltDecimals = -1;
    try {
        const Working& w = Work();
        if (!w.ok)
            throw std::runtime_error("no section");
        TStlSection* sec = StlSec();
        AddBasisOfDesign();
        PrintLines << QString();

        const EPSpliceInput& in = w.in;
        const EPCapacity& cap = w.cap;
        const bool beamOwned = GetSpliceType() == sptBeamEndPlate;
        // The capacities' figures: one with the table of a design moment's, the comparison with
        // the section's and the summary's where they print them.
        const EPCapacityFigures figures = EPCapacityFiguresOf(
            cap, w.table1, beamOwned ? std::nan("") : std::max(std::fabs(cap.Mcap), std::fabs(cap.sumFv)));
        PrintLines << EPBoltLines(in, w.caps);
        PrintLines << EPTStubLines(in, w.ts, w.len, w.lambda1, w.lambda2, w.alpha);
        // Bolt pairs beyond the row tables are refused here, after the lines of the bolts and the T-stub.
        const EPRowTables rt = w.tabled ? w.rt : EPRowResistances(in, w.caps, w.ts, w.len);
        PrintLines << EPRowTableLines(in, rt, &TBaseEPSplice::BoltRowLabel);

        fQASpliceBMCapac = epfmt::C(0.0);
        fQASpliceSFCapac = epfmt::C(0.0);
        PrintLines << EPCapacityLines(in, cap, figures);
        BMUlt = cap.Mcap;
        BMUltDecimals = figures.Mcap;
        SFUlt = float(cap.sumFv);
        SFUltDecimals = figures.sumFv;
        fQASpliceSFCapac = epfmt::C(cap.sumFv);
        fQASpliceBMCapac = epfmt::C(cap.Mcap);
        PrintLines << QString();
        const QString comparison =
            EPSectionComparisonLine(sec->BeamClass(BeamGrade()), in.pyb, sec->ZMajor, sec->SMajor,
                                    sec->GetBeamSxxEff(BeamGrade()), cap.Mcap, figures.Mcap);
        if (!comparison.isEmpty())
            PrintLines << comparison;

        EPCheckDesignActions(*this, cap, figures, w.table1 ? &w.t1 : nullptr);
    } catch (const std::exception& e) {
        Notice(QStringLiteral("Error"),
               QStringLiteral("Endplate splice recalc error: ") + QString::fromUtf8(e.what()));
        // A splice whose check did not finish has no capacity a beam may rely on.
        if (IsBeamSplice())
            AddFailMode(fmSpliceBending);
    }
    // A later calculation works the splice again.
    fWork.done = false;
}

void EPCheckDesignActions(TVTEPSplice& sp, const EPCapacity& cap, const EPCapacityFigures& capFigures,
                          const EPActionTable* table1)
{
    const EPSpliceInput& in = sp.Work().in;
    const EPBoltCaps& caps = sp.Work().caps;
    TEPSpliceData& d = sp.Data();
    const splfmt::ActionFigures& f = sp.Actions();
    const bool beamOwned = sp.GetSpliceType() == sptBeamEndPlate;
    const auto actionsAreNumbers = [](double bm, double sf) {
        return std::isfinite(bm) && std::isfinite(sf);
    };
    const QString notNumbers = QStringLiteral("<e>Design actions at the splice are not known: FAIL<->");
    // A position whose actions are within the capacities: where their figures, as the sheet prints
    // them, would read otherwise, the words that show it.
    const auto withinClauses = [&](double M, double SF) {
        return splfmt::VerdictClause(M, f.decimals(M), cap.Mcap, capFigures.Mcap, QStringLiteral(" kNm")) +
               splfmt::VerdictClause(std::fabs(SF), f.decimals(SF), cap.sumFv, capFigures.sumFv,
                                     QStringLiteral(" kN"));
    };
    // Each position is checked for its greatest sagging moment here (the capacities as designed) and
    // for its greatest hogging moment turned over (EPCheckReversedMoments), each on its own.
    const TBaseSplice::MomentSenses s1 = sp.SensesAt(d.xPos1, d.BM1);
    const double M1 = s1.sag;
    const bool numbers1 = actionsAreNumbers(d.BM1, d.SF1);
    if (beamOwned && numbers1)
        sp.fSagDemand = M1;

    if (beamOwned)
        sp.PrintLines << QStringLiteral("<½>") << EPDesignActionLine(1, f.text(d.BM1), f.text(d.SF1));
    if (beamOwned && !numbers1) {
        sp.AddSpacedPrintLine(notNumbers);
        sp.AddFailMode(fmSpliceBending);
    } else if (beamOwned) {
        if (const QString sag = saggingLine(d.BM1, M1, s1.hog, f); !sag.isEmpty())
            sp.AddSpacedPrintLine(sag);
        if (!(M1 > 0) && s1.hog < 0) {
            // Nothing sags the position: the shear is checked with the hogging moment, turned over.
        } else if (!table1) {
            sp.AddSpacedPrintLine(QStringLiteral("No further checking necessary") + withinClauses(M1, d.SF1));
        } else {
            // Where the capacities fall short, the table of the actions, whose totals are checked
            // against the design actions as the capacities are.
            const EPActionTable& t = *table1;
            sp.fQASpliceBMCapac = epfmt::C(0.0);
            sp.fQASpliceSFCapac = epfmt::C(0.0);
            // Where its rows carry the moment, its moment total is the design moment: one figure.
            const int mused = t.momentOK ? f.decimals(M1) : 1;
            sp.PrintLines << EPActionTableLines(
                in, t, mused,
                splfmt::VerdictClause(M1, f.decimals(M1), t.Mused, mused, QStringLiteral(" kNm")),
                splfmt::VerdictClause(std::fabs(d.SF1), f.decimals(d.SF1), t.sumFv, 1,
                                      QStringLiteral(" kN")));
            sp.fQASpliceSFCapac = epfmt::C(t.sumFv);
            sp.fQASpliceBMCapac = epfmt::C(t.Mused);
            if (!t.momentOK)
                sp.AddFailMode(fmSpliceBending);
            if (!t.shearOK)
                sp.AddFailMode(fmSpliceShear);
        }
    }
    sp.PrintLines << QStringLiteral("<½>");

    // Position 2, when its actions differ from the first.
    if (d.xPos2 > 0 && !(d.BM2 == d.BM1 && d.SF2 == d.SF1)) {
        const TBaseSplice::MomentSenses s2 = sp.SensesAt(d.xPos2, d.BM2);
        const double M2 = s2.sag;
        sp.PrintLines << EPDesignActionLine(2, f.text(d.BM2), f.text(d.SF2));
        if (!actionsAreNumbers(d.BM2, d.SF2)) {
            sp.AddSpacedPrintLine(notNumbers);
            if (beamOwned)
                sp.AddFailMode(fmSpliceBending);
        } else {
            if (beamOwned)
                sp.fSagDemand = std::max(sp.fSagDemand, M2);
            if (const QString sag = saggingLine(d.BM2, M2, s2.hog, f); !sag.isEmpty())
                sp.AddSpacedPrintLine(sag);
            if (!(M2 > 0) && s2.hog < 0 && !(cap.sumFv < std::fabs(d.SF2))) {
                // Nothing sags the position: its moment is checked turned over below.
            } else if (cap.Mcap < M2) {
                sp.AddSpacedPrintLine(QStringLiteral("Moment capacity insufficient: ") +
                                      splfmt::ShortfallText(QStringLiteral("splice moment capacity"),
                                                            cap.Mcap, capFigures.Mcap,
                                                            QStringLiteral("design moment"), M2,
                                                            f.decimals(M2), QStringLiteral(" kNm")) +
                                      QStringLiteral(" - <e>FAIL"));
                if (beamOwned)
                    sp.AddFailMode(fmSpliceBending);
            } else if (cap.sumFv < std::fabs(d.SF2)) {
                sp.AddSpacedPrintLine(QStringLiteral("Shear capacity insufficient: ") +
                                      splfmt::ShortfallText(QStringLiteral("splice shear capacity"),
                                                            cap.sumFv, capFigures.sumFv,
                                                            QStringLiteral("design shear"), std::fabs(d.SF2),
                                                            f.decimals(d.SF2), QStringLiteral(" kN")) +
                                      QStringLiteral(" - <e>FAIL"));
                if (beamOwned)
                    sp.AddFailMode(fmSpliceShear);
            } else {
                sp.AddSpacedPrintLine(QStringLiteral("No further checking necessary") +
                                      withinClauses(M2, d.SF2));
            }
        }
    }

    // The hogging moment at each position, the plates turned over.
    EPCheckReversedMoments(sp, in, caps);

    if (d.BoltGrade == TBoltGrade::bg109)
        sp.AddSpacedPrintLine(QStringLiteral("<e>N.B. This splice has been designed using 10.9 bolts; lower "
                                             "strength bolts must not be substituted"));
    if (sp.MemberFails())
        sp.AddSpacedLine(QStringLiteral("<e><@>") + sp.FailMsg(0));
}

} // namespace vt
