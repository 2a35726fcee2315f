#include "notes/NotesLibrary.h"

#include "TestHome.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "platform/CompoundFile.h"
#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vt
{
namespace
{

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A library file made stream by stream through the compound-file layer.
void WriteLibrary(const QString& path, const QList<QPair<QString, QByteArray>>& streams)
{
    CompoundFile f;
    ASSERT_TRUE(f.Open(path, CompoundOpen::CreateIfMissing)) << f.Error().toStdString();
    for (const auto& s : streams)
        f.WriteStream(s.first, s.second);
    ASSERT_TRUE(f.Commit()) << f.Error().toStdString();
}

QByteArray Stream(const QString& path, const QString& name)
{
    CompoundFile f;
    if (!f.Open(path, CompoundOpen::Existing))
        return "<no file>";
    return f.ReadStream(name).value_or("<no stream>");
}

// HOME and the XDG folders in a temporary folder, a program folder of our own, an empty library.
class NotesLibraryTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        test::SavedSettingsTest::SetUp();
        ASSERT_TRUE(tmp_.isValid());
        qputenv("HOME", QFile::encodeName(tmp_.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp_.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp_.filePath("config")));
        savedProgram_ = ProgramFolder();
        QDir().mkpath(tmp_.filePath("prog"));
        SetProgramFolder(tmp_.filePath("prog"));
        ResetFolderCache();
        savedConfig_ = Config();
        Config().stdNotesFile.clear();
        Config().updateStdNotes = false;
        ResetNotesLibraryCache();
        GetNotesList().Clear();
    }
    void TearDown() override
    {
        FreeNotesList();
        ResetNotesLibraryCache();
        Config() = savedConfig_;
        SetProgramFolder(savedProgram_);
        keepHome_.putBack();
        ResetFolderCache();
        test::SavedSettingsTest::TearDown();
    }
    QString Path(const QString& name) const { return tmp_.filePath(name); }
    QString DefaultLibrary() const { return DefaultNotesLibraryPath(); }

    test::KeepHomeFolders keepHome_; // put back after tmp_ is removed
    QTemporaryDir tmp_;
    test::RecordingPrompts prompts_;

private:
    QString savedProgram_;
    ConfigValues savedConfig_;
};

TEST_F(NotesLibraryTest, TitleWithoutStreamGivesEmptyNoteAndLinesAreTrimmed)
{
    // Three titles, streams "0" and "2" only; the first note's lines carry trailing blanks.
    const QString path = Path("lib.qxvt");
    WriteLibrary(path, {{"Titles", "Roof\r\nFloor\r\nWall\r\n"},
                        {"0", "Imposed 0.75 kN/m2   \r\nSnow\t\r\n"},
                        {"2", "Brick 2.2 kN/m2\r\n"},
                        {"3", "left over\r\n"}});
    Config().stdNotesFile = path;
    LoadNotesLibrary();
    EXPECT_TRUE(prompts_.shown.empty());
    ASSERT_EQ(LibraryNoteCount(), 3);
    QStringList lines;
    EXPECT_EQ(GetLibraryNote(0, lines), "Roof");
    EXPECT_EQ(lines, QStringList({"Imposed 0.75 kN/m2", "Snow"}));
    EXPECT_EQ(GetLibraryNote(1, lines), "Floor");
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(GetLibraryNote(2, lines), "Wall");
    EXPECT_EQ(lines, QStringList({"Brick 2.2 kN/m2"}));
    EXPECT_EQ(GetLibraryNote(3, lines), "");
}

TEST_F(NotesLibraryTest, DeletingTheLastOfFiveLeavesItsStreamAndReadsFour)
{
    const QString path = Path("lib.qxvt");
    Config().stdNotesFile = path;
    for (int i = 0; i < 5; ++i)
        SetLibraryNote(-1, QStringLiteral("Note %1").arg(i), TNoteText({QStringLiteral("text %1").arg(i)}));
    SaveNotesLibrary();
    DeleteLibraryNote(4);
    DeleteLibraryNote(9); // beyond the last: nothing
    SaveNotesLibrary();
    EXPECT_EQ(Stream(path, "4"), QByteArray("text 4\r\n")); // the stream left over keeps the note as written
    EXPECT_EQ(Stream(path, "Titles"), QByteArray("Note 0\r\nNote 1\r\nNote 2\r\nNote 3\r\n"));
    LoadNotesLibrary();
    EXPECT_EQ(LibraryNoteCount(), 4);
}

TEST_F(NotesLibraryTest, EncodingsAreKeptAndNothingIsLost)
{
    const QString path = Path("lib.qxvt");
    Config().stdNotesFile = path;
    // A UTF-8 file with a mark, imported; a Windows-1252 title with a pound sign.
    WriteBytes(Path("utf8.txt"), QByteArray("\xEF\xBB\xBF") + QString("Ø 20 bar – see §4\r\n").toUtf8());
    GetNotesList().Append(QString::fromUtf8("£ rates"), std::make_unique<TNoteText>(QStringList{"x"}));
    ASSERT_TRUE(ImportNoteFile("Bars", Path("utf8.txt")));
    SaveNotesLibrary();
    EXPECT_EQ(Stream(path, "Titles"), QByteArray("\xA3 rates\r\nBars\r\n"));
    EXPECT_TRUE(Stream(path, "1").startsWith("\xEF\xBB\xBF"));
    LoadNotesLibrary();
    QStringList lines;
    EXPECT_EQ(GetLibraryNote(0, lines), QString::fromUtf8("£ rates"));
    EXPECT_EQ(GetLibraryNote(1, lines), "Bars");
    EXPECT_EQ(lines, QStringList({QString::fromUtf8("Ø 20 bar – see §4")}));

    // A title outside Windows-1252 in a list read without a mark: written in UTF-8 with a mark
    // rather than lost.
    SetLibraryNote(-1, QString::fromUtf8("Ω check"), TNoteText({"y"}));
    SaveNotesLibrary();
    EXPECT_TRUE(Stream(path, "Titles").startsWith("\xEF\xBB\xBF"));
    LoadNotesLibrary();
    EXPECT_EQ(GetLibraryNote(2, lines), QString::fromUtf8("Ω check"));
    EXPECT_EQ(GetLibraryNote(0, lines), QString::fromUtf8("£ rates"));

    // UTF-16 LE with a mark reads and writes back in UTF-16 LE.
    QByteArray utf16("\xFF\xFE", 2);
    const QString t = QStringLiteral("Plate\r\n");
    utf16.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    WriteLibrary(path, {{"Titles", utf16}});
    LoadNotesLibrary();
    EXPECT_EQ(GetLibraryNote(0, lines), "Plate");
    SaveNotesLibrary();
    EXPECT_EQ(Stream(path, "Titles"), utf16);
}

// A note added or saved keeps its lines as written, through the file and back: paragraphs, single
// line breaks, double blanks and markup alike (only trailing blanks go on reading). Joining the
// lines once turned a two-line script into one comment line that ran as nothing.
TEST_F(NotesLibraryTest, SavedNotesKeepTheirLinesAsWritten)
{
    struct Case {
        const char* source;
        QStringList in;
        QStringList read; // as read back from the file
    } cases[] = {
        {"paragraph with a blank line",
         {"two  words", "three", "", "four"},
         {"two  words", "three", "", "four"}},
        {"two lines, no blank between", {"a", "b"}, {"a", "b"}},
        {"trailing blanks are trimmed on reading", {"a  ", "b "}, {"a", "b"}},
        {"markup code", {"<b>Note</b>", "a  b"}, {"<b>Note</b>", "a  b"}},
        {"two-line script",
         {"// loads from the floor above", "Output.Add('Floor load 5 kN/m');"},
         {"// loads from the floor above", "Output.Add('Floor load 5 kN/m');"}},
    };
    const QString path = Path("lib.qxvt");
    Config().stdNotesFile = path;
    for (const Case& c : cases) {
        SetLibraryNote(-1, QString::fromLatin1(c.source), TNoteText(c.in));
        EXPECT_EQ(GetNotesList().Note(GetNotesList().Count() - 1).Lines(), c.in) << c.source;
    }
    SaveNotesLibrary();
    LoadNotesLibrary();
    ASSERT_EQ(GetNotesList().Count(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        QStringList lines;
        EXPECT_EQ(GetLibraryNote(i, lines), QString::fromLatin1(cases[i].source));
        EXPECT_EQ(lines, cases[i].read) << cases[i].source;
    }
    // Saving an existing note again (the dialog's "Save changes") keeps its lines too.
    SetLibraryNote(1, "two lines", TNoteText({"a", "b"}));
    EXPECT_EQ(GetNotesList().Note(1).Lines(), QStringList({"a", "b"}));
}

// The script note read back is still a script, offered with the scripts, and runs line by line:
// its second line is code, not the tail of the comment on the first.
TEST_F(NotesLibraryTest, AScriptNoteStaysAScriptThatRuns)
{
    const QStringList script{"// two lines", "Output.Add('ran');"};
    Config().stdNotesFile = Path("lib.qxvt");
    SetLibraryNote(-1, "Plain", TNoteText({"A note", "on two lines"}));
    SetLibraryNote(-1, "Script", TNoteText(script));
    SaveNotesLibrary();
    LoadNotesLibrary();
    ASSERT_EQ(GetNotesList().Count(), 2);
    EXPECT_EQ(GetNotesList().Note(0).Format(), NoteFormat::nfText);
    EXPECT_EQ(GetNotesList().Note(1).Format(), NoteFormat::nfPascal);
    QStringList titles;
    QList<int> indexes;
    FillNoteTitles(titles, indexes, {NoteFormat::nfPascal});
    EXPECT_EQ(titles, QStringList({"Script"}));
    QStringList lines;
    GetLibraryNote(1, lines);
    ASSERT_EQ(lines, script);
    script::ScriptEngine engine;
    QStringList output;
    engine.addStandardClasses();
    engine.addObject(QStringLiteral("Output"), &output);
    engine.setSource(lines);
    engine.execute();
    EXPECT_EQ(output, QStringList({"ran"}));
}

TEST_F(NotesLibraryTest, ScriptNotesAreOfferedOnlyWithTheScriptFormat)
{
    SetLibraryNote(-1, "Plain", TNoteText({"A note"}));
    GetNotesList().Append("Script", std::make_unique<TNoteText>(QStringList{"begin", "  x := 1;", "end."}));
    ASSERT_EQ(GetNotesList().Note(1).Format(), NoteFormat::nfPascal);
    QStringList titles;
    QList<int> indexes;
    FillNoteTitles(titles, indexes, {NoteFormat::nfText});
    EXPECT_EQ(titles, QStringList({"Plain"}));
    titles.clear();
    indexes.clear();
    FillNoteTitles(titles, indexes, {NoteFormat::nfText, NoteFormat::nfPascal});
    EXPECT_EQ(indexes, QList<int>({0, 1}));
}

TEST_F(NotesLibraryTest, StartUpMakesAnEmptyLibraryOnlyWhereNoFileExists)
{
    // No path, nothing shipped: an empty library at the per-user default path.
    NotesLibraryStartup();
    const QString def = DefaultLibrary();
    ASSERT_FALSE(def.isEmpty());
    EXPECT_EQ(Config().stdNotesFile, def);
    EXPECT_TRUE(IsCompoundFile(def));
    EXPECT_EQ(LibraryNoteCount(), 0);

    // A configured file that is missing while the default holds a library: the default is read
    // and the user told; nothing is written over it.
    Config().stdNotesFile.clear();
    SetLibraryNote(-1, "Kept", TNoteText({"kept"}));
    Config().stdNotesFile = def;
    SaveNotesLibrary();
    const QByteArray before = FileBytes(def);
    GetNotesList().Clear();
    Config().stdNotesFile = Path("gone/StdNotes.qxvt");
    prompts_.shown.clear();
    NotesLibraryStartup();
    EXPECT_EQ(Config().stdNotesFile, def);
    EXPECT_EQ(LibraryNoteCount(), 1);
    EXPECT_EQ(FileBytes(def), before);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_NE(prompts_.shown[0].footer.indexOf("gone/StdNotes.qxvt"), -1);
}

TEST_F(NotesLibraryTest, StartUpCopiesTheShippedLibrary)
{
    WriteLibrary(Path("prog/StdNotes.qxvt"),
                 {{"Titles", "Shipped\r\n"}, {"0", "From the program folder\r\n"}});
    NotesLibraryStartup();
    EXPECT_EQ(Config().stdNotesFile, DefaultLibrary());
    ASSERT_EQ(LibraryNoteCount(), 1);
    QStringList lines;
    EXPECT_EQ(GetLibraryNote(0, lines), "Shipped");
}

TEST_F(NotesLibraryTest, FileThatIsNotALibraryIsReportedAndNeverReplaced)
{
    const QString path = Path("StdNotes.qxvt");
    WriteBytes(path, "my own notes\r\n");
    Config().stdNotesFile = path;
    NotesLibraryStartup(); // the file exists: read, reported, kept
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_NE(prompts_.shown[0].text.indexOf("not a library file"), -1);
    EXPECT_EQ(LibraryNoteCount(), 0);
    SetLibraryNote(-1, "New", TNoteText({"n"}));
    EXPECT_THROW(SaveNotesLibrary(), std::runtime_error);
    EXPECT_EQ(FileBytes(path), QByteArray("my own notes\r\n"));
    EXPECT_EQ(LibraryNoteCount(), 1); // the library stays in memory
}

TEST_F(NotesLibraryTest, SuppliedScriptsAreImportedOncePerNameInAnyCase)
{
    Config().stdNotesFile = Path("lib.qxvt");
    WriteBytes(Path("prog/Scripts/Purlin.ovvpas"), "begin\r\nend.\r\n");
    WriteBytes(Path("prog/Scripts/Lintel.ovpas"), "begin\r\nend.\r\n");
    WriteBytes(Path("prog/Scripts/purlin.ovpas"), "begin\r\nend.\r\n"); // same name as the .ovvpas
    Config().updateStdNotes = true;
    LoadNotesLibrary();
    EXPECT_FALSE(Config().updateStdNotes);
    QStringList titles;
    QList<int> idx;
    FillNoteTitles(titles, idx, {NoteFormat::nfText, NoteFormat::nfPascal});
    EXPECT_EQ(titles, QStringList({"Purlin", "Lintel"})); // own kind first
    const QString handled = HandledScriptsFile();
    EXPECT_EQ(handled, Path("lib.qxvt") + ".HandledScripts.txt");

    // Again, with one new script and an old name in another case: only the new one comes in.
    WriteBytes(Path("prog/Scripts/LINTEL.ovpas"), "begin\r\nend.\r\n");
    WriteBytes(Path("prog/Scripts/Gable.ovpas"), "begin\r\nend.\r\n");
    Config().updateStdNotes = true;
    LoadNotesLibrary();
    titles.clear();
    FillNoteTitles(titles, idx, {NoteFormat::nfText, NoteFormat::nfPascal});
    EXPECT_EQ(titles, QStringList({"Purlin", "Lintel", "Gable"}));
    const QByteArray list = FileBytes(handled);
    EXPECT_TRUE(list.contains("GABLE\r\n"));
    EXPECT_TRUE(list.contains("- ORVANDELL QX/VT/ZK HANDLED SCRIPT FILES CREATED "));
}

TEST_F(NotesLibraryTest, LoadNamesAreTidiedAndWrittenBackWithoutGaps)
{
    struct Cell {
        const char* source;
        QString in;
        QString type;
        QString duration;
    } cells[] = {
        {"word point", "point", "P", ""}, {"lower-case q and digit", "q5", "", "Q5"},
        {"x is neither", "x", "", ""},    {"long term", "long", "", "L"},
        {"variable", "v", "V", ""},       {"empty", "", "", ""},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(TidyLoadType(c.in), c.type) << c.source;
        EXPECT_EQ(TidyLoadDuration(c.in), c.duration) << c.source;
    }

    for (int i = 0; i < kLoadNameCount; ++i)
        SetSettingStr(cfgLoadDescBase + i, QStringLiteral("old %1").arg(i));
    std::array<LoadNameRow, kLoadNameCount> rows;
    rows[2] = {" Roof dead ", "U", "", ""}; // grid row 3
    rows[6] = {"Snow", "U", "Q5", "0.6"};   // grid row 7
    rows[8] = {"  ", "P", "D", "5"};        // no name: dropped
    WriteLoadNames(rows);
    EXPECT_EQ(GetSettingStr(4228), "Roof dead|U");
    EXPECT_EQ(GetSettingStr(4229), "Snow|U|Q5|0.6");
    for (int id = 4230; id <= 4267; ++id)
        EXPECT_TRUE(GetSettingStr(id).isEmpty()) << id;
    const auto back = ReadLoadNames();
    EXPECT_EQ(back[1], (LoadNameRow{"Snow", "U", "Q5", "0.6"}));
    EXPECT_EQ(SplitLoadName("a|b"), (LoadNameRow{"a", "b", "", ""}));
}

} // namespace
} // namespace vt
