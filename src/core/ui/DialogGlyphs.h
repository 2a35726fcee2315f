#pragma once

// The glyphs on the program's dialog buttons: a tick for OK, a cross for Cancel and Close, a
// question mark for Help. Each is drawn for the three glyph lists, 24, 32 and 48 pixels; the list
// is chosen from the button's height, and chosen again whenever the button changes height.

#include <QIcon>

class QAbstractButton;

namespace vt
{

enum class DlgGlyph { Ok, Cancel, Help };

// Glyph size in pixels for a button of that height: 48 from 57 pixels, 32 from 39, else 24.
int GlyphsForButtonHeight(int buttonHeight);

// The glyph drawn at 16, 24, 32 and 48 pixels (disabled mode greyed by the style).
QIcon DialogGlyph(DlgGlyph kind);

// Gives the button the glyph at the size its height asks for, and keeps that size right when the
// button is resized (a dialog moved to another monitor or re-laid out).
void SetButtonGlyph(QAbstractButton* button, DlgGlyph kind);

} // namespace vt
