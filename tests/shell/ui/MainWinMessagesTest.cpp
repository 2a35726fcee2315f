// The main window answers the project and item messages from its creation: its data handlers are
// registered on its message link with the window's own port.
#include "shell/ui/MainWin.h"

#include "TestHome.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamData.h"
#include "project/ItemList.h"
#include "project/MsgCalls.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class MainWinMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.programDir = QStringLiteral("/opt/vantrose");
        env.installedFamilies = {QStringLiteral("Tahoma")};
        env.screen = screen;
    }

    const ScreenSize screen{800, 600};
    MainWinEnv env;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
};

TEST_F(MainWinMessages, AnswersProjectMessagesFromCreation)
{
    MainWin win(env);
    EXPECT_EQ(ProgramTitle(), QStringLiteral("Vantrose 7"));
    EXPECT_EQ(ProjectFilePath(), QString());
    EXPECT_EQ(GetItemById(1), nullptr); // the program's project is empty

    ProjectChanged(42);
    EXPECT_TRUE(win.Modified());
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7 *"));
    SendToMain(Msg::wmProjectSaved);
    EXPECT_FALSE(win.Modified());
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7"));
}

// A catalogue link to an existing project closes the catalogue windows (number 16, compared by
// absolute value) and opens the file; with no steel sections loaded the open is refused with its
// message.
TEST_F(MainWinMessages, CatalogueLinkClosesTheCatalogueWindows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.vt7"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    MainWin win(env);
    for (int tag : {16, -16, 160}) {
        auto* sub = win.MdiArea()->addSubWindow(new QWidget);
        sub->setProperty("Tag", tag);
    }
    SendStrToMain(Msg::wmCatalogueLink, 0, QStringLiteral("file://") + file);
    const QList<QMdiSubWindow*> left = win.MdiArea()->subWindowList();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]->property("Tag").toInt(), 160);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Cannot open file: no steel section data loaded"));
}

// After in-place work the status bar and the project-manager panel come back.
TEST_F(MainWinMessages, RestoreMainLayoutShowsTheBarsAgain)
{
    MainWin win(env);
    win.resize(900, 600);
    win.show();
    win.statusBar()->hide();
    win.PrjMgrPanel()->hide();
    SendToMain(Msg::wmRestoreMainLayout);
    EXPECT_TRUE(win.statusBar()->isVisible());
    EXPECT_TRUE(win.PrjMgrPanel()->isVisible());
}

// wmSaveWindowSettings stores the window's place and size, the toolbar font and the project to
// reload, and writes them to the settings file.
TEST_F(MainWinMessages, SaveWindowSettingsWritesTheSettingsFile)
{
    test::KeepHomeFolders keepHome;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const char* sub : {"prog", "docs", "data", "config"})
        QDir().mkpath(tmp.filePath(QString::fromLatin1(sub)));
    qputenv("HOME", QFile::encodeName(tmp.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("config"))));
    SetProgramFolder(tmp.filePath(QStringLiteral("prog")));
    ResetFolderCache();
    Config() = ConfigValues();
    CurrentConfigEnv() = ConfigEnv();
    CurrentConfigEnv().programDir = tmp.filePath(QStringLiteral("prog"));
    CurrentConfigEnv().documentsDir = tmp.filePath(QStringLiteral("docs"));
    CurrentConfigEnv().screen = {1920, 1080};
    Settings().setViewerColourStartValues();
    InitConfig();
    const QString file = tmp.filePath(QStringLiteral("config/Vantrose.ini"));
    SetIniFileNames(file, file);

    MainWin win(env);
    win.setGeometry(61, 72, 700, 500);
    QFont font = win.Toolbar()->font();
    font.setPointSize(13);
    win.Toolbar()->setFont(font);
    SendToMain(Msg::wmSaveWindowSettings);

    EXPECT_EQ(SettingInt(cfgMainLeft), 61);
    EXPECT_EQ(SettingInt(cfgMainTop), 72);
    EXPECT_EQ(SettingInt(cfgMainWidth), 700);
    EXPECT_EQ(SettingInt(cfgMainHeight), 500);
    EXPECT_FALSE(SettingFlag(cfgMainMaximized));
    QFont stored;
    ApplySettingFont(cfgToolbarFont, &stored);
    EXPECT_EQ(stored.pointSize(), 13);
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Width=700")) << text.constData();
    EXPECT_TRUE(text.contains("Left=61")) << text.constData();
    SetIniFileNames(QString(), QString());
    ResetFolderCache();
}

} // namespace
