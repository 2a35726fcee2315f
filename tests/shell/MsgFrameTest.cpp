// The frame of the main-window messages: the index (every id without a handler answers 0), the
// window-menu command table, the finders, the lists of earlier items and the order of posts.
#include "MsgTestFixture.h"

#include "core/MsgStringList.h"
#include "shell/MsgFinders.h"
#include "shell/MsgRunCommand.h"

#include <QCoreApplication>

#include <set>

using namespace vt;
using namespace vt::test;

namespace
{

TEST(MsgIndex, EveryIdWithoutAHandlerAnswersZero)
{
    MainLink bare;
    MainLink::setCurrent(&bare);
    for (const MsgInfo& info : kMsgIndex) {
        EXPECT_EQ(SendToMain(info.id, 1, 2), 0) << info.name;
        EXPECT_EQ(SendToMainFloat(info.id, 1, 2), 0.0f) << info.name;
    }
    MainLink::setCurrent(nullptr);
}

class MsgIndexWithHandlers : public MsgFixture
{
};

// With the data handlers registered, the ids that nothing handles still answer 0, and only ids
// the main window handles have a data handler.
TEST_F(MsgIndexWithHandlers, OnlyMainWindowIdsAreHandled)
{
    make(whStlBeam, QStringLiteral("B1"));
    int handled = 0;
    for (const MsgInfo& info : kMsgIndex) {
        SCOPED_TRACE(std::string(info.name));
        const bool mainWindow =
            info.handler == MsgHandler::MainWindow || info.handler == MsgHandler::MainWindowAndProjectManager;
        if (!mainWindow) {
            EXPECT_FALSE(link.hasHandler(info.id));
            EXPECT_EQ(SendToMain(info.id, 1, 0), 0);
        }
        handled += link.hasHandler(info.id) ? 1 : 0;
    }
    EXPECT_GT(handled, 0);
    // The project and item messages the window side has nothing to do with are all answered here.
    for (Msg id : {Msg::wmGetItem,
                   Msg::wmGetCalcItem,
                   Msg::wmGetItemType,
                   Msg::wmGetItemWinNo,
                   Msg::wmGetItemCaption,
                   Msg::wmGetItemPrtPrjOps,
                   Msg::wmSetPrintPrjOps,
                   Msg::wmSetItemType,
                   Msg::wmItemChanged,
                   Msg::wmSetScripterVars,
                   Msg::wmAssignItemIds,
                   Msg::wmFillPrjMgrList,
                   Msg::wmGetPrjMgrLines,
                   Msg::wmListAllItems,
                   Msg::wmGetPrjMgrLineAt,
                   Msg::wmGetClipboardItemName,
                   Msg::wmCopyItem,
                   Msg::wmCutItem,
                   Msg::wmPasteItem,
                   Msg::wmDuplicateItem,
                   Msg::wmMoveItemDown,
                   Msg::wmMoveItemUp,
                   Msg::wmProjectChanged,
                   Msg::wmProjectSaved,
                   Msg::wmClearProjectName,
                   Msg::wmGetProjectFileName,
                   Msg::wmGetProjectFilePath,
                   Msg::wmGetProjectFieldValue,
                   Msg::wmGetProjectFieldName,
                   Msg::wmShowProjectDetails,
                   Msg::wmGetProgramTitle,
                   Msg::wmGetProgramRelease,
                   Msg::wmSaveProject,
                   Msg::wmNewProject,
                   Msg::wmOpenProject,
                   Msg::wmCatalogueLink,
                   Msg::wmAddEndPlateConn,
                   Msg::wmAddFinPlateConn,
                   Msg::wmAddAngleCleatConn,
                   Msg::wmGetTextPageLines,
                   Msg::wmGetTextPageLinkLines,
                   Msg::wmSetTextPageLinkLines,
                   Msg::wmSaveTextPage,
                   Msg::wmConvertTextPage,
                   Msg::wmRunCommand})
        EXPECT_TRUE(link.hasHandler(id)) << MsgName(id).toStdString();
    // Sent by the embedded-document page reader, but the main window has no handler for it.
    EXPECT_FALSE(link.hasHandler(Msg::wmOLEPageNoObject));
}

// The command table as the window menus use it: every command id is a message id of the index,
// and each maps to its action.
TEST(RunCommandTable, CommandIdsAreMessageIdsAndMapToTheirActions)
{
    std::set<int> ids;
    for (const MsgInfo& info : kMsgIndex)
        ids.insert(static_cast<int>(info.id));
    std::set<int> seen;
    for (const RunCommandEntry& e : kRunCommands) {
        EXPECT_TRUE(seen.insert(e.command).second) << "twice: " << e.command;
        const bool plainCommand = e.command == 2290 || e.command == 2308 || e.command == 2339 ||
                                  e.command == 2345 || e.command == 2346 || e.command == 2350;
        EXPECT_EQ(ids.count(e.command) == 1, !plainCommand) << e.command;
        if (e.action == CommandAction::RunHandler) {
            EXPECT_EQ(static_cast<int>(e.message), e.command);
        }
    }
    struct Row {
        int command;
        CommandAction action;
        ToolButton button;
    };
    const Row rows[] = {
        {2084, CommandAction::EditAction, ToolButton::Print},
        {2290, CommandAction::ClickButton, ToolButton::Print},
        {2308, CommandAction::RereadUserText, ToolButton::Print},
        {2311, CommandAction::SaveUserTextAs, ToolButton::Print},
        {2339, CommandAction::ClickButton, ToolButton::BMSFDiagram},
        {2345, CommandAction::ClickButton, ToolButton::LoadDiagram},
        {2346, CommandAction::ClickButton, ToolButton::ShowLoads},
        {2350, CommandAction::ClickButton, ToolButton::ShowSteel},
        {2361, CommandAction::ClickButton, ToolButton::SteelCheck},
        {2362, CommandAction::PostTileAll, ToolButton::Print},
    };
    for (const Row& r : rows) {
        const auto e = FindRunCommand(r.command);
        ASSERT_TRUE(e) << r.command;
        EXPECT_EQ(e->action, r.action) << r.command;
        if (r.action == CommandAction::ClickButton) {
            EXPECT_EQ(e->button, r.button) << r.command;
        }
    }
    static_assert(FindRunCommand(2073)->message == Msg::wmConvertTextPage);
    static_assert(FindRunCommand(2353)->message == Msg::wmToggleDetails);
    static_assert(!FindRunCommand(2300));
    static_assert(!FindRunCommand(0));
    EXPECT_EQ(std::size(kRunCommands), 28u);
}

class RunCommandDispatch : public MsgFixture
{
};

TEST_F(RunCommandDispatch, RunsHandlersClicksButtonsAndPostsTileAll)
{
    std::vector<std::pair<int, MsgParam>> ran;
    for (Msg id : {Msg::wmCopyViewerText, Msg::wmToggleDetails, Msg::wmTileAll, Msg::wmSaveTextPage})
        link.setHandler(id, [&ran, id](MsgParam w, MsgParam) {
            ran.push_back({static_cast<int>(id), w});
            return MsgResult{5};
        });
    EXPECT_EQ(SendToMain(Msg::wmRunCommand, 2077, 140), 0);
    EXPECT_EQ(SendToMain(Msg::wmRunCommand, 2353, -140), 0);
    SendToMain(Msg::wmRunCommand, 2290);
    SendToMain(Msg::wmRunCommand, 2084);
    SendToMain(Msg::wmRunCommand, 2300); // not a command
    SendToMain(Msg::wmRunCommand, 9999);
    SendToMain(Msg::wmRunCommand, 2311); // no active user text page: nothing, and never wmSaveTextPage
    EXPECT_EQ(ran, (std::vector<std::pair<int, MsgParam>>{{2077, 0}, {2353, 0}}));
    EXPECT_EQ(port.calls, (std::vector<QString>{"click 0", "edit"}));

    SendToMain(Msg::wmRunCommand, 2362);
    EXPECT_EQ(ran.size(), 2u); // posted: not yet
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.back(), (std::pair<int, MsgParam>{static_cast<int>(Msg::wmTileAll), 8849}));
}

TEST_F(RunCommandDispatch, UserTextCommandsActOnTheActiveUserTextPage)
{
    auto* page = dynamic_cast<MsgFakeTextPage*>(make(UTP, QStringLiteral("Notes")));
    ASSERT_NE(page, nullptr);
    auto* beam = make(whStlBeam, QStringLiteral("B2"));
    port.activeUserText = beam; // a viewer whose item is no text page
    SendToMain(Msg::wmRunCommand, 2308);
    SendToMain(Msg::wmRunCommand, 2311);
    EXPECT_EQ(beam->disps, 0);

    port.activeUserText = page;
    SendToMain(Msg::wmRunCommand, 2308);
    EXPECT_EQ(page->reread, 1);
    EXPECT_EQ(page->disps, 1);
    SendToMain(Msg::wmRunCommand, 2311);
    EXPECT_EQ(page->savedAs, 1);
    EXPECT_EQ(page->saved, 0);
}

// Posted messages run after the current step, in the order they were posted.
TEST_F(MsgIndexWithHandlers, PostsArriveAfterTheCurrentStepInOrder)
{
    std::vector<MsgParam> order;
    link.setHandler(Msg::wmStatusTotal, [&](MsgParam w, MsgParam) {
        order.push_back(w);
        return MsgResult{0};
    });
    link.setHandler(Msg::wmStartupReady, [&](MsgParam, MsgParam) {
        PostToMain(Msg::wmStatusTotal, 1);
        PostToMain(Msg::wmStatusTotal, 2);
        order.push_back(0); // still inside the step
        return MsgResult{0};
    });
    SendToMain(Msg::wmStartupReady);
    PostToMain(Msg::wmStatusTotal, 3);
    EXPECT_EQ(order, std::vector<MsgParam>{0});
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<MsgParam>{0, 1, 2, 3}));
}

// An error in the recalculation an editor's Apply starts (wmItemChanged) fails the item with the
// error as its reason, told once for the whole chain; the items after it are still recalculated
// and nothing escapes the message. Applied again once the cause is gone, the item is designed.
TEST_F(MsgIndexWithHandlers, ItemChangedWhoseRecalculationThrowsFailsTheItem)
{
    make(whStlBeam, QStringLiteral("A"));
    MsgFakeItem* b = make(whStlBeam, QStringLiteral("B"));
    MsgFakeItem* c = make(whStlBeam, QStringLiteral("C"), {2});
    b->failRefresh = true;
    const int cBefore = c->refreshes;
    prompts.shown.clear();
    EXPECT_NO_THROW(SendToMain(Msg::wmItemChanged, 2));
    EXPECT_TRUE(b->MemberFails());
    EXPECT_EQ(b->FailMsg(0),
              QStringLiteral("Member fails: Calculation: stopped with an error (refresh of B failed)"));
    EXPECT_GT(c->refreshes, cBefore);
    int errors = 0;
    for (const auto& shown : prompts.shown)
        if (shown.title == QStringLiteral("Error")) {
            ++errors;
            EXPECT_EQ(shown.text, QStringLiteral("Item changed error: Item 2: refresh of B failed"));
        }
    EXPECT_EQ(errors, 1);

    b->failRefresh = false;
    prompts.shown.clear();
    SendToMain(Msg::wmItemChanged, 2);
    EXPECT_FALSE(b->MemberFails());
    for (const auto& shown : prompts.shown)
        EXPECT_NE(shown.title, QStringLiteral("Error")) << qPrintable(shown.text);
}

// Finders: the last matching form wins; window numbers compared by absolute value.
TEST(MsgFinders, FormsAndWindows)
{
    const std::vector<FormRef> forms = {{11, "TProjectManager"},
                                        {12, "TVTBeamEditDlg"},
                                        {13, "TTextEditor"},
                                        {14, "TVTBeamEditDlg"},
                                        {15, "TProjectManager"}};
    EXPECT_EQ(FindLastForm(forms, "TVTBeamEditDlg"), 14);
    EXPECT_EQ(FindLastForm(forms, "TTextEditor"), 13);
    EXPECT_EQ(FindLastForm(forms, "TConnEditDlg"), 0);
    EXPECT_EQ(FindFirstForm(forms, "TProjectManager"), 11);
    EXPECT_EQ(FindLastForm({}, "TTextEditor"), 0);

    const std::vector<ChildRef> children = {
        {1, 140, ChildKind::ReportViewer}, {2, -160, ChildKind::ReportViewer},
        {3, 141, ChildKind::ConnDrawing},  {4, 140, ChildKind::HTMLPage},
        {5, 180, ChildKind::OLEPage},      {6, -140, ChildKind::ReportViewer},
        {7, 146, ChildKind::Diagram},      {8, 0, ChildKind::ReportViewer},
        {9, 200, ChildKind::ReportViewer}, {10, 200, ChildKind::HTMLPage}};
    struct Row {
        int winNo;
        MsgResult itemWindow;
        MsgResult viewer;
    };
    const Row rows[] = {
        {140, 6, 6},  // the last viewer with |Tag| 140; the HTML page is not an item window
        {-140, 6, 6}, // asked negative
        {160, 2, 2},  // a negative Tag still found
        {141, 3, 0},  // a connection drawing: found, but it is no viewer
        {180, 5, 0},  // an embedded-document page
        {146, 0, 0},  // diagram windows are never found
        {200, 9, 0},  // searching back from the last, the HTML page comes first and stops the search
        {0, 0, 0},    // a window about to be freed (Tag 0) is not found
        {999, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FindItemWindow(children, r.winNo), r.itemWindow) << r.winNo;
        const ChildRef* v = FindViewerToFront(children, r.winNo);
        EXPECT_EQ(v ? v->handle : 0, r.viewer) << r.winNo;
    }
}

class ListsBefore : public MsgFixture
{
};

TEST_F(ListsBefore, ItemsBeforeAGivenOne)
{
    make(whStlBeam, QStringLiteral("B1"));
    make(whStlCol, QStringLiteral("C1"));
    make(whLdOnlyBeam, QStringLiteral("B2"));
    make(UTP, QStringLiteral("T"));
    make(whStlBeam, QStringLiteral("B3"));
    const auto beams = [](const TBaseItem& i) { return IsBeamItem(&i); };
    const auto any = [](const TBaseItem&) { return true; };
    struct Row {
        int itemNo;
        bool belowOnly;
        bool beamsOnly;
        std::vector<MsgParam> expected;
    };
    const Row rows[] = {
        {4, true, true, {1, 3}}, // stops after item 4
        {3, true, true, {1}},    // the item itself is left out
        {1, true, true, {}},
        {9, true, true, {1, 3, 5}}, // no such item: all of them
        {0, true, true, {}},        // below 0: none
        {0, false, false, {1, 2, 3, 4, 5}},
        {2, false, false, {1}},
    };
    MsgStringList out;
    out.Add(QStringLiteral("stale"));
    for (const Row& r : rows) {
        ListItemsBefore(items, r.itemNo, r.beamsOnly ? std::function<bool(const TBaseItem&)>(beams) : any,
                        r.belowOnly, out);
        EXPECT_EQ(out.Objects, r.expected) << r.itemNo;
        ASSERT_EQ(out.Strings.size(), static_cast<qsizetype>(r.expected.size()));
        for (std::size_t k = 0; k < r.expected.size(); ++k)
            EXPECT_EQ(out.Strings[static_cast<qsizetype>(k)],
                      items.ItemId(static_cast<int>(r.expected[k]))->PrjMgrLine());
    }
}

TEST_F(ListsBefore, ActiveItemFollowsTheActiveWindow)
{
    auto* b1 = make(whStlBeam, QStringLiteral("B1"));
    auto* c1 = make(whStlCol, QStringLiteral("C1"));
    port.activeTag = b1->WinNo();
    EXPECT_EQ(ActiveItem(items, port), nullptr); // no child window
    port.hasChildren = true;
    EXPECT_EQ(ActiveItem(items, port), b1);
    port.activeTag = -(c1->WinNo() + 7); // the column's seventh window, negative Tag
    EXPECT_EQ(ActiveItem(items, port), c1);
    port.activeTag = 17; // the print-project list belongs to no item
    EXPECT_EQ(ActiveItem(items, port), nullptr);
}

} // namespace
