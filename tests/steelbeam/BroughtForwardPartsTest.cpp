// A reaction brought forward from another item is the sum of two loads of that item: the part that
// pushes its support down and the part that lifts it. The item taking it takes the two apart, as it
// takes two loads typed apart (BS 5950-1:2000 2.4.1 and Table 2: each at the factor that harms;
// 2.5.2 and Table 8: the deflection under imposed load whichever way it goes), never their sum. A
// chain of items (a canopy, a beam taking its reactions, a beam taking that beam's) is worked twice:
// with the reactions brought forward, and with each reaction's two parts typed as loads of their
// own, worked by statics from the typed loads of the item that gives them. Every figure must agree.

#include "BeamChainItems.h"
#include "ShippedBeamFixture.h"

#include "core/PlainText.h"
#include "loads/LoadPatterns.h"
#include "loads/LoadReport.h"
#include "loads/ReactionSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <random>
#include <vector>

namespace vt
{
namespace
{

using test::LoadRec;

using BfpItems = test::BeamChainItems;

// The two parts of a reaction of a beam whose loads are all typed, by statics: each load's part on
// the left cantilever, the span and the right cantilever, summed where it pushes the support down
// and where it lifts it.
struct BfpParts {
    double down = 0, up = 0;
};
BfpParts TypedReactionParts(TBeamLoadList& l, int reactNo, bool dead)
{
    BfpParts p;
    for (int i = 0; i < l.Count(); ++i) {
        TCustomBeamLoad& ld = *l.Load(i);
        if (ld.IsInvalid() || ld.IsDead() != dead)
            continue;
        EXPECT_EQ(ld.BroughtForward(), nullptr) << "the parts are worked from typed loads only";
        for (int k = 0; k < 3; ++k) {
            const double c = reactNo == 1 ? ld.LdR1Part(PartIdx(k)) : ld.LdR2Part(PartIdx(k));
            (c > 0 ? p.down : p.up) += c;
        }
    }
    return p;
}

QString BfpNum(double v)
{
    return QString::number(v, 'g', 17);
}

// 305x165x40 UB: EI = 205,000 x 8,502.6 cm4 = 17,430.33 kNm2.
constexpr double kBfpEI = 205.0 * 8502.6 / 100.0;

// The canopy: span 4 m, right cantilever 2 m, dead 2 kN/m, imposed +40 kN (snow) and -20 kN (wind
// up) at the tip. By statics R2 = P x 6/4: imposed +60 kN (snow) and -30 kN (wind), dead 2 x 6 x 3/4
// = 9 kN.
void BfpCanopy(TBeamLoadList& canopy)
{
    canopy.SetOwnerId(1);
    canopy.SetSpan(4);
    canopy.AddLoad(LoadRec('R', duDead, "2", "0", "6"));
    canopy.AddLoad(LoadRec('P', duLive, "40", "6"));
    canopy.AddLoad(LoadRec('P', duLive, "-20", "6"));
    canopy.RedoAll();
}

// A 6 m 305x165x40 UB takes the canopy's R2 at mid-span, deflection limit L/500 = 12.0 mm. The
// snow alone pushes mid-span down P L^3/48 = 60 x 216/48 = 270 kNm3, 270/17,430.33 = 15.49 mm >
// 12.0 mm: it fails (the two together, 135 kNm3 = 7.7 mm, would pass; they are no pattern of
// imposed load).
TEST(BroughtForwardParts, SnowAndWindUpOfACanopyTakenApartByHand)
{
    BfpItems items;
    TBeamLoadList canopy;
    BfpCanopy(canopy);
    items.items = {&canopy};
    EXPECT_NEAR(canopy.UnfLivePart(2, true), 60.0, 1e-9);
    EXPECT_NEAR(canopy.UnfLivePart(2, false), -30.0, 1e-9);

    test::ShippedCatalogueBeam b("305x165x40 UB", 6);
    b.loads.SetOwnerId(2);
    b.loads.AddLoad(LoadRec('P', duDead, "#1R2D", "3"));
    b.loads.AddLoad(LoadRec('P', duLive, "#1R2L", "3"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcFull;
    b.calc->Data->SpanMaxDefXP = QStringLiteral("L/500");
    b.calc->AutoSelect();

    EXPECT_NEAR(b.loads.SpanDefLive(), 270.0, 1e-9);
    EXPECT_NEAR(1000 * 270.0 / kBfpEI, 15.49, 0.005);
    const QString line = b.lineStarting(QStringLiteral("LL deflection"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("LL deflection = 270")) &&
                line.contains(QStringLiteral("= 15.5 mm")) && line.endsWith(QStringLiteral("FAIL")))
        << qPrintable(line);
    EXPECT_TRUE(b.calc->FailModes.contains(fmDeflection));

    // What it brings forward, each part at each end: 60/2 = 30 kN down and -30/2 = -15 kN up.
    for (int r : {1, 2}) {
        EXPECT_NEAR(b.loads.UnfLivePart(r, true), 30.0, 1e-9);
        EXPECT_NEAR(b.loads.UnfLivePart(r, false), -15.0, 1e-9);
    }
    // Its load table says so; every pattern is named by the factors Table 2 gives each part.
    QStringList display, print;
    LoadReportBeam beam;
    beam.itemId = 2;
    RunLoadReport(b.loads, beam, display, print);
    QStringList all;
    for (const QString& l : print)
        all << MarkupToPlainText(l).simplified();
    const QString text = all.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Live/Variable brought forward, pushing down: 30.00 30.00")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Live/Variable brought forward, lifting: -15.00 -15.00")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("span DL x1.4, LL x1.6 down, x0 up"))) << qPrintable(text);
    all << b.plain();
    static const QRegularExpression factor(QStringLiteral("(?:DL |LL |, |/)x(-?[0-9]+(?:\\.[0-9]+)?)"));
    for (const QString& l : all)
        for (auto m = factor.globalMatch(l); m.hasNext();) {
            const QString f = m.next().captured(1);
            EXPECT_TRUE(f == "1.4" || f == "1.0" || f == "1.6" || f == "0") << qPrintable(l);
        }
}

// One beam of a chain: span, cantilevers' reach (0: none), its own typed loads, and the reactions it
// takes from the item before it, each at a place.
struct BfpBeam {
    double span = 6, lh = 0, rh = 0;
    std::vector<TBeamLoadRec> own;
    struct Taken {
        int reactNo;
        double at;
    };
    std::vector<Taken> taken;
};

void BfpFill(TBeamLoadList& l, const BfpBeam& b, int owner, TBeamLoadList* giver, bool typed)
{
    l.SetOwnerId(owner);
    l.SetSpan(b.span);
    for (const TBeamLoadRec& r : b.own)
        l.AddLoad(r);
    for (const BfpBeam::Taken& t : b.taken)
        for (const bool dead : {true, false}) {
            const TLoadDur dur = dead ? duDead : duLive;
            if (!typed) {
                const QString ref =
                    QStringLiteral("#%1R%2%3").arg(owner - 1).arg(t.reactNo).arg(dead ? 'D' : 'L');
                l.AddLoad(LoadRec('P', dur, ref, BfpNum(t.at)));
                continue;
            }
            const BfpParts p = TypedReactionParts(*giver, t.reactNo, dead);
            for (const double v : {p.down, p.up})
                if (v != 0)
                    l.AddLoad(LoadRec('P', dur, BfpNum(v), BfpNum(t.at)));
        }
    l.RedoAll();
}

// A random chain of three: a canopy with imposed loads up and down, a beam taking both its
// reactions, a beam taking both of that one's; places on the span and on the cantilevers. A beam may
// have loads that cancel: its dead loads, or its imposed ones, each with its opposite at the same
// place (snow and wind up at a tip, a wall load and the lift under it), so that a reaction it gives
// is exactly 0, or a trace of rounding, while its parts are not.
std::vector<BfpBeam> BfpRandomChain(std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto pick = [&](double a, double b) { return std::round((a + (b - a) * u(rng)) * 20.0) / 20.0; };
    const auto load = [&](TLoadDur dur, double lo, double hi, double at) {
        return LoadRec('P', dur, BfpNum(pick(lo, hi)), BfpNum(at));
    };
    std::vector<BfpBeam> chain(3);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        BfpBeam& b = chain[i];
        b.span = pick(3, 8);
        b.lh = u(rng) < 0.4 ? pick(0.5, 2.5) : 0.0;
        b.rh = u(rng) < 0.7 ? pick(0.5, 2.5) : 0.0;
        const double from = -b.lh, to = b.span + b.rh;
        b.own.push_back(LoadRec('R', duDead, BfpNum(pick(0.5, 4)), BfpNum(from), BfpNum(to)));
        // Imposed loads down and up, on the span and at the tips.
        for (int k = 0; k < 3; ++k)
            b.own.push_back(load(duLive, k == 2 ? -40 : 0, k == 2 ? -5 : 50, pick(from, to)));
        if (b.rh > 0)
            b.own.push_back(load(duLive, -30, 30, to));
        if (b.lh > 0)
            b.own.push_back(load(duLive, -30, 30, from));
        if (i > 0)
            b.taken = {{1, pick(from, to)}, {2, pick(from, to)}};
        const bool cancelDead = u(rng) < 0.35, cancelLive = u(rng) < 0.35;
        for (std::size_t k = 0, n = b.own.size(); k < n; ++k) {
            TBeamLoadRec opposite = b.own[k];
            if ((opposite.Dur == duDead ? cancelDead : cancelLive)) {
                opposite.Ld1XP = BfpNum(-opposite.Ld1XP.toDouble());
                b.own.push_back(opposite);
            }
        }
    }
    return chain;
}

TEST(BroughtForwardParts, EveryFigureOfAChainAsItsPartsTyped)
{
    std::mt19937 rng(108);
    for (int run = 0; run < 16; ++run) {
        const std::vector<BfpBeam> chain = BfpRandomChain(rng);
        SCOPED_TRACE(run);
        BfpItems items;
        // Brought forward: the chain as a project holds it.
        TBeamLoadList given[3];
        // Typed: each reaction's parts as two loads of the beam taking it, from the typed beam before.
        TBeamLoadList typed[3];
        for (int i = 0; i < 3; ++i) {
            const std::size_t ui = static_cast<std::size_t>(i);
            BfpFill(given[i], chain[ui], i + 1, nullptr, false);
            items.items.push_back(&given[i]);
            BfpFill(typed[i], chain[ui], i + 1, i > 0 ? &typed[i - 1] : nullptr, true);
        }
        for (int i = 1; i < 3; ++i) {
            SCOPED_TRACE(QStringLiteral("item %1").arg(i + 1).toStdString());
            test::ShippedCatalogueBeam steel("305x165x40 UB", chain[static_cast<std::size_t>(i)].span);
            steel.calc->Data->CantR1EffLXP = QStringLiteral("0.8L");
            steel.calc->Data->CantR2EffLXP = QStringLiteral("0.8L");
            TBeamLoadList& g = given[i];
            TBeamLoadList& t = typed[i];
            for (int k = 0; k < g.Count(); ++k)
                ASSERT_FALSE(g.Load(k)->IsInvalid()) << qPrintable(g.Load(k)->InvalidReason());
            const auto same = [](double a, double b, const char* what) {
                EXPECT_NEAR(a, b, 1e-7 * (1 + std::fabs(b))) << what;
            };
            same(g.SpanDefLive(), t.SpanDefLive(), "span LL deflection");
            same(g.SpanDefTotal(), t.SpanDefTotal(), "span total deflection");
            same(g.RHCantDefLive(), t.RHCantDefLive(), "RH tip LL deflection");
            same(g.LHCantDefLive(), t.LHCantDefLive(), "LH tip LL deflection");
            for (int r : {1, 2}) {
                same(g.UnfLivePart(r, true), t.UnfLivePart(r, true), "live part pushing down");
                same(g.UnfLivePart(r, false), t.UnfLivePart(r, false), "live part lifting");
                for (const EnvelopeSide side : {EnvelopeSide::Max, EnvelopeSide::Min})
                    for (const ReactionLoads w :
                         {ReactionLoads::All, ReactionLoads::Dead, ReactionLoads::Imposed})
                        same(g.ReactionEnvelope(r, side, nullptr, w), t.ReactionEnvelope(r, side, nullptr, w),
                             "factored reaction");
            }
            // Unfactored, the reactions as given: parts that cancel give nothing.
            same(g.SpanDefDead(), t.SpanDefDead(), "span DL deflection");
            same(g.RHCantDefDead(), t.RHCantDefDead(), "RH tip DL deflection");
            same(g.LHCantDefDead(), t.LHCantDefDead(), "LH tip DL deflection");
            same(g.R1UnfAllDeadLoads(), t.R1UnfAllDeadLoads(), "unfactored dead R1");
            same(g.R2UnfAllDeadLoads(), t.R2UnfAllDeadLoads(), "unfactored dead R2");
            same(g.R1UnfAllLiveLoads(), t.R1UnfAllLiveLoads(), "unfactored imposed R1");
            same(g.R2UnfAllLiveLoads(), t.R2UnfAllLiveLoads(), "unfactored imposed R2");
            same(g.R1UnfAllLoads(), t.R1UnfAllLoads(), "unfactored R1, all loads");
            same(g.R2UnfAllLoads(), t.R2UnfAllLoads(), "unfactored R2, all loads");
            same(g.ReactR1(eqNoFactor), t.ReactR1(eqNoFactor), "unfactored R1");
            same(g.ReactR2(eqNoFactorAllLoads), t.ReactR2(eqNoFactorAllLoads), "unfactored R2");
            same(g.TotLoad(eqNoFactorAllLoads), t.TotLoad(eqNoFactorAllLoads), "unfactored total load");
            same(g.SpanMaxBMunf().LdValue, t.SpanMaxBMunf().LdValue, "unfactored span moment");
            same(g.RootBMRHCant(eqNoFactor), t.RootBMRHCant(eqNoFactor), "unfactored RH root moment");
            same(g.RootSFLHCant(eqNoFactor), t.RootSFLHCant(eqNoFactor), "unfactored LH root shear");
            for (const double x : {-0.5, 0.3 * g.Span(), 0.5 * g.Span(), g.Span() + 0.5})
                same(g.BMat(x, loAll, kAllDurs, eqNoFactor), t.BMat(x, loAll, kAllDurs, eqNoFactor),
                     "unfactored moment");
            same(g.SpanMaxBM().LdValue, t.SpanMaxBM().LdValue, "span sagging moment");
            same(g.SpanMaxHogBM().LdValue, t.SpanMaxHogBM().LdValue, "span hogging moment");
            // The patterns are named alike, part by part.
            TLoadPattern pg, pt;
            g.ReactionEnvelope(1, EnvelopeSide::Max, &pg);
            t.ReactionEnvelope(1, EnvelopeSide::Max, &pt);
            EXPECT_EQ(PatternText(g, pg), PatternText(t, pt));
            g.ReactionEnvelope(2, EnvelopeSide::Min, &pg);
            t.ReactionEnvelope(2, EnvelopeSide::Min, &pt);
            EXPECT_EQ(PatternText(g, pg), PatternText(t, pt));
            // Every check of a steel beam alike, line for line: moments and their patterns, shear,
            // buckling of the span and cantilevers, web, deflections at mid-span and at the tips.
            const auto checked = [&steel](TBeamLoadList& l) {
                steel.calc->Loads = &l;
                steel.calc->AutoSelect();
                return std::make_pair(steel.plain(), steel.calc->FailModes);
            };
            const auto [gLines, gModes] = checked(g);
            const auto [tLines, tModes] = checked(t);
            EXPECT_GT(gLines.size(), 20);
            EXPECT_EQ(gLines, tLines);
            EXPECT_TRUE(gModes == tModes);
            steel.calc->Loads = &steel.loads;
        }
    }
}

struct TraceRow {
    double down, up; // the parts as the item works them, unfactored kN
    double wantDown, wantUp, wantGiven;
    const char* what;
};

// A part within the rounding of its own reaction (below half its last printed digit, 0.005 kN) is
// none, for a dead and an imposed reaction alike: exactly zero, a trace, just beyond; a pushing
// trace beside a lifting part; and a reaction of nothing but traces, which is none itself.
TEST(BroughtForwardParts, PartWithinTheRoundingOfItsReactionIsNone)
{
    const TraceRow rows[] = {
        {10, 0, 10, 0, 10, "lifting part exactly zero"},
        {10, -1e-7, 10, 0, 10 - 1e-7, "lifting part a trace of the working"},
        {10, -0.0049, 10, 0, 10 - 0.0049, "lifting part just under half the last digit"},
        {10, -0.0051, 10, -0.0051, 9.9949, "lifting part just beyond: a load"},
        {0.004, -10, 0, -10, -9.996, "pushing part a trace beside a lifting part"},
        {0.003, -0.001, 0, 0, 0, "nothing but traces"},
    };
    for (const bool dead : {true, false}) {
        const double hi = dead ? 1.4 : 1.6, lo = dead ? 1.0 : 0.0;
        for (const TraceRow& r : rows) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2").arg(dead ? "dead" : "imposed", QLatin1String(r.what)).toStdString());
            const BroughtForwardFactors f = BroughtForwardFactorsOf(r.down + r.up, hi * r.down + lo * r.up,
                                                                    lo * r.down + hi * r.up, hi, lo);
            // A part dropped is none exactly; the other is the reaction's to within the trace.
            if (r.wantDown == 0.0) {
                EXPECT_EQ(f.down, 0.0);
            } else {
                EXPECT_NEAR(f.down, r.wantDown, 0.005);
            }
            if (r.wantUp == 0.0) {
                EXPECT_EQ(f.up, 0.0);
            } else {
                EXPECT_NEAR(f.up, r.wantUp, 0.005);
            }
            EXPECT_NEAR(f.given, r.wantGiven, 1e-12);
            EXPECT_NEAR(f.value * f.givenShare(), r.wantGiven, 1e-9);
            // Where a part is none the least value never lifts, nor does the greatest push.
            if (r.wantUp == 0.0) {
                EXPECT_GE(f.least, 0.0);
            }
            if (r.wantDown == 0.0) {
                EXPECT_LE(f.greatest, 0.0);
            }
            if (r.wantUp == 0.0 && r.wantDown == 0.0) {
                EXPECT_EQ(f.greatest, 0.0);
                EXPECT_EQ(f.least, 0.0);
                EXPECT_FALSE(f.special());
            }
            // Never less than the parts the reaction has give, to within the trace dropped.
            EXPECT_GE(f.greatest, hi * r.wantDown + lo * r.wantUp - hi * 0.005);
            EXPECT_LE(f.least, lo * r.wantDown + hi * r.wantUp + hi * 0.005);
        }
    }
}

// The one account of a reaction's parts, whatever its net: exactly 0, a trace of rounding, small or
// not. The parts come back from the item's factored values; the value the load is analysed at times
// its factors gives those factored values, times givenShare() the reaction as given; the factors
// stay finite however small the net (a net of 1e-300 beside parts of 30 kN must not make them
// infinite).
TEST(BroughtForwardParts, PartsWhateverTheNet)
{
    for (const bool dead : {true, false}) {
        const double hi = dead ? 1.4 : 1.6, lo = dead ? 1.0 : 0.0;
        for (const double net : {0.0, 1e-300, 1e-13, -1e-13, 1e-6, -0.5, 12.0}) {
            SCOPED_TRACE(QStringLiteral("%1 net %2").arg(dead ? "dead" : "imposed").arg(net).toStdString());
            const double down = 30.0, up = net - 30.0, given = down + up;
            const BroughtForwardFactors f =
                BroughtForwardFactorsOf(given, hi * down + lo * up, lo * down + hi * up, hi, lo);
            EXPECT_NEAR(f.down, down, 1e-9);
            EXPECT_NEAR(f.up, up, 1e-9);
            EXPECT_TRUE(std::isfinite(f.hi) && std::isfinite(f.lo) && std::fabs(f.hi) < 1e12 &&
                        std::fabs(f.lo) < 1e12)
                << f.lo << " " << f.hi;
            // (For a negative value the greater factor gives the least value.)
            EXPECT_NEAR(std::max(f.value * f.hi, f.value * f.lo), f.greatest, 1e-9);
            EXPECT_NEAR(std::min(f.value * f.hi, f.value * f.lo), f.least, 1e-9);
            EXPECT_NEAR(f.value * f.givenShare(), given, 1e-12);
            if (given == 0.0) {
                EXPECT_EQ(f.value * f.givenShare(), 0.0);
            }
        }
    }
}

// Every "factored as item N takes it" working gives its result from its figures as printed, within
// their rounding: each part anywhere within half a unit of its last digit (the factors are exact),
// times its factor, reaches the printed result to within half a unit of its last digit. A sweep of
// dead reactions with a part that lifts, at 2 to 8 decimals (a column prints its loads with up to 7).
TEST(BroughtForwardParts, FactoredAsItemTakesItWorkingsFollowWithinTheirRounding)
{
    static const QRegularExpression working(
        QStringLiteral("(-?[0-9.]+ x [0-9.]+(?: [-+] [0-9.]+ x [0-9.]+)*) = (-?[0-9.]+) kN"));
    static const QRegularExpression term(QStringLiteral("([-+]?) ?([0-9.]+) x ([0-9.]+)"));
    const auto check = [](const QString& note, int decimals) {
        int n = 0;
        for (auto m = working.globalMatch(note); m.hasNext(); ++n) {
            const auto w = m.next();
            const double half = 0.5 * std::pow(10.0, -decimals);
            double sum = 0, slack = half;
            for (auto t = term.globalMatch(w.captured(1)); t.hasNext();) {
                const auto tm = t.next();
                const double factor = tm.captured(2).toDouble();
                const double v = factor * tm.captured(3).toDouble();
                sum += tm.captured(1) == QStringLiteral("-") ? -v : v;
                slack += half * factor;
            }
            EXPECT_LE(std::fabs(sum - w.captured(2).toDouble()), slack * (1 + 1e-9)) << qPrintable(note);
        }
        EXPECT_GT(n, 0) << qPrintable(note);
    };
    // The case by hand: 1.4 x 12.636532851 - 1.0 x 0.022332749 = 17.6688132424, printed at 7
    // decimals from the parts at 7 decimals: 12.6365329 and 0.0223327 give 17.66881336, within the
    // 1.7e-7 the rounding of the two parts and the result allows.
    {
        const double down = 12.636532851, up = -0.022332749;
        const QString note =
            BroughtForwardFactoredNote(QStringLiteral("#1R1D"), down + up, 1.4 * down + up, 7);
        EXPECT_TRUE(note.contains(QStringLiteral("1.4 x 12.6365329 - 1.0 x 0.0223327 = 17.6688132 kN")))
            << qPrintable(note);
        check(note, 7);
    }
    std::mt19937 rng(1080);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 400; ++i) {
        const double down = 0.5 + 200 * u(rng), up = -(0.001 + 60 * u(rng) * u(rng));
        const int decimals = 2 + i % 7;
        const QString ref = QStringLiteral("#1R2D");
        check(BroughtForwardFactoredNote(ref, down + up, 1.4 * down + up, decimals), decimals);
        const BroughtForwardFactors f =
            BroughtForwardFactorsOf(down + up, 1.4 * down + up, down + 1.4 * up, 1.4, 1.0);
        check(BroughtForwardRangeNote(ref, f, decimals), decimals);
        const BroughtForwardFactors l = BroughtForwardFactorsOf(down + up, 1.6 * down, 1.6 * up, 1.6, 0.0);
        check(BroughtForwardRangeNote(QStringLiteral("#1R2L"), l, decimals), decimals);
    }
}

} // namespace
} // namespace vt
