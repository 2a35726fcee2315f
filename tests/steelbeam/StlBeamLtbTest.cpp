// The restraint and buckling checks inside the steel beam calculation: the check path of
// AutoSelect (restraints tidied once, segment moments after the own weight) and the report of
// Recalc, on a catalogue of sections with their published properties.

#include "ShippedBeamFixture.h"

#include <QFile>

#include <cstdio>

namespace vt
{
namespace
{

// A beam on a catalogue of sections with their published properties.
struct CatalogueBeam : test::CatalogueBeam {
    CatalogueBeam(const char* section, double span)
        : test::CatalogueBeam(QStringLiteral(VANTROSE_TEST_DATA_DIR "/steel/bluebook.dta"), section, span)
    {
    }
    bool printed(const QString& line) const { return calc->PrintLines.contains(line); }
};

// The segment moments follow the own weight that the check path sets for the section: the
// buckling check sees Mx with the 0.70 kN/m of 457x191x67 UB, not the 0.1 kN/m entered before.
TEST(StlBeamLtbTest, SegmentMomentsFollowTheOwnWeight)
{
    CatalogueBeam b("457x191x67 UB", 6);
    b.loads.AddLoad(test::LoadRec('U', duDead, "10"));
    b.loads.AddLoad(test::LoadRec('U', duLive, "15"));
    b.loads.SetAutoOW(true);
    b.loads.SetOWkgm(10); // 0.1 kN/m
    b.loads.RedoAll();
    ASSERT_NEAR(b.loads.OWLoadkNm(), 0.1, 1e-9);
    b.calc->AutoSelect();
    EXPECT_NEAR(b.loads.OWLoadkNm(), 0.70, 1e-9);
    // w = 1.4 x 10.70 + 1.6 x 15 = 38.98 kN/m, Mx = 38.98 x 36/8 = 175.4 kNm; mLT Mx = 0.925 x 175.4 = 162.3
    // > 158.99.
    EXPECT_NEAR(b.calc->SegMaxBM[1], 175.41, 0.01);
    EXPECT_TRUE(b.calc->FailModes.contains(fmBuckling));
    // Quarter points of a UDL: M2 = M4 = 0.75 x 175.4 = 131.6; Table 18: 0.2 + (0.15 x 131.6 x 2 +
    // 0.5 x 175.4)/175.4 = 0.925. Each moment in its line's format (whole kNm above 100).
    EXPECT_TRUE(b.printed(QStringLiteral("Maximum moment within segment, M<\\>x</> = 175 kNm")));
    EXPECT_TRUE(
        b.printed(QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = 0.925   (M<\\>2</> = "
                                 "132, M<\\>3</> = 175, M<\\>4</> = 132)")));
    EXPECT_TRUE(b.printed(QStringLiteral("Equivalent uniform moment = 0.925 x 175 = 162 kNm")));
    EXPECT_FALSE(b.calc->Recalc(false));
}

TEST(StlBeamLtbTest, RestraintsTidiedIntoTheSteelData)
{
    CatalogueBeam b("457x191x67 UB", 6);
    b.loads.AddLoad(test::LoadRec('U', duDead, "8"));
    b.loads.AddLoad(test::LoadRec('U', duLive, "12"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcSome;
    b.calc->Data->RestXP = {QString(), "4", "2", "4", QString(), QString(), QString()};
    b.calc->AutoSelect();
    EXPECT_EQ(b.calc->SegCt, 3);
    EXPECT_EQ(b.calc->Data->RestXP[1], QStringLiteral("2"));
    EXPECT_EQ(b.calc->Data->RestXP[2], QStringLiteral("4"));
    EXPECT_TRUE(b.calc->Data->RestXP[3].isEmpty());
    EXPECT_FALSE(b.calc->FailModes.contains(fmBuckling));
    for (const QString& l : b.calc->PrintLines)
        EXPECT_FALSE(l.contains(QStringLiteral("not yet checked")));
}

// The plain text of the report compared line by line with the stored text.
void ExpectGolden(const CatalogueBeam& b, const char* name)
{
    QFile f(QStringLiteral(VANTROSE_TEST_DATA_DIR "/steelbeam/") + QString::fromLatin1(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    QStringList want = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!want.isEmpty() && want.last().isEmpty())
        want.removeLast();
    const QStringList got = b.plain();
    // VANTROSE_WRITE_GOLDEN set: the stored text is written anew from this run (read the diff).
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_GOLDEN")) {
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((got.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    for (int i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = i < want.size() ? want[i] : QStringLiteral("<missing>");
        const QString g = i < got.size() ? got[i] : QStringLiteral("<missing>");
        ASSERT_EQ(g.toStdString(), w.toStdString()) << name << " line " << i + 1;
    }
}

// 457x191x67 UB S275, 6 m, G 8 + Q 12 kN/m, restraints at 2 and 4 m, A at R1, E at R2, full pb
// working. By hand: w = 30.4 kN/m; M(2) = 121.6, M(3) = 136.8 kNm; LE 1.70, 2.00, 2.00 m; critical
// segment 2 to 4 m: lambda 48.54, v 0.9805, lambdaLT 41.50, pE 1174.8, lambdaL0 34.31, etaLT 0.0503,
// phiLT 754.45, pb 258.3, Mb = 258.3 x 1470/1000 = 379.8 kNm; mLT 0.9917, mLT Mx = 135.7 kNm.
TEST(StlBeamLtbTest, GoldenThreeSegmentSpan)
{
    CatalogueBeam b("457x191x67 UB", 6);
    b.loads.AddLoad(test::LoadRec('U', duDead, "8"));
    b.loads.AddLoad(test::LoadRec('U', duLive, "12"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcSome;
    b.calc->Data->RSup = {0, 1, 5};
    b.calc->Data->PrintFullPbCalc = true;
    b.calc->Data->RestXP = {QString(), "4", "2", QString(), QString(), QString(), QString()};
    b.calc->AutoSelect();
    EXPECT_EQ(b.calc->CritSeg, 2);
    EXPECT_NEAR(b.calc->Mb[2], 379.8, 0.1);
    ExpectGolden(b, "three-segments-report.txt");
}

// 305x165x40 UB S275, 6 m span with 1.5 m cantilevers at both ends, "2.5L" on both, unrestrained
// span E/E, G 2 + Q 3 kN/m everywhere. Cantilever root moment, as the analysis gives it: 7.6 x 1.5^2/2 =
// 8.55 kNm; LE = 2.5 x 1.5 = 3.75 m, lambda = 375/3.86 = 97.15, v = 1/(1 + 0.05(97.15/31.0)^2)^0.25 =
// 0.9050, lambdaLT = 0.889 x 0.9050 x 97.15 = 78.16, pE 331.2, etaLT 0.3069, phiLT 354.0, pb 169.0,
// Mb = 623 x 169.0/1000 = 105.3 kNm.
TEST(StlBeamLtbTest, GoldenBeamWithBothCantilevers)
{
    CatalogueBeam b("305x165x40 UB", 6);
    b.loads.AddLoad(test::LoadRec('U', duDead, "2"));
    b.loads.AddLoad(test::LoadRec('U', duLive, "3"));
    b.loads.AddLoad(test::LoadRec('R', duDead, "2", "-1.5", "0"));
    b.loads.AddLoad(test::LoadRec('R', duLive, "3", "-1.5", "0"));
    b.loads.AddLoad(test::LoadRec('R', duDead, "2", "6", "7.5"));
    b.loads.AddLoad(test::LoadRec('R', duLive, "3", "6", "7.5"));
    b.loads.RedoAll();
    b.calc->AutoSelect();
    EXPECT_NEAR(b.calc->Mcx, 171.3, 0.05); // the last cantilever's: 275 x 623/1000
    // pb to one decimal, trimmed (169.0 is 169), the same in the formula and beside it: 623 x 169/1000
    // = 105.3.
    EXPECT_TRUE(b.printed(QStringLiteral("Buckling resistance moment, M<\\>b</> = 623 x 169/1000 = 105 kNm "
                                         "(p<\\>b</> = 169) OK")));
    ExpectGolden(b, "both-cantilevers-report.txt");
}

// The span's greatest moment prints in the bending check before the segment table prints it to one
// decimal (631.5 kNm where the load sheet's own format gives 631): one quantity, one figure, the
// more exact of the formats of the pages that print it, chosen before any line is written, so the
// moment reads alike in every place of the sheet.
TEST(StlBeamLtbTest, TheSpanMomentPrintsOneFigureWhereverTheSheetPrintsIt)
{
    test::ShippedCatalogueBeam b("533x210x101 UB", 7.0);
    b.loads.SetAutoOW(true);
    // Ten loads of each kind over the span and both cantilevers.
    for (int i = 0; i < 10; ++i) {
        const TLoadDur dur = i % 2 ? duLive : duDead;
        const QString from = QString::number(0.5 * i - 1.5), to = QString::number(0.5 * i + 4.0);
        const QString w = QString::number(1.0 + 0.25 * i);
        b.loads.AddLoad(test::LoadRec('U', dur, w));
        b.loads.AddLoad(test::LoadRec('R', dur, w, from, to));
        b.loads.AddLoad(test::LoadRec('P', dur, QString::number(4.0 + i), QString::number(0.9 * i - 1.5)));
        TBeamLoadRec v = test::LoadRec('V', dur, w, from, to);
        v.Ld2XP = QString::number(2.0 + 0.1 * i, 'f', 1);
        b.loads.AddLoad(v);
    }
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcSome;
    b.calc->Data->RestXP = {QString(), QStringLiteral("2.5"), QStringLiteral("5")};
    b.calc->AutoSelect();
    ASSERT_EQ(b.calc->ThisStl()->LongName(), QStringLiteral("533 x 210 x 101 UB"));
    EXPECT_EQ(b.lineStarting(QStringLiteral("Maximum B.M. =")),
              QStringLiteral("Maximum B.M. = 631.5 kNm (span loaded, unfactored DLs only on cants)"));
    EXPECT_TRUE(b.lineStarting(QStringLiteral("2.50-5.00")).startsWith(QStringLiteral("2.50-5.00 631.5 ")))
        << qPrintable(b.lineStarting(QStringLiteral("2.50-5.00")));
    EXPECT_EQ(b.lineStarting(QStringLiteral("Maximum moment within segment, Mx")),
              QStringLiteral("Maximum moment within segment, Mx = 631.5 kNm"));
    EXPECT_EQ(b.lineStarting(QStringLiteral("Equivalent uniform moment =")),
              QStringLiteral("Equivalent uniform moment = 0.988 x 631.5 = 624 kNm"));
    // The cantilevers' root moments keep the load sheet's two decimals.
    EXPECT_EQ(b.lineStarting(QStringLiteral("Root moment")), QStringLiteral("Root moment = 20.64 kNm"));
    // The display lines say the same.
    EXPECT_TRUE(b.calc->DispLines.contains(
        QStringLiteral("Maximum B.M. = 631.5 kNm <n>(span loaded, unfactored DLs only on cants)")))
        << qPrintable(b.calc->DispLines.join(QLatin1Char('\n')));
}

} // namespace
} // namespace vt
