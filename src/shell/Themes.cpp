/*
 * Answers theme names, captions and styles from one constant table indexed by theme number, and
 * finds the number again from a stored name. Each lookup checks the index first and has its own
 * answer for a bad one, so callers may pass the "none applied" index.
 */
#include "shell/Themes.h"

#include <array>

namespace vt
{

namespace
{

// A row's position is its theme index, so reordering rows shifts what kDefaultThemeIndex and
// kWindowsThemeIndex refer to. The three texts can differ: row 9 is stored as "Glow", shown as
// "Glow Black" and applies "Glow". A row too few would still compile and leave null pointers.
struct ThemeRow {
    const char* tableName;
    const char* caption;
    const char* style;
};

// Table name, action caption and the visual style of each theme.
constexpr std::array<ThemeRow, kThemeCount> kThemes{{
    {"Amakrits", "Amakrits", "Amakrits"},
    {"Amethyst", "Amethyst", "Amethyst Kamri"},
    {"Aqua Light Slate", "Aqua Light Slate", "Aqua Light Slate"},
    {"Auric", "Auric", "Auric"},
    {"Cobalt", "Cobalt", "Cobalt XEMedia"},
    {"Cyan Dusk", "Cyan Dusk", "Cyan Dusk"},
    {"Cyan Night", "Cyan Night", "Cyan Night"},
    {"Diamond", "Diamond", "Diamond"},
    {"Emerald Light Slate", "Emerald Light Slate", "Emerald Light Slate"},
    {"Glow", "Glow Black", "Glow"},
    {"Iceberg", "Iceberg", "Iceberg Classico"},
    {"Lavender", "Lavender", "Lavender Classico"},
    {"Luna", "Luna", "Luna"},
    {"Obsidian", "Obsidian", "Obsidian"},
    {"Sapphire", "Sapphire", "Sapphire Kamri"},
    {"Silver", "Silver", "Silver"},
    {"Stellar Blue", "Stellar Blue", "Stellar Dark"},
    {"Sky", "Sky", "Sky"},
    {"Slate", "Slate", "Slate Classico"},
    {"Smokey Quartz", "Smoky Quartz", "Smokey Quartz Kamri"},
    {"Sterling", "Sterling", "Sterling"},
    {"Tablet Light", "Tablet Light", "Tablet Light"},
    {"Tablet Dark", "Tablet Dark", "Tablet Dark"},
    {"Windows Grey", "Windows Grey", "Windows"},
}};

// Refuses kNoThemeIndex too, since the table has no row 24.
bool isTheme(int index)
{
    return index >= 0 && index < kThemeCount;
}

} // namespace

QString ThemeTableName(int index)
{
    if (!isTheme(index))
        return QStringLiteral("?");
    return QString::fromLatin1(kThemes[static_cast<std::size_t>(index)].tableName);
}

QString ThemeActionCaption(int index)
{
    if (!isTheme(index))
        return {};
    return QString::fromLatin1(kThemes[static_cast<std::size_t>(index)].caption);
}

QString ThemeStyleName(int index)
{
    if (!isTheme(index))
        return FallbackThemeStyleName();
    return QString::fromLatin1(kThemes[static_cast<std::size_t>(index)].style);
}

int ThemeIndexOfName(const QString& name)
{
    // The whole table, "?" of index 24 included; the last equal entry wins.
    for (int i = kNoThemeIndex; i >= 0; --i)
        if (ThemeTableName(i) == name)
            return i;
    // The comparison is exact, including case, so a name spelt differently also ends here.
    return kDefaultThemeIndex;
}

QString ThemeButtonHint(int index)
{
    return QStringLiteral("Change theme (currently ") + ThemeTableName(index) + QLatin1Char(')');
}

} // namespace vt
