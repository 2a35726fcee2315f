#pragma once

// The project: the one ordered list of its items. It creates items by kind with the next item and
// window numbers, finds them by position, item number or window number, keeps item numbers equal
// to list positions (telling every item, so that references to other items follow), holds a
// one-item clipboard, refreshes items in list order, and builds the project summary and the
// "Print Project" list. List order is calculation order: an item takes reactions only from earlier
// items. Everything runs on the user-interface thread; no operation here pumps the event loop.

#include "project/BaseItem.h"
#include "project/ItemKindRegistry.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vt
{

// Progress of a bulk operation: items done out of total. Called between items; never required.
using ProgressFn = std::function<void(int done, int total)>;

// Final: a list is deleted through its own type only (its observer base has no virtual destructor).
class TItemList final : private ItemNumbersObserver
{
public:
    explicit TItemList(const ItemKindRegistry& registry = ItemKinds());
    ~TItemList();
    TItemList(const TItemList&) = delete;
    TItemList& operator=(const TItemList&) = delete;

    // --- creation and lookup ---
    // Makes an item of the kind with the next item number and window number (stand-alone splices
    // take window number + 7), appends it and sets its links. A kind that the list does not create
    // or that no subsystem registered makes nothing (LastCreateError says why) and the item
    // counter steps back.
    TBaseItem* CreateItem(TItemTypes IWhat);
    TBaseItem* CreateOLEItem();
    const QString& LastCreateError() const { return lastCreateError_; }
    // The constructors this list makes items with.
    const ItemKindRegistry& Registry() const { return registry_; }

    TBaseItem* GetItem(int index) const;
    TBaseItem* ItemAt(int index) const { return GetItem(index); }
    // The last item (searching from the end) whose item number is id. Constant time: the list
    // keeps an index of its items' numbers, told of every change (a number held twice, as in a
    // damaged file or while items are renumbered, is searched for from the end).
    TBaseItem* ItemId(int id) const;
    // The item owning the block of 20 window numbers that holds |wn|; none for |wn| <= 99.
    // Constant time, as ItemId.
    TBaseItem* ItemWithWinNo(int wn) const;
    // The first beam (loads-only, steel or steel/timber), none when there is none.
    TBaseItem* FirstBeam() const;
    TBaseItem* LastItem() const;
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // The item's position; -1 when the list does not hold it. Constant time while item numbers
    // are list positions + 1, as after every renumbering.
    int IndexOf(const TBaseItem* item) const;

    // --- counters ---
    int NextItemNo() { return ++itemCounter_; }
    int NextWinNo() { return winCounter_ += 20; }
    int ItemCounter() const { return itemCounter_; }
    int WinCounter() const { return winCounter_; }
    // The item most recently created by the project-file reader; -1 after the project is emptied.
    int CurrentItemIndex = -1;
    // While set (opening a project, tiling windows), creating an item does not refresh the
    // "Print Project" list nor post wmPrjMgrUpdate.
    void SetListRefreshSuspended(bool value) { refreshSuspended_ = value; }
    bool ListRefreshSuspended() const { return refreshSuspended_; }
    // True while Renumber runs (pages do not show themselves meanwhile).
    bool Renumbering() const { return renumbering_; }

    // --- editing ---
    // Copies the item at IPos into the clipboard; true when the copy was made (false: bad position,
    // an embedded document, or a failed copy, each already reported; the clipboard is unchanged).
    bool CopyItem(int IPos);
    // Removes the item at IPos, copying it to the clipboard first (embedded documents are asked
    // about instead). Refused while any other item uses it.
    void CutItem(int IPos);
    void PasteItem();
    bool HasClipboardItem() const { return static_cast<bool>(clipItem_); }
    TItemTypes ClipboardKind() const { return clipKind_; }
    QString ClipboardItemName() const { return clipName_; }
    void ClearItemClipboard();
    void FreeItemClipboard();
    // Frees and removes the item at Index and renumbers the rest; refused, with the same box as a
    // cut, while any other item uses it. True when the item went.
    bool FreeAndDelete(int Index);
    // Exchanges the items at two positions (the main window's Move Up and Move Down renumber
    // afterwards); false when either position is out of range.
    bool Exchange(int a, int b);
    // Makes unique ids distinct and item numbers 1..n in list order; references follow. The item
    // counter ends at n, so that the next item made is numbered n + 1.
    void Renumber(const ProgressFn& progress = {});
    // Before every save and export: every item gets a unique id above 0, none repeated by the counter.
    void AssignItemIds();

    // --- refreshing ---
    void RefreshAll(const ProgressFn& progress = {});
    // After item FromId's data changed: it and every item taking from it (its loads, reactions or
    // supports, directly or through other items) are marked edited and refreshed, each once, in
    // list order. Items taking nothing from it are left as they are: nothing of theirs changed.
    // An error of item FromId's own refresh is told after `fromErrorTitle` (empty: as the others').
    void NoteLoadChange(int FromId, const ProgressFn& progress = {}, const QString& fromErrorTitle = {});
    // Item FromId's number and the numbers of the items taking from it, directly or through
    // others, in list order; empty when there is no such item. Embedded documents take nothing.
    std::vector<int> TakersOf(int FromId);
    void RefreshPrtPrjList();
    void ShowPrtPrjList();
    // An open "Print Project" list takes the lines of the project as it is now, staying where it
    // is among the windows (an item changed); nothing when the list is not open.
    void UpdatePrtPrjList();
    // The lines of the "Print Project" list (renumbers first).
    QStringList PrtPrjListLines();
    void AddSummaryLines(QStringList& ts);
    QString ProgramCodeStr() const;
    // Writes every embedded document into the side file of projectPath (empty: the current
    // project's file).
    void SaveOLEData(const QString& projectPath = {});
    void CloseOLEWindows();
    // Empties the project: closes windows, frees every item, resets the counters.
    void ZapItems();

    QStringList UserNotes;

    // --- project files (ProjectWriter.cpp, ProjectReader.cpp, XmlExport.cpp, QaFile.cpp) ---
    // Saves the project to fn atomically; true only when the new file replaced the old one.
    bool SaveFile(const QString& fn);
    // Appends the whole file's lines (renumbers first).
    void AddSaveLines(QStringList& ts);
    // Loads fn and queues its lines for ProcessCommandLines; false when it cannot be read.
    bool ReadProjectFile(const QString& fn);
    // The XML export; true when written.
    bool SaveFileAsXML(const QString& fn);
    bool XMLSaveToString(QString& qProj);
    // Writes the QA file beside the project file fn unless it exists; false when it was not written
    // (the error has been reported).
    bool MakeQAFile(const QString& fn);
    // Set when the last project read met errors in item lines: the next save keeps the file as it
    // was read in its "~" backup, and later saves to that name leave the backup alone (the path is
    // in PinnedBackupOf). Both are cleared when the project is emptied.
    bool ReadWithErrors = false;
    QString PinnedBackupOf;
    // The folder of the project file being read (relative text-page file names resolve there).
    QString ReadFolder;

private:
    // --- the index of item numbers and window-number blocks ---
    // Per key: how many items hold it, and the item when one does.
    struct IndexSlot {
        TBaseItem* item = nullptr;
        int count = 0;
    };
    using NumberIndex = std::unordered_map<int, IndexSlot>;
    static int winBlock(int wn) { return wn == INT_MIN ? INT_MAX / 20 : std::abs(wn) / 20; }
    void indexAdd(NumberIndex& index, int key, TBaseItem* item);
    void indexRemove(NumberIndex& index, int key, bool byWinBlock);
    TBaseItem* indexFind(const NumberIndex& index, int key, bool byWinBlock) const;
    // The list takes the item into its index and hears of its number changes from now on; and
    // the reverse when the item leaves.
    void adopt(TBaseItem* item);
    void release(TBaseItem* item);
    void ItemIdChanged(TBaseItem& item, int oldId) override;
    void ItemWinNoChanged(TBaseItem& item, int oldWinNo) override;

    TBaseItem* createKind(TItemTypes kind, MsgParam trackCode);
    void removeAt(int index);
    // True, after the information box titled title + the item's number naming the items that use
    // it, when any other item uses the item.
    bool refuseRemovalOfUsed(const TBaseItem& item, const QString& title);
    // Item k's number old becomes new; every item's references follow when old named item k alone.
    void renumberFrom(int k, int oldId, int newId);

    const ItemKindRegistry& registry_;
    std::vector<std::unique_ptr<TBaseItem>> items_;
    NumberIndex byId_;       // item number -> item
    NumberIndex byWinBlock_; // |window number| div 20 -> item
    int itemCounter_ = 0;
    int winCounter_ = 100;
    bool refreshSuspended_ = false;
    bool renumbering_ = false;
    bool refreshing_ = false;
    QString lastCreateError_;
    std::unique_ptr<TBaseItem> clipItem_;
    TItemTypes clipKind_ = Nul;
    QString clipName_;
};

// The project of the running program, made on first request.
TItemList& GetItemList();
// Frees every item and the list (program end).
void ItemsFreeOnClose();
// Number of items of the program's project; 0 when it does not exist.
int ItemCount();
// An item's line in the "Print Project" list: its project-manager line without the leading "!",
// then "?" marks and leading blanks, a control character of a typed text shown by its code. Plain
// text: the list's report line quotes it (ReportQuoted).
QString PrtPrjItemLine(TBaseItem& item);

} // namespace vt
