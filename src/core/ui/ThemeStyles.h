#pragma once

// The program's visual styles: each is our own colour scheme on Qt's Fusion style, applied to the
// whole application (QApplication::setStyle and setPalette). A style also names a generic
// background colour (the desk behind the item windows is made from it) and a hot-button colour
// (the accent of selections, the autosave bar and the splitter).

#include "core/Colours.h"

#include <QPalette>
#include <QString>

#include <functional>

class QStyle;

namespace vt
{

struct ThemeStyle {
    QString name;          // "Lavender Classico"
    bool dark = false;     // light text on dark grounds
    QPalette palette;      // the whole application's palette
    Colour background = 0; // generic background colour
    Colour hotButton = 0;  // hot-button colour
};

// The style of that name (exact); null when the program has none.
const ThemeStyle* FindThemeStyle(const QString& name);

// Applies the named style to the application. False, with the style in use left as it was, when
// there is no such style, no application or the base style cannot be made.
bool ApplyThemeStyle(const QString& name);

// The style last applied; before any, the look the application has (its palette's window colour
// as the background, its highlight as the hot-button colour).
ThemeStyle ActiveThemeStyle();
// Forgets the style last applied (the application's own look is kept as it is).
void ResetActiveThemeStyle();

// Makes the base style each theme is drawn with; null means it cannot be made. The default makes
// Qt's Fusion style. An empty function restores the default.
void SetThemeBaseStyleMaker(std::function<QStyle*()> maker);

// --- contrast (WCAG 2 relative luminance) ---
// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// fg itself when it stands out from bg by at least `ratio`; otherwise fg moved step by step
// towards white (on a dark ground) or black (on a light one) until it does.
QColor ReadableOn(const QColor& fg, const QColor& bg, double ratio);
// The frame drawn round check-box and radio indicators: at least 3:1 against the window and the
// list grounds of the palette.
QColor IndicatorFrameColour(const QPalette& palette);
// The one colour a disabled toolbar picture is drawn in: at least 3:1 against the toolbar (the
// window ground) and the button face.
QColor DisabledImageInk(const QPalette& palette);

} // namespace vt
