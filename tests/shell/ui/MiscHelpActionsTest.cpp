// Configuration > Information, the Miscellaneous and Help entries that open things, and the
// Other Documents menu, on the offscreen platform with a recording opener.
#include "shell/ui/MiscHelpActions.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/SystemOpener.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/TempHome.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/ProgramInfoWindow.h"
#include "shell/ui/WindowHandlers.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Stands in for the desktop's opener: each request is written down and answered with Opened, so
// nothing is launched. The word in front of an entry ("web ", "doc " or "folder ") tells which of
// the three calls was used, and the entries keep the order of the calls.
class RecordingOpener : public SystemOpener
{
public:
    RecordingOpener() { SetOpener(this); }
    // Leaves no opener set rather than putting an earlier one back, so the pointer to this object
    // does not outlive it.
    ~RecordingOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& a) override
    {
        opened << QStringLiteral("web ") + a;
        return OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString& p) override
    {
        opened << QStringLiteral("doc ") + p;
        return OpenStatus::Opened;
    }
    OpenStatus openFolder(const QString& f) override
    {
        opened << QStringLiteral("folder ") + f;
        return OpenStatus::Opened;
    }
    QStringList opened;
};

// Builds a main window by hand from its parts and joins them through a link, so that an action can
// be triggered by name and its effect read from `opener` or `prompts`. The constructor resets the
// process-wide settings and flags for each test; the destructor puts back the configuration and
// the program folder, which the tests overwrite.
class MiscHelp : public ::testing::Test
{
protected:
    MiscHelp()
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        // A fixed size is handed over, so the start values do not follow the screen of the machine
        // running the tests.
        const ScreenSize screen{1280, 800};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        SetSettingFlag(cfgWebSiteAccess, true); // the web-site entry follows this flag
        savedConfig_ = Config();
        savedFolder_ = ProgramFolder();
        splitter = new QSplitter(&win);
        panel = new QWidget(splitter);
        area = new QMdiArea(splitter);
        win.setCentralWidget(splitter);
        toolbar = win.addToolBar(QStringLiteral("Main"));
        children = std::make_unique<ChildWindows>(&win, area, splitter, panel, items);
        actions = new MainActions(&win, toolbar, *children, items, MainActionHooks{});
        MainLink::setCurrent(&link);
        RegisterWindowHandlers(link, *children, *actions);
        win.resize(1100, 760);
        win.show();
    }
    ~MiscHelp() override
    {
        // The body of the destructor runs before the members go, so the current link is cleared
        // while `link` still exists.
        MainLink::setCurrent(nullptr);
        Config() = savedConfig_;
        SetProgramFolder(savedFolder_);
    }
    QAction* action(const char* name) { return actions->Action(QString::fromLatin1(name)); }
    QList<TViewer*> infoWindows()
    {
        QList<TViewer*> out;
        for (QMdiSubWindow* w : area->subWindowList())
            if (auto* v = qobject_cast<TViewer*>(w); v && v->Tag() == 22)
                out << v;
        return out;
    }

    // The members are built from the top down and destroyed from the bottom up, so their order
    // matters: `registry` has to exist before `items` is made from it, and `children` goes before
    // the window, the area and the item list it was given.
    test::TempHome home;
    test::RecordingPrompts prompts;
    RecordingOpener opener;
    ItemKindRegistry registry;
    TItemList items{registry};
    QMainWindow win;
    // The splitter, the panel, the area and the toolbar belong to their Qt parents, with `win` at
    // the top, so these plain pointers are not deleted here.
    QSplitter* splitter = nullptr;
    QWidget* panel = nullptr;
    QMdiArea* area = nullptr;
    QToolBar* toolbar = nullptr;
    std::unique_ptr<ChildWindows> children;
    MainActions* actions = nullptr;
    MainLink link;

private:
    ConfigValues savedConfig_;
    QString savedFolder_;
};

// Configuration > Information in the program's main window: one report window 22 with the page,
// drawn to a PNG under the build folder (screenshots/program-information.png) to look at.
TEST(ProgramInformationWindow, InformationShowsOneWindow22)
{
    // This test builds the complete MainWin, not the fixture's hand-made window, so it sets up its
    // own home, prompts and start values.
    test::TempHome home;
    test::RecordingPrompts prompts;
    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    const ScreenSize screen{1280, 800};
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    SetSettingInt(cfgPrjMgrDockWidth, 200);
    const ConfigValues saved = Config();
    // A number above 999 is used so that the report has to show the thousands separator: 12345 is
    // expected below as "12,345".
    Config().timesUsed = 12345;
    Config().initials = QStringLiteral("JS");
    // The window gets its command line, program folder, fonts and screen size from this structure,
    // so the test can choose them.
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.programDir = QStringLiteral("/opt/vantrose");
    env.installedFamilies = QFontDatabase::families();
    env.screen = screen;
    MainWin win(env);
    win.resize(1200, 800);
    win.show();
    QCoreApplication::processEvents();

    win.Actions().Action(QStringLiteral("acConfigInfo"))->trigger();
    win.Actions().Action(QStringLiteral("acConfigInfo"))->trigger(); // the first window 22 is closed first
    QCoreApplication::processEvents();
    QList<TViewer*> shown;
    // The area may hold other kinds of window: the cast gives null for those, and the tag picks
    // the report out from other viewers. Two triggers must leave exactly one.
    for (QMdiSubWindow* w : win.MdiArea()->subWindowList())
        if (auto* v = qobject_cast<TViewer*>(w); v && v->Tag() == 22)
            shown << v;
    ASSERT_EQ(shown.size(), 1);
    TViewer* v = shown.front();
    EXPECT_EQ(v->windowTitle(), "Program information");
    EXPECT_EQ(v->ColorNo(), 32);
    EXPECT_EQ(v->property("HelpContext").toInt(), 100051);
    const QStringList lines = v->Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "<h>Vantrose 7 program information");
    // indexOf compares whole lines and gives -1 when none is equal, so both checks need the exact
    // line and not just a part of it.
    EXPECT_GE(lines.indexOf("This program has been used 12,345 times"), 0);
    EXPECT_GE(lines.indexOf("Current user initials JS"), 0);
    // The offscreen platform's screens, whatever their size.
    EXPECT_EQ(lines
                  .filter(QRegularExpression("^(Screen|Current monitor) resolution: \\d+x\\d+ \\d+ dpi   "
                                             "Application window: "))
                  .size(),
              1);
    // The report has one such line for each screen Qt knows of, so the expected number is asked of
    // the platform and not written in.
    EXPECT_EQ(lines.filter(QRegularExpression("^Monitor \\d+: ")).size(), QGuiApplication::screens().size());

    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    // The picture is not compared with a stored one; the test only requires that it can be drawn
    // and saved.
    const QImage shot = win.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/program-information.png")));
    Config() = saved;
}

TEST_F(MiscHelp, FileManagerShowsTheProjectFolderOrSaysWhyNot)
{
    EXPECT_EQ(action("acMiscExplorer")->text(), "&File Manager");
    QTemporaryDir projects;
    SetSettingStr(cfgPrjDir, projects.path());
    action("acMiscExplorer")->trigger();
    EXPECT_EQ(opener.opened, QStringList{"folder " + projects.path()});
    EXPECT_TRUE(prompts.shown.empty());

    // The path lies inside the temporary folder but is never created, so it is well formed and
    // missing.
    SetSettingStr(cfgPrjDir, projects.filePath("gone"));
    action("acMiscExplorer")->trigger();
    // Still the one entry from the first trigger: the missing folder never reached the opener, and
    // a prompt named it instead.
    EXPECT_EQ(opener.opened.size(), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].footer, "Folder: " + projects.filePath("gone"));
    EXPECT_TRUE(prompts.shown[0].text.endsWith("no such folder"));
}

TEST_F(MiscHelp, LatestInformationIsThePageBesideTheProgram)
{
    QTemporaryDir programDir;
    SetProgramFolder(programDir.path());
    const QString page = QDir(programDir.path()).filePath("VTReadMe.htm");
    action("acMiscReadMe")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Error");
    EXPECT_EQ(prompts.shown[0].text, "README file not found");
    EXPECT_EQ(prompts.shown[0].footer, "File: " + page);
    EXPECT_TRUE(opener.opened.isEmpty());

    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>Release 7.21</body></html>\n");
    f.close();
    // Emptied so that the last check speaks for the second trigger alone. Only the file has been
    // added since the first, so the action must look for it each time it is triggered.
    prompts.shown.clear();
    action("acMiscReadMe")->trigger();
    EXPECT_EQ(opener.opened, QStringList{"doc " + page});
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MiscHelp, WebSiteAndForumOpenTheMakersPages)
{
    const QString home = QString::fromLatin1(kMakerHomePage);
    SetSettingStr(cfgWebSite, QStringLiteral("http://www.nwq.example/vantrose"));
    action("acMiscGotoWebsite")->trigger();
    EXPECT_EQ(GetSettingStr(cfgWebSite), home); // the former brand's site is dropped and stored
    action("acHelpForums")->trigger();
    // The forum's address is the home page with "forum/" put straight after it, with no separator
    // added between them.
    EXPECT_EQ(opener.opened, (QStringList{"web " + home, "web " + home + "forum/"}));
    // A web-site setting that is no web address is refused, and the refusal is reported.
    SetSettingStr(cfgWebSite, QStringLiteral("file:///etc/passwd"));
    action("acMiscGotoWebsite")->trigger();
    // The two entries are those from above; the file address was stopped before it reached the
    // opener.
    EXPECT_EQ(opener.opened.size(), 2);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Internet access error");
}

TEST_F(MiscHelp, OtherDocumentsListsDocumentsWithATitleAndAFile)
{
    QTemporaryDir docs;
    const QString pdf = docs.filePath("prices.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();
    // Clears every slot first, so that only the three filled below can give menu entries.
    Config().userDocs = {};
    Config().userDocs[0] = {QStringLiteral("Steel prices"), pdf};
    Config().userDocs[1] = {QStringLiteral("No file"), QString()};
    Config().userDocs[2] = {QStringLiteral("Gone"), docs.filePath("gone.pdf")};
    // The menu is built from the configuration, so it has to be rebuilt after the slots change.
    RebuildDocumentsMenu(*actions);
    RebuildDocumentsMenu(*actions); // rebuilt, not added twice
    QMenu* menu = win.findChild<QMenu*>(QStringLiteral("OtherDocumentsMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 4); // Add/remove Documents, the separator and two documents
    EXPECT_EQ(entries[0], action("acEditDocList"));
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), "Steel prices");
    EXPECT_EQ(entries[2]->toolTip(), " Document file " + pdf);
    EXPECT_EQ(entries[2]->property("Tag").toInt(), 1);
    EXPECT_EQ(entries[3]->text(), "Gone");
    // The tag is the slot's index plus one, not the place in the menu: the document in slot 2 has
    // tag 3 although slot 1, with no file, was left out. A file that does not exist is still
    // listed; its absence is reported when the entry is triggered.
    EXPECT_EQ(entries[3]->property("Tag").toInt(), 3);

    entries[2]->trigger();
    EXPECT_EQ(opener.opened, QStringList{"doc " + pdf});
    entries[3]->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "File not found");
    EXPECT_EQ(prompts.shown[0].text, docs.filePath("gone.pdf"));
}

TEST_F(MiscHelp, ShowLicenceTurnsTheNewProjectDialogOnAndShowsCloseOnly)
{
    // Turned off first, so that the last check shows the action turned it on.
    SetSettingFlag(cfgShowNewPrjDlg, false);
    bool seen = false;
    // Triggering the action blocks until the box closes, so the answer is queued beforehand and
    // runs in the box's own event loop. `seen` proves that it ran and found the right box.
    QTimer::singleShot(0, &win, [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->OkButton()->text(), QStringLiteral("Close"));
        // isHidden tells whether the button itself was hidden, whatever the state of the window
        // around it.
        EXPECT_TRUE(box->QuitButton()->isHidden());
        box->OkButton()->click();
    });
    action("acHelpShowLicence")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(SettingFlag(cfgShowNewPrjDlg));
}

TEST_F(MiscHelp, HelpContentsWithoutHtmlHelpSaysHelpFileNotFound)
{
    Config().helpFile = QDir(QCoreApplication::applicationDirPath()).filePath("vt7.chm");
    action("acHelpContents")->trigger();
    action("acHelpSearch")->trigger();
    // One prompt for each of the two entries, both naming the configured file.
    ASSERT_EQ(prompts.shown.size(), 2u);
    for (const auto& s : prompts.shown) {
        EXPECT_EQ(s.text, "Help file not found");
        EXPECT_EQ(s.footer, "File: " + Config().helpFile);
    }
    EXPECT_TRUE(opener.opened.isEmpty());

    QTemporaryDir help;
    const QString main = help.filePath("vt7.htm");
    QFile f(main);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>Contents</body></html>\n");
    f.close();
    // The same entry now finds a page that exists and hands it to the opener as a document.
    Config().helpFile = main;
    action("acHelpContents")->trigger();
    EXPECT_EQ(opener.opened, QStringList{"doc " + main});
}

// F1 asks the focused window, or the nearest owner with a help context; the main page otherwise.
TEST_F(MiscHelp, F1TakesTheHelpContextOfTheWindowInFront)
{
    QDialog dialog(&win);
    // The context is set on the dialog and not on the edit, so the answer has to be found by going
    // from the focused edit up to its owner.
    dialog.setProperty("HelpContext", 100049);
    auto* edit = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    edit->setFocus();
    QCoreApplication::processEvents();
    // Without focus on the edit the check would say nothing about the search, so the test is
    // skipped and not failed.
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "the platform gives no focus here";
    EXPECT_EQ(HelpContextInFront(&win), 100049);
    dialog.hide();
    win.activateWindow();
    win.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(HelpContextInFront(&win), 0);
}

// Read after the actions are made, the settings name and enable the web-site entry.
TEST_F(MiscHelp, SettingsReadLaterNameAndEnableTheWebSiteEntry)
{
    SetSettingStr(cfgWebSiteCaption, QStringLiteral("Orvandell website"));
    SetSettingFlag(cfgWebSiteAccess, false);
    Config().initials = QStringLiteral("AB");
    // The fixture made the actions with access on and before this caption was set, so the new text
    // and the disabled state come from values read later.
    RefreshMiscHelpEntries(*actions);
    EXPECT_EQ(action("acMiscGotoWebsite")->text(), "Orvandell website");
    EXPECT_FALSE(action("acMiscGotoWebsite")->isEnabled());
    EXPECT_EQ(action("acMiscInitials")->toolTip(), "Current user is AB");
}

// Change User Initials: the dialog's initials and status are kept, the hint names the user.
TEST_F(MiscHelp, ChangeUserInitialsKeepsTheAnswerAndNamesTheUser)
{
    InitIniFileNames(); // the settings files of the test's own home
    Config().initials = QStringLiteral("JS");
    // Starts from a status other than the one chosen below, so that the change shows.
    SetSettingInt(cfgUserStatus, 0);
    bool seen = false;
    QTimer::singleShot(0, &win, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("edInitials"));
        ASSERT_NE(edit, nullptr);
        seen = true;
        edit->setText(QStringLiteral("MCD"));
        // The buttons are found by their captions, which count from 1 while the stored status
        // counts from 0: choosing "3." must give 2.
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            if (r->text().startsWith(QLatin1String("3.")))
                r->setChecked(true);
        // OK is clicked last, once the initials and the status are in place, because it ends the
        // dialog and lets the trigger below return.
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&OK"))
                b->click();
    });
    action("acMiscInitials")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Config().initials, "MCD");
    EXPECT_EQ(SettingInt(cfgUserStatus), 2);
    EXPECT_EQ(action("acMiscInitials")->toolTip(), "Current user is MCD");
    EXPECT_TRUE(prompts.shown.empty());
    // Saved as typed: the settings file names the user before the program exits.
    QString saved;
    // Both settings files are read into one text, so the check holds whichever of them has the
    // line; one that cannot be opened adds nothing.
    for (const QString& path : {UserIniFileName(), MasterIniFileName()}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            saved += QString::fromLatin1(f.readAll());
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("Initials=MCD"))) << saved.toStdString();
}

} // namespace
