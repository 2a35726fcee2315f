// One domain per input: every declared field of a connection is read from a project file exactly
// within the domain its editor box takes (the same declaration), a value outside it is refused by
// name and saved back as read, never replaced; and the coded and referenced values whose readers
// kept ideas of their own (section types, an opening's level, a load brought forward from the
// column itself or a later item) are refused in the one read warning (exit 3) as their editors
// refuse them.

#include "FieldDomainHarness.h"

#include "columns/ColumnFields.h"
#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"
#include "core/TypedNumber.h"
#include "fakes/ShippedSample.h"
#include "project/FieldDomain.h"
#include "project/ProjectFields.h"
#include "steelbeam/BeamFields.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::test
{
namespace
{

// The sample's connection lines of every declared field: the item, the line as the sample holds
// it, and the field's domain (the cleat's leg and weld have their own).
FieldKindUnderTest ConnectionKind()
{
    const auto field = [](const FieldDomain& d, int item, const char* line) {
        return DeclaredField{&d, item, QString::fromLatin1(line), QString::fromLatin1(d.key)};
    };
    FieldKindUnderTest k;
    k.kind = "connection";
    k.fields = {
        field(kConnTopCl, 8, "ft [top of beam - top of connection]=50"),
        field(kConnNotchTop, 8, "f+ [notch depth top]=0"),
        field(kConnNotchBottom, 8, "f- [notch depth bottom]=0"),
        field(kConnNotchLen, 8, "f* [notch length]=0"),
        field(kConnBolts, 8, "fn [bolts]=4"),
        field(kConnPitch, 8, "fp [pitch]=70"),
        field(kConnOffset, 8, "fo [offset]=50"),
        field(kConnEndCl, 8, "fe [end clearance]=10"),
        field(kConnPlateLen, 8, "fl [plate/cleat length]=300"),
        field(kConnCleatLeg, 8, "fm [width]=90"),
        field(kConnPlateThk, 8, "fk [plate/cleat thickness]=10"),
        field(kConnCleatWeld, 8, "fw [weld size]=8"),
        field(kConnPlateWid, 9, "fm [width]=90"),
        field(kConnPlateWeld, 9, "fw [weld size]=8"),
        field(kConnPlateThk, 10, "fk [plate/cleat thickness]=8"),
        field(kConnPlateLen, 10, "fl [plate/cleat length]=300"),
        DeclaredField{&kLocationDomain, 8, QStringLiteral("fj [location]=Grid D1"), QStringLiteral("fj")},
    };
    // The connection editor's boxes are built from the declaration (ConnSpin) and ask its rule
    // first, in the editor's message.
    k.typed = [](TItemList&, const DeclaredField& f, const QString& typed) {
        const QString why = FieldTypedProblem(*f.domain, typed);
        return why.isEmpty() ? why : TypedFieldMessage(QString::fromLatin1(f.domain->field), typed, why);
    };
    // The notches are the least the members need (none for a beam into a column), a plate length
    // of 0 is laid out for the beam and a fin plate width of 0 is the bolt offset and 2d beyond
    // it: the sheet gives what was typed and what was used.
    k.laidOut = [](const DeclaredField& f, const QString& probe) {
        const QString key = f.fileKey;
        double v = -1;
        FieldFileProblem(*f.domain, probe, v);
        return key == QLatin1String("f+") || key == QLatin1String("f-") || key == QLatin1String("f*") ||
               ((key == QLatin1String("fl") || key == QLatin1String("fm")) && v == 0);
    };
    return k;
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

// The report tool's read of item `item` of `path`, saved to saved.vt7 in `dir`: the run, and the
// text of the save (empty when there is none).
struct SavedRun {
    ReportToolRun run;
    QString saved;
};

SavedRun ReadAndSaveItem(const QTemporaryDir& dir, const QString& path, int item)
{
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    QFile::remove(saved);
    SavedRun r{RunReportTool(
                   {path, QStringLiteral("--item"), QString::number(item), QStringLiteral("--save"), saved}),
               {}};
    QFile f(saved);
    if (f.open(QIODevice::ReadOnly))
        r.saved = DecodeCp1252(f.readAll());
    return r;
}

// Whether a project text holds `line` as a whole line.
bool HoldsLine(const QString& text, const QString& line)
{
    return text.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n"));
}

using FieldDomains = FieldDomainSweep;

// Every declared connection field, for a probe set of its form: the reader refuses exactly what
// the editor's box refuses, with the same reason; a refused value is saved back byte for byte as
// read, and one taken is used as read.
TEST_F(FieldDomains, EveryConnectionFieldIsReadInTheDomainItsEditorTakes)
{
    // Driven from the declaration: every declared field has a line of the sample in the sweep
    // (but the bolt diameter, which the editor chooses from the bolt sizes: its range only bounds
    // the text read).
    const FieldKindUnderTest k = ConnectionKind();
    for (const FieldDomain* d : kConnFieldDomains)
        if (d != &kConnBoltDiam) {
            EXPECT_TRUE(std::any_of(k.fields.begin(), k.fields.end(),
                                    [d](const DeclaredField& f) { return f.domain == d; }))
                << d->key << " " << d->field;
        }
    sweepInProcess(k);
}

TEST(FieldDomainsReportTool, EveryConnectionFieldIsNamedInTheReadWarningAsTheEditorNamesIt)
{
    SweepFieldsThroughReportTool(ConnectionKind());
}

// The wording of a refusal is the declaration's, whichever path the value comes by: the editor
// used to say "more than 990 mm (allowed: 0 to 990 mm)" and the file "is outside 1 to 990".
TEST(FieldDomainsWording, ARefusalReadsTheSameTypedAndRead)
{
    const struct {
        const FieldDomain& domain;
        const char* text;
        const char* why;
    } cases[] = {
        {kConnPitch, "0", "is outside 1 to 990 mm"},
        {kConnPitch, "991", "is outside 1 to 990 mm"},
        {kConnBolts, "16", "is outside 1 to 15"},
        {kConnBolts, "2.5", "is not a whole number (allowed: 1 to 15)"},
        {kConnBolts, "", "is empty (allowed: 1 to 15)"},
        {kConnPitch, "nan", "is not a number (allowed: 1 to 990 mm)"},
        {kConnPitch, "1e3", "is not a number (an exponent form such as 1e3 is not read: write the number out) "
                             "(allowed: 1 to 990 mm)"},
        {kConnPitch, "70", ""},
        {kConnPitch, " 70 ", ""},
        {kConnPitch, "-0", "is outside 1 to 990 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 0;
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(FieldTypedProblem(c.domain, text), QString::fromLatin1(c.why));
        EXPECT_EQ(FieldFileProblem(c.domain, text, v), QString::fromLatin1(c.why));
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
        const auto [run, saved] = ReadAndSaveItem(dir, path, c.item);
        EXPECT_EQ(run.exitCode, 3) << run.err.constData();
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.told))) << run.err.constData();
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(HoldsLine(saved, QString::fromLatin1(c.to)));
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
            ASSERT_TRUE(WriteProjectText(path, text));
            const auto [run, saved] = ReadAndSaveItem(dir, path, l.item);
            const QString err = QString::fromUtf8(run.err);
            if (length <= most) {
                EXPECT_EQ(run.exitCode, 0) << run.err.constData();
            } else {
                EXPECT_EQ(run.exitCode, 3) << run.err.constData();
                EXPECT_TRUE(err.contains(QStringLiteral("the location is longer than 60 characters")))
                    << run.err.constData();
            }
            ASSERT_FALSE(saved.isEmpty());
            EXPECT_TRUE(HoldsLine(saved, to));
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

// The project's own fields take in a file what the project details dialog takes: up to 100
// characters. A longer one (a paste kept by no box) is named in the read's warning (exit 3), kept
// whole and saved back as read; the longest taken reads without a word.
TEST(FieldDomainsReportTool, AProjectFieldLongerThanTheDetailsTakeIsNamedAndKeptWhole)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int most = static_cast<int>(kProjectFieldDomain.hi);
    const struct {
        const char* from;
        const char* key;
    } lines[] = {
        {"jt2 [Job]=Warehouse extension", "jt2"},
        {"jt4 [Job number]=S-001", "jt4"},
    };
    for (const auto& l : lines) {
        const QString from = QString::fromLatin1(l.from);
        const QString head = from.left(from.indexOf(QLatin1Char('=')) + 1);
        for (const int length : {most, most + 1}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 characters").arg(head).arg(length).toStdString());
            // A ";" in a field is written as the file's stand-in: it counts as one character.
            const QString to = head + QString(length - 1, QLatin1Char('x')) + QChar(0x00AC);
            QString text = sample;
            const qsizetype at = text.indexOf(QStringLiteral("\r\n") + from + QStringLiteral("\r\n"));
            ASSERT_GE(at, 0);
            text.replace(at + 2, from.size(), to);
            const QString path = dir.filePath(QStringLiteral("case.vt7"));
            ASSERT_TRUE(WriteProjectText(path, text));
            const auto [run, saved] = ReadAndSaveItem(dir, path, 4);
            const QString err = QString::fromUtf8(run.err);
            if (length <= most) {
                EXPECT_EQ(run.exitCode, 0) << run.err.constData();
            } else {
                EXPECT_EQ(run.exitCode, 3) << run.err.constData();
                EXPECT_TRUE(
                    err.contains(QStringLiteral("the project's \"%1\"").arg(QString::fromLatin1(l.key))))
                    << run.err.constData();
                EXPECT_TRUE(err.contains(QStringLiteral("is longer than 100 characters")))
                    << run.err.constData();
            }
            ASSERT_FALSE(saved.isEmpty());
            EXPECT_TRUE(HoldsLine(saved, to));
        }
    }
}

// A project field prints on every page's heading: any length a file may hold prints to the PDF in
// time (the heading line keeps to its line), and the text report holds it.
TEST(FieldDomainsReportTool, AnyProjectFieldPrintsToThePdfInTime)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int length : {100, 5000}) {
        SCOPED_TRACE(length);
        const QString field = QString(length, QLatin1Char('x'));
        QString text = sample;
        const QString from = QStringLiteral("\r\njt2 [Job]=Warehouse extension\r\n");
        const qsizetype at = text.indexOf(from);
        ASSERT_GE(at, 0);
        text.replace(at, from.size(), QStringLiteral("\r\njt2 [Job]=") + field + QStringLiteral("\r\n"));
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
    }
}

// Every text of a column, a connection and a splice prints within its domain: the longest each
// field takes, one beyond (named on reading, kept whole) and one far beyond, in every place Print
// Project prints it (the text report and the PDF: the sheets' headings and captions, the column's
// load table, the notes), finishes promptly and holds the text whole in the text report. A note
// line's domain is kNoteLineDomain's. The column's additional moment description is saved but
// printed nowhere.
TEST(FieldDomainsReportTool, EveryColumnConnectionAndSpliceTextPrintsInTime)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        int item;
        const char* line; // the sample's line of the field
        const FieldDomain* domain;
    } texts[] = {
        {7, "aj [location]=Grid A1", &kLocationDomain},
        {7, "aln [load name]=From above", &kColumnLoadName},
        {7, "amj [additional moment desc]=", &kColumnMomentDesc},
        {7, "a/=", &kNoteLineDomain},
        {8, "fj [location]=Grid D1", &kLocationDomain},
        {8, "f(", &kNoteLineDomain},
        {14, "cl [Location]=Roof ridge` grid C", &kLocationDomain},
        {14, "c/ [note]=Bolts pretensioned", &kNoteLineDomain},
        {15, "cl [Location]=Gable rafter", &kLocationDomain},
    };
    // 0: the longest each takes; 1: one beyond; 2: far beyond.
    for (int beyond = 0; beyond < 3; ++beyond) {
        SCOPED_TRACE(beyond);
        QString text = sample;
        QStringList put;
        for (const auto& t : texts) {
            const QString line = QString::fromLatin1(t.line);
            const QString head =
                line.endsWith(QLatin1Char('(')) ? line : line.left(line.indexOf(QLatin1Char('=')) + 1);
            const qsizetype most = static_cast<qsizetype>(t.domain->hi);
            const qsizetype length = beyond == 0 ? most : beyond == 1 ? most + 1 : 5000;
            // Words, as typed: the printer wraps at blanks where it wraps.
            QString value;
            while (value.size() < length)
                value += QStringLiteral("Word%1 ").arg(value.size() % 10);
            value = value.left(length - 1) + QLatin1Char('z');
            text = WithItemLine(text, t.item, QStringLiteral("\r\n") + line + QStringLiteral("\r\n"),
                                QStringLiteral("\r\n") + head + value + QStringLiteral("\r\n"));
            ASSERT_FALSE(text.isEmpty()) << t.line;
            put << value;
        }
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        const QString pdf = dir.filePath(QStringLiteral("case.pdf"));
        ASSERT_TRUE(WriteProjectText(path, text));
        QElapsedTimer clock;
        clock.start();
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--pdf"), pdf});
        EXPECT_NE(run.exitCode, -1) << "did not finish";
        EXPECT_EQ(run.exitCode, beyond == 0 ? 0 : 3) << run.err.constData();
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // Printed whole in the text report (the additional moment description is printed nowhere).
        for (qsizetype i = 0; i < put.size(); ++i)
            if (texts[i].domain != &kColumnMomentDesc) {
                EXPECT_TRUE(run.out.contains(put[i])) << texts[i].line;
            }
    }
}

// Every declared text of every kind, in every line of the sample that holds one, at the longest
// its domain takes and one character beyond, in wide letters with no blank: the whole project
// prints to the text report and the PDF in time (each run well inside the bound on a sanitized
// build), exit 0 at the longest and 3 one beyond (named, kept whole), and at the longest the text
// report holds each printed text whole. (Where each prints on the PDF page was looked at: notes and locations
// broken into rows within the margins, the heading's fields cut with a mark before the box.)
TEST(FieldDomainsReportTool, EveryDeclaredTextPrintsAtItsLongestAndOneBeyond)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The head of each line that holds a declared text (a regular expression matching up to its
    // value), its domain, whether the text report prints it, and a letter that tells it apart.
    const struct {
        const char* head;
        const FieldDomain* domain;
        bool inTextReport;
        char tag;
    } texts[] = {
        {R"(\r\n(?:lj|aj|fj) \[location\]=)", &kLocationDomain, true, 'L'},
        {R"(\r\ncl \[Location\]=)", &kLocationDomain, true, 'K'},
        {R"(\r\njt[1-4] \[[^\]\r\n]*\]=)", &kProjectFieldDomain, false, 'P'},
        {R"(\[project started\]=)", &kProjectStartedDomain, false, 'S'},
        {R"(\r\naln \[load name\]=)", &kColumnLoadName, true, 'N'},
        {R"(\r\namj \[additional moment desc\]=)", &kColumnMomentDesc, false, 'M'},
        {R"(\r\nbb[12]\+ \[add desc\]=)", &kBeamBearingLoadDesc, true, 'D'},
    };
    // Note lines: each kind's notes given two lines (a paragraph of the two when printed).
    const struct {
        const char* at;   // the line the notes go in place of, or after ("{load notes}", a location)
        const char* keys; // the keys of the first and the further lines
        char tag;
    } notes[] = {
        {R"(\r\n(b/=|a/=|bb[12]/=)(?=\r\n))", "", 'n'},
        {R"(\r\n\{load notes\}(?=\r\n))", "l/=", 'l'},
        {R"(\r\nf\((?=\r\n))", "f(|f)", 'f'},
        {R"(\r\ncl \[Location\]=[^\r\n]*(?=\r\n))", "c/ [note]=", 'c'},
    };
    for (const int beyond : {0, 1}) {
        SCOPED_TRACE(beyond);
        const auto value = [beyond](const FieldDomain& d, char tag) {
            const qsizetype n = static_cast<qsizetype>(d.hi) + beyond;
            return QString(n - 1, QLatin1Char('W')) + QLatin1Char(tag);
        };
        QString text = sample;
        QStringList printed;
        for (const auto& t : texts) {
            const QString v = value(*t.domain, t.tag);
            const QRegularExpression head(QString::fromLatin1(t.head) + QStringLiteral("[^\r\n]*"));
            const QRegularExpression only(QString::fromLatin1(t.head));
            QString out;
            qsizetype from = 0;
            int found = 0;
            for (auto it = head.globalMatch(text); it.hasNext(); ++found) {
                const QRegularExpressionMatch m = it.next();
                const QRegularExpressionMatch h = only.match(text, m.capturedStart());
                out += text.mid(from, m.capturedStart() - from) + h.captured() + v;
                from = m.capturedEnd();
            }
            text = out + text.mid(from);
            EXPECT_GT(found, 0) << t.head;
            if (t.inTextReport)
                printed << v;
        }
        const QString line = value(kNoteLineDomain, 'x');
        for (const auto& n : notes) {
            const QString first = line.chopped(2) + QLatin1Char(n.tag) + QLatin1Char('1');
            const QString second = line.chopped(2) + QLatin1Char(n.tag) + QLatin1Char('2');
            const QRegularExpression at(QString::fromLatin1(n.at));
            const QStringList keys = QString::fromLatin1(n.keys).split(QLatin1Char('|'));
            QString out;
            qsizetype from = 0;
            for (auto it = at.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // In place of an empty notes line (its own key) or a connection's "f(", else after
                // the line.
                const QString key1 = keys.first().isEmpty() ? m.captured(1) : keys.first();
                const QString key2 = keys.size() > 1 ? keys.at(1) : key1;
                const bool inPlace = keys.first().isEmpty() || keys.size() > 1;
                out += text.mid(from, m.capturedStart() - from) + (inPlace ? QString() : m.captured()) +
                       QStringLiteral("\r\n") + key1 + first + QStringLiteral("\r\n") + key2 + second;
                from = m.capturedEnd();
            }
            text = out + text.mid(from);
            printed << first << second;
        }
        // The count the file says it holds.
        const qsizetype end = text.indexOf(QStringLiteral("- END OF FILE"));
        ASSERT_GT(end, 0);
        text.replace(
            QRegularExpression(QStringLiteral(R"(\[\d+ lines written\])")),
            QStringLiteral("[%1 lines written]").arg(text.left(end).count(QStringLiteral("\r\n")) + 1));
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        const QString pdf = dir.filePath(QStringLiteral("case.pdf"));
        ASSERT_TRUE(WriteProjectText(path, text));
        QElapsedTimer clock;
        clock.start();
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--pdf"), pdf});
        EXPECT_NE(run.exitCode, -1) << "did not finish";
        EXPECT_EQ(run.exitCode, beyond == 0 ? 0 : 3) << run.err.constData();
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // One beyond, the items whose location or load description is refused are not designed
        // and print the refusal in place of their sheets (a note one beyond is printed with its
        // item designed: TypedNotes).
        if (beyond == 0) {
            for (const QString& v : printed) {
                EXPECT_TRUE(run.out.contains(v)) << qPrintable(v.right(3));
            }
        }
    }
}

} // namespace
} // namespace vt::test
