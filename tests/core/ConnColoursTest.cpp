// Drawing colours of connection and splice drawings: defaults derived from the current colours,
// the grey set, and the size limit of the drawing text font.
#include "core/ConnColours.h"

#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QFont>

#include "fakes/SavedSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vt;

namespace
{

using ConnColoursTest = test::SavedSettingsTest;

TEST(ConnColours, DefaultsFollowFreshBasesWhenTakenInOrder)
{
    // Whatever the colours were, taking the defaults 1..14 in order derives from the new bases.
    ConnColourSet colours;
    colours.fill(0x123456);
    SetConnColourDefaults(colours);

    // Colour 2: $C09070 (R112 G144 B192) one tenth darker, x0.9: 100.8->101, 129.6->130,
    // 172.8->173 = $AD8265.
    EXPECT_EQ(colours[1], 0xAD8265);
    // Colour 13: $303080 (R128 G48 B48) five tenths lighter, c + (255-c)/2: 191.5->192,
    // 151.5->152, 151.5->152 = $9898C0.
    EXPECT_EQ(colours[12], 0x9898C0);
    // Colour 11: bolt three tenths darker, x0.7: 89.6->90, 33.6->34 = $22225A.
    EXPECT_EQ(colours[10], 0x22225A);
    // Colour 8: connector $32C8FA (R250 G200 B50) three tenths lighter:
    // 250+1.5->252 (single-precision 0.3 rounds up the tie), 200+16.5->217, 50+61.5->112.
    EXPECT_EQ(colours[7], 0x70D9FC);
    EXPECT_EQ(colours[8], 0xD870D8); // weld: its own colour
    EXPECT_EQ(colours, ConnColourDefaults());
}

TEST(ConnColours, DerivedDefaultTakesTheCurrentBase)
{
    // Entry "Automatic" of one selector: the base colour as it now stands, not its default.
    ConnColourSet current = ConnColourDefaults();
    current[0] = 0x0A1464; // R100 G20 B10
    // One tenth darker: 90, 18, 9 = $09125A.
    EXPECT_EQ(ConnColourDefault(2, current), 0x09125A);
    // Five tenths lighter, ties to even: 177.5->178, 137.5->138, 132.5->132 = $848AB2.
    EXPECT_EQ(ConnColourDefault(3, current), 0x848AB2);
    // A colour of its own ignores the current colours.
    current[3] = 0;
    EXPECT_EQ(ConnColourDefault(4, current), 0xC08090);
    // Black lightened by five tenths: 127.5 -> 128 in each channel.
    current[9] = 0;
    EXPECT_EQ(ConnColourDefault(13, current), 0x808080);
    EXPECT_EQ(ConnColourDefault(11, current), 0x000000);
}

TEST(ConnColours, MonoSetLabelsAndRange)
{
    const ConnColourSet mono = {0x606060, 0x707070, 0xE0E0E0, 0x909090, 0xA0A0A0, 0xD0D0D0, 0xC0C0C0,
                                0xB4B4B4, 0xD8D8D8, 0xA8A8A8, 0xA8A8A8, 0x606060, 0x909090, 0xA0A0A0};
    EXPECT_EQ(ConnMonoColours(), mono);
    EXPECT_EQ(ConnColourLabel(1), QStringLiteral("Support beam section"));
    EXPECT_EQ(ConnColourLabel(2), QStringLiteral("Support beam/column edge"));
    EXPECT_EQ(ConnColourLabel(9), QStringLiteral("Weld"));
    EXPECT_EQ(ConnColourLabel(14), QStringLiteral("Nut facet 2"));
    EXPECT_THROW(ConnColourLabel(0), std::out_of_range);
    EXPECT_THROW(ConnMonoColour(15), std::out_of_range);
    EXPECT_THROW(ConnColourDefault(15, mono), std::out_of_range);
}

TEST_F(ConnColoursTest, ColoursGoToSettings4055To4068)
{
    StoreConnColours(ConnMonoColours());
    EXPECT_EQ(SettingColor(cfgConnColSupportSection), 0x606060);
    EXPECT_EQ(SettingColor(cfgConnColSupportFace), 0xE0E0E0);
    EXPECT_EQ(SettingColor(cfgConnColNutFacet2), 0xA0A0A0);
    SetSettingColor(cfgConnColWeld, 0x010203);
    EXPECT_EQ(ConnColoursFromSettings()[8], 0x010203);
}

TEST_F(ConnColoursTest, DrawingFontIsHeldToFourteenPoints)
{
    struct Case {
        const char* stored;
        bool changed;
        const char* expected; // the setting afterwards
    };
    const Case cases[] = {
        {"Arial,16,B,255", true, "Arial,14,B,255"}, // face, styles and colour kept
        {"Courier New,15,I,0", true, "Courier New,14,I,0"},
        {"Arial,14,,0", false, "Arial,14,,0"}, // at the limit: left alone
        {"Arial,12,,", false, "Arial,12,,"},   // the start value, not rewritten
        {"Arial,-20,,", false, "Arial,-20,,"}, // a size of 0 or less reads as 10 points
        {"", false, ""},                       // nothing stored: nothing invented
    };
    for (const Case& c : cases) {
        SetSettingFontStr(cfgConnDwgFont, QString::fromLatin1(c.stored));
        EXPECT_EQ(ClampConnDwgFont(), c.changed) << c.stored;
        EXPECT_EQ(GetSettingFontStr(cfgConnDwgFont), QString::fromLatin1(c.expected)) << c.stored;
    }
}

} // namespace
