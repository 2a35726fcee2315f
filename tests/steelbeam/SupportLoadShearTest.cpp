// A concentrated load standing at a support (a column over R1 or R2, a load at a cantilever's root)
// goes straight into that support: its reaction, the web bearing and buckling there and the bearing
// take it, and the web beside the support carries none of it. The greatest shear printed and
// checked is the greatest the web carries. Regression: a 200 kN point load at x = 0 printed
// "Maximum S.F. = 301.00 kN" and failed the section in shear, while the same load at x = L gave
// 21.00 kN.
//
// The program's shears are held against a brute-force envelope worked here by statics from the
// loads as typed: every load pattern (each load part at its lesser or greater factor of BS 5950-1
// Table 2: dead 1.0/1.4, imposed 0/1.6), the shear (the sum of the forces to the left of a place)
// on both sides of every load point and part end inside the web (the open span, the cantilevers
// beyond the supports), the reactions by moments about the other support.

#include "BeamChainItems.h"
#include "ShippedBeamFixture.h"

#include "loads/BeamLoadList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace vt
{
namespace
{

using test::LoadRec;

// A load as typed: a point load ('P', at `from`) or a uniform load over [from, thru] ('R').
struct SlsLoad {
    char typ;
    bool dead;
    double value; // kN or kN/m
    double from, thru;
};

struct SlsCase {
    const char* name;
    double span; // 0: a cantilever on its own, fixed at x = 0
    std::vector<SlsLoad> loads;
};

struct SlsEnvelope {
    double span = 0, lhCant = 0, rhCant = 0; // the greatest magnitudes of the web shear
    double atR1 = 0, atR2 = 0;               // just inside the span at each support
    double r1 = 0, r2 = 0;                   // the greatest reactions (a cantilever's root: r1)
};

void PrintTo(const SlsCase& c, std::ostream* os)
{
    *os << c.name;
}

QString SlsNum(double v)
{
    return QString::number(v, 'g', 12);
}

// The envelope of every pattern, by statics.
SlsEnvelope SlsWorkEnvelope(const SlsCase& c)
{
    const double L = c.span;
    const bool cantAlone = !(L > 0);
    // The load parts, split at the supports: {position or start, end, intensity or load, point?}.
    struct Part {
        bool point, dead;
        double a, b, w;
    };
    std::vector<Part> parts;
    double lo = 0, hi = cantAlone ? 0 : L;
    for (const SlsLoad& l : c.loads) {
        if (l.typ == 'P') {
            parts.push_back({true, l.dead, l.from, l.from, l.value});
            lo = std::min(lo, l.from);
            hi = std::max(hi, l.from);
            continue;
        }
        std::vector<double> cuts{l.from};
        for (double s : cantAlone ? std::vector<double>{} : std::vector<double>{0.0, L})
            if (s > l.from && s < l.thru)
                cuts.push_back(s);
        cuts.push_back(l.thru);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            parts.push_back({false, l.dead, cuts[i], cuts[i + 1], l.value});
        lo = std::min(lo, l.from);
        hi = std::max(hi, l.thru);
    }
    const auto total = [](const Part& p) { return p.point ? p.w : p.w * (p.b - p.a); };
    const auto centre = [](const Part& p) { return (p.a + p.b) / 2; };
    const auto leftOf = [&](const Part& p, double x) {
        if (p.point)
            return p.a < x ? p.w : 0.0;
        return p.w * std::clamp(x - p.a, 0.0, p.b - p.a);
    };
    // The places: both sides of every load point and part end, just inside the web.
    const double d = 1e-7;
    std::vector<double> xs;
    std::vector<double> ends{lo, hi, 0.0};
    if (!cantAlone)
        ends.push_back(L);
    for (const Part& p : parts)
        ends.insert(ends.end(), {p.a, p.b});
    for (double e : ends)
        xs.insert(xs.end(), {e - d, e + d});

    SlsEnvelope out;
    const std::size_t n = parts.size();
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        std::vector<double> f(n);
        for (std::size_t i = 0; i < n; ++i) {
            const bool greater = (mask >> i) & 1u;
            f[i] = parts[i].dead ? (greater ? 1.4 : 1.0) : (greater ? 1.6 : 0.0);
        }
        double r1 = 0, r2 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double W = f[i] * total(parts[i]);
            if (cantAlone) {
                r1 += W;
            } else {
                r1 += W * (L - centre(parts[i])) / L;
                r2 += W * centre(parts[i]) / L;
            }
        }
        out.r1 = std::max(out.r1, r1);
        out.r2 = std::max(out.r2, r2);
        // The shear at x: the forces to its left, the reactions up and the loads down.
        const auto shear = [&](double x) {
            double v = 0;
            if (!cantAlone && x > 0)
                v += r1;
            if (!cantAlone && x > L)
                v += r2;
            if (cantAlone)
                v += r1; // the root at 0, left of every place of the cantilever
            for (std::size_t i = 0; i < n; ++i)
                v -= f[i] * leftOf(parts[i], x);
            return v;
        };
        for (double x : xs) {
            const double v = std::fabs(shear(x));
            if (cantAlone) {
                if (x > 0 && x < hi)
                    out.rhCant = std::max(out.rhCant, v);
            } else if (x > lo && x < 0) {
                out.lhCant = std::max(out.lhCant, v);
            } else if (x > 0 && x < L) {
                out.span = std::max(out.span, v);
            } else if (x > L && x < hi) {
                out.rhCant = std::max(out.rhCant, v);
            }
        }
        if (!cantAlone) {
            out.atR1 = std::max(out.atR1, std::fabs(shear(d)));
            out.atR2 = std::max(out.atR2, std::fabs(shear(L - d)));
        }
    }
    return out;
}

void SlsAddTyped(TBeamLoadList& list, const SlsCase& c)
{
    list.SetOwnerId(1);
    list.SetSpan(c.span);
    for (const SlsLoad& l : c.loads)
        list.AddLoad(LoadRec(l.typ, l.dead ? duDead : duLive, SlsNum(l.value), SlsNum(l.from),
                             l.typ == 'P' ? QString() : SlsNum(l.thru)));
    list.RedoAll();
}

// Point loads at each support, at a cantilever's root and a millimetre inside, on simple beams,
// beams with cantilevers and cantilevers alone; loads acting up among them. Each beside its twin a
// millimetre inside, whose web does carry the load.
const std::vector<SlsCase>& SlsCases()
{
    static const std::vector<SlsCase> cases = {
        {"column over R1", 6, {{'R', true, 5, 0, 6}, {'P', true, 200, 0, 0}}},
        {"column over R2", 6, {{'R', true, 5, 0, 6}, {'P', true, 200, 6, 6}}},
        {"column 1 mm inside R1", 6, {{'R', true, 5, 0, 6}, {'P', true, 200, 0.001, 0}}},
        {"column 1 mm inside R2", 6, {{'R', true, 5, 0, 6}, {'P', true, 200, 5.999, 0}}},
        {"both supports, dead and imposed",
         5,
         {{'R', true, 4, 0, 5},
          {'R', false, 3, 0, 5},
          {'P', true, 50, 0, 0},
          {'P', false, 30, 5, 0},
          {'P', false, 20, 2, 0}}},
        {"imposed load acting up over R1",
         5,
         {{'R', true, 4, 0, 5}, {'P', false, -20, 0, 0}, {'P', true, 15, 3, 0}}},
        {"LH cantilever: load at its root R1",
         5,
         {{'R', true, 6, -1.5, 5}, {'P', false, 40, 0, 0}, {'P', true, 25, -1.5, 0}}},
        {"LH cantilever: load 1 mm inside its root",
         5,
         {{'R', true, 6, -1.5, 5}, {'P', false, 40, -0.001, 0}, {'P', true, 25, -1.5, 0}}},
        {"RH cantilever: load at its root R2",
         4,
         {{'R', true, 5, 0, 4}, {'R', false, 3, 4, 5.5}, {'P', true, 60, 4, 0}, {'P', false, 10, 5.5, 0}}},
        {"RH cantilever: load 1 mm inside its root",
         4,
         {{'R', true, 5, 0, 4},
          {'R', false, 3, 4, 5.5},
          {'P', true, 60, 4.001, 0},
          {'P', false, 10, 5.5, 0}}},
        {"both cantilevers, loads at both roots",
         6,
         {{'R', true, 3, -1, 7.2},
          {'P', true, 35, 0, 0},
          {'P', false, 45, 6, 0},
          {'P', false, 12, -1, 0},
          {'P', true, 8, 7.2, 0}}},
        {"cantilever alone: load at its root",
         0,
         {{'R', true, 4, 0, 2}, {'P', true, 30, 0, 0}, {'P', false, 10, 2, 0}}},
        {"cantilever alone: load 1 mm from its root",
         0,
         {{'R', true, 4, 0, 2}, {'P', true, 30, 0.001, 0}, {'P', false, 10, 2, 0}}},
    };
    return cases;
}

class SupportLoadShear : public ::testing::TestWithParam<SlsCase>
{
protected:
    test::RecordingPrompts prompts;
};

TEST_P(SupportLoadShear, WebShearIsTheBruteForceEnvelopeAndTheReactionTakesTheLoad)
{
    const SlsCase& c = GetParam();
    TBeamLoadList list;
    SlsAddTyped(list, c);
    const SlsEnvelope e = SlsWorkEnvelope(c);
    const double tol = 1e-4;
    if (list.IsCantOnly()) {
        EXPECT_NEAR(std::fabs(list.RHCantMaxSF().LdValue), e.rhCant, tol);
        EXPECT_NEAR(std::fabs(list.RootSFRHCant(eqFactored)), e.rhCant, tol);
        EXPECT_NEAR(list.ReactR1(eqFactored), e.r1, tol);
        return;
    }
    EXPECT_NEAR(std::fabs(list.SpanMaxSF(loMax).LdValue), e.span, tol);
    // The shear at each support as every check and the diagram take it: the web's, just inside.
    EXPECT_NEAR(std::fabs(list.SFat(0.0)), e.atR1, tol);
    EXPECT_NEAR(std::fabs(list.SFat(c.span)), e.atR2, tol);
    if (list.IsLHCantBeam()) {
        EXPECT_NEAR(std::fabs(list.LHCantMaxSF().LdValue), e.lhCant, tol);
    }
    if (list.IsRHCantBeam()) {
        EXPECT_NEAR(std::fabs(list.RHCantMaxSF().LdValue), e.rhCant, tol);
    }
    EXPECT_NEAR(list.R1FactMax(), e.r1, tol);
    EXPECT_NEAR(list.R2FactMax(), e.r2, tol);
}

INSTANTIATE_TEST_SUITE_P(PointLoads, SupportLoadShear, ::testing::ValuesIn(SlsCases()),
                         [](const ::testing::TestParamInfo<SlsCase>& info) {
                             QString n = QString::fromLatin1(info.param.name);
                             for (QChar& ch : n)
                                 if (!ch.isLetterOrNumber())
                                     ch = QLatin1Char('_');
                             return n.toStdString();
                         });

// The hand case, on the steel sheet: a 6 m 254x102x25 UB, 5 kN/m dead and a 200 kN dead
// point load over a support (a column standing on it). By hand: the web carries the UDL only,
// V = 1.4 x 5 x 6/2 = 21.00 kN at either support, well within Pv = 0.6 x 275 x 6.0 x 257.2/1000 =
// 254.6 kN; the support takes R = 1.4 x (200 + 15) = 301.00 kN, which its web bearing and buckling
// check carries. The same at x = 0 and x = 6.
TEST(SupportLoadShearSheet, AColumnOverASupportLoadsItsReactionNotTheWeb)
{
    for (const char* at : {"0", "6"}) {
        SCOPED_TRACE(at);
        test::ShippedCatalogueBeam b("254x102x25 UB", 6);
        b.loads.AddLoad(LoadRec('U', duDead, "5"));
        b.loads.AddLoad(LoadRec('P', duDead, "200", QString::fromLatin1(at)));
        b.loads.RedoAll();
        b.calc->Data->RestCond = srcFull;
        b.calc->Data->WebCheckR1 = b.calc->Data->WebCheckR2 = true;
        b.calc->AutoSelect();
        EXPECT_NEAR(std::fabs(b.loads.SpanMaxSF(loMax).LdValue), 21.0, 1e-9);
        const bool atR1 = QString::fromLatin1(at) == QStringLiteral("0");
        EXPECT_NEAR(atR1 ? b.loads.R1FactMax() : b.loads.R2FactMax(), 301.0, 1e-9);
        EXPECT_NEAR(atR1 ? b.loads.R2FactMax() : b.loads.R1FactMax(), 21.0, 1e-9);
        EXPECT_FALSE(b.calc->FailModes.contains(fmShear));
        EXPECT_TRUE(b.lineStarting(QStringLiteral("Maximum S.F. ="))
                        .startsWith(QStringLiteral("Maximum S.F. = 21.0")))
            << qPrintable(b.lineStarting(QStringLiteral("Maximum S.F. =")));
        const QString web = b.lineStarting(QStringLiteral("Check unstiffened web capacities"));
        EXPECT_TRUE(web.contains(QStringLiteral("301.00 kN"))) << qPrintable(web);
        EXPECT_NEAR(b.calc->fQAShearCap, 254.6, 0.05);
    }
}

// A reaction brought forward over a support (a beam framing in above the column line) goes into
// the support like any point load: the web shear is the beam's without it, and the reaction it
// gives on takes it. Item 1: a 4 m span, 10 kN/m dead: R1 = R2 = 20 kN dead. Item 2: 5 m, 2 kN/m
// dead, item 1's R2 at x = 0. By hand the web of item 2 carries 1.4 x 2 x 5/2 = 7.00 kN; R1 =
// 1.4 x (20 + 5) = 35.00 kN, and the dead reaction it gives on is 25 kN.
TEST(SupportLoadShearSheet, AReactionBroughtForwardOverASupportLoadsThatSupport)
{
    test::RecordingPrompts prompts;
    test::BeamChainItems chain;
    TBeamLoadList giver, taker;
    giver.SetOwnerId(1);
    giver.SetSpan(4);
    giver.AddLoad(LoadRec('U', duDead, "10"));
    giver.RedoAll();
    chain.items = {&giver, &taker};
    taker.SetOwnerId(2);
    taker.SetSpan(5);
    taker.AddLoad(LoadRec('U', duDead, "2"));
    taker.AddLoad(LoadRec('P', duDead, "#1R2D", "0"));
    taker.RedoAll();
    EXPECT_NEAR(std::fabs(taker.SpanMaxSF(loMax).LdValue), 7.0, 1e-9);
    EXPECT_NEAR(taker.R1FactMax(), 35.0, 1e-9);
    EXPECT_NEAR(taker.R1UnfAllDeadLoads(), 25.0, 1e-9);
}

} // namespace
} // namespace vt
