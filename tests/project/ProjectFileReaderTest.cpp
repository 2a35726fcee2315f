// The project file reader: older-file conversion, the line interpreter and the faults it must
// not have (command lines, ";" in free text, mid-file headers, brace comments, reader errors).

#include "ProjectFileFakes.h"

#include "core/FileOps.h"
#include "project/ProjectWriter.h"

#include <QRegularExpression>

namespace vt::test
{
namespace
{

class ProjectFileReader : public ProjectFileFixture
{
protected:
    // Writes the lines (CR LF, Windows-1252) to a file and reads it into the project.
    bool ReadLines(const QStringList& lines, const QString& name = QStringLiteral("in.vt7"))
    {
        const QString fn = PathOf(name);
        EXPECT_TRUE(WriteBytes(fn, EncodeFileLines(lines).bytes));
        return ReadInto(fn);
    }
    static QString Header()
    {
        return QStringLiteral("\u00A1 Vantrose 7 project file created 1 Jan 2024 120000 by AB [unknown]");
    }
};

TEST_F(ProjectFileReader, ValueHelpers)
{
    const struct {
        const char* line;
        const char* text;
        char16_t ch;
        int i;
        float f;
    } cases[] = {
        {"pl [location]=  Bay 2", "Bay 2", u'B', 0, 0.f},
        {"no equals sign", "", 0, 0, 0.f},
        {"u# [id]=2042", "2042", u'2', 2042, 2042.f},
        {"x=-12.5kN", "-12.5kN", u'-', -12, -12.5f},
        {"x=.5", ".5", u'.', 0, 0.5f},
        {"x=a=b", "a=b", u'A', 0, 0.f},
        {"x=y", "y", u'Y', 0, 0.f},
        // Beyond the physical range of a file field (+-1,000,000 whole, +-1e7 decimal): refused
        // like a non-number, never saturated to the int range for the checks to overflow on.
        {"x=99999999999999", "99999999999999", u'9', 0, 0.f},
        {"x=1000000", "1000000", u'1', 1000000, 1e6f},
        {"x=-1000001", "-1000001", u'-', 0, -1000001.f},
        {"x=10000001", "10000001", u'1', 0, 0.f},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(PrjValueText(line), QString::fromLatin1(c.text)) << c.line;
        EXPECT_EQ(PrjValueChar(line).unicode(), c.ch) << c.line;
        EXPECT_EQ(PrjValueInt(line), c.i) << c.line;
        EXPECT_FLOAT_EQ(PrjValueFloat(line), c.f) << c.line;
    }
    EXPECT_EQ(PrjValueFreeText(QStringLiteral("pl=Bay 2` x")), QStringLiteral("Bay 2; x"));
    EXPECT_EQ(PrjEscapeText(QStringLiteral("a;b;")), QStringLiteral("a`b`"));
}

TEST_F(ProjectFileReader, ConvertsOlderLines)
{
    const struct {
        const char* in;
        const char* out; // empty: the line is deleted
    } cases[] = {
        {"   LJ [span]=5", "lj [span]=5"}, // capitals lowered, not rewritten further
        {"bj [x]=1", "lj [x]=1"},
        {"bJ [x]=1", "lj [x]=1"}, // a capital second letter alone
        {"pL [x]=2", "pl [x]=2"},
        {"pn [note]=as written", "pn [note]=as written"}, // the current form: left as it is
        {"sp [x]=2", "l: [x]=2"},
        {"a  project started=3 Feb 2009 by JS", "\u00E0=3 Feb 2009 by JS"},
        {"a  last saved=4 Feb 2009", ""},
        {"\"Quoted LINE", "\"Quoted LINE"},
        {"pl=a {comment} b", "pl=a  b"}, // an older file: any brace group goes
        {"l/keeps {this}", "l/keeps {this}"},
    };
    for (const auto& c : cases) {
        QStringList l = {QStringLiteral("o Vantrose 5 project file"), QString::fromUtf8(c.in)};
        ASSERT_TRUE(ConvertProjectLines(l));
        EXPECT_EQ(l.at(0).at(0).unicode(), 24);
        EXPECT_EQ(l.size() > 1 ? l.at(1) : QString(), QString::fromUtf8(c.out)) << c.in;
    }
    QStringList empty;
    EXPECT_FALSE(ConvertProjectLines(empty));
    QStringList firstEmpty = {QString(), QStringLiteral("Item 1=J")};
    EXPECT_FALSE(ConvertProjectLines(firstEmpty));
}

// In a current file nothing inside a line is a comment (the writers put none there): a user's
// "{...}" and "{!...}" survive as typed (a "{!...}" was cut out of the value).
TEST_F(ProjectFileReader, BraceCommentsInCurrentFiles)
{
    QStringList l = {Header(), QStringLiteral("pl=a {!writer note} b {user text}")};
    ASSERT_TRUE(ConvertProjectLines(l));
    EXPECT_EQ(l.at(1), QStringLiteral("pl=a {!writer note} b {user text}"));
}

TEST_F(ProjectFileReader, OlderFormatFile)
{
    ASSERT_TRUE(ReadInto(FixturePath(QStringLiteral("older-vt5.vt5"))));
    EXPECT_EQ(PRJInfo().Started, QStringLiteral("3 Feb 2009 by JS"));
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Plot 7")); // ";" split the line, "rear" ignored
    EXPECT_EQ(PRJInfo().Field[2], QStringLiteral("Warehouse  extension"));
    EXPECT_TRUE(PRJInfo().SummaryNotes);
    EXPECT_TRUE(PRJInfo().PrtPrjIncSummary);
    EXPECT_TRUE(PRJInfo().MakeQAFile);
    ASSERT_EQ(list.ItemCount(), 1); // "O" (an opening) makes no item
    EXPECT_EQ(Page(0)->title, QStringLiteral("Page One"));
    EXPECT_EQ(Page(0)->location, QStringLiteral("Bay 2"));
    // The opening block's lines reach the item before it.
    EXPECT_EQ(Page(0)->notes,
              (QStringList{QStringLiteral("first note"), QStringLiteral("goes to the page before")}));
    // The "x" split off the location does not quit: one warning.
    EXPECT_EQ(CountShown(QStringLiteral("command lines")), 1);
    EXPECT_FALSE(ProjectLoading());
}

TEST_F(ProjectFileReader, SiblingFormatFile)
{
    ASSERT_TRUE(ReadInto(FixturePath(QStringLiteral("sibling-qx4.qxw"))));
    EXPECT_EQ(CountShown(QStringLiteral("This is a Quorvanex file: some data may not be recognised")), 1);
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Sibling site"));
    ASSERT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(Page(0)->title, QStringLiteral("Sibling page"));
}

TEST_F(ProjectFileReader, CommandLinesAreIgnoredWithOneWarning)
{
    const QString self = PathOf(QStringLiteral("in.vt7"));
    ASSERT_TRUE(
        ReadLines({Header(), QStringLiteral("*") + self, QStringLiteral("**") + self,
                   QStringLiteral("\u00FE") + self, QStringLiteral("Item 1=J Page"),
                   QStringLiteral("pt [title]=Kept"), QStringLiteral("x"), QStringLiteral("jt1 [a]=after")}));
    EXPECT_EQ(CountShown(QStringLiteral("command lines")), 1);
    ASSERT_EQ(list.ItemCount(), 1); // the file naming itself was not read again
    EXPECT_EQ(Page(0)->title, QStringLiteral("Kept"));
    // A project line in an item's block is never read as the project's.
    EXPECT_NE(PRJInfo().Field[1], QStringLiteral("after"));
    EXPECT_EQ(PendingPrjLineCount(), 0);
}

// A command file that names itself is read once.
TEST_F(ProjectFileReader, SelfNamingCommandFileIsReadOnce)
{
    const QString cmd = PathOf(QStringLiteral("cmd.txt"));
    ASSERT_TRUE(WriteBytes(cmd, QStringLiteral("jt1 [a]=one;*%1\r\n").arg(cmd).toLatin1()));
    ReadPrjTextFile(cmd, QStringLiteral("file"));
    ReadPrjTextFile(cmd, QStringLiteral("file"));
    EXPECT_EQ(PendingPrjLines(), (QStringList{QStringLiteral("jt1 [a]=one"), QStringLiteral("*") + cmd}));
    EXPECT_EQ(CountShown(QStringLiteral("not read again")), 1);
    EXPECT_EQ(LastCommandFile(), cmd);
    ReadPrjTextFile(PathOf(QStringLiteral("missing.txt")), QStringLiteral("file"));
    EXPECT_EQ(CountShown(QStringLiteral("not found")), 1);
}

TEST_F(ProjectFileReader, TokenizeCommandLine)
{
    EXPECT_EQ(TokenizePrjLine(QStringLiteral("a;;b;$c;{d;e")), 3);
    EXPECT_EQ(TokenizePrjLine(QStringLiteral("\"x;y")), 1);
    EXPECT_EQ(TokenizePrjLine(QStringLiteral("$sys")), 0);
    EXPECT_EQ(PendingPrjLines(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e"),
                                              QStringLiteral("\"x;y")}));
    EXPECT_EQ(CountShown(QStringLiteral("System error 233")), 1);
}

// A location "Bay 2; x" written by this program reads back whole, and nothing quits.
TEST_F(ProjectFileReader, SemicolonInFreeTextSurvives)
{
    FakePageItem* p = AddPage(QStringLiteral("t"));
    p->location = QStringLiteral("Bay 2; x");
    const QString fn = PathOf(QStringLiteral("bay.vt7"));
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_TRUE(ReadBytes(fn).contains("pl [location]=Bay 2` x\r\n"));
    ASSERT_TRUE(ReadInto(fn));
    EXPECT_EQ(Page(0)->location, QStringLiteral("Bay 2; x"));
    EXPECT_EQ(CountShown(QStringLiteral("command lines")), 0);
}

TEST_F(ProjectFileReader, QuotedLinesAreNeverSplit)
{
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("Item 1=J Page"), QStringLiteral("\"a;x;b")}));
    EXPECT_EQ(Page(0)->unread, QStringList{QStringLiteral("\"a;x;b")});
    EXPECT_EQ(CountShown(QStringLiteral("command lines")), 0);
}

TEST_F(ProjectFileReader, HeaderCountsOnlyOnTheFirstLine)
{
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("Item 1=J One"), QStringLiteral("pt [t]=One"), Header(),
                           QStringLiteral("o Vantrose 5 project file"), QStringLiteral("Item 2=J Two")}));
    ASSERT_EQ(list.ItemCount(), 2); // the later header did not empty the project
    EXPECT_EQ(Page(0)->title, QStringLiteral("One"));
}

TEST_F(ProjectFileReader, NotSignInProjectFieldsReadsAsSemicolon)
{
    ASSERT_TRUE(
        ReadLines({Header(), QStringLiteral("jt3 [Client]=A \u00AC B"), QStringLiteral("jid [x]=VT-1"),
                   QStringLiteral("js [o]=nsoi"), QStringLiteral("jsn+"), QStringLiteral("jqa [QA]=Y")}));
    EXPECT_EQ(PRJInfo().Field[3], QStringLiteral("A ; B"));
    EXPECT_EQ(PRJInfo().GetProjectId(), QStringLiteral("VT-1"));
    EXPECT_TRUE(PRJInfo().NewBeamAutoOW);
    EXPECT_EQ(PRJInfo().UseAdvSteel, uAdvIgnore);
    EXPECT_TRUE(PRJInfo().MakeQAFile);
}

// A project line whose value is none of the codes the writer stores was read as a guess (options
// none, QA file "N") and saved as that guess: it is refused by name and saved back as read, and
// the project reads as if the line set nothing (options holding both F and I, two values of one
// option, too). Codes the writer stores (and older "Yes") still read.
// It is told once: the read's warning names it with its reason; no notice of its own tells it again.
TEST_F(ProjectFileReader, ProjectLinesOfNoCodeAreNamedAndSavedAsRead)
{
    const struct {
        const char* line;
        const char* notice; // empty: read, no notice
        const char* saved;
    } cases[] = {
        {"js [project options]=abc", "project options \"abc\"", "js [project options]=abc"},
        {"js [project options]=NX", "project options \"NX\"", "js [project options]=NX"},
        {"js [project options]=-5", "project options \"-5\"", "js [project options]=-5"},
        {"js [project options]=sn", "", "js [project options]=NS"},
        // F and I are two values of one option: both was read as I and saved "NI", F lost.
        {"js [project options]=inf", "project options \"inf\"", "js [project options]=inf"},
        {"js [project options]=SFI", "project options \"SFI\"", "js [project options]=SFI"},
        {"js [project options]=f", "", "js [project options]=F"},
        {"jl [load entry]=total", "load entry \"total\"", "jl [load entry]=total"},
        {"jl [load entry]=", "load entry \"\"", "jl [load entry]="},
        {"jl [load entry]=Dead/Live", "", "jl [load entry]=dead/live"},
        {"jqa [QA file]=abc", "QA file flag \"abc\"", "jqa [QA file]=abc"},
        {"jqa [QA file]=1e308", "QA file flag \"1e308\"", "jqa [QA file]=1e308"},
        {"jqa [QA file]=Yes", "", "jqa [QA file]=Y"},
        {"jqa [QA file]=n", "", "jqa [QA file]=N"},
    };
    for (const auto& c : cases) {
        prompts.shown.clear();
        const QString line = QString::fromLatin1(c.line);
        // A key is read once: the QA file line of a case of its own is its only one.
        const bool qaCase = line.startsWith(QLatin1String("jqa "));
        ASSERT_TRUE(ReadLines(qaCase ? QStringList{Header(), line}
                                     : QStringList{Header(), QStringLiteral("jqa [QA file]=Y"), line}))
            << c.line;
        const QString notice = QString::fromLatin1(c.notice);
        const QString key = line.left(line.indexOf(QLatin1Char(' ')));
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
        EXPECT_EQ(CountShown(QStringLiteral("in the project file")), 0) << c.line;
        const QString entry = QStringLiteral("the project's \"%1\" \"%2\": the %3")
                                  .arg(key, value, notice.left(notice.indexOf(QLatin1String(" \""))));
        EXPECT_EQ(CountShown(entry), notice.isEmpty() ? 0 : 1) << c.line;
        EXPECT_EQ(CountShown(QStringLiteral("saved back as the file holds them")), notice.isEmpty() ? 0 : 1)
            << c.line;
        if (key == QLatin1String("js") && !notice.isEmpty()) {
            EXPECT_FALSE(PRJInfo().SummaryNotes) << c.line;
            EXPECT_EQ(PRJInfo().UseAdvSteel, uAdvUse) << c.line;
        }
        if (key == QLatin1String("jqa") && !notice.isEmpty()) {
            EXPECT_FALSE(PRJInfo().MakeQAFile) << c.line; // no QA file on a guess
        }
        const QStringList saved = SavedLines();
        EXPECT_TRUE(saved.contains(QString::fromLatin1(c.saved)))
            << c.line << "\n"
            << saved.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

// A kept project line goes back as read only while its settings are as they were read: options
// set afterwards (project details, print choices) are written as set.
TEST_F(ProjectFileReader, KeptProjectLineGivesWayToSettingsGivenLater)
{
    ASSERT_TRUE(
        ReadLines({Header(), QStringLiteral("js [project options]=abc"), QStringLiteral("jqa [QA file]=?")}));
    PRJInfo().SummaryNotes = true;
    PRJInfo().MakeQAFile = true;
    const QStringList saved = SavedLines();
    EXPECT_TRUE(saved.contains(QStringLiteral("js [project options]=N")));
    EXPECT_TRUE(saved.contains(QStringLiteral("jqa [QA file]=Y")));
}

// The options of the project open before were kept by a file whose "js" line sets none, and a save
// wrote them into it (Advance sections skipped in a project that selects them).
TEST_F(ProjectFileReader, OptionsOfTheProjectOpenBeforeAreNotCarriedIntoTheNext)
{
    ASSERT_TRUE(
        ReadLines({Header(), QStringLiteral("js [project options]=NSOI"), QStringLiteral("jqa [QA file]=Y")},
                  QStringLiteral("a.vt7")));
    ASSERT_EQ(PRJInfo().UseAdvSteel, uAdvIgnore);
    ASSERT_TRUE(WriteBytes(PathOf(QStringLiteral("b.vt7")),
                           EncodeFileLines({Header(), QStringLiteral("js [project options]="),
                                            QStringLiteral("jqa [QA file]=N")})
                               .bytes));
    list.ZapItems();
    ASSERT_TRUE(list.ReadProjectFile(PathOf(QStringLiteral("b.vt7")))); // as opening does: no reset before
    ProcessCommandLines(list);
    EXPECT_FALSE(PRJInfo().SummaryNotes);
    EXPECT_FALSE(PRJInfo().PrtPrjIncSummary);
    EXPECT_FALSE(PRJInfo().NewBeamAutoOW);
    EXPECT_EQ(PRJInfo().UseAdvSteel, uAdvUse);
    EXPECT_TRUE(SavedLines().contains(QStringLiteral("js [project options]=")));
}

// The print diagrams of new beams ("jg": "L" the loading diagram, "B" the B.M. and S.F. diagram,
// wherever they stand after the first character) are read, and the line goes back whole while the
// two settings are as it set them; once changed, or where no file gave the line, a line is written
// while either is set, and none while neither is. A project read afterwards takes its own. Fault
// pinned: the line was read and used, and no save wrote it, so the two settings of the project
// details were lost at the next open.
TEST_F(ProjectFileReader, PrintDiagramsLineIsSavedAsReadAndTheSettingsKept)
{
    const struct {
        const char* line;
        bool load, bmsf;
    } cases[] = {
        {"jg [print diagrams]=LB", true, true},
        {"jg [print diagrams]=B", false, true},
        {"jg [print diagrams]=", false, false},
        {"jg [Load]=", true, false}, // the "L" of its label counts
        {"jg=lb", false, false},     // lower case is neither
        {"jg", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromLatin1(c.line);
        ASSERT_TRUE(ReadLines(
            {Header(), QStringLiteral("js [project options]="), line, QStringLiteral("jqa [QA file]=N")}));
        EXPECT_EQ(PRJInfo().PrtLoadDiagram, c.load);
        EXPECT_EQ(PRJInfo().PrtBMSFDiagram, c.bmsf);
        EXPECT_EQ(CountShown(QStringLiteral("jg")), 0) << "a line of the project's, read without a word";
        const QStringList saved = SavedLines();
        EXPECT_EQ(saved.filter(QRegularExpression(QStringLiteral("^jg"))), QStringList{line});
        // Saved and read again: the same settings and the same save.
        ASSERT_TRUE(ReadLines(saved, QStringLiteral("again.vt7")));
        EXPECT_EQ(PRJInfo().PrtLoadDiagram, c.load);
        EXPECT_EQ(PRJInfo().PrtBMSFDiagram, c.bmsf);
        EXPECT_EQ(SavedLines().filter(QRegularExpression(QStringLiteral("^jg"))), QStringList{line});
        // Changed in the project details: written as set.
        PRJInfo().PrtLoadDiagram = !c.load;
        EXPECT_EQ(SavedLines().filter(QRegularExpression(QStringLiteral("^jg"))),
                  (!c.load || c.bmsf ? QStringList{QStringLiteral("jg [print diagrams]=") +
                                                   (!c.load ? QStringLiteral("L") : QString()) +
                                                   (c.bmsf ? QStringLiteral("B") : QString())}
                                     : QStringList{}));
    }
    // A file without the line: neither is set, and none is written; set, it is written and read back.
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("jg [print diagrams]=LB")}, QStringLiteral("a.vt7")));
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("jqa [QA file]=N")}, QStringLiteral("b.vt7")));
    EXPECT_FALSE(PRJInfo().PrtLoadDiagram);
    EXPECT_FALSE(PRJInfo().PrtBMSFDiagram);
    EXPECT_TRUE(SavedLines().filter(QRegularExpression(QStringLiteral("^jg"))).isEmpty());
    PRJInfo().PrtBMSFDiagram = true;
    const QStringList saved = SavedLines();
    EXPECT_EQ(saved.filter(QRegularExpression(QStringLiteral("^jg"))),
              QStringList{QStringLiteral("jg [print diagrams]=B")});
    ASSERT_TRUE(ReadLines(saved, QStringLiteral("c.vt7")));
    EXPECT_FALSE(PRJInfo().PrtLoadDiagram);
    EXPECT_TRUE(PRJInfo().PrtBMSFDiagram);
}

// The project's notes (the project details' notes box) are kept in the project file, a line each,
// as typed: an empty line first, between or last, an indent, a ";" (which the file cannot hold as
// itself) and a line longer than the box takes (named, and kept whole).
TEST_F(ProjectFileReader, ProjectNotesAreSavedAndReadBackAsTheyWere)
{
    const QString longLine = QString(300, QLatin1Char('x'));
    const std::vector<QStringList> cases = {
        {QStringLiteral("Client's drawings rev. C; site visit 4 May")},
        {QString(), QStringLiteral("  Indented"), QString(), QStringLiteral("Last"), QString()},
        {QString()},
        {QStringLiteral("caf\u00E9 \u00A3 50")},
        {longLine},
    };
    for (const QStringList& notes : cases) {
        SCOPED_TRACE(notes.join(QLatin1Char('|')).left(60).toStdString());
        ASSERT_TRUE(ReadLines({Header(), QStringLiteral("jqa [QA file]=N")}));
        EXPECT_TRUE(list.UserNotes.isEmpty());
        list.UserNotes = notes;
        const QStringList saved = SavedLines();
        const QStringList noteLines = saved.filter(QRegularExpression(QStringLiteral("^j/")));
        ASSERT_EQ(noteLines.size(), notes.size());
        EXPECT_FALSE(noteLines.join(QString()).contains(QLatin1Char(';'))) << "a \";\" is written escaped";
        ASSERT_TRUE(ReadLines(saved, QStringLiteral("again.vt7")));
        EXPECT_EQ(list.UserNotes, notes);
        EXPECT_EQ(CountShown(QStringLiteral("\"j/\"")), notes.contains(longLine) ? 1 : 0);
        EXPECT_EQ(SavedLines().filter(QRegularExpression(QStringLiteral("^j/"))), noteLines);
    }
    // None: no line, and a project read after one with notes has none of them.
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("j/=Old note"), QStringLiteral("jqa [QA file]=N")}));
    EXPECT_EQ(list.UserNotes, QStringList{QStringLiteral("Old note")});
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("jqa [QA file]=N")}, QStringLiteral("b.vt7")));
    EXPECT_TRUE(list.UserNotes.isEmpty());
    EXPECT_TRUE(SavedLines().filter(QRegularExpression(QStringLiteral("^j/"))).isEmpty());
}

TEST_F(ProjectFileReader, HashLinesAreReadLast)
{
    ASSERT_TRUE(ReadLines({QStringLiteral("#jt1 [a]=late"), Header(), QStringLiteral("jt1 [a]=early")}));
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("late"));
}

// One item's reader fails on one line: the rest is read, the user is told once, and the next
// save keeps the file as read in the backup, also when saved again.
TEST_F(ProjectFileReader, ReaderErrorIsCaughtPerLineAndBackupIsKept)
{
    FakePageItem::throwOnZ = true;
    const QStringList lines = {Header(),
                               QStringLiteral("Item 1=J One"),
                               QStringLiteral("pz [bad]=1"),
                               QStringLiteral("pt [t]=One"),
                               QStringLiteral("pz [bad]=2"),
                               QStringLiteral("Item 2=J Two"),
                               QStringLiteral("pt [t]=Two")};
    ASSERT_TRUE(ReadLines(lines, QStringLiteral("Job.vt7")));
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(Page(0)->title, QStringLiteral("One"));
    EXPECT_EQ(Page(1)->title, QStringLiteral("Two"));
    EXPECT_EQ(CountShown(QStringLiteral("Project read with errors")), 1);
    EXPECT_TRUE(list.ReadWithErrors);

    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    const QByteArray asRead = ReadBytes(fn);
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_EQ(ReadBytes(BackupFileName(fn)), asRead);
    ASSERT_TRUE(list.SaveFile(fn));
    EXPECT_EQ(ReadBytes(BackupFileName(fn)), asRead);
}

// A kind the program cannot create: its lines must not reach the item before it.
TEST_F(ProjectFileReader, LinesOfAnUncreatableItemAreSkipped)
{
    ASSERT_TRUE(ReadLines({Header(), QStringLiteral("Item 1=J One"), QStringLiteral("pt [t]=One"),
                           QStringLiteral("Item 2=A column"), QStringLiteral("pt [t]=column title"),
                           QStringLiteral("u# [id]=7")}));
    ASSERT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(Page(0)->title, QStringLiteral("One"));
    EXPECT_EQ(CountShown(QStringLiteral("cannot create")), 1);
}

TEST_F(ProjectFileReader, UserTextPageFileKeepsCaseAndResolvesAgainstTheProjectFolder)
{
    class Utp : public FakePageItem
    {
    public:
        using FakePageItem::FakePageItem;
        void Process(QString& lcm) override
        {
            if (!lcm.startsWith(QLatin1String("ur")))
                FakePageItem::Process(lcm);
        }
    };
    registry.Register(UTP, [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<Utp>(k, id, wn, w);
    });
    ASSERT_TRUE(
        ReadLines({Header(), QStringLiteral("Item 1=U Notes"), QStringLiteral("urNotes/Site Text.txt")}));
    EXPECT_EQ(Page(0)->utpFile, QDir(dir.path()).filePath(QStringLiteral("Notes/Site Text.txt")));
}

TEST_F(ProjectFileReader, MonthNamesEnglishWrittenEnglishOrLocaleRead)
{
    NumberLocale german = NumberLocale::english();
    german.shortMonthNames[2] = QStringLiteral("M\u00E4r");
    SetNumberLocale(german);
    EXPECT_TRUE(SavedLines().contains(QStringLiteral("\u00E1  [last saved]=12 Mar 2021 by AB")));
    EXPECT_EQ(MonthFromFileName(QStringLiteral("Mar")), 3);
    EXPECT_EQ(MonthFromFileName(QStringLiteral("M\u00E4r")), 3);
    PRJInfo().ResetProjectId();
    PRJInfo().Started = QStringLiteral("12 M\u00E4r 2021 by AB");
    EXPECT_TRUE(PRJInfo().GetProjectId().startsWith(QStringLiteral("VT-20210312-")));
    PRJInfo().ResetProjectId();
    PRJInfo().Started = QStringLiteral("12 Mar 2021 by AB");
    EXPECT_TRUE(PRJInfo().GetProjectId().startsWith(QStringLiteral("VT-20210312-")));
}

TEST_F(ProjectFileReader, UnreadableFilesAreRefused)
{
    for (const char* name : {"empty.vt7", "first-line-empty.vt7", "no-such-file.vt7"}) {
        list.ZapItems();
        EXPECT_FALSE(list.ReadProjectFile(FixturePath(QString::fromLatin1(name)))) << name;
        EXPECT_EQ(PendingPrjLineCount(), 0);
    }
    EXPECT_EQ(CountShown(QStringLiteral("Vantrose 7 cannot read this file")), 3);
}

} // namespace
} // namespace vt::test
