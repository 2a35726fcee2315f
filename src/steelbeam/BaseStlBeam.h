#pragma once

// The item-level side of a steel beam's calculation: it owns the steel choice data, the bearings
// and the beam splice, knows the current section, gives the calculation its names and captions,
// writes its summary lines, renumbers its references and shows the calculation in the steel view.
// The checks themselves are run by TStlBeam::Recalc (StlBeam.h).

#include "loads/CustomBeam.h"
#include "project/CalcItem.h"
#include "steelbeam/BeamSplice.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/SteelViewPort.h"
#include "steelbeam/WebOpening.h"

#include <QSet>

#include <memory>

namespace vt
{

class TBaseStlBeam;
class TBearings;
class TBeamLoadList;
class TStlSection;

// What the main window and the beam item ask of the calculation (TBeamSteelSide of the beam).
class TStlBeamSide : public TBeamSteelSide
{
public:
    explicit TStlBeamSide(TBaseStlBeam& calc) : calc_(calc) {}
    TBeamSteelData* SteelData() override;
    int RestCond() override;
    // A steel check, the span's buckling where not fully restrained, and the shear capacity of the
    // current section (BeamFigures.h).
    BeamPages Pages() override;
    int NoOfSecs() override;
    void SetNoOfSecs(int n) override;
    const TBaseStlSection* ThisStl() override;
    TBearings* Bearings() override;
    bool BearingsUseId(int otherId) override;
    void* Splice() override;
    // Runs the section selection (or check); the calculation.
    TStlBeam* AutoSelect() override;
    void* SetSpliceType(TSpliceType type) override;
    QString FailMsg() override;
    bool InputUnread() override;
    int StlGrade() override;
    QString ShortSectName() override;
    void SetItemSection(int idx) override;
    bool ShowDetails() override;
    void SetShowDetails(bool value) override;
    void ClearSteelNotes() override;
    void CopySteelInto(TBeamSteelSide& copy) override;
    void ShowAnalysis(TCustomBeam& beam, const QStringList& lines) override;
    void UpdateView(const QStringList& beamDispLines) override;
    TVTHoleList* Holes(bool create) override;
    int HoleCount() override;
    THolePosData* HolePosData(int Index) override;
    void* AddHole() override;
    void DeleteHole(int Index) override;
    void MoveHoleUp(int Index) override;
    void CopyHoleList(QStringList& ts) override;
    QString HoleFailMsg(int Index) override;
    bool HolesAddIntroNotes() override;
    void SetHolesAddIntroNotes(bool value) override;
    bool HolesAddDiag() override;
    void SetHolesAddDiag(bool value) override;
    void AddHoleSaveLines(QStringList& ts) override;
    void ProcessHoleLine(QString& line) override;
    void HolesXML(TXmlNode& steel) override;
    void AddHoleQALines(QStringList& ts) override;
    void AddHoleSummaryLines(QStringList& ts) override;
    QStringList HoleCalcLines() override;
    std::unique_ptr<TJPEG> HolesJPEG(TBMPRect Sz) override;
    void DispHoles() override;
    TBaseStlBeam& Calc() { return calc_; }

private:
    TBaseStlBeam& calc_;
};

class TBaseStlBeam : public TCalcItem
{
public:
    // Kind, item number of the owning beam, window number and window kind; the steel data and the
    // bearings (steel beam type) are made.
    TBaseStlBeam(TItemTypes Wht, int xId, int wn, TWinOps wco);
    ~TBaseStlBeam() override;

    // --- fields, in their declared order ---
    std::unique_ptr<TBearings> fBearings;
    // The last recalculation stopped before any design (a beam of two or three members with a
    // splice or web openings): no section was chosen or checked, no bearing sized, and the beam
    // gives no reactions to the items that take them.
    bool fDesignRefused = false;
    bool DesignRefused() const { return fDesignRefused; }
    int OwnerId = 0;                         // item number of the owning beam; also the bearings' Id
    TBeamLoadList* Loads = nullptr;          // the owning beam's load list (not owned)
    std::unique_ptr<TBeamSteelData> Data;    // the steel choice data
    bool FullyRestrained = false;            // declared; TStlBeam keeps the working copy
    std::unique_ptr<TSpliceCalcItem> Splice; // the beam splice, or none
    // A splice's lines ("ct" and the "c" lines after it) as read when no splice kinds are
    // registered (a program without them): written back unchanged, so nothing a file holds is lost.
    QStringList fKeptSpliceLines;
    // While a file of the current form is read: the keys of the steel lines read (a key read a
    // second time is named, not read), and the splice's lines read before its type line.
    QSet<QString> fBlockKeys;
    QStringList fHeldSpliceLines;
    // The splice type line read: a splice of `type` made (sptNone: none, the line refused for
    // `why`), and the splice's lines held for it read.
    void readSpliceType(const QString& line, TSpliceType type, const QString& why);

    // --- properties ---
    TBearings& Bearings();
    // The splice's type (sptBeamEndPlate or sptBeamFlangePlate), sptNone without a splice.
    TSpliceType SpliceType() const;
    // A different type replaces the splice by a new one (window number + 7, this item's number)
    // with default dimensions from the section; sptNone removes it.
    void SetSpliceType(TSpliceType value);
    // The catalogue section at StlSecIdx; null when the index is negative or beyond the catalogue.
    TStlSection* ThisStl() const;
    // Null leaves the index as it is.
    void SetThisStl(const TStlSection* sec);
    int NoOfSecs() const { return GetNoOfSecs(); }
    // The pages this calculation's figures are shared over (BeamFigures.h), from its data and its
    // current section.
    BeamPages OwnPages() const;
    // 1 to 3 and different from the present count: stored and the calculation marked edited.
    void SetNoOfSecs(int value);
    TStlGrade Grade() const { return Data->StlGrade; }
    TStlBeamSide& Side() { return fSide; }

    // --- virtual operations of the item and calculation bases ---
    // The number of the owning beam (also OwnerId and the bearings' Id).
    void SetId(int value) override;
    // The openings window follows: the beam's window + 5 (this calculation's + 4).
    void SetWinNo(int value) override
    {
        TCalcItem::SetWinNo(value);
        if (fHoles)
            fHoles->WinNo = value + 4;
        if (Splice)
            Splice->SetWinNo(value + 7);
    }
    bool GetIfSpliced() const override;
    QStringList& GetNotes() override { return Data->Notes; }
    int DefPrint() const override { return 4; }
    // "!!! " (fails) or "??? " (flagged), the beam's number, ": BEAM ", "CHECK [" or "DESIGN [",
    // the section name in plain text and "]".
    QString GetCaption() const override;
    bool Renumber(int OldId, int NewId) override;
    QString GetStlSecName() const override;
    void AddQALines(QStringList& ts) override;
    void AddSummaryLines(QStringList& ts) override;
    // Reads one line of the beam's block: the steel, bearing, note and splice lines (and their
    // older forms beginning "s"). A line it takes is emptied; any other keeps its text. A steel
    // line too short for its key raises an error for the beam's reader to report.
    void Process(QString& Line) override;
    // The beam's block has been read: a line it needs that is missing (steel, bearing, splice and
    // opening lines) is refused as missing, or named with the default taken.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    bool FileLineRefusedWhole(const QString& line, const QString& key) override;
    int FileLineDecides(const QString& line) const override;
    // The keys of the steel lines, the bearings, the beam's splice and its web openings.
    FileKeyOfLine FileKeyOf(const QString& line) const override;
    // The steel view (window number of the calculation).
    void Disp(bool BringToFront) override;
    int GetStlGrade() const override { return static_cast<int>(Data->StlGrade); }
    void SetStlGrade(int Gr) override;
    // Member prefix + the section's extended name for the grade; "SECTION NOT FOUND" without one,
    // "NOT DESIGNED" when no section was chosen (SectionNotChosen).
    QString ExtSectName() const override;
    // True when a beam set to choose its own section was not designed (input that cannot be read,
    // members it does not design with its openings or splice, or no span entered yet): it has no
    // section chosen, and its names say "not designed" rather than the catalogue's placeholder
    // section. Every name of the beam's section (caption, project manager, sheet, editor pages)
    // goes by it.
    bool SectionNotChosen() const;
    // No span (nor cantilever) entered yet: nothing is designed ("Beam loads and/or span not yet
    // entered").
    bool SpanNotEntered() const;
    // The short section name of a beam with no section chosen ("Not designed").
    static QString NotDesignedName();
    // Member prefix + the section's name; "No section assigned" without one, "Not designed" when no
    // section was chosen.
    QString ShortSectName() const override;

    // --- operations added by the steel beam base ---
    virtual int GetNoOfSecs() const { return Data->NoOfSecs(); }
    virtual QString BearingSummaryLine(int BearNo);
    virtual bool Check();
    virtual QString GradeName() const;
    // " using S275 steel" as the report heads the calculation; empty while the grade the file gave
    // is refused (no grade is printed as the one taken meanwhile).
    QString UsingGradeText() const;
    virtual void AutoSelect();
    virtual void SpliceDisp() {}

    // The section types in use, by their short codes joined by ", " (an empty UseWhat becomes "BC").
    QString ConsiderSecs();
    // The report of a beam without span or loads.
    void EditMessage();
    // The bearings recalculated and their lines appended (Recalc's report pass); `reactions`: where
    // the pass notes the decimals the bearings print each reaction with.
    void RedoBearings();
    // Notes each additional load of a bearing whose expression cannot be read (marked "?",
    // refused by the evaluator, or a reaction brought forward that is not available), and the
    // masonry code of a padstone or plate that is not valid, as an unread input of this
    // calculation.
    void NoteUnreadBearingLoads();
    // True when an additional load on the bearings names a reaction of item OtherId.
    bool BearingsUseId(int OtherId);

    // The web openings: the list is made on first use (window number of the beam + 5) and freed
    // with its last opening.
    TVTHoleList* Holes(bool create);
    void FreeHoles() { fHoles.reset(); }
    // Recalculates the openings as typed; their failure modes join the member's (an opening the
    // section cannot take as typed fails it).
    void CheckOpenings();
    // The steel message ("Member fails: ..." of the steel checks) followed by "Opening n: " and
    // the failure of each failing opening, joined by "; ".
    QString SteelAndOpeningFailMsg();

    // The menus of the steel view, as the window gets them when it is made.
    std::vector<SteelMenuEntry> SteelViewItemMenu() const;
    std::vector<SteelMenuEntry> SteelViewPopupMenu() const;
    // The lines the steel view shows: a flagged member's flag line and a blank line, the beam's
    // display lines, a blank line and the steel lines. The same whether the view is opened or
    // refreshed after a recalculation.
    QStringList SteelViewLines();
    QStringList SteelViewLines(const QStringList& beamDispLines);
    // The flag line of the steel view and its hint: the flags that are words told as they are (an
    // end lifting off its padstone or plate, a reinforced padstone lower than its projection, a
    // splice asking for a further check: "Further check required"), then any others as FlagMsg
    // words them at the flagging limit.
    QString SteelFlagText() const;
    // The failure modes that only the web openings set in the last calculation.
    TFailModes OpeningModes() const { return fOpeningModes; }
    QString SteelViewHint();

private:
    bool RenumberBearingRefs(int OldId, int NewId);
    TStlBeamSide fSide{*this};
    std::unique_ptr<TVTHoleList> fHoles;
    TFailModes fOpeningModes; // modes that only the openings set
};

} // namespace vt
