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

// The two screens the program is tried on: 1280 x 800 and 1600 x 1000, no panels.
const QRect kSmall(0, 0, 1280, 800);
const QRect kLarge(0, 0, 1600, 1000);

TEST(PlaceInside, FormsOnBothScreens)
{
    struct Case {
        const char* what;
        QRect area;
        QRect form;
        bool sizeable;
        QSize least;
        Qt::WindowStates state;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: kept", kSmall, QRect(100, 100, 600, 500), true, QSize(200, 200), Qt::WindowNoState,
         QRect(100, 100, 600, 500)},
        {"inside near the top (the fitting rule would centre it): kept", kSmall, QRect(300, 5, 400, 300),
         true, QSize(), Qt::WindowNoState, QRect(300, 5, 400, 300)},
        // The connection editor at its stored top 160: 160 + 719 > 800, centred down: (800 - 719) / 2.
        {"editor below the bottom: centred down", kSmall, QRect(512, 160, 560, 719), true, QSize(560, 300),
         Qt::WindowNoState, QRect(512, 40, 560, 719)},
        {"the same editor on the large screen: kept", kLarge, QRect(512, 160, 560, 719), true,
         QSize(560, 300), Qt::WindowNoState, QRect(512, 160, 560, 719)},
        // 900 high: lowered to 800 - 20 = 780, centred down to 10; it cannot go below its least
        // height of 850, so it stands against the top.
        {"least height above the screen: against the top", kSmall, QRect(640, 200, 640, 900), true,
         QSize(640, 850), Qt::WindowNoState, QRect(640, 0, 640, 850)},
        // Sizeable and free to shrink: 780 high, top (800 - 780) / 2 = 10.
        {"too tall and free to shrink: work area less 20", kSmall, QRect(640, 200, 640, 900), true,
         QSize(640, 300), Qt::WindowNoState, QRect(640, 10, 640, 780)},
        {"fixed size taller than the screen: against the top", kSmall, QRect(100, 100, 300, 900), false,
         QSize(300, 900), Qt::WindowNoState, QRect(100, 0, 300, 900)},
        // Off the right edge, no main window: centred across, (1280 - 800) / 2 = 240.
        {"off the right edge: centred across", kSmall, QRect(1000, 100, 800, 400), true, QSize(200, 100),
         Qt::WindowNoState, QRect(240, 100, 800, 400)},
        // Left of the screen and 1000 wide on the small screen: centred at 140.
        {"left of the screen: centred across", kSmall, QRect(-300, 100, 1000, 400), true, QSize(),
         Qt::WindowNoState, QRect(140, 100, 1000, 400)},
        {"maximised: left alone", kSmall, QRect(-4, -4, 1288, 808), true, QSize(), Qt::WindowMaximized,
         QRect(-4, -4, 1288, 808)},
    };
    for (const Case& c : cases) {
        const FormFit fit{c.form, c.sizeable, bool(c.state & Qt::WindowMaximized), false, std::nullopt,
                          c.area, c.area};
        const QRect placed = PlaceInside(c.form, FitFormToMonitor(fit), c.area, c.least, c.state);
        EXPECT_EQ(placed, c.expected) << c.what;
        if (!(c.state & Qt::WindowMaximized) && c.least.height() <= c.area.height()) {
            EXPECT_TRUE(c.area.contains(placed)) << c.what;
        }
    }
}

TEST(PlaceInside, ChildWindowsOfTheDocumentArea)
{
    // The part of the screen the document area shows: 1280 x 800 less the project manager pane,
    // menu, tool and status bars.
    const QRect visible(0, 0, 1086, 610);
    struct Case {
        const char* what;
        QRect child;
        QSize least;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: kept", QRect(10, 10, 500, 300), QSize(), QRect(10, 10, 500, 300)},
        // Wider than the area (a web-openings report): narrowed to 1086 - 10, kept at its left.
        {"wider than the area: narrowed", QRect(0, 20, 1300, 500), QSize(100, 100), QRect(0, 20, 1076, 500)},
        // Below the bottom: centred down, (610 - 300) / 2 = 155.
        {"below the bottom: centred down", QRect(100, 500, 400, 300), QSize(), QRect(100, 155, 400, 300)},
        {"least width above the area: against the left", QRect(50, 20, 1200, 300), QSize(1100, 100),
         QRect(0, 20, 1100, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceInside(c.child, FitChildToVisibleArea(c.child, Qt::WindowNoState, visible), visible,
                              c.least),
                  c.expected)
            << c.what;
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

// An editor at 1280 x 800 leaves the toolbar and the project manager in reach: the work area
// 0,0 1280 x 770 (a panel below), the toolbar across 0,52 to 1280,112, the project manager at
// 0,112 260 wide. Rows: where the editor was, where it goes.
TEST(ClearOfToolbarAndProjectManager, Table)
{
    const QRect work(0, 0, 1280, 770), toolbar(0, 52, 1280, 60), prjMgr(0, 112, 260, 640);
    const QSize least(600, 400);
    const struct {
        const char* what;
        QRect frame;
        QRect expected;
    } rows[] = {
        {"clear of both: stays", QRect(512, 160, 770, 600), QRect(512, 160, 770, 600)},
        {"over the toolbar: moved below it and lowered to the work area", QRect(510, 40, 770, 720),
         QRect(510, 112, 770, 658)},
        {"over the toolbar, short: moved below it whole", QRect(510, 20, 770, 500),
         QRect(510, 112, 770, 500)},
        {"taller than what is left, above its least height: as low as the work area lets it",
         QRect(510, 0, 770, 770), QRect(510, 112, 770, 658)},
        {"over the project manager: moved right of it", QRect(100, 200, 700, 500), QRect(260, 200, 700, 500)},
        {"over both, too wide for what is left: narrowed", QRect(0, 0, 1200, 600),
         QRect(260, 112, 1020, 600)},
        {"the whole work area: below the toolbar, right of the project manager", QRect(0, 0, 1280, 770),
         QRect(260, 112, 1020, 658)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(ClearOfToolbarAndProjectManager(r.frame, work, toolbar, prjMgr, least), r.expected);
    }
    // Least sizes larger than the room below the toolbar: the editor reaches up over it only as far
    // as it must.
    EXPECT_EQ(
        ClearOfToolbarAndProjectManager(QRect(510, 0, 770, 770), work, toolbar, QRect(), QSize(600, 700)),
        QRect(510, 70, 770, 700));
    // No project manager shown (empty rectangle): only the toolbar counts.
    EXPECT_EQ(ClearOfToolbarAndProjectManager(QRect(0, 200, 700, 500), work, toolbar, QRect(), least),
              QRect(0, 200, 700, 500));
}

} // namespace
} // namespace vt::ui
