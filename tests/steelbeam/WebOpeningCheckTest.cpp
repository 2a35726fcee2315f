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
    const char* vpos = "=";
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
// E: off-centre, 406x178x60 UB S275, 7.0 m, 12 + 10 kN/m, 300 x 150 with its top 100 mm below the top
//    of the beam at 2.500 m: dw 87.2 / 143.6; M(2.5) = 184.50 < M(2.8) = 192.86, V = 32.80; shear shared
//    by tee depth squared (100^2 : 156.4^2), both below half capacity; xu 18.01 / 32.40 mm;
//    T0 = 184.5e3/355.98 = 518.28; Fy 815.65 / 938.18; upper te 7.9, L 300 < 9 te/(1 - sqrt(36 te/L))
//    = 2698: compact; lower te = 7.9/sqrt(1 - 518.27/938.18) = 11.81, dT/te = 8.47: compact;
//    S 41.06 / 94.19 cm3, Mp 11.29 / 25.90; Mv = 0.9 x (22.58 x 0.5963 + 51.80 x 0.6948) = 44.51.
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
     "100"},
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
    TVTHole* h = addOpening(list, c.len, c.ht, c.x1, QString::fromLatin1(c.vpos));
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
    expectNear("Vierendeel capacity", c.VmCapac, h->VmCapac, 0.01);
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
    };
    EXPECT_EQ(h->Lines, expected);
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
    };
    EXPECT_EQ(h->Lines, expected);
}

} // namespace
} // namespace vt::test
