#include "shell/UserSetup.h"
#include "shell/UserSetupSteps.h"

#include "../support/fakes/RecordingPrompts.h"
#include "../support/fakes/SavedSettings.h"
#include "../support/fakes/TempHome.h"
#include "core/Config.h"
#include "core/FileOpsDesktop.h"
#include "core/IniFileNames.h"
#include "core/Settings.h"
#include "notes/NotesLibrary.h"
#include "platform/IniLocator.h"
#include "printing/Headings.h"
#include "project/SteelUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The settings store, the configuration values, the settings paths and the family letters of a
// test, in a temporary home with its own locator folder; everything given back afterwards.
class UserSetupTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        test::SavedSettingsTest::SetUp();
        savedConfig_ = Config();
        savedCodes_ = SecCodes();
        savedGrade_ = CurrentConfigHooks().DefaultGradeS355();
        savedMaster_ = MasterIniFileName();
        savedUser_ = UserIniFileName();
        hadLocatorDir_ = qEnvironmentVariableIsSet(kLocatorDirEnv);
        savedLocatorDir_ = qgetenv(kLocatorDirEnv);
        qputenv(kLocatorDirEnv, QFile::encodeName(home_.path() + QStringLiteral("/locators")));
        SetLocatorAdminOverride(true);
        SetIniFileNames(path("config/master.ini"), path("config/user.ini"));
        Settings().setLoadTimeStartValues({1280, 1024});
    }
    void TearDown() override
    {
        SetLocatorAdminOverride(std::nullopt);
        if (hadLocatorDir_)
            qputenv(kLocatorDirEnv, savedLocatorDir_);
        else
            qunsetenv(kLocatorDirEnv);
        SetIniFileNames(savedMaster_, savedUser_);
        SecCodes() = savedCodes_;
        CurrentConfigHooks().SetDefaultGradeS355(savedGrade_);
        Config() = savedConfig_;
        test::SavedSettingsTest::TearDown();
    }
    QString path(const QString& rel) const { return home_.path() + QLatin1Char('/') + rel; }

    test::TempHome home_;
    test::RecordingPrompts prompts_;

private:
    ConfigValues savedConfig_;
    QString savedCodes_;
    bool savedGrade_ = false;
    QString savedMaster_;
    QString savedUser_;
    bool hadLocatorDir_ = false;
    QByteArray savedLocatorDir_;
};

TEST_F(UserSetupTest, SectionTypeBoxesFollowTheOfferedTypes)
{
    // The boxes are the loaded families in file order; a box is ticked when its letter is offered.
    SecCodes() = QStringLiteral("BCPRSTUV");
    SetSettingStr(cfgSteelSecTypes, QStringLiteral("BCP"));
    SetupValues v = FillSetupValues();
    EXPECT_EQ(v.sectionLetters, "BCPRSTUV");
    EXPECT_EQ(v.checkedLetters, "BCP");

    // OK with every box cleared offers no type at all.
    v.checkedLetters.clear();
    StoreSetupValues(v);
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), "");

    // The stored letters follow the list's order, not the order they were ticked in.
    v.checkedLetters = QStringLiteral("TB");
    StoreSetupValues(v);
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), "BT");
}

// The "Page heading" list holds the registered headings, sorted, with the current one chosen and
// each with its file; the heading in use is listed even before it is registered (the built-in
// sample, which has no file).
TEST_F(UserSetupTest, PageHeadingListsTheRegisteredHeadingsAndTheCurrentOne)
{
    FreeHeadings();
    InitHeadings();
    SetupValues v = FillSetupValues();
    EXPECT_EQ(v.headingNames, QStringList{QStringLiteral("DEFAULT")});
    EXPECT_EQ(v.headingName, QStringLiteral("DEFAULT"));
    EXPECT_EQ(v.headingFiles, QStringList{QString()});

    RegisterHeadingName(QStringLiteral("Site"), QStringLiteral("/h/Site.svg"));
    RegisterHeadingName(QStringLiteral("office"), QStringLiteral("/h/office.svg"));
    v = FillSetupValues();
    EXPECT_EQ(v.headingNames, (QStringList{"DEFAULT", "office", "Site"}));
    EXPECT_EQ(v.headingFiles, (QStringList{"", "/h/office.svg", "/h/Site.svg"}));
    FreeHeadings();
}

TEST_F(UserSetupTest, NoSteelDataLeavesTheOfferedTypesAlone)
{
    // Without a loaded data file the dialog has no boxes: OK cannot have cleared the offered types.
    SecCodes().clear();
    SetSettingStr(cfgSteelSecTypes, QStringLiteral("BCP"));
    StoreSetupValues(FillSetupValues());
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), "BCP");
}

TEST_F(UserSetupTest, StoringReadsTheFieldsAsTheConfigurationExpects)
{
    SecCodes() = QStringLiteral("BC");
    SetupValues v = FillSetupValues();
    struct {
        const char* tile;
        int stored;
    } const tiles[] = {{"abc", 0}, {"16", 16}, {" 9 items", 9}, {"", 0}};
    for (const auto& t : tiles) {
        v.tileCountText = QString::fromLatin1(t.tile);
        StoreSetupValues(v);
        EXPECT_EQ(SettingInt(cfgTileCount), t.stored) << t.tile;
    }

    v.historyCount = 7;
    v.autoSaveMinutes = 0;
    v.multSectDesc = QStringLiteral(" of");
    v.gradeS355 = true;
    v.enterEsc = true;
    v.prjExtensions = QStringLiteral("vt7;vt5");
    v.timberDataFile = QStringLiteral("DEFAULT");
    StoreSetupValues(v);
    EXPECT_EQ(SettingInt(cfgHistoryCount), 7);
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 0);
    EXPECT_EQ(GetSettingStr(cfgMultSectDesc), " of");
    EXPECT_EQ(MultSectPrefix(2), "2 of "); // the member-count prefixes follow the description
    EXPECT_TRUE(CurrentConfigHooks().DefaultGradeS355());
    EXPECT_TRUE(Config().dialogsUseEnterEsc);
    EXPECT_EQ(GetSettingStr(cfgPrjExtensions), "vt7;vt5");
}

TEST_F(UserSetupTest, SettingsPathsWithoutExtensionGetIni)
{
    ASSERT_TRUE(writeFile(MasterIniFileName(), "[Vantrose 7]\r\nHistory=5\r\n"));
    SetupValues v = FillSetupValues();
    v.masterIniFile = path("moved/Program");
    v.userIniFile = path("moved/Mine.cfg");
    StoreSetupValues(v);
    EXPECT_EQ(MasterIniFileName(), path("moved/Program.ini"));
    // A path with its own extension keeps it.
    EXPECT_EQ(UserIniFileName(), path("moved/Mine.cfg"));
    // The move copied the old file's values into the new one.
    EXPECT_TRUE(readAll(path("moved/Program.ini")).contains("History=5"));
}

TEST(UserSetupHints, RegisterButtonHint)
{
    struct {
        const char* extensions;
        const char* hint;
    } const cases[] = {
        {"vt7; vt5;vtw", "Associate vt7, vt5 and vtw extensions with Vantrose 7"},
        {"vt7", "Associate vt7 extension with Vantrose"},
        {"vt7;vt5", "Associate vt7 and vt5 extensions with Vantrose 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionHint(c.extensions), c.hint) << c.extensions;
}

TEST(UserSetupHints, BackupExtensions)
{
    // The backup name's rule: the first character of the extension becomes "~".
    EXPECT_EQ(BackupExtensionList("vt7;vt5"), "~t7;~t5");
    EXPECT_EQ(BackupExtensionList("vt7"), "~t7");
    EXPECT_EQ(BackupExtensionList("vt7; vt5"), "~t7; ~t5");
}

class RegisterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetFileTypesChangedNotifier([](const QString&) {});
    }
    void TearDown() override { SetFileTypesChangedNotifier({}); }
    QString mimeFile(const char* ext) const
    {
        return home_.path() + QStringLiteral("/xdg_data_home/mime/packages/vantrose7-") + QLatin1String(ext) +
               QStringLiteral(".xml");
    }
    test::TempHome home_;
};

TEST_F(RegisterTest, ProjectExtensionsRegisterTheirBackupsToo)
{
    EXPECT_EQ(RegisterProjectExtensions(QStringLiteral("vt7;vt5")), "");
    for (const char* ext : {"vt7", "vt5", "~t7", "~t5"})
        EXPECT_TRUE(QFileInfo::exists(mimeFile(ext))) << ext;
    EXPECT_TRUE(readAll(mimeFile("~t7")).contains("Vantrose project backup"));
    EXPECT_TRUE(readAll(mimeFile("vt7")).contains("Vantrose project file"));
    EXPECT_TRUE(IsExtensionRegistered(QStringLiteral("~t5")));
}

TEST_F(RegisterTest, FailuresAreNamedNotReportedAsSuccess)
{
    const QString warning = RegisterProjectExtensions(QStringLiteral("vt7;v/5"));
    EXPECT_TRUE(warning.contains(QStringLiteral("v/5"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("~/5"))) << warning.toStdString();
    EXPECT_FALSE(warning.contains(QStringLiteral("vt7"))) << warning.toStdString();
    EXPECT_TRUE(QFileInfo::exists(mimeFile("vt7")));
}

TEST_F(UserSetupTest, CheckRemovesKeylessLinesAndSaysSo)
{
    const QString file = path("check/NWQ_Apps.ini");
    ASSERT_TRUE(writeFile(file, "[Vantrose 7]\r\n=lost\r\nHistory=5\r\n  =also lost\r\n"));
    SettingsCheckResult r = CheckSettingsFile(file);
    EXPECT_EQ(r.text, "2 errors corrected");
    EXPECT_TRUE(r.warning);
    EXPECT_EQ(readAll(file), "[Vantrose 7]\r\nHistory=5\r\n");

    r = CheckSettingsFile(file);
    EXPECT_EQ(r.text, "No errors found");
    EXPECT_FALSE(r.warning);

    ASSERT_TRUE(writeFile(file, "[Vantrose 7]\r\n=lost\r\n"));
    EXPECT_EQ(CheckSettingsFile(file).text, "1 error corrected");
}

TEST_F(UserSetupTest, CheckOfAFileItCannotWriteSaysSo)
{
    // A settings file without any write permission bit is never rewritten (even by the superuser).
    const QString file = path("locked/NWQ_Apps.ini");
    ASSERT_TRUE(writeFile(file, "[Vantrose 7]\r\n=lost\r\n"));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    const SettingsCheckResult r = CheckSettingsFile(file);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(r.warning);
    EXPECT_TRUE(r.text.contains(QStringLiteral("could not be written"))) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains(QStringLiteral("corrected")));
    EXPECT_EQ(readAll(file), "[Vantrose 7]\r\n=lost\r\n");
}

TEST(UserSetupCopy, KindsAndSuggestedNames)
{
    EXPECT_EQ(CopySuggestion(CopyKindOf(SetupFileField::MasterIni), "5 Dec 2026"),
              "Orvandell program settings 5 Dec 2026.ini");
    EXPECT_EQ(CopySuggestion(CopyKindOf(SetupFileField::SetupLog), "5 Dec 2026"),
              "Orvandell setup log 5 Dec 2026.log");
    EXPECT_EQ(CopySuggestion(CopyKindOf(SetupFileField::UserIni), "5 Dec 2026"),
              "Orvandell user settings 5 Dec 2026.ini");
    EXPECT_EQ(CopyKindOf(SetupFileField::SteelData).kind, "user settings");
}

TEST_F(UserSetupTest, SettingsFileViewListsBothSectionsSorted)
{
    const QString file = path("view/NWQ_Apps.ini");
    ASSERT_TRUE(
        writeFile(file, "[Vantrose 7]\r\nZed=1\r\nAlpha=2\r\n[NWQ]\r\nVT7DIR=/opt\r\nLast app=/x\r\n"));
    const QStringList lines = SettingsFileViewLines(file, QStringLiteral("5 Dec 2026 1:02:03 p.m."));
    const QStringList expected{"Vantrose 7 release 7.21",
                               "",
                               " Extract from file " + file + "  5 Dec 2026 1:02:03 p.m.",
                               "",
                               "[NWQ]",
                               "",
                               "Last app=/x",
                               "VT7DIR=/opt",
                               "",
                               "[Vantrose 7]",
                               "",
                               "Alpha=2",
                               "Zed=1"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(SettingsFileViewCaption(true, file), "Program INI file " + file);
    EXPECT_EQ(SettingsFileViewCaption(false, file), "Current user INI file " + file);

    const QString data = path("view/Sections.dta");
    ASSERT_TRUE(writeFile(data, "line 1\r\nline 2\r\n"));
    EXPECT_EQ(DataFileViewLines(QStringLiteral("Steel data file:"), data),
              (QStringList{"Vantrose 7 release 7.21 Build date: 30 Sept 2021", "", "Steel data file:", "",
                           "line 1", "line 2"}));
}

// --- the steps after the dialog ---

TEST_F(UserSetupTest, NamesCompareAsFilesNotIgnoringCase)
{
    ASSERT_TRUE(writeFile(path("p/Data.dta"), "x"));
    EXPECT_TRUE(SameSetupPath(path("p/Data.dta"), path("p/./Data.dta")));
    EXPECT_FALSE(SameSetupPath(path("p/Data.dta"), path("p/data.dta")));
    ASSERT_TRUE(QFile::link(path("p/Data.dta"), path("p/Link.dta")));
    EXPECT_TRUE(SameSetupPath(path("p/Data.dta"), path("p/Link.dta")));
    EXPECT_TRUE(SameSetupPath(QString(), QString()));
}

TEST_F(UserSetupTest, NewHeadingNameReceivesTheCurrentHeading)
{
    // A heading file name that does not exist yet: the current heading is written there.
    const QString oldFile = path("headings/Office.svg");
    const QString newFile = path("headings/Site.svg");
    // A folder that does not exist: the save fails, says so, and the old name stays.
    Config().currentHeadingFile = newFile;
    ApplyHeadingChange(oldFile);
    EXPECT_EQ(Config().currentHeadingFile, oldFile);
    ASSERT_FALSE(prompts_.shown.empty());
    EXPECT_EQ(prompts_.shown.back().title, "Save failed");

    QDir().mkpath(path("headings"));
    Config().currentHeadingFile = newFile;
    ApplyHeadingChange(oldFile);
    EXPECT_TRUE(QFileInfo(newFile).isFile());
    EXPECT_EQ(Config().currentHeadingFile, newFile);
    EXPECT_TRUE(readAll(newFile).startsWith("<svg"));

    // An emptied field takes the old name back.
    Config().currentHeadingFile.clear();
    ApplyHeadingChange(newFile);
    EXPECT_EQ(Config().currentHeadingFile, newFile);
}

struct SteelHooksProbe {
    bool loaded = true;
    QStringList loads;
    int enabled = 0;
    SteelDataHooks hooks()
    {
        SteelDataHooks h;
        h.sectionsLoaded = [this] { return loaded; };
        h.load = [this](QString& p) {
            loads << p;
            loaded = true;
        };
        h.enableSectionActions = [this] { ++enabled; };
        return h;
    }
};

TEST_F(UserSetupTest, NewSteelDataNameReceivesACopyAndTheOldFileStays)
{
    const QString oldFile = path("steel/UKSections.dta");
    ASSERT_TRUE(writeFile(oldFile, "UB,127x76x13\r\n"));
    // A name that differs only in letter case is another file, and gets its own copy.
    for (const QString& newFile : {path("mine/Sections.dta"), path("steel/uksections.dta")}) {
        prompts_.shown.clear();
        SetSettingStr(cfgSteelDataFile, newFile);
        SteelHooksProbe probe;
        ApplySteelDataChange(oldFile, probe.hooks());
        EXPECT_EQ(GetSettingStr(cfgSteelDataFile), newFile);
        EXPECT_EQ(readAll(newFile), "UB,127x76x13\r\n");
        EXPECT_EQ(readAll(oldFile), "UB,127x76x13\r\n") << "the old file is never moved";
        ASSERT_EQ(prompts_.shown.size(), 1u);
        EXPECT_EQ(prompts_.shown[0].title, "Steel data file name changed");
        EXPECT_EQ(prompts_.shown[0].footer, "File: " + newFile);
        EXPECT_EQ(prompts_.shown[0].helpContext, 100050);
        EXPECT_TRUE(probe.loads.isEmpty()) << "loaded sections are read again only at the next start";
    }
}

TEST_F(UserSetupTest, FailedSteelDataCopyKeepsTheOldName)
{
    const QString oldFile = path("steel/UKSections.dta");
    ASSERT_TRUE(writeFile(oldFile, "UB\r\n"));
    ASSERT_TRUE(writeFile(path("blocker"), "a file where a folder is wanted"));
    const QString newFile = path("blocker/Sections.dta");
    SetSettingStr(cfgSteelDataFile, newFile);
    SteelHooksProbe probe;
    ApplySteelDataChange(oldFile, probe.hooks());
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), oldFile);
    EXPECT_EQ(readAll(oldFile), "UB\r\n");
    bool reported = false;
    for (const auto& s : prompts_.shown)
        reported =
            reported || (s.title == "Steel data file name not changed" && s.footer == "File: " + oldFile);
    EXPECT_TRUE(reported);
}

TEST_F(UserSetupTest, ExistingSteelDataIsReadNowWhenNoneIsLoaded)
{
    const QString oldFile = path("steel/Old.dta");
    const QString newFile = path("steel/New.dta");
    ASSERT_TRUE(writeFile(newFile, "UB\r\n"));
    SetSettingStr(cfgSteelDataFile, newFile);
    SteelHooksProbe probe;
    probe.loaded = false;
    ApplySteelDataChange(oldFile, probe.hooks());
    EXPECT_EQ(probe.loads, QStringList{newFile});
    EXPECT_EQ(probe.enabled, 1);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), newFile);

    // Unchanged: nothing happens.
    probe.loads.clear();
    ApplySteelDataChange(newFile, probe.hooks());
    EXPECT_TRUE(probe.loads.isEmpty());
}

TEST_F(UserSetupTest, NewNotesLibraryPathReceivesACopy)
{
    const QString oldLib = path("notes/StdNotes.qxvt");
    QDir().mkpath(path("notes"));
    Config().stdNotesFile = oldLib;
    FreeNotesList();
    SetLibraryNote(-1, QStringLiteral("Lintel"),
                   TNoteText(QStringList{QStringLiteral("Lintels by others.")}));
    SaveNotesLibrary();
    const QByteArray oldBytes = readAll(oldLib);
    ASSERT_FALSE(oldBytes.isEmpty());

    const QString newLib = path("elsewhere/Office.qxvt");
    QDir().mkpath(path("elsewhere"));
    Config().stdNotesFile = newLib;
    ApplyNotesLibraryChange(oldLib);
    EXPECT_EQ(Config().stdNotesFile, newLib);
    EXPECT_EQ(readAll(newLib), oldBytes);
    EXPECT_EQ(readAll(oldLib), oldBytes);

    // An existing file that is no library, kept on No: the old path continues.
    const QString text = path("elsewhere/readme.txt");
    ASSERT_TRUE(writeFile(text, "not a library"));
    Config().stdNotesFile = text;
    prompts_.answers = {mrNo};
    ApplyNotesLibraryChange(newLib);
    EXPECT_EQ(Config().stdNotesFile, newLib);
    EXPECT_EQ(readAll(text), "not a library");
    FreeNotesList();
}

TEST_F(UserSetupTest, ExistingNotesLibraryIsReadOnNo)
{
    const QString lib = path("notes/Other.qxvt");
    QDir().mkpath(path("notes"));
    Config().stdNotesFile = lib;
    FreeNotesList();
    SetLibraryNote(-1, QStringLiteral("Padstone"),
                   TNoteText(QStringList{QStringLiteral("Concrete padstone.")}));
    SaveNotesLibrary();
    FreeNotesList();

    Config().stdNotesFile = lib;
    prompts_.answers = {mrNo};
    ApplyNotesLibraryChange(path("notes/Current.qxvt"));
    EXPECT_EQ(Config().stdNotesFile, lib);
    ASSERT_EQ(GetNotesList().Count(), 1);
    EXPECT_EQ(GetNotesList().Title(0), "Padstone");
    FreeNotesList();
}

} // namespace
} // namespace vt
