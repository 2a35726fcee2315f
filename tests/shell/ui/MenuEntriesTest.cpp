// Menu entries and keys that used to do nothing, on the shipped sample project in the main
// window as the program builds it (every item kind and window port), on the offscreen platform:
// each either works or tells the user why it cannot.

#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnEditDlg.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "pages/ui/TextPageWindows.h"
#include "printing/ui/Printing.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/EPSpliceEditDlg.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelViewers.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace
{

class MenuEntries : public test::ProgramWindows
{
protected:
    MenuEntries()
    {
        freshSettings(ScreenSize{1400, 1000});
        openProgram(ItemWindows::AllButEmbedded);
    }
    ~MenuEntries() override { closeProgram(); }

    // Back to the project as opened: no child window, no editor.
    void reset()
    {
        win->Children().CloseEditors();
        settle();
        win->Children().CloseAll();
        settle();
    }

    test::FakeClock clock;
    test::RecordingPrompts prompts;
    test::ModalCanceller modals{test::ModalCanceller::Print::Accept};
};

} // namespace

namespace
{

// Project > "... Script Page": the item list makes no script page, and the entry says so, as the
// other entries this version lacks do, instead of doing nothing.
TEST_F(MenuEntries, ScriptPageEntrySaysItIsNotAvailable)
{
    ASSERT_TRUE(ok);
    const int items = GetItemList().ItemCount();
    // The project manager's selection stays where the user left it (no page was added).
    item(3)->Disp(true);
    settle();
    TProjectManager* pm = GetProjectManager();
    ASSERT_NE(pm, nullptr);
    ASSERT_EQ(pm->SelIndex(), 2);
    prompts.shown.clear();
    win->Actions().Action(QStringLiteral("acProjectAddScriptPage"))->trigger();
    settle();
    EXPECT_EQ(GetItemList().ItemCount(), items);
    EXPECT_EQ(pm->SelIndex(), 2);
    EXPECT_FALSE(win->Modified());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, test::RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Script Page"));
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Not available in this version"));
}

// Alt+E in a drawing or diagram window edits the window's item, as it does in the item's report
// window; the toolbar's Edit is offered there too.
TEST_F(MenuEntries, AltEInADrawingWindowEditsItsItem)
{
    ASSERT_TRUE(ok);
    struct Row {
        const char* name;
        int item;
        std::function<void()> open;
        std::function<int()> editedItem;
    };
    const auto beamEditor = [] { return CurrentBeamEditor() ? CurrentBeamEditor()->ItemId() : 0; };
    const Row rows[] = {
        {"connection drawing", 8, [] { SendToMain(Msg::wmDrawActiveConn); },
         [] { return CurrentConnEditor() ? CurrentConnEditor()->ItemId() : 0; }},
        {"splice drawing", 14, [this] { win->Actions().Action(QStringLiteral("acItemSplice"))->trigger(); },
         [] { return CurrentEPSpliceEditor() ? CurrentEPSpliceEditor()->ItemId() : 0; }},
        {"column section drawing", 7,
         [this] {
             auto* v = qobject_cast<TViewer*>(active());
             ASSERT_NE(v, nullptr);
             for (QAction* a : v->ItemMenu()->actions())
                 if (a->text() == QStringLiteral("&Draw section"))
                     a->trigger();
         },
         [] { return CurrentColumnEditor() ? CurrentColumnEditor()->ItemId() : 0; }},
        {"loading diagram", 2, [this] { win->Actions().Action(QStringLiteral("acItemLoadDiag"))->trigger(); },
         beamEditor},
        {"BM and SF diagram", 5,
         [this] { win->Actions().Action(QStringLiteral("acItemBMSFDiag"))->trigger(); }, beamEditor},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        reset();
        item(r.item)->Disp(true);
        settle();
        r.open();
        settle();
        QMdiSubWindow* w = active();
        ASSERT_TRUE(IsDrawingWindow(w) || IsChartWindow(w));
        EXPECT_TRUE(win->Actions().Action(QStringLiteral("acItemEdit"))->isEnabled());
        QAction* key = nullptr;
        for (QAction* a : w->actions())
            if (a->shortcut() == QKeySequence(QStringLiteral("Alt+E")))
                key = a;
        ASSERT_NE(key, nullptr) << "no Alt+E in the window";
        EXPECT_EQ(key->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        key->trigger();
        settle();
        EXPECT_EQ(r.editedItem(), r.item);
    }
}

// "Show supporting beam/column" of a connection whose support is given by its section says so.
TEST_F(MenuEntries, ShowSupportOfASectionSaysItIsASection)
{
    ASSERT_TRUE(ok);
    auto* conn = dynamic_cast<TBaseConnect*>(item(8));
    ASSERT_NE(conn, nullptr);
    ASSERT_EQ(conn->Data.SupportNo, 0);
    ASSERT_FALSE(conn->Data.SupportSecName.trimmed().isEmpty());
    reset();
    conn->Disp(true);
    settle();
    SendToMain(Msg::wmDrawActiveConn);
    settle();
    auto* drawing = qobject_cast<TConnDwgForm*>(active());
    ASSERT_NE(drawing, nullptr);
    for (QMenu* menu : {drawing->DrawingMenu(), drawing->PopupMenu()}) {
        QAction* show = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Show supporting beam/column"))
                show = a;
        ASSERT_NE(show, nullptr);
        prompts.shown.clear();
        show->trigger();
        settle();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, test::RecordingPrompts::Shown::Flash);
        EXPECT_EQ(prompts.shown[0].text, QStringLiteral("The support is a section (") +
                                             conn->Data.SupportSecName.trimmed() +
                                             QStringLiteral("), not an item of this project"));
        EXPECT_EQ(active(), drawing) << "no other window shown";
    }
}

// After a restart (no file written by this run) a report window's Print proposes a PDF file in the
// project's folder, not in the home folder.
TEST_F(MenuEntries, PrintProposesTheProjectFolderAfterAStart)
{
    ASSERT_TRUE(ok);
    reset();
    ProgramPrinter().setOutputFileName(QString());
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(ProgramPrinter().outputFileName().isEmpty());
    item(4)->Disp(true);
    settle();
    win->Actions().Action(QStringLiteral("acFilePrint"))->trigger();
    settle();
    const QFileInfo written(ProgramPrinter().outputFileName());
    EXPECT_EQ(written.absolutePath(), QFileInfo(copy).absolutePath());
    EXPECT_GT(written.size(), 1000);
}

} // namespace
