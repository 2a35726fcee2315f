// A connection's drawing window in the main window on the offscreen platform: opened from the item
// (an open window is reused), its bounds kept as the item's drawing-window rectangle, copy and save
// as JPEG with a scripted file dialog, Expand, and the refusal of a channel member.

#include "connections/ui/ConnDwgForm.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/FileOps.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ViewerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "platform/Jpeg.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "shell/ui/MainWin.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class LoadedMainWin : public MainWin
{
public:
    using MainWin::MainWin;

protected:
    bool SectionsLoaded() const override { return true; }
};

class ConnDwgWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        if (!SteelCatalogue().SteelLoaded())
            LoadSteelDataFile(sections);
        Settings() = SettingsStore{};
        Settings().setLoadTimeStartValues(ScreenSize{1200, 900});
        Settings().setUnitStartValues(ScreenSize{1200, 900});
        Flags() = MainFlags{};
        RegisterConnectionKinds(ItemKinds());
        MainWinEnv env;
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        win = std::make_unique<LoadedMainWin>(env);
        conns = std::make_unique<ConnViewerPort>(win->MdiArea());
        SetConnWindowPort(conns.get());
        win->resize(1200, 900);
        win->show();
        // 254x146x31 UB to the flange of a 203x203x46 UC in cleats, sections chosen by name.
        conn = dynamic_cast<TBaseConnect*>(GetItemList().CreateItem(WebCleat));
        ASSERT_NE(conn, nullptr);
        conn->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        conn->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        conn->Data.ConnTo = cnStnFlange;
        conn->Data.ConnLoad = 100;
        conn->Refresh(0);
    }
    void TearDown() override
    {
        win->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        SetConnWindowPort(nullptr);
        GetItemList().ZapItems();
        conns.reset();
        win.reset();
    }
    int DrawingWindows() const
    {
        int n = 0;
        for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
            n += qobject_cast<TConnDwgForm*>(w) ? 1 : 0;
        return n;
    }
    TConnDwgForm* Open()
    {
        conn->Draw();
        QApplication::processEvents();
        return FindConnDwgForm(win->MdiArea(), conn->WinNo() + 1);
    }

    test::FakeClock clock;
    test::RecordingPrompts prompts;
    std::unique_ptr<LoadedMainWin> win;
    std::unique_ptr<ConnViewerPort> conns;
    TBaseConnect* conn = nullptr;
};

TEST_F(ConnDwgWindow, OpeningFromTheItemReusesAnOpenWindow)
{
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->property("Tag").toInt(), conn->WinNo() + 1);
    EXPECT_EQ(f->property("Content").toInt(), static_cast<int>(vcConnDwg));
    EXPECT_EQ(f->windowTitle(), conn->GetCaption());
    f->showMinimized();
    EXPECT_EQ(Open(), f);
    EXPECT_EQ(DrawingWindows(), 1);
    EXPECT_FALSE(f->isMinimized());
    // The drawing window's item is the connection: Edit and the toggle work on it.
    EXPECT_EQ(GetItemList().ItemWithWinNo(f->Tag()), conn);
}

TEST_F(ConnDwgWindow, ResizingStoresTheDrawingWindowRectangle)
{
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    // Bounds inside the part of the (800 x 600 offscreen) screen that the document area shows, so
    // that fitting the window to its monitor when it opens again leaves them as they are.
    f->setGeometry(20, 30, 260, 300);
    QApplication::processEvents();
    const TItemRect& r = conn->DwgWinRect();
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 260);
    EXPECT_EQ(r.bottom - r.top, 300);
    // The next window opens with those bounds.
    f->close();
    QApplication::processEvents();
    TConnDwgForm* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->geometry(), QRect(20, 30, 260, 300));
}

TEST_F(ConnDwgWindow, CopyPutsAPictureOfTheClientSizeOnTheClipboard)
{
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    f->resize(600, 450);
    QApplication::processEvents();
    f->CopyToClipboard();
    const QImage img = QApplication::clipboard()->image();
    EXPECT_EQ(img.size(), f->widget()->size());
    EXPECT_FALSE(img.isNull());
}

TEST_F(ConnDwgWindow, SaveProposesNonameAndKeepsTheBackupWhenOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    const QString target = dir.filePath(QStringLiteral("drawing.jpg"));
    prompts.files.push_back(target);
    f->SaveAsJpeg();
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.back().fileName, QStringLiteral("noname.jpg"));
    EXPECT_EQ(prompts.fileDialogs.back().title, QStringLiteral("SAVE CONNECTION DRAWING AS"));
    QFile first(target);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = first.readAll();
    first.close();
    EXPECT_FALSE(DecodeJpeg(firstBytes).isNull());
    EXPECT_GE(prompts.count(test::RecordingPrompts::Shown::Flash), 1);

    // Saving over it: "Replace existing file?" answered Yes, the old file kept as its "~" backup.
    f->resize(500, 300);
    QApplication::processEvents();
    prompts.files.push_back(target);
    prompts.answers.push_back(mrYes);
    f->SaveAsJpeg();
    QFile backup(BackupFileName(target));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), firstBytes);
    QFile second(target);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(DecodeJpeg(second.readAll()).size(), f->widget()->size());

    // No name chosen: "Save cancelled", nothing written.
    const std::size_t before = prompts.shown.size();
    f->SaveAsJpeg();
    ASSERT_GT(prompts.shown.size(), before);
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Save cancelled"));
}

TEST_F(ConnDwgWindow, ExpandOfAMaximisedWindowRestoresItAndFillsTheWorkArea)
{
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    f->showMaximized();
    QApplication::processEvents();
    f->Expand();
    QApplication::processEvents();
    EXPECT_FALSE(f->isMaximized());
    const int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    const int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    ASSERT_GT(w, 0);
    EXPECT_EQ(f->geometry(), QRect(0, 0, w, h));
}

TEST_F(ConnDwgWindow, ChannelMembersAreRefusedWithAFlashMessage)
{
    TConnDwgForm* f = Open();
    ASSERT_NE(f, nullptr);
    conn->Data.SupportSecName = QStringLiteral("430x100x64 PFC");
    conn->Refresh(0);
    ASSERT_TRUE(conn->SupStlSec && conn->SupStlSec->IsChannel());
    conn->Draw();
    QApplication::processEvents();
    EXPECT_EQ(DrawingWindows(), 0); // the open drawing is closed first
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, test::RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Drawing of connection to"));
}

} // namespace
