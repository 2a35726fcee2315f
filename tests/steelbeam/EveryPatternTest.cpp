// Every check of a steel beam against every load pattern, by brute force: each part of each load
// (left-hand cantilever, span, right-hand cantilever) at its lesser or greater factor (BS 5950-1:2000
// 2.4.1, Table 2: dead x1.0 or x1.4, imposed x0 or x1.6), every combination, the moments and shears
// of each pattern taken where they act. What the beam checks must be at or above each pattern's own
// demand: each buckling segment's mLT.Mx (4.3.6.2, Table 18), each cantilever's moment, the moment
// with its coexisting shear (4.2.5.3), and the deflection under imposed load either way (Table 8).

#include "EveryLoadPattern.h"
#include "ShippedBeamFixture.h"

#include "loads/LoadPatterns.h"
#include "loads/LoadReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{
namespace
{

// Every pattern of the list (2^n for n parts that act), with no more parts than a brute-force
// search can take.
std::vector<TLoadPattern> everyLoadPattern(TBeamLoadList& L)
{
    std::vector<TLoadPattern> out = test::EveryLoadPattern(L);
    EXPECT_LE(out.size(), std::size_t{1} << 14) << "too many parts for a brute-force search";
    return out;
}

// Places from a to b: both ends, a fine grid and each place given (load points), each a hair
// either side too.
std::vector<double> placesBetween(double a, double b, const std::vector<double>& given)
{
    std::vector<double> xs;
    constexpr int kSteps = 240;
    for (int i = 0; i <= kSteps; ++i)
        xs.push_back(a + (b - a) * i / kSteps);
    for (double x : given)
        for (double d : {-1e-7, 0.0, 1e-7})
            if (x + d >= a && x + d <= b)
                xs.push_back(x + d);
    return xs;
}

// The greatest mLT.Mx of a segment [a, b] over every pattern (Table 18 with the moments taken as
// positive, at least 0.44; 1.0 for destabilising loads), and the greatest moment in it.
struct SegmentDemand {
    double mltMx = 0, mx = 0;
};
SegmentDemand bruteSegment(TBeamLoadList& L, const std::vector<TLoadPattern>& patterns, double a, double b,
                           const std::vector<double>& points, bool destabilising)
{
    SegmentDemand d;
    const std::vector<double> xs = placesBetween(a, b, points);
    const double h = (b - a) / 4.0;
    for (const TLoadPattern& p : patterns) {
        double mx = 0;
        for (double x : xs)
            mx = std::max(mx, std::fabs(L.BMatUnder(x, p)));
        if (mx == 0)
            continue;
        const double m2 = std::fabs(L.BMatUnder(a + h, p)), m3 = std::fabs(L.BMatUnder(a + 2 * h, p)),
                     m4 = std::fabs(L.BMatUnder(a + 3 * h, p));
        const double mlt =
            destabilising ? 1.0 : std::max(0.44, 0.2 + (0.15 * m2 + 0.5 * m3 + 0.15 * m4) / mx);
        d.mltMx = std::max(d.mltMx, mlt * mx);
        d.mx = std::max(d.mx, mx);
    }
    return d;
}

// BS 5950-1 4.2.5.3 and Annex H.3 for a plastic or compact I-section: Mc = py Sx (not above
// 1.2 py Zx), and where Fv > 0.6 Pv, Mv = py (Sx - rho Sv), rho = (2 Fv/Pv - 1)^2, Sv = t D^2/4.
double bruteMv(const TStlSection& s, int py, double fv)
{
    const double t = s.WebT, D = s.Depth, Sx = s.SMajor, Zx = s.ZMajor;
    const double pv = 0.6 * py * t * D / 1000.0;
    const double mc = std::min(py * Sx, 1.2 * py * Zx) / 1000.0;
    if (!(fv > 0.6 * pv))
        return mc;
    if (fv >= pv)
        return 0.0;
    const double rho = std::pow(2.0 * fv / pv - 1.0, 2.0);
    const double sv = t * D * D / 4000.0;
    return std::min(mc, std::min(py * (Sx - rho * sv), 1.2 * py * (Zx - rho * sv / 1.5)) / 1000.0);
}

// The greatest M/Mv over every pattern and every place of the member (both sides of each support and
// load point).
double bruteMomentShear(TBeamLoadList& L, const std::vector<TLoadPattern>& patterns, const TStlSection& s,
                        int py, const std::vector<double>& points)
{
    const std::vector<double> xs = placesBetween(-L.LHCantLen(), L.Span() + L.RHCantLen(), points);
    double worst = 0;
    for (const TLoadPattern& p : patterns)
        for (double x : xs) {
            const double mv = bruteMv(s, py, std::fabs(L.SFatUnder(x, p)));
            worst = std::max(worst, std::fabs(L.BMatUnder(x, p)) / mv);
        }
    return worst;
}

struct BeamCase {
    const char* name; // the beam
    const char* section;
    double span;
    std::vector<TBeamLoadRec> loads;
    std::vector<const char*> restraints; // span restraints, m from R1
    bool destabilising = false;
    std::vector<double> points; // the load points and part ends
};

// Hand-made beams with both cantilevers, imposed loads acting up and down, restraints at odd places.
std::vector<BeamCase> everyPatternBeams()
{
    using test::LoadRec;
    // Both cantilevers, imposed uplift on the span and the right cantilever: checked with its loads
    // stabilising and destabilising.
    const std::vector<TBeamLoadRec> uplift{
        LoadRec('R', duDead, "6", "-1.5", "7.8"), LoadRec('P', duLive, "25", "-1.5"),
        LoadRec('P', duLive, "60", "2.2"),        LoadRec('U', duLive, "-7"),
        LoadRec('R', duLive, "-9", "6", "7.8"),   LoadRec('P', duDead, "30", "4.7")};
    const std::vector<const char*> upliftRestraints{"0.7", "3.3", "4.1"};
    const std::vector<double> upliftPoints{-1.5, 0, 2.2, 4.7, 6, 7.8};
    // An imposed load on the right cantilever from 60 kN/m down at its root to 60 kN/m up at its tip:
    // its moment and shear along the cantilever are greatest away from the root.
    TBeamLoadRec turning = LoadRec('V', duLive, "60", "5", "7.5");
    turning.Ld2XP = QStringLiteral("-60");
    return {
        {"the 10 m beam with a loaded right cantilever (hogs the segment next to it)",
         "406x140x39 UB",
         10,
         {LoadRec('P', duDead, "70", "2"), LoadRec('U', duDead, "1.12"),
          LoadRec('R', duDead, "14.7", "10", "12.6"), LoadRec('P', duLive, "14.7", "12.6")},
         {"1", "2", "3", "4", "5"},
         false,
         {2, 10, 12.6}},
        {"both cantilevers, imposed uplift on the span and the right cantilever, restraints at 0.7, 3.3, 4.1 "
         "m",
         "356x171x45 UB", 6, uplift, upliftRestraints, false, upliftPoints},
        {"the same, loads destabilising", "356x171x45 UB", 6, uplift, upliftRestraints, true, upliftPoints},
        {"an imposed load whose intensity changes sign along the right cantilever",
         "254x146x31 UB",
         5,
         {LoadRec('U', duDead, "8"), LoadRec('P', duDead, "40", "2.5"), turning},
         {"2.5"},
         false,
         {2.5, 5, 6.25, 7.5}},
        {"long cantilevers both sides of a short span, no restraint in the span",
         "457x191x67 UB",
         3,
         {LoadRec('R', duDead, "4", "-2.5", "5.5"), LoadRec('P', duLive, "40", "-2.5"),
          LoadRec('P', duLive, "35", "5.5"), LoadRec('P', duLive, "50", "1.2")},
         {},
         false,
         {-2.5, 0, 1.2, 3, 5.5}},
    };
}

TEST(EveryPatternTest, EachSegmentAndCantileverHoldsUnderEveryPattern)
{
    for (const BeamCase& c : everyPatternBeams()) {
        SCOPED_TRACE(c.name);
        test::ShippedCatalogueBeam b(c.section, c.span);
        for (const TBeamLoadRec& r : c.loads)
            b.loads.AddLoad(r);
        b.loads.RedoAll();
        b.calc->Data->RestCond = c.restraints.empty() ? srcNone : srcSome;
        b.calc->Data->RestXP = {};
        for (std::size_t i = 0; i < c.restraints.size(); ++i)
            b.calc->Data->RestXP[i + 1] = QString::fromLatin1(c.restraints[i]);
        b.calc->Data->Destab = c.destabilising;
        b.calc->Data->CantR1EffLXP = QStringLiteral("0.8L");
        b.calc->Data->CantR2EffLXP = QStringLiteral("0.8L");
        b.calc->AutoSelect();
        const std::vector<TLoadPattern> patterns = everyLoadPattern(b.loads);
        ASSERT_EQ(b.calc->SegCt, static_cast<int>(c.restraints.size()) + 1);
        for (int s = 1; s <= b.calc->SegCt; ++s) {
            const auto k = static_cast<std::size_t>(s);
            const double a = b.calc->Restraint[k - 1], e = b.calc->Restraint[k];
            SCOPED_TRACE(QStringLiteral("segment %1-%2").arg(a).arg(e).toStdString());
            const SegmentDemand d = bruteSegment(b.loads, patterns, a, e, c.points, c.destabilising);
            const double used = static_cast<double>(b.calc->mLT[k]) * std::fabs(b.calc->SegMaxBMd[k]);
            EXPECT_GE(used, d.mltMx * (1 - 1e-4));
        }
        for (const bool left : {true, false}) {
            if (!(left ? b.loads.IsLHCantBeam() : b.loads.IsRHCantBeam()))
                continue;
            const double a = left ? -b.loads.LHCantLen() : b.loads.Span();
            const double e = left ? 0.0 : b.loads.Span() + b.loads.RHCantLen();
            const SegmentDemand d = bruteSegment(b.loads, patterns, a, e, c.points, true);
            EXPECT_GE(std::fabs(CantRoot(b.loads, left).moment), d.mx * (1 - 1e-6)) << (left ? "R1" : "R2");
        }
    }
}

// The moment capacity reduced for coexisting shear (4.2.5.3) wherever both act: a beam passes only
// where no pattern at any place gives M > Mv(Fv).
TEST(EveryPatternTest, MomentWithCoexistingShearHoldsUnderEveryPattern)
{
    for (const BeamCase& c : everyPatternBeams()) {
        SCOPED_TRACE(c.name);
        test::ShippedCatalogueBeam b(c.section, c.span);
        for (const TBeamLoadRec& r : c.loads)
            b.loads.AddLoad(r);
        b.loads.RedoAll();
        b.calc->Data->RestCond = srcFull;
        b.calc->AutoSelect();
        TStlSection& s = *b.calc->ThisStl();
        const double worst =
            bruteMomentShear(b.loads, everyLoadPattern(b.loads), s, s.GetPy(TStlGrade::S275), c.points);
        const bool fails = b.calc->FailModes.contains(fmBending) || b.calc->FailModes.contains(fmBendShear) ||
                           b.calc->FailModes.contains(fmShear);
        if (worst > 1.0) {
            EXPECT_TRUE(fails) << "M/Mv = " << worst;
        }
    }
}

// Places where the moment is less than its greatest but the shear beside it is high enough to
// reduce the capacity below it (4.2.5.3, H.3): each fails by hand. 305x165x40 UB S275 (t 6.0, D 303.4,
// Sx 623.08, Zx 560.49 cm3; py 275): Pv = 0.6 x 275 x 6.0 x 303.4/1000 = 300.37 kN, 0.6Pv = 180.22 kN,
// Mc = 275 x 623.08/1000 = 171.35 kNm (below 1.2 x 275 x 560.49/1000 = 184.96),
// Sv = 6.0 x 303.4^2/4000 = 138.08 cm3.
struct HighShearRow {
    const char* source; // the hand calculation
    std::vector<TBeamLoadRec> loads;
    double v, mv;     // the shear beside the place and Mv by hand
    const char* line; // the verdict line
};

TEST(EveryPatternTest, MomentWithHighShearAwayFromTheGreatestMomentFails)
{
    using test::LoadRec;
    const HighShearRow rows[] = {
        // Span 8 m: dead 16 kN/m, dead 140 kN at 7.6 m; right cantilever 1.5 m with dead 75 kN at its
        // tip. All at x1.4: M(R2) = -1.4 x 75 x 1.5 = -157.5 kNm; R1 = (1.4 x 16 x 8 x 4 + 1.4 x 140 x
        // 0.4 - 157.5)/8 = 79.71 kN, so beside R2 in the span V = 79.71 - 179.2 - 196 = -295.49 kN.
        // rho = (2 x 295.49/300.37 - 1)^2 = 0.9361, Mv = 275 x (623.08 - 0.9361 x 138.08)/1000 =
        // 135.80 kNm < 157.5: fails by 16 %. The span's greatest sagging moment (cantilever at x1.0)
        // is 162.56 kNm where the shear is 0, and the cantilever's root shear 1.4 x 75 = 105 kN is
        // below 0.6Pv: neither shows it.
        {"hogging at R2 with the span's shear beside it",
         {LoadRec('U', duDead, "16"), LoadRec('P', duDead, "140", "7.6"), LoadRec('P', duDead, "75", "9.5")},
         295.49,
         135.80,
         "Moment at R2 = 158 kNm > Mc reduced to allow for shear = 136 kNm FAIL"},
        // Span 8 m: dead 193 kN at 0.6 m and at 7.4 m, dead 0.5 kN/m. x1.4: R1 = 270.2 + 2.8 = 273.0 kN;
        // at 0.6 m V = 273.0 - 0.42 = 272.58 kN, M = 273.0 x 0.6 - 0.7 x 0.6^2/2 = 163.67 kNm;
        // rho = (2 x 272.58/300.37 - 1)^2 = 0.6642, Mv = 275 x (623.08 - 0.6642 x 138.08)/1000 =
        // 146.13 kNm < 163.67: fails by 12 %. The greatest moment, 167.72 kNm at mid-span where the
        // shear is 0, is within Mc.
        {"a heavy point load near R1",
         {LoadRec('P', duDead, "193", "0.6"), LoadRec('P', duDead, "193", "7.4"),
          LoadRec('U', duDead, "0.5")},
         272.58,
         146.13,
         "Moment at 0.60 m. from R1 = 164 kNm > Mc reduced to allow for shear = 146 kNm FAIL"},
    };
    for (const HighShearRow& r : rows) {
        SCOPED_TRACE(r.source);
        test::ShippedCatalogueBeam b("305x165x40 UB", 8);
        for (const TBeamLoadRec& l : r.loads)
            b.loads.AddLoad(l);
        b.loads.RedoAll();
        b.calc->Data->RestCond = srcFull;
        b.calc->Data->CantR2EffLXP = QStringLiteral("0");
        b.calc->AutoSelect();
        TStlSection& s = *b.calc->ThisStl();
        EXPECT_NEAR(b.calc->Pv(), 300.37, 0.01);
        EXPECT_NEAR(bruteMv(s, 275, r.v), r.mv, 0.01);
        // Each passes the checks at its greatest moment and shear...
        EXPECT_FALSE(b.calc->FailModes.contains(fmShear));
        EXPECT_FALSE(b.calc->FailModes.contains(fmBending));
        // ...and fails where the moment meets the high shear.
        EXPECT_TRUE(b.calc->FailModes.contains(fmBendShear));
        EXPECT_EQ(b.lineStarting(QStringLiteral("Moment at")), QString::fromLatin1(r.line))
            << qPrintable(b.plain().join('\n'));
        // rho from the shear by hand, both figures in the line's format (whole kN above 100).
        const QString rho =
            QStringLiteral("[2(") + QString::number(r.v, 'f', 0) + QStringLiteral("/300) - 1]");
        EXPECT_TRUE(b.plain().join('\n').contains(rho)) << qPrintable(rho);
        EXPECT_GT(bruteMomentShear(b.loads, everyLoadPattern(b.loads), s, 275, {0.6, 7.4, 7.6, 8, 9.5}), 1.1);
    }
}

// Where bending already fails, a place whose shear exceeds 0.6Pv and whose moment exceeds the
// reduced capacity Mv there fails in its own right: its "Moment with high shear" block is printed and
// "Member fails" names it, though its M/Mv is below the failing M/Mc. (Regression: only a place worse
// than the bending check was told, so such a place was neither printed nor named.)
// 6 m 254x102x25 UB S275, full restraint, dead 10 kN/m and a dead 100 kN point load at 0.5 m. All at
// x1.4: R1 = 140 x 5.5/6 + 14 x 3 = 170.33 kN; just left of the load V = 170.33 - 14 x 0.5 = 163.33 kN
// > 0.6Pv = 0.6 x 254.63 = 152.78 kN (Pv = 0.6 x 275 x 6.0 x 257.2/1000), M = 170.33 x 0.5 - 14 x
// 0.5^2/2 = 83.42 kNm; rho = (2 x 163.33/254.63 - 1)^2 = 0.0800, Sv = 6.0 x 257.2^2/4000 = 99.23 cm3,
// Mv = 275 x (305.53 - 0.0800 x 99.23)/1000 = 81.84 kNm < 83.42: fails (1.02). The greatest moment,
// 83.42 + 23.33^2/(2 x 14) = 102.86 kNm at 2.17 m where the shear is 0, exceeds Mc = 275 x
// 305.53/1000 = 84.02 kNm (1.22).
TEST(EveryPatternTest, AFailingPlaceWithHighShearIsToldWhereBendingFailsAlready)
{
    using test::LoadRec;
    test::ShippedCatalogueBeam b("254x102x25 UB", 6);
    b.loads.AddLoad(LoadRec('U', duDead, "10"));
    b.loads.AddLoad(LoadRec('P', duDead, "100", "0.5"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcFull;
    b.calc->AutoSelect();
    TStlSection& s = *b.calc->ThisStl();
    EXPECT_NEAR(b.calc->Pv(), 254.63, 0.01);
    EXPECT_NEAR(b.loads.SpanMaxBM().LdValue, 102.86, 0.01);
    EXPECT_NEAR(bruteMv(s, 275, 163.33), 81.84, 0.01);
    EXPECT_TRUE(b.calc->FailModes.contains(fmBending));
    EXPECT_TRUE(b.calc->FailModes.contains(fmBendShear));
    const QStringList lines = b.plain();
    EXPECT_TRUE(lines.contains(QStringLiteral("Moment with high shear"))) << qPrintable(lines.join('\n'));
    EXPECT_EQ(b.lineStarting(QStringLiteral("Moment at")),
              QStringLiteral(
                  "Moment at 0.50 m. from R1 = 83.4 kNm > Mc reduced to allow for shear = 81.8 kNm FAIL"))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(
        b.calc->FailMsg(0).contains(QStringLiteral("combined bending and shear"), Qt::CaseInsensitive))
        << qPrintable(b.calc->FailMsg(0));
}

// The deflection under imposed load where imposed loads act both ways (Table 8 limits it whichever
// way it goes): the loads that push the place down together, those that lift it together, never the
// one taken off the other. 305x165x40 UB: EI = 205,000 x 8,502.6 cm4 = 17,430.3 kNm2.
struct DeflectionRow {
    const char* source; // the hand calculation
    double span;
    std::vector<TBeamLoadRec> loads;
    const char* after;  // the line the deflection follows (the part's heading), or empty for the span
    const char* figure; // the deflection by hand, as printed
    bool fails;
};

TEST(EveryPatternTest, ImposedDeflectionEitherWayTakesTheLoadsThatActTogether)
{
    using test::LoadRec;
    const DeflectionRow rows[] = {
        // Span 6 m, imposed 20 kN/m down and imposed 16 kN/m up (wind): down alone 5 x 20 x 6^4/384 =
        // 337.5 kNm3, 19.36 mm > 6000/360 = 16.67 mm; up alone 270 kNm3, 15.49 mm. The two together
        // (3.87 mm) are no pattern of imposed load.
        {"span 6 m, imposed 20 kN/m down and 16 kN/m up",
         6,
         {LoadRec('U', duLive, "20"), LoadRec('U', duLive, "-16")},
         "",
         "= 19.4 mm",
         true},
        // Canopy: span 4 m, right cantilever 2 m; imposed 3 kN/m down on the cantilever and an imposed
        // uplift of 25 kN at its tip. Tip up: P a^2 (L + a)/3 = 25 x 2^2 x 6/3 = 200 kNm3, 11.47 mm >
        // 2000/180 = 11.11 mm; tip down: w a^3 (4L + 3a)/24 = 3 x 8 x 22/24 = 22 kNm3. Taken together,
        // 178 kNm3 (10.21 mm) would pass.
        {"cantilever 2 m, imposed 3 kN/m down and an imposed uplift of 25 kN at the tip",
         4,
         {LoadRec('U', duDead, "0.5"), LoadRec('R', duLive, "3", "4", "6"), LoadRec('P', duLive, "-25", "6")},
         "- Cantilever at R2 -",
         "= -11.5 mm",
         true},
        // Loads acting down only keep their rule: the span's own imposed load, 5 x 10 x 6^4/384 = 168.75
        // kNm3, 9.68 mm.
        {"span 6 m, imposed 10 kN/m down", 6, {LoadRec('U', duLive, "10")}, "", "= 9.7 mm", false},
    };
    for (const DeflectionRow& r : rows) {
        SCOPED_TRACE(r.source);
        test::ShippedCatalogueBeam b("305x165x40 UB", r.span);
        for (const TBeamLoadRec& l : r.loads)
            b.loads.AddLoad(l);
        b.loads.RedoAll();
        b.calc->Data->RestCond = srcFull;
        b.calc->Data->CantR2EffLXP = QStringLiteral("0");
        b.calc->AutoSelect();
        const QStringList lines = b.plain();
        qsizetype from = 0;
        if (*r.after)
            from = lines.indexOf(QString::fromLatin1(r.after));
        ASSERT_GE(from, 0);
        QString line;
        for (qsizetype i = from; i < lines.size() && line.isEmpty(); ++i)
            if (lines[i].startsWith(QStringLiteral("LL deflection")))
                line = lines[i];
        EXPECT_TRUE(line.contains(QString::fromLatin1(r.figure))) << qPrintable(lines.join('\n'));
        EXPECT_EQ(b.calc->FailModes.contains(*r.after ? fmCantDef : fmDeflection), r.fails);
    }
}

} // namespace
} // namespace vt
