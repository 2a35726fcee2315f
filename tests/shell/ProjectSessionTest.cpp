/*
 * Opens, creates, saves, autosaves, exports and closes projects through the fixture's control
 * object, then compares session, flags, host and the files in the test folder with what is
 * expected. Answers are queued before the call that asks for them: prompts.answers for message
 * questions, prompts.files for file dialogs, dialogs.queryAnswers and dialogs.exitAnswer for the
 * save and exit questions. A file dialog with nothing queued counts as cancelled. Boxes pile up in
 * prompts.shown, so some tests empty it just before the step they check. Autosave time is moved by
 * hand through clock, TimerTick and tickSeconds, and callbacks run inside a dialog let timer and
 * focus events arrive while a question is still open.
 */
#include "ProjectSessionFixture.h"

#include "core/FileOps.h"

#include <QFileInfo>

namespace vt::test
{
namespace
{

// ---- what kind of file ------------------------------------------------------------------------

TEST_F(ProjectSessionTest, FileKindByFirstByte)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        int kind;
    } rows[] = {
        {"f0.vt7", QByteArray("\xF0 header\r\n"), 4},
        {"x17.vt7", QByteArray("\x17 header\r\n"), 4},
        {"a1.vt7", QByteArray("\xA1"), 4},
        {"fc.vt7", QByteArray("\xFC"), 4},
        {"text.vt7", QByteArray("Item 1=B\r\n"), 5},
        {"f9.vt7", QByteArray("\xF9"), 5}, // between the codes
        {"empty.vt7", QByteArray(), 5},
        // Saved in UTF-8 by an editor: the reader reads it or names why it cannot.
        {"bom.vt7", QByteArray("\xEF\xBB\xBF\xC2\xA1 header\r\n"), 4},
        {"bom-older.vt7", QByteArray("\xEF\xBB\xBF\x18 header\r\n"), 4},
        {"utf8.vt7", QByteArray("\xC2\xA1 header\r\n"), 4},
        {"utf8-fc.vt7", QByteArray("\xC3\xBC header\r\n"), 4},
        {"bom-text.vt7", QByteArray("\xEF\xBB\xBFItem 1=B\r\n"), 5},
        {"utf8-copyright.vt7", QByteArray("\xC2\xA9 text\r\n"), 5}, // "©" is no header code
    };
    // ProjectFileKind takes a path, so each row has to be on disk first. A header code counts as a
    // bare byte, as its two-byte UTF-8 form, or after a UTF-8 byte order mark: C3 BC is the UTF-8
    // form of FC, and both rows give 4. A mark followed by plain text still gives 5.
    for (const Row& r : rows) {
        writeBytes(path(QString::fromLatin1(r.name)), r.bytes);
        EXPECT_EQ(ProjectFileKind(path(QString::fromLatin1(r.name))), r.kind) << r.name;
    }
    // 0 means there is no file to look at, whether the path leads nowhere or is empty. A file that
    // exists but has no content gives 5 instead (the empty.vt7 row), so a caller can tell "not
    // there" from "there, but not a project".
    EXPECT_EQ(ProjectFileKind(path(QStringLiteral("missing.vt7"))), 0);
    EXPECT_EQ(ProjectFileKind(QString()), 0);
    EXPECT_EQ(ProjectFileKind(dir.path()), 5); // a folder is no project

    // Ties the hand-written rows to the real writer. If the header that SaveFile writes changed
    // without ProjectFileKind following, saved projects would no longer be recognised, and this
    // check would fail while the rows still passed.
    ASSERT_TRUE(list.SaveFile(path(QStringLiteral("written.vt7"))));
    EXPECT_EQ(ProjectFileKind(path(QStringLiteral("written.vt7"))), 4) << "the writer's own header";
}

// The name is compared without regard to case, and its folder plays no part: "/p/default.VT7" and
// a bare "DEFAULT.vt7" are both refused. The whole name with its extension has to match, so
// DEFAULT2.vt7 and DEFAULT.vt5 may be saved. An empty name is refused too, as there is nothing to
// write to.
TEST_F(ProjectSessionTest, SaveActionRefusedOnlyForTheDefaultProject)
{
    struct Row {
        const char* name;
        bool allowed;
    } rows[] = {
        {"/p/DEFAULT.vt7", false},
        {"/p/default.VT7", false},
        {"DEFAULT.vt7", false},
        {"/p/DEFAULT.vt5", true},
        {"/p/Beam.vt7", true},
        {"/p/DEFAULT2.vt7", true},
        {"", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SaveAllowedFor(QString::fromLatin1(r.name)), r.allowed) << r.name;
}

TEST_F(ProjectSessionTest, PathsCompareExactlyAfterMakingThemCanonical)
{
    const QString a = path(QStringLiteral("Job.vt7"));
    writeBytes(a, "\xF0");
    // The "/./" spelling differs as text but leads to the same file, so plain string comparison is
    // not enough. The comparison after that keeps case, and an empty path matches no real file.
    EXPECT_TRUE(SameFilePath(a, dir.path() + QStringLiteral("/./Job.vt7")));
    EXPECT_FALSE(SameFilePath(a, path(QStringLiteral("JOB.vt7")))) << "another file on Linux";
    EXPECT_FALSE(SameFilePath(a, QString()));
}

// ---- opening ----------------------------------------------------------------------------------

TEST_F(ProjectSessionTest, OpeningAProjectNamesItAndPutsItAtTheTopOfTheHistory)
{
    // The history starts with another project, so finding the opened one at index 0 shows that it
    // was put in front and not merely added to an empty list. The count of 1 below rules out a
    // second entry for the same path.
    host.history = {QStringLiteral("/elsewhere/a.vt7")};
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    EXPECT_EQ(session.FileName, p);
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(host.history.value(0), p);
    EXPECT_EQ(host.history.count(p), 1);
    EXPECT_TRUE(host.saveEnabled);
    EXPECT_TRUE(host.toolbarEnabled);
    EXPECT_FALSE(flags.Busy);
    EXPECT_FALSE(flags.Loading);
    // The folder is remembered with its closing slash; a comparison against dir.path() alone would
    // fail.
    EXPECT_EQ(GetSettingStr(cfgPrjDir), dir.path() + QLatin1Char('/'));
}

// The project details applied with a change (a field, an option, the notes) change the project:
// Close asks about it and Save keeps it. Applied unchanged, they leave it as it was.
TEST_F(ProjectSessionTest, ProjectDetailsChangedMarkTheProjectChanged)
{
    // Case 0 applies the details without an edit and must leave the project unmodified; each later
    // case makes one change of a different sort: a text field, two options and the notes. A new
    // kind of detail needs its own entry here, added after the first, because the check below
    // expects a change for every index above 0.
    const std::vector<std::function<void(TPRJInfo&, QStringList&)>> edits = {
        nullptr,
        [](TPRJInfo& i, QStringList&) { i.Field[2] = QStringLiteral("Another job"); },
        [](TPRJInfo& i, QStringList&) { i.SummaryNotes = !i.SummaryNotes; },
        [](TPRJInfo& i, QStringList&) { i.PrtBMSFDiagram = !i.PrtBMSFDiagram; },
        [](TPRJInfo&, QStringList& n) { n << QStringLiteral("Site visit 4 May"); },
    };
    for (std::size_t k = 0; k < edits.size(); ++k) {
        SCOPED_TRACE(k);
        control.SetModified(false); // (the last case's change is not asked about)
        openSavedProject(QStringLiteral("Job%1.vt7").arg(k));
        // Makes sure the project starts out unmodified, so that a set flag after ProjectDetails
        // can only come from applying the details. Without this, cases 1 to 4 could pass on a flag
        // left by the open itself.
        ASSERT_FALSE(session.Modified);
        dialogs.detailsEdit = edits[k];
        control.ProjectDetails();
        EXPECT_EQ(session.Modified, k > 0);
    }
    dialogs.detailsEdit = nullptr;
}

TEST_F(ProjectSessionTest, ANonProjectFileGivesTheMessageAndAnEmptyUnnamedProject)
{
    // A good project is open first, so that the empty name and the item count of 0 checked below
    // are the result of the failed open and not just the state the test began with.
    openSavedProject(QStringLiteral("Job.vt7"));
    const QString p = path(QStringLiteral("notes.txt"));
    writeBytes(p, "Just some notes\r\n");
    prompts.shown.clear();
    EXPECT_FALSE(control.OpenFile(p));
    // Stops here if the box is missing. The loop below checks only boxes with this title, so
    // without this line it would pass by finding none.
    ASSERT_TRUE(prompts.taskTitles().contains(QStringLiteral("File data error")));
    for (const auto& s : prompts.shown)
        if (s.title == QStringLiteral("File data error")) {
            EXPECT_EQ(s.text, QStringLiteral("This file cannot be read by Vantrose 7"));
            EXPECT_EQ(s.footer, QStringLiteral("File: ") + p);
            // The reason too (it was named nowhere).
            EXPECT_EQ(s.expandedText,
                      QStringLiteral("Why: it is not a project file (no project header line)."));
        }
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_FALSE(flags.Busy);
    EXPECT_FALSE(flags.Loading);
    EXPECT_TRUE(host.toolbarEnabled);
    EXPECT_EQ(bytesOf(p), QByteArray("Just some notes\r\n")) << "the file is only read";
}

TEST_F(ProjectSessionTest, ABackupOpensUnnamedAndStaysOutOfTheHistory)
{
    const QString p = path(QStringLiteral("Job.vt7"));
    // A save over an existing file keeps the former file under the extension ~t7, so it takes two
    // saves to get one: the first creates Job.vt7, the second moves that content to Job.~t7.
    ASSERT_TRUE(list.SaveFile(p));
    ASSERT_TRUE(list.SaveFile(p)); // the second save leaves the first as the backup
    const QString backup = path(QStringLiteral("Job.~t7"));
    ASSERT_TRUE(QFileInfo::exists(backup));
    const QByteArray before = bytesOf(backup);

    EXPECT_TRUE(control.OpenFile(backup));
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(host.history.contains(backup));
    EXPECT_FALSE(host.saveEnabled);
    // The loop checks the text of the box only if it comes across one. The flag turns "no such
    // box" into a failure as well.
    bool told = false;
    for (const auto& s : prompts.shown)
        if (s.title == QStringLiteral("Backup loaded")) {
            told = true;
            EXPECT_EQ(s.footer, QStringLiteral("Loaded from ") + backup);
            EXPECT_EQ(s.timeToLiveSec, 20);
        }
    EXPECT_TRUE(told);
    // Save has no name to write to: the backup is never overwritten by it.
    session.Modified = true;
    // The session was marked as modified by hand, so there is something to save, and Save still
    // has to refuse because opening a backup leaves FileName empty. The byte comparison after it
    // shows that the refusal came before any write.
    EXPECT_FALSE(control.Save());
    EXPECT_EQ(bytesOf(backup), before);
}

TEST_F(ProjectSessionTest, AMissingFileAnsweredNoLeavesAnEmptyUnnamedProject)
{
    // The name is given without an extension, and OpenFile adds it: "Gone" is asked about as
    // "Gone.vt7". The history entry therefore has to carry the extension too, or it would not be
    // recognised as the missing file and taken out.
    const QString p = path(QStringLiteral("Gone"));
    host.history = {p + QStringLiteral(".vt7"), QStringLiteral("/x/other.vt7")};
    prompts.answers = {mrNo};
    control.OpenFile(p);
    EXPECT_TRUE(prompts.dialogTexts().contains(QStringLiteral("File ") + p +
                                               QStringLiteral(".vt7 not found: CREATE?")));
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(session.Modified);
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral(".vt7")));
    // The whole list is compared, so this shows both that the missing file is gone from it and
    // that the other entry was left in place.
    EXPECT_EQ(host.history, QStringList{QStringLiteral("/x/other.vt7")})
        << "a file that is gone leaves the list";
    EXPECT_FALSE(flags.Busy || flags.Loading);
}

TEST_F(ProjectSessionTest, AMissingFileAnsweredYesIsCreatedAndNamed)
{
    const QString p = path(QStringLiteral("New.vt7"));
    prompts.answers = {mrYes};
    // After Yes the file is written at once, not at the first Save. It is on disk with a proper
    // header, named, unmodified and at the top of the history, just as if an existing project had
    // been opened.
    EXPECT_TRUE(control.OpenFile(p));
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_EQ(ProjectFileKind(p), 4);
    EXPECT_EQ(session.FileName, p);
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(host.history.value(0), p);
    EXPECT_TRUE(info.Started.endsWith(QStringLiteral(" AB")));
    EXPECT_FALSE(flags.Busy || flags.Loading);
    EXPECT_TRUE(host.toolbarEnabled);
}

TEST_F(ProjectSessionTest, CreatingInAMissingFolderFailsAndLeavesTheProjectUnnamed)
{
    const QString p = path(QStringLiteral("no/such/folder/New.vt7"));
    prompts.answers = {mrYes};
    // The user agreed to create the file, but the folder is not there and the write fails. The
    // name must not be taken over in that case: a later Save would aim at a path that cannot be
    // written, and the history would offer a file that never existed.
    EXPECT_FALSE(control.OpenFile(p));
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(host.history.contains(p));
    EXPECT_FALSE(flags.Busy || flags.Loading);
    EXPECT_TRUE(host.toolbarEnabled);
}

TEST_F(ProjectSessionTest, NoSectionsLoadedRefusesToOpen)
{
    host.sectionsLoaded = false;
    const QString p = path(QStringLiteral("Job.vt7"));
    // The file itself is a valid project, so the refusal can only come from the missing section
    // data.
    ASSERT_TRUE(list.SaveFile(p));
    EXPECT_FALSE(control.OpenFile(p));
    EXPECT_TRUE(
        prompts.dialogTexts().contains(QStringLiteral("Cannot open file: no steel section data loaded")));
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_TRUE(host.toolbarEnabled);
}

TEST_F(ProjectSessionTest, AnErrorWhileOpeningClearsTheFlagsAndLeavesAnEmptyUnnamedProject)
{
    openSavedProject(QStringLiteral("Job.vt7"));
    const QString p = path(QStringLiteral("Other.vt7"));
    ASSERT_TRUE(list.SaveFile(p));
    // The hook throws in the middle of opening, after Job.vt7 has been given up and before
    // Other.vt7 is ready. The exception must not leave OpenFile. It has to end as a False result,
    // a box built from the exception text ("list broke" becomes "OpenFile error: list broke"), and
    // cleared flags; a Busy or transition flag left behind would affect whatever runs next.
    host.onPrjMgrRebuild = [] { throw std::runtime_error("list broke"); };
    EXPECT_FALSE(control.OpenFile(p));
    EXPECT_FALSE(flags.Busy);
    EXPECT_FALSE(flags.Loading);
    EXPECT_TRUE(host.toolbarEnabled);
    EXPECT_FALSE(control.InTransition());
    // Neither name may remain. With Job.vt7 or Other.vt7 still in FileName, a Save would write a
    // half-loaded project over a good file.
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(session.Modified);
    bool told = false;
    for (const auto& s : prompts.shown)
        if (s.title == QStringLiteral("Error")) {
            told = true;
            EXPECT_EQ(s.text, QStringLiteral("OpenFile error: list broke"));
            EXPECT_EQ(s.footer, QStringLiteral("File: ") + p);
        }
    EXPECT_TRUE(told);
}

// A project file whose items cannot be read by their own numbers (here a header written twice)
// opened as another project, and Save wrote that project over it. It opens as nothing, named in
// the box; the project is empty and unnamed, so no save can write over the file.
TEST_F(ProjectSessionTest, AFileWhoseItemsCannotBeReadByTheirNumbersIsRefusedAndNeverSavedOver)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    // Damages a file from the real writer instead of building one by hand, so everything but the
    // item section stays valid. The text of the empty item section is replaced by the same item
    // header twice, which gives two items with number 1.
    const QByteArray damaged =
        bytesOf(p).replace("{ITEM DATA [0 items] }\r\n", "Item 1=J Page\r\nItem 1=J Page\r\n");
    // QByteArray::replace changes nothing when the searched text is absent. If the writer's
    // wording for an empty item section changed, the file would stay undamaged, and this line
    // reports that instead of letting the later checks fail for an unclear reason.
    ASSERT_TRUE(damaged.contains("Item 1=J Page\r\nItem 1=J Page"));
    writeBytes(p, damaged);
    host.history = {p};
    prompts.shown.clear();
    EXPECT_FALSE(control.OpenFile(p));
    // Adds 1 for each box whose text begins with the expected reason, so the check for 1 fails
    // both when the reason is missing and when it is shown twice.
    int named = 0;
    for (const auto& shown : prompts.shown)
        named +=
            shown.text.startsWith(QStringLiteral("Vantrose 7 cannot read this file: its items cannot be "
                                                 "read by their own numbers: item 1 is in the file twice"));
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_FALSE(host.history.contains(p));
    EXPECT_FALSE(control.Save());
    EXPECT_EQ(bytesOf(p), damaged) << "the file is only read";
}

TEST_F(ProjectSessionTest, AnUnreadableProjectLeavesTheHistoryOnlyAfterTheFailedRead)
{
    const QString p = path(QStringLiteral("Broken.vt7"));
    writeBytes(p, QByteArray("\xF0"));
    host.history = {QStringLiteral("/x/a.vt7"), p};
    // A file holding nothing but a header byte may be accepted or refused; the test fixes only
    // that the result and the history agree. If it was read, it stands at the top. If not, it is
    // out of the list and no name is set.
    const bool read = control.OpenFile(p);
    if (!read) {
        EXPECT_FALSE(host.history.contains(p));
        EXPECT_TRUE(session.FileName.isEmpty());
    } else {
        EXPECT_EQ(host.history.value(0), p);
    }
    EXPECT_FALSE(flags.Busy || flags.Loading);
}

TEST_F(ProjectSessionTest, CancellingTheSaveQuestionKeepsTheProject)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    control.SetModified(true);
    dialogs.queryAnswers = {mrCancel};
    // Other.vt7 does not exist, yet no question about creating it may come. The save question is
    // first, and Cancel ends the open there, with the old project, its name and its changes as
    // they were. The queried list holds p alone, so the question came once and named the right
    // file.
    EXPECT_FALSE(control.OpenFile(path(QStringLiteral("Other.vt7"))));
    EXPECT_EQ(dialogs.queried, QStringList{p});
    EXPECT_EQ(session.FileName, p);
    EXPECT_TRUE(session.Modified);
    EXPECT_TRUE(host.toolbarEnabled);
    EXPECT_TRUE(prompts.fileDialogs.empty());
}

TEST_F(ProjectSessionTest, AnsweringSaveWritesTheProjectBeforeOpening)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    const QString other = path(QStringLiteral("Other.vt7"));
    // Other.vt7 is saved before the title is changed, so the new title is not in it. Opening it
    // replaces the project in memory, which means the title can be found in Job.vt7 only if that
    // file was written before the open.
    ASSERT_TRUE(list.SaveFile(other));
    const QDateTime before = QFileInfo(p).lastModified();
    clock.advanceMs(2000);
    info.Field[1] = QStringLiteral("Changed job title");
    control.SetModified(true);
    dialogs.queryAnswers = {mrYes};
    EXPECT_TRUE(control.OpenFile(other));
    EXPECT_TRUE(bytesOf(p).contains("Changed job title"));
    EXPECT_EQ(session.FileName, other);
    (void)before;
}

// ---- declined changes and the transition guard ---------------------------------------------

TEST_F(ProjectSessionTest, DeclinedChangesAreNeverWrittenEvenWhenTheTimerFiresDuringTheOpenDialog)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    const QByteArray onDisk = bytesOf(p);
    info.Field[1] = QStringLiteral("Declined change");
    control.SetModified(true);
    dialogs.queryAnswers = {mrNo};
    // While the open dialog is up, a whole autosave interval passes and the focus goes away.
    prompts.duringDialog = [this] {
        // 6 * 60 ticks of one second make 360 seconds, past the autosave interval of 5 * 60 = 300.
        // The user has already answered No to saving, so a write here would put changes on disk
        // that were just declined.
        for (int i = 0; i < 6 * 60; ++i) {
            clock.advanceMs(1000);
            control.TimerTick(false);
        }
        control.FocusLost(false);
    };
    // ... and then the dialog is cancelled: the project stays as it is, still modified.
    EXPECT_FALSE(control.OpenFile(QString()));
    prompts.duringDialog = nullptr;
    EXPECT_EQ(bytesOf(p), onDisk);
    EXPECT_TRUE(session.Modified) << "the changes are still there, unsaved";

    // Later ticks and focus changes do not write them either.
    tickSeconds(6 * 60);
    control.FocusLost(false);
    EXPECT_EQ(bytesOf(p), onDisk);
    EXPECT_FALSE(prompts.flashLines().contains(QStringLiteral("Project autosaved as")));

    // The user's own Save writes them, and autosave runs again afterwards.
    EXPECT_TRUE(control.Save());
    // The refusal to autosave lasts until the user saves. Save writes the change that was declined
    // earlier and clears ChangesDeclined, which is what allows autosaving again.
    EXPECT_TRUE(bytesOf(p).contains("Declined change"));
    EXPECT_FALSE(control.ChangesDeclined());
}

TEST_F(ProjectSessionTest, NoAutosaveWhileATransitionRuns)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    control.SetModified(true);
    const QByteArray onDisk = bytesOf(p);
    bool inTransition = false;
    dialogs.queryAnswers = {mrCancel};
    // The close query's exit question is where the timer could fire.
    SetSettingFlag(cfgExitPrompt, true);
    dialogs.exitAnswer = mrNo;
    SetSettingInt(cfgAutoSaveMinutes, 0); // the close query's own save is not the point here
    prompts.duringDialog = nullptr;
    EXPECT_FALSE(control.CloseQuery());
    EXPECT_FALSE(control.InTransition());
    SetSettingInt(cfgAutoSaveMinutes, 5);
    // During Close project's save question the timer fires.
    struct TickingPrompts : ScriptedProjectPrompts {
        std::function<void()> f;
        int QuerySaveChanges(const QString& n) override
        {
            f();
            return ScriptedProjectPrompts::QuerySaveChanges(n);
        }
    } ticking;
    ticking.f = [&] {
        // The variable starts out false and is set only here, so the later check shows two things
        // at once: that the question was asked through this object and that the transition was
        // marked as running at that moment.
        inTransition = control.InTransition();
        // Runs well past the interval while the save question is still open, then loses the focus
        // as well. Both would save a named, modified project at other times; during a transition
        // the file has to stay as it was.
        tickSeconds(6 * 60);
        control.FocusLost(false);
    };
    ticking.queryAnswers = {mrCancel};
    control.CloseProject();
    EXPECT_TRUE(inTransition);
    EXPECT_EQ(bytesOf(p), onDisk);
    EXPECT_TRUE(session.Modified);
    // Makes the fixture's own dialogs object the project prompts again. The ticking object is a
    // local variable and is destroyed when the test ends, so it must not stay registered.
    SetProjectPrompts(&dialogs);
}

// ---- saving -----------------------------------------------------------------------------------

TEST_F(ProjectSessionTest, SaveWritesTheProjectAndClearsModified)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    info.Field[2] = QStringLiteral("Second field");
    control.SetModified(true);
    EXPECT_TRUE(control.Save());
    EXPECT_FALSE(session.Modified);
    EXPECT_TRUE(bytesOf(p).contains("Second field"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Job.~t7"))));
}

// An editor kept open when the editors are closed (Cancel at its question about unapplied changes,
// or changes it could not apply) stops what needed it closed: Save and Save As write nothing, the
// project is neither opened over, closed nor replaced, the program does not exit. An autosave
// closes no editor and saves.
TEST_F(ProjectSessionTest, AnEditorKeptOpenStopsSavingOpeningAndClosing)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    const QString other = path(QStringLiteral("Other.vt7"));
    ASSERT_TRUE(list.SaveFile(other));
    info.Field[2] = QStringLiteral("Second field");
    control.SetModified(true);
    const QByteArray onDisk = bytesOf(p);
    host.editorKeptOpen = true;
    // Each step must end with the project exactly as it was, because the next one runs on the same
    // state. The order is therefore free, and a step added here needs no setup, but it must be one
    // that asks the editors to close.
    const struct {
        const char* what;
        std::function<void()> run;
    } steps[] = {
        {"save", [this] { EXPECT_FALSE(control.Save()); }},
        {"save as", [this] { EXPECT_FALSE(control.SaveAs()); }},
        {"open", [this, other] { control.OpenFile(other); }},
        {"new", [this] { control.NewProject(); }},
        {"close", [this] { control.CloseProject(); }},
        {"exit", [this] { EXPECT_FALSE(control.CloseQuery()); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // The counter goes up with each request to close the editors, even if an editor then stays
        // open, and it is not reset between steps. Only the difference shows that this step asked.
        const int closedBefore = host.editorsClosed;
        s.run();
        EXPECT_GT(host.editorsClosed, closedBefore) << "the editors were asked to close";
        EXPECT_EQ(bytesOf(p), onDisk);
        EXPECT_EQ(session.FileName, p);
        EXPECT_TRUE(session.Modified);
        // New, open and close would replace or empty the project data. The unsaved field text
        // still being there shows that they stopped before touching it, not only that the name was
        // kept.
        EXPECT_EQ(info.Field[2], QStringLiteral("Second field"));
        EXPECT_FALSE(flags.ExitPending);
        EXPECT_EQ(host.preparedToClose, 0);
    }
    EXPECT_TRUE(prompts.fileDialogs.empty()) << "Save As asked for no name";
    // The editor closes: Save writes.
    host.editorKeptOpen = false;
    EXPECT_TRUE(control.Save());
    EXPECT_TRUE(bytesOf(p).contains("Second field"));
    // An autosave with the editor open: nothing is asked of the editors, the project is saved.
    host.editorKeptOpen = true;
    info.Field[2] = QStringLiteral("Autosaved");
    control.SetModified(true);
    const int closedBefore = host.editorsClosed;
    control.FocusLost(false);
    // An autosave must not disturb someone in the middle of editing, so the count has to stay
    // exactly the same here, where the steps above needed it to rise.
    EXPECT_EQ(host.editorsClosed, closedBefore);
    EXPECT_TRUE(bytesOf(p).contains("Autosaved"));
}

TEST_F(ProjectSessionTest, AFailedSaveLeavesTheProjectModifiedAndTheFilesAlone)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    const QByteArray onDisk = bytesOf(p);
    control.SetModified(true);
    // A name whose folder is gone: nothing can be written.
    const QString gone = path(QStringLiteral("gone/Job.vt7"));
    control.SetProjectFileName(gone);
    // Asks for the QA file explicitly, so that the empty listing below comes from the failed save
    // and not from the option being off.
    info.MakeQAFile = true;
    EXPECT_FALSE(control.Save());
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(bytesOf(p), onDisk);
    const QStringList qa = QDir(dir.path()).entryList({QStringLiteral("*.ovqa")});
    EXPECT_TRUE(qa.isEmpty()) << "no QA file for a save that did not happen";
}

TEST_F(ProjectSessionTest, ANoNameProjectIsNotSavedUnderThatName)
{
    control.SetProjectFileName(path(QStringLiteral("NONAME.vt7")));
    control.SetModified(true);
    // The reserved name is refused even though the folder exists and could be written to. The name
    // is also dropped, so the project counts as unnamed afterwards.
    EXPECT_FALSE(control.Save());
    EXPECT_TRUE(prompts.taskTitles().contains(QStringLiteral("Project save failed")));
    EXPECT_TRUE(session.FileName.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("NONAME.vt7"))));
}

TEST_F(ProjectSessionTest, TheDefaultProjectCannotBeSavedButSaveAsWorks)
{
    const QString def = openSavedProject(QStringLiteral("DEFAULT.vt7"));
    EXPECT_FALSE(host.saveEnabled);
    control.SetModified(true);
    const QString other = path(QStringLiteral("Mine.vt7"));
    prompts.files = {other};
    prompts.answers = {mrYes}; // change the project name
    // Saving under a new name and agreeing to the rename is the way out for the default project:
    // the new name is an ordinary one, so Save is enabled again.
    EXPECT_TRUE(control.SaveAs());
    EXPECT_EQ(session.FileName, other);
    EXPECT_TRUE(host.saveEnabled);
    EXPECT_FALSE(session.Modified);
    EXPECT_TRUE(QFileInfo::exists(other));
    (void)def;
}

// ---- Save As ----------------------------------------------------------------------------------

TEST_F(ProjectSessionTest, SaveAsRefusedOverwriteKeepsTheOldName)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    const QString taken = path(QStringLiteral("Taken.vt7"));
    writeBytes(taken, QByteArray("\xF0 someone else's project\r\n"));
    const QStringList historyBefore = host.history;
    control.SetModified(true);
    prompts.files = {taken};
    prompts.answers = {mrNo}; // "Replace existing file?"
    EXPECT_FALSE(control.SaveAs());
    EXPECT_EQ(session.FileName, p);
    EXPECT_EQ(host.history, historyBefore);
    EXPECT_TRUE(host.saveEnabled);
    EXPECT_TRUE(prompts.dialogTexts().contains(QStringLiteral("SAVE CANCELLED")));
    // The next Save goes to the old file, never to the one the user refused to overwrite.
    EXPECT_TRUE(control.Save());
    EXPECT_EQ(bytesOf(taken), QByteArray("\xF0 someone else's project\r\n"));
    // A save over an existing file leaves a backup beside it. No Taken.~t7 means that the refused
    // file was not even prepared for writing, which the unchanged content alone would not show.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Taken.~t7"))));
}

TEST_F(ProjectSessionTest, SaveAsFailedWriteKeepsTheOldName)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    control.SetModified(true);
    prompts.files = {path(QStringLiteral("no/folder/Job2.vt7"))};
    // The folder does not exist, so the write fails after the user has chosen the name. The
    // project must go back to Job.vt7 and stay modified; otherwise the next Save would aim at the
    // failed path, or the changes would look saved.
    EXPECT_FALSE(control.SaveAs());
    EXPECT_EQ(session.FileName, p);
    EXPECT_TRUE(session.Modified);
    EXPECT_TRUE(prompts.taskTitles().contains(QStringLiteral("SAVE CANCELLED")));
    EXPECT_FALSE(host.history.contains(path(QStringLiteral("no/folder/Job2.vt7"))));
}

// A Save As the engineer cancels at the question about characters the file cannot hold says why
// (those characters) and that nothing was saved, never another reason. Fault pinned: it was then
// told "Could not create backup".
TEST_F(ProjectSessionTest, SaveAsCancelledForCharactersSaysTheRightReason)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    // The Greek capital omega is a character the project file cannot hold, which brings up the
    // question before anything is written.
    PRJInfo().Field[1] = QStringLiteral("Block \u03A9");
    control.SetModified(true);
    prompts.shown.clear();
    prompts.files = {path(QStringLiteral("Job2.vt7"))};
    prompts.answers = {mrNo}; // "Save with "?" in their place?"
    EXPECT_FALSE(control.SaveAs());
    PRJInfo().Field[1].clear();
    EXPECT_EQ(session.FileName, p);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Job2.vt7"))));
    const QStringList titles = prompts.taskTitles();
    EXPECT_TRUE(titles.contains(QStringLiteral("Characters a project file cannot hold")))
        << titles.join('|').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Project not saved"))) << titles.join('|').toStdString();
    // Looks through all boxes, whatever their title, because the wrong reason could turn up in any
    // of them. The line about the kept name is checked where a SAVE CANCELLED box is shown.
    for (const auto& s : prompts.shown) {
        EXPECT_FALSE(s.text.contains(QStringLiteral("backup"), Qt::CaseInsensitive)) << s.text.toStdString();
        if (s.title == QStringLiteral("SAVE CANCELLED")) {
            EXPECT_TRUE(s.text.contains(QStringLiteral("keeps its name ") + p)) << s.text.toStdString();
        }
    }
}

TEST_F(ProjectSessionTest, SaveAsRenameQuestion)
{
    struct Row {
        const char* target;
        int answer; // to "Change project name?" (0: not asked)
        bool renamed;
    } rows[] = {
        {"Job.vt7", 0, false}, // the same file: no question
        {"Copy.vt7", mrYes, true},
        {"Usb.vt7", mrNo, false}, // a copy; the project keeps its name
        {"JOB.vt7", mrNo, false}, // another file on Linux: asked
    };
    for (const Row& r : rows) {
        const QString p = openSavedProject(QStringLiteral("Job.vt7"));
        control.SetModified(true);
        prompts.shown.clear();
        const QString target = path(QString::fromLatin1(r.target));
        // Cuts off the four characters of ".vt7", so "Copy.vt7" is typed as "Copy". The file is
        // then looked for under the full name, which shows that SaveAs adds the extension.
        prompts.files = {QString(target).chopped(4)}; // typed without extension
        if (r.answer)
            prompts.answers = {r.answer};
        else
            prompts.answers.clear();
        EXPECT_TRUE(control.SaveAs()) << r.target;
        EXPECT_TRUE(QFileInfo::exists(target)) << r.target;
        EXPECT_EQ(prompts.taskTitles().contains(QStringLiteral("Change project name?")), r.answer != 0)
            << r.target;
        EXPECT_EQ(session.FileName, r.renamed ? target : p) << r.target;
        // A copy does not save the project itself: after Usb.vt7 with No, the project is still
        // Job.vt7 and its own file lacks the changes, so it stays modified. Saving to the same
        // file or accepting the new name clears the flag.
        EXPECT_EQ(session.Modified, r.answer == mrNo) << r.target;
        // File > Reopen lists the project under the name it now has, at once; a copy is not listed.
        ASSERT_FALSE(host.history.isEmpty()) << r.target;
        EXPECT_EQ(host.history.front(), session.FileName) << r.target;
        EXPECT_EQ(host.history.contains(target), target == session.FileName) << r.target;
        QFile::remove(path(QStringLiteral("Copy.vt7")));
        control.SetModified(false);
    }
}

// ---- autosave ---------------------------------------------------------------------------------

TEST_F(ProjectSessionTest, AutosaveAfterTheIntervalAndNotBefore)
{
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    info.Field[1] = QStringLiteral("Autosaved text");
    control.SetModified(true);
    // Of 300 seconds, 299 have passed, so 1 is left and nothing may have been written. The single
    // tick after this reaches the interval exactly and must save.
    tickSeconds(5 * 60 - 1);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(control.AutosaveSecondsLeft(), 1);
    tickSeconds(1);
    EXPECT_FALSE(session.Modified);
    EXPECT_TRUE(bytesOf(p).contains("Autosaved text"));
    EXPECT_TRUE(prompts.flashLines().contains(QStringLiteral("Autosaving project")));
    EXPECT_TRUE(prompts.flashLines().contains(QStringLiteral("Project autosaved as")));
    EXPECT_FALSE(control.Autosaving());
    EXPECT_EQ(host.editorsClosed > 0, true);
}

TEST_F(ProjectSessionTest, AnUnnamedModifiedProjectIsNeverAutosaved)
{
    control.SetModified(true);
    // 660 seconds cover more than two whole intervals, so a save that merely came late would show
    // up too. The folder listing at the end catches a file written under any made-up name.
    tickSeconds(11 * 60);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(control.Bar().pos, 0);
    EXPECT_EQ(control.Bar().hint, AutosaveOffHint());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProjectSessionTest, MidnightCrossingStillAutosaves)
{
    // From 23:58:00 the 300 seconds end at 00:03:00 on the next day. A count based on the time of
    // day alone would jump back by almost 24 hours at midnight and the save would not come when
    // due.
    clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(23, 58, 0)));
    const QString p = openSavedProject(QStringLiteral("Job.vt7"));
    info.Field[1] = QStringLiteral("Late night change");
    control.SetModified(true);
    tickSeconds(5 * 60); // ends at 00:03
    EXPECT_EQ(clock.now().time().hour(), 0);
    EXPECT_FALSE(session.Modified);
    EXPECT_TRUE(bytesOf(p).contains("Late night change"));
}

TEST_F(ProjectSessionTest, AFailingAutosaveShowsOneMessageAndRetriesAWholeIntervalLater)
{
    openSavedProject(QStringLiteral("Job.vt7"));
    control.SetModified(true);
    control.SetProjectFileName(path(QStringLiteral("gone/Job.vt7")));
    // A tick arriving while the failure's message box is up must not start a second save.
    int nestedTicks = 0;
    prompts.duringTask = [&](const QString&) {
        ++nestedTicks;
        clock.advanceMs(1000);
        control.TimerTick(false);
    };
    // The nested tick runs inside the failure box, when the interval is already used up. Exactly
    // one box and one nested call show that it did not start another save, which would have failed
    // in turn and opened a box inside the box.
    tickSeconds(5 * 60);
    const int firstFailureBoxes = static_cast<int>(prompts.count(RecordingPrompts::Shown::Task));
    EXPECT_EQ(firstFailureBoxes, 1) << prompts.taskTitles().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(nestedTicks, 1);
    // The callback refers to a local counter and would add ticks of its own at the next failure,
    // so it is taken out before the second interval is measured: 297 seconds without a box, then 3
    // more to complete 300.
    prompts.duringTask = nullptr;
    EXPECT_TRUE(session.Modified);
    EXPECT_FALSE(control.Autosaving());
    EXPECT_FALSE(control.Saving());
    // Nothing more for almost a whole interval ...
    tickSeconds(5 * 60 - 3);
    EXPECT_EQ(prompts.count(RecordingPrompts::Shown::Task), 1);
    // ... then it is tried again.
    tickSeconds(3);
    EXPECT_EQ(prompts.count(RecordingPrompts::Shown::Task), 2);
}

TEST_F(ProjectSessionTest, LosingTheFocusSavesANamedModifiedProjectWhateverTheTimeLeft)
{
    // Only the first row has both an interval and a name, and only it saves. An interval of 0
    // means autosave is off, and that covers losing the focus as well.
    struct Row {
        int minutes;
        bool named;
        bool saves;
    } rows[] = {{5, true, true}, {0, true, false}, {5, false, false}};
    for (const Row& r : rows) {
        const QString p = openSavedProject(QStringLiteral("Job.vt7"));
        if (!r.named)
            control.SetProjectFileName(QString());
        SetSettingInt(cfgAutoSaveMinutes, r.minutes);
        // Puts the row's values into the text, giving "Focus 5 1", "Focus 0 1" and "Focus 5 0".
        // All rows use Job.vt7, so text shared between them could be found in the file from an
        // earlier row's save.
        info.Field[3] = QStringLiteral("Focus %1 %2").arg(r.minutes).arg(r.named);
        control.SetModified(true);
        // Two seconds is far from the interval, so a save in the first row can only come from
        // losing the focus.
        tickSeconds(2);
        control.FocusLost(false);
        EXPECT_EQ(!session.Modified, r.saves) << r.minutes << r.named;
        EXPECT_EQ(bytesOf(p).contains(info.Field[3].toLatin1()), r.saves) << r.minutes << r.named;
        EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), r.minutes) << "the setting is put back";
        control.FocusLost(true); // closing: never
        control.SetModified(false);
    }
}

TEST_F(ProjectSessionTest, ClickingTheBarTurnsAutosaveOffAndOn)
{
    // Turning autosave off or on takes two answers, the question and then OK on the notice; No
    // takes one. The first click uses Yes and OK, the second No, the third Yes and OK. That gives
    // the five texts checked below, with the notices at index 1 and 4.
    prompts.answers = {mrYes, mrOk, mrNo, mrYes, mrOk};
    control.AutosaveBarClicked();
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 0);
    control.AutosaveBarClicked(); // No: nothing changes
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 0);
    control.AutosaveBarClicked();
    EXPECT_EQ(SettingInt(cfgAutoSaveMinutes), 5);
    const QStringList texts = prompts.dialogTexts();
    EXPECT_EQ(texts.value(0), QStringLiteral("Turn off autosaving"));
    EXPECT_TRUE(texts.value(1).startsWith(QStringLiteral("AutoSave has been turned off")));
    EXPECT_EQ(texts.value(2), QStringLiteral("Turn on autosaving"));
    EXPECT_EQ(texts.value(3), QStringLiteral("Turn on autosaving"));
    EXPECT_TRUE(texts.value(4).startsWith(QStringLiteral("AutoSave has been turned on, every 5 minutes")));
}

// ---- new, close, export -----------------------------------------------------------------------

TEST_F(ProjectSessionTest, NewProjectShowsTheDetailsThenSaveAsWithoutTheRenameQuestion)
{
    const QString old = openSavedProject(QStringLiteral("Old.vt7"));
    info.Field[1] = QStringLiteral("old field");
    const QString fresh = path(QStringLiteral("Fresh.vt7"));
    // The name proposed by the details goes into the save dialog as a suggestion only. The user
    // picks Fresh.vt7 instead, and as the project never had a file of its own, there is no old
    // name to keep and no rename question to ask.
    dialogs.detailsName = path(QStringLiteral("NoName-103000.vt7"));
    prompts.files = {fresh};
    control.NewProject();
    EXPECT_EQ(dialogs.detailsShown, 1);
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.back().title, QStringLiteral("SAVE PROJECT AS"));
    EXPECT_EQ(prompts.fileDialogs.back().fileName, QStringLiteral("NoName-103000.vt7"));
    EXPECT_FALSE(prompts.taskTitles().contains(QStringLiteral("Change project name?")));
    EXPECT_EQ(session.FileName, fresh);
    // The mark for "this Save As belongs to a new project" has to be cleared afterwards, or a
    // later ordinary Save As would skip the rename question too.
    EXPECT_FALSE(control.NewProjectSaveAs());
    EXPECT_TRUE(info.Field[1].isEmpty());
    EXPECT_TRUE(info.NewBeamAutoOW);
    EXPECT_TRUE(info.Started.endsWith(QStringLiteral(" AB")));
    EXPECT_EQ(host.history.value(0), fresh);
    EXPECT_EQ(host.history.count(old), 1) << "one entry for the old project";
    // The name the details proposed was never written: Reopen does not offer it.
    EXPECT_FALSE(host.history.contains(path(QStringLiteral("NoName-103000.vt7"))));
    for (const QString& h : host.history)
        EXPECT_TRUE(QFileInfo(h).isFile()) << qPrintable(h);
}

TEST_F(ProjectSessionTest, CloseProjectAnsweringSaveOnAnUnnamedProjectRunsSaveAs)
{
    control.SetModified(true);
    dialogs.queryAnswers = {mrYes};
    const QString p = path(QStringLiteral("Named.vt7"));
    prompts.files = {p};
    prompts.answers = {mrYes}; // change the project name
    // Yes to saving is not enough for a project without a name, so the close goes through Save As
    // first. Only after the file is written is the project emptied, which is why FileName is empty
    // although Named.vt7 exists.
    control.CloseProject();
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.front().title, QStringLiteral("SAVE PROJECT AS"));
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_TRUE(session.FileName.isEmpty()) << "then the project is closed";
    EXPECT_FALSE(session.Modified);
}

TEST_F(ProjectSessionTest, CloseProjectWhoseSaveAsIsCancelledStaysOpen)
{
    const QString p = openSavedProject(QStringLiteral("NoName-1.vt7"));
    control.SetModified(true);
    dialogs.queryAnswers = {mrYes};
    // Yes was an answer to "save?", not to "throw away". When the save that follows is cancelled,
    // closing has to stop as well, or the changes would be lost.
    control.CloseProject(); // the save dialog is cancelled (no file scripted)
    EXPECT_EQ(session.FileName, p);
    EXPECT_TRUE(session.Modified);
}

TEST_F(ProjectSessionTest, ExportReportsSuccessOnlyAfterAWrite)
{
    openSavedProject(QStringLiteral("Job.vt7"));
    // Cancelled dialog.
    control.ExportXML();
    EXPECT_TRUE(prompts.flashLines().contains(QStringLiteral("Save cancelled")));
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.back().fileName, QStringLiteral("Job.zkb"));
    // A refused overwrite.
    const QString taken = path(QStringLiteral("Taken.zkb"));
    writeBytes(taken, "old export");
    prompts.files = {taken};
    prompts.answers = {mrNo};
    control.ExportXML();
    EXPECT_TRUE(prompts.flashLines().contains(QStringLiteral("Export cancelled")));
    // This has to stand before the successful export further down, since shown boxes are kept and
    // the title would be found from then on.
    EXPECT_FALSE(prompts.taskTitles().contains(QStringLiteral("Project exported")));
    EXPECT_EQ(bytesOf(taken), QByteArray("old export"));
    // A written export.
    const QString out = path(QStringLiteral("Out"));
    // The name has no extension, and the export adds it: "Out" is written as "Out.zkb".
    prompts.files = {out};
    control.ExportXML();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral(".zkb")));
    EXPECT_TRUE(prompts.taskTitles().contains(QStringLiteral("Project exported")));
}

// ---- closing the program ----------------------------------------------------------------------

TEST_F(ProjectSessionTest, CloseQueryWithASaveErrorStillAsksTheQuestion)
{
    openSavedProject(QStringLiteral("Job.vt7"));
    control.SetModified(true);
    control.SetProjectFileName(path(QStringLiteral("gone/Job.vt7")));
    dialogs.queryAnswers = {mrCancel};
    // With autosave on, the close query first tries to save by itself, and here that fails because
    // the folder is gone. The failure must neither let the program exit with unsaved changes nor
    // skip the question. Cancel then keeps the program open, and the timer is started again.
    EXPECT_FALSE(control.CloseQuery());
    EXPECT_EQ(dialogs.queried.size(), 1) << "the save question still comes";
    EXPECT_GE(prompts.count(RecordingPrompts::Shown::Task), 1) << "the failure was shown";
    EXPECT_EQ(host.timerStarts, 1);
    EXPECT_FALSE(flags.ExitPending);
    EXPECT_TRUE(session.Modified);
}

TEST_F(ProjectSessionTest, CloseQueryDecisions)
{
    // In the first row the queued save answer is Cancel although nothing is modified. If the save
    // question came up by mistake, the exit would be refused, so the granted exit shows that it
    // was not asked.
    struct Row {
        bool modified;
        bool exitPrompt;
        int exitAnswer;
        int queryAnswer;
        bool granted;
    } rows[] = {
        {false, false, mrYes, mrCancel, true},
        {false, true, mrNo, mrCancel, false}, // the exit question refused: the program stays
        {true, false, mrYes, mrNo, true},     // do not save
        {true, false, mrYes, mrCancel, false},
        {true, false, mrYes, mrYes, true}, // saved
    };
    // With an interval above 0 the close query would save by itself, and the modified rows would
    // reach the save question with nothing left to ask about.
    SetSettingInt(cfgAutoSaveMinutes, 0);
    for (const Row& r : rows) {
        openSavedProject(QStringLiteral("Job.vt7"));
        if (r.modified)
            control.SetModified(true);
        SetSettingFlag(cfgExitPrompt, r.exitPrompt);
        dialogs.exitAnswer = r.exitAnswer;
        dialogs.queryAnswers = {r.queryAnswer};
        // The counters belong to the host and run on from row to row, so they are set back to let
        // each row expect exactly 0 or 1.
        host.timerStarts = 0;
        host.preparedToClose = 0;
        const bool granted = control.CloseQuery();
        EXPECT_EQ(granted, r.granted);
        EXPECT_EQ(flags.ExitPending, r.granted);
        EXPECT_EQ(host.preparedToClose, r.granted ? 1 : 0);
        EXPECT_EQ(host.timerStarts, r.granted ? 0 : 1) << "the timer works again after a refusal";
        // A granted exit leaves this flag set, as the program would be ending. Here it goes on
        // with the next row, so the flag is cleared by hand.
        flags.ExitPending = false;
        control.SetModified(false);
    }
}

TEST_F(ProjectSessionTest, CloseQueryOfASecondCopyAsksNothing)
{
    control.SetModified(true);
    // With ClosingNow set, the exit is granted at once even though the project is modified, and no
    // save question is asked. Busy stays set, unlike after an open or a create, where it must be
    // cleared because the program goes on.
    flags.ClosingNow = true;
    EXPECT_TRUE(control.CloseQuery());
    EXPECT_TRUE(dialogs.queried.isEmpty());
    EXPECT_TRUE(flags.Busy);
}

} // namespace
} // namespace vt::test
