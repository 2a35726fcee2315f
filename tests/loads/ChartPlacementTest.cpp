// Where a diagram window opens: stored bounds kept on the work area (30-pixel margin), each row
// worked by hand from the rules in ChartPlacement.h.

#include "loads/ChartPlacement.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

TEST(ChartPlacement, StoredBoundsAreKeptOnTheWorkArea)
{
    struct Row {
        const char* what;
        int left, top, width, height, areaW, areaH;
        QRect expected;
        bool leftBack;
    } rows[] = {
        {"negative left stored back as 0", -40, 10, 400, 300, 1600, 1000, QRect(0, 10, 400, 300), true},
        {"width 250 raised to 300", 10, 10, 250, 300, 1600, 1000, QRect(10, 10, 300, 300), false},
        // f = 1400 + 500 + 30 - 1600 = 330 < 1400: moved left to 1070, width kept.
        {"moved left to fit", 1400, 10, 500, 300, 1600, 1000, QRect(1070, 10, 500, 300), false},
        // f = 100 + 2000 + 30 - 1000 = 1130, not below 100: width 1000 - 130 = 870.
        {"narrowed to fit", 100, 10, 2000, 300, 1000, 1000, QRect(100, 10, 870, 300), false},
        // Height: g = 900 + 300 + 30 - 1000 = 230 < 900: moved up to 670.
        {"moved up to fit", 10, 900, 400, 300, 1600, 1000, QRect(10, 670, 400, 300), false},
        // g = 50 + 2000 + 30 - 1000 = 1080, not below 50: height 1000 - 80 = 920; 150 raised to 200.
        {"lowered to fit", 10, 50, 400, 2000, 1600, 1000, QRect(10, 50, 400, 920), false},
        {"height 150 raised to 200", 10, 50, 400, 150, 1600, 1000, QRect(10, 50, 400, 200), false},
        // A tiny work area: width at least 200, height at least 120.
        {"tiny area", 100, 100, 400, 300, 250, 200, QRect(100, 100, 200, 120), false},
    };
    for (const Row& r : rows) {
        const ChartPlacementResult p = PlaceChartWindow(r.left, r.top, r.width, r.height, r.areaW, r.areaH);
        EXPECT_EQ(p.rect, r.expected) << r.what;
        EXPECT_EQ(p.leftStoredBack, r.leftBack) << r.what;
    }
}

} // namespace
} // namespace vt
