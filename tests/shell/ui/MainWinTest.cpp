// The main window on the offscreen platform: creation, showing, the one-time start-up and the
// one-second timer, with the start-up project's failure and the exception guard.
#include "shell/ui/MainWin.h"

#include "core/Config.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/ui/ExceptionGuard.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/DiagramOptions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace vt;

namespace
{

bool waitFor(const std::function<bool()>& done, int limitMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A main window whose later-built steps are scripted.
class ScriptedMainWin : public MainWin
{
public:
    using MainWin::MainWin;

    bool sectionsLoaded = false;
    bool otherCopyRunning = false;
    QString openFailure; // non-empty: opening throws with this text
    QStringList opened;
    QStringList loadedFrom;
    QString fallbackFile; // non-empty: only this file loads, any other path is replaced by it
    int startHereShown = 0;

protected:
    void LoadSteelDataFile(QString& path) override
    {
        loadedFrom << path;
        if (fallbackFile.isEmpty())
            return;
        if (path == fallbackFile)
            sectionsLoaded = true;
        else
            path = fallbackFile;
    }
    bool SectionsLoaded() const override { return sectionsLoaded; }
    void OpenProjectFile(const QString& path) override
    {
        opened << path;
        if (!openFailure.isEmpty())
            throw std::runtime_error(openFailure.toStdString());
    }
    bool ActivatePreviousInstance() override { return otherCopyRunning; }
    void ShowStartHereDlg(const QString&) override { ++startHereShown; }
};

class MainWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(docs.isValid());
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.programDir = QStringLiteral("/opt/vantrose");
        env.documentsDir = docs.path();
        env.installedFamilies = {QStringLiteral("Tahoma")};
        env.screen = screen;
        env.screenPixelsPerInch = 120;
    }

    QString projectFile(const char* name)
    {
        const QString path = docs.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The least a project file holds: its header line and its end line.
        f.write("\xA1Vantrose 7 project file\r\n- END OF FILE -\r\n");
        return path;
    }

    // Shows the window and lets its first activation run the start-up.
    static void start(MainWin& win)
    {
        win.show();
        win.activateWindow();
        ASSERT_TRUE(waitFor([&] { return win.StartupDone() && !Flags().StartingUp; }));
        QCoreApplication::processEvents();
    }

    const ScreenSize screen{800, 600};
    QTemporaryDir docs;
    MainWinEnv env;
    test::FakeClock clock; // 15 March 2024, 10:30:00
    test::RecordingPrompts prompts;
};

TEST_F(MainWinTest, CreationShowsPleaseWaitAndTheDate)
{
    ScriptedMainWin win(env);
    EXPECT_EQ(win.StatusPanel(6)->text(), QStringLiteral(" Please wait "));
    EXPECT_EQ(win.StatusPanel(5)->text(), QStringLiteral(" 15 Mar 2024 "));
    EXPECT_TRUE(Flags().StartingUp);
    EXPECT_FALSE(win.StartupDone());
    EXPECT_EQ(MainLink::current() != nullptr, true);
    // Start values of the main window's creation.
    EXPECT_EQ(SettingInt(cfgMainWidth), 700);
    EXPECT_EQ(SettingInt(cfgMainHeight), 500);
    EXPECT_EQ(SettingColor(cfgColourBeamLoads), 0xF9E7F9);
    EXPECT_EQ(GetSettingFontStr(cfgNormalFont), QStringLiteral("Tahoma,10,,0"));
    EXPECT_EQ(ScnChartOps().Resolution, 120);
    EXPECT_EQ(win.HelpFile(), QStringLiteral("/opt/vantrose/vt7.chm"));
    EXPECT_FALSE(win.Modified());
    EXPECT_TRUE(win.FileName().isEmpty());
}

TEST_F(MainWinTest, StartUpFinishesWithCaptionDateAndRunningTimer)
{
    SetSettingInt(cfgPrjMgrDockWidth, 140);
    {
        ScriptedMainWin win(env);
        start(win);

        EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7"));
        EXPECT_TRUE(win.Started());
        EXPECT_FALSE(Flags().StartingUp);
        EXPECT_FALSE(Flags().Busy);
        EXPECT_EQ(win.StatusPanel(5)->text(), QStringLiteral(" 15 Mar 2024 "));
        EXPECT_EQ(win.StatusPanel(6)->text(), QStringLiteral("  "));
        EXPECT_TRUE(win.Timer1().isActive());
        EXPECT_EQ(win.Timer1().interval(), 1000);
        EXPECT_DOUBLE_EQ(win.AutosaveRef(), (10.0 * 60 + 30) / (24.0 * 60));

        clock.advanceMs(1000);
        win.TimerTick();
        EXPECT_EQ(win.StatusPanel(6)->text(), QStringLiteral(" 10:30:01 a.m.   "));

        // The project-manager panel sits left of the document area, at its configured width.
        QWidget* panel = win.findChild<QWidget*>(QStringLiteral("pnPrjMgr"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel, win.PrjMgrPanel());
        EXPECT_EQ(panel->width(), 140);
        EXPECT_LT(panel->mapTo(&win, QPoint(0, 0)).x(), win.MdiArea()->mapTo(&win, QPoint(0, 0)).x());
        EXPECT_NE(win.Toolbar(), nullptr);

        // No steel sections: New and Open stay off; the six top menus are on but the Project
        // menu, which is greyed with the section-dependent actions.
        EXPECT_FALSE(win.FileNewAction()->isEnabled());
        EXPECT_FALSE(win.FileOpenAction()->isEnabled());
        ASSERT_EQ(win.TopMenus().size(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(win.TopMenus()[i]->isEnabled(), i != 1) << i;
        EXPECT_TRUE(win.acceptDrops());

        // A later activation does not run the start-up again.
        win.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(win.StatusPanel(6)->text(), QStringLiteral(" 10:30:01 a.m.   "));
        EXPECT_TRUE(win.isVisible());
        EXPECT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 0);
    }
    EXPECT_EQ(MainLink::current(), nullptr);
}

TEST_F(MainWinTest, WithoutSectionsNoProjectIsOpened)
{
    env.arguments << projectFile("named.vt7");
    ScriptedMainWin win(env);
    start(win);
    EXPECT_EQ(win.StartupProject(), docs.filePath(QStringLiteral("named.vt7")));
    EXPECT_TRUE(win.opened.isEmpty());
    EXPECT_TRUE(win.Timer1().isActive());
}

TEST_F(MainWinTest, CommandLineProjectIsOpened)
{
    const QString path = projectFile("named.vt7");
    env.arguments << path;
    ScriptedMainWin win(env);
    win.sectionsLoaded = true;
    start(win);
    EXPECT_EQ(win.opened, QStringList{path});
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Reloading project file"));
    EXPECT_EQ(prompts.shown[0].text, path);
    EXPECT_TRUE(win.FileNewAction()->isEnabled());
    EXPECT_TRUE(win.FileOpenAction()->isEnabled());
}

// A first project that fails to open is shown, and start-up still ends with the clock and
// autosave timer running on an empty project.
TEST_F(MainWinTest, FailureOpeningTheFirstProjectIsShownAndStartUpGoesOn)
{
    const QString path = projectFile("damaged.vt7");
    env.arguments << path;
    ScriptedMainWin win(env);
    win.sectionsLoaded = true;
    win.openFailure = QStringLiteral("Unknown item kind in line 3");
    start(win);

    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    const auto& shown = prompts.shown.back();
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_EQ(shown.text, QStringLiteral("Project reload error: Unknown item kind in line 3"));
    EXPECT_EQ(shown.footer, QStringLiteral("File: ") + path);

    EXPECT_TRUE(win.Started());
    EXPECT_FALSE(Flags().StartingUp);
    EXPECT_TRUE(win.Timer1().isActive());
    EXPECT_TRUE(win.isVisible());
    EXPECT_TRUE(win.FileName().isEmpty());
    EXPECT_FALSE(win.Modified());
    win.TimerTick();
    EXPECT_EQ(win.StatusPanel(6)->text(), QStringLiteral(" 10:30:00 a.m.   "));
}

// A project named on the command line is what the user asked for: it opens even while the
// "Start here" dialog is switched on (the first run has it on, with no settings file yet).
TEST_F(MainWinTest, ProjectNamedOnTheCommandLineOpensWhateverTheStartHereSetting)
{
    const QString named = projectFile("named.vt7");
    env.arguments << named;
    SetSettingFlag(cfgShowStartupDlg, true);
    ScriptedMainWin win(env);
    win.sectionsLoaded = true;
    start(win);
    EXPECT_EQ(win.startHereShown, 0);
    EXPECT_EQ(win.opened, QStringList{named});
}

// Without a project on the command line the "Start here" dialog takes the place of the reload
// file while it is switched on.
TEST_F(MainWinTest, StartHereDialogReplacesTheReloadProject)
{
    const QString reload = projectFile("reload.vt7");
    SetSettingFlag(cfgReloadLastProject, true);
    Config().reloadFile = reload;
    SetSettingFlag(cfgShowStartupDlg, true);
    ScriptedMainWin win(env);
    win.sectionsLoaded = true;
    start(win);
    EXPECT_EQ(win.startHereShown, 1);
    EXPECT_TRUE(win.opened.isEmpty());
    Config().reloadFile.clear();
}

// A project named on the command line that cannot be opened is named with the reason.
TEST_F(MainWinTest, CommandLineProjectThatCannotBeOpenedIsNamedWithTheReason)
{
    struct Row {
        const char* name;
        const char* reason;
        std::function<void(const QString&)> make;
    };
    const std::vector<Row> rows{
        {"missing.vt7", "no such file", [](const QString&) {}},
        {"folder.vt7", "it is a folder", [](const QString& p) { QDir().mkpath(p); }},
        {"binary.vt7", "it is not a project file (binary data)",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("\xA1\x00\x01\x02garbage", 12));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        prompts.shown.clear();
        const QString path = docs.filePath(QString::fromUtf8(row.name));
        row.make(path);
        MainWinEnv e = env;
        e.arguments << path;
        ScriptedMainWin win(e);
        win.sectionsLoaded = true;
        start(win);
        EXPECT_TRUE(win.opened.isEmpty());
        ASSERT_GE(prompts.count(test::RecordingPrompts::Shown::Task), 1);
        bool named = false;
        for (const auto& shown : prompts.shown)
            named = named || (shown.footer == QStringLiteral("File: ") + QFileInfo(path).absoluteFilePath() &&
                              shown.text.endsWith(QString::fromUtf8(row.reason)));
        EXPECT_TRUE(named);
    }
}

TEST_F(MainWinTest, PdfFolderIsMadeUnderTheDocumentsFolder)
{
    ScriptedMainWin win(env);
    start(win);
    const QString expected = docs.filePath(QStringLiteral("Orvandell/Vantrose PDFs"));
    EXPECT_EQ(GetSettingStr(cfgPDFDir), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST_F(MainWinTest, PdfFolderFailureIsReportedAndStartUpGoesOn)
{
    projectFile("Orvandell"); // a file where the folder should go
    ScriptedMainWin win(env);
    start(win);
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error creating folder"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Could not create PDF file folder"));
    EXPECT_EQ(prompts.shown[0].footer,
              QStringLiteral("Folder: ") + docs.filePath(QStringLiteral("Orvandell/Vantrose PDFs")));
    EXPECT_TRUE(GetSettingStr(cfgPDFDir).isEmpty());
    EXPECT_TRUE(win.Timer1().isActive());
}

TEST_F(MainWinTest, SecondCopyClosesWithoutStartingUp)
{
    ScriptedMainWin win(env);
    win.otherCopyRunning = true;
    win.show();
    win.activateWindow();
    ASSERT_TRUE(waitFor([&] { return Flags().ClosingNow && !win.isVisible(); }));
    EXPECT_FALSE(win.StartupDone());
    EXPECT_FALSE(win.Timer1().isActive());
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(prompts.shown[0].title,
              QStringLiteral("Vantrose 7 is already running. You can only run one copy"));
}

TEST_F(MainWinTest, SteelDataFallbackThatLoadsIsKept)
{
    ScriptedMainWin win(env);
    win.fallbackFile = QStringLiteral("/opt/vantrose/data/UKSections.dta");
    start(win);
    EXPECT_EQ(win.loadedFrom,
              (QStringList{QStringLiteral("/opt/vantrose/UKSections.dta"), win.fallbackFile}));
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), win.fallbackFile);
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Data fix"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("The steel data file name has been changed"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("New file: ") + win.fallbackFile);
    EXPECT_TRUE(win.FileOpenAction()->isEnabled());
}

TEST_F(MainWinTest, SteelDataThatDoesNotLoadLeavesTheSetting)
{
    ScriptedMainWin win(env);
    start(win);
    EXPECT_EQ(win.loadedFrom, QStringList{QStringLiteral("/opt/vantrose/UKSections.dta")});
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), QStringLiteral("/opt/vantrose/UKSections.dta"));
    EXPECT_FALSE(win.FileOpenAction()->isEnabled());
}

// ---- exception guard -------------------------------------------------------------------------

class ThrowingObject : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Item manager CutItem error: no item selected");
        return QObject::event(e);
    }
};

TEST(ExceptionGuard, AnExceptionEscapingAHandlerIsShownAndDeliveryCarriesOn)
{
    test::RecordingPrompts prompts;
    ThrowingObject target;
    QEvent boom(QEvent::User);
    const bool delivered = RunGuarded([&] { return QApplication::instance()->notify(&target, &boom); });
    EXPECT_FALSE(delivered);
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Item manager CutItem error: no item selected"));

    QEvent fine(static_cast<QEvent::Type>(QEvent::User + 1));
    EXPECT_NO_THROW(RunGuarded([&] { return QApplication::instance()->notify(&target, &fine); }));
    EXPECT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
}

TEST(ExceptionGuard, NonStandardExceptionsAreShownToo)
{
    test::RecordingPrompts prompts;
    EXPECT_FALSE(RunGuarded([]() -> bool { throw 42; }));
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Unknown error"));
    EXPECT_TRUE(RunGuarded([] { return true; }));
}

} // namespace
