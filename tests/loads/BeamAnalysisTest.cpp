// Beam load analysis against textbook formulas (each row names its formula) and the regression
// regression checks of faults fixed in the analysis. Deflections are EI x deflection (kN m^3).

#include "LoadRecSupport.h"
#include "core/NumberText.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"
#include "loads/ReactionSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

using test::LoadRow;

struct Beam {
    explicit Beam(double span, int owner = 5)
    {
        list.SetOwnerId(owner);
        list.SetSpan(span);
    }
    TCustomBeamLoad* add(const TBeamLoadRec& r) { return list.AddLoad(r); }
    void redo() { list.RedoAll(); }
    TBeamLoadList list;
    test::RecordingPrompts prompts;
};

// ---- simply supported spans ------------------------------------------------------------------------

struct SpanCase {
    const char* source;
    double span;
    TBeamLoadRec load;
    double r1, r2; // unfactored reactions, kN
    double mAt, m; // unfactored moment at a position
    double defMid; // EI x midspan deflection
    double slope1, slope2;
};

class SimpleSpan : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(SimpleSpan, ReactionsMomentDeflection)
{
    const SpanCase& c = GetParam();
    Beam b(c.span);
    TCustomBeamLoad* ld = b.add(c.load);
    b.redo();
    EXPECT_NEAR(b.list.ReactR1(eqNoFactorAllLoads), c.r1, 1e-3) << c.source;
    EXPECT_NEAR(b.list.ReactR2(eqNoFactorAllLoads), c.r2, 1e-3) << c.source;
    EXPECT_NEAR(b.list.BMat(c.mAt, loAll, kAllDurs, eqNoFactor), c.m, 1e-3) << c.source;
    EXPECT_NEAR(b.list.SpanDefTotal(), c.defMid, std::max(1e-4 * std::abs(c.defMid), 0.006)) << c.source;
    if (!std::isnan(c.slope1)) { // slopes of the other rows: SimpleSpanSlopes
        EXPECT_NEAR(ld->LdSpanLoadSlopeR1(), c.slope1, 1e-4 * std::abs(c.slope1)) << c.source;
        EXPECT_NEAR(ld->LdSpanLoadSlopeR2(), c.slope2, 1e-4 * std::abs(c.slope2)) << c.source;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, SimpleSpan,
    ::testing::Values(
        // w = 10, L = 6: R = wL/2 = 30, M = wL^2/8 = 45, 5wL^4/384 = 168.75, wL^3/24 = 90
        SpanCase{"UDL wL/2, wL^2/8, 5wL^4/384", 6, LoadRow('U', duDead, "10"), 30, 30, 3, 45, 168.75, 90, 90},
        // part UDL 10 kN/m 1..4: R1 = 30*3.5/6; max at 1 + 17.5/10; midspan by integrating Pa(3L^2-4a^2)/48
        SpanCase{"part UDL statics, Macaulay", 6, LoadRow('R', duDead, "10", "1", "4"), 17.5, 12.5, 2.75,
                 32.8125, 116.0416667, kNaN, kNaN},
        // P = 10 at a = 2, L = 6: Pb/L, Pab/L, Pa(3L^2-4a^2)/48, Pab(L+b)/6L, Pab(L+a)/6L
        SpanCase{"point load Pab/L", 6, LoadRow('P', duDead, "10", "2"), 10.0 * 4 / 6, 10.0 * 2 / 6, 2,
                 10.0 * 2 * 4 / 6, 10.0 * 2 * (108 - 16) / 48, 10.0 * 2 * 4 * 10 / 36, 10.0 * 2 * 4 * 8 / 36},
        // trapezoid 10..20 over the span: R1 = 40, R2 = 50; midspan 5(w0+wL)L^4/768
        SpanCase{"trapezoid, 5(w0+wL)L^4/768", 6, LoadRow('V', duDead, "10", "0", "6", "20"), 40, 50, 3, 67.5,
                 253.125, kNaN, kNaN},
        // triangle 0..10: R1 = wL/6 = 10, R2 = wL/3 = 20; midspan 5wL^4/768
        SpanCase{"triangle wL/6, wL/3, 5wL^4/768", 6, LoadRow('V', duDead, "0", "0", "6", "10"), 10, 20, 3,
                 10 * 3 - 10.0 * 27 / 36, 84.375, kNaN, kNaN}));

// End slopes of the uniform and triangular loads.
TEST(SimpleSpanSlopes, UniformAndVaryingClosedForms)
{
    Beam b(6);
    TCustomBeamLoad* udl = b.add(LoadRow('U', duDead, "10"));
    TCustomBeamLoad* tri = b.add(LoadRow('V', duDead, "0", "0", "6", "10"));
    b.redo();
    EXPECT_NEAR(udl->LdSpanLoadSlopeR1(), 90.0, 1e-9); // wL^3/24
    // triangle rising to w at R2: theta1 = 7wL^3/360, theta2 = 8wL^3/360
    EXPECT_NEAR(tri->LdSpanLoadSlopeR1(), 7.0 * 10 * 216 / 360, 1e-6);
    EXPECT_NEAR(tri->LdSpanLoadSlopeR2(), 8.0 * 10 * 216 / 360, 1e-6);
}

TEST(SpanMaxima, UdlAtMidspanAndShearEqualsReaction)
{
    Beam b(6);
    b.add(LoadRow('U', duDead, "10"));
    b.redo();
    const TValPos m = b.list.SpanMaxBM();
    EXPECT_NEAR(m.LdPos, 3.0, 1e-9);
    EXPECT_NEAR(m.LdValue, 1.4 * 45, 1e-9);
    EXPECT_NEAR(b.list.SFat(0.00001), b.list.ReactR1(eqFactored), 1e-3);
    EXPECT_NEAR(std::abs(b.list.SpanMaxSF(loMax).LdValue), 42.0, 1e-3);
}

TEST(SpanMaxima, TriangleOffCentreMaximumFoundToTheMillimetre)
{
    // Triangle 0..w over L: Mmax = wL^2/(9 sqrt 3) at L/sqrt 3 = 3.4641 m.
    Beam b(6);
    b.add(LoadRow('V', duLive, "0", "0", "6", "10"));
    b.redo();
    const TValPos m = b.list.SpanMaxBMunf();
    EXPECT_NEAR(m.LdPos, 6 / std::sqrt(3.0), 0.0011);
    EXPECT_NEAR(m.LdValue, 10.0 * 36 / (9 * std::sqrt(3.0)), 1e-4);
    EXPECT_NEAR(b.list.SpanMaxBM().LdValue, 1.6 * m.LdValue, 1e-4);
}

// ---- cantilevers of a beam --------------------------------------------------------------------------

TEST(BeamCantilevers, LeftUdlReactionsRootMomentTipDeflection)
{
    // 5 kN/m from -2 to 0 on a 6 m span: W = 10 at -1; R1 = 10*7/6, R2 = -10/6.
    // Tip: wa^4/8 + (wa^2/2) a L / 3 = 10 + 40 = 50 (cantilever plus rotation of R1).
    Beam b(6);
    TCustomBeamLoad* ld = b.add(LoadRow('R', duDead, "5", "-2", "0"));
    b.redo();
    EXPECT_NEAR(ld->LdR1comp(), 70.0 / 6, 1e-9);
    EXPECT_NEAR(ld->LdR2comp(), -10.0 / 6, 1e-9);
    EXPECT_NEAR(b.list.RootBMLHCant(eqNoFactor), -10.0, 1e-9);
    EXPECT_NEAR(b.list.LHCantDefTotal(), 50.0, 1e-6);
    EXPECT_NEAR(b.list.SFat(-1.0), -1.4 * 5, 1e-9);
    EXPECT_TRUE(b.list.IsLHCantBeam());
    EXPECT_NEAR(b.list.LHCantLen(), 2.0, 1e-12);
    // Midspan: root moment M L^2/16 (hogging lifts the span).
    EXPECT_NEAR(ld->LdLHCantLoadSpanDef(), -10.0 * 36 / 16, 1e-9);
}

struct RightCantCase {
    const char* source;
    TBeamLoadRec load;
    double rootM, tipDef;
};

class RightCantilever : public ::testing::TestWithParam<RightCantCase>
{
};

TEST_P(RightCantilever, RootMomentAndTipWithFarSupportRotation)
{
    const RightCantCase& c = GetParam();
    Beam b(6);
    b.add(c.load);
    b.redo();
    EXPECT_NEAR(b.list.RootBMRHCant(eqNoFactor), c.rootM, 1e-9) << c.source;
    EXPECT_NEAR(b.list.RHCantDefTotal(), c.tipDef, 1e-4 * c.tipDef) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, RightCantilever,
    ::testing::Values(
        // wa^4/8 + (wa^2/2) a L/3 = 10 + 40
        RightCantCase{"UDL over cantilever wa^4/8 + Ma L/3", LoadRow('R', duDead, "5", "6", "8"), -10, 50},
        // the load piece over 0.5..2 from R2: w(3a^4 - 4b^3 a + b^4)/24 + |M| a L/3 with M = 7.5*1.25
        RightCantCase{"part UDL on cantilever", LoadRow('R', duDead, "5", "6.5", "8"), -9.375,
                      5.0 / 24 * (48 - 1 + 0.0625) + 9.375 * 2 * 6 / 3},
        // P at the tip: Pa^3/3 + Pa^2 L/3
        RightCantCase{"tip point load Pa^3/3 + Pa^2L/3", LoadRow('P', duDead, "10", "8"), -20, 80.0 / 3 + 80},
        // triangle rising to w at the tip over a: 11wa^4/120 + (wa^2/3) a L/3
        RightCantCase{"triangle on cantilever 11wa^4/120", LoadRow('V', duDead, "0", "6", "8", "6"), -8,
                      11.0 * 6 * 16 / 120 + 8.0 * 2 * 6 / 3}));

// ---- cantilever-only members ------------------------------------------------------------------------

struct CantOnlyCase {
    const char* source;
    TBeamLoadRec load;
    double r1, rootM, tipDef;
};

class CantileverOnly : public ::testing::TestWithParam<CantOnlyCase>
{
};

TEST_P(CantileverOnly, RootAndTip)
{
    const CantOnlyCase& c = GetParam();
    Beam b(0);
    b.add(c.load);
    b.redo();
    EXPECT_TRUE(b.list.IsCantOnly()) << c.source;
    EXPECT_NEAR(b.list.ReactR1(eqNoFactor), c.r1, 1e-9) << c.source;
    EXPECT_NEAR(b.list.ReactR2(eqFactored), 0.0, 1e-12) << c.source;
    EXPECT_NEAR(b.list.RootBMRHCant(eqNoFactor), c.rootM, 1e-9) << c.source;
    EXPECT_NEAR(b.list.BMat(0.0, loAll, kAllDurs, eqNoFactor), c.rootM, 1e-9) << c.source;
    EXPECT_NEAR(b.list.RHCantDefTotal(), c.tipDef, 1e-4 * c.tipDef) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, CantileverOnly,
    ::testing::Values(CantOnlyCase{"UDL wL^4/8", LoadRow('R', duDead, "4", "0", "3"), 12, -18, 40.5},
                      CantOnlyCase{"part UDL w(3L^4-4a^3L+a^4)/24", LoadRow('R', duDead, "4", "1", "3"), 8,
                                   -16, 4.0 / 24 * (243 - 12 + 1)},
                      CantOnlyCase{"triangle to tip 11wL^4/120", LoadRow('V', duDead, "0", "0", "3", "6"), 9,
                                   -18, 11.0 * 6 * 81 / 120},
                      CantOnlyCase{"point load Pa^3/3", LoadRow('P', duDead, "10", "2"), 10, -20, 80.0 / 3}));

TEST(CantileverOnlyFault, LiveLoadKeptInReactions)
{
    // Dead P 10 and live P 5 at 2 m: 1.4*10 + 1.6*5 = 22; least 1.0*10 = 10.
    Beam b(0);
    b.add(LoadRow('P', duDead, "10", "2"));
    b.add(LoadRow('P', duLive, "5", "2"));
    b.redo();
    EXPECT_NEAR(b.list.R1FactMax(), 22.0, 1e-9);
    EXPECT_NEAR(b.list.R1FactMin(), 10.0, 1e-9);
    EXPECT_NEAR(b.list.ReactR1(eqNoFactor), 15.0, 1e-9);
    EXPECT_NEAR(b.list.R1UnfAllLoads(), 15.0, 1e-9);
    EXPECT_NEAR(b.list.R1UnfAllLiveLoads(), 5.0, 1e-9);
    // Point load deflection beyond and short of the load: Pa^3/3 + (x-a)Pa^2/2; Px^2(3a-x)/6.
    EXPECT_NEAR(b.list.Load(0)->LdRHCantLoadRHCantDef(3), 80.0 / 3 + 20, 1e-9);
    EXPECT_NEAR(b.list.Load(0)->LdRHCantLoadRHCantDef(1), 10.0 * (6 - 1) / 6, 1e-9);
}

TEST(CantileverOnlyFault, UdlWithoutPositionsStaysAndIsMarkedInvalid)
{
    Beam b(0);
    b.add(LoadRow('P', duDead, "10", "2"));
    TCustomBeamLoad* u = b.add(LoadRow('U', duDead, "4"));
    b.redo();
    ASSERT_EQ(b.list.Count(), 2);
    EXPECT_TRUE(u->IsInvalid());
    EXPECT_EQ(u->InvalidReason(), QStringLiteral("enter a UDL on a cantilever as a part UDL"));
    EXPECT_EQ(b.prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_NEAR(b.list.ReactR1(eqNoFactor), 10.0, 1e-12);
    EXPECT_EQ(b.list.InvalidLoadLines().size(), 1);
    // Kept as it was entered: a full-span UDL, which it is again once the member has a span.
    const TBeamLoadRec kept = u->DataRec();
    EXPECT_EQ(kept.TypChr, QLatin1Char('U'));
    EXPECT_EQ(kept.FromXP, QStringLiteral("0"));
    EXPECT_EQ(kept.ThruXP, QStringLiteral("L"));
    EXPECT_EQ(kept.Ld1XP, QStringLiteral("4"));
    ASSERT_TRUE(b.list.SetSpan(6.0));
    b.redo();
    EXPECT_TRUE(b.list.InvalidLoadLines().isEmpty());
    // 4 kN/m over 6 m and 10 kN at 2 m: R1 = 12 + 10 x 4 / 6 = 18.667 kN.
    EXPECT_NEAR(b.list.ReactR1(eqNoFactor), 12.0 + 40.0 / 6.0, 1e-9);
    for (int i = 0; i < b.list.Count(); ++i) {
        if (b.list.Load(i)->TypChar() == QLatin1Char('U')) {
            EXPECT_FALSE(b.list.Load(i)->IsCantileverKind());
        }
    }
}

// A negative position lies on no cantilever of span 0: the load fails naming it and counts
// nowhere, and its texts stay as entered, so that with a span it is the left-cantilever load it
// describes. (Part UDL of 4 kN/m from -1 to 2 on a 6 m span: 12 kN at 0.5 m, R1 = 12 x 5.5 / 6.)
TEST(CantileverOnlyFault, NegativePositionsKeptAndFailing)
{
    const struct {
        const char* what;
        TBeamLoadRec row;
        double r1OnSpan; // unfactored R1 once the span is 6 m
    } rows[] = {
        {"part UDL", LoadRow('R', duDead, "4", "-1", "2"), 12.0 * 5.5 / 6.0},
        {"varying load", LoadRow('V', duDead, "4", "-1", "2", "4"), 12.0 * 5.5 / 6.0},
        {"point load", LoadRow('P', duDead, "10", "-1"), 10.0 * 7.0 / 6.0},
    };
    for (const auto& r : rows) {
        Beam b(0);
        TCustomBeamLoad* ld = b.add(r.row);
        b.redo();
        EXPECT_EQ(ld->InvalidReason(), QStringLiteral("negative load positions not valid for cantilevers"))
            << r.what;
        EXPECT_EQ(ld->DataRec().FromXP, r.row.FromXP) << r.what;
        EXPECT_EQ(ld->DataRec().ThruXP, r.row.TypChr == QLatin1Char('P') ? QString() : r.row.ThruXP)
            << r.what;
        EXPECT_EQ(b.list.ReactR1(eqNoFactor), 0.0) << r.what;
        ASSERT_TRUE(b.list.SetSpan(6.0));
        b.redo();
        ASSERT_EQ(b.list.Count(), 1);
        EXPECT_FALSE(b.list.Load(0)->IsInvalid())
            << r.what << ": " << b.list.Load(0)->InvalidReason().toStdString();
        EXPECT_NEAR(b.list.R1UnfAllLoads(), r.r1OnSpan, 1e-9) << r.what;
    }
}

// ---- regression checks --------------------------------------------------------------------------------

TEST(HoggingPattern, DeadOnSpanAtOneLoadsOnCantileverFactored)
{
    // Span 6, right cantilever 2; dead 5 kN/m over [0, 8], live 3 kN/m over [6, 8].
    // At 6: -(1.4*10 + 1.6*6)*1 = -23.6. At 4.5: 1.0*5*4.5*1.5/2 - 23.6*4.5/6 = -0.825.
    Beam b(6);
    b.add(LoadRow('R', duDead, "5", "0", "8"));
    b.add(LoadRow('R', duLive, "3", "6", "8"));
    b.redo();
    EXPECT_NEAR(b.list.HoggingSpanBMat(6.0, kAllDurs, eqFactored), -23.6, 1e-9);
    EXPECT_NEAR(b.list.HoggingSpanBMat(4.5, kAllDurs, eqFactored), -0.825, 1e-9);
}

TEST(VaryingLoadCouple, EndIntensitiesSummingToZeroKeepTheirMoment)
{
    // +10 to -10 kN/m over a 6 m span: no net load, but a couple of 60 kNm: R1 = 10, R2 = -10.
    Beam b(6);
    TCustomBeamLoad* ld = b.add(LoadRow('V', duDead, "10", "0", "6", "-10"));
    b.redo();
    EXPECT_NEAR(ld->LdR1comp(), 10.0, 1e-9);
    EXPECT_NEAR(ld->LdR2comp(), -10.0, 1e-9);
    EXPECT_NEAR(ld->LdR1comp() + ld->LdR2comp(), 0.0, 1e-9);
    EXPECT_NEAR(b.list.BMat(3.0, loAll, kAllDurs, eqNoFactor), 0.0, 1e-9);
    EXPECT_NEAR(b.list.BMat(1.5, loAll, kAllDurs, eqNoFactor), 15 - (7.5 * 1.0 + 3.75 * 0.5), 1e-9);
}

TEST(BroughtForwardLive, WorstPatternIgnoresUpliftFromOppositeCantilever)
{
    // Live 5 kN/m on the 6 m span, live 3 kN/m on the right cantilever [6, 8]:
    // all-loads R1 = 15 - 6*1/6 = 14; the supporting member must carry 1.6 x 15 = 24 (the span
    // loaded, the cantilever not), and is lifted by 1.6 x 1 = 1.6 (the cantilever alone).
    Beam b(6);
    b.add(LoadRow('U', duLive, "5"));
    b.add(LoadRow('R', duLive, "3", "6", "8"));
    b.redo();
    EXPECT_NEAR(b.list.R1UnfAllLiveLoads(), 14.0, 1e-9);
    EXPECT_NEAR(b.list.UnfLivePart(1, true), 15.0, 1e-9);
    EXPECT_NEAR(b.list.UnfLivePart(1, false), -1.0, 1e-9);
    EXPECT_NEAR(b.list.ReactionEnvelope(1, EnvelopeSide::Max, nullptr, ReactionLoads::Imposed), 24.0, 1e-9);
    EXPECT_NEAR(b.list.ReactionEnvelope(1, EnvelopeSide::Min, nullptr, ReactionLoads::Imposed), -1.6, 1e-9);
    // R2: both parts push it down: 15 + 6 x 7/6 = 22.
    EXPECT_NEAR(b.list.UnfLivePart(2, true), 15.0 + 6 * 7 / 6.0, 1e-9);
    EXPECT_NEAR(b.list.UnfLivePart(2, false), 0.0, 1e-9);
    EXPECT_NEAR(b.list.ReactionEnvelope(2, EnvelopeSide::Min, nullptr, ReactionLoads::Imposed), 0.0, 1e-9);
}

class FakeReactions : public ReactionSource
{
public:
    FakeReactions() { SetReactions(this); }
    ~FakeReactions() override { SetReactions(nullptr); }
    double reaction(int item, int r, ReactionKind k) override
    {
        asked.push_back({item, r, k});
        return item == 4 || item == 3 || item == 1 ? std::nan("")
                                                   : 10.0 * item + r + (k == ReactionKind::Dead ? 0.5 : 0.25);
    }
    // Item 1 is a text page, item 3 a beam that is not designed, item 4 and 8 are not there.
    ReactionItem itemKind(int item) override
    {
        return item == 1                ? ReactionItem::Other
               : item == 4 || item == 8 ? ReactionItem::None
                                        : ReactionItem::BeamOrColumn;
    }
    struct Ask {
        int item, r;
        ReactionKind k;
    };
    std::vector<Ask> asked;
};

// A reference without its duration takes the load's reaction (a dead load the dead one, a live load
// the live one) and keeps its text as typed: it is never rewritten (the load table says how it was
// taken). A text with more after its duration ("#2R1DD") is no reference: the load fails naming
// why, its text kept as written.
TEST(BroughtForward, SuffixFollowsDurationAndOnlyEarlierItemsCount)
{
    FakeReactions src;
    Beam b(6, 5);
    TCustomBeamLoad* dead = b.add(LoadRow('P', duDead, "#2R1", "3"));
    TCustomBeamLoad* live = b.add(LoadRow('P', duLive, "#2R1", "3"));
    TCustomBeamLoad* self = b.add(LoadRow('P', duDead, "#5R1", "3"));
    TCustomBeamLoad* later = b.add(LoadRow('P', duDead, "#7R2", "3"));
    TCustomBeamLoad* gone = b.add(LoadRow('P', duDead, "#4R2", "3"));
    TCustomBeamLoad* twice = b.add(LoadRow('P', duLive, "#2R1DD", "3"));
    b.redo();
    EXPECT_EQ(dead->Ld1XP(), QStringLiteral("#2R1"));
    EXPECT_NEAR(dead->Ld1Val(), 21.5, 1e-9);
    EXPECT_EQ(live->Ld1XP(), QStringLiteral("#2R1"));
    EXPECT_NEAR(live->Ld1Val(), 21.25, 1e-9);
    EXPECT_EQ(twice->Ld1XP(), QStringLiteral("#2R1DD"));
    EXPECT_TRUE(twice->IsInvalid());
    // A reference that reads keeps its text whatever stops it: the load fails with the reason.
    EXPECT_EQ(self->Ld1XP(), QStringLiteral("#5R1"));
    EXPECT_EQ(self->Ld1Val(), 0.0);
    EXPECT_EQ(self->InvalidReason(),
              QStringLiteral("reaction #5R1 not available: item 5 cannot take its own reaction"));
    EXPECT_EQ(later->Ld1XP(), QStringLiteral("#7R2"));
    EXPECT_EQ(later->InvalidReason(),
              QStringLiteral("reaction #7R2 not available: item 7 comes after item 5"));
    EXPECT_EQ(gone->Ld1XP(), QStringLiteral("#4R2"));
    EXPECT_EQ(gone->Ld1Val(), 0.0);
    EXPECT_EQ(gone->InvalidReason(), QStringLiteral("reaction #4R2 not available: there is no item 4"));
    for (const auto& a : src.asked)
        EXPECT_LT(a.item, 5);
    // No reaction counts that is not there.
    EXPECT_NEAR(b.list.R1UnfAllDeadLoads(), 21.5 / 2, 1e-9);
    // Every reference that reads is asked again at the next recalculation (the item named may give
    // its reaction by then); later items and the item itself are never asked.
    const size_t n = src.asked.size();
    b.list.MarkAllChanged();
    b.redo();
    EXPECT_EQ(src.asked.size(), n + 3);
}

// The value of a reference text: a text that is no reference is marked "?" for correction and
// says why it is none; one that reads keeps its text and says why the value is missing.
TEST(BroughtForward, ReferenceValueAndWhyItIsMissing)
{
    FakeReactions src;
    struct Row {
        const char* text;
        int owner;
        const char* after; // the text afterwards
        bool ok;
        double value; // NaN: missing
        const char* missing;
        bool waiting;
    } rows[] = {
        {"#2R1D", 5, "#2R1D", true, 21.5, "", false},
        {"#3R2L", 5, "#3R2L", true, NAN, "item 3 is not designed", true},
        {"#1R1", 5, "#1R1", true, NAN, "item 1 is not a beam or column", false},
        {"#4R1", 5, "#4R1", true, NAN, "there is no item 4", false},
        {"#7R1", 5, "#7R1", true, NAN, "item 7 comes after item 5", false},
        {"#8R1", 5, "#8R1", true, NAN, "there is no item 8", false}, // a later number of no item
        {"#5R2", 5, "#5R2", true, NAN, "item 5 cannot take its own reaction", false},
        // No reference: marked, and the reason named (it was refused with none).
        {"#R1", 5, "?#R1", false, 0.0, "no item number after \"#\"", false},
        {"#2R3", 5, "?#2R3", false, 0.0, "\"R3\" is no reaction (an item has R1 and R2)", false},
        {"#1R3D", 5, "?#1R3D", false, 0.0, "\"R3\" is no reaction (an item has R1 and R2)", false},
        {"#0R1", 5, "?#0R1", false, 0.0, "there is no item 0 (items are numbered from 1)", false},
        {"#0R2D", 5, "?#0R2D", false, 0.0, "there is no item 0 (items are numbered from 1)", false},
        {"#2R1X", 5, "?#2R1X", false, 0.0, "\"X\" after the reaction is neither D (dead) nor L (live)",
         false},
        {"#2R1D5", 5, "?#2R1D5", false, 0.0, "\"5\" follows the reference", false},
        {"#2", 5, "?#2", false, 0.0, "no \"R1\" or \"R2\" after the item number", false},
        {"2R1", 5, "?2R1", false, 0.0, "it does not begin with \"#\"", false},
    };
    for (const Row& r : rows) {
        QString text = QString::fromLatin1(r.text);
        const size_t asked = src.asked.size();
        const ReactionRefResult v = ReactionRefValue(text, r.owner);
        EXPECT_EQ(text, QString::fromLatin1(r.after)) << r.text;
        EXPECT_EQ(v.ok, r.ok) << r.text;
        if (std::isnan(r.value)) {
            EXPECT_TRUE(std::isnan(v.value)) << r.text;
        } else {
            EXPECT_NEAR(v.value, r.value, 1e-9) << r.text;
        }
        EXPECT_EQ(v.missing, QString::fromLatin1(r.missing)) << r.text;
        EXPECT_EQ(v.waiting, r.waiting) << r.text;
        // Only earlier items are asked for their reactions.
        const int item = ParseReactionRef(QString::fromLatin1(r.text)).item;
        EXPECT_EQ(src.asked.size(), asked + (r.ok && item < r.owner ? 1u : 0u)) << r.text;
    }
    EXPECT_EQ(ReactionMissingText(QStringLiteral(" #3R2L "), QStringLiteral("item 3 is not designed")),
              QStringLiteral("reaction #3R2L not available: item 3 is not designed"));
}

// "#0R2D" and "#1R3D" were refused with no reason: the load was marked "?" and failed only with
// "value marked "?" is not read", and the save wrote the mark into the file. The reason is named at
// every recalculation and the text stays as written, never marked; no item is asked for it.
TEST(BroughtForward, ATextThatIsNoReferenceNamesWhy)
{
    FakeReactions src;
    Beam b(6, 5);
    TCustomBeamLoad* zero = b.add(LoadRow('P', duDead, "#0R2D", "3"));
    TCustomBeamLoad* third = b.add(LoadRow('P', duDead, "#1R3D", "3"));
    // A reaction brought forward onto a UDL (only a point load takes one): refused with its reason,
    // the text kept as well.
    TCustomBeamLoad* udl = b.add(LoadRow('U', duDead, "#1R1D"));
    for (int pass = 0; pass < 2; ++pass) {
        b.list.MarkAllChanged();
        b.redo();
        EXPECT_EQ(zero->Ld1XP(), QStringLiteral("#0R2D")) << pass;
        EXPECT_EQ(third->Ld1XP(), QStringLiteral("#1R3D")) << pass;
        EXPECT_EQ(udl->Ld1XP(), QStringLiteral("#1R1D")) << pass;
        EXPECT_EQ(udl->InvalidReason(), QStringLiteral("# (B/F) only valid for point loads")) << pass;
        EXPECT_EQ(udl->Ld1Val(), 0.0) << pass;
        EXPECT_EQ(zero->Ld1Val(), 0.0) << pass;
        EXPECT_TRUE(zero->InvalidReason().contains(
            QStringLiteral("not a reaction reference: there is no item 0 (items are numbered from 1)")))
            << pass << qPrintable(zero->InvalidReason());
        EXPECT_TRUE(third->InvalidReason().contains(
            QStringLiteral("not a reaction reference: \"R3\" is no reaction (an item has R1 and R2)")))
            << pass << qPrintable(third->InvalidReason());
    }
    EXPECT_TRUE(src.asked.empty());
    EXPECT_EQ(MarkedReactionRefProblem(QStringLiteral("? #0R2D")),
              QStringLiteral("not a reaction reference: there is no item 0 (items are numbered from 1)"));
    EXPECT_EQ(MarkedReactionRefProblem(QStringLiteral("?5 kN")), QString()); // not a "#" text
    EXPECT_EQ(MarkedReactionRefProblem(QStringLiteral("#0R2D")), QString()); // not marked
}

TEST(SpanInput, NegativeSpanRefusedAndReported)
{
    Beam b(6);
    EXPECT_FALSE(b.list.SetSpan(-2));
    EXPECT_EQ(b.list.Span(), 6.0);
    EXPECT_EQ(b.prompts.count(test::RecordingPrompts::Shown::Task), 1);
}

TEST(OwnWeight, TakesTheExtentsOfThisRecalculationAndIsFoundByKind)
{
    Beam b(6);
    b.list.OWLoad(true);
    TCustomBeamLoad* named = b.add(LoadRow('P', duDead, "4", "-1"));
    named->SetLdName(QStringLiteral("o.w."));
    b.add(LoadRow('R', duDead, "2", "6", "8"));
    b.redo();
    TCustomBeamLoad* ow = b.list.OWLoad(false);
    ASSERT_NE(ow, nullptr);
    EXPECT_TRUE(ow->GetIsOWLoad());
    // The point load named "o.w." is a load like any other: it makes the left cantilever.
    EXPECT_NEAR(b.list.LHCantLen(), 1.0, 1e-12);
    EXPECT_NEAR(ow->GetFrom(), -1.0, 1e-9);
    EXPECT_NEAR(ow->GetThru(), 8.0, 1e-9);
    EXPECT_NEAR(ow->LdRHCantLoadUnf(), 0.2, 1e-9);
    EXPECT_TRUE(b.list.SetOWkgm(37.1));
    EXPECT_NEAR(b.list.OWLoadkNm(), 0.4, 1e-12);
    EXPECT_FALSE(b.list.SetOWkgm(20));
    EXPECT_NEAR(b.list.OWLoadkNm(), 0.4, 1e-12);
}

// The load sheet's recalculation finds the own weight without laying it out (OWLoad(create, false))
// and leaves the laying out to RedoAll, over the extents RedoAll finds: the own weight ends where
// the loads do, as where it is laid out first, after the loads are changed and where it is made
// anew. Own weight 0.1 kN/m dead throughout.
TEST(OwnWeight, FoundWithoutLayingOutItRunsOverTheExtentsOfTheRecalculation)
{
    struct Row {
        const char* what;
        double span;
        std::vector<TBeamLoadRec> loads;
        bool owFirst;         // the own weight is there before the loads are changed
        double from, thru;    // where it then runs
        double r1Max, r2Max;  // factored reactions (kN), worked by hand
    } rows[] = {
        // 1.4 x (2 + 0.1) x 6 / 2 = 8.82 at each end.
        {"simple span", 6.0, {LoadRow('R', duDead, "2", "0", "6")}, true, 0.0, 6.0, 8.82, 8.82},
        {"simple span, own weight made", 6.0, {LoadRow('R', duDead, "2", "0", "6")}, false, 0.0, 6.0, 8.82,
         8.82},
        // UDL 2 from -1 to 8 and the own weight over the same: w = 2.1 kN/m, R2max with the span and
        // the right cantilever at 1.4 and the left at 1.0: (1.4 x 2.1 x (36/2 + 2 x 7) - 2.1 x 0.5) / 6.
        {"both cantilevers", 6.0, {LoadRow('R', duDead, "2", "-1", "8")}, true, -1.0, 8.0,
         (1.4 * 2.1 * (18.0 + 1.0 * 6.5) - 1.0 * 2.1 * 2.0 * 1.0) / 6.0,
         (1.4 * 2.1 * (18.0 + 2.0 * 7.0) - 1.0 * 2.1 * 0.5) / 6.0},
        {"both cantilevers, own weight made", 6.0, {LoadRow('R', duDead, "2", "-1", "8")}, false, -1.0, 8.0,
         (1.4 * 2.1 * (18.0 + 1.0 * 6.5) - 1.0 * 2.1 * 2.0 * 1.0) / 6.0,
         (1.4 * 2.1 * (18.0 + 2.0 * 7.0) - 1.0 * 2.1 * 0.5) / 6.0},
    };
    for (const Row& r : rows) {
        Beam b(r.span);
        if (r.owFirst)
            b.list.OWLoad(true);
        // Laid out first over a shorter member; the loads then reach further.
        TCustomBeamLoad* first = b.add(LoadRow('R', duDead, "1", "1", "2"));
        b.redo();
        first->SetLd1XP(QStringLiteral("0"));
        for (const TBeamLoadRec& ld : r.loads)
            b.add(ld);
        TCustomBeamLoad* ow = b.list.OWLoad(true, false);
        ASSERT_NE(ow, nullptr) << r.what;
        b.redo();
        ow = b.list.OWLoad(false);
        ASSERT_NE(ow, nullptr) << r.what;
        EXPECT_NEAR(ow->GetFrom(), r.from, 1e-9) << r.what;
        EXPECT_NEAR(ow->GetThru(), r.thru, 1e-9) << r.what;
        EXPECT_NEAR(b.list.R1FactMax(), r.r1Max, 1e-9) << r.what;
        EXPECT_NEAR(b.list.R2FactMax(), r.r2Max, 1e-9) << r.what;
        // The same as an own weight laid out first, then recalculated.
        Beam placed(r.span);
        if (r.owFirst)
            placed.list.OWLoad(true);
        TCustomBeamLoad* again = placed.add(LoadRow('R', duDead, "1", "1", "2"));
        placed.redo();
        again->SetLd1XP(QStringLiteral("0"));
        for (const TBeamLoadRec& ld : r.loads)
            placed.add(ld);
        placed.list.OWLoad(true);
        placed.redo();
        TCustomBeamLoad* placedOW = placed.list.OWLoad(false);
        ASSERT_NE(placedOW, nullptr) << r.what;
        EXPECT_EQ(placedOW->FromXP(), ow->FromXP()) << r.what;
        EXPECT_EQ(placedOW->ThruXP(), ow->ThruXP()) << r.what;
        EXPECT_EQ(placed.list.R1FactMax(), b.list.R1FactMax()) << r.what;
        EXPECT_EQ(placed.list.R2FactMax(), b.list.R2FactMax()) << r.what;
        EXPECT_EQ(placed.list.SpanMaxBM().LdValue, b.list.SpanMaxBM().LdValue) << r.what;
    }
}

TEST(Containers, MoreThanFiftyLoadsAreKept)
{
    Beam b(6);
    for (int i = 0; i < 60; ++i)
        b.add(LoadRow('P', duDead, "1", QString::number(0.1 * (i + 1))));
    b.redo();
    EXPECT_EQ(b.list.Count(), 60);
    EXPECT_NEAR(b.list.ReactR1(eqNoFactor) + b.list.ReactR2(eqNoFactor), 60.0, 1e-9);
    LoadRecRows rows;
    b.list.FillRows(rows, 0);
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows[59].FromXP, QStringLiteral("6"));
    TBeamLoadBuffer editor;
    b.list.FillBuffer(editor, 0);
    EXPECT_EQ(editor[50].FromXP, QStringLiteral("5.1"));
}

// ---- patterns, messages, table ------------------------------------------------------------------------

TEST(Patterns, ReactionPatternsWithCantileverUplift)
{
    // Span 6; dead UDL 2 over [0, 8]; live P 10 at 8 on the right cantilever.
    Beam b(6);
    b.add(LoadRow('R', duDead, "2", "0", "8"));
    b.add(LoadRow('P', duLive, "10", "8"));
    b.redo();
    const double r1SpanDead = 6.0, r1CantDead = -4.0 * 1.0 / 6.0, r1Live = -10.0 * 2 / 6;
    EXPECT_NEAR(b.list.R1FactMax(), 1.4 * r1SpanDead + r1CantDead, 1e-9);
    EXPECT_NEAR(b.list.R1FactMin(), r1SpanDead + 1.4 * r1CantDead + 1.6 * r1Live, 1e-9);
    EXPECT_LT(b.list.R1FactMin(), b.list.R1UnfAllDeadLoads());
    const double r2Span = 6.0, r2Cant = 4.0 * 7 / 6, r2Live = 10.0 * 8 / 6;
    EXPECT_NEAR(b.list.R2FactMax(), 1.4 * (r2Span + r2Cant) + 1.6 * r2Live, 1e-9);
}

TEST(Messages, SwappedPositionsAreCollectedDuringQuietPasses)
{
    Beam b(6);
    TCustomBeamLoad* ld = b.add(LoadRow('R', duDead, "10", "4", "1"));
    QuietLoadMessages quiet;
    b.redo();
    EXPECT_EQ(b.prompts.shown.size(), 0u);
    ASSERT_EQ(quiet.notices().size(), 1u);
    EXPECT_EQ(quiet.notices()[0].title, QStringLiteral("Invalid load position"));
    EXPECT_EQ(ld->FromXP(), QStringLiteral("1"));
    EXPECT_NEAR(ld->LdR1comp(), 17.5, 1e-9);
}

TEST(Table, TenColumnsAndRenumbering)
{
    FakeReactions src;
    Beam b(6, 20);
    TCustomBeamLoad* ld = b.add(LoadRow('R', duDead, "10", "1", "4"));
    b.add(LoadRow('P', duDead, "#13R1", "2"));
    b.redo();
    EXPECT_EQ(ld->TableLine().count(QStringLiteral("<!>")), 9);
    EXPECT_EQ(ld->Txt()[7], QStringLiteral("17.50"));
    EXPECT_FALSE(b.list.UsesId(1));
    EXPECT_TRUE(b.list.CheckHash(1));
    b.list.Renumber(3, 5);
    EXPECT_TRUE(b.list.Load(1)->Ld1XP().startsWith(QStringLiteral("#13R")));
    b.list.Renumber(13, 0);
    EXPECT_TRUE(b.list.Load(1)->Ld1XP().startsWith(QStringLiteral("#?R")));
}

// A load's row prints its reactions as the totals under the table and the sheets print them:
// half-way figures round as their decimals read, whichever side of the tie the binary value lies.
// Span 10 m, simply supported; reactions by hand (w L/2, P b/L). 4.001 x 10/2 = 20.005 works out
// at 20.004999999999995 for R1 and 20.005000000000006 for R2 in double (the row printed
// "20.00  20.01").
TEST(Table, HalfWayReactionsPrintAsTheirDecimalsRead)
{
    struct Case {
        const char* source;
        TBeamLoadRec load;
        const char *r1, *r2;
    } cases[] = {
        {"UDL 4.001: R = 4.001 x 10/2 = 20.005", LoadRow('U', duLive, "4.001"), "20.01", "20.01"},
        {"UDL 4.003: R = 20.015", LoadRow('U', duLive, "4.003"), "20.02", "20.02"},
        {"UDL 0.201: R = 1.005", LoadRow('U', duDead, "0.201"), "1.01", "1.01"},
        {"UDL 4.0009: R = 20.0045, below the tie", LoadRow('U', duDead, "4.0009"), "20.00", "20.00"},
        {"UDL acting up -4.001: R = -20.005", LoadRow('U', duDead, "-4.001"), "-20.01", "-20.01"},
        {"P 40.01 at 5: R = 40.01 x 5/10 = 20.005", LoadRow('P', duDead, "40.01", "5"), "20.01", "20.01"},
        {"P 4.02 at 7.5: R1 = 4.02 x 2.5/10 = 1.005, R2 = 4.02 x 7.5/10 = 3.015",
         LoadRow('P', duDead, "4.02", "7.5"), "1.01", "3.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Beam b(10);
        TCustomBeamLoad* ld = b.add(c.load);
        b.redo();
        EXPECT_EQ(ld->Txt()[7], QString::fromLatin1(c.r1));
        EXPECT_EQ(ld->Txt()[8], QString::fromLatin1(c.r2));
        // The totals of the one load, through the sheets' writer: the same figures.
        EXPECT_EQ(FloatToStrDP(2, false, b.list.R1UnfAllDeadLoads() + b.list.R1UnfAllLiveLoads()),
                  QString::fromLatin1(c.r1));
        EXPECT_EQ(FloatToStrDP(2, false, b.list.R2UnfAllDeadLoads() + b.list.R2UnfAllLiveLoads()),
                  QString::fromLatin1(c.r2));
    }
}

TEST(Sorting, LoadsOrderedByKind)
{
    Beam b(6);
    b.add(LoadRow('P', duDead, "1", "1"));
    b.add(LoadRow('U', duDead, "1"));
    b.list.OWLoad(true);
    b.add(LoadRow('P', duDead, "1", "2"));
    b.redo();
    EXPECT_EQ(b.list.Load(0)->Typ(), aOW);
    EXPECT_EQ(b.list.Load(1)->Typ(), aUDL);
    EXPECT_EQ(b.list.FirstPL(), 2);
    EXPECT_EQ(b.list.LastPL(), 3);
}

} // namespace
} // namespace vt
