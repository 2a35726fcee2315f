// The theme table: names, captions and styles; a stored name back to its theme; the theme
// button's hint; and the "Theme" key of the configuration through the shell's hooks.

#include "shell/Themes.h"

#include "core/Config.h"
#include "core/MainFlags.h"
#include "platform/NWQIniFile.h"
#include "shell/ConfigShellHooks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

struct ThemeRowCase {
    int index;
    const char* tableName;
    const char* caption;
    const char* style;
};

// Rows where the three names differ, the ends of the table and the default.
const ThemeRowCase kRows[] = {
    {0, "Amakrits", "Amakrits", "Amakrits"},
    {1, "Amethyst", "Amethyst", "Amethyst Kamri"},
    {4, "Cobalt", "Cobalt", "Cobalt XEMedia"},
    {9, "Glow", "Glow Black", "Glow"},
    {11, "Lavender", "Lavender", "Lavender Classico"},
    {16, "Stellar Blue", "Stellar Blue", "Stellar Dark"},
    {19, "Smokey Quartz", "Smoky Quartz", "Smokey Quartz Kamri"},
    {22, "Tablet Dark", "Tablet Dark", "Tablet Dark"},
    {23, "Windows Grey", "Windows Grey", "Windows"},
};

TEST(Themes, TableNamesCaptionsAndStyles)
{
    for (const ThemeRowCase& r : kRows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(ThemeTableName(r.index), QString::fromLatin1(r.tableName));
        EXPECT_EQ(ThemeActionCaption(r.index), QString::fromLatin1(r.caption));
        EXPECT_EQ(ThemeStyleName(r.index), QString::fromLatin1(r.style));
        // Every table name leads back to its own index.
        EXPECT_EQ(ThemeIndexOfName(QString::fromLatin1(r.tableName)), r.index);
    }
    // Index 24 is "no theme yet"; anything outside the table reads the same and falls back to
    // the plain Windows style.
    for (int index : {24, 25, -1, 255}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ThemeTableName(index), QStringLiteral("?"));
        EXPECT_TRUE(ThemeActionCaption(index).isEmpty());
        EXPECT_EQ(ThemeStyleName(index), QStringLiteral("Windows"));
    }
}

TEST(Themes, EveryIndexHasItsOwnNames)
{
    for (int i = 0; i < kThemeCount; ++i) {
        EXPECT_EQ(ThemeIndexOfName(ThemeTableName(i)), i) << i;
        EXPECT_FALSE(ThemeActionCaption(i).isEmpty()) << i;
        for (int j = i + 1; j < kThemeCount; ++j)
            EXPECT_NE(ThemeStyleName(i), ThemeStyleName(j)) << i << " " << j;
    }
}

TEST(Themes, StoredNamesNotInTheTableGiveLavender)
{
    struct Case {
        const char* stored;
        int index;
    };
    const Case cases[] = {
        {"Stellar Blue", 16},
        {"?", 24},                 // the table's own "no theme" entry
        {"Carbon", 11},            // a style this program does not have
        {"", 11},                  // an empty value
        {"lavender", 11},          // names are compared exactly
        {"Sapphire ", 11},         // a trailing blank is part of the name
        {"Glow Black", 11},        // an action caption is not a table name
        {"Lavender Classico", 11}, // nor is a style name
        {"Windows", 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThemeIndexOfName(QString::fromLatin1(c.stored)), c.index) << c.stored;
}

TEST(Themes, ButtonHintNamesTheCurrentTheme)
{
    EXPECT_EQ(ThemeButtonHint(13), QStringLiteral("Change theme (currently Obsidian)"));
    EXPECT_EQ(ThemeButtonHint(19), QStringLiteral("Change theme (currently Smokey Quartz)"));
    EXPECT_EQ(ThemeButtonHint(24), QStringLiteral("Change theme (currently ?)"));
}

class ThemeConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Flags() = MainFlags{};
        SetConfigHooks(&hooks);
    }
    void TearDown() override
    {
        SetConfigHooks(nullptr);
        Flags() = MainFlags{};
    }

    // Reads the colours section of a file whose "Theme" key holds the value (none when null).
    int readTheme(const char* stored)
    {
        TNWQIniFile ini(dir.filePath(QStringLiteral("read.ini")));
        if (stored)
            ini.WriteString(QString::fromLatin1(kMainSection), QStringLiteral("Theme"),
                            QString::fromLatin1(stored));
        ReadColours(ini);
        return Flags().ThemeIndex;
    }

    QTemporaryDir dir;
    ConfigShellHooks hooks;
};

TEST_F(ThemeConfigTest, TheStoredNameSetsTheThemeToApply)
{
    EXPECT_EQ(readTheme("Cyan Night"), 6);
    EXPECT_EQ(Config().themeName, QStringLiteral("Cyan Night"));
    EXPECT_EQ(readTheme("Carbon"), 11);
    EXPECT_EQ(Config().themeName, QStringLiteral("Lavender"));
    // No key (a first run): the style in use before any theme, which gives Lavender.
    Flags().ThemeIndex = kNoThemeIndex;
    EXPECT_EQ(hooks.CurrentThemeName(), QStringLiteral("Lavender Classico"));
    EXPECT_EQ(readTheme(nullptr), 11);
    // No key with a theme in use: that theme stays.
    Flags().ThemeIndex = 20;
    EXPECT_EQ(readTheme(nullptr), 20);
}

TEST_F(ThemeConfigTest, TheKeyRoundTrips)
{
    for (int i : {0, 9, 19, 23}) {
        // Each index is saved by its table name and read back to itself.
        SCOPED_TRACE(i);
        Flags().ThemeIndex = i;
        TNWQIniFile out(dir.filePath(QStringLiteral("saved.ini")));
        SaveColours(out);
        const QString stored = out.ReadString(QString::fromLatin1(kMainSection), QStringLiteral("Theme"), {});
        EXPECT_EQ(stored, ThemeTableName(i));
        Flags().ThemeIndex = kNoThemeIndex;
        EXPECT_EQ(readTheme(stored.toLatin1().constData()), i);
    }
    // Saved before any theme was applied: read back as Lavender.
    Flags().ThemeIndex = kNoThemeIndex;
    TNWQIniFile out(dir.filePath(QStringLiteral("unthemed.ini")));
    SaveColours(out);
    const QString stored = out.ReadString(QString::fromLatin1(kMainSection), QStringLiteral("Theme"), {});
    EXPECT_EQ(readTheme(stored.toLatin1().constData()), 11);
}

} // namespace
