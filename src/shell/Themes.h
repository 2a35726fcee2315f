#pragma once

// The program's 24 colour themes: the names the theme menu and the configuration use, the caption
// of each theme's action and the visual style each one applies. Index 24 is "no theme applied
// yet" (its table name is "?"); the configuration stores a theme by its table name.

#include <QString>

namespace vt
{

inline constexpr int kThemeCount = 24;        // themes 0..23
inline constexpr int kNoThemeIndex = 24;      // none applied yet
inline constexpr int kDefaultThemeIndex = 11; // Lavender
inline constexpr int kWindowsThemeIndex = 23; // Windows Grey, the fallback look

// The style of any index outside 0..23.
inline const QString& FallbackThemeStyleName()
{
    static const QString s = QStringLiteral("Windows");
    return s;
}

// The program's start-up style, before the configured theme is applied.
inline const QString& DefaultThemeStyleName()
{
    static const QString s = QStringLiteral("Lavender Classico");
    return s;
}

// Table name of index 0..24 ("?" for 24 and for any index out of range).
QString ThemeTableName(int index);
// Caption of the theme action 0..23 (e.g. "Glow Black"); empty out of range.
QString ThemeActionCaption(int index);
// Visual style applied by theme 0..23 (e.g. "Lavender Classico"); the fallback "Windows" for any
// other index.
QString ThemeStyleName(int index);
// The index of a stored table name: the last table entry equal to it (0..24); 11 (Lavender) when
// none is equal.
int ThemeIndexOfName(const QString& name);
// Hint of the toolbar's theme button: "Change theme (currently <table name>)".
QString ThemeButtonHint(int index);

} // namespace vt
