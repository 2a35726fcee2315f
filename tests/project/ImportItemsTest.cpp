// Importing items from another project file: the first-byte check, the project details shown, the
// lines cut into one group per item, older lines converted as reading converts them, and the
// chosen groups added at the end of the project through the reader's queue.

#include "ProjectFileFakes.h"

#include "core/MainLink.h"
#include "platform/Cp1252.h"
#include "project/ImportItems.h"

#include <map>

namespace vt::test
{
namespace
{

QByteArray Crlf(const QStringList& lines)
{
    return EncodeCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes;
}

class ImportItems : public ProjectFileFixture
{
protected:
    void SetUp() override
    {
        ProjectFileFixture::SetUp();
        MainLink::setCurrent(&link);
        link.setHandler(Msg::wmProjectChanged, [this](MsgParam, MsgParam) -> MsgResult {
            ++projectChanged;
            return 0;
        });
    }
    void TearDown() override
    {
        ProjectFileFixture::TearDown();
        MainLink::setCurrent(nullptr);
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = PathOf(name);
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    // A project of this program with its details and three pages.
    QByteArray threePages() const
    {
        return Crlf({QChar(0xA1) + QStringLiteral(" Vantrose 7 project file created 1 Mar 2021 by AB"),
                     QStringLiteral("{Version 7.0.0}"),
                     QString(),
                     QChar(0xE0) + QStringLiteral("  [project started]=1 Mar 2021 by AB"),
                     QChar(0xE1) + QStringLiteral("  [last saved]=2 Mar 2021 by AB"),
                     QStringLiteral("jt1 [Site address]=Unit 4") + QChar(0xAC) + QStringLiteral(" rear"),
                     QStringLiteral("jt2 [Job]="),
                     QStringLiteral("jt4 [Job number]=S-9"),
                     QStringLiteral("jid [ProjectId]=VT-1"),
                     QString(),
                     QStringLiteral("{ ITEMS }"),
                     QStringLiteral("Item 1=J Page Alpha"),
                     QStringLiteral("u# [unique id]=2001"),
                     QStringLiteral("pt [title]=Alpha"),
                     QStringLiteral("  pn [note]=indented note"),
                     QStringLiteral("Item 2=J Page Beta"),
                     QStringLiteral("u# [unique id]=2002"),
                     QStringLiteral("pt [title]=Beta"),
                     QStringLiteral("pl [location]=Bay` 2"),
                     QStringLiteral("Item 3=U Page Gamma"),
                     QStringLiteral("u# [unique id]=2003"),
                     QStringLiteral("pt [title]=Gamma"),
                     QString(),
                     QStringLiteral("- END OF FILE -")});
    }

    MainLink link;
    int projectChanged = 0;
};

// The 18 header codes are accepted; anything else (a text file, the unlisted 249, an empty file)
// is refused with its first byte's value.
TEST_F(ImportItems, FirstByteMustBeAHeaderCode)
{
    struct Case {
        QByteArray bytes;
        bool accepted;
        int code;
    } cases[] = {
        {QByteArray("Hello, this is text\r\n"), false, 72},
        {QByteArray("o Vantrose 5 project file\r\n"), false, 111},
        {QByteArray("\xF9 QX6USA\r\n"), false, 249},
        {QByteArray(), false, 0},
        {QByteArray("\xA1 current\r\n"), true, 161},
        {QByteArray("\x18 older\r\n"), true, 24},
        {QByteArray("\x17 sibling\r\n"), true, 23},
        {QByteArray("\xFC VT5.42\r\n"), true, 252},
        {QByteArray("\xEC VT2\r\n"), true, 236},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = writeFile(QStringLiteral("f%1.vt7").arg(++n), c.bytes);
        const ImportHeaderCheck r = CheckImportHeader(path);
        EXPECT_EQ(r.accepted, c.accepted) << n;
        EXPECT_EQ(r.code, c.code) << n;
    }
}

TEST_F(ImportItems, DetailsAndOneGroupPerItem)
{
    const ImportFileData d = ParseImportFile(threePages(), QStringLiteral("/jobs/Other.vt7"));
    // Project fields by this program's labels; an empty field is left out; ";" shown as typed.
    EXPECT_EQ(d.info,
              (QStringList{QStringLiteral("File: /jobs/Other.vt7"),
                           QStringLiteral("Project started: 1 Mar 2021 by AB"),
                           QStringLiteral("Project last saved: 2 Mar 2021 by AB"),
                           QStringLiteral("Site address: Unit 4; rear"), QStringLiteral("Job number: S-9")}));
    ASSERT_EQ(d.groups.size(), 3u);
    EXPECT_EQ(d.groups[0].caption, QStringLiteral(" 1: J Page Alpha"));
    EXPECT_EQ(d.groups[2].caption, QStringLiteral(" 3: U Page Gamma"));
    EXPECT_EQ(d.groups[2].kind, UTP);
    EXPECT_EQ(d.groups[1].sourceNo, 2);
    // As reading queues them (a file of the current form as it holds them), left-trimmed; nothing before the
    // first item, no empty, comment or end-of-file line.
    EXPECT_EQ(d.groups[0].lines,
              (QStringList{QStringLiteral("Item 1=J Page Alpha"), QStringLiteral("u# [unique id]=2001"),
                           QStringLiteral("pt [title]=Alpha"), QStringLiteral("pn [note]=indented note")}));
    EXPECT_EQ(d.groups[2].lines.size(), 3);
}

// Check-list captions: the running number and the header's text, columns and steel beams named
// shortly. A header that makes no item of its own (a web opening "O", an unknown letter) stays
// with the item before it: added alone its lines would reach an unrelated item of this project.
TEST_F(ImportItems, CaptionsAndHeadersThatMakeNoItem)
{
    const ImportFileData d = ParseImportFile(
        Crlf({QChar(0xA1) + QStringLiteral(" header"), QStringLiteral("Item 1=O opening before any item"),
              QStringLiteral("oo [opening]=1"), QStringLiteral("Item 1=A stanchion/column: C1"),
              QStringLiteral("Item 2=Steel beam: Grid 3"), QStringLiteral("bb [data]=x"),
              QStringLiteral("Item 3=O opening"), QStringLiteral("oo [opening]=2"),
              QStringLiteral("item 4=q unknown kind"),
              QStringLiteral("Item 3=Loads only beam: Steel beam over")}),
        QStringLiteral("x.vt7"));
    ASSERT_EQ(d.groups.size(), 3u);
    EXPECT_EQ(d.groups[0].caption, QStringLiteral(" 1: Column: C1"));
    EXPECT_EQ(d.groups[0].kind, whStlCol);
    EXPECT_EQ(d.groups[1].caption, QStringLiteral(" 2: Beam: Grid 3"));
    EXPECT_EQ(d.groups[1].lines,
              (QStringList{QStringLiteral("Item 2=Steel beam: Grid 3"), QStringLiteral("bb [data]=x"),
                           QStringLiteral("Item 3=O opening"), QStringLiteral("oo [opening]=2"),
                           QStringLiteral("item 4=q unknown kind")}));
    EXPECT_EQ(d.groups[2].caption, QStringLiteral(" 3: Loads only beam: Beam over"));
}

// A file without item lines shows its details and an empty list; nothing can be added.
TEST_F(ImportItems, FileWithoutItemsAddsNothing)
{
    AddPage(QStringLiteral("Existing"));
    const QString path =
        writeFile(QStringLiteral("empty-items.vt7"),
                  Crlf({QChar(0xA1) + QStringLiteral(" header"),
                        QChar(0xE0) + QStringLiteral("  [project started]=5 May"),
                        QStringLiteral("jt3 [Client]=Someone"), QStringLiteral("- END OF FILE -")}));
    const ImportFileData d = LoadImportFile(path);
    EXPECT_EQ(d.info, (QStringList{QStringLiteral("File: ") + path, QStringLiteral("Project started: 5 May"),
                                   QStringLiteral("Client: Someone")}));
    EXPECT_TRUE(d.groups.empty());
    const ImportResult r = AddImportItems(list, d, {0, 1});
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(PendingPrjLineCount(), 0);
    EXPECT_EQ(projectChanged, 0);
}

TEST_F(ImportItems, UnreadableFileThrows)
{
    EXPECT_THROW(LoadImportFile(PathOf(QStringLiteral("missing.vt7"))), std::runtime_error);
}

// Two ticked items are made at the end, numbered after the existing ones, in file order; the
// project's own details and saved state are not touched by the other file's lines.
TEST_F(ImportItems, TwoItemsAddedAfterTheExistingOnes)
{
    AddPage(QStringLiteral("One"))->SetUniqueId(2001);
    AddPage(QStringLiteral("Two"))->SetUniqueId(2002);
    PRJInfo().Field[1] = QStringLiteral("Our site");
    const ImportFileData d = ParseImportFile(threePages(), QStringLiteral("Other.vt7"));
    const ImportResult r = AddImportItems(list, d, {2, 0, 2, 7, -1});
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.numbersOk);
    EXPECT_TRUE(r.lostRefs.isEmpty());
    ASSERT_EQ(list.ItemCount(), 4);
    EXPECT_EQ(Page(0)->title, QStringLiteral("One"));
    EXPECT_EQ(Page(2)->Id(), 3);
    EXPECT_EQ(Page(2)->title, QStringLiteral("Alpha"));
    EXPECT_EQ(Page(2)->notes, QStringList{QStringLiteral("indented note")});
    EXPECT_EQ(Page(3)->Id(), 4);
    EXPECT_EQ(Page(3)->What(), UTP);
    EXPECT_EQ(Page(3)->title, QStringLiteral("Gamma"));
    EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Our site"));
    EXPECT_EQ(PendingPrjLineCount(), 0);
    EXPECT_EQ(projectChanged, 1);
    // Unique ids stay distinct: the existing items keep theirs.
    std::map<int, int> seen;
    for (int i = 0; i < list.ItemCount(); ++i)
        ++seen[list.GetItem(i)->UniqueId()];
    for (const auto& [id, count] : seen)
        EXPECT_EQ(count, 1) << id;
    EXPECT_EQ(prompts.count(RecordingPrompts::Shown::Task), 0);
}

// An older file's lines are converted as reading converts them: upper-case keys, "project started"
// in its old form and inline comments. Without it the page's title would be lost. An opening
// block ("ITEM 2=O ...") stays with the page before it. The file itself starts with "o": the
// import refuses it by its first byte; the same lines under an older header code are taken.
TEST_F(ImportItems, OlderLinesAreConverted)
{
    const QByteArray older = ReadBytes(FixturePath(QStringLiteral("older-vt5.vt5")));
    ASSERT_FALSE(older.isEmpty());
    const ImportHeaderCheck refused = CheckImportHeader(FixturePath(QStringLiteral("older-vt5.vt5")));
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.code, int('o'));

    QByteArray bytes = older;
    bytes[0] = char(0xFC); // the header code of Vantrose 5.42 files
    const QString path = writeFile(QStringLiteral("older.vt7"), bytes);
    ASSERT_TRUE(CheckImportHeader(path).accepted);
    const ImportFileData d = LoadImportFile(path);
    EXPECT_TRUE(d.info.contains(QStringLiteral("Project started: 3 Feb 2009 by JS")));
    EXPECT_TRUE(d.info.contains(QStringLiteral("Job: Warehouse  extension")));
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0].caption, QStringLiteral(" 1: J Page One"));

    AddPage(QStringLiteral("Existing"));
    AddImportItems(list, d, {0});
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(Page(0)->notes, QStringList{});
    EXPECT_EQ(Page(1)->title, QStringLiteral("Page One"));
    EXPECT_EQ(Page(1)->location, QStringLiteral("Bay 2")); // "; x" split off as reading does
    EXPECT_EQ(Page(1)->notes,
              (QStringList{QStringLiteral("first note"), QStringLiteral("goes to the page before")}));
}

// Items of a kind this program cannot make are skipped with their lines; the others still get
// the numbers predicted for them.
TEST_F(ImportItems, KindWithoutConstructorIsSkipped)
{
    AddPage(QStringLiteral("Existing"));
    const ImportFileData d = ParseImportFile(
        Crlf({QChar(0xA1) + QStringLiteral(" h"), QStringLiteral("Item 1=Loads only beam: B1"),
              QStringLiteral("lj [location]=B1"), QStringLiteral("Item 2=J Page After"),
              QStringLiteral("pt [title]=After")}),
        QStringLiteral("x.vt7"));
    const ImportResult r = AddImportItems(list, d, {0, 1});
    EXPECT_EQ(r.added, 1);
    EXPECT_TRUE(r.numbersOk);
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(Page(1)->Id(), 2);
    EXPECT_EQ(Page(1)->title, QStringLiteral("After"));
    EXPECT_EQ(Page(0)->location, QString());
}

// The reference at the start of a line's value moves to the item's new number; one to an item
// not added is marked unreadable; nothing else changes.
TEST(ImportRefs, RemapReactionRefTable)
{
    const auto map = [](int from) { return from == 1 ? 5 : from == 12 ? 3 : from == 3 ? 7 : 0; };
    struct Case {
        const char* in;
        const char* out;
        bool found;
        int from, to;
    } cases[] = {
        {"ld1w1 [load]=#1R2D", "ld1w1 [load]=#5R2D", true, 1, 5},
        {"ld1w1 [load]= #12R1", "ld1w1 [load]= #3R1", true, 12, 3},
        {"ld2w1 [load]=#3r1L", "ld2w1 [load]=#7R1L", true, 3, 7},
        {"ld2w1 [load]=# 3 R1", "ld2w1 [load]=#7R1", true, 3, 7},
        {"ld1w1 [load]=#4R2D", "ld1w1 [load]=?#?R2D", true, 4, 0},
        {"ld1w1 [load]=#13R1", "ld1w1 [load]=?#?R1", true, 13, 0}, // whole numbers: 13 is not 1 or 3
        {"l# [Unique ID]=2001", "l# [Unique ID]=2001", false, 0, 0},
        {"ld1w1 [load]=10", "ld1w1 [load]=10", false, 0, 0},
        {"ld1w1 [load]=?#1R2D", "ld1w1 [load]=?#1R2D", false, 0, 0},
        {"ld1de [load desc]=Beam #1R2", "ld1de [load desc]=Beam #1R2", false, 0, 0},
        {"ld1w1 [load]=#R2", "ld1w1 [load]=#R2", false, 0, 0},
        {"ld1w1 [load]=#1", "ld1w1 [load]=#1", false, 0, 0},
        {"#1R2 no value", "#1R2 no value", false, 0, 0},
    };
    for (const Case& c : cases) {
        QString line = QString::fromLatin1(c.in);
        const ReactionRefRemap r = RemapReactionRef(line, map);
        EXPECT_EQ(line, QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(r.found, c.found) << c.in;
        EXPECT_EQ(r.from, c.from) << c.in;
        EXPECT_EQ(r.to, c.to) << c.in;
    }
}

} // namespace
} // namespace vt::test
