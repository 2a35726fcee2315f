// Coloured tabs and grid band colours. Expected colours are worked by hand from the tenths rules:
// lighten c + (255 - c) n/10, darken c (10 - n)/10, grey the channel mean div 3, blend
// (p c1 + (100 - p) c2) div 100, light when sqrt(0.241 R² + 0.691 G² + 0.068 B²) rounds above 129.

#include "core/ColourTabs.h"
#include "core/GridColours.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QFont interfaceFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setItalic(true);
    return f;
}

TEST(ColourTabs, LookByColourStateAndFlag)
{
    struct Case {
        const char* what;
        Colour tab;
        bool enabled, active;
        bool framed;
        Colour frame, ground, text;
    } const cases[] = {
        // Tab colour 0, red-pink (255, 32, 32): frame 32 + 223 x 0.5 = 143.5 -> 144 (ties to even);
        // brightness sqrt(16448) = 128.2 -> dark, white text.
        {"active red", RGBColour(255, 32, 32), true, true, true, RGBColour(255, 144, 144),
         RGBColour(255, 32, 32), clWhite},
        // Inactive: grey 319 div 3 = 106, lightened 7 tenths 106 + 149 x 0.7 = 210.3 -> 210;
        // blend 80 %: (80 x 255 + 20 x 210) div 100 = 246, (80 x 32 + 20 x 210) div 100 = 67;
        // brightness sqrt(17992) = 134.1 -> light, black text.
        {"inactive red", RGBColour(255, 32, 32), true, false, false, RGBColour(246, 67, 67),
         RGBColour(246, 67, 67), clBlack},
        // Greyed: 106 + 149 x 0.8 = 225.2 -> 225; frame 225 + 30 x 0.5 = 240.
        {"disabled active red", RGBColour(255, 32, 32), false, true, true, RGBColour(240, 240, 240),
         RGBColour(225, 225, 225), clBlack},
        // Tab colour 3, yellow: frame blue 0 + 127.5 -> 128.
        {"active yellow", clYellow, true, true, true, RGBColour(255, 255, 128), clYellow, clBlack},
        // Tab colour 6, blue: grey 85, 85 + 170 x 0.7 = 204; blend (20 x 204) div 100 = 40,
        // (80 x 255 + 20 x 204) div 100 = 244; brightness 74.4 -> white text.
        {"inactive blue", clBlue, true, false, false, RGBColour(40, 40, 244), RGBColour(40, 40, 244),
         clWhite},
        {"active blue", clBlue, true, true, true, RGBColour(128, 128, 255), clBlue, clWhite},
    };
    for (const auto& c : cases) {
        const ColourTabLook look = ColourTabLookFor(c.tab, c.enabled, c.active, interfaceFont());
        EXPECT_EQ(look.framed, c.framed) << c.what;
        EXPECT_EQ(look.frameColour, c.frame) << c.what;
        EXPECT_EQ(look.groundColour, c.ground) << c.what;
        EXPECT_EQ(look.textColour, c.text) << c.what;
        EXPECT_EQ(look.font.family(), QStringLiteral("Arial")) << c.what;
        if (c.active) {
            EXPECT_TRUE(look.font.bold()) << c.what;
            EXPECT_EQ(look.font.pointSize(), 8) << c.what;
        } else {
            EXPECT_FALSE(look.font.bold()) << c.what;
            EXPECT_FALSE(look.font.italic()) << c.what;
            EXPECT_EQ(look.font.pointSize(), 9) << c.what;
        }
    }
}

TEST(ColourTabs, CaptionIsCentred)
{
    struct Case {
        QRect rect;
        int w, h;
        QPoint pos;
    } const cases[] = {
        {QRect(10, 20, 100, 30), 40, 16, QPoint(40, 27)}, // (10 + 110 - 40) div 2, 20 + 14 div 2
        {QRect(0, 0, 11, 11), 4, 4, QPoint(3, 3)},        // odd remainders truncate
        {QRect(0, 0, 20, 10), 30, 14, QPoint(-5, -2)},    // wider than the tab: spills both sides
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourTabCaptionPos(c.rect, c.w, c.h), c.pos);
}

TEST(ColourTabs, ResetSetsAllEightFlags)
{
    for (int i = 0; i < kColourTabCount; ++i)
        SetTabEnabledFlag(i, false);
    SetTabEnabledFlag(8, false); // outside 0..7: ignored
    SetTabEnabledFlag(-1, false);
    EXPECT_TRUE(TabEnabledFlag(8));
    EXPECT_TRUE(TabEnabledFlag(-1));
    for (int i = 0; i < kColourTabCount; ++i)
        EXPECT_FALSE(TabEnabledFlag(i)) << i;
    ResetTabEnabledFlags();
    for (int i = 0; i < kColourTabCount; ++i)
        EXPECT_TRUE(TabEnabledFlag(i)) << "tab " << i << " must be enabled again";
}

class GridColours : public ::testing::Test
{
protected:
    void SetUp() override { saved_ = QGuiApplication::palette(); }
    void TearDown() override { QGuiApplication::setPalette(saved_); }
    static void usePalette(QColor window, QColor menu)
    {
        QPalette pal = QGuiApplication::palette();
        pal.setColor(QPalette::Base, window); // the style's window colour
        pal.setColor(QPalette::Button, menu); // its menu colour
        QGuiApplication::setPalette(pal);
    }

private:
    QPalette saved_;
};

TEST_F(GridColours, LightAndDarkStyles)
{
    struct Case {
        const char* what;
        QColor window, menu;
        Colour band, alt, fixed;
    } const cases[] = {
        // (95 x 255 + 5 x 240) div 100 = 254; darker 254 x 0.9 = 228.6 -> 229; 254 x 0.7 = 177.8 -> 178.
        {"light", QColor(255, 255, 255), QColor(240, 240, 240), RGBColour(254, 254, 254),
         RGBColour(229, 229, 229), RGBColour(178, 178, 178)},
        // (95 x 30 + 5 x 50) div 100 = 31; lighter 31 + 224 x 0.1 = 53.4 -> 53; 31 + 224 x 0.3 = 98.2 -> 98.
        {"dark", QColor(30, 30, 30), QColor(50, 50, 50), RGBColour(31, 31, 31), RGBColour(53, 53, 53),
         RGBColour(98, 98, 98)},
    };
    for (const auto& c : cases) {
        usePalette(c.window, c.menu);
        EXPECT_EQ(GridBandColor(), c.band) << c.what;
        EXPECT_EQ(GridAltBandColor(), c.alt) << c.what;
        EXPECT_EQ(GridCellColor(0, true), c.fixed) << c.what;
        EXPECT_EQ(GridCellColor(1, true), c.band) << c.what;
        EXPECT_EQ(GridCellColor(2, true), c.alt) << c.what;
        EXPECT_EQ(GridCellColor(3, true), c.band) << c.what;
        EXPECT_EQ(GridCellColor(-1, true), c.band) << c.what; // odd either side of 0
        EXPECT_EQ(GridCellColor(1, false), c.fixed) << c.what;
        EXPECT_EQ(GridCellColor(2, false), c.fixed) << c.what;
    }
}

} // namespace
} // namespace vt

namespace vt
{
namespace
{

// Runs with the program's settings store at its start values, restored afterwards.
class TabSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = Settings();
        Settings() = SettingsStore{};
        Settings().setUnitStartValues(ScreenSize{1920, 1080});
        SetSettingFontStr(cfgDialogFont, QStringLiteral("Arial,10,,0"));
    }
    void TearDown() override { Settings() = saved_; }

private:
    SettingsStore saved_;
};

TEST_F(TabSettings, TabColoursComeFromTheSettings)
{
    // Start values of "Tab colour 0" .. "Tab colour 7".
    const Colour start[] = {0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2, 0x3399FF, 0xFF0000, 0xC0C0C0};
    for (int i = 0; i < kColourTabCount; ++i)
        EXPECT_EQ(TabColour(i), start[i]) << i;
    SetSettingColor(cfgTabColourBase + 5, 0x123456);
    EXPECT_EQ(TabColour(5), 0x123456);
    EXPECT_EQ(TabColour(8), ResolveColor(clBtnFace)); // no setting: never another id's value
    EXPECT_EQ(TabColour(-1), ResolveColor(clBtnFace));
}

TEST_F(TabSettings, DrawsFromTheSettings)
{
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawColourTab(painter, 0, QRect(0, 0, 120, 30), true, QStringLiteral("Beam"));
    painter.end();
    EXPECT_EQ(FromQColor(image.pixelColor(1, 1)), RGBColour(255, 144, 144)); // frame of 0x2020FF
    EXPECT_EQ(FromQColor(image.pixelColor(5, 5)), 0x2020FF);
}

} // namespace
} // namespace vt
