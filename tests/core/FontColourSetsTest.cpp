// Light and dark colour sets of the report fonts: a font takes the set's colour only when the
// brightness of its own colour differs from it by more than 30.
#include "core/FontColourSets.h"

#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include "fakes/SavedSettings.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

using FontColourSetsTest = test::SavedSettingsTest;

StyledFont storedFont(int id)
{
    StyledFont f;
    StrToFont(f, GetSettingFontStr(id));
    return f;
}

// Brightness sqrt(0.241 R² + 0.691 G² + 0.068 B²), by hand:
//   grey g: the weights sum to 1, so brightness g;
//   $FFD8D8 (R216 G216 B255): sqrt(0.932 x 46656 + 0.068 x 65025) = 218.87 -> 219;
//   $501010 (R16 G16 B80): sqrt(0.932 x 256 + 0.068 x 6400) = 25.96 -> 26;
//   $501030 (R48 G16 B80): 34.17 -> 34;  $501020 (R32 G16 B80): 29.31 -> 29;
//   $FFD8C0 (R192 G216 B255): 213.41 -> 213;  red $0000FF: sqrt(0.241) x 255 = 125.2 -> 125.
TEST_F(FontColourSetsTest, ColourChangesOnlyBeyondThirtyBrightness)
{
    struct Case {
        const char* what;
        int id;
        bool light;
        Colour start;
        Colour expected;
    };
    const Case cases[] = {
        {"219 - 189 = 30: kept", cfgNormalFont, true, 0xBDBDBD, 0xBDBDBD},
        {"219 - 188 = 31: light set", cfgNormalFont, true, 0xBCBCBC, 0xFFD8D8},
        {"56 - 26 = 30: kept", cfgNormalFont, false, 0x383838, 0x383838},
        {"57 - 26 = 31: dark set", cfgNormalFont, false, 0x393939, 0x501010},
        {"black against 34: section dark", cfgSectionFont, false, clBlack, 0x501030},
        {"black against 29: subhead stays black", cfgSubheadFont, false, clBlack, clBlack},
        {"black on a dark style: code reference light", cfgECRefFont, true, clBlack, 0xFFC0C0},
        {"white against 213: emphasis light", cfgEmphasisFont, true, clWhite, 0xFFD8C0},
        {"red 125 against 26: notes dark", cfgNoteFont, false, clRed, 0x501010},
    };
    for (const Case& c : cases) {
        Settings() = SettingsStore{};
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(11);
        font.setBold(true);
        SetSettingFont(c.id, font, c.start);
        const QString before = GetSettingFontStr(c.id);
        if (c.light)
            SetLightFontColours();
        else
            SetDarkFontColours();
        const StyledFont after = storedFont(c.id);
        EXPECT_EQ(after.colour, c.expected) << c.what;
        EXPECT_EQ(after.font.family(), QStringLiteral("Tahoma")) << c.what;
        EXPECT_EQ(after.font.pointSize(), 11) << c.what;
        EXPECT_TRUE(after.font.bold()) << c.what;
        if (c.expected == c.start) {
            EXPECT_EQ(GetSettingFontStr(c.id), before) << c.what << ": not rewritten";
        }
    }
}

TEST_F(FontColourSetsTest, EverySetColourGoesToItsFont)
{
    // All six report fonts black, then the light set: each is at least 197 bright, so all change.
    const int ids[] = {cfgNormalFont,  cfgNoteFont,    cfgEmphasisFont,
                       cfgSectionFont, cfgSubheadFont, cfgECRefFont};
    for (int id : ids)
        SetSettingFontStr(id, QStringLiteral("Arial,10,,0"));
    SetSettingFontStr(cfgToolbarFont, QStringLiteral("Arial,9,,0"));
    SetLightFontColours();
    const Colour light[] = {0xFFD8D8, 0xFFC0C0, 0xFFD8C0, 0xFFD8B4, 0xFFC0D8, 0xFFC0C0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(storedFont(ids[i]).colour, light[i]) << ids[i];
    // Not a report font: untouched.
    EXPECT_EQ(GetSettingFontStr(cfgToolbarFont), QStringLiteral("Arial,9,,0"));

    // And back to the dark set: every light colour is far from its dark one.
    SetDarkFontColours();
    const Colour dark[] = {0x501010, 0x501010, 0x501010, 0x501030, 0x501020, 0x501010};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(storedFont(ids[i]).colour, dark[i]) << ids[i];
}

TEST_F(FontColourSetsTest, EmptyFontSettingIsNotInvented)
{
    SetLightFontColours();
    EXPECT_TRUE(GetSettingFontStr(cfgNormalFont).isEmpty());
    EXPECT_TRUE(GetSettingFontStr(cfgECRefFont).isEmpty());
}

} // namespace
