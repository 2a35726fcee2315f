/*
 * Checks the colour functions against results worked by hand, comparing whole colours or single
 * channels. The tests share no state: the functions get their input as arguments, in tenths or
 * percent. A Colour holds red in its low byte, so RGB(255,128,0) is 0x0080FF.
 */
#include "core/Colours.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vt {
namespace {

TEST(Colours, TenthsEnds)
{
    EXPECT_EQ(DarkenColor(clWhite, 10), clBlack);
    EXPECT_EQ(LightenColor(clBlack, 10), clWhite);
    // Zero tenths must return mixed and extreme channels alike without losing a unit to rounding.
    for (Colour c : {RGBColour(12, 200, 77), clWhite, clBlack, RGBColour(255, 0, 128)}) {
        EXPECT_EQ(DarkenColor(c, 0), c);
        EXPECT_EQ(LightenColor(c, 0), c);
    }
}

TEST(Colours, TenthsAboveTenAreProgrammingErrors)
{
    // Turns a thrown error into its text, so a call that does not throw compares as "no error". An
    // exception that is not a logic_error passes through and fails the test.
    auto message = [](auto fn) {
        try {
            fn();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { DarkenColor(clWhite, 11); }), "DarkTenths cannot exceed 10");
    EXPECT_EQ(message([] { LightenColor(clWhite, 11); }), "LightTenths cannot exceed 10");
    EXPECT_EQ(message([] { EmphColor(clWhite, 11); }), "EmphTenths cannot exceed 10");
    EXPECT_EQ(message([] { GreyColor(clWhite, 11); }), "Greyscale tenths cannot exceed 10");
    EXPECT_EQ(message([] { NearGreyColor(clWhite, 11); }), "NearGreyScale tenths cannot exceed 10");
}

TEST(Colours, RoundingIsTiesToEven)
{
    // 255 * 0.7 = 178.5 -> 178 (even); 255 * 0.5 = 127.5 -> 128 (even).
    EXPECT_EQ(RValue(DarkenColor(RGBColour(255, 0, 0), 3)), 178);
    EXPECT_EQ(RValue(DarkenColor(RGBColour(255, 0, 0), 5)), 128);
    // Lighten 1 by 5: 1 + 254 * 0.5 = 128.
    EXPECT_EQ(RValue(LightenColor(RGBColour(1, 0, 0), 5)), 128);
}

TEST(Colours, BrightnessAndLightness)
{
    // Grey g has brightness sqrt(g^2 * (0.241 + 0.691 + 0.068)) = g.
    EXPECT_EQ(ColorBrightness(RGBColour(129, 129, 129)), 129);
    EXPECT_FALSE(IsLightColor(RGBColour(129, 129, 129))); // exactly 129 is dark
    EXPECT_TRUE(IsLightColor(RGBColour(130, 130, 130)));
    // Yellow comes to about 246 and navy to about 33, far either side of 129.
    EXPECT_TRUE(IsLightColor(clYellow));
    EXPECT_FALSE(IsLightColor(clNavy));
    EXPECT_EQ(ContrastTextColor(clWhite, clWhite), clBlack);
    EXPECT_EQ(ContrastTextColor(clBlack, clNavy), clWhite);
}

TEST(Colours, GreyBlendAndNearGrey)
{
    // The mean truncates: 61 div 3 = 20. Minus ten tenths then darkens that grey to black.
    EXPECT_EQ(GreyColor(RGBColour(10, 20, 31), 0), RGBColour(20, 20, 20));
    EXPECT_EQ(GreyColor(RGBColour(10, 20, 31), -10), clBlack);
    // A percentage outside 0..100 gives the first colour at both ends; holding -1 to 0 would give
    // blue instead.
    EXPECT_EQ(BlendColors(clRed, clBlue, 150), clRed);
    EXPECT_EQ(BlendColors(clRed, clBlue, -1), clRed);
    // 25 % of 200 is 50, and 75 % of 100 is 75.
    EXPECT_EQ(BlendColors(RGBColour(200, 0, 0), RGBColour(0, 0, 100), 25), RGBColour(50, 0, 75));
    EXPECT_EQ(NearGreyColor(RGBColour(30, 60, 90), 10), RGBColour(60, 60, 60));
    EXPECT_EQ(NearGreyColor(RGBColour(30, 60, 90), 0), RGBColour(30, 60, 90));
    // Halves truncate: 5 div 2 = 2 and 11 div 2 = 5.
    EXPECT_EQ(AverageColor(RGBColour(1, 2, 3), RGBColour(4, 6, 8)), RGBColour(2, 4, 5));
}

TEST(Colours, EmphasisKeepsRedAndBlueFloors)
{
    for (int n = 0; n <= 10; ++n) {
        const Colour e = EmphColor(clBlack, n);
        EXPECT_GE(RValue(e), 25);
        EXPECT_GE(BValue(e), 50);
    }
    // Light colour by 10 tenths: white s = 766, fR = 1 - 2.5*255/766 = 0.16775 -> 42.78 -> 43.
    EXPECT_EQ(RValue(EmphColor(clWhite, 10)), 43);
    EXPECT_EQ(GValue(EmphColor(clWhite, 10)), 0);   // 1 - 4*255/766 < 0 -> clamped
}

TEST(Colours, DominantPrimary)
{
    // Red and green tie at 200, and red wins.
    EXPECT_EQ(DominantPrimaryColor(RGBColour(200, 200, 10)), clRed);
    EXPECT_EQ(DominantPrimaryColor(RGBColour(10, 100, 200)), clBlue);
    EXPECT_EQ(DominantPrimaryColor(RGBColour(10, 200, 100)), clGreen);
}

TEST(Colours, RgbTexts)
{
    EXPECT_EQ(ColorToRGBStr(RGBColour(255, 128, 0)), QStringLiteral("RGB(255,128,0)"));
    EXPECT_EQ(RGBStrToColor(QStringLiteral("RGB(255,128,0)")), 0x0080FF);
    // The prefix is case-sensitive. Below, 256 and x each read as 0 without spoiling the 1, and
    // missing channels read as 0.
    EXPECT_EQ(RGBStrToColor(QStringLiteral("rgb(1,2,3)")), clBlack);
    EXPECT_EQ(RGBStrToColor(QStringLiteral("RGB(256,x,1)")), RGBColour(0, 0, 1));
    EXPECT_EQ(RGBStrToColor(QStringLiteral("RGB(7")), RGBColour(7, 0, 0));
    // The differences 1, 2 and 0 squared add up to 5, which is just within a limit of 5. Their
    // plain sum, 3, would pass both lines.
    EXPECT_TRUE(ColorsClose(RGBColour(10, 10, 10), RGBColour(11, 12, 10), 5));
    EXPECT_FALSE(ColorsClose(RGBColour(10, 10, 10), RGBColour(11, 12, 10), 4));
}

TEST(Colours, SystemColoursResolveBeforeArithmetic)
{
    const Colour face = ResolveColor(clBtnFace);
    EXPECT_GE(face, 0);
    EXPECT_EQ(DarkenColor(clBtnFace, 0), face);
    // The top byte is dropped.
    EXPECT_EQ(ResolveColor(0x12345678), 0x345678);
}

} // namespace
} // namespace vt
