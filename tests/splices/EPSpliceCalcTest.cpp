// The end-plate splice engineering against hand calculations from BS 5950-1:2000 (6.3; Tables 30,
// 32 and 34) and SCI P207 (Tables 2.4 to 2.6, modes 1 to 3 of 2.5).
//
// Sections (published dimensions): 305x165x40 UB D 303.4, B 165.0, t 6.0, T 10.2, Sx 623, Zx 560;
// 457x191x67 UB D 453.4, B 189.9, t 8.5, T 12.7; 406x140x39 UB D 398.0, B 141.8, t 6.4, T 8.6; all
// S275 with T <= 16 mm, so pyb = 275. Plates S275 (py 275 up to 16 mm, 265 to 40 mm; pbs 460).
// Bolt stress areas: M20 245, M24 353 mm2. The coefficient alpha of each case is the value of the
// curve fits of the P207 chart at its lambda1, lambda2 (hand-evaluated; the fit is tested with the
// row labels).

#include "splices/EPSpliceCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace vt::test
{
namespace
{

// 305x165x40 UB with a 310 x 165 x 15 plate, 3 pairs M20 8.8, g 90, p 50, rows 60 and 200; welds
// top 6 (T <= 12), bottom 8 (10.2/1.4 = 7.3), web 5 (6.0/1.4 = 4.3).
EPSpliceInput defaultSplice()
{
    EPSpliceInput in;
    in.D = 303.4f;
    in.B = 165.0f;
    in.t = 6.0f;
    in.T = 10.2f;
    in.pyb = 275;
    in.plateHt = 310;
    in.plateWid = 165;
    in.plateThk = 15;
    in.boltDiam = 20;
    in.hPitch = 90;
    in.vPitch = 50;
    in.pairs = 3;
    in.bolt1Down = 60;
    in.bolt2Down = 200;
    in.tfWeld = 6;
    in.bfWeld = 8;
    in.webWeld = 5;
    return in;
}

// The same splice with a 370 mm plate, 4 pairs, rows 70 and 190.
EPSpliceInput fourPairSplice()
{
    EPSpliceInput in = defaultSplice();
    in.plateHt = 370;
    in.pairs = 4;
    in.bolt1Down = 70;
    in.bolt2Down = 190;
    return in;
}

// 457x191x67 UB; 470 x 190 x 15 plate; 5 pairs M20 8.8, g 100, p 80; rows 55 and 125; welds top 8,
// bottom 10 (12.7/1.4 = 9.1), web 8 (8.5/1.4 = 6.1).
EPSpliceInput splice457()
{
    EPSpliceInput in;
    in.D = 453.4f;
    in.B = 189.9f;
    in.t = 8.5f;
    in.T = 12.7f;
    in.plateHt = 470;
    in.plateWid = 190;
    in.plateThk = 15;
    in.boltDiam = 20;
    in.hPitch = 100;
    in.vPitch = 80;
    in.pairs = 5;
    in.bolt1Down = 55;
    in.bolt2Down = 125;
    in.tfWeld = 8;
    in.bfWeld = 10;
    in.webWeld = 8;
    return in;
}

// 406x140x39 UB; 420 x 150 x 20 plate; 4 pairs M24 8.8, g 80, p 80; rows 50 and 150; welds top 6,
// bottom 8 (8.6/1.4 = 6.1), web 5 (6.4/1.4 = 4.6).
EPSpliceInput splice406()
{
    EPSpliceInput in;
    in.D = 398.0f;
    in.B = 141.8f;
    in.t = 6.4f;
    in.T = 8.6f;
    in.plateHt = 420;
    in.plateWid = 150;
    in.plateThk = 20;
    in.boltDiam = 24;
    in.hPitch = 80;
    in.vPitch = 80;
    in.pairs = 4;
    in.bolt1Down = 50;
    in.bolt2Down = 150;
    in.tfWeld = 6;
    in.bfWeld = 8;
    in.webWeld = 5;
    return in;
}

// Hand-evaluated chart fits: default lambda 0.503/0.531 (fit a); four pairs 0.503/0.399 (fit b);
// 457 case 0.467/0.901 (fit a); 406 case 0.484/1.239 (fit a).
constexpr float kAlphaDefault = 5.70737f;
constexpr float kAlphaFour = 6.04915f;
constexpr float kAlpha457 = 5.58935f;
constexpr float kAlpha406 = 5.41515f;

struct Chain {
    EPBoltCaps caps;
    EPTStub ts;
    EPEffLengths len;
    EPRowTables rt;
    EPCapacity cap;
};

Chain run(const EPSpliceInput& in, float alpha)
{
    Chain c;
    c.caps = EPBoltCapacities(in);
    c.ts = EPTStubGeometry(in);
    c.len = EPEffectiveLengths(in, c.ts, alpha);
    c.rt = EPRowResistances(in, c.caps, c.ts, c.len);
    c.cap = EPMomentShearCapacity(in, c.caps, c.ts, c.rt);
    return c;
}

TEST(EPSpliceCalc, BoltCapacitiesByGrade)
{
    struct Row {
        const char* source;
        int d, tp;
        TBoltGrade grade;
        double Ps, Pbb, PtPrime;
    } rows[] = {
        // 6.3.2.1 Ps = ps At; 6.3.3.3 Pbb = d tp pbs; 6.3.4.2 Pt' (enhanced) = pt At.
        {"M20 8.8 in 15 mm: 375 x 245, 20 x 15 x 460, 560 x 245", 20, 15, TBoltGrade::bg88, 91.875, 138.0,
         137.2},
        {"M20 10.9 in 15 mm: 400 x 245, 700 x 245", 20, 15, TBoltGrade::bg109, 98.0, 138.0, 171.5},
        {"M24 8.8 in 20 mm: 375 x 353, 24 x 20 x 460, 560 x 353", 24, 20, TBoltGrade::bg88, 132.375, 220.8,
         197.68},
        {"M16 8.8 in 8 mm: 375 x 157, 16 x 8 x 460, 560 x 157", 16, 8, TBoltGrade::bg88, 58.875, 58.88,
         87.92},
    };
    for (const Row& r : rows) {
        EPSpliceInput in = defaultSplice();
        in.boltDiam = r.d;
        in.plateThk = r.tp;
        in.boltGrade = r.grade;
        const EPBoltCaps c = EPBoltCapacities(in);
        EXPECT_NEAR(c.Ps, r.Ps, 1e-3) << r.source;
        EXPECT_NEAR(c.Pbb, r.Pbb, 1e-3) << r.source;
        EXPECT_NEAR(c.PtPrime, r.PtPrime, 1e-3) << r.source;
    }
    const EPBoltCaps c = EPBoltCapacities(defaultSplice());
    EXPECT_EQ(c.ps, 375); // Table 30, 8.8
    EXPECT_EQ(c.pt, 560); // Table 34, 8.8
    EXPECT_EQ(c.pyp, 275);
    EXPECT_NEAR(c.Lt, 45.0 * std::sqrt(3.0), 1e-3); // 77.94
    EXPECT_NEAR(c.Ptw, 1.65, 1e-6);                 // 6.0 x 275/1000
    EPSpliceInput thick = splice406();
    EXPECT_EQ(EPBoltCapacities(thick).pyp, 265); // Table 9: 16 < t <= 40
}

TEST(EPSpliceCalc, DefaultSpliceTStubAndEffectiveLengths)
{
    const Chain c = run(defaultSplice(), kAlphaDefault);
    // ep = (310 - 303.4)/2 = 3.3; lowest row 200 + 50 = 250.
    EXPECT_NEAR(c.ts.ep, 3.3, 1e-4);
    EXPECT_FLOAT_EQ(c.ts.yBot, 250.0f);
    EXPECT_NEAR(c.ts.m1, 38.0, 1e-4); // (90 - (6 + 1.6 x 5))/2
    EXPECT_NEAR(c.ts.m2, 40.1, 1e-3); // 306.7 - (10.2 + 6.4) - 250
    EXPECT_NEAR(c.ts.e, 37.5, 1e-6);  // (165 - 90)/2
    EXPECT_NEAR(c.ts.n, 37.5, 1e-6);  // e < 1.25 x 38
    EXPECT_TRUE(c.len.caseX);         // T 10.2 < 0.8 x 15 = 12
    EXPECT_NEAR(c.len.Li, 238.76, 0.01);
    EXPECT_NEAR(c.len.Lii, 198.875, 0.001);
    EXPECT_NEAR(c.len.Liii, 216.88, 0.01);
    EXPECT_NEAR(c.len.Lbot, 207.88, 0.01); // min(i, max(ii, (ii + iii)/2))
    EXPECT_NEAR(c.len.Lother, 198.875, 0.001);
    EXPECT_NEAR(c.len.Gbot, 133.44, 0.01); // iii/2 + p/2
    EXPECT_NEAR(c.len.Gend, 124.4375, 0.001);
    EXPECT_FLOAT_EQ(c.len.Gint, 50.0f);
}

TEST(EPSpliceCalc, DefaultSpliceRowResistances)
{
    const Chain c = run(defaultSplice(), kAlphaDefault);
    ASSERT_EQ(c.rt.rows, 2);
    EXPECT_NEAR(c.rt.fM, 15.46875, 1e-5); // 225 x 275/4000
    // Row 1: mode 2 = (2 x 3215.6 + 2 x 37.5 x 137.2)/75.5.
    EXPECT_NEAR(c.rt.P1[1][1], 338.5, 0.05);
    EXPECT_NEAR(c.rt.P2[1][1], 221.47, 0.01);
    EXPECT_NEAR(c.rt.P3[1][1], 274.4, 0.001);
    EXPECT_NEAR(c.rt.Pr[1][1], 221.47, 0.01);
    EXPECT_NEAR(c.rt.Pr[2][2], 217.78, 0.01);
    EXPECT_NEAR(c.rt.Pweb[2][2], 257.21, 0.01); // 2 x 77.94 x 1.65
    EXPECT_NEAR(c.rt.P3[1][2], 548.8, 0.001);
    EXPECT_NEAR(c.rt.Pr[1][2], 378.25, 0.01);
    EXPECT_NEAR(c.rt.Pt[1], 221.47, 0.01);
    EXPECT_NEAR(c.rt.Pt[2], 156.78, 0.01); // 378.25 - 221.47 < 217.78
    EXPECT_FLOAT_EQ(c.rt.Pt[3], 0.0f);     // the top pair
}

TEST(EPSpliceCalc, DefaultSpliceMomentAndShearCapacity)
{
    const Chain c = run(defaultSplice(), kAlphaDefault);
    ASSERT_EQ(c.cap.rows.size(), 3u);
    EXPECT_NEAR(c.cap.rows[0].LA, 241.6, 1e-3); // 200 - 8.4 + 50
    EXPECT_NEAR(c.cap.rows[1].LA, 191.6, 1e-3);
    EXPECT_NEAR(c.cap.rows[2].LA, 51.6, 1e-3); // 60 - (3.3 + 5.1)
    EXPECT_NEAR(c.cap.Pc, 647.955, 0.01);      // 1.4 x 275 x 165 x 10.2/1000
    EXPECT_NEAR(c.cap.Mcap, 83.55, 0.01);
    EXPECT_NEAR(c.cap.sumFv, 330.75, 1e-3);
    const double fv[] = {73.5, 73.5, 183.75}; // 2 x 0.4 x 91.875 twice, 2 x 91.875
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(c.cap.rows[i].Fv, fv[i], 1e-3);
        EXPECT_FALSE(c.cap.rows[i].bearing);
        EXPECT_FALSE(c.cap.rows[i].elastic);
        EXPECT_FALSE(c.cap.rows[i].compression);
    }
    EXPECT_FLOAT_EQ(c.cap.rows[2].Fr, 0.0f);
}

TEST(EPSpliceCalc, FourPairsWebLimitsOnlyTheGroupWithoutRowOne)
{
    const Chain c = run(fourPairSplice(), kAlphaFour);
    ASSERT_EQ(c.rt.rows, 3);
    // Group [2,3]: mode 2 = 374.6 above the web (50 + 2 x 77.94) x 1.65 = 339.7.
    EXPECT_NEAR(c.rt.P2[2][3], 374.56, 0.01);
    EXPECT_NEAR(c.rt.Pweb[2][3], 339.71, 0.01);
    EXPECT_NEAR(c.rt.Pr[2][3], 339.71, 0.01);
    // Group [1,3] is next to the tension flange: its web (422.2) is not applied.
    EXPECT_NEAR(c.rt.Pr[1][3], 511.89, 0.01);
    EXPECT_LT(c.rt.Pweb[1][3], c.rt.Pr[1][3]);
    // Single rows keep their T-stub resistance (web 257.2 > 217.8).
    EXPECT_NEAR(c.rt.Pr[2][2], 217.78, 0.01);
    EXPECT_NEAR(c.rt.Pr[3][3], 217.78, 0.01);
    // Row 3: min(217.78, 511.89 - 380.91, 339.71 - 217.78) = 121.93.
    EXPECT_NEAR(c.rt.Pt[3], 121.93, 0.01);
}

TEST(EPSpliceCalc, OnePairCarriesNoMoment)
{
    EPSpliceInput in = defaultSplice();
    in.pairs = 1;
    const Chain c = run(in, kAlphaDefault);
    EXPECT_EQ(c.rt.rows, 0);
    ASSERT_EQ(c.cap.rows.size(), 1u);
    EXPECT_FLOAT_EQ(c.cap.Mcap, 0.0f);
    EXPECT_NEAR(c.cap.sumFv, 183.75, 1e-3); // 2 x 91.875
}

TEST(EPSpliceCalc, BearingGovernsRowShearInAThinPlate)
{
    // M20 8.8 in a 6 mm plate: Pbb = 20 x 6 x 460 = 55.2 kN < Ps = 91.875, but > 0.4 Ps = 36.75.
    EPBoltCaps caps;
    caps.Ps = 91.875f;
    caps.Pbb = 55.2f;
    const EPRowShear tension = EPRowShearCapacity(caps, 100.0f);
    EXPECT_FALSE(tension.bearing);
    EXPECT_NEAR(tension.Fv, 73.5, 1e-4);
    const EPRowShear shearOnly = EPRowShearCapacity(caps, 0.0f);
    EXPECT_TRUE(shearOnly.bearing);
    EXPECT_NEAR(shearOnly.Fv, 110.4, 1e-4);
}

TEST(EPSpliceCalc, CompressionFlangeLimitsRowsAndIsMarked)
{
    // 406x140x39: Pc = 1.4 x 275 x 141.8 x 8.6/1000 = 469.5 (bc is the flange, narrower than the plate).
    const Chain c = run(splice406(), kAlpha406);
    EXPECT_NEAR(c.cap.bc, 141.8, 1e-4);
    EXPECT_NEAR(c.cap.Pc, 469.50, 0.01);
    ASSERT_EQ(c.cap.rows.size(), 4u);
    EXPECT_NEAR(c.cap.rows[0].Fr, 341.90, 0.01);
    EXPECT_NEAR(c.cap.rows[1].Fr, 127.60, 0.01); // 469.50 - 341.90
    EXPECT_TRUE(c.cap.rows[1].compression);
    EXPECT_FLOAT_EQ(c.cap.rows[2].Fr, 0.0f);
    EXPECT_TRUE(c.cap.rows[2].compression);
    EXPECT_FALSE(c.cap.rows[3].compression); // the top pair has no tension to limit
    EXPECT_NEAR(c.cap.Mcap, 128.15, 0.01);
    EXPECT_TRUE(c.cap.anyCompression);
}

TEST(EPSpliceCalc, ElasticLimitMarksRowsAboveTheBottomRow)
{
    const Chain c = run(splice457(), kAlpha457);
    ASSERT_EQ(c.cap.rows.size(), 5u);
    EXPECT_NEAR(c.cap.rows[0].Fr, 227.06, 0.01);
    // Row 2: Pt 175.73 above 227.06 x 270.35/350.35 = 175.21.
    EXPECT_TRUE(c.cap.rows[1].elastic);
    EXPECT_NEAR(c.cap.rows[1].Fr, 175.21, 0.01);
    EXPECT_TRUE(c.cap.rows[3].elastic);
    EXPECT_NEAR(c.cap.Mcap, 158.29, 0.01);
    EXPECT_NEAR(c.cap.sumFv, 477.75, 1e-3);
}

TEST(EPSpliceCalc, DesignActionTableLoadsRowsOnlyAsFarAsTheMomentNeeds)
{
    // Default splice, 50 kNm with -400 kN: row 1 carries 50 x 1000/241.6 = 206.95 ("#"); rows 2 and
    // 3 take the full shear, 73.5 + 2 x 183.75 = 441.0 >= 400.
    {
        const EPSpliceInput in = defaultSplice();
        const Chain c = run(in, kAlphaDefault);
        const EPActionTable t = EPDesignActionTable(in, c.caps, c.rt, c.cap, 50.0f, -400.0f);
        ASSERT_EQ(t.rows.size(), 3u);
        EXPECT_NEAR(t.rows[0].Fr, 206.95, 0.01);
        EXPECT_TRUE(t.rows[0].required);
        EXPECT_NEAR(t.rows[0].util, 206.95 / 274.4, 1e-4);
        EXPECT_FLOAT_EQ(t.rows[1].factor, 1.0f);
        EXPECT_FLOAT_EQ(t.rows[2].factor, 1.0f);
        EXPECT_NEAR(t.sumFv, 441.0, 1e-3);
        EXPECT_TRUE(t.momentOK);
        EXPECT_TRUE(t.shearOK);
        EXPECT_FLOAT_EQ(t.Mused, 50.0f);
    }
    // 457 case at 125.5 kNm with 482.8 kN: row 1 227.06, row 2 (125.5 - 79.55) x 1000/270.35 =
    // 169.97 "#*"; rows 3 to 5 at factor 1.00: 2 x 73.5 + 3 x 183.75 = 698.25.
    {
        const EPSpliceInput in = splice457();
        const Chain c = run(in, kAlpha457);
        const EPActionTable t = EPDesignActionTable(in, c.caps, c.rt, c.cap, 125.5f, 482.8f);
        ASSERT_EQ(t.rows.size(), 5u);
        EXPECT_NEAR(t.rows[0].Fr, 227.06, 0.01);
        EXPECT_FALSE(t.rows[0].required);
        EXPECT_NEAR(t.rows[1].Fr, 169.97, 0.01);
        EXPECT_TRUE(t.rows[1].required);
        EXPECT_TRUE(t.rows[1].elastic);
        for (int k = 2; k < 5; ++k)
            EXPECT_FLOAT_EQ(t.rows[k].factor, 1.0f);
        EXPECT_NEAR(t.sumFv, 698.25, 1e-3);
        EXPECT_TRUE(t.momentOK);
        EXPECT_TRUE(t.shearOK);
        EXPECT_FALSE(t.anyFlange);
    }
}

TEST(EPSpliceCalc, DesignActionTableRespectsTheCompressionFlange)
{
    // 406 case at 150 kNm: the flange (469.5 kN) lets the rows carry only 128.15 kNm, so the
    // moment fails (without the flange limit rows 2 and 3 would reach 150).
    const EPSpliceInput in = splice406();
    const Chain c = run(in, kAlpha406);
    const EPActionTable t = EPDesignActionTable(in, c.caps, c.rt, c.cap, 150.0f, 10.0f);
    EXPECT_FALSE(t.momentOK);
    EXPECT_NEAR(t.Mused, 128.15, 0.01);
    EXPECT_TRUE(t.rows[1].flange);
    EXPECT_NEAR(t.rows[1].Fr, 127.60, 0.01);
    EXPECT_TRUE(t.anyFlange);
    EXPECT_TRUE(t.shearOK);
}

TEST(EPSpliceCalc, MomentAboveEveryRowFailsWithoutMarks)
{
    const EPSpliceInput in = defaultSplice();
    const Chain c = run(in, kAlphaDefault);
    const EPActionTable t = EPDesignActionTable(in, c.caps, c.rt, c.cap, 93.6f, 31.2f);
    EXPECT_FALSE(t.momentOK);
    EXPECT_FALSE(t.anyRequired);
    EXPECT_NEAR(t.Mrem, 93.6 - 83.55, 0.01);
}

// Fault pinned: turned over, a 254x102x25 UB's 6 mm top flange weld read "6 mm < 6.00 mm (T/1.4), not
// full strength" (8.4/1.4 is 6 exactly; worked in binary it is a hair above). The leg against T/1.4
// by hand, either side of the edge and on it, in both flange-thickness bands of the nominal weld.
TEST(EPSpliceCalc, TopFlangeWeldIsFullStrengthFromTOver1Point4Exactly)
{
    const struct {
        float T;
        int leg;
        bool full; // leg >= T/1.4, by hand
    } rows[] = {
        {8.3f, 6, true},   // 5.93
        {8.4f, 6, true},   // 6.00 exactly
        {8.5f, 6, false},  // 6.07
        {11.2f, 8, true},  // 8.00 exactly
        {11.3f, 8, false}, // 8.07
        {9.8f, 7, true},   // 7.00 exactly
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.T);
        EPSpliceInput in = defaultSplice();
        in.T = r.T;
        in.tfWeld = r.leg;
        const EPHogging h = EPHoggingCapacity(in, EPBoltCapacities(in));
        EXPECT_EQ(h.weldFullStrength, r.full);
        EXPECT_EQ(h.cap.Pc, r.full ? h.Pc : std::min(h.Pc, h.Fw));
    }
}

TEST(EPSpliceCalc, FlangeConditionAtExactlyPointSevenBIsCaseY)
{
    // g = 0.7 x 300 = 210 exactly and T = 0.8 tp: neither g > 0.7B nor T < 0.8tp.
    EPSpliceInput in = defaultSplice();
    in.B = 300.0f;
    in.plateWid = 310;
    in.hPitch = 210;
    in.T = 24.0f;
    in.plateThk = 30;
    const EPTStub ts = EPTStubGeometry(in);
    EXPECT_FALSE(EPEffectiveLengths(in, ts, 5.0f).caseX);
    in.hPitch = 211;
    EXPECT_TRUE(EPEffectiveLengths(in, EPTStubGeometry(in), 5.0f).caseX);
}

TEST(EPSpliceCalc, CaseYBottomRowTakesTheLargerOfPatternsTwoAndThree)
{
    // m1 = 40, e = 40, alpha 6.127: Li = 251.3, Lii = 210.0, Liii = 245.1, so the bottom row alone
    // takes min(i, max(ii, iii)) = 245.1 and its group share iii - ii/2 + p/2 = 165.1.
    EPSpliceInput in = defaultSplice();
    in.B = 200.0f;
    in.T = 16.0f; // >= 0.8 x 15
    EPTStub ts;
    ts.m1 = 40.0f;
    ts.e = 40.0f;
    ts.n = 40.0f;
    const EPEffLengths L = EPEffectiveLengths(in, ts, 6.127f);
    EXPECT_FALSE(L.caseX); // 90 <= 140
    EXPECT_NEAR(L.Li, 251.33, 0.01);
    EXPECT_NEAR(L.Lii, 210.0, 1e-4);
    EXPECT_NEAR(L.Lbot, 245.08, 0.01);
    EXPECT_NEAR(L.Gbot, 165.08, 0.01);
}

TEST(EPSpliceCalc, PairsOutsideTheTablesAreRefused)
{
    EPSpliceInput in = defaultSplice();
    in.pairs = 11;
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    const EPEffLengths len = EPEffectiveLengths(in, ts, kAlphaDefault);
    EXPECT_THROW(EPRowResistances(in, caps, ts, len), std::out_of_range);
    in.pairs = 0;
    EXPECT_THROW(EPRowResistances(in, caps, ts, len), std::out_of_range);
    in.pairs = 10;
    EXPECT_NO_THROW(EPRowResistances(in, caps, ts, len));
}

TEST(EPSpliceCalc, DetailingRulesOfTheDefaultSplice)
{
    const EPDetailing d = EPCheckDetailing(defaultSplice());
    EXPECT_EQ(d.washer, 37);
    EXPECT_EQ(d.hole, 22);
    EXPECT_EQ(d.depth0, 303);
    EXPECT_EQ(d.topClear, 39);  // 3.3 + 1 + 10.2 + 6 + 18.5
    EXPECT_EQ(d.botClear, 270); // 303.4 + 3.3 - (8 + 10.2 + 18.5) = 270.0
    EXPECT_EQ(d.webClear, 53);  // 6 + 10 + 37
    EXPECT_FLOAT_EQ(d.cross, 50.0f);
    EXPECT_EQ(d.vCentres, 50); // min(140, 50)
    EXPECT_FLOAT_EQ(d.edge, 37.5f);
    EXPECT_FLOAT_EQ(d.endLimit, 27.5f); // 1.25 x 22
    EXPECT_EQ(d.botEnd, 60);
    EXPECT_TRUE(d.allOK());
}

TEST(EPSpliceCalc, EdgeDistanceIsCheckedAgainstTheHole)
{
    // BS 5950-1 Table 29: 1.25 D_h. A 140 mm plate leaves 25 mm < 27.5 (1.25d = 25 would pass).
    EPSpliceInput in = defaultSplice();
    in.plateWid = 140;
    const EPDetailing d = EPCheckDetailing(in);
    EXPECT_FLOAT_EQ(d.edge, 25.0f);
    EXPECT_FALSE(d.edgeOK);
    EXPECT_FALSE(d.allOK());
    // Exactly 1.25 D_h passes: (145 - 90)/2 = 27.5.
    in.plateWid = 145;
    EXPECT_TRUE(EPCheckDetailing(in).edgeOK);
    struct Hole {
        int d, Dh;
    } holes[] = {{16, 18}, {20, 22}, {24, 26}, {27, 30}, {30, 33}}; // Table 33 clearances 2 and 3 mm
    for (const Hole& h : holes)
        EXPECT_EQ(EPHoleDiameter(h.d), h.Dh) << h.d;
}

TEST(EPSpliceCalc, DetailingRowsAndPairs)
{
    // One pair: the lowest row is the top row.
    EPSpliceInput one = defaultSplice();
    one.pairs = 1;
    EXPECT_EQ(EPLowestRow(one), 60);
    EXPECT_EQ(EPCheckDetailing(one).botEnd, 250);
    // Three pairs with a pitch below the first spacing: the pitch is checked.
    EPSpliceInput three = defaultSplice();
    three.vPitch = 45;
    const EPDetailing d = EPCheckDetailing(three);
    EXPECT_EQ(d.vCentres, 45);
    EXPECT_FALSE(d.vertOK); // 45 < 50
    // More than ten pairs fail.
    EPSpliceInput many = defaultSplice();
    many.pairs = 11;
    EXPECT_FALSE(EPCheckDetailing(many).pairsOK);
}

TEST(EPSpliceCalc, DefaultsFillOnlyZeroEntries)
{
    EPSpliceInput in;
    in.D = 303.4f;
    in.B = 165.0f;
    in.t = 6.0f;
    in.T = 10.2f;
    in.boltDiam = 20;
    in.plateThk = 12;
    EXPECT_TRUE(EPFillDefaults(in));
    EXPECT_EQ(in.plateHt, 310);  // 5 x ceil(60.68) + 5
    EXPECT_EQ(in.plateWid, 170); // 5 x 33 + 5
    EXPECT_EQ(in.plateThk, 12);  // kept
    EXPECT_EQ(in.pairs, 2);
    EXPECT_EQ(in.hPitch, 90); // 10 x ceil(8.25)
    EXPECT_EQ(in.vPitch, 70);
    EXPECT_EQ(in.bolt1Down, 60); // 10 x ceil(5.06)
    EXPECT_EQ(in.bolt2Down, 250);
    EXPECT_FALSE(EPFillDefaults(in));
    EPSpliceInput t0 = in;
    t0.plateThk = 0;
    EXPECT_TRUE(EPFillDefaults(t0));
    EXPECT_EQ(t0.plateThk, 20); // 10 x ceil(1.02)
}

} // namespace
} // namespace vt::test
