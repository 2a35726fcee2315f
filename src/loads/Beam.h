#pragma once

// The beam project item. A loads-only beam (whLdOnlyBeam) analyses its loads: reactions, maximum
// moment and shear, cantilever root actions and deflections with the BS 5950-1:2000 Table 2
// factors (1.4 dead, 1.6 imposed), written as its load analysis report (LoadReport.h). It is
// created, copied, renumbered, recalculated in list order (reactions brought forward from earlier
// items), listed in the project manager, and saved and read as a block of project-file lines.
//
// This is the headless half. What a beam does with its windows (the loads report window, the
// diagram windows) goes through BeamWindowPort, which the main window installs; without one a
// beam recalculates and keeps its lines, and nothing is shown.
//
// The steel calculation of a steel beam (whStlBeam, whStlTimBeam) is made on first use by the
// maker the steel beam code installs (SetSteelCalcFactory, called by RegisterSteelBeamKinds), so
// this code never depends on it. A steel beam's steel and opening lines are left to the
// project-file reader until the steel lines are read and written here.

#include "loads/CustomBeam.h"
#include "loads/NotesScript.h"
#include "loads/ReactionSource.h"

#include <functional>
#include <memory>
#include <optional>

namespace vt
{

class TBeam;
class ItemKindRegistry;

// The window side of beams. Every method does nothing by default.
class BeamWindowPort
{
public:
    virtual ~BeamWindowPort() = default;
    // Shows the beam's loads report window (found or created), its lines replaced by the beam's
    // display lines; with `show` the window is restored and brought to the front.
    virtual void showLoads(TBeam& beam, bool show) {}
    // When the beam's loads window is open: its lines become the display lines, its caption the
    // beam's caption.
    virtual void updateLoads(TBeam& beam) {}
    // Tells the beam's open loading and BM/SF diagram windows that the loads changed.
    virtual void noteLoadsChanged(TBeam& beam) {}
    // Opens the beam's loading diagram window (which 1, tag WinNo + 6) or BM and SF diagram window
    // (which 2, tag WinNo + 7), replacing an open one of the same kind.
    virtual void showDiagram(TBeam& beam, int which) {}
    // Opens the beam editor for the beam.
    virtual void editBeam(TBeam& beam) {}
};

// The port in use (never null: a port that does nothing until the main window installs one).
BeamWindowPort& BeamWindows();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetBeamWindowPort(BeamWindowPort* port);

// What the steel beam code makes for a beam of a steel kind: the calculation and its side.
struct SteelCalcMade {
    std::unique_ptr<TCalcItem> calc;
    TBeamSteelSide* side = nullptr; // belongs to calc
};
using SteelCalcFactory = std::function<SteelCalcMade(TBeam& beam)>;
// Installs the maker of steel calculations (an empty one: steel beams have none).
void SetSteelCalcFactory(SteelCalcFactory factory);

class TBeam : public TCustomBeam
{
public:
    // A new beam of the kind (its notes cleared).
    TBeam(TItemTypes What, int Id, int WinNo, TWinOps WinOp);
    ~TBeam() override;

    // --- recalculation: RedoAll -> RedoAndNotify -> Refresh ---
    // Clears the edited flag, recalculates the load list and rewrites the load analysis report
    // and the diagram points; uplift at a support sets the flag mode fmUplift.
    void RedoAll() override;
    // RedoAll, then tells the main window (project changed, project manager) and the windows.
    void RedoAndNotify() override;
    // Every load recalculated from scratch (brought-forward reactions asked again), then the
    // loads window refilled.
    void Refresh(int DebugTrack) override;
    void RefreshForChange(int DebugTrack) override;

    QStringList StlAnalysisLines() override;
    void ShowStlAnalysis() override;

    // --- steel calculation (steel kinds) ---
    // Made on first use for whStlBeam and whStlTimBeam; null for other kinds or when no maker is
    // installed.
    TCalcItem* StlBeam();
    TBeamSteelSide* SteelSide() override;
    bool CanShowStl() const override;
    // True when the steel calculation exists and has a splice at a position above 0.
    bool GetIfSpliced() const override;
    // Shows the steel view: doSummary, doDetails, doOpp (toggle) or doDefault.
    void StlDisp(TDispOps Opt) override;

    // --- item operations ---
    std::unique_ptr<TBaseItem> CreateCopy() const override;
    void CopyFrom(const TBaseItem& other) override;
    void ClearNotes() override;
    void SetWhat(TItemTypes value) override;
    void SetEdited(bool value) override;
    void SetId(int value) override;
    void SetWinNo(int value) override;
    void SetWinRect(const TItemRect& value) override;
    // The rectangle of the steel view, kept by the steel calculation.
    void SetStlWinRect(const TItemRect& r) override;
    void RetagWin(int NewTag) override;
    QString GetCaption() const override;
    QString ItemName() const override;
    QString ProgramCodeStr() const override { return QStringLiteral("VT2020"); }
    // "  3: Beam: Grid A [6.0 m.]", "[4.0+1.5 m.]" with a right cantilever; "? " in front when
    // the beam is flagged (uplift at a support). Recalculates an edited beam first.
    QString PrjMgrLine() const override;
    // True for the beam's own number and for an item whose reactions its loads take; the beam is
    // then marked edited (its loads are evaluated again on the next recalculation).
    bool UsesId(int OtherId) const override;
    // Item OldId becomes NewId: the beam's own number and its brought-forward references.
    bool Renumber(int OldId, int NewId) override;
    int ValidPrtOps() const override;
    void Disp(bool Show) override;
    void Edit() override;
    void PrintDiag(int) override {}
    void ShowLoadDiagram() { BeamWindows().showDiagram(*this, 1); }
    void ShowBMSFDiagram() { BeamWindows().showDiagram(*this, 2); }
    // Picture 1 the loading diagram, 2 the BM and SF diagram (drawn with the printer options, at Sz
    // pixels); 3 and 4 (splice, openings) none yet; any other number warns "Invalid beam JPEG
    // request n" and answers an empty picture.
    std::unique_ptr<TJPEG> JPEG(int ImageNo, TBMPRect Sz) override;
    int GetPLCount() { return PLCount(); }
    // The steel data's grade; S275 (0) for a beam without a steel calculation.
    int GetStlGrade() const override;

    // --- web openings of a steel beam (kept by its steel calculation) ---
    TVTHoleList* HoleList() override;
    int HoleCount() const override;
    bool GetAddIntroNotes() const override;
    void SetAddIntroNotes(bool value) override;
    bool GetAddDiag() const override;
    void SetAddDiag(bool value) override;
    THolePosData* HolePosData(int Index) override;
    void* AddHole() override;
    void CopyHoleList(QStringList& ts) override;
    void DeleteHole(int Index) override;
    void MoveHoleUp(int Index) override;
    QString GetHoleFailMsg(int openingNo) const override;
    void DispHoles() override;

    // --- project-file block ---
    void AddSaveLines(QStringList& ts) override;
    void Process(QString& Line) override;
    // Names the lines a block of the current form needs that are missing, has the load list and
    // the steel calculation take stock of theirs, and makes the recalculation "lv" asked for.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    bool FileLineRefusedWhole(const QString& line, const QString& key) override;
    int FileLineDecides(const QString& line) const override;
    // The beam's own keys ("l"); a steel beam's steel, splice and opening keys are its steel
    // calculation's.
    FileKeyOfLine FileKeyOf(const QString& line) const override;

    // --- project outputs ---
    // The beam's element, with a "STEEL" child filled by the steel calculation (steel kinds).
    void XMLSaveToNode(TXmlNode& Node) override;
    // Identity, span, reactions (factored 1.4 dead + 1.6 live of the unfactored ones), actions and
    // deflections, then the steel calculation's lines of a steel beam.
    void AddQALines(QStringList& ts) override;
    // Location, span, reactions and the steel block; the first line carries the block prefix
    // (character 31 and the character whose code is the block's line count).
    void AddSummaryLines(QStringList& ts) override;
    // 1 page heading (no lines), 2 loads, 4 steel calculation, 8 steel analysis, 16 web openings,
    // 32 splices; any other value none.
    QStringList GetPrintLines(int PrintWhat) const override;
    QString PrintDesc(int Op) const override;

    // What the next recalculation starts from and a save writes: the beam's own lines (unique ID,
    // refused values, options, print options), the loads with the span, location and notes, the
    // steel data and section, bearings, splice and openings, held field by field. Two states that
    // compare the same (SameInputs) write the same project-file lines.
    struct RecalcInputs {
        TLoadListInputs loads;
        int uniqueId = 0;
        std::vector<RefusedValue> refused;
        bool printLoadDiagram = false;
        bool printBMSFDiagram = false;
        bool autoOW = false;
        int printOps = 0;
        std::unique_ptr<TSaveInputs> steel;
        QStringList steelLines; // a steel calculation that keeps no TSaveInputs: its lines
        QStringList holeLines;  // the openings' lines as written (a beam has few)
#ifndef NDEBUG
        // The load, steel and opening lines as saved, to check in debug builds that states the
        // fields call the same write the same lines.
        QStringList lines;
#endif
    };
    RecalcInputs RecalcInputState();
    static bool SameInputs(const RecalcInputs& a, const RecalcInputs& b);

private:
    void processLoadLine(QString& line);
    // The recalculation that ends a steel beam's block in a project file ("lv").
    void recalcAsRead();
    // The load, steel and opening lines as saved.
    QStringList recalcInputLines();
    // True (once) when a Refresh now would repeat the read-time recalculation exactly.
    bool refreshWouldRepeatRead();
    // Set by the recalculation at the end of the block when a further Refresh would only repeat
    // it: its inputs came out as they went in. Then the Refresh that follows the read is left out
    // while the read's notices are open, the beam is not edited, its inputs are still these and
    // every brought-forward reaction it asked is still the same.
    bool fSettledByRead = false;
    std::optional<RecalcInputs> fSettledInputs;
    std::vector<ReactionAsked> fSettledReactions;
    bool isSteel() const
    {
        return What() == whStlBeam || What() == whStlTimBeam;
    }
    // The steel side when this is a steel beam whose calculation exists; null otherwise.
    TBeamSteelSide* holeSide() const
    {
        return What() == whStlBeam && fStlBeam ? fSteelSide : nullptr;
    }
    bool fInRedo = false;
    // The load analysis report written into the display and print lines from the load list:
    // analysed first (with the own weight and the diagrams' data) when `analyse`, else from the
    // results as they stand (written again for the steel check's figures).
    void writeLoadSheet();
    // While a project file is read: "lv" was read (the recalculation is made when the block
    // ends), "lg" was read (a later "lj" leaves its print flags).
    bool fRecalcAtBlockEnd = false;
    bool fOptionsRead = false;
    bool fSpanRead = false;
    NotesScriptCache fNotesScript; // the notes script's last report run
    std::unique_ptr<TCalcItem> fStlBeam;
    TBeamSteelSide* fSteelSide = nullptr;
};

// A number of the QA file: "0.000" for 0; else grouped, 4 decimals below 1, 3 below 10, 2 below
// 100, 1 below 1000, none above.
QString QANumberText(double v);

// Registers the beam kinds the program creates now: the loads-only beam.
void RegisterBeamKinds(ItemKindRegistry& registry);

} // namespace vt
