// Each buckling segment of a span checked under every load pattern (BS 5950-1:2000 4.3.6.2,
// Table 18; patterns of 2.4.1 and Table 2): a segment next to a cantilever whose root moment is below
// the span's greatest sagging moment is still checked with the cantilever loaded and the span's
// dead load at 1.0, which hogs the segment and raises mLT.Mx above its value with the span loaded.

#include "ShippedBeamFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

// 406x140x39 UB S275, span 10 m restrained at 1, 2, 3, 4 and 5 m; span: dead 70 kN at 2.0 m and dead
// 1.12 kN/m; right cantilever 2.6 m: dead 14.7 kN/m and imposed 14.7 kN at its tip (LE 0.5L).
// By hand, the cantilever loaded (dead x1.4, imposed x1.6) and the span's dead load at x1.0:
//   M(10) = -(1.4 x 14.7 x 2.6^2/2 + 1.6 x 14.7 x 2.6) = -130.71 kNm,
//   R1 = (70 x 8 + 1.12 x 10 x 5 - 130.71)/10 = 48.53 kN, M(x) = 48.53x - 70(x - 2) - 0.56x^2:
//   M(5) = +18.65, M(6.25) = -16.07, M(7.5) = -52.53, M(8.75) = -90.74 kNm;
//   segment 5-10: Mx = -130.71, mLT = 0.2 + (0.15 x 16.07 + 0.5 x 52.53 + 0.15 x 90.74)/130.71 = 0.5235
//   (Table 18), mLT.Mx = 68.4 kNm.
// The segment's Mb (LE 5.00 m, 4.3.5.2 with the R2 end as set here, ry 2.873 cm, u 0.858, x 47.5):
//   lambda = 500/2.873 = 174.0, v = 1/(1 + 0.05(174.0/47.47)^2)^0.25 = 0.8794,
//   lambdaLT = 0.858 x 0.8794 x 174.05 = 131.33, pE = pi^2 E/lambdaLT^2 = 117.31, etaLT = 0.007(131.33 -
//   34.31) = 0.6791, phiLT = (275 + 1.6791 x 117.31)/2 = 235.99, pb = pE py/(phiLT + (phiLT^2 -
//   pE py)^0.5) = 82.9 N/mm2 (Annex B.2.1), Mb = 82.9 x 723.7/1000 = 60.0 kNm; Mb/mLT = 114.6 kNm.
// With the span loaded the same segment takes Mx 92.8 kNm at 5 m and mLT.Mx = 42.5 kNm: it passes,
// and only the hogging pattern shows that it fails by 14 %.
TEST(SegmentPatternsTest, SegmentNextToACantileverFailsUnderTheHoggingPattern)
{
    test::ShippedCatalogueBeam b("406x140x39 UB", 10);
    b.loads.AddLoad(test::LoadRec('P', duDead, "70", "2"));
    b.loads.AddLoad(test::LoadRec('U', duDead, "1.12"));
    b.loads.AddLoad(test::LoadRec('R', duDead, "14.7", "10", "12.6"));
    b.loads.AddLoad(test::LoadRec('P', duLive, "14.7", "12.6"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcSome;
    b.calc->Data->RestXP = {QString(), "1", "2", "3", "4", "5", QString()};
    b.calc->Data->CantR2EffLXP = QStringLiteral("0.5L");
    b.calc->AutoSelect();
    ASSERT_EQ(b.calc->SegCt, 6);
    // The span's greatest sagging moment is above the root moment: the span is not checked hogging.
    EXPECT_GT(b.loads.SpanMaxBM().LdValue, 130.71);
    const std::size_t s = 6;
    EXPECT_NEAR(b.calc->SegMaxBM[s], -130.71, 0.01);
    EXPECT_NEAR(b.calc->M2[s], -16.07, 0.01);
    EXPECT_NEAR(b.calc->M3[s], -52.53, 0.01);
    EXPECT_NEAR(b.calc->M4[s], -90.74, 0.01);
    EXPECT_NEAR(b.calc->mLT[s], 0.5235, 0.0001);
    EXPECT_NEAR(b.calc->mLT[s] * std::fabs(b.calc->SegMaxBM[s]), 68.4, 0.05);
    EXPECT_TRUE(b.calc->SegHogging[s]);
    EXPECT_GT(b.calc->mLT[s] * std::fabs(b.calc->SegMaxBM[s]), b.calc->Mb[s]);
    EXPECT_TRUE(b.calc->FailModes.contains(fmBuckling));
    // The row is the governing pattern's, and the pattern is named under the table.
    EXPECT_NEAR(b.calc->Mb[s], 60.0, 0.05);
    EXPECT_EQ(b.lineStarting(QStringLiteral("5.00-10.00")),
              QStringLiteral("5.00-10.00 -130.7 0.86 0.88 174.05 1.00 131.33 82.9 60.0 0.524 114.6 FAIL"));
    EXPECT_EQ(b.lineStarting(QStringLiteral("Segment 5.00-10.00:")),
              QStringLiteral("Segment 5.00-10.00: Mx hogging with span DL x1.0; RH cant DL x1.4, LL x1.6"));
}

// The checks keep taking the largest while each maximum is named for what it is. 457x191x67 UB,
// span 6 m: dead 4 kN/m, imposed 100 kN at 1.1 m; right cantilever 2 m: dead 4 kN/m and 100 kN at
// its tip. By hand: the span's greatest sagging moment 120.69 kNm at 1.1 m (span loaded, the
// cantilever's dead load x1.0: R1 = 112.8 kN); the hogging moment at R2 -1.4 x (8 + 200) = -291.2 kNm
// (checked against the moment capacity); the shear checked is the cantilever's root shear
// 1.4 x (4 x 2 + 100) = 151.2 kN, greater than the span's own 112.8 kN at R1.
TEST(SegmentPatternsTest, ChecksTakeTheLargestOfTheNamedMaxima)
{
    test::ShippedCatalogueBeam b("457x191x67 UB", 6);
    b.loads.AddLoad(test::LoadRec('U', duDead, "4"));
    b.loads.AddLoad(test::LoadRec('P', duLive, "100", "1.1"));
    b.loads.AddLoad(test::LoadRec('R', duDead, "4", "6", "8"));
    b.loads.AddLoad(test::LoadRec('P', duDead, "100", "8"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcFull;
    b.calc->AutoSelect();
    EXPECT_NEAR(b.loads.SpanMaxBM().LdValue, 120.692, 1e-3);
    EXPECT_NEAR(b.loads.SpanMaxSF(loMax).LdValue, 112.8, 1e-6);
    const QStringList lines = b.plain();
    const auto at = [&lines](const QString& head) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].simplified().startsWith(head))
                return i;
        return -1;
    };
    // The sagging line names the span's sagging maximum; the hogging one, checked, stands last.
    const int sag = at(QStringLiteral("Maximum B.M. = 121 kNm"));
    const int hog = at(QStringLiteral("Maximum B.M. = 291 kNm hogging"));
    EXPECT_GE(sag, 0) << qPrintable(lines.join('\n'));
    EXPECT_GT(hog, sag);
    EXPECT_GE(at(QStringLiteral("Maximum S.F. = 151")), 0) << qPrintable(lines.join('\n'));
}

} // namespace
} // namespace vt
