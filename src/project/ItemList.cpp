#include "project/ItemList.h"
#include "project/CalcItem.h"
#include "project/FileValues.h"
#include "project/ItemRefresh.h"
#include "project/ProjectWriter.h"

#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "platform/script/ScriptBudget.h"
#include "project/ProjectReader.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <unordered_set>

namespace vt
{

namespace
{

QString ErrorText(const std::exception& e)
{
    return QString::fromStdString(e.what());
}

void ShowError(const QString& text, const QString& expanded = {})
{
    TaskMessageArgs args;
    args.title = QStringLiteral("Error");
    args.text = text;
    args.expandedText = expanded;
    args.icon = PromptIcon::Error;
    Prompts().taskMessage(args);
}

void ShowInfo(const QString& title, const QString& text, const QString& footer = {}, int timeToLiveSec = 0)
{
    TaskMessageArgs args;
    args.title = title;
    args.text = text;
    args.footer = footer;
    args.icon = PromptIcon::Information;
    args.timeToLiveSec = timeToLiveSec;
    Prompts().taskMessage(args);
}

void Flash(const QString& text)
{
    Prompts().flashMessage(text, QString(), 0);
}

bool IsBeamKind(TItemTypes kind)
{
    return kind == whLdOnlyBeam || kind == whStlBeam || kind == whStlTimBeam;
}

// Clears a flag when the scope ends, also by an exception.
struct FlagGuard {
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    bool& flag;
};

std::unique_ptr<TItemList>& globalList()
{
    static std::unique_ptr<TItemList> list;
    return list;
}

} // namespace

TItemList::TItemList(const ItemKindRegistry& registry) : registry_(registry) {}

TItemList::~TItemList()
{
    // Items leave from the last to the first, as when the project is emptied.
    while (!items_.empty())
        removeAt(ItemCount() - 1);
}

void TItemList::indexAdd(NumberIndex& index, int key, TBaseItem* item)
{
    IndexSlot& slot = index[key];
    if (++slot.count == 1)
        slot.item = item;
}

void TItemList::indexRemove(NumberIndex& index, int key, bool byWinBlock)
{
    const auto it = index.find(key);
    if (it == index.end())
        return;
    if (--it->second.count <= 0) {
        index.erase(it);
        return;
    }
    if (it->second.count == 1) {
        // The one holder left is found once; from then on it is found in constant time.
        for (const auto& held : items_)
            if ((byWinBlock ? winBlock(held->WinNo()) : held->Id()) == key)
                it->second.item = held.get();
    }
}

TBaseItem* TItemList::indexFind(const NumberIndex& index, int key, bool byWinBlock) const
{
    const auto it = index.find(key);
    if (it == index.end())
        return nullptr;
    if (it->second.count == 1)
        return it->second.item;
    // Held by more than one item: the last of them, as a search from the end finds it.
    for (auto held = items_.rbegin(); held != items_.rend(); ++held)
        if ((byWinBlock ? winBlock((*held)->WinNo()) : (*held)->Id()) == key)
            return held->get();
    return nullptr;
}

void TItemList::adopt(TBaseItem* item)
{
    indexAdd(byId_, item->Id(), item);
    indexAdd(byWinBlock_, winBlock(item->WinNo()), item);
    item->SetNumbersObserver(this);
}

void TItemList::release(TBaseItem* item)
{
    item->SetNumbersObserver(nullptr);
    indexRemove(byId_, item->Id(), false);
    indexRemove(byWinBlock_, winBlock(item->WinNo()), true);
}

void TItemList::ItemIdChanged(TBaseItem& item, int oldId)
{
    indexRemove(byId_, oldId, false);
    indexAdd(byId_, item.Id(), &item);
}

void TItemList::ItemWinNoChanged(TBaseItem& item, int oldWinNo)
{
    if (winBlock(oldWinNo) == winBlock(item.WinNo()))
        return;
    indexRemove(byWinBlock_, winBlock(oldWinNo), true);
    indexAdd(byWinBlock_, winBlock(item.WinNo()), &item);
}

TBaseItem* TItemList::createKind(TItemTypes kind, MsgParam trackCode)
{
    lastCreateError_.clear();
    const int id = NextItemNo();
    TBaseItem* made = nullptr;
    if (ItemTypeIsCreatable(kind) && registry_.IsRegistered(kind)) {
        int winNo = NextWinNo();
        if (kind == FPSplice || kind == EPSplice)
            winNo += 7;
        ItemKindRegistry::CreateResult r;
        try {
            r = registry_.Create(kind, id, winNo, ItemTypeWinOp(kind));
        } catch (...) {
            --itemCounter_;
            throw;
        }
        if (r.item) {
            made = r.item.get();
            items_.push_back(std::move(r.item));
            adopt(made);
            made->SetLinks();
        } else {
            lastCreateError_ = r.error;
        }
    } else {
        lastCreateError_ = registry_.Create(kind, id, 0, woUnknown).error;
    }
    if (!made)
        --itemCounter_;
    if (!refreshSuspended_) {
        RefreshPrtPrjList();
        PostToMain(Msg::wmPrjMgrUpdate);
    }
    PostToMain(Msg::wmProjectChanged, trackCode);
    return made;
}

TBaseItem* TItemList::CreateItem(TItemTypes IWhat)
{
    return createKind(IWhat, 442);
}

TBaseItem* TItemList::CreateOLEItem()
{
    return createKind(OLE, 466);
}

TBaseItem* TItemList::GetItem(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

TBaseItem* TItemList::ItemId(int id) const
{
    return indexFind(byId_, id, false);
}

TBaseItem* TItemList::ItemWithWinNo(int wn) const
{
    if (items_.empty() || wn == INT_MIN || std::abs(wn) <= 99)
        return nullptr;
    return indexFind(byWinBlock_, winBlock(wn), true);
}

TBaseItem* TItemList::FirstBeam() const
{
    for (const auto& item : items_)
        if (IsBeamKind(item->What()))
            return item.get();
    return nullptr;
}

TBaseItem* TItemList::LastItem() const
{
    return items_.empty() ? nullptr : items_.back().get();
}

int TItemList::IndexOf(const TBaseItem* item) const
{
    if (!item)
        return -1;
    if (const int at = item->Id() - 1;
        at >= 0 && at < ItemCount() && items_[static_cast<std::size_t>(at)].get() == item)
        return at;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

void TItemList::removeAt(int index)
{
    // The item leaves the list before it is destroyed: its destructor closes its windows, and the
    // window handlers look items up in this list, which must then hold only whole items.
    std::unique_ptr<TBaseItem> leaving = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    release(leaving.get());
    leaving.reset();
}

bool TItemList::CopyItem(int IPos)
{
    try {
        TBaseItem* item = GetItem(IPos);
        if (!item)
            return false;
        if (item->What() == OLE) {
            ShowInfo(
                QStringLiteral("Sorry"),
                QStringLiteral(
                    "Copy and paste of OLE pages is not supported. Please create a new page from scratch"),
                QStringLiteral("Item ") + item->PrjMgrLine(), 10);
            return false;
        }
        // The copy is made before the old clipboard item goes, so a failed copy loses nothing.
        std::unique_ptr<TBaseItem> copy = item->WholeCopy();
        QString name = copy->ItemName();
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            name.remove(0, colon + 1);
        clipItem_ = std::move(copy);
        clipKind_ = item->What();
        clipName_ = name;
        Flash(item->ItemName() + QStringLiteral(" copied"));
        return true;
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("CopyItem error: ") + ErrorText(e));
    }
    return false;
}

void TItemList::CutItem(int IPos)
{
    try {
        TBaseItem* item = GetItem(IPos);
        if (!item)
            return;
        if (refuseRemovalOfUsed(*item, QStringLiteral("Cannot cut item ")))
            return;
        const int n = item->Id();
        if (item->What() == OLE) {
            TaskMessageArgs args;
            args.title = QStringLiteral("Delete item ") + QString::number(n) + QLatin1Char('?');
            args.text = QStringLiteral("You are about to delete this item from this project.") +
                        QStringLiteral(" THIS OPERATION CANNOT BE UNDONE.") + QStringLiteral("\r\n") +
                        QStringLiteral(" PROCEED ?");
            args.footer = QStringLiteral("Item ") + item->PrjMgrLine();
            args.buttons = pbYes | pbNo;
            args.icon = PromptIcon::Question;
            if (Prompts().taskMessage(args) != mrYes)
                return;
        } else {
            CopyItem(IPos);
        }
        removeAt(IPos);
        Renumber();
        PostToMain(Msg::wmProjectChanged, 904);
        PostToMain(Msg::wmPrjMgrUpdate);
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager CutItem error: ") + ErrorText(e));
    }
}

void TItemList::PasteItem()
{
    if (!clipItem_)
        return;
    try {
        // The flash is shown without letting other messages run: nothing else may act on the
        // list while the pasted item is half made.
        Flash(QStringLiteral("Pasting ") + ItemTypeName(clipKind_) + QStringLiteral(": please wait"));
        std::unique_ptr<TBaseItem> item = clipItem_->WholeCopy();
        item->SetWhat(clipKind_);
        item->SetId(0);
        item->SetUniqueId(NextUniqueId());
        item->IsNew = false;
        item->SetWinNo(NextWinNo());
        item->SetEdited(true);
        TBaseItem* pasted = item.get();
        items_.push_back(std::move(item));
        adopt(pasted);
        pasted->SetLinks();
        Renumber();
        pasted->Disp(true);
        PostToMain(Msg::wmProjectChanged, 1236);
        Flash(QStringLiteral("Item pasted"));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager paste item error: ") + ErrorText(e));
    }
}

void TItemList::ClearItemClipboard()
{
    clipItem_.reset();
    clipKind_ = Nul;
    clipName_.clear();
}

void TItemList::FreeItemClipboard()
{
    ClearItemClipboard();
}

bool TItemList::refuseRemovalOfUsed(const TBaseItem& item, const QString& title)
{
    const int n = item.Id();
    // Every other item is asked, not only later ones: an imported or hand-edited project may
    // hold a reference forwards.
    QString users;
    for (const auto& other : items_)
        if (other.get() != &item && other->UsesId(n))
            users += QLatin1Char(' ') + QString::number(other->Id()) + QLatin1Char(',');
    if (users.isEmpty())
        return false;
    users.chop(1);
    ShowInfo(title + QString::number(n),
             QStringLiteral("This item cannot currently be removed from this project as it is referenced "
                            "by item(s)") +
                 users + QStringLiteral(" (B/F loads and/or connections)"));
    return true;
}

bool TItemList::FreeAndDelete(int Index)
{
    try {
        // An item that others take loads or members from stays: the next renumbering would hand its
        // number, and with it their references, to another item.
        if (TBaseItem* item = GetItem(Index)) {
            if (refuseRemovalOfUsed(*item, QStringLiteral("Cannot delete item ")))
                return false;
            removeAt(Index);
            // The items after it move up one place and the next new item follows the last one.
            Renumber();
            return true;
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager FreeAndDelete error: ") + ErrorText(e));
    }
    return false;
}

bool TItemList::Exchange(int a, int b)
{
    if (!GetItem(a) || !GetItem(b))
        return false;
    std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
    return true;
}

void TItemList::renumberFrom(int k, int oldId, int newId)
{
    TBaseItem* moved = items_[static_cast<std::size_t>(k)].get();
    // References follow only when oldId named this item alone; a number held twice (or none, as a
    // pasted item's 0) names no item for certain, so only the item itself moves.
    const auto held = byId_.find(oldId);
    const bool unique = oldId > 0 && held != byId_.end() && held->second.count == 1;
    if (!unique) {
        moved->Renumber(oldId, newId);
        return;
    }
    for (const auto& item : items_)
        item->Renumber(oldId, newId);
}

void TItemList::Renumber(const ProgressFn& progress)
{
    if (renumbering_)
        return;
    // The next item made takes the number after the last item's: an item removed from the end
    // (a cut, or a page whose file was not chosen) leaves no gap before it.
    if (items_.empty()) {
        itemCounter_ = 0;
        return;
    }
    FlagGuard guard(renumbering_);
    try {
        // 1. Unique ids made distinct; the first holder of an id keeps it.
        std::unordered_set<int> seen;
        seen.reserve(items_.size());
        for (const auto& item : items_) {
            if (seen.count(item->UniqueId()))
                item->SetUniqueId(NextUniqueId());
            seen.insert(item->UniqueId());
        }

        // 2. The first item out of place.
        int j = -1;
        for (int k = 0; k < ItemCount(); ++k)
            if (items_[static_cast<std::size_t>(k)]->Id() != k + 1) {
                j = k;
                break;
            }
        if (j < 0) {
            itemCounter_ = ItemCount();
            return;
        }

        // 3. First pass: every item from j to numbers above every number in use, so that no
        // number is ever held by two items while references move.
        for (const auto& item : items_)
            if (item->Id() > itemCounter_)
                itemCounter_ = item->Id();
        // A number that some reference names although no item holds it (a hand-edited or damaged
        // project) is passed over, so that the reference never comes to name a moved item.
        const auto referenced = [this](int id) {
            return std::any_of(items_.begin(), items_.end(),
                               [id](const auto& item) { return item->UsesId(id); });
        };
        for (int k = j; k < ItemCount(); ++k) {
            const int oldId = items_[static_cast<std::size_t>(k)]->Id();
            int newId = NextItemNo();
            while (referenced(newId))
                newId = NextItemNo();
            renumberFrom(k, oldId, newId);
        }
        // 4. Second pass: down to 1..n.
        itemCounter_ = 0;
        for (int k = 0; k < ItemCount(); ++k) {
            const int newId = NextItemNo();
            const int oldId = items_[static_cast<std::size_t>(k)]->Id();
            if (oldId != newId)
                renumberFrom(k, oldId, newId);
        }

        // 5. The "Print Project" list follows the new numbers.
        RefreshPrtPrjList();
        // 6. Every moved item takes a fresh window number and shows its new number.
        const int total = ItemCount() - j;
        for (int k = j; k < ItemCount(); ++k) {
            TBaseItem* item = items_[static_cast<std::size_t>(k)].get();
            item->SetEdited(true);
            item->RetagWin(NextWinNo());
            item->Refresh(1844);
            if (progress)
                progress(k - j + 1, total);
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager renumber error:") + QStringLiteral("\r\n") + ErrorText(e));
    }
}

void TItemList::AssignItemIds()
{
    int highest = 0;
    for (const auto& item : items_)
        highest = std::max(highest, item->UniqueId());
    RaiseUniqueIdCounter(highest);
    for (const auto& item : items_)
        if (item->UniqueId() <= 0)
            item->SetUniqueId(NextUniqueId());
}

namespace
{
// The errors told while a RefreshErrorScope is open: item number and text.
struct RefreshErrorsTold {
    int depth = 0;
    std::set<std::pair<int, QString>> told;
};
RefreshErrorsTold& refreshErrorsTold()
{
    static RefreshErrorsTold t;
    return t;
}

} // namespace

RefreshErrorScope::RefreshErrorScope()
{
    ++refreshErrorsTold().depth;
}

RefreshErrorScope::~RefreshErrorScope()
{
    RefreshErrorsTold& t = refreshErrorsTold();
    if (--t.depth == 0)
        t.told.clear();
}

// Refresh of one item. An error ends that item's calculation only: no stale or zero results are
// passed on, the item fails with the error as its reason, its reactions answer as missing, and the
// items after it are still recalculated (those taking its reactions then fail in turn).
void RefreshItemCatchingErrors(TBaseItem& item, int track, const QString& errorTitle, bool change)
{
    const RefreshErrorScope scope;
    QString error;
    try {
        if (change)
            item.RefreshForChange(track);
        else
            item.Refresh(track);
        return;
    } catch (const std::exception& e) {
        error = ErrorText(e);
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    if (auto* calc = dynamic_cast<TCalcItem*>(&item))
        NoteCalculationError(*calc, error);
    if (refreshErrorsTold().told.insert({item.Id(), error}).second)
        ShowError(errorTitle + QStringLiteral("Item ") + QString::number(item.Id()) + QStringLiteral(": ") +
                  error);
}

void TItemList::RefreshAll(const ProgressFn& progress)
{
    if (refreshing_)
        return;
    FlagGuard guard(refreshing_);
    const script::SharedScriptBudget scripts; // the items' report scripts share one time budget
    const RefreshErrorScope errorsOnce;
    const int total = ItemCount();
    try {
        for (int k = 0; k < total && k < ItemCount(); ++k) {
            TBaseItem* item = items_[static_cast<std::size_t>(k)].get();
            if (item->What() != OLE)
                RefreshItemCatchingErrors(*item, 1635, QStringLiteral("Item manager RefreshAll error: "));
            if (progress)
                progress(k + 1, total);
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager RefreshAll error: ") + ErrorText(e));
    }
    // The refresh after a read ends it: from now on every recalculation tells what it meets.
    if (!ProjectLoading())
        EndReadNotices();
}

std::vector<int> TItemList::TakersOf(int FromId)
{
    std::vector<int> chain;
    TBaseItem* from = ItemId(FromId);
    if (!from)
        return chain;
    chain.push_back(FromId);
    // Items take only from items before them (a move that would put a taker above its giver is
    // refused), so one walk down the list finds every taker, through others too.
    for (int k = IndexOf(from) + 1; k < ItemCount(); ++k) {
        TBaseItem* item = items_[static_cast<std::size_t>(k)].get();
        if (item->What() == OLE)
            continue;
        // The most recent givers first: a chain's next link is most often the one before it.
        for (auto id = chain.rbegin(); id != chain.rend(); ++id)
            if (item->UsesId(*id)) {
                chain.push_back(item->Id());
                break;
            }
    }
    return chain;
}

void TItemList::NoteLoadChange(int FromId, const ProgressFn& progress, const QString& fromErrorTitle)
{
    if (refreshing_)
        return;
    FlagGuard guard(refreshing_);
    const script::SharedScriptBudget scripts; // the takers' report scripts share one time budget
    const RefreshErrorScope errorsOnce;
    try {
        const std::vector<int> chain = TakersOf(FromId);
        if (chain.empty())
            return;
        const bool wait = chain.size() > 1;
        if (wait)
            Flash(QStringLiteral("Please wait"));
        const int total = static_cast<int>(chain.size());
        for (int k = 0; k < total; ++k) {
            // An item's own refresh may remove an item: each is found by its number when its turn comes.
            if (TBaseItem* item = ItemId(chain[static_cast<std::size_t>(k)])) {
                item->SetEdited(true);
                RefreshItemCatchingErrors(*item, 0,
                                          k == 0 && !fromErrorTitle.isEmpty()
                                              ? fromErrorTitle
                                              : QStringLiteral("Item manager NoteLoadChange error: "),
                                          true);
            }
            if (progress)
                progress(k + 1, total);
        }
        if (wait)
            Prompts().killFlashMessages();
    } catch (const std::exception& e) {
        Prompts().killFlashMessages();
        ShowError(QStringLiteral("Item manager NoteLoadChange error: ") + ErrorText(e));
    }
    if (!ProjectLoading())
        EndReadNotices();
}

void TItemList::RefreshPrtPrjList()
{
    try {
        if (SendToMain(Msg::wmFindItemWindow, 0, 17) != 0)
            ShowPrtPrjList();
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager RefreshPrtPrjList error: ") + ErrorText(e));
    }
}

void TItemList::UpdatePrtPrjList()
{
    try {
        if (SendToMain(Msg::wmFindItemWindow, 0, 17) != 0)
            ItemWindows().updatePrtPrjList(PrtPrjListLines());
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager RefreshPrtPrjList error: ") + ErrorText(e));
    }
}

QString PrtPrjItemLine(TBaseItem& item)
{
    const QString head = item.PrjMgrLine();
    qsizetype i = 0;
    while (i < head.size() && head.at(i) == QLatin1Char('!'))
        ++i;
    while (i < head.size() && head.at(i) == QLatin1Char('?'))
        ++i;
    while (i < head.size() && head.at(i).unicode() <= u' ')
        ++i;
    return ShowControlChars(head.mid(i));
}

QStringList TItemList::PrtPrjListLines()
{
    Renumber();
    QStringList lines;
    int sheets = 0;
    if (PRJInfo().PrtPrjIncSummary) {
        lines << QString() << QStringLiteral("    <e>Project Summary");
        sheets = 1;
    }
    for (const auto& item : items_) {
        if (item->PrtPrjOps <= 0)
            continue;
        // The line as typed: a location's "<b>" or "<2>" is no markup here.
        lines << QString() << ReportQuoted(PrtPrjItemLine(*item));
        // What the list counts is what prints: the options the item also offers.
        const int printed = item->PrtPrjOps & item->ValidPrtOps();
        for (int bit = 0; bit <= 9; ++bit) {
            if (printed & (1 << bit)) {
                lines << QStringLiteral("    <e>") + item->PrintDesc(1 << bit);
                ++sheets;
            }
        }
    }
    QStringList head;
    if (sheets > 0) {
        head << QStringLiteral("The ") +
                    (sheets == 1 ? QStringLiteral("sheet")
                                 : QString::number(sheets) + QStringLiteral(" sheets")) +
                    QStringLiteral(" listed below ") +
                    (sheets == 1 ? QStringLiteral("has") : QStringLiteral("have")) +
                    QStringLiteral(" been marked for printing:")
             << QString()
             << QStringLiteral("<n>Press the toolbar Edit button [Alt+E] to add or remove items ")
             << QStringLiteral("<n>Press the toolbar Print button [Alt+P] to print these items");
    } else {
        head << QStringLiteral("Nothing has been marked for printing") << QString()
             << QStringLiteral("Press Alt+E or the toolbar Edit button to add items");
    }
    return head + lines;
}

void TItemList::ShowPrtPrjList()
{
    try {
        ItemWindows().showPrtPrjList(PrtPrjListLines());
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager ShowPrtPrjList error: ") + ErrorText(e));
    }
}

void TItemList::AddSummaryLines(QStringList& ts)
{
    try {
        ts << QStringLiteral("<h>Vantrose 7 Project Summary") << QString();
        for (int f = 1; f <= 4; ++f) {
            const QString label = TextSetting(4272 + f);
            if (!label.isEmpty())
                ts << ReportQuoted(label) + QStringLiteral(": ") +
                          ReportQuoted(PRJInfo().Field[static_cast<std::size_t>(f)]);
        }
        ts << QString() << QStringLiteral("<e>ITEMS:") << QString();
        if (items_.empty()) {
            ts << QStringLiteral("No items yet added");
            return;
        }
        for (const auto& item : items_) {
            ts << QStringLiteral("!4,7,10");
            item->AddSummaryLines(ts);
            ts << QStringLiteral("<\u00A8>");
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager build summary error: ") + ErrorText(e));
    }
}

QString TItemList::ProgramCodeStr() const
{
    QString best = QStringLiteral("ZU100");
    for (const auto& item : items_) {
        const QString code = item->ProgramCodeStr();
        if (code > best)
            best = code;
    }
    return best;
}

void TItemList::SaveOLEData(const QString& projectPath)
{
    try {
        EmbeddedDocOps* last = nullptr;
        for (const auto& item : items_)
            if (auto* doc = dynamic_cast<EmbeddedDocOps*>(item.get())) {
                doc->StageToStore(projectPath);
                last = doc;
            }
        if (last)
            last->CommitStore(); // the side file is written once
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager SaveOLEData error: ") + ErrorText(e));
    }
}

void TItemList::CloseOLEWindows()
{
    for (const auto& item : items_)
        if (auto* doc = dynamic_cast<EmbeddedDocOps*>(item.get()))
            doc->PrepareToClose();
    for (const auto& item : items_)
        if (auto* doc = dynamic_cast<EmbeddedDocOps*>(item.get()))
            doc->ForceCloseWindow();
}

void TItemList::ZapItems()
{
    CloseOLEWindows();
    ItemWindows().closeAllReportViewers();
    try {
        while (!items_.empty())
            removeAt(ItemCount() - 1);
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("ZapItems item free error"), ErrorText(e));
    }
    try {
        itemCounter_ = 0;
        winCounter_ = 100;
        CurrentItemIndex = -1;
        ReadWithErrors = false;
        PinnedBackupOf.clear();
        ForgetAgreedQuestionMarks();
        SendToMain(Msg::wmPrjMgrUpdate, 1799);
        SendToMain(Msg::wmCloseItemWindows, 1797, 18);
        SendToMain(Msg::wmCloseItemWindows, 1798, 17);
        registry_.RunProjectResetHooks();
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("ZapItems error"), ErrorText(e));
    }
}

TItemList& GetItemList()
{
    auto& list = globalList();
    if (!list)
        list = std::make_unique<TItemList>();
    return *list;
}

void ItemsFreeOnClose()
{
    try {
        globalList().reset();
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Item manager ItemsFreeOnClose error: ") + ErrorText(e));
    }
}

int ItemCount()
{
    const auto& list = globalList();
    return list ? list->ItemCount() : 0;
}

} // namespace vt
