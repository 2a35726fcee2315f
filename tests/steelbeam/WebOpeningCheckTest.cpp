// The check of one web opening (CIRIA SP51 tees in Vierendeel bending), against hand calculations.

#include "WebOpeningTestSupport.h"

#include <cmath>

namespace vt::test
{
namespace
{

struct CheckCase {
    const char* source; // the hand calculation
    const char* section;
    TStlGrade grade;
    double span, dead, live; // m, kN/m
    int len, ht;
    float x1;
    // Expected results (NaN: not checked).
    double Mmax, Shear, VmActual, Tax, FyT, Mtee, VmCapac;
    TSectClass cls;
    int stiffCount, stiffWid, stiffThk, lweld;
    std::uint32_t failBits;
};

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

// Hand calculations (UDL w = 1.4 dead + 1.6 live, M = w x (L - x)/2, V = w (L/2 - x)):
// A: 406x178x60 UB S275 (py 275, T 12.8), 7.0 m, 12 + 10 kN/m (w 32.8), 400 x 180 at 2.500 m.
//    M(2.5) = 184.50 < M(2.9); V = 32.80; Vm = 32.8 x 0.4 = 13.12; dw = (406.4 - 25.6 - 180)/2 = 100.4;
//    va = 16.4 < 0.5 vc (vc = 0.6 x 275 x 0.9 x 7.9 x 113.2/1000 = 132.8): te = t;
//    Af = 2277.1, aw = 793.2, Fy = 3070.3 x 275/1000 = 844.33; xu = 22.71; T0 = 184.5e3/361.0 = 506.37;
//    plastic NA in the flange, S = 51.31 cm3, Mp = 14.11; Mv = 0.9 x 4 x 14.11 x (1 - 0.6^2) = 32.52.
// B: the same in S355 (py 355): Fy = 1089.95; te/eps = 7.9 x 0.880 = 6.95, L = 400 > 36 te and
//    dT/te = 16.3 > 9: semi-compact; Ze = 27.99 cm3, Me = 9.94; Mv = 0.9 x 4 x 9.94 x (1 - 0.4646) = 19.17.
// C: 406x178x60 UB S275, 4.0 m, 40 + 52.5 kN/m (w 140), 80 x 280 at 0.850 m:
//    M(0.85) = 140 x 0.85 x 3.15/2 = 187.43 < M(0.93), so forces at R1: V = 140 x 1.15 = 161.0,
//    va = 80.50 > vc = 0.6 x 275 x 0.9 x 7.9 x 75.2/1000 = 74.14 (tee shear FAIL), te = 0,
//    Fy = 2277.1 x 275/1000 = 626.21, T0 = 476.18; Vm = 161 x 0.08 = 12.88;
//    stiffened: 2no 60 x 8 (t 7.9 -> 8 mm), capacity 12.91; weld F = 60 x 8 x 2 x 275/1000 = 264 kN,
//    6 mm fillet 0.924 kN/mm: 142 mm -> 150 mm.
// D: 356x171x57 UB S275, 4.0 m, 50 + 50 kN/m (w 150), 400 x 200 at 0.800 m: M(0.8) = 192.0 <
//    M(1.2) = 252.0; V = 150 x 1.2 = 180.0; Vm = 72.0; dw = (358 - 26 - 200)/2 = 66.0; va = 90.0 >
//    0.5 vc, vc = 0.6 x 275 x 0.9 x 8.1 x 79/1000 = 95.03: te = 8.1 x sqrt(1 - (90/95.03)^2) = 2.60, slender;
//    dw/(eps T) = 5.08 <= 19 so p = py; Me = 1.35 kNm; unstiffened 0.71 kNm; stiffeners 10 mm,
//    width limit min(Int(164.1/10) x 5, 85) = 80: 2no 80 x 10, capacity 16.86 < 72.0 FAIL.
const CheckCase kCases[] = {
    {"A: centred, compact tees (S275)",
     "406x178x60 UB",
     TStlGrade::S275,
     7.0,
     12,
     10,
     400,
     180,
     2.5f,
     184.50,
     32.80,
     13.12,
     506.37,
     844.33,
     14.11,
     32.52,
     TSectClass::seCompact,
     0,
     0,
     0,
     0,
     0},
    {"B: centred, semi-compact tees (S355)",
     "406x178x60 UB",
     TStlGrade::S355,
     7.0,
     12,
     10,
     400,
     180,
     2.5f,
     184.50,
     32.80,
     13.12,
     506.37,
     1089.95,
     9.94,
     19.17,
     TSectClass::seSemiCompact,
     0,
     0,
     0,
     0,
     0},
    {"C: tee shear failure, stiffened",
     "406x178x60 UB",
     TStlGrade::S275,
     4.0,
     40,
     52.5,
     80,
     280,
     0.85f,
     kNo,
     161.0,
     12.88,
     476.18,
     626.21,
     kNo,
     12.91,
     TSectClass::seCompact,
     2,
     60,
     8,
     150,
     1u << fmTeeShear},
    {"D: slender tees, stiffeners at the width limit",
     "356x171x57 UB",
     TStlGrade::S275,
     4.0,
     50,
     50,
     400,
     200,
     0.8f,
     192.0,
     180.0,
     72.0,
     kNo,
     kNo,
     1.35,
     16.86,
     TSectClass::seCompact,
     2,
     80,
     10,
     0,
     1u << fmVierendeel},
};

class OpeningCheck : public OpeningsProject, public ::testing::WithParamInterface<CheckCase>
{
};

void expectNear(const char* what, double expected, double actual, double tol)
{
    if (std::isnan(expected))
        return;
    EXPECT_NEAR(actual, expected, tol) << what;
}

TEST_P(OpeningCheck, HandCalculation)
{
    const CheckCase& c = GetParam();
    SCOPED_TRACE(c.source);
    TBeam* b = udlBeam(c.span, QString::fromLatin1(c.section), c.dead, c.live, c.grade);
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, c.len, c.ht, c.x1);
    h->Recalc();
    expectNear("Mmax", c.Mmax, h->Mmax, 0.01);
    expectNear("Shear", c.Shear, h->Shear, 0.01);
    expectNear("VmActual", c.VmActual, h->VmActual, 0.01);
    expectNear("T0", c.Tax, h->Tax, 0.01);
    expectNear("Fy upper", c.FyT, h->Fy.t, 0.01);
    if (!std::isnan(c.Mtee)) {
        if (c.cls == TSectClass::seCompact && h->fStiffCount == 0)
            expectNear("Mp", c.Mtee, h->Mp.t, 0.005);
        else
            expectNear("Me", c.Mtee, h->Me.t, 0.005);
    }
    expectNear("Vierendeel capacity", c.VmCapac, h->VmCapac, 0.005);
    EXPECT_EQ(h->TSec.t, c.cls);
    EXPECT_EQ(h->fStiffCount, c.stiffCount);
    EXPECT_EQ(h->fStiffWid, c.stiffWid);
    EXPECT_EQ(h->fStiffThk, c.stiffThk);
    if (c.lweld) {
        EXPECT_EQ(h->lweld, c.lweld);
    }
    EXPECT_EQ(h->FaiLModes.bits(), c.failBits);
    EXPECT_TRUE(list.TakeNotices().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, OpeningCheck, ::testing::ValuesIn(kCases));

} // namespace
} // namespace vt::test
