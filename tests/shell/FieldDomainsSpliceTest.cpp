// One domain per input, for splices: every declared field of an end-plate and a flange-plate
// splice (SpliceFields.h), stand-alone and owned by a beam, is read from a project file exactly
// within the domain its editor boxes take (the same declaration, asked through FieldTypedProblem as
// the editors' Apply asks it), a bolt diameter exactly as one of the bolt sizes the editors offer;
// a value outside is refused by name (the read's warning, exit 3), the splice is not designed, and
// the line is saved back byte for byte as read, never replaced.
//
// Swept by the shared harness (FieldDomainHarness.h) from the declaration: the probes of every
// field go into one generated project (one item per probe), read once in this process and once by
// the report tool.

#include "FieldDomainHarness.h"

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

// The span of the sample's spliced beam (item 16), m: the beam editor's splices page takes positions
// on it.
constexpr double kSplicedSpan = 8.0;

bool IsPosition(const FieldDomain& d)
{
    return &d == &kSplicePos1 || &d == &kSplicePos2;
}

// The splice kinds' fields as the sample holds them: an end plate's on the stand-alone end-plate
// splice (item 14) and on the spliced beam (16), a flange plate's on the flange-plate splice (15),
// the positions on the spliced beam, the stand-alone splices' locations. Driven from the
// declaration: each declared field's line is the sample's line of its key in the item.
FieldKindUnderTest SpliceKind()
{
    const QString sample = ReadShippedSample();
    FieldKindUnderTest k;
    k.kind = "splice";
    const auto add = [&](const FieldDomain& d, int item) {
        const QString key = &d == &kLocationDomain ? QStringLiteral("cl") : QString::fromLatin1(d.key);
        const QString line = SampleItemLine(sample, item, key + QLatin1Char(' '));
        if (line.isEmpty()) {
            ADD_FAILURE() << "no line " << qPrintable(key) << " in item " << item;
            return;
        }
        // A position lies on the spliced beam's span, its own bound.
        k.fields.push_back({&d, item, line, key, {}, IsPosition(d) ? kSplicedSpan : std::nan("")});
    };
    for (const FieldDomain* d : kSpliceEPFieldDomains) {
        add(*d, 14);
        add(*d, 16);
    }
    for (const FieldDomain* d : kSpliceFPFieldDomains)
        add(*d, 15);
    add(kSplicePos1, 16);
    add(kSplicePos2, 16);
    add(kLocationDomain, 14);
    add(kLocationDomain, 15);
    // The editors: the declaration, as their Apply asks it; a bolt diameter one of the bolt sizes
    // their lists offer; a beam's splice position as the beam editor's splices page takes it (on
    // the span).
    k.typed = [](TItemList&, const DeclaredField& f, const QString& text) -> QString {
        const FieldDomain& d = *f.domain;
        if (QString why = FieldTypedProblem(f.asked(), text); !why.isEmpty())
            return why;
        if (IsPosition(d)) {
            SplicePageFields page;
            page.Type = spEndPlate;
            page.Typed.insert(&d == &kSplicePos1 ? QStringLiteral("Pos1") : QStringLiteral("Pos2"), text);
            const PageFieldProblem p = FirstSpliceFieldProblem(page, kSplicedSpan);
            return p.Refused() ? p.Message() : QString();
        }
        if (IsSpliceBoltDiameterField(d) && !IsBoltDiameter(text.trimmed().toInt()))
            return QStringLiteral("not a bolt size");
        return {};
    };
    // Within the range, none of the bolt sizes; a position past the span.
    k.ownRule = [](const DeclaredField& f, const QString& probe) {
        const std::optional<double> v = FieldTypedValue(*f.domain, probe);
        if (!v)
            return false;
        if (IsSpliceBoltDiameterField(*f.domain))
            return !IsBoltDiameter(static_cast<int>(*v));
        return IsPosition(*f.domain) && *v > kSplicedSpan;
    };
    // A beam's first splice at 0: the beam editor's "0 if none", which the writer never writes (a
    // splice of the beam lies past R1).
    k.handWritten = [](const DeclaredField& f, const QString& probe) -> std::optional<QString> {
        double v = 0;
        if (f.domain == &kSplicePos1 && FieldFileProblem(*f.domain, probe, v).isEmpty() && v == 0)
            return QStringLiteral("a spliced beam's first splice lies past R1");
        return std::nullopt;
    };
    // A plate or bolt dimension of 0 is laid out by the program for the section: saved as laid out.
    // A second splice at the first one's place (the sample's 2.500 m) is that one splice: saved as
    // none.
    k.laidOut = [](const DeclaredField& f, const QString& probe) {
        double v = -1;
        if (!FieldFileProblem(*f.domain, probe, v).isEmpty())
            return false;
        return (f.domain->zero == kSpliceLaidOut && v == 0) || (f.domain == &kSplicePos2 && v == 2.5);
    };
    // A position's decimals and exponent.
    k.moreProbes = [](const DeclaredField& f) {
        std::vector<FieldProbe> more;
        if (f.domain->form == FieldForm::Number)
            more = {{QStringLiteral("2.500")}, {QStringLiteral("1e2")}};
        return more;
    };
    // The warning names the value; the splice holds it as read, with the declaration's reason.
    k.refused = [](TItemList&, const DeclaredField& f) -> std::optional<QString> {
        const std::optional<QString> told = FieldRefusalTold(f);
        auto* splice =
            dynamic_cast<TBaseSplice*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItemSplice, f.item)));
        EXPECT_NE(splice, nullptr);
        if (!splice || (told && told->contains(QLatin1Char(';'))))
            return told;
        const TCalcItem::RefusedValue* refused = splice->RefusedValueOf(f.fileKey);
        EXPECT_EQ(refused != nullptr, told.has_value());
        if (refused && told) {
            // (The warning cuts a long value: its start.)
            EXPECT_TRUE(told->startsWith(QLatin1Char('"') + refused->text.left(40))) << qPrintable(*told);
            EXPECT_TRUE(told->endsWith(refused->why)) << qPrintable(*told);
            EXPECT_EQ(refused->field, QString::fromLatin1(f.domain->field));
        }
        return told;
    };
    return k;
}

class SpliceFieldDomains : public FieldDomainSweep
{
};

// Every declared splice field, for the probe set of its form, read in this process: the reader
// refuses exactly what the editors refuse, with the declaration's reason; the splice (and the beam
// that holds it) is not designed; one taken is held as read.
TEST_F(SpliceFieldDomains, EverySpliceFieldIsReadInTheDomainItsEditorsTake)
{
    sweepBatched(SpliceKind());
}

// The same project through the report tool: the read's one warning (exit 3) names the refused
// values; each refused item's sheet says why, in the declaration's words; the save gives every
// probed line back byte for byte as read.
TEST(SpliceFieldDomainsReportTool, EveryRefusedSpliceValueIsNamedAndSavedAsRead)
{
    const FieldKindUnderTest k = SpliceKind();
    const BatchedReportRun r = SweepBatchedThroughReportTool(k);
    EXPECT_TRUE(QString::fromUtf8(r.run.err).contains(QStringLiteral("values were refused")))
        << r.run.err.constData();
    for (const BatchedProbe& b : r.project.probes) {
        SCOPED_TRACE(QStringLiteral("item %1: %2").arg(b.field.item).arg(b.line).toStdString());
        double v = 0;
        const QString text = b.value.inFile();
        const QString why = FieldFileProblem(b.field.asked(), text, v);
        if (why.isEmpty() || text.contains(QLatin1Char(';')))
            continue;
        EXPECT_TRUE(
            r.run.out.contains(QStringLiteral("the %1 \"%2\" %3")
                                   .arg(QString::fromLatin1(b.field.domain->field), text.trimmed(), why)));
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
    // (A negative position in the same words: the span's range, not the domain's 0 to 1000 m.)
    for (const char* position : {"8.000", "8.001", "9.000", "-1.000"}) {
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
                      QStringLiteral("\"cx2\" \"%1\": the splice 2 position is outside 0 to 8 m, the span")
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
