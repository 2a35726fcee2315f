// The toolbar's captions and font follow the room the main window leaves them.
#include "shell/ToolbarFit.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

QStringList applied(int startSpare, int growPerCaption, int charWidth)
{
    int spare = startSpare;
    QStringList set;
    FitToolbarCaptions([&] { return spare; }, [&](const QString& t) { return charWidth * int(t.size()); },
                       [&](const ToolbarCaption& c) {
                           set << c.action + QLatin1Char('=') + c.caption;
                           spare += growPerCaption;
                       });
    return set;
}

TEST(ToolbarFit, ShortCaptionsWhenCrowdedLongOnesWhenThereIsRoom)
{
    // No room: all eight short captions; a long one's fragment (3 chars at 10 px) never fits.
    const QStringList crowded = applied(-40, 0, 10);
    ASSERT_EQ(crowded.size(), 8);
    EXPECT_EQ(crowded.first(), QStringLiteral("acProjectPrintProject=PrtPrj"));
    EXPECT_EQ(crowded.last(), QStringLiteral("acProjectAddBeam=+Beam"));

    // Plenty of room: no short caption, every long one, in order.
    const QStringList roomy = applied(500, 0, 10);
    ASSERT_EQ(roomy.size(), 7);
    EXPECT_EQ(roomy.first(), QStringLiteral("acProjectAddBeam=Add Beam"));
    EXPECT_EQ(roomy.last(), QStringLiteral("acProjectPrintProject=Print Project"));

    // The spare width is measured again before each caption: once shortening one button makes
    // room, the rest keep their captions; a long fragment just as wide as the room does not fit.
    EXPECT_EQ(applied(1, 10, 10), QStringList{QStringLiteral("acProjectPrintProject=PrtPrj")});
    EXPECT_TRUE(applied(30, 0, 10).isEmpty()); // "Add" is 30 px: not below 30
    EXPECT_EQ(applied(31, 0, 10), (QStringList{QStringLiteral("acProjectAddBeam=Add Beam"),
                                               QStringLiteral("acProjectSummary=Summary"),
                                               QStringLiteral("acProjectAddStanch=... Column")}));
}

TEST(ToolbarFit, FontGrowsToElevenAndShrinksToSix)
{
    struct Case {
        int size;
        int toolbarWidth;
        bool startingUp;
        int base; // spare at size s is base - 50 s
        int expected;
        bool shrunk;
    };
    const Case cases[] = {
        {4, 300, false, 400, 6, false},   // grows while spare > 100: 4 -> 5 -> 6 (100 is not above)
        {8, 900, false, 600, 8, false},   // 200 spare, not above 300, not negative: unchanged
        {10, 0, false, 2000, 11, false},  // grows no further than 11
        {9, 300, false, 300, 6, true},    // -150: shrinks to 6 where the spare is 0
        {9, 300, true, 300, 9, false},    // not while starting up
        {7, 300, false, -1000, 6, true},  // never below 6
    };
    for (const Case& c : cases) {
        const ToolbarFontFit fit =
            FitToolbarFontSize(c.size, c.toolbarWidth, c.startingUp, [&](int s) { return c.base - 50 * s; });
        EXPECT_EQ(fit.size, c.expected) << c.size << " " << c.base;
        EXPECT_EQ(fit.shrunk, c.shrunk) << c.size << " " << c.base;
    }
}

TEST(ToolbarFit, StatusBarFontFitsThreeQuartersOfTheBar)
{
    // "X" is 1.5 x the point size high: a 20 px bar allows 15 px, so 10 points.
    EXPECT_EQ(StatusBarFontSize(20, [](int s) { return s * 3 / 2; }), 10);
    EXPECT_EQ(StatusBarFontSize(40, [](int s) { return s * 3 / 2; }), 12); // starts at 12
    EXPECT_EQ(StatusBarFontSize(4, [](int s) { return s * 3 / 2; }), 6);   // never below 6
}

} // namespace
