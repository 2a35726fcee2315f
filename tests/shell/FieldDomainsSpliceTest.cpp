// One domain per input, for splices: every declared field of an end-plate and a flange-plate
// splice (SpliceFields.h), stand-alone and owned by a beam, is read from a project file exactly
// within the domain its editor boxes take (the same declaration, asked through FieldTypedProblem as
// the editors' Apply asks it), a bolt diameter exactly as one of the bolt sizes the editors offer;
// a value outside is refused by name (the read's warning, exit 3), the splice is not designed, and
// the line is saved back byte for byte as read, never replaced.
//
// The probes of every field go into one generated project (one item per probe), read once in this
// process and once by the report tool.

#include "ProjectGenerator.h"
#include "SampleReadFixture.h"

#include "platform/Cp1252.h"
#include "project/FieldDomain.h"
#include "project/SteelUtils.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceData.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/SpliceEditPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vt::test::splice_domains
{
namespace
{

// The probes of a field of its form: each end of its range and one beyond, 0 and -0, empty, the
// numbers no field holds, a decimal comma, a ";" (which the file would split at), a fraction where
// a whole number is wanted, more digits than an int holds.
QStringList ProbesOf(const FieldDomain& d)
{
    const auto n = [](double v) { return QString::number(v, 'f', v == std::trunc(v) ? 0 : 3); };
    QStringList p = {QStringLiteral("0"),
                     QStringLiteral("-0"),
                     QString(),
                     n(d.lo),
                     n(d.hi),
                     QStringLiteral("1e308"),
                     QStringLiteral("nan"),
                     QStringLiteral("inf"),
                     QStringLiteral("1,5"),
                     QStringLiteral("5;"),
                     QStringLiteral("12.5"),
                     QStringLiteral("99999999999")};
    if (d.form == FieldForm::WholeNumber)
        p << n(d.lo - 1) << n(d.hi + 1);
    else
        p << n(d.lo - 0.001) << n(d.hi + 0.001) << QStringLiteral("2.500") << QStringLiteral("1e2");
    return p;
}

// The span of the sample's spliced beam (item 16), m: the beam editor's splices page takes positions
// on it.
constexpr double kSplicedSpan = 8.0;

// Whether the editors take the text for the field: its domain, and for a bolt diameter one of the
// bolt sizes the editors' lists offer; a beam's splice position as the beam editor's splices page
// takes it (on the span).
bool EditorTakes(const FieldDomain& d, const QString& text)
{
    if (&d == &kSplicePos1 || &d == &kSplicePos2) {
        SplicePageFields f;
        f.Type = spEndPlate;
        f.Typed.insert(&d == &kSplicePos1 ? QStringLiteral("Pos1") : QStringLiteral("Pos2"), text);
        return FieldTypedProblem(d, text).isEmpty() && !FirstSpliceFieldProblem(f, kSplicedSpan).Refused();
    }
    if (!FieldTypedProblem(d, text).isEmpty())
        return false;
    if (IsSpliceBoltDiameterField(d))
        return IsBoltDiameter(text.trimmed().toInt());
    return true;
}

// One probe: the item it is read in, the field and the text.
struct SpliceProbe {
    int item;
    const FieldDomain* domain;
    QString text;
    QString line; // the whole line as written
};

// A project of the sample's head and one copy of the sample's end-plate splice (item 14), flange-
// plate splice (15) or spliced beam (16) per probe of every declared field of its kind, the field's
// line holding the probe.
struct SpliceProbeProject {
    QString text;
    std::vector<SpliceProbe> probes;
};

SpliceProbeProject MakeProbeProject(const QString& sample)
{
    const ProjectBlocks parts = SplitProject(sample);
    SpliceProbeProject out;
    QStringList lines = parts.head;
    lines << QStringLiteral("{ ITEMS }") << QString() << QStringLiteral("{ITEM DATA}") << QString();
    int n = 0;
    const auto add = [&](int from, const FieldDomain& d, const QString& probe) {
        QStringList block = parts.blocks.at(from);
        ++n;
        block[0] = QStringLiteral("Item %1=").arg(n) + block[0].section(QLatin1Char('='), 1);
        QString written;
        for (QString& l : block) {
            if (l.startsWith(QLatin1String("c#")) || l.startsWith(QLatin1String("l#")))
                l = l.left(l.indexOf(QLatin1Char('=')) + 1) + QString::number(5000 + n);
            else if (l.startsWith(QString::fromLatin1(d.key) + QLatin1Char(' '))) {
                l = l.left(l.indexOf(QLatin1Char('=')) + 1) + probe;
                written = l;
            }
        }
        if (written.isEmpty())
            return; // no such line in the block: nothing to probe
        lines << QString() << QStringLiteral("{==================================================}")
              << QString() << block;
        out.probes.push_back({n, &d, probe, written});
    };
    for (const FieldDomain* d : kSpliceEPFieldDomains)
        for (const QString& p : ProbesOf(*d)) {
            add(14, *d, p);
            add(16, *d, p);
        }
    for (const FieldDomain* d : kSpliceFPFieldDomains)
        for (const QString& p : ProbesOf(*d))
            add(15, *d, p);
    for (const FieldDomain* d : {&kSplicePos1, &kSplicePos2})
        for (const QString& p : ProbesOf(*d))
            add(16, *d, p);
    lines << QString() << QStringLiteral("{==================================================}") << QString();
    lines << QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() + 1);
    out.text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return out;
}

// Whether the reader should refuse the probe: what the editors refuse, and a beam's first splice at
// 0 (the beam editor's "0 if none", which the writer never writes: a splice of the beam is past R1).
bool ReaderShouldRefuse(const SpliceProbe& p)
{
    if (!EditorTakes(*p.domain, p.text))
        return true;
    double v = 0;
    return p.domain == &kSplicePos1 && FieldFileProblem(*p.domain, p.text, v).isEmpty() && v == 0;
}

class SpliceFieldDomains : public SampleReadTest
{
};

// Every declared splice field, for the probe set of its form, read in this process: the reader
// refuses exactly what the editors refuse, with the declaration's reason; the splice (and the beam
// that holds it) is not designed; one taken is held as read.
TEST_F(SpliceFieldDomains, EverySpliceFieldIsReadInTheDomainItsEditorsTake)
{
    const SpliceProbeProject project = MakeProbeProject(ReadShippedSample());
    ASSERT_GT(project.probes.size(), 400u);
    ASSERT_FALSE(readText(project.text).isEmpty());
    for (const SpliceProbe& p : project.probes) {
        SCOPED_TRACE(QStringLiteral("item %1: %2").arg(p.item).arg(p.line).toStdString());
        auto* splice =
            dynamic_cast<TBaseSplice*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItemSplice, p.item)));
        ASSERT_NE(splice, nullptr);
        TBaseItem* item = items.ItemId(p.item);
        ASSERT_NE(item, nullptr);
        const QString key = QString::fromLatin1(p.domain->key);
        // Named in the read's one warning, by the item and the key.
        const QString head = QStringLiteral("item %1 \"%2\" ").arg(p.item).arg(key);
        const bool told =
            std::any_of(LastProjectReadCheck().refused.begin(), LastProjectReadCheck().refused.end(),
                        [&](const QString& e) { return e.startsWith(head); });
        EXPECT_EQ(told, ReaderShouldRefuse(p));
        if (told) {
            EXPECT_TRUE(item->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
                << item->PrjMgrLine().toStdString();
        }
        // A ";" splits the line before the splice reads it: the project reader refuses it whole.
        if (p.text.contains(QLatin1Char(';')))
            continue;
        const TCalcItem::RefusedValue* refused = splice->RefusedValueOf(key);
        EXPECT_EQ(refused != nullptr, ReaderShouldRefuse(p));
        if (refused) {
            EXPECT_EQ(refused->text, p.text);
            EXPECT_EQ(refused->field, QString::fromLatin1(p.domain->field));
            double v = 0;
            const QString why = FieldFileProblem(*p.domain, p.text, v);
            if (!why.isEmpty()) {
                EXPECT_EQ(refused->why, why);
            }
        }
    }
}

// The same project through the report tool: the read's one warning (exit 3) names the refused
// values; each refused item's sheet says why, in the declaration's words; the save gives every
// probed line back byte for byte as read.
TEST(SpliceFieldDomainsReportTool, EveryRefusedSpliceValueIsNamedAndSavedAsRead)
{
    const SpliceProbeProject project = MakeProbeProject(ReadShippedSample());
    ASSERT_FALSE(project.probes.empty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("probes.vt7"));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(WriteProjectText(path, project.text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("values were refused")))
        << run.err.constData();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString back = DecodeCp1252(f.readAll());
    for (const SpliceProbe& p : project.probes) {
        SCOPED_TRACE(QStringLiteral("item %1: %2").arg(p.item).arg(p.line).toStdString());
        if (!ReaderShouldRefuse(p))
            continue;
        EXPECT_TRUE(back.contains(QStringLiteral("\r\n") + p.line + QStringLiteral("\r\n")));
        double v = 0;
        const QString why = FieldFileProblem(*p.domain, p.text, v);
        if (why.isEmpty() || p.text.contains(QLatin1Char(';')))
            continue;
        EXPECT_TRUE(run.out.contains(QStringLiteral("the %1 \"%2\" %3")
                                         .arg(QString::fromLatin1(p.domain->field), p.text.trimmed(), why)));
    }
}

// Fault pinned: the splice editors took plates of at most 999 mm, where the program lays out longer
// ones for the largest sections (a flange plate of ceil(B / 5) x 20 = 1,700 mm for the 420.5 mm
// flange of a 914x419x388 UB; an end plate of 1,050 mm for a 1016x305 UB): such sizes read without
// a word, as the editors now take them.
TEST(SpliceFieldDomainsReportTool, ThePlatesTheProgramLaysOutForTheLargestSectionsReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QString text = WithItemLine(sample, 15, QStringLiteral("\r\ncfl [FP length]=400\r\n"),
                                QStringLiteral("\r\ncfl [FP length]=1700\r\n"));
    text = WithItemLine(text, 14, QStringLiteral("\r\nceh [End plate ht]=310\r\n"),
                        QStringLiteral("\r\nceh [End plate ht]=1050\r\n"));
    ASSERT_FALSE(text.isEmpty());
    const QString path = dir.filePath(QStringLiteral("case.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    for (const char* item : {"14", "15"}) {
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QString::fromLatin1(item)});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_FALSE(run.out.contains(QStringLiteral("cannot be read"))) << qPrintable(run.out);
    }
}

// Fault pinned: the beam editor's splices page offered M10 to M30 without M22 (and M8), and showed
// any other diameter as M16, which its Apply then stored: a beam's M22 splice read from the file
// became an M16 splice without a word. Every bolt size the reader takes is offered and kept.
TEST_F(SpliceFieldDomains, TheBeamEditorKeepsEveryBoltSizeTheFileGives)
{
    for (const int diameter : BoltDiameters()) {
        SCOPED_TRACE(diameter);
        const QString text =
            WithItemLine(ReadShippedSample(), 16, QStringLiteral("\r\ncde [Bolt diam] =20\r\n"),
                         QStringLiteral("\r\ncde [Bolt diam] =%1\r\n").arg(diameter));
        ASSERT_FALSE(text.isEmpty());
        items.ZapItems();
        ClearPrjLines();
        EndReadNotices();
        ASSERT_FALSE(readText(text).isEmpty());
        BeamEditModel model;
        ASSERT_TRUE(model.SetItemId(16));
        ASSERT_TRUE(model.SpliceGather());
        EXPECT_EQ(model.Splices().EPBoltDiam, diameter);
        model.Splices().EPPlateThk += 5; // another change, applied with the diameter as it is
        ASSERT_TRUE(model.SpliceScatter());
        auto* data = ResultAsObject<TEPSpliceData>(SendToMain(Msg::wmGetEPSpliceData, 16));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->EPBoltDiam, diameter);
    }
}

// Fault pinned: a beam's splice position past its span ("cx2=9.000" on the 8 m beam) was read
// without a word and checked at a place of the beam that is not there ("Splice 2: 9.0 m. from R1.
// B.M.: 0 kNm", failing only "cannot be within L/10 of either end"), where the beam editor's page
// refuses it. It is named on reading and saved back as read; the span itself is taken.
TEST(SpliceFieldDomainsReportTool, ASplicePositionPastTheSpanIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* position : {"8.000", "8.001", "9.000"}) {
        SCOPED_TRACE(position);
        const QString to = QStringLiteral("cx2 [Splice position]=") + QString::fromLatin1(position);
        const QString text =
            WithItemLine(ReadShippedSample(), 16, QStringLiteral("\r\ncx2 [Splice position]=5.500\r\n"),
                         QStringLiteral("\r\n") + to + QStringLiteral("\r\n"));
        ASSERT_FALSE(text.isEmpty());
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        ASSERT_TRUE(WriteProjectText(path, text));
        QFile::remove(saved);
        const ReportToolRun run = RunReportTool(
            {path, QStringLiteral("--item"), QStringLiteral("16"), QStringLiteral("--save"), saved});
        const bool past = QString::fromLatin1(position) != QLatin1String("8.000");
        EXPECT_EQ(run.exitCode, past ? 3 : 0) << run.err.constData();
        EXPECT_EQ(QString::fromUtf8(run.err).contains(
                      QStringLiteral("\"cx2\" \"%1\": the splice 2 position is past the span (8.000 m)")
                          .arg(QString::fromLatin1(position))),
                  past)
            << run.err.constData();
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(DecodeCp1252(f.readAll()).contains(QStringLiteral("\r\n") + to + QStringLiteral("\r\n")));
    }
}

} // namespace
} // namespace vt::test::splice_domains
