// One domain per input: every declared field of a connection is read from a project file exactly
// within the domain its editor box takes (the same declaration), a value outside it is refused by
// name and saved back as read, never replaced; and the coded and referenced values whose readers
// kept ideas of their own (section types, an opening's level, a load brought forward from the
// column itself or a later item) are refused in the one read warning (exit 3) as their editors
// refuse them.

#include "SampleReadFixture.h"

#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"
#include "fakes/ShippedSample.h"
#include "project/FieldDomain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

class FieldDomains : public SampleReadTest
{
protected:
    // The text of the saved project, read back as bytes decoded.
    QString savedText()
    {
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        if (!items.SaveFile(saved))
            return {};
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    }
};

// The sample's connection lines of every declared field: the item, the line as the sample holds
// it up to its "=", and the field's domain (the cleat's leg and weld have their own).
struct ConnLine {
    int item;
    const char* head;
    const char* value; // as the sample holds it
    const FieldDomain& domain;
};
const ConnLine kConnLines[] = {
    {8, "ft [top of beam - top of connection]=", "50", kConnTopCl},
    {8, "f+ [notch depth top]=", "0", kConnNotchTop},
    {8, "f- [notch depth bottom]=", "0", kConnNotchBottom},
    {8, "f* [notch length]=", "0", kConnNotchLen},
    {8, "fn [bolts]=", "4", kConnBolts},
    {8, "fp [pitch]=", "70", kConnPitch},
    {8, "fo [offset]=", "50", kConnOffset},
    {8, "fe [end clearance]=", "10", kConnEndCl},
    {8, "fl [plate/cleat length]=", "300", kConnPlateLen},
    {8, "fm [width]=", "90", kConnCleatLeg},
    {8, "fk [plate/cleat thickness]=", "10", kConnPlateThk},
    {8, "fw [weld size]=", "8", kConnCleatWeld},
    {9, "fm [width]=", nullptr, kConnPlateWid},
    {9, "fw [weld size]=", nullptr, kConnPlateWeld},
    {10, "fk [plate/cleat thickness]=", nullptr, kConnPlateThk},
    {10, "fl [plate/cleat length]=", nullptr, kConnPlateLen},
};

// The line of item n that starts with `head`, whole (without its line end); empty when none.
QString ItemLine(const QString& text, int n, const QString& head)
{
    const qsizetype start = text.indexOf(QStringLiteral("\r\nItem %1=").arg(n));
    if (start < 0)
        return {};
    const qsizetype at = text.indexOf(QStringLiteral("\r\n") + head, start);
    if (at < 0)
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at + 2);
    return text.mid(at + 2, end - at - 2);
}

// A copy of the sample with item n's whole line `from` made `to`, written to case.vt7 in `dir`;
// its path, or empty when the sample or the line is not there.
QString WriteSampleWithLine(const QTemporaryDir& dir, int n, const char* from, const char* to)
{
    const QString text = WithItemLine(
        ReadShippedSample(), n, QStringLiteral("\r\n") + QString::fromLatin1(from) + QStringLiteral("\r\n"),
        QStringLiteral("\r\n") + QString::fromLatin1(to) + QStringLiteral("\r\n"));
    const QString path = dir.filePath(QStringLiteral("case.vt7"));
    return !text.isEmpty() && WriteProjectText(path, text) ? path : QString();
}

// Every declared connection field, for a probe set of its form: the reader refuses exactly what
// the editor's box refuses (FieldTypedProblem, the check the box makes against the same domain),
// a refused value is saved back byte for byte as read, and one taken is used as read.
TEST_F(FieldDomains, EveryConnectionFieldIsReadInTheDomainItsEditorTakes)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    for (const ConnLine& c : kConnLines) {
        const QString head = QString::fromLatin1(c.head);
        const QString line = ItemLine(sample, c.item, head);
        ASSERT_FALSE(line.isEmpty()) << c.head;
        if (c.value) {
            ASSERT_EQ(line, head + QString::fromLatin1(c.value));
        }
        const int lo = static_cast<int>(c.domain.lo), hi = static_cast<int>(c.domain.hi);
        const QString probes[] = {
            QStringLiteral("0"),     QStringLiteral("-0"),         QString(),
            QString::number(lo),     QString::number(hi),          QString::number(lo - 1),
            QString::number(hi + 1), QStringLiteral("1e308"),      QStringLiteral("nan"),
            QStringLiteral("inf"),   QStringLiteral("1,5"),        QStringLiteral("12.5"),
            QStringLiteral("5;"),    QStringLiteral("99999999999")};
        for (const QString& p : probes) {
            SCOPED_TRACE(QStringLiteral("item %1 %2%3").arg(c.item).arg(head, p).toStdString());
            items.ZapItems();
            ClearPrjLines();
            EndReadNotices();
            const QString text =
                WithItemLine(sample, c.item, QStringLiteral("\r\n") + line + QStringLiteral("\r\n"),
                             QStringLiteral("\r\n") + head + p + QStringLiteral("\r\n"));
            ASSERT_FALSE(text.isEmpty());
            ASSERT_FALSE(readText(text).isEmpty());
            auto* conn = dynamic_cast<TBaseConnect*>(items.ItemId(c.item));
            ASSERT_NE(conn, nullptr);
            const bool editorTakes = FieldTypedProblem(c.domain, p).isEmpty();
            const QString key = QString::fromLatin1(c.domain.key);
            EXPECT_EQ(!conn->HoldsFileValueAsRead(key), editorTakes);
            if (!editorTakes) {
                // Not designed, and saved back as read.
                EXPECT_TRUE(conn->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
                    << conn->PrjMgrLine().toStdString();
                EXPECT_TRUE(savedText().contains(QStringLiteral("\r\n") + head + p + QStringLiteral("\r\n")));
            }
        }
    }
}

// The report tool: each value outside its field's domain is named in the read's warning (exit 3),
// never read as another value; the save gives the line back as read.
TEST(FieldDomainsReportTool, ValuesTheEditorsRefuseAreNamedInTheReadWarning)
{
    const struct {
        int item;
        const char* from;
        const char* to;
        const char* told; // in the read's warning
    } cases[] = {
        // The editor takes 1 to 15 bolt rows; 0 is no bolt group (it was laid out as 2 and saved 2).
        {8, "fn [bolts]=4", "fn [bolts]=0", "\"fn\" \"0\": the number of bolts is outside 1 to 15"},
        {8, "fn [bolts]=4", "fn [bolts]=16", "\"fn\" \"16\": the number of bolts is outside 1 to 15"},
        {8, "fn [bolts]=4", "fn [bolts]=100", "\"fn\" \"100\": the number of bolts is outside 1 to 15"},
        // A pitch of 0 the editor took and the sheet then failed.
        {9, "fp [pitch]=70", "fp [pitch]=0", "\"fp\" \"0\": the bolt pitch is outside 1 to 990"},
        // An older file's digits for the section types: "3" was designed as "BC", "0" as "C".
        {7, "au [use section types]=C", "au [use section types]=3", "older file's set of section types"},
        {7, "au [use section types]=C", "au [use section types]=0", "older file's set of section types"},
        // A beam's section types in the column's domain: "BC,5" was designed as BC, "nan" kept.
        {4, "bu [use sections]=BC", "bu [use sections]=BC,5", "holds \",\", which is no section type"},
        {4, "bu [use sections]=BC", "bu [use sections]=nan", "holds \"n\", which is no section type"},
        {4, "bu [use sections]=BC", "bu [use sections]=3", "older file's set of section types"},
        // An opening's level "=,5" was read as centred.
        {11, "oy [ypos]==", "oy [ypos]==,5", "is not a level"},
        // A span of 0 typed by hand was designed as a cantilever of no length; the writer's own
        // "0.000" (a cantilever's or a new beam's) reads without a word (below).
        {4, "L: [span]=7.000", "L: [span]=0", "the span is 0: the beam's span is needed"},
        {4, "L: [span]=7.000", "L: [span]=-0", "the span is 0: the beam's span is needed"},
        {4, "L: [span]=7.000", "L: [span]=0.0", "the span is 0: the beam's span is needed"},
        // A column's load brought forward from itself or a later item.
        {7, "ald [dead]=150", "ald [dead]=#7R1D", "item 7 cannot take its own reaction"},
        {7, "ald [dead]=150", "ald [dead]=#11R1D", "item 11 comes after item 7"},
        {7, "ald [dead]=150", "ald [dead]=#17R1D", "item 17 comes after item 7"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to));
        const QString path = WriteSampleWithLine(dir, c.item, c.from, c.to);
        ASSERT_FALSE(path.isEmpty());
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        QFile::remove(saved);
        const ReportToolRun run = RunReportTool(
            {path, QStringLiteral("--item"), QString::number(c.item), QStringLiteral("--save"), saved});
        EXPECT_EQ(run.exitCode, 3) << run.err.constData();
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.told))) << run.err.constData();
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            DecodeCp1252(f.readAll())
                .contains(QStringLiteral("\r\n") + QString::fromLatin1(c.to) + QStringLiteral("\r\n")));
    }
}

// The program's own forms read without a word: a span written 0.000, a centred opening "=" and the
// level the check centred it at, and the letters of the section types.
TEST(FieldDomainsReportTool, TheProgramsOwnFormsReadWithoutAWord)
{
    const struct {
        int item;
        const char* from;
        const char* to;
    } cases[] = {
        {4, "L: [span]=7.000", "L: [span]=0.000"},
        {11, "oy [ypos]==", "oy [ypos]== (226)"},
        {7, "au [use section types]=C", "au [use section types]=BCJ"},
        {4, "bu [use sections]=BC", "bu [use sections]=B"},
        {8, "fn [bolts]=4", "fn [bolts]=15"},
        {9, "fp [pitch]=70", "fp [pitch]=990"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to));
        const QString path = WriteSampleWithLine(dir, c.item, c.from, c.to);
        ASSERT_FALSE(path.isEmpty());
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QString::number(c.item)});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_FALSE(QString::fromUtf8(run.err).contains(QStringLiteral("Warning: The project file")))
            << run.err.constData();
    }
}

// A location's domain holds its length: 60 characters, as every editor's location box takes it.
// One longer is named in the read's warning for each kind that has a location line, kept whole
// and saved back as read; the longest one taken reads without a word.
TEST(FieldDomainsReportTool, ALocationLongerThanItsBoxIsNamedAndKeptWhole)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        int item;
        const char* from;
    } lines[] = {
        {4, "lj [location]=Grid D first floor"},
        {7, "aj [location]=Grid A1"},
        {8, "fj [location]=Grid D1"},
    };
    const int most = static_cast<int>(kLocationDomain.hi);
    for (const auto& l : lines) {
        const QString from = QString::fromLatin1(l.from);
        const QString head = from.left(from.indexOf(QLatin1Char('=')) + 1);
        for (const int length : {most, most + 1}) {
            SCOPED_TRACE(QStringLiteral("item %1, %2 characters").arg(l.item).arg(length).toStdString());
            const QString to = head + QString(length, QLatin1Char('x'));
            const QString text =
                WithItemLine(sample, l.item, QStringLiteral("\r\n") + from + QStringLiteral("\r\n"),
                             QStringLiteral("\r\n") + to + QStringLiteral("\r\n"));
            ASSERT_FALSE(text.isEmpty());
            const QString path = dir.filePath(QStringLiteral("case.vt7"));
            const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
            ASSERT_TRUE(WriteProjectText(path, text));
            QFile::remove(saved);
            const ReportToolRun run = RunReportTool(
                {path, QStringLiteral("--item"), QString::number(l.item), QStringLiteral("--save"), saved});
            const QString err = QString::fromUtf8(run.err);
            if (length <= most) {
                EXPECT_EQ(run.exitCode, 0) << run.err.constData();
            } else {
                EXPECT_EQ(run.exitCode, 3) << run.err.constData();
                EXPECT_TRUE(err.contains(QStringLiteral("the location is longer than 60 characters")))
                    << run.err.constData();
            }
            QFile f(saved);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(
                DecodeCp1252(f.readAll()).contains(QStringLiteral("\r\n") + to + QStringLiteral("\r\n")));
        }
    }
}

// Any location a file may hold prints in time in proportion to its length: a page that goes on
// with the item names it in one line, cut with a mark ("(continued)" once printed pages without
// end for a beam location of one word of 500 characters). The text report holds it whole.
TEST(FieldDomainsReportTool, AnyLocationPrintsToThePdfInTime)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int length : {60, 61, 500, 5000}) {
        SCOPED_TRACE(length);
        const QString location = QString(length, QLatin1Char('x'));
        const QString text =
            WithItemLine(sample, 4, QStringLiteral("\r\nlj [location]=Grid D first floor\r\n"),
                         QStringLiteral("\r\nlj [location]=") + location + QStringLiteral("\r\n"));
        ASSERT_FALSE(text.isEmpty());
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        const QString pdf = dir.filePath(QStringLiteral("case.pdf"));
        ASSERT_TRUE(WriteProjectText(path, text));
        QElapsedTimer clock;
        clock.start();
        const ReportToolRun run = RunReportTool(
            {path, QStringLiteral("--item"), QStringLiteral("4"), QStringLiteral("--pdf"), pdf});
        EXPECT_NE(run.exitCode, -1) << "did not finish";
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_TRUE(run.out.contains(location));
    }
}

} // namespace
} // namespace vt::test
