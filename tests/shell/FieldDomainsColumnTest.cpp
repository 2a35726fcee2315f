// One domain per input, for columns: every declared field of a steel column (ColumnFields.h:
// lengths, effective lengths, a load's value and offset, the additional moments, the flag
// percentage, the concrete under the base plate, the base plate's sizes, and the texts: the
// location, a load's description and the additional moments' description) is read from a project
// file exactly as the column editor's Apply takes it (ColumnEditModel, the same declaration), a
// value outside named in the read's one warning (exit 3), the column not designed and the line
// saved back byte for byte as read.
//
// Swept by the shared harness (FieldDomainHarness.h) from the declaration: the probes of every
// field go into one generated project (one column per probe), read once in this process and once
// by the report tool.

#include "FieldDomainHarness.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnFields.h"
#include "platform/Cp1252.h"
#include "project/FieldDomain.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt::test::column_domains
{
namespace
{

// The sample's column (item 7) line of each declared field, and the key the read's warning names
// it by (a load's keys carry its number: the value of load 1, the offset of load 3). The length
// above is written only for a column that extends above: its line is put after the length's.
FieldKindUnderTest ColumnKind()
{
    const auto at = [](const FieldDomain& d, const char* line, const char* warnKey) {
        return DeclaredField{&d, 7, QString::fromLatin1(line), QString::fromLatin1(warnKey)};
    };
    FieldKindUnderTest k;
    k.kind = "column";
    k.fields = {
        at(kColumnLength, "alb [length]=3.600", "alb"),
        DeclaredField{&kColumnLengthAbove, 7, QStringLiteral("ala [length above]="), QStringLiteral("ala"),
                      QStringLiteral("alb [length]=3.600")},
        at(kColumnEffLengthMajor, "aex [eff length x]=0.85L", "aex"),
        at(kColumnEffLengthMinor, "aey [eff length y]=0.85L", "aey"),
        at(kColumnLoad, "ald [dead]=150", "ald1"),
        at(kColumnOffset, "alo [offset]=100", "alo3"),
        at(kColumnMomentMajor, "ampx [additional moments]=", "ampx"),
        at(kColumnMomentMinor, "ampy [additional moments]=", "ampy"),
        at(kColumnFlagPercent, "a? [flag %]=0", "a?"),
        at(kColumnConcreteFcu, "af [conc fcu]=20", "af"),
        at(kColumnBaseT, "at [plate thick]=0", "at"),
        at(kColumnBaseB, "ax [base dim1]=0", "ax"),
        at(kColumnBaseD, "ay [base dim2]=0", "ay"),
        at(kLocationDomain, "aj [location]=Grid A1", "aj"),
        at(kColumnLoadName, "aln [load name]=From above", "aln1"),
        at(kColumnMomentDesc, "amj [additional moment desc]=", "amj"),
    };
    // What the column editor's Apply says of the text typed into the field, on the sample's column
    // as read: the reason it is refused, or empty when it is taken. Nothing is applied.
    k.typed = [](TItemList&, const DeclaredField& f, const QString& text) -> QString {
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
        if (!model.SetItemId(f.item))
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
        else if (d == &kLocationDomain)
            e.Location = text;
        else if (d == &kColumnMomentDesc)
            e.MomDesc = text;
        else if (d == &kColumnLoad || d == &kColumnOffset || d == &kColumnLoadName) {
            for (ColumnGridRow& r : e.Rows) {
                if (d == &kColumnLoad && r.Load == QLatin1String("150"))
                    r.Load = text;
                if (d == &kColumnOffset && r.IsFace() && r.Load == QLatin1String("#1R1D"))
                    r.Offset = text;
                if (d == &kColumnLoadName && r.Desc == QLatin1String("From above"))
                    r.Desc = text;
            }
        } else {
            e.Base = true;
            (d == &kColumnBaseT ? e.BaseT : d == &kColumnBaseB ? e.BaseB : e.BaseD) = text;
        }
        return model.FirstUnreadableField().reason;
    };
    // Every field is read in its declaration's words on both paths (the loads page's expressions
    // included: a load's value and offset, the effective lengths, the additional moments).
    // The concrete's cube strength is one of the grades'; an effective length worked out at 0 or
    // less is none (0 is in the declared range: the rule is the column's); the sample's load 3 is
    // at a face, which needs its offset. (A reaction brought forward, "#3R2D", the sample's item 3
    // gives: taken on both paths.)
    k.ownRule = [](const DeclaredField& f, const QString& probe) {
        const QString t = probe.trimmed();
        if (f.domain == &kColumnConcreteFcu)
            return !ColumnConcreteCodes().contains(t);
        if (f.domain == &kColumnEffLengthMajor || f.domain == &kColumnEffLengthMinor) {
            const std::optional<double> v = PrjFileNumber(t);
            return v && *v <= 0.0;
        }
        if (f.domain == &kColumnOffset)
            return t.isEmpty();
        return false;
    };
    // An expression taken is saved in the column's own form ("500" as "500.0 m").
    k.laidOut = [](const DeclaredField& f, const QString&) {
        return f.domain == &kColumnEffLengthMajor || f.domain == &kColumnEffLengthMinor;
    };
    // A column's length of 0 is the editor's "not entered yet", which it saves as the writer's
    // "0.000" (read without a word); a 0 written otherwise by hand is named on reading.
    k.handWritten = [](const DeclaredField& f, const QString& probe) -> std::optional<QString> {
        if (f.domain != &kColumnLength)
            return std::nullopt;
        const std::optional<double> v = PrjFileNumber(probe);
        if (v && *v == 0.0 && probe.trimmed() != QLatin1String("0.000"))
            return QStringLiteral("the column's length is needed");
        return std::nullopt;
    };
    // A line refused whole for its ";" is named by the file's key of the line ("ald" for "ald1").
    k.refused = [](TItemList&, const DeclaredField& f) -> std::optional<QString> {
        if (std::optional<QString> told = FieldRefusalTold(f))
            return told;
        DeclaredField byLine = f;
        byLine.fileKey = f.line.left(f.line.indexOf(QLatin1Char(' ')));
        return FieldRefusalTold(byLine);
    };
    return k;
}

class ColumnFieldDomains : public FieldDomainSweep
{
};

// Every declared column field, for the probe set of its form: the reader refuses exactly what the
// editor's Apply refuses, in the declaration's words; the column is not designed; the save gives
// the line back as read.
TEST_F(ColumnFieldDomains, EveryColumnFieldIsReadInTheDomainItsEditorTakes)
{
    // Driven from the declaration: every declared field has a line of the sample in the sweep.
    const FieldKindUnderTest k = ColumnKind();
    std::vector<const FieldDomain*> declared(kColumnFieldDomains.begin(), kColumnFieldDomains.end());
    declared.insert(declared.end(), kColumnTextDomains.begin(), kColumnTextDomains.end());
    for (const FieldDomain* d : declared)
        EXPECT_TRUE(std::any_of(k.fields.begin(), k.fields.end(),
                                [d](const DeclaredField& f) { return f.domain == d; }))
            << d->key << " " << d->field;
    sweepBatched(k);
}

// The same project through the report tool (the sample's column printed): exit 3, every refused
// value named with its reason, and the save gives every refused line back byte for byte as read.
TEST(ColumnFieldDomainsReportTool, EveryRefusedColumnValueIsSavedAsRead)
{
    SweepBatchedThroughReportTool(ColumnKind(), {QStringLiteral("--item"), QStringLiteral("7")});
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

// The warning's entry of item 7's key, from the value on; empty when none.
QString ToldOnRead(const char* key)
{
    return FieldRefusalTold(DeclaredField{&kColumnOffset, 7, {}, QString::fromLatin1(key)})
        .value_or(QString());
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
    EXPECT_TRUE(ToldOnRead("alo3").contains(QStringLiteral("a load at a face needs its offset")))
        << qPrintable(ToldOnRead("alo3"));
    EXPECT_TRUE(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    // The sample as shipped: its axial loads' empty offsets read without a word.
    items.ZapItems();
    ClearPrjLines();
    EndReadNotices();
    ASSERT_FALSE(readText(sample).isEmpty());
    for (const char* key : {"alo1", "alo2", "alo", "alo3"})
        EXPECT_EQ(ToldOnRead(key), QString()) << key;
    EXPECT_FALSE(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
}

// A reaction brought forward takes its source's description (BringForwardDesc gives at most 25
// characters, in the description's domain, and the grid shows it as given); one longer than the
// domain, which no source gives, is cut to it with a mark, never refused at Apply: the column
// editor's Apply takes every description bring-forward puts in the grid, and the reader reads it.
TEST_F(ColumnFieldDomains, ABroughtForwardDescriptionLiesInTheDescriptionsDomain)
{
    const auto most = static_cast<qsizetype>(kColumnLoadName.hi);
    const struct {
        QString given;
        QString taken;
    } cases[] = {
        {QString(), QStringLiteral("React B/F")},
        {QStringLiteral("Bm: Grid D: R1"), QStringLiteral("Bm: Grid D: R1")},
        {QString(most, QLatin1Char('b')), QString(most, QLatin1Char('b'))},
        {QString(most + 1, QLatin1Char('b')), QString(most - 1, QLatin1Char('b')) + QChar(0x2026)},
        {QString(200, QLatin1Char('b')), QString(most - 1, QLatin1Char('b')) + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const QString taken = BroughtForwardLoadName(c.given);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(FieldTypedProblem(kColumnLoadName, taken), QString());
    }
    ASSERT_FALSE(readText(ReadShippedSample()).isEmpty());
    ColumnEditModel model;
    ASSERT_TRUE(model.SetItemId(7));
    const int row = model.BringForward(1, 2, QString(most + 10, QLatin1Char('c')));
    ASSERT_GE(row, 0);
    EXPECT_EQ(model.Row(row).Desc.size(), most);
    EXPECT_EQ(model.FirstUnreadableField().field, QString());
}

} // namespace
} // namespace vt::test::column_domains
