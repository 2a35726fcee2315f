#include "FakeProject.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace vt::test
{
namespace
{

using ItemList = ProjectFixture;

TEST_F(ItemList, NumbersAndWindowNumbersOfNewItems)
{
    FakeItem* a = make(whStlBeam, "A");
    FakeItem* b = make(whStlCol, "B");
    FakeItem* c = make(EPSplice, "C");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(a->WinNo(), 120);
    EXPECT_EQ(b->Id(), 2);
    EXPECT_EQ(b->WinNo(), 140);
    EXPECT_EQ(c->Id(), 3);
    EXPECT_EQ(c->WinNo(), 167); // stand-alone splices take window number + 7
    EXPECT_EQ(a->WinCloseOp, woLoads);
    EXPECT_EQ(b->WinCloseOp, woStanch);
    EXPECT_EQ(c->WinCloseOp, woSplice);
    EXPECT_TRUE(a->LinksSet());
    EXPECT_EQ(list.LastItem(), c);

    QCoreApplication::processEvents();
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 442), 3);
    // Each new item posts a project-manager update; the list is rebuilt once, after the last.
    EXPECT_EQ(countSent(Msg::wmPrjMgrUpdate, 0), 1);
    list.SetListRefreshSuspended(true);
    make(whStlBeam, "D");
    QCoreApplication::processEvents();
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 442), 4);
    EXPECT_EQ(countSent(Msg::wmPrjMgrUpdate, 0), 1);
}

TEST_F(ItemList, KindsThatAreNotMadeLeaveTheCountersAlone)
{
    make(whStlBeam, "A");
    // A web opening belongs to its beam; connections are not registered in this fixture.
    for (TItemTypes kind : {WebHole, Nul, whTimBeam, BeamEPSplice, WebCleat}) {
        EXPECT_EQ(list.CreateItem(kind), nullptr) << int(kind);
        EXPECT_FALSE(list.LastCreateError().isEmpty());
        EXPECT_EQ(list.ItemCounter(), 1);
        EXPECT_EQ(list.WinCounter(), 120);
    }
    EXPECT_TRUE(list.LastCreateError().contains(QLatin1String("Web cleat conn")));
    FakeItem* b = make(whStlBeam, "B");
    EXPECT_EQ(b->Id(), 2);
    EXPECT_EQ(b->WinNo(), 140);
    EXPECT_TRUE(list.LastCreateError().isEmpty());
}

TEST_F(ItemList, Lookups)
{
    FakeItem* col = make(whStlCol, "col");
    FakeItem* beam = make(whLdOnlyBeam, "beam");
    FakeItem* beam2 = make(whStlBeam, "beam2");
    EXPECT_EQ(list.ItemWithWinNo(125), col);
    EXPECT_EQ(list.ItemWithWinNo(139), col);
    EXPECT_EQ(list.ItemWithWinNo(-145), beam);
    EXPECT_EQ(list.ItemWithWinNo(99), nullptr);
    EXPECT_EQ(list.ItemWithWinNo(17), nullptr);
    EXPECT_EQ(list.ItemWithWinNo(1000), nullptr);
    EXPECT_EQ(list.ItemId(3), beam2);
    EXPECT_EQ(list.ItemId(4), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.ItemAt(0), col);
    EXPECT_EQ(list.FirstBeam(), beam);
    EXPECT_EQ(list.ProgramCodeStr(), QStringLiteral("ZU100"));
}

// The lookups by item number and window number answer from an index the list keeps: after every
// change of the list or of an item's numbers they give what a search of the list from its end
// gives (the definition of both lookups), item numbers held twice included.
TEST_F(ItemList, LookupsFollowEveryChangeOfTheListAndOfTheItemsNumbers)
{
    const auto searchedId = [this](int id) -> TBaseItem* {
        for (int i = list.ItemCount() - 1; i >= 0; --i)
            if (list.GetItem(i)->Id() == id)
                return list.GetItem(i);
        return nullptr;
    };
    const auto searchedWin = [this](int wn) -> TBaseItem* {
        if (std::abs(wn) <= 99)
            return nullptr;
        for (int i = list.ItemCount() - 1; i >= 0; --i)
            if (std::abs(list.GetItem(i)->WinNo()) / 20 == std::abs(wn) / 20)
                return list.GetItem(i);
        return nullptr;
    };
    const auto agree = [&](const char* step) {
        for (int id = -2; id <= 12; ++id)
            EXPECT_EQ(list.ItemId(id), searchedId(id)) << step << ": item " << id;
        for (int wn = -400; wn <= 400; wn += 7)
            EXPECT_EQ(list.ItemWithWinNo(wn), searchedWin(wn)) << step << ": window " << wn;
        for (int i = 0; i < list.ItemCount(); ++i)
            EXPECT_EQ(list.IndexOf(list.GetItem(i)), i) << step << ": position " << i;
    };
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(EPSplice, "C");
    make(whStlCol, "D", {2});
    make(whStlBeam, "E");
    agree("made");
    list.CutItem(0);
    agree("first item cut");
    ASSERT_TRUE(list.Exchange(0, 3));
    agree("exchanged, not yet renumbered");
    list.Renumber();
    agree("renumbered");
    list.CopyItem(1);
    list.PasteItem();
    agree("pasted");
    // Numbers set on an item directly, as a reader or a renumbering does: a number held twice (the
    // later item wins) and a window number moved into another item's block.
    at(0)->SetId(3);
    agree("item number held twice");
    at(2)->SetId(9);
    agree("item number moved away");
    at(0)->RetagWin(at(3)->WinNo() + 5);
    agree("window number in another item's block");
    at(0)->RetagWin(-260);
    agree("window number negative");
    list.Renumber();
    agree("renumbered again");
    ASSERT_TRUE(list.FreeAndDelete(list.ItemCount() - 1));
    agree("last item deleted");
    list.ZapItems();
    agree("emptied");
    EXPECT_EQ(list.ItemId(1), nullptr);
    make(whStlBeam, "F");
    agree("made after emptying");
    EXPECT_EQ(list.ItemWithWinNo(120), at(0));
}

TEST_F(ItemList, CutIsRefusedWhileAnotherItemUsesTheItem)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    make(whStlCol, "D", {2});
    list.CutItem(1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Cannot cut item 2"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("This item cannot currently be removed from this project as it is referenced by "
                             "item(s) 4 (B/F loads and/or connections)"));
    EXPECT_EQ(list.ItemCount(), 4);
    EXPECT_FALSE(list.HasClipboardItem());

    at(2)->refs = {2};
    list.CutItem(1);
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("This item cannot currently be removed from this project as it is referenced by "
                             "item(s) 3, 4 (B/F loads and/or connections)"));
}

TEST_F(ItemList, CutIsRefusedForAForwardReference)
{
    // A hand-edited project in which item 1 takes data from item 3.
    make(whStlBeam, "A", {3});
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    list.CutItem(2);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Cannot cut item 3"));
    EXPECT_TRUE(prompts.shown[0].text.contains(QLatin1String("item(s) 1 (B/F")));
    EXPECT_EQ(list.ItemCount(), 3);
}

TEST_F(ItemList, CutRenumbersAndReferencesFollow)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlCol, "C", {2});
    const int uidB = at(1)->UniqueId();
    list.CutItem(0);
    EXPECT_EQ(labels(), (QStringList{"1:B", "2:C"}));
    EXPECT_EQ(at(1)->refs, std::vector<int>{1});
    EXPECT_EQ(at(0)->UniqueId(), uidB); // unique ids survive renumbering
    // Moved items take fresh window numbers and are refreshed.
    EXPECT_EQ(at(0)->WinNo(), 180);
    EXPECT_EQ(at(1)->WinNo(), 200);
    EXPECT_TRUE(at(0)->Edited());
    EXPECT_EQ(refreshLog, (std::vector<int>{1, 2}));
    // The cut item went to the clipboard.
    ASSERT_TRUE(list.HasClipboardItem());
    EXPECT_EQ(list.ClipboardKind(), whStlBeam);
    EXPECT_EQ(list.ClipboardItemName(), QStringLiteral(" A"));
    EXPECT_EQ(prompts.shown.at(0).kind, RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts.shown.at(0).title, QStringLiteral("Item 1: A copied"));
    QCoreApplication::processEvents();
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 904), 1);
}

TEST_F(ItemList, EarlierItemsFollowAForwardReferenceOnRenumbering)
{
    // Item 1 takes data from item 3 (hand-edited); cutting item 2 makes item 3 the new item 2.
    make(whStlBeam, "A", {3});
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    list.CutItem(1);
    EXPECT_EQ(labels(), (QStringList{"1:A", "2:C"}));
    EXPECT_EQ(at(0)->refs, std::vector<int>{2});
}

// An item removed from the list used to leave the item counter where it was: the next item made
// took a number one past its place (Ctrl+U cancelled after item 17, then a connection: listed as
// 18, numbered 19 in its windows and editor). Whatever leaves the list, the next item takes the
// number after the last item's, and every item keeps its list position as its number.
TEST_F(ItemList, AnItemMadeAfterARemovalTakesTheNextListNumber)
{
    struct Case {
        const char* what;
        int before;                             // items made first
        std::function<void(TItemList&)> remove; // what leaves the list
    };
    const Case cases[] = {
        {"the last item freed (a page whose file was not chosen)", 3,
         [](TItemList& l) { l.FreeAndDelete(2); }},
        {"the last item cut", 3, [](TItemList& l) { l.CutItem(2); }},
        {"a middle item freed", 3, [](TItemList& l) { l.FreeAndDelete(1); }},
        {"a middle item cut", 3, [](TItemList& l) { l.CutItem(1); }},
        {"the only item cut", 1, [](TItemList& l) { l.CutItem(0); }},
        {"the only item freed", 1, [](TItemList& l) { l.FreeAndDelete(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.ZapItems();
        for (int i = 0; i < c.before; ++i)
            make(whStlBeam, QString(QChar('A' + i)));
        c.remove(list);
        const int left = list.ItemCount();
        ASSERT_EQ(left, c.before - 1);
        FakeItem* added = make(whStlCol, "new");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Id(), left + 1);
        EXPECT_EQ(list.ItemCounter(), left + 1);
        for (int i = 0; i < list.ItemCount(); ++i)
            EXPECT_EQ(at(i)->Id(), i + 1);
        // Its windows are numbered in a block of their own.
        EXPECT_EQ(list.ItemWithWinNo(added->WinNo()), added);
    }
}

// A renumbered item takes a new block of window numbers, and every window of its old block goes
// with it (its report window, and the drawings and diagrams numbered after it), named by the
// item's new number.
TEST_F(ItemList, RenumberedItemsTakeTheirWindowsAlong)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlCol, "C", {2});
    port.open.insert(at(1)->WinNo()); // B's report window is open
    const int oldB = at(1)->WinNo();
    const int oldC = at(2)->WinNo();
    list.CutItem(0);
    ASSERT_EQ(labels(), (QStringList{"1:B", "2:C"}));
    ASSERT_EQ(port.retags.size(), 1u);
    EXPECT_EQ(port.retags[0], (std::pair<int, int>{oldB, at(0)->WinNo()}));
    const std::vector<FakeWindowPort::BlockMove> expected{{oldB, at(0)->WinNo(), 1},
                                                          {oldC, at(1)->WinNo(), 2}};
    EXPECT_EQ(port.blockMoves, expected);
    EXPECT_NE(at(0)->WinNo() / 20, oldB / 20);
}

// Deleting an item that later items take loads from used to go through; the next renumbering then
// moved another item onto the deleted number, and the brought-forward references with it: item C
// below took its load from item 2 and, after the delete, from itself.
TEST_F(ItemList, FreeAndDeleteIsRefusedWhileAnotherItemUsesTheItem)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlBeam, "C", {2});
    make(whStlCol, "D", {2, 3});
    EXPECT_FALSE(list.FreeAndDelete(1));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Cannot delete item 2"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("This item cannot currently be removed from this project as it is referenced by "
                             "item(s) 3, 4 (B/F loads and/or connections)"));
    list.Renumber();
    EXPECT_EQ(labels(), (QStringList{"1:A", "2:B", "3:C", "4:D"}));
    EXPECT_EQ(at(2)->refs, std::vector<int>{2});
    EXPECT_EQ(at(3)->refs, (std::vector<int>{2, 3}));

    // An item nothing uses goes; the references of the later items follow the renumbering.
    EXPECT_TRUE(list.FreeAndDelete(0));
    list.Renumber();
    EXPECT_EQ(labels(), (QStringList{"1:B", "2:C", "3:D"}));
    EXPECT_EQ(at(1)->refs, std::vector<int>{1});
    EXPECT_EQ(at(2)->refs, (std::vector<int>{1, 2}));
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_FALSE(list.FreeAndDelete(3)); // no such position
}

// A reference to a number that no item holds (a hand-edited file) stays pointing at no item: the
// first pass of a renumbering used to hand that number to a moving item, which the reference then
// followed to a real item.
TEST_F(ItemList, AReferenceToNoItemIsNotCapturedByRenumbering)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    make(whStlBeam, "D");
    make(whStlCol, "E", {7, 3});
    list.CutItem(0);
    EXPECT_EQ(labels(), (QStringList{"1:B", "2:C", "3:D", "4:E"}));
    EXPECT_EQ(at(3)->refs, (std::vector<int>{7, 2}));
    EXPECT_EQ(list.ItemId(7), nullptr);
}

TEST_F(ItemList, MoveRenumbersInTwoPassesThroughHighNumbers)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    make(whStlCol, "D", {2, 3}); // takes loads from B and C
    ASSERT_TRUE(list.Exchange(1, 2));
    renumberLog.clear();
    list.Renumber();
    EXPECT_EQ(labels(), (QStringList{"1:A", "2:C", "3:B", "4:D"}));
    // Renumbering one by one (3 -> 2 then 2 -> 3) would have sent both of D's references to one item.
    EXPECT_EQ(at(3)->refs, (std::vector<int>{3, 2}));
    // First pass: every moved item goes to a number above every number in use (5, 6, 7), and every
    // item hears of each move; second pass: back down to 2, 3, 4.
    std::vector<std::pair<int, int>> moves;
    for (const RenumberCall& c : renumberLog)
        if (moves.empty() || moves.back() != std::pair<int, int>{c.oldId, c.newId})
            moves.push_back({c.oldId, c.newId});
    const std::vector<std::pair<int, int>> expected{{3, 5}, {2, 6}, {4, 7}, {5, 2}, {6, 3}, {7, 4}};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(renumberLog.size(), expected.size() * 4);
    EXPECT_EQ(list.ItemCounter(), 4);
    EXPECT_FALSE(list.Exchange(0, 4));
}

TEST_F(ItemList, RenumberOfANumberedListChangesNothing)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B", {1});
    renumberLog.clear();
    refreshLog.clear();
    list.Renumber();
    EXPECT_TRUE(renumberLog.empty());
    EXPECT_TRUE(refreshLog.empty());
}

TEST_F(ItemList, PasteAppendsACopyWithANewUniqueId)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B", {1});
    make(whStlCol, "C");
    list.CopyItem(1);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Item 2: B copied"));
    renumberLog.clear();
    list.PasteItem();
    ASSERT_EQ(list.ItemCount(), 4);
    FakeItem* pasted = at(3);
    EXPECT_EQ(pasted->Id(), 4);
    EXPECT_EQ(pasted->label, QStringLiteral("B"));
    EXPECT_EQ(pasted->What(), whStlBeam);
    EXPECT_EQ(pasted->refs, std::vector<int>{1});
    EXPECT_FALSE(pasted->IsNew);
    EXPECT_TRUE(pasted->Edited());
    EXPECT_TRUE(pasted->LinksSet());
    EXPECT_EQ(pasted->dispCount, 1);
    EXPECT_EQ(pasted->WinNo(), 200); // 180 on pasting, then the renumbering's fresh number
    // Only the pasted item moved from its number 0: no other item heard of it.
    for (const RenumberCall& c : renumberLog)
        EXPECT_EQ(c.item, 0);
    std::set<int> uids;
    for (int i = 0; i < list.ItemCount(); ++i)
        uids.insert(at(i)->UniqueId());
    EXPECT_EQ(uids.size(), 4u);
    EXPECT_NE(pasted->UniqueId(), at(1)->UniqueId());
    // Pasting shows its flash messages but lets no other message run inside the call.
    QStringList flashes;
    for (const auto& s : prompts.shown)
        if (s.kind == RecordingPrompts::Shown::Flash)
            flashes << s.title;
    EXPECT_EQ(flashes, (QStringList{"Item 2: B copied", "Pasting Steel beam: please wait", "Item pasted"}));
    // The posts of the three creations are still queued: nothing ran the event loop.
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 442), 0);
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 1236), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 442), 3);
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 1236), 1);

    // A second paste makes another distinct copy.
    list.PasteItem();
    EXPECT_EQ(at(4)->Id(), 5);
    EXPECT_NE(at(4)->UniqueId(), pasted->UniqueId());
}

TEST_F(ItemList, PasteWithAnEmptyClipboardDoesNothing)
{
    make(whStlBeam, "A");
    list.PasteItem();
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ItemList, DuplicateUniqueIdsAreMadeDistinct)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(whStlBeam, "C");
    make(whStlBeam, "D");
    // Read from a file: A and C share an id; B's id is a substring of D's.
    at(0)->SetUniqueId(2005);
    at(1)->SetUniqueId(2001);
    at(2)->SetUniqueId(2005);
    at(3)->SetUniqueId(12001);
    list.Renumber();
    EXPECT_EQ(at(0)->UniqueId(), 2005); // the first keeps its id
    EXPECT_EQ(at(1)->UniqueId(), 2001); // "2001" inside "12001" is a different id
    EXPECT_EQ(at(3)->UniqueId(), 12001);
    EXPECT_EQ(at(2)->UniqueId(), 12002); // the next id above every one in use
}

TEST_F(ItemList, AssignItemIds)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    at(0)->SetUniqueId(9000);
    ResetUniqueIdCounter(); // as a file header line does
    list.AssignItemIds();
    EXPECT_EQ(at(0)->UniqueId(), 9000);
    EXPECT_GT(at(1)->UniqueId(), 0);
    EXPECT_NE(at(1)->UniqueId(), 9000);
    EXPECT_GT(NextUniqueId(), 9000);
}

TEST_F(ItemList, EmbeddedDocumentsAreNotCopiedAndAskBeforeCutting)
{
    make(whStlBeam, "A");
    FakeItem* doc = make(OLE, "doc");
    list.CopyItem(0);
    ASSERT_TRUE(list.HasClipboardItem());

    list.CopyItem(1);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].title, QStringLiteral("Sorry"));
    EXPECT_EQ(prompts.shown[1].text,
              QStringLiteral(
                  "Copy and paste of OLE pages is not supported. Please create a new page from scratch"));
    EXPECT_EQ(prompts.shown[1].footer, QStringLiteral("Item !?  2 doc"));
    EXPECT_EQ(prompts.shown[1].timeToLiveSec, 10);
    EXPECT_EQ(list.ClipboardItemName(), QStringLiteral(" A"));

    prompts.answers = {mrNo};
    list.CutItem(1);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Delete item 2?"));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("You are about to delete this item from this project. THIS OPERATION CANNOT BE "
                             "UNDONE.\r\n PROCEED ?"));
    EXPECT_EQ(prompts.shown.back().buttons, pbYes | pbNo);
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.GetItem(1), doc);

    prompts.answers = {mrYes};
    list.CutItem(1);
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(list.ClipboardKind(), whStlBeam); // the clipboard is untouched
    EXPECT_EQ(list.ClipboardItemName(), QStringLiteral(" A"));
}

// A change works the item changed and the items taking from it, directly or through others, once
// each in list order; the items taking nothing from it are left as they are.
TEST_F(ItemList, NoteLoadChangeRefreshesTheItemAndItsTakersOnce)
{
    make(whStlBeam, "A");
    make(whStlBeam, "B");
    make(OLE, "doc");
    make(whStlCol, "D", {2});
    make(whStlBeam, "E", {1});
    make(whStlCol, "F", {4});
    for (int i = 0; i < 6; ++i)
        at(i)->SetEdited(false);
    refreshLog.clear();
    std::vector<std::pair<int, int>> progress;
    list.NoteLoadChange(2, [&](int done, int total) { progress.push_back({done, total}); });
    EXPECT_EQ(refreshLog, (std::vector<int>{2, 4, 6})); // F takes from B through D
    EXPECT_FALSE(at(0)->Edited());
    EXPECT_TRUE(at(1)->Edited());
    EXPECT_FALSE(at(2)->Edited()); // the document page takes nothing
    EXPECT_TRUE(at(3)->Edited());
    EXPECT_FALSE(at(4)->Edited());
    EXPECT_TRUE(at(5)->Edited());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Please wait"));
    EXPECT_EQ(list.TakersOf(1), (std::vector<int>{1, 5}));
    EXPECT_TRUE(list.TakersOf(9).empty());

    // An item nothing takes from is refreshed alone, without the wait message.
    refreshLog.clear();
    prompts.shown.clear();
    list.NoteLoadChange(6);
    EXPECT_EQ(refreshLog, (std::vector<int>{6}));
    EXPECT_TRUE(prompts.shown.empty());
    // No such item: nothing.
    refreshLog.clear();
    list.NoteLoadChange(9);
    EXPECT_TRUE(refreshLog.empty());
}

TEST_F(ItemList, RefreshAllWalksTheListAndAnItemThatThrowsFailsWithTheError)
{
    make(whStlBeam, "A");
    make(OLE, "doc");
    make(whStlBeam, "C", {1});
    make(whStlBeam, "D", {3});
    refreshLog.clear();
    int calls = 0;
    list.RefreshAll([&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 4);
        EXPECT_EQ(done, calls);
    });
    EXPECT_EQ(refreshLog, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(calls, 4);
    list.NoteLoadChange(1);
    list.Renumber();
    // Bulk operations never run the event loop: the creations' posts are still queued.
    EXPECT_EQ(countSent(Msg::wmProjectChanged, 442), 0);

    // An item whose calculation throws passes on no stale results: it fails with the error as
    // its reason (so its reactions answer as missing and the items taking them fail), and the
    // items after it are still recalculated. Both bulk recalculations behave alike.
    struct Case {
        const char* name;
        std::function<void()> run;
        QString title;
        std::vector<int> refreshed;
    };
    const Case cases[] = {
        {"RefreshAll", [&] { list.RefreshAll(); }, QStringLiteral("Item manager RefreshAll error: "), {1, 4}},
        {"NoteLoadChange",
         [&] { list.NoteLoadChange(1); },
         QStringLiteral("Item manager NoteLoadChange error: "),
         {1, 4}}, // C and D take from A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(2)->ClearFailModes();
        ASSERT_FALSE(at(2)->MemberFails());
        refreshLog.clear();
        at(2)->failRefresh = true;
        c.run();
        EXPECT_EQ(refreshLog, c.refreshed);
        ASSERT_FALSE(prompts.shown.empty());
        auto shown = std::find_if(prompts.shown.begin(), prompts.shown.end(),
                                  [](const auto& p) { return p.title == QStringLiteral("Error"); });
        ASSERT_NE(shown, prompts.shown.end());
        EXPECT_EQ(shown->text, c.title + QStringLiteral("Item 3: load 3 of item 3 cannot be read"));
        prompts.shown.clear();
        EXPECT_TRUE(at(2)->MemberFails());
        EXPECT_TRUE(at(2)->HasUnreadInput());
        EXPECT_TRUE(at(2)->FailModes.contains(fmUnreadInput));
        EXPECT_EQ(at(2)->FailMsg(0),
                  QStringLiteral(
                      "Member fails: Calculation: stopped with an error (load 3 of item 3 cannot be read)"));
        // Not recalculated when asked for its results: it would only throw again.
        EXPECT_FALSE(at(2)->Edited());
        EXPECT_FALSE(at(0)->HasUnreadInput());
        EXPECT_FALSE(at(3)->HasUnreadInput());
        at(2)->failRefresh = false;
    }
}

TEST_F(ItemList, PrintProjectList)
{
    PRJInfo().PrtPrjIncSummary = true;
    QStringList lines = list.PrtPrjListLines();
    EXPECT_EQ(lines, (QStringList{"The sheet listed below has been marked for printing:", "",
                                  "<n>Press the toolbar Edit button [Alt+E] to add or remove items ",
                                  "<n>Press the toolbar Print button [Alt+P] to print these items", "",
                                  "    <e>Project Summary"}));
    PRJInfo().PrtPrjIncSummary = false;
    EXPECT_EQ(list.PrtPrjListLines(), (QStringList{"Nothing has been marked for printing", "",
                                                   "Press Alt+E or the toolbar Edit button to add items"}));

    make(whStlBeam, "A");
    make(whStlBeam, "B")->PrtPrjOps = 0b101;
    make(whStlBeam, "C")->PrtPrjOps = 1 << 9;
    lines = list.PrtPrjListLines();
    EXPECT_EQ(lines, (QStringList{"The 3 sheets listed below have been marked for printing:", "",
                                  "<n>Press the toolbar Edit button [Alt+E] to add or remove items ",
                                  "<n>Press the toolbar Print button [Alt+P] to print these items", "", "2 B",
                                  "    <e>Sheet 1", "    <e>Sheet 4", "", "3 C", "    <e>Sheet 512"}));
    // An option the item does not offer (a beam's openings once they are gone) is neither listed
    // nor counted: the list counts what prints.
    dynamic_cast<FakeItem*>(list.GetItem(1))->validPrtOps = 0b001;
    EXPECT_EQ(list.PrtPrjListLines(),
              (QStringList{"The 2 sheets listed below have been marked for printing:", "",
                           "<n>Press the toolbar Edit button [Alt+E] to add or remove items ",
                           "<n>Press the toolbar Print button [Alt+P] to print these items", "", "2 B",
                           "    <e>Sheet 1", "", "3 C", "    <e>Sheet 512"}));
    dynamic_cast<FakeItem*>(list.GetItem(1))->validPrtOps = 0x3FF;

    // Shown only while its viewer (window 17) is open.
    EXPECT_EQ(port.prtPrjShown, 0);
    port.open.insert(17);
    make(whStlBeam, "D");
    EXPECT_EQ(port.prtPrjShown, 1);
    EXPECT_EQ(port.prtPrjLines, lines);
}

TEST_F(ItemList, SummaryLines)
{
    SetTextSettingReader([](int id) {
        if (id == 4273)
            return QStringLiteral("Job");
        if (id == 4275)
            return QStringLiteral("Client");
        return QString();
    });
    PRJInfo().Field[1] = QStringLiteral("Mill Lane");
    PRJInfo().Field[2] = QStringLiteral("not shown: no label");
    PRJInfo().Field[3] = QStringLiteral("R. Smith");
    QStringList ts;
    list.AddSummaryLines(ts);
    const QStringList head{
        "<h>Vantrose 7 Project Summary", "", "Job: Mill Lane", "Client: R. Smith", "", "<e>ITEMS:", ""};
    EXPECT_EQ(ts, head + QStringList{"No items yet added"});

    make(whStlBeam, "A");
    make(whStlCol, "B");
    ts.clear();
    list.AddSummaryLines(ts);
    const QStringList items{"!4,7,10", "1 A", QStringLiteral("<\u00A8>"),
                            "!4,7,10", "2 B", QStringLiteral("<\u00A8>")};
    EXPECT_EQ(ts, head + items);
    SetTextSettingReader({});
    PRJInfo() = TPRJInfo();
}

TEST_F(ItemList, ZapItemsEmptiesTheProject)
{
    make(whStlBeam, "A");
    auto* doc = dynamic_cast<FakeDocItem*>(list.CreateItem(OLE));
    ASSERT_NE(doc, nullptr);
    int resets = 0;
    registry.AddProjectResetHook([&] { ++resets; });
    list.SaveOLEData();
    EXPECT_EQ(doc->saved, 1);
    list.CurrentItemIndex = 1;
    sent.clear();
    list.ZapItems();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.CurrentItemIndex, -1);
    EXPECT_EQ(port.viewersClosed, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(countSent(Msg::wmPrjMgrUpdate, 1799), 1);
    const auto closed = [&](MsgParam w, MsgParam l) {
        return std::any_of(sent.begin(), sent.end(), [&](const Sent& s) {
            return s.id == Msg::wmCloseItemWindows && s.wParam == w && s.lParam == l;
        });
    };
    EXPECT_TRUE(closed(1797, 18));
    EXPECT_TRUE(closed(1798, 17));
    EXPECT_TRUE(closed(973, 120)); // each freed item closed its windows
    FakeItem* a = make(whStlBeam, "new");
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(a->WinNo(), 120);
}

TEST(ItemListGlobal, MadeOnFirstRequestAndFreedAtTheEnd)
{
    ItemsFreeOnClose();
    EXPECT_EQ(ItemCount(), 0);
    TItemList& list = GetItemList();
    EXPECT_EQ(&GetItemList(), &list);
    EXPECT_EQ(list.ItemCount(), 0);
    ItemsFreeOnClose();
    EXPECT_EQ(ItemCount(), 0);
}

} // namespace
} // namespace vt::test
