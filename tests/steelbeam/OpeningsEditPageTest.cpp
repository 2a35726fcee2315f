#include "steelbeam/OpeningsEditPage.h"

#include "core/NumberLocale.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// 406x178x60 UB: D = 406.4, d = 360.4, t = 7.9 mm. Limits by hand: 1.5 D = 609.6, 0.6 D = 243.8
// (below d); 2 D = 812.8, 0.7 D = 284.5 (below d - 50 = 310.4).
TEST(OpeningsEditPage, LimitsOfA406UB)
{
    SetNumberLocale(NumberLocale::english());
    const HoleLimits h = OpeningLimits(406.4, 360.4, 7.9, 12.0, 2);
    EXPECT_EQ(h.UnstiffText, QStringLiteral("609 x 243mm"));
    EXPECT_EQ(h.StiffText, QStringLiteral("812 x 284mm"));
    EXPECT_EQ(h.WidthMax(), 812);
    EXPECT_EQ(h.HeightMax(), 284);
    EXPECT_EQ(h.WidthHint, QStringLiteral("Max 609/812mm"));
    EXPECT_EQ(h.HeightHint, QStringLiteral("Max 243/284mm"));
    EXPECT_EQ(h.SecDims, QStringLiteral("D = 406.4   d = 360.4   t = 7.9"));
}

// Distance from the supports: the larger of 2 D and L/10, in tens of mm; from point loads D
// rounded up to tens (406.4 -> 410).
TEST(OpeningsEditPage, PositionHints)
{
    struct Case {
        const char* source;
        double span;
        int points;
        int support;
        const char* hint;
    } cases[] = {
        {"12 m: L/10 = 1200 governs over 2 D = 812.8", 12.0, 1, 1200,
         "Openings should be positioned\rat least 1200mm from supports\rand 410mm from any point load|"
         "Openings should be positioned at least 1200mm from supports and 410mm from any point load"},
        {"3 m: 2 D = 812.8 governs, down to 810", 3.0, 0, 810,
         "Openings should be positioned\rat least 810mm from supports|"
         "Openings should be positioned at least 810mm from supports"},
    };
    for (const Case& c : cases) {
        const HoleLimits h = OpeningLimits(406.4, 360.4, 7.9, c.span, c.points);
        EXPECT_EQ(h.FromSupport, c.support) << c.source;
        EXPECT_EQ(h.PositionHint, QString::fromLatin1(c.hint)) << c.source;
    }
}

// Fault pinned: Add offered "0 x 0 at 0.00". A new opening is offered as long as the section is deep
// and half as high, in tens of mm below, within what the section takes unstiffened (1.5D x the
// smaller of d and 0.6D), centred at mid-span with its left end in tens of mm below.
TEST(OpeningsEditPage, NewOpeningOffered)
{
    struct Case {
        const char* source;
        double D, d, span;
        int len, ht;
        double x1;
    } const cases[] = {
        {"406x178x60 UB, 7 m: (7000 - 400)/2 = 3300", 406.4, 360.4, 7.0, 400, 200, 3.30},
        {"457x191x67 UB, 7 m: (7000 - 450)/2 = 3275 -> 3270", 453.4, 407.6, 7.0, 450, 220, 3.27},
        {"203x203x46 UC, 4 m: 0.6D = 121.9 takes 100", 203.2, 160.8, 4.0, 200, 100, 1.90},
        {"no section chosen, 6 m: 300 x 150", 0, 0, 6.0, 300, 150, 2.85},
        {"a span shorter than the opening: at R1", 406.4, 360.4, 0.3, 400, 200, 0.0},
    };
    for (const Case& c : cases) {
        const NewOpening n = NewOpeningOffered(c.D, c.d, c.span);
        EXPECT_EQ(n.Len, c.len) << c.source;
        EXPECT_EQ(n.Ht, c.ht) << c.source;
        EXPECT_DOUBLE_EQ(n.X1, c.x1) << c.source;
    }
}

TEST(OpeningsEditPage, SelectionAfterDelete)
{
    EXPECT_EQ(SelectionAfterDelete(2, 3), 1) << "the last of three: the new last";
    EXPECT_EQ(SelectionAfterDelete(0, 3), 0);
    EXPECT_EQ(SelectionAfterDelete(1, 3), 1);
    EXPECT_EQ(SelectionAfterDelete(0, 1), -1);
}

} // namespace
} // namespace vt
