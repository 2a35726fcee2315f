// One domain per input, for columns: every declared number field of a steel column
// (ColumnFields.h: lengths, effective lengths, a load's value and offset, the additional moments,
// the flag percentage, the concrete under the base plate and the base plate's sizes) is read from a
// project file exactly as the column editor's Apply takes it (ColumnEditModel, the same
// declaration), a value outside named in the read's one warning (exit 3), the column not designed
// and the line saved back byte for byte as read.
//
// The probes of every field go into one generated project (one column per probe), read once in
// this process and once by the report tool.

#include "ProjectGenerator.h"
#include "SampleReadFixture.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnFields.h"
#include "platform/Cp1252.h"
#include "project/FieldDomain.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vt::test::column_domains
{
namespace
{

// The sample's column (item 7) line of each declared field: the line as the sample holds it (the
// length above is written only for a column that extends above: its line is put after the
// length's), and the key the read's warning names it by (a load's keys carry its number).
struct ColumnLine {
    const FieldDomain* domain;
    const char* line; // as the sample holds it; nullptr: put after "alb"
    const char* warnKey;
};
const ColumnLine kColumnLines[] = {
    {&kColumnLength, "alb [length]=3.600", "alb"},
    {&kColumnLengthAbove, nullptr, "ala"},
    {&kColumnEffLengthMajor, "aex [eff length x]=0.85L", "aex"},
    {&kColumnEffLengthMinor, "aey [eff length y]=0.85L", "aey"},
    {&kColumnLoad, "ald [dead]=150", "ald1"},
    {&kColumnOffset, "alo [offset]=100", "alo3"},
    {&kColumnMomentMajor, "ampx [additional moments]=", "ampx"},
    {&kColumnMomentMinor, "ampy [additional moments]=", "ampy"},
    {&kColumnFlagPercent, "a? [flag %]=0", "a?"},
    {&kColumnConcreteFcu, "af [conc fcu]=20", "af"},
    {&kColumnBaseT, "at [plate thick]=0", "at"},
    {&kColumnBaseB, "ax [base dim1]=0", "ax"},
    {&kColumnBaseD, "ay [base dim2]=0", "ay"},
};

// The probes of a field of its form: 0, -0, empty, each end of the range and one beyond, the
// numbers no field holds, a decimal comma, a ";" (which the file would split at), a fraction where
// a whole number is wanted, more digits than an int holds.
QStringList ProbesOf(const FieldDomain& d)
{
    const auto n = [](double v) { return QString::number(v, 'f', v == std::trunc(v) ? 0 : 3); };
    const double step = d.form == FieldForm::WholeNumber ? 1.0 : 0.001;
    return {QStringLiteral("0"),
            QStringLiteral("-0"),
            QString(),
            n(d.lo),
            n(d.hi),
            n(d.lo - step),
            n(d.hi + step),
            QStringLiteral("1e308"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("1,5"),
            QStringLiteral("5;"),
            QStringLiteral("12.5"),
            QStringLiteral("99999999999"),
            QStringLiteral("abc")};
}

struct ColumnProbe {
    int item;
    const ColumnLine* field;
    QString text;
    QString line; // as written
};

struct ColumnProbeProject {
    QString text;
    std::vector<ColumnProbe> probes;
};

// The head of a line ("alb [length]=").
QString HeadOf(const QString& line)
{
    return line.left(line.indexOf(QLatin1Char('=')) + 1);
}

// The sample's head, its item 1 (whose reactions the column brings forward) and item 2 the
// sample's column as it is; then one copy of the column per probe of every declared field.
ColumnProbeProject MakeProbeProject(const QString& sample)
{
    const ProjectBlocks parts = SplitProject(sample);
    ColumnProbeProject out;
    QStringList lines = parts.head;
    lines << QStringLiteral("{ ITEMS }") << QString() << QStringLiteral("{ITEM DATA}") << QString();
    const auto put = [&](const QStringList& block) {
        lines << QString() << QStringLiteral("{==================================================}")
              << QString() << block;
    };
    put(parts.blocks.at(1));
    int n = 1;
    const auto column = [&] {
        QStringList block = parts.blocks.at(7);
        ++n;
        block[0] = QStringLiteral("Item %1=").arg(n) + block[0].section(QLatin1Char('='), 1);
        for (QString& l : block)
            if (l.startsWith(QLatin1String("a#")))
                l = HeadOf(l) + QString::number(5000 + n);
        return block;
    };
    put(column());
    for (const ColumnLine& f : kColumnLines)
        for (const QString& p : ProbesOf(*f.domain)) {
            QStringList block = column();
            QString written;
            if (!f.line) {
                written = QStringLiteral("ala [length above]=") + p;
                block.insert(block.indexOf(QStringLiteral("alb [length]=3.600")) + 1, written);
            } else {
                const qsizetype at = block.indexOf(QString::fromLatin1(f.line));
                if (at < 0)
                    continue;
                written = HeadOf(block[at]) + p;
                block[at] = written;
            }
            put(block);
            out.probes.push_back({n, &f, p, written});
        }
    lines << QString() << QStringLiteral("{==================================================}") << QString();
    lines << QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() + 1);
    out.text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return out;
}

// The read's warning entry of the probe's item and key, from the value on; empty when none. A line
// refused whole for its ";" is named by the file's key of the line ("ald" for "ald1").
QString ToldOnRead(const ColumnProbe& p)
{
    const QString fileKey = p.line.left(p.line.indexOf(QLatin1Char(' ')));
    for (const QString& key : {QString::fromLatin1(p.field->warnKey), fileKey}) {
        const QString head = QStringLiteral("item %1 \"%2\" ").arg(p.item).arg(key);
        for (const QString& e : LastProjectReadCheck().refused)
            if (e.startsWith(head))
                return e.mid(head.size());
    }
    return {};
}

class ColumnFieldDomains : public SampleReadTest
{
protected:
    // What the column editor's Apply says of `text` typed into the field, on the sample's column
    // as read (item 2): the reason it is refused, or empty when it is taken. Nothing is applied.
    QString editorReason(const ColumnLine& f, const QString& text)
    {
        const FieldDomain* d = f.domain;
        // The flag percentage is not on the editor's pages; the concrete is chosen from its grades.
        if (d == &kColumnFlagPercent)
            return FieldTypedProblem(*d, text);
        if (d == &kColumnConcreteFcu) {
            const QString why = FieldTypedProblem(*d, text);
            if (!why.isEmpty())
                return why;
            return ColumnConcreteCodes().contains(text.trimmed()) ? QString() : QStringLiteral("no grade");
        }
        ColumnEditModel model;
        if (!model.SetItemId(2))
            return QStringLiteral("(editor not bound)");
        ColumnEditFields& e = model.Fields();
        if (d == &kColumnLength)
            e.Length = text;
        else if (d == &kColumnLengthAbove) {
            e.Above = true;
            e.LenAbove = text;
        } else if (d == &kColumnEffLengthMajor)
            e.LexXP = text;
        else if (d == &kColumnEffLengthMinor)
            e.LeyXP = text;
        else if (d == &kColumnMomentMajor)
            e.MxxXP = text;
        else if (d == &kColumnMomentMinor)
            e.MyyXP = text;
        else if (d == &kColumnLoad || d == &kColumnOffset) {
            for (ColumnGridRow& r : e.Rows) {
                if (d == &kColumnLoad && r.Load == QLatin1String("150"))
                    r.Load = text;
                if (d == &kColumnOffset && r.IsFace() && r.Load == QLatin1String("#1R1D"))
                    r.Offset = text;
            }
        } else {
            e.Base = true;
            (d == &kColumnBaseT ? e.BaseT : d == &kColumnBaseB ? e.BaseB : e.BaseD) = text;
        }
        return model.FirstUnreadableField().reason;
    }
};

// Whether the reader may differ from the editor for the probe, and why: a column's length of 0 is
// the editor's "not entered yet", which it saves as the writer's "0.000" (read without a word); a
// 0 written otherwise by hand is named on reading.
bool HandWrittenZeroLength(const ColumnProbe& p)
{
    if (p.field->domain != &kColumnLength)
        return false;
    const std::optional<double> v = PrjFileNumber(p.text);
    return v && *v == 0.0 && p.text.trimmed() != QLatin1String("0.000");
}

// Every declared column field, for the probe set of its form: the reader refuses exactly what the
// editor's Apply refuses; the column is not designed; the save gives the line back as read.
TEST_F(ColumnFieldDomains, EveryColumnFieldIsReadInTheDomainItsEditorTakes)
{
    const ColumnProbeProject project = MakeProbeProject(ReadShippedSample());
    ASSERT_EQ(project.probes.size(), std::size(kColumnLines) * 15u);
    ASSERT_FALSE(readText(project.text).isEmpty());
    ASSERT_EQ(ToldOnRead({2, &kColumnLines[0], {}, QStringLiteral("alb [length]=3.600")}), QString());
    const QString saved = [this] {
        const QString path = dir.filePath(QStringLiteral("saved.vt7"));
        QFile f(path);
        return items.SaveFile(path) && f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    }();
    ASSERT_FALSE(saved.isEmpty());
    for (const ColumnProbe& p : project.probes) {
        SCOPED_TRACE(QStringLiteral("item %1: %2").arg(p.item).arg(p.line).toStdString());
        const QString told = ToldOnRead(p);
        const QString typed = editorReason(*p.field, p.text);
        const bool refused = !told.isEmpty();
        if (HandWrittenZeroLength(p)) {
            EXPECT_TRUE(typed.isEmpty()) << qPrintable(typed);
            EXPECT_TRUE(told.contains(QStringLiteral("the column's length is needed"))) << qPrintable(told);
        } else {
            EXPECT_EQ(refused, !typed.isEmpty())
                << "read: " << qPrintable(told) << "; typed: " << qPrintable(typed);
        }
        TBaseItem* item = items.ItemId(p.item);
        ASSERT_NE(item, nullptr);
        if (refused) {
            EXPECT_TRUE(item->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
                << qPrintable(item->PrjMgrLine());
            EXPECT_TRUE(saved.contains(QStringLiteral("\r\n") + p.line + QStringLiteral("\r\n")));
        }
    }
}

// The same project through the report tool: exit 3, and the save gives every refused line back
// byte for byte as read.
TEST(ColumnFieldDomainsReportTool, EveryRefusedColumnValueIsSavedAsRead)
{
    const ColumnProbeProject project = MakeProbeProject(ReadShippedSample());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("probes.vt7"));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(WriteProjectText(path, project.text));
    const ReportToolRun run =
        RunReportTool({path, QStringLiteral("--item"), QStringLiteral("2"), QStringLiteral("--save"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString back = DecodeCp1252(f.readAll());
    for (const ColumnProbe& p : project.probes) {
        double v = 0;
        if (FieldFileProblem(*p.field->domain, p.text, v).isEmpty())
            continue;
        SCOPED_TRACE(QStringLiteral("item %1: %2").arg(p.item).arg(p.line).toStdString());
        EXPECT_TRUE(back.contains(QStringLiteral("\r\n") + p.line + QStringLiteral("\r\n")));
    }
}

// Fault pinned: without a base plate the editor stored a size its Apply did not check (99999 mm),
// which the project file's reader then refused; a size outside its domain is now left as it was.
TEST_F(ColumnFieldDomains, ABasePlateSizeOutsideItsDomainIsNeverStoredWithoutAPlate)
{
    ASSERT_FALSE(readText(ReadShippedSample()).isEmpty());
    ColumnEditModel model;
    ASSERT_TRUE(model.SetItemId(7));
    ASSERT_FALSE(model.Fields().Base);
    model.Fields().BaseB = QStringLiteral("99999");
    model.Fields().BaseT = QStringLiteral("150");
    model.SetChanged();
    ASSERT_TRUE(model.Apply());
    auto* column = dynamic_cast<TBaseStanchion*>(items.ItemId(7));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->Data->GetBaseB(), 0);
    EXPECT_EQ(column->Data->GetBaseT(), 150);
}

// Fault pinned: a load at a face whose offset line was empty in a current file was read as an
// offset of 0 mm without a word, where the load grid refuses an empty offset for it ("a value is
// needed"). It is named on reading and kept as read; an axial load's empty offset reads as before.
TEST_F(ColumnFieldDomains, AnEmptyOffsetOfALoadAtAFaceIsNamed)
{
    const QString sample = ReadShippedSample();
    const QString text =
        WithItemLine(sample, 7, QStringLiteral("\r\nalo [offset]=100\r\nalp [position]=1\r\n\r\n{Load 4}"),
                     QStringLiteral("\r\nalo [offset]=\r\nalp [position]=1\r\n\r\n{Load 4}"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(readText(text).isEmpty());
    const ColumnProbe p{7, &kColumnLines[5], QString(), QStringLiteral("alo [offset]=")};
    EXPECT_TRUE(ToldOnRead(p).contains(QStringLiteral("a load at a face needs its offset")))
        << qPrintable(ToldOnRead(p));
    EXPECT_TRUE(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    // The sample as shipped: its axial loads' empty offsets read without a word.
    items.ZapItems();
    ClearPrjLines();
    EndReadNotices();
    ASSERT_FALSE(readText(sample).isEmpty());
    EXPECT_EQ(ToldOnRead({7, &kColumnLines[5], QString(), QStringLiteral("alo [offset]=")}), QString());
    EXPECT_FALSE(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
}

} // namespace
} // namespace vt::test::column_domains
