// The beam editor's model on the shipped sample project with the program's item kinds and data
// handlers: gathering a beam's loads, Apply with the reactions carried to the beam that takes them,
// the questions of switching, page changes and closing, refusing a bad span, and the steel page's
// stored texts and defaults.

#include "SampleEditFixture.h"

#include "loads/BeamLoadList.h"
#include "loads/CustomBeam.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/RestraintTable.h"

#include <QtCore/qnamespace.h>

#include <cmath>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

QStringList rowOf(const TLoadGrid& g, int r)
{
    QStringList out;
    for (int c = 1; c < kLoadGridColumns; ++c)
        if (!g.Cell(c, r).isEmpty())
            out << g.Cell(c, r);
    return out;
}

class BeamEditModelTest : public test::SampleEditProject
{
protected:
    float r1Factored(int id) { return beam(id)->R1FactMax(); }
    bool shown(Shown::Kind kind, const QString& text) const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == kind && (s.text == text || s.title == text))
                return true;
        return false;
    }
    // A dead UDL of 5+2.5 kN/m added to the loads page in its first free row.
    static void addDeadUdl(BeamEditModel& m)
    {
        TLoadGrid& g = m.Loads().Grid;
        const int r = g.FirstFreeLoadRow();
        g.TypeKey(r, u'U');
        g.DurationKey(r, u'D');
        g.SetCell(3, r, QStringLiteral("Screed"));
        g.SetCell(4, r, QStringLiteral("5+2.5"));
        m.SetChanged(bpLoads, true);
    }
    BeamEditModel model;
};

// Beam 1 (6 m, 10 kN/m dead and 5 kN/m imposed): R1 = (1.4 x 10 + 1.6 x 5) x 6 / 2 = 66.00 kN;
// with 7.5 kN/m more dead: (1.4 x 17.5 + 1.6 x 5) x 3 = 97.50 kN, dead 17.5 x 3 = 52.50 kN. Beam 3
// carries beam 1's R2 (#1R2D, #1R2L): its R1 follows.
TEST_F(BeamEditModelTest, LoadsGatheredAndAppliedWithReactionsCarried)
{
    ASSERT_NEAR(r1Factored(1), 66.0, 0.005);
    const float beam3Before = r1Factored(3);
    ASSERT_TRUE(model.SetItemId(1));
    EXPECT_EQ(model.Caption(), QStringLiteral("ITEM 1"));
    EXPECT_EQ(model.Page(), bpLoads);
    EXPECT_EQ(model.What(), whLdOnlyBeam);
    EXPECT_EQ(model.Loads().Span, QStringLiteral("6.0"));
    const TLoadGrid& g = model.Loads().Grid;
    EXPECT_EQ(rowOf(g, 1), (QStringList{"U", "D", "Floor dead", "10", "0", "L"}));
    EXPECT_EQ(rowOf(g, 2), (QStringList{"U", "L", "Floor live", "5", "0", "L"}));
    for (int r = 3; r <= kLoadGridRows; ++r)
        EXPECT_EQ(rowOf(g, r), QStringList{"-"}) << r;

    addDeadUdl(model);
    EXPECT_FALSE(model.CanClose());
    ASSERT_TRUE(model.Apply());
    EXPECT_FALSE(model.Changed(bpLoads));
    EXPECT_NEAR(r1Factored(1), 97.5, 0.005);
    EXPECT_NEAR(beam(1)->R1UnfAllDeadLoads(), 52.5, 0.005);
    EXPECT_EQ(rowOf(model.Loads().Grid, 3), (QStringList{"U", "D", "Screed", "5+2.5", "0", "L"}));
    // Beam 3 takes beam 1's R2 = R1 (symmetric): 52.50 kN dead brought forward.
    EXPECT_TRUE(beam(3)->DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("52.50 [B/F]")));
    EXPECT_NEAR(r1Factored(3), 58.5, 0.005);
    EXPECT_GT(r1Factored(3), beam3Before);
}

// Reopening the same item keeps the edits; switching asks about them and Yes writes the earlier beam.
TEST_F(BeamEditModelTest, SwitchingAsksAboutUnappliedLoads)
{
    ASSERT_TRUE(model.SetItemId(1));
    addDeadUdl(model);
    EXPECT_TRUE(model.SetItemId(1));
    EXPECT_TRUE(model.Changed(bpLoads));
    EXPECT_EQ(rowOf(model.Loads().Grid, 3).value(3), QStringLiteral("5+2.5"));
    EXPECT_TRUE(prompts.shown.empty());

    // Cancel keeps the editor on beam 1 with its edits.
    prompts.answers = {mrCancel};
    EXPECT_FALSE(model.SetItemId(2));
    EXPECT_EQ(model.ItemId(), 1);
    EXPECT_TRUE(model.Changed(bpLoads));

    prompts.answers = {mrYes};
    EXPECT_TRUE(model.SetItemId(2));
    EXPECT_TRUE(shown(Shown::Confirm, QStringLiteral("Load data has changed")));
    EXPECT_EQ(model.ItemId(), 2);
    EXPECT_FALSE(model.Changed(bpLoads));
    EXPECT_NEAR(r1Factored(1), 97.5, 0.005);

    // No drops them.
    addDeadUdl(model);
    const float before = r1Factored(2);
    prompts.answers = {mrNo};
    EXPECT_TRUE(model.SetItemId(1));
    EXPECT_FLOAT_EQ(r1Factored(2), before);
}

// "Loads only" refuses the other tabs; a steel beam changes page after the question; closing asks
// in the closing order.
TEST_F(BeamEditModelTest, PageChangesAndClosing)
{
    ASSERT_TRUE(model.SetItemId(1));
    EXPECT_FALSE(model.ChangePage(bpSteel));
    EXPECT_TRUE(shown(Shown::Flash, QStringLiteral("Change 'Loads only' to 'Steel beam'")));
    EXPECT_EQ(model.Page(), bpLoads);

    ASSERT_TRUE(model.SetItemId(4));
    EXPECT_EQ(model.What(), whStlBeam);
    ASSERT_TRUE(model.HasSteelData());
    EXPECT_TRUE(BeamEditModel::PageBuilt(bpSplices));
    model.Loads().Location = QStringLiteral("Grid D first floor, edited");
    model.SetChanged(bpLoads, true);
    prompts.answers = {mrCancel};
    EXPECT_FALSE(model.ChangePage(bpSteel));
    EXPECT_TRUE(model.Changed(bpLoads));
    prompts.answers = {mrYes};
    EXPECT_TRUE(model.ChangePage(bpSteel));
    EXPECT_EQ(model.Page(), bpSteel);
    EXPECT_EQ(model.PageCaption(), QStringLiteral("ITEM 4: STEEL DESIGN PARAMETERS"));
    EXPECT_EQ(beam(4)->GetLocation(), QStringLiteral("Grid D first floor, edited"));

    model.Steel().FlagIf = 77;
    model.SetChanged(bpSteel, true);
    EXPECT_FALSE(model.CanClose());
    prompts.shown.clear();
    prompts.answers = {mrCancel};
    EXPECT_FALSE(model.CloseQuery());
    prompts.answers = {mrYes};
    EXPECT_TRUE(model.CloseQuery());
    EXPECT_TRUE(shown(Shown::Confirm, QStringLiteral("Steel design data has changed")));
    EXPECT_EQ(beam(4)->SteelSide()->SteelData()->FlagIf, 77);
    EXPECT_TRUE(model.CanClose());
}

// A span that is negative or not a number is refused whole: nothing of the page is written.
TEST_F(BeamEditModelTest, BadSpanRefusesTheWholePage)
{
    ASSERT_TRUE(model.SetItemId(1));
    addDeadUdl(model);
    // Each refusal says why (it said "Invalid span entered" alone).
    const struct {
        const char* text;
        const char* why;
    } bads[] = {{"-3", "is outside 0 to 1000 m"},
                {"6m", "is not a number (\"m\" is not read: this field takes no unit) (allowed: 0 to 1000 m)"},
                {"abc", "is not a number (allowed: 0 to 1000 m)"}};
    for (const auto& [bad, why] : bads) {
        model.Loads().Span = QString::fromLatin1(bad);
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << bad;
        EXPECT_TRUE(shown(Shown::Dialog, QStringLiteral("Invalid span entered. Span \"%1\": %2")
                                             .arg(QLatin1String(bad), QLatin1String(why))))
            << bad;
        EXPECT_TRUE(model.Changed(bpLoads));
        EXPECT_EQ(beam(1)->Loads().Count(), 2);
        EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 6.0);
    }
    // An item that is gone is refused (the whole project is closed: beam 3 takes beam 1's reaction,
    // so beam 1 alone cannot be deleted).
    model.Loads().Span = QStringLiteral("6");
    items.ZapItems();
    EXPECT_FALSE(model.Apply());
}

// A load cell that cannot be read is refused at Apply like the span: the message names the grid
// row and column and the reason, the cell is the one the editor focuses, its text stays, and
// nothing of the page is written.
TEST_F(BeamEditModelTest, UnreadableLoadCellRefusesTheWholePage)
{
    struct Case {
        const char* what;
        QChar type;
        int col;
        const char* text;
        const char* field;
        const char* reason; // the start of the reason
    };
    const Case cases[] = {
        // A duration is dead or live: a total, a kept file value or a blank is never applied as live.
        {"duration neither dead nor live", u'U', 2, "T", "Duration", "is none of D, L"},
        {"duration empty", u'P', 2, "", "Duration", "a value is needed"},
        {"W1 not an expression", u'U', 4, "abc", "Loading w1", ""},
        {"W1 divides by zero", u'U', 4, "1/0", "Loading w1", ""},
        {"W1 empty", u'U', 4, "", "Loading w1", "a value is needed"},
        {"point load position not a number", u'P', 5, "2.5.1", "Start x1", ""},
        {"point load position empty", u'P', 5, " ", "Start x1", "a value is needed"},
        {"part UDL end not a number", u'R', 7, "L+", "End x2", ""},
        {"reaction on a UDL", u'U', 4, "#1R2D", "Loading w1", "a reaction can be brought forward as a point"},
        {"reaction of a later item", u'P', 4, "#5R1D", "Loading w1",
         "a reaction can be brought forward from an earlier"},
        {"not a reaction reference", u'P', 4, "#1X2", "Loading w1", "not a reaction reference"},
        {"live reaction in a dead load", u'P', 4, "#1R2L", "Loading w1",
         "#1R2L is the live reaction of item 1"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model.SetItemId(3)) << c.what;
        TLoadGrid& g = model.Loads().Grid;
        const int r = g.FirstFreeLoadRow();
        g.TypeKey(r, c.type);
        g.DurationKey(r, u'D');
        g.SetCell(3, r, QStringLiteral("Trial"));
        g.SetCell(4, r, QStringLiteral("5"));
        g.SetCell(5, r, QStringLiteral("1"));
        g.SetCell(7, r, QStringLiteral("2"));
        g.SetCell(c.col, r, QString::fromLatin1(c.text));
        model.SetChanged(bpLoads, true);
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << c.what;
        ASSERT_FALSE(prompts.shown.empty()) << c.what;
        const QString msg = prompts.shown.back().text;
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Invalid load entered. Load row %1, %2 \"")
                                       .arg(r)
                                       .arg(QString::fromLatin1(c.field))))
            << c.what << ": " << qPrintable(msg);
        EXPECT_TRUE(msg.contains(QStringLiteral("\": ") + QString::fromLatin1(c.reason)))
            << c.what << ": " << qPrintable(msg);
        EXPECT_EQ(model.LastRefusal().row, r) << c.what;
        EXPECT_EQ(model.LastRefusal().col, c.col) << c.what;
        EXPECT_EQ(model.Loads().Grid.Cell(c.col, r), QString::fromLatin1(c.text)) << c.what;
        EXPECT_TRUE(model.Changed(bpLoads)) << c.what;
        EXPECT_EQ(beam(3)->Loads().Count(), 2) << c.what;
        model.Undo();
    }
    // A readable row of the same kinds applies.
    TLoadGrid& g = model.Loads().Grid;
    const int r = g.FirstFreeLoadRow();
    g.TypeKey(r, u'P');
    g.DurationKey(r, u'D');
    g.SetCell(4, r, QStringLiteral("2*(3+1)"));
    g.SetCell(5, r, QStringLiteral("L/4"));
    model.SetChanged(bpLoads, true);
    EXPECT_TRUE(model.Apply());
    EXPECT_EQ(beam(3)->Loads().Count(), 3);
}

// Steel page texts as stored (empty boxes, user effective length, widths as typed: a minimum above
// the maximum is refused before, never raised to it).
TEST_F(BeamEditModelTest, SteelPageStoredTexts)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool flash;
    } cases[] = {{"", "1.0L", true}, {"6", "6.0 m", false}, {"5.5", "5.5 m", false}, {"0.8L", "0.8L", false}};
    for (const Case& c : cases) {
        SteelPageFields f;
        StlGatherFields(*beam(4)->SteelSide()->SteelData(), f);
        ChooseRestraint(f, srcUser);
        f.UserEffL = QString::fromLatin1(c.typed);
        f.CantR1EffL = f.CantR2EffL = f.SpanMaxDef = f.CantR1MaxDef = f.CantR2MaxDef = QStringLiteral(" ");
        f.MinW = 100;
        f.MaxW = 150;
        TBeamSteelData d;
        QString flash;
        StlScatterFields(f, d, &flash);
        EXPECT_EQ(d.UserEffLXP, QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(flash == QLatin1String("changed to 1.0L"), c.flash) << c.typed;
        EXPECT_EQ(d.CantR1EffLXP, QStringLiteral("2.5L"));
        EXPECT_EQ(d.CantR2EffLXP, QStringLiteral("2.5L"));
        EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/360"));
        EXPECT_EQ(d.CantR1MaxDefXP, QStringLiteral("L/180"));
        EXPECT_EQ(d.CantR2MaxDefXP, QStringLiteral("L/180"));
        EXPECT_EQ(d.MinW, 100);
        EXPECT_EQ(d.MaxW, 150);
        EXPECT_EQ(d.RestCond, srcUser);
        EXPECT_EQ(d.RSup[1], 5); // memos disabled: condition E
    }
}

// Restraint choices and the end-condition memos (BS 5950-1 Table 13 codes A to G).
TEST_F(BeamEditModelTest, RestraintChoicesAndMemoKeys)
{
    SteelPageFields f;
    ChooseRestraint(f, srcFull);
    EXPECT_EQ(f.MemoR1, QStringLiteral("N/A"));
    EXPECT_FALSE(f.MemosEnabled);
    EXPECT_EQ(f.RestPos[1], QStringLiteral("N/A"));
    ChooseRestraint(f, srcSome);
    EXPECT_TRUE(f.PositionsEnabled);
    EXPECT_TRUE(f.RestPos[1].isEmpty());
    EXPECT_EQ(f.MemoR1, EndRestraintText(5, true, false));
    ChooseRestraint(f, srcNone);
    bool handled = false;
    f.MemoR1 = MemoKey(f, f.MemoR1, Qt::Key_G, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(MemoCode(f.MemoR1), 7);
    EXPECT_EQ(MemoCode(MemoKey(f, f.MemoR1, Qt::Key_Down, &handled)), 7);
    f.MemoR1 = MemoKey(f, f.MemoR1, Qt::Key_A, &handled);
    EXPECT_EQ(MemoCode(MemoKey(f, f.MemoR1, Qt::Key_Up, &handled)), 1);
    SetDestabilising(f, true);
    EXPECT_EQ(f.MemoR1, EndRestraintText(1, true, true));
    TBeamSteelData d;
    StlScatterFields(f, d);
    EXPECT_EQ(d.RSup[1], 1);
    EXPECT_EQ(d.RSup[2], 5);
    EXPECT_TRUE(d.Destab);
}

// After the steel page is written a new steel beam starts with the same choices.
TEST_F(BeamEditModelTest, NewSteelBeamTakesTheAppliedChoices)
{
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Grade = TStlGrade::S355;
    model.Steel().FlagIf = 90;
    model.Steel().MinW = 140;
    model.Steel().MaxW = 200;
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    auto* fresh = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
    ASSERT_NE(fresh, nullptr);
    const TBeamSteelData* d = fresh->SteelSide()->SteelData();
    EXPECT_EQ(d->StlGrade, TStlGrade::S355);
    EXPECT_EQ(d->FlagIf, 90);
    EXPECT_EQ(d->MinW, 140);
    EXPECT_EQ(d->MaxW, 200);
}

} // namespace
} // namespace vt
