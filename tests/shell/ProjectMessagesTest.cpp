// The project and item messages answered from a project of fake items: lookups by number and by
// position, the options and field messages, moving, cutting, copying and duplicating, the gated
// messages and the text pages.
#include "MsgTestFixture.h"

#include "core/MsgStringList.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/BeamData.h"
#include "loads/DiagramPictures.h"
#include "project/MsgCalls.h"
#include "shell/DataHandlers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace vt;
using namespace vt::test;

namespace
{

class ProjectMessages : public MsgFixture
{
protected:
    void SetUp() override
    {
        MsgFixture::SetUp();
        beam = make(whStlBeam, QStringLiteral("B1"));
        column = make(whStlCol, QStringLiteral("C1"), {1});
        page = make(UTP, QStringLiteral("Notes"));
        doc = items.CreateOLEItem();
        ASSERT_NE(doc, nullptr);
        // The posts of creation are not part of any test.
        QCoreApplication::processEvents();
        SetProjectModified(session, port, false);
        port.calls.clear();
        log.clear();
    }

    MsgFakeItem* beam = nullptr;
    MsgFakeItem* column = nullptr;
    MsgFakeItem* page = nullptr;
    TBaseItem* doc = nullptr;
};

// Item lookups by number: every object and fact message, for each item and for numbers that name
// no item (0, negative, beyond the list, beyond the int range).
TEST_F(ProjectMessages, LookupsByNumberAnswerTheItemOrTheirMissingValue)
{
    struct Row {
        MsgParam number;
        TBaseItem* item;
        bool calc;
    };
    const Row rows[] = {
        {1, beam, true},     {2, column, true},
        {3, page, true},     {4, doc, false},
        {0, nullptr, false}, {-1, nullptr, false},
        {5, nullptr, false}, {MsgParam{std::numeric_limits<int>::max()} + 1 + 1, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(SendToMain(Msg::wmGetItem, r.number), ObjectResult(r.item));
        EXPECT_EQ(SendToMain(Msg::wmGetCalcItem, r.number), r.calc ? ObjectResult(r.item) : 0);
        EXPECT_EQ(SendToMain(Msg::wmGetItemType, r.number), r.item ? r.item->What() : Nul);
        EXPECT_EQ(SendToMain(Msg::wmGetItemWinNo, r.number), r.item ? r.item->WinNo() : 0);
        MsgResult result = 99;
        EXPECT_EQ(sendStr(Msg::wmGetItemCaption, r.number, 0, &result),
                  r.item ? r.item->GetCaption() : QStringLiteral("UNKNOWN"));
        EXPECT_EQ(result, 0);
    }
    // A number beyond the int range must not wrap round to a real item.
    EXPECT_EQ(SendToMain(Msg::wmGetItem, (MsgParam{1} << 32) + 1), 0);
}

// An embedded-document page answers its picture 1, owned by the caller; any other item none.
TEST_F(ProjectMessages, EmbeddedDocumentPictureByMessage)
{
    TBMPRect size;
    size.Width = 320;
    size.Height = 200;
    const std::unique_ptr<TJPEG> pic = GetOLEItemJPEG(4, size);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 320);
    EXPECT_EQ(pic->Height(), 200);
    for (int n : {1, 3, 0, 9})
        EXPECT_FALSE(GetOLEItemJPEG(n, size)) << n;
}

TEST_F(ProjectMessages, TypedCallsNeverHandOutMinusOne)
{
    EXPECT_EQ(GetItemById(2), column);
    EXPECT_EQ(GetItemById(9), nullptr);
    EXPECT_EQ(CalcItemByNumber(4), nullptr);
    EXPECT_EQ(GetItemTypeById(3), UTP);
    EXPECT_EQ(GetItemTypeById(9), Nul);
    EXPECT_EQ(ItemCaption(9), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(ObjectReply<TBaseItem>(-1), nullptr);
    // Without a main form every call answers its "none" value.
    MainLink::setCurrent(nullptr);
    EXPECT_EQ(GetItemById(1), nullptr);
    EXPECT_EQ(GetItemTypeById(1), Nul);
    EXPECT_EQ(ItemCaption(1), QString());
    EXPECT_FALSE(SetItemPrtPrjOps(1, 3));
    EXPECT_EQ(TextPageLines(3), nullptr);
    MainLink::setCurrent(&link);
}

TEST_F(ProjectMessages, LinesByPositionCountFromOne)
{
    const std::pair<MsgParam, QString> rows[] = {
        {1, QStringLiteral("1 B1")},
        {2, QStringLiteral("2 C1")},
        {4, QStringLiteral("4 document")},
        {0, QString()},
        {5, QString()},
        {-3, QString()},
    };
    for (const auto& [pos, line] : rows) {
        MsgResult result = 99;
        EXPECT_EQ(sendStr(Msg::wmGetPrjMgrLineAt, pos, 0, &result), line) << pos;
        EXPECT_EQ(result, 0);
    }
}

// A control character of a typed text (a beam's location read from the file) shows by its code in
// the project manager's lines and every list of items, never raw.
TEST_F(ProjectMessages, ListsShowAControlCharacterByItsCode)
{
    beam->label = QStringLiteral("B1\x07x");
    MsgStringList lines;
    for (Msg id : {Msg::wmGetPrjMgrLines, Msg::wmListAllItems}) {
        EXPECT_EQ(SendToMain(id, 0, ObjectResult(&lines)), 0);
        ASSERT_FALSE(lines.Strings.isEmpty());
        EXPECT_EQ(lines.Strings.first(), QStringLiteral("1 B1#7x"));
    }
}

TEST_F(ProjectMessages, ListsOfLinesCarryItemNumbersWhereAsked)
{
    MsgStringList lines;
    lines.AddObject(QStringLiteral("stale"), 77);
    for (Msg id : {Msg::wmGetPrjMgrLines, Msg::wmListAllItems}) {
        EXPECT_EQ(SendToMain(id, 0, ObjectResult(&lines)), 0);
        EXPECT_EQ(lines.Strings, (QStringList{"1 B1", "2 C1", "3 Notes", "4 document"}));
        EXPECT_EQ(lines.Objects, (std::vector<MsgParam>{1, 2, 3, 4}));
    }
    FillPrjMgrList(lines);
    EXPECT_EQ(lines.Strings, (QStringList{"1 B1", "2 C1", "3 Notes", "4 document"}));
    EXPECT_EQ(lines.Objects, (std::vector<MsgParam>{0, 0, 0, 0}));
    // No list: nothing happens, nothing breaks.
    EXPECT_EQ(SendToMain(Msg::wmFillPrjMgrList, 0, 0), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetPrjMgrLines, 0, 0), 0);
}

// Print options: a change answers the new options and marks the project changed; no change, or a
// missing item, answers -1 and leaves the project unmodified.
TEST_F(ProjectMessages, PrintOptionsAnswerMinusOneForNoChange)
{
    beam->PrtPrjOps = 5;
    EXPECT_EQ(SendToMain(Msg::wmGetItemPrtPrjOps, 1), 5);
    EXPECT_EQ(SendToMain(Msg::wmGetItemPrtPrjOps, 9), 0);

    EXPECT_EQ(SendToMain(Msg::wmSetPrintPrjOps, 1, 5), -1);
    EXPECT_EQ(SendToMain(Msg::wmSetPrintPrjOps, 9, 3), -1);
    EXPECT_FALSE(session.Modified);
    EXPECT_TRUE(port.calls.empty());

    EXPECT_EQ(SendToMain(Msg::wmSetPrintPrjOps, 1, 3), 3);
    EXPECT_EQ(beam->PrtPrjOps, 3);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(port.calls, (std::vector<QString>{"modified 1"}));

    // An open "Print Project" list (window 17) shows the options stored.
    struct ListWindow : ItemWindowPort {
        std::vector<QStringList> shown;
        void showPrtPrjList(const QStringList& lines) override { shown.push_back(lines); }
    } listWindow;
    SetItemWindowPort(&listWindow);
    link.setHandler(Msg::wmFindItemWindow,
                    [](MsgParam, MsgParam l) -> MsgResult { return l == 17 ? 1700 : 0; });
    EXPECT_EQ(SendToMain(Msg::wmSetPrintPrjOps, 1, 4), 4);
    ASSERT_EQ(listWindow.shown.size(), 1u);
    EXPECT_EQ(listWindow.shown.front(), items.PrtPrjListLines());
    EXPECT_EQ(SendToMain(Msg::wmSetPrintPrjOps, 1, 4), -1);
    EXPECT_EQ(listWindow.shown.size(), 1u) << "nothing changed, nothing shown again";
    link.removeHandler(Msg::wmFindItemWindow);
    SetItemWindowPort(nullptr);
}

TEST_F(ProjectMessages, ProjectFieldsAndNames)
{
    PRJInfo().Field[1] = QStringLiteral("Riverside Mill");
    PRJInfo().Field[4] = QStringLiteral("J. Engineer");
    SetSettingStr(cfgProjectField1, QStringLiteral("Project"));
    SetSettingStr(cfgProjectField1 + 3, QStringLiteral("Engineer"));
    struct Row {
        MsgParam field;
        QString value;
        QString name;
    };
    const Row rows[] = {{1, "Riverside Mill", "Project"},
                        {4, "J. Engineer", "Engineer"},
                        {2, "", ""},
                        {0, "", ""},
                        {5, "", ""},
                        {-1, "", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        MsgResult result = 99;
        EXPECT_EQ(sendStr(Msg::wmGetProjectFieldValue, r.field, 0, &result), r.value);
        EXPECT_EQ(result, r.field); // the field number comes back, whatever it is
        EXPECT_EQ(sendStr(Msg::wmGetProjectFieldName, r.field, 0, &result), r.name);
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(ProjectFieldValue(1), QStringLiteral("Riverside Mill"));
    EXPECT_EQ(ProgramTitle(), QStringLiteral("Vantrose 7"));
    EXPECT_EQ(ProgramRelease(), QStringLiteral("Vantrose 7.21"));
    EXPECT_FALSE(session.Modified);
}

TEST_F(ProjectMessages, FileNameAndPath)
{
    EXPECT_EQ(ProjectFilePath(), QString());
    EXPECT_EQ(ProjectFileName(), QString());
    session.FileName = QStringLiteral("/home/eng/jobs/Mill Road.vt7");
    EXPECT_EQ(ProjectFilePath(), QStringLiteral("/home/eng/jobs/Mill Road.vt7"));
    EXPECT_EQ(ProjectFileName(), QStringLiteral("Mill Road.vt7"));

    SendToMain(Msg::wmClearProjectName);
    EXPECT_EQ(session.FileName, QString());
    EXPECT_EQ(port.calls, (std::vector<QString>{"fileName "}));
    SendToMain(Msg::wmClearProjectName); // already unnamed: nothing more
    EXPECT_EQ(port.calls.size(), 1u);
}

// Marking the project changed: once only, with the autosave time and, when autosave is on and the
// project has no file, the notice that autosave is suspended.
TEST_F(ProjectMessages, ProjectChangedAndSaved)
{
    const int keep = SettingInt(cfgAutoSaveMinutes);
    SetSettingInt(cfgAutoSaveMinutes, 10);
    clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0)));

    SendToMain(Msg::wmProjectChanged, 904);
    EXPECT_TRUE(session.Modified);
    EXPECT_DOUBLE_EQ(session.AutosaveRef, 0.5);
    ASSERT_EQ(prompts.count(RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Autosave is currently suspended"));
    EXPECT_EQ(
        prompts.shown[0].text,
        QStringLiteral("It will restart once you've saved your project\r\nusing the File, Save As option"));

    clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(18, 0, 0)));
    SendToMain(Msg::wmProjectChanged, 905); // already changed: nothing happens
    EXPECT_DOUBLE_EQ(session.AutosaveRef, 0.5);
    EXPECT_EQ(prompts.shown.size(), 1u);

    SendToMain(Msg::wmProjectSaved);
    EXPECT_FALSE(session.Modified);
    session.FileName = QStringLiteral("/jobs/a.vt7");
    SendToMain(Msg::wmProjectChanged);
    EXPECT_EQ(prompts.shown.size(), 1u); // a named project autosaves: no notice
    EXPECT_DOUBLE_EQ(session.AutosaveRef, 0.75);
    EXPECT_EQ(port.calls, (std::vector<QString>{"modified 1", "modified 0", "modified 1"}));
    SetSettingInt(cfgAutoSaveMinutes, keep);
}

// An editor's Apply reached through its question (Escape, another page or item, Exit) sends only
// wmItemChanged: the project was left unmarked, so Exit and Close quit without asking to save and
// the applied value was lost. The item changed marks the project; a number naming no item
// changes nothing and marks nothing.
TEST_F(ProjectMessages, ItemChangedMarksTheProjectChanged)
{
    for (MsgParam missing : {MsgParam{0}, MsgParam{5}, MsgParam{-1}}) {
        SendToMain(Msg::wmItemChanged, missing);
        EXPECT_FALSE(session.Modified) << missing;
    }
    const int refreshes = column->refreshes;
    SendToMain(Msg::wmItemChanged, 1);
    EXPECT_TRUE(session.Modified);
    EXPECT_GT(column->refreshes, refreshes) << "the item after it, which takes its loads, follows";
    EXPECT_EQ(port.count(QStringLiteral("modified 1")), 1);
}

// Moving down and up: the exchange with renumbering, the refusal when the next item uses this
// one, and positions without a neighbour, which change nothing.
TEST_F(ProjectMessages, MoveDownIsRefusedWhenTheNextItemUsesThisOne)
{
    // Item 2 (the column) takes data from item 1 (the beam).
    EXPECT_EQ(SendToMain(Msg::wmMoveItemDown, 0), 0);
    EXPECT_EQ(labels(), (QStringList{"1:B1", "2:C1", "3:Notes"}) << QStringLiteral("4:"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Cannot move item"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Item 1's data is used by item 2 so it cannot be moved below it"));
    EXPECT_FALSE(session.Modified);
    // Both items still show themselves again, the lower one first.
    EXPECT_EQ(log, (std::vector<QString>{"disp C1", "disp B1"}));
    EXPECT_EQ(port.count(QStringLiteral("closeEditors")), 1);

    prompts.shown.clear();
    log.clear();
    EXPECT_EQ(SendToMain(Msg::wmMoveItemUp, 1), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Item 2 uses data from item 1 so cannot be moved above it"));
    EXPECT_EQ(log, (std::vector<QString>{"disp B1", "disp C1"}));
}

TEST_F(ProjectMessages, MoveExchangesRenumbersAndMarksChanged)
{
    EXPECT_EQ(SendToMain(Msg::wmMoveItemDown, 1), 1);
    EXPECT_EQ(at(1)->label, QStringLiteral("Notes"));
    EXPECT_EQ(at(2)->label, QStringLiteral("C1"));
    EXPECT_EQ(at(1)->Id(), 2);
    EXPECT_EQ(at(2)->Id(), 3);
    EXPECT_EQ(at(2)->refs, (std::vector<int>{1})); // the column still names the beam
    EXPECT_TRUE(at(1)->Edited());
    EXPECT_TRUE(at(2)->Edited());
    EXPECT_TRUE(session.Modified);

    // Up: the column goes back above the page.
    page->SetEdited(false);
    column->SetEdited(false);
    EXPECT_TRUE(MoveItemUp(2));
    EXPECT_EQ(at(1)->label, QStringLiteral("C1"));
    EXPECT_EQ(at(2)->label, QStringLiteral("Notes"));
    EXPECT_EQ(at(1)->Id(), 2);
}

TEST_F(ProjectMessages, MovesWithoutANeighbourChangeNothing)
{
    const std::pair<Msg, MsgParam> rows[] = {
        {Msg::wmMoveItemDown, 3},
        {Msg::wmMoveItemDown, 4},
        {Msg::wmMoveItemDown, -1},
        {Msg::wmMoveItemUp, 0},
        {Msg::wmMoveItemUp, 4},
        {Msg::wmMoveItemUp, -2},
        {Msg::wmMoveItemDown, MsgParam{1} << 40},
    };
    const QStringList before = labels();
    for (const auto& [id, pos] : rows) {
        EXPECT_EQ(SendToMain(id, pos), 1) << MsgName(id).toStdString() << " " << pos;
    }
    EXPECT_EQ(labels(), before);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(session.Modified);
}

// A refused Cut changes nothing, so the project is not marked changed.
TEST_F(ProjectMessages, CutBeyondTheListStillClosesEditorsAndLeavesTheProjectUnchanged)
{
    for (MsgParam pos : {MsgParam{4}, MsgParam{-1}, MsgParam{1} << 33}) {
        SetProjectModified(session, port, false);
        port.calls.clear();
        EXPECT_EQ(SendToMain(Msg::wmCutItem, pos), 0);
        EXPECT_EQ(items.ItemCount(), 4);
        EXPECT_EQ(port.calls, (std::vector<QString>{"closeEditors"})) << pos;
        EXPECT_FALSE(session.Modified) << pos;
    }
    EXPECT_FALSE(items.HasClipboardItem());
}

TEST_F(ProjectMessages, CutAndPasteGoThroughTheItemClipboard)
{
    // The beam is used by the column: the item list refuses.
    SendToMain(Msg::wmCutItem, 0);
    EXPECT_EQ(items.ItemCount(), 4);
    // The page is free to go.
    SendToMain(Msg::wmCutItem, 2);
    EXPECT_EQ(labels(), (QStringList{"1:B1", "2:C1"}) << QStringLiteral("3:"));
    EXPECT_EQ(ClipboardItemName(), QStringLiteral(" Notes copy"));

    SetProjectModified(session, port, false);
    PasteItem();
    EXPECT_EQ(items.ItemCount(), 4);
    EXPECT_EQ(at(3)->label, QStringLiteral("Notes copy copy"));
    EXPECT_TRUE(session.Modified);
}

TEST_F(ProjectMessages, CopyIgnoresPositionsOutsideTheList)
{
    for (MsgParam pos : {MsgParam{-1}, MsgParam{4}, MsgParam{1} << 34})
        SendToMain(Msg::wmCopyItem, pos);
    EXPECT_FALSE(items.HasClipboardItem());
    EXPECT_EQ(ClipboardItemName(), QString());
    CopyItemAt(1);
    EXPECT_TRUE(items.HasClipboardItem());
    EXPECT_EQ(items.ItemCount(), 4);
}

// Duplicate pastes only a copy that was made: a refused copy (an embedded document) or a failed
// one must not paste whatever the clipboard held before.
TEST_F(ProjectMessages, DuplicatePastesOnlyWhenTheCopySucceeded)
{
    CopyItemAt(0); // the clipboard now holds the beam
    const int count = items.ItemCount();

    SendToMain(Msg::wmDuplicateItem, 3); // the embedded document: refused
    EXPECT_EQ(items.ItemCount(), count);
    column->failCopy = true;
    SendToMain(Msg::wmDuplicateItem, 1); // the copy throws
    EXPECT_EQ(items.ItemCount(), count);
    SendToMain(Msg::wmDuplicateItem, 9);
    EXPECT_EQ(items.ItemCount(), count);
    EXPECT_EQ(items.CurrentItemIndex, -1);

    SendToMain(Msg::wmDuplicateItem, 2);
    ASSERT_EQ(items.ItemCount(), count + 1);
    EXPECT_EQ(at(count)->label, QStringLiteral("Notes copy copy"));
    EXPECT_EQ(items.CurrentItemIndex, count);
}

TEST_F(ProjectMessages, SetItemTypeChangesKindUnderBusy)
{
    beam->SetEdited(false);
    flags.Busy = false;
    EXPECT_EQ(SetItemKind(1, whLdOnlyBeam), whLdOnlyBeam);
    EXPECT_EQ(beam->What(), whLdOnlyBeam);
    EXPECT_TRUE(beam->Edited());
    EXPECT_EQ(beam->busySeen, std::vector<bool>{true});
    EXPECT_FALSE(flags.Busy);
    EXPECT_EQ(SendToMain(Msg::wmSetItemType, 9, whStlBeam), Nul);
    // A byte that is no kind changes nothing.
    EXPECT_EQ(SendToMain(Msg::wmSetItemType, 1, 0x7F), Nul);
    EXPECT_EQ(beam->What(), whLdOnlyBeam);
    // Only the low byte counts.
    EXPECT_EQ(SendToMain(Msg::wmSetItemType, 1, 0x300 | whStlBeam), whStlBeam);
    // A step already busy stays busy after a nested one.
    flags.Busy = true;
    SendToMain(Msg::wmSetItemType, 1, whStlBeam);
    EXPECT_TRUE(flags.Busy);
}

TEST_F(ProjectMessages, ItemChangedRefreshesItAndItsTakersOnceUnderBusy)
{
    const int before = column->refreshes;
    const int beamBefore = beam->refreshes;
    const int pageBefore = page->refreshes;
    ItemChanged(1);
    EXPECT_FALSE(flags.Busy); // put back afterwards
    ASSERT_FALSE(beam->busySeen.empty());
    for (bool busy : beam->busySeen)
        EXPECT_TRUE(busy);
    EXPECT_EQ(beam->refreshes - beamBefore, 1);
    EXPECT_EQ(column->refreshes - before, 1);   // it takes from the beam
    EXPECT_EQ(page->refreshes - pageBefore, 0); // the text page takes nothing
    EXPECT_TRUE(beam->Edited());
    EXPECT_TRUE(column->Edited());
    EXPECT_EQ(port.calls.front(), QStringLiteral("contentChanged"));

    // A missing item: the viewer is still marked, nothing is refreshed.
    port.calls.clear();
    const int beamRefreshes = beam->refreshes;
    ItemChanged(9);
    EXPECT_EQ(port.calls, (std::vector<QString>{"contentChanged"}));
    EXPECT_EQ(beam->refreshes, beamRefreshes);
}

// Gating: the project-manager list is not filled while closing, rebuild requests are dropped
// while busy or loading, and show requests are ignored while an edit is requested.
TEST_F(ProjectMessages, GatedMessages)
{
    MsgStringList lines;
    lines.Add(QStringLiteral("kept"));
    flags.ExitPending = true;
    SendToMain(Msg::wmFillPrjMgrList, 0, ObjectResult(&lines));
    EXPECT_EQ(lines.Strings, QStringList{QStringLiteral("kept")});
    flags.ExitPending = false;

    struct Row {
        bool busy, loading, forwarded;
    };
    for (const Row& r : {Row{false, false, true}, Row{true, false, false}, Row{false, true, false},
                         Row{true, true, false}}) {
        flags.Busy = r.busy;
        flags.Loading = r.loading;
        port.calls.clear();
        SendToMain(Msg::wmPrjMgrUpdate, 8504);
        EXPECT_EQ(port.count(QStringLiteral("prjMgrUpdate 8504")), r.forwarded ? 1 : 0)
            << r.busy << r.loading;
    }
    flags = MainFlags{};

    port.editRequested = true;
    SendToMain(Msg::wmShowItem, 1, 0);
    EXPECT_EQ(beam->disps, 0);
    port.editRequested = false;
    SendToMain(Msg::wmShowItem, 1, 0);
    EXPECT_EQ(beam->disps, 1);
}

// View 4 on an item that is not a beam (a stand-alone splice's drawing asks for its splice's
// calculation so) shows the item's own report. Views 3 and 4 show the beam named, not the active
// item: an editor kept on its beam while another item's window is active brought that item's
// openings or splice forward after an Apply. The splice action acts on the active item, so a beam
// that is not active shows its steel view first.
TEST_F(ProjectMessages, ShowItemViews)
{
    struct Row {
        MsgParam item, view;
        bool beamActive;
        int disps, stlDisps;
        const char* call;
    };
    const Row rows[] = {
        {1, 0, false, 1, 0, nullptr}, {1, 1, false, 0, 1, nullptr},  {1, 2, false, 0, 1, nullptr},
        {1, 3, false, 0, 0, nullptr}, {1, 4, false, 0, 1, "splice"}, {1, 4, true, 0, 0, "splice"},
        {1, 7, false, 1, 0, nullptr}, {2, 4, true, 1, 0, nullptr},   {2, 3, false, 0, 0, nullptr},
        {9, 0, false, 0, 0, nullptr},
    };
    MsgParam openingsOf = -1;
    link.setHandler(Msg::wmShowBeamOpenings, [&](MsgParam w, MsgParam) {
        openingsOf = w;
        return MsgResult{0};
    });
    port.hasChildren = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.item << " view " << r.view << (r.beamActive ? ", beam active" : ""));
        auto* item = r.item == 1 ? beam : r.item == 2 ? column : nullptr;
        const int d = item ? item->disps : 0, s = item ? item->stlDisps : 0;
        port.activeTag = r.beamActive ? beam->WinNo() : column->WinNo();
        port.calls.clear();
        openingsOf = -1;
        SendToMain(Msg::wmShowItem, r.item, r.view);
        if (item) {
            EXPECT_EQ(item->disps - d, r.disps);
            EXPECT_EQ(item->stlDisps - s, r.stlDisps);
        }
        EXPECT_EQ(openingsOf, r.item == 1 && r.view == 3 ? 1 : -1);
        EXPECT_EQ(port.calls.size(), r.call ? 1u : 0u);
    }
}

TEST_F(ProjectMessages, TextPages)
{
    auto* tp = dynamic_cast<MsgFakeTextPage*>(page);
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(TextPageLines(3), &tp->text);
    EXPECT_EQ(TextPageLines(1), nullptr); // a beam
    EXPECT_EQ(TextPageLines(9), nullptr);

    EXPECT_FALSE(TextPageLinkLines(3));
    SetTextPageLinkLines(3, true);
    EXPECT_TRUE(TextPageLinkLines(3));
    SendToMain(Msg::wmSetTextPageLinkLines, 3, 2); // only 1 links
    EXPECT_FALSE(TextPageLinkLines(3));
    EXPECT_EQ(SendToMain(Msg::wmGetTextPageLinkLines, 0), 0);

    // Saving marks the project changed in every case, also for an item that is no user text page.
    SaveTextPage(3);
    EXPECT_EQ(tp->saved, 1);
    EXPECT_TRUE(session.Modified);
    SetProjectModified(session, port, false);
    SaveTextPage(9);
    EXPECT_TRUE(session.Modified);

    // Converting acts on the active item.
    SendToMain(Msg::wmConvertTextPage);
    EXPECT_EQ(tp->converted, 0); // no child window
    port.hasChildren = true;
    port.activeTag = -(page->WinNo());
    SendToMain(Msg::wmConvertTextPage);
    EXPECT_EQ(tp->converted, 1);
    port.activeTag = beam->WinNo() + 2; // the beam's analysis window
    SendToMain(Msg::wmConvertTextPage);
    EXPECT_EQ(tp->converted, 1);
}

TEST_F(ProjectMessages, OpenProjectAndActions)
{
    port.recent = {QStringLiteral("/jobs/a.vt7"), QStringLiteral("/jobs/b.vt7")};
    for (MsgParam n : {0, 1, 2, 3, -1})
        PostToMain(Msg::wmOpenProject, n);
    QCoreApplication::processEvents();
    EXPECT_EQ(port.calls,
              (std::vector<QString>{"open ", "open /jobs/a.vt7", "open /jobs/b.vt7", "open ", "open "}));

    port.calls.clear();
    for (Msg id : {Msg::wmNewProject, Msg::wmSaveProject, Msg::wmShowProjectDetails, Msg::wmAddEndPlateConn,
                   Msg::wmAddFinPlateConn, Msg::wmAddAngleCleatConn})
        SendToMain(id);
    EXPECT_EQ(port.calls, (std::vector<QString>{"fileNew", "fileSave", "projectDetails",
                                                QStringLiteral("add %1").arg(EndPlate),
                                                QStringLiteral("add %1").arg(FinPlate),
                                                QStringLiteral("add %1").arg(WebCleat)}));
}

TEST_F(ProjectMessages, CatalogueLinks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Mill Road.vt7"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    SendStrToMain(Msg::wmCatalogueLink, 0, QStringLiteral("file://") + file + QStringLiteral("  "));
    EXPECT_EQ(port.calls, (std::vector<QString>{"closeTag 16", "open " + file}));

    port.calls.clear();
    SendStrToMain(Msg::wmCatalogueLink, 0,
                  QStringLiteral("file://") + dir.filePath(QStringLiteral("gone.vt7")));
    SendStrToMain(Msg::wmCatalogueLink, 0, QStringLiteral("file://") + dir.path()); // a folder
    EXPECT_TRUE(port.calls.empty());

    SendStrToMain(Msg::wmCatalogueLink, 0, QStringLiteral("File mask:/jobs/*.vt7"));
    SendStrToMain(Msg::wmCatalogueLink, 0, QStringLiteral("File mask:  <e> "));
    EXPECT_EQ(port.calls, (std::vector<QString>{"catalogue"}));
    EXPECT_EQ(PeekMsgStr(), QString());
}

TEST_F(ProjectMessages, ScripterVarsAndItemIds)
{
    struct Scope : ScriptScope {
        int added = 0;
        void addConstant(const QString&, const QVariant&) override { ++added; }
        void addVariable(const QString&, QString*) override { ++added; }
    } scope;
    // No scope: nothing happens.
    EXPECT_EQ(SendToMain(Msg::wmSetScripterVars, 1, 0), 0);
    SetScripterVars(0, scope); // the first beam
    const int added = scope.added;
    EXPECT_GT(added, 0);
    SetScripterVars(9, scope); // no such item: nothing
    EXPECT_EQ(scope.added, added);

    EXPECT_EQ(SendToMain(Msg::wmAssignItemIds), 0);
    for (int i = 0; i < items.ItemCount(); ++i)
        EXPECT_GT(items.GetItem(i)->StoredUniqueId(), 0);
}

// A handler whose work throws shows the standard box naming the message and answers "none".
TEST_F(ProjectMessages, HandlerFailuresAreShownAndAnswerNone)
{
    RegisterGuarded(link, Msg::wmGetItemWinNo, 0,
                    [](MsgParam, MsgParam) -> MsgResult { throw std::runtime_error("list damaged"); });
    EXPECT_EQ(SendToMain(Msg::wmGetItemWinNo, 1), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("wmGetItemWinNo error: list damaged"));
}

} // namespace
