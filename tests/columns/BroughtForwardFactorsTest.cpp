// Reactions brought forward from a beam whose dead load on a cantilever lifts the support it gives:
// the beam's worst factored reaction takes that dead load at 1.0, so the column or beam taking the
// dead and live reactions is designed for that worst case, not for 1.4 x dead + 1.6 x live of the
// reactions as given (which factors the relief at 1.4). Every figure below is worked by statics.

#include "ColumnProjectSupport.h"

#include "core/PlainText.h"

#include <cmath>

namespace vt::test
{
namespace
{

class BroughtForwardFactors : public ColumnProject
{
protected:
    void TearDown() override
    {
        SetOtherItemFactoredReaction(nullptr);
        ColumnProject::TearDown();
    }

    static TBeamLoadRec load(char type, TLoadDur dur, const char* name, const char* value,
                             const char* from = "", const char* thru = "")
    {
        TBeamLoadRec r{};
        r.TypChr = QLatin1Char(type);
        r.Dur = dur;
        r.LdName = QString::fromLatin1(name);
        r.Ld1XP = QString::fromLatin1(value);
        r.FromXP = QString::fromLatin1(from);
        r.ThruXP = QString::fromLatin1(thru);
        return r;
    }
    TBeam* beam(double span, std::initializer_list<TBeamLoadRec> loads)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr);
        if (!b)
            return nullptr;
        b->Loads().SetSpan(span);
        b->SetLocation(QStringLiteral("giving"));
        for (const TBeamLoadRec& r : loads)
            b->Loads().AddLoad(r);
        return b;
    }
    TVTStanchion* checkedColumn(const char* section)
    {
        TVTStanchion* c = addColumn(QStringLiteral("taking"), 3.0f, "1.0L");
        if (!c)
            return nullptr;
        c->Data->SetStlSort(TStlOrder::soCheck);
        c->Data->SetStlSecIdx(SectionIndexOf(QString::fromLatin1(section)));
        return c;
    }
    static QStringList plain(const QStringList& lines)
    {
        QStringList out;
        for (const QString& l : lines)
            out << MarkupToPlainText(l).simplified();
        return out;
    }
};

// The giving beams, by statics (loads in kN and kN/m, positions in m from R1):
// (a) 4.0 m span, dead UDL 6 and live UDL 5 on the span, dead 20 at the tip of a 2.0 m right
//     cantilever. R1 dead = 6 x 4/2 - 20 x 2/4 = 12 - 10 = 2.00, live = 5 x 4/2 = 10.00. The beam's
//     worst R1 = 1.4 x 12 + 1.0 x (-10) + 1.6 x 10 = 22.80; 1.4 x 2 + 1.6 x 10 = 18.80 is 18 % light.
// (b) 5.0 m span, dead 4 kN/m from -1.5 to 5, live UDL 3 on the span, dead 10 at the left tip.
//     R2 dead: span 4 x 5/2 = 10, left cantilever -(4 x 1.5) x 0.75/5 - 10 x 1.5/5 = -0.9 - 3 = -3.9,
//     so 6.10; live 3 x 5/2 = 7.50. Worst R2 = 1.4 x 10 - 1.0 x 3.9 + 1.6 x 7.5 = 22.10 (not 20.54).
// (c) 4.0 m span, dead UDL 5 and live UDL 2.5 on the span, dead 20 at the tip of a 2.0 m right
//     cantilever: R1 dead = 10 - 10 = 0.00, factored 1.4 x 10 - 10 = 4.00; live 5.00.
//     Worst R1 = 4 + 8 = 12.00.
// (d) 6.0 m span without cantilevers, dead UDL 4 and live UDL 2: R1 dead 12, live 6, worst
//     1.4 x 12 + 1.6 x 6 = 26.40, the factors as they stand.
struct GivingBeam {
    const char* name;
    double span;
    std::vector<TBeamLoadRec> loads;
    int reaction;
    double dead, deadFactored, live, worst;
    const char* note; // the note under the column's load table ("" for none)
};

TEST_F(BroughtForwardFactors, ColumnTakesTheWorstFactoredReactionTheBeamPrints)
{
    const GivingBeam beams[] = {
        {"right cantilever, R1",
         4.0,
         {load('U', duDead, "Dead", "6"), load('U', duLive, "Live", "5"),
          load('P', duDead, "Wall", "20", "6")},
         1,
         2.0,
         6.8,
         10.0,
         22.8,
         "Load 1, #1R1D: factored as item 1 takes it = 1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN where it adds, "
         "1.0 x 12.00 - 1.4 x 10.00 = -2.00 kN where it relieves: its dead load that lifts this support at "
         "1.0 where the reaction harms, at 1.4 where its lifting harms"},
        {"left cantilever, R2",
         5.0,
         {load('R', duDead, "Dead", "4", "-1.5", "5"), load('U', duLive, "Live", "3"),
          load('P', duDead, "Tip", "10", "-1.5")},
         2,
         6.1,
         10.1,
         7.5,
         22.1,
         "Load 1, #1R2D: factored as item 1 takes it = 1.4 x 10.00 - 1.0 x 3.90 = 10.10 kN where it adds, "
         "1.0 x 10.00 - 1.4 x 3.90 = 4.54 kN where it relieves: its dead load that lifts this support at "
         "1.0 where the reaction harms, at 1.4 where its lifting harms"},
        {"dead reaction of 0 kN",
         4.0,
         {load('U', duDead, "Dead", "5"), load('U', duLive, "Live", "2.5"),
          load('P', duDead, "Wall", "20", "6")},
         1,
         0.0,
         4.0,
         5.0,
         12.0,
         "Load 1, #1R1D: factored as item 1 takes it = 1.4 x 10.00 - 1.0 x 10.00 = 4.00 kN where it adds, "
         "1.0 x 10.00 - 1.4 x 10.00 = -4.00 kN where it relieves: its dead load that lifts this support at "
         "1.0 where the reaction harms, at 1.4 where its lifting harms"},
        {"no cantilever",
         6.0,
         {load('U', duDead, "Dead", "4"), load('U', duLive, "Live", "2")},
         1,
         12.0,
         16.8,
         6.0,
         26.4,
         ""},
    };
    for (const GivingBeam& g : beams) {
        SCOPED_TRACE(g.name);
        TBeam* b = beam(g.span, {});
        ASSERT_NE(b, nullptr);
        for (const TBeamLoadRec& r : g.loads)
            b->Loads().AddLoad(r);
        TVTStanchion* c = checkedColumn("203x203x46 UC");
        ASSERT_NE(c, nullptr);
        const QString r = QString::number(g.reaction);
        addLoad(*c, "Beam", '1', duDead, qPrintable(QStringLiteral("#1R%1D").arg(r)), "100");
        addLoad(*c, "Beam", '1', duLive, qPrintable(QStringLiteral("#1R%1L").arg(r)), "100");
        items.RefreshAll();

        const float worst = g.reaction == 1 ? b->R1FactMax() : b->R2FactMax();
        EXPECT_NEAR(worst, g.worst, 1e-4);
        EXPECT_NEAR(c->TotDeadUnf(), g.dead, 1e-4);
        EXPECT_NEAR(c->Loads->GetTotDead(eqFactored), g.deadFactored, 1e-4);
        EXPECT_NEAR(c->TotLiveUnf(), g.live, 1e-4);
        // At least what the beam prints: the column's factored load is the beam's worst reaction.
        EXPECT_NEAR(c->TotLoadFact(), g.worst, 1e-4);
        EXPECT_GE(c->TotLoadFact(), worst - 1e-4f);
        // Both loads act 100 mm from the face of a 203.2 mm deep section: at 201.6 mm.
        EXPECT_NEAR(c->Loads->GetTotMomentMaj(eqFactored), g.worst * 0.2016, 1e-4);
        // The load table shows the reaction as given and the factored value taken, and says where
        // a factor other than 1.4 comes from.
        const QStringList lines = plain(c->PrintLines);
        bool noted = false;
        for (const QString& l : lines)
            noted = noted || (*g.note != 0 && l == QString::fromLatin1(g.note));
        EXPECT_EQ(noted, *g.note != 0) << qPrintable(lines.join(QLatin1Char('\n')));
        if (*g.note == 0) {
            EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QLatin1String("factored as item")));
        }
        items.ZapItems();
    }
}

// A beam carrying the reactions as point loads takes them the same way, and gives them on: its own
// worst reaction, and a column that takes it, carry the first beam's worst case. The second beam is
// 6.0 m long with both reactions of beam (a) at midspan: R1 dead 1.00, live 5.00; its worst
// R1 = 22.80/2 = 11.40, its worst moment 22.80 x 6/4 = 34.20 kNm (1.4 x 2 + 1.6 x 10 would give
// 28.20 kNm).
TEST_F(BroughtForwardFactors, BeamTakesAndGivesOnTheWorstFactoredReaction)
{
    TBeam* a = beam(4.0, {load('U', duDead, "Dead", "6"), load('U', duLive, "Live", "5"),
                          load('P', duDead, "Wall", "20", "6")});
    TBeam* b = beam(
        6.0, {load('P', duDead, "Beam 1 R1", "#1R1D", "3"), load('P', duLive, "Beam 1 R1", "#1R1L", "3")});
    TVTStanchion* c = checkedColumn("203x203x46 UC");
    ASSERT_TRUE(a && b && c);
    addLoad(*c, "Beam 2 R1", 'A', duDead, "#2R1D");
    addLoad(*c, "Beam 2 R1", 'A', duLive, "#2R1L");
    items.RefreshAll();

    EXPECT_NEAR(a->R1FactMax(), 22.8f, 1e-4f);
    EXPECT_NEAR(b->R1UnfAllDeadLoads(), 1.0f, 1e-4f);
    EXPECT_NEAR(b->R1UnfAllLiveLoads(), 5.0f, 1e-4f);
    EXPECT_NEAR(b->R1FactMax(), 11.4f, 1e-4f);
    EXPECT_NEAR(b->R2FactMax(), 11.4f, 1e-4f);
    EXPECT_NEAR(b->Loads().SpanMaxBM().LdValue, 34.2, 1e-3);
    // The unfactored analysis is the reactions as given: 12.00 x 6/4 = 18.00 kNm.
    EXPECT_NEAR(b->Loads().SpanMaxBMunf().LdValue, 18.0, 1e-3);
    EXPECT_NEAR(c->TotLoadUnf(), 6.0f, 1e-4f);
    EXPECT_NEAR(c->TotLoadFact(), 11.4f, 1e-4f);

    // The beam's load table: the reaction as given, and where its factored value comes from.
    const QStringList print = plain(b->GetPrintLines(2)); // the loads sheet
    bool noted = false;
    for (const QString& l : print)
        noted =
            noted || l == QStringLiteral("Load 1 (Beam 1 R1), #1R1D: factored as item 1 takes it = 1.4 x "
                                         "12.00 - 1.0 x 10.00 = 6.80 kN where it adds, 1.0 x 12.00 - 1.4 x "
                                         "10.00 = -2.00 kN where it relieves: its dead load that lifts this "
                                         "support at 1.0 where the reaction harms, at 1.4 where its lifting "
                                         "harms");
    EXPECT_TRUE(noted) << qPrintable(print.join(QLatin1Char('\n')));
}

// A dead reaction of 0 kN whose factored part is not 0 (beam (c) above, 4.00 kN factored): its
// parts, 10 kN from the span's 5 kN/m and -10 kN from the 20 kN wall on the cantilever, cancel. The
// beam taking it carries them at their factors (1.4 x 10 - 1.0 x 10 = 4.00 kN where it adds, -4.00
// kN where it relieves: 2.00 kN at R1 of the 6 m beam at mid-span), but every unfactored figure is
// the reaction as given, 0: no stand-in such as 4.00/1.4 = 2.86 kN in its reactions, its moment, its
// deflection, its load table or what it gives on.
TEST_F(BroughtForwardFactors, DeadReactionOfNothingFactoredToSomething)
{
    TBeam* a = beam(4.0, {load('U', duDead, "Dead", "5"), load('P', duDead, "Wall", "20", "6")});
    TBeam* b = beam(6.0, {load('P', duDead, "Beam 1 R1", "#1R1D", "3")});
    TVTStanchion* c = checkedColumn("203x203x46 UC");
    ASSERT_TRUE(a && b && c);
    addLoad(*c, "Beam 2 R1", 'A', duDead, "#2R1D");
    items.RefreshAll();
    EXPECT_NEAR(a->R1UnfAllDeadLoads(), 0.0f, 1e-5f);
    EXPECT_EQ(b->Loads().Load(0)->GivenVal(), 0.0);
    EXPECT_NEAR(b->R1FactMax(), 2.0f, 1e-4f);
    EXPECT_NEAR(b->R1FactMin(), -2.0f, 1e-4f);
    EXPECT_EQ(b->R1UnfAllDeadLoads(), 0.0f);
    EXPECT_EQ(b->R2UnfAllDeadLoads(), 0.0f);
    EXPECT_EQ(b->Loads().ReactR1(eqNoFactorAllLoads), 0.0);
    EXPECT_EQ(b->Loads().SpanMaxBMunf().LdValue, 0.0);
    EXPECT_EQ(b->Loads().SpanDefDead(), 0.0);
    EXPECT_NEAR(b->Loads().SpanMaxBM().LdValue, 6.0, 1e-9); // 2.00 x 3
    EXPECT_EQ(b->Loads().Load(0)->Txt()[3], QStringLiteral("0.00 [B/F]"));
    EXPECT_EQ(b->Loads().Load(0)->Txt()[7], QStringLiteral("0.00"));
    // The column takes it as given, 0, with the beam's factored 2.00 kN.
    EXPECT_EQ(c->TotLoadUnf(), 0.0f);
    EXPECT_NEAR(c->TotLoadFact(), 2.0f, 1e-4f);
    const QStringList notes = b->Loads().BroughtForwardLines();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(
        notes[0].endsWith(QStringLiteral("its parts, 10.00 and -10.00 kN, cancel: unfactored it is 0.00 kN")))
        << qPrintable(notes[0]);
}

// A chain worked by hand whose imposed reaction cancels exactly. Item 1, a canopy: span 4 m, right
// cantilever 2 m, dead 2 kN/m over all 6 m, snow +40 kN and wind up -40 kN at the tip. R2 imposed
// parts 40 x 6/4 = +60 and -60 kN (net 0), R1 imposed -20 and +20 (net 0); R2 dead 2 x 6 x 3/4 =
// 9.00, R1 dead 12 - 9 = 3.00. Item 2, 6 m, takes #1R2D and #1R2L at mid-span: each end dead 4.50,
// imposed parts +30 and -30 (net 0.00); R1 greatest 1.4 x 4.5 + 1.6 x 30 = 54.30, least
// 1.0 x 4.5 - 1.6 x 30 = -43.50 (what a connection at that end takes, both ways); unfactored all
// loads 4.50; span moment unfactored 9 x 6/4 = 13.50 kNm, factored (12.6 + 96) x 6/4 = 162.90 kNm;
// imposed deflection the snow alone, 60 x 6^3/48 = 270 kNm3 (both ways), dead 9 x 216/48 = 40.5.
// Item 3, a column, takes #2R1D and #2R1L: unfactored 4.50 kN (imposed 0), factored 54.30 kN, least
// -43.50 kN (a tension, named). The stand-in 96/1.6 = 60 kN must appear nowhere.
TEST_F(BroughtForwardFactors, CancellingImposedReactionCarriedDownAChainByHand)
{
    TBeam* canopy = beam(4.0, {load('R', duDead, "Dead", "2", "0", "6"), load('P', duLive, "Snow", "40", "6"),
                               load('P', duLive, "Wind up", "-40", "6")});
    TBeam* b = beam(
        6.0, {load('P', duDead, "Canopy R2", "#1R2D", "3"), load('P', duLive, "Canopy R2", "#1R2L", "3")});
    TVTStanchion* c = checkedColumn("203x203x46 UC");
    ASSERT_TRUE(canopy && b && c);
    addLoad(*c, "Beam 2 R1", 'A', duDead, "#2R1D");
    addLoad(*c, "Beam 2 R1", 'A', duLive, "#2R1L");
    items.RefreshAll();

    TBeamLoadList& cl = canopy->Loads();
    EXPECT_EQ(cl.R2UnfAllLiveLoads(), 0.0);
    EXPECT_NEAR(cl.UnfLivePart(2, true), 60.0, 1e-9);
    EXPECT_NEAR(cl.UnfLivePart(2, false), -60.0, 1e-9);
    EXPECT_NEAR(cl.R2UnfAllDeadLoads(), 9.0, 1e-9);

    TBeamLoadList& l = b->Loads();
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(r == 1 ? l.R1UnfAllDeadLoads() : l.R2UnfAllDeadLoads(), 4.5, 1e-9);
        EXPECT_NEAR(r == 1 ? l.R1UnfAllLiveLoads() : l.R2UnfAllLiveLoads(), 0.0, 1e-9);
        EXPECT_NEAR(r == 1 ? l.ReactR1(eqNoFactorAllLoads) : l.ReactR2(eqNoFactorAllLoads), 4.5, 1e-9);
        EXPECT_NEAR(l.UnfLivePart(r, true), 30.0, 1e-9);
        EXPECT_NEAR(l.UnfLivePart(r, false), -30.0, 1e-9);
        EXPECT_NEAR(b->FactoredReactionValue(r, ReactionLoads::All, EnvelopeSide::Max), 54.3, 1e-9);
        EXPECT_NEAR(b->FactoredReactionValue(r, ReactionLoads::All, EnvelopeSide::Min), -43.5, 1e-9);
    }
    EXPECT_NEAR(l.SpanMaxBMunf().LdValue, 13.5, 1e-9);
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 162.9, 1e-9);
    EXPECT_NEAR(l.SpanDefLive(), 270.0, 1e-9);
    EXPECT_NEAR(l.SpanDefDead(), 40.5, 1e-9);
    EXPECT_NEAR(l.TotLoad(eqNoFactorAllLoads), 9.0, 1e-9);

    // The sheet: the row gives the reaction as given, the note its parts; the summary the
    // unfactored reactions by the sheet's rule.
    EXPECT_EQ(l.Load(1)->Txt()[3], QStringLiteral("0.00 [B/F]"));
    const QStringList notes = l.BroughtForwardLines();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(
        notes[0].endsWith(QStringLiteral("its parts, 60.00 and -60.00 kN, cancel: unfactored it is 0.00 kN")))
        << qPrintable(notes[0]);
    const QString sheet = plain(b->GetPrintLines(2)).join(QLatin1Char('\n'));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Live/Variable brought forward, pushing down: 30.00 30.00")))
        << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Live/Variable brought forward, lifting: -30.00 -30.00")))
        << qPrintable(sheet);
    QStringList summary;
    b->AddSummaryLines(summary);
    EXPECT_TRUE(plain(summary)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("R1: 4.50/54.30 kN; R2: 4.50/54.30 kN")))
        << qPrintable(plain(summary).join(QLatin1Char('\n')));

    EXPECT_NEAR(c->TotDeadUnf(), 4.5, 1e-5);
    EXPECT_NEAR(c->TotLiveUnf(), 0.0, 1e-5);
    EXPECT_NEAR(c->TotLoadUnf(), 4.5, 1e-5);
    EXPECT_NEAR(c->TotLoadFact(), 54.3, 1e-4);
    EXPECT_NEAR(c->Loads->GetLeastLoad(), -43.5, 1e-4);
    const QString colSheet = plain(c->PrintLines).join(QLatin1Char('\n'));
    EXPECT_TRUE(colSheet.contains(QStringLiteral("tension"))) << qPrintable(colSheet);
    for (const QString& text : {sheet, colSheet})
        EXPECT_FALSE(text.contains(QStringLiteral("60.00 [B/F]")) || text.contains(QStringLiteral("34.50")))
            << qPrintable(text);
}

// A reference whose duration is not its load's ("#1R1L" in a dead load, "#1R1D" in a live one) is
// refused by name in a beam and in a column alike, its text kept as typed; a reference without a
// duration takes the reaction of its load's duration in a beam and in a column alike, its text kept
// as typed (a column took the beam's worst factored reaction and factored it again).
TEST_F(BroughtForwardFactors, ReferenceOfTheOtherDurationIsRefusedAlike)
{
    TBeam* a = beam(4.0, {load('U', duDead, "Dead", "6"), load('U', duLive, "Live", "5"),
                          load('P', duDead, "Wall", "20", "6")});
    TBeam* b = beam(6.0, {load('P', duDead, "Live in dead", "#1R1L", "3"),
                          load('P', duLive, "Dead in live", "#1R1D", "3"),
                          load('P', duDead, "No suffix", "#1R1", "3")});
    TVTStanchion* c = checkedColumn("203x203x46 UC");
    TVTStanchion* d = checkedColumn("203x203x46 UC");
    ASSERT_TRUE(a && b && c && d);
    addLoad(*c, "Live in dead", 'A', duDead, "#1R1L");
    addLoad(*d, "Total", 'A', duDead, "#1R1");
    items.RefreshAll();

    const char* liveInDead = "#1R1L is the live reaction of item 1, in a dead load: give the load the "
                             "reaction's duration, or the reference the load's";
    const char* deadInLive = "#1R1D is the dead reaction of item 1, in a live load: give the load the "
                             "reaction's duration, or the reference the load's";
    TBeamLoadList& l = b->Loads();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("#1R1L"));
    EXPECT_EQ(l.Load(0)->InvalidReason(), QString::fromLatin1(liveInDead));
    EXPECT_EQ(l.Load(1)->Ld1XP(), QStringLiteral("#1R1D"));
    EXPECT_EQ(l.Load(1)->InvalidReason(), QString::fromLatin1(deadInLive));
    EXPECT_EQ(l.Load(2)->Ld1XP(), QStringLiteral("#1R1"));
    EXPECT_EQ(l.Load(2)->InvalidReason(), QString());
    EXPECT_TRUE(b->InputUnread());

    EXPECT_TRUE(c->HasUnreadInput());
    EXPECT_EQ(c->Loads->At(0)->LoadXP(), QStringLiteral("#1R1L"));
    EXPECT_TRUE(plain(c->PrintLines).join(QLatin1Char('\n')).contains(QString::fromLatin1(liveInDead)));
    // The beam's dead R1, factored as the beam counts it (1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN), never
    // its worst factored reaction factored again (1.4 x 22.80 = 31.92 kN); the sheet says how.
    EXPECT_FALSE(d->HasUnreadInput());
    EXPECT_NEAR(d->TotLoadFact(), 6.8f, 1e-3f);
    EXPECT_EQ(d->Loads->At(0)->LoadXP(), QStringLiteral("#1R1"));
    EXPECT_TRUE(
        plain(d->PrintLines)
            .join(QLatin1Char('\n'))
            .contains(QStringLiteral("#1R1: no D or L given, taken as #1R1D, the dead reaction of item 1")));

    // Saved as typed, and read back the same.
    const QString path = dir.filePath(QStringLiteral("refs.vt7"));
    ASSERT_TRUE(items.SaveFile(path));
    items.ZapItems();
    ASSERT_TRUE(readInto(path));
    items.RefreshAll();
    ASSERT_NE(column(2), nullptr);
    EXPECT_EQ(column(2)->Loads->At(0)->LoadXP(), QStringLiteral("#1R1L"));
    EXPECT_EQ(column(2)->Loads->At(0)->Dur(), duDead);
    EXPECT_TRUE(column(2)->HasUnreadInput());
}

// A column giving its reactions: its factored dead, live or total load. A column taking another's
// reaction "#1R1" in a dead load takes its dead reaction, 1.4 x 100 = 140 kN (it took the total,
// 150 kN, with the column's own factored 220 kN); with "#1R1L" in a live load beside it, the two
// give 1.4 x 100 + 1.6 x 50 = 220 kN. Never a factored total factored again.
TEST_F(BroughtForwardFactors, ColumnTakesAnotherColumnsFactoredTotal)
{
    TVTStanchion* below = checkedColumn("203x203x46 UC");
    TVTStanchion* taking = checkedColumn("203x203x46 UC");
    ASSERT_TRUE(below && taking);
    addLoad(*below, "Roof", 'A', duDead, "100");
    addLoad(*below, "Roof", 'A', duLive, "50");
    addLoad(*taking, "Column 1", 'A', duDead, "#1R1");
    items.RefreshAll();
    EXPECT_NEAR(taking->TotLoadUnf(), 100.0f, 1e-3f);
    EXPECT_NEAR(taking->TotLoadFact(), 140.0f, 1e-3f);
    bool noted = false;
    for (const QString& l : plain(taking->PrintLines))
        noted = noted ||
                l == QStringLiteral("Load 1, #1R1: no D or L given, taken as #1R1D, the dead reaction of "
                                    "item 1 (the load's duration)");
    EXPECT_TRUE(noted) << qPrintable(plain(taking->PrintLines).join(QLatin1Char('\n')));
    addLoad(*taking, "Column 1", 'A', duLive, "#1R1L");
    items.RefreshAll();
    EXPECT_NEAR(taking->TotLoadUnf(), 150.0f, 1e-3f);
    EXPECT_NEAR(taking->TotLoadFact(), 220.0f, 1e-3f);
}

// Uplift carried from item to item: a reaction brought forward carries its dead and imposed parts
// with their signs, and the beam or column that takes it takes each part at the factor that harms
// the effect in question (BS 5950-1:2000 2.4.1, Table 2: dead 1.4 or 1.0, imposed 1.6 or 0).

// The canopy chain, by hand:
// 1. Canopy: span 4.0 m with a 2.0 m right cantilever; dead 3.0 kN/m and its self weight 0.3 kN/m
//    over the 6 m; wind uplift typed as imposed -10 kN at the tip.
//    R2 dead = 3.3 x 6 x 3/4 = 14.85 kN; R2 imposed = -10 x 6/4 = -15.00 kN;
//    R1 dead = 19.80 - 14.85 = 4.95 kN; R1 imposed = -10 + 15 = 5.00 kN.
//    Least R2 = 1.0 x 14.85 + 1.6 x (-15.00) = -9.15 kN (uplift).
// 2. A 4.0 m beam carrying only the canopy's R2 at mid-span (#1R2D, #1R2L), self weight 0.2 kN/m.
//    Sagging: 1.4 x (14.85 x 4/4 + 0.2 x 4^2/8) = 1.4 x 15.25 = 21.35 kNm (the imposed part lifts:
//    x0). Hogging: 1.0 x 15.25 + 1.6 x (-15.00) x 4/4 = -8.75 kNm. R1 dead = 14.85/2 + 0.2 x 2
//    = 7.825 kN, imposed -7.50 kN: greatest R1 = 1.4 x 7.825 = 10.955 kN, least R1 = 7.825 - 1.6 x
//    7.50 = -4.175 kN: each support lifts 4.18 kN.
// 3. A column under R1 of that beam (#2R1D, #2R1L): design load 1.4 x 7.825 + 0 x (-7.50) =
//    10.955 kN; least axial load 1.0 x 7.825 + 1.6 x (-7.50) = -4.175 kN: tension, named.
TEST_F(BroughtForwardFactors, CanopyBeamAndColumnWorkedByHand)
{
    TBeam* canopy =
        beam(4.0, {load('R', duDead, "Roof", "3", "0", "6"), load('R', duDead, "Self wt", "0.3", "0", "6"),
                   load('P', duLive, "Wind", "-10", "6")});
    TBeam* carrier =
        beam(4.0, {load('U', duDead, "Self wt", "0.2"), load('P', duDead, "Canopy R2", "#1R2D", "2"),
                   load('P', duLive, "Canopy R2", "#1R2L", "2")});
    TVTStanchion* column = checkedColumn("152x152x23 UC");
    ASSERT_TRUE(canopy && carrier && column);
    addLoad(*column, "Beam R1", 'A', duDead, "#2R1D");
    addLoad(*column, "Beam R1", 'A', duLive, "#2R1L");
    items.RefreshAll();

    // 1. The canopy gives its reactions with their signs.
    EXPECT_NEAR(canopy->R2UnfAllDeadLoads(), 14.85f, 1e-4f);
    EXPECT_NEAR(canopy->R2UnfAllLiveLoads(), -15.0f, 1e-4f);
    EXPECT_NEAR(canopy->R1UnfAllLiveLoads(), 5.0f, 1e-4f);
    EXPECT_NEAR(canopy->R2FactMin(), -9.15f, 1e-4f);
    const double asked[][4] = {
        // reaction, kind (0 dead, 1 live), greatest, least factored: by hand
        {2, 0, 1.4 * 14.85, 14.85},
        {2, 1, 0.0, -24.0},
        {1, 1, 8.0, 0.0},
    };
    for (const auto& a : asked) {
        const auto kind = a[1] == 0 ? ReactionKind::Dead : ReactionKind::Live;
        EXPECT_NEAR(ItemFactoredReaction(*canopy, int(a[0]), kind), a[2], 1e-4) << a[0] << " " << a[1];
        EXPECT_NEAR(ItemFactoredReaction(*canopy, int(a[0]), kind, true), a[3], 1e-4) << a[0] << " " << a[1];
    }

    // 2. The beam carrying R2 takes the imposed part as a load acting up: 1.6 where it harms.
    TBeamLoadList& l = carrier->Loads();
    EXPECT_NEAR(l.Load(2)->Ld1Val(), -15.0, 1e-4); // "P L Canopy R2 ... -15.00 [B/F]"
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 21.35, 1e-3);
    ASSERT_TRUE(l.SpanHoggingChecked());
    EXPECT_NEAR(l.SpanMaxHogBM().LdValue, -8.75, 1e-3);
    EXPECT_NEAR(l.SpanMaxHogBM().LdPos, 2.0, 1e-3);
    EXPECT_NEAR(l.R1FactMax(), 10.955, 1e-4);
    EXPECT_NEAR(l.R1FactMin(), -4.175, 1e-4);
    EXPECT_NEAR(l.R2FactMin(), -4.175, 1e-4);
    const QString sheet = plain(carrier->GetPrintLines(2)).join(QLatin1Char('\n'));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Check for uplift at R1"))) << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Check for uplift at R2"))) << qPrintable(sheet);
    // 4.175 is half-way at two decimals: the reactions brought forward in double precision (the
    // canopy's 14.85 as it prints it), it rounds away from 0 as every figure does, -4.18 (their
    // single-precision copies gave -4.17).
    EXPECT_TRUE(sheet.contains(QStringLiteral("span DL x1.0, LL x1.6 -4.18 <- N.B."))) << qPrintable(sheet);
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("Maximum hogging B.M. = -8.75 kNm (factored: span DL x1.0, LL x1.6)")))
        << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("-15.00"))) << qPrintable(sheet);

    // ... and gives them on: R1 dead 7.825 (1.4 and 1.0), imposed -7.50 (0 and 1.6).
    EXPECT_NEAR(carrier->R1UnfAllDeadLoads(), 7.825f, 1e-4f);
    EXPECT_NEAR(carrier->R1UnfAllLiveLoads(), -7.5f, 1e-4f);
    EXPECT_NEAR(ItemFactoredReaction(*carrier, 1, ReactionKind::Live), 0.0, 1e-4);
    EXPECT_NEAR(ItemFactoredReaction(*carrier, 1, ReactionKind::Live, true), -12.0, 1e-4);

    // 3. The column: designed for 10.955 kN of compression; its least axial load is a tension of
    // 4.175 kN, named on the sheet and flagged.
    EXPECT_NEAR(column->TotLoadUnf(), 0.325f, 1e-4f);
    EXPECT_NEAR(column->TotLoadFact(), 10.955f, 1e-3f);
    EXPECT_NEAR(column->Loads->GetLeastLoad(), -4.175f, 1e-4f);
    EXPECT_TRUE(column->FlagModes.contains(fmUplift));
    const QString colSheet = plain(column->PrintLines).join(QLatin1Char('\n'));
    // In the load table's form: two decimals for a mean factored load of 10.955/2 = 5.48 kN (the
    // difference 7.83 - 12.00 = -4.17 gives -4.18 within the rounding of its figures).
    EXPECT_TRUE(colSheet.contains(QStringLiteral(
        "Least axial load (each load at the factor that lowers it) = 7.83 - 12.00 = -4.18 kN: tension")))
        << qPrintable(colSheet);
    EXPECT_TRUE(colSheet.contains(QStringLiteral("its tension of 4.18 kN"))) << qPrintable(colSheet);
    // Still designed, in compression, for 1.4 x 7.825 = 10.955 kN: 10.96, as the carrier's sheet
    // prints its factored R1.
    EXPECT_TRUE(colSheet.contains(QStringLiteral(">= Fc = 10.96 kN OK"))) << qPrintable(colSheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Total load (factored): 21.91 kN 10.96 10.96")))
        << qPrintable(sheet);
}

// A live reaction with parts of both signs: a 6.0 m span with live 5 kN/m, and live 3 kN/m on a
// 2.0 m right cantilever. R1 live = 15 - 6 x 1/6 = 14.00 kN: 15.00 down (the span) and -1.00 up (the
// cantilever). A 4.0 m beam taking #1R1L at mid-span carries 1.6 x 15 = 24.00 kN where it sags:
// 24.00 x 4/4 = 24.00 kNm, and 1.6 x (-1.00) where it hogs: -1.60 x 4/4 = -1.60 kNm; its R1 from
// 12.00 down to -0.80 kN. A column taking that beam's R1L carries 12.00 kN, and -0.80 kN at least.
TEST_F(BroughtForwardFactors, LiveReactionWithPartsOfBothSignsIsTakenWhereEachHarms)
{
    TBeam* giving = beam(6.0, {load('U', duLive, "Floor", "5"), load('R', duLive, "Balcony", "3", "6", "8")});
    TBeam* taking = beam(4.0, {load('P', duLive, "Beam 1 R1", "#1R1L", "2")});
    TVTStanchion* column = checkedColumn("152x152x23 UC");
    ASSERT_TRUE(giving && taking && column);
    addLoad(*column, "Beam 2 R1", 'A', duLive, "#2R1L");
    items.RefreshAll();

    TBeamLoadList& l = taking->Loads();
    EXPECT_NEAR(l.Load(0)->Ld1Val(), 14.0, 1e-4);
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 24.0, 1e-3);
    EXPECT_NEAR(l.SpanMaxHogBM().LdValue, -1.6, 1e-3);
    EXPECT_NEAR(l.R1FactMax(), 12.0, 1e-4);
    EXPECT_NEAR(l.R1FactMin(), -0.8, 1e-4);
    const QStringList notes = l.BroughtForwardLines();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0],
              QStringLiteral("Load 1 (Beam 1 R1), #1R1L: factored as item 1 takes it = 1.6 x 15.00 = "
                             "24.00 kN where it adds, -1.6 x 1.00 = -1.60 kN where it relieves: its "
                             "live load taken only where it harms"));

    EXPECT_NEAR(column->TotLoadUnf(), 7.0f, 1e-4f);
    EXPECT_NEAR(column->TotLoadFact(), 12.0f, 1e-4f);
    EXPECT_NEAR(column->Loads->GetLeastLoad(), -0.8f, 1e-4f);
}

// A bearing's dead reaction that can lift: beam (a) 4.0 m span, dead 5 kN/m on the span and 20 kN
// dead at the tip of a 2.0 m right cantilever. R1 dead = 10 - 10 = 0; greatest 1.4 x 10 - 1.0 x 10
// = 4.00 kN, least 1.0 x 10 - 1.4 x 10 = -4.00 kN. A 6.0 m beam taking it at 3.0 m is lifted by
// 2.00 kN at each support and hogs by -4.00 x 6/4 = -6.00 kNm.
TEST_F(BroughtForwardFactors, DeadReactionThatCanLiftIsTakenAtBothFactors)
{
    TBeam* giving = beam(4.0, {load('U', duDead, "Dead", "5"), load('P', duDead, "Wall", "20", "6")});
    TBeam* taking = beam(6.0, {load('P', duDead, "Beam 1 R1", "#1R1D", "3")});
    ASSERT_TRUE(giving && taking);
    items.RefreshAll();
    TBeamLoadList& l = taking->Loads();
    EXPECT_NEAR(l.R1FactMax(), 2.0, 1e-4);
    EXPECT_NEAR(l.R1FactMin(), -2.0, 1e-4);
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 6.0, 1e-3);
    EXPECT_NEAR(l.SpanMaxHogBM().LdValue, -6.0, 1e-3);
}

} // namespace
} // namespace vt::test
