// Project files somebody else sent: every numeric key of the shipped sample set to a value far
// beyond any member (+-99999999999999) is read, recalculated and printed to PDF without undefined
// arithmetic (the sanitizer build aborts on any), and a large project reads in time linear in its
// size.
#include "ChildMemory.h"
#include "ProgramMessages.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/DiagramOptions.h"
#include "loads/NotesScript.h"
#include "platform/Cp1252.h"
#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/Bearings.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <set>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HostileProject : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        test::SetSampleNames(clock);
        // Items asked for by number, as the program answers (printing asks whether a beam's
        // diagrams can be drawn).
        AnswerAsTheProgram(registry, link, items, noWindow);
        link.setHandler(Msg::wmGetProjectFilePath, [](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(kShipped);
            return 0;
        });
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        InitChartOptions(96);
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }
    // Reads the bytes as a project file; false when the reader refuses them.
    bool read(const QByteArray& bytes)
    {
        items.ZapItems();
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        items.SetListRefreshSuspended(true);
        if (!QueueProjectBytes(bytes, QStringLiteral("Hostile.vt7")))
            return false;
        ProcessCommandLines(items);
        return true;
    }
    // The sample with item 6's `lines` changed, read, recalculated and printed: its steel beam (null
    // when the project is refused or the item is not a steel beam) and its printed lines as plain text.
    TBaseStlBeam* printedBeam6(const std::vector<std::pair<QString, QString>>& lines, QStringList& plain);
    // The project saved and read again: item 6 refuses nothing.
    void expectSavedBeam6ReadsBackWhole()
    {
        QStringList saved;
        items.AddSaveLines(saved);
        ASSERT_TRUE(read(EncodeCp1252(saved.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes));
        auto* again = dynamic_cast<TCalcItem*>(items.ItemId(6));
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->HasRefusedValues()) << qPrintable(again->UnreadInputText());
    }
    // Which items recalculate before the print: every item in list order, item `printed` and the
    // items after it in list order (the items before it take nothing from it), or item `printed`
    // alone.
    enum class Recalc { All, FromPrinted, PrintedOnly };
    // The items `recalc` names recalculated; item `printed` (1-based) printed to a PDF in memory.
    void recalculateAndPrint(int printed, Recalc recalc = Recalc::All)
    {
        for (int i = 0; i < items.ItemCount(); ++i) {
            if ((recalc == Recalc::FromPrinted && i < printed - 1) ||
                (recalc == Recalc::PrintedOnly && i != printed - 1))
                continue;
            try {
                items.GetItem(i)->Refresh(0);
            } catch (const std::exception&) {
                // the item shows its error; the next one recalculates
            }
        }
        if (printed < 1 || printed > items.ItemCount())
            return;
        TBaseItem* item = items.GetItem(printed - 1);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(150);
        std::vector<ReportBlock> blocks{ItemReportBlock(item->Id(), item->PrintLines)};
        PrintReportPages(writer, blocks, PDFChartOps());
    }

    FakeClock clock;
    RecordingPrompts prompts;
    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

// The sample with every beam's notes replaced by a script (the file's escape for ';' applied).
QByteArray SampleWithScriptNotes(const QStringList& script)
{
    QString text = DecodeCp1252(Bytes(kShipped));
    QString notes = QStringLiteral("{load notes}\r\n");
    for (const QString& l : script)
        notes += QStringLiteral("l/=") + PrjEscapeText(l) + QStringLiteral("\r\n");
    notes += QStringLiteral("ln [notes format]=Pascal\r\n");
    text.replace(QStringLiteral("{load notes}\r\n"), notes);
    return EncodeCp1252(text).bytes;
}

// The beams' report lines that hold `text`.
int BeamsWhoseReportHolds(const TItemList& items, const QString& text)
{
    int n = 0;
    for (int i = 0; i < items.ItemCount(); ++i)
        if (const TBaseItem* it = items.GetItem(i); dynamic_cast<const TBeam*>(it))
            n += it->PrintLines.join(QChar('\n')).contains(text) ? 1 : 0;
    return n;
}

int BeamCount(const TItemList& items)
{
    return BeamsWhoseReportHolds(items, QString());
}

double SecondsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Every beam's notes a script that only ends when it is stopped, each step a long string
// operation: the read (each beam's "lv" line and the refresh after the read) and a print share
// one 3 s budget of script time, not 3 s per script and per recalculation. The script that used
// the budget up prints why it stopped; every other one prints that it was not run.
TEST_F(HostileProject, EndlessNoteScriptsShareOneBudgetPerReadAndPrint)
{
    // The same read and print without scripts, for the time the rest takes on this machine.
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(read(Bytes(kShipped)));
    items.RefreshAll();
    (void)ProjectPrintSheets(items);
    const double plain = SecondsSince(t0);

    const QByteArray bytes = SampleWithScriptNotes({
        QStringLiteral("var s, t: string; i: integer;"),
        QStringLiteral("begin"),
        QStringLiteral("  s := 'x';"),
        QStringLiteral("  for i := 1 to 17 do s := s + s;"),
        QStringLiteral("  while true do t := UpperCase(s);"),
        QStringLiteral("end."),
    });
    const qint64 runsBefore = NotesScriptRunCount();
    t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(read(bytes));
    items.RefreshAll();
    const double reading = SecondsSince(t0);
    const int beams = BeamCount(items);
    ASSERT_GE(beams, 6);
    // Without the shared budget: 3 s for every beam, twice (about 48 s for the sample). The margin
    // leaves room for a loaded 2-core machine.
    EXPECT_LT(reading, 2 * plain + 3.0 + 10.0) << "plain read " << plain << " s";
    EXPECT_GT(reading, 2.5);
    EXPECT_EQ(BeamsWhoseReportHolds(items, QStringLiteral("Script stopped: time limit (3 s) reached")), 1);
    EXPECT_EQ(BeamsWhoseReportHolds(items, kNotesScriptNotRun), beams - 1);
    EXPECT_EQ(NotesScriptRunCount() - runsBefore, 1) << "the script that used the budget ran once";
    for (const RecordingPrompts::Shown& shown : prompts.shown)
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Script"))) << "nothing is shown in a dialog";

    // A print has a budget of its own; the scripts not run while reading are run now until it is
    // used up, and the one that ran is not run again.
    for (int i = 0; i < items.ItemCount(); ++i)
        items.GetItem(i)->SetEdited(true);
    t0 = std::chrono::steady_clock::now();
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    EXPECT_LT(SecondsSince(t0), 2 * plain + 3.0 + 10.0);
    EXPECT_FALSE(sheets.empty());
    EXPECT_EQ(NotesScriptRunCount() - runsBefore, 2);
    EXPECT_EQ(BeamsWhoseReportHolds(items, kNotesScriptNotRun), beams - 2);
}

// A script's output is computed once per change of its text or of the values it is given: the
// read's "lv" line runs it, the refresh after the read, a second refresh and a print use what it
// gave; a beam whose values change runs it again, once.
TEST_F(HostileProject, NoteScriptRunsOncePerChange)
{
    const QByteArray bytes = SampleWithScriptNotes({
        QStringLiteral("begin"),
        QStringLiteral("  Output.Add('Span ' + FloatToStr(Span) + ' m');"),
        QStringLiteral("end."),
    });
    const qint64 runsBefore = NotesScriptRunCount();
    ASSERT_TRUE(read(bytes));
    items.RefreshAll();
    const int beams = BeamCount(items);
    EXPECT_EQ(NotesScriptRunCount() - runsBefore, beams);
    EXPECT_EQ(BeamsWhoseReportHolds(items, QStringLiteral("Span 4 m")), 1) << "beam 2 prints its output";

    items.RefreshAll();
    for (int i = 0; i < items.ItemCount(); ++i)
        items.GetItem(i)->SetEdited(true);
    (void)ProjectPrintSheets(items);
    EXPECT_EQ(NotesScriptRunCount() - runsBefore, beams) << "no script ran again";

    // Beam 2's span changes (no item takes its reactions): its script runs again with the new
    // value, the others' do not.
    TBaseItem* beam = items.ItemId(2);
    ASSERT_TRUE(beam);
    QString line = QStringLiteral("L: [span]=4.500");
    beam->Process(line);
    items.RefreshAll();
    EXPECT_EQ(NotesScriptRunCount() - runsBefore, beams + 1);
    EXPECT_EQ(BeamsWhoseReportHolds(items, QStringLiteral("Span 4.5 m")), 1);
    EXPECT_EQ(BeamsWhoseReportHolds(items, QStringLiteral("Span 4 m")), 0);
}

// One numeric key line of the sample: its line number and the item it belongs to.
struct NumericKey {
    qsizetype line;
    int item;
};

std::vector<NumericKey> NumericKeys(const QStringList& lines)
{
    static const QRegularExpression number(QStringLiteral("^ *-?[0-9]+(\\.[0-9]+)? *$"));
    static const QRegularExpression itemHead(QStringLiteral("^Item ([0-9]+)="));
    std::vector<NumericKey> keys;
    int item = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto m = itemHead.match(lines[i]); m.hasMatch())
            item = m.captured(1).toInt();
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (item > 0 && eq > 0 && number.match(lines[i].mid(eq + 1)).hasMatch())
            keys.push_back({i, item});
    }
    return keys;
}

TEST_F(HostileProject, EveryNumericKeyFarOutOfRangeReadsRecalculatesAndPrints)
{
    const QString text = DecodeCp1252(Bytes(kShipped));
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const std::vector<NumericKey> keys = NumericKeys(lines);
    ASSERT_GT(keys.size(), 100u) << "the sample's numeric keys were found";
    for (const char* hostile : {"99999999999999", "-99999999999999"}) {
        for (const NumericKey& k : keys) {
            QStringList changed = lines;
            QString& line = changed[k.line];
            line = line.left(line.indexOf(QLatin1Char('=')) + 1) + QLatin1String(hostile);
            SCOPED_TRACE(line.toStdString());
            ASSERT_TRUE(read(EncodeCp1252(changed.join(QStringLiteral("\r\n"))).bytes));
            // Reading recalculated every item in order. The items before the changed one are the
            // sample's as read in every pass: the changed item and those after it, which may take
            // its reactions, recalculate again; then it is printed.
            recalculateAndPrint(k.item, Recalc::FromPrinted);
        }
    }
}

// The edges of the readers' ranges on the numeric keys of the sample's column, connections and
// stand-alone splices: whole numbers at and just beyond +-1,000,000 and decimals at and just beyond
// +-1e7. Each reads, recalculates and prints with no sanitizer report; values beyond a field's
// physical range are refused by the item, values within it are calculated with.
TEST_F(HostileProject, EdgeValuesOfColumnConnectionAndSpliceKeysReadRecalculateAndPrint)
{
    const QString text = DecodeCp1252(Bytes(kShipped));
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    static const QRegularExpression itemHead(QStringLiteral("^Item ([0-9]+)=(.*)$"));
    static const QRegularExpression myKinds(QStringLiteral("column|connection|splice"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::set<int> kinds;
    for (const QString& l : lines)
        if (const auto m = itemHead.match(l); m.hasMatch() && myKinds.match(m.captured(2)).hasMatch())
            kinds.insert(m.captured(1).toInt());
    ASSERT_GE(kinds.size(), 6u) << "the sample's column, connections and splices were found";
    std::vector<NumericKey> keys;
    for (const NumericKey& k : NumericKeys(lines))
        if (kinds.count(k.item))
            keys.push_back(k);
    ASSERT_GT(keys.size(), 60u);
    // Each key takes two of the eight values in turn (every value meets a quarter of the keys),
    // and the file ends after the changed item (the items after it take nothing from it): the
    // test stays well under the run time of the far-out-of-range test above.
    const char* const edges[] = {"1000000",  "-1000001", "10000000",  "-10000000.5",
                                 "-1000000", "1000001",  "-10000000", "10000000.5"};
    static const QRegularExpression anyItem(QStringLiteral("^Item [0-9]+="));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const NumericKey& k = keys[i];
        qsizetype end = k.line + 1;
        while (end < lines.size() && !anyItem.match(lines[end]).hasMatch())
            ++end;
        for (std::size_t pass = 0; pass < 2; ++pass) {
            QStringList changed = lines.mid(0, end);
            QString& line = changed[k.line];
            line = line.left(line.indexOf(QLatin1Char('=')) + 1) + QLatin1String(edges[(2 * i + pass) % 8]);
            SCOPED_TRACE(line.toStdString());
            ASSERT_TRUE(read(EncodeCp1252(changed.join(QStringLiteral("\r\n"))).bytes));
            // Reading recalculated every item in order; the changed one again, then printed.
            recalculateAndPrint(k.item, Recalc::PrintedOnly);
            ASSERT_EQ(items.ItemCount(), k.item);
        }
    }
}

// The column's own ranges at their edges and just beyond (length and length above 100 m,
// effective lengths 500 m, loads and moments 1,000,000, offsets 10,000 mm, flag 100 %, cube
// strength 100 N/mm2), in the forms the writer uses and as expressions: each reads, recalculates
// and prints with no sanitizer report, and no report line shows a value that is not finite.
TEST_F(HostileProject, ColumnKeysAtTheEdgesOfTheirRangesReadRecalculateAndPrint)
{
    const QString text = DecodeCp1252(Bytes(kShipped));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    static const QRegularExpression itemHead(QStringLiteral("^Item ([0-9]+)=A column"));
    int column = 0;
    qsizetype end = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto m = itemHead.match(lines[i]); m.hasMatch())
            column = m.captured(1).toInt();
        if (column > 0 && lines[i].startsWith(QStringLiteral("ac [recalc now]"))) {
            end = i + 1;
            break;
        }
    }
    ASSERT_GT(column, 0);
    ASSERT_GT(end, 0);
    lines = lines.mid(0, end); // the items after the column take nothing from it
    const struct {
        const char* key;    // the line's start in the sample
        const char* as;     // the line's start written in its place
        const char* values; // the values set in turn, separated by "|"
    } rows[] = {
        {"alb [length]=", "alb [length]=", "100|100.000|100.001|0|-0.001|1e3"},
        // The sample's column has no length above: it takes the empty description's line.
        {"amj [additional moment desc]=", "ala [length above]=", "100|100.001|0.001|-1"},
        {"ald [dead]=", "ald [dead]=", "1000000|-1000000|1000000.5|-1000001|1e6*1.0000001|2^999|9^9^9"},
        {"all [live]=", "all [live]=", "999999.999|1000001"},
        {"alo [offset]=", "alo [offset]=", "9999|-999|2^14|1/0"},
        {"aex [eff length x]=", "aex [eff length x]=", "500|500.001|138L|139L|-0.001|0"},
        {"aey [eff length y]=", "aey [eff length y]=", "0.001|2^999L"},
        {"ampx [additional moments]=", "ampx [additional moments]=", "1000000|-1000000|1000001|W*5000|W*1E9"},
        {"ampy [additional moments]=", "ampy [additional moments]=", "-999999.99|-1000000.01"},
        {"a? [flag %]=", "a? [flag %]=", "100|101|-1"},
        {"af [conc fcu]=", "af [conc fcu]=", "100|101|0|-1"},
    };
    const auto nonFinite =
        QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const auto& r : rows) {
        const QString key = QString::fromLatin1(r.key);
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
            if (i > 0 && lines[i].startsWith(key))
                at = i;
        ASSERT_GE(at, 0) << r.key;
        for (const QString& v : QString::fromLatin1(r.values).split(QLatin1Char('|'))) {
            QStringList changed = lines;
            changed[at] = QString::fromLatin1(r.as) + v;
            SCOPED_TRACE(changed[at].toStdString());
            ASSERT_TRUE(read(EncodeCp1252(changed.join(QStringLiteral("\r\n"))).bytes));
            recalculateAndPrint(column, Recalc::PrintedOnly);
            TBaseItem* item = items.ItemId(column);
            ASSERT_NE(item, nullptr);
            for (const QString& l : item->PrintLines)
                EXPECT_FALSE(nonFinite.match(l).hasMatch()) << qPrintable(l);
        }
    }
}

// A 52 MB project took 57 s to read (about 1 s per MB, in the notes' joins). The sample with one
// beam's notes grown to about 8 MB reads, recalculates and prints that beam in a few seconds.
TEST_F(HostileProject, LargeNotesReadInTimeLinearInTheirSize)
{
    const QString text = DecodeCp1252(Bytes(kShipped));
    const qsizetype at = text.indexOf(QStringLiteral("{load notes}\r\n"));
    ASSERT_GT(at, 0);
    QString notes;
    const QString line =
        QStringLiteral("l/=Floor loads as agreed with the architect; see drawing 123 rev C\r\n");
    notes.reserve(line.size() * 130000);
    for (int i = 0; i < 120000; ++i)
        notes += (i % 3 == 0 ? QStringLiteral("l/=\r\n") : line);
    const QString big = text.left(at + 14) + notes + text.mid(at + 14);
    const QByteArray bytes = EncodeCp1252(big).bytes;
    ASSERT_GT(bytes.size(), 5 * 1024 * 1024);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(read(bytes));
    recalculateAndPrint(0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // About 5 s under the sanitizers here; the bound leaves room for a loaded 2-core machine.
    EXPECT_LT(seconds, 30.0);
    EXPECT_GE(items.ItemCount(), 10);
}

// The sample with lines of item `item` replaced: each pair is the line's start as shipped and the
// whole line put in its place (the rest of that line goes). Empty when a line is not found.
QByteArray SampleWithItemLines(int item, const std::vector<std::pair<QString, QString>>& lines)
{
    QString text = DecodeCp1252(Bytes(kShipped));
    const qsizetype start = text.indexOf(QStringLiteral("\r\nItem %1=").arg(item));
    if (start < 0)
        return {};
    for (const auto& [from, to] : lines) {
        qsizetype end = text.indexOf(QStringLiteral("\r\nItem "), start + 3);
        if (end < 0)
            end = text.size();
        const qsizetype at = text.indexOf(QStringLiteral("\r\n") + from, start);
        if (at < 0 || at > end)
            return {};
        const qsizetype eol = text.indexOf(QStringLiteral("\r\n"), at + 2);
        text.replace(at + 2, eol - at - 2, to);
    }
    return EncodeCp1252(text).bytes;
}

// Every number of the lines: none may be a value that is not finite.
// (A text quoted as it was read from the file, such as a span "NaN", is not a number worked out.)
void ExpectFiniteNumbers(const QStringList& lines, const char* what)
{
    static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    for (const QString& l : lines)
        EXPECT_FALSE(nonFinite.match(QString(l).remove(quoted)).hasMatch()) << what << ": " << qPrintable(l);
}

// Sample item 6, a twin 305x165x40 UB over 5 m: R1 an unreinforced padstone (900 x 100 x 450 mm on
// masonry of code 12101_10.4_140), R2 a 650 x 215 x 20 mm S275 plate on masonry of 0.7 N/mm2 (a
// value, no code). Under loads up to the 1,000,000 the reader takes, a bearing that would have to
// be longer than 5,000 mm, or a padstone higher or a plate thicker than 500 mm (the sizes the
// project file and the editor take), fails with what it would need: no nonsense plate is printed,
// its sizes stay as they were (so the project saves and reads back whole), the beam fails, and no
// arithmetic overflows on the way (the sanitizer build aborts on any).
TBaseStlBeam* HostileProject::printedBeam6(const std::vector<std::pair<QString, QString>>& lines,
                                           QStringList& plain)
{
    plain.clear();
    const QByteArray bytes = SampleWithItemLines(6, lines);
    if (bytes.isEmpty() || !read(bytes))
        return nullptr;
    recalculateAndPrint(6);
    auto* beam = dynamic_cast<TBeam*>(items.ItemId(6));
    auto* steel = beam ? dynamic_cast<TBaseStlBeam*>(beam->StlBeam()) : nullptr;
    if (steel)
        for (const QString& l : steel->PrintLines)
            plain << MarkupToPlainText(l).simplified();
    return steel;
}

struct BearingCase {
    const char* what;
    std::vector<std::pair<QString, QString>> lines; // item 6's lines as changed
    std::vector<const char*> shown;                 // report lines (plain text) that must be there
};

const BearingCase kBearings[] = {
    // Wall dead 9,000 kN/m: 45,000 kN on the span. R2 = 22,500 kN dead + own weight, 25 kN live;
    // by hand the plate would need 1.4 x 22,502 + 1.6 x 25 = 31,542.8 kN x 1000 / (215 x 0.7)
    // = 209,587 mm of length.
    {"45,000 kN on the span",
     {{QStringLiteral("ld2w1 [load]="), QStringLiteral("ld2w1 [load]=9000")}},
     // (The reaction with the two decimals the load sheet prints it with, the strength typed as the
     // bearing's line prints it.)
     {"Required bearing length = 31542.80 x 1000/(215 x 0.700) = 209587 mm: longer than the longest bearing "
      "taken (5000 mm) - not designed FAIL"}},
    {"the most the reader takes, 1,000,000 kN/m",
     {{QStringLiteral("ld2w1 [load]="), QStringLiteral("ld2w1 [load]=1000000")}},
     {"mm: longer than the longest bearing taken (5000 mm) - not designed FAIL"}},
    {"1,000,000 kN as the additional load on the padstone",
     {{QStringLiteral("bb1+dead [add dead]="), QStringLiteral("bb1+dead [add dead]=1000000")}},
     {"mm: longer than the longest bearing taken (5000 mm) - not designed FAIL"}},
};

TEST_F(HostileProject, BearingsBeyondTheirSizesFailWithWhatTheyWouldNeed)
{
    for (const BearingCase& c : kBearings) {
        SCOPED_TRACE(c.what);
        QStringList plain;
        TBaseStlBeam* steel = printedBeam6(c.lines, plain);
        ASSERT_NE(steel, nullptr);
        for (const char* line : c.shown)
            EXPECT_TRUE(plain.join(QChar('\n')).contains(QLatin1String(line)))
                << line << "\n"
                << qPrintable(plain.join('\n'));
        ExpectFiniteNumbers(plain, c.what);
        // The beam fails for its bearing; the sizes stay within what the file and the editor take.
        const QString line = items.ItemId(6)->PrjMgrLine();
        EXPECT_TRUE(line.startsWith(QStringLiteral("!!! "))) << qPrintable(line);
        const TBearingData& d = steel->Bearings().Data;
        for (int i = 0; i < 2; ++i) {
            EXPECT_LE(d.BearLen[i], 5000);
            EXPECT_LE(d.BearWid[i], 5000);
            EXPECT_LE(d.BearHt[i], 5000);
            EXPECT_GE(d.BearHt[i], 0);
        }
        // Saved and read again, nothing is refused.
        expectSavedBeam6ReadsBackWhole();
    }
}

// A thick plate or a high padstone that a bearing of a length the program takes needs is designed
// and kept: its projection is at most half the 5,000 mm length, so the height or thickness lies
// within the 5,000 mm the project file and the editor take, and the saved project reads back with
// nothing refused.
TEST_F(HostileProject, ThickPlatesAndHighPadstonesWithinTheLengthsTakenReadBack)
{
    const BearingCase cases[] = {
        // The strongest masonry taken (19.9 N/mm2) under 4,000 kN/m: R2 = 14,000 kN factored fits a
        // 3,300 mm plate, which would be about 0.8 m thick: beyond Table 9, not designed.
        {"a plate thicker than 500 mm",
         {{QStringLiteral("ld2w1 [load]="), QStringLiteral("ld2w1 [load]=4000")},
          {QStringLiteral("bb2s [masonry strength]="), QStringLiteral("bb2s [masonry strength]=19.9")}},
         {"Required plate thickness"}},
        // 150 kN/m: R1 about 600 kN factored on 100 mm of masonry of 2.825 N/mm2 needs a padstone over
        // 2 m long, which spreads the load at 45 degrees when it is about 1 m high.
        {"a padstone higher than 500 mm",
         {{QStringLiteral("ld2w1 [load]="), QStringLiteral("ld2w1 [load]=150")}},
         {}},
    };
    for (const BearingCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList plain;
        TBaseStlBeam* steel = printedBeam6(c.lines, plain);
        ASSERT_NE(steel, nullptr);
        for (const char* line : c.shown)
            EXPECT_TRUE(plain.join(QChar('\n')).contains(QLatin1String(line))) << line;
        // A plate thicker than 150 mm has no design strength in BS 5950-1 Table 9: not designed,
        // saying why; the project still reads back whole.
        if (QByteArray(c.what).contains("plate")) {
            EXPECT_TRUE(plain.join(QChar('\n'))
                            .contains(QStringLiteral("thicker than the thickest bearing plate "
                                                     "taken (150 mm")))
                << qPrintable(plain.join('\n'));
            ExpectFiniteNumbers(plain, c.what);
            expectSavedBeam6ReadsBackWhole();
            continue;
        }
        // (The other end may still fail on its length; neither end fails on its height.)
        EXPECT_FALSE(plain.join(QChar('\n')).contains(QStringLiteral("thicker than the thickest plate")) ||
                     plain.join(QChar('\n')).contains(QStringLiteral("higher than the highest padstone")))
            << qPrintable(plain.join('\n'));
        ExpectFiniteNumbers(plain, c.what);
        const TBearingData& d = steel->Bearings().Data;
        int highest = 0;
        // The heights the calculation took (the record keeps those typed, which the file saves).
        for (int i = 0; i < 2; ++i) {
            EXPECT_LE(d.UsedLen[i], 5000);
            EXPECT_LE(d.UsedHt[i], 5000);
            highest = std::max(highest, d.UsedHt[i]);
        }
        EXPECT_GT(highest, 500) << "the case sizes a bearing beyond the old 500 mm limit";
        expectSavedBeam6ReadsBackWhole();
    }
}

// Beams whose span the reader refuses (item 11 with its web openings, item 16 with its splice,
// both with their loading and BM/SF diagrams asked for) print every sheet to PDF with nothing
// drawn from the span that could not be read: no openings picture, no diagram, and the openings
// and splice sheets say the beam is not designed. The sanitizer build aborts on any undefined
// arithmetic (the openings drawing once rounded a height that was not a number).
TEST_F(HostileProject, BeamsWhoseSpanCannotBeReadDrawNothingFromIt)
{
    const char* const spans[] = {"", "abc", "2000", "1e308", "NaN", "1e-5"};
    const struct {
        int item;
        const char* span; // the line as shipped
        const char* notChecked;
    } beams[] = {
        {11, "L: [span]=7.000", "Openings not checked: the beam is not designed"},
        {16, "L: [span]=8.000", "Splice not checked: the beam is not designed"},
    };
    for (const auto& b : beams) {
        for (const char* span : spans) {
            SCOPED_TRACE(std::to_string(b.item) + " span \"" + span + "\"");
            const QByteArray bytes = SampleWithItemLines(
                b.item,
                {{QString::fromLatin1(b.span).left(3), QStringLiteral("L: [span]=") + QLatin1String(span)},
                 {QStringLiteral("lg [options]="), QStringLiteral("lg [options]=Loads/BM+SF/")}});
            ASSERT_FALSE(bytes.isEmpty());
            ASSERT_TRUE(read(bytes));
            TBaseItem* item = items.ItemId(b.item);
            ASSERT_NE(item, nullptr);
            const std::vector<PrintSheet> sheets = ItemPrintSheets(*item, 2 | 4 | 8 | 16 | 32);
            ASSERT_GE(sheets.size(), 4u);
            QStringList all;
            for (const PrintSheet& s : sheets)
                all << s.lines;
            EXPECT_TRUE(all.join(QChar('\n')).contains(QLatin1String(b.notChecked)));
            ExpectFiniteNumbers(all, span);
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            QPdfWriter writer(&pdf);
            writer.setResolution(150);
            std::vector<PagePlacement> placed;
            EXPECT_GE(PrintReportPages(writer, PrintSheetBlocks(sheets), PDFChartOps(), nullptr, &placed), 1);
            for (const PagePlacement& p : placed) {
                EXPECT_NE(p.kind, PagePlacement::Kind::Picture);
                EXPECT_NE(p.kind, PagePlacement::Kind::Diagram);
            }
        }
    }
}

// A beam's notes a script of 10 MB (one line of 5,000,000 terms) in a project somebody sent: the
// script is refused at once for its size, so reading the project and the refresh after it take
// about what the sample alone takes, and the memory they use grows by well under 100 MB over the
// file's own bytes. Measured in a child process; the figures are printed.
TEST_F(HostileProject, TenMegabyteNoteScriptIsRefusedAtOnceWhenTheProjectIsRead)
{
    QString text = DecodeCp1252(Bytes(kShipped));
    const qsizetype at = text.indexOf(QStringLiteral("{load notes}\r\n"));
    ASSERT_GT(at, 0);
    QString script = QStringLiteral("l/=var i: integer;\r\nl/=begin\r\nl/=i := 1");
    // "+1" repeated until the source, without the keys of its lines, is over 10,000,000 characters.
    script += QStringLiteral("+1").repeated((10'000'020 - script.size() + 1) / 2);
    script += QStringLiteral(";\r\nl/=end.\r\nln [notes format]=Pascal\r\n");
    text.insert(at + 14, script);
    const QByteArray bytes = EncodeCp1252(text).bytes;
    text.clear();
    script.clear();
    ASSERT_GT(bytes.size(), 10'000'000);

    const test::ChildRun run = test::RunInChild([&] {
        read(bytes);
        items.RefreshAll();
        for (int i = 0; i < items.ItemCount(); ++i)
            if (items.GetItem(i)
                    ->PrintLines.join(QChar('\n'))
                    .contains(QStringLiteral("script too long: 10,0")))
                return std::to_string(items.GetItem(i)->Id());
        return std::string("no report names the script's size");
    });
    ASSERT_TRUE(run.ran);
    std::printf("[ figures  ] project of %lld bytes with a 10 MB note script: read and refreshed in %.2f s, "
                "memory growth at its peak: heap %.1f MB, resident %.1f MB\n",
                static_cast<long long>(bytes.size()), run.seconds, run.heapGrowthKb / 1024.0,
                run.peakGrowthKb / 1024.0);
    EXPECT_EQ(run.result, "1") << "the first beam's report says why its script was not run";
    EXPECT_LT(run.seconds, 3.0 + 10.0); // the 3 s budget, and room for a loaded machine
    EXPECT_LT(run.growthKb(), 100 * 1024);
}

} // namespace
