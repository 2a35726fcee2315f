// The check of one web opening (CIRIA SP51 tees in Vierendeel bending), against hand calculations.

#include "EveryLoadPattern.h"
#include "WebOpeningTestSupport.h"

#include "loads/LoadPatterns.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace vt::test
{
namespace
{

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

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
    const char* vpos = "=";
    // The governing end (1: nearest R1, 2: nearest R2) and the other end's Vierendeel moment and
    // capacity.
    int govEnd = 0;
    double otherVm = kNo, otherCap = kNo;
    // Dead point loads P (kN, unfactored) at a1 and a2 (m), besides the UDL.
    double P = 0, a1 = 0, a2 = 0;
};

// Hand calculations (UDL w = 1.4 dead + 1.6 live, M = w x (L - x)/2, V = w (L/2 - x)):
// A: 406x178x60 UB S275 (py 275, T 12.8), 7.0 m, 12 + 10 kN/m (w 32.8), 400 x 180 at 2.500 m.
//    M(2.5) = 184.50 < M(2.9); V = 32.80; Vm = 32.8 x 0.4 = 13.12; dw = (406.4 - 25.6 - 180)/2 = 100.4;
//    va = 16.4 < 0.5 vc (vc = 0.6 x 275 x 0.9 x 7.9 x 113.2/1000 = 132.8): te = t;
//    Af = 2277.1, aw = 793.2, Fy = 3070.3 x 275/1000 = 844.33; xu = 22.71; T0 = 184.5e3/361.0 = 506.37;
//    plastic NA in the flange, S = 51.31 cm3, Mp = 14.11; Mv = 0.9 x 4 x 14.11 x (1 - 0.6^2) = 32.52.
//    R2 end: M(2.9) = 32.8 x 2.9 x 4.1/2 = 194.99, V = 32.8 x 0.6 = 19.68, Vm = 7.872, T0 =
//    194.99e3/364.36 = 535.16, Mv = 0.9 x 4 x 14.106 x (1 - 0.6338^2) = 30.38; ratios 13.12/32.52 =
//    0.403 at R1 and 7.872/30.38 = 0.259 at R2: the lower-moment end R1 governs.
// B: the same in S355 (py 355): Fy = 1089.95; te/eps = 7.9 x 0.880 = 6.95, L = 400 > 36 te and
//    dT/te = 16.3 > 9: semi-compact; Ze = 27.99 cm3, Me = 9.94; Mv = 0.9 x 4 x 9.94 x (1 - 0.4646) = 19.17.
//    R2 end: T0 535.16, Mv = 0.9 x 4 x 9.943 x (1 - 535.16/1089.95) = 18.22; ratio 7.872/18.22 =
//    0.432 < 13.12/19.17 = 0.684: R1 governs.
// C: 406x178x60 UB S275, 4.0 m, 40 + 52.5 kN/m (w 140), 80 x 280 at 0.850 m: dw = (406.4 - 25.6 -
//    280)/2 = 50.4, tee 63.2 mm, vc = 0.6 x 275 x 0.9 x 7.9 x 63.2/1000 = 74.14; the opening is
//    0.7D deep, so stiffened (8 mm for t 7.9; width limit min(Int(170/10) x 5, 8.5 x 8) = 68).
//    R1 end: M(0.85) = 140 x 0.85 x 3.15/2 = 187.43, V = 140 x 1.15 = 161.0, va = 80.50 > vc
//      (tee shear FAIL), te = 0, Fy = 2277.1 x 275/1000 = 626.21, lever 406.4 - 2 x 6.4 = 393.6,
//      T0 = 476.18; Vm = 161 x 0.08 = 12.88.
//    R2 end: M(0.93) = 140 x 0.93 x 3.07/2 = 199.86, V = 140 x 1.07 = 149.8, va = 74.90 > vc (tee
//      shear FAIL), te = 0, Fy 626.21, T0 = 199.86e3/393.6 = 507.77; Vm = 149.8 x 0.08 = 11.98.
//    Stiffened, 2 x 65 x 8 (ast 1040): xp = (2277.1 + 1040)/(2 x 177.9) = 9.323 mm in the flange,
//      S = [2277.1 x 12.8 x (0.5 - 0.7284 + 0.7284^2) + (51.2 - 9.323) x 1040]/1000 = 52.36 cm3,
//      Mp = 14.40 kNm; Mv(R1) = 4 x 14.40 x (1 - 476.18/626.21) = 13.80 >= 12.88 (ratio 0.933),
//      Mv(R2) = 4 x 14.40 x (1 - 507.77/626.21) = 10.89 < 11.98 (ratio 1.100): the R2 end governs
//      and no stiffener within the limit serves it (Vierendeel FAIL); the widening stops at 65 mm
//      on both sides. Weld F = 65 x 8 x 2 x 275/1000 = 286 kN, 6 mm fillet 0.924 kN/mm:
//      Int(286/1.848) = 154 -> 160 mm.
// D: 356x171x57 UB S275, 4.0 m, 50 + 50 kN/m (w 150), 400 x 200 at 0.800 m, dw = (358 - 26 - 200)/2
//    = 66.0, vc = 0.6 x 275 x 0.9 x 8.1 x 79/1000 = 95.03.
//    R1 end: M(0.8) = 192.0, V = 150 x 1.2 = 180.0, Vm = 72.0; va = 90.0 > 0.5 vc: te = 8.1 x
//      sqrt(1 - (90/95.03)^2) = 2.60, slender; dw/(eps T) = 5.08 <= 19 so p = py; Me = 1.35 kNm;
//      unstiffened 0.71 kNm.
//    R2 end: M(1.2) = 150 x 1.2 x 2.8/2 = 252.0, V = 150 x 0.8 = 120.0, Vm = 48.0; va = 60.0:
//      te = 8.1 x sqrt(1 - (60/95.03)^2) = 6.281, aw = 414.6, Af = 2238.6, xu = (46 x 414.6 +
//      6.5 x 2238.6)/2653.2 = 12.67, lever = 358 - 25.34 = 332.66, T0 = 757.54 > Fy = 2653.2 x
//      0.275 = 729.62 (tee axial FAIL): no Vierendeel capacity at this end, which governs.
//    Stiffeners 10 mm, width limit min(Int(164.1/10) x 5, 85) = 80: 2no 80 x 10, R1 capacity 16.86
//    < 72.0 and R2 capacity 0 (FAIL).
// E: off-centre, 406x178x60 UB S275, 7.0 m, 12 + 10 kN/m, 300 x 150 with its top 100 mm below the top
//    of the beam at 2.500 m: dw 87.2 / 143.6; M(2.5) = 184.50 < M(2.8) = 192.86, V = 32.80; shear shared
//    by tee depth squared (100^2 : 156.4^2), both below half capacity; xu 18.01 / 32.40 mm;
//    T0 = 184.5e3/355.98 = 518.28; Fy 815.65 / 938.18; upper te 7.9, L 300 < 9 te/(1 - sqrt(36 te/L))
//    = 2698: compact; lower te = 7.9/sqrt(1 - 518.27/938.18) = 11.81, dT/te = 8.47: compact;
//    S 41.06 / 94.19 cm3, Mp 11.29 / 25.90; Mv = 0.9 x (22.58 x 0.5963 + 51.80 x 0.6948) = 44.51.
//    R2 end: M(2.8) = 32.8 x 2.8 x 4.2/2 = 192.86, V = 32.8 x 0.7 = 22.96, Vm = 6.888, T0 =
//    192.86e3/355.98 = 541.78, Mv = 0.9 x (22.58 x (1 - 0.6642^2) + 51.80 x (1 - 0.5775^2)) = 42.43;
//    ratio 0.162 < 9.84/44.51 = 0.221: R1 governs.
// Point-loaded beam for F, G, H: 406x178x60 UB S275, 6.0 m, dead point loads P at 2.0 and 4.0 m
// (factored 1.4 P), own weight off: between R1 and the first load V = 1.4 P and M(x) = 1.4 P x, so
// both ends of an opening there carry the same shear and the end nearer the load the larger
// moment. Opening 400 x 180 centred: tees as A (te = t, Fy 844.33, lever 364.36, compact, Mp
// 14.106); opening 500 x 250 centred: dw = 65.4, tee 78.2, vc = 0.6 x 275 x 0.9 x 7.9 x 78.2/1000
// = 91.74, Af = 2277.1, aw = 516.7, Fy = 2793.8 x 0.275 = 768.29, xu = (45.5 x 516.7 + 6.4 x
// 2277.1)/2793.8 = 13.63, lever = 379.14, semi-compact.
// F: P 60 (84 kN), 400 x 180 at 1.000 m: V = 84.0, Vm = 33.6 at both ends. R1: M 84.0, T0 =
//    84e3/364.36 = 230.54, Mv = 0.9 x 4 x 14.106 x (1 - 0.2730^2) = 47.00 (ratio 0.715). R2: M 117.6,
//    T0 = 322.76, Mv = 50.78 x (1 - 0.3823^2) = 43.36 (ratio 0.775): the higher-moment end governs.
// G: P 50 (70 kN), 500 x 250 at 1.000 m: 250 > 0.6D so stiffened (8 mm, one side first, width
//    limit 68). V = 70.0, Vm = 35.0 at both ends; T0 = 70e3/379.14 = 184.63 at R1, 105e3/379.14 =
//    276.94 at R2. Stiffener lever 65.4 + 12.8 - 8 - 4 = 66.2, plastic axis in the flange:
//    w 40 (ast 320): xp = 3113.8/355.8 = 8.751, S = [29147 x 0.28375 + 36.75 x 516.7 + 57.45 x 320]
//      /1000 = 45.64, Mp 12.55: Mv(R1) = 50.20 x (1 - 0.2403) = 38.14 OK, Mv(R2) = 50.20 x (1 -
//      0.3605) = 32.11 < 35.0 (the lower-moment end alone would have stopped here);
//    w 45 (ast 360): S = 47.94, Mp 13.18, Mv(R2) = 33.72 < 35.0;
//    w 50 (ast 400): xp = 8.976, S = [29147 x 0.29051 + 36.52 x 516.7 + 57.22 x 400]/1000 = 50.23,
//      Mp 13.81: Mv(R1) = 55.25 x 0.7597 = 41.97, Mv(R2) = 55.25 x 0.6395 = 35.33 >= 35.0.
//    1no 50 x 8, R2 governs (0.991 against 0.834); weld F = 50 x 8 x 275/1000 = 110 kN, 59 mm -> 150.
// H: P 76 (106.4 kN), 400 x 180 at 1.000 m: V = 106.4, Vm = 42.56. R1: M 106.4, T0 = 292.02, Mv =
//    50.78 x (1 - 0.3459^2) = 44.71 >= 42.56 (no stiffeners at this end); R2: M 148.96, T0 = 408.83,
//    Mv = 50.78 x (1 - 0.4842^2) = 38.88 < 42.56, so stiffened: w 40 (ast 320), lever 100.4 + 12.8 -
//    12 = 101.2, xp = 3390.3/355.8 = 9.529, S = [29147 x 0.30974 + 53.47 x 793.2 + 91.67 x 320]/1000
//    = 80.77, Mp 22.21; Mv(R1) = 88.85 x (1 - 0.3459) = 58.12, Mv(R2) = 88.85 x (1 - 0.4842) = 45.83
//    >= 42.56. 1no 40 x 8, R2 governs (0.929 against 0.732).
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
     0,
     "=",
     1,
     7.87,
     30.38},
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
     0,
     "=",
     1,
     7.87,
     18.22},
    {"C: tee shear failure at both ends, stiffened, the higher-moment end governs",
     "406x178x60 UB",
     TStlGrade::S275,
     4.0,
     40,
     52.5,
     80,
     280,
     0.85f,
     199.86,
     149.8,
     11.98,
     507.77,
     626.21,
     kNo,
     10.89,
     TSectClass::seCompact,
     2,
     65,
     8,
     160,
     (1u << fmTeeShear) | (1u << fmVierendeel),
     "=",
     2,
     12.88,
     13.80},
    {"D: slender tees at R1, tee axial failure at R2 (governs), stiffeners at the width limit",
     "356x171x57 UB",
     TStlGrade::S275,
     4.0,
     50,
     50,
     400,
     200,
     0.8f,
     252.0,
     120.0,
     48.0,
     757.54,
     729.62,
     kNo,
     0,
     TSectClass::seCompact,
     2,
     80,
     10,
     0,
     (1u << fmTeeAxial) | (1u << fmVierendeel),
     "=",
     2,
     72.0,
     16.86},
    {"E: off-centre, compact tees",
     "406x178x60 UB",
     TStlGrade::S275,
     7.0,
     12,
     10,
     300,
     150,
     2.5f,
     184.50,
     32.80,
     9.84,
     518.28,
     815.65,
     11.29,
     44.51,
     TSectClass::seCompact,
     0,
     0,
     0,
     0,
     0,
     "100",
     1,
     6.89,
     42.43},
    {"F: equal shear at both ends, unstiffened, the higher-moment end governs",
     "406x178x60 UB",
     TStlGrade::S275,
     6.0,
     0,
     0,
     400,
     180,
     1.0f,
     117.6,
     84.0,
     33.6,
     322.76,
     844.33,
     14.11,
     43.36,
     TSectClass::seCompact,
     0,
     0,
     0,
     0,
     0,
     "=",
     2,
     33.6,
     47.00,
     60,
     2.0,
     4.0},
    {"G: stiffener widened until the higher-moment end is adequate",
     "406x178x60 UB",
     TStlGrade::S275,
     6.0,
     0,
     0,
     500,
     250,
     1.0f,
     105.0,
     70.0,
     35.0,
     276.94,
     768.29,
     kNo,
     35.33,
     TSectClass::seCompact,
     1,
     50,
     8,
     150,
     0,
     "=",
     2,
     35.0,
     41.97,
     50,
     2.0,
     4.0},
    {"H: adequate unstiffened at the lower-moment end, stiffened for the higher-moment end",
     "406x178x60 UB",
     TStlGrade::S275,
     6.0,
     0,
     0,
     400,
     180,
     1.0f,
     148.96,
     106.4,
     42.56,
     408.83,
     844.33,
     kNo,
     45.83,
     TSectClass::seCompact,
     1,
     40,
     8,
     150,
     0,
     "=",
     2,
     42.56,
     58.12,
     76,
     2.0,
     4.0},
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
    TBeam* b = nullptr;
    if (c.P > 0) {
        b = addBeam(c.span, QString::fromLatin1(c.section), c.grade);
        for (double a : {c.a1, c.a2})
            b->Loads().AddLoad(SteelRec('P', duDead, QString::number(c.P), QString::number(a)));
        b->RedoAll();
    } else {
        b = udlBeam(c.span, QString::fromLatin1(c.section), c.dead, c.live, c.grade);
    }
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, c.len, c.ht, c.x1, QString::fromLatin1(c.vpos));
    h->Recalc();
    if (c.govEnd) {
        EXPECT_EQ(h->atR1, c.govEnd == 1);
        // The opening's results are the governing end's.
        const TOpeningEnd& gov = h->Ends[h->atR1 ? 0 : 1];
        EXPECT_EQ(gov.atR1, h->atR1);
        EXPECT_EQ(gov.VmCapac, h->VmCapac);
        EXPECT_EQ(gov.Mmax, h->Mmax);
        const TOpeningEnd& other = h->Ends[h->atR1 ? 1 : 0];
        expectNear("other end Vierendeel moment", c.otherVm, other.VmActual, 0.01);
        expectNear("other end Vierendeel capacity", c.otherCap, other.VmCapac, 0.01);
    }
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
    expectNear("Vierendeel capacity", c.VmCapac, h->VmCapac, 0.01);
    EXPECT_EQ(h->TSec.t, c.cls);
    EXPECT_EQ(h->fStiffCount, c.stiffCount);
    EXPECT_EQ(h->fStiffWid, c.stiffWid);
    EXPECT_EQ(h->fStiffThk, c.stiffThk);
    if (c.lweld) {
        EXPECT_EQ(h->lweld, c.lweld);
    }
    EXPECT_EQ(h->FaiLModes.bits(), c.failBits);
    EXPECT_TRUE(h->LimitProblem.isEmpty()) << qPrintable(h->LimitProblem);
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, OpeningCheck, ::testing::ValuesIn(kCases));

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

// The report lines of hand calculations A and E, as the engineer reads them (tags 5 and 2 start the
// shear, centroid, axial and Vierendeel blocks).
QString tagged(int code, const char* text)
{
    return QString(QChar(31)) + QChar(code) + QString::fromUtf8(text);
}

TEST_F(OpeningsProject, GoldenLinesCentred)
{
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10);
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 400, 180, 2.5f);
    h->Recalc();
    const QStringList expected{
        QString(),
        QString(),
        tagged(5, "<e>Web opening 1<->: <e>400mm x 180mm deep<-> at 2.50m from R1 central about N.A."),
        QString(),
        QStringLiteral("Moment at end of opening nearest R1 = 185 kNm   Shear = 32.8 kN"),
        QString(),
        QStringLiteral("Upper and lower web depths = 100.4/113.2 mm excluding/including flange"),
        QString(),
        tagged(5, "Shear on upper and lower sections = 16.40 kN"),
        QStringLiteral("Shear capacity of each section = 0.9 x 7.9 x 113.2 x 0.6 x 275/1000 = 133 kN OK"),
        QString(),
        QStringLiteral("!52"),
        tagged(5, "Upper and lower section centroids from o/s of flanges<!>= 21.0 mm<<>"),
        QStringLiteral("Distance between centroids of sections<!>= 364.4 mm"),
        QStringLiteral("Axial force, T<\\>0</>, in upper and lower sections = 185 x 1000/364.4 = 506 kN"),
        QString(),
        QStringLiteral("!18"),
        tagged(2, "Axial capacities: <!>Upper section, F<\\>yt</> = (177.9x12.8 + 100.4x7.90) x 275/1000 = "
                  "844 kN OK"),
        QStringLiteral("<!>Lower section, F<\\>yb</> = (177.9x12.8 + 100.4x7.90) x 275/1000 = 844 kN OK"),
        QString(),
        tagged(5, "Vierendeel moment = 32.8 x 400/1000 = 13.12 kNm"),
        QString(),
        QStringLiteral("Stiffeners are not required"),
        QStringLiteral("Unstiffened upper and lower sections are compact"),
        QString(),
        QStringLiteral(
            "Upper section plastic modulus, S<\\>x</> = 51.3cm<3>  Moment capacity, M<\\>pt</> = 14.1 kNm"),
        QStringLiteral(
            "Lower section plastic modulus, S<\\>x</> = 51.3cm<3>  Moment capacity, M<\\>pb</> = 14.1 kNm"),
        QString(),
        QStringLiteral("Vierendeel capacity, M<\\>v</> = 0.9 x (2 M<\\>pt</>(1-(T<\\>0</>/F<\\>yt</>)<2>) + "
                       "2 M<\\>pb</>(1-(T<\\>0</>/F<\\>yb</>)<2>)) = 32.5 kNm OK"),
        QString(),
        // 13.12/32.52 = 0.403 governs; at 2.9 m 7.87/30.38 = 0.259.
        QStringLiteral(
            "End of opening nearest R1 governs: Vierendeel moment/capacity = 0.403; at end nearest "
            "R2 = 7.87/30.4 kNm = 0.259"),
    };
    EXPECT_EQ(h->Lines, expected);
}

// The effective web thickness of a tee, te = t.sqrt(1 - (V/Vc)^2) under a shear V between half its
// capacity Vc and Vc: printed with its figures where the root has a value, and as the whole web or
// no web, with the reason, where it has not. 406x178x60 UB (t 7.9, T 12.8, D 406.4) S275 with a
// 250 deep opening on its axis: tees of T + dw = 12.8 + 65.4 = 78.2 mm, Vc = 0.9 x 7.9 x 78.2 x
// 0.6 x 275/1000 = 91.7 kN. Over 2.5 m under 1.4 x 300 + 1.6 x 200 = 740 kN/m the shear at 0.4 m
// is 740 x (1.25 - 0.4) = 629 kN, 314 kN a tee: no web. Over 7 m under 1.4 x 40 + 1.6 x 23 =
// 92.8 kN/m it is 92.8 x (3.5 - 2.0) = 139 kN at 2.0 m, 69.6 kN a tee, between 45.9 and 91.7: a
// reduced web; the same opening off the axis.
TEST_F(OpeningsProject, EffectiveWebThicknessLinesFollowFromTheirFigures)
{
    struct Case {
        double span;
        const char* section;
        double dead, live;
        int len, depth;
        float at;
        const char* vpos;
    } const cases[] = {
        {2.5, "406x178x60 UB", 300, 200, 400, 250, 0.4f, "="},
        {7.0, "406x178x60 UB", 40, 23, 500, 250, 2.0f, "="},
        {7.0, "406x178x60 UB", 40, 23, 500, 250, 2.0f, "100"},
    };
    static const QRegularExpression formula(
        QStringLiteral("effective web thickness, t<\\\\>e</>'? = ([0-9.]+) x <`>\\(1 - "
                       "\\(([0-9.,]+)/([0-9.,]+)\\)<2>\\) = ([0-9.]+) mm \\(shear above half the "
                       "shear capacity\\)$"));
    static const QRegularExpression none(
        QStringLiteral("effective web thickness, t<\\\\>e</>'? = 0 mm \\(shear ([0-9.,]+) kN > shear "
                       "capacity ([0-9.,]+) kN: the "
                       "web is not counted\\)$"));
    static const QRegularExpression whole(
        QStringLiteral("effective web thickness, t<\\\\>e</>'? = ([0-9.]+) mm \\(shear less than half the "
                       "shear capacity\\)$"));
    int printed = 0, reduced = 0, noWeb = 0;
    for (const Case& c : cases) {
        TBeam* b = udlBeam(c.span, QString::fromLatin1(c.section), c.dead, c.live);
        TVTHoleList list(b->Id(), 5);
        TVTHole* h = addOpening(list, c.len, c.depth, c.at, QString::fromLatin1(c.vpos));
        h->Recalc();
        for (const QString& line : h->Lines) {
            // Fault pinned (issue 129): an axial capacity with a web thinner than t ("(209.3x15.6 +
            // 100.9x5.12) x 275/1000" for t = 10.1) gave no word of why; it names its reason.
            if (line.contains(QLatin1String(" section, F<\\>y"))) {
                static const QRegularExpression web(QStringLiteral("\\+ [0-9.]+x([0-9.]+)\\) x "));
                const auto m = web.match(line);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
                EXPECT_EQ(m.captured(1).toDouble() < 7.9,
                          line.contains(QLatin1String("with web t<\\>e</> for its shear")))
                    << qPrintable(line);
            }
            if (!line.contains(QLatin1String("effective web thickness")))
                continue;
            ++printed;
            const auto number = [](const QString& t) {
                return QString(t).remove(QLatin1Char(',')).toDouble();
            };
            if (const auto m = formula.match(line); m.hasMatch()) {
                ++reduced;
                const double ratio = number(m.captured(2)) / number(m.captured(3));
                EXPECT_LT(ratio, 1.0) << qPrintable(line);
                EXPECT_GE(ratio, 0.49) << qPrintable(line);
                EXPECT_NEAR(number(m.captured(1)) * std::sqrt(1 - ratio * ratio), number(m.captured(4)), 0.02)
                    << qPrintable(line);
            } else if (const auto n = none.match(line); n.hasMatch()) {
                ++noWeb;
                EXPECT_GT(number(n.captured(1)), number(n.captured(2))) << qPrintable(line);
            } else {
                EXPECT_TRUE(whole.match(line).hasMatch()) << qPrintable(line);
            }
        }
    }
    EXPECT_GE(printed, 4);
    EXPECT_GE(reduced, 1);
    EXPECT_GE(noWeb, 1);
}

TEST_F(OpeningsProject, GoldenLinesOffCentre)
{
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10);
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 300, 150, 2.5f, QStringLiteral("100"));
    h->Recalc();
    const QStringList expected{
        QString(),
        QString(),
        tagged(5, "<e>Web opening 1<->: <e>300mm x 150mm deep<-> at 2.50m from R1 "),
        QString(),
        QStringLiteral("Moment at end of opening nearest R1 = 185 kNm   Shear = 32.8 kN"),
        QString(),
        QStringLiteral("Top of opening is 100mm below top of beam"),
        tagged(2, "Upper web depth = 87.2/100.0 mm excluding/including flange"),
        QStringLiteral("Lower web depth = 143.6/156.4 mm do."),
        QString(),
        tagged(5, "Shear on upper section = 9.518 kN   <>>Shear capacity =  0.9 x 7.9 x 100.0 x 0.6 x "
                  "275/1000 = 117 kN OK"),
        QStringLiteral("Shear on lower section = 23.28 kN<!>Shear capacity = 0.9 x 7.9 x 156.4 x 0.6 x "
                       "275/1000 = 183 kN OK"),
        QString(),
        QStringLiteral("!41"),
        tagged(5, "Upper section centroid from o/s of flange<!>= 18.0 mm<<>"),
        QStringLiteral("Lower section do.<!>= 32.4 mm"),
        QStringLiteral("Distance between centroids of sections<!>= 356.0 mm"),
        QStringLiteral("Axial force, T<\\>0</>, in upper and lower sections = 185 x 1000/356 = 518 kN"),
        QString(),
        QStringLiteral("!18"),
        tagged(2, "Axial capacities: <!>Upper section, F<\\>yt</> = (177.9x12.8 + 87.2x7.90) x 275/1000 = "
                  "816 kN OK"),
        QStringLiteral("<!>Lower section, F<\\>yb</> = (177.9x12.8 + 143.6x7.90) x 275/1000 = 938 kN OK"),
        QString(),
        tagged(5, "Vierendeel moment = 32.8 x 300/1000 = 9.84 kNm"),
        QString(),
        QStringLiteral("Stiffeners are not required"),
        QStringLiteral("Unstiffened upper and lower sections are compact"),
        QString(),
        QStringLiteral(
            "Upper section plastic modulus, S<\\>x</> = 41.1cm<3>  Moment capacity, M<\\>pt</> = 11.3 kNm"),
        QStringLiteral(
            "Lower section plastic modulus, S<\\>x</> = 94.2cm<3>  Moment capacity, M<\\>pb</> = 25.9 kNm"),
        QString(),
        QStringLiteral("Vierendeel capacity, M<\\>v</> = 0.9 x (2 M<\\>pt</>(1-(T<\\>0</>/F<\\>yt</>)<2>) + "
                       "2 M<\\>pb</>(1-(T<\\>0</>/F<\\>yb</>)<2>)) = 44.5 kNm OK"),
        QString(),
        // 9.84/44.51 = 0.221 governs; at 2.8 m 6.888/42.43 = 0.162.
        QStringLiteral(
            "End of opening nearest R1 governs: Vierendeel moment/capacity = 0.221; at end nearest "
            "R2 = 6.89/42.4 kNm = 0.162"),
    };
    EXPECT_EQ(h->Lines, expected);
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

// Hand calculation G: the report is the R2 end's, with the stiffener sized for that end.
TEST_F(OpeningsProject, ReportGivesTheGoverningEndsLines)
{
    TBeam* b = addBeam(6.0, QStringLiteral("406x178x60 UB"));
    for (const char* a : {"2", "4"})
        b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("50"), QString::fromLatin1(a)));
    b->RedoAll();
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 500, 250, 1.0f);
    h->Recalc();
    const QStringList& l = h->Lines;
    // M(1.5) = 70 x 1.5 = 105 kNm, V = 70 kN; T0 = 105e3/379.14 = 277 kN.
    EXPECT_TRUE(l.contains(QStringLiteral("Moment at end of opening nearest R2 = 105 kNm   Shear = 70.0 kN")))
        << qPrintable(l.join(QLatin1Char('\n')));
    EXPECT_TRUE(l.contains(
        QStringLiteral("Axial force, T<\\>0</>, in upper and lower sections = 105 x 1000/379.1 = 277 kN")));
    EXPECT_TRUE(l.contains(QStringLiteral(
        "<@>Use 1no 50mm x 8mm stiffener top and bottom with 6mm fillet welds extending 150mm beyond ends of "
        "opening  (overall stiffener length 800mm). Inner faces of stiffeners assumed to be 8mm from edges "
        "of "
        "opening.")));
    EXPECT_TRUE(
        l.contains(QStringLiteral("Vierendeel moment capacity, M<\\>v</> = 2 M<\\>pt</>(1-T<\\>0</>/"
                                  "F<\\>yt</>) + 2 M<\\>pb</>(1-T<\\>0</>/F<\\>yb</>) = 35.3 kNm OK")));
    // 35.0/35.33 = 0.991 at R2; 35.0/41.97 = 0.834 at R1.
    EXPECT_EQ(l.last(),
              QStringLiteral("End of opening nearest R2 governs: Vierendeel moment/capacity = 0.991; at "
                             "end nearest R1 = 35.0/42.0 kNm = 0.834"));
}

// An opening whose worst moment and worst shear come from different load patterns, the hogging
// side the greater: 406x178x60 UB over 6 m, dead UDL 1 kN/m and an imposed uplift of 100 kN at 3 m
// (a load typed as acting up), the 500 x 250 opening from 1.0 to 1.5 m. By hand:
//   sagging (uplift off, dead x1.4): M(x) = 1.4 x 1 x x(6 - x)/2: 3.5 kNm at 1.0, 4.725 at 1.5;
//   hogging (uplift x1.6, dead x1.0): M(x) = x(6 - x)/2 - 80x: -77.5 at 1.0, -116.625 at 1.5;
//   shear: |3 - x - 80| = 78.0 kN at 1.0, 78.5 kN at 1.5 (the sagging pattern gives 2.8 and 2.1).
// Each end takes the greater moment, named hogging, with the greatest shear: T0 = M x 1000/lever.
TEST_F(OpeningsProject, TheHoggingSideReachesTheOpeningWithItsName)
{
    TBeam* b = addBeam(6.0, QStringLiteral("406x178x60 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("1")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("-100"), QStringLiteral("3")));
    b->RedoAll();
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 500, 250, 1.0f);
    h->Recalc();
    const struct {
        double M, V; // kNm, kN, by hand
    } ends[] = {{77.5, 78.0}, {116.625, 78.5}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(h->Ends[i].Mmax, ends[i].M, 1e-3);
        EXPECT_TRUE(h->Ends[i].MHogging);
        EXPECT_NEAR(h->Ends[i].Shear, ends[i].V, 1e-3);
        EXPECT_NEAR(h->Ends[i].VmActual, 0.5 * ends[i].V, 1e-3);
    }
    const QStringList& l = h->Lines;
    const QString all = l.join(QLatin1Char('\n'));
    const bool r2 = !h->atR1;
    EXPECT_TRUE(
        l.contains(r2 ? QStringLiteral("Moment at end of opening nearest R2 = 117 kNm hogging   Shear = "
                                       "78.5 kN")
                      : QStringLiteral("Moment at end of opening nearest R1 = 77.5 kNm hogging   Shear = "
                                       "78.0 kN")))
        << qPrintable(all);
    EXPECT_TRUE(all.contains(r2 ? QStringLiteral("in upper and lower sections = 117 x 1000/")
                                : QStringLiteral("in upper and lower sections = 77.5 x 1000/")))
        << qPrintable(all);
}

// 356x171x57 UB S275, 4.0 m, 50 + 56.25 kN/m (w 160), 400 x 200 at 0.800 m (dw 66.0, tee 79 mm,
// vc = 0.6 x 275 x 0.9 x 8.1 x 79/1000 = 95.03 kN). R1 end: M(0.8) = 160 x 0.8 x 3.2/2 = 204.8,
// V = 160 x 1.2 = 192.0, va = 96.0 > vc: tee shear fails there. R2 end: M(1.2) = 268.8, V = 128.0,
// va = 64.0, te = 8.1 x sqrt(1 - (64/95.03)^2) = 5.987, Fy = (2238.6 + 66 x 5.987) x 0.275 =
// 724.3 kN, xu = 12.43, lever = 333.15, T0 = 806.9 > Fy: no Vierendeel capacity, so R2 governs and
// the R1 end's shear failure is reported beside it.
TEST_F(OpeningsProject, FailureAtTheOtherEndFailsTheOpeningAndIsReported)
{
    TBeam* b = udlBeam(4.0, QStringLiteral("356x171x57 UB"), 50, 56.25);
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 400, 200, 0.8f);
    h->Recalc();
    EXPECT_FALSE(h->atR1);
    EXPECT_NEAR(h->Tax, 806.9, 0.1);
    EXPECT_NEAR(h->Fy.t, 724.3, 0.1);
    EXPECT_EQ(h->VmCapac, 0);
    // Only the R1 end fails in shear; the opening fails with it.
    EXPECT_TRUE(h->Ends[0].FailModes.contains(fmTeeShear));
    EXPECT_FALSE(h->Ends[1].FailModes.contains(fmTeeShear));
    EXPECT_FALSE(h->Ends[0].FailModes.contains(fmTeeAxial));
    EXPECT_EQ(h->FaiLModes, (TFailModes{fmTeeAxial, fmVierendeel, fmTeeShear}));
    EXPECT_EQ(list.FailMsg(0),
              QStringLiteral("Member fails: opening tee axial capacity inadequate and opening "
                             "Vierendeel capacity inadequate and opening tee shear capacity "
                             "inadequate"));
    // The beam's own report states each failure with its figures, each as the opening's sheet
    // prints it (that sheet is printed on its own).
    const QString head = QStringLiteral("Web opening 1 (400 x 200mm at 0.800m. from R1), end nearest ");
    const QString fail = QStringLiteral(" <e>FAIL<->");
    EXPECT_EQ(
        list.FailReasonLines(),
        (QStringList{
            head + "R1:",
            "  Shear on upper section = 96.0 kN > shear capacity = 95.0 kN" + fail,
            "  Shear on lower section = 96.0 kN > shear capacity = 95.0 kN" + fail,
            // Each figure by its size, as the line comparing the ends prints it.
            "  Vierendeel moment = 76.8 kNm > Vierendeel capacity, M<\\>v</> = 3.88 kNm" + fail,
            head + "R2:",
            "  Axial force, T<\\>0</> = 807 kN > upper section axial capacity, F<\\>yt</> = 724 kN" + fail,
            "  Axial force, T<\\>0</> = 807 kN > lower section axial capacity, F<\\>yb</> = 724 kN" + fail,
            "  Vierendeel moment = 51.2 kNm > Vierendeel capacity, M<\\>v</> = 0.000 kNm" + fail,
        }));
    const QStringList& l = h->Lines;
    ASSERT_GE(l.size(), 4);
    EXPECT_TRUE(l.at(l.size() - 4)
                    .startsWith(QStringLiteral(
                        "End of opening nearest R2 governs: Vierendeel moment/capacity = no capacity; at end "
                        "nearest R1 = 76.8/3.88 kNm = ")))
        << qPrintable(l.join(QLatin1Char('\n')));
    EXPECT_EQ(l.at(l.size() - 3),
              QStringLiteral("At end of opening nearest R1: moment = 205 kNm   Shear = 192 kN"));
    EXPECT_EQ(l.at(l.size() - 2),
              QStringLiteral("Shear on upper section = 96.0 kN > shear capacity = 95.0 kN <e>FAIL<->"));
    EXPECT_EQ(l.last(),
              QStringLiteral("Shear on lower section = 96.0 kN > shear capacity = 95.0 kN <e>FAIL<->"));
    // The axial line of the governing end shows its own failure.
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const QString& x) {
        return x.contains(QStringLiteral("Upper section, F<\\>yt</>")) &&
               x.endsWith(QStringLiteral("<e>FAIL<->"));
    }));
}

// A tee shear just above its capacity (the beam above with the load set so that va - vc < 0.005
// kN at the R1 end): the failing relation prints the two with the decimals that tell them apart,
// so "A > B" holds as printed, in the opening's sheet and in the beam's reasons.
TEST_F(OpeningsProject, ATeeShearJustOverItsCapacityPrintsFiguresThatShowIt)
{
    double lo = 100, hi = 200; // kN/m dead: va below vc at 100, above at 200 (160 gives 96.0 > 95.0)
    TVTHoleList* found = nullptr;
    TVTHole* hole = nullptr;
    std::unique_ptr<TVTHoleList> list;
    for (int i = 0; i < 60 && !found; ++i) {
        items.ZapItems();
        const double w = (lo + hi) / 2;
        TBeam* b = udlBeam(4.0, QStringLiteral("356x171x57 UB"), w / 1.4, 0);
        list = std::make_unique<TVTHoleList>(b->Id(), 5);
        TVTHole* h = addOpening(*list, 400, 200, 0.8f);
        h->Recalc();
        const TOpeningEnd& e = h->Ends[0];
        const double over = e.va.t - e.vc.t;
        if (over > 0 && over < 0.005) {
            found = list.get();
            hole = h;
        } else
            (over > 0 ? hi : lo) = w;
    }
    ASSERT_NE(found, nullptr);
    // Every "A kN > B kN FAIL" shear relation printed holds as printed.
    QStringList relations;
    for (const QString& l : found->FailReasonLines() + hole->Lines)
        if (l.contains(QLatin1String("Shear on upper section = ")) && l.contains(QLatin1String("FAIL")))
            relations << l;
    ASSERT_FALSE(relations.isEmpty());
    static const QRegularExpression rel(QStringLiteral("= ([0-9.]+) kN > shear capacity = ([0-9.]+) kN"));
    for (const QString& l : relations) {
        const QRegularExpressionMatch m = rel.match(l);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(l);
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << qPrintable(l);
    }
}

// An opening swept along the span of a beam whose imposed loads act down or up (a UDL and a point
// load, each either way, dead UDL down): each end of the opening is checked for a moment and a shear
// at or above those of every single pattern at that end, so the pair checked is never below any one
// pattern's pair; the moment is named hogging where the hogging side is the greater.
TEST_F(OpeningsProject, EachEndTakesTheGreatestMomentAndShearOfEveryPattern)
{
    constexpr double kSpan = 8.0;
    for (const double udlSense : {1.0, -1.0})
        for (const double pointSense : {1.0, -1.0})
            for (const double pointAt : {1.0, 4.0, 6.5}) {
                SCOPED_TRACE(QStringLiteral("imposed UDL %1, point %2 at %3 m")
                                 .arg(udlSense)
                                 .arg(pointSense)
                                 .arg(pointAt)
                                 .toStdString());
                TBeam* b = addBeam(kSpan, QStringLiteral("406x178x60 UB"));
                b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("6")));
                b->Loads().AddLoad(SteelRec('U', duLive, QString::number(9 * udlSense)));
                b->Loads().AddLoad(
                    SteelRec('P', duLive, QString::number(60 * pointSense), QString::number(pointAt)));
                b->RedoAll();
                TBeamLoadList& L = b->Loads();
                const std::vector<TLoadPattern> patterns = EveryLoadPattern(L);
                TVTHoleList list(b->Id(), 5);
                for (double x1 = 0.9; x1 + 0.3 <= kSpan - 0.9; x1 += 0.55) {
                    SCOPED_TRACE(x1);
                    TVTHole* h = addOpening(list, 300, 150, static_cast<float>(x1));
                    h->Recalc();
                    for (int i = 0; i < 2; ++i) {
                        const double x = i == 0 ? h->Checked.x1 : h->Checked.x1 + 0.3;
                        double sag = 0, hog = 0, shear = 0;
                        for (const TLoadPattern& p : patterns) {
                            const double m = L.BMatUnder(x, p);
                            sag = std::max(sag, m);
                            hog = std::max(hog, -m);
                            shear = std::max(shear, std::fabs(L.SFatUnder(x, p)));
                        }
                        const TOpeningEnd& e = h->Ends[i];
                        EXPECT_NEAR(e.effpos, x, 1e-6);
                        EXPECT_GE(e.Mmax, std::max(sag, hog) * (1 - 1e-9) - 1e-9) << "end " << i;
                        EXPECT_NEAR(e.Mmax, std::max(sag, hog), 1e-6) << "end " << i;
                        EXPECT_EQ(e.MHogging, hog > sag) << "end " << i;
                        EXPECT_GE(e.Shear, shear * (1 - 1e-9) - 1e-9) << "end " << i;
                        EXPECT_NEAR(e.Shear, shear, 1e-6) << "end " << i;
                    }
                    list.Delete(0);
                }
            }
}

} // namespace
} // namespace vt::test
