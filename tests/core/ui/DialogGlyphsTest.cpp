// Dialog button glyphs: the list chosen for a button's height, and the glyphs drawn at each size.
#include "core/ui/DialogGlyphs.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

bool hasInk(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128)
                return true;
    return false;
}

// 24-pixel glyphs below 39 pixels, 32 from 39 to 56, 48 from 57.
const struct {
    int height;
    int side;
} kGlyphRows[] = {{0, 24}, {25, 24}, {38, 24}, {39, 32}, {56, 32}, {57, 48}, {120, 48}};

TEST(DialogGlyphs, ListFollowsButtonHeight)
{
    for (const auto& r : kGlyphRows)
        EXPECT_EQ(GlyphsForButtonHeight(r.height), r.side) << r.height;
}

TEST(DialogGlyphs, EachGlyphIsDrawnAtEachListSize)
{
    for (DlgGlyph g : {DlgGlyph::Ok, DlgGlyph::Cancel, DlgGlyph::Help}) {
        const QIcon icon = DialogGlyph(g);
        ASSERT_FALSE(icon.isNull());
        for (int side : {24, 32, 48}) {
            const QImage img = icon.pixmap(side, side).toImage();
            EXPECT_EQ(img.size(), QSize(side, side));
            EXPECT_TRUE(hasInk(img)) << int(g) << " at " << side;
        }
    }
    EXPECT_NE(DialogGlyph(DlgGlyph::Ok).pixmap(24, 24).toImage(),
              DialogGlyph(DlgGlyph::Cancel).pixmap(24, 24).toImage());
}

// The glyph size follows the button through later resizes, and setting the glyph twice keeps
// one follower.
TEST(DialogGlyphs, ButtonGlyphFollowsResizes)
{
    QPushButton b(QStringLiteral("&OK"));
    b.resize(80, 30);
    b.show(); // a hidden widget gets its resize events only when shown
    SetButtonGlyph(&b, DlgGlyph::Ok);
    EXPECT_FALSE(b.icon().isNull());
    EXPECT_EQ(b.iconSize(), QSize(24, 24));
    for (const auto& r : kGlyphRows) {
        b.resize(80, r.height);
        EXPECT_EQ(b.iconSize(), QSize(r.side, r.side)) << r.height;
    }
    SetButtonGlyph(&b, DlgGlyph::Cancel);
    EXPECT_EQ(b.findChildren<QObject*>(QStringLiteral("vtGlyphSizer")).size(), 1);
    SetButtonGlyph(nullptr, DlgGlyph::Help); // nothing happens
}

} // namespace
