#pragma once

// The steel beam calculation: checks the current section of a steel beam to BS 5950-1:2000 for
// shear (4.2.3, with the shear buckling of a slender web, 4.4.5), moment capacity by section class
// with high shear (4.2.5), lateral-torsional buckling (4.3), web bearing and buckling (4.5),
// brittle fracture (2.4.4) and imposed-load deflection (2.5.2, Table 8).
//
// Recalc(CheckAll) runs the checks in order. The quick pass (CheckAll false) only decides pass or
// fail and sets the fail and flag modes; every step after the shear check runs only while the
// member has no fail mode. The report pass (CheckAll true) rebuilds the report lines.
//
// Units: forces kN, moments kNm, lengths m (spans) and mm (sections, deflections), stresses N/mm2,
// moduli cm3, second moments cm4. E = 205000 N/mm2.

#include "core/UserPrompts.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/LtbCheck.h"
#include "steelbeam/SpanSegments.h"
#include "steelbeam/WebBearing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vt
{

struct PlaceDeflections;

// The restraint, segment and buckling working fields (FullyRestrained, SegCt, Restraint, mLT, Mb,
// fQASegLen, fQAMbRd, ...) come from TSpanSegments.
class TStlBeam : public TBaseStlBeam, public TSpanSegments
{
public:
    TStlBeam(TItemTypes Wht, int xId, int wn, TWinOps wco);
    ~TStlBeam() override;

    // --- fields, in their declared order ---
    // Monotonic clock (ms) of the last S275 hollow section warning; none yet when empty. A clock
    // that never goes back keeps the 20 s interval true across midnight.
    std::optional<std::int64_t> S275HollowWarnTime;
    float fQAShearCap = 0;                        // Pv, kN
    float fQAMomCap = 0;                          // Mc of the last moment check, kNm
    float fQAWebCapR1 = 0, fQAWebCapR2 = 0;       // web capacity at R1 and R2, kN
    float fQASpanDefLL = 0, fQASpanDefTL = 0;     // span deflection, live and total, mm
    float fQALHCantDefLL = 0, fQALHCantDefTL = 0; // tip of the left-hand cantilever, mm
    float fQARHCantDefLL = 0, fQARHCantDefTL = 0; // tip of the right-hand cantilever, mm
    using TSpanSegments::FullyRestrained;
    QString SectionStr; // "compact", "semi-compact", "slender" or "unknown"

    // --- operations ---
    // The checks of the current section; true when no check fails.
    bool Recalc(bool CheckAll) override;
    // Check mode: the own weight of the chosen section, then the report pass. Design mode: the
    // first section in weight or depth order of the allowed types, widths and Advance rule that
    // passes every check with its own weight, then the report pass (StlBeamSelect.cpp).
    void AutoSelect() override;
    void SpliceDisp() override;
    // The restraints of the span tidied into segments (once per check or selection); the
    // positions and restraint choice it rewrites are kept in the steel data.
    void EvalParams();
    // The segment moments and mLT from the loads as they stand (after every own-weight change).
    void EvalSegmentMoments();

    // --- project file, XML and QA ---
    // The steel block of the beam's project-file lines: steel choices, restraints, the checked
    // section, both bearings, the steel notes and the splice's lines.
    void AddSaveLines(QStringList& ts) override;
    // What AddSaveLines writes from: every field of the steel data (the section only where the
    // file names it, a checked beam's), the restraint count, and the bearing, splice and kept
    // splice lines as written (a few lines).
    std::unique_ptr<TSaveInputs> SaveInputs() override;
    // The attributes of the beam's "STEEL" element, the bearing elements, "SPLICES" and "NOTES".
    void XMLSaveToNode(TXmlNode& Node) override;
    // The section, capacities and deflections, after the check is brought up to date.
    void AddQALines(QStringList& ts) override;
    // The restraint positions the file and the XML carry: the evaluated count, or before the first
    // evaluation the entered positions of a partly restrained beam.
    int SavedRestraintCount() const;

    // --- the steps of Recalc ---
    // 4.2.3 shear against the greatest factored shear Fv (kN, magnitude); sets the run's Pv.
    // `fvDecimals`: the decimals of Fv's one figure on the beam's pages (BeamFiguresOf).
    void CheckShear(double Fv, int fvDecimals);
    // 4.4.5: shear buckling resistance of the unstiffened webs of all members, kN.
    float ShearBucklingCap();
    // The webs of one member that carry the shear (2 for a rectangular hollow section, else 1).
    int WebsPerMember();
    // 4.2.5: moment capacity (kNm) for the design moment M with the coexisting shear F (magnitudes).
    // demandDecimals: the decimals the caller printed M with; where M and the capacity so printed
    // would read the same or in the wrong order, the capacity line prints the digits that show the
    // verdict.
    float MomCapacity(float F, double M, int demandDecimals = -1);
    // 4.2.5.3: moment capacity reduced for the shear F (kNm); lines written when Report is set.
    // `at` places the shear in them ("at R2"); empty: at the position of the greatest moment.
    float HighShearMomCap(bool Report, float Pv, float F, const QString& at = {});
    // 4.2.5.3 wherever the shear exceeds 0.6Pv, not only where the moment is greatest: at every
    // place of the span and of each cantilever (both sides of each support and load point), the
    // envelope's greatest moment of either sign with the greatest shear beside it (never below any
    // one pattern's pair). Where a place is used more than the moment checks above show, it is
    // printed with its reduced capacity and fails the member where M > Mv.
    void CheckMomentWithShear();
    // Imposed-load deflection against Limit ("L" the length); Kind 0 span of a beam without
    // cantilevers, 1 span with a cantilever, 2 left-hand cantilever, 3 right-hand cantilever or a
    // cantilever alone. DefTotal and DefLive are EI x deflection (kN m3). Senses: the place's
    // deflection in each sense, where the load list gives it: where an imposed load acts up, the
    // total is printed in each sense that is real, named.
    void CheckDeflection(QString& Limit, int Kind, float Len, double DefTotal, double DefLive,
                         const PlaceDeflections* Senses = nullptr);
    // Bending and lateral-torsional buckling of the span and of cantilever Cant (1 at R1, 2 at R2).
    void CheckSpanLTB();
    void CheckCantLTB(int Cant);
    // Web bearing and buckling at the supports.
    void WebBearingBuckling();

    // The shear capacity of the present run, kN.
    float Pv() const { return fPv; }
    // The pages the beam's figures are shared over (BeamFigures.h): as the beam set them on its
    // load list before its load sheet was written, or, where it did not (a calculation worked on
    // its own), this calculation's.
    BeamPages figurePages();
    bool CheckAllRun() const { return fCheckAll; }
    // A message for the engineer: kept until the end of the next report pass, then shown once in
    // the standard message box (a quick pass opens no box).
    void NoteNotice(const QString& title, const QString& text);
    // The same for a message box with all its parts (a selection's notices).
    void NoteNotice(const TaskMessageArgs& args);
    // A flash message kept the same way, shown after the next report pass.
    void NoteFlash(const QString& line1, const QString& line2, int durationMs);

    // Closes the report (print and view lines) with the member's failure line, "Member fails: "
    // and every reason set in its fail modes (the steel checks, its openings and its splice),
    // after a half line; nothing when the member passes. A closing block written before is taken
    // off first, so the report ends the same whatever recalculated last. Every reason the beam
    // fails for goes through here.
    void CloseWithFailLine();

    // A beam of two or three members with a splice or web openings is not designed: the splice
    // and opening checks take one I-section. The reasons, in the order splice, openings; empty for
    // a beam that can be designed.
    QStringList MultiMemberRefusals() const;
    // The section is outside the program's limits in the beam's grade (TStlSection::NotMadeIn): it
    // is refused and nothing of the member is checked; the sheet, summary and QA say so.
    bool GradeRefused();
    // (DesignRefused: the last recalculation stopped for them.)

private:
    // Design mode: walks the catalogue and leaves StlSecIdx at the section to report; false when
    // no section of the allowed types and widths exists (the report is then written here).
    bool selectSection(QString& advNote);
    // The own-weight load set to the members' weight of sec (raised or lowered); loads redone.
    // The section's own weight on the loads and the results that follow; `trial` (a candidate of
    // the walk) leaves the load table's deflection texts for the report pass.
    void ownWeightOf(const TStlSection& sec, bool lowerToo, bool trial = false);
    void noSectionReport(const QString& boxText);
    // Notes the inputs that cannot be read (loads, span, the bearings' additional loads); with any,
    // writes the report that names them and fails the member, and returns true: nothing is checked.
    bool stopOnUnreadInputs();
    // With MultiMemberRefusals: the report that names them and fails the member ("outside program
    // limits"); true when the design stops there.
    bool stopOnMultiMemberRefusals();
    void startStoppedDesignLines();
    void s275HollowWarning();
    // The section just tried failed at its web openings alone: for each opening, the reason its
    // sheet gives, or an empty text where the section takes it; no entries when the section failed
    // a check of the member too.
    std::vector<QString> openingsAloneFail(TStlSection& sec) const;
    // The web openings no section takes (each starts before R1 or runs past R2), one line each.
    QStringList openingsOutsideSpan() const;
    bool recalcSteps(bool CheckAll);
    void checkBrittleFracture(const TStlSection& sec);
    // CheckDeflection's working; false where the limit was in error (and replaced).
    bool deflectionCheck(QString& Limit, int Kind, float Len, double DefTotal, double DefLive,
                         const PlaceDeflections* Senses);
    void writeHeading(TStlSection& sec);
    void multiMemberNote();

    void showNotices();

    // The printed working of the shear buckling resistance and its formula with figures (ending
    // "= "); webs names the two webs of a hollow section.
    struct TShearBuckling {
        QStringList lines;
        QString formula;
        QString webs;
        QString result; // the resistance, printed with the decimals asked
    };
    TShearBuckling shearBucklingWorking(float eps, float limit, int resultDecimals);

    // What the buckling checks need of this calculation.
    TLtbRun ltbRun();

    float fPv = 0;
    // The decimals the shear capacity Pv prints with: one figure wherever the sheet prints it (its
    // own check, the high-shear working's rho and the shear that exceeds it).
    int fPvDecimals = 0;
    int fShearAt = 0;
    // What the bending checks of this run found: the greatest shear checked (kN), the moment
    // capacity before any reduction for shear (kNm) and the greatest M/Mc printed.
    double fMaxShear = 0;
    float fPlainMc = 0;
    double fBendUtil = 0;
    // The moment and the shear (kNm, kN) of each bending check of this run whose capacity was
    // reduced for high shear: a place with no more of either is checked by it already.
    std::vector<std::pair<double, double>> fReducedChecks;
    bool fCheckAll = false;
    bool fNoneSuitable = false; // the section reported is the heaviest allowed; none passed
    // Why none passed where web openings stopped the search (each opening named); empty otherwise.
    QStringList fNoneSuitableWhy;
    // Where none passes its checks: the types tried, each with why it gives no section.
    QStringList fNoneSuitableTypes;
    bool fRestraintsReady = false; // EvalParams has run
    // The expression fields read once per change of their texts or the span.
    SteelExprProblemsMemo fExprProblems;
    struct TNotice {
        bool flash = false;
        TaskMessageArgs args; // a flash: title and text are its two lines
        int durationMs = 0;
    };
    std::vector<TNotice> fNotices;
    QStringList fClosingLines; // the closing block CloseWithFailLine last wrote
};

// BS 5950-1 4.2.3 and 4.4.5: the shear capacity Pv (kN) of `members` members of the section, the
// shear buckling resistance of a web with d/t above 63 epsilon where that is less.
float ShearCapacityOf(TStlSection& sec, TStlGrade grade, int members);
// The decimals of Pv's one figure on a steel beam's sheet: the shear check's (FloatToStrMag) and
// the high-shear working's (DecPlacesForValue), the more exact.
int ShearCapacityDecimals(double pv);
// The same of a moment capacity reduced for high shear (its working's DecPlacesForValue and the
// moment capacity line's FloatToStrMag).
int ReducedCapacityDecimals(double mv);

// The expression of a deflection limit text ("L" already upper case) for a length Len (m): "L"
// becomes the length in mm.
QString DeflectionLimitExpr(const QString& Limit, float Len);
// The limit in mm as the deflection check evaluates it, without a dialog; none when the text has
// an error.
std::optional<double> DeflectionLimitMm(QString Limit, float Len);

// The section may be given to a beam of these steel choices that chooses its own: its type, the
// width rule for `members` members side by side, the project's Advance option and the grade
// (cold-formed hollow sections are made in S355 only).
bool SectionAllowedFor(const TBeamSteelData& d, int members, const TStlSection& sec);

// What a beam's sheet and QA say of a section outside the program's limits in its grade.
inline const QString kGradeRefusedText =
    QStringLiteral("Outside program limits: the section is not checked in this grade");

// Limits of the flange thickness T above which a section fails brittle fracture, mm.
float BrittleFlangeLimit(TStlGrade grade);

} // namespace vt
