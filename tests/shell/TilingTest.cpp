// Tile All: group of each press, columns and window rectangles.
#include "shell/Tiling.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

TEST(Tiling, TileCountIsKeptToOneToFifty)
{
    const std::pair<int, int> rows[] = {{0, 1}, {-5, 1}, {1, 1}, {12, 12}, {50, 50}, {51, 50}, {70, 50}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(ClampTileCount(in), out) << in;
}

// Presses at given times (hundredths since midnight) with 30 items and 12 windows a press.
TEST(Tiling, PressesWithinTenSecondsStepThroughTheGroups)
{
    struct Press {
        int now;
        int first, last;
        bool fresh;
    };
    const Press presses[] = {
        {100000, 0, 11, true},                          // first press: items 1-12
        {100500, 12, 23, false},                        // 5 s later: 13-24
        {101400, 24, 29, false},                        // 9 s later: 25-30 (the rest)
        {102300, 0, 11, false},                         // wraps to 1-12
        {103000, 12, 23, false}, {104001, 0, 11, true}, // 10.01 s after the last: starts again at 1
    };
    TileState st;
    for (const Press& p : presses) {
        const TileGroup g = PlanTileGroup(st, p.now, 12, 30);
        EXPECT_EQ(g.first, p.first) << p.now;
        EXPECT_EQ(g.last, p.last) << p.now;
        EXPECT_EQ(g.fresh, p.fresh) << p.now;
        EXPECT_EQ(st.LastTileTime, p.now);
    }
}

TEST(Tiling, AllItemsFitEveryPressTilesThemAll)
{
    TileState st;
    for (int now : {5000, 5100, 5200}) {
        const TileGroup g = PlanTileGroup(st, now, 12, 12);
        EXPECT_EQ(g.first, 0);
        EXPECT_EQ(g.last, 11);
    }
    const TileGroup none = PlanTileGroup(st, 5300, 12, 0);
    EXPECT_EQ(none.size(), 0);
}

// Exactly 10 s is not "more than 10 s"; a press just after midnight counts from the day before.
TEST(Tiling, FreshnessAtTheBoundsAndOverMidnight)
{
    TileState st{200000, 1};
    EXPECT_FALSE(PlanTileGroup(st, 201000, 12, 30).fresh);
    st = {kHundredthsPerDay - 300, 1};
    const TileGroup g = PlanTileGroup(st, 200, 12, 30); // 5 s over midnight
    EXPECT_FALSE(g.fresh);
    EXPECT_EQ(g.first, 12);
    EXPECT_EQ(HundredthsSince(kHundredthsPerDay - 300, 200), 500);
    st = {0, 13};
    EXPECT_TRUE(PlanTileGroup(st, 500, 12, 30).fresh); // 0 means long ago
}

TEST(Tiling, ColumnsPerGroupSize)
{
    struct Row {
        int m;
        bool fresh;
        int columns, per, last;
        bool resets;
    };
    const Row rows[] = {
        {1, true, 1, 1, 1, false},  {1, false, 1, 1, 1, false}, // one window never resets the cycle
        {2, true, 1, 2, 2, false},                              // one column of two
        {2, false, 2, 1, 1, true}, // repeated press: one row, next press from item 1
        {3, false, 3, 1, 1, true},  {4, false, 2, 2, 2, false}, // sqrt 4 = 2
        {7, true, 2, 3, 4, false},                              // int(sqrt 7) = 2: 3 + last column 4
        {10, true, 3, 3, 4, false},                             // int(sqrt 10) = 3
        {11, true, 3, 3, 5, false},                             // int(3.32 + 0.5) = 3
        {12, true, 3, 4, 4, false},                             // int(3.46 + 0.5) = 3: three columns of four
        {13, true, 4, 3, 4, false},                             // int(3.61 + 0.5) = 4
        {50, true, 7, 7, 8, false},                             // int(7.07 + 0.5) = 7
    };
    for (const Row& r : rows) {
        const TileColumns c = ChooseTileColumns(r.m, r.fresh);
        EXPECT_EQ(c.columns, r.columns) << r.m;
        EXPECT_EQ(c.perColumn, r.per) << r.m;
        EXPECT_EQ(c.lastColumn, r.last) << r.m;
        EXPECT_EQ(c.resetsCycle, r.resets) << r.m;
    }
}

// 12 windows in 900 x 600: three columns 300 wide of four windows 150 high.
TEST(Tiling, TwelveWindowsThreeColumnsOfFour)
{
    const std::vector<TileRect> r = TileLayout(ChooseTileColumns(12, true), 12, 900, 600);
    ASSERT_EQ(r.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const int c = i / 4, k = i % 4;
        EXPECT_EQ(r[i], (TileRect{c * 300, k * 150, c * 300 + 300, k * 150 + 150})) << i;
    }
}

// Remainders go to the last window of each column and to the last column: 7 windows in
// 1001 x 700, columns of 3 and 4.
TEST(Tiling, RemaindersGoToTheLastWindowAndColumn)
{
    const std::vector<TileRect> r = TileLayout(ChooseTileColumns(7, true), 7, 1001, 700);
    ASSERT_EQ(r.size(), 7u);
    // first column: 700 div 3 = 233 each, the last down to 700; 1001 div 2 = 500 wide
    EXPECT_EQ(r[0], (TileRect{0, 0, 500, 233}));
    EXPECT_EQ(r[1], (TileRect{0, 233, 500, 466}));
    EXPECT_EQ(r[2], (TileRect{0, 466, 500, 700}));
    // last column from 1001 div 2 = 500 to 1001, four windows 175 high
    EXPECT_EQ(r[3], (TileRect{500, 0, 1001, 175}));
    EXPECT_EQ(r[6], (TileRect{500, 525, 1001, 700}));
}

TEST(Tiling, OneRowOnARepeatedPressOfTwo)
{
    const std::vector<TileRect> r = TileLayout(ChooseTileColumns(2, false), 2, 800, 500);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (TileRect{0, 0, 400, 500}));
    EXPECT_EQ(r[1], (TileRect{400, 0, 800, 500}));
    EXPECT_TRUE(TileLayout(ChooseTileColumns(0, true), 0, 800, 500).empty());
}

} // namespace

// Cascade over a 1000 x 600 work area: each window W/2 x 3H/4 (500 x 450), stepped by W/20 and
// H/20 from W/25, H/25 (hand calculation of the default report-window rule); never below the
// window's minimum.
TEST(Cascade, WindowsTakeTheDefaultReportWindowSize)
{
    const struct {
        int i, W, H, minW, minH;
        vt::TileRect expected;
    } rows[] = {
        {0, 1000, 600, 100, 80, {40, 24, 540, 474}},
        {1, 1000, 600, 100, 80, {90, 54, 590, 504}},
        {2, 1000, 600, 100, 80, {140, 84, 640, 534}},
        {4, 1000, 600, 100, 80, {240, 24, 740, 474}}, // tops repeat every 4 windows
        {8, 1000, 600, 100, 80, {40, 24, 540, 474}},  // lefts every 8
        {0, 200, 150, 300, 200, {8, 6, 308, 206}},    // a small area: the window's minimum holds
    };
    for (const auto& r : rows)
        EXPECT_EQ(vt::CascadeRect(r.i, r.W, r.H, r.minW, r.minH), r.expected) << r.i << " " << r.W;
}
