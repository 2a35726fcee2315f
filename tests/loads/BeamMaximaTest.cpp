// The greatest span moment and shear: hand-calculated places where a sampled search falls short,
// and a randomized cross-check of the searches against a fine sampling of the same load sets.

#include "LoadRecSupport.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vt
{
namespace
{

using test::LoadRow;

struct Beam {
    explicit Beam(double span)
    {
        list.SetOwnerId(5);
        list.SetSpan(span);
    }
    void add(const TBeamLoadRec& r) { list.AddLoad(r); }
    TBeamLoadList list;
    test::RecordingPrompts prompts;
    QuietLoadMessages quiet;
};

// ---- hand calculations -----------------------------------------------------------------------------

TEST(ExactSpanMaxima, TriangleMaximumAtTheZeroOfShear)
{
    // Triangle 0..w over L = 6: V = wL/6 - w x^2 / (2L) = 0 at x = L/sqrt 3 = 3.4641016 m;
    // M = wL^2/(9 sqrt 3) = 23.0940108 kNm (imposed load, x 1.6 factored).
    Beam b(6);
    b.add(LoadRow('V', duLive, "0", "0", "6", "10"));
    b.list.RedoAll();
    const TValPos m = b.list.SpanMaxBMunf();
    EXPECT_NEAR(m.LdPos, 6 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(m.LdValue, 10.0 * 36 / (9 * std::sqrt(3.0)), 1e-9);
    EXPECT_NEAR(b.list.SpanMaxBM().LdValue, 1.6 * 10.0 * 36 / (9 * std::sqrt(3.0)), 1e-9);
}

TEST(ExactSpanMaxima, ShearJustRightOfAnUpwardPointLoad)
{
    // Imposed UDL 10 kN/m over 6 m and an imposed upward point load of 40 kN at 2.5 m:
    // R1 = 30 - 40 x 3.5 / 6 = 6.667; V(2.5-) = 6.667 - 25 = -18.333; V(2.5+) = 21.667;
    // V(6) = -13.333. Just right of the load both add: 1.6 x 21.667 = 34.667 kN (a search at
    // 0.05 m steps finds 1.6 x 21.167 = 33.867 at 2.55 m).
    // The worst shear of all leaves the uplift off where it relieves: at R1 the UDL alone gives
    // 1.6 x 30 = 48 kN (the uplift's -23.333 there is left off; R2 gives -48 as well, R1 first).
    Beam b(6);
    b.add(LoadRow('U', duLive, "10"));
    b.add(LoadRow('P', duLive, "-40", "2.5"));
    b.list.RedoAll();
    EXPECT_NEAR(b.list.SFat(2.5 + 1e-9), 1.6 * (20.0 / 3.0 + 15.0), 1e-6);
    const TValPos v = b.list.SpanMaxSF(loMax);
    EXPECT_NEAR(v.LdValue, 48.0, 1e-9);
    EXPECT_NEAR(v.LdPos, 0.0, 1e-12);
}

TEST(ExactSpanMaxima, EqualMaximaKeepMidspan)
{
    // Four-point bending, P = 10 at 2 and 4 m on 6 m: M = 20 kNm flat between the loads; the
    // place reported stays midspan, where the search begins.
    Beam b(6);
    b.add(LoadRow('P', duDead, "10", "2"));
    b.add(LoadRow('P', duDead, "10", "4"));
    b.list.RedoAll();
    const TValPos m = b.list.SpanMaxBMunf();
    EXPECT_NEAR(m.LdValue, 20.0, 1e-9);
    EXPECT_EQ(m.LdPos, 3.0);
    // Shear: R1 = 10 x 1.4 = 14 at R1, equal to R2's: the first place (R1) is kept.
    const TValPos v = b.list.SpanMaxSF(loMax);
    EXPECT_NEAR(std::abs(v.LdValue), 14.0, 1e-9);
    EXPECT_EQ(v.LdPos, 0.0);
}

TEST(ExactSpanMaxima, InvalidLoadCountsInNeitherMaximum)
{
    // UDL 10 kN/m dead over 6 m (M = 1.4 x 45 = 63, V = 1.4 x 30 = 42) and a 100 kN point load
    // whose position cannot be read: the load is invalid and adds nothing to either maximum.
    Beam b(6);
    b.add(LoadRow('U', duDead, "10"));
    b.add(LoadRow('P', duDead, "100", "2x+"));
    b.list.RedoAll();
    ASSERT_TRUE(b.list.Load(1)->IsInvalid());
    EXPECT_NEAR(b.list.SpanMaxBM().LdValue, 63.0, 1e-9);
    EXPECT_NEAR(std::abs(b.list.SpanMaxSF(loMax).LdValue), 42.0, 1e-9);
}

// ---- randomized cross-check ----------------------------------------------------------------------------

// Random load sets (fixed seed): every kind, dead and imposed, some upward, some reaching onto
// cantilevers. For each, the exact maxima must be at least the greatest sampled value and exceed
// it by no more than the change of the action over one sampling step. The long lists (up to 60
// loads, many part ends close together) try the sweep over many pieces.
struct RandomSets {
    unsigned seed;
    int sets, minLoads, maxLoads, steps;
};

class ExactSpanMaximaRandom : public ::testing::TestWithParam<RandomSets>
{
};

TEST_P(ExactSpanMaximaRandom, AgreeWithFineSamplingOfRandomLoadSets)
{
    const RandomSets cfg = GetParam();
    std::mt19937 rng(cfg.seed);
    auto uni = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto num = [](double v) { return QString::number(v, 'f', 3); };
    const int kSets = cfg.sets;
    const int kSteps = cfg.steps;
    for (int set = 0; set < kSets; ++set) {
        const double L = std::round(uni(2.0, 12.0) * 10.0) / 10.0;
        Beam b(L);
        const int n = cfg.minLoads + static_cast<int>(uni(0.0, cfg.maxLoads - cfg.minLoads + 1.0));
        double qSum = 0.0; // the greatest total intensity, factored: bounds the shear's change
        double vSum = 0.0; // the greatest total load, factored: bounds the moment's change
        for (int i = 0; i < n; ++i) {
            const TLoadDur dur = uni(0, 1) < 0.5 ? duDead : duLive;
            const double w = uni(0, 1) < 0.15 ? -uni(1.0, 20.0) : uni(1.0, 30.0);
            double a = uni(-2.0, L + 2.0), e = uni(-2.0, L + 2.0);
            if (a > e)
                std::swap(a, e);
            switch (static_cast<int>(uni(0.0, 4.0))) {
            case 0:
                b.add(LoadRow('U', dur, num(w)));
                qSum += 1.6 * std::abs(w);
                vSum += 1.6 * std::abs(w) * (L + 4.0);
                break;
            case 1:
                b.add(LoadRow('R', dur, num(w), num(a), num(e)));
                qSum += 1.6 * std::abs(w);
                vSum += 1.6 * std::abs(w) * (L + 4.0);
                break;
            case 2: {
                const double w2 = uni(-5.0, 30.0);
                b.add(LoadRow('V', dur, num(w), num(a), num(e), num(w2)));
                qSum += 1.6 * std::max(std::abs(w), std::abs(w2));
                vSum += 1.6 * std::max(std::abs(w), std::abs(w2)) * (L + 4.0);
                break;
            }
            default:
                b.add(LoadRow('P', dur, num(w * 3.0), num(uni(0, 1) < 0.8 ? uni(0.0, L) : a)));
                vSum += 1.6 * std::abs(w * 3.0);
                break;
            }
        }
        b.list.RedoAll();
        for (int i = 0; i < b.list.Count(); ++i)
            ASSERT_FALSE(b.list.Load(i)->IsInvalid()) << "set " << set;
        const double h = L / kSteps; // (i h is capped at L: beyond it lies the cantilever)
        SCOPED_TRACE(::testing::Message() << "set " << set << ", span " << L << ", " << n << " loads");

        for (const bool factored : {false, true}) {
            const TEquation e = factored ? eqFactored : eqNoFactor;
            // The greatest sagging moment (of the envelope's sagging side, factored): a support's
            // hogging moment is not the span's maximum.
            double sampled = -1e300;
            for (int i = 0; i <= kSteps; ++i)
                sampled = std::max(sampled, b.list.BMat(std::min(i * h, L), loAll, kAllDurs, e));
            const TValPos m = factored ? b.list.SpanMaxBM() : b.list.SpanMaxBMunf();
            const double tol = 1e-9 * (1.0 + std::abs(sampled));
            EXPECT_GE(m.LdValue, sampled - tol);
            EXPECT_LE(m.LdValue, sampled + 3.0 * vSum * h + tol);
            // The value is the moment at the place reported.
            EXPECT_NEAR(b.list.BMat(m.LdPos, loAll, kAllDurs, e), m.LdValue, tol);
            EXPECT_GE(m.LdPos, 0.0);
            EXPECT_LE(m.LdPos, L);
        }

        double sampled = 0.0;
        for (int i = 0; i <= kSteps; ++i)
            sampled = std::max(sampled, std::abs(b.list.SFat(std::min(i * h, L))));
        // The span's own shear (a cantilever's root shear is its cantilever's).
        for (double x : {0.00001, L - 0.00001})
            sampled = std::max(sampled, std::abs(b.list.SFat(x)));
        const TValPos v = b.list.SpanMaxSF(loMax);
        const double tol = 1e-9 * (1.0 + sampled);
        EXPECT_GE(std::abs(v.LdValue), sampled - tol);
        EXPECT_LE(std::abs(v.LdValue), sampled + qSum * h + tol);
    }
}

// The list's pattern moment is, to the last bit, each load's raw part moments times its pattern
// factors summed in list order (as the loads give them), for every selector, duration set and
// equation, on the span and both cantilevers; the factored moment takes each part at the factor
// the envelope of the load patterns gives it there.
TEST(ExactSpanMaxima, PatternMomentIsTheLoadsOwnSumToTheLastBit)
{
    std::mt19937 rng(5353);
    auto uni = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto num = [](double v) { return QString::number(v, 'f', 3); };
    for (int set = 0; set < 40; ++set) {
        const double L = std::round(uni(2.0, 12.0) * 10.0) / 10.0;
        Beam b(L);
        for (int i = 0; i < 8; ++i) {
            const TLoadDur dur = uni(0, 1) < 0.5 ? duDead : duLive;
            double a = uni(-2.0, L + 2.0), e = uni(-2.0, L + 2.0);
            if (a > e)
                std::swap(a, e);
            const char kinds[] = "URVP";
            const char k = kinds[static_cast<int>(uni(0.0, 4.0)) % 4];
            b.add(LoadRow(k, dur, num(uni(-5.0, 30.0)), k == 'U' ? QString() : num(a),
                          k == 'U' || k == 'P' ? QString() : num(e),
                          k == 'V' ? num(uni(-5.0, 30.0)) : QString()));
        }
        b.list.RedoAll();
        SCOPED_TRACE(::testing::Message() << "set " << set << ", span " << L);
        for (int i = 0; i <= 60; ++i) {
            const double x = -2.5 + i * (L + 5.0) / 60.0;
            for (const TEquation eq : {eqFactored, eqNoFactor, eqNoFactorAllLoads})
                for (const TLiveOn ll : {loMax, loSpanOnly, loCantOnly, loAll})
                    for (const TLoadDurs durs : {kAllDurs, TLoadDurs{duDead}, TLoadDurs{duLive}}) {
                        double sum = 0.0;
                        if (eq == eqFactored) {
                            // The envelope: each part at the factor its moment there asks; in the
                            // span the sagging side, on a cantilever the side of greater magnitude.
                            const auto side = [&](EnvelopeSide which) {
                                double total = 0.0;
                                for (int n = 0; n < b.list.Count(); ++n) {
                                    TCustomBeamLoad& ld = *b.list.Load(n);
                                    if (!DurIn(ld.Dur(), durs) || ld.IsInvalid())
                                        continue;
                                    const TLoadFactors f = LoadFactors(ld);
                                    const double e = ld.RawBM(pLH, x), g = ld.RawBM(pSpan, x),
                                                 h = ld.RawBM(pRH, x);
                                    total += e * SideFactor(e, which, f) + g * SideFactor(g, which, f) +
                                             h * SideFactor(h, which, f);
                                }
                                return total;
                            };
                            sum = side(EnvelopeSide::Max);
                            if (x < 0.0 || x > L) {
                                const double hog = side(EnvelopeSide::Min);
                                if (std::abs(hog) > std::abs(sum))
                                    sum = hog;
                            }
                            ASSERT_EQ(b.list.BMat(x, ll, durs, eq), sum)
                                << "x " << x << " eq " << eq << " ll " << ll;
                            continue;
                        }
                        for (int n = 0; n < b.list.Count(); ++n) {
                            TCustomBeamLoad& ld = *b.list.Load(n);
                            if (!DurIn(ld.Dur(), durs))
                                continue;
                            const double e = ld.RawBM(pLH, x) * ld.LHCantFactor(x, eq);
                            const double g = ld.RawBM(pSpan, x) * ld.SpanFactor(x, eq);
                            const double h = ld.RawBM(pRH, x) * ld.RHCantFactor(x, eq);
                            if (ld.IsDead() || ll == loAll)
                                sum += e + g + h;
                            else if (ll == loSpanOnly)
                                sum += g;
                            else if (ll == loCantOnly)
                                sum += e + h;
                            else if (std::abs(e + g + h) < std::abs(e + h))
                                sum += e + h;
                            else if (std::abs(e + g + h) < std::abs(g))
                                sum += g;
                            else
                                sum += e + g + h;
                        }
                        ASSERT_EQ(b.list.BMat(x, ll, durs, eq), sum)
                            << "x " << x << " eq " << eq << " ll " << ll;
                    }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LoadSets, ExactSpanMaximaRandom,
                         ::testing::Values(RandomSets{53, 150, 1, 7, 12000},
                                           RandomSets{5353, 12, 30, 60, 3000}));

} // namespace
} // namespace vt
