// An item whose stored input cannot be read is never reported as passing: the shipped sample with
// one value of one item made unreadable reads, recalculates, and reports that item failing with
// the reason ("!!! " in its caption and project-manager line, "Member fails: " + the reason as the
// closing line, no capacity checked), and the items taking reactions from it fail in turn. The
// notices of one read are told once per item and problem.
#include "SampleReadFixture.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "fakes/ShippedSample.h"
#include "loads/BMSFDiag.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "loads/LoadDiag.h"
#include "platform/Cp1252.h"
#include "project/CalcItem.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");

QString ReadSample()
{
    return ReadShippedSample();
}

class UnreadInput : public SampleReadTest
{
protected:
    // The sample with one line of item n changed, read as the program opens it; false when the
    // line is not in the sample or the file does not read.
    bool readSampleWith(int n, const char* from, const char* to)
    {
        const QString text =
            WithItemLine(ReadSample(), n, QString::fromLatin1(from), QString::fromLatin1(to));
        return !text.isEmpty() && !readText(text).isEmpty();
    }
    // Item n's caption and project-manager line carry the failing mark.
    void expectMarkedFailing(int n, const char* what)
    {
        EXPECT_TRUE(caption(n).startsWith(QStringLiteral("!!! "))) << what << ": " << qPrintable(caption(n));
        EXPECT_TRUE(item(n)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
            << what << ": item " << n << " " << qPrintable(item(n)->PrjMgrLine());
    }
    // The sample read with item n's line `from` changed to `to`: the item is marked failing and its
    // report, given in `lines`, closes with a line that starts with `failLine`.
    void readFailing(int n, const char* from, const char* to, const char* failLine, const char* what,
                     QStringList& lines)
    {
        ASSERT_TRUE(readSampleWith(n, from, to)) << what;
        expectMarkedFailing(n, what);
        lines = report(n);
        ASSERT_FALSE(lines.isEmpty()) << what;
        EXPECT_TRUE(lines.last().startsWith(QString::fromUtf8(failLine)))
            << what << ": " << qPrintable(lines.last());
    }
    // Saved again, the project holds the line as it was read: nothing is lost.
    void expectSavedAsRead(const char* line)
    {
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        ASSERT_TRUE(items.SaveFile(saved));
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(QByteArray(line) + "\r\n")) << line;
    }
    TBaseItem* item(int n) { return items.ItemId(n); }
    // The caption the item's own window shows (a steel beam: its steel view's).
    QString caption(int n)
    {
        auto* b = dynamic_cast<TBeam*>(item(n));
        if (b && b->What() == whStlBeam)
            return b->StlBeam()->GetCaption();
        return item(n)->GetCaption();
    }
    // The report lines in plain text (a steel beam: its steel calculation's).
    QStringList report(int n)
    {
        auto* b = dynamic_cast<TBeam*>(item(n));
        QStringList lines = b && b->What() == whStlBeam ? b->StlBeam()->DispLines : item(n)->DispLines;
        if (lines.isEmpty()) // a splice's window shows its print lines
            lines = item(n)->PrintLines;
        QStringList plain;
        for (const QString& l : lines)
            plain << MarkupToPlainText(l).trimmed();
        plain.removeAll(QString());
        return plain;
    }
    int shownWithTitle(const QString& title) const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += (s.title == title ||
                  (s.kind == RecordingPrompts::Shown::Task && s.expandedText.contains(title)))
                     ? 1
                     : 0;
        return n;
    }
};

// The sample as shipped reads whole: no item fails for its input.
TEST_F(UnreadInput, ShippedSampleHasNoUnreadInput)
{
    ASSERT_FALSE(readText(ReadSample()).isEmpty());
    for (int n = 1; n <= items.ItemCount(); ++n) {
        EXPECT_FALSE(caption(n).startsWith(QStringLiteral("!!! "))) << n << qPrintable(caption(n));
        EXPECT_FALSE(items.ItemId(n)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << n;
    }
}

struct UnreadCase {
    const char* what;
    int item;                   // the item whose line is changed
    const char* from;           // the line as shipped
    const char* to;             // the line made unreadable
    const char* failLine;       // the item's closing line
    std::vector<int> followers; // later items that take its reactions and fail in turn
};

// Each row names the item kind and the field; the closing line is the reason as the item states it.
const UnreadCase kCases[] = {
    {"loads-only beam, load value not an expression",
     1,
     "ld2w1 [load]=5",
     "ld2w1 [load]=abc",
     "Member fails: Load 2 (Floor live): invalid load expression: not a number",
     {3, 7}},
    {"loads-only beam, load value divides by zero",
     1,
     "ld1w1 [load]=10",
     "ld1w1 [load]=1/0",
     "Member fails: Load 1 (Floor dead): invalid load expression: Division by zero",
     {3, 7}},
    {"loads-only beam, point load position unreadable",
     2,
     "ld2x1 [start pos]=5.5",
     "ld2x1 [start pos]=5.5.5",
     "Member fails: Load 2 (Balustrade): invalid load position: not a number (more than one decimal point)",
     {}},
    {"loads-only beam, brought-forward reaction of a later item",
     3,
     "ld1w1 [load]=#1R2D",
     "ld1w1 [load]=#9R2D",
     "Member fails: Load 1 (Beam 1 R2): reaction #9R2D not available: item 9 comes after item 3",
     {}},
    {"steel check beam, load value",
     4,
     "ld3w1 [load]=8",
     "ld3w1 [load]=8kN",
     "Member fails: Load 3 (Floor live): invalid load expression: not a number (\"kN\" is not read: this "
     "field takes no unit)",
     {8, 10}},
    {"steel design beam, point load position",
     5,
     "ld4x1 [start pos]=7.5",
     "ld4x1 [start pos]=(7.5",
     "Member fails: Load 4 (Parapet): invalid load position: Missing ')' in expression",
     {9}},
    {"column, entered dead load", 7, "ald [dead]=150", "ald [dead]=15O", "Member fails: Load 1 \"15O\"", {}},
    {"column, brought-forward reaction of a later item",
     7,
     "ald [dead]=#1R1D",
     "ald [dead]=#8R1D",
     "Member fails: Load 3 (Beam Grid A R1): reaction #8R1D not available: item 8 comes after item 7",
     {}},
    {"span of a beam", 1, "L: [span]=6.000", "L: [span]=6,0", "Member fails: Span \"6,0\"", {3, 7}},
    // A column's expressions beyond their physical range are refused like unreadable ones.
    {"column, dead load beyond 1,000,000 kN",
     7,
     "ald [dead]=150",
     "ald [dead]=1000001",
     "Member fails: Load 1 \"1000001\": is outside -1000000 to 1000000 kN",
     {}},
    {"column, load with no finite value",
     7,
     "all [live]=90",
     "all [live]=2^999",
     "Member fails: Load 2 \"2^999\"",
     {}},
    {"column, load offset beyond 10 m",
     7,
     "alo [offset]=100",
     "alo [offset]=2^14",
     "Member fails: Offset of load 3 \"2^14\": is outside -10000 to 10000 mm",
     {}},
    {"column, effective length beyond 500 m",
     7,
     "aex [eff length x]=0.85L",
     "aex [eff length x]=200L",
     "Member fails: Major axis effective length \"200L\": is outside 0 to 500 m",
     {}},
    {"column, additional moment beyond 1,000,000 kNm",
     7,
     "ampy [additional moments]=",
     "ampy [additional moments]=-2000000",
     "Member fails: Additional moment Myy \"-2000000\": is outside -1000000 to 1000000 kNm",
     {}},
};

class UnreadInputCases : public UnreadInput, public ::testing::WithParamInterface<UnreadCase>
{
};

TEST_P(UnreadInputCases, ItemFailsWithTheReasonAndNothingIsChecked)
{
    const UnreadCase& c = GetParam();
    QStringList lines;
    ASSERT_NO_FATAL_FAILURE(readFailing(c.item, c.from, c.to, c.failLine, c.what, lines));
    // The design stopped at the input: no capacity was checked against the loads.
    for (const QString& l : lines) {
        EXPECT_FALSE(l.contains(QStringLiteral("capacity"), Qt::CaseInsensitive) &&
                     l.contains(QStringLiteral("OK")))
            << c.what << ": " << qPrintable(l);
        EXPECT_FALSE(l.startsWith(QStringLiteral("Shear capacity"))) << c.what << ": " << qPrintable(l);
    }
    // The report says which input could not be read, above the closing line.
    const QString body = lines.mid(0, lines.size() - 1).join(QLatin1Char('\n'));
    EXPECT_TRUE(body.contains(QStringLiteral("Input cannot be read")) ||
                body.contains(QStringLiteral("Input error in")) ||
                body.contains(QStringLiteral("not designed")) ||
                body.contains(QStringLiteral("): invalid - ")))
        << c.what << ":\n"
        << qPrintable(body);
    // Items taking its reactions see it failing.
    for (int f : c.followers)
        expectMarkedFailing(f, c.what);
}

INSTANTIATE_TEST_SUITE_P(ItemKindsAndFields, UnreadInputCases, ::testing::ValuesIn(kCases));

// A connection's entered load that is not a number is not checked as 0 kN: it is refused on
// reading (exit 3, named in the read's warning), the connection fails with the reason, and the
// text is saved back as read.
TEST_F(UnreadInput, ConnectionWithUnreadableEnteredLoadFails)
{
    QString text = WithItemLine(ReadSample(), 9, QStringLiteral("fb [supported beam]=5"),
                                QStringLiteral("fb [supported beam]=0"));
    text = WithItemLine(text, 9, QStringLiteral("ful[load]=39.603"), QStringLiteral("ful[load]=forty"));
    ASSERT_FALSE(text.isEmpty());
    const QString path = readText(text);
    ASSERT_FALSE(path.isEmpty());
    auto* conn = dynamic_cast<TBaseConnect*>(item(9));
    ASSERT_NE(conn, nullptr);
    EXPECT_TRUE(conn->GetCaption().startsWith(QStringLiteral("!!! "))) << qPrintable(conn->GetCaption());
    EXPECT_TRUE(conn->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << qPrintable(conn->PrjMgrLine());
    const QStringList lines = report(9);
    ASSERT_FALSE(lines.isEmpty());
    // Refused where the file is read, in the read's one warning, with the editor's reason.
    EXPECT_EQ(lines.last(),
              QStringLiteral(
                  "Member fails: Entered load \"forty\" not a number (allowed: -1000000 to 1000000 kN)"));
    for (const QString& l : lines) {
        EXPECT_FALSE(l.startsWith(QStringLiteral("Connection capacity ="))) << qPrintable(l);
        EXPECT_FALSE(l.startsWith(QStringLiteral("Determine connection capacity"))) << qPrintable(l);
    }
    // Nothing lost: saved, the value is written back as read.
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("ful[load]=forty\r\n"));
}

// A whole-number field of a column's base plate, a connection or a stand-alone splice that is
// not a whole number or is outside its physical range is refused where the file is read: the
// item fails naming it, nothing is checked, and saving writes the text back as it was read.
struct RefusedFieldCase {
    const char* what;
    int item;
    const char* from;
    const char* to;
    const char* failLine;
};

const RefusedFieldCase kRefusedFields[] = {
    {"column, base plate thickness not a number", 7, "at [plate thick]=0", "at [plate thick]=2O",
     "Member fails: Base plate thickness \"2O\" is not a number (\"O\" is not read: this field takes no "
     "unit) "
     "(allowed: 0 to 200 mm)"},
    {"column, base plate B beyond 10 m", 7, "ax [base dim1]=0", "ax [base dim1]=10001",
     "Member fails: Base plate dimension B \"10001\" is outside 0 to 10000 mm"},
    {"column, base plate D negative", 7, "ay [base dim2]=0", "ay [base dim2]=-5",
     "Member fails: Base plate dimension D \"-5\" is outside 0 to 10000 mm"},
    {"column, length beyond 100 m", 7, "alb [length]=3.600", "alb [length]=100.001",
     "Member fails: Length \"100.001\" is outside 0 to 100 m"},
    {"column, length not a number", 7, "alb [length]=3.600", "alb [length]=3,6",
     "Member fails: Length \"3,6\" has a decimal comma (decimals are written with \".\") (allowed: 0 to 100 "
     "m)"},
    {"column, length above negative", 7, "amj [additional moment desc]=", "ala [length above]=-3",
     "Member fails: Length above \"-3\" is outside 0 to 100 m"},
    {"column, flag percentage beyond 100", 7, "a? [flag %]=0", "a? [flag %]=101",
     "Member fails: Flag percentage \"101\" is outside 0 to 100 %"},
    {"column, concrete cube strength not a number", 7, "af [conc fcu]=20", "af [conc fcu]=2O",
     "Member fails: Concrete cube strength \"2O\" is not a number (\"O\" is not read: this field takes no "
     "unit) (allowed: 0 to 100 N/mm2)"},
    {"column, print options not a whole number", 7, "ap [printops]=64", "ap [printops]=6.4",
     "Member fails: Print options \"6.4\" is not a whole number"},
    {"column, print options beyond any whole number of the file", 7, "ap [printops]=64",
     "ap [printops]=1000001", "Member fails: Print options \"1000001\" is outside -1,000,000 to 1,000,000"},
    // A unique id is a whole number from 1 to 1,000,000: one beyond is refused saying so.
    {"column, unique id beyond any whole number", 7, "a# [Unique ID]=2007", "a# [Unique ID]=99999999999999",
     "Member fails: Unique ID \"99999999999999\" is outside 1 to 1,000,000"},
    {"column, unique id just above 1,000,000", 7, "a# [Unique ID]=2007", "a# [Unique ID]=1000001",
     "Member fails: Unique ID \"1000001\" is outside 1 to 1,000,000"},
    {"column, unique id 0", 7, "a# [Unique ID]=2007", "a# [Unique ID]=0",
     "Member fails: Unique ID \"0\" is outside 1 to 1,000,000"},
    {"column, unique id not a number", 7, "a# [Unique ID]=2007", "a# [Unique ID]=2OO7",
     "Member fails: Unique ID \"2OO7\" is not a whole number"},
    {"steel beam, unique id just above 1,000,000", 11, "l# [Unique ID]=2011", "l# [Unique ID]=1000001",
     "Member fails: Beam input: unique ID \"1000001\" is outside 1 to 1,000,000"},
    {"steel beam, unique id negative", 11, "l# [Unique ID]=2011", "l# [Unique ID]=-2011",
     "Member fails: Beam input: unique ID \"-2011\" is outside 1 to 1,000,000"},
    {"steel beam, print options beyond any whole number of the file", 11, "lp [print ops]=20",
     "lp [print ops]=-99999999999999",
     "Member fails: Beam input: print options \"-99999999999999\" is outside -1,000,000 to 1,000,000"},
    {"connection, bolts beyond the 15 rows the editor takes", 8, "fn [bolts]=4", "fn [bolts]=101",
     "Member fails: Number of bolts \"101\" is outside 1 to 15"},
    {"connection, bolts not a number (16-bit field)", 8, "fn [bolts]=4", "fn [bolts]=four",
     "Member fails: Number of bolts \"four\" is not a number (allowed: 1 to 15)"},
    {"connection, bolt diameter with a fraction", 8, "fd [diam]=20", "fd [diam]=20.5",
     "Member fails: Bolt diameter \"20.5\" is not a whole number"},
    {"connection, pitch far beyond 16 bits", 8, "fp [pitch]=70", "fp [pitch]=99999999999999",
     "Member fails: Bolt pitch \"99999999999999\" is outside 1 to 990 mm"},
    {"connection, plate thickness beyond 100 mm", 8, "fk [plate/cleat thickness]=10",
     "fk [plate/cleat thickness]=1000",
     "Member fails: Plate/cleat thickness \"1000\" is outside 1 to 100 mm"},
    {"connection, weld size negative", 8, "fw [weld size]=8", "fw [weld size]=-8",
     "Member fails: Weld size \"-8\" is outside 0 to 100 mm"},
    {"connection, top clearance empty", 8, "ft [top of beam - top of connection]=50",
     "ft [top of beam - top of connection]=",
     "Member fails: Top of beam to top of connection \"\" is empty (allowed: 0 to 999 mm)"},
    {"end plate splice, plate height beyond 10 m", 14, "ceh [End plate ht]=310",
     "ceh [End plate ht]=2147483647",
     "Member fails: End plate height \"2147483647\" is outside 0 to 9999 mm"},
    {"end plate splice, bolt pairs beyond 100", 14, "cne [Bolt pairs]=3", "cne [Bolt pairs]=1000",
     "Member fails: Bolt pairs \"1000\" is outside 0 to 99"},
    {"end plate splice, bolt 2 down not a number", 14, "co2 [Bolt 2 down]=200", "co2 [Bolt 2 down]=2OO",
     "Member fails: Top of plate to bolt 2 \"2OO\" is not a number (\"OO\" is not read: this field takes no "
     "unit) (allowed: 0 to 9999 mm)"},
    {"flange plate splice, plate thickness beyond 100 mm", 15, "cft [FP thick]=15", "cft [FP thick]=150",
     "Member fails: Flange plate thickness \"150\" is outside 0 to 100 mm"},
    {"end plate splice, print options not a whole number", 14, "cg [Section grade]=S275",
     "cg [Section grade]=S275\r\ncpo [print ops]=6.4",
     "Member fails: Print options \"6.4\" is not a whole number"},
    {"flange plate splice, web bolt pitch negative", 15, "cvw [Web bolt VPitch]=110",
     "cvw [Web bolt VPitch]=-110", "Member fails: Web bolt pitch \"-110\" is outside 0 to 9999 mm"},
};

class RefusedFieldCases : public UnreadInput, public ::testing::WithParamInterface<RefusedFieldCase>
{
};

TEST_P(RefusedFieldCases, ItemFailsNamingTheFieldAndSavesItAsRead)
{
    const RefusedFieldCase& c = GetParam();
    ASSERT_TRUE(readSampleWith(c.item, c.from, c.to)) << c.what;
    expectMarkedFailing(c.item, c.what);
    const QStringList lines = report(c.item);
    ASSERT_FALSE(lines.isEmpty()) << c.what;
    // The calculation's last line, before the engineer's notes that close a splice's sheet (the
    // sample's end plate splice has notes).
    QStringList sheet = lines;
    while (!sheet.isEmpty() &&
           (sheet.last().isEmpty() || sheet.last().contains(QStringLiteral("Bolts pretensioned"))))
        sheet.removeLast();
    ASSERT_FALSE(sheet.isEmpty()) << c.what;
    EXPECT_EQ(sheet.last(), QString::fromLatin1(c.failLine)) << c.what;
    const QString body = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(body.contains(QStringLiteral("Input cannot be read"))) << c.what << ":\n" << qPrintable(body);
    EXPECT_TRUE(body.contains(QStringLiteral("Not designed"))) << c.what << ":\n" << qPrintable(body);
    // The other items read as they did.
    for (int n = 1; n <= items.ItemCount(); ++n) {
        if (n != c.item && items.ItemId(n)->What() != OLE) {
            EXPECT_FALSE(items.ItemId(n)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
                << c.what << ": item " << n << " " << qPrintable(items.ItemId(n)->PrjMgrLine());
        }
    }
    expectSavedAsRead(c.to);
}

INSTANTIATE_TEST_SUITE_P(ColumnsConnectionsSplices, RefusedFieldCases, ::testing::ValuesIn(kRefusedFields));

// A web opening's position, length or depth that cannot be read from the file (or lies outside
// 0 to the span, 7 m, or 1 to 10,000 mm) is not checked with the start value left in its place: the beam
// fails naming it, its openings sheet says the openings are not checked, and saving writes it back as read.
TEST_F(UnreadInput, OpeningValueThatCannotBeReadFailsTheBeam)
{
    const struct {
        const char* from;
        const char* to;
        const char* named;
    } rows[] = {
        {"ol [length]=400", "ol [length]=4OO",
         "opening 1 length (mm) \"4OO\": is not a number (\"OO\" is not read: this field takes no unit) "
         "(allowed: 1 to 10000 mm)"},
        {"od [depth]=250", "od [depth]=25000", "opening 2 depth (mm) \"25000\": is outside 1 to 10000 mm"},
        {"ox [xpos]=5.600", "ox [xpos]=5,6", "opening 2 position (m from R1) \"5,6\": has a decimal comma"},
        // An exponent is no number of the file's own form (it was read as 1,000,000,000 m).
        {"ox [xpos]=2.500", "ox [xpos]=1e9",
         "opening 1 position (m from R1) \"1e9\": is not a number (an exponent form such as 1e3 is not "
         "read: write the number out) (allowed: 0 to 6.6 m, the span less the opening's width)"},
        {"ox [xpos]=2.500", "ox [xpos]=1001",
         "opening 1 position (m from R1) \"1001\": is outside 0 to 6.6 m, the span less the opening's width"},
        // Running past R2 (the 400 mm opening from 6.601 m): refused as the openings page refuses
        // it, never checked where no beam is.
        {"ox [xpos]=2.500", "ox [xpos]=6.601",
         "opening 1 position (m from R1) \"6.601\": is outside 0 to 6.6 m, the span less the opening's "
         "width"},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(readSampleWith(11, r.from, r.to)) << r.to;
        expectMarkedFailing(11, r.to);
        const QString body = report(11).join(QLatin1Char('\n'));
        EXPECT_TRUE(body.contains(QString::fromUtf8(r.named))) << r.to << ":\n" << qPrintable(body);
        EXPECT_TRUE(body.contains(QStringLiteral("Not designed"))) << r.to;
        EXPECT_FALSE(body.contains(QStringLiteral("Moment capacity"))) << r.to << ": no capacity is checked";
        const QString sheet = item(11)->GetPrintLines(16).join(QLatin1Char('\n'));
        EXPECT_TRUE(sheet.contains(QStringLiteral("Openings not checked"))) << r.to << ":\n"
                                                                            << qPrintable(sheet);
        expectSavedAsRead(r.to);
    }
}

// A dimension of a beam's own splice that cannot be read fails the beam as a stand-alone splice's
// fails its item: nothing is designed, the splice's sheet names the value, and it is saved as read.
TEST_F(UnreadInput, BeamSpliceDimensionThatCannotBeReadFailsTheBeam)
{
    ASSERT_TRUE(readSampleWith(16, "ceh [End plate ht]=420", "ceh [End plate ht]=42O"));
    expectMarkedFailing(16, "end plate height");
    const QString body = report(16).join(QLatin1Char('\n'));
    EXPECT_TRUE(body.contains(
        QStringLiteral("end plate height \"42O\" is not a number (\"O\" is not read: this field "
                       "takes no unit) (allowed: 0 to 9999 mm)")))
        << qPrintable(body);
    EXPECT_TRUE(body.contains(QStringLiteral("Not designed"))) << qPrintable(body);
    EXPECT_FALSE(body.contains(QStringLiteral("Moment capacity"))) << "no capacity is checked";
    const QString sheet = item(16)->GetPrintLines(32).join(QLatin1Char('\n'));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Input cannot be read"))) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains(QStringLiteral("All dimensional checks satisfied"))) << qPrintable(sheet);
    expectSavedAsRead("ceh [End plate ht]=42O");
}

// A steel beam with a load that cannot be read gives no result computed without it: neither its
// loads view, its printed sheets (loads alone, loads and steel, analysis), its summary, nor its
// diagrams show a reaction, moment, shear or deflection of the loads that could be read; each
// closes with the reason. The shipped value is the control: the same views show the results.
TEST_F(UnreadInput, SteelBeamWithUnreadableLoadShowsNoResults)
{
    const QString results[] = {QStringLiteral("Maximum B.M."),
                               QStringLiteral("Maximum S.F."),
                               QStringLiteral("Deflection"),
                               QStringLiteral("Total load"),
                               QStringLiteral("(unfactored):"),
                               QStringLiteral("Factored reaction"),
                               QStringLiteral("Reactions (unfactored/factored)")};
    const auto plain = [](const QStringList& lines) {
        QStringList out;
        for (const QString& l : lines)
            if (const QString t = MarkupToPlainText(l).trimmed(); !t.isEmpty())
                out << t;
        return out;
    };
    const auto resultLines = [&](const QStringList& lines) {
        QStringList found;
        for (const QString& l : lines)
            for (const QString& r : results)
                if (l.contains(r))
                    found << l;
        return found;
    };
    const struct {
        const char* to;
        bool unread;
        const char* why; // the reason the closing line gives
    } rows[] = {{"ld3w1 [load]=8", false, ""},
                {"ld3w1 [load]=abc", true, "not a number"},
                {"ld3w1 [load]=1/0", true, "Division by zero"}};
    for (const auto& r : rows) {
        const QString failLine =
            QStringLiteral("Member fails: Load 3 (Floor live): invalid load expression: ") +
            QString::fromLatin1(r.why);
        SCOPED_TRACE(r.to);
        ASSERT_TRUE(readSampleWith(4, "ld3w1 [load]=8", r.to));
        auto* beam = dynamic_cast<TBeam*>(item(4));
        ASSERT_NE(beam, nullptr);
        // The steel view shows the beam's lines, then its steel calculation's.
        auto* steel = beam->StlBeam();
        ASSERT_NE(steel, nullptr);
        const QStringList loadsView = plain(beam->DispLines + steel->DispLines);
        const QStringList detailView = plain(beam->DispLines + steel->PrintLines);
        const QStringList loadsPrint = plain(beam->GetPrintLines(2));
        const QStringList sheet = plain(beam->GetPrintLines(4));
        const QStringList analysis = plain(beam->GetPrintLines(8));
        QStringList summary;
        beam->AddSummaryLines(summary);
        summary = plain(summary);
        // The diagrams: the load diagram's points and the moment and shear series.
        QImage img(600, 400, QImage::Format_RGB32);
        QPainter painter(&img);
        TBMSFDiag bmsf(4, QRect(0, 0, 600, 400), &painter);
        TLoadDiag loadDiag(4, QRect(0, 0, 600, 400), &painter);
        painter.end();
        // The QA file: every result key keeps its line, with no number computed without the load.
        QStringList qa;
        beam->AddQALines(qa);
        const QStringList qaResults = qa.filter(QRegularExpression(
            QStringLiteral("(R[12] (unf|fact) (dead|live|total)|max [BS]F|deflection|cap|def),")));
        ASSERT_FALSE(qaResults.isEmpty());
        for (const QString& l : qaResults) {
            const QString value = l.section(QLatin1Char(','), 2);
            EXPECT_EQ(value == QStringLiteral("not analysed") || value == QStringLiteral("not designed"),
                      r.unread)
                << qPrintable(l);
        }
        EXPECT_TRUE(qa.contains(QStringLiteral("%1,Beam span,7.000").arg(beam->UniqueId())))
            << qPrintable(qa.join('\n'));
        const bool diagramsDrawn = !bmsf.DataList[0].Points().empty() && !bmsf.DataList[1].Points().empty() &&
                                   !beam->AllPoints().Points().empty() &&
                                   !loadDiag.DataList[0].Points().empty();
        if (!r.unread) {
            EXPECT_FALSE(resultLines(loadsView).isEmpty());
            EXPECT_TRUE(analysis.join(' ').contains(QStringLiteral("kNm")))
                << qPrintable(analysis.join('\n'));
            EXPECT_TRUE(summary.join('\n').contains(QStringLiteral("Reactions (unfactored/factored)")));
            EXPECT_TRUE(diagramsDrawn);
            EXPECT_FALSE(std::isnan(SendToMainFloat(Msg::wmGetItemR1Total, 4)));
            continue;
        }
        expectMarkedFailing(4, r.to);
        for (const QStringList& view : {loadsView, detailView}) {
            EXPECT_EQ(resultLines(view), QStringList()) << qPrintable(view.join('\n'));
            EXPECT_TRUE(view.join('\n').contains(QStringLiteral("Not analysed:")));
            EXPECT_EQ(view.filter(QStringLiteral("Member fails:")).size(), 1) << qPrintable(view.join('\n'));
            EXPECT_EQ(view.last(), failLine);
        }
        EXPECT_EQ(resultLines(loadsPrint), QStringList());
        EXPECT_EQ(loadsPrint.last(), failLine);
        // Loads and steel on one sheet: one closing line, the steel calculation's.
        EXPECT_EQ(resultLines(sheet), QStringList()) << qPrintable(sheet.join('\n'));
        EXPECT_EQ(sheet.filter(QStringLiteral("Member fails:")).size(), 1) << qPrintable(sheet.join('\n'));
        EXPECT_EQ(sheet.last(), failLine);
        EXPECT_FALSE(analysis.join('\n').contains(QStringLiteral("kNm"))) << qPrintable(analysis.join('\n'));
        EXPECT_TRUE(analysis.join('\n').contains(QStringLiteral("Not analysed:")));
        EXPECT_EQ(analysis.last(), failLine);
        EXPECT_TRUE(summary.join('\n').contains(QStringLiteral("Reactions: not analysed")))
            << qPrintable(summary.join('\n'));
        EXPECT_EQ(resultLines(summary), QStringList());
        EXPECT_TRUE(bmsf.DataList[0].Points().empty());
        EXPECT_TRUE(bmsf.DataList[1].Points().empty());
        EXPECT_TRUE(beam->AllPoints().Points().empty());
        EXPECT_TRUE(beam->PLPoints().Points().empty());
        EXPECT_TRUE(loadDiag.DataList[0].Points().empty());
        // Its reactions answer as missing: the connection and column taking them fail.
        EXPECT_TRUE(std::isnan(SendToMainFloat(Msg::wmGetItemR1Total, 4)));
        expectMarkedFailing(8, r.to);
        expectMarkedFailing(10, r.to);
    }
}

// Every expression field of a steel beam's lines (deflection limits, cantilever effective lengths,
// restraint positions, the user's effective length) is held where the file is read to the
// editor's checks: a text the evaluator refuses, a "?" left for correction, a value that is not
// finite or outside its range fails the beam naming the field and the reason; nothing is designed,
// the read tells it once, and saving writes the text back as read.
struct SteelExprCase {
    const char* what;
    int item;
    const char* from;
    const char* to;
    const char* saved; // the line saved back
    const char* failLine;
};

const SteelExprCase kSteelExprCases[] = {
    {"span deflection limit not a number", 4, "bl [span max def]=L/360", "bl [span max def]=L/abc",
     "bl [span max def]=L/abc", "Member fails: The span deflection limit \"L/abc\": "},
    {"span deflection limit zero", 6, "bl [span max def]=L/360", "bl [span max def]=0", "bl [span max def]=0",
     "Member fails: The span deflection limit \"0\": is 0 or less: no deflection limit"},
    {"R1 cantilever effective length marked for correction", 4, "bf1 [R1 cant eff len]=2.5L",
     "bf1 [R1 cant eff len]=?2.5L", "bf1 [R1 cant eff len]=?2.5L",
     "Member fails: The R1 cantilever effective length \"?2.5L\": value marked \"?\" is not read: correct "
     "it"},
    {"R2 cantilever effective length negative", 4, "bf2 [R2 cant eff len]=2.5L", "bf2 [R2 cant eff len]=-1L",
     "bf2 [R2 cant eff len]=-1L",
     "Member fails: The R2 cantilever effective length \"-1L\": is outside 0 to "},
    {"R1 cantilever deflection limit divides by zero", 4, "bm1 [R1 cant max def]=L/180",
     "bm1 [R1 cant max def]=1/0", "bm1 [R1 cant max def]=1/0",
     "Member fails: The R1 cantilever deflection limit \"1/0\": "},
    {"R2 cantilever deflection limit not finite", 4, "bm2 [R2 cant max def]=L/180",
     "bm2 [R2 cant max def]=1e999", "bm2 [R2 cant max def]=1e999",
     "Member fails: The R2 cantilever deflection limit \"1e999\": "},
    {"restraint position not a number", 5, "bi1[restraint 1]=2", "bi1[restraint 1]=two",
     "bi1[restraint 1]=two", "Member fails: The restraint position 1 \"two\": not a number"},
    // The span's range on either side, as the page names it (not the domain's 0 to 1000 m).
    {"restraint position beyond the span", 5, "bi2[restraint 2]=4", "bi2[restraint 2]=40",
     "bi2[restraint 2]=40", "Member fails: The restraint position 2 \"40\": is outside 0 to 6 m, the span"},
    {"restraint position negative", 5, "bi2[restraint 2]=4", "bi2[restraint 2]=-1", "bi2[restraint 2]=-1",
     "Member fails: The restraint position 2 \"-1\": is outside 0 to 6 m, the span"},
    {"user effective length zero", 4, "bif[fully restrained]", "biu[user-entered LEff]\r\nbil[eff len]=0",
     "bil[eff len]=0", "Member fails: The effective length \"0\": is 0 or less: no effective length"},
    // Worked with the beam's own span (7.000 m): 7 - 1 x 7.000 = 0 m, no effective length.
    {"user effective length zero with the span", 4, "bif[fully restrained]",
     "biu[user-entered LEff]\r\nbil[eff len]=7-1L", "bil[eff len]=7-1L",
     "Member fails: The effective length \"7-1L\": is 0 or less: no effective length"},
    {"user effective length not finite", 4, "bif[fully restrained]",
     "biu[user-entered LEff]\r\nbil[eff len]=9^999", "bil[eff len]=9^999",
     "Member fails: The effective length \"9^999\": "},
    // Longer than the file keeps: read whole and refused, never cut to a text of another value
    // ("2.3456789" was read as "2.3456"; "L/360.0001" as "L/360.00").
    {"restraint position longer than the file keeps", 5, "bi1[restraint 1]=2", "bi1[restraint 1]=2.3456789",
     "bi1[restraint 1]=2.3456789",
     "Member fails: The restraint position 1 \"2.3456789\": is longer than 6 characters"},
    {"span deflection limit longer than the file keeps", 4, "bl [span max def]=L/360",
     "bl [span max def]=L/360.0001", "bl [span max def]=L/360.0001",
     "Member fails: The span deflection limit \"L/360.0001\": is longer than 8 characters"},
    {"cantilever effective length longer than the file keeps", 4, "bf1 [R1 cant eff len]=2.5L",
     "bf1 [R1 cant eff len]=2.5L+0.00000001", "bf1 [R1 cant eff len]=2.5L+0.00000001",
     "Member fails: The R1 cantilever effective length \"2.5L+0.00000001\": is longer than 14 characters"},
};

class SteelExprCases : public UnreadInput, public ::testing::WithParamInterface<SteelExprCase>
{
};

TEST_P(SteelExprCases, BeamFailsNamingTheFieldAndSavesItAsRead)
{
    const SteelExprCase& c = GetParam();
    QStringList lines;
    ASSERT_NO_FATAL_FAILURE(readFailing(c.item, c.from, c.to, c.failLine, c.what, lines));
    const QString body = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(body.contains(QStringLiteral("Input cannot be read"))) << c.what << ":\n" << qPrintable(body);
    EXPECT_TRUE(body.contains(QStringLiteral("Not designed"))) << c.what;
    EXPECT_FALSE(body.contains(QStringLiteral("Moment capacity")) ||
                 body.contains(QStringLiteral("Shear capacity")))
        << c.what << ":\n"
        << qPrintable(body);
    // No number that is not finite reaches a report line.
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                     l.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << c.what << ": " << qPrintable(l);
    // Told once, in the read's warning, though the "lv" line, the "bc" line and the refresh each
    // stop at it; the beam raises no notice of its own.
    const QString saved = QString::fromLatin1(c.saved);
    const QString key = saved.left(saved.indexOf(QRegularExpression(QStringLiteral("[ \\[]"))));
    EXPECT_EQ(shownHolding(QStringLiteral("item %1 \"%2\" ").arg(c.item).arg(key)), 1) << c.what;
    EXPECT_EQ(shownHolding(QStringLiteral("Item %1: the ").arg(c.item)), 0) << c.what;
    expectSavedAsRead(c.saved);
}

INSTANTIATE_TEST_SUITE_P(SteelExpressionFields, SteelExprCases, ::testing::ValuesIn(kSteelExprCases));

// A line of an item's block that is no key of the item whole (here "bf1x", a key with a letter
// added) is named in the read's one warning and saved back with its item; it stands
// in for no key, so the beam reads and is designed as the sample's.
TEST_F(UnreadInput, LineThatIsNoKeyOfItsItemIsNamedAndKept)
{
    ASSERT_TRUE(
        readSampleWith(4, "bf1 [R1 cant eff len]=2.5L", "bf1 [R1 cant eff len]=2.5L\r\nbf1x [typo]=3"));
    EXPECT_EQ(shownHolding(QStringLiteral("no key of the item's")), 1);
    EXPECT_EQ(shownHolding(QStringLiteral("The item is not designed until the value is corrected")), 0);
    for (int n : {1, 2, 4, 5, 6, 8, 10, 11})
        EXPECT_FALSE(item(n)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
            << n << " " << qPrintable(item(n)->PrjMgrLine());
    EXPECT_TRUE(report(4).join('\n').contains(QStringLiteral("Moment capacity")));
    expectSavedAsRead("bf1x [typo]=3");
}

// A load header whose kind is none of the letters fails the beam naming the line, and the lines of
// that load set nothing on the load before it (its value of 5 replaced the dead load's 10): they
// are kept with their header, told once, and saved as read.
TEST_F(UnreadInput, LoadOfAnUnknownKindFailsTheBeamAndSetsNoOtherLoad)
{
    ASSERT_TRUE(readSampleWith(1, "ld2UL [new load]", "ld2XL [new load]"));
    EXPECT_EQ(shownHolding(QStringLiteral("the load line \"ld2XL [new load]\"")), 1);
    expectMarkedFailing(1, "unknown kind");
    const QString body = report(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(
        body.contains(QStringLiteral("Load line \"ld2XL [new load]\": cannot be read - load kind \"X\" "
                                     "is none of U, R, V, P")))
        << qPrintable(body);
    expectSavedAsRead("ld2XL [new load]\r\nld2de [load desc]=Floor live\r\nld2w1 [load]=5");
    auto* beam = dynamic_cast<TBeam*>(item(1));
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->Loads().Count(), 1);
    EXPECT_EQ(beam->Loads().Load(0)->Ld1XP(), QStringLiteral("10"));
    EXPECT_EQ(beam->Loads().Load(0)->LdName(), QStringLiteral("Floor dead"));
    expectMarkedFailing(3, "takes item 1's reaction");
}

// A connection whose support is refused keeps its notch as read: it is not laid out again for the
// default support it would otherwise take (the notch of 96 x 30 was saved as 0 x 0).
TEST_F(UnreadInput, ConnectionWithRefusedSupportKeepsItsSizes)
{
    for (const char* to : {"ff=Column", "f> [connects to]=Column"}) {
        SCOPED_TRACE(to);
        ASSERT_TRUE(readSampleWith(10, "ff=Beam web", to));
        expectMarkedFailing(10, to);
        expectSavedAsRead("f* [notch length]=96");
        expectSavedAsRead("f+ [notch depth top]=30");
        expectSavedAsRead(to);
    }
}

// The same for a connection, which is not a calculation item: a line of its block that throws is a
// read error and the connection is not checked with the default the line would have replaced.
TEST_F(UnreadInput, LineThatCannotBeReadFailsItsConnection)
{
    ASSERT_TRUE(readSampleWith(8, "fd [diam]=20", "fd"));
    EXPECT_EQ(shownWithTitle(QStringLiteral("Project read with errors")), 1);
    EXPECT_EQ(shownHolding(QStringLiteral("connection data error")), 0);
    expectMarkedFailing(8, "fd");
    const QStringList lines = report(8);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Member fails: Line \"fd\" could not be read (")))
        << qPrintable(lines.join('\n'));
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("Connection capacity"))) << qPrintable(l);
    for (int n : {1, 4, 9, 10})
        EXPECT_FALSE(item(n)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << n;
}

// A design beam whose criteria leave no section shows "No suitable section found" once for the
// whole read, though its "lv" line selects and the refresh after the read selects again; the
// point-load message of a brought-forward reaction that is missing is told once too.
TEST_F(UnreadInput, NoticesOfOneReadAreToldOncePerItemAndProblem)
{
    QString text = WithItemLine(ReadSample(), 5, QStringLiteral("b\u00F3 [max width]=500"),
                                QStringLiteral("b\u00F3 [max width]=1"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(readText(text).isEmpty());
    EXPECT_EQ(shownWithTitle(QStringLiteral("No suitable section found")), 1);
    // Recalculations after the read tell it again.
    prompts.shown.clear();
    items.ItemId(5)->SetEdited(true);
    items.ItemId(5)->Refresh(0);
    EXPECT_EQ(shownWithTitle(QStringLiteral("No suitable section found")), 1);
}

// A beam left without a section is marked failing in the project manager as in its caption.
TEST_F(UnreadInput, BeamWithoutSectionIsMarkedInProjectManager)
{
    QString text = WithItemLine(ReadSample(), 5, QStringLiteral("b\u00F3 [max width]=500"),
                                QStringLiteral("b\u00F3 [max width]=1"));
    ASSERT_FALSE(readText(text).isEmpty());
    EXPECT_TRUE(caption(5).startsWith(QStringLiteral("!!! "))) << qPrintable(caption(5));
    EXPECT_TRUE(item(5)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
        << qPrintable(item(5)->PrjMgrLine());
}

// The report tool prints the reason and the "Member fails" line; the file reads whole, so its exit
// status is 0.
TEST_F(UnreadInput, ReportToolPrintsTheReason)
{
    const QString text =
        WithItemLine(ReadSample(), 4, QStringLiteral("ld3w1 [load]=8"), QStringLiteral("ld3w1 [load]=8kN"));
    const QString path = dir.filePath(QStringLiteral("tool.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("4")});
    // The load value's form is refused on reading: named in the read's warning, exit 3.
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QString& out = run.out;
    EXPECT_TRUE(out.contains(QStringLiteral("=== Item 4: !!! 4: BEAM CHECK ["))) << qPrintable(out);
    EXPECT_TRUE(out.contains(
        QStringLiteral("Input cannot be read: Load 3 (Floor live): invalid load expression: not a "
                       "number (\"kN\" is not read: this field takes no unit)")))
        << qPrintable(out);
    EXPECT_TRUE(
        out.contains(QStringLiteral("Member fails: Load 3 (Floor live): invalid load expression: not a "
                                    "number (\"kN\" is not read: this field takes no unit)\n")))
        << qPrintable(out);
}

// The report tool prints a steel beam's unread input as the program shows it: the reason, no
// result computed without it, and the "Member fails" line; the file reads whole, so exit status 0.
TEST_F(UnreadInput, ReportToolPrintsSteelBeamReasonsWithoutResults)
{
    const struct {
        const char* from;
        const char* to;
        const char* reason;
        const char* failLine;
        bool loadsAnalysed; // the loads could all be read: their analysis stands
    } rows[] = {
        {"ld3w1 [load]=8", "ld3w1 [load]=abc", "Not analysed: no reaction, moment, shear or deflection",
         "Member fails: Load 3 (Floor live): invalid load expression: not a number\n", false},
        {"bf1 [R1 cant eff len]=2.5L", "bf1 [R1 cant eff len]=x/",
         "Input cannot be read: the R1 cantilever effective length \"x/\": not a number",
         "Member fails: The R1 cantilever effective length \"x/\": not a number (allowed: 0 to 1000 m)\n",
         true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.to);
        const QString text =
            WithItemLine(ReadSample(), 4, QString::fromLatin1(r.from), QString::fromLatin1(r.to));
        ASSERT_FALSE(text.isEmpty());
        const QString path = dir.filePath(QStringLiteral("tool.vt7"));
        ASSERT_TRUE(WriteProjectText(path, text));
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("4")});
        // Read whole (0), or with a value refused on reading named in the read's warning (3).
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.err.constData();
        const QString& out = run.out;
        EXPECT_TRUE(out.contains(QStringLiteral("=== Item 4: !!! 4: BEAM CHECK ["))) << qPrintable(out);
        EXPECT_TRUE(out.contains(QString::fromUtf8(r.reason))) << qPrintable(out);
        EXPECT_TRUE(out.contains(QString::fromUtf8(r.failLine))) << qPrintable(out);
        EXPECT_EQ(out.contains(QStringLiteral("Maximum B.M.")), r.loadsAnalysed) << qPrintable(out);
        EXPECT_FALSE(out.contains(QStringLiteral("Moment capacity"))) << qPrintable(out);
    }
}

} // namespace

// Every coded line of every item kind (grades, bolt grades, load positions, kinds, flags, orders,
// restraints, options) is read only from the codes the writer stores. Each legal line reads without
// a refusal and is saved back as written; each other value is refused: the item is not designed,
// its report names the field and the text as read, and saving writes the line back as read.
struct CodedLineCase {
    const char* what;
    int item;
    const char* from;               // the line as shipped
    std::vector<const char*> legal; // lines that read and are saved back as they are
    const char* key;                // the line's key: a refused line is "<key>=<bad>", or the key
                                    // with the value in place of its "%1" (a load's header line)
    std::vector<const char*> bad;   // values that are none of the codes
    const char* field;              // the field the report names
    // Guessed values the caption and report of a refused one never print.
    std::vector<const char*> notShown = {};
};

const CodedLineCase kCodedLines[] = {
    // A "5" anywhere in the line was S355, anything else S275.
    {"steel beam, steel grade",
     4,
     "bg [steel grade]=43",
     {"bg [steel grade]=43", "bg [steel grade]=50"},
     "bg [steel grade]",
     {"-5", "2.5e9", "?5", "0", "-1", "NaN", "", "<B>43</B>"},
     "steel grade",
     // The heading named S275 above "Input cannot be read".
     {"using S275", "UB  S275"}},
    {"steel beam, multi-section note flag",
     4,
     "bmsn [multi-sec note]=Y",
     {"bmsn [multi-sec note]=Y", "bmsn [multi-sec note]=N"},
     "bmsn [multi-sec note]",
     {"1"},
     "multi-section note flag"},
    {"steel beam, destabilising flag",
     4,
     "bd [destabilising]=N",
     {"bd [destabilising]=N", "bd [destabilising]=Y"},
     "bd [destabilising]",
     {"T", "NaN"},
     "destabilising load flag"},
    // Written "1" (lightest) and "2" (shallowest) for a design beam; "0" is a checked section.
    {"steel beam, selection order",
     5,
     "bo [check order]=1",
     {"bo [check order]=1", "bo [check order]=2"},
     "bo [check order]",
     {"9", ""},
     "selection order"},
    {"steel beam, full buckling calculation flag",
     4,
     "bpb [full pb calc]=N",
     {"bpb [full pb calc]=N", "bpb [full pb calc]=Y"},
     "bpb [full pb calc]",
     {"?"},
     "full buckling calculation flag"},
    {"steel beam, show details flag",
     4,
     "bq [show details]=Y",
     {"bq [show details]=Y", "bq [show details]=N"},
     "bq [show details]",
     {"2"},
     "show details flag"},
    {"steel beam, web check flags",
     4,
     "bw [check web]=NN",
     {"bw [check web]=NN", "bw [check web]=YN", "bw [check web]=NY", "bw [check web]=YY"},
     "bw [check web]",
     {"NX", "YYY"},
     "web check flags"},
    {"steel beam, end restraint",
     4,
     "br1[end restraint]=E",
     {"br1[end restraint]=A", "br1[end restraint]=B", "br1[end restraint]=C", "br1[end restraint]=D",
      "br1[end restraint]=E", "br1[end restraint]=F", "br1[end restraint]=G"},
     "br1[end restraint]",
     {"H", "NaN"},
     "R1 end restraint"},
    {"steel beam, bearing type",
     6,
     "bb1t [bearing type]=2",
     {"bb1t [bearing type]=0", "bb1t [bearing type]=2", "bb1t [bearing type]=3"},
     "bb1t [bearing type]",
     {"4", "P"},
     "R1 bearing type"},
    {"steel beam, unreinforced padstone flag",
     6,
     "bb1u [unreinf]=1",
     {"bb1u [unreinf]=1", "bb1u [unreinf]=0"},
     "bb1u [unreinf]",
     {"Y"},
     "R1 unreinforced padstone flag"},
    // Any type but E or F removed the splice and its lines.
    {"steel beam, splice type",
     16,
     "ct [Type]=End plate",
     // (A flange plate's type over an end plate's lines leaves the flange plate's lines missing: named.)
     {"ct [Type]=End plate"},
     "ct [Type]",
     {"Fin plate", "X"},
     "splice type"},
    // Not a number was read as 0: the splice checked at R1.
    {"beam splice, position",
     16,
     "cx1 [Splice position]=2.500",
     {"cx1 [Splice position]=2.500", "cx1 [Splice position]=1.000"},
     "cx1 [Splice position]",
     // 0 left the beam unspliced: no splice sheet, the splice at 5.5 m never checked, the splice
     // lines not saved (KeptInput.FirstSplicePositionZeroKeepsTheSplice).
     {"NaN", "1e308", "", "-1", "0", "0.000"},
     "splice 1 position"},
    // Any value starting "1" was 10.9.
    {"beam splice, bolt grade",
     16,
     "cbg [Bolt grade]=8.8",
     {"cbg [Bolt grade]=8.8", "cbg [Bolt grade]=10.9"},
     "cbg [Bolt grade]",
     {"18.8", "1e308", "1x"},
     "bolt grade"},
    {"end plate splice, bolt grade",
     14,
     "cbg [Bolt grade]=10.9",
     {"cbg [Bolt grade]=10.9", "cbg [Bolt grade]=8.8"},
     "cbg [Bolt grade]",
     {"1", "8"},
     "bolt grade"},
    // A stand-alone splice's type line was not read: an end-plate item saying "Flange plate" was
    // saved as "End plate" without a word.
    {"end plate splice, type",
     14,
     "ct [Type]=End plate",
     {"ct [Type]=End plate"},
     "ct [Type]",
     {"Flange plate", "X", ""},
     "splice type"},
    {"flange plate splice, type",
     15,
     "ct [Type]=Flange plate",
     {"ct [Type]=Flange plate"},
     "ct [Type]",
     {"End plate"},
     "splice type"},
    {"end plate splice, section grade",
     14,
     "cg [Section grade]=S275",
     {"cg [Section grade]=S275", "cg [Section grade]=S355"},
     "cg [Section grade]",
     {"S460", "355"},
     "steel grade"},
    {"end plate splice, unique id",
     14,
     "c# [Unique ID]=2014",
     {"c# [Unique ID]=2014"},
     "c# [Unique ID]",
     {"x"},
     "unique ID"},
    {"connection, bolt grade",
     8,
     "fdg [bolt grade]=8.8",
     {"fdg [bolt grade]=8.8", "fdg [bolt grade]=10.9"},
     "fdg [bolt grade]",
     {"1e308", "18.8", "1x", ""},
     "bolt grade",
     {"Use 8.8 bolts"}},
    // The sample's connections take the supported beam's own grade (S275): S355 is read back by
    // the support grade below, whose section is the connection's own.
    {"connection, beam grade",
     8,
     "fug [beam grade]=S275",
     {"fug [beam grade]=S275"},
     "fug [beam grade]",
     {"S460"},
     "supported beam grade"},
    {"connection, support grade",
     8,
     "fuh [support grade]=S275",
     {"fuh [support grade]=S275", "fuh [support grade]=S355"},
     "fuh [support grade]",
     {"43"},
     "support grade",
     {"of S275 203x203x46"}},
    {"connection, drawing to print",
     8,
     "fi [printdiag]=RH beam",
     {"fi [printdiag]=RH beam", "fi [printdiag]=LH beam", "fi [printdiag]=0"},
     "fi [printdiag]",
     {"Right"},
     "drawing to print"},
    {"connection, show details flag",
     8,
     "fq [show details]=Y",
     {"fq [show details]=Y", "fq [show details]=N"},
     "fq [show details]",
     {"maybe"},
     "show details flag"},
    {"connection, reaction",
     10,
     "fr [reaction]=R2",
     {"fr [reaction]=R2", "fr [reaction]=R1"},
     "fr [reaction]",
     {"R3", "2"},
     "reaction"},
    {"connection, connected to", 8, "ff=Flange", {"ff=Flange", "ff=Web"}, "ff", {"Column"}, "connected to"},
    {"connection, supported beam item",
     8,
     "fb [supported beam]=4",
     {"fb [supported beam]=4"},
     "fb [supported beam]",
     {"four", "4.5"},
     "supported beam item"},
    {"column, steel grade",
     7,
     "ag [steel grade]=43",
     {"ag [steel grade]=43", "ag [steel grade]=50"},
     "ag [steel grade]",
     {"5", "4", "S"},
     "steel grade",
     {"using S275", "UC S275"}},
    // Any other position made the load act nowhere, with no message, and dropped it on saving.
    {"column, load position",
     7,
     "alp [position]=1",
     {"alp [position]=1", "alp [position]=2", "alp [position]=3", "alp [position]=4", "alp [position]=A"},
     "alp [position]",
     {"NaN", "0", "", "Y"},
     "position of load 3"},
    {"column, selection order",
     7,
     "ao [sel min weight]=1",
     {"ao [sel min weight]=1"},
     "ao [sel min weight]",
     {"3", "weight"},
     "selection order"},
    {"column, base plate flag",
     7,
     "ab [base]=0",
     {"ab [base]=0", "ab [base]=1"},
     "ab [base]",
     {"2", "Y"},
     "base plate flag"},
    {"column, show details flag",
     7,
     "aq [show details]=Y",
     {"aq [show details]=Y", "aq [show details]=N"},
     "aq [show details]",
     {"1"},
     "show details flag"},
    // Any letter but "D" was live: a "T", a blank or a stray character counted at 1.6 as imposed.
    // "T" (total) is read as live (see KeptInput.TotalDurationReadsAsLive).
    {"loads-only beam, load duration",
     1,
     "ld2UL [new load]",
     {"ld2UL [new load]", "ld2UD [new load]"},
     "ld2U%1 [new load]",
     {"X", "?", "", "DL"},
     "duration"},
    {"loads-only beam with a cantilever, point load duration",
     2,
     "ld2PL [new load]",
     {"ld2PL [new load]", "ld2PD [new load]"},
     "ld2P%1 [new load]",
     {"Q"},
     "duration"},
    {"steel beam, load duration",
     4,
     "ld3UL [new load]",
     {"ld3UL [new load]"},
     "ld3U%1 [new load]",
     {"x"},
     "duration"},
    {"steel beam, own weight duration",
     4,
     "ld1UD [ow load]",
     {"ld1UD [ow load]"},
     "ld1U%1 [ow load]",
     {"G"},
     "duration"},
    // "1" alone was both sides; a code outside 0 to 4 was no stiffener; any weld but 5, 6, 8 was 6.
    {"steel beam, opening stiffeners both sides",
     11,
     "os [stiffeners both sides]=0",
     {"os [stiffeners both sides]=0", "os [stiffeners both sides]=1"},
     "os [stiffeners both sides]",
     {"2", "Y"},
     "opening 1 stiffeners both sides flag"},
    {"steel beam, opening stiffener thickness code",
     11,
     "ot [stiffener thkcode]=0",
     {"ot [stiffener thkcode]=0", "ot [stiffener thkcode]=4"},
     "ot [stiffener thkcode]",
     {"5", "-1", "10"},
     "opening 1 stiffener thickness code"},
    {"steel beam, opening weld size",
     11,
     "ow [weld size]=6",
     {"ow [weld size]=5", "ow [weld size]=6", "ow [weld size]=8"},
     "ow [weld size]",
     {"4", "6.0", ""},
     "opening 1 weld size (mm)"},
    // Read by their first character: "10" was full notes, "Yes" none.
    {"steel beam, openings full notes flag",
     11,
     "on [full notes]=0",
     {"on [full notes]=0", "on [full notes]=1"},
     "on [full notes]",
     {"Yes", "10", ""},
     "openings' full notes flag"},
    {"steel beam, openings print diagram flag",
     11,
     "op [print diag]=1",
     {"op [print diag]=1", "op [print diag]=0"},
     "op [print diag]",
     {"1x", "Y"},
     "openings' print diagram flag"},
    // "B" (the older key's beam) or nothing: anything else was silently ignored.
    // (On a line of its own: a ";" splits a line only where the writer writes one, before "ff".)
    {"connection, older supporting beam key",
     10,
     "; ff=Beam web",
     {},
     "\r\nf>=%1",
     {"C", "Bx", ""},
     "supporting beam key"},
    // Any word but the two was dropped on saving, leaving the notes' kind to their text.
    {"loads-only beam, notes format",
     1,
     "{load notes}",
     {"l/=Note: see drawing\r\nln [notes format]=Pascal"},
     "ln [notes format]",
     {"Basic", "", "Pascal script"},
     "notes format"},
    {"loads-only beam, options",
     1,
     "lg [options]=",
     {"lg [options]=", "lg [options]=Loads/", "lg [options]=BM+SF/OW", "lg [options]=Loads/BM+SF/OW"},
     "lg [options]",
     {"LBO", "OW/Loads/"},
     "options"},
};

class CodedLineCases : public UnreadInput, public ::testing::WithParamInterface<CodedLineCase>
{
protected:
    QString savedText()
    {
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        if (!items.SaveFile(saved))
            return {};
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    }
};

TEST_P(CodedLineCases, LegalCodesReadBackAndOthersAreRefusedByName)
{
    const CodedLineCase& c = GetParam();
    for (const char* legal : c.legal) {
        SCOPED_TRACE(legal);
        ASSERT_TRUE(readSampleWith(c.item, c.from, legal)) << c.what;
        const QString body = report(c.item).join(QLatin1Char('\n'));
        EXPECT_FALSE(body.contains(QStringLiteral("Input cannot be read"))) << c.what << ":\n"
                                                                            << qPrintable(body);
        EXPECT_TRUE(savedText().contains(QString::fromLatin1(legal) + QStringLiteral("\r\n"))) << c.what;
    }
    for (const char* bad : c.bad) {
        const QString key = QString::fromLatin1(c.key);
        const QString line = key.contains(QLatin1String("%1"))
                                 ? key.arg(QString::fromLatin1(bad))
                                 : key + QLatin1Char('=') + QString::fromLatin1(bad);
        SCOPED_TRACE(qPrintable(line));
        ASSERT_TRUE(readSampleWith(c.item, c.from, qPrintable(line))) << c.what;
        expectMarkedFailing(c.item, c.what);
        const QString body = report(c.item).join(QLatin1Char('\n'));
        // "Input cannot be read: ..." (a loads-only beam: "... values in its project file cannot be read").
        EXPECT_TRUE(body.contains(QStringLiteral("cannot be read"))) << c.what << ":\n" << qPrintable(body);
        EXPECT_TRUE(body.contains(
            QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(c.field), QString::fromLatin1(bad)),
            Qt::CaseInsensitive))
            << c.what << ":\n"
            << qPrintable(body);
        EXPECT_FALSE(body.contains(QStringLiteral("capacity"), Qt::CaseInsensitive) &&
                     body.contains(QStringLiteral(" OK")))
            << c.what << ":\n"
            << qPrintable(body);
        for (const char* guessed : c.notShown) {
            EXPECT_FALSE(body.contains(QString::fromLatin1(guessed)) ||
                         caption(c.item).contains(QString::fromLatin1(guessed)))
                << c.what << ", " << guessed << ":\n"
                << qPrintable(caption(c.item)) << "\n"
                << qPrintable(body);
        }
        EXPECT_TRUE(savedText().contains(line + QStringLiteral("\r\n"))) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItemKind, CodedLineCases, ::testing::ValuesIn(kCodedLines));

// A column load whose position is refused is kept whole: the brought-forward reaction it carries is
// saved with its block, read back into the same refusal, and acts on the column again once the
// file gives a position.
TEST_F(UnreadInput, ColumnLoadWithRefusedPositionIsKeptWhole)
{
    ASSERT_TRUE(readSampleWith(7, "alp [position]=1", "alp [position]=NaN"));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(items.SaveFile(saved));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = DecodeCp1252(f.readAll());
    const QString block = QStringLiteral("aln [load name]=Beam Grid A R1\r\nald [dead]=#1R1D\r\n"
                                         "alo [offset]=100\r\nalp [position]=NaN\r\n");
    EXPECT_TRUE(text.contains(block)) << qPrintable(text);
    // Read again: the same refusal, the same block.
    ASSERT_FALSE(readText(text).isEmpty());
    expectMarkedFailing(7, "saved and read again");
    f.close();
    ASSERT_TRUE(items.SaveFile(saved));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodeCp1252(f.readAll()).contains(block));
    f.close();
    // Applied from the column editor as it stands, the load is refused by name, not dropped: the
    // saved block stays as it was.
    {
        ColumnEditModel model;
        ASSERT_TRUE(model.SetItemId(7));
        int row = -1;
        for (int r = 0; r < model.RowCount(); ++r)
            if (model.Fields().Rows[std::size_t(r)].Pos == QLatin1String("NaN"))
                row = r;
        ASSERT_GE(row, 0);
        EXPECT_FALSE(model.Scatter());
        EXPECT_EQ(model.LastRefusal().row, row);
        EXPECT_EQ(model.LastRefusal().field, QStringLiteral("load row %1, Position").arg(row + 1));
        EXPECT_EQ(model.LastRefusal().text, QStringLiteral("NaN"));
        ASSERT_TRUE(items.SaveFile(saved));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(DecodeCp1252(f.readAll()).contains(block));
        f.close();
        // A position chosen in the editor applies the load there.
        ASSERT_TRUE(model.PositionKey(row, u'1'));
        EXPECT_TRUE(model.Scatter()) << qPrintable(model.LastRefusal().field);
        ASSERT_TRUE(items.SaveFile(saved));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(DecodeCp1252(f.readAll()).contains(QStringLiteral("alp [position]=1\r\n")));
        f.close();
        ASSERT_FALSE(readText(text).isEmpty());
    }
    // Given its position, the load acts again: the reaction is in the load table.
    QString fixed = text;
    fixed.replace(QStringLiteral("alp [position]=NaN"), QStringLiteral("alp [position]=1"));
    ASSERT_FALSE(readText(fixed).isEmpty());
    EXPECT_FALSE(caption(7).startsWith(QStringLiteral("!!! "))) << qPrintable(caption(7));
    EXPECT_TRUE(report(7).join(QLatin1Char('\n')).contains(QStringLiteral("Beam Grid A R1")));
}

// Messages print as text. The reason for a refused additional moment holds no tag of the
// correction dialog's emphasis (it printed "1e3</B>08"), and a script that raises a NUL is
// reported with the character shown by its code (the report tool printed "script error: " and
// nothing more).
TEST_F(UnreadInput, MessagesPrintAsText)
{
    ASSERT_TRUE(readSampleWith(7, "ampy [additional moments]=", "ampy [additional moments]=1e308"));
    expectMarkedFailing(7, "1e308");
    const QString body = report(7).join(QLatin1Char('\n'));
    // An exponent form is refused by name ("Invalid character found (1e<B>3</B>08)" before).
    EXPECT_TRUE(body.contains(QStringLiteral("not a number (an exponent form"))) << qPrintable(body);
    EXPECT_FALSE(body.contains(QStringLiteral("</B>")) || body.contains(QStringLiteral("<B>")))
        << qPrintable(body);

    const QString script = dir.filePath(QStringLiteral("raise.ovvpas"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("begin\r\n  raise 'bad' + #0 + 'value';\r\nend.\r\n");
    f.close();
    const ReportToolRun run = RunReportTool(
        {kShipped, QStringLiteral("--script"), script, QStringLiteral("--item"), QStringLiteral("4")});
    const QByteArray& err = run.err;
    EXPECT_EQ(run.exitCode, 1) << err.constData();
    EXPECT_TRUE(err.contains("script error: bad#0value")) << err.constData();
    EXPECT_FALSE(err.contains('\0'));
}

// A page designs nothing: a coded value of its block that is none of the codes is kept as read,
// named once in the read's notices and saved back as read (it was read as the default and lost);
// its legal codes read back as written.
TEST_F(UnreadInput, PageCodesAreKeptAsReadOrReadBack)
{
    const struct {
        int item;
        const char* from;
        std::vector<const char*> legal;
        const char* bad;
        const char* field;
    } rows[] = {
        {12,
         "ul [link lines]=Y",
         {"ul [link lines]=Y", "ul [link lines]=N"},
         "ul [link lines]=maybe",
         "link lines flag \"maybe\""},
        // Written "Y" where a line needs it (else not at all); any other value reads the lines as
        // they stand between their quotes.
        {12,
         "ue [literal lines]=Y",
         {"ue [literal lines]=Y"},
         "ue [literal lines]=maybe",
         "literal lines flag \"maybe\""},
        // Whole numbers: no longer read as 0 (a page printed with nothing) or left as the default.
        {12,
         "up [print ops]=256",
         {"up [print ops]=256", "up [print ops]=0"},
         "up [print ops]=6.4",
         "print options \"6.4\""},
        {12, "u# [Unique ID]=2012", {"u# [Unique ID]=2012"}, "u# [Unique ID]=x", "unique ID \"x\""},
        {17,
         "xp [print]=Client",
         {"xp [print]=Client\r\nxo [print ops]=0"},
         "xp [print]=Client\r\nxo [print ops]=abc",
         "print options \"abc\""},
        {17, "x# [Unique ID]=2017", {"x# [Unique ID]=2017"}, "x# [Unique ID]=0", "unique ID \"0\""},
        {17,
         "xh [print heading]=Y",
         {"xh [print heading]=Y", "xh [print heading]=N"},
         "xh [print heading]=Yes",
         "print heading flag \"Yes\""},
        {17,
         "xs [display size]=Auto",
         {"xs [display size]=Auto", "xs [display size]=Clip", "xs [display size]=Middle",
          "xs [display size]=Scale", "xs [display size]=Stretch"},
         "xs [display size]=Zoom",
         "display size \"Zoom\""},
        {17,
         "xp [print]=Client",
         {"xp [print]=Client", "xp [print]=Page"},
         "xp [print]=Plot",
         "print area \"Plot\""},
    };
    const auto saved = [this] {
        const QString path = dir.filePath(QStringLiteral("saved.vt7"));
        QFile f(path);
        return items.SaveFile(path) && f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    };
    for (const auto& r : rows) {
        for (const char* legal : r.legal) {
            SCOPED_TRACE(legal);
            prompts.shown.clear();
            ASSERT_TRUE(readSampleWith(r.item, r.from, legal));
            EXPECT_EQ(shownHolding(QStringLiteral("in the project file")), 0);
            EXPECT_TRUE(saved().contains(QString::fromLatin1(legal) + QStringLiteral("\r\n")));
        }
        SCOPED_TRACE(r.bad);
        prompts.shown.clear();
        ASSERT_TRUE(readSampleWith(r.item, r.from, r.bad));
        // Told once: the read's warning names the value with its field; no notice of the page's.
        const QString field = QString::fromLatin1(r.field);
        const qsizetype quote = field.indexOf(QLatin1Char('"'));
        EXPECT_EQ(shownHolding(field.mid(quote) + QStringLiteral(": the ") + field.left(quote - 1)), 1);
        EXPECT_EQ(shownHolding(QStringLiteral("in the project file")), 0);
        EXPECT_TRUE(saved().contains(QString::fromLatin1(r.bad) + QStringLiteral("\r\n")));
    }
}
