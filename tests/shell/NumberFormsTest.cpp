// One reading of a number in every field. A small project (tests/data/numbers/forms.vt7: a loads-only
// beam, a column taking its R1 reaction, a checked steel beam with a padstone taking its R2) has one
// value of one field replaced by each of the forms below; the project file's reading and the
// editor's Apply then read it the same way, or refuse it with the same reason, and the refused
// value is saved back as it was read.
//
// The faults pinned: in the fields the evaluator read by its free rules "9e-1" was 9 - 1 = 8 and
// "1e-320" was -319 (a column then took -319 kN), "5e", "5abc" and "e5" were 5, while "1e3" was
// refused and beam loads refused them all; a deflection limit "L/1,5" was refused naming an inner
// expression ("1000*1.000/1,5"); a span "abc", "-3", "1,5", "1e3" or "6.0.0" was refused with no
// reason; "2*#1R1D" was refused as an "Invalid character found (R)"; a column's section types
// "1,5" were read as the letters "BCJP".
#include "../steelbeam/SampleEditFixture.h"
#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnLoads.h"
#include "core/PlainText.h"
#include "fakes/ShippedSample.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadGrid.h"
#include "platform/Cp1252.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/StlBeam.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kFixture = QStringLiteral(VANTROSE_TEST_DATA_DIR "/numbers/forms.vt7");
constexpr int kBeam = 1;   // loads-only beam, 6 m, 10 kN/m dead and 5 kN/m live UDLs
constexpr int kColumn = 2; // 150 kN dead axial, #1R1D at face 1 offset 100, 0.85L, 3.6 m
constexpr int kSteel = 3;  // 305x165x40 UB checked, 5 m, padstone at R1 with added loads

QString Decoded(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
}

// Item n's block in a project text, one line a line.
std::string ItemBlock(const QString& text, int n)
{
    QStringList block;
    bool in = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("Item ")) || line.startsWith(QStringLiteral("- END OF FILE")))
            in = line.startsWith(QStringLiteral("Item %1=").arg(n));
        if (in)
            block << line;
    }
    return block.join(QLatin1Char('\n')).toStdString();
}

enum class Field {
    ColumnLoad,
    ColumnOffset,
    ColumnEffLength,
    ColumnMoment,
    DeflectionLimit,
    CantEffLength,
    BearingAddLoad,
    BeamLoad,
};

struct FieldDef {
    Field field;
    const char* name;
    int item;
    const char* line; // the fixture's line; the value after "=" is replaced
    const char* unit; // named in the reason of letters after a number
    // The read value of a plain number v, worked out by hand from the fixture.
    double (*expected)(double v);
};

const FieldDef kFields[] = {
    // Column dead total = the typed load + beam 1's R1 dead (10 kN/m x 6 m / 2 = 30 kN).
    {Field::ColumnLoad, "column load", kColumn, "ald [dead]=150", "kN", [](double v) { return v + 30.0; }},
    {Field::ColumnOffset, "column load offset", kColumn, "alo [offset]=100", "mm",
     [](double v) { return v; }},
    // A plain number of metres.
    {Field::ColumnEffLength, "column effective length", kColumn, "aex [eff length x]=0.85L", "m",
     [](double v) { return v; }},
    {Field::ColumnMoment, "column additional moment", kColumn, "ampx [additional moments]=", "kNm",
     [](double v) { return v; }},
    // A plain number of mm.
    {Field::DeflectionLimit, "span deflection limit", kSteel, "bl [span max def]=L/360", "mm",
     [](double v) { return v; }},
    {Field::CantEffLength, "cantilever effective length", kSteel, "bf1 [R1 cant eff len]=2.5L", "m",
     [](double v) { return v; }},
    {Field::BearingAddLoad, "bearing added live load", kSteel, "bb1+live [add live]=5", "kN",
     [](double v) { return v; }},
    // Beam 1's R1 dead = w x 6 m / 2.
    {Field::BeamLoad, "beam load", kBeam, "ld1w1 [load]=10", nullptr, [](double v) { return 3.0 * v; }},
};

struct FormCase {
    const char* text;
    const char* reason; // the start of the refusal; nullptr: read as `value`
    double value;
    bool letterAfterNumber = false; // the reason names the field's unit
    bool fileHolds = true;          // a project file (Windows-1252) can hold the text
};

const FormCase kForms[] = {
    // An exponent was read as a subtraction (9 - 1 = 8, 1 - 320 = -319) or as 1 and a unit.
    {"9e-1", "not a number (an exponent form such as 1e3 is not read", 0},
    {"1e-320", "not a number (an exponent form such as 1e3 is not read", 0},
    {"1e3", "not a number (an exponent form such as 1e3 is not read", 0},
    {"5e", "not a number (\"e\" is not read", 0, true},
    {"5abc", "not a number (\"abc\" is not read", 0, true},
    {"e5", "not a number (\"e\" is not read)", 0},
    {"1,5", "a decimal comma (decimals are written with \".\")", 0},
    {"+5", nullptr, 5},
    {" 5 ", nullptr, 5},
    {"0x10", nullptr, 0}, // "x" multiplies: 0 x 10
    {"NaN", "not a number", 0},
    {"inf", "not a number", 0},
    {"-0", nullptr, 0},
    {"\u0665", "not a number (digits are written 0 to 9)", 0, false, false},
};

class NumberForms : public SampleEditProject
{
protected:
    void SetUp() override
    {
        startProgram();
        ASSERT_TRUE(dir.isValid());
        fixture = Decoded(kFixture);
        ASSERT_FALSE(fixture.isEmpty());
    }
    // The fixture with item n's `from` line given `to`, opened as the program opens it.
    bool openWith(int n, const QString& from, const QString& to)
    {
        text = WithItemLine(fixture, n, from, to);
        if (text.isEmpty())
            return false;
        const QString path = dir.filePath(QStringLiteral("forms.vt7"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(EncodeCp1252(text).bytes);
        f.close();
        return open(path);
    }
    TCalcItem* calc(int n) const { return dynamic_cast<TCalcItem*>(items.ItemId(n)); }
    TBaseStlBeam* steel() const { return dynamic_cast<TBaseStlBeam*>(beam(kSteel)->StlBeam()); }
    TBaseStanchion* column() const { return dynamic_cast<TBaseStanchion*>(items.ItemId(kColumn)); }
    QString failMsg(int n) const
    {
        TBeam* b = beam(n);
        if (b && b->What() == whStlBeam)
            return b->StlBeam()->FailMsg(0);
        return calc(n)->FailMsg(0);
    }
    bool failing(int n) const
    {
        TBeam* b = beam(n);
        if (b && b->What() == whStlBeam)
            return b->StlBeam()->GetCaption().startsWith(QStringLiteral("!!! "));
        return items.ItemId(n)->GetCaption().startsWith(QStringLiteral("!!! "));
    }
    // The value the item took for the field, as read.
    double readValue(Field f)
    {
        switch (f) {
        case Field::ColumnLoad:
            return column()->Loads->GetTotDead(eqNoFactor);
        case Field::ColumnOffset:
            for (int i = 0; i < column()->Loads->Count(); ++i)
                if (column()->Loads->At(i)->IsFace())
                    return column()->Loads->At(i)->Offset();
            return std::nan("");
        case Field::ColumnEffLength:
            return column()->Loads->EffLenMajorm();
        case Field::ColumnMoment:
            return column()->Loads->AddMomentMaj();
        case Field::DeflectionLimit:
            return DeflectionLimitMm(steel()->Data->SpanMaxDefXP, 5.0f).value_or(std::nan(""));
        case Field::CantEffLength:
            return ExprTextValue(steel()->Data->CantR1EffLXP, &CantEffLengthForm());
        case Field::BearingAddLoad:
            return ExprTextValue(steel()->Bearings().Data.AddLoadLiveXP[0], &BearingAddLoadForm());
        case Field::BeamLoad:
            return beam(kBeam)->R1UnfAllDeadLoads();
        }
        return std::nan("");
    }
    // What the editor's Apply says of the value typed into the field of the project open: the
    // reason it is refused, or empty when it is taken. Nothing is written to the item.
    QString editorReason(Field f, const QString& value)
    {
        switch (f) {
        case Field::ColumnLoad:
        case Field::ColumnOffset:
        case Field::ColumnEffLength:
        case Field::ColumnMoment: {
            ColumnEditModel model;
            if (!model.SetItemId(kColumn))
                return QStringLiteral("(editor not bound)");
            ColumnEditFields& fields = model.Fields();
            for (ColumnGridRow& r : fields.Rows) {
                if (f == Field::ColumnLoad && r.Load == QLatin1String("150"))
                    r.Load = value;
                if (f == Field::ColumnOffset && r.IsFace() && r.Load.startsWith(u'#'))
                    r.Offset = value;
            }
            if (f == Field::ColumnEffLength)
                fields.LexXP = value;
            if (f == Field::ColumnMoment)
                fields.MxxXP = value;
            return model.FirstUnreadableField().reason;
        }
        case Field::DeflectionLimit:
        case Field::CantEffLength: {
            BeamEditModel model;
            if (!model.SetItemId(kSteel) || !model.StlGather())
                return QStringLiteral("(editor not bound)");
            (f == Field::DeflectionLimit ? model.Steel().SpanMaxDef : model.Steel().CantR1EffL) = value;
            return FirstSteelFieldProblem(model.Steel(), 5.0).reason;
        }
        case Field::BearingAddLoad: {
            BeamEditModel model;
            if (!model.SetItemId(kSteel) || !model.StlBearGather())
                return QStringLiteral("(editor not bound)");
            model.Bearings().End[0].AddLive = value;
            return FirstBearingFieldProblem(model.Bearings(), kSteel).reason;
        }
        case Field::BeamLoad: {
            BeamEditModel model;
            if (!model.SetItemId(kBeam))
                return QStringLiteral("(editor not bound)");
            model.Loads().Grid.SetCell(4, 1, value);
            return model.Loads().Grid.FirstUnreadableCell(6.0, kBeam).reason;
        }
        }
        return {};
    }

    QTemporaryDir dir;
    QString fixture;
    QString text;
};

// The fixture reads whole: no item fails, every value as worked out by hand.
TEST_F(NumberForms, FixtureReadsWhole)
{
    ASSERT_TRUE(open(kFixture));
    for (int n = 1; n <= items.ItemCount(); ++n)
        EXPECT_FALSE(failing(n)) << n << ": " << qPrintable(failMsg(n));
    EXPECT_DOUBLE_EQ(readValue(Field::ColumnLoad), 180.0);
    EXPECT_NEAR(readValue(Field::ColumnEffLength), 0.85 * 3.6, 1e-6);
    EXPECT_NEAR(readValue(Field::DeflectionLimit), 5000.0 / 360.0, 1e-9);
    EXPECT_DOUBLE_EQ(readValue(Field::BeamLoad), 30.0);
}

class NumberFormsOfAField : public NumberForms, public ::testing::WithParamInterface<FieldDef>
{
};

TEST_P(NumberFormsOfAField, EachFormIsReadOrRefusedAsItsEditorDoes)
{
    const FieldDef& fd = GetParam();
    const QString line = QString::fromLatin1(fd.line);
    const QString key = line.left(line.indexOf(u'=') + 1);
    for (const FormCase& c : kForms) {
        const QString form = QString::fromUtf8(c.text);
        const QString what = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(fd.name), form);
        QString reason = QString::fromUtf8(c.reason ? c.reason : "");
        if (c.letterAfterNumber)
            reason += fd.unit
                          ? QStringLiteral(": the only unit taken here is %1)").arg(QLatin1String(fd.unit))
                          : QStringLiteral(": this field takes no unit)");
        // A deflection limit is more than 0.
        if (reason.isEmpty() && fd.field == Field::DeflectionLimit && c.value == 0)
            reason = QStringLiteral("is 0 or less: no deflection limit");
        // A column's effective length of 0 would take away its flexural buckling.
        if (reason.isEmpty() && fd.field == Field::ColumnEffLength && c.value == 0)
            reason = QStringLiteral("0 m or less");

        // The project file (Windows-1252, which cannot hold every text: the editor alone then).
        ASSERT_TRUE(c.fileHolds ? openWith(fd.item, line, key + form) : open(kFixture)) << qPrintable(what);
        const QString msg = failMsg(fd.item);
        if (c.fileHolds && reason.isEmpty()) {
            EXPECT_FALSE(failing(fd.item)) << qPrintable(what) << ": " << qPrintable(msg);
            EXPECT_NEAR(readValue(fd.field), fd.expected(c.value), 1e-9) << qPrintable(what);
        } else if (c.fileHolds) {
            EXPECT_TRUE(failing(fd.item)) << qPrintable(what) << " was read";
            // A beam's report names the load and says its expression is invalid; the load grid
            // gives the reason.
            const QString readReason = fd.field == Field::BeamLoad
                                           ? QStringLiteral("Load 1 (Dead): invalid load expression")
                                           : reason;
            EXPECT_TRUE(msg.contains(readReason, Qt::CaseInsensitive))
                << qPrintable(what) << ": " << qPrintable(msg);
            // Saved, the item's block is the block as read, line for line.
            const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
            ASSERT_TRUE(items.SaveFile(saved)) << qPrintable(what);
            EXPECT_EQ(ItemBlock(Decoded(saved), fd.item), ItemBlock(text, fd.item)) << qPrintable(what);
        }
        // The editor, on the item as read.
        const QString typed = editorReason(fd.field, form);
        if (reason.isEmpty())
            EXPECT_TRUE(typed.isEmpty()) << qPrintable(what) << ": " << qPrintable(typed);
        else
            EXPECT_TRUE(typed.startsWith(reason)) << qPrintable(what) << ": " << qPrintable(typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFormsOfAField, ::testing::ValuesIn(kFields),
                         [](const ::testing::TestParamInfo<FieldDef>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// A reaction brought forward is taken whole: scaled or added to, it is refused saying so, in a
// beam load, a column load and a bearing's added load alike.
TEST_F(NumberForms, AReactionInsideAFormulaIsRefusedAsOneThatCannotBeScaled)
{
    const QString reason =
        QStringLiteral("a reaction brought forward cannot be scaled or added to (\"#1R1D\" is taken alone)");
    ASSERT_TRUE(open(kFixture));
    // The column editor names the range allowed after the reason, as the beam editor's span does.
    EXPECT_EQ(editorReason(Field::ColumnLoad, QStringLiteral("2*#1R1D")),
              reason + QStringLiteral(" (allowed: -1000000 to 1000000 kN)"));
    EXPECT_EQ(editorReason(Field::BearingAddLoad, QStringLiteral("2*#1R1D")), reason);
    // Beam 3 may bring forward beam 1's reaction: its point load's value.
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(kSteel));
    TLoadGrid& g = model.Loads().Grid;
    g.SetCell(1, 3, QStringLiteral("P"));
    g.SetCell(2, 3, QStringLiteral("D"));
    g.SetCell(4, 3, QStringLiteral("2*#1R1D"));
    g.SetCell(5, 3, QStringLiteral("2"));
    const LoadCellProblem p = g.FirstUnreadableCell(5.0, kSteel);
    EXPECT_EQ(p.reason, reason);
    EXPECT_EQ(p.Message(), QStringLiteral("Load row 3, Loading w1 \"2*#1R1D\": ") + reason);

    ASSERT_TRUE(openWith(kColumn, QStringLiteral("ald [dead]=150"), QStringLiteral("ald [dead]=2*#1R1D")));
    EXPECT_TRUE(failing(kColumn));
    EXPECT_TRUE(failMsg(kColumn).contains(reason)) << qPrintable(failMsg(kColumn));
}

// A span is a number in its declared domain: each refusal says why, with the range, in the same
// words typed and read; the project file refuses what the span box refuses ("+5" is 5 on both).
TEST_F(NumberForms, ASpanRefusalSaysWhy)
{
    const QString range = QStringLiteral(" (allowed: 0 to 1000 m)");
    const struct {
        const char* text;
        const char* reason; // nullptr: read
        double span;
        bool fileRefused = false; // typed, a 0 is taken; a file's hand-written 0 is named
    } cases[] = {
        {"abc", "is not a number", 0},
        {"-3", "is outside 0 to 1000 m", 0},
        // The form that is no number named, as an expression field names it.
        {"1,5", "has a decimal comma (decimals are written with \".\")", 0},
        {"1e3", "is not a number (an exponent form such as 1e3 is not read: write the number out)", 0},
        {"6m", "is not a number (\"m\" is not read: this field takes no unit)", 0},
        {"6.0.0", "is not a number (more than one decimal point)", 0},
        {"+5", nullptr, 5},
        {"0x10", "is not a number", 0},
        {"NaN", "is not a number", 0},
        {"\u0665", "is not a number (digits are written 0 to 9)", 0},
        {" 5 ", nullptr, 5},
        {"-0", nullptr, 0, true},         {"0", nullptr, 0, true},
        {"7.25", nullptr, 7.25},
    };
    for (const auto& c : cases) {
        QString t = QString::fromUtf8(c.text);
        double span = -1;
        const bool typed = CheckSpanText(t, &span);
        // A project file (Windows-1252) cannot hold an Arabic-Indic digit: the span box alone.
        const bool fileHolds = QString::fromUtf8(c.text).toLatin1() == QByteArray(c.text);
        if (fileHolds) {
            ASSERT_TRUE(openWith(kBeam, QStringLiteral("L: [span]=6.000"),
                                 QStringLiteral("L: [span]=") + QString::fromUtf8(c.text)))
                << c.text;
        }
        if (c.reason) {
            EXPECT_FALSE(typed) << c.text;
            // The span's one reason, from its declared domain (the range follows a reason that does
            // not give it: all but "is outside ...").
            const QString reason = QString::fromUtf8(c.reason);
            EXPECT_EQ(SpanRefusalText(QString::fromUtf8(c.text)),
                      QStringLiteral("Invalid span entered. Span \"") + QString::fromUtf8(c.text).trimmed() +
                          QStringLiteral("\": ") + reason +
                          (reason.startsWith(QStringLiteral("is outside ")) ? QString() : range))
                << c.text;
            if (!fileHolds)
                continue;
            EXPECT_TRUE(failing(kBeam)) << c.text;
            EXPECT_TRUE(
                failMsg(kBeam).contains(QStringLiteral("Span \"") + QString::fromUtf8(c.text).trimmed()))
                << c.text << ": " << qPrintable(failMsg(kBeam));
            EXPECT_TRUE(failMsg(kBeam).contains(reason)) << c.text << ": " << qPrintable(failMsg(kBeam));
        } else if (c.fileRefused) {
            EXPECT_TRUE(typed) << c.text;
            EXPECT_DOUBLE_EQ(span, c.span) << c.text;
            EXPECT_TRUE(failing(kBeam)) << c.text;
            EXPECT_TRUE(failMsg(kBeam).contains(QStringLiteral("is 0: the beam's span is needed")))
                << c.text << ": " << qPrintable(failMsg(kBeam));
        } else {
            EXPECT_TRUE(typed) << c.text;
            EXPECT_DOUBLE_EQ(span, c.span) << c.text;
            EXPECT_DOUBLE_EQ(beam(kBeam)->Loads().Span(), c.span) << c.text;
            EXPECT_FALSE(failMsg(kBeam).contains(QStringLiteral("Invalid span"))) << c.text;
        }
    }
}

// A deflection limit is refused naming the limit as typed, never the expression the calculation
// makes of it ("1000*1.000/1,5").
TEST_F(NumberForms, ADeflectionLimitRefusalShowsNoInnerExpression)
{
    // In the words of the limit's declared domain, its range after the reason.
    const QString allowed = QStringLiteral(" (allowed: 0 to 1000000 mm)");
    const QString reason = QStringLiteral("a decimal comma (decimals are written with \".\")");
    ASSERT_TRUE(open(kFixture));
    EXPECT_EQ(editorReason(Field::DeflectionLimit, QStringLiteral("L/1,5")), reason + allowed);
    ASSERT_TRUE(openWith(kSteel, QStringLiteral("bl [span max def]=L/360"),
                         QStringLiteral("bl [span max def]=L/1,5")));
    EXPECT_TRUE(failMsg(kSteel).contains(QStringLiteral("\"L/1,5\"")) && failMsg(kSteel).contains(reason))
        << qPrintable(failMsg(kSteel));
    EXPECT_FALSE(failMsg(kSteel).contains(QStringLiteral("1000*"))) << qPrintable(failMsg(kSteel));
    // An evaluator refusal of the limit names no inner form either.
    EXPECT_EQ(editorReason(Field::DeflectionLimit, QStringLiteral("L/0")),
              QStringLiteral("Division by zero") + allowed);
    EXPECT_EQ(editorReason(Field::DeflectionLimit, QStringLiteral("L/3.6.0")),
              QStringLiteral("not a number (more than one decimal point)") + allowed);
}

// The column's section types in a file of the current form: the letters of the section tables; any
// other value (an older file's whole number, an empty one) is refused by name and kept as read,
// until the editor's Apply gives the types.
TEST_F(NumberForms, AColumnsSectionTypesHoldOnlyTheirLetters)
{
    const struct {
        const char* value;
        const char* letters; // nullptr: refused with `reason`
        const char* reason;
    } cases[] = {
        {"C", "C", nullptr},
        {"BCR", "BCR", nullptr},
        // An older file's whole number of the types is never read in a file that writes letters.
        {"3", nullptr, "is an older file's set of section types"},
        {"255", nullptr, "is an older file's set of section types"},
        {"0", nullptr, "is an older file's set of section types"},
        {"", nullptr, "is empty"}, // a value lost: never read as "C"
        {"1,5", nullptr, "is an older file's set of section types"},
        {"256", nullptr, "is an older file's set of section types"},
        {"BX", nullptr, "holds \"X\", which is no section type"},
        {"bc", nullptr, "holds \"b\", which is no section type"},
    };
    for (const auto& c : cases) {
        const QString line = QStringLiteral("au [use section types]=") + QString::fromLatin1(c.value);
        ASSERT_TRUE(openWith(kColumn, QStringLiteral("au [use section types]=C"), line)) << c.value;
        if (c.letters) {
            EXPECT_FALSE(failing(kColumn)) << c.value << ": " << qPrintable(failMsg(kColumn));
            EXPECT_EQ(column()->Data->GetUseWhat(), QString::fromLatin1(c.letters)) << c.value;
            continue;
        }
        EXPECT_TRUE(failing(kColumn)) << c.value;
        EXPECT_TRUE(
            failMsg(kColumn).contains(QStringLiteral("section types \"%1\"").arg(QLatin1String(c.value)),
                                      Qt::CaseInsensitive) &&
            failMsg(kColumn).contains(QString::fromLatin1(c.reason)))
            << c.value << ": " << qPrintable(failMsg(kColumn));
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        ASSERT_TRUE(items.SaveFile(saved));
        EXPECT_EQ(ItemBlock(Decoded(saved), kColumn), ItemBlock(text, kColumn)) << c.value;
    }
    // The editor's Apply gives the types its boxes show, and the column is designed again.
    ASSERT_TRUE(openWith(kColumn, QStringLiteral("au [use section types]=C"),
                         QStringLiteral("au [use section types]=1,5")));
    ColumnEditModel model;
    ASSERT_TRUE(model.SetItemId(kColumn));
    ASSERT_TRUE(model.Apply()) << qPrintable(model.LastRefusal().reason);
    EXPECT_FALSE(failing(kColumn)) << qPrintable(failMsg(kColumn));
    EXPECT_EQ(column()->Data->GetUseWhat(), QStringLiteral("C"));
}

} // namespace
