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

// A beam splice position's design moment and shear with the capacities checked against them (the
// splice moment capacity and the total shear capacity): the decimals of each, so that the printed
// figures give the verdict.
struct PositionDigits {
    int bm = 0, sf = 0, mcap = 0, sumFv = 1;
};

double momentRefOf(const TEPSpliceData& d)
{
    return (std::fabs(double(d.BM1)) + std::fabs(double(d.BM2))) / 2.0;
}

double shearRefOf(const TEPSpliceData& d)
{
    return (std::fabs(double(d.SF1)) + std::fabs(double(d.SF2))) / 2.0;
}

// `capDigits`: the decimals the capacity table prints the capacities with.
PositionDigits positionDigits(const TEPSpliceData& d, double BM, double SF, const EPCapacity& cap,
                              const EPColumnDigits& capDigits)
{
    // The moment capacity is the sum of the rows' moments as printed, a figure of kEPRowDecimals:
    // printed with them alone, the design moment with the digits that tell it from that figure.
    const VerdictFigureDecimals m =
        splfmt::VerdictDigits(BM, splfmt::ADecimals(momentRefOf(d)), cap.Mcap, capDigits.Mr);
    const VerdictFigureDecimals v =
        splfmt::VerdictDigits(std::fabs(SF), splfmt::ADecimals(shearRefOf(d)), cap.sumFv, capDigits.Fv);
    return {m.demand, v.demand, kEPRowDecimals, v.capacity};
}

// The words after "No further checking necessary" where a design action and its capacity read the
// same to the last digit printed (the action is not the larger: the position passes).
QString positionTieNote(double BM, double SF, const EPCapacity& cap, const PositionDigits& g)
{
    QString note = splfmt::TieNote(BM, cap.Mcap, {g.bm, g.mcap});
    if (note.isEmpty())
        note = splfmt::TieNote(std::fabs(SF), cap.sumFv, {g.sf, g.sumFv});
    return note;
}

// The sagging moment checked against the capacities at each position of a beam splice, with the
// position's shear: the greatest sagging over every load pattern (the hogging, checked turned over,
// is EPCheckReversedMoments').
std::vector<std::pair<double, double>> checkedPositions(TVTEPSplice& sp, bool beamOwned)
{
    const TEPSpliceData& d = sp.Data();
    std::vector<std::pair<double, double>> out;
    const auto usable = [](double bm, double sf) { return std::isfinite(bm) && std::isfinite(sf); };
    if (beamOwned && usable(d.BM1, d.SF1))
        out.emplace_back(sp.SensesAt(d.xPos1, d.BM1).sag, d.SF1);
    if (d.xPos2 > 0 && !(d.BM2 == d.BM1 && d.SF2 == d.SF1) && usable(d.BM2, d.SF2))
        out.emplace_back(sp.SensesAt(d.xPos2, d.BM2).sag, d.SF2);
    return out;
}

// Where the design moment the beam gives at a position is not the sagging moment checked (the
// hogging is the larger, or another load pattern sags it more), the line naming the sagging moment
// the capacities are checked against; where no pattern sags the position, the line saying so.
QString saggingLine(double BM, double sag, double hog, int decimals)
{
    if (sag == BM)
        return {};
    if (!(sag > 0))
        return QStringLiteral("No load pattern sags the beam here: the hogging moment ") +
               splfmt::Fn(hog, 2) + QStringLiteral(" kNm is checked below, the plates turned over");
    return QStringLiteral("Sagging moment checked = ") + splfmt::Fn(sag, std::max(2, decimals)) +
           QStringLiteral(" kNm (the greatest under any load pattern)") +
           (hog < 0 ? QStringLiteral("; the hogging moment ") + splfmt::Fn(hog, 2) +
                          QStringLiteral(" kNm is checked below, the plates turned over")
                    : QString());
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

void TVTEPSplice::CheckSplice()
{
    BMUlt = 0;
    BMUltDecimals = -1;
    SFUlt = 0;
    try {
        TEPSpliceData& d = Data();
        TStlSection* sec = StlSec();
        if (!sec)
            throw std::runtime_error("no section");
        AddBasisOfDesign();
        PrintLines << QString();

        const EPSpliceInput in = EPSpliceInputOf(d, *sec, BeamGrade());
        const EPBoltCaps caps = EPBoltCapacities(in);
        const EPTStub ts = EPTStubGeometry(in);
        float lambda1 = 0, lambda2 = 0;
        const float alpha = AlphaCoefficient(ts.m1, ts.m2, ts.e, lambda1, lambda2);
        const EPEffLengths len = EPEffectiveLengths(in, ts, alpha);
        // The row tables hold kEPMaxPairs pairs: with more they refuse the splice (below), after the
        // lines of the bolts and the T-stub.
        const bool tabled = in.pairs >= 1 && in.pairs <= kEPMaxPairs;
        const EPRowTables rows = tabled ? EPRowResistances(in, caps, ts, len) : EPRowTables{};

        // The figures of the working, from the bolt capacities to the row table, with the digits
        // their formulas need; the capacities with the digits that tell them from the design actions
        // of the positions, as the capacity table prints them (its totals the sums of its rows as
        // printed, its tensions with at least the digits of the same resistances in the row table):
        // where the capacity table asks more digits of a total, the design actions are told from it
        // again.
        // The row table's resistances print with at least the decimals of the capacity table's
        // tensions, so that a row's potential resistance reads alike in both.
        const EPWorkingDigits working =
            EPWorkingDigitsFor(in, caps, ts, len, lambda1, lambda2, alpha, rows, kEPRowDecimals);
        // Each row's tension that is its potential resistance as the row table prints it.
        const EPCapacity cap = tabled ? EPCapacityAsPrinted(in, caps, ts, rows, working) : EPCapacity{};
        int sumFvDec = 1;
        EPColumnDigits digits = EPCapacityDigits(cap, sumFvDec);
        for (bool more = tabled; more;) {
            more = false;
            for (const auto& [bm, sf] : checkedPositions(*this, GetSpliceType() == sptBeamEndPlate)) {
                const PositionDigits g = positionDigits(d, bm, sf, cap, digits);
                if (g.sumFv > digits.Fv) {
                    sumFvDec = std::max(sumFvDec, g.sumFv);
                    more = true;
                }
            }
            if (more)
                digits = EPCapacityDigits(cap, sumFvDec);
        }
        PrintLines << EPBoltLines(in, caps, working);
        PrintLines << EPTStubLines(in, ts, len, lambda1, lambda2, alpha, working);
        const EPRowTables rt = tabled ? rows : EPRowResistances(in, caps, ts, len);
        PrintLines << EPRowTableLines(in, rt, &TBaseEPSplice::BoltRowLabel, working);

        fQASpliceBMCapac = epfmt::C(0.0);
        fQASpliceSFCapac = epfmt::C(0.0);
        // The table's moment total is the splice moment capacity the comparison below prints.
        PrintLines << EPCapacityLines(in, cap, digits);
        BMUlt = cap.Mcap;
        BMUltDecimals = kEPRowDecimals;
        SFUlt = cap.sumFv;
        fQASpliceSFCapac = epfmt::C(cap.sumFv);
        fQASpliceBMCapac = epfmt::C(cap.Mcap);
        PrintLines << QString();
        const QString comparison =
            EPSectionComparisonLine(sec->BeamClass(BeamGrade()), in.pyb, sec->ZMajor, sec->SMajor,
                                    sec->GetBeamSxxEff(BeamGrade()), cap.Mcap, digits.Mr);
        if (!comparison.isEmpty())
            PrintLines << comparison;

        EPCheckDesignActions(*this, in, caps, rt, cap, digits, working.m1);
    } catch (const std::exception& e) {
        Notice(QStringLiteral("Error"),
               QStringLiteral("Endplate splice recalc error: ") + QString::fromUtf8(e.what()));
        // A splice whose check did not finish has no capacity a beam may rely on.
        if (IsBeamSplice())
            AddFailMode(fmSpliceBending);
    }
}

void EPCheckDesignActions(TVTEPSplice& sp, const EPSpliceInput& in, const EPBoltCaps& caps,
                          const EPRowTables& rt, const EPCapacity& cap, const EPColumnDigits& capDigits,
                          int m1Decimals)
{
    TEPSpliceData& d = sp.Data();
    const bool beamOwned = sp.GetSpliceType() == sptBeamEndPlate;
    const double momentRef = momentRefOf(d);
    const double shearRef = shearRefOf(d);
    const auto actionsAreNumbers = [](double bm, double sf) {
        return std::isfinite(bm) && std::isfinite(sf);
    };
    const QString notNumbers = QStringLiteral("<e>Design actions at the splice are not known: FAIL<->");
    // Each position is checked for its greatest sagging moment here (the capacities as designed) and
    // for its greatest hogging moment turned over (EPCheckReversedMoments), each on its own.
    const TBaseSplice::MomentSenses s1 = sp.SensesAt(d.xPos1, d.BM1);
    const double M1 = s1.sag;
    const bool numbers1 = actionsAreNumbers(d.BM1, d.SF1);
    if (beamOwned && numbers1)
        sp.fSagDemand = M1;

    // Position 1: where the capacities fall short, the table of the actions, whose totals are
    // checked against the design actions as the capacities are.
    const bool table1 = beamOwned && numbers1 && M1 > 0 && !(cap.Mcap >= M1 && cap.sumFv >= std::fabs(d.SF1));
    const EPActionTable t1 = table1 ? EPDesignActionTable(in, caps, rt, cap, M1, d.SF1) : EPActionTable{};
    const PositionDigits g1 = positionDigits(d, M1, d.SF1, cap, capDigits);
    // A moment carried in full sums to the design moment but for the last float digit: compared only
    // where it falls short.
    // The table's totals are the sums of its rows as printed; where they carry more decimals than
    // their verdicts asked, the design actions are printed to match them.
    // The moment total is a figure of kEPRowDecimals (the sum of the rows' moments as printed): where
    // the rows carry the moment it reads as the design moment printed with as many decimals, else the
    // design moment is printed with the digits that tell it from that total.
    VerdictFigureDecimals tm{0, kEPRowDecimals}, tv{0, 2};
    EPColumnDigits digits1;
    if (table1) {
        for (int pass = 0; pass < 2; ++pass) {
            digits1 = EPActionDigits(t1, tv.capacity);
            tm = t1.momentOK ? VerdictFigureDecimals{kEPRowDecimals, kEPRowDecimals}
                             : splfmt::VerdictDigits(M1, splfmt::ADecimals(momentRef), t1.Mused, digits1.Mr);
            tm.capacity = kEPRowDecimals;
            tv = splfmt::VerdictDigits(std::fabs(d.SF1), splfmt::ADecimals(shearRef), t1.sumFv, digits1.Fv);
        }
        digits1 = EPActionDigits(t1, tv.capacity);
    }
    // Where the table carries the moment (it is printed for the shear alone), its total is the design
    // moment to kEPRowDecimals: the design moment prints as that one figure, not with the digits that
    // would tell it from the capacity the table has taken the place of.
    const bool tableCarries = table1 && t1.momentOK;
    const int bmPrinted1 = tableCarries ? tm.demand : std::max(g1.bm, tm.demand);
    const int sfPrinted1 = std::max(g1.sf, tv.demand);
    if (beamOwned)
        sp.PrintLines << QStringLiteral("<½>")
                      << EPDesignActionLine(1, d.BM1, d.SF1, momentRef, shearRef,
                                            M1 == d.BM1 ? bmPrinted1 : splfmt::ADecimals(momentRef),
                                            sfPrinted1);
    if (beamOwned && !numbers1) {
        sp.AddSpacedPrintLine(notNumbers);
        sp.AddFailMode(fmSpliceBending);
    } else if (beamOwned) {
        if (const QString sag = saggingLine(d.BM1, M1, s1.hog, bmPrinted1); !sag.isEmpty())
            sp.AddSpacedPrintLine(sag);
        if (!(M1 > 0) && s1.hog < 0) {
            // Nothing sags the position: the shear is checked with the hogging moment, turned over.
        } else if (cap.Mcap >= M1 && cap.sumFv >= std::fabs(d.SF1)) {
            sp.AddSpacedPrintLine(QStringLiteral("No further checking necessary") +
                                  positionTieNote(M1, d.SF1, cap, g1));
        } else {
            const EPActionTable& t = t1;
            sp.fQASpliceBMCapac = epfmt::C(0.0);
            sp.fQASpliceSFCapac = epfmt::C(0.0);
            // A total alike to its design action to the last digit printable says which side it takes.
            sp.PrintLines << EPActionTableLines(
                in, t, digits1,
                t.momentOK ? QString() : splfmt::TieNote(M1, t.Mused, {bmPrinted1, digits1.Mr}),
                splfmt::TieNote(std::fabs(d.SF1), t.sumFv, {sfPrinted1, digits1.Fv}));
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
        const PositionDigits g2 = positionDigits(d, M2, d.SF2, cap, capDigits);
        sp.PrintLines << EPDesignActionLine(2, d.BM2, d.SF2, momentRef, shearRef,
                                            M2 == d.BM2 ? g2.bm : splfmt::ADecimals(momentRef), g2.sf);
        if (!actionsAreNumbers(d.BM2, d.SF2)) {
            sp.AddSpacedPrintLine(notNumbers);
            if (beamOwned)
                sp.AddFailMode(fmSpliceBending);
        } else {
            if (beamOwned)
                sp.fSagDemand = std::max(sp.fSagDemand, M2);
            if (const QString sag = saggingLine(d.BM2, M2, s2.hog, g2.bm); !sag.isEmpty())
                sp.AddSpacedPrintLine(sag);
            if (!(M2 > 0) && s2.hog < 0 && !(cap.sumFv < std::fabs(d.SF2))) {
                // Nothing sags the position: its moment is checked turned over below.
            } else if (cap.Mcap < M2) {
                // Alike to the last digit printable: no "<" between them, the note says which side it
                // takes.
                const QString tie = splfmt::TieNote(M2, cap.Mcap, {g2.bm, g2.mcap});
                sp.AddSpacedPrintLine(
                    QStringLiteral("Moment capacity insufficient: splice moment capacity = ") +
                    splfmt::Fn(cap.Mcap, g2.mcap) +
                    (tie.isEmpty() ? QStringLiteral(" kNm < design moment = ")
                                   : QStringLiteral(" kNm, design moment = ")) +
                    splfmt::Fn(M2, g2.bm) + QStringLiteral(" kNm") + tie + QStringLiteral(" - <e>FAIL"));
                if (beamOwned)
                    sp.AddFailMode(fmSpliceBending);
            } else if (cap.sumFv < std::fabs(d.SF2)) {
                const QString tie = splfmt::TieNote(std::fabs(d.SF2), cap.sumFv, {g2.sf, g2.sumFv});
                sp.AddSpacedPrintLine(
                    QStringLiteral("Shear capacity insufficient: splice shear capacity = ") +
                    splfmt::Fn(cap.sumFv, g2.sumFv) +
                    (tie.isEmpty() ? QStringLiteral(" kN < design shear = ")
                                   : QStringLiteral(" kN, design shear = ")) +
                    splfmt::Fn(std::fabs(d.SF2), g2.sf) + QStringLiteral(" kN") + tie +
                    QStringLiteral(" - <e>FAIL"));
                if (beamOwned)
                    sp.AddFailMode(fmSpliceShear);
            } else {
                sp.AddSpacedPrintLine(QStringLiteral("No further checking necessary") +
                                      positionTieNote(M2, d.SF2, cap, g2));
            }
        }
    }

    // The hogging moment at each position, the plates turned over.
    EPCheckReversedMoments(sp, in, caps, m1Decimals);

    if (d.BoltGrade == TBoltGrade::bg109)
        sp.AddSpacedPrintLine(QStringLiteral("<e>N.B. This splice has been designed using 10.9 bolts; lower "
                                             "strength bolts must not be substituted"));
    if (sp.MemberFails())
        sp.AddSpacedLine(QStringLiteral("<e><@>") + sp.FailMsg(0));
}

} // namespace vt
