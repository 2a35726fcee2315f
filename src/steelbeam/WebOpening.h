#pragma once

// Rectangular openings in the web of a rolled I-section steel beam, checked to CIRIA Special
// Publication 51 ("Design for openings in the webs of composite beams"): at the opening the beam
// acts as two tees (flange plus the web left above and below the opening) joined by Vierendeel
// action. The check is made at both ends of the opening with the moment and shear at that end:
// it shares the shear between the tees (in proportion to the square of their depths), reduces the
// tees' web thickness for shear (0.6 py x 0.9 t x tee depth), finds the axial force T0 in each
// tee from the moment, classifies the tees, works out their plastic or elastic moment capacities
// and the Vierendeel capacity, and designs one pair of horizontal stiffeners with their fillet
// welds, adequate at both ends, where the opening is too large or too weak. In a plain steel beam
// T0 is largest at the higher-moment end and the Vierendeel capacity falls with it, so neither end
// may be left out: the end with the higher ratio of Vierendeel moment to capacity (after any
// stiffening) governs and its results are the opening's; a tee shear or tee axial failure at
// either end fails the opening.
//
// Units: lengths along the beam m (x1, X2, span); section and opening dimensions mm; forces kN;
// moments kNm; moduli cm3; stresses N/mm2. The design strength is that of the beam's grade
// for its flange thickness (BS 5950-1 Table 9), never a fixed grade.
//
// An opening is checked as typed (PosData), the one that will be cut, and a check never changes
// it. One that the section cannot take as typed (larger than its limits, or placed so that the web
// depths above and below differ by more than a factor of two, WebOpeningLimits.h) is not checked
// as any other opening: it fails with the reason, naming its size and the limit.
//
// Openings are checked as the web has them (WebOpeningLayout.h): openings that overlap or touch are
// the one hole they make, checked once as that opening (by the first of them, whose results are the
// hole's), and the web post between two holes closer than the spacing the check asks is checked as a
// web post (WebPost.h). Every check, sheet, drawing, summary, QA line and failure text asks the list
// for the openings so (TBaseHoleList::RecalcAll).

#include "project/ItemTypes.h"
#include "project/SteelUtils.h"
#include "steelbeam/FileRefusals.h"
#include "steelbeam/WebOpeningLayout.h"
#include "steelbeam/WebOpeningLimits.h"
#include "steelbeam/WebPost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vt
{

class TBaseHoleList;
class TBeamLoadList;
class TStlSection;
class TXmlNode;

enum THShape : std::uint8_t { hsRect, hsCircle, hsElongated };

// The input of one opening.
struct THolePosData {
    explicit THolePosData(int xId = 0) : fId(xId) {}
    // Copies every field of shpd except fId (nothing for null).
    void Assign(const THolePosData* shpd);

    int fId = 0;
    int DefStiffCount = 0, DefStiffThk = 0, DefStiffWeldSize = 6, DefStiffWid = 0; // carried only
    int Ht = 0;                                                                    // opening depth, mm
    int Len = 0; // opening length along the beam, mm
    QStringList Notes;
    THShape Shape = hsRect;
    bool Stiff2Sides = false;
    int StiffThkCode = 0; // 0 automatic, 1..4 = 6, 8, 10, 12 mm
    bool UseDefStiffDims = false;
    QString VPosXP;   // mm from the top of the beam to the top of the opening, or "=" (centred)
    int Weldsize = 0; // fillet weld leg, mm
    float x1 = 0;     // left end of the opening from R1, m
    // Position, length and depth as read from a project file when they could not be read (keys
    // "ox", "ol", "od"): the beam fails naming them and they are saved back as read, until the
    // editor writes values in their place.
    FileRefusals Refused;
    // The keys of its lines read from a project file of the current form ("x", "l", "d", "y", "s",
    // "t", "w"): a key met again starts the next opening.
    QString FileKeysRead;
    // The position's text as read from a project file ("ox"), until the beam's block is read: the
    // position lies on the span, which is known only then (TVTHoleList::FileBlockRead).
    std::optional<QString> PositionRead;
};

template <typename T> struct TopBottom {
    T t{}; // upper tee
    T b{}; // lower tee
};

// The results of the check at one end of an opening.
struct TOpeningEnd {
    bool atR1 = false;                // the end nearer R1 (x1)
    double effpos = 0;                // position of the end, m
    double Mmax = 0;                  // factored moment there, absolute, kNm
    bool MHogging = false;            // Mmax is the hogging side's (greater than the sagging)
    double Shear = 0;                 // factored shear there, absolute, kN
    double Tax = 0;                   // axial force T0 in each tee, kN
    double VmActual = 0, VmCapac = 0; // Vierendeel moment and capacity, kNm
    TopBottom<double> va, vc, Te, aw, xu, xe, Fy, TZx, TSx, Me, Mp;
    TopBottom<TSectClass> TSec{TSectClass::seCompact, TSectClass::seCompact};
    TFailModes FailModes; // tee shear, tee axial and Vierendeel failures at this end
    bool checked = false; // the tees were worked out at this end
    QString fQAAxialLoad, fQAAxialCapT, fQAAxialCapB, fQADesBM, fQADesSF, fQAVRdTeeT, fQAVRdTeeB, fQAVierCap,
        fQAVierMom;
    // Vierendeel moment over capacity: 0 without a moment, infinite with a moment and no capacity.
    double Ratio() const;
};

class TBaseHole
{
public:
    explicit TBaseHole(TBaseHoleList* Own);
    virtual ~TBaseHole() = default;
    TBaseHole(const TBaseHole&) = delete;
    TBaseHole& operator=(const TBaseHole&) = delete;

    virtual void MakeLines() = 0;
    virtual void Recalc() = 0;
    virtual void AddSaveLines(QStringList& ts) = 0;

    TBeamLoadList* Loads() const;
    TStlSection& StlSec() const;
    void Assign(const TBaseHole* srch);
    void XMLSaveToNode(TXmlNode& Node) const;
    QString SummaryLine() const;
    // The checks the opening fails, for the member's own report (the opening's lines are a sheet
    // of their own): for each failing end a line naming the opening and the end, then one line a
    // failure with its figures; empty when it passes.
    QStringList FailReasonLines() const;
    // The opening's number in its list (from 1); 0 when not in a list.
    int Number() const;

    // The openings this one leaves one hole in the web with (WebOpeningLayout.h), itself among them,
    // by position; empty when its hole is its own. The first of them checks the hole for all.
    std::vector<TBaseHole*> Together;
    bool Leads() const { return Together.empty() || Together.front() == this; }
    // The opening whose check holds this one's results: itself, or the first it is checked with.
    const TBaseHole& Checker() const { return Leads() ? *this : *Together.front(); }
    // The opening as the sheet names its check: "Web opening 2", or "Openings 1 and 2 together".
    QString CheckedName() const;
    // The numbers of the openings checked as this one's hole, ascending ("1 and 2"); its own number
    // when alone.
    QString TogetherNumbers() const;
    // SummaryLine of the hole checked: "600 x 180mm at 1.000m. from R1".
    QString CheckedSummaryLine() const;
    // Checks the opening as the web has it: `asChecked` the hole it leaves with others (checked by
    // the first of them), nullptr for its own; one that follows another in its hole takes no check
    // of its own. Asked by TBaseHoleList::RecalcAll only.
    virtual void CheckInWeb(const THolePosData* asChecked) = 0;

    TBaseHoleList* Owner = nullptr;
    float Span = 0;
    TStlGrade StlGrade = TStlGrade::S275;
    THolePosData PosData;
    QStringList Lines;
    TFailModes FaiLModes;

    // --- results of the check ---
    double X2 = 0, effpos = 0;
    bool atR1 = false, Centered = false;
    TopBottom<double> dw, Te, va, vc, TZx, TSx, Me, Mp, aw, xu, xe, Fy, ds, TeeStemLenAct;
    double Af = 0, Mmax = 0, Shear = 0, Py = 0, Tax = 0, ast = 0, VmActual = 0, VmCapac = 0;
    bool MHogging = false; // Mmax is the hogging side's of the envelope
    TopBottom<TSectClass> TSec{TSectClass::seCompact, TSectClass::seCompact};
    int fStiffCount = 0, fStiffThk = 0, fStiffWid = 0, fStiffClr = 0;
    unsigned short lweld = 0;
    // The opening as the last check took it: as typed, a centred position with its figure
    // ("= (113)", the distance from the top of the beam to the top of the opening).
    THolePosData Checked;
    // The section's limits in the last check, and why the section cannot take the opening as
    // typed (its size, its position, or stiffeners it needs and cannot have); empty when it can.
    OpeningSizeLimits Limits;
    QString LimitProblem;
    // The opening to draw: as checked once checked, as typed before.
    const THolePosData& DrawnData() const { return fChecked ? Checked : PosData; }
    QString fQAAxialLoad, fQAAxialCapT, fQAAxialCapB, fQADesBM, fQADesSF, fQAVRdTeeT, fQAVRdTeeB, fQAVierCap,
        fQAVierMom;
    // The results at each end after the last check: [0] the end nearer R1 (x1), [1] the end nearer
    // R2 (X2). The fields above hold the governing end's (atR1 names it).
    TOpeningEnd Ends[2];

protected:
    friend class TBaseHoleList;
    bool fChecked = false; // Checked holds a check's copy
    // The decimals the openings sheet printed the governing end's figures with (MakeLines): each by
    // its line's format, one figure of a quantity several lines print. The member's report prints
    // them alike. Tees: [0] upper, [1] lower.
    struct TPrintedDp {
        bool set = false;
        int Mmax = 0, Shear = 0, lever = 0, Tax = 0, VmActual = 0, VmCapac = 0, t = 0, B = 0, T = 0, py = 0;
        int TD[2]{}, dw[2]{}, va[2]{}, vc[2]{}, Te[2]{}, Fy[2]{};
    };
    TPrintedDp fDp;
};

class TVTHole : public TBaseHole
{
public:
    explicit TVTHole(TBaseHoleList* Own) : TBaseHole(Own) {}
    void MakeLines() override;
    // Every opening of the list as the web has them (TBaseHoleList::RecalcAll): an opening's check
    // asks its neighbours.
    void Recalc() override;
    void AddSaveLines(QStringList& ts) override;
    void CheckInWeb(const THolePosData* asChecked) override;

    // --- the steps of Recalc ---
    void SetWebDepths();
    void CalcTeeShearAxial();
    void ClassifyTees();
    void CalcPlasticModuli();
    // p: the design strength of each tee, N/mm2.
    void CalcElasticModuli(const TopBottom<double>& p);
    void CalcVierendeelCapacity();

private:
    // The opening as typed outside the section's limits: its lines say why and it fails.
    void refuseOutsideLimits();
    // A beam of two or three members: its openings are not checked (nothing is worked out and
    // nothing of the opening changes); the lines say why.
    void refuseMultiMember();
    // The opening's first report line: its number, typed size and position; for a hole of several
    // openings, their numbers and the hole's size and position, with a line for each opening.
    QStringList headingLines(bool centred) const;
    // The check of the opening as checked (Checked), after the refusals of the beam.
    void checkOpening();
    void designStiffeners(double py, double eps);
    // The moment and shear at one end, and the check there without stiffeners.
    void checkEnd(bool nearR1, double M, bool hogging);
    TOpeningEnd saveEnd() const;
    void loadEnd(const TOpeningEnd& e);
    // The report lines of the governing end and of the other end's failures.
    void addEndLines();
    // The decimals of the governing end's figures as the sheet prints them (fDp).
    TPrintedDp printedDecimals() const;
    // The beam's section and grade values used by the steps.
    double D = 0, B = 0, T = 0, t = 0, d = 0, py = 0, eps = 1;
};

class TBaseHoleList
{
public:
    TBaseHoleList(int xId, int wn);
    virtual ~TBaseHoleList();
    TBaseHoleList(const TBaseHoleList&) = delete;
    TBaseHoleList& operator=(const TBaseHoleList&) = delete;

    virtual TBaseHole* AddHole() = 0;
    virtual void AddSaveLines(QStringList& ts) = 0;
    virtual void Process(QString& lcm) = 0;

    int Count() const { return static_cast<int>(fHoles.size()); }
    TBaseHole* GetHole(int i) const;
    // The beam's current section; throws TItemAssertion "TBaseHoleList.StlSec failed" without one.
    TStlSection& StlSec() const;
    // The beam's grade (its steel data), S275 when the beam does not answer.
    TStlGrade BeamGrade() const;
    // Checks every opening as the web has them (WebOpeningLayout.h): openings that overlap or touch
    // as the one hole they make, then the web posts between holes closer than the spacing asks.
    void RecalcAll();
    // The web posts checked by the last RecalcAll, by position.
    const std::vector<TWebPost>& WebPosts() const { return fPosts; }
    bool Renumber(int OldId, int NewId);
    void CopyList(QStringList& ts);
    // The failure text of opening HoleNo's check: of its hole, for one checked with others ("...
    // (openings 1 and 2 together)").
    QString FailMsg(int HoleNo) const;
    // Each failure of the openings' checks and web posts, for the member's failure text: "Opening 1:
    // Member fails: ...", "Openings 1 and 2 together: Member fails: ...", "Web post between
    // openings 2 and 3: Member fails: ...".
    QStringList FailParts() const;
    // Every opening's FailReasonLines, in list order.
    QStringList FailReasonLines() const;
    // Every failure mode of any opening.
    TFailModes AllFailModes() const;
    void AddSummaryLines(QStringList& ts) const;
    void AddQALines(QStringList& ts);
    void XMLSaveToNode(TXmlNode& Node) const;
    QStringList HeadingLines(bool full);
    QStringList CalcLines(bool Full);
    // Removes and frees opening i (nothing outside the range).
    void Delete(int i);
    // Exchanges opening i with the one before it (i > 0 only).
    void MoveUp(int i);
    // What the beam that owns the list tells of its section for the sheet's heading: its name as
    // the beam's own report gives it (members and grade), and whether one was chosen (a beam that
    // is not designed has no section to dimension). Without it the heading names the section the
    // beam answers, with its member count's prefix.
    struct TBeamSectionText {
        QString name;
        bool chosen = true;
    };
    std::function<TBeamSectionText()> BeamSection;

    int fId = 0;
    int fUniqueId = 0;
    TBeamLoadList* Loads = nullptr;
    TStlGrade StlGrade = TStlGrade::S275;
    int WinNo = 0;
    bool AddIntroNotes = false;
    bool AddDiag = true;

protected:
    friend class TBaseHole;
    std::vector<std::unique_ptr<TBaseHole>> fHoles;
    std::vector<TWebPost> fPosts;

private:
    // The holes of the web of the beam's section; none for a beam whose openings are not checked (two
    // or more members, a section other than an I-section).
    TWebLayout webLayout();
    void checkWebPosts(const TWebLayout& web);
};

// Whether a part of the member's failure text (FailParts) names opening `number`'s own check: "Opening
// 2: ..." or "Openings 1 and 2 together: ..." (not a web post beside it).
bool FailPartNamesOpening(const QString& part, int number);

class TVTHoleList : public TBaseHoleList
{
public:
    using TBaseHoleList::TBaseHoleList;
    TBaseHole* AddHole() override;
    void AddSaveLines(QStringList& ts) override;
    void Process(QString& lcm) override;
    // The beam's block has been read, its span `spanM` m: each position read is held to its domain
    // on the span (refused by name, kept as read); with `currentForm`, an opening missing a line of
    // its own is refused as missing (its position or size) or named (the others, with what it
    // takes).
    void FileBlockRead(bool currentForm, double spanM);
    // Recalculates every opening (the openings window pulls fresh lines afterwards).
    void Refresh() { RecalcAll(); }

private:
    QString fFlagKeysRead; // "n", "p": the list's flag lines read from the block
};

// Number texts of the opening report.
// Four figures: "0.000" for zero; with thousands separators 4 decimals below 1, 3 below 10,
// 2 below 100, 1 below 1000, none from 1000 (thousands separators kept there when `thousands`).
QString FloatToStr4Fig(double x, bool thousandsFrom1000 = false);

} // namespace vt
