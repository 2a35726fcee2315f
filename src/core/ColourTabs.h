#pragma once

// Coloured page-control tabs. Each of the tab indexes 0..7 has its own ground colour; the active
// tab is drawn with a light frame four pixels wide and a bold caption one point smaller, the
// others on a slightly greyed ground; a tab whose enabled flag is off is drawn greyed.

#include "core/Colours.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace vt
{

inline constexpr int kColourTabCount = 8;

// The process-wide enabled flags of tabs 0..7, all true at start. An index outside 0..7 reads as
// enabled and is not stored.
bool TabEnabledFlag(int index);
void SetTabEnabledFlag(int index, bool enabled);
// Sets all eight flags to true.
void ResetTabEnabledFlags();

// The colours and font of one tab.
struct ColourTabLook {
    bool framed = false; // active: the whole rectangle in frameColour, the inner one in ground
    Colour frameColour = clBlack;
    Colour groundColour = clBlack;
    Colour textColour = clBlack;
    QFont font;
};

// The look of a tab of the given ground colour: greyed by eight tenths when not enabled; active:
// frame LightenColor by five tenths, caption bold and one point smaller; inactive: the ground
// blended 80 percent with its grey of seven tenths, caption plain. Text black on a light ground,
// else white.
ColourTabLook ColourTabLookFor(Colour tabColour, bool enabled, bool active, const QFont& interfaceFont);

// Top-left of the caption: x = (left + right - text width) div 2, y = top + (height - text
// height) div 2, with right = left + width (the first pixel past the rectangle).
QPoint ColourTabCaptionPos(const QRect& rect, int textWidth, int textHeight);

// The ground colour of tab `index` from the settings (cfgTabColourBase + index); an index outside
// 0..7 has no setting and takes the button-face colour.
Colour TabColour(int index);

// Draws one tab with the given ground colour and interface font.
void DrawColourTab(QPainter& painter, int index, const QRect& rect, bool active, const QString& caption,
                   Colour tabColour, const QFont& interfaceFont);
// Draws one tab in its colour of the settings and the interface font of the settings.
void DrawColourTab(QPainter& painter, int index, const QRect& rect, bool active, const QString& caption);

} // namespace vt
