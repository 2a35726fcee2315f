// The column's cross-section picture on a 65 x 65 image: where the section colour and the
// background fall, worked out from the picture's integer geometry by hand.

#include "columns/ColumnDrawing.h"
#include "core/Canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

constexpr Colour kBack = 0x00C0C0C0;    // light grey
constexpr Colour kSection = 0x00800000; // navy

struct Picture {
    QImage image;
    bool section(int x, int y) const { return image.pixel(x, y) == ToQColor(kSection).rgb(); }
    bool back(int x, int y) const { return image.pixel(x, y) == ToQColor(kBack).rgb(); }
    // The length of the run of section colour starting at (x, y) going right.
    int runRight(int x, int y) const
    {
        int n = 0;
        while (x + n < image.width() && section(x + n, y))
            ++n;
        return n;
    }
};

Picture draw(TSteelCrossSectionType shape, int w = 65, int h = 65)
{
    Picture pic{QImage(w, h, QImage::Format_RGB32)};
    pic.image.fill(Qt::white);
    QPainter p(&pic.image);
    Canvas c(p);
    DrawSteelCrossSection(c, shape, w, h, kBack, kSection);
    p.end();
    return pic;
}

// I-section on 65 x 65: a = trunc(sqrt(65) / 2) = 4 (flanges), b = (2 x 4) div 3 = 2 (web);
// the background cut-outs stop at x = 65 div 2 - 2 div 2 = 31 (excluded) and start at 33.
TEST(ColumnCrossSection, IBeamFlangesAndWeb)
{
    const Picture pic = draw(TSteelCrossSectionType::xsIBeam);
    for (int y : {0, 1, 2, 3, 61, 62, 63, 64})
        EXPECT_TRUE(pic.section(10, y)) << "flange row " << y;
    EXPECT_TRUE(pic.back(10, 4));
    EXPECT_TRUE(pic.back(10, 60));
    EXPECT_TRUE(pic.section(31, 32));
    EXPECT_TRUE(pic.section(32, 32));
    EXPECT_TRUE(pic.back(30, 32));
    EXPECT_TRUE(pic.back(33, 32));
    // Root fillets of radius 2b = 4 px: the corner next to the web is filled at the flange.
    EXPECT_TRUE(pic.section(30, 4));
    EXPECT_TRUE(pic.section(33, 60));
}

// Channel: section between x = 65 div 5 = 13 and 4 x 65 div 5 = 52 (excluded); the cut-out from
// x = 13 + 2 = 15: a web of columns 13-14 on the left, flanges of rows 0-3 and 61-64.
TEST(ColumnCrossSection, ChannelWebOnTheLeft)
{
    const Picture pic = draw(TSteelCrossSectionType::xsChannel);
    EXPECT_TRUE(pic.back(12, 32));
    EXPECT_TRUE(pic.section(13, 32));
    EXPECT_TRUE(pic.section(14, 32));
    EXPECT_TRUE(pic.back(20, 32));
    EXPECT_TRUE(pic.back(51, 32));
    for (int y : {0, 3, 61, 64})
        EXPECT_TRUE(pic.section(40, y)) << "flange row " << y;
    EXPECT_TRUE(pic.section(51, 0));
    EXPECT_TRUE(pic.back(52, 0));
    EXPECT_TRUE(pic.back(40, 4));
}

// Hollow sections: the RHS pen is trunc(sqrt(65) / 2) = 4 px, the CHS pen trunc(sqrt(65) x 2 / 3)
// = 5 px, both centred on their outlines and drawn across the middle row on both sides.
TEST(ColumnCrossSection, HollowSectionPens)
{
    const Picture rhs = draw(TSteelCrossSectionType::xsRHS);
    int x = 0;
    while (x < 65 && !rhs.section(x, 32))
        ++x;
    EXPECT_EQ(rhs.runRight(x, 32), 4) << "left wall starts at " << x;
    EXPECT_TRUE(rhs.back(32, 32));
    EXPECT_TRUE(rhs.back(0, 32));

    const Picture chs = draw(TSteelCrossSectionType::xsCHS);
    x = 0;
    while (x < 65 && !chs.section(x, 32))
        ++x;
    EXPECT_EQ(chs.runRight(x, 32), 5) << "left wall starts at " << x;
    EXPECT_TRUE(chs.back(32, 32));
    int top = 0;
    while (top < 65 && !chs.section(32, top))
        ++top;
    EXPECT_EQ(chs.runRight(32, 32), 0);
    EXPECT_LT(top, 6);
}

TEST(ColumnCrossSection, ShapeOfNoSectionIsAnIBeam)
{
    EXPECT_EQ(CrossSectionShapeOf(nullptr), TSteelCrossSectionType::xsIBeam);
}

} // namespace
} // namespace vt
