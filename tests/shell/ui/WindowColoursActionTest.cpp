// Configuration > Window Colours on a main window with plain child windows: what OK and Cancel
// store, which messages follow, and that the item windows are tiled again after OK only.
#include "shell/ui/WindowColoursAction.h"

#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/WinColourDlg.h"
#include "fakes/RecordingPrompts.h"
#include "project/ItemList.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/WindowHandlers.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class WindowColoursAction : public ::testing::Test
{
protected:
    WindowColoursAction()
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setUnitStartValues({1600, 900});
        Settings().setViewerColourStartValues();
        splitter = new QSplitter(&win);
        auto* panel = new QWidget(splitter);
        area = new QMdiArea(splitter);
        win.setCentralWidget(splitter);
        toolbar = win.addToolBar(QStringLiteral("Main"));
        children = std::make_unique<ChildWindows>(&win, area, splitter, panel, items);
        actions = new MainActions(&win, toolbar, *children, items, MainActionHooks{});
        MainLink::setCurrent(&link);
        RegisterWindowHandlers(link, *children, *actions);
        // Count the tiling (then run it) and the saving of the settings.
        const MainLink::Handler tile = link.handler(Msg::wmTileAll);
        link.setHandler(Msg::wmTileAll, [this, tile](MsgParam w, MsgParam l) {
            ++tiled;
            return tile(w, l);
        });
        link.setHandler(Msg::wmSaveWindowSettings, [this](MsgParam, MsgParam) -> MsgResult {
            ++saved;
            return 0;
        });
        win.resize(900, 700);
        win.show();
    }
    ~WindowColoursAction() override { MainLink::setCurrent(nullptr); }

    // Triggers the menu action with the dialog answered by `answer`, then lets posted messages run.
    void run(std::function<void(ui::TWinColorDialog*)> answer)
    {
        // Closing the editors lets queued events run, so wait for the dialog to be the modal one.
        bool shown = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &win, [&] {
            auto* d = qobject_cast<ui::TWinColorDialog*>(QApplication::activeModalWidget());
            if (d == nullptr)
                return;
            poll.stop();
            shown = true;
            EXPECT_EQ(tiled, 0) << "not tiled while the dialog is open";
            answer(d);
        });
        poll.start();
        QTimer::singleShot(5000, &win, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        actions->Action(QStringLiteral("acConfigColors"))->trigger();
        poll.stop();
        EXPECT_TRUE(shown);
        QCoreApplication::processEvents();
    }

    static int normalFontColour()
    {
        QFont f;
        int colour = -1;
        ApplySettingFont(cfgNormalFont, &f, &colour);
        return colour;
    }

    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    TItemList items{registry};
    QMainWindow win;
    QSplitter* splitter = nullptr;
    QMdiArea* area = nullptr;
    QToolBar* toolbar = nullptr;
    std::unique_ptr<ChildWindows> children;
    MainActions* actions = nullptr;
    MainLink link;
    int tiled = 0;
    int saved = 0;
};

TEST_F(WindowColoursAction, OkAfterDarkDefaultsStoresRefitsSavesAndTiles)
{
    SetSettingFont(cfgNormalFont, QFont(QStringLiteral("Tahoma"), 11), 0x501010);
    const QSize size = win.size();
    run([](ui::TWinColorDialog* d) {
        d->darkDefaultsButton()->click();
        d->okButton()->click();
    });
    EXPECT_EQ(SettingColor(cfgColourBeamLoads), 0x300018);
    // The dark set wants light report text.
    EXPECT_EQ(normalFontColour(), 0xFFD8D8);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(tiled, 1);
    EXPECT_EQ(win.size(), size) << "the refit gives the main window its size back";
    EXPECT_TRUE(prompts.shown.empty());
}

// Cancel changes nothing: no colour stored, nothing saved, and the windows are not tiled again
// (tiling closed every window and placed the first twelve anew).
TEST_F(WindowColoursAction, CancelStoresSavesAndTilesNothing)
{
    auto* child = new QMdiSubWindow;
    child->setWidget(new QWidget);
    area->addSubWindow(child);
    child->setGeometry(37, 23, 311, 207);
    child->show();
    const int beamLoads = SettingColor(cfgColourBeamLoads);
    run([](ui::TWinColorDialog* d) {
        d->darkDefaultsButton()->click();
        d->cancelButton()->click();
    });
    EXPECT_EQ(SettingColor(cfgColourBeamLoads), beamLoads);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(tiled, 0);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first()->geometry(), QRect(37, 23, 311, 207));
}

// No help file is installed here: Help goes to the help viewer, which says so.
TEST_F(WindowColoursAction, HelpButtonAsksTheHelpViewer)
{
    run([](ui::TWinColorDialog* d) {
        EXPECT_TRUE(d->helpButton()->isEnabled());
        d->helpButton()->click();
        d->reject();
    });
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Help file not found"));
}

} // namespace
