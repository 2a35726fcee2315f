#pragma once

// The steel column item, calculation half: TBaseColumn owns the load list and gives the totals
// and the report lines on the member's length and the moment share (BS 5950-1 4.7.7);
// TBaseStanchion owns the column data, names the section and grade, designs the baseplate and
// checks or selects the section (AutoSelect). The calculation itself is TVTStanchion's.
//
// Messages for the user (unresolved brought-forward loads, unknown sections) are collected
// during a calculation and shown once at its end, never during a selection's trial passes.

#include "columns/ColumnData.h"
#include "columns/ColumnFigures.h"
#include "columns/ColumnLoads.h"
#include "core/UserPrompts.h"
#include "loads/ReactionSource.h"
#include "project/CalcItem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace vt
{

class TStlSection;
class TXmlNode;

class TBaseColumn : public TCalcItem
{
public:
    TBaseColumn(TItemTypes kind, int id, int winNo, TWinOps wco);
    ~TBaseColumn() override;

    void SetEdited(bool value) override;
    void Touch() override { AutoSelect(); }
    void FillReacts(int reactNo, TDurValueArray& values) override { Loads->FillReacts(reactNo, values); }
    bool Renumber(int oldId, int newId) override;
    bool UsesId(int id) const override { return Loads->UsesId(id); }
    // The column's recalculation: checks or selects its section and ends with the full check.
    virtual void AutoSelect() = 0;

    double TotDeadUnf() { return Loads->GetTotDead(eqNoFactor); }
    double TotLiveUnf() { return Loads->GetTotLive(eqNoFactor); }
    double TotLoadUnf() { return Loads->GetTotLoad(eqNoFactor); }
    double TotDeadFact() { return Loads->GetTotDead(eqFactored); }
    double TotLiveFact() { return Loads->GetTotLive(eqFactored); }
    double TotLoadFact() { return Loads->GetTotLoad(eqFactored); }
    double DesTotMomentMaj() { return Loads->DesTotMomentMaj(); }
    double DesTotMomentMin() { return Loads->DesTotMomentMin(); }
    double NetMomentMaj() { return Loads->NetMomentMaj(); }
    double NetMomentMin() { return Loads->NetMomentMin(); }
    double GetTotMomentMaj(TEquation eq) { return Loads->GetTotMomentMaj(eq); }
    double GetTotMomentMin(TEquation eq) { return Loads->GetTotMomentMin(eq); }
    bool NoNetMoments() { return NetMomentMaj() == 0.0 && NetMomentMin() == 0.0; }
    bool HasNetMoments() { return !NoNetMoments(); }

    QString GetEffLenXPMajor() const { return Loads->EffLenXPMajor(); }
    QString GetEffLenXPMinor() const { return Loads->EffLenXPMinor(); }
    bool GetExtendsAbove() const { return Loads->ExtendsAbove; }
    float GetLengthAbove() const { return Loads->LenAbove; }
    float GetLengthm() const { return Loads->Lengthm(); }
    QString GetLocation() const { return Loads->Location; }
    QString GetAddMxxXP() const { return Loads->AddMxxXP(); }
    QString GetAddMyyXP() const { return Loads->AddMyyXP(); }

    // Blank, "<e>Location: ...", blank, "<e>Length: ... m." to both lists.
    void AddLocationLines();
    // The length above and the share of the moment this length carries (BS 5950-1 4.7.7).
    void AddMomentShareLines();

    std::unique_ptr<TColLoadList> Loads;

protected:
    // The figures of the calculation being printed that print in more than one place of the
    // column's pages (none in a selection's trial passes; ColumnFigures.h).
    ColumnFigures Fig;
};

class TBaseStanchion : public TBaseColumn
{
public:
    // The column data from the defaults; the load list and data take the item number.
    TBaseStanchion(TItemTypes kind, int id, int winNo, TWinOps wco);
    ~TBaseStanchion() override;

    QStringList& GetNotes() override { return Data->Notes; }
    void ClearNotes() override { Data->Notes.clear(); }
    void AutoSelect() override;
    int GetStlGrade() const override { return int(Data->GetStlGrade()); }
    bool Renumber(int oldId, int newId) override;

    // --- item operations ---
    // "n: COLUMN DESIGN [section grade]" ("CHECK" for a checked section); "!!! " before a failing
    // member, "??? " before a flagged one.
    QString GetCaption() const override;
    // "  n: Column: location [length m.] section" with "!!! " or "? " in front.
    QString PrjMgrLine() const override;
    QString ItemName() const override { return QStringLiteral("Column: ") + GetLocation(); }
    int DefPrint() const override { return 64; }
    int ValidPrtOps() const override { return 65; }
    QString PrintDesc(int Op) const override;
    // The print lines (64), recalculated first when edited; empty for any other option.
    QStringList GetPrintLines(int PrintWhat) const override;
    // Looks the section name up; an unknown one is refused with a message.
    void SetStlSecName(const QString& name);
    bool SetVal(int Key, bool Value) override;
    bool SetVal(int Key, const QString& Value) override;
    using TBaseColumn::SetVal;
    // True when a load's text holds "#<id>R"; nothing is marked.
    bool UsesId(int id) const override;
    void StlDisp(TDispOps TDO) override;
    void StlCheck() override;
    void Edit() override;
    void Refresh(int DebugTrack) override;
    void Disp(bool BTF) override;
    // Printed reports draw pictures through the report paging, which draws the column's picture
    // with PrintColumnSection; there is no shared print canvas to draw on here.
    void PrintDiag(int DiagNo) override {}
    // The outline of the column's section to scale on a white picture of Sz pixels (the image
    // number is not used); an empty picture when the column has no section or Sz is 0.
    std::unique_ptr<TJPEG> JPEG(int ImageNo, TBMPRect Sz) override;
    // The report window's hint: location, section, base plate, failure or flag line, then "|"
    // and the project-manager line.
    QString WindowHint();
    // The section's name as GetStlSecName gives it, "(no section)" when the index names none.
    QString SectionText() const;

    // --- project-file block, XML element and QA lines ---
    void AddSaveLines(QStringList& ts) override;
    void Process(QString& Line) override;
    // The column's block has been read: with `currentForm` a line it needs that is missing is
    // refused as missing (the column is not designed) or named with the default taken; a load
    // given a position "-" (acts nowhere) with a value is refused, never dropped; "ac" is made.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    bool FileLineRefusedWhole(const QString& line, const QString& key) override;
    bool FileLineLabelOpen(const QString& line, const QString& key) override;
    int FileLineDecides(const QString& line) const override;
    // The column's keys ("a"); each load's four lines repeat, load by load.
    FileKeyOfLine FileKeyOf(const QString& line) const override;
    // The "az" line: the item is emptied before its lines are read.
    void ResetForRead();
    void XMLSaveToNode(TXmlNode& Node) override;
    void AddQALines(QStringList& ts) override;

    TBaseColLoad* GetLoad(int index);
    TBaseColLoad* LastLoad();
    // A new axial load, dead when the project enters loads as dead and live.
    TBaseColLoad* AddLoad();
    void SortLoads() { Loads->SortLoads(); }
    QString GradeName() const { return QString::fromLatin1(StlGradeText(Data->GetStlGrade())); }
    // The grade as the report and caption name it (" S275"); empty while the grade the file gave is
    // refused, so that none is printed as the one taken meanwhile.
    QString ShownGradeText() const
    {
        return RefusedValueOf(QStringLiteral("ag")) ? QString() : QLatin1Char(' ') + GradeName();
    }
    TStlGrade Grade() const { return Data->GetStlGrade(); }
    // The catalogue section at the data's index (null when the index names none).
    TStlSection* GetSection() const;
    // The column is not designed: its section's name in the file was refused, it was not checked for
    // missing input, or none of its section types gives a section to try in its grade. Its index
    // then holds a placeholder that names no section of it.
    bool SectionNotDesigned() const;
    // The section every page, picture, export and line shows the column with: GetSection, or none
    // while the column is not designed (never a placeholder, which may be of another type).
    TStlSection* ShownSection() const;
    // None of the column's section types gives a section to try in its grade: it is not designed,
    // and its loads (not worked out) are given to no other item.
    bool NoSectionTypeToTry() const { return !fNoTypeToTry.isEmpty(); }
    // The section's long name; "Not designed" while the column is not designed; empty when the
    // index names none.
    QString GetStlSecName() const override;

    // An effective length or additional moment the read refused by its form or range ("1e2",
    // "99999999"; named in the read's warning, the calculation fails on it): the text as read by
    // key, with the expression it was read as. The save writes the text back while the column
    // holds that expression, so that the saved file is refused again when read.
    struct TextRefusedOnRead {
        QString held;
        QString text;
        bool operator==(const TextRefusedOnRead&) const = default;
    };
    // What a selection starts from, held field by field: the inputs the column's block in a
    // project file is written from (every line but the evaluated additional moments' expressions,
    // which only a recalculation may evaluate) and the checked section's index. Two states that
    // compare the same (SameSelectionInputs) write the same project-file lines; a length or moment
    // compares by its bits, so that 0 and -0, which print differently, differ.
    struct SelectionInputs {
        struct Load {
            TColumnLoadRec data;
            std::optional<QString> loadAsRead, offsetAsRead;
            bool posRefused = false;
            QString posAsRead;
            bool operator==(const Load& o) const
            {
                return data.ActsAt == o.data.ActsAt && data.Dur == o.data.Dur &&
                       data.LdName == o.data.LdName && data.LoadXP == o.data.LoadXP &&
                       data.OffsetXP == o.data.OffsetXP && loadAsRead == o.loadAsRead &&
                       offsetAsRead == o.offsetAsRead && posRefused == o.posRefused &&
                       posAsRead == o.posAsRead;
            }
        };
        int id = 0;
        int uniqueId = 0;
        QString location;
        std::vector<RefusedValue> refused;
        QString useWhat;
        TStlGrade grade = TStlGrade::S275;
        std::vector<Load> loads;
        std::uint32_t lengthm = 0, lengthAbove = 0;
        QString effLenMajor, effLenMinor;
        bool extendsAbove = false;
        bool lengthAboveRead = false;
        QHash<QString, TextRefusedOnRead> textsRefusedOnRead;
        QString addMomDesc;
        std::uint64_t addMomentMaj = 0, addMomentMin = 0;
        bool showDetails = false;
        TStlOrder sort = TStlOrder::soCheck;
        int checkedSecIdx = -1; // a designed column's walk starts from the first section whatever it holds
        int printOps = 0;
        bool base = false;
        TConcGrade basefcu = C1620;
        int baseT = 0, baseB = 0, baseD = 0;
        QStringList notes;
        int flagIf = 0;
        QString lastAdvName; // the note of an Advance section passed over is given once per name
#ifndef NDEBUG
        // The block's lines as saved, to check in debug builds that states the fields call the
        // same write the same lines.
        QStringList lines;
#endif
    };
    // False when the additional moments are expressions (the state cannot be had without
    // evaluating them).
    bool SelectionInputState(SelectionInputs& in);
    static bool SameSelectionInputs(const SelectionInputs& a, const SelectionInputs& b);

    // Collected user messages (shown once by ShowNotices).
    void Notice(const QString& title, const QString& text, const QString& footer = {});
    void ShowNotices();
    int PendingNotices() const
    {
        return int(fNotices.size());
    }

    // Results of the last calculation.
    float fQAAxialCap = 0, fQAAxialLoad = 0, fQAMomentMaj = 0, fQAMomentMin = 0, fQAMomCapX = 0,
          fQAMomCapY = 0;
    QString fQARatio1, fQARatio2, fQARatio3;
    float fQASumStress = 0;
    QString fQABaseConc;
    float fQABaseK = 0, fQABaseT = 0;
    float kBase = 0;
    QString LastAdvName;
    float Lex = 0, Ley = 0;
    float OW = 0;
    float pcDes = 0;
    // Monotonic time (ms) of the last S275 hollow-section query; empty before the first.
    std::optional<std::int64_t> S275HollowWarnTime;
    float SR = 0, SRx = 0, SRy = 0;
    std::array<float, 3> StressRatio{};
    std::unique_ptr<TColumnData> Data;
    float SumStress = std::numeric_limits<float>::quiet_NaN();
    // The sum as worked in double precision (the figure the sheet prints; above 1 wherever
    // SumStress is); NaN where it was not worked out.
    double SumStressWorked = std::numeric_limits<double>::quiet_NaN();

protected:
    // Slab baseplate on concrete for the factored axial load (BS 5950-1 4.13.2.2).
    void DesignBaseplate();
    // True when the last calculation stopped on missing or refused input.
    bool fInputMissing = false;
    // Set by AutoSelect while no section of the allowed types passes, with the types tried and why
    // each gives none.
    bool fNoSectionFound = false;
    QStringList fNoSectionWhy;
    // The lines that say why none of the column's section types gives a section to try in its grade
    // (said before any is tried: the column is not designed); empty otherwise.
    QStringList fNoTypeToTry;
    // Writes the column's sheet for fNoTypeToTry.
    void noTypeToTryReport();
    // The head of a column's sheet: the code and grade line, the location and the length.
    void AddSheetHeadLines();
    // True while AutoSelect runs its trial passes.
    bool fTrialPass = false;
    // True once a trial pass has evaluated the loads, lengths and user moments of the selection.
    bool fInputsReady = false;

    // Sets fmCombined as a flag when the stress sum exceeds FlagIf/100 (or is not a number) on a
    // member that does not fail; every full calculation ends with it.
    void SetStressFlag();

private:
    void processLine(const QString& line);
    // An evaluated additional moment read before its expression: refused when it is no number.
    void refuseMomentRead(int axis);
    // The recalculation that ends a column's block in a project file ("ac"): the selection, with
    // what it started from kept so that the refresh that follows the read can be left out when
    // it would only repeat it.
    void recalcAsRead();
    // True (once) when a Refresh now would repeat the read-time recalculation exactly.
    bool refreshWouldRepeatRead();
    // Set by the read-time recalculation when a selection repeated at once would give the same
    // column; then the Refresh that follows the read is left out while the read's notices are
    // open, the column is not edited, its inputs are still as that recalculation left them and
    // every brought-forward reaction it asked is given as it was.
    bool fSettledByRead = false;
    std::optional<SelectionInputs> fSettledInputs;
    std::vector<ReactionAsked> fSettledReactions;
    std::vector<TaskMessageArgs> fNotices;
    // The pair of loads the project-file reader fills (owned by the load list).
    TBaseColLoad* fLastDeadLoad = nullptr;
    TBaseColLoad* fLastLiveLoad = nullptr;
    bool fUnknownKey = false;
    int fLoadBlocks = 0; // load blocks ("aln" lines) read since the block's "az"
    // Reading a file: the load pairs read with the keys each was given ("n", "d", "l", "o", "p";
    // in a file of the current form a key a pair has had already begins the next pair), the
    // other keys read (one of them met again is named, not read), and "ac" read.
    struct ReadPair {
        TBaseColLoad* dead = nullptr;
        TBaseColLoad* live = nullptr;
        int number = 0;
        QString keys;
        QString refused; // "d", "l": its value refused as read (empty or "N/A")
    };
    std::vector<ReadPair> fReadPairs;
    QSet<QString> fBlockKeys;
    bool fRecalcAtBlockEnd = false;
    void startLoadPair();
    // A load pair's "aln" line, read into the pair begun last.
    void setLoadNameRead(const QString& line);
    // The evaluated additional moments of the block ("amx", "amy": Mxx, Myy) as read, until the
    // expressions that override them ("ampx", "ampy") are read.
    std::array<std::optional<QString>, 2> fMomentsRead;
    // The evaluated additional moments as the file gave them ("amx", "amy"), with the expressions
    // the block was read with: a column whose input cannot be read has no design load W to work
    // a moment from, so its save writes these back (AddSaveLines).
    struct MomentAsRead {
        QString text;
        QString xp;
    };
    std::array<std::optional<MomentAsRead>, 2> fMomentsAsRead;

public:
    const QHash<QString, TextRefusedOnRead>& TextsRefusedOnRead() const
    {
        return fTextsRefusedOnRead;
    }
    // An effective length as the save (`file`) or the QA lines give it: as the file held it while
    // the value read there is refused, else the column's own.
    QString EffLenText(bool major, bool file) const;

private:
    QHash<QString, TextRefusedOnRead> fTextsRefusedOnRead;
};

// The projection c (mm) of a baseplate beyond the section's outline for a bearing area A (mm2):
// the effective-area method of BS 5950-1 4.13.2.2 (plate area within c of the outline).
float BaseplateProjection(const TStlSection& section, float areaMm2);
// The larger of two integers as text.
QString MaxIntStr(int a, int b);
// The column data of item id (null after the error box when there is no such column).
TColumnData* GetColumnDataById(int id);
// The column's section picture on a printed page: item itemNo's section outline to scale within
// rect (as the window's picture). Nothing for an item that is not a column or has no section.
void PrintColumnSection(QPainter& painter, const QRect& rect, int itemNo);

// The window side of columns: the report window and the editor. Every method does nothing by
// default; the program installs its own.
class ColumnWindowPort
{
public:
    virtual ~ColumnWindowPort() = default;
    // Shows the column's report window (found by its window number, or created), with its
    // caption, lines and hint; with `bringToFront` it is brought forward, with `expand` expanded.
    virtual void showReport(TBaseStanchion& column, bool bringToFront, bool expand) {}
    // When the report window is open: its lines and caption are refreshed.
    virtual void updateReport(TBaseStanchion& column) {}
    // Opens the column editor; true when a new editor window was made.
    virtual bool editColumn(TBaseStanchion& column) { return false; }
};
ColumnWindowPort& ColumnWindows();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetColumnWindowPort(ColumnWindowPort* port);

} // namespace vt
