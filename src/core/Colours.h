#pragma once

// Colour arithmetic of the interface. Colours are 32-bit values 0x00BBGGRR (red in the low byte);
// negative values name system colours and are resolved to RGB (ResolveColor) before any
// arithmetic. Changes go by tenths 0..10; more is a programming error (std::logic_error naming
// the operation). Channels round to nearest, ties to even; tenths factors are single precision.
// Convert to QColor only when painting (ToQColor).

#include <QColor>
#include <QString>

namespace vt {

using Colour = int;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clLime = 0x00FF00;

// System colours as the program's settings store them: 0x80000000 | index (negative as int).
inline constexpr int kSysColourBase = static_cast<int>(0x80000000u);
inline constexpr Colour SysColour(int index) { return kSysColourBase | index; }
// The system colour indices the program uses.
enum SysColourIndex : int {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27, COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30,
};
inline constexpr Colour clBtnFace = SysColour(COLOR_BTNFACE);
inline constexpr Colour clWindow = SysColour(COLOR_WINDOW);
inline constexpr Colour clWindowText = SysColour(COLOR_WINDOWTEXT);
inline constexpr Colour clHighlight = SysColour(COLOR_HIGHLIGHT);
inline constexpr Colour clHighlightText = SysColour(COLOR_HIGHLIGHTTEXT);

inline constexpr int RValue(Colour c) { return c & 0xFF; }
inline constexpr int GValue(Colour c) { return (c >> 8) & 0xFF; }
inline constexpr int BValue(Colour c) { return (c >> 16) & 0xFF; }
inline constexpr Colour RGBColour(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// System colours resolve through the application palette (QPalette roles) when one exists,
// else through a fixed light scheme; RGB colours come back unchanged (top byte cleared).
Colour ResolveColor(Colour c);
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);

Colour AverageColor(Colour c1, Colour c2);
// Each channel (p*c1 + (100-p)*c2) div 100; a percent outside 0..100 counts as 100.
Colour BlendColors(Colour c1, Colour c2, int percent);
// Perceived brightness sqrt(0.241 R² + 0.691 G² + 0.068 B²), to single precision, rounded.
int ColorBrightness(Colour c);
// Brightness above 129: dark text goes on it.
bool IsLightColor(Colour c);
// Black when the average of the two colours is light, else white.
Colour ContrastTextColor(Colour c1, Colour c2);
Colour DarkenColor(Colour c, int tenths);
Colour LightenColor(Colour c, int tenths);
// The channel mean (div 3) in all three channels, lightened by n >= 0 or darkened by -n tenths.
Colour GreyColor(Colour c, int tenths);
// BlendColors of the colour's grey and the colour, n*10 percent grey.
Colour NearGreyColor(Colour c, int tenths);
Colour EmphColor(Colour c, int tenths);
Colour DominantPrimaryColor(Colour c);
bool ColorsClose(Colour c1, Colour c2, int limit);
// "RGB(r,g,b)" in decimal.
QString ColorToRGBStr(Colour c);
// The colour of a text beginning "RGB(" (exact case); any other text gives black.
Colour RGBStrToColor(const QString& text);

} // namespace vt
