#include "shell/Autosave.h"
#include "fakes/FakeClock.h"
#include "shell/ProjectSession.h"

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

// Bar colours with a 5-minute interval. Expected values worked by hand from the blend rule:
// channel = (p x first + (100 - p) x second) div 100, lime green (50,205,50), dark orange
// (255,140,0), red (255,0,0) as red, green, blue.
TEST(AutosaveBar, ColourBands)
{
    struct Row {
        int left;
        int r, g, b;
    } rows[] = {
        {300, 50, 205, 50}, {31, 50, 205, 50}, {30, 50, 205, 50}, // lime until 30 s remain
        {29, 70, 198, 45},  // 90 % lime: R (4500+2550)/100, G (18450+1400)/100, B 4500/100
        {25, 152, 172, 25}, // 50 %
        {20, 255, 140, 0},  // orange at 20
        {15, 255, 70, 0},   // 50 % orange, 50 % red
        {11, 255, 14, 0},   // 10 % orange
        {10, 255, 0, 0},    // red at 10
        {1, 255, 0, 0},
    };
    for (const Row& row : rows) {
        const Colour c = AutosaveBarColour(row.left);
        EXPECT_EQ(RValue(c), row.r) << row.left;
        EXPECT_EQ(GValue(c), row.g) << row.left;
        EXPECT_EQ(BValue(c), row.b) << row.left;
    }
}

TEST(AutosaveBar, HintTexts)
{
    struct Row {
        int left;
        const char* start;
    } rows[] = {
        {300, "Autosave on: 5 minutes to next autosave"}, {121, "Autosave on: 3 minutes to next autosave"},
        {120, "Autosave on: 2 minutes to next autosave"}, {100, "Autosave on: 2 minutes to next autosave"},
        {99, "Autosave on: 99 seconds to next autosave"}, {1, "Autosave on: 1 seconds to next autosave"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AutosaveOnHint(row.left),
                  QString::fromLatin1(row.start) +
                      QStringLiteral("\r\nClick on progress bar to cancel autosave"));
}

TEST(AutosaveBar, PanelState)
{
    AutosaveBar idle;
    const AutosaveBar off = AutosaveBarFor(0, true, -1, idle);
    EXPECT_EQ(off.max, 100);
    EXPECT_EQ(off.pos, 0);
    EXPECT_EQ(off.hint, AutosaveOffHint());
    EXPECT_EQ(AutosaveBarFor(5, false, 200, idle).hint, AutosaveOffHint()) << "unnamed: off";

    const AutosaveBar counting = AutosaveBarFor(5, true, 200, idle);
    EXPECT_EQ(counting.max, 300);
    EXPECT_EQ(counting.pos, 100);
    EXPECT_EQ(counting.colour, kAutosaveLime);

    const AutosaveBar saved = AutosaveBarFor(5, true, -1, counting);
    EXPECT_EQ(saved.pos, 0);
    EXPECT_EQ(saved.hint, QStringLiteral("Autosave on"));
}

TEST(AutosaveClockTest, CountsOnTheMonotonicClock)
{
    FakeClock clock;
    clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(23, 59, 0)));
    ProjectSession s;
    AutosaveClock ac;
    ac.Restart(s);
    EXPECT_EQ(ac.SecondsLeft(5, false), -1) << "not modified";
    EXPECT_EQ(ac.SecondsLeft(0, true), -1) << "off";
    EXPECT_EQ(ac.SecondsLeft(-3, true), -1);
    EXPECT_EQ(ac.SecondsLeft(5, true), 300);
    clock.advanceMs(120'400); // over midnight; 120.4 s rounds to 120
    EXPECT_EQ(ac.SecondsLeft(5, true), 180);
    clock.advanceMs(100); // 120.5 s rounds up
    EXPECT_EQ(ac.SecondsLeft(5, true), 179);
    // The time of day jumping back (a clock change) does not restart or stop the count.
    clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(8, 0, 0)));
    EXPECT_EQ(ac.SecondsLeft(5, true), 179);
}

TEST(AutosaveClockTest, FollowsAReferenceSetElsewhere)
{
    FakeClock clock;
    ProjectSession s;
    AutosaveClock ac;
    ac.Restart(s);
    clock.advanceMs(200'000);
    ac.Follow(s); // unchanged reference: the interval goes on
    EXPECT_EQ(ac.SecondsLeft(5, true), 100);
    s.AutosaveRef = TimeOfDayFraction(); // marked modified by a message handler
    ac.Follow(s);
    EXPECT_EQ(ac.SecondsLeft(5, true), 300);
}

} // namespace
} // namespace vt::test
