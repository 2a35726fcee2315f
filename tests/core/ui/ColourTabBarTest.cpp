// The coloured tab bar drawn offscreen: pixels of the active frame, the active ground, an
// inactive and a greyed tab, and the style's own drawing after a reset.

#include "core/ui/ColourTabBar.h"
#include "core/ui/GridBands.h"

#include "core/GridColours.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QImage>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

Colour pixelAt(const QImage& image, QPoint p)
{
    return FromQColor(image.pixelColor(p));
}

class ColourTabBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTabEnabledFlags();
        for (const char* caption : {"Loads", "Section", "Restraints"})
            bar.addTab(QString::fromLatin1(caption));
        bar.setTabColourSource([](int index) {
            const Colour colours[] = {RGBColour(255, 32, 32), clYellow, clBlue};
            return colours[index % 3];
        });
        bar.setCurrentIndex(1);
        bar.resize(bar.sizeHint());
    }
    void TearDown() override { ResetTabEnabledFlags(); }

    ColourTabBar bar;
};

TEST_F(ColourTabBarTest, DrawsEachTabInItsColour)
{
    const QImage image = bar.grab().toImage();
    const QRect active = bar.tabRect(1);
    ASSERT_GT(active.width(), 10);
    ASSERT_GT(active.height(), 10);
    // Active yellow tab: a light frame four pixels wide round the tab colour.
    EXPECT_EQ(pixelAt(image, active.topLeft() + QPoint(1, 1)), RGBColour(255, 255, 128));
    EXPECT_EQ(pixelAt(image, active.topLeft() + QPoint(5, 5)), clYellow);
    // Inactive tabs on the ground blended with grey (see the look table).
    EXPECT_EQ(pixelAt(image, bar.tabRect(0).topLeft() + QPoint(1, 1)), RGBColour(246, 67, 67));
    EXPECT_EQ(pixelAt(image, bar.tabRect(2).topLeft() + QPoint(5, 5)), RGBColour(40, 40, 244));
}

TEST_F(ColourTabBarTest, GreyedTabAndOutOfRangeIndex)
{
    SetTabEnabledFlag(0, false);
    const QImage image = bar.grab().toImage();
    const ColourTabLook greyed = ColourTabLookFor(RGBColour(255, 32, 32), false, false, bar.font());
    EXPECT_EQ(pixelAt(image, bar.tabRect(0).topLeft() + QPoint(1, 1)), greyed.groundColour);
    EXPECT_NE(greyed.groundColour, RGBColour(246, 67, 67));

    EXPECT_EQ(bar.tabColour(8), ResolveColor(clBtnFace));
    EXPECT_EQ(bar.tabColour(-1), ResolveColor(clBtnFace));
}

TEST_F(ColourTabBarTest, ResetGoesBackToTheStyle)
{
    ResetTabOwnerDraw(&bar);
    EXPECT_FALSE(bar.ownerDraw());
    EXPECT_FALSE(bar.hasTabColourSource());
    const QImage image = bar.grab().toImage();
    EXPECT_NE(pixelAt(image, bar.tabRect(1).topLeft() + QPoint(5, 5)), clYellow);
    ResetTabOwnerDraw(nullptr); // harmless
}

TEST(ColourTabBarSettings, DrawsTheTabColoursOfTheSettingsByDefault)
{
    const SettingsStore saved = Settings();
    Settings().setUnitStartValues(ScreenSize{1920, 1080});
    SetSettingFontStr(cfgDialogFont, QStringLiteral("Arial,9,,0"));
    SetSettingColor(cfgTabColourBase + 0, clBlue);
    ColourTabBar bar;
    bar.addTab(QStringLiteral("Loads"));
    bar.addTab(QStringLiteral("Section"));
    bar.setCurrentIndex(0);
    bar.resize(bar.sizeHint());
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(pixelAt(image, bar.tabRect(0).topLeft() + QPoint(5, 5)), clBlue);
    // Tab 1 keeps its start colour 0xFFFF60, inactive: grey (96 + 255 + 255) div 3 = 202,
    // 202 + 53 x 0.7 = 239.1 -> 239; blend 80 %: red (80 x 96 + 20 x 239) div 100 = 124,
    // green and blue (80 x 255 + 20 x 239) div 100 = 251.
    EXPECT_EQ(pixelAt(image, bar.tabRect(1).topLeft() + QPoint(2, 2)), RGBColour(124, 251, 251));
    Settings() = saved;
}

TEST(GridBands, SetClearAndNumber)
{
    QTableWidget grid(4, 2);
    SetGridBandColors(&grid);
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_EQ(FromQColor(grid.palette().color(QPalette::Base)), GridBandColor());
    EXPECT_EQ(FromQColor(grid.palette().color(QPalette::AlternateBase)), GridAltBandColor());
    EXPECT_EQ(FromQColor(grid.palette().color(QPalette::Text)), ResolveColor(clWindowText));

    ClearGridBandColors(&grid);
    EXPECT_EQ(grid.palette().color(QPalette::AlternateBase), grid.palette().color(QPalette::Base));

    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("No.")));
    NumberGridRows(&grid);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("No.")); // the title row stays
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(grid.item(row, 0)->text(), QString::number(row));
    NumberGridRows(nullptr);
    SetGridBandColors(nullptr);
    ClearGridBandColors(nullptr);
}

} // namespace
} // namespace vt
