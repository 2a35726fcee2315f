// The flange-plate splice: detailing rules (BS 5950-1:2000 Tables 29 and 33, bolt spacing 6.2.1,
// washer and root clearances) and the order of the design check with its closing lines.

#include "core/MainLink.h"
#include "core/NumberTextFigures.h"
#include "loads/LoadMessages.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/EPSpliceLines.h"
#include "splices/FPSpliceCalc.h"
#include "splices/FPSpliceText.h"
#include "splices/SpliceFormats.h"
#include "splices/SpliceLayout.h"
#include "splices/VTFPSplice.h"

#include <array>
#include <cmath>
#include <exception>

namespace vt
{

using namespace fpsplice;

namespace
{

// A value that is 0 takes its default; true when it did.
bool defaultIfZero(int& field, int value)
{
    if (field != 0)
        return false;
    field = value;
    return true;
}

// The detailing check's defaults of the dimensions that are 0, each remembered as laid out for
// `sec`; true when any was filled.
bool fillDefaults(TFPSpliceData& d, TStlSection& sec)
{
    bool changed = false;
    const auto fill = [&d, &sec, &changed](int& field, int value) {
        if (!defaultIfZero(field, value))
            return;
        d.NoteLaidOut(field, sec.Name());
        changed = true;
    };
    fill(d.FPPlateLen, 320);
    fill(d.FPPlateWid, 10 * static_cast<int>(sec.Width / 10.0f));
    fill(d.FPPlateThk, 12);
    fill(d.FPBoltPairs, 2);
    fill(d.FPBolt1Pitch, 80);
    fill(d.FPBoltLPitch, 80);
    fill(d.FPBoltHPitch, 70);
    fill(d.FPWPWid, 10 * static_cast<int>(sec.DBF / 10.0f));
    fill(d.FPWPHt, 10 * static_cast<int>(sec.DBF / 10.0f));
    fill(d.FPWPThk, 6);
    fill(d.FPWPBoltPairs, 2);
    fill(d.FPWPBoltHPitch, 5 * (d.FPWPWid / 10));
    fill(d.FPWPBoltVPitch, 5 * (d.FPWPHt / 10));
    return changed;
}

// Dimensions a project file gave that equal what the program lays out for `sec` (a new stand-alone
// splice's, a new beam splice's, or the detailing check's defaults) are the program's: the file
// does not say which are, and a later change of section lays them out again as before a save.
} // namespace

namespace
{

// The record's sizes, bolts and section as the layout reads them.
FPSizes sizesOf(const TFPSpliceData& d)
{
    FPSizes s;
    s.PlateLen = d.FPPlateLen;
    s.PlateWid = d.FPPlateWid;
    s.PlateThk = d.FPPlateThk;
    s.BoltPairs = d.FPBoltPairs;
    s.Bolt1Pitch = d.FPBolt1Pitch;
    s.BoltLPitch = d.FPBoltLPitch;
    s.BoltHPitch = d.FPBoltHPitch;
    s.WPWid = d.FPWPWid;
    s.WPHt = d.FPWPHt;
    s.WPThk = d.FPWPThk;
    s.WPBoltPairs = d.FPWPBoltPairs;
    s.WPBoltHPitch = d.FPWPBoltHPitch;
    s.WPBoltVPitch = d.FPWPBoltVPitch;
    s.BoltDiam = d.FPBoltDiam;
    s.WPBoltDiam = d.FPWPBoltDiam;
    s.bolt109 = d.BoltGrade == TBoltGrade::bg109;
    return s;
}

// The sizes in the order of TFPSpliceData::LayoutFields.
const std::array<int FPSizes::*, 13>& sizeFields()
{
    static const std::array<int FPSizes::*, 13> fields{
        &FPSizes::PlateLen,    &FPSizes::PlateWid,   &FPSizes::PlateThk,    &FPSizes::BoltPairs,
        &FPSizes::Bolt1Pitch,  &FPSizes::BoltLPitch, &FPSizes::BoltHPitch,  &FPSizes::WPWid,
        &FPSizes::WPHt,        &FPSizes::WPThk,      &FPSizes::WPBoltPairs, &FPSizes::WPBoltHPitch,
        &FPSizes::WPBoltVPitch};
    return fields;
}

FPLayoutSection layoutSection(const TStlSection& sec, TStlGrade grade)
{
    FPLayoutSection s;
    s.D = sec.Depth;
    s.B = sec.Width;
    s.t = sec.WebT;
    s.T = sec.FlangeT;
    s.r = sec.RootRad;
    s.d = sec.DBF;
    s.s355 = grade == TStlGrade::S355;
    return s;
}

// Dimensions a project file gave that equal what the program lays out for `sec` (a new stand-alone
// splice's, a new beam splice's, the detailing check's defaults, or the layout of sizes all given as
// 0) are the program's: the file does not say which are, and a later change of section lays them
// out again as before a save.
void recogniseReadLayout(TFPSpliceData& d, TStlSection& sec, TStlGrade grade, const SpliceActions& act)
{
    TFPSpliceData newItem(nullptr, d.SplType), newBeam(nullptr, d.SplType), defaults(nullptr, d.SplType),
        least(nullptr, d.SplType);
    newItem.LayOutNewItem(sec);
    newBeam.LayOutForSection(sec);
    fillDefaults(defaults, sec);
    FPSizes zeros;
    zeros.BoltDiam = d.FPBoltDiam;
    zeros.WPBoltDiam = d.FPWPBoltDiam;
    zeros.bolt109 = d.BoltGrade == TBoltGrade::bg109;
    if (const FPLayoutResult lay = FPLayOut(zeros, layoutSection(sec, grade), act); lay.ok)
        for (std::size_t i = 0; i < sizeFields().size(); ++i)
            least.*TFPSpliceData::LayoutFields()[i] = lay.sizes.*sizeFields()[i];
    RecogniseLayouts(d, TFPSpliceData::LayoutFields(), {&newItem, &newBeam, &defaults, &least}, sec.Name());
}

} // namespace

bool TVTFPSplice::LayOutSizes()
{
    fLayoutProblem.clear();
    TFPSpliceData& d = Data();
    TStlSection* sec = StlSec();
    if (!sec)
        return false;
    // Single I-sections only; the preliminary lines say why.
    const int members = IsBeamSplice() ? static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, OwnerId)) : 0;
    if (members > 1 || sec->IsASB() || !sec->IsIBeam())
        return false;
    // A bolt diameter that is no bolt size is named before anything is laid out with it.
    if (!IsBoltDiameter(d.FPBoltDiam) || !IsBoltDiameter(d.FPWPBoltDiam))
        return true;
    // Dimensions not given (0) are laid out for the section and the actions at the splice before
    // the sheet prints them; they are kept in the record, and named on the sheet as laid out (those
    // laid out from 0 before are laid out again, as the actions may have changed). Those the program
    // laid out for another section (never set by the engineer) are laid out again.
    if (d.TakeSizesRead())
        recogniseReadLayout(d, *sec, BeamGrade(), LayoutActions());
    const auto& fields = TFPSpliceData::LayoutFields();
    std::array<bool, 13> fromZero{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fromZero[i] = d.*fields[i] == 0 || d.LaidOutFromZero(d.*fields[i]);
    const bool relaid = d.ClearLaidOutFor(sec->Name());
    if (relaid)
        NoteSpliceRelaid(OwnerId, sec->Name());
    FPSizes given = sizesOf(d);
    bool anyFree = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fromZero[i])
            given.*sizeFields()[i] = 0;
        anyFree = anyFree || given.*sizeFields()[i] == 0;
    }
    if (!anyFree)
        return true;
    const FPLayoutResult lay = FPLayOut(given, layoutSection(*sec, BeamGrade()), LayoutActions());
    bool changed = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (given.*sizeFields()[i] != 0)
            continue;
        int& f = d.*fields[i];
        const int value = lay.ok ? lay.sizes.*sizeFields()[i] : 0;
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
    if (changed)
        PostToMain(Msg::wmProjectChanged);
    return true;
}

bool TVTFPSplice::CheckDetailingOK()
{
    // The sizes are laid out before the preliminaries print them; a direct call lays them out too.
    if (!LayOutSizes())
        return false;
    TFPSpliceData& d = Data();
    TStlSection* sec = StlSec();
    const int washer = WasherDiameter(d.FPBoltDiam);

    const int n = d.FPBoltPairs;
    EndClrPlate =
        static_cast<float>(double(d.FPPlateLen) - 2.0 * (n - 1) * d.FPBoltLPitch - d.FPBolt1Pitch) / 2.0f;
    EndClrFlange = static_cast<float>(d.FPBolt1Pitch) / 2.0f;
    EdgeClrPlate = static_cast<float>(double(d.FPPlateWid) - d.FPBoltHPitch) / 2.0f;
    // From the flange's width as the catalogue gives it (177.9, not the 177.899994 of its single-
    // precision value): (177.9 - 70)/2 is 53.95.
    EdgeClrFlange = static_cast<float>((SingleFigureValue(sec->Width) - d.FPBoltHPitch) / 2.0);

    bool ok = true;
    const float D = static_cast<float>(d.FPBoltDiam);
    const int hole = HoleDiameter(d.FPBoltDiam);
    PrintLines << QStringLiteral("<h>Basic detailing checks") << QString()
               << QStringLiteral("Flange/Flange Plates: Using M") + splfmt::I(d.FPBoltDiam) +
                      QStringLiteral(" bolts (") + splfmt::I(hole) +
                      QStringLiteral(" mm holes), washer diameter ") + splfmt::I(washer) +
                      QStringLiteral(" mm")
               << QString();

    // 1. The washer clears the web and its root radii.
    {
        // The least pitch as worked, taken up to the whole mm the pitch is given in.
        const float at = sec->WebT + 2.0f * sec->RootRad + static_cast<float>(washer);
        const float lw = static_cast<float>(WholeMmUp(at));
        const float v = static_cast<float>(d.FPBoltHPitch);
        const bool pass = v >= lw;
        ok = ok && pass;
        PrintLines << QStringLiteral("Check flange bolt washer clear beam web: pitch (") + splfmt::F0(v) +
                          QStringLiteral(" mm) ") + (pass ? QStringLiteral(">= ") : QStringLiteral("< ")) +
                          EPWholeMmText(at, static_cast<int>(lw)) + QStringLiteral(" ") + OKFailText(pass);
    }

    // 2-5. Edge and end distances, at least 1.25 x the hole diameter (Table 29, rolled edges).
    const float minEdge = 1.25f * static_cast<float>(hole);
    const QString reduced = QStringLiteral(" (n.b. bearing capacity is reduced as <2.0d)");
    const struct {
        const char* text;
        float v;
        bool bearingNote;
        const char* outside;
    } edges[] = {
        {"Flange plate bolt edge distance ", EdgeClrPlate, false, "the bolts fall outside the flange plate"},
        {"Flange bolt edge distance ", EdgeClrFlange, false, "the bolts fall outside the beam flange"},
        {"Flange plate bolt end distance ", EndClrPlate, true, "the end bolts fall beyond the flange plate"},
        {"Flange bolt end distance ", EndClrFlange, true, "the end bolts fall beyond the beam end"},
    };
    for (const auto& e : edges) {
        const bool pass = e.v >= minEdge;
        ok = ok && pass;
        QString line = splfmt::MinDistanceText(QString::fromLatin1(e.text), e.v, minEdge, pass,
                                               QStringLiteral("1.25D<\\>h</>"), splfmt::T, splfmt::T,
                                               QString::fromLatin1(e.outside)) +
                       OKFailText(pass);
        if (e.bearingNote && e.v < 2.0f * D)
            line += reduced;
        PrintLines << line;
    }

    // 6. Spacing of the flange bolts, at least 2.5d (6.2.1.1).
    {
        const float v = static_cast<float>(d.FPBoltLPitch);
        const float lim = 2.5f * D;
        const bool pass = v >= lim;
        ok = ok && pass;
        PrintLines << splfmt::MinDistanceText(QStringLiteral("Flange bolt spacing "), v, lim, pass,
                                              QStringLiteral("2.5D"), splfmt::T, splfmt::T,
                                              QStringLiteral("the bolts overlap")) +
                          OKFailText(pass);
    }
    // BS 5950-1 6.2.2.5: and no flange bolt further than 11te from an edge or end.
    const FPSizes sizes = sizesOf(d);
    const FPLayoutSection section = layoutSection(*sec, BeamGrade());
    PrintLines << MaxEdgeLines(QStringLiteral("Flange bolts"), FPFlangeEdgeDistances(sizes, section),
                               FPFlangeMaxEdge(sizes, section), ok);

    PrintLines << QString()
               << QStringLiteral("Web/Web Plates: Using M") + splfmt::I(d.FPWPBoltDiam) +
                      QStringLiteral(" bolts, washer diameter ") + splfmt::I(WasherDiameter(d.FPWPBoltDiam)) +
                      QStringLiteral(" mm")
               << QString();

    // 7. The web plates fit between the root radii.
    {
        const float hw = static_cast<float>(d.FPWPHt);
        const float dbf = sec->DBF;
        const bool pass = dbf >= hw;
        ok = ok && pass;
        PrintLines << QStringLiteral("Check web plate clears beam roots: plate height, ") + splfmt::T(hw) +
                          QStringLiteral(" mm") +
                          (hw < dbf    ? QStringLiteral(" <")
                           : hw == dbf ? QStringLiteral(" <=")
                                       : QStringLiteral(" >")) +
                          // d as the section's dimensions print it: one figure for it.
                          QStringLiteral(" d, ") + splfmt::F1(dbf) + QStringLiteral(" mm") +
                          [&] {
                              // Off the flat web: where its edges lie.
                              const QString off = pass ? QString()
                                                       : fpsplice::WebPlateOffFlatWeb(
                                                             sec->Depth, sec->FlangeT, sec->RootRad, hw);
                              return off.isEmpty() ? QString() : QStringLiteral(": ") + off;
                          }() +
                          QStringLiteral(" ") + OKFailText(pass);
    }

    // 8-11. Web bolt end distances (2d) and pitch (2.5d).
    const float Dw = static_cast<float>(d.FPWPBoltDiam);
    const struct {
        const char* text;
        float v;
        float lim;
        const char* limText;
        const char* outside;
    } web[] = {
        {"Web plate bolt end distance H ", static_cast<float>(d.FPWPWid - d.FPWPBoltHPitch) / 2.0f, 2.0f * Dw,
         "2.0D", "the bolts fall outside the web plate"},
        {"Web plate bolt end distance V ",
         static_cast<float>(double(d.FPWPHt) - (d.FPWPBoltPairs - 1.0) * d.FPWPBoltVPitch) / 2.0f, 2.0f * Dw,
         "2.0D", "the bolts fall outside the web plate"},
        {"Web plate bolt pitch ", static_cast<float>(d.FPWPBoltVPitch), 2.5f * Dw, "2.5D",
         "the bolts overlap"},
        {"Web bolt end clearance ", static_cast<float>(d.FPWPBoltHPitch) / 2.0f, 2.0f * Dw, "2.0D",
         "the bolts fall beyond the beam end"},
    };
    for (const auto& w : web) {
        const bool pass = w.v >= w.lim;
        ok = ok && pass;
        PrintLines << splfmt::MinDistanceText(QString::fromLatin1(w.text), w.v, w.lim, pass,
                                              QString::fromLatin1(w.limText), splfmt::T, splfmt::T,
                                              QString::fromLatin1(w.outside)) +
                          OKFailText(pass);
    }
    PrintLines << MaxEdgeLines(QStringLiteral("Web bolts"), FPWebEdgeDistances(sizes), FPWebMaxEdge(sizes),
                               ok);

    // The plate must lie within the span at each splice position.
    if (GetSpliceType() == sptBeamFlangePlate) {
        const float l = static_cast<float>(d.FPPlateLen) / 1000.0f;
        const float span = BeamSpan();
        const auto within = [&](float x) { return !(l > x || span - l < x); };
        if (!within(d.xPos1)) {
            ok = false;
            PrintLines << QStringLiteral("Splice 1 cannot be within flange plate length of either end");
        }
        if (d.xPos2 > 0 && !within(d.xPos2)) {
            ok = false;
            PrintLines << QStringLiteral("Splice 2 cannot be within flange plate length of either end");
        }
    }
    return ok;
}

void TVTFPSplice::FPStageFailed(const char* stage, const std::exception& e)
{
    Notice(QStringLiteral("Error"), StageError(stage), QString::fromUtf8(e.what()));
    AddFailMode(fmCannotHandle);
}

void TVTFPSplice::FPReversedMomentLines()
{
    // One flange plate size and one bolt layout top and bottom on a doubly symmetric section: the
    // resistance is the same in both senses, so the check of the greatest moment in either sense
    // (BMDes, by magnitude over every load pattern) covers the other; the sheet says so with the
    // figures.
    if (!IsBeamSplice())
        return;
    const TFPSpliceData& d = Data();
    const struct {
        int n;
        float x;
        double bm;
    } positions[] = {{1, d.xPos1, d.BM1}, {2, d.xPos2, d.BM2}};
    for (const auto& p : positions) {
        if (!(p.x > 0) || (p.n == 2 && p.x == d.xPos1) || !std::isfinite(p.bm))
            continue;
        const MomentSenses senses = SensesAt(p.x, p.bm);
        if (!(senses.sag > 0 && senses.hog < 0))
            continue;
        const double sag = senses.sag, hog = senses.hog;
        const double other = p.bm >= 0 ? hog : sag;
        const splfmt::ActionFigures& f = Actions();
        AddSpacedLine(
            QStringLiteral("N.B. The moment at splice ") + QString::number(p.n) + QStringLiteral(" (") +
            splfmt::Position(p.x) + QStringLiteral(" m. from R1) reverses: sagging ") + f.text(sag) +
            QStringLiteral(" kNm, hogging ") + f.text(hog) +
            QStringLiteral(" kNm under different load patterns. The flange plates and their bolts are "
                           "alike top and bottom, so the splice resists either sense alike: the "
                           "moment capacity ") +
            splfmt::Fn(BMUlt, BMUltDecimals >= 0 ? BMUltDecimals : splfmt::ADecimals(BMUlt)) +
            QStringLiteral(" kNm checked against ") + f.text(d.BMDes) + QStringLiteral(" kNm covers ") +
            f.text(std::fabs(other)) + QStringLiteral(" kNm by symmetry"));
    }
}

void TVTFPSplice::CheckSplice()
{
    // No capacity of an earlier calculation may survive into this one.
    SFUlt = 0;
    SFUltDecimals = -1;
    BMUlt = 0;
    BMUltDecimals = -1;
    fFlangeWorked = fWebWorked = false;
    fQASpliceBMCapac = splfmt::CM(0);
    fQASpliceSFCapac = splfmt::C(0);
    qMomCap.clear();
    qShearCap.clear();
    fFurtherChecks.clear();
    try {
        ClearFailModes();
        FPCheckStiffness();
        AddBasisOfDesign();
        FPCalcPlateArea();
        FPCheckFlangePlates();
        FPCheckFlangeBolts();
        FPCheckWebPlates();
        FPCheckWebBolts();
    } catch (const std::exception& e) {
        Notice(QStringLiteral("Error"),
               QStringLiteral("Flange plate splice recalc error: ") + QString::fromUtf8(e.what()));
        // The check is unfinished: it must not read as a pass.
        AddFailMode(fmCannotHandle);
    }
    FPReversedMomentLines();

    AddSpacedLine(QStringLiteral("<!><e>Splice shear capacity = ") +
                  splfmt::Fn(SFUlt, SFUltDecimals >= 0 ? SFUltDecimals : splfmt::ADecimals(SFUlt)) +
                  QStringLiteral(" kN <->(") + qShearCap + QStringLiteral(" governs)"));
    if (MemberFails()) {
        AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
    } else if (!fFurtherChecks.isEmpty()) {
        // Stiffness or strut action of an unrestrained beam (SCI AD243): the engineer must look
        // further; this is a flag, not a failure.
        PrintLines << QString()
                   << QStringLiteral("<e><c>Further check required: ") +
                          fFurtherChecks.join(QStringLiteral("; "));
    } else if (IsBeamSplice()) {
        PrintLines << QString() << QStringLiteral("<e><c>Splice design OK");
    }
    if (Data().BoltGrade == TBoltGrade::bg109)
        PrintLines << QString()
                   << QStringLiteral("<e>N.B. This splice design uses 10.9 bolts; lower strength bolts must "
                                     "not be substituted");
}

} // namespace vt
