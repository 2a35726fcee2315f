// The envelope of the load patterns (BS 5950-1:2000 Table 2: dead x1.4 or x1.0, imposed x1.6 or
// 0, each load where it is adverse): beams worked by hand with loads acting up and down, on the span
// and on the cantilevers, every worst case with its place and the pattern that gives it.

#include "LoadRecSupport.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace vt
{
namespace
{

using test::LoadRow;

struct Case {
    const char* name;
    double span;
    std::vector<TBeamLoadRec> loads;
    // The span's greatest moment with the span loaded and its hogging side (kNm, m from R1).
    double sag, sagAt, hog, hogAt;
    bool hoggingChecked;
    double shear, shearAt; // the greatest span shear as SFat signs it
    double r1Max, r1Min, r2Max, r2Min;
    const char* sagPattern; // its name where loads act up ("" where they all act down)
};

// Hand calculations (R1 from moments about R2; M(x) from the left; each load part's contribution
// signed, then taken x1.4/x1.0 (dead) or x1.6/0 (imposed) as it adds to the effect sought).
const Case kCases[] = {
    // The beam: span 4.0 m, left cantilever 1.5 m, dead 10 kN/m over both, imposed
    // -40 kN (wind uplift) at the tip.
    // Parts: dead LH 15 kN at -0.75 (R1 = 15 x 4.75/4 = 17.8125, R2 = -2.8125); dead span 40 kN
    // (R1 = R2 = 20); live -40 kN at -1.5 (R1 = -40 x 5.5/4 = -55, R2 = 15).
    // Span moments: dead LH 2.8125x - 11.25 (< 0), dead span 20x - 5x^2, live 60 - 15x (> 0).
    // Sagging: 1.0, 1.4, 1.6: M = 84.75 + 6.8125x - 7x^2, greatest at x = 6.8125/14 = 0.486607,
    // M = 84.75 + 6.8125^2/28 = 86.407506 (R1 = 17.8125 + 28 - 88 = -42.1875).
    // Hogging: 1.4, 1.0, 0: M = -15.75 + 23.9375x - 5x^2: -15.75 at R1 (12.90 at 2.39 is less).
    // Shear beside R2: 2.8125 (x1.0) - 20 x 1.4 - 15 x 1.6 = -49.1875 (beside R1 on the cantilever
    // side +49: -15 x 1.0 + 40 x 1.6).
    // R1: max 1.4 x 17.8125 + 1.4 x 20 = 52.9375, min 17.8125 + 20 - 1.6 x 55 = -50.1875;
    // R2: max -2.8125 + 28 + 1.6 x 15 = 49.1875, min -1.4 x 2.8125 + 20 = 16.0625.
    {"uplift at the left tip",
     4.0,
     {LoadRow('R', duDead, "10", "-1.5", "4"), LoadRow('P', duLive, "-40", "-1.5")},
     86.407506,
     0.486607,
     -15.75,
     0.0,
     true,
     -49.1875,
     3.99999,
     52.9375,
     -50.1875,
     49.1875,
     16.0625,
     "LH cant DL x1.0, LL x1.6; span DL x1.4"},
    // Wind uplift on a span: dead 2 kN/m, imposed -5 kN/m, 5 m.
    // Sagging: 1.4 x 2 x 25/8 = 8.75; hogging: (2 - 1.6 x 5) x 25/8 = -18.75, both at midspan.
    // R1 = R2: max 1.4 x 5 = 7, min 5 - 1.6 x 12.5 = -15; shear at R1 -15 (R2 +15 ties, R1 first).
    {"uplift on the span",
     5.0,
     {LoadRow('U', duDead, "2"), LoadRow('U', duLive, "-5")},
     8.75,
     2.5,
     -18.75,
     2.5,
     true,
     -15.0,
     0.0,
     7.0,
     -15.0,
     7.0,
     -15.0,
     "span DL x1.4, LL x0"},
    // A dead 10 kN/m on 6 m with an imposed -30 kN at midspan: left off it relieves nothing, so the
    // span's greatest moment is 1.4 x 45 = 63 (with it at 1.6: 63 - 1.6 x 45 = -9); hogging
    // 45 - 1.6 x 30 x 6/4 = -27. Shear at R1: 1.4 x 30 = 42 (R2 ties); R1 min 30 - 1.6 x 15 = 6.
    {"uplift point load on the span",
     6.0,
     {LoadRow('U', duDead, "10"), LoadRow('P', duLive, "-30", "3")},
     63.0,
     3.0,
     -27.0,
     3.0,
     true,
     42.0,
     0.0,
     42.0,
     6.0,
     42.0,
     6.0,
     "span DL x1.4, LL x0"},
    // Loads acting down, span 4 m and a 2 m right cantilever: dead 5 kN/m on the span, dead 20 kN
    // and imposed 10 kN at the tip. Span loaded (today's pattern): 7x(4-x)/2 - 40x/4 = 4x - 3.5x^2,
    // the greatest sagging moment 8/7 = 1.1429 at 4/7 = 0.5714 m (the -40 at R2 is no sagging
    // moment). Root moment (1.4 x 20 + 1.6 x 10) x 2 = 88 exceeds it: the span is checked hogging,
    // 5x(4-x)/2 - 88x/4 = -88 at R2.
    // R1: max 1.4 x 10 - 20 x 2/4 = 4, min 10 - 1.4 x 10 - 1.6 x 5 = -12; R2: max 14 + 1.4 x 30 +
    // 1.6 x 15 = 80, min 10 + 30 = 40. The span's own shear, just left of R2: -(1.4 x 10 + 88/4) =
    // -36 (the 44 just right of R2 is the cantilever's root shear).
    {"hogging from the cantilever",
     4.0,
     {LoadRow('U', duDead, "5"), LoadRow('P', duDead, "20", "6"), LoadRow('P', duLive, "10", "6")},
     8.0 / 7.0,
     4.0 / 7.0,
     -88.0,
     4.0,
     true,
     -36.0,
     3.99999,
     4.0,
     -12.0,
     80.0,
     40.0,
     ""},
};

class PatternCases : public ::testing::TestWithParam<Case>
{
protected:
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
};

TEST_P(PatternCases, EveryWorstCaseIsTheEnvelopes)
{
    const Case& c = GetParam();
    TBeamLoadList l;
    l.SetOwnerId(1);
    l.SetSpan(c.span);
    for (const TBeamLoadRec& r : c.loads)
        l.AddLoad(r);
    l.RedoAll();

    const TValPos sag = l.SpanMaxBM();
    EXPECT_NEAR(sag.LdValue, c.sag, 1e-5);
    EXPECT_NEAR(sag.LdPos, c.sagAt, 1e-5);
    EXPECT_EQ(l.SpanHoggingChecked(), c.hoggingChecked);
    const TValPos hog = l.SpanMaxHogBM();
    EXPECT_NEAR(hog.LdValue, c.hog, 1e-5);
    EXPECT_NEAR(hog.LdPos, c.hogAt, 1e-5);
    const TValPos v = l.SpanMaxSF(loMax);
    EXPECT_NEAR(v.LdValue, c.shear, 1e-6);
    EXPECT_NEAR(v.LdPos, c.shearAt, 1e-9);
    EXPECT_NEAR(l.R1FactMax(), c.r1Max, 1e-9);
    EXPECT_NEAR(l.R1FactMin(), c.r1Min, 1e-9);
    EXPECT_NEAR(l.R2FactMax(), c.r2Max, 1e-9);
    EXPECT_NEAR(l.R2FactMin(), c.r2Min, 1e-9);
    EXPECT_NEAR(l.ReactR1(eqFactored), c.r1Max, 1e-9);
    if (*c.sagPattern)
        EXPECT_EQ(PatternText(l, l.SpanMaxBMPattern()), QString::fromLatin1(c.sagPattern));
    else
        EXPECT_TRUE(AllLoadsActDown(l));

    // Each worst value is that of its own pattern: the moment under it at its place.
    EXPECT_NEAR(l.BMatUnder(sag.LdPos, l.SpanMaxBMPattern()), sag.LdValue, 1e-9);
    EXPECT_NEAR(l.BMatUnder(hog.LdPos, l.SpanMaxHogPattern()), hog.LdValue, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, PatternCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(PatternCantilevers, UpliftAtTheTipGivesTheRootMomentAndTheShearAtTheTip)
{
    // The beam (see above). Left cantilever, u from the tip: dead -5u^2 (x1.0 or x1.4),
    // uplift +40u (x1.6 or 0). Greatest magnitude: 64u - 5u^2 at the root (u = 1.5) = 84.75
    // (today's sheet gave 1.6 x 60 - 1.4 x 11.25 = 80.25). Load beyond a section: 10u (dead)
    // - 40 (imposed): least -64 just inside the tip (dead nothing, uplift x1.6); at the root
    // 15 - 64 = -49.
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
    TBeamLoadList l;
    l.SetOwnerId(1);
    l.SetSpan(4.0);
    l.AddLoad(LoadRow('R', duDead, "10", "-1.5", "4"));
    l.AddLoad(LoadRow('P', duLive, "-40", "-1.5"));
    l.RedoAll();
    const TPatternValue m = l.CantMax(true, true);
    EXPECT_NEAR(m.value, 84.75, 1e-9);
    EXPECT_EQ(m.pos, 0.0);
    EXPECT_EQ(PatternText(l, m.pattern), QStringLiteral("LH cant DL x1.0, LL x1.6"));
    EXPECT_NEAR(l.RootBMLHCant(eqFactored), 84.75, 1e-9);
    const TPatternValue v = l.CantMax(true, false);
    EXPECT_NEAR(v.value, -64.0, 1e-6);
    EXPECT_NEAR(v.pos, -1.5, 1e-9);
    EXPECT_NEAR(l.RootSFLHCant(eqFactored), 49.0, 1e-9);
    // The greatest reaction at R1 leaves the uplift off; the least takes it fully.
    TLoadPattern r1;
    l.ReactionEnvelope(1, EnvelopeSide::Max, &r1);
    EXPECT_EQ(PatternText(l, r1), QStringLiteral("LH cant DL x1.4, LL x0; span DL x1.4"));
}

TEST(PatternCantilevers, UpliftNearTheRootPutsTheGreatestMomentOutOnTheCantilever)
{
    // A cantilever on its own, 1.5 m: dead 100 kN/m from 0 to 0.3 m, imposed -10 kN (uplift) at
    // the tip. Sagging side at a section s (0 <= s <= 0.3) from the root: 16 (1.5 - s) - 50 (0.3 -
    // s)^2, whose slope -16 + 100 (0.3 - s) is zero at s = 0.14: 16 x 1.36 - 50 x 0.0256 = 20.48 kNm
    // (19.5 at the root, 19.2 at 0.3 m). Hogging side: -1.4 x 4.5 = -6.3 at the root.
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
    TBeamLoadList l;
    l.SetOwnerId(1);
    l.SetSpan(0.0);
    l.AddLoad(LoadRow('R', duDead, "100", "0", "0.3"));
    l.AddLoad(LoadRow('P', duLive, "-10", "1.5"));
    l.RedoAll();
    ASSERT_TRUE(l.IsCantOnly());
    const TPatternValue m = l.CantMax(false, true);
    EXPECT_NEAR(m.value, 20.48, 1e-7);
    EXPECT_NEAR(m.pos, 0.14, 1e-7);
    EXPECT_EQ(PatternText(l, m.pattern), QStringLiteral("cantilever DL x1.0, LL x1.6"));
    EXPECT_NEAR(l.RHCantMaxBM().LdValue, 20.48, 1e-7);
}

TEST(PatternShear, EachLoadTakesTheFactorItsContributionAsks)
{
    // Imposed point loads of 30 kN at 1 m and 5 m on a 6 m span: the shear at 3 m is 5 from each,
    // of opposite signs. Together they give 0; the worst takes the load right of 3 m alone:
    // 1.6 x 30 x 1/6 = 8 kN (the regions' patterns of before, all or nothing, gave 0).
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
    TBeamLoadList l;
    l.SetOwnerId(1);
    l.SetSpan(6.0);
    l.AddLoad(LoadRow('P', duLive, "30", "1"));
    l.AddLoad(LoadRow('P', duLive, "30", "5"));
    l.RedoAll();
    EXPECT_NEAR(std::abs(l.SFat(3.0)), 8.0, 1e-9);
    // Beside the supports every load adds: 1.6 x (25 + 5) = 48.
    EXPECT_NEAR(l.SpanMaxSF(loMax).LdValue, 48.0, 1e-9);
}

TEST(PatternNames, GroupsThatTakeBothFactorsAreToldApart)
{
    // Imposed 20 kN down at 2 m and 10 kN up at 4 m on a 6 m span: the greatest moment at 2 m
    // takes the one acting down and leaves the other off.
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
    TBeamLoadList l;
    l.SetOwnerId(1);
    l.SetSpan(6.0);
    l.AddLoad(LoadRow('P', duLive, "20", "2"));
    l.AddLoad(LoadRow('P', duLive, "-10", "4"));
    l.RedoAll();
    EXPECT_EQ(PatternText(l, l.SpanMaxBMPattern()), QStringLiteral("span LL x1.6 down, x0 up"));
    // 1.6 x 20 x 2 x 4/6 = 42.667 kNm at 2 m.
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 1.6 * 20 * 8 / 6.0, 1e-9);
    EXPECT_NEAR(l.SpanMaxBM().LdPos, 2.0, 1e-12);
}

} // namespace
} // namespace vt
