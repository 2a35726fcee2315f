// Slab baseplates on concrete (BS 5950-1:2000 4.13.2.2, effective-area method), checked by hand.

#include "ColumnTestSupport.h"

#include "project/StlSection.h"

namespace vt::test
{
namespace
{

class BaseplateTest : public ColumnFixture
{
};

struct PlateCase {
    const char* section;
    const char* liveLoad; // factored = 1.6 x live
    float area, c, t;
    int pyp, minD, minB, plateD, plateB, plateT;
    const char* source;
};

// A = F/0.6fcu; c from the plate area within c of the I outline; t = c sqrt(3 x 0.6 fcu/pyp).
const PlateCase kPlates[] = {
    {"152x152x30 UC", "312.5", 27778, 23.79f, 10.54f, 275, 206, 201, 225, 225, 15,
     "F 500 kN, fcu 30: p 913.8, q 1104.1, c 23.79, t 10.54 <= 16 so pyp 275"},
    {"203x203x46 UC", "625", 55556, 36.77f, 16.60f, 265, 277, 278, 300, 300, 20,
     "F 1000 kN, fcu 30: c 36.77, t 16.29 at 275 > 16 so pyp 265, t 16.60"},
};

TEST_F(BaseplateTest, MinimumPlateAndChosenPlate)
{
    for (const PlateCase& p : kPlates) {
        auto col = column(p.section, TStlGrade::S275, 3, "L", "L", {{'A', duLive, p.liveLoad}});
        col->Data->SetBase(true);
        col->Data->Basefcu = C2530;
        EXPECT_NEAR(BaseplateProjection(*col->GetSection(), p.area), p.c, 0.01f) << p.source;
        col->Calc(true);
        EXPECT_NEAR(col->kBase, p.c, 0.01f) << p.source;
        EXPECT_NEAR(col->fQABaseT, p.t, 0.01f) << p.source;
        EXPECT_EQ(col->Data->GetBaseMinD(), p.minD) << p.source;
        EXPECT_EQ(col->Data->GetBaseMinB(), p.minB) << p.source;
        EXPECT_EQ(col->Data->GetBaseD(), p.plateD) << p.source;
        EXPECT_EQ(col->Data->GetBaseB(), p.plateB) << p.source;
        EXPECT_EQ(col->Data->GetBaseT(), p.plateT) << p.source;
        EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("(p<\\>yp</> = %1N/mm<2>)").arg(p.pyp)))
            << p.source;
        const QString use =
            QStringLiteral("Use %1 x %2 x %3mm base plate").arg(p.plateD).arg(p.plateB).arg(p.plateT);
        EXPECT_TRUE(col->DispLines.contains(use)) << p.source;
        EXPECT_EQ(col->fQABaseConc, QStringLiteral("C25/30"));
    }
}

TEST_F(BaseplateTest, PlateLargerThanNeededStaysAsEntered)
{
    auto col = column("152x152x30 UC", TStlGrade::S275, 3, "L", "L", {{'A', duLive, "312.5"}});
    col->Data->SetBase(true);
    col->Data->Basefcu = C2530;
    col->Data->SetBaseB(400);
    col->Data->SetBaseD(350);
    col->Data->SetBaseT(25);
    col->Calc(true);
    EXPECT_TRUE(col->DispLines.contains(QStringLiteral("Use 350 x 400 x 25mm base plate")));
    QStringList summary;
    col->AddSummaryLines(summary);
    EXPECT_TRUE(hasLine(summary, QStringLiteral(" on 350 x 400 x 25mm base plate")));
}

// The factored load on the base, by hand: its three figures with the decimals of format D of F;
// Fc in the area line trimmed to two decimals, and one figure with Fc wherever the column's pages
// print it (the load table's total). 95 kN dead and 47.5 kN live: F = 133 + 76 = 209 kN, none
// (47.5 prints 48: 1.4 x 95 + 1.6 x 48 = 209.8 gives 209 within the rounding of 48); 312.5 kN
// live alone: 500 kN; 100.25 kN dead and 50 kN live: F = 140.35 + 80 = 220.35 kN, "220.35" as the
// area line prints it, also in the factored load line and the table.
TEST_F(BaseplateTest, FactoredLoadOnBaseInItsFormats)
{
    struct Case {
        const char* dead;
        const char* live;
        const char* line;
        const char* fc; // Fc as the area line and the load table print it
    } const cases[] = {
        {"95", "47.5", "Factored load on base = 1.4 x 95 + 1.6 x 48 = 209 kN", "209"},
        {"0", "312.5", "Factored load on base = 1.4 x 0 + 1.6 x 313 = 500 kN", "500"},
        {"100.25", "50", "Factored load on base = 1.4 x 100 + 1.6 x 50 = 220.35 kN", "220.35"},
    };
    for (const Case& c : cases) {
        auto col = column("203x203x46 UC", TStlGrade::S275, 3, "L", "L",
                          {{'A', duDead, c.dead}, {'A', duLive, c.live}});
        col->Data->SetBase(true);
        col->Calc(true);
        EXPECT_TRUE(col->PrintLines.contains(QString::fromLatin1(c.line)))
            << c.line << "\n"
            << qPrintable(col->PrintLines.join(QLatin1Char('\n')));
        const QString area = QStringLiteral("Minimum area required = F<\\>c</>/0.6f<\\>cu</> = ") +
                             QString::fromLatin1(c.fc) + QStringLiteral(" x 1000/(0.6 x ");
        bool found = false;
        for (const QString& l : col->PrintLines)
            found = found || l.startsWith(area);
        EXPECT_TRUE(found) << qPrintable(area);
        EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<o><!><e><O>") + QString::fromLatin1(c.fc) +
                                                 QStringLiteral("<o>")))
            << c.fc;
    }
}

TEST_F(BaseplateTest, SmallLoadNeedsNoProjection)
{
    auto col = column("152x152x30 UC", TStlGrade::S275, 3, "L", "L", {{'A', duLive, "1"}});
    col->Data->SetBase(true);
    col->Calc(true);
    EXPECT_EQ(col->kBase, 0.0f);
    EXPECT_EQ(col->Data->GetBaseMinD(), 158); // 157.6 rounded up
    EXPECT_EQ(col->Data->GetBaseMinB(), 153); // 152.9 rounded up
}

TEST_F(BaseplateTest, HollowSectionProjections)
{
    // SHS 100x100x5 (hot-finished), A = 20000 mm2: P = 2(100) + 2(100) - 20 = 380,
    // c = (20000 - 5 x 380)/760 = 23.82 (<= B - 2t = 90).
    TStlSection* shs = FindSection(QStringLiteral("100x5 SHS"));
    ASSERT_TRUE(shs);
    EXPECT_NEAR(BaseplateProjection(*shs, 20000), 23.82f, 0.01f);
    // A large area: solid-rectangle rule, p = 400, q = sqrt(160000 - 16(10000 - 200000)) = 1788.85,
    // c = (1788.85 - 400)/8 = 173.61.
    EXPECT_NEAR(BaseplateProjection(*shs, 200000), 173.61f, 0.01f);
}

} // namespace
} // namespace vt::test
