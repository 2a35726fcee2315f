// A value that cannot be used in one item never rewrites what was entered, in that item or in the
// items that take its reactions. The shipped sample with beam 1's span emptied reads, fails beam 1
// with "Invalid span entered", fails beam 3 and column 7 (which take beam 1's reactions) with the
// reason, and saves every item block as it was written: the full UDLs stay full UDLs and every
// "#1R..." reference keeps its text. Once beam 1 has its span again the project prints what the
// sample prints. One read, one Apply or one recalculation tells each notice once.
#include "../steelbeam/SampleEditFixture.h"
#include "columns/BaseColumn.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnLoads.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "fakes/ShippedSample.h"
#include "fakes/TempHome.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "platform/Cp1252.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSession.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamSplice.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/StlBeam.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");
const QString kShippedSide = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE");
const QString kTool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");

QString Decoded(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
}

// The item blocks of a project text by item number: the lines from "Item n=" up to the next item
// or the end-of-file line.
QMap<int, QStringList> ItemBlocks(const QString& text)
{
    QMap<int, QStringList> blocks;
    int current = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("Item "))) {
            current = line.mid(5, line.indexOf(QLatin1Char('=')) - 5).toInt();
        } else if (line.startsWith(QStringLiteral("- END OF FILE"))) {
            current = 0;
        }
        if (current > 0)
            blocks[current] << line;
    }
    return blocks;
}

class KeptInput : public SampleEditProject
{
protected:
    void SetUp() override
    {
        startProgram();
        ASSERT_TRUE(dir.isValid());
    }
    // The text written as a project file `name` in the temporary folder, with the sample's side
    // file of embedded documents beside it; the path, or empty when it could not be written.
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(EncodeCp1252(text).bytes);
        f.close();
        const QString side = dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".OLE"));
        QFile::remove(side);
        if (!QFile::copy(kShippedSide, side))
            return {};
        return path;
    }
    // Reads the project as the program opens it: the lines, then every item refreshed in order.
    bool open(const QString& path)
    {
        session.FileName = path;
        return SampleEditProject::open(path);
    }
    TBaseStanchion* column(int n) const { return dynamic_cast<TBaseStanchion*>(items.ItemId(n)); }
    // What the item's window shows (a steel beam: its steel view).
    QStringList shownLines(int n) const
    {
        TBeam* b = beam(n);
        if (b && b->What() == whStlBeam)
            return b->StlBeam()->DispLines;
        return items.ItemId(n)->DispLines;
    }
    QString failMsg(int n) const
    {
        TBeam* b = beam(n);
        if (b && b->What() == whStlBeam)
            return b->StlBeam()->FailMsg(0);
        return dynamic_cast<TCalcItem*>(items.ItemId(n))->FailMsg(0);
    }
    // The last line the item's window shows, as plain text.
    QString closingLine(int n) const
    {
        QStringList lines = shownLines(n);
        if (lines.isEmpty())
            lines = items.ItemId(n)->PrintLines;
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (const QString t = MarkupToPlainText(lines.at(i)).trimmed(); !t.isEmpty())
                return t;
        return {};
    }
    // Every item's shown and printed lines, in list order.
    QStringList everyReport() const
    {
        QStringList all;
        for (int n = 1; n <= items.ItemCount(); ++n) {
            all << QStringLiteral("== %1").arg(n) << shownLines(n) << QStringLiteral("-- print")
                << items.ItemId(n)->PrintLines;
        }
        return all;
    }
    int shown(const QString& title) const
    {
        int k = 0;
        for (const auto& s : prompts.shown)
            k += s.title == title ? 1 : 0;
        return k;
    }
    // Prompts shown more than once (title and text), one line each.
    QStringList repeated() const
    {
        QMap<QString, int> seen;
        for (const auto& s : prompts.shown)
            ++seen[s.title + QLatin1Char('|') + s.text + QLatin1Char('|') + s.footer];
        QStringList twice;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > 1)
                twice << QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
        return twice;
    }
    // Runs the report tool; its standard output, or a failure. `exitCode`: 0 for a project read
    // whole, 3 where the read's warning names a value refused.
    static ::testing::AssertionResult runTool(const QStringList& args, QString& out, int exitCode = 0)
    {
        QProcess run;
        run.start(kTool, args);
        if (!run.waitForFinished(180000))
            return ::testing::AssertionFailure() << "the report tool did not finish";
        if (run.exitCode() != exitCode)
            return ::testing::AssertionFailure()
                   << "exit " << run.exitCode() << ": " << run.readAllStandardError().constData();
        out = QString::fromUtf8(run.readAllStandardOutput());
        return ::testing::AssertionSuccess();
    }
    QString emptySpanSample() const
    {
        return WithItemLine(Decoded(kShipped), 1, QStringLiteral("L: [span]=6.000"),
                            QStringLiteral("L: [span]="));
    }

    QTemporaryDir dir;
};

// Read with beam 1's span empty: beam 1 is refused as a typed "-3" is, beams 3 and column 7 fail
// naming the reactions they wait for, and saving writes every item block as it was read.
TEST_F(KeptInput, EmptySpanKeepsEveryLoadAndReferenceAsWritten)
{
    const QString text = emptySpanSample();
    ASSERT_FALSE(text.isEmpty());
    const QString path = write(QStringLiteral("empty-span.vt7"), text);
    ASSERT_TRUE(open(path));

    EXPECT_EQ(failMsg(1), QStringLiteral("Member fails: Span \"\" is empty (allowed: 0 to 1000 m)"));
    EXPECT_TRUE(std::isnan(beam(1)->Loads().Span()));
    EXPECT_EQ(
        failMsg(3),
        QStringLiteral("Member fails: Load 1 (Beam 1 R2): reaction #1R2D not available: item 1 is not "
                       "designed; Load 2 (Beam 1 R2): reaction #1R2L not available: item 1 is not designed"));
    EXPECT_EQ(
        failMsg(7),
        QStringLiteral("Member fails: Load 3 (Beam Grid A R1): reaction #1R1D not available: item 1 is "
                       "not designed; Load 4 (Beam Grid A R1): reaction #1R1L not available: item 1 is not "
                       "designed"));
    for (int n : {1, 3, 7})
        EXPECT_TRUE(items.ItemId(n)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << n;
    // The column's report names each reaction it waits for.
    const QStringList col = column(7)->DispLines;
    EXPECT_TRUE(
        col.contains(QStringLiteral("<e>Load 3: reaction #1R1D not available: item 1 is not designed<->")))
        << qPrintable(col.join('\n'));
    // The texts in the items are as written.
    EXPECT_EQ(beam(3)->Loads().Load(0)->Ld1XP(), QStringLiteral("#1R2D"));
    EXPECT_EQ(beam(3)->Loads().Load(1)->Ld1XP(), QStringLiteral("#1R2L"));
    EXPECT_EQ(column(7)->Loads->At(2)->LoadXP(), QStringLiteral("#1R1D"));
    EXPECT_EQ(column(7)->Loads->At(3)->LoadXP(), QStringLiteral("#1R1L"));
    EXPECT_EQ(beam(1)->Loads().Load(0)->TypChar(), QLatin1Char('U'));

    // The span refused is told once: in the read's warning, which lists every value refused on
    // reading (the beam's sheet says it too); the beam adds no notice of its own. No item waiting
    // on beam 1 raises a box of its own.
    EXPECT_TRUE(repeated().isEmpty()) << qPrintable(repeated().join('\n'));
    EXPECT_EQ(shown(QStringLiteral("Point load data error")), 0);
    EXPECT_EQ(shown(QStringLiteral("B/F load data error")), 0);
    int spanNotices = 0, readWarnings = 0;
    for (const auto& s : prompts.shown) {
        spanNotices += s.text.contains(QStringLiteral("the span is empty")) ? 1 : 0;
        readWarnings += s.text.contains(QStringLiteral("does not hold every line of its items")) ? 1 : 0;
    }
    EXPECT_EQ(spanNotices, 1);
    EXPECT_EQ(readWarnings, 1);

    // Saved by the project writer: every item block line for line as read.
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    const QMap<int, QStringList> before = ItemBlocks(text);
    const QMap<int, QStringList> after = ItemBlocks(Decoded(saved));
    ASSERT_EQ(after.keys(), before.keys());
    for (int n : before.keys())
        EXPECT_EQ(after.value(n), before.value(n)) << "item " << n;
    EXPECT_FALSE(Decoded(saved).contains(QStringLiteral("? #"))) << "a reference was marked";
}

// Values that leave an item unable to be worked out, each read and saved: the items named in
// `kept` (0: every item) are written back line for line as read, and the item fails with the
// reason.
struct UnusableCase {
    const char* what;
    int item;
    const char* from;
    const char* to;
    const char* reason; // in the item's fail message
    std::vector<int> kept;
    int follower;               // an item that takes its reaction or section
    const char* followerReason; // in the follower's closing line
};

const UnusableCase kUnusable[] = {
    {"negative span of a loads-only beam",
     1,
     "L: [span]=6.000",
     "L: [span]=-3",
     "is outside 0 to 1000 m",
     {0},
     7,
     "reaction #1R1D not available: item 1 is not designed"},
    // A span of 0 is a cantilever: its full-span UDLs have no length on it and fail, kept as UDLs.
    {"span 0 of a loads-only beam",
     1,
     "L: [span]=6.000",
     "L: [span]=0.000",
     "enter a UDL on a cantilever as a part UDL",
     {0},
     3,
     "reaction #1R2D not available: item 1 is not designed"},
    // A design beam with a right cantilever, its own weight and a point load at the tip; the fin
    // plate connection 9 takes its reaction and section.
    {"empty span of a steel design beam",
     5,
     "L: [span]=6.000",
     "L: [span]=",
     "is empty (allowed: 0 to 1000 m)",
     {0},
     9,
     "Member fails: Supported beam: item 5 is not designed"},
    // No section suits (widths up to 1 mm): the connection keeps its link to the beam and the
    // section it last took (the beam's own weight is the program's, from its section).
    {"steel design beam that finds no section",
     5,
     "b\u00F3 [max width]=500",
     "b\u00F3 [max width]=1",
     "No suitable section",
     {9},
     9,
     "Member fails: Supported beam: item 5 has no section"},
};

class UnusableInput : public KeptInput, public ::testing::WithParamInterface<UnusableCase>
{
};

TEST_P(UnusableInput, ItemFailsAndNothingIsRewritten)
{
    const UnusableCase& c = GetParam();
    const QString text =
        WithItemLine(Decoded(kShipped), c.item, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
    ASSERT_FALSE(text.isEmpty()) << c.what;
    ASSERT_TRUE(open(write(QStringLiteral("case.vt7"), text))) << c.what;
    EXPECT_TRUE(failMsg(c.item).contains(QString::fromUtf8(c.reason), Qt::CaseInsensitive))
        << c.what << ": " << qPrintable(failMsg(c.item));
    EXPECT_TRUE(repeated().isEmpty()) << c.what << ": " << qPrintable(repeated().join('\n'));
    EXPECT_TRUE(items.ItemId(c.follower)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << c.what;
    EXPECT_TRUE(closingLine(c.follower).contains(QString::fromUtf8(c.followerReason)))
        << c.what << ": " << qPrintable(closingLine(c.follower));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    const QMap<int, QStringList> before = ItemBlocks(text);
    const QMap<int, QStringList> after = ItemBlocks(Decoded(saved));
    ASSERT_EQ(after.keys(), before.keys()) << c.what;
    const QList<int> kept =
        c.kept == std::vector<int>{0} ? before.keys() : QList<int>(c.kept.begin(), c.kept.end());
    for (int n : kept)
        EXPECT_EQ(after.value(n), before.value(n)) << c.what << ": item " << n;
}

INSTANTIATE_TEST_SUITE_P(SpansAndSections, UnusableInput, ::testing::ValuesIn(kUnusable));

// A file written before references were kept as entered may carry them marked "? ": such a text
// reads as it always did (not looked up, the item failing until it is corrected) and is written
// back as read.
TEST_F(KeptInput, OlderMarkedReferencesReadAsBefore)
{
    QString text = WithItemLine(Decoded(kShipped), 3, QStringLiteral("ld1w1 [load]=#1R2D"),
                                QStringLiteral("ld1w1 [load]=? #1R2D"));
    text = WithItemLine(text, 7, QStringLiteral("ald [dead]=#1R1D"), QStringLiteral("ald [dead]=? #1R1D"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(open(write(QStringLiteral("older.vt7"), text)));
    EXPECT_EQ(failMsg(3),
              QStringLiteral("Member fails: Load 1 (Beam 1 R2): value marked \"?\" is not read: correct it"));
    EXPECT_EQ(failMsg(7), QStringLiteral("Member fails: Load 3 (Beam Grid A R1) \"#1R1D\": brought-forward "
                                         "reaction not available"));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    const QMap<int, QStringList> after = ItemBlocks(Decoded(saved));
    EXPECT_EQ(after.value(3), ItemBlocks(text).value(3));
    EXPECT_EQ(after.value(7), ItemBlocks(text).value(7));
}

// The same through the report tool: read and saved with the span empty, then the span put back in
// the saved file, the project prints exactly what the sample prints.
TEST_F(KeptInput, SpanPutBackPrintsWhatTheSamplePrints)
{
    const QString sample = write(QStringLiteral("sample.vt7"), Decoded(kShipped));
    const QString emptied = write(QStringLiteral("emptied.vt7"), emptySpanSample());
    ASSERT_FALSE(sample.isEmpty());
    ASSERT_FALSE(emptied.isEmpty());
    QString expected, ignored, mendedOut;
    ASSERT_TRUE(runTool({sample}, expected));
    const QString resaved = dir.filePath(QStringLiteral("resaved.vt7"));
    // The empty span is named in the read's warning: exit 3.
    ASSERT_TRUE(runTool({emptied, QStringLiteral("--save"), resaved}, ignored, 3));
    EXPECT_TRUE(ignored.contains(QStringLiteral("reaction #1R1D not available: item 1 is not designed")));
    const QMap<int, QStringList> resavedBlocks = ItemBlocks(Decoded(resaved));
    const QMap<int, QStringList> emptiedBlocks = ItemBlocks(emptySpanSample());
    for (int n : emptiedBlocks.keys())
        EXPECT_EQ(resavedBlocks.value(n), emptiedBlocks.value(n)) << "item " << n;

    const QString mended = write(QStringLiteral("mended.vt7"),
                                 WithItemLine(Decoded(resaved), 1, QStringLiteral("L: [span]=\r\n"),
                                              QStringLiteral("L: [span]=6.000\r\n")));
    ASSERT_FALSE(mended.isEmpty());
    ASSERT_TRUE(runTool({mended}, mendedOut));
    EXPECT_EQ(mendedOut, expected);
}

// In the program: the span given back to beam 1 (as its editor's Apply gives it) makes every item
// what it is in the sample, reports and all.
TEST_F(KeptInput, SpanGivenBackMendsTheItemsThatWaited)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    const QStringList expected = everyReport();
    ASSERT_TRUE(open(write(QStringLiteral("emptied.vt7"), emptySpanSample())));
    ASSERT_TRUE(failMsg(7).contains(QStringLiteral("item 1 is not designed")));
    SendToMain(Msg::wmSetBeamSpan, 1, FloatResult(6.0f));
    SendToMain(Msg::wmItemChanged, 1);
    EXPECT_EQ(everyReport(), expected);
    for (int n = 1; n <= items.ItemCount(); ++n)
        EXPECT_FALSE(items.ItemId(n)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << n;
}

// The chain: beam 1 made undesignable, column 7 fails with the reason and keeps its texts; beam 1
// mended, column 7 designs again with the same figures as before.
TEST_F(KeptInput, ColumnWaitsForBeamAndDesignsAgainWhenItIsMended)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    const QStringList shownBefore = column(7)->DispLines;
    const QStringList printBefore = column(7)->PrintLines;
    const float loadBefore = column(7)->TotLoadUnf();
    ASSERT_GT(loadBefore, 240.0f); // 150 + 90 from above and beam 1's R1

    TCustomBeamLoad* floorDead = beam(1)->Loads().Load(0);
    ASSERT_EQ(floorDead->LdName(), QStringLiteral("Floor dead"));
    floorDead->SetLd1XP(QStringLiteral("abc"));
    prompts.shown.clear();
    SendToMain(Msg::wmItemChanged, 1);
    EXPECT_EQ(failMsg(1),
              QStringLiteral("Member fails: Load 1 (Floor dead): invalid load expression: not a number"));
    EXPECT_EQ(
        failMsg(7),
        QStringLiteral("Member fails: Load 3 (Beam Grid A R1): reaction #1R1D not available: item 1 is "
                       "not designed; Load 4 (Beam Grid A R1): reaction #1R1L not available: item 1 is not "
                       "designed"));
    EXPECT_TRUE(column(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    EXPECT_EQ(column(7)->Loads->At(2)->LoadXP(), QStringLiteral("#1R1D"));
    EXPECT_EQ(column(7)->Loads->At(3)->LoadXP(), QStringLiteral("#1R1L"));
    EXPECT_EQ(shown(QStringLiteral("B/F load data error")), 0);
    EXPECT_TRUE(repeated().isEmpty()) << qPrintable(repeated().join('\n'));
    // Saved meanwhile, the column's references are written as entered.
    const QString saved = dir.filePath(QStringLiteral("waiting.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    const QStringList colBlock = ItemBlocks(Decoded(saved)).value(7);
    EXPECT_TRUE(colBlock.contains(QStringLiteral("ald [dead]=#1R1D")));
    EXPECT_TRUE(colBlock.contains(QStringLiteral("all [live]=#1R1L")));

    floorDead = beam(1)->Loads().Load(0);
    floorDead->SetLd1XP(QStringLiteral("10"));
    SendToMain(Msg::wmItemChanged, 1);
    EXPECT_EQ(failMsg(7), QString());
    EXPECT_FLOAT_EQ(column(7)->TotLoadUnf(), loadBefore);
    EXPECT_EQ(column(7)->DispLines, shownBefore);
    EXPECT_EQ(column(7)->PrintLines, printBefore);
}

// A designed column stopped by a brought-forward reaction that is not available shows the section
// a fresh read of the saved project shows (its lines name no section), not the heavier one its
// earlier design at 8 m chose.
TEST_F(KeptInput, WaitingColumnShowsTheSectionItsSavedFileReadsBackWith)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    column(7)->Loads->SetLengthm(8.0f);
    SendToMain(Msg::wmItemChanged, 7);
    ASSERT_EQ(failMsg(7), QString());
    const QString designedAt8m = column(7)->GetSection()->Name();
    ASSERT_NE(designedAt8m, QStringLiteral("152x152x30 UC"));

    beam(1)->Loads().Load(0)->SetLd1XP(QStringLiteral("abc"));
    SendToMain(Msg::wmItemChanged, 1);
    ASSERT_TRUE(failMsg(7).contains(QStringLiteral("item 1 is not designed")));
    const auto seen = [this] {
        return QStringList{column(7)->GetSection() ? column(7)->GetSection()->Name() : QString(),
                           column(7)->PrjMgrLine(), column(7)->GetCaption(), failMsg(7)} +
               column(7)->DispLines + column(7)->PrintLines;
    };
    const QStringList edited = seen();
    EXPECT_NE(edited.first(), designedAt8m);

    const QString saved = dir.filePath(QStringLiteral("waiting.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    ASSERT_TRUE(open(saved));
    EXPECT_EQ(seen(), edited);
}

// One Apply tells each notice once: a 60 m span on the design beam 5 finds no section, and its
// box is shown once although the Apply works the beam out several times (its own refresh, the
// chain from it, the whole project).
TEST_F(KeptInput, OneApplyShowsEachNoticeOnce)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(5));
    model.ShowPage(bpLoads);
    model.Loads().Span = QStringLiteral("60");
    model.SetChanged(bpLoads, true);
    prompts.shown.clear();
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(shown(QStringLiteral("No suitable section found")), 1);
    EXPECT_TRUE(repeated().isEmpty()) << qPrintable(repeated().join('\n'));
    EXPECT_TRUE(failMsg(5).contains(QStringLiteral("No suitable section"), Qt::CaseInsensitive))
        << qPrintable(failMsg(5));
}

// A span typed as 0 makes beam 1 the cantilever it then is: its full-span UDLs have no length on
// it, so they fail and say so once, but stay the UDLs they were; with the span typed back the
// project is the sample again.
TEST_F(KeptInput, ZeroSpanKeepsTheUdlsAndTellsOnce)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    const QStringList expected = everyReport();
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(1));
    model.Loads().Span = QStringLiteral("0");
    model.SetChanged(bpLoads, true);
    prompts.shown.clear();
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(shown(QStringLiteral("Please enter UDL on cantilever as a part UDL")), 1);
    EXPECT_TRUE(repeated().isEmpty()) << qPrintable(repeated().join('\n'));
    EXPECT_EQ(failMsg(1),
              QStringLiteral("Member fails: Load 1 (Floor dead): enter a UDL on a cantilever as a part "
                             "UDL; Load 2 (Floor live): enter a UDL on a cantilever as a part UDL"));
    EXPECT_TRUE(failMsg(3).contains(QStringLiteral("reaction #1R2D not available: item 1 is not designed")));
    EXPECT_TRUE(failMsg(7).contains(QStringLiteral("reaction #1R1D not available: item 1 is not designed")));
    const TLoadGrid& g = model.Loads().Grid;
    for (int r : {1, 2}) {
        EXPECT_EQ(g.Cell(1, r), QStringLiteral("U")) << r;
        EXPECT_EQ(g.Cell(5, r), QStringLiteral("0")) << r;
        EXPECT_EQ(g.Cell(7, r), QStringLiteral("L")) << r;
    }
    EXPECT_EQ(g.Cell(4, 1), QStringLiteral("10"));

    model.Loads().Span = QStringLiteral("6");
    model.SetChanged(bpLoads, true);
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(everyReport(), expected);
}

// Beam 1's loads with a header of a kind the writer never writes between its two loads. The
// header and its lines were dropped, and the live load's lines were then refused as another
// load's: saved, beam 1 held one load of 0 "ld1UL" and both floor loads were gone. Now the
// header is kept with its lines, the loads on either side read as themselves, the beam and the
// items taking its reactions are not designed, and the program and the report tool's --save give
// beam 1's block back line for line as read.
TEST_F(KeptInput, LoadHeaderThatCannotBeReadIsSavedBetweenItsNeighboursAsRead)
{
    const QString text = WithItemLine(
        Decoded(kShipped), 1,
        QStringLiteral("ld2UL [new load]\r\nld2de [load desc]=Floor live\r\nld2w1 [load]=5"),
        QStringLiteral("ld2QD [new load]\r\nld2de [load desc]=Partitions\r\nld2w1 [load]=1.5\r\n\r\n"
                       "ld3UL [new load]\r\nld3de [load desc]=Floor live\r\nld3w1 [load]=5"));
    ASSERT_FALSE(text.isEmpty());
    const QString path = write(QStringLiteral("kind.vt7"), text);
    ASSERT_TRUE(open(path));
    TBeamLoadList& loads = beam(1)->Loads();
    ASSERT_EQ(loads.Count(), 2);
    EXPECT_EQ(loads.Load(0)->LdName(), QStringLiteral("Floor dead"));
    EXPECT_EQ(loads.Load(0)->Ld1XP(), QStringLiteral("10"));
    EXPECT_EQ(loads.Load(1)->LdName(), QStringLiteral("Floor live"));
    EXPECT_EQ(loads.Load(1)->Ld1XP(), QStringLiteral("5"));
    EXPECT_EQ(loads.Load(1)->Dur(), duLive);
    EXPECT_EQ(failMsg(1), QStringLiteral("Member fails: Load line \"ld2QD [new load]\": load kind \"Q\" is "
                                         "none of U, R, V, P"));
    EXPECT_TRUE(failMsg(3).contains(QStringLiteral("reaction #1R2D not available: item 1 is not designed")));
    EXPECT_TRUE(failMsg(7).contains(QStringLiteral("reaction #1R1D not available: item 1 is not designed")));

    const QStringList asRead = ItemBlocks(text).value(1);
    ASSERT_FALSE(asRead.isEmpty());
    const QString saved = dir.filePath(QStringLiteral("kind-saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    EXPECT_EQ(ItemBlocks(Decoded(saved)).value(1), asRead);
    const QString toolSaved = dir.filePath(QStringLiteral("kind-tool.vt7"));
    QString out;
    ASSERT_TRUE(runTool(
        {path, QStringLiteral("--item"), QStringLiteral("1"), QStringLiteral("--save"), toolSaved}, out));
    EXPECT_TRUE(
        out.contains(QStringLiteral("Load line \"ld2QD [new load]\": cannot be read - load kind \"Q\" "
                                    "is none of U, R, V, P")))
        << qPrintable(out);
    EXPECT_EQ(ItemBlocks(Decoded(toolSaved)).value(1), asRead);

    // The loads page applied replaces the kept lines with the loads it shows, and says so once:
    // the beam is designed again and is saved without them.
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(1));
    model.SetChanged(bpLoads, true);
    prompts.shown.clear();
    ASSERT_TRUE(model.Apply());
    int told = 0;
    for (const auto& p : prompts.shown)
        told += p.text == QStringLiteral("3 load line(s) of the project file that could not be read are "
                                         "replaced by the loads entered.")
                    ? 1
                    : 0;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(beam(1)->Loads().KeptLines().empty());
    EXPECT_TRUE(failMsg(1).isEmpty()) << qPrintable(failMsg(1));
    ASSERT_TRUE(items.SaveFile(saved));
    EXPECT_FALSE(Decoded(saved).contains(QStringLiteral("ld2QD")));
}

// Steel beam 4 works out its own weight ("lg [options]=OW"). With its own-weight header refused
// ("ld1QD [ow load]") the beam is not analysed, and the recalculation added an own-weight load of
// its own (0.1 kN/m) beside the kept lines: the save wrote it, and with the header mended the beam
// had two own weights. Nothing is added now: the block is saved as read.
TEST_F(KeptInput, RefusedOwnWeightHeaderAddsNoOwnWeightOfItsOwn)
{
    const QString text = WithItemLine(Decoded(kShipped), 4, QStringLiteral("ld1UD [ow load]"),
                                      QStringLiteral("ld1QD [ow load]"));
    ASSERT_FALSE(text.isEmpty());
    const QString path = write(QStringLiteral("ow.vt7"), text);
    ASSERT_TRUE(open(path));
    ASSERT_TRUE(beam(4)->GetAutoOW());
    TBeamLoadList& loads = beam(4)->Loads();
    EXPECT_EQ(loads.Count(), 2) << "floor dead and floor live only";
    EXPECT_EQ(loads.OWLoad(false), nullptr);
    EXPECT_TRUE(failMsg(4).contains(QStringLiteral("ld1QD [ow load]"))) << qPrintable(failMsg(4));

    const QStringList asRead = ItemBlocks(text).value(4);
    ASSERT_FALSE(asRead.isEmpty());
    const QString saved = dir.filePath(QStringLiteral("ow-saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    EXPECT_EQ(ItemBlocks(Decoded(saved)).value(4), asRead);

    // Mended, the beam has the one own weight the file gives.
    const QString mended =
        Decoded(saved).replace(QStringLiteral("ld1QD [ow load]"), QStringLiteral("ld1UD [ow load]"));
    ASSERT_TRUE(open(write(QStringLiteral("ow-mended.vt7"), mended)));
    int ownWeights = 0;
    for (int i = 0; i < beam(4)->Loads().Count(); ++i)
        ownWeights += beam(4)->Loads().Load(i)->GetIsOWLoad() ? 1 : 0;
    EXPECT_EQ(ownWeights, 1);
    EXPECT_TRUE(failMsg(4).isEmpty()) << qPrintable(failMsg(4));
}

// A section named in the file that the section tables do not hold (withdrawn, or from other
// tables) was replaced by a stand-in section (a beam by 305x165x40 UB, a column by the default
// column section, a connection's support and a splice by 305x165x46 UB) that was then checked and
// printed as the engineer's and written into the file on save. Now the item is not designed, says
// which section and why, names no stand-in anywhere, and the save writes the name back as read.
TEST_F(KeptInput, SectionNotInTheTablesIsKeptAsReadAndNothingStandsInForIt)
{
    struct Row {
        const char* what;
        int item;
        const char* from;
        const char* to;
        const char* field; // as the report names it
        const char* name;  // the section as read
        const char* standIn;
    };
    const Row rows[] = {
        {"beam checking its section", 4, "bn [use section]=457x191x67 UB", "bn [use section]=457x191x68 UB",
         "section", "457x191x68 UB", "305 x 165 x 40"},
        {"column checking its section", 7, "ao [sel min weight]=1",
         "ao [check]=0\r\nan [user size]=152x152x31 UC", "section", "152x152x31 UC", "Use "},
        {"connection's support", 10, "fu2 [support]=533x210x92 UB", "fu2 [support]=533x210x93 UB",
         "support section", "533x210x93 UB", "305x165x46"},
        {"stand-alone splice", 14, "cns [Section name]=305x165x40 UB", "cns [Section name]=305x165x41 UB",
         "section", "305x165x41 UB", "305x165x46"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString text =
            WithItemLine(Decoded(kShipped), r.item, QString::fromLatin1(r.from), QString::fromLatin1(r.to));
        ASSERT_FALSE(text.isEmpty());
        ASSERT_TRUE(open(write(QStringLiteral("section.vt7"), text)));
        TBaseItem* item = items.ItemId(r.item);
        ASSERT_NE(item, nullptr);
        const QString reason =
            QStringLiteral("the %1 \"%2\"").arg(QString::fromLatin1(r.field), QString::fromLatin1(r.name));
        TBeam* b = beam(r.item);
        const QStringList printed = b ? b->StlBeam()->PrintLines : item->PrintLines;
        const QString report = MarkupLinesToPlainText(printed).join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(QStringLiteral("Input cannot be read: ") + reason)) << qPrintable(report);
        EXPECT_TRUE(report.contains(QStringLiteral("is not in the section tables"))) << qPrintable(report);
        EXPECT_FALSE(report.contains(QString::fromLatin1(r.standIn))) << qPrintable(report);
        EXPECT_TRUE(report.contains(QStringLiteral("Member fails: ")));
        if (r.item != 10) { // a connection's caption names no section
            EXPECT_TRUE(failMsg(r.item).contains(QStringLiteral("is not in the section tables")))
                << qPrintable(failMsg(r.item));
            const QString caption = b ? b->StlBeam()->GetCaption() : item->GetCaption();
            EXPECT_TRUE(caption.contains(QStringLiteral("Not designed"), Qt::CaseInsensitive))
                << qPrintable(caption);
            EXPECT_TRUE(item->PrjMgrLine().contains(QStringLiteral("Not designed")))
                << qPrintable(item->PrjMgrLine());
        }

        const QString saved = dir.filePath(QStringLiteral("section-saved.vt7"));
        ASSERT_TRUE(items.SaveFile(saved));
        EXPECT_EQ(ItemBlocks(Decoded(saved)).value(r.item), ItemBlocks(text).value(r.item));
    }
}

// The editors show such a section as read and never apply the stand-in in its place: the beam's
// steel page refuses Apply while it is to be checked, and applies once the beam chooses its own
// section; the column editor keeps it refused until the column chooses its own.
TEST_F(KeptInput, ASectionNotInTheTablesIsNeverAppliedAsTheStandIn)
{
    QString text = WithItemLine(Decoded(kShipped), 4, QStringLiteral("bn [use section]=457x191x67 UB"),
                                QStringLiteral("bn [use section]=457x191x68 UB"));
    text = WithItemLine(text, 7, QStringLiteral("ao [sel min weight]=1"),
                        QStringLiteral("ao [check]=0\r\nan [user size]=152x152x31 UC"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(open(write(QStringLiteral("editors.vt7"), text)));

    BeamEditModel beamEd;
    ASSERT_TRUE(beamEd.SetItemId(4));
    EXPECT_EQ(beamEd.Steel().SectionName, QStringLiteral("457x191x68 UB"));
    EXPECT_TRUE(beamEd.Steel().SectionRefused);
    beamEd.ShowPage(bpSteel);
    beamEd.SetChanged(bpSteel, true);
    EXPECT_FALSE(beamEd.Apply()) << "the stand-in would be checked";
    EXPECT_EQ(beamEd.LastRefusal().key, QStringLiteral("Section"));
    EXPECT_TRUE(failMsg(4).contains(QStringLiteral("is not in the section tables")));
    beamEd.Steel().Consider = TStlOrder::soWeight;
    ASSERT_TRUE(beamEd.Apply());
    EXPECT_TRUE(failMsg(4).isEmpty()) << qPrintable(failMsg(4));

    ColumnEditModel colEd;
    ASSERT_TRUE(colEd.SetItemId(7));
    colEd.SetChanged();
    colEd.Apply();
    EXPECT_TRUE(failMsg(7).contains(QStringLiteral("is not in the section tables")))
        << qPrintable(failMsg(7));
    colEd.Fields().Order = TStlOrder::soWeight;
    colEd.SetChanged();
    ASSERT_TRUE(colEd.Apply());
    EXPECT_FALSE(failMsg(7).contains(QStringLiteral("is not in the section tables")))
        << qPrintable(failMsg(7));
    EXPECT_NE(column(7)->GetStlSecName(), QStringLiteral("Not designed"));
}

// Beam 1's dead load with a lower-case kind ("ld1dD"): it was taken for a stray value line and
// dropped with its lines, so the trimmer (item 3) and the column (item 7) were designed without
// it, the column for 240 kN instead of 285 (a lighter section). Now beam 1 is not designed naming
// the line, items 3 and 7 wait for it, the load is saved with its lines, and once the header says
// "U" the column takes the whole load again. Hand figures: beam 1, 6 m, dead 10 kN/m and live
// 5 kN/m: R1 = 30 kN dead and 15 kN live; the column: 150 + 30 = 180 kN dead, 90 + 15 = 105 kN
// live, 285 kN unfactored, 1.4 x 180 + 1.6 x 105 = 420 kN factored.
TEST_F(KeptInput, LowerCaseLoadKindIsKeptAndTheColumnTakesTheLoadOnceMended)
{
    const QString text = WithItemLine(Decoded(kShipped), 1, QStringLiteral("ld1UD [new load]"),
                                      QStringLiteral("ld1dD [new load]"));
    const QString path = write(QStringLiteral("lower.vt7"), text);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(failMsg(1), QStringLiteral("Member fails: Load line \"ld1dD [new load]\": load kind \"d\" is "
                                         "none of U, R, V, P"));
    EXPECT_TRUE(failMsg(3).contains(QStringLiteral("reaction #1R2D not available: item 1 is not designed")));
    EXPECT_TRUE(failMsg(7).contains(QStringLiteral("reaction #1R1D not available: item 1 is not designed")));
    EXPECT_FALSE(closingLine(7).contains(QStringLiteral(" OK"))) << qPrintable(closingLine(7));

    const QString saved = dir.filePath(QStringLiteral("lower-tool.vt7"));
    QString out;
    ASSERT_TRUE(
        runTool({path, QStringLiteral("--item"), QStringLiteral("7"), QStringLiteral("--save"), saved}, out));
    const QString savedText = Decoded(saved);
    EXPECT_EQ(ItemBlocks(savedText).value(1), ItemBlocks(text).value(1));

    QString mended = savedText;
    mended.replace(QStringLiteral("ld1dD [new load]"), QStringLiteral("ld1UD [new load]"));
    ASSERT_TRUE(open(write(QStringLiteral("mended.vt7"), mended)));
    ASSERT_NE(column(7), nullptr);
    EXPECT_FLOAT_EQ(column(7)->TotDeadUnf(), 180.0f);
    EXPECT_FLOAT_EQ(column(7)->TotLiveUnf(), 105.0f);
    EXPECT_FLOAT_EQ(column(7)->TotLoadUnf(), 285.0f);
    EXPECT_FLOAT_EQ(column(7)->TotLoadFact(), 420.0f);
    EXPECT_TRUE(failMsg(7).isEmpty()) << qPrintable(failMsg(7));
}

// A duration "T" (total) in a load header, which older files hold and the file format's own
// example uses, was refused and the beam not analysed. It is read as live, as every duration but
// dead is: beam 1 reads as the sample does, and is saved with the live letter.
TEST_F(KeptInput, TotalDurationReadsAsLive)
{
    ASSERT_TRUE(open(write(QStringLiteral("sample.vt7"), Decoded(kShipped))));
    const QStringList expected = everyReport();
    const QString path = write(QStringLiteral("total.vt7"),
                               WithItemLine(Decoded(kShipped), 1, QStringLiteral("ld2UL [new load]"),
                                            QStringLiteral("ld2UT [new load]")));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(everyReport(), expected);
    const QString saved = dir.filePath(QStringLiteral("total-saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    EXPECT_EQ(ItemBlocks(Decoded(saved)).value(1), ItemBlocks(Decoded(kShipped)).value(1));
}

// A beam's first splice position of 0 was taken as no splice: the splice at 5.5 m was never
// checked, the beam printed no splice sheet and no word, and saving dropped its 13 splice lines.
// Now the position is refused by name, the beam is not designed, and every splice line is saved.
TEST_F(KeptInput, FirstSplicePositionZeroKeepsTheSplice)
{
    const QString text = WithItemLine(Decoded(kShipped), 16, QStringLiteral("cx1 [Splice position]=2.500"),
                                      QStringLiteral("cx1 [Splice position]=0"));
    const QString path = write(QStringLiteral("splice.vt7"), text);
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(failMsg(16).contains(QStringLiteral("splice 1 position \"0\" is 0")))
        << qPrintable(failMsg(16));
    const QString saved = dir.filePath(QStringLiteral("splice-saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    const QStringList asRead = ItemBlocks(text).value(16);
    EXPECT_EQ(asRead.filter(QRegularExpression(QStringLiteral("^c"))).size(), 13);
    EXPECT_EQ(ItemBlocks(Decoded(saved)).value(16).join(QLatin1Char('\n')), asRead.join(QLatin1Char('\n')));
}

} // namespace
