#pragma once

// The base class of every project item (beams, columns, connections, splices, text pages and
// embedded documents): kind, item number, unique id, window number and rectangles, report lines,
// edited flag, and the virtual operations every kind supplies. Operations a kind must supply stop
// with a TItemAssertion naming the operation, so that a kind which forgets one fails loudly.
//
// Items never hold references to one another: they ask the main window by message number
// (core/MainLink.h), and reach the window side only through ItemWindowPort.

#include "core/MainLink.h"
#include "core/PlainText.h" // HasMarkupCode
#include "project/FileKeys.h"
#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vt
{

class TBeamLoadList;
class TBeamSteelData;
class TBaseStlSection;
class TJPEG;
class TXmlNode;

// A window rectangle in pixels (right and bottom are the far edges, as the window system keeps them).
struct TItemRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TItemRect&) const = default;
};

// A picture size for the items' picture operations.
struct TBMPRect {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
};

// A programming error: an operation every item kind must supply was not supplied, or an internal
// query found nothing where something must exist. what() is the operation's text followed by the
// source unit and line, e.g. "TBaseItem.AddSaveLines called (ItemBase, line 120)".
class TItemAssertion : public std::logic_error
{
public:
    TItemAssertion(const QString& text, const char* unit, int line);
    // The text without the unit and line.
    const QString& text() const { return text_; }

private:
    QString text_;
};

// What a running script sees of an item: constants and variables bound to item texts. The script
// engine implements it; tests record what is registered.
class ScriptScope
{
public:
    virtual ~ScriptScope() = default;
    virtual void addConstant(const QString& name, const QVariant& value) = 0;
    // A variable the script reads and writes; `bound` outlives the script run.
    virtual void addVariable(const QString& name, QString* bound) = 0;
};

// The window side of items: what the main window does with an item's windows beyond the numbered
// messages. Every method does nothing by default; the Qt main window installs its own.
// `window` is the object answered by wmFindItemWindow.
class ItemWindowPort
{
public:
    virtual ~ItemWindowPort() = default;
    virtual void setWindowTag(MsgResult window, int newTag) {}
    virtual void setWindowCaption(MsgResult window, const QString& caption) {}
    // The item now numbered itemId took the window numbers from newWinNo on instead of those from
    // oldWinNo on: every window still numbered in its old block (report, steel and analysis
    // views, drawings, diagrams) moves to the same place in the new block and shows item itemId.
    virtual void retagItemWindows(int oldWinNo, int newWinNo, int itemId) {}
    // The default position of the next report viewer (left, top, width, height).
    virtual void setNextViewerPos(int left, int top, int width, int height) {}
    // Frees every report viewer among the main window's child windows.
    virtual void closeAllReportViewers() {}
    // Shows (creating when needed) the "Print Project" viewer, window number 17, with these lines.
    virtual void showPrtPrjList(const QStringList& lines) {}
    // The open "Print Project" viewer takes these lines, where it is; nothing when it is not open.
    virtual void updatePrtPrjList(const QStringList& lines) {}
};

// The port in use (never null: a port that does nothing until the main window installs one).
ItemWindowPort& ItemWindows();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetItemWindowPort(ItemWindowPort* port);

// Embedded-document items implement this as well, so that the item list can save and close them.
class EmbeddedDocOps
{
public:
    virtual ~EmbeddedDocOps() = default;
    // Writes the document into the side file at once.
    virtual void SaveToStore() = 0;
    // For a save of every document: each is staged for the side file of the project file
    // projectPath (empty: the current project's), then the side file is written once.
    virtual void StageToStore(const QString& projectPath) { SaveToStore(); }
    virtual void CommitStore() {}
    virtual void PrepareToClose() = 0;
    virtual void ForceCloseWindow() = 0;
};

class TBaseItem;

// Told when an item's number or window number changes, so that the index of the list holding it
// follows (item numbers change through SetId alone, window numbers through SetWinNo alone).
class ItemNumbersObserver
{
public:
    virtual void ItemIdChanged(TBaseItem& item, int oldId) = 0;
    virtual void ItemWinNoChanged(TBaseItem& item, int oldWinNo) = 0;

protected:
    ~ItemNumbersObserver() = default;
};

class TBaseItem
{
public:
    // Kind, item number, window number and window kind. The default report-window rectangle is
    // cascaded over the main window's item area (wmGetWorkAreaWidth, wmGetWorkAreaHeight).
    // PrtPrjOps is left 0: a kind's DefPrint is only callable once the item is whole, so the
    // item kind registry sets PrtPrjOps := DefPrint() after construction.
    TBaseItem(TItemTypes Wht, int xId, int wn, TWinOps wco);
    virtual ~TBaseItem();
    TBaseItem(const TBaseItem&) = delete;
    TBaseItem& operator=(const TBaseItem&) = delete;

    // --- virtual operations ---
    virtual bool GetHasOpenings() const { return false; }
    virtual bool GetIfSpliced() const { return false; }
    virtual QStringList& GetNotes();
    virtual int GetUniqueId();
    virtual QString GetHoleFailMsg(int openingNo) const { return {}; }
    // Text to show instead of the report lines, or null.
    virtual const QStringList* ViewText() const { return nullptr; }
    virtual void SetEdited(bool value) { fEdited = value; }
    virtual void SetId(int value) { storeId(value); }
    virtual void SetWhat(TItemTypes value) { fWhat = value; }
    virtual void SetWinNo(int value) { storeWinNo(value); }
    virtual void SetWinRect(const TItemRect& value) { fWinRect = value; }
    virtual void UpdateCaption();
    virtual void SetScripterVars(ScriptScope& scripter);
    virtual bool AutoAddOW() const { return false; }
    virtual bool CanShowRC() const { return false; }
    virtual bool CanShowStl() const { return false; }
    virtual bool CanShowTim() const { return false; }
    // A new item of the same kind, item number 0, window number 0, window kind woUnknown
    // (kinds override it with a full copy).
    virtual std::unique_ptr<TBaseItem> CreateCopy() const;
    // The copy the item clipboard holds and pastes: the kind's CreateCopy with what every item
    // keeps in its block besides its own data, its print choices (PrtPrjOps). Throws when the
    // kind could not make its copy.
    std::unique_ptr<TBaseItem> WholeCopy() const;
    virtual int DefPrint() const;
    virtual QStringList DefPrintLines() const { return {QStringLiteral("TBaseItem.DefPrintLines called")}; }
    virtual QString GetCaption() const { return QStringLiteral("ITEM ") + QString::number(fId); }
    virtual QStringList GetPrintLines(int PrintWhat) const
    {
        return {QStringLiteral("TBaseItem.GetPrintLines called")};
    }
    virtual QString ItemName() const { return QStringLiteral("Item ") + QString::number(fId); }
    virtual std::unique_ptr<TJPEG> JPEG(int ImageNo, TBMPRect Sz);
    virtual int NoteLines() const { return 0; }
    virtual QString PrintDesc(int Op) const { return QStringLiteral("N/A"); }
    virtual QString PrjMgrLine() const { return QStringLiteral("Item ") + QString::number(fId); }
    virtual QString ProgramCodeStr() const { return QStringLiteral("ZU100"); }
    // Item number OldId becomes NewId: true when this was item OldId. Kinds that refer to other
    // items override it and also move their references from OldId to NewId.
    virtual bool Renumber(int OldId, int NewId);
    virtual bool SetVal(int Key, bool Value) { return false; }
    virtual bool SetVal(int Key, const QString& Value) { return false; }
    virtual bool SetVal(int Key, int Value) { return false; }
    bool SetVal(int Key, const char* Value) = delete; // would pick the flag overload
    virtual QString GetStlSecName() const { return {}; }
    // True when this item takes loads or data from item xId.
    virtual bool UsesId(int xId) const { return false; }
    virtual int ValidPrtOps() const { return 0; }
    virtual void AddQALines(QStringList& ts);
    virtual void AddSaveLines(QStringList& ts);
    virtual void AddSummaryLines(QStringList& ts);
    virtual void Clear();
    virtual void ClearNotes();
    virtual void CopyFrom(const TBaseItem& other);
    virtual void CreatePDF(const QString& fn);
    virtual void DeleteAllWindows();
    virtual void PrintDiag(int DiagNo) {}
    virtual void RCDisp(TDispOps TDO) {}
    virtual void ReadUTP(const QString& fn) {}
    virtual void Refresh(int DebugTrack);
    // The working after a change of the item or of an item it takes from: as Refresh. An item
    // whose own working changes what it starts from (a designed steel beam's own weight follows
    // the section chosen) works once more from where it ended, as after a read.
    virtual void RefreshForChange(int DebugTrack) { Refresh(DebugTrack); }
    virtual void RetagWin(int NewTag);
    virtual void SetLinks() { fLinksSet = true; }
    virtual void StlDisp(TDispOps TDO) {}
    virtual void TimDisp(TDispOps TDO) {}
    virtual void Touch() { SetEdited(false); }
    virtual void XMLSaveToNode(TXmlNode& Node);
    virtual void Disp(bool BTF);
    virtual void Edit();
    virtual void MakeLoads() {}
    // Reads one line of the item's project-file block and clears it when consumed.
    virtual void Process(QString& lcm);
    // The item's block of a project file has been read (the next item header, or the end of the
    // lines, follows): `lines` are the lines its block gave it, in the order read. With
    // `currentForm` the block comes from a file of the current form, whose writer writes every
    // line the kind needs: a kind names the lines it needs that are missing (the item is then not
    // designed, or takes a default and says so). A recalculation its lines asked for is made here,
    // once every line of the block is read, so that the lines may come in any order.
    virtual void FileBlockRead(const QStringList& lines, bool currentForm)
    {
        (void)lines;
        (void)currentForm;
    }

    // For a line of the item's block whose value decides which of the block's other lines the item
    // takes, or how it reads them (a bearing's type, its masonry, a beam splice's type): its rank,
    // 1 for the lines read first, then 2 and on (a bearing's type before its masonry description,
    // which may be a line the type does not take); 0 for any other line. In a file of the current
    // form the project reader gives the item these lines first, by rank, wherever they stand in the
    // block, so that every check of the lines they decide holds in any order of the block's lines.
    // A kind that does not say has no such line.
    virtual int FileLineDecides(const QString& line) const
    {
        (void)line;
        return 0;
    }

    // What a line of the item's block in a project file of the current form is to the item: a
    // key of its writer's (read once, or any number of times), a line of its letters that is no
    // key of its (named and kept by the project reader, never read), or a line of other letters
    // (left to the readers). A kind that does not say leaves every line to its reader.
    virtual FileKeyOfLine FileKeyOf(const QString& line) const
    {
        (void)line;
        return {};
    }

    // Lines of the item's block in a project file that no reader took (a key of no kind's, a line
    // commented out with "#", a stray line): named when the file is read, kept as read and saved
    // back after the item's own lines, so that a save loses nothing.
    QStringList KeptFileLines;
    // Lines of the item's block refused whole when the file was read, never given to its reader
    // (a value holding a ";" where its key takes no text, RefuseItemLineOnRead): each saved back as
    // read in place of the item's own line of its key (the `nth` line of that key the item writes)
    // while the item still refuses the key.
    struct HeldLine {
        QString line;
        QString key;
        int nth = 0;
        QString joinedTo; // the whole line, where the writer joins the key to another's line
    };
    std::vector<HeldLine> LinesHeldAsRead;
    // The lines of the block as read, kept while a line is held (LinesHeldAsRead): a line the
    // item no longer writes because of the refused value is saved back too.
    QStringList BlockLinesAsRead;
    // A line of the item's block refused whole on reading and held as read (LinesHeldAsRead): the
    // file gives the key, with a value the item cannot read. A kind whose lines decide which other
    // lines it writes (a bearing's or a splice's type, a column load's value or position) takes
    // note, so that it writes the block's lines as read and adds none of its own meanwhile. True
    // when the item keeps the line itself and writes it back in its place (no longer held).
    virtual bool FileLineRefusedWhole(const QString& line, const QString& key)
    {
        (void)line;
        (void)key;
        return false;
    }
    // A line of the item's block whose label does not close, of a key that begins an entry of a
    // list the item holds (a column load's description line): true when the item takes it as the
    // start of its entry and writes it back whole in its place, so that the entries after it stay
    // apart. The reader names the line all the same; false leaves it to be kept after the block.
    virtual bool FileLineLabelOpen(const QString& line, const QString& key)
    {
        (void)line;
        (void)key;
        return false;
    }
    // True when a line of the key is held as read (its value refused whole).
    bool HoldsLineAsRead(const QString& key) const
    {
        for (const HeldLine& h : LinesHeldAsRead)
            if (h.key == key)
                return true;
        return false;
    }
    // True while the item still refuses the value of the key as read (no value given for it since):
    // a line held as read for it is then saved in place of the item's own. A kind that keeps no
    // record of refused values holds it until the project is read again.
    virtual bool HoldsFileValueAsRead(const QString& key) const
    {
        (void)key;
        return true;
    }
    // The lines of its block the item has been given so far while a project file is read (a
    // block's reset line resets only what no line before it gave).
    int FileBlockLinesRead = 0;

    // --- properties ---
    int Id() const { return fId; }
    int UniqueId() { return GetUniqueId(); }
    // The stored unique id without making one (0 = not yet made).
    int StoredUniqueId() const { return fUniqueId; }
    int WinNo() const { return fWinNo; }
    TItemTypes What() const { return fWhat; }
    bool Edited() const { return fEdited; }
    bool LinksSet() const { return fLinksSet; }
    const TItemRect& WinRect() const { return fWinRect; }
    const TItemRect& DwgWinRect() const { return fDwgWinRect; }
    QStringList& Notes() { return GetNotes(); }
    QString StlSecName() const { return GetStlSecName(); }
    bool HasOpenings() const { return GetHasOpenings(); }
    bool IsSpliced() const { return GetIfSpliced(); }
    bool DeadLive() const { return GetDeadLive(); }

    // --- report lines ---
    void AddLine(const QString& line);
    void AddSpacedLine(const QString& line);
    void AddSpacedPrintLine(const QString& line);
    // Trims the notes; when a line is left, a blank line then the notes merged into both lists.
    void AddNoteLines(QStringList* notes);

    // Makes the item's window rectangle the default position of the next report viewer.
    void SetViewerPos() const;
    // Stores the id and raises the unique-id counter to at least it.
    void SetUniqueId(int value);
    // The list that holds the item (null: none) hears of every change of its numbers.
    void SetNumbersObserver(ItemNumbersObserver* observer) { fNumbersObserver = observer; }
    void SetDwgWinRect(const TItemRect& rect) { fDwgWinRect = rect; }
    bool GetDeadLive() const { return true; }

    // Value of a reaction reference "#<item>R1|R2[D|L]": the total, dead (D) or live (L) reaction
    // of an earlier item. An invalid reference (bad form, no such item, this item or a later one,
    // or no finite value) gets "?" appended and gives 0: the "?" marks the input as in error for
    // the calling input, which must not use the value. A NaN never comes back.
    float ReactionRefValue(QString& ref) const;

    // --- fields kept for the kinds ---
    int LastWinId = 0;
    bool ShowLinkLoads = false;
    TWinOps WinCloseOp = woUnknown;
    int PrtPrjOps = 0;
    bool Chk = false;
    bool MemberOK = false;
    bool IsNew = false;
    QStringList DispLines;
    QStringList PrintLines;
    QString ScriptCaption;
    QString ScriptPrjMgrLine;

private:
    void storeId(int value);
    void storeWinNo(int value);

    ItemNumbersObserver* fNumbersObserver = nullptr;
    TItemRect fWinRect;
    TItemRect fDwgWinRect;
    int fId = 0;
    int fUniqueId = 0;
    bool fLinksSet = false;
    int fWinNo = 0;
    TItemTypes fWhat = Nul;
    bool fEdited = false;
};

// Right-trims the notes from the last line backwards, deleting empty lines, up to the first
// non-empty one.
void TrimNotes(QStringList& notes);
// The note lines of an item's block read as the file holds them. A reader passes over an empty
// note line while it has read no note yet, as the writer writes one empty line for no notes
// (`emptyLineForNone`; a writer that writes no line for none gives false): once the block is read,
// the lines passed over are put back in front of the notes, so that an empty first line ("b/="
// before "b/=Second") is kept. `key` is the note lines' key ("b/", "bb1/").
void KeepLeadingEmptyNotes(QStringList& notes, const QStringList& blockLines, const QString& key,
                           bool emptyLineForNone);
// Appends the notes to `list`. Notes holding a markup code are copied line by line; others are
// re-flowed: a single line break is a blank, a blank line starts a new paragraph, two blank lines
// leave one empty line between paragraphs. prefixKind 1 indents by tab stop 0 ("<]>"), 2 by tab
// stop 1 ("<}>"). Either pointer may be null (then nothing happens). Empty lines at the end of the
// notes are left out of `list`; the notes themselves are not changed.
void MergeNotes(QStringList* notes, QStringList* list, int prefixKind, bool blankFirst);

// Told of every working of an item: a beam's loads analysed and its load sheet written, a steel
// beam's section selected or checked, a column's selection, a connection's check, a splice's
// calculation. The program installs none; a test installs one to count how often each item is
// worked. One observer at a time (null: none).
class ItemWorkObserver
{
public:
    virtual ~ItemWorkObserver() = default;
    virtual void Worked(const TBaseItem& item) = 0;
};
void SetItemWorkObserver(ItemWorkObserver* observer);
void NoteItemWorked(const TBaseItem& item);

// Cross-item queries through the main window (wParam = the other item's number).
// The beam load list of item id, or null after the error box "Could not find beam load list ...".
TBeamLoadList* GetBeamLoads(int id);
// The beam steel data of item id, or null after the error box "Could not find beam steel data ...".
TBeamSteelData* GetBeamSteelData(int id);
// The steel section of item id; a missing one is a programming error ("GetStlSec item <id> failed").
TBaseStlSection* GetStlSec(int id);
// True when item id is of grade S355.
bool ItemIsS355(int id);

} // namespace vt
