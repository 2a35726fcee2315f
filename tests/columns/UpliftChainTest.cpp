// Uplift carried from item to item: a reaction brought forward carries its dead and imposed parts
// with their signs, and the beam or column that takes it takes each part at the factor that harms
// the effect in question (BS 5950-1:2000 2.4.1, Table 2: dead 1.4 or 1.0, imposed 1.6 or 0). Every
// figure below is worked by hand from statics.

#include "ColumnProjectSupport.h"

#include "core/PlainText.h"

#include <cmath>

namespace vt::test
{
namespace
{

class UpliftChain : public ColumnProject
{
protected:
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
        b->SetLocation(QStringLiteral("chain"));
        for (const TBeamLoadRec& r : loads)
            b->Loads().AddLoad(r);
        return b;
    }
    TVTStanchion* checkedColumn(const char* section)
    {
        TVTStanchion* c = addColumn(QStringLiteral("under the beam"), 3.0f, "1.0L");
        if (!c)
            return nullptr;
        c->Data->SetStlSort(TStlOrder::soCheck);
        c->Data->SetStlSecIdx(SectionIndexOf(QString::fromLatin1(section)));
        return c;
    }
    static QString plainText(const QStringList& lines)
    {
        QStringList out;
        for (const QString& l : lines)
            out << MarkupToPlainText(l).simplified();
        return out.join(QLatin1Char('\n'));
    }
};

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
TEST_F(UpliftChain, CanopyBeamAndColumnWorkedByHand)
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
    const QString sheet = plainText(carrier->GetPrintLines(2));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Check for uplift at R1"))) << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Check for uplift at R2"))) << qPrintable(sheet);
    // 4.175 is a tie: worked in single precision it prints -4.17.
    EXPECT_TRUE(sheet.contains(QStringLiteral("span DL x1.0, LL x1.6 -4.17 <- N.B."))) << qPrintable(sheet);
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
    const QString colSheet = plainText(column->PrintLines);
    EXPECT_TRUE(colSheet.contains(QStringLiteral(
        "Least axial load (each load at the factor that lowers it) = 7.83 - 12.00 = -4.17 kN: tension")))
        << qPrintable(colSheet);
    EXPECT_TRUE(colSheet.contains(QStringLiteral("its tension of 4.17 kN"))) << qPrintable(colSheet);
    // Still designed, in compression, for 10.95 kN.
    EXPECT_TRUE(colSheet.contains(QStringLiteral(">= Fc = 10.95 kN OK"))) << qPrintable(colSheet);
}

// A live reaction with parts of both signs: a 6.0 m span with live 5 kN/m, and live 3 kN/m on a
// 2.0 m right cantilever. R1 live = 15 - 6 x 1/6 = 14.00 kN: 15.00 down (the span) and -1.00 up (the
// cantilever). A 4.0 m beam taking #1R1L at mid-span carries 1.6 x 15 = 24.00 kN where it sags:
// 24.00 x 4/4 = 24.00 kNm, and 1.6 x (-1.00) where it hogs: -1.60 x 4/4 = -1.60 kNm; its R1 from
// 12.00 down to -0.80 kN. A column taking that beam's R1L carries 12.00 kN, and -0.80 kN at least.
TEST_F(UpliftChain, LiveReactionWithPartsOfBothSignsIsTakenWhereEachHarms)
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
TEST_F(UpliftChain, DeadReactionThatCanLiftIsTakenAtBothFactors)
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
