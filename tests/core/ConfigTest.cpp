// Reading and saving the configuration on hand-made settings files: a single-user file, a
// program-wide plus per-user pair, an older file and the sibling programs' sections.
#include "core/Config.h"

#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/Scramble.h"
#include "platform/NWQIniFile.h"

#include "TestHome.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// A file that cannot be opened reads as empty, just like an empty one. fixture() therefore checks
// for empty bytes before it uses the result.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every value of the store, as text, in id order.
QStringList storeSnapshot()
{
    // The loops walk whole id ranges, both ends included, so a setting added inside a range is
    // covered at once. A new range of ids needs a loop of its own here.
    QStringList out;
    for (int id = kFirstFlagId; id <= kLastFlagId; ++id)
        out << QString::number(SettingFlag(id));
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        out << QString::number(SettingColor(id));
    for (int id = kFirstFontId; id <= kLastFontId; ++id)
        out << GetSettingFontStr(id);
    for (int id = kFirstIntId; id <= kLastIntId; ++id)
        out << QString::number(SettingInt(id));
    for (int id = kFirstTextId; id <= kLastTextId; ++id)
        out << GetSettingStr(id);
    return out;
}

// The values kept outside the store, as text (the run counter apart: each read counts a run).
QStringList valuesSnapshot(ConfigHooks& hooks)
{
    // Positions matter here: 19 single values come first, then two entries for each user document,
    // then the history and the chart values. SaveThenReadReproducesEveryValue cuts the list at
    // those places, so a value added to the first group means changing its 19 as well.
    const ConfigValues& c = Config();
    QStringList out{c.helpFile,
                    c.stdNotesFile,
                    c.themeName,
                    c.scriptDir,
                    c.siblingPrjDir,
                    c.projectFileMask,
                    c.initials,
                    QString::number(c.dialogsUseEnterEsc),
                    QString::number(c.calcLeft),
                    QString::number(c.calcTop),
                    QString::number(c.calcHeight),
                    QString::number(c.calcDP),
                    c.calcVatRate,
                    QString::number(c.qnRemember),
                    c.qnUserName,
                    c.reloadFile,
                    c.currentHeadingFile,
                    QString::number(c.showPrjMgrButtons),
                    QString::number(FlashTimeMs())};
    // Empty slots are listed too, which keeps this block at 2 * kUserDocumentCount entries
    // whatever is in use.
    for (const UserDocument& d : c.userDocs)
        out << d.title << d.file;
    // The history has no fixed length, so two snapshots line up after this point only if their
    // histories are equally long.
    out << c.history;
    // The chart and the default grade are read from the hooks object passed in, not from the one
    // installed with SetConfigHooks(). After a second run the caller must pass that run's object.
    const ChartSettings s = hooks.GetChartSettings();
    for (int v : s.scnColours)
        out << QString::number(v);
    for (int v : s.pdfColours)
        out << QString::number(v);
    out << QString::number(s.scnLineWidth) << s.scnTitleFont << s.scnLegendFont << QString::number(s.pdfLine1)
        << QString::number(s.pdfLine2) << s.pdfTitleFont << s.pdfLegendFont << QString::number(s.pdfWidthMm)
        << QString::number(s.pdfHeightMm) << QString::number(s.pdfBorderWidth)
        << QString::number(s.pdfSideBySide) << QString::number(hooks.DefaultGradeS355());
    return out;
}

// Runs each test in a temporary home folder with recorded prompts and its own hooks. A test
// usually writes a settings file, names it with SetIniFileNames(), calls ConfigRead() and checks
// the global stores; freshStart() followed by another ConfigRead() plays the next run of the
// program.
class ConfigTest : public ::testing::Test
{
protected:
    test::KeepHomeFolders keepHome; // put back after tmp is removed
    QTemporaryDir tmp;
    test::RecordingPrompts prompts;
    test::FakeClock clock;
    // Installed by address in SetUp(), so TearDown() must withdraw it before this member is
    // destroyed.
    ConfigHooks hooks;
    QString dirPath;

    void SetUp() override
    {
        dirPath = tmp.path();
        for (const char* sub : {"prog", "docs", "data", "config", "projects", "text", "scripts", "zembrick"})
            QDir().mkpath(tmp.filePath(QString::fromLatin1(sub)));
        // The home and XDG folders all point into tmp, so that folders looked up through them are
        // not those of the person running the tests.
        qputenv("HOME", QFile::encodeName(dirPath));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(tmp.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("config"))));
        SetProgramFolder(tmp.filePath(QStringLiteral("prog")));
        // Folders worked out by an earlier test would otherwise still be in use after the
        // environment has changed.
        ResetFolderCache();
        SetConfigHooks(&hooks);
        // The flash time lives outside Settings() and Config(), so freshStart() does not put it
        // back and it has to be set here.
        SetFlashTimeMs(kDefaultFlashTimeMs);
        freshStart();
    }

    void TearDown() override
    {
        // The hooks member dies after this, and the program must not be left holding a pointer to
        // it. The folder cache is dropped for a like reason: it may name folders in tmp, which is
        // about to be removed.
        SetConfigHooks(nullptr);
        ResetFolderCache();
    }

    // A new run: start values only.
    void freshStart()
    {
        // Replaces the globals whole, so nothing read earlier can make a later check pass. The
        // hooks, the recorded prompts and the settings file names are left alone: a second
        // ConfigRead() goes to the same files, while a test that needs new hooks must install them
        // itself.
        Settings() = SettingsStore();
        Config() = ConfigValues();
        ConfigEnv& env = CurrentConfigEnv();
        // The whole environment is replaced, so a field a test sets for itself, such as
        // commonAppDataDir, must be set after freshStart() and set again for each run.
        env = ConfigEnv();
        env.programDir = tmp.filePath(QStringLiteral("prog"));
        env.documentsDir = tmp.filePath(QStringLiteral("docs"));
        // The screen size feeds expected results: the first-run editor height of 630 is 7/12 of
        // this 1080.
        env.screen = {1920, 1080};
        env.mainLeft = 50;
        env.mainTop = 40;
        const ScreenSize screen{1920, 1080};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        Settings().setViewerColourStartValues();
        InitConfig();
    }

    // Copies a fixture into the temporary folder, its placeholders filled in.
    QString fixture(const char* name, const QString& as = {}, const QByteArray& quelnet = {})
    {
        // The bytes are changed in memory and written to tmp, so the fixture in the source tree
        // stays as it is and tests may save over their copy.
        QByteArray bytes =
            readBytes(QStringLiteral(VANTROSE_TEST_DATA_DIR "/config/") + QString::fromLatin1(name));
        // EXPECT is used because ASSERT needs a function returning void, and this one returns the
        // path. A missing fixture is reported here and the test then runs on.
        EXPECT_FALSE(bytes.isEmpty()) << name;
        // Fixtures hold absolute paths, which are only known once tmp exists. Without a third
        // argument the other placeholder becomes empty text.
        bytes.replace("@DIR@", QFile::encodeName(dirPath));
        bytes.replace("@QUELNET@", quelnet);
        const QString path = tmp.filePath(as.isEmpty() ? QString::fromLatin1(name) : as);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // Gives the dialog boxes only, in the order shown. Flashes, such as the one for a folder being
    // made, are left out, so a test can expect no warnings although one appeared. The list grows
    // over several reads unless the test clears prompts.shown.
    std::vector<QString> warnings() const
    {
        std::vector<QString> out;
        for (const auto& s : prompts.shown)
            if (s.kind == test::RecordingPrompts::Shown::Dialog)
                out.push_back(s.text);
        return out;
    }
};

TEST_F(ConfigTest, SingleUserFileReadsIntoTheStoreAndOutsideValues)
{
    const QString file = fixture("single-user.ini");
    // Giving the same path twice is how the tests set up a single-user installation; the two-file
    // tests pass the program-wide file first and the per-user file second.
    SetIniFileNames(file, file);
    ConfigRead();
    const ConfigValues& c = Config();
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 7);
    EXPECT_FALSE(SettingFlag(cfgExitPrompt));
    EXPECT_TRUE(SettingFlag(cfgExpandLock));
    EXPECT_EQ(SettingInt(cfgBlankLinePC), 40);
    EXPECT_EQ(SettingInt(cfgLineSpacePC), 120);
    EXPECT_EQ(SettingColor(cfgColourBeamLoads), 12345);
    EXPECT_EQ(SettingColor(cfgConnColSupportFace), 1111);
    EXPECT_EQ(GetSettingStr(LoadDescId(20)), QStringLiteral("Plant|U|QA|2.0"));
    EXPECT_EQ(GetSettingStr(CopyAllocId(8)), QStringLiteral("Archive"));
    EXPECT_EQ(GetSettingFontStr(cfgEditorFont), QStringLiteral("Courier New,11,B,0"));
    EXPECT_EQ(c.initials, QStringLiteral("JB"));
    // The count already includes this run, since a read adds one. The save and second read in the
    // next test bring it to 52.
    EXPECT_EQ(c.timesUsed, 51);
    EXPECT_EQ(FlashTimeMs(), 1500);
    EXPECT_EQ(c.themeName, QStringLiteral("Carbon"));
    EXPECT_TRUE(hooks.DefaultGradeS355());
    EXPECT_EQ(c.userDocs[0].file, QStringLiteral("https://example.org/guide.pdf"));
    // The newest project comes first.
    EXPECT_EQ(c.history, (QStringList{dirPath + QStringLiteral("/projects/Newest.vt7"),
                                      dirPath + QStringLiteral("/projects/Older.vt7")}));
    // Chart settings are handed to the hooks and not kept in Config(), so they are checked there.
    EXPECT_EQ(hooks.GetChartSettings().scnLineWidth, 4);
    EXPECT_TRUE(hooks.GetChartSettings().pdfSideBySide);
    EXPECT_TRUE(warnings().empty());
}

// Save, then read into a fresh store: every value comes back.
TEST_F(ConfigTest, SaveThenReadReproducesEveryValue)
{
    const QString file = fixture("single-user.ini");
    SetIniFileNames(file, file);
    ConfigRead();
    // These values are changed after the read, so they can only come back if the save really
    // writes them; keys merely left standing in the file would not do.
    Config().qnRemember = true;
    Config().qnUserName = QStringLiteral("jbloggs");
    // Slot 3 is filled while slots 1 and 2 are empty, which gives the save a gap to close: the
    // document must come back in slot 1.
    Config().userDocs[3] = {QStringLiteral("Notes"), QStringLiteral("/tmp/notes.pdf")};
    HistoryInsert(dirPath + QStringLiteral("/projects/Third.vt7"));
    const QStringList store = storeSnapshot();
    const QStringList values = valuesSnapshot(hooks);
    ConfigSave();

    // New hooks start without the chart values and grade of the first run, so the second read has
    // to supply them from the file.
    ConfigHooks second;
    SetConfigHooks(&second);
    freshStart();
    ConfigRead();
    EXPECT_EQ(storeSnapshot(), store);
    QStringList expectedValues = values;
    // User documents are packed to the front when saved.
    const QStringList again = valuesSnapshot(second);
    EXPECT_EQ(Config().userDocs[1].title, QStringLiteral("Notes"));
    EXPECT_EQ(Config().userDocs[1].file, QStringLiteral("/tmp/notes.pdf"));
    EXPECT_EQ(Config().history, (QStringList{dirPath + QStringLiteral("/projects/Third.vt7"),
                                             dirPath + QStringLiteral("/projects/Newest.vt7"),
                                             dirPath + QStringLiteral("/projects/Older.vt7")}));
    EXPECT_EQ(Config().qnUserName, QStringLiteral("jbloggs"));
    // The counter went from 51 to 52, which is why valuesSnapshot() leaves it out: with it the two
    // lists could never match.
    EXPECT_EQ(Config().timesUsed, 52);
    // Every outside value apart from the moved document.
    expectedValues[expectedValues.indexOf(QStringLiteral("Notes"))] = QString();
    // Compares the 19 values before the documents, then everything after them. The document block
    // between is skipped because "Notes" moved from slot 3 to slot 1, and was checked by itself
    // above.
    EXPECT_EQ(again.mid(0, 19), expectedValues.mid(0, 19));
    EXPECT_EQ(again.mid(19 + 2 * kUserDocumentCount), expectedValues.mid(19 + 2 * kUserDocumentCount));
    // Unknown keys and comments of other programs are kept.
    const QByteArray bytes = readBytes(file);
    EXPECT_TRUE(bytes.startsWith("; One user: every section in one file\r\n"));
    EXPECT_TRUE(bytes.contains("Unknown=kept by this program\r\n"));
    EXPECT_TRUE(warnings().empty());
}

// A reading pass never writes: not even the keys it removes or rewrites in memory.
TEST_F(ConfigTest, ReadingLeavesTheFilesByteForByte)
{
    for (const char* name : {"single-user.ini", "legacy.ini", "siblings.ini"}) {
        SCOPED_TRACE(name);
        // Each file is read from start values, so nothing is carried over from the file before it.
        freshStart();
        const QString file = fixture(name);
        // Taken from the copy after its placeholders were filled in, since the fixture's own bytes
        // would differ from it in any case.
        const QByteArray before = readBytes(file);
        SetIniFileNames(file, file);
        ConfigRead();
        // Reading the history again by itself is held to the same rule as the full read.
        ReloadUserHistory();
        EXPECT_EQ(readBytes(file), before);
    }
    // The pair is tried as well, because each file could be written separately.
    const QString master = fixture("master.ini");
    const QString user = fixture("user.ini");
    const QByteArray m = readBytes(master), u = readBytes(user);
    freshStart();
    SetIniFileNames(master, user);
    ConfigRead();
    EXPECT_EQ(readBytes(master), m);
    EXPECT_EQ(readBytes(user), u);
}

TEST_F(ConfigTest, TwoFilesThePerUserFileWinsAndEachSectionLandsInItsFile)
{
    const QString master = fixture("master.ini");
    const QString user = fixture("user.ini");
    SetIniFileNames(master, user);
    ConfigRead();
    // The program-wide file says 3 for this key, as the check after the save shows, so 12 can only
    // be the per-user value.
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 12);
    EXPECT_EQ(SettingColor(cfgColourSteelBeams), 222);
    EXPECT_EQ(GetSettingStr(cfgProjectField2), QStringLiteral("Contract"));
    EXPECT_FALSE(SettingFlag(cfgShowUpdateOption)); // program-wide file only
    EXPECT_EQ(Config().timesUsed, 4);
    EXPECT_EQ(GetSettingStr(cfgPrjDir), dirPath + QStringLiteral("/user-projects/"));
    EXPECT_EQ(Config().history, QStringList{dirPath + QStringLiteral("/projects/A.vt7")});

    // One call saves to both files. What follows looks at the files on disk through new
    // TNWQIniFile objects, not at the values in memory.
    ConfigSave();
    const TNWQIniFile m(master), u(user);
    // The program-wide file takes chart, label, file, folder, font, heading and key data only.
    EXPECT_TRUE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("Chart colour 1")));
    EXPECT_TRUE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("Project Field 1")));
    EXPECT_TRUE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("Normal font")));
    EXPECT_TRUE(m.ValueExists(QStringLiteral("Copy allocations"), QStringLiteral("Alloc 1")));
    EXPECT_TRUE(m.ValueExists(QStringLiteral("NWQ"), QStringLiteral("Last update")));
    // History, colours, initials and window sizes belong to one user. In the program-wide file
    // they would reach everybody who shares it.
    EXPECT_FALSE(m.SectionExists(QStringLiteral("User_AB")));
    EXPECT_FALSE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("Colour 21")));
    EXPECT_FALSE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("Initials")));
    EXPECT_FALSE(m.ValueExists(QStringLiteral("Vantrose 7"), QStringLiteral("BeamEdit Height")));
    // Values of the program-wide file that the per-user file overrides stay as they were.
    EXPECT_EQ(m.ReadInteger(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), 0), 3);
    EXPECT_EQ(m.ReadInteger(QStringLiteral("Vantrose 7"), QStringLiteral("Colour 22"), 0), 111);
    // The per-user file takes everything.
    for (const char* key :
         {"Colour 21", "Initials", "BeamEdit Height", "Chart colour 1", "Normal font", "AutoSave"})
        EXPECT_TRUE(u.ValueExists(QStringLiteral("Vantrose 7"), QString::fromLatin1(key))) << key;
    // The history section is named after the initials, here AB, and the user is also entered under
    // [Users].
    EXPECT_EQ(u.ReadString(QStringLiteral("User_AB"), QStringLiteral("VTFile1"), {}),
              dirPath + QStringLiteral("/projects/A.vt7"));
    EXPECT_TRUE(u.ValueExists(QStringLiteral("Users"), QStringLiteral("AB")));
}

// A program-wide file the user may not write does not stop the per-user save, and shows no box.
TEST_F(ConfigTest, AReadOnlyProgramWideFileDoesNotAbortTheSave)
{
    const QString master = fixture("master.ini");
    const QString user = fixture("user.ini");
    SetIniFileNames(master, user);
    ConfigRead();
    // Changed after the read, so finding 15 in the per-user file proves that this save got there.
    SetSettingInt(cfgAutoSaveMinutes, 15);
    const QByteArray before = readBytes(master);
    // Locked only now, because fixture() had to write the file first.
    QFile::setPermissions(master, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Boxes from the read are forgotten, so the check below is about the save alone.
    prompts.shown.clear();
    ConfigSave();
    EXPECT_EQ(readBytes(master), before);
    EXPECT_TRUE(warnings().empty());
    const TNWQIniFile u(user);
    EXPECT_EQ(u.ReadInteger(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), 0), 15);
    // The keys are drawn from many different groups of settings. A save that broke off half way
    // would leave some of them missing.
    for (const char* key : {"Chart tile", "Colour 39", "LoadDesc0", "Help", "PRJ Extn", "Dialog font",
                            "PageHeading", "Times used", "Quelnet", "BMSFDiag Height"})
        EXPECT_TRUE(u.ValueExists(QStringLiteral("Vantrose 7"), QString::fromLatin1(key))) << key;
    QFile::setPermissions(master, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A read-only per-user file is reported with the second pass's prefix.
TEST_F(ConfigTest, AReadOnlyPerUserFileIsReported)
{
    const QString master = fixture("master.ini");
    const QString user = fixture("user.ini");
    SetIniFileNames(master, user);
    ConfigRead();
    // The lock comes after the read, so reading plays no part in the error.
    QFile::setPermissions(user, QFileDevice::ReadOwner);
    ConfigSave();
    const auto w = warnings();
    // Exactly one box: the pass over the program-wide file succeeds silently, and the failed
    // per-user pass reports once.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("ConfigSave error 2: ")));
    QFile::setPermissions(user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ConfigTest, OlderKeysAreMigrated)
{
    // Creates an empty project file under the very path that the reload entry must give after the
    // read.
    QFile last(dirPath + QStringLiteral("/projects/Last.vt7"));
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.close();
    // The old login entry is one scrambled text made of the user name, character 20 and the
    // password. Only the part before the separator may survive the migration.
    const QString file =
        fixture("legacy.ini", {},
                ScrambleText(QStringLiteral("kwood") + QChar(20) + QStringLiteral("s3cret")).toLatin1());
    SetIniFileNames(file, file);
    ConfigRead();
    // "Colour n" of the older files and the report-window colour numbers they now feed.
    const int map[][2] = {{101, 21}, {102, 22}, {103, 23}, {104, 27}, {105, 30}, {106, 26},
                          {107, 28}, {108, 31}, {109, 32}, {110, 33}, {113, 37}, {114, 38}};
    // The first number of a row is the colour value stored in the file, the second the colour
    // number where it must arrive: {104, 27} means that colour 27 reads as 104. The distance
    // varies (101 goes to 21, 104 to 27), so a fixed offset cannot replace the table.
    for (const auto& row : map)
        EXPECT_EQ(SettingColor(ViewerColourId(row[1])), row[0]) << "colour number " << row[1];
    EXPECT_EQ(hooks.GetChartSettings().pdfBorderWidth, 3);
    EXPECT_EQ(Config().initials, QStringLiteral("KW")); // typed-initials rule applied to the old value
    EXPECT_EQ(Config().reloadFile, dirPath + QStringLiteral("/projects/Last.vt7"));
    EXPECT_EQ(Config().qnUserName, QStringLiteral("kwood"));

    // The border is changed after the migration: the newer key wins over the older one, which a
    // reading pass removes in memory only (it never writes).
    ChartSettings chart = hooks.GetChartSettings();
    // Zero differs from the migrated 3, so a later read that fell back on the older key would be
    // noticed.
    chart.pdfBorderWidth = 0;
    hooks.SetChartSettings(chart);
    ConfigSave();
    const QByteArray bytes = readBytes(file);
    const TNWQIniFile ini(file);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Vantrose 7"), QStringLiteral("Chart border width"), -1), 0);
    // The key for the project to reload ends in the initials, so it depends on KW having been
    // worked out before the save.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("Reload_KW"), {}),
              dirPath + QStringLiteral("/projects/Last.vt7"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("Initials"), {}),
              QStringLiteral("KW"));
    // A second run on the saved file shows that the migration lasts: the border stays 0 and does
    // not return to 3, and initials and reload file are found again.
    ConfigHooks second;
    SetConfigHooks(&second);
    freshStart();
    ConfigRead();
    EXPECT_EQ(second.GetChartSettings().pdfBorderWidth, 0);
    EXPECT_EQ(Config().initials, QStringLiteral("KW"));
    EXPECT_EQ(Config().reloadFile, dirPath + QStringLiteral("/projects/Last.vt7"));
    // The password is gone; the user name alone is remembered.
    EXPECT_EQ(UnscrambleText(ini.ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("Quelnet"), {})),
              QStringLiteral("kwood"));
    EXPECT_FALSE(bytes.contains("s3cret"));
    // The keyless line is another program's business: it stays.
    EXPECT_TRUE(bytes.contains("\r\n=x\r\n"));
}

// One out-of-range or boundary line of a settings file, and the value the program must hold after
// reading it.
struct ClampRow {
    const char* line; // the main-section line read
    const char* what;
    // A function and not a plain value, because the table is built before any of the files is
    // read.
    std::function<int()> value;
    int expected;
};

// Two sorts of limit are covered. Chart sizes go to the nearer end of their range: a width of 200
// becomes 150 and 20 becomes 40. A blank line or line spacing out of range is replaced by one
// fixed value whichever side it misses on, so 151 and -1 both give 30, while 150, the last one
// allowed, stays.
TEST_F(ConfigTest, ReadValuesAreHeldToTheirLimits)
{
    // Asks the hooks afresh at each call, so it sees the new object that the loop assigns to the
    // member for every row.
    const auto chart = [this] { return hooks.GetChartSettings(); };
    const std::vector<ClampRow> rows = {
        {"Chart PDF width mm=200", "PDF width", [&] { return chart().pdfWidthMm; }, 150},
        {"Chart PDF width mm=20", "PDF width", [&] { return chart().pdfWidthMm; }, 40},
        {"Chart PDF height mm=200", "PDF height", [&] { return chart().pdfHeightMm; }, 120},
        {"Chart PDF height mm=20", "PDF height", [&] { return chart().pdfHeightMm; }, 30},
        {"Chart line width=0", "screen line", [&] { return chart().scnLineWidth; }, 1},
        {"Chart line width=12", "screen line", [&] { return chart().scnLineWidth; }, 9},
        {"Blank line=151", "blank line", [] { return SettingInt(cfgBlankLinePC); }, 30},
        {"Blank line=150", "blank line", [] { return SettingInt(cfgBlankLinePC); }, 150},
        {"Blank line=-1", "blank line", [] { return SettingInt(cfgBlankLinePC); }, 30},
        {"Line spacing=49", "line spacing", [] { return SettingInt(cfgLineSpacePC); }, 100},
        {"Line spacing=200", "line spacing", [] { return SettingInt(cfgLineSpacePC); }, 200},
        {"Line spacing=201", "line spacing", [] { return SettingInt(cfgLineSpacePC); }, 100},
        {"PrjMgr Dock width=99", "dock", [] { return SettingInt(cfgPrjMgrDockWidth); }, 3},
        {"PrjMgr Dock width=100", "dock", [] { return SettingInt(cfgPrjMgrDockWidth); }, 100},
        {"Script Editor Width=500", "script editor", [] { return SettingInt(cfgScriptEditorWidth); }, 700},
        {"LoadDiag Width=20", "load diagram", [] { return SettingInt(cfgLoadDiagWidth); }, 100},
        {"BMSFDiag Height=10", "BM/SF diagram", [] { return SettingInt(cfgBMSFDiagHeight); }, 50},
        {"EP Splice Edit Height=300", "splice editor", [] { return SettingInt(cfgEPSpliceEditHeight); }, 520},
    };
    for (const ClampRow& row : rows) {
        SCOPED_TRACE(row.line);
        freshStart();
        // freshStart() does not reset the hooks, and a chart value from the row before could hide
        // a failure. Assigning to the member keeps its address, so the pointer installed in
        // SetUp() still holds.
        hooks = ConfigHooks();
        const QString file = tmp.filePath(QStringLiteral("clamp.ini"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The extra keys keep other rules out of the way. A run count of 40 means this is not a
        // first run, which would size the beam and column editors from the screen, and the named
        // project and text folders stop the read from making default ones.
        f.write("[Vantrose 7]\r\nTimes used=40\r\nPRJDir=" + QFile::encodeName(dirPath) +
                "/projects/\r\nTextDir=x\r\n" + "ScriptDir=x\r\n" + QByteArray(row.line) + "\r\n");
        // The file must be closed before the read, or the text could still be sitting in its
        // buffer.
        f.close();
        SetIniFileNames(file, file);
        ConfigRead();
        EXPECT_EQ(row.value(), row.expected) << row.what;
    }
}

TEST_F(ConfigTest, TextRulesOnRead)
{
    const QString file = tmp.filePath(QStringLiteral("t.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Vantrose 7]\r\nSteel secs=0\r\nMultSectDesc=\r\nPRJDir=x/\r\nTextDir=x\r\nScriptDir=x\r\n");
    f.close();
    SetIniFileNames(file, file);
    ConfigRead();
    // A stored 0 is taken as no choice of section types and gives the full set of letters. An
    // empty MultSectDesc becomes "No" in the same way.
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), QStringLiteral("BCPRST"));
    EXPECT_EQ(GetSettingStr(cfgMultSectDesc), QStringLiteral("No"));
    // A file without [Copy allocations]: allocation 1 empty, 2 to 8 as they were.
    EXPECT_EQ(GetSettingStr(CopyAllocId(1)), QString());
    EXPECT_EQ(GetSettingStr(CopyAllocId(2)), QStringLiteral("Client copy"));
    // First run: the beam and column editors take 7/12 of the 1080-pixel screen height (630).
    Config().timesUsed = 1;
    // Calls the window step by itself with the counter forced to 1, which reaches the first-run
    // rule without reading the whole configuration again. The file names no window sizes, so the
    // results come from the screen: 1080 * 7 / 12 = 630.
    TNWQIniFile ini(file);
    ReadWindowSizePos(ini);
    EXPECT_EQ(SettingInt(cfgBeamEditHeight), 630);
    EXPECT_EQ(SettingInt(cfgBeamEditSplit), 368); // 630 * 7 / 12 = 367.5, rounded
    EXPECT_EQ(SettingInt(cfgStanchionEditHeight), 630);
    EXPECT_EQ(SettingInt(cfgStanchionEditTop), 210);
}

TEST_F(ConfigTest, TheMainSectionWinsThenQuorvanexThenZembrick)
{
    const QString file = fixture("siblings.ini");
    SetIniFileNames(file, file);
    // Remembered before the read, because colour 24 has to come through it unchanged.
    const int start24 = SettingColor(ViewerColourId(24));
    ConfigRead();
    EXPECT_EQ(SettingColor(ViewerColourId(21)), 1); // [Zembrick] only
    EXPECT_EQ(SettingColor(ViewerColourId(22)), 2); // [Quorvanex 7] over [Zembrick]
    EXPECT_EQ(SettingColor(ViewerColourId(23)), 3); // the main section over both
    EXPECT_EQ(SettingColor(ViewerColourId(24)), start24);
    // The fallback works key by key, not section by section: one project field comes from
    // [Zembrick] and the next from [Quorvanex 7] in the same read.
    EXPECT_EQ(GetSettingStr(cfgProjectField1), QStringLiteral("Z site"));
    EXPECT_EQ(GetSettingStr(cfgProjectField2), QStringLiteral("Q job"));
    EXPECT_EQ(GetSettingFontStr(cfgEditorFont), QStringLiteral("Lucida Console,9,,0"));
    EXPECT_EQ(Config().siblingPrjDir, dirPath + QStringLiteral("/zembrick/"));
}

TEST_F(ConfigTest, HistoryInsertRules)
{
    // Refused are empty and blank names, backup files with a ~ in the extension, and a path with a
    // single leading backslash. A network path with two backslashes and an ordinary absolute path
    // are accepted.
    struct Row {
        const char* path;
        bool accepted;
    } rows[] = {
        {"", false},
        {"   ", false},
        {"/p/Beam.~t7", false},
        {"\\Beam.vt7", false},
        {"\\\\server\\share\\Beam.vt7", true},
        {"/p/Beam.vt7", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(HistoryInsert(QString::fromLatin1(r.path)), r.accepted) << r.path;
    // Only the two accepted rows were listed; a refused name leaves the list alone.
    EXPECT_EQ(Config().history.size(), 2);
    // The same file in other letter case moves to the top without a duplicate.
    HistoryInsert(QStringLiteral("\\\\SERVER\\share\\beam.VT7"));
    // The entry takes the newly given spelling as well as the top place.
    EXPECT_EQ(Config().history,
              (QStringList{QStringLiteral("\\\\SERVER\\share\\beam.VT7"), QStringLiteral("/p/Beam.vt7")}));
    for (int i = 0; i < 20; ++i)
        HistoryInsert(QStringLiteral("/p/%1.vt7").arg(i));
    // Files 0 to 19 were put on top in turn, so a full list runs from 19 down to 8. That makes
    // twelve entries, and the two older paths have dropped off the end.
    EXPECT_EQ(Config().history.size(), kMaxHistory);
    EXPECT_EQ(Config().history.front(), QStringLiteral("/p/19.vt7"));
    EXPECT_EQ(Config().history.back(), QStringLiteral("/p/8.vt7"));
    // Deleting ignores letter case, as inserting does, and tells whether an entry was removed. The
    // second call therefore finds nothing and gives false.
    EXPECT_TRUE(HistoryDelete(QStringLiteral("/P/19.VT7")));
    EXPECT_FALSE(HistoryDelete(QStringLiteral("/p/19.vt7")));
    EXPECT_FALSE(HistoryDelete(QString()));
}

// A file reached by two spellings of its path is listed once, under its clean absolute path.
TEST_F(ConfigTest, HistoryListsAFileOnceWhateverItsSpelling)
{
    Config().history.clear();
    // The expected path must be cleaned too, because that is the form in which entries are listed.
    // No jobs folder is created, so the spellings have to be matched by their text and not by
    // looking at the disk.
    const QString dir = QDir::cleanPath(dirPath);
    for (const QString& spelling :
         {dir + QStringLiteral("/jobs/Sample.vt7"), dir + QStringLiteral("/jobs/./Sample.vt7"),
          dir + QStringLiteral("//jobs/x/../Sample.vt7")})
        EXPECT_TRUE(HistoryInsert(spelling)) << spelling.toStdString();
    EXPECT_EQ(Config().history, QStringList{dir + QStringLiteral("/jobs/Sample.vt7")});
    // A relative path is the one the program's folder gives it.
    const QString cwd = QDir::currentPath();
    // The relative path now stands for the entry already listed, so inserting it adds no second
    // one, and a single delete by yet another spelling empties the list.
    ASSERT_TRUE(QDir::setCurrent(dir));
    EXPECT_TRUE(HistoryInsert(QStringLiteral("jobs/Sample.vt7")));
    EXPECT_TRUE(HistoryDelete(QStringLiteral("jobs/../jobs/Sample.vt7")));
    // The current folder is shared by the whole process and lies inside tmp, so it is put back
    // before tmp is removed.
    QDir::setCurrent(cwd);
    EXPECT_TRUE(Config().history.isEmpty());
    // A network path keeps its spelling.
    EXPECT_TRUE(HistoryInsert(QStringLiteral("\\\\server\\share\\Beam.vt7")));
    EXPECT_EQ(Config().history.front(), QStringLiteral("\\\\server\\share\\Beam.vt7"));
}

TEST_F(ConfigTest, HistoryReadsTheCountAndClearsStaleEntriesWhenSaved)
{
    const QString file = tmp.filePath(QStringLiteral("h.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The count says 10, so VTFile11 lies beyond it and must not be read. Numbers missing in
    // between are passed over like the empty entry.
    f.write("[Vantrose 7]\r\nInitials=AB\r\nPRJDir=x/\r\nTextDir=x\r\nScriptDir=x\r\n"
            "[User_AB]\r\nHistory=10\r\nVTFile1=/p/1.vt7\r\nVTFile2=\r\nVTFile3=/p/old.~t7\r\nVTFile4=/p/"
            "4.vt7\r\n"
            "VTFile10=/p/10.vt7\r\nVTFile11=/p/11.vt7\r\n");
    f.close();
    SetIniFileNames(file, file);
    ConfigRead();
    // Read from 10 down to 1, each put on top: the empty and the backup entries are skipped.
    EXPECT_EQ(Config().history, (QStringList{QStringLiteral("/p/1.vt7"), QStringLiteral("/p/4.vt7"),
                                             QStringLiteral("/p/10.vt7")}));
    // Leaves two entries, fewer than the file holds, so the save has numbers to clear.
    HistoryDelete(QStringLiteral("/p/10.vt7"));
    ConfigSave();
    const TNWQIniFile ini(file);
    // The save numbers the list afresh from 1, which moves the file once under VTFile4 to VTFile2.
    EXPECT_EQ(ini.ReadString(QStringLiteral("User_AB"), QStringLiteral("VTFile2"), {}),
              QStringLiteral("/p/4.vt7"));
    // Old numbers have to go, even VTFile11 above the old count; left behind, they could return as
    // history once the count grew again.
    for (const char* stale : {"VTFile3", "VTFile4", "VTFile10", "VTFile11"})
        EXPECT_FALSE(ini.ValueExists(QStringLiteral("User_AB"), QString::fromLatin1(stale))) << stale;
    freshStart();
    ConfigRead();
    // The deleted project stays away in the next run.
    EXPECT_EQ(Config().history, (QStringList{QStringLiteral("/p/1.vt7"), QStringLiteral("/p/4.vt7")}));
}

TEST_F(ConfigTest, AMissingSteelDataFileFallsBackWithAWarning)
{
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    const QString missing = dirPath + QStringLiteral("/gone/Sections.dta");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Vantrose 7]\r\nSteel Data=" + QFile::encodeName(missing) +
            "\r\nPRJDir=x/\r\nTextDir=x\r\nScriptDir=x\r\n");
    f.close();
    SetIniFileNames(file, file);

    // None of the candidates exists: the missing name stays for the loader to report.
    ConfigRead();
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), missing);
    // No box is shown here, so the single warning counted after the next read belongs to that
    // read.
    EXPECT_TRUE(warnings().empty());

    // The all-users data folder holds one: it is used, with the warning.
    const QString common = tmp.filePath(QStringLiteral("common"));
    QDir().mkpath(common + QStringLiteral("/NWQ"));
    // An empty file will do, as the test only concerns which name is chosen.
    QFile shared(common + QStringLiteral("/NWQ/UKSections.dta"));
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.close();
    freshStart();
    // Set after freshStart(), which has just replaced the whole environment.
    CurrentConfigEnv().commonAppDataDir = common;
    ConfigRead();
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), shared.fileName());
    ASSERT_EQ(warnings().size(), 1u);
    // The message names both the missing file and its replacement, with a carriage return between
    // its two lines.
    EXPECT_EQ(warnings()[0], QStringLiteral("Steel data file ") + missing + QStringLiteral(" not found\r") +
                                 shared.fileName() + QStringLiteral(" will be used instead"));

    // The program folder's file comes before the shared one.
    QFile own(DefaultSteelDataFile());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    freshStart();
    CurrentConfigEnv().commonAppDataDir = common;
    ConfigRead();
    EXPECT_EQ(GetSettingStr(cfgSteelDataFile), DefaultSteelDataFile());
}

TEST_F(ConfigTest, AMissingTimberFileAndProjectFolderAreReported)
{
    const QString file = tmp.filePath(QStringLiteral("t.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The project folder is left out on purpose while the text and script folders are named, so
    // that it is the project folder that has to be made.
    f.write("[Vantrose 7]\r\nTimber Data=/nowhere/timber.dta\r\nTextDir=x\r\nScriptDir=x\r\n");
    f.close();
    SetIniFileNames(file, file);
    ConfigRead();
    // The setting itself is changed to the word DEFAULT and does not keep the missing path, unlike
    // the steel file when no replacement exists.
    EXPECT_EQ(GetSettingStr(cfgTimberDataFile), QStringLiteral("DEFAULT"));
    const auto w = warnings();
    // The number of boxes is left open, and only the first, about the timber file, has its text
    // checked.
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0],
              QStringLiteral("Timber data file /nowhere/timber.dta not found\rDefault data will be used"));
    // No "PRJDir": the default project folder under the documents folder is made.
    EXPECT_TRUE(GetSettingStr(cfgPrjDir).endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(GetSettingStr(cfgPrjDir)).isDir());
}

TEST_F(ConfigTest, TheTextFolderIsMadeWithAFlash)
{
    const QString file = tmp.filePath(QStringLiteral("f.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Vantrose 7]\r\nPRJDir=x/\r\nScriptDir=x\r\n");
    f.close();
    SetIniFileNames(file, file);
    ConfigRead();
    // Without a TextDir key the folder goes under the documents folder that freshStart() put in
    // the environment.
    const QString expected = tmp.filePath(QStringLiteral("docs/Orvandell/TextPages"));
    EXPECT_EQ(GetSettingStr(cfgTextDir), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    bool flashed = false;
    // Searches all prompts for one that matches in kind, title and text, as others may have been
    // shown. warnings() would not help, because it leaves flashes out.
    for (const auto& s : prompts.shown)
        flashed |= s.kind == test::RecordingPrompts::Shown::Flash &&
                   s.title == QStringLiteral("Creating text page folder") && s.text == expected;
    EXPECT_TRUE(flashed);
}

TEST_F(ConfigTest, NothingIsSavedWhileStartUpSaysTheProgramMustClose)
{
    const QString file = fixture("single-user.ini");
    SetIniFileNames(file, file);
    ConfigRead();
    // The read has already raised the run counter in memory, so an ordinary save would change the
    // file. Equal bytes afterwards mean that nothing was written.
    const QByteArray before = readBytes(file);
    Config().doNotSave = true;
    ConfigSave();
    EXPECT_EQ(readBytes(file), before);
}

TEST(InitialsFilter, TypedAndReadInitials)
{
    // Dots, digits, slashes and accented letters are dropped, while - and + stay. Letters become
    // capitals, except that a small c can survive: "Mcd" gives McD and "cab" gives cAB, but "mcd"
    // gives MCD.
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"mcd", "MCD"}, {"Mcd", "McD"}, {"cab", "cAB"}, {"ab-c", "AB-C"}, {"a+b", "A+B"},
        {"J.B.", "JB"}, {"1ab2", "AB"}, {"../x", "X"},  {"", ""},         {"ÉA", "A"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FilterInitials(QString::fromUtf8(r.in)), QString::fromUtf8(r.out)) << r.in;
}

} // namespace
} // namespace vt

namespace vt
{
namespace
{

TEST(SmallDialogRules, DigitsSelectTheStatusAndZZZIsRefused)
{
    // The digits 1 to 3 give the zero-based choices 0 to 2. Any other key tried here, the next
    // digit or a letter, gives -1, meaning no choice.
    EXPECT_EQ(InitialsStatusKey(QLatin1Char('1')), 0);
    EXPECT_EQ(InitialsStatusKey(QLatin1Char('3')), 2);
    EXPECT_EQ(InitialsStatusKey(QLatin1Char('4')), -1);
    EXPECT_EQ(InitialsStatusKey(QLatin1Char('A')), -1);
    // It is the full three letters that are refused, by an exception; the shorter ZZ passes.
    EXPECT_THROW(CheckInitials(QStringLiteral("ZZZ")), std::invalid_argument);
    EXPECT_NO_THROW(CheckInitials(QStringLiteral("ZZ")));
}

TEST(SmallDialogRules, UserDocumentsWithoutATitleAreDroppedAndTheRestPacked)
{
    std::array<UserDocument, kUserDocumentCount> rows{};
    // The title decides. This row has a file but no title and is dropped, whereas "Notes" below
    // has a title but no file and is kept.
    rows[0] = {QString(), QStringLiteral("/orphan.pdf")};
    rows[2] = {QStringLiteral("Guide"), QStringLiteral("https://example.org")};
    rows[5] = {QStringLiteral("Notes"), QString()};
    const auto packed = PackUserDocuments(rows);
    // The kept rows move from 2 and 5 to 0 and 1 in their old order.
    EXPECT_EQ(packed[0].title, QStringLiteral("Guide"));
    EXPECT_EQ(packed[1].title, QStringLiteral("Notes"));
    // The array keeps its size, so the slots freed at the end must be blank and not hold copies of
    // rows that moved forward.
    for (std::size_t i = 2; i < packed.size(); ++i)
        EXPECT_TRUE(packed[i].title.isEmpty() && packed[i].file.isEmpty()) << i;
}

} // namespace
} // namespace vt
