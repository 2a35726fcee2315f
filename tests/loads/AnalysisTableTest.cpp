// The analysis table and diagram points of a simply supported span under a uniform load, checked
// against the textbook closed forms (w kN/m on span L, EI in kN m^2):
//   M(x) = w x (L - x) / 2,  V(x) = w (L/2 - x),  EI y(x) = w x (L^3 - 2 L x^2 + x^3) / 24.

#include "BeamTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vt
{
namespace
{

using test::Rec;

TEST(AnalysisTable, SimplySupportedUdlTwentyOnePoints)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    b->Loads().SetLocation(QStringLiteral("Beam $QAId"));
    b->Loads().AddLoad(Rec('U', duDead, "Roof", "10"));
    const double L = 6.0, w = 10.0, wf = 1.4 * w;
    ABlock blk;
    blk.Z = 500.0f;        // cm3
    blk.ShrArea = 2000.0f; // mm2
    blk.EI = 20000.0f;     // kN m2 -> deflection mm = 1000 x profile / EI

    // The profile: 1000 x profile / EI against the closed form within 0.5 %.
    std::array<float, 21> prof{};
    b->DeflectionProfile(loSpanOnly, kAllDurs, prof);
    EXPECT_EQ(prof[0], 0.0f);
    EXPECT_EQ(prof[20], 0.0f);
    for (int i = 1; i < 20; ++i) {
        const double x = L * i / 20.0;
        const double exact = w * x * (L * L * L - 2.0 * L * x * x + x * x * x) / 24.0;
        EXPECT_NEAR(prof[static_cast<size_t>(i)], exact, 0.005 * exact) << "point " << i;
        EXPECT_NEAR(prof[static_cast<size_t>(i)], prof[static_cast<size_t>(20 - i)], 1e-3 * exact)
            << "symmetry " << i;
    }
    EXPECT_NEAR(prof[10], 5.0 * w * std::pow(L, 4) / 384.0, 0.002 * 5.0 * w * std::pow(L, 4) / 384.0);

    const QStringList lines = b->AnalysisLines(blk);
    EXPECT_EQ(lines[0], QStringLiteral("Beam: Beam %1").arg(b->UniqueId()));
    EXPECT_EQ(lines[2], QStringLiteral(" 6.0 m. span"));
    const int first = static_cast<int>(lines.indexOf(QStringLiteral("!-10,-20,-28,-40,-48,-60,-68,-76,100")));
    ASSERT_GT(first, 0);
    // Rows 0..20 follow, a blank line before rows 0, 5, 10, 11 and 16.
    int row = 0;
    int blanks = 0;
    // Max factored moment 1.4 x 10 x 36 / 8 = 63 kNm (<= 100: 2 decimals); shear 42 kN (2 decimals).
    for (int k = first + 1; row <= 20; ++k) {
        ASSERT_LT(k, lines.size());
        if (lines[k].isEmpty()) {
            ++blanks;
            continue;
        }
        const QStringList f = lines[k].split(QStringLiteral("<!>"));
        ASSERT_EQ(f.size(), 9) << lines[k].toStdString();
        const double x = row == 0 ? 0.0 : row == 20 ? L : L * row / 20.0;
        const double m = wf * x * (L - x) / 2.0;
        const double v = wf * (L / 2.0 - x);
        EXPECT_NEAR(f[1].toDouble(), x, 0.0006) << "row " << row;
        EXPECT_NEAR(f[2].toDouble(), m, 0.006) << "row " << row;
        EXPECT_EQ(f[2].section(QLatin1Char('.'), 1).size(), 2) << "BM decimals, row " << row;
        EXPECT_NEAR(f[3].toDouble(), m * 1000.0 / blk.Z, 0.006) << "row " << row;
        EXPECT_NEAR(f[4].toDouble(), v, 0.006) << "row " << row;
        EXPECT_NEAR(f[5].toDouble(), v * 1000.0 / blk.ShrArea, 0.006) << "row " << row;
        const double y = 1000.0 * w * x * (L * L * L - 2.0 * L * x * x + x * x * x) / 24.0 / blk.EI;
        EXPECT_NEAR(f[6].toDouble(), y, 0.05 + 0.005 * y) << "dead deflection, row " << row;
        EXPECT_EQ(f[7], QStringLiteral("0.0")) << "no live load, row " << row;
        EXPECT_EQ(f[8], f[6]) << "total, row " << row;
        ++row;
    }
    EXPECT_EQ(blanks, 5);
    EXPECT_TRUE(lines.contains(QStringLiteral("<n><c>Values are calculated with all loads applied")));
    EXPECT_EQ(lines.last(), QStringLiteral("<n><c>Bending moment and shear force figures are factored"));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("Cantilever")));
}

TEST(AnalysisTable, TableDecimalsFollowTheMaximumMoment)
{
    // 1.4 x w x 36 / 8 = 100 kNm exactly gives 2 decimals; 100.5 kNm gives 1.
    const struct {
        const char* w;
        int decimals;
    } cases[] = {{"15.873015873", 2}, {"15.952380952", 1}, {"200", 0}};
    for (const auto& c : cases) {
        test::BeamProject p;
        test::TestBeam* b = p.addBeam(6.0);
        b->Loads().AddLoad(Rec('U', duDead, "Roof", QString::fromLatin1(c.w)));
        ABlock blk{500.0f, 2000.0f, 20000.0f, false};
        const QStringList f = b->AnalysisRow(10, blk).split(QStringLiteral("<!>"));
        EXPECT_EQ(f[2].section(QLatin1Char('.'), 1).size(), c.decimals) << c.w << ": " << f[2].toStdString();
    }
}

TEST(AnalysisTable, CantileverOnItsOwnPrintsOnlyTheTipRows)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(0.0);
    b->Loads().AddLoad(Rec('P', duDead, "Tip", "5", "2"));
    const QStringList lines = b->AnalysisLines(ABlock{500.0f, 2000.0f, 20000.0f, false});
    const int head = static_cast<int>(lines.indexOf(QStringLiteral("<e><!>Cantilever")));
    ASSERT_GT(head, 0);
    // Root: factored moment -1.4 x 5 x 2 = -14 kNm; tip deflection 5 x 2^3 / 3 / EI x 1000.
    const QStringList root = lines[head + 3].split(QStringLiteral("<!>"));
    const QStringList tip = lines[head + 4].split(QStringLiteral("<!>"));
    EXPECT_NEAR(root[2].toDouble(), -14.0, 0.01);
    EXPECT_NEAR(tip[2].toDouble(), 0.0, 0.01);
    EXPECT_NEAR(tip[6].toDouble(), 1000.0 * 5.0 * 8.0 / 3.0 / 20000.0, 0.05);
    int rows = 0;
    for (const QString& l : lines)
        rows += l.count(QStringLiteral("<!>")) == 8 && l.startsWith(QStringLiteral("<!>")) ? 1 : 0;
    EXPECT_EQ(rows, 2);
}

TEST(AnalysisTable, ChartPointsOfDistributedAndPointLoads)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    b->Loads().AddLoad(Rec('V', duLive, "Wind", "2", "1", "3", "-2"));
    b->Loads().AddLoad(Rec('R', duDead, "Floor", "4", "0", "3"));
    b->Loads().AddLoad(Rec('P', duDead, "A", "5", "4"));
    b->Loads().AddLoad(Rec('P', duLive, "B", "3", "4"));
    b->FillChartData();
    // The varying load changes sign at 2 m.
    EXPECT_TRUE(b->AllPoints().HasKey(2.0));
    EXPECT_TRUE(b->DeadPoints().HasKey(2.0));
    EXPECT_EQ(TChartDataList::KeyOf(2.5), QStringLiteral("502.5000"));
    for (const auto& [key, pt] : b->DeadPoints().Points())
        EXPECT_NEAR(pt->Value, pt->Dist > 0.0 && pt->Dist < 3.0 ? 4.0 : 0.0, 1e-9)
            << key.Text().toStdString();
    const TChartPoint* at2 = nullptr;
    for (const auto& [key, pt] : b->LivePoints().Points())
        if (std::abs(pt->Dist - 2.0) < 1e-9)
            at2 = pt.get();
    ASSERT_NE(at2, nullptr);
    EXPECT_NEAR(at2->Value, 0.0, 1e-9);
    // Two point loads at the same position: one marker with both.
    ASSERT_EQ(b->PLPoints().Count(), 1);
    const auto* m = static_cast<const TChartPLPoint*>(b->PLPoints().At(0));
    EXPECT_EQ(m->PLDead, 5.0);
    EXPECT_EQ(m->PLLive, 3.0);
    EXPECT_EQ(m->PLTot, 8.0);
    EXPECT_EQ(m->DLTot, 0.0);
}

TEST(BeamItemBase, PositionsCaptionsAndDesignMoment)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    EXPECT_EQ(b->PositionText(0.0), QStringLiteral(" at R1"));
    EXPECT_EQ(b->PositionText(5.9996), QStringLiteral(" at R2"));
    EXPECT_EQ(b->PositionText(1.5), QStringLiteral(" at 1.50 m. from R1"));
    EXPECT_EQ(b->PositionText(2.35), QStringLiteral(" at 2.35 m. from R1"));
    EXPECT_EQ(b->GetCaption(), QStringLiteral("ITEM 1: BEAM LOADS"));
    EXPECT_EQ(b->PLPosition(1), 0.0f);
    EXPECT_EQ(b->DefPrint(), 2);
    EXPECT_TRUE(b->DispLines.join(QString()).contains(QStringLiteral("Press [Alt+E] to enter loads")));

    // Span 6 m with a right cantilever of 2 m, dead 5 kN/m over [0, 8], live 3 kN/m over [6, 8]:
    // the hogging pattern (dead span x 1.0, cantilever x 1.4 dead and x 1.6 live) gives -23.6 kNm
    // at R2 = -(1.4 x 5 + 1.6 x 3) x 2^2 / 2, larger than the factored pattern moment there.
    b->Loads().AddLoad(Rec('R', duDead, "Slab", "5", "0", "8"));
    b->Loads().AddLoad(Rec('R', duLive, "Imposed", "3", "6", "8"));
    EXPECT_NEAR(b->DesignBMat(6.0f), -23.6f, 1e-3);
    // Midspan: sagging governs.
    EXPECT_GT(b->DesignBMat(3.0f), 0.0f);

    // Setting a print flag to its value posts nothing; a change posts wmProjectChanged.
    QCoreApplication::processEvents(); // messages posted while the beam was built
    int posted = 0;
    p.link.setHandler(Msg::wmProjectChanged, [&](MsgParam, MsgParam) -> MsgResult { return ++posted; });
    b->SetPrintLoadDiagram(b->GetPrintLoadDiagram());
    b->SetLocation(b->GetLocation());
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 0);
    b->SetPrintLoadDiagram(!b->GetPrintLoadDiagram());
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 1);
}

// A chart point's key held by value orders and tells points apart exactly as its figures
// "%8.4f" of x + 500 do: across the usual range and its edges (-400 m, 500 m), half-way
// ten-thousandths (x + 500 an odd number of 32nds rounds away from zero: 500.03125 is "500.0313"),
// distances a rounding apart, padded, longer and negative figures, and values that are not finite.
TEST(ChartPointKeys, CompareAsTheirFigures)
{
    std::vector<double> xs;
    for (double edge : {-400.0, 0.0, 500.0, -500.0, 499.99995, -400.00005})
        for (int k = -40; k <= 40; ++k)
            xs.push_back(edge + k * 0.0000125); // quarters of the last figure, half-ways among them
    for (int k = -64; k <= 64; ++k)
        xs.push_back(k / 32.0); // exact half-ways
    for (int k = 0; k < 4000; ++k)
        xs.push_back(
            std::ldexp(std::sin(k * 12.9898) * 43758.5453 - std::floor(std::sin(k * 12.9898) * 43758.5453),
                       k % 12) -
            50.0); // spread values, 0 to 2,000 m and below
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (double x : {1e20, -1e20, -600.0, 600.0, std::nan(""), kInf, -kInf, 12.34567, 12.34565})
        xs.push_back(x);
    for (double a : xs) {
        const ChartPointKey ka(a);
        const QString ta = TChartDataList::KeyOf(a);
        EXPECT_EQ(ka.Text(), ta);
        for (double b : {a + 0.00005, a - 0.00005, a + 1e-9, a + 0.0001, 0.03125, 2.5, 700.0, -450.0}) {
            const ChartPointKey kb(b);
            const QString tb = TChartDataList::KeyOf(b);
            ASSERT_EQ(ka < kb, ta < tb) << ta.toStdString() << " " << tb.toStdString();
            ASSERT_EQ(ka == kb, ta == tb) << ta.toStdString() << " " << tb.toStdString();
        }
    }
    EXPECT_EQ(ChartPointKey(0.03125).Text(), QStringLiteral("500.0313"));
    EXPECT_FALSE(ChartPointKey(0.03125) < ChartPointKey(0.0313));
    EXPECT_TRUE(ChartPointKey(0.0312) < ChartPointKey(0.03125));
}

} // namespace
} // namespace vt
