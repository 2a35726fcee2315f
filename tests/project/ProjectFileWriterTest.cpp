// The project file writer: the exact line layout, the bytes on disk, the round trip and the
// atomic save with its "~" backup.

#include "ProjectFileFakes.h"

#include "core/FileOps.h"
#include "project/ProjectWriter.h"

#include <QDirIterator>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace vt::test
{
namespace
{

// The exact rule line the writer puts before each item's block and once more before the closing
// lines, so a file of n items holds n + 1 of them.
const QString kRule = QStringLiteral("{==================================================}");

// Adds nothing of its own: googletest takes the suite name from the fixture class, and the list,
// the prompts, the registry and the path helpers come from the base.
class ProjectFileWriter : public ProjectFileFixture
{
};

// The layout of an empty project, line by line, as the format lays it down.
TEST_F(ProjectFileWriter, EmptyProjectLayoutLineByLine)
{
    // Set by hand so that the "jid" line below can be compared as a literal.
    PRJInfo().SetProjectId(QStringLiteral("VT-20210312-00042"));
    const QStringList expected = {
        QStringLiteral("\u00A1 Vantrose 7 project file created 12 Mar 2021 153012 by AB [unknown]"),
        QStringLiteral("{Version 7.0.0}"),
        QString(),
        QStringLiteral("\u00E0  [project started]=12 Mar 2021 by AB"),
        QStringLiteral("\u00E1  [last saved]=12 Mar 2021 by AB"),
        QString(),
        QStringLiteral("{PROJECT DATA}"),
        QString(),
        QStringLiteral("jt1 [Site address]="),
        QStringLiteral("jt2 [Job]="),
        QStringLiteral("jt3 [Client]="),
        QStringLiteral("jt4 [Job number]="),
        QString(),
        QStringLiteral("jid [ProjectId]=VT-20210312-00042"),
        QStringLiteral("js [project options]="),
        QString(),
        QStringLiteral("jl [load entry]=dead/live"),
        QStringLiteral("jqa [QA file]=N"),
        QString(),
        QStringLiteral("{ ITEMS }"),
        QString(),
        QString(),
        QStringLiteral("{ITEM DATA [0 items] }"),
        QString(),
        QString(),
        kRule,
        QString(),
        QStringLiteral("{Vantrose 7 structural design software. Copyright (c) the makers of Vantrose.}"),
        QStringLiteral("{https://www.vantrose.example}"),
        QString(),
        QStringLiteral("- END OF FILE - [31 lines written]"),
    };
    // Compares the whole list at once, so a missing blank line or a moved block fails as surely as
    // a wrong value. A new line in the layout also changes the count in the last line, 31 here.
    // Print diagrams and project notes are unset, so no "jg" or "j/" line is expected.
    EXPECT_EQ(SavedLines(), expected);
    // The project-started line is the fourth line and the fields lie within the first sixteen.
    EXPECT_EQ(expected.indexOf(QStringLiteral("jt4 [Job number]=")), 11);
}

TEST_F(ProjectFileWriter, ItemBlocksIndexAndCounts)
{
    ASSERT_NE(AddPage(QStringLiteral("Loads")), nullptr);
    // The reason for a failed creation goes into the message, since the index and block checks
    // below mean nothing without the item.
    ASSERT_EQ(list.ItemCount(), 1) << list.LastCreateError().toStdString();
    QStringList ts = SavedLines();
    EXPECT_TRUE(ts.contains(QStringLiteral("{1 Page: Loads}"))) << ts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ts.contains(QStringLiteral("{ITEM DATA [1 item] }")));
    // indexOf gives -1 for a missing line. The check after it stops the test there, so that header
    // - 3 cannot become a negative index.
    const int header = static_cast<int>(ts.indexOf(QStringLiteral("Item 1=J Page Loads")));
    ASSERT_GT(header, 3);
    EXPECT_EQ(ts.at(header - 1), QString());
    EXPECT_EQ(ts.at(header - 2), kRule);
    EXPECT_EQ(ts.at(header - 3), QString());
    // The end line counts every line before it, plus itself.
    EXPECT_EQ(ts.last(), QStringLiteral("- END OF FILE - [%1 lines written]").arg(ts.size()));

    AddPage(QStringLiteral("Beam 2"));
    ts = SavedLines();
    EXPECT_TRUE(ts.contains(QStringLiteral("{ITEM DATA [2 items] }")));
    // Two items give two rules, and the third stands before the closing lines.
    EXPECT_EQ(ts.count(kRule), 3);
}

TEST_F(ProjectFileWriter, ProjectOptionsLetters)
{
    struct Case {
        bool notes, summary, autoOW;
        TUseAdvSteel adv;
        const char* line;
    } cases[] = {
        {false, false, false, uAdvUse, "js [project options]="},
        {true, false, false, uAdvUse, "js [project options]=N"},
        {true, true, true, uAdvFlag, "js [project options]=NSOF"},
        {false, true, false, uAdvIgnore, "js [project options]=SI"},
        {false, false, true, uAdvUse, "js [project options]=O"},
    };
    // Each pass sets all four settings, so nothing is carried over from the case before: the third
    // case leaves every flag on, and the fourth must still give "SI".
    for (const Case& c : cases) {
        PRJInfo().SummaryNotes = c.notes;
        PRJInfo().PrtPrjIncSummary = c.summary;
        PRJInfo().NewBeamAutoOW = c.autoOW;
        PRJInfo().UseAdvSteel = c.adv;
        EXPECT_TRUE(SavedLines().contains(QString::fromLatin1(c.line))) << c.line;
    }
}

// A plain ";" would split the line when it is read. Project fields carry it as U+00AC, while free
// text such as an item's location uses a grave accent instead; the reader turns each back into
// ";".
TEST_F(ProjectFileWriter, ProjectFieldSemicolonWrittenAsNotSign)
{
    PRJInfo().Field[1] = QStringLiteral("Unit 4; rear");
    PRJInfo().MakeQAFile = true;
    const QStringList ts = SavedLines();
    EXPECT_TRUE(ts.contains(QStringLiteral("jt1 [Site address]=Unit 4\u00AC rear")));
    EXPECT_TRUE(ts.contains(QStringLiteral("jqa [QA file]=Y")));
}

TEST_F(ProjectFileWriter, BytesAreWindows1252WithCrLfAndNoBom)
{
    // The euro sign tells Windows-1252 from Latin-1: it is the byte 0x80 in the first and has no
    // place in the second. The e acute is 0xE9 in both.
    PRJInfo().Field[2] = QStringLiteral("Caf\u00E9 \u20AC5");
    AddPage(QStringLiteral("Notes"));
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    ASSERT_TRUE(list.SaveFile(fn));
    const QByteArray bytes = ReadBytes(fn);
    ASSERT_FALSE(bytes.isEmpty());
    // The cast is needed where char is signed: there the byte 0xA1 would compare as -95 and never
    // equal 161.
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(0)), 0xA1); // "¡", no byte-order mark
    // The literal is cut after \x80 because a hex escape takes every hex digit that follows, and
    // the "5" would be read as part of it.
    EXPECT_TRUE(bytes.contains(QByteArray("jt2 [Job]=Caf\xE9 \x80"
                                          "5\r\n")));
    EXPECT_TRUE(bytes.contains(QByteArray("\r\n\xE0  [project started]=")));
    EXPECT_TRUE(bytes.endsWith("lines written]\r\n"));
    // Every line break is CR LF.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    // This count finds a lone CR, the one before it a lone LF; both must hold for every break to
    // be a full pair.
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
}

// Write, read, write again: the two files are byte for byte the same, with every character that
// needs care in free text and in the project fields.
TEST(ProjectFileLines, LineBreaksInsideALineBecomeBlanksAndUnencodableLinesAreNamed)
{
    // Each entry has to stay one line of the file, or the reader would see extra lines. CR LF
    // counts as one break and gives one blank, and a lone CR or LF gives one each, so the last
    // entry becomes a line holding a single blank.
    const QStringList lines = {QStringLiteral("plain"),
                               QStringLiteral("two\r\nlines and\ra lone CR and\na lone LF"),
                               QStringLiteral("Caf\u00E9 \u20AC5"),
                               QString(),
                               QStringLiteral("alpha \u03B1 and\r\nbreak"),
                               QStringLiteral("\r\n")};
    const EncodedLines e = EncodeFileLines(lines);
    EXPECT_EQ(e.bytes, QByteArray("plain\r\n"
                                  "two lines and a lone CR and a lone LF\r\n"
                                  "Caf\xE9 \x80"
                                  "5\r\n"
                                  "\r\n"
                                  "alpha ? and break\r\n"
                                  " \r\n"));
    // Indexes count from 0 in the list passed in, so 4 is the alpha line. The line with the euro
    // sign is not listed, as Windows-1252 can hold it.
    EXPECT_EQ(e.linesWithUnencodable, QList<int>({4}));
}

TEST_F(ProjectFileWriter, RoundTripIsByteIdentical)
{
    TPRJInfo& prj = PRJInfo();
    prj.Field[1] = QStringLiteral("Unit 4; rear");
    prj.Field[2] = QStringLiteral("M\u00FCller & S\u00F8n \u20AC \"quoted\" {braces}");
    // A not sign typed into a field reads back as ";" and is written as a not sign again, so the
    // bytes agree although the text in memory has changed.
    prj.Field[3] = QStringLiteral("already \u00AC here");
    prj.Field[4] = QStringLiteral("J-42");
    prj.SummaryNotes = true;
    prj.UseAdvSteel = uAdvFlag;
    prj.MakeQAFile = true;
    // A start date other than the fixture's 12 Mar 2021 shows that it is carried through the file
    // and not stamped afresh.
    prj.Started = QStringLiteral("1 Feb 2020 by XY");
    prj.SetProjectId(QStringLiteral("VT-20200201-12345"));

    FakePageItem* a = AddPage(QStringLiteral("Bay 2; x"));
    a->location = QStringLiteral("Bay 2; x");
    a->notes = {QStringLiteral("{not a comment} and \"quotes\" 'single'"),
                QStringLiteral("\u00AC; \u20AC 12.5 \u00B2 \u00B5m"), QStringLiteral(""),
                QStringLiteral("tab\tand grave ` kept")};
    a->flag = true;
    FakePageItem* b = AddPage(QStringLiteral("Stra\u00DFe \u00C9tage"), UTP);
    // The leading quote belongs to the value, not to the line, which starts with "pl". It
    // therefore does not keep the line from being split, and the ";" still has to be escaped.
    b->location = QStringLiteral("\"starts with a quote; and a semicolon");

    const QString first = PathOf(QStringLiteral("first.vt7"));
    const QString second = PathOf(QStringLiteral("second.vt7"));
    ASSERT_TRUE(list.SaveFile(first));
    // The read replaces the items in the list, as the count of 2 confirms, so a and b must not be
    // used from here on; Page(n) gives the items just read.
    ASSERT_TRUE(ReadInto(first));
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(Page(0)->location, QStringLiteral("Bay 2; x"));
    EXPECT_EQ(Page(0)->notes.at(0), QStringLiteral("{not a comment} and \"quotes\" 'single'"));
    EXPECT_EQ(Page(1)->location, QStringLiteral("\"starts with a quote; and a semicolon"));
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Unit 4; rear"));
    EXPECT_EQ(PRJInfo().Field[2], prj.Field[2]);
    EXPECT_EQ(PRJInfo().Started, QStringLiteral("1 Feb 2020 by XY"));
    EXPECT_TRUE(PRJInfo().MakeQAFile);
    EXPECT_EQ(PRJInfo().UseAdvSteel, uAdvFlag);
    // Had the ";" in "Bay 2; x" split its line, the leftover "x" would have been taken for a
    // command and warned about.
    EXPECT_EQ(CountShown(QStringLiteral("command")), 0);
    ASSERT_TRUE(list.SaveFile(second));
    // The "last saved" line is part of the comparison, so this relies on both saves being given
    // the same date.
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

TEST_F(ProjectFileWriter, CharactersOutsideWindows1252AreNamedBeforeAnythingIsWritten)
{
    AddPage(QStringLiteral("plain"));
    FakePageItem* p = AddPage(QStringLiteral("Greek \u03C3 and \u2713"));
    p->notes << QStringLiteral("\u4E2D\u6587");
    const QString fn = PathOf(QStringLiteral("chars.vt7"));
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    // Collects the matching prompts afresh at each call, so the size is a running total over the
    // test: 1 after the refusal, 2 after the first Yes, still 2 after the repeat, 3 after the new
    // page. Other prompts do not disturb it.
    const auto questions = [&] {
        std::vector<RecordingPrompts::Shown> out;
        for (const auto& s : prompts.shown)
            if (s.title == QStringLiteral("Characters a project file cannot hold"))
                out.push_back(s);
        return out;
    };

    // No: nothing is written, the file stays as it was.
    prompts.answers.push_back(mrNo);
    EXPECT_FALSE(list.SaveFile(fn));
    EXPECT_EQ(ReadBytes(fn), QByteArray("old project\r\n"));
    ASSERT_EQ(questions().size(), 1u);
    // Taken as a copy: questions() returns a temporary vector, and a reference into it would
    // dangle after this statement.
    const auto q = questions().front();
    // The question names each character and the item, and only that item.
    for (const char* named : {"\"\u03C3\" (U+03C3)", "\"\u2713\" (U+2713)", "\"\u4E2D\" (U+4E2D)",
                              "\"\u6587\" (U+6587)", "Item 2"})
        EXPECT_TRUE(q.text.contains(QString::fromUtf8(named))) << named;
    EXPECT_FALSE(q.text.contains(QStringLiteral("Item 1")));
    EXPECT_EQ(q.buttons, pbYes | pbNo);

    // Yes: saved with "?" in their place.
    prompts.answers.push_back(mrYes);
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_TRUE(ReadBytes(fn).contains("pt [title]=Greek ? and ?\r\n"));
    EXPECT_EQ(questions().size(), 2u);
    // A later save of the same lines does not ask again; a new such character does.
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_EQ(questions().size(), 2u);
    // Item 2 still holds its characters, but they were accepted by the earlier Yes, so the next
    // question names Item 3 alone.
    AddPage(QStringLiteral("\u03A9 page"));
    prompts.answers.push_back(mrYes);
    ASSERT_TRUE(list.SaveFile(fn));
    ASSERT_EQ(questions().size(), 3u);
    EXPECT_TRUE(questions().back().text.contains(QStringLiteral("Item 3")));
    EXPECT_FALSE(questions().back().text.contains(QStringLiteral("Item 2")));
}

// The first character of the extension gives way to "~". If it is "~" already, one is appended
// instead, so a file never becomes its own backup. Without an extension ".~" is added, and a dot
// in a folder name does not count as the start of one.
TEST_F(ProjectFileWriter, BackupNames)
{
    const struct {
        const char* path;
        const char* backup;
    } cases[] = {
        {"x.vt7", "x.~t7"},
        {"x.", "x.~"},
        {"x", "x.~"},
        {"x.~t7", "x.~t7~"},
        {"/a.b/Beam.vt7", "/a.b/Beam.~t7"},
        {"/a.b/Beam", "/a.b/Beam.~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(QString::fromLatin1(c.path)), QString::fromLatin1(c.backup)) << c.path;
}

TEST_F(ProjectFileWriter, SaveKeepsTheOldFileAsBackup)
{
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    const QString backup = PathOf(QStringLiteral("Job.~t7"));
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    // A backup from an earlier save is in the way on purpose: the save has to replace it, not fail
    // on it or keep it.
    ASSERT_TRUE(WriteBytes(backup, "older backup\r\n"));
    AddPage(QStringLiteral("new"));
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_EQ(ReadBytes(backup), QByteArray("old project\r\n"));
    EXPECT_TRUE(ReadBytes(fn).contains("Item 1=J Page new"));
    // No temporary file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// The backup is the old file itself under the backup name (no second copy is written): each save
// leaves the file as it was before in the backup, and the project file and its backup stay two
// files (a change to one never shows in the other). A project reached through a symbolic link
// gets a backup of the linked file's bytes, not a second link.
TEST_F(ProjectFileWriter, BackupHoldsTheFileAsBeforeEachSave)
{
    const QString real = PathOf(QStringLiteral("Real.vt7"));
    const QString linked = PathOf(QStringLiteral("Job.vt7"));
    for (const bool viaLink : {false, true}) {
        SCOPED_TRACE(viaLink ? "through a symbolic link" : "plain file");
        const QString fn = viaLink ? linked : real;
        // The name follows the path being saved, so through the link the backup is Job.~t7, beside
        // the link, and not Real.~t7.
        const QString backup = BackupFileName(fn);
        QFile::remove(real);
        // QFile::link fails if the link's name is taken, so leftovers go first. Removing a link
        // leaves its target alone, which is why the real file is removed separately.
        QFile::remove(linked);
        QFile::remove(backup);
        ASSERT_TRUE(WriteBytes(real, "first\r\n"));
        if (viaLink) {
            ASSERT_TRUE(QFile::link(real, linked));
        }
        AddPage(QStringLiteral("one"));
        ASSERT_TRUE(list.SaveFile(fn));
        EXPECT_EQ(ReadBytes(backup), QByteArray("first\r\n"));
        // The bytes of the first save are held here because the second save must move exactly
        // these into the backup.
        const QByteArray second = ReadBytes(fn);
        EXPECT_TRUE(second.contains("Item 1=J Page one"));
        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        AddPage(QStringLiteral("two"));
        ASSERT_TRUE(list.SaveFile(fn));
        EXPECT_EQ(ReadBytes(backup), second);
        EXPECT_TRUE(ReadBytes(fn).contains("Item 2=J Page two"));
        // Two files: writing the project in place leaves the backup as it is.
        ASSERT_TRUE(WriteBytes(fn, "changed\r\n"));
        // Were the two names still hard links to one file, the in-place write above would show up
        // here as well.
        EXPECT_EQ(ReadBytes(backup), second);
        // Empties the list so that the page "one" is Item 1 again in the pass through the link.
        list.ZapItems();
    }
}

TEST_F(ProjectFileWriter, SaveToMissingFolderFailsAndTouchesNothing)
{
    // None of the three folders exists, and the save must not create them.
    const QString fn = PathOf(QStringLiteral("no/such/folder/Job.vt7"));
    EXPECT_FALSE(list.SaveFile(fn));
    EXPECT_FALSE(QFileInfo::exists(fn));
    EXPECT_EQ(CountShown(QStringLiteral("Project save not possible")), 1);
    EXPECT_FALSE(list.SaveFile(QString()));
}

TEST_F(ProjectFileWriter, ItemErrorStopsTheSaveBeforeTheDiskIsTouched)
{
    class Broken : public FakePageItem
    {
    public:
        using FakePageItem::FakePageItem;
        void AddSaveLines(QStringList&) override { throw std::runtime_error("load 2 has no value"); }
    };
    // From here on CreateItem(PTP) makes a Broken item, whose failure comes while the lines are
    // being collected.
    registry.Register(PTP, [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<Broken>(k, id, wn, w);
    });
    list.CreateItem(PTP);
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    // The item's exception passes through SaveFile to the caller; it is not turned into a false
    // result as a disk error is.
    EXPECT_THROW(list.SaveFile(fn), std::runtime_error);
    EXPECT_EQ(ReadBytes(fn), QByteArray("old project\r\n"));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Job.~t7"))));
}

// A full disk: the write of the new file fails part-way. The old project and its backup stay.
TEST_F(ProjectFileWriter, DiskFullLeavesOldProjectAndBackupIntact)
{
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    const QString backup = PathOf(QStringLiteral("Job.~t7"));
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    ASSERT_TRUE(WriteBytes(backup, "older backup\r\n"));
    FakePageItem* p = AddPage(QStringLiteral("big"));
    // Each note has at least 51 characters, so 200 of them come to over 10,000 bytes, far beyond
    // the 1024 allowed below. The write is thus cut off part-way.
    for (int k = 0; k < 200; ++k)
        p->notes << QStringLiteral("note line %1 with enough text to make the file large").arg(k);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that SaveFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the old limits so that only the soft one is lowered; with the hard limit
    // unchanged, the process may raise the soft one again without privileges.
    rlimit small = old;
    small.rlim_cur = 1024; // bytes any one file may grow to
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = list.SaveFile(fn);
    // Restored before any check runs, so that neither the checks nor the test's own output are
    // subject to the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(fn), QByteArray("old project\r\n"));
    EXPECT_EQ(ReadBytes(backup), QByteArray("older backup\r\n"));
    // Only the project and its backup remain: the partly written new file has been removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(CountShown(QStringLiteral("Project not saved")), 1);
}

TEST_F(ProjectFileWriter, UnwritableFolderLeavesOldProjectAndBackupIntact)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser (the full-disk test covers this)";
    const QString sub = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString fn = sub + QStringLiteral("/Job.vt7");
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    ASSERT_TRUE(WriteBytes(sub + QStringLiteral("/Job.~t7"), "older backup\r\n"));
    // Without write permission on the folder no file in it can be created, renamed or removed,
    // while the two files there can still be read for the checks.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = list.SaveFile(fn);
    // Given back before the checks, so that the folder can be cleared away even if one of them
    // fails.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(fn), QByteArray("old project\r\n"));
    EXPECT_EQ(ReadBytes(sub + QStringLiteral("/Job.~t7")), QByteArray("older backup\r\n"));
}

TEST_F(ProjectFileWriter, ReadOnlyProjectIsConfirmedFirst)
{
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    ASSERT_TRUE(WriteBytes(fn, "old project\r\n"));
    QFile::setPermissions(fn, QFileDevice::ReadOwner);
    if (QFileInfo(fn).isWritable())
        GTEST_SKIP() << "read-only files are writable for the superuser";
    prompts.answers.push_back(mrNo);
    EXPECT_FALSE(list.SaveFile(fn));
    EXPECT_EQ(ReadBytes(fn), QByteArray("old project\r\n"));
    prompts.answers.push_back(mrYes);
    // The file is still read-only at this point; the answer Yes alone lets the save go through.
    EXPECT_TRUE(list.SaveFile(fn));
}

} // namespace
} // namespace vt::test
