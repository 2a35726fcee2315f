// The flange-plate splice engineering against hand calculations from BS 5950-1:2000 (clauses
// named per row) and SCI AD243. Unless a row says otherwise: S275 beam (py 275 for T <= 16,
// pbs 460, Ke 1.2), S275 plates, M20 8.8 bolts (At 245 mm2, ps 375, hole 22 mm).

#include "splices/FPSpliceCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::fpsplice
{
namespace
{

// ---- holes, Table 33 ----

TEST(FPSpliceCalc, HolesAreTwoMillimetresOverUpToM24AndThreeAbove)
{
    const struct {
        int d, hole;
    } rows[] = {{12, 14}, {16, 18}, {20, 22}, {22, 24}, {24, 26}, {27, 30}, {30, 33}};
    for (const auto& r : rows)
        EXPECT_EQ(HoleDiameter(r.d), r.hole) << "M" << r.d;
}

// ---- flange and flange plate ----

// Db 300, B 150, T 10; plate 320 x 150 x 12; M20 at ph 70, p1 80; edge clearance (150 - 70)/2.
FlangeInput Beam300()
{
    FlangeInput in;
    in.depth = 300;
    in.width = 150;
    in.flangeT = 10;
    in.plateLen = 320;
    in.plateWid = 150;
    in.plateThk = 12;
    in.boltDiam = 20;
    in.boltHPitch = 70;
    in.bolt1Pitch = 80;
    in.edgeClrPlate = 40;
    return in;
}

TEST(FPSpliceCalc, FlangeForceIsMomentOverLeverArm)
{
    // 100 x 1000/(300 - 10) = 344.83 kN
    EXPECT_NEAR(FlangeForce(100, 300, 10), 344.83, 0.005);
    EXPECT_EQ(FlangeForce(0, 300, 10), 0.0);
}

TEST(FPSpliceCalc, FlangeAndPlateTensionCapacities)
{
    const FlangeCapacities c = FlangeCapacity(Beam300());
    // Areas: 150 x 10 = 1500; 1500 - 2 x 22 x 10 = 1060; 150 x 12 = 1800; 1800 - 2 x 22 x 12 = 1272.
    EXPECT_FLOAT_EQ(c.LA, 290);
    EXPECT_FLOAT_EQ(c.AFlange, 1500);
    EXPECT_FLOAT_EQ(c.AFlangeNet, 1060);
    EXPECT_EQ(c.Ap, 1800);
    EXPECT_EQ(c.Apn, 1272);
    EXPECT_EQ(c.pyf, 275);
    EXPECT_EQ(c.pyp, 275);
    // 4.6.1 / 3.4.3: 1500 x 275 = 412.5; 1.2 x 1060 x 275 = 349.8; 1800 x 275 = 495;
    // 1.2 x 1272 x 275 = 419.76 kN.
    EXPECT_NEAR(c.Cf, 412.5, 0.01);
    EXPECT_NEAR(c.Cfn, 349.8, 0.01);
    EXPECT_NEAR(c.Cp, 495.0, 0.01);
    EXPECT_NEAR(c.Cpn, 419.76, 0.01);
    // 6.2.4, k = 2.5: Lv = (320 - 80)/2 = 120, Lt = 150 - 40 = 110,
    // 0.6 x 275 x 12 x (120 + 1.2 x (110 - 2.5 x 22)) = 368.28 kN.
    EXPECT_FLOAT_EQ(c.Lv, 120);
    EXPECT_FLOAT_EQ(c.Lt, 110);
    EXPECT_NEAR(c.Pr, 368.28, 0.01);
    EXPECT_NEAR(c.Pax, 349.8, 0.01);
    EXPECT_NEAR(c.PaxTension, 349.8, 0.01);
    EXPECT_EQ(c.governs, FlangeGov::FlangeNet);
}

// The lever arm D - T, of the flange capacity and of the flange force alike, is the difference of
// the dimensions as given, held in single precision: the nearest single-precision number to it,
// where the difference of the two single-precision dimensions lies one step off (BS 4-1).
TEST(FPSpliceCalc, LeverArmIsTheDifferenceOfTheDimensionsAsGiven)
{
    const struct {
        const char* source;
        float D, T;
        double LA; // D - T by hand
    } rows[] = {
        {"838x292x226 UB: 850.9 - 26.8", 850.9f, 26.8f, 824.1},
        {"762x267x197 UB: 769.8 - 25.4", 769.8f, 25.4f, 744.4},
        {"610x305x238 UB: 635.8 - 31.4", 635.8f, 31.4f, 604.4},
        {"Db 300, T 10", 300.0f, 10.0f, 290.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        FlangeInput in = Beam300();
        in.depth = r.D;
        in.flangeT = r.T;
        EXPECT_EQ(FlangeCapacity(in).LA, static_cast<float>(r.LA));
        // The flange force takes the same lever arm: M x 1000/(D - T).
        EXPECT_EQ(FlangeForce(100, r.D, r.T), 100 * 1000.0 / double(static_cast<float>(r.LA)));
    }
}

TEST(FPSpliceCalc, S355BeamUsesItsStrengthAndKe)
{
    FlangeInput in = Beam300();
    in.beamS355 = true;
    const FlangeCapacities c = FlangeCapacity(in);
    // py 355 (T <= 16), Ke 1.1: Cf = 1500 x 355 = 532.5, Cfn = 1.1 x 1060 x 355 = 413.93; the plate
    // stays S275, so Cpn 419.76 and the block shear 368.28 govern below them.
    EXPECT_EQ(c.pyf, 355);
    EXPECT_FLOAT_EQ(c.Ke, 1.1f);
    EXPECT_NEAR(c.Cf, 532.5, 0.01);
    EXPECT_NEAR(c.Cfn, 413.93, 0.01);
    EXPECT_NEAR(c.PaxTension, 413.93, 0.01);
    EXPECT_NEAR(c.Pax, 368.28, 0.01);
    EXPECT_EQ(c.governs, FlangeGov::BlockShear);
}

TEST(FPSpliceCalc, ThickFlangeTakesTheLowerDesignStrength)
{
    FlangeInput in = Beam300();
    in.flangeT = 17; // Table 9: 265 N/mm2 for 16 < T <= 40
    in.plateThk = 20;
    const FlangeCapacities c = FlangeCapacity(in);
    EXPECT_EQ(c.pyf, 265);
    EXPECT_EQ(c.pyp, 265);
    // 150 x 17 = 2550, x 265 = 675.75 kN
    EXPECT_NEAR(c.Cf, 675.75, 0.01);
}

TEST(FPSpliceCalc, ThreeMillimetreHolesAboveM24)
{
    FlangeInput in = Beam300();
    in.boltDiam = 27; // 30 mm holes
    const FlangeCapacities c = FlangeCapacity(in);
    // 1500 - 2 x 30 x 10 = 900; 1800 - 2 x 30 x 12 = 1080
    EXPECT_EQ(c.Dh, 30);
    EXPECT_FLOAT_EQ(c.AFlangeNet, 900);
    EXPECT_EQ(c.Apn, 1080);
}

TEST(FPSpliceCalc, StrutActionModuliAndVerdict)
{
    const FlangeInput in = Beam300();
    const StrutAction s = StrutActionCheck(in, FlangeCapacity(in));
    // Afe = 1.2 x 1060 = 1272 (<= 1500); Ape = 1.2 x 1272 = 1526.4 (<= 1800);
    // Z = t(B^2 - 4.ph.Dh)/6: 12 x (22500 - 6160)/6000 = 32.68, 10 x 16340/6000 = 27.23 cm3.
    EXPECT_NEAR(s.Afe, 1272, 0.01);
    EXPECT_NEAR(s.Ape, 1526.4, 0.01);
    EXPECT_TRUE(s.flangeEffective);
    EXPECT_TRUE(s.plateEffective);
    EXPECT_NEAR(s.Zp, 32.68, 0.005);
    EXPECT_NEAR(s.Zf, 27.233, 0.005);
    EXPECT_FALSE(s.checkNeeded);
}

// 305x165x40 UB: D 303.4, B 165.0, T 10.2, t 6.0, r 8.9, d 265.2 (S275).
TEST(FPSpliceCalc, ThinNarrowPlatesOnA305UBNeedTheStrutCheck)
{
    FlangeInput in;
    in.depth = 303.4f;
    in.width = 165.0f;
    in.flangeT = 10.2f;
    in.plateLen = 400;
    in.plateWid = 140;
    in.plateThk = 10;
    in.boltDiam = 16;
    in.boltHPitch = 80;
    in.bolt1Pitch = 80;
    in.edgeClrPlate = 30;
    const FlangeCapacities c = FlangeCapacity(in);
    const StrutAction s = StrutActionCheck(in, c);
    // Afe = 1.2 x (1683 - 2 x 18 x 10.2) = 1.2 x 1315.8 = 1578.96 (<= 1683);
    // Ape = 1.2 x (1400 - 360) = 1248 (<= 1400): Afe >= Ape.
    // Zf = (27225 - 4 x 80 x 18) x 10.2/6000 = 36.49; Zp = 10 x (19600 - 5760)/6000 = 23.07.
    EXPECT_NEAR(s.Afe, 1578.96, 0.01);
    EXPECT_NEAR(s.Ape, 1248, 0.01);
    EXPECT_NEAR(s.Zf, 36.49, 0.01);
    EXPECT_NEAR(s.Zp, 23.07, 0.01);
    EXPECT_TRUE(s.checkNeeded);
}

TEST(FPSpliceCalc, FlangePlateSecondMomentsOfArea)
{
    const struct {
        const char* source;
        int bp, tp;
        float depth;
        double iyp, izp;
    } rows[] = {
        // (32.4^3 - 30^3) x 15/12 = 8765.3; 2.4 x 15^3/12 = 675
        {"Db 300, plates 150 x 12", 150, 12, 300.0f, 8765.3, 675.0},
        // (33.34^3 - 30.34^3) x 16/12 = 12174.4; 3.0 x 16^3/12 = 1024
        {"305x165x40 UB, plates 160 x 15", 160, 15, 303.4f, 12174.4, 1024.0},
        // (32.34^3 - 30.34^3) x 14/12 = 6877.7; 2.0 x 14^3/12 = 457.3
        {"305x165x40 UB, plates 140 x 10", 140, 10, 303.4f, 6877.7, 457.33},
    };
    for (const auto& r : rows) {
        const PlateStiffness s = FlangePlateStiffness(r.bp, r.tp, r.depth);
        EXPECT_NEAR(s.Iyp, r.iyp, 0.5) << r.source;
        EXPECT_NEAR(s.Izp, r.izp, 0.05) << r.source;
    }
}

// ---- flange bolts ----

FlangeBoltInput Bolts3()
{
    FlangeBoltInput in;
    in.boltDiam = 20;
    in.At = 245;
    in.flangeT = 10;
    in.plateThk = 12;
    in.pairs = 3;
    in.lPitch = 80;
    in.endClrFlange = 40;
    in.endClrPlate = 40;
    return in;
}

TEST(FPSpliceCalc, FlangeBoltGroupWithoutReductions)
{
    const FlangeBoltGroup g = FlangeBolts(Bolts3());
    // Table 30: 245 x 375 = 91.875; Table 32: 20 x 10 x 460 = 92.0, 20 x 12 x 460 = 110.4.
    // End distances 40 = 2d: no end reduction. Groups of 6: 551.25, 552, 662.4 kN.
    EXPECT_NEAR(g.Ps, 91.875, 0.001);
    EXPECT_NEAR(g.Pbf, 92.0, 0.001);
    EXPECT_NEAR(g.Pef, 92.0, 0.001);
    EXPECT_NEAR(g.Pbp, 110.4, 0.001);
    EXPECT_NEAR(g.Pep, 110.4, 0.001);
    EXPECT_NEAR(g.Gs, 551.25, 0.01);
    EXPECT_NEAR(g.Gf, 552.0, 0.01);
    EXPECT_NEAR(g.Gp, 662.4, 0.01);
    EXPECT_EQ(g.caseF, BearingCase::Full);
    EXPECT_EQ(g.caseP, BearingCase::Full);
    EXPECT_EQ(g.Lj, 160);
    EXPECT_FALSE(g.longJoint);
    EXPECT_FLOAT_EQ(g.GsReduced, g.Gs);
}

TEST(FPSpliceCalc, ShortEndDistanceReducesTheEndBolts)
{
    // 6.3.3.3: end bolt on the flange at e = 30 < 2d: 0.5 x 30 x 10 x 460 = 69 kN.
    FlangeBoltInput in = Bolts3();
    in.endClrFlange = 30;
    {
        // 8.8: Pbf 92 >= Ps 91.875, every bolt taken at 69: 6 x 69 = 414.
        const FlangeBoltGroup g = FlangeBolts(in);
        EXPECT_NEAR(g.Pef, 69.0, 0.001);
        EXPECT_EQ(g.caseF, BearingCase::AllEnd);
        EXPECT_NEAR(g.Gf, 414.0, 0.01);
        EXPECT_EQ(g.caseP, BearingCase::Full);
    }
    {
        // 10.9: Ps = 245 x 400 = 98 > 92: 2 x 2 x 92 + 2 x 69 = 506.
        in.bolt109 = true;
        const FlangeBoltGroup g = FlangeBolts(in);
        EXPECT_NEAR(g.Ps, 98.0, 0.001);
        EXPECT_EQ(g.caseF, BearingCase::Mixed);
        EXPECT_NEAR(g.Gf, 506.0, 0.01);
    }
    {
        // The plate: e = 30 on 12 mm: 0.5 x 30 x 12 x 460 = 82.8; Pbp 110.4 >= Ps 98: 6 x 82.8.
        in.endClrPlate = 30;
        const FlangeBoltGroup g = FlangeBolts(in);
        EXPECT_NEAR(g.Pep, 82.8, 0.001);
        EXPECT_EQ(g.caseP, BearingCase::AllEnd);
        EXPECT_NEAR(g.Gp, 496.8, 0.01);
    }
}

TEST(FPSpliceCalc, LongJointsReduceTheShearGroupOnly)
{
    const struct {
        const char* source;
        int pairs, pitch, lj;
        bool longJoint;
        double beta;
        bool atLimit;
    } rows[] = {
        {"Lj = 500 is not long", 6, 100, 500, false, 1.0, false},
        {"(5500 - 560)/5000", 8, 80, 560, true, 0.988, false},
        {"(5500 - 900)/5000", 10, 100, 900, true, 0.92, false},
        {"(5500 - 1800)/5000 = 0.74, held at 0.75", 4, 600, 1800, true, 0.75, true},
    };
    for (const auto& r : rows) {
        FlangeBoltInput in = Bolts3();
        in.pairs = r.pairs;
        in.lPitch = r.pitch;
        const FlangeBoltGroup g = FlangeBolts(in);
        EXPECT_EQ(g.Lj, r.lj) << r.source;
        EXPECT_EQ(g.longJoint, r.longJoint) << r.source;
        EXPECT_NEAR(g.beta, r.beta, 1e-6) << r.source;
        EXPECT_EQ(g.betaAtLimit, r.atLimit) << r.source;
        const double n2 = 2.0 * r.pairs;
        EXPECT_NEAR(g.Gs, n2 * 91.875, 0.01) << r.source;
        EXPECT_NEAR(g.GsReduced, r.beta * n2 * 91.875, 0.01) << r.source;
        // bearing is not reduced
        EXPECT_NEAR(g.Gf, n2 * 92.0, 0.01) << r.source;
        EXPECT_NEAR(g.Gp, n2 * 110.4, 0.01) << r.source;
    }
    // M20 8.8, n = 10, pL = 100: 20 x 91.875 = 1837.5, x 0.92 = 1690.5 kN.
    FlangeBoltInput in = Bolts3();
    in.pairs = 10;
    in.lPitch = 100;
    EXPECT_NEAR(FlangeBolts(in).GsReduced, 1690.5, 0.01);
}

// ---- web plates and web bolts ----

WebPlateInput Web180()
{
    WebPlateInput in;
    in.wid = 180;
    in.ht = 220;
    in.thk = 8;
    in.boltDiam = 20;
    in.pairs = 3;
    in.vPitch = 70;
    in.hPitch = 80;
    return in;
}

TEST(FPSpliceCalc, WebPlatesNetShearAndBlockShear)
{
    const WebPlateShear s = WebPlates(Web180());
    // Av = 2 x 0.9 x 220 x 8 = 3168; Av,net = 3168 - 2 x 3 x 22 x 8 = 2112; 0.85 x 3168/1.2 = 2244:
    // 6.2.3 net governs, 0.7 x 275 x 1.2 x 2112 = 487.87 kN.
    EXPECT_FLOAT_EQ(s.Av, 3168);
    EXPECT_FLOAT_EQ(s.Avn, 2112);
    EXPECT_NEAR(s.Alim, 2244, 0.01);
    EXPECT_TRUE(s.netGoverns);
    EXPECT_NEAR(s.Vc, 487.87, 0.01);
    // End clearance (220 - 2 x 70)/2 = 40, edge (180 - 80)/2 = 50; Lv = 180, Lt = 50:
    // 2 x 0.6 x 275 x 8 x (180 + 1.2 x (50 - 11)) = 598.75 kN.
    EXPECT_FLOAT_EQ(s.endClr, 40);
    EXPECT_FLOAT_EQ(s.edgeClr, 50);
    EXPECT_FLOAT_EQ(s.Lv, 180);
    EXPECT_FLOAT_EQ(s.Lt, 50);
    EXPECT_NEAR(s.Pr, 598.75, 0.01);
}

TEST(FPSpliceCalc, WebPlatesGrossShearWhenHolesAreFew)
{
    // 305x165x40 UB default: 220 x 220 x 5, two M16 (18 mm holes): Av = 1980, Av,net = 1980 -
    // 2 x 2 x 18 x 5 = 1620 >= 0.85 x 1980/1.2 = 1402.5: 4.2.3 gross, 0.6 x 275 x 1980 = 326.7 kN.
    WebPlateInput in;
    in.wid = 220;
    in.ht = 220;
    in.thk = 5;
    in.boltDiam = 16;
    in.pairs = 2;
    in.vPitch = 110;
    in.hPitch = 110;
    const WebPlateShear s = WebPlates(in);
    EXPECT_FALSE(s.netGoverns);
    EXPECT_NEAR(s.Vc, 326.7, 0.01);
    // Lv = 220 - 55 = 165, Lt = 55: 2 x 0.6 x 275 x 5 x (165 + 1.2 x (55 - 9)) = 363.33 kN
    EXPECT_NEAR(s.Pr, 363.33, 0.01);
}

WebBoltInput WebBolts3(double shear)
{
    WebBoltInput in;
    in.boltDiam = 20;
    in.At = 245;
    in.webT = 7.0f;
    in.plateThk = 8;
    in.pairs = 3;
    in.vPitch = 70;
    in.hPitch = 80;
    in.shear = shear;
    return in;
}

TEST(FPSpliceCalc, EccentricWebBoltLine)
{
    const WebBoltGroup g = WebBolts(WebBolts3(150));
    // 2 x 245 x 375 = 183.75; 2 x 8 x 20 x 460 = 147.2; 20 x 7 x 460 = 64.4 (governs).
    EXPECT_NEAR(g.Psw, 183.75, 0.001);
    EXPECT_NEAR(g.Pbwp, 147.2, 0.001);
    EXPECT_NEAR(g.Pbw, 64.4, 0.001);
    EXPECT_EQ(g.governs, WebBoltGov::WebBearing);
    // Zb = 3 x 4 x 70/6 = 140, e = 40: v = 50, w = 150 x 40/140 = 42.857, u = 65.854 > 64.4.
    EXPECT_FLOAT_EQ(g.Zb, 140);
    EXPECT_FLOAT_EQ(g.e, 40);
    EXPECT_NEAR(g.v, 50, 0.001);
    EXPECT_NEAR(g.w, 42.857, 0.001);
    EXPECT_NEAR(g.u, 65.854, 0.001);
    // r1 = sqrt((40/140)^2 + (1/3)^2) = 0.43902; 64.4/0.43902 = 146.69 kN.
    EXPECT_NEAR(g.r1, 0.43902, 0.00001);
    EXPECT_NEAR(g.capacity, 146.69, 0.01);
}

TEST(FPSpliceCalc, TheOutermostBoltsLoadIsWorkedInDoubleAtItsCapacitysEdge)
{
    // Pw = 64.4 kN (web bearing), r1 = 0.43902: a shear a part in 10^9 either side of Pw/r1 puts
    // the outermost bolt's load on that side of Pw (single precision holds 7 figures only).
    const double edge = WebBolts(WebBolts3(0)).capacity;
    for (const double side : {-1.0, 1.0}) {
        const WebBoltGroup g = WebBolts(WebBolts3(edge * (1.0 + side * 1e-9)));
        const double Pw = g.Pw;
        EXPECT_EQ(g.u > Pw, side > 0) << side;
        EXPECT_NEAR(g.u / Pw, 1.0 + side * 1e-9, 1e-12) << side;
    }
}

TEST(FPSpliceCalc, WebBoltLinePerKilonewtonWhenThereIsNoShear)
{
    const WebBoltGroup g = WebBolts(WebBolts3(0));
    EXPECT_NEAR(g.v, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(g.w, 40.0 / 140.0, 1e-6);
    EXPECT_NEAR(g.u, g.r1, 1e-6);
    EXPECT_NEAR(g.capacity, 146.69, 0.01);
}

TEST(FPSpliceCalc, DefaultStandAloneWebBolts)
{
    // 305x165x40 UB web t = 6.0; 5 mm plates; two M16 (At 157) at 110/110:
    // 16 x 6 x 460 = 44.16 governs (plates 16 x 10 x 460 = 73.6, shear 2 x 157 x 375 = 117.75);
    // Zb = 2 x 3 x 110/6 = 110, e = 55: r1 = sqrt(0.25 + 0.25) = 0.7071; 44.16/0.7071 = 62.45 kN.
    WebBoltInput in;
    in.boltDiam = 16;
    in.At = 157;
    in.webT = 6.0f;
    in.plateThk = 5;
    in.pairs = 2;
    in.vPitch = 110;
    in.hPitch = 110;
    const WebBoltGroup g = WebBolts(in);
    EXPECT_NEAR(g.Psw, 117.75, 0.001);
    EXPECT_NEAR(g.Pbwp, 73.6, 0.001);
    EXPECT_NEAR(g.Pbw, 44.16, 0.001);
    EXPECT_NEAR(g.r1, 0.70711, 0.00001);
    EXPECT_NEAR(g.capacity, 62.45, 0.01);
}

TEST(FPSpliceCalc, TiesKeepTheEarlierGoverningBoltResistance)
{
    // Plate bearing equal to web bearing: 2 x tw = t. 20 x 2 x 5 x 460 = 92 = 20 x 10 x 460.
    WebBoltInput in = WebBolts3(0);
    in.plateThk = 5;
    in.webT = 10;
    const WebBoltGroup g = WebBolts(in);
    EXPECT_FLOAT_EQ(g.Pbwp, g.Pbw);
    EXPECT_EQ(g.governs, WebBoltGov::PlateBearing);
}

} // namespace
} // namespace vt::fpsplice
