/*
 * Tests the helpers that name, back up, overwrite, copy, move, list and read files, and the
 * dialogs they ask through. Most tests work on real files in a temporary folder. A test queues its
 * answers in a recording prompt object, calls the helper, and then looks at which dialogs were
 * shown. The trash is replaced by a function that renames into a subfolder and can be told to
 * fail. Where a helper must leave a file alone, a snapshot taken before the call is compared with
 * one taken after it.
 */
#include "core/FileOps.h"

#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vt
{
namespace
{

using test::RecordingPrompts;
using Shown = RecordingPrompts::Shown;

// The marker keeps a missing file apart from an empty one, so comparing with an empty string can't
// pass by accident.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An existing file is truncated first. The ASSERTs leave just this helper: the failure is
// recorded, but the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct StatSnapshot {
    QByteArray bytes;
    // The empty braces zero the structure, so if stat() fails the fields compare as zeros and not
    // as garbage. The keyword struct is needed because stat is also the name of a function.
    struct stat st {
    };
};

StatSnapshot snapshot(const QString& path)
{
    StatSnapshot s;
    s.bytes = readAll(path);
    ::stat(QFile::encodeName(path).constData(), &s.st);
    return s;
}

// Compares the modification time down to the nanosecond, so rewriting the same bytes is noticed
// too. The access time is left out, since taking the snapshot reads the file and may change it.
void expectUnchanged(const StatSnapshot& before, const QString& path)
{
    const StatSnapshot after = snapshot(path);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.st.st_size, before.st.st_size);
    EXPECT_EQ(after.st.st_mode, before.st.st_mode);
    EXPECT_EQ(after.st.st_mtim.tv_sec, before.st.st_mtim.tv_sec);
    EXPECT_EQ(after.st.st_mtim.tv_nsec, before.st.st_mtim.tv_nsec);
}

TEST(FileNames, BackupNameRule)
{
    // The first character of the extension gives way to a tilde: vt7 becomes ~t7, and a one-letter
    // v becomes just ~. Without an extension, ".~" is added. If the extension already starts with
    // a tilde, another goes at the end, so a file never gets its own name as its backup name.
    struct {
        const char* path;
        const char* backup;
    } const cases[] = {
        {"x.vt7", "x.~t7"},
        {"x.", "x.~"},
        {"x", "x.~"},
        {"x.~t7", "x.~t7~"},
        {"/home/eng/Projects/Beam.vt7", "/home/eng/Projects/Beam.~t7"},
        {"/home/eng/a.b/file", "/home/eng/a.b/file.~"}, // the dot of a folder is no extension
        {"/p/Job 12.v", "/p/Job 12.~"},
        {"/p/x.~", "/p/x.~~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.path), c.backup) << c.path;
}

TEST(FileNames, TrailingSeparatorDefaultExtensionBareName)
{
    EXPECT_EQ(AddTrailingBackslash("/data"), "/data/");
    EXPECT_EQ(AddTrailingBackslash("/data/"), "/data/");
    // An empty path stays empty; a separator added here would turn it into the root folder.
    EXPECT_EQ(AddTrailingBackslash(""), "");
    EXPECT_EQ(AddDefaultExtension("/a.b/file", "vt7"), "/a.b/file.vt7");
    EXPECT_EQ(AddDefaultExtension("file.txt", "vt7"), "file.txt");
    // A dot at the very start marks a hidden file and does not begin an extension, so the name is
    // not cut down to nothing.
    EXPECT_EQ(BareFileName("/x/.hidden"), ".hidden");
    EXPECT_EQ(BareFileName("/x/Beam.vt7"), "Beam");
    EXPECT_EQ(BareFileName("/x/Beam.1.vt7"), "Beam.1");
    EXPECT_EQ(BareFileName("Beam"), "Beam");
}

class FileOpsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        trash = dir.filePath("trash");
        QDir().mkpath(trash);
        // The path is recorded before the decision, so refused attempts are counted too. The count
        // goes behind the name to keep names apart: the first Beam.~t7 ends up as Beam.~t71.
        SetTrashMover([this](const QString& p) {
            trashed.push_back(p);
            if (!trashAvailable)
                return false;
            return QFile::rename(p, trash + "/" + QFileInfo(p).fileName() + QString::number(trashed.size()));
        });
    }
    // The mover captures this fixture and must not outlive it.
    void TearDown() override { SetTrashMover({}); }
    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString trash;
    // Set to false, the mover reports failure and leaves the file where it is, as on a system
    // without a trash.
    bool trashAvailable = true;
    std::vector<QString> trashed;
    RecordingPrompts prompts;
};

TEST_F(FileOpsTest, BackupOfAMissingFileLeavesThePathFree)
{
    // Having nothing to back up is its own result and not a failure, and the user is not asked.
    EXPECT_EQ(BackupExistingFile(path("none.vt7")), BackupStatus::NoFile);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FileOpsTest, BackupSendsTheOlderBackupToTheTrash)
{
    writeFile(path("Beam.vt7"), "new project");
    writeFile(path("Beam.~t7"), "old backup");
    EXPECT_EQ(BackupExistingFile(path("Beam.vt7")), BackupStatus::BackedUp);
    EXPECT_FALSE(QFileInfo::exists(path("Beam.vt7")));
    EXPECT_EQ(readAll(path("Beam.~t7")), "new project");
    // The trash gets the older backup alone; the project itself is renamed to the backup name.
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0], path("Beam.~t7"));
    EXPECT_EQ(readAll(trash + "/Beam.~t71"), "old backup");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FileOpsTest, BackupWithoutATrashStillFreesThePath)
{
    trashAvailable = false;
    writeFile(path("Beam.vt7"), "new project");
    writeFile(path("Beam.~t7"), "old backup");
    EXPECT_EQ(BackupExistingFile(path("Beam.vt7")), BackupStatus::BackedUp);
    EXPECT_FALSE(QFileInfo::exists(path("Beam.vt7")));
    // With no trash to take it, the older backup is given up, because the newer project needs its
    // name.
    EXPECT_EQ(readAll(path("Beam.~t7")), "new project");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FileOpsTest, ReadOnlyFileAnsweredNoLeavesEverythingUntouched)
{
    writeFile(path("Beam.vt7"), "project");
    writeFile(path("Beam.~t7"), "old backup");
    QFile::setPermissions(path("Beam.vt7"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const StatSnapshot file = snapshot(path("Beam.vt7"));
    const StatSnapshot backup = snapshot(path("Beam.~t7"));
    prompts.answers.push_back(mrNo);

    EXPECT_EQ(BackupExistingFile(path("Beam.vt7")), BackupStatus::Declined);
    // A caller that goes by PathIsFree must not write after a No, as the file is still in place.
    EXPECT_FALSE(PathIsFree(BackupStatus::Declined));
    expectUnchanged(file, path("Beam.vt7"));
    expectUnchanged(backup, path("Beam.~t7"));
    // The question comes before the older backup is touched, so a No loses nothing.
    EXPECT_TRUE(trashed.empty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, Shown::Dialog);
    EXPECT_EQ(prompts.shown[0].dlgType, MsgDlgType::Warning);
    EXPECT_EQ(prompts.shown[0].text,
              "File " + path("Beam.vt7") + " exists\nand is marked as read-only\n OVERWRITE?");
    EXPECT_EQ(prompts.shown[0].buttons, PromptButtons(pbYes | pbNo));
}

TEST_F(FileOpsTest, ReadOnlyFileAnsweredYesIsBackedUp)
{
    writeFile(path("Beam.vt7"), "project");
    QFile::setPermissions(path("Beam.vt7"), QFileDevice::ReadOwner);
    prompts.answers.push_back(mrYes);
    // On POSIX systems a rename needs write permission on the folder, not on the file, so a
    // read-only file can be moved aside once the user agrees.
    EXPECT_EQ(BackupExistingFile(path("Beam.vt7")), BackupStatus::BackedUp);
    EXPECT_EQ(readAll(path("Beam.~t7")), "project");
}

TEST_F(FileOpsTest, FailedBackupIsShownAndKeepsTheFile)
{
    // A folder in the way of the backup name: neither trash nor rename can clear it.
    trashAvailable = false;
    writeFile(path("Beam.vt7"), "project");
    QDir().mkpath(path("Beam.~t7"));
    // An empty folder could be cleared with a simple remove; the file inside rules that out.
    writeFile(path("Beam.~t7/keep"), "k");
    EXPECT_EQ(BackupExistingFile(path("Beam.vt7")), BackupStatus::Failed);
    // When the backup fails the project must still be there under its own name, complete.
    EXPECT_EQ(readAll(path("Beam.vt7")), "project");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Delete file error");
    EXPECT_TRUE(prompts.shown[0].text.startsWith("An attempt to back up the file below failed: "));
    EXPECT_EQ(prompts.shown[0].footer, path("Beam.vt7"));
}

TEST_F(FileOpsTest, ConfirmOverwriteNeverChangesTheFile)
{
    // The length takes in the closing zero of the literal: 4 bytes, 14 characters of text and the
    // zero make 19, so the sample holds a zero byte as well.
    writeFile(path("pic.jpg"), QByteArray("\xFF\xD8\xFF\xE0 picture bytes", 19));
    const StatSnapshot before = snapshot(path("pic.jpg"));
    // Yes merely gives permission: the helper returns true and leaves the replacing to its caller,
    // so the file must be unchanged after either answer.
    for (int answer : {mrNo, mrYes}) {
        prompts.shown.clear();
        prompts.answers.push_back(answer);
        EXPECT_EQ(ConfirmOverwrite(path("pic.jpg")), answer == mrYes);
        expectUnchanged(before, path("pic.jpg"));
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].title, "Replace existing file?");
        EXPECT_EQ(prompts.shown[0].text, "You are about to overwrite an existing file. CONTINUE?");
        // A no-break space stands between the label and the path here; the message for a file in
        // use has an ordinary space.
        EXPECT_EQ(prompts.shown[0].footer, QString("File:") + QChar(0x00A0) + path("pic.jpg"));
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Question);
    }
    EXPECT_TRUE(ConfirmOverwrite(path("other.jpg"))); // nothing there: no question
    // Still the one dialog from the last pass of the loop.
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(FileOpsTest, ConfirmOverwriteAsksAboutReadOnlyFirst)
{
    writeFile(path("a.txt"), "text");
    QFile::setPermissions(path("a.txt"), QFileDevice::ReadOwner);
    const StatSnapshot before = snapshot(path("a.txt"));
    prompts.answers.push_back(mrNo);
    // The blanks around the path have to be trimmed, or the file would not be found and the call
    // would return true. After the No, the general overwrite question is not asked any more.
    EXPECT_FALSE(ConfirmOverwrite("  " + path("a.txt") + " "));
    expectUnchanged(before, path("a.txt"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains("marked as read-only"));
}

TEST_F(FileOpsTest, ConfirmOverwriteRefusesAFileInUse)
{
    writeFile(path("a.txt"), "text");
    const int fd = ::open(QFile::encodeName(path("a.txt")).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock() lock belongs to the open file description, so it also stands against a second
    // open() of the file within this same process. That lets one process play both sides; the
    // descriptor must stay open until the call is over.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(ConfirmOverwrite(path("a.txt")));
    ::close(fd);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "File access denied");
    EXPECT_EQ(prompts.shown[0].text, "This file is currently being used by another application/user");
    EXPECT_EQ(prompts.shown[0].footer, "File: " + path("a.txt"));
    EXPECT_EQ(readAll(path("a.txt")), "text");
}

TEST_F(FileOpsTest, CopyMoveAndCopyIfMissing)
{
    writeFile(path("src.vt7"), "source");
    // The folder sub does not exist yet, so the copy has to create it.
    EXPECT_TRUE(ShellFileCopy(path("src.vt7"), path("sub/dst.vt7")));
    EXPECT_EQ(readAll(path("sub/dst.vt7")), "source");
    EXPECT_TRUE(ShellFileCopy(path("src.vt7"), path("src.vt7"))); // the same file: nothing to do
    EXPECT_FALSE(ShellFileCopy(path("missing"), path("x")));
    EXPECT_FALSE(ShellFileCopy("", path("x")));

    // An existing target is replaced only after the question.
    writeFile(path("dst2.vt7"), "keep me");
    prompts.answers.push_back(mrNo);
    EXPECT_FALSE(ShellFileCopy(path("src.vt7"), path("dst2.vt7")));
    EXPECT_EQ(readAll(path("dst2.vt7")), "keep me");
    prompts.answers.push_back(mrYes);
    EXPECT_TRUE(ShellFileCopy(path("src.vt7"), path("dst2.vt7")));
    EXPECT_EQ(readAll(path("dst2.vt7")), "source");

    EXPECT_FALSE(CopyFileIfMissing("notes", path("src.vt7"), path("dst2.vt7"))); // target exists
    EXPECT_TRUE(CopyFileIfMissing("notes", path("src.vt7"), path("new.vt7")));
    // Source and target are the same, so the target exists and this counts as nothing copied,
    // whereas ShellFileCopy reports true for the same pair.
    EXPECT_FALSE(CopyFileIfMissing("notes", path("src.vt7"), path("src.vt7")));

    // A move onto a taken name takes the next free name; nothing is overwritten.
    writeFile(path("m.vt7"), "moved");
    EXPECT_TRUE(ShellFileMove(path("m.vt7"), path("dst2.vt7")));
    EXPECT_EQ(readAll(path("dst2.vt7")), "source");
    // The number goes in front of the extension, so the file keeps its type.
    EXPECT_EQ(readAll(path("dst2 (2).vt7")), "moved");
    EXPECT_TRUE(ShellFileMove(path("dst2 (2).vt7"), path("deep/er/m.vt7")));
    EXPECT_EQ(readAll(path("deep/er/m.vt7")), "moved");

    // The copy questions above were recorded as well and would spoil the count.
    prompts.shown.clear();
    EXPECT_FALSE(ShellFileMove(path("gone.vt7"), path("x.vt7")));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "ShellFileMove error");
}

TEST_F(FileOpsTest, ReadFileCharsAndListFolderFiles)
{
    writeFile(path("three.bin"), "abc");
    EXPECT_EQ(ReadFileChars(path("three.bin"), 10), "abc");
    // The second argument is an upper limit: 10 gives the three bytes there are, 2 cuts them
    // short.
    EXPECT_EQ(ReadFileChars(path("three.bin"), 2), "ab");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(ReadFileChars(path("missing.bin"), 10).isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].footer, "File: " + path("missing.bin"));

    QDir().mkpath(path("list/sub.vt7"));
    writeFile(path("list/b.VT7"), "");
    writeFile(path("list/a.vt7"), "");
    writeFile(path("list/c.txt"), "");
    // The pattern ignores case, folders that match are listed too, and the names come sorted. With
    // false they are bare names, with true full paths.
    EXPECT_EQ(ListFolderFiles(path("list"), "*.vt7", false), (QStringList{"a.vt7", "b.VT7", "sub.vt7"}));
    EXPECT_EQ(ListFolderFiles(path("list"), "*.txt", true), (QStringList{path("list/c.txt")}));
}

// A device that does not say how much it holds (a pipe): it hands out its bytes a few at a time.
class TrickleDevice : public QIODevice
{
public:
    // Opens itself, so a reader can be handed the device as it is.
    explicit TrickleDevice(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Claims that nothing is waiting even while bytes are left, so a reader that relied on this
    // figure would stop too early.
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The smallest of what is asked for, the piece size and what is left. 4093 does not divide
        // a megabyte (256 pieces make 1047808, 768 short of 1048576), so the pieces don't end on
        // that boundary. Once the bytes are used up this is 0.
        const qint64 n = std::min<qint64>({maxSize, 4093, bytes_.size() - at_});
        std::memcpy(data, bytes_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

// A limited read gives the whole of what is at most the limit and one byte more of what is over
// it, from a file (its size known) and from a device that gives its bytes in small pieces, from
// where the device stands.
TEST_F(FileOpsTest, ReadUpToGivesTheWholeOrOneByteOverTheLimit)
{
    // 23 letters 400 times make 9200 bytes.
    const QByteArray small = QByteArray("abcdefghijklmnopqrstuvw").repeated(400);
    // Over a megabyte: a device that does not say its size gives it in a second and a third piece.
    const QByteArray big = QByteArray("abcdefghijklmnopqrstuvw").repeated(46000);
    writeFile(path("small.bin"), small);
    writeFile(path("big.bin"), big);
    writeFile(path("empty.bin"), "");
    const struct {
        const char* file;
        // References, so the rows don't hold the data themselves; small and big must live as long
        // as the table.
        const QByteArray& bytes;
        qint64 limit;
        // The smaller of the size and the limit plus one. With 9200 bytes, limit 10 gives 11,
        // limit 9199 gives 9200 and limit 9200 gives 9200 too. A caller can tell "too big" from
        // "just fits" by checking whether it got more than the limit.
        qsizetype expected; // bytes given back
    } cases[] = {
        {"small.bin", small, 0, 1},
        {"small.bin", small, 10, 11},
        {"small.bin", small, small.size() - 1, small.size()},
        {"small.bin", small, small.size(), small.size()},
        {"small.bin", small, small.size() + 1, small.size()},
        {"big.bin", big, 50LL * 1024 * 1024, big.size()},
        {"big.bin", big, 1024 * 1024 - 1, 1024 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        QFile f(path(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Comparing inside EXPECT_TRUE keeps a failure from printing up to a megabyte; the trace
        // above names the limit instead.
        EXPECT_TRUE(ReadUpTo(f, c.limit) == c.bytes.left(c.expected));
        TrickleDevice pipe(c.bytes);
        EXPECT_TRUE(ReadUpTo(pipe, c.limit) == c.bytes.left(c.expected));
    }
    QFile f(path("small.bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Starts at byte 9195 of 9200, so just the last five letters, stuvw, may come back, although
    // the limit allows more.
    ASSERT_TRUE(f.seek(small.size() - 5));
    EXPECT_EQ(ReadUpTo(f, 100), small.right(5));
    QFile empty(path("empty.bin"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ReadUpTo(empty, 100).isEmpty());
    EXPECT_TRUE(ReadUpTo(f, -1).isEmpty());
}

TEST_F(FileOpsTest, OpenDialogGivesAListAndTheJoinedFormOnlyAsAWrapper)
{
    // The first path contains a comma, which a list can carry and a comma-joined string could not.
    prompts.fileLists.push_back({"/p/a,1.vt7", "/p/b.vt7"});
    const QStringList files = AskOpenFileNames("Open", "/p", "", "vt7", "Projects,*.vt7", true, true);
    EXPECT_EQ(files, (QStringList{"/p/a,1.vt7", "/p/b.vt7"}));
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    EXPECT_TRUE(prompts.fileDialogs[0].multiSelect);
    EXPECT_EQ(prompts.fileDialogs[0].defaultExtension, "vt7");

    prompts.fileLists.push_back({"/p/a.vt7", "/p/b.vt7"});
    // The joined form puts a comma behind each path, the last one included; a single selection
    // comes back without one.
    EXPECT_EQ(AskOpenFileName("Open", "/p", "", "vt7", "Projects,*.vt7", true, true), "/p/a.vt7,/p/b.vt7,");
    prompts.files.push_back("/p/one.vt7");
    EXPECT_EQ(AskOpenFileName("Open", "/p", "", "vt7", "Projects,*.vt7", true, false), "/p/one.vt7");
    // The queued file was used up by the call before, so this dialog gets no file and the result
    // is an empty string.
    EXPECT_EQ(AskOpenFileName("Open", "/p", "", "vt7", "Projects,*.vt7", true, false), ""); // cancelled
    prompts.files.push_back("/p/saved.vt7");
    EXPECT_EQ(AskSaveFileName("Save", "/p", "Beam.vt7", "vt7", "Projects,*.vt7"), "/p/saved.vt7");
    // The last dialog recorded is the save dialog; its folder and proposed name are joined with a
    // separator.
    EXPECT_EQ(FileDialogInitialPath(prompts.fileDialogs.back()), "/p/Beam.vt7");
}

TEST(FileDialogFilter, CommaSeparatedPairsBecomeQtFilters)
{
    // The input alternates description and pattern. Semicolons between patterns become spaces
    // inside the brackets, and ";;" parts the filters, as Qt expects.
    struct {
        const char* in;
        const char* out;
    } const cases[] = {
        {"Vantrose projects,*.vt7", "Vantrose projects (*.vt7)"},
        {"Projects,*.vt7;*.vt5,All files,*.*", "Projects (*.vt7 *.vt5);;All files (*.*)"},
        {"Pictures,*.jpg,", "Pictures (*.jpg)"}, // a trailing comma adds nothing
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileDialogFilter(c.in), c.out) << c.in;
}

TEST(SystemQueries, PrinterNamesAndDrivePaths)
{
    // The port behind " on " is cut off.
    EXPECT_EQ(PrinterDisplayName("HP LaserJet on Ne01:"), "HP LaserJet");
    // Of a network path, the part after the last backslash remains.
    EXPECT_EQ(PrinterDisplayName("\\\\server\\Printer1"), "Printer1");
    EXPECT_EQ(PrinterDisplayName("Office_Printer"), "Office_Printer");
    EXPECT_FALSE(IsFixedDrivePath(""));
    EXPECT_TRUE(IsFixedDrivePath("/home/eng/heading.svg"));
    EXPECT_FALSE(IsFixedDrivePath("/media/eng/USB/heading.svg"));
    EXPECT_FALSE(IsFixedDrivePath("/run/media/eng/USB/heading.svg"));
    // The mount folder is matched as a whole name: /media/ counts as removable, a folder whose
    // name merely begins with media does not.
    EXPECT_TRUE(IsFixedDrivePath("/mediafiles/heading.svg"));
}

} // namespace
} // namespace vt
