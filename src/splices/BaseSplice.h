#pragma once

// The common base of every splice: the end-plate and flange-plate splices a steel beam owns and
// the stand-alone splice items. TBaseSplice runs the one recalculation sequence (fetch actions,
// preliminary lines, detailing check, design check), shows its report through the splice window
// port and writes its summary lines; TBaseEPSplice and TBaseFPSplice bind it to one data record
// each and write the preliminary lines, project-file XML and QA lines of their kind.
//
// Notices for the user (a section substituted) are collected while the splice recalculates and
// shown once afterwards.

#include "core/UserPrompts.h"
#include "splices/SpliceData.h"
#include "splices/SpliceFormats.h"
#include "splices/SpliceLayout.h"
#include "steelbeam/BeamSplice.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace vt
{

class TStlSection;
class TXmlNode;
class TBaseSplice;

// The window side of splices: the report window and the editors. Every method does nothing by
// default; the program installs its own.
class SpliceWindowPort
{
public:
    virtual ~SpliceWindowPort() = default;
    // Shows the splice's report window (found by its window number, or created) with its caption,
    // lines and colour; with `bringToFront` it is brought forward, with `expand` expanded.
    virtual void showReport(TBaseSplice& splice, bool bringToFront, bool expand) {}
    // When the report window is open: its lines and caption are refreshed.
    virtual void updateReport(TBaseSplice& splice) {}
    // Closes the splice's report and drawing windows.
    virtual void closeWindows(TBaseSplice& splice) {}
    // Opens the splice editor of a stand-alone splice item.
    virtual void editSplice(TBaseSplice& splice) {}
    // Shows the splice's drawing window (tagged with its window number + 1): an open one is
    // brought forward in normal state, else one is made.
    virtual void drawSplice(TBaseSplice& splice) {}
};
SpliceWindowPort& SpliceWindows();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetSpliceWindowPort(SpliceWindowPort* port);

// What the report window shows of a splice.
struct SpliceReportContent {
    int tag = 0;    // window number
    int itemId = 0; // the associated item: the beam for a beam-owned splice
    // Beam-owned splices show as vcBeamSplice, stand-alone ones as vcEPSplice or vcFPSplice.
    TSpliceType spliceType = sptNone;
    QString caption;  // OwnerId + ": END PLATE BEAM SPLICE" ...
    QString menuName; // "Splice"
    int colorNo = 26;
    int helpContext = 100068;
    QStringList lines;
};

class TBaseSplice : public TSpliceCalcItem
{
public:
    using TSpliceCalcItem::TSpliceCalcItem;
    ~TBaseSplice() override;

    // --- fields, in their declared order ---
    int OwnerId = 0; // the owning beam's number, or the item's own for a stand-alone splice
    QString fQASpliceBM1, fQASpliceSF1, fQASpliceBM2, fQASpliceSF2;
    QString fQASpliceSFCapac, fQASpliceBMCapac;
    QString QACapacity(const QString& figure) const;
    // The moment and shear capacities of the splice, kNm and kN (design check), and the decimals
    // the sheet prints each with (-1: [A] of its own magnitude).
    double BMUlt = 0;
    int BMUltDecimals = -1;
    float SFUlt = 0;
    int SFUltDecimals = -1;
    // Set by the end-plate design check: the greatest sagging moment its capacity table was checked
    // against (-1: none), and whether a hogging moment turned over failed, for the failure lines.
    double fSagDemand = -1;
    bool fHogFailed = false;
    TCalcItem* OwnerItem = nullptr; // the owning beam as a calculation item (beam-owned; not owned)
    QStringList FileKeysRead;       // while a file of the current form is read: the keys read
    // Clearances of the flange-plate detailing check, mm.
    float EdgeClrFlange = 0, EdgeClrPlate = 0, EndClrFlange = 0, EndClrPlate = 0;

    // --- virtual operations the splice adds ---
    virtual TStlGrade BeamGrade() = 0;
    virtual float BeamSpan() = 0;
    // Bolt shear strength ps and tension strength pt, N/mm2 (BS 5950-1 Tables 30 and 34).
    virtual int BoltShearStrength() const = 0;
    virtual int BoltTensionStrength() const = 0;
    TSpliceType GetSpliceType() const override;
    virtual int GetStlIdx() = 0;
    virtual QString GetLocation() = 0;
    float GetxPos1() override = 0;
    float GetxPos2() override = 0;
    virtual void GetSpanBMSF() = 0;
    // Lays out the plate and bolt dimensions that are 0 (before the preliminaries print them);
    // false for a section the splice cannot take. Where no layout within the program's limits
    // passes the splice's checks, nothing is laid out and LayoutProblem says why.
    virtual bool LayOutSizes() { return true; }
    // Why the sizes left to the program could not be laid out (what is needed and the limit), one
    // report line each ending in FAIL; empty when they were, or none was left.
    const QStringList& LayoutProblem() const { return fLayoutProblem; }
    // The design actions the layout carries: the positions the design check checks.
    SpliceActions LayoutActions();
    // The greatest sagging moment (>= 0) and the greatest hogging moment (<= 0) at a splice position
    // x (m from R1) over every load pattern, `checked` being the design moment the beam gives there
    // (the larger in magnitude): each sense is checked on its own. Every check, layout and verdict of
    // a splice in a beam asks this; a stand-alone splice has no actions (both 0).
    struct MomentSenses {
        double sag = 0, hog = 0;
    };
    MomentSenses SensesAt(float x, double checked) const;
    // "Sizes given as 0, laid out by the program: plate height 415 mm, ..." naming the sizes given
    // as 0 with the sizes used for them; empty when there are none.
    virtual QString LaidOutLine() { return {}; }
    // What the editors say of the sizes left to the program, as plain text: the sizes laid out, or
    // why none could be; empty when no size was left to it.
    QString LayoutAccount();
    // True when the dimensions pass the detailing rules; writes the detailing lines.
    virtual bool CheckDetailingOK() = 0;
    // The section: the catalogue section at GetStlIdx, or the default beam section substituted
    // (with a notice) when the index is negative. Null only when the catalogue is empty.
    virtual TStlSection* StlSec() = 0;
    // The preliminary report lines; clears the print lines first.
    virtual void AddPrelims() = 0;
    // The design check and its report lines (sets BMUlt, SFUlt and the capacity texts).
    virtual void CheckSplice() = 0;
    // The splice's record as the common data.
    virtual TBaseSpliceData& SpliceData() = 0;
    // The bolt diameters of the splice, each with its name on the sheet ("bolt diameter").
    virtual std::vector<std::pair<QString, int>> BoltDiameters() = 0;
    // A line for each bolt diameter that is no bolt size, ending in FAIL; empty when all are.
    QStringList BoltDiameterProblems();

    // --- project file ---
    // Reads one line through the splice's record; in a file of the current form a key given a
    // second time (but a note's) is left unread, for the project reader to name and keep.
    void Process(QString& Line) override;
    // The splice's lines have been read (a stand-alone splice's block, or the "c" lines of a
    // beam's): with `currentForm` a line its type writes that is missing is refused as missing
    // (saved back empty, so that it is named again), or named with the default taken.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    // A stand-alone splice's keys ("c"): its identity, section and print choice, then the keys of
    // either kind's sizes.
    FileKeyOfLine FileKeyOf(const QString& line) const override;

    // --- item operations ---
    QStringList GetPrintLines(int PrintWhat) const override;
    void AddSummaryLines(QStringList& ts) override;
    void PrintDiag(int DiagNo) override {}
    void Refresh(int DebugTrack) override;
    void Disp(bool BTF) override;
    bool Recalc(bool CheckAll) override;
    void SetEdited(bool value) override;
    QStringList FailReasonLines() const override;
    // The spliced section's grade (0 S275, 1 S355).
    int GetStlGrade() const override
    {
        return static_cast<int>(const_cast<TBaseSplice*>(this)->SpliceData().BeamGrade);
    }

    bool IsBeamSplice() const
    {
        const TSpliceType t = GetSpliceType();
        return t == sptBeamEndPlate || t == sptBeamFlangePlate;
    }
    // "Section dims: D = ...   B = ...   T = ...   t = ...   d = ...   r = ..." (1 decimal each).
    QString StlDimsLine();
    // "End plate" / "Flange plate" by kind.
    QString KindWord() const;
    // A stand-alone splice's print choice for Print Project, "cpo [print ops]=", written only
    // when it differs from the kind's default, so that a project whose splices print as they
    // always did is written as before (a reader without the line takes the default).
    void AddPrintOpsLine(QStringList& ts) const;
    // What the report window shows.
    SpliceReportContent ReportContent();
    // Shows the splice's drawing window.
    void Draw();
    // The drawing window's caption: the owner's number and ": END PLATE BEAM SPLICE",
    // ": FLANGE PLATE BEAM SPLICE", ": END PLATE SPLICE" or ": FLANGE PLATE SPLICE"; a
    // stand-alone splice's carries its mark (FailPrefix) in front, as its report window does.
    QString DrawingCaption() const;
    // "!!! " for a failing splice, "? " for a flagged one, else empty.
    QString FailPrefix() const;
    // The section's long name; "(no section)" without one.
    QString SectionLongName();
    // The decimals of the preliminaries' mark for a beam splice's design actions: [A] of the first
    // position's moment and the magnitude of its shear (-1: those not being numbers).
    int DesignActionDecimals() const;
    // The design actions as the sheet prints them, one figure for each wherever it is printed
    // (SpliceFormats), decided before the sheet is written.
    const splfmt::ActionFigures& Actions() const { return fActions; }

    // Collected user messages (shown once after the recalculation, or at once outside one).
    void Notice(const QString& title, const QString& text, const QString& footer = {});
    void ShowNotices();
    int PendingNotices() const { return int(fNotices.size()); }

protected:
    QStringList fLayoutProblem; // set by LayOutSizes
    // Set by AddPrelims when the section is refused (twin members, an asymmetric beam or not an
    // I-section); the detailing check then refuses it too.
    bool fSectionRefused = false;
    // Lines common to both kinds' preliminary blocks: heading, where, section, refusal and the
    // actions at the splice positions. False when the block ends at the refusal.
    bool AddPrelimHead(const QString& heading, TSpliceType beamType);
    // The places of the kind's checks that print a design action by a mark of their own, added to
    // the preliminaries' (a beam splice's actions being numbers).
    virtual void AddActionPlaces(splfmt::ActionFigures& figures) { (void)figures; }
    // The QA lines both kinds open with (type, positions and actions, or item, location, section).
    void AddQAHead(QStringList& ts, const QString& P);

private:
    // The sheet's action figures: the preliminaries' places and the kind's (AddActionPlaces).
    void DecideActionFigures();

    std::vector<TaskMessageArgs> fNotices;
    int fRecalcDepth = 0;
    qsizetype fNotesLine = -1; // index in PrintLines where the engineer's notes begin (-1: none)
    splfmt::ActionFigures fActions;
};

class TBaseEPSplice : public TBaseSplice
{
public:
    using TBaseSplice::TBaseSplice;
    ~TBaseEPSplice() override;

    // The record, created on first use with this item as owner and its splice type.
    TEPSpliceData& Data();
    TEPSpliceData& GetEPData() { return Data(); }
    TBaseSpliceData& SpliceData() override { return Data(); }
    std::vector<std::pair<QString, int>> BoltDiameters() override;

    TStlGrade BeamGrade() override { return Data().BeamGrade; }
    float BeamSpan() override { return Data().Span; }
    int GetStlIdx() override { return Data().GetStlSecIdx(); }
    QString GetLocation() override { return Data().Location; }
    float GetxPos1() override { return Data().xPos1; }
    float GetxPos2() override { return Data().xPos2; }
    void GetSpanBMSF() override;
    TStlSection* StlSec() override;
    void AddPrelims() override;
    QString LaidOutLine() override;
    void AssignSplice(TSpliceCalcItem& src) override;
    void NormalizeData() override { Data().Normalize(); }

    QStringList& GetNotes() override { return Data().Notes; }
    void ClearNotes() override { Data().Notes.clear(); }
    void SetId(int value) override;
    bool Renumber(int OldId, int NewId) override;
    void AddQALines(QStringList& ts) override;
    void XMLSaveToNode(TXmlNode& Node) override;
    QString PrintDesc(int Op) const override { return QStringLiteral("End plate splice"); }

    // The "Basis of design" paragraph the design check opens with.
    void AddBasisOfDesign();
    // Coefficient alpha of a bolt row next to the flange (SCI P207 chart, by curve fits);
    // lambda1 = m1/(m1 + e) and lambda2 = m2/(m1 + e) are stored in the two out places.
    float AlphaCoefficient(float m1, float m2, float e, float& lambda1, float& lambda2) const;
    // "4", "[2+3]" or "[1..4]".
    static QString BoltRowLabel(int first, int last);

private:
    std::unique_ptr<TEPSpliceData> fData;
};

class TBaseFPSplice : public TBaseSplice
{
public:
    using TBaseSplice::TBaseSplice;
    ~TBaseFPSplice() override;

    TFPSpliceData& Data();
    TFPSpliceData& GetFPData() { return Data(); }
    TBaseSpliceData& SpliceData() override { return Data(); }
    std::vector<std::pair<QString, int>> BoltDiameters() override;

    TStlGrade BeamGrade() override { return Data().BeamGrade; }
    float BeamSpan() override { return Data().Span; }
    int GetStlIdx() override { return Data().GetStlSecIdx(); }
    QString GetLocation() override { return Data().Location; }
    float GetxPos1() override { return Data().xPos1; }
    float GetxPos2() override { return Data().xPos2; }
    void GetSpanBMSF() override;
    TStlSection* StlSec() override;
    void AddPrelims() override;
    QString LaidOutLine() override;
    void AssignSplice(TSpliceCalcItem& src) override;
    void NormalizeData() override { Data().Normalize(); }

    QStringList& GetNotes() override { return Data().Notes; }
    void ClearNotes() override { Data().Notes.clear(); }
    void SetId(int value) override;
    bool Renumber(int OldId, int NewId) override;
    void AddQALines(QStringList& ts) override;
    void XMLSaveToNode(TXmlNode& Node) override;
    QString PrintDesc(int Op) const override { return QStringLiteral("Flange plate splice"); }

    void AddBasisOfDesign();

private:
    std::unique_ptr<TFPSpliceData> fData;
};

// A fillet weld on both faces of a plate `thk` thick that is as strong as the plate: the leg s
// with 2 x 0.7 s x 1.25 pw >= py thk, rounded up in the weld series, and its working text.
struct SpliceWeld {
    QString working; // "12.8 x 355/(2 x 0.7 x 1.25 x 220) = 11.8" or "10.2/(2 x 0.7) = 7.3"
    int size = 0;
};
SpliceWeld FullStrengthWeld(TStlGrade grade, float thk);

// The fillet weld legs of an end-plate splice, mm: a nominal 6 or 8 mm on the compression flange
// (bearing fit, 8 above T = 12 mm), full strength on the tension flange and the web.
struct EPSpliceWeldSizes {
    int topFlange = 0, bottomFlange = 0, web = 0;
};
EPSpliceWeldSizes EPWeldSizesFor(TStlGrade grade, const TStlSection& sec);

// The section substituted for a splice whose index names none (DefaultBeamSection), its index
// stored in the record, with the notice "Section not found. ... will be substituted".
TStlSection* SubstituteSpliceSection(TBaseSplice& splice, TBaseSpliceData& data);

} // namespace vt
