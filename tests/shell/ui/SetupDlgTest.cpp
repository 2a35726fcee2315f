// The user setup dialog offscreen: filling and reading back its fields, the administrator state,
// the extension hint, the file-field menu, the two file views and the whole OK cycle; both pages
// rendered to PNG.
#include "shell/ui/SetupDlg.h"

#include "../../support/fakes/RecordingPrompts.h"
#include "../../support/fakes/TempHome.h"
#include "core/Config.h"
#include "core/DateText.h"
#include "core/FileOpsDesktop.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MainFlags.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "platform/IniLocator.h"
#include "project/SteelUtils.h"
#include "project/ui/Viewer.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "fakes/SpinBoxKeys.h"
#include <gtest/gtest.h>

using namespace vt;
using vt::ui::SetupField;
using vt::ui::TSetupDlg;

namespace
{

// Creates the parent folders first, because QFile can create a file but not the folders above it.
// Existing content is replaced. A failed open or a short write gives false, so callers wrap the
// call in ASSERT_TRUE.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Renders a widget to a PNG below the build folder. Nothing compares the picture: the checks are
// that the grab gave an image and that it was written. ASSERT_FALSE returns from this helper
// alone, so the calling test runs on after a failed grab.
void saveSetupShot(QWidget& w, const char* name)
{
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QLatin1String(name)));
}

// Gives each test a known set of settings, INI files and data files below a temporary home.
// Settings, configuration values and section codes are program-wide, so SetUp keeps copies and
// TearDown puts them back; a test may therefore change them freely. Prompts go to prompts_, which
// records what was shown and supplies the queued answers and file names.
class SetupDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copies have to be taken before the first assignment below, or TearDown would restore
        // the test values.
        savedSettings_ = Settings();
        savedConfig_ = Config();
        savedCodes_ = SecCodes();
        Settings() = SettingsStore{};
        Settings().setLoadTimeStartValues({1280, 1024});
        Settings().setUnitStartValues({1280, 1024});
        Settings().setViewerColourStartValues();
        Settings().setDefaultFonts(QFontDatabase::families());
        // Points the locator folder into the temporary home for the length of the test; TearDown
        // removes the variable again.
        qputenv(kLocatorDirEnv, QFile::encodeName(home_.path() + QStringLiteral("/locators")));
        SetIniFileNames(path("config/master/NWQ_Apps.ini"), path("config/user/NWQ_Apps.ini"));
        // The order of the letters is the order of the section boxes: B, C and P are boxes 0 to 2
        // and S is box 4. The tests count on these positions.
        SecCodes() = QStringLiteral("BCPRSTUV");
        SetSettingStr(cfgSteelSecTypes, QStringLiteral("BCP"));
        SetSettingStr(cfgSteelDataFile, path("program/UKSections.dta"));
        SetSettingStr(cfgTimberDataFile, QStringLiteral("DEFAULT"));
        SetSettingStr(cfgPrjExtensions, QStringLiteral("vt7;vt5"));
        SetSettingInt(cfgTileCount, 6);
        // The help file and the notes library are only named here; neither is written to disk. The
        // browse test needs both to be missing.
        Config().helpFile = path("program/vt7.htm");
        Config().stdNotesFile = path("data/StdNotes.qxvt");
        // A failed assertion in SetUp makes googletest skip the test body, while TearDown still
        // runs and restores the program-wide values.
        ASSERT_TRUE(writeFile(path("program/UKSections.dta"), "UB,127x76x13\r\n"));
        // MasterIniFileName() and UserIniFileName() give the paths set by SetIniFileNames above,
        // so these writes must stay after that call.
        ASSERT_TRUE(writeFile(MasterIniFileName(), "[NWQ]\r\nVT7DIR=/opt\r\n[Vantrose 7]\r\nHistory=5\r\n"));
        ASSERT_TRUE(writeFile(UserIniFileName(), "[Vantrose 7]\r\nTileCount=6\r\n"));
        area_.resize(1000, 600);
    }
    void TearDown() override
    {
        // Cleared after every test, though few set it, so that a forced administrator state cannot
        // reach the next one.
        SetLocatorAdminOverride(std::nullopt);
        qunsetenv(kLocatorDirEnv);
        SecCodes() = savedCodes_;
        Config() = savedConfig_;
        Settings() = savedSettings_;
    }
    // Turns a path relative to the temporary home into a full one.
    QString path(const QString& rel) const { return home_.path() + QLatin1Char('/') + rel; }

    // Declared first and so destroyed last among the members: the folder is still there while the
    // prompts and the window area go.
    test::TempHome home_;
    test::RecordingPrompts prompts_;
    QMdiArea area_;

private:
    SettingsStore savedSettings_;
    ConfigValues savedConfig_;
    QString savedCodes_;
};

// Takes values through the dialog in both directions without pressing OK: fill() puts the stored
// settings into the fields, and values() reads back what the fields hold now.
TEST_F(SetupDlgTest, FillsAndReadsBackEveryField)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    EXPECT_EQ(dlg.windowTitle(), " User Setup");
    EXPECT_EQ(dlg.tabBar()->count(), 2);
    EXPECT_EQ(dlg.tabBar()->tabText(1), "File names and folders");

    // One box per loaded family, named cbStlShow1.., ticked for B, C and P only.
    ASSERT_EQ(dlg.sectionBoxes().size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = dlg.sectionBoxes()[i];
        EXPECT_EQ(box->objectName(), QStringLiteral("cbStlShow%1").arg(i + 1));
        EXPECT_EQ(box->isChecked(), i < 3) << i;
    }
    EXPECT_EQ(dlg.sectionBoxes()[0]->text(), SectionTypeCode(QLatin1Char('B')));
    EXPECT_EQ(dlg.tileCombo()->count(), 13);
    EXPECT_EQ(dlg.tileCombo()->currentText(), "6");
    EXPECT_EQ(dlg.field(SetupField::SteelData)->text(), path("program/UKSections.dta"));
    EXPECT_EQ(dlg.field(SetupField::SetupLog)->text(), "None");
    EXPECT_FALSE(dlg.field(SetupField::SetupLog)->isEnabled());
    EXPECT_FALSE(dlg.check(QStringLiteral("cbShowS235"))->isVisible());

    // What the engineer changes comes back as the values OK stores.
    for (QCheckBox* box : dlg.sectionBoxes())
        box->setChecked(false);
    // Index 4 of "BCPRSTUV" is S, so the letters read back are "S" alone.
    dlg.sectionBoxes()[4]->setChecked(true); // S
    // The combo box takes free text, and values() hands it back unconverted. It becomes a number
    // only when OK stores it.
    dlg.tileCombo()->setCurrentText(QStringLiteral("abc"));
    dlg.gradeS355()->setChecked(true);
    // The spin box clamps to its maximum at once, so 25 is already 20 when values() reads it.
    dlg.historySpin()->setValue(25); // above the spin edit's 20
    const SetupValues v = dlg.values();
    EXPECT_EQ(v.checkedLetters, "S");
    EXPECT_EQ(v.tileCountText, "abc");
    EXPECT_TRUE(v.gradeS355);
    EXPECT_EQ(v.historyCount, 20);
}

// The administrator state is passed in as an argument, so both cases can be checked whichever
// account runs the tests.
TEST_F(SetupDlgTest, AdministratorStateAndExtensionHint)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    dlg.applyAdminState(false);
    EXPECT_FALSE(dlg.field(SetupField::MasterIni)->isEnabled());
    EXPECT_TRUE(dlg.field(SetupField::MasterIni)->toolTip().startsWith("You need to have Administrator"));
    EXPECT_FALSE(dlg.registerButton()->isEnabled());
    EXPECT_EQ(dlg.registerButton()->toolTip(), "Associate vt7 and vt5 extensions with Vantrose 7");
    // Changing the text is enough to rebuild the button's hint. The wording for one extension also
    // ends in "Vantrose" without the 7, so the two expected texts differ in more than the list.
    dlg.extensions()->setText(QStringLiteral("vt7"));
    EXPECT_EQ(dlg.registerButton()->toolTip(), "Associate vt7 extension with Vantrose");

    TSetupDlg admin(nullptr, &area_);
    admin.fill(FillSetupValues());
    admin.applyAdminState(true);
    EXPECT_TRUE(admin.field(SetupField::MasterIni)->isEnabled());
    EXPECT_TRUE(admin.registerButton()->isEnabled());
    // The program settings field is typed, not browsed.
    EXPECT_EQ(admin.browseButton(SetupField::MasterIni), nullptr);
    EXPECT_NE(admin.browseButton(SetupField::UserIni), nullptr);
}

// prepareFieldMenu() sets up the menu for one field and returns null when that field has none to
// offer. The actions are shared between fields, so their state belongs to the field prepared last:
// Check is enabled after the user INI file and disabled after the steel data.
TEST_F(SetupDlgTest, FileFieldMenu)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    EXPECT_FALSE(dlg.menuEdit()->isVisible());
    ASSERT_NE(dlg.prepareFieldMenu(SetupField::UserIni), nullptr);
    EXPECT_TRUE(dlg.menuCheck()->isEnabled());
    ASSERT_NE(dlg.prepareFieldMenu(SetupField::SteelData), nullptr);
    EXPECT_FALSE(dlg.menuCheck()->isEnabled());
    EXPECT_EQ(dlg.prepareFieldMenu(SetupField::Help), nullptr);
    // "DEFAULT" timber data and a missing setup log have no menu.
    EXPECT_EQ(dlg.prepareFieldMenu(SetupField::Timber), nullptr);
    EXPECT_EQ(dlg.prepareFieldMenu(SetupField::SetupLog), nullptr);
}

// The tag identifies a report window within the area: 19 for the INI view and 22 for the data file
// view. Opening a view whose tag is already there replaces the old window.
TEST_F(SetupDlgTest, ViewsOpenAsReportWindows19And22)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    TViewer* ini = dlg.viewFile(SetupField::MasterIni);
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->Tag(), 19);
    EXPECT_EQ(ini->ColorNo(), 32);
    EXPECT_EQ(ini->windowTitle(), "Program INI file " + MasterIniFileName());
    // Guards the indexing below. The view puts lines of its own ahead of the file's text: VT7DIR
    // is the second line of the file but stands at index 6.
    ASSERT_GE(ini->Lines().size(), 8);
    EXPECT_EQ(ini->Lines()[0], "Vantrose 7 release 7.21");
    EXPECT_EQ(ini->Lines()[6], "VT7DIR=/opt");
    EXPECT_EQ(ini->geometry().topLeft(), QPoint(20, 20));
    area_.show();
    QCoreApplication::processEvents();
    saveSetupShot(area_, "setup-ini-view.png");

    // A second view replaces the first.
    TViewer* again = dlg.viewFile(SetupField::MasterIni);
    QCoreApplication::processEvents();
    // processEvents() does not carry out a deleteLater() made outside a running event loop, so
    // deferred deletions are delivered explicitly. Otherwise the replaced window could still be in
    // the area when the search by tag runs. The pointer ini must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindViewerByTag(&area_, 19), again);

    TViewer* data = dlg.viewFile(SetupField::SteelData);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Tag(), 22);
    EXPECT_EQ(data->windowTitle(), "Steel data file");
    // The line break that ends the file adds no empty last line to the view.
    EXPECT_EQ(data->Lines().last(), "UB,127x76x13");
    // The ampersand marking the menu's shortcut letter is removed so that the comparison covers
    // the words alone.
    EXPECT_EQ(data->ItemMenu()->title().remove(QLatin1Char('&')), "Data file");

    // A file that is not there is said to be missing; no window opens.
    dlg.field(SetupField::UserIni)->setText(path("nowhere.ini"));
    EXPECT_EQ(dlg.viewFile(SetupField::UserIni), nullptr);
    ASSERT_FALSE(prompts_.shown.empty());
    EXPECT_EQ(prompts_.shown.back().title, "File not found");
}

TEST_F(SetupDlgTest, CheckSaysWhatItDid)
{
    // The two lines without a key before the equals sign are the errors, and A=1 is sound, which
    // gives the count of 2.
    ASSERT_TRUE(writeFile(UserIniFileName(), "[Vantrose 7]\r\n=x\r\n=y\r\nA=1\r\n"));
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    dlg.checkFile(SetupField::UserIni);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, "2 errors corrected");
    EXPECT_EQ(prompts_.shown[0].dlgType, MsgDlgType::Warning);
    // The second run finds nothing, which shows that the first one wrote its corrections to the
    // file and did not merely count them.
    dlg.checkFile(SetupField::UserIni);
    EXPECT_EQ(prompts_.shown[1].text, "No errors found");
}

// Makes the same edits twice, leaving by Cancel and then by OK. Cancel comes first so that the
// settings can still be compared with the values from SetUp.
TEST_F(SetupDlgTest, OkStoresCancelDoesNot)
{
    const auto runWith = [this](bool ok) {
        // ShowUserSetup() blocks until the dialog closes, so the edits are queued beforehand and
        // run inside the dialog's own event loop. The dialog is created within that call, hence
        // the search through the top-level widgets.
        QTimer::singleShot(0, [ok] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<TSetupDlg*>(w)) {
                    for (QCheckBox* box : dlg->sectionBoxes())
                        box->setChecked(false);
                    dlg->tileCombo()->setCurrentText(QStringLiteral("abc"));
                    (ok ? dlg->okButton() : dlg->cancelButton())->click();
                }
        });
        return ui::ShowUserSetup(nullptr, &area_);
    };
    EXPECT_EQ(runWith(false), QDialog::Rejected);
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), "BCP");
    EXPECT_EQ(SettingInt(cfgTileCount), 6);
    EXPECT_EQ(runWith(true), QDialog::Accepted);
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), "");
    // "abc" is not a number, so the tile count is stored as 0 and the earlier 6 is not kept.
    EXPECT_EQ(SettingInt(cfgTileCount), 0);
}

TEST_F(SetupDlgTest, BrowseStartsBesideTheFileOrInTheFieldsFolder)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    // Queues one file name for one dialog. The first browse uses it up, and the two later ones
    // find none left and count as cancelled.
    prompts_.files = {path("program/Other.dta")};
    dlg.browse(SetupField::SteelData);
    ASSERT_EQ(prompts_.fileDialogs.size(), 1u);
    // The field's path is split for the dialog: its folder becomes the start folder and its last
    // part the proposed name.
    EXPECT_EQ(prompts_.fileDialogs[0].defaultFolder, path("program"));
    EXPECT_EQ(prompts_.fileDialogs[0].fileName, "UKSections.dta");
    EXPECT_EQ(dlg.field(SetupField::SteelData)->text(), path("program/Other.dta"));
    EXPECT_EQ(dlg.field(SetupField::SteelData)->toolTip(), path("program/Other.dta"));

    // The notes library does not exist: the per-user data folder. A missing help file is not proposed.
    dlg.browse(SetupField::StdNotes);
    EXPECT_EQ(prompts_.fileDialogs[1].defaultFolder, UserDataFolder());
    dlg.browse(SetupField::Help);
    EXPECT_EQ(prompts_.fileDialogs[2].defaultFolder, ProgramFolder());
    EXPECT_EQ(prompts_.fileDialogs[2].fileName, "");
    // Cancelled browses change nothing.
    EXPECT_EQ(dlg.field(SetupField::Help)->text(), path("program/vt7.htm"));
}

TEST_F(SetupDlgTest, CopyToFileProposesADatedName)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    const QString target = path("copies/user.ini");
    // The folder is made in advance so that the copy has somewhere to go.
    QDir().mkpath(path("copies"));
    prompts_.files = {target};
    dlg.copyToFile(SetupField::UserIni);
    ASSERT_EQ(prompts_.fileDialogs.size(), 1u);
    EXPECT_EQ(prompts_.fileDialogs[0].title, "Save copy of user settings");
    EXPECT_EQ(prompts_.fileDialogs[0].fileName, "Orvandell user settings " + TodayStr() + ".ini");
    EXPECT_EQ(prompts_.fileDialogs[0].filter, "All files,*.*,INI files,*.ini,Log files,*.log");
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy has to match the bytes written in SetUp exactly, including the CR LF line ends.
    EXPECT_EQ(copy.readAll(), "[Vantrose 7]\r\nTileCount=6\r\n");
}

TEST_F(SetupDlgTest, RegisterAndShortcutButtons)
{
    // Replaces the notifier with one that does nothing while this test registers extensions; it is
    // reset once both registrations are done.
    SetFileTypesChangedNotifier([](const QString&) {});
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    dlg.applyAdminState(true);
    // One Yes answers one question. Two prompts are then recorded, the question and the message
    // with the result, and the answer has to be queued again before each later question.
    prompts_.answers = {mrYes};
    dlg.registerExtensions();
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[0].text, "Associate vt7 and vt5 extensions with Vantrose 7");
    EXPECT_EQ(prompts_.shown[1].kind, test::RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts_.shown[1].title, "Extensions registered");
    EXPECT_TRUE(IsExtensionRegistered(QStringLiteral("~t5")));

    // A list with an extension that cannot be registered warns and names it.
    prompts_.shown.clear();
    prompts_.answers = {mrYes};
    dlg.extensions()->setText(QStringLiteral("vt7;v t"));
    dlg.registerExtensions();
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].dlgType, MsgDlgType::Warning);
    EXPECT_TRUE(prompts_.shown[1].text.contains(QStringLiteral("v t")));
    SetFileTypesChangedNotifier({});

    prompts_.shown.clear();
    prompts_.answers = {mrYes};
    dlg.createShortcut();
    // Only the question is recorded: a shortcut that was created brings no further message, so the
    // file itself is checked.
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, "Create Vantrose 7 desktop shortcut");
    const QString desktop = SpecialFolderPath(QStandardPaths::DesktopLocation);
    EXPECT_TRUE(QFileInfo(desktop + QStringLiteral("/Vantrose 7.desktop")).isFile()) << desktop.toStdString();
}

// Configuration > User Setup: the dialog opens (timber data back to the built-in data), OK stores,
// and the full-path choice is kept.
TEST_F(SetupDlgTest, ConfigurationActionShowsAndApplies)
{
    Flags() = MainFlags{};
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.screen = {800, 600};
    MainWin win(env);
    // Set to a real path so that the change back to "DEFAULT" can be seen. Both settings are made
    // after the window exists, so nothing its constructor does can overwrite them.
    SetSettingStr(cfgTimberDataFile, path("program/Timber.dta"));
    SetSettingFlag(cfgFullPathCaption, false);
    bool seen = false;
    // The action saves the settings before the dialog opens: wait for the dialog.
    QTimer poll;
    poll.setInterval(20);
    // Until the dialog is up there is no active modal widget, the cast gives null and the timer
    // tries again 20 ms later. Capturing by reference works because trigger() below does not
    // return before the dialog has closed.
    QObject::connect(&poll, &QTimer::timeout, &win, [&] {
        auto* dlg = qobject_cast<TSetupDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // Stopped before the click, so that the edits are made once only.
        poll.stop();
        seen = true;
        EXPECT_EQ(dlg->field(SetupField::Timber)->text(), "DEFAULT");
        dlg->tileCombo()->setCurrentText(QStringLiteral("12"));
        dlg->check(QStringLiteral("cbFullPath"))->setChecked(true);
        dlg->okButton()->click();
    });
    // Has to start before the action is triggered, since trigger() blocks while the dialog is
    // open.
    poll.start();
    win.Actions().Action(QStringLiteral("acConfigUserSetup"))->trigger();
    // The checks inside the timer would be skipped without a word if the dialog did not appear;
    // this one makes that a failure.
    EXPECT_TRUE(seen);
    EXPECT_EQ(SettingInt(cfgTileCount), 12);
    EXPECT_TRUE(SettingFlag(cfgFullPathCaption));
    EXPECT_EQ(GetSettingStr(cfgTimberDataFile), "DEFAULT");
    for (const auto& s : prompts_.shown)
        EXPECT_NE(s.text, "This build cannot do this yet");
}

TEST_F(SetupDlgTest, RendersBothPages)
{
    // Forces the administrator state so that the pictures do not depend on the account running the
    // tests.
    SetLocatorAdminOverride(true);
    TSetupDlg dlg(nullptr, &area_);
    dlg.fill(FillSetupValues());
    dlg.applyAdminState(true);
    dlg.show();
    // Lets the pending show and layout events run before the picture is taken; the same is needed
    // after the page change below.
    QCoreApplication::processEvents();
    saveSetupShot(dlg, "setup-preferences.png");
    // Selecting a tab also turns the stacked pages, which the index check below confirms.
    dlg.tabBar()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.pages()->currentIndex(), 1);
    saveSetupShot(dlg, "setup-files.png");
}

TEST_F(SetupDlgTest, NumberBoxesSayWhichKeysTheyDoNotTake)
{
    TSetupDlg dlg(nullptr, &area_);
    dlg.show();
    // File menu history items, autosave minutes, flash message time.
    EXPECT_EQ(test::TypeIntoEverySpinBox(&dlg, prompts_), 3);
}

} // namespace
