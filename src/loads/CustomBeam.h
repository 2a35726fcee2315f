#pragma once

// The base of beam project items: the item's beam data (item number and load list), the four
// point lists of the loading diagram, and the accessors through which the main window's message
// handlers, the beam editor, the diagrams and the steel calculation read a beam's span, location,
// flags, reactions and actions without touching the load list. The beam item kind (TBeam) fills
// in the recalculation, the steel calculation and the web-opening list.
//
// Units: positions in m from R1, forces in kN, moments in kNm (sagging positive), reported as
// single precision. Results are read after the item's recalculation: every accessor first
// recalculates an edited item.

#include "loads/AnalysisTable.h"
#include "loads/BeamData.h"
#include "platform/Jpeg.h"
#include "project/CalcItem.h"

#include <array>
#include <memory>

namespace vt
{

class TBaseStlSection;
class TBearings;
class TStlBeam;
class TBeamSteelData;
class TCustomBeam;
class TVTHoleList;
class TXmlNode;
struct THolePosData;

// What the main window asks of a steel beam's steel calculation (made by the beam item kind).
class TBeamSteelSide
{
public:
    virtual ~TBeamSteelSide() = default;
    virtual TBeamSteelData* SteelData() = 0;
    // Lateral-restraint code of the steel data (1 full restraint, 4 effective length entered).
    virtual int RestCond() = 0;
    // Number of members side by side, 1 to 3.
    virtual int NoOfSecs() = 0;
    // Values other than 1, 2 and 3 are ignored.
    virtual void SetNoOfSecs(int n) = 0;
    // The current section; null when there is none.
    virtual const TBaseStlSection* ThisStl() = 0;
    // The bearings (made on first use).
    virtual TBearings* Bearings() = 0;
    // True when an additional load on the bearings names a reaction of item otherId.
    virtual bool BearingsUseId(int otherId) { return false; }
    // The splice (null when none); opaque until the splice kinds exist.
    virtual void* Splice() = 0;
    // Runs the section selection or check; the calculation after it.
    virtual TStlBeam* AutoSelect() = 0;
    // Makes, replaces or drops the splice; the splice after the change (null when none).
    virtual void* SetSpliceType(TSpliceType type) = 0;
    virtual QString FailMsg() = 0;
    // The steel grade of the steel data (TStlGrade: 0 S275, 1 S355).
    virtual int StlGrade() { return 0; }
    // What the steel pages print beyond the load sheet, as known before the pages are written: the
    // load sheet prints the figures it shares with them as they do (BeamFigures.h).
    virtual BeamPages Pages() { return {}; }
    // The member prefix and the section's name ("No section assigned" without one).
    virtual QString ShortSectName() { return {}; }
    // The catalogue section at idx becomes the chosen section, checked rather than chosen; a
    // cold-formed hollow or an ASB section in S275 changes the grade to S355 with a message box.
    virtual void SetItemSection(int idx) {}

    // --- what the beam item asks of its steel calculation ---
    // The steel view shows the full print lines (true) or the shorter display lines.
    virtual bool ShowDetails() { return true; }
    virtual void SetShowDetails(bool) {}
    // Empties the steel notes.
    virtual void ClearSteelNotes() {}
    // The copy's steel data takes this one's (through the program-wide defaults) and its notes.
    virtual void CopySteelInto(TBeamSteelSide& copy) {}
    // True when the calculation stopped at an input it could not read.
    virtual bool InputUnread() { return false; }
    // Shows the steel analysis window of the beam with these lines.
    virtual void ShowAnalysis(TCustomBeam& beam, const QStringList& lines) {}
    // --- web openings (the steel calculation owns the list, made on first use with create) ---
    virtual TVTHoleList* Holes(bool create) { return nullptr; }
    virtual int HoleCount() { return 0; }
    // Opening Index (from 0); null outside the list.
    virtual THolePosData* HolePosData(int) { return nullptr; }
    // A new opening on the list (made when needed); the opening.
    virtual void* AddHole() { return nullptr; }
    // Deletes opening Index; the list is freed with its last opening.
    virtual void DeleteHole(int) {}
    // Exchanges opening Index with the one before it.
    virtual void MoveHoleUp(int) {}
    virtual void CopyHoleList(QStringList&) {}
    // "Member fails: ..." of opening Index; empty when it passes.
    virtual QString HoleFailMsg(int) { return {}; }
    virtual bool HolesAddIntroNotes() { return false; }
    virtual void SetHolesAddIntroNotes(bool) {}
    virtual bool HolesAddDiag() { return false; }
    virtual void SetHolesAddDiag(bool) {}
    // The openings' project-file lines, reader ("o" lines; a line starting "ox" opens an opening),
    // "OPENINGS" element under the steel element, QA lines, summary lines and report lines.
    virtual void AddHoleSaveLines(QStringList&) {}
    virtual void ProcessHoleLine(QString& line) { line.clear(); }
    virtual void HolesXML(TXmlNode&) {}
    virtual void AddHoleQALines(QStringList&) {}
    virtual void AddHoleSummaryLines(QStringList&) {}
    virtual QStringList HoleCalcLines() { return {}; }
    // The openings drawing as a picture of Sz's width (null without openings).
    virtual std::unique_ptr<TJPEG> HolesJPEG(TBMPRect) { return nullptr; }
    // Shows the openings window (closes it when there is no opening).
    virtual void DispHoles() {}
    // When the steel view is open: its lines become the beam's display lines followed by the
    // calculation's lines, its caption the calculation's.
    virtual void UpdateView(const QStringList& beamDispLines) {}
};

// Notes on `item`, as an input that could not be read, every load of `loads` left in an invalid
// state (an expression or position that does not evaluate, a value marked "?", a reaction brought
// forward from an item that is gone or fails) and a span that could not be read. True when any.
bool NoteInvalidLoads(TBeamLoadList& loads, TCalcItem& item);

class TCustomBeam : public TCalcItem
{
public:
    // A new beam: its beam data with the item number, print and own-weight flags from the project
    // details, the point lists, and the line "Press [Alt+E] to enter loads" in its window.
    TCustomBeam(TItemTypes What, int Id, int WinNo, TWinOps WinOp);
    ~TCustomBeam() override;

    // --- operations the beam item kind supplies ---
    virtual QStringList StlAnalysisLines() = 0;
    // Recalculates and tells the open windows.
    virtual void RedoAndNotify() = 0;
    // Recalculates the loads and rebuilds the report; leaves the item not edited.
    virtual void RedoAll() = 0;
    virtual void ShowStlAnalysis() = 0;
    // The steel calculation's side seen by the main window; null for a beam without one.
    virtual TBeamSteelSide* SteelSide() { return nullptr; }

    // --- web openings (the beam item kind owns the opening list; a beam without it has none) ---
    virtual TVTHoleList* HoleList() { return nullptr; }
    virtual int HoleCount() const { return 0; }
    virtual bool GetAddIntroNotes() const { return false; }
    virtual void SetAddIntroNotes(bool) {}
    virtual bool GetAddDiag() const { return false; }
    virtual void SetAddDiag(bool) {}
    // Opening Index (from 0); null when there is no list or Index is not below the count.
    virtual THolePosData* HolePosData(int) { return nullptr; }
    virtual void* AddHole() { return nullptr; }
    virtual void CopyHoleList(QStringList&) {}
    virtual void DeleteHole(int) {}
    virtual void MoveHoleUp(int) {}
    virtual void DispHoles() {}

    // --- overrides ---
    bool GetHasOpenings() const override { return HoleCount() > 0; }
    bool GetIfSpliced() const override { return false; }
    QStringList& GetNotes() override;
    int NoteLines() const override;
    bool AutoAddOW() const override { return GetAutoOW(); }
    bool CanShowStl() const override { return false; }
    bool CanShowTim() const override { return false; }
    int DefPrint() const override;
    QStringList DefPrintLines() const override;
    QString GetCaption() const override;
    void SetEdited(bool value) override;
    void SetId(int value) override;
    void Touch() override { RedoAndNotify(); }
    // The item's constants and variables, then the beam's load-analysis values as read-only
    // script constants, in the units of the loads report (BeamScriptVars.cpp).
    void SetScripterVars(ScriptScope& scripter) override;
    void FillReacts(int ReactNo, TDurValueArray& values) override;
    // The item's element of the project's XML export: "ItemType" "Beam", "UniqueID", "Location",
    // "Span" (m, 3 decimals, "." decimal separator), the flags "AutoOW", "PrintPrjOps",
    // "PrintLoadDiag", "PrintBMSFDiag", the kind flags "Steel", "Timber", "RC", the loads and notes
    // (TBeamLoadList::XMLSaveToNode), "WebOpenings" and "Splices". An error is shown as "Error
    // saving beam data..." and raised again.
    void XMLSaveToNode(TXmlNode& Node) override;

    // --- beam data and flags ---
    TBeamData& GetBeamData();
    TBeamLoadList& Loads() { return GetBeamData().Loads(); }
    float GetSpan();
    QString GetLocation();
    // Stores a different text and posts wmProjectChanged.
    void SetLocation(const QString& text);
    bool GetPrintLoadDiagram() const;
    void SetPrintLoadDiagram(bool value);
    bool GetPrintBMSFDiagram() const;
    void SetPrintBMSFDiagram(bool value);
    bool GetAutoOW() const;
    void SetAutoOW(bool value);
    // The steel calculation's failure message; empty when the beam has none.
    QString StlFailMsg();
    // True when the beam or its steel calculation stopped at an input it could not read: the beam
    // fails, and gives no reactions to later items.
    bool InputUnread();

    // --- reactions and actions (recalculating an edited beam first) ---
    float R1FactMax();
    float R2FactMax();
    float R1FactMin();
    float R2FactMin();
    float R1UnfAllDeadLoads();
    float R2UnfAllDeadLoads();
    float R1UnfAllLiveLoads();
    float R2UnfAllLiveLoads();
    // The factored dead reactions given to later items (the dead part of R1FactMax, R2FactMax).
    float R1FactDead();
    float R2FactDead();
    // The greatest or least factored reaction R1 (reactNo 1) or R2 of the dead or imposed loads
    // (or all): what a later item taking "#nR1D" ("#nR1L", "#nR1") carries where it adds to an
    // effect and where it relieves one.
    float FactoredReactionOf(int reactNo, ReactionLoads which, EnvelopeSide side);
    // The same reactions in double precision, as the loads report prints them: what a later item
    // takes ("#nR1D", "#nR1L": the unfactored dead or imposed reaction; "#nR1": the greatest
    // factored one) carries the figure the beam's sheet shows, never its single-precision copy.
    double ReactionGiven(int reactNo, ReactionLoads which);
    double FactoredReactionValue(int reactNo, ReactionLoads which, EnvelopeSide side);
    float LHCantLen();
    float RHCantLen();
    float BMat(TLiveOn part, TLoadDurs durs, TEquation eqn, float x);
    float ChartBMat(float x);
    float ChartSFat(float x);
    float SFat(float x);
    // The factored design moment: the pattern moment at x (cantilever or span part by the
    // position) or the span moment under the hogging pattern, whichever is larger in magnitude
    // (the hogging one when equal).
    float DesignBMat(float x);
    // The span, the factored shear at x and the factored design moment at x in double precision, as
    // the beam works them (the float forms above are their single-precision copies): what the
    // beam's splice checks and prints.
    double SpanValue();
    double SFValueAt(double x);
    double DesignBMValueAt(double x);
    float PLpercent();
    int PLCount();
    // Position of point load n (from 1); 0 beyond the count.
    float PLPosition(int n);
    // " at R1", " at R2" or " at 2.35 m. from R1".
    QString PositionText(double x);

    // --- analysis table and diagram data ---
    QStringList AnalysisLines(const ABlock& block);
    QString AnalysisRow(int row, const ABlock& block);
    void DeflectionProfile(TLiveOn part, TLoadDurs durs, std::array<float, 21>& values);
    void FillChartData();
    TChartDataList& DeadPoints() { return fDeadPoints; }
    TChartDataList& LivePoints() { return fLivePoints; }
    TChartDataList& PLPoints() { return fPLPoints; }
    TChartDataList& AllPoints() { return fAllPoints; }

protected:
    // Runs the item's recalculation when it is edited, then the load list's when that is.
    void EnsureCalc();

private:
    std::unique_ptr<TBeamData> fBeamData;
    TChartDataList fDeadPoints, fLivePoints, fPLPoints, fAllPoints;
    std::array<std::array<float, 21>, 3> fProfiles{}; // dead, live, total of the span part
    bool fInRecalc = false;
};

} // namespace vt
