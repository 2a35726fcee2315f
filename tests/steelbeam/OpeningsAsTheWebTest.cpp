// Web openings checked as the web has them: openings that overlap or touch as the one hole they
// make, and the web post between two holes closer than D (or than the longer opening beside it) as a
// web post (Vierendeel tee method; SCI AD 418 for closely spaced rectangular openings).
//
// Faults pinned (issue 129 item 1), on a 406x178x60 UB S275 (D 406.4, B 177.9, T 12.8, t 7.9,
// d 360.4; py 275), 7.0 m span, 15.8 kN/m dead and 10 kN/m imposed (w = 1.4 x 15.8 + 1.6 x 10 =
// 38.12 kN/m, R = 133.42 kN, M(x) = 133.42 x - 19.06 x^2, V(x) = 133.42 - 38.12 x):
// - openings 400 x 180 from 1.00 m and from 1.20 m (the web open from 1.00 to 1.60 m) were each
//   checked alone as 400 mm long, "Stiffeners are not required", and the beam passed with a warning;
// - the same openings from 1.00 m and 1.45 m (a 50 mm web post) and 1.41 m (10 mm) passed with "only
//   separated by" warnings, the post carrying far more horizontal shear than it can.
//
// Hand calculations for the centred 180 mm openings: dw = (406.4 - 25.6 - 180)/2 = 100.4 mm, Af =
// 177.9 x 12.8 = 2277.12, aw = 100.4 x 7.9 = 793.16 mm2, xu = (63.0 x 793.16 + 6.4 x 2277.12)/3070.28
// = 21.02 mm, h = 406.4 - 2 x 21.02 = 364.357 mm between the tees' centroids, Fy = 3070.28 x 0.275 =
// 844.33 kN; vc = 0.6 x 275 x 0.9 x 7.9 x 113.2/1000 = 132.8 kN a tee.

#include "WebOpeningTestSupport.h"

#include "core/PlainText.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/WebOpeningLayout.h"
#include "steelbeam/WebPost.h"

#include <algorithm>
#include <cmath>

namespace vt::test
{
namespace
{

constexpr double kH180 = 364.357; // mm between the tees' centroids of a centred 180 mm opening

class OpeningsAsTheWeb : public OpeningsProject
{
protected:
    // The issue's beam with openings len x ht at each position (m), centred unless `vpos` says.
    TBeam* issueBeam(const std::vector<float>& at, int len = 400, int ht = 180,
                     const std::vector<QString>& vpos = {})
    {
        TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 15.8, 10);
        for (std::size_t i = 0; i < at.size(); ++i) {
            auto* h = static_cast<TBaseHole*>(b->AddHole());
            h->PosData.Len = len;
            h->PosData.Ht = ht;
            h->PosData.x1 = at[i];
            h->PosData.VPosXP = i < vpos.size() ? vpos[i] : QStringLiteral("=");
        }
        b->PrtPrjOps = 4 | 16;
        b->SetEdited(true);
        items.RefreshAll();
        return b;
    }
    static TVTHoleList& list(TBeam* b) { return *steel(b)->Holes(false); }
    static bool anyLine(const QStringList& lines, const QString& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return MarkupToPlainText(l).contains(text); });
    }
};

// Fault pinned: overlapping openings were each checked alone. 400 x 180 from 1.00 and 1.20 m leave
// the web open from 1.00 to 1.60 m: one 600 x 180 opening, checked as typed in one piece.
// R1 end (1.00 m): M 114.36, V 95.30 kNm/kN, T0 = 114.36e3/364.357 = 313.87 kN, Vm = 95.30 x 0.6 =
// 57.18 kNm. R2 end (1.60 m): M = 133.42 x 1.6 - 19.06 x 2.56 = 164.68, V = 72.43, T0 = 451.97,
// Vm = 43.46. L = 600 > 52.5 te (te 7.9): the tees are semi-compact; I = 177.9 x 12.8^3/12 + 2277.12
// x 14.62^2 + 7.9 x 100.4^3/12 + 793.16 x 41.98^2 = 2.582e6 mm4, Ze = 2.582e6/92.18 = 28.01 cm3, Me =
// 7.70 kNm; unstiffened Mv(R2) = 0.9 x 4 x 7.70 x (1 - 451.97/844.33) = 12.89 < 43.46: stiffeners.
// 8 mm (t 7.9), one side first, width limit min(85, 68): width 40 gives Mv(R2) 41.29 < 43.46, 45
// gives 43.16; 50 (ast 400): xp = 3470.28/355.8 = 9.753, S = [29147.1 x 0.31863 + 53.247 x 793.16 +
// 91.447 x 400]/1000 = 88.10 cm3, Mp = 24.23 kNm, Mv(R2) = 4 x 24.23 x (1 - 0.53530) = 45.03 >= 43.46,
// Mv(R1) = 96.91 x 0.62826 = 60.88 >= 57.18. 1no 50 x 8, R2 governs (0.965); weld F = 110 kN, 60 mm
// -> 150 mm.
TEST_F(OpeningsAsTheWeb, OverlappingOpeningsAreCheckedAsTheHoleTheyMake)
{
    TBeam* b = issueBeam({1.0f, 1.2f});
    TVTHoleList& l = list(b);
    const TBaseHole& first = *l.GetHole(0);
    const TBaseHole& second = *l.GetHole(1);
    ASSERT_EQ(first.Together.size(), 2u);
    EXPECT_TRUE(first.Leads());
    EXPECT_FALSE(second.Leads());
    EXPECT_EQ(&second.Checker(), &first);
    EXPECT_EQ(first.Checked.Len, 600);
    EXPECT_EQ(first.Checked.Ht, 180);
    EXPECT_FLOAT_EQ(first.Checked.x1, 1.0f);
    EXPECT_FALSE(first.atR1);
    EXPECT_NEAR(first.Mmax, 164.68, 0.01);
    EXPECT_NEAR(first.Shear, 72.43, 0.01);
    EXPECT_NEAR(first.VmActual, 43.46, 0.01);
    EXPECT_NEAR(first.VmCapac, 45.03, 0.02);
    EXPECT_NEAR(first.Ends[0].VmCapac, 60.88, 0.02);
    EXPECT_EQ(first.fStiffCount, 1);
    EXPECT_EQ(first.fStiffWid, 50);
    EXPECT_EQ(first.fStiffThk, 8);
    EXPECT_EQ(first.lweld, 150);
    EXPECT_TRUE(steel(b)->MemberOK()) << b->StlFailMsg().toStdString();
    // The typed openings stay as typed.
    EXPECT_EQ(first.PosData.Len, 400);
    EXPECT_EQ(second.PosData.Len, 400);
    EXPECT_FLOAT_EQ(second.PosData.x1, 1.2f);

    const QStringList sheet = b->GetPrintLines(16);
    EXPECT_TRUE(anyLine(
        sheet,
        QStringLiteral("Openings 1 and 2 together: 600mm x 180mm deep at 1.00m from R1 central about N.A.")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(
        anyLine(sheet, QStringLiteral("Opening 2: 400 x 180mm at 1.200m. from R1 (overlaps opening 1)")));
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vierendeel moment = 72.4 x 600/1000 = 43.5 kNm")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Use 1no 50mm x 8mm stiffener top and bottom")));
    EXPECT_FALSE(anyLine(sheet, QStringLiteral("Stiffeners are not required")));
    EXPECT_FALSE(anyLine(sheet, QStringLiteral("Web opening 2")));
    QStringList summary;
    b->AddSummaryLines(summary);
    EXPECT_TRUE(summary.contains(
        QStringLiteral("<!>1 and 2 together: 600 x 180mm at 1.000m. from R1, checked as one opening")))
        << summary.join(u'\n').toStdString();
    QStringList qa;
    b->AddQALines(qa);
    const QString pre = QString::number(b->UniqueId()) + QStringLiteral(",Opening ");
    for (const char* n : {"1", "2"}) {
        EXPECT_TRUE(
            qa.contains(pre + QLatin1String(n) + QStringLiteral(" Dims,600 x 180mm at 1.000 = (113)")))
            << qa.join(u'\n').toStdString();
        EXPECT_TRUE(qa.contains(pre + QLatin1String(n) + QStringLiteral(" Stiff,50x8 one side")));
    }

    // The same verdict, figures and stiffeners as typing the one 600 x 180 opening they make.
    TBeam* one = issueBeam({1.0f}, 600, 180);
    const TBaseHole& typed = *list(one).GetHole(0);
    EXPECT_EQ(typed.FaiLModes, first.FaiLModes);
    EXPECT_EQ(typed.VmCapac, first.VmCapac);
    EXPECT_EQ(typed.fStiffWid, first.fStiffWid);
    EXPECT_EQ(typed.fStiffCount, first.fStiffCount);
    QStringList a = first.Lines, c = typed.Lines;
    a.erase(a.begin(), a.begin() + 7); // the heading and the lines naming the openings it holds
    c.erase(c.begin(), c.begin() + 3);
    EXPECT_EQ(a, c);
}

// The web post's figures, the check alone on the beam's loads, against hand calculation (SCI AD
// 418 in BS 5950-1 terms): Vh = |M2 x 1000/h2 - M1 x 1000/h1|, Pv = 0.6 py t s, le = 0.7 sqrt(ho^2 +
// s^2), lambda = le sqrt(12)/t to 1 decimal, pc from Annex C (a = 5.5, lambda0 = 17.155 at py 275),
// Pc = pc t s, Mwp = Vh a, Mc = py t s^2/6.
struct PostCase {
    const char* source;
    double c1, c2, h1, h2; // centres m, levers mm
    double top1, bottom1, zero1, top2, bottom2, zero2;
    int len, width;
    double Vh, Pv, le, lambda, pc, Pc, a, Mwp, Mc;
    bool narrow;
    std::uint32_t modes;
};
const std::uint32_t kShear = 1u << fmWebPost, kNotChecked = 1u << fmCannotHandle;
const PostCase kPosts[] = {
    {"issue, 50 mm post: M(1.20) = 132.658, M(1.65) = 168.252; Vh = 35.594e3/364.357 = 97.69 > Pv = 65.18; "
     "50 < 400/2: buckling and bending not checked",
     1.2,
     1.65,
     kH180,
     kH180,
     113.2,
     293.2,
     203.2,
     113.2,
     293.2,
     203.2,
     400,
     50,
     97.69,
     65.18,
     130.77,
     57.3,
     206.45,
     81.55,
     90,
     8.79,
     0.905,
     true,
     kShear | kNotChecked},
    {"issue, 10 mm post: M(1.61) = 165.401; Vh = 32.743e3/364.357 = 89.87 > Pv = 13.04",
     1.2,
     1.61,
     kH180,
     kH180,
     113.2,
     293.2,
     203.2,
     113.2,
     293.2,
     203.2,
     400,
     10,
     89.87,
     13.04,
     126.19,
     55.3,
     210.31,
     16.61,
     90,
     8.09,
     0.0362,
     true,
     kShear | kNotChecked},
    {"250 mm post: M(1.85) = 181.594; Vh = 48.937e3/364.357 = 134.31; le = 0.7 x 308.06 = 215.64, lambda "
     "94.6, pc 134.24; a = 90 (mid-depth to the edges): passes",
     1.2,
     1.85,
     kH180,
     kH180,
     113.2,
     293.2,
     203.2,
     113.2,
     293.2,
     203.2,
     400,
     250,
     134.31,
     325.88,
     215.64,
     94.6,
     134.24,
     265.13,
     90,
     12.09,
     22.6302,
     false,
     0},
    {"buckling: 240 deep (h = 406.4 - 2 x 14.566 = 377.27), 400 mm post; M(0.1) = 13.151, M(0.9) = "
     "104.639, Vh = 242.50; le = 0.7 x 466.48 = 326.53, lambda 143.2, pc 73.65, Pc = 232.73 < Vh",
     0.1,
     0.9,
     377.268,
     377.268,
     83.2,
     323.2,
     203.2,
     83.2,
     323.2,
     203.2,
     400,
     400,
     242.50,
     521.4,
     326.53,
     143.2,
     73.65,
     232.73,
     120,
     29.10,
     57.9333,
     false,
     kShear},
    {"bending: 100 mm post between 200 mm openings; M(0.5) = 61.945, M(0.8) = 94.538, Vh = 89.45 < Pv "
     "130.35; lambda 63.2, pc 194.82, Pc 153.91; Mwp = 89.45 x 0.09 = 8.05 > Mc = 3.62",
     0.5,
     0.8,
     kH180,
     kH180,
     113.2,
     293.2,
     203.2,
     113.2,
     293.2,
     203.2,
     200,
     100,
     89.45,
     130.35,
     144.14,
     63.2,
     194.82,
     153.91,
     90,
     8.05,
     3.621,
     false,
     kShear},
    {"different levels: 300 x 150 with its top 100 mm down (dw 87.2/143.6, xu 18.013/32.404, h 355.983, "
     "upper tee's share of the shear 100^2/(100^2 + 156.4^2) = 0.29018, no moment at 18.013 + 355.983 x "
     "0.29018 = 121.31) beside a centred 400 x 180, 200 mm post: ho = 293.2 - 100 = 193.2, a = 293.2 - "
     "121.31 = 171.89; M(1.15) = 128.226, M(1.70) = 171.731, Vh = 171.731e3/364.357 - 128.226e3/355.983 "
     "= 111.12; Mwp 19.10 > Mc 14.48",
     1.15,
     1.7,
     355.983,
     kH180,
     100,
     250,
     121.313,
     113.2,
     293.2,
     203.2,
     400,
     200,
     111.12,
     260.7,
     194.65,
     85.4,
     150.87,
     238.37,
     171.89,
     19.10,
     14.4833,
     false,
     kShear},
};

class WebPostCheck : public OpeningsProject, public ::testing::WithParamInterface<PostCase>
{
};

TEST_P(WebPostCheck, FiguresAgainstHandCalculation)
{
    const PostCase& c = GetParam();
    SCOPED_TRACE(c.source);
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 15.8, 10);
    TWebPost p;
    p.left = {true, 1, c.c1, c.len, c.top1, c.bottom1, c.h1, c.zero1};
    p.right = {true, 2, c.c2, c.len, c.top2, c.bottom2, c.h2, c.zero2};
    p.x1 = c.c1 + c.len / 2000.0;
    p.width = c.width;
    p.D = 406.4;
    p.t = 7.9;
    p.py = 275;
    CheckWebPost(p, b->Loads());
    EXPECT_NEAR(p.Vh, c.Vh, 0.01);
    EXPECT_NEAR(p.Pv, c.Pv, 0.01);
    EXPECT_NEAR(p.le, c.le, 0.01);
    EXPECT_NEAR(p.lambda, c.lambda, 0.05); // worked exact, printed to one decimal
    // The hand figures take pc at lambda to one decimal; the check works pc from the exact lambda,
    // half a tenth of lambda away at most (0.15 N/mm2 of pc where the curve is steepest here).
    EXPECT_NEAR(p.pc, c.pc, 0.15);
    EXPECT_NEAR(p.Pc, c.Pc, 0.15 * p.t * p.width / 1000 + 0.02);
    EXPECT_NEAR(p.a, c.a, 0.01);
    EXPECT_NEAR(p.Mwp, c.Mwp, 0.01);
    EXPECT_NEAR(p.Mc, c.Mc, 0.001);
    EXPECT_EQ(p.narrow, c.narrow);
    EXPECT_EQ(p.FailModes.bits(), c.modes) << p.Lines.join(u'\n').toStdString();
    // Each failure is told for the member's report with its figures; a passing post tells none.
    EXPECT_EQ(p.FailLines.isEmpty(), c.modes == 0);
    for (const QString& l : p.Lines) {
        if (l.contains(QStringLiteral("capacity")) || l.contains(QStringLiteral("resistance"))) {
            EXPECT_TRUE(l.endsWith(QStringLiteral(" OK")) || l.endsWith(QStringLiteral("<e>FAIL<->")))
                << l.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HandCases, WebPostCheck, ::testing::ValuesIn(kPosts));

// Fault pinned: two openings 50 mm and 10 mm apart passed. Through the beam, the sheet works the
// post's horizontal shear from the openings' own figures, the beam fails with it and says why.
TEST_F(OpeningsAsTheWeb, ClosePairsFailOnTheirWebPost)
{
    struct Case {
        float second;
        const char* vh;
        const char* capacity;
    } const cases[] = {
        {1.45f, "Horizontal shear in web post, V<\\>h</> = 168 x 1000/364.4 - 133 x 1000/364.4 = 97.7 kN",
         "Shear capacity of web post = 0.6 x 275 x 7.9 x 50/1000 = 65.2 kN <e>FAIL<->"},
        {1.41f, "= 89.9 kN", "Shear capacity of web post = 0.6 x 275 x 7.9 x 10/1000 = 13.04 kN <e>FAIL<->"},
    };
    for (const Case& c : cases) {
        TBeam* b = issueBeam({1.0f, c.second});
        TVTHoleList& l = list(b);
        EXPECT_TRUE(l.GetHole(0)->Together.empty());
        ASSERT_EQ(l.WebPosts().size(), 1u);
        const TWebPost& p = l.WebPosts().front();
        EXPECT_NEAR(p.left.lever, kH180, 0.001);
        EXPECT_NEAR(p.right.lever, kH180, 0.001);
        EXPECT_NEAR(p.left.zeroLevel, 203.2, 0.001);
        EXPECT_FALSE(steel(b)->MemberOK());
        EXPECT_TRUE(steel(b)->FailModes.contains(fmWebPost));
        EXPECT_TRUE(
            b->StlFailMsg().contains(QStringLiteral("Web post between openings 1 and 2: Member fails:")))
            << b->StlFailMsg().toStdString();
        const QStringList sheet = b->GetPrintLines(16);
        EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [&](const QString& s) {
            return s.contains(QLatin1String(c.vh));
        })) << sheet.join(u'\n').toStdString();
        EXPECT_TRUE(sheet.contains(QLatin1String(c.capacity)));
        EXPECT_TRUE(anyLine(sheet, QStringLiteral("Web post not checked (outside program limits): ")));
        const QStringList report = b->GetPrintLines(4);
        EXPECT_TRUE(anyLine(report, QStringLiteral("Web post between openings 1 and 2 (")))
            << report.join(u'\n').toStdString();
    }
}

// The post's sides are the openings' own checks: the lever and the level of no moment of each at its
// end beside the post (the different-levels hand case of kPosts, through the beam).
TEST_F(OpeningsAsTheWeb, PostSidesTakeTheOpeningsTees)
{
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 15.8, 10);
    TVTHoleList& l = *steel(b)->Holes(true);
    addOpening(l, 300, 150, 1.0f, QStringLiteral("100"));
    addOpening(l, 400, 180, 1.5f);
    l.RecalcAll();
    ASSERT_EQ(l.WebPosts().size(), 1u);
    const TWebPost& p = l.WebPosts().front();
    EXPECT_EQ(p.width, 200);
    EXPECT_NEAR(p.left.lever, 355.983, 0.001);
    EXPECT_NEAR(p.left.zeroLevel, 121.313, 0.001);
    EXPECT_NEAR(p.left.top, 100, 1e-4); // the section's dimensions are held in single precision
    EXPECT_NEAR(p.right.bottom, 293.2, 1e-4);
    EXPECT_NEAR(p.Vh, 111.12, 0.01);
    EXPECT_NEAR(p.a, 171.89, 0.01);
    EXPECT_TRUE(p.FailModes.contains(fmWebPost));
    EXPECT_TRUE(l.AllFailModes().contains(fmWebPost));
}

// Two openings swept across the web between them, from overlapping by 400 mm to 2D apart, near a
// support and at mid-span, at one level and at two (300 x 150 with its top 100 mm down beside a
// centred 400 x 180), with the cases either side of each limit: overlapping by 1 mm, touching, 1 mm
// apart; either side of half the longer opening (200 mm, below which the post is not checked beyond
// its shear); either side of D = 406.4 mm. At every gap the openings are checked as the web has them:
// - overlapping or touching: one hole from the first start to the last end, from the highest top
//   (100) to the lowest bottom (293.2: 194 mm deep at two levels, 180 centred), with the verdict,
//   capacity and stiffeners of the one opening typed so;
// - apart by less than D (and than the longer opening, 400 mm): a web post, its verdict the beam's;
// - apart by D or more: each opening alone, no post.
// VANTROSE_OPENING_SWEEP=all sweeps every 5 mm (the default every 50 mm, and the cases at the limits).
TEST_F(OpeningsAsTheWeb, PairsSweptAcrossTheirGap)
{
    const bool all = qEnvironmentVariable("VANTROSE_OPENING_SWEEP") == QLatin1String("all");
    std::vector<int> gaps{-1, 0, 1, 199, 200, 405, 406, 407};
    for (int g = -400; g <= 813; g += all ? 5 : 50)
        gaps.push_back(g);
    struct Levels {
        const char* name;
        int lenA, htA;
        const char* vposA;
    } const levels[] = {{"one level", 400, 180, "="}, {"two levels", 300, 150, "100"}};
    TBeam* b = issueBeam({0.3f, 1.0f});
    TBeam* one = issueBeam({0.3f});
    TVTHoleList& l = list(b);
    // The openings themselves: the sheet numbers them by position, so their places in the list change.
    const TBaseHole& hA = *l.GetHole(0);
    const TBaseHole& hB = *l.GetHole(1);
    THolePosData& A = l.GetHole(0)->PosData;
    THolePosData& B = l.GetHole(1)->PosData;
    THolePosData& typed = list(one).GetHole(0)->PosData;
    const double D = 406.4;
    for (const float at : {0.3f, 3.0f}) {
        for (const Levels& lv : levels) {
            for (const int g : gaps) {
                SCOPED_TRACE(QStringLiteral("%1 at %2 m, gap %3 mm")
                                 .arg(QLatin1String(lv.name))
                                 .arg(at)
                                 .arg(g)
                                 .toStdString());
                A.x1 = at;
                A.Len = lv.lenA;
                A.Ht = lv.htA;
                A.VPosXP = QLatin1String(lv.vposA);
                const int startB = PlaceMm(at) + lv.lenA + g;
                B.x1 = static_cast<float>(startB / 1000.0);
                b->SetEdited(true);
                items.RefreshAll();
                const TFailModes holes = l.AllFailModes();
                // The openings' verdict is the beam's.
                EXPECT_EQ(steel(b)->FailModes.bits() & holes.bits(), holes.bits());
                if (!holes.empty()) {
                    EXPECT_FALSE(steel(b)->MemberOK());
                }
                if (g <= 0) {
                    ASSERT_EQ(hA.Together.size(), 2u);
                    EXPECT_TRUE(l.WebPosts().empty());
                    // The first by position checks the hole (of two at one place, the first in the list).
                    const TBaseHole& lead = hA.Checker();
                    EXPECT_EQ(&hB.Checker(), &lead);
                    if (startB != PlaceMm(at)) {
                        EXPECT_EQ(&lead, startB < PlaceMm(at) ? &hB : &hA);
                    }
                    const int start = std::min(PlaceMm(at), startB);
                    const int end = std::max(PlaceMm(at) + lv.lenA, startB + 400);
                    const THolePosData& c = lead.Checked;
                    EXPECT_EQ(PlaceMm(c.x1), start);
                    EXPECT_EQ(c.Len, end - start);
                    EXPECT_EQ(c.Ht, lv.htA == 180 ? 180 : 194);
                    // The one opening typed so: the same verdict, capacity and stiffeners.
                    typed.x1 = static_cast<float>(start / 1000.0);
                    typed.Len = end - start;
                    typed.Ht = c.Ht;
                    typed.VPosXP = lv.htA == 180 ? QStringLiteral("=") : QStringLiteral("100");
                    EXPECT_EQ(c.VPosXP.startsWith(u'=') ? QStringLiteral("=") : c.VPosXP, typed.VPosXP);
                    one->SetEdited(true);
                    items.RefreshAll();
                    const TBaseHole& t1 = *list(one).GetHole(0);
                    EXPECT_EQ(t1.FaiLModes, lead.FaiLModes);
                    EXPECT_EQ(t1.VmCapac, lead.VmCapac);
                    EXPECT_EQ(t1.fStiffCount, lead.fStiffCount);
                    EXPECT_EQ(t1.fStiffWid, lead.fStiffWid);
                    EXPECT_EQ(t1.LimitProblem.isEmpty(), lead.LimitProblem.isEmpty());
                    EXPECT_EQ(steel(one)->MemberOK(), steel(b)->MemberOK());
                    continue;
                }
                EXPECT_TRUE(hA.Together.empty());
                EXPECT_TRUE(hB.Together.empty());
                const bool post = g < D || g < 400;
                ASSERT_EQ(l.WebPosts().size(), post ? 1u : 0u);
                if (!post)
                    continue;
                const TWebPost& p = l.WebPosts().front();
                EXPECT_EQ(p.width, g);
                EXPECT_EQ(p.narrow, 2 * g < 400);
                // A post not checked beyond its shear fails the beam, saying so.
                if (p.narrow) {
                    EXPECT_TRUE(p.FailModes.contains(fmCannotHandle));
                }
                EXPECT_EQ(steel(b)->FailModes.bits() & p.FailModes.bits(), p.FailModes.bits());
            }
        }
    }
}

} // namespace
} // namespace vt::test
