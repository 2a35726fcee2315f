// Numbers and damaged files: a value that is not a plain number in the file's own form is never
// read as a different number, and a file that is cut short, is not a project file, or cannot be
// read says so instead of opening as a smaller, whole-looking project. A file whose items cannot
// be read by their own numbers is refused whole; one that disagrees with itself otherwise is read
// by the items' own numbers and says so; a file saved in UTF-8 is read, or refused with the reason.

#include "ProjectFileFakes.h"

#include "core/FileOps.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QFile>

#include <functional>
#include <utility>

#include <unistd.h>

namespace vt::test
{
namespace
{

// Each row: a value as a project file may hold it, and what it reads as (nullopt: refused).
// The writers store numbers as FloatToDotStr: optional "-", digits, "." and digits.
TEST(FileNumbers, OnlyPlainNumbersInTheFileFormRead)
{
    const struct {
        const char* text;
        std::optional<double> value;
        const char* source;
    } rows[] = {
        {"6.000", 6.0, "the writer's span form"},
        {" 4.25 ", 4.25, "blanks around a value"},
        {"-1.5", -1.5, "a negative value"},
        {"12", 12.0, "no decimals"},
        {"1e3", std::nullopt, "an exponent: the lenient reader gave 1"},
        {"1e308", std::nullopt, "an exponent: the lenient reader gave 1"},
        {"6,5", std::nullopt, "a comma: the lenient reader gave 65"},
        {"6.0.0", std::nullopt, "two points: the lenient reader gave 6"},
        {"12abc", std::nullopt, "trailing letters: the lenient reader gave 12"},
        {".5", std::nullopt, "no digit before the point: never written"},
        {"5.", std::nullopt, "no digit after the point: never written"},
        {"", std::nullopt, "an empty value"},
        {"-", std::nullopt, "a sign alone"},
        {"+3", std::nullopt, "a plus sign: never written"},
        {"nan", std::nullopt, "not a number"},
        {"inf", std::nullopt, "infinity"},
        {"1000000.000", 1e6, "large but plain (a range check is the field's affair)"},
    };
    for (const auto& r : rows) {
        const std::optional<double> v = PrjFileNumber(QString::fromLatin1(r.text));
        EXPECT_EQ(v.has_value(), r.value.has_value()) << r.text << " (" << r.source << ")";
        if (v && r.value) {
            EXPECT_DOUBLE_EQ(*v, *r.value) << r.text;
        }
    }
    // 38 digits read as the number they are, never cut.
    const std::optional<double> big = PrjFileNumber(QStringLiteral("12345678901234567890123456789012345678"));
    ASSERT_TRUE(big.has_value());
    EXPECT_DOUBLE_EQ(*big, 1.2345678901234567890123456789012345678e37);
    // Beyond double range: refused, not infinity.
    EXPECT_FALSE(PrjFileNumber(QString(400, QLatin1Char('9'))).has_value());

    EXPECT_EQ(PrjFileInt(QStringLiteral("2042")), 2042);
    EXPECT_EQ(PrjFileInt(QStringLiteral("-3")), -3);
    EXPECT_FALSE(PrjFileInt(QStringLiteral("12.5")).has_value());
    EXPECT_FALSE(PrjFileInt(QStringLiteral("99999999999")).has_value()); // beyond int: not clamped
    EXPECT_FALSE(PrjFileInt(QStringLiteral("1,000")).has_value());
}

class DamagedFiles : public ProjectFileFixture
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString fn = PathOf(name);
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return fn;
    }
    static QByteArray Lines(const QStringList& lines) { return EncodeFileLines(lines).bytes; }
    static QString Header()
    {
        return QStringLiteral("\u00A1 Vantrose 7 project file created 1 Jan 2024 120000 by AB [unknown]");
    }
};

// A whole file reads without a word; the same file cut before its end line opens with one
// warning naming the lines read, and its next save keeps it as read in the backup.
TEST_F(DamagedFiles, FileCutShortSaysSo)
{
    const QStringList whole = {Header(),
                               QStringLiteral("Item 1=J One"),
                               QStringLiteral("pt [t]=One"),
                               QStringLiteral("Item 2=J Two"),
                               QStringLiteral("pt [t]=Two"),
                               QStringLiteral("- END OF FILE - [6 lines written]")};
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("whole.vt7"), Lines(whole))));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty());
    EXPECT_FALSE(list.ReadWithErrors);

    prompts.shown.clear();
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("cut.vt7"), Lines(whole.mid(0, 3)))));
    EXPECT_EQ(list.ItemCount(), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("The file ends early: it may be incomplete (3 lines read)"));
    EXPECT_EQ(LastProjectReadCheck().Problem(), prompts.shown[0].text);
    EXPECT_TRUE(list.ReadWithErrors);

    // A stray line beginning with "-" is no end of the file: the cut file still says it ends
    // early, and names the stray line with its item (it ended the read without a word).
    prompts.shown.clear();
    QStringList stray = whole.mid(0, 3);
    stray.insert(2, QStringLiteral("- pt [t]=Zero"));
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("cut-stray.vt7"), Lines(stray))));
    EXPECT_EQ(list.ItemCount(), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("The file ends early")))
        << qPrintable(prompts.shown[0].text);
    EXPECT_TRUE(LastProjectReadCheck().Problem().contains(QStringLiteral("\"- pt [t]=Zero\"")))
        << qPrintable(LastProjectReadCheck().Problem());
}

// Lines of garbage are not "command lines": the warning says the file is not a project file and
// names the lines ignored.
TEST_F(DamagedFiles, GarbageLinesAreNamedAsWhatTheyAre)
{
    ASSERT_TRUE(ReadInto(
        Write(QStringLiteral("garbage.vt7"), Lines({QStringLiteral("xq#@!zz"), QStringLiteral("*&^%"),
                                                    QStringLiteral("QWERTY"), QStringLiteral("9999")}))));
    EXPECT_EQ(list.ItemCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("This is not a Vantrose project file")))
        << qPrintable(prompts.shown[0].text);
    EXPECT_FALSE(prompts.shown[0].text.contains(QStringLiteral("command lines")));
    EXPECT_TRUE(prompts.shown[0].expandedText.contains(QStringLiteral("xq#@!zz")));
    EXPECT_TRUE(prompts.shown[0].expandedText.contains(QStringLiteral("qwERTY"))); // as converted
    EXPECT_EQ(ProjectFileProblem(PathOf(QStringLiteral("garbage.vt7"))),
              QStringLiteral("it is not a project file (no project header line)"));
}

// Command lines in a real project are still named as such, with the lines in the text.
TEST_F(DamagedFiles, CommandLinesAreNamedInTheWarning)
{
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("cmd.vt7"), Lines({Header(), QStringLiteral("*other.vt7"),
                                                                 QStringLiteral("- END OF FILE -")}))));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("These lines were ignored: *other.vt7")))
        << qPrintable(prompts.shown[0].text);
}

// Why a file cannot be opened, for the start-up and the report tool: one row per fault.
TEST_F(DamagedFiles, ProblemOfEachFileNamesTheReason)
{
    const QString good =
        Write(QStringLiteral("good.vt7"), Lines({Header(), QStringLiteral("- END OF FILE -")}));
    const QString binary = Write(QStringLiteral("binary.vt7"), QByteArray("\xA1\x00\x01\x02\x03zz", 7));
    const QString empty = Write(QStringLiteral("empty.vt7"), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("folder.vt7"));
    // Lines that convert to nothing (an old "last saved" line, old-style comments) before the
    // line that decides: more of them than the head of the file that is looked at first.
    QStringList blankHead{QStringLiteral("a last saved 01/02/2003")};
    for (int i = 0; i < 40; ++i)
        blankHead << QStringLiteral("{old comment %1}").arg(i);
    const QString lateHeader =
        Write(QStringLiteral("late-header.vt7"),
              Lines(blankHead + QStringList{Header(), QStringLiteral("- END OF FILE -")}));
    const QString lateGarbage =
        Write(QStringLiteral("late-garbage.vt7"), Lines(blankHead + QStringList{QStringLiteral("xyz")}));
    const struct {
        QString path;
        QString reason;
    } rows[] = {
        {good, QString()},
        {PathOf(QStringLiteral("missing.vt7")), QStringLiteral("no such file")},
        {PathOf(QStringLiteral("folder.vt7")), QStringLiteral("it is a folder")},
        {binary, QStringLiteral("it is not a project file (binary data)")},
        {empty, QStringLiteral("it is empty")},
        {lateHeader, QString()},
        {lateGarbage, QStringLiteral("it is not a project file (no project header line)")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ProjectFileProblem(r.path), r.reason) << qPrintable(r.path);

    // Binary data is refused by the reader too, not read as lines.
    EXPECT_FALSE(list.ReadProjectFile(binary));
    EXPECT_EQ(PendingPrjLineCount(), 0);
    EXPECT_EQ(CountShown(QStringLiteral("Vantrose 7 cannot read this file")), 1);

    // A file the user may not read (root reads anything: then there is nothing to test).
    const QString locked =
        Write(QStringLiteral("locked.vt7"), Lines({Header(), QStringLiteral("- END OF FILE -")}));
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    if (::geteuid() != 0) {
        EXPECT_EQ(ProjectFileProblem(locked), QStringLiteral("permission denied"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- what a file says of itself ----------------------------------------------------------------

class FileLayout : public DamagedFiles
{
protected:
    // The file the writer writes for three pages "A", "B" and "C", each with a note: its index,
    // item count and line count as a save makes them.
    QStringList WholeFile()
    {
        list.ZapItems();
        ResetProject();
        for (const char* title : {"A", "B", "C"})
            AddPage(QString::fromLatin1(title))->notes
                << QStringLiteral("note ") + QString::fromLatin1(title);
        QStringList ts;
        list.AddSaveLines(ts);
        list.ZapItems();
        ResetProject();
        return ts;
    }
    // The lines from item n's header to the next header (or to the rule after the last item).
    static std::pair<int, int> Block(const QStringList& lines, int n)
    {
        int from = 0;
        while (from < lines.size() && !lines.at(from).startsWith(QStringLiteral("Item %1=").arg(n)))
            ++from;
        int to = from + 1;
        while (to < lines.size() && !lines.at(to).startsWith(QLatin1String("Item ")) &&
               !lines.at(to).startsWith(QLatin1String("{====")))
            ++to;
        return {from, to};
    }
    static void SwapBlocks(QStringList& lines, int a, int b)
    {
        const auto [a0, a1] = Block(lines, a);
        const auto [b0, b1] = Block(lines, b);
        const QStringList blockA = lines.mid(a0, a1 - a0), blockB = lines.mid(b0, b1 - b0);
        QStringList out = lines.mid(0, a0) + blockB + lines.mid(a1, b0 - a1) + blockA + lines.mid(b1);
        lines = out;
    }
    static void DeleteBlock(QStringList& lines, int n)
    {
        const auto [from, to] = Block(lines, n);
        lines.remove(from, to - from);
    }
    static void Replace(QStringList& lines, const QString& from, const QString& to)
    {
        const qsizetype at = lines.indexOf(from);
        ASSERT_GE(at, 0) << qPrintable(from);
        lines[at] = to;
    }
    QStringList Titles() const
    {
        QStringList t;
        for (int i = 0; i < list.ItemCount(); ++i) {
            EXPECT_EQ(list.GetItem(i)->Id(), i + 1);
            t << Page(i)->title + QLatin1Char('/') + Page(i)->notes.join(QLatin1Char(','));
        }
        return t;
    }
};

// Each row: an edit of the file as written, and how it reads. Refused: nothing is read or queued,
// and the one box names the reason. Read with a notice: the items are read by their own numbers,
// one warning names every disagreement, and the next save keeps the file as read in the backup.
// Before, a header of no kind sent its lines to the item before it, a duplicated header added an
// empty item, swapped blocks were read in file order and a deleted block moved every later item
// up by one, all without a word.
TEST_F(FileLayout, ItemsAreReadByTheirOwnNumbersOrTheFileIsRefused)
{
    const QStringList whole = WholeFile();
    const int endLine = static_cast<int>(whole.size()); // the end-of-file line's number
    ASSERT_TRUE(whole.last().startsWith(QStringLiteral("- END OF FILE - [%1 lines written]").arg(endLine)))
        << qPrintable(whole.last());
    const QStringList abc = {QStringLiteral("A/note A"), QStringLiteral("B/note B"),
                             QStringLiteral("C/note C")};
    enum Outcome { Whole, Notice, Refused };
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        Outcome outcome;
        QString says; // the notice or refusal (a part of it)
        QStringList titles;
    } rows[] = {
        {"as written", [](QStringList&) {}, Whole, {}, abc},
        {"a header of no kind",
         [](QStringList& l) { Replace(l, QStringLiteral("Item 2=J Page B"), QStringLiteral("Item 2=1,5")); },
         Refused,
         QStringLiteral("item 2's header \"1,5\" is not an item kind"),
         {}},
        {"an opening's header in a file of the current form",
         [](QStringList& l) {
             Replace(l, QStringLiteral("Item 2=J Page B"), QStringLiteral("Item 2=Opening"));
         },
         Refused,
         QStringLiteral(
             "item 2's header \"Opening\" is not an item kind (a web opening belongs to its beam)"),
         {}},
        {"a header without a number",
         [](QStringList& l) {
             Replace(l, QStringLiteral("Item 2=J Page B"), QStringLiteral("Item two=J Page B"));
         },
         Refused,
         QStringLiteral("the item header \"Item two=J Page B\" has no item number"),
         {}},
        {"a duplicated header",
         [](QStringList& l) {
             l.insert(l.indexOf(QStringLiteral("Item 2=J Page B")), QStringLiteral("Item 2=J Page B"));
         },
         Refused,
         QStringLiteral(
             "item 2 is in the file twice; the file says 3 items, 4 are in it; its item list names 3 "
             "items, 4 are in it; the file says %1 lines were written, its end-of-file line is line %2")
             .arg(endLine)
             .arg(endLine + 1),
         {}},
        {"a block deleted",
         [](QStringList& l) { DeleteBlock(l, 2); },
         Refused,
         QStringLiteral("item 2 is missing; the file says 3 items, 2 are in it"),
         {}},
        {"two blocks swapped", [](QStringList& l) { SwapBlocks(l, 2, 3); }, Notice,
         QStringLiteral("items 2 and 3 are out of order (each was read as the item its header numbers)"),
         abc},
        {"every block in reverse", [](QStringList& l) { SwapBlocks(l, 1, 3); }, Notice,
         QStringLiteral("items 2 and 3 are out of order"), abc},
        {"the last block deleted", [](QStringList& l) { DeleteBlock(l, 3); }, Notice,
         QStringLiteral("the file says 3 items, 2 were read; its item list names 3 items, 2 were read"),
         abc.mid(0, 2)},
        {"an item count that disagrees",
         [](QStringList& l) {
             Replace(l, QStringLiteral("{ITEM DATA [3 items] }"), QStringLiteral("{ITEM DATA [4 items] }"));
         },
         Notice, QStringLiteral("the file says 4 items, 3 were read"), abc},
        {"a line deleted",
         [](QStringList& l) { l.removeAt(l.indexOf(QStringLiteral("pn [note]=note B"))); },
         Notice,
         QStringLiteral("the file says %1 lines were written, its end-of-file line is line %2")
             .arg(endLine)
             .arg(endLine - 1),
         {QStringLiteral("A/note A"), QStringLiteral("B/"), QStringLiteral("C/note C")}},
        // A project line after the end mark set the project's field, and a save dropped it.
        {"text after the end-of-file line",
         [](QStringList& l) {
             l << QStringLiteral("jt1 [Site address]=stray") << QString() << QStringLiteral("x");
         },
         Notice,
         QStringLiteral(
             "2 lines after the end-of-file line were not read (\"jt1 [Site address]=stray\", ...)"),
         abc},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        QStringList lines = whole;
        r.edit(lines);
        const QString fn = Write(QStringLiteral("layout.vt7"), Lines(lines));
        prompts.shown.clear();
        const bool read = ReadInto(fn);
        EXPECT_EQ(read, r.outcome != Refused);
        EXPECT_EQ(Titles(), r.titles);
        EXPECT_EQ(PendingPrjLineCount(), 0);
        EXPECT_TRUE(PRJInfo().Field[1].isEmpty()); // nothing after the end mark is read
        if (r.outcome == Whole) {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_FALSE(list.ReadWithErrors);
            EXPECT_EQ(SavedLines(), whole);
            continue;
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        const auto& box = prompts.shown.front();
        if (r.outcome == Refused) {
            const QString why = QStringLiteral("its items cannot be read by their own numbers: ") + r.says;
            EXPECT_EQ(box.title, QStringLiteral("File error"));
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Vantrose 7 cannot read this file: ") + why))
                << qPrintable(box.text);
            EXPECT_EQ(box.footer, fn);
            EXPECT_TRUE(LastProjectRefusal().startsWith(why)) << qPrintable(LastProjectRefusal());
            // The report tool and the start-up name the same reason.
            EXPECT_EQ(ProjectFileProblem(fn), LastProjectRefusal());
            continue;
        }
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_TRUE(
            box.text.startsWith(QStringLiteral("The project file does not hold what it says of itself: ")))
            << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains(r.says)) << qPrintable(box.text);
        EXPECT_EQ(LastProjectReadCheck().Problem(), box.text);
        EXPECT_TRUE(list.ReadWithErrors);
        EXPECT_TRUE(ProjectFileProblem(fn).isEmpty());
        if (r.titles == abc) {
            EXPECT_EQ(SavedLines(), whole) << "the items read by their own numbers save as written";
        }
    }
}

// The counts, numbers and index lines are read in any case, with blanks or tabs where the writer
// puts a blank, and with 1 to 9 digits; a count line of another form is named as one that cannot be
// compared, and a line that gives no count ("{ITEM DATA}", "- END OF FILE -") says nothing.
TEST_F(FileLayout, CountsAreReadInEveryFormOfTheirLines)
{
    const QStringList whole = WholeFile();
    const int endLine = static_cast<int>(whole.size());
    const QString endOfFile = QStringLiteral("- END OF FILE - [%1 lines written]").arg(endLine);
    const auto replacing = [](const QString& from, const QString& to) {
        return [from, to](QStringList& l) { Replace(l, from, to); };
    };
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString says; // the notice or refusal; empty: read whole
        bool refused;
    } rows[] = {
        {"an item count in lower case, spaced with tabs",
         replacing(QStringLiteral("{ITEM DATA [3 items] }"), QStringLiteral("{\titem data\t[ 4 ITEM ]}")),
         QStringLiteral("the file says 4 items, 3 were read"), false},
        // A count, list entry or item number in a form that cannot be compared is named, never
        // passed over as none (they were read without a word, a ten-digit item number as "no item
        // number").
        {"an item count of ten digits cannot be compared",
         replacing(QStringLiteral("{ITEM DATA [3 items] }"),
                   QStringLiteral("{ITEM DATA [0000000004 items] }")),
         QStringLiteral("its item count \"[0000000004 items] }\" gives no number of items it "
                        "can be compared with"),
         false},
        {"an item count without the word items cannot be compared",
         replacing(QStringLiteral("{ITEM DATA [3 items] }"), QStringLiteral("{ITEM DATA [4] }")),
         QStringLiteral("its item count \"[4] }\" gives no number of items it can be compared "
                        "with"),
         false},
        {"an item data line without a count gives none",
         replacing(QStringLiteral("{ITEM DATA [3 items] }"), QStringLiteral("{ITEM DATA}")),
         {},
         false},
        {"a line count in capitals with blanks and tabs",
         replacing(endOfFile, QStringLiteral("- end of file - [ 99  LINES\tWRITTEN ]")),
         QStringLiteral("the file says 99 lines were written, its end-of-file line is line %1").arg(endLine),
         false},
        {"a line count behind another bracket",
         replacing(endOfFile, QStringLiteral("- END OF FILE - [v7] [99 line written]")),
         QStringLiteral("the file says 99 lines were written"), false},
        {"a line count with no blank before written cannot be compared",
         replacing(endOfFile, QStringLiteral("- END OF FILE - [99 lineswritten]")),
         QStringLiteral(
             "its end-of-file line \"- END OF FILE - [99 lineswritten]\" gives no line count it can "
             "be compared with"),
         false},
        {"an end-of-file line without a count gives none",
         replacing(endOfFile, QStringLiteral("- END OF FILE -")),
         {},
         false},
        {"an item header spaced with a tab, in capitals",
         replacing(QStringLiteral("Item 2=J Page B"), QStringLiteral("ITEM\t2 = J Page B")),
         {},
         false},
        {"an item number of ten digits",
         replacing(QStringLiteral("Item 2=J Page B"), QStringLiteral("Item 0000000002=J Page B")),
         QStringLiteral(
             "the item header \"Item 0000000002=J Page B\" has an item number of more than 9 digits"),
         true},
        {"an index entry of ten digits cannot be compared",
         [](QStringList& l) {
             const qsizetype at = l.indexOf(QStringLiteral("{ ITEMS }"));
             ASSERT_GE(at, 0);
             l[at + 2] = QStringLiteral("{0000000002: J Page B}");
         },
         QStringLiteral("its list of items holds a line of no item number it can be compared with, "
                        "\"{0000000002: J Page B}\""),
         false},
        {"an index in lower case with its entries spaced",
         [](QStringList& l) {
             const qsizetype at = l.indexOf(QStringLiteral("{ ITEMS }"));
             ASSERT_GE(at, 0);
             l[at] = QStringLiteral("{items}\t");
             l[at + 3] = QStringLiteral("{ \t4: J Page C}");
         },
         QStringLiteral("its list of items is not numbered 1 to 3"), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        QStringList lines = whole;
        r.edit(lines);
        const QString fn = Write(QStringLiteral("forms.vt7"), Lines(lines));
        prompts.shown.clear();
        const QString problem = ProjectFileProblem(fn);
        EXPECT_EQ(ReadInto(fn), !r.refused);
        if (r.refused) {
            EXPECT_EQ(problem, QStringLiteral("its items cannot be read by their own numbers: ") + r.says);
            continue;
        }
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(problem);
        ASSERT_EQ(list.ItemCount(), 3);
        if (r.says.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty()) << qPrintable(LastProjectReadCheck().Problem());
            continue;
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown.front().text.contains(r.says)) << qPrintable(prompts.shown.front().text);
    }
}

// The file the report tool or the start-up has just tested is read from the lines that test made,
// and only while they are its bytes: a file changed in between is read as it is now.
TEST_F(FileLayout, AFileChangedAfterItsTestIsReadAsItIsNow)
{
    const QStringList whole = WholeFile();
    QStringList twice = whole;
    twice.insert(twice.indexOf(QStringLiteral("Item 2=J Page B")), QStringLiteral("Item 2=J Page B"));
    QStringList retitled = whole;
    Replace(retitled, QStringLiteral("pn [note]=note B"), QStringLiteral("pn [note]=note b"));

    const QString fn = Write(QStringLiteral("changed.vt7"), Lines(whole));
    EXPECT_TRUE(ProjectFileProblem(fn).isEmpty());
    Write(QStringLiteral("changed.vt7"), Lines(retitled));
    ASSERT_TRUE(ReadInto(fn));
    EXPECT_EQ(Titles(), (QStringList{"A/note A", "B/note b", "C/note C"}));

    EXPECT_TRUE(ProjectFileProblem(fn).isEmpty());
    Write(QStringLiteral("changed.vt7"), Lines(twice));
    prompts.shown.clear();
    EXPECT_FALSE(ReadInto(fn));
    EXPECT_TRUE(LastProjectRefusal().startsWith(
        QStringLiteral("its items cannot be read by their own numbers: item 2 is in the file twice")))
        << qPrintable(LastProjectRefusal());

    // Tested, then read unchanged: the same lines as a read without the test.
    Write(QStringLiteral("changed.vt7"), Lines(whole));
    EXPECT_TRUE(ProjectFileProblem(fn).isEmpty());
    prompts.shown.clear();
    ASSERT_TRUE(ReadInto(fn));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(SavedLines(), whole);
}

// Older files carry no counts and may hold opening blocks, whose lines belong to the item before
// them: they read as they always did. A header of no kind, or headers out of order, are named.
TEST_F(FileLayout, OlderFilesReadAsBeforeAndNameWhatDoesNotFit)
{
    const QString header = QStringLiteral("o Vantrose 5 project file created 3 Feb 2009 101500 by JS");
    const struct {
        const char* what;
        QStringList lines;
        QString notice; // empty: none
        QStringList titles;
    } rows[] = {
        {"an opening block numbered as an item",
         {header, "ITEM 1=J Page One", "PT [title]=One", "ITEM 2=O opening", "PN [note]=with one",
          "ITEM 3=J Page Two", "PT [title]=Two", "- END OF FILE -"},
         {},
         {"One/with one", "Two/"}},
        {"an opening block without a number of its own",
         {header, "ITEM 1=J Page One", "PT [title]=One", "ITEM 1=O opening", "PN [note]=with one",
          "ITEM 2=J Page Two", "PT [title]=Two", "- END OF FILE -"},
         {},
         {"One/with one", "Two/"}},
        {"a header of no kind",
         {header, "ITEM 1=J Page One", "PT [title]=One", "ITEM 2=1,5", "PN [note]=with one",
          "ITEM 3=J Page Two", "- END OF FILE -"},
         "the header of item 2 \"1,5\" is not an item kind: its lines were read with the item before it",
         {"One/with one", "/"}},
        {"headers out of order",
         {header, "ITEM 2=J Page One", "PT [title]=One", "ITEM 1=J Page Two", "PT [title]=Two",
          "- END OF FILE -"},
         "its item headers are not numbered in order from 1: the items were read in the order of the file",
         {"One/", "Two/"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        prompts.shown.clear();
        ASSERT_TRUE(ReadInto(Write(QStringLiteral("older.vt5"), Lines(r.lines))));
        EXPECT_EQ(Titles(), r.titles);
        if (r.notice.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_FALSE(list.ReadWithErrors);
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown.front().text,
                      QStringLiteral("The project file does not hold what it says of itself: ") + r.notice +
                          QLatin1Char('.'));
            EXPECT_TRUE(list.ReadWithErrors);
        }
    }
}

// A header within another line (after a ";") of a file of the current form is no header: the
// writer writes no ";" there, so the line is read whole and makes no item.
TEST_F(FileLayout, AHeaderWithinAnotherLineMakesNoItem)
{
    QStringList lines = WholeFile();
    Replace(lines, QStringLiteral("pn [note]=note C"), QStringLiteral("pn [note]=note C;Item 4=J Page D"));
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("split.vt7"), Lines(lines))));
    EXPECT_EQ(list.ItemCount(), 3);
}

// ---- the encoding of the file --------------------------------------------------------------------

// The format is Windows-1252; an editor may save the file in UTF-8, with a byte-order mark or
// without (its header "¡" then takes two bytes). Such a file was refused as "not a project file":
// valid UTF-8 is read as UTF-8, and a file that is no UTF-8 after all is refused with the reason.
// A save writes it in the project file form again.
TEST_F(FileLayout, AFileInUtf8IsReadOrRefusedWithTheReason)
{
    const QStringList lines = {Header(), QStringLiteral("jt1 [Site address]=Caf\u00E9 \u00AC \u00A3 \u20AC"),
                               QStringLiteral("Item 1=J Page \u00C6sk"),
                               QStringLiteral("pt [t]=\u00C6sk \u00BD"), QStringLiteral("- END OF FILE -")};
    const QByteArray cp1252 = Lines(lines);
    const QByteArray utf8 = lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    const QByteArray bom("\xEF\xBB\xBF");
    QByteArray cut = utf8;
    cut.replace("\xC2\xBD", "\xBD"); // a Windows-1252 "½" in a file that begins in UTF-8
    const struct {
        const char* what;
        QByteArray bytes;
        QString refusal; // empty: read
    } rows[] = {
        {"Windows-1252", cp1252, {}},
        {"UTF-8 after a byte-order mark", bom + utf8, {}},
        {"UTF-8 without a byte-order mark", utf8, {}},
        {"a byte-order mark before Windows-1252 bytes", bom + cp1252,
         QStringLiteral("it begins with a UTF-8 byte-order mark but is not UTF-8 text")},
        {"a UTF-8 header before Windows-1252 bytes", cut,
         QStringLiteral("its header is written in UTF-8 but the file is not UTF-8 text")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        prompts.shown.clear();
        const QString fn = Write(QStringLiteral("enc.vt7"), r.bytes);
        EXPECT_EQ(ProjectFileProblem(fn), r.refusal);
        const bool read = ReadInto(fn);
        EXPECT_EQ(read, r.refusal.isEmpty());
        if (!read) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown.front().text,
                      QStringLiteral("Vantrose 7 cannot read this file: ") + r.refusal);
            EXPECT_EQ(list.ItemCount(), 0);
            continue;
        }
        // (Its project lines other than "jt1" are named as missing, nothing else.)
        for (const auto& shown : prompts.shown)
            EXPECT_TRUE(shown.text.contains(QStringLiteral("missing"))) << qPrintable(shown.text);
        EXPECT_EQ(PRJInfo().Field[1], QStringLiteral("Caf\u00E9 ; \u00A3 \u20AC")); // "¬" stands for ";"
        ASSERT_EQ(list.ItemCount(), 1);
        EXPECT_EQ(Page(0)->title, QStringLiteral("\u00C6sk \u00BD"));
        // Saved in the project file form: Windows-1252, no byte-order mark.
        ASSERT_TRUE(list.SaveFile(PathOf(QStringLiteral("saved.vt7"))));
        const QByteArray saved = ReadBytes(PathOf(QStringLiteral("saved.vt7")));
        EXPECT_TRUE(saved.startsWith("\xA1 Vantrose 7"));
        EXPECT_TRUE(saved.contains("jt1 [Site address]=Caf\xE9 \xAC \xA3 \x80\r\n"));
        EXPECT_TRUE(saved.contains("pt [title]=\xC6sk \xBD\r\n"));
    }
}

// A project file's lines end in CR LF. A file whose lines end in LF or CR alone (another editor
// saved it so) is read line for line as the same file in CR LF, and the change its save makes to
// the line ends is told once, on reading: before, the save changed them without a word. Its save
// is the CR LF file's save byte for byte, and reads without the notice.
TEST_F(FileLayout, LineEndsASaveChangesAreTold)
{
    const QStringList lines = WholeFile();
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("crlf.vt7"), Lines(lines))));
    EXPECT_TRUE(prompts.shown.empty());
    const QStringList titles = Titles();
    ASSERT_TRUE(list.SaveFile(PathOf(QStringLiteral("crlf-saved.vt7"))));
    // (The lines a save dates, its header and "last saved" line, left out.)
    const auto undated = [](QByteArray bytes) {
        QList<QByteArray> out = bytes.split('\n');
        out.removeIf([](const QByteArray& l) { return l.startsWith('\xA1') || l.startsWith('\xE1'); });
        return out;
    };
    const QList<QByteArray> crlfSaved = undated(ReadBytes(PathOf(QStringLiteral("crlf-saved.vt7"))));
    const QByteArray crlf = Lines(lines);
    QByteArray mixed = crlf;
    mixed.replace(mixed.indexOf("\r\n"), 2, "\n"); // the header's line end alone
    const struct {
        const char* what;
        QByteArray bytes;
        int other; // line ends not CR LF
    } rows[] = {
        {"LF", QByteArray(crlf).replace("\r\n", "\n"), int(lines.size())},
        {"CR", QByteArray(crlf).replace("\r\n", "\r"), int(lines.size())},
        {"one LF among CR LF", mixed, 1},
        {"LF, the last line with none", QByteArray(crlf).replace("\r\n", "\n").chopped(1),
         int(lines.size()) - 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        prompts.shown.clear();
        ASSERT_TRUE(ReadInto(Write(QStringLiteral("ends.vt7"), r.bytes)));
        EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty())
            << qPrintable(LastProjectReadCheck().Problem());
        EXPECT_EQ(Titles(), titles);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Line ends"));
        EXPECT_TRUE(prompts.shown[0].text.startsWith(
            QStringLiteral("%1 of the file's %2 lines end").arg(r.other).arg(lines.size())))
            << qPrintable(prompts.shown[0].text);
        EXPECT_TRUE(prompts.shown[0].text.endsWith(QStringLiteral("a save writes CR LF.")));
        ASSERT_TRUE(list.SaveFile(PathOf(QStringLiteral("ends-saved.vt7"))));
        const QByteArray saved = ReadBytes(PathOf(QStringLiteral("ends-saved.vt7")));
        EXPECT_EQ(saved.count('\n'), saved.count("\r\n"));
        EXPECT_EQ(saved.count('\r'), saved.count("\r\n"));
        EXPECT_EQ(undated(saved), crlfSaved);
        prompts.shown.clear();
        ASSERT_TRUE(ReadInto(PathOf(QStringLiteral("ends-saved.vt7"))));
        EXPECT_TRUE(prompts.shown.empty());
    }
}

} // namespace
} // namespace vt::test
