#include "core/ui/FormPlacement.h"

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

// Two monitors side by side: 1920 x 1080 with a 40-pixel panel at the bottom, and a second one to
// its left. Expected rectangles are worked by hand from the placement rules.
const QRect kMon(0, 0, 1920, 1080);
const QRect kWork(0, 0, 1920, 1040);
const QRect kLeftMon(-1280, 0, 1280, 1024);
const QRect kLeftWork(-1280, 0, 1280, 1024);

TEST(FitFormToMonitor, Table)
{
    struct Case {
        const char* what;
        FormFit fit;
        QRect expected;
    };
    const QRect main(100, 100, 1600, 900);
    const Case cases[] = {
        {"fits: unchanged",
         {QRect(200, 200, 400, 300), true, false, false, main, kMon, kWork},
         QRect(200, 200, 400, 300)},
        {"too wide and tall: shrunk to work area less 10 and 20, then centred",
         {QRect(0, 50, 2500, 1200), true, false, false, main, kMon, kWork},
         // 1910 x 1020 fits across from 0; top 50 + 1020 > 1040: top = 0 + (1040 - 1020) / 2 = 10
         QRect(0, 10, 1910, 1020)},
        {"not sizeable: size kept, re-centred on the monitor as it is wider",
         {QRect(-10, 100, 2000, 500), false, false, false, main, kMon, kWork},
         // (1920 - 2000) / 2 = -40 left of the monitor: 10
         QRect(10, 100, 2000, 500)},
        {"maximised: left alone",
         {QRect(-8, -8, 1936, 1056), true, true, true, std::nullopt, kMon, kWork},
         QRect(-8, -8, 1936, 1056)},
        {"off the right edge: centred on the main window",
         {QRect(1800, 200, 400, 300), true, false, false, main, kMon, kWork},
         QRect(100 + (1600 - 400) / 2, 200, 400, 300)},
        {"off the right edge without a main window: centred on the monitor",
         {QRect(1800, 200, 400, 300), true, false, false, std::nullopt, kMon, kWork},
         QRect((1920 - 400) / 2, 200, 400, 300)},
        {"the main window off the left edge: centred on the monitor",
         {QRect(-100, 100, 1000, 700), true, false, true, std::nullopt, kMon, kWork},
         QRect(460, 100, 1000, 700)},
        {"top too high: another form centred in the work area",
         {QRect(300, 5, 400, 300), true, false, false, main, kMon, kWork},
         QRect(300, (1040 - 300) / 2, 400, 300)},
        {"main window too low: centred on the monitor",
         {QRect(300, 900, 400, 300), true, false, true, std::nullopt, kMon, kWork},
         QRect(300, (1080 - 300) / 2, 400, 300)},
        {"top exactly 10 stays",
         {QRect(300, 10, 400, 300), true, false, false, main, kMon, kWork},
         QRect(300, 10, 400, 300)},
        {"second monitor at negative x: placed on it, not pulled to x = 10",
         {QRect(-1400, 100, 600, 400), true, false, false, std::nullopt, kLeftMon, kLeftWork},
         QRect(-1280 + (1280 - 600) / 2, 100, 600, 400)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitFormToMonitor(c.fit), c.expected) << c.what;
}

TEST(NearestMonitor, ContainingElseNearest)
{
    const QList<QRect> monitors = {kMon, kLeftMon};
    EXPECT_EQ(NearestMonitor(monitors, QPoint(10, 10)), 0);
    EXPECT_EQ(NearestMonitor(monitors, QPoint(-10, 10)), 1);
    EXPECT_EQ(NearestMonitor(monitors, QPoint(2000, 500)), 0);
    EXPECT_EQ(NearestMonitor(monitors, QPoint(-1300, 1100)), 1);
    EXPECT_EQ(NearestMonitor({}, QPoint(0, 0)), -1);
}

} // namespace
} // namespace vt::ui
