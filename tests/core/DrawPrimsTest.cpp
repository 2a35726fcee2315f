// Drawing primitives of the engineering drawings: section outline points, arrow heads, label
// placement, the fitted title's smallest size, break-symbol colours and the drawing colours.
#include "core/DrawPrims.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

TEST(DrawPrims, SortPairOrdersAndKeepsOrderedPairs)
{
    int a = 5, b = 3;
    SortPair(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    SortPair(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    int c = 4, d = 4;
    SortPair(c, d);
    EXPECT_EQ(c, 4);
}

TEST(DrawPrims, ISectionPointsByHand)
{
    // Flange thickness T = 10: v = 1, u = 6. Left/right pairs given reversed: they are sorted.
    const auto p = ISectionPoints(90, 55, 45, 10, 0, 10, 90, 100);
    const std::array<QPoint, 20> expected = {
        {{10, 0},   {10, 10}, {39, 10}, {44, 11}, {45, 16}, {45, 84}, {44, 89}, {39, 90}, {10, 90}, {10, 100},
         {90, 100}, {90, 90}, {61, 90}, {56, 89}, {55, 84}, {55, 16}, {56, 11}, {61, 10}, {90, 10}, {90, 0}}};
    EXPECT_EQ(p, expected);

    // Halves go to even: T = 15 gives v = round(1.5) = 2 and u = 9; T = 25 gives v = round(2.5) = 2
    // and u = 15; T is |YTopInner - YTop| even when drawn upside down.
    struct Case {
        int yTop, yTopInner, v, u;
    } const cases[] = {{0, 15, 2, 9}, {0, 25, 2, 15}, {25, 0, 2, 15}, {0, 5, 0, 3}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto q = ISectionPoints(0, 40, 60, 100, c.yTop, c.yTopInner, 80, 100);
        EXPECT_EQ(q[2], QPoint(40 - c.u, c.yTopInner)) << c.yTopInner;
        EXPECT_EQ(q[3], QPoint(40 - c.v, c.yTopInner + c.v)) << c.yTopInner;
        EXPECT_EQ(q[4], QPoint(40, c.yTopInner + c.u)) << c.yTopInner;
        EXPECT_EQ(q[17], QPoint(60 + c.u, c.yTopInner)) << c.yTopInner;
    }
}

TEST(DrawPrims, HexagonPoints)
{
    // R = 10: R div 2 = 5, h = round(8.66) = 9; R = 7: 3 and round(6.062) = 6.
    EXPECT_EQ(HexagonPoints(50, 50, 10),
              (std::array<QPoint, 6>{{{40, 50}, {45, 41}, {55, 41}, {60, 50}, {55, 59}, {45, 59}}}));
    EXPECT_EQ(HexagonPoints(0, 0, 7)[1], QPoint(-3, -6));
}

class DrawFixture : public ::testing::Test
{
protected:
    QImage image{300, 200, QImage::Format_RGB32};
    void SetUp() override { image.fill(Qt::white); }
    bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 100; }
};

TEST_F(DrawFixture, ArrowHeadReversedBelowThirteenPixels)
{
    struct Case {
        int length;
        bool reversed;
    } const cases[] = {{12, true}, {13, false}, {5, true}, {40, false}};
    for (const Case& c : cases) {
        image.fill(Qt::white);
        bool reversed = false;
        {
            QPainter p(&image);
            Canvas cnv(p);
            reversed = DrawHorzDimension(cnv, 100 + c.length, 100, 50, 1, QString(), TA_CENTER);
        }
        EXPECT_EQ(reversed, c.reversed) << c.length;
        // The left head's lower stroke runs from (100, 50) to (100 -/+ 5, 55).
        EXPECT_EQ(Dark(97, 53), c.reversed) << c.length;
        if (c.length >= 13) {
            EXPECT_TRUE(Dark(103, 53)) << c.length;
        }
        EXPECT_TRUE(Dark(100, 41)) << "end tick";
    }
}

TEST_F(DrawFixture, LabelWiderThanItsDimensionGoesOutside)
{
    // On a grey ground the label box shows white: right of X2 for a left label, left of X1 otherwise.
    struct Case {
        int align;
        int whiteX;
        int greyX;
    } const cases[] = {{TA_LEFT, 130, 95}, {TA_RIGHT, 90, 126}, {TA_CENTER, 94, 250}};
    for (const Case& c : cases) {
        image.fill(QColor(128, 128, 128));
        int labelY = 0;
        {
            QPainter p(&image);
            Canvas cnv(p);
            QFont f("DejaVu Sans");
            f.setPointSize(9);
            cnv.setFont(f);
            labelY = 80 + cnv.textHeight("X") / 4 - cnv.ascent() + 1; // inside the box, above the letters
            DrawHorzDimension(cnv, 100, 120, 80, 1, "WWWWWWWW", c.align);
        }
        EXPECT_EQ(QColor(image.pixel(c.whiteX, labelY)), QColor(Qt::white)) << c.align;
        EXPECT_EQ(qGray(image.pixel(c.greyX, labelY)), 128) << c.align;
    }
}

TEST_F(DrawFixture, FittedTitleNeverGoesBelowSevenPoints)
{
    QPainter p(&image);
    Canvas cnv(p);
    QFont f("DejaVu Sans");
    f.setPointSize(10);
    cnv.setFont(f);
    EXPECT_EQ(DrawFittedTitle(cnv, 0, 20, 50, "A title far too long for twenty pixels", 150, TA_BASELINE), 7);
    EXPECT_EQ(cnv.fontSize(), 10) << "the old size comes back";
    EXPECT_FALSE(cnv.font().bold());
    EXPECT_EQ(DrawFittedTitle(cnv, 0, 300, 50, "Fits", 150, TA_BASELINE), 15) << "10 pt x 150 %";
    // A text that fits at 9 pt but not at 10: shrinks one step at a time to the first size that fits.
    const QString t = "Connection C1";
    int fitsAt = 0;
    for (int size = 12; size >= 7 && !fitsAt; --size) {
        QFont g = f;
        g.setBold(true);
        g.setPointSize(size);
        if (QFontMetrics(g, &image).horizontalAdvance(t + "  ") <= 100)
            fitsAt = size;
    }
    ASSERT_GT(fitsAt, 7);
    EXPECT_EQ(DrawFittedTitle(cnv, 0, 100, 50, t, 120, TA_BASELINE), fitsAt);
}

TEST_F(DrawFixture, BreakColoursFromPixelsPrintColoursOrFallback)
{
    {
        QPainter p(&image);
        Canvas cnv(p);
        // White canvas: both pixels found, white.
        BreakColours c = HorzBreakColours(cnv, 0, 200, 100);
        EXPECT_EQ(c.A, clWhite);
        EXPECT_EQ(c.B, clWhite);
        // Black above, blue below: black is a colour, not "no pixel".
        p.fillRect(0, 0, 300, 100, Qt::black);
        p.fillRect(0, 101, 300, 99, QColor(0, 0, 255));
        c = HorzBreakColours(cnv, 0, 200, 100);
        EXPECT_EQ(c.A, clBlack);
        EXPECT_EQ(c.B, clBlue);
        // Print colours: white and drawing colour 3.
        cnv.setPrintColours(true);
        c = HorzBreakColours(cnv, 0, 200, 100);
        EXPECT_EQ(c.A, clWhite);
        EXPECT_EQ(c.B, DrawingColour(3));
        cnv.setPrintColours(false);
        // Outside the image no pixel can be read: the print colours stand in, never green and red.
        c = HorzBreakColours(cnv, 0, 200, 500);
        EXPECT_EQ(c.A, clWhite);
        EXPECT_EQ(c.B, DrawingColour(3));
    }
    // A device without pixel reads (a recorded picture) gives the print colours too.
    QPicture picture;
    QPainter pp(&picture);
    Canvas pc(pp);
    EXPECT_FALSE(pc.pixel(1, 1).available);
    const BreakColours c = HorzBreakColours(pc, 0, 200, 100);
    EXPECT_NE(c.A, clLime);
    EXPECT_NE(c.B, clRed);
    EXPECT_EQ(c.B, DrawingColour(3));
    DrawHorzBreak(pc, 0, 200, 100); // draws without reading pixels
    DrawVertBreak(pc, 100, 0, 200);
}

TEST(DrawingColours, BrushFromSettingPenDarkenedThreeTenths)
{
    // Start values of the settings: drawing colour 1 is $C09070, 3 is colour 1 lightened 5 tenths.
    EXPECT_EQ(DrawingColour(1), 0xC09070);
    EXPECT_EQ(DrawingColour(3), LightenColor(0xC09070, 5));
    EXPECT_EQ(DrawingColour(14), LightenColor(0x303080, 4));

    std::vector<int> asked;
    SetDrawingColourSource([&asked](int id) {
        asked.push_back(id);
        return id == 4062 ? 0x102030 : 0;
    });
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    Canvas cnv(p);
    UseDrawingColour(cnv, 8);
    EXPECT_EQ(asked, std::vector<int>{4062});
    EXPECT_EQ(cnv.brushColour(), 0x102030);
    EXPECT_EQ(cnv.penColour(), DarkenColor(0x102030, 3));
    SetDrawingColourSource(nullptr);
    EXPECT_EQ(DrawingColour(8), LightenColor(0x32C8FA, 3));
}

TEST_F(DrawFixture, TextAlignmentPlacesTextLikeTheDrawingsExpect)
{
    QPainter p(&image);
    Canvas cnv(p);
    QFont f("DejaVu Sans");
    f.setPointSize(12);
    cnv.setFont(f);
    cnv.setBrushStyle(Qt::NoBrush);
    const int w = cnv.textWidth("HHHH");
    struct Case {
        int align;
        int left;
    } const cases[] = {{TA_LEFT + TA_BASELINE, 150},
                       {TA_RIGHT + TA_BASELINE, 150 - w},
                       {TA_CENTER + TA_BASELINE, 150 - w / 2}};
    for (const Case& c : cases) {
        image.fill(Qt::white);
        cnv.setTextAlign(c.align);
        cnv.textOut(150, 100, "HHHH");
        int lo = 300, hi = -1, top = 200, bottom = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (Dark(x, y)) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_NEAR(lo, c.left, 3) << c.align;
        EXPECT_NEAR(hi, c.left + w, 4) << c.align;
        EXPECT_EQ(bottom, 99) << "capital letters sit on the baseline";
        EXPECT_NEAR(top, 100 - QFontMetrics(f, &image).capHeight(), 2);
    }
}

TEST_F(DrawFixture, RoutinesDrawWithoutFaultOnAnImage)
{
    QPainter p(&image);
    Canvas cnv(p);
    DrawISection(cnv, 10, 45, 55, 90, 10, 20, 90, 100, 0xC08090, Qt::SolidPattern);
    DrawConnectorFace(cnv, 100, 10, 140, 60);
    DrawConnectorEdge(cnv, 140, 10, 150, 60);
    DrawWeldHatch(cnv, 150, 10, 160, 60);
    DrawLabelBox(cnv, 200, 30, "M20", TA_CENTER, true);
    DrawBoltEnd(cnv, 200, 80, 20);
    DrawNutFace(cnv, 240, 80, 20);
    DrawBoltSideH(cnv, 150, 100, 150, 16);
    DrawBoltSideH(cnv, 100, 150, 180, 16);
    DrawBoltSideV(cnv, 250, 110, 160, 16);
    DrawBoltSideV(cnv, 280, 160, 110, 16);
    FillGradientRect(cnv, 10, 120, 90, 190, 0xC09070, 0xFFFFFF, true);
    FillGradientRect(cnv, 3, 3, 1, 1, 0, 0, false); // too small to fill: nothing happens
    DrawVertDimension(cnv, 5, 10, 100, 1, "300", TA_CENTER);
    DrawHorzBreak(cnv, 10, 90, 110);
    DrawVertBreak(cnv, 50, 120, 190);
    p.end();
    // The section is filled in its colour at its web centre.
    EXPECT_EQ(FromQColor(image.pixelColor(50, 50)), 0xC08090);
    // The gradient runs from colour 1 to colour 2, each lightened 2 tenths.
    const Colour top = FromQColor(image.pixelColor(20, 121));
    const Colour expected = LightenColor(0xC09070, 2);
    EXPECT_NEAR(RValue(top), RValue(expected), 3);
    EXPECT_NEAR(GValue(top), GValue(expected), 3);
    EXPECT_NEAR(BValue(top), BValue(expected), 3);
    EXPECT_EQ(FromQColor(image.pixelColor(12, 150)), clWhite) << "two pixels in from the left are not filled";
}

} // namespace
} // namespace vt
