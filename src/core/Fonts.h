#pragma once

// The shared interface fonts, the font-description text of the settings file, the font words of
// page-heading SVG files and the pen width of engineering drawings.
//
// A font as the settings describe it has a face, a size in whole points, the styles bold, italic
// and underline, and a text colour (0x00BBGGRR, system colours negative). QFont carries no
// colour, so the colour travels beside it.
//
// Font-description text: "name,size,styles,colour", e.g. "Arial,10,BI,0" for bold italic 10-point
// Arial in black; the style letters are B, I, U in that order, none for a plain font.

#include "core/Colours.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;

namespace vt
{

// A font with its text colour.
struct StyledFont {
    QFont font;
    Colour colour = clBlack;
};

// The font families installed on this system.
QStringList InstalledFontFamilies();

// The dialog font for a set of installed families: "Segoe UI" 9 pt when installed, else "Tahoma"
// 8 pt when installed, else "Arial" 8 pt.
QFont DialogFontFor(const QStringList& installedFamilies);

// The shared dialog font: DialogFontFor the installed families, made on first use and kept for
// the run (until FreeStyleFonts).
const QFont& DefaultUIFont();

// The style font: the interface font description applied, its colour the style's window-text
// colour and its size one point smaller. Rebuilt on every call; the shared copy is kept for
// StyleEmphFont.
const StyledFont& StyleUIFont(const QString& interfaceFontDescription);
// The same with the interface font of the settings (cfgDialogFont).
const StyledFont& StyleUIFont();

// The interface font of the settings (cfgDialogFont) applied to the dialog font.
QFont InterfaceFont();

// The emphasis font: the style font as it last stood, one point smaller when above 8 points, bold,
// navy when the style's button face is light, else yellow. Rebuilt on every call. When no style
// font has been made yet it is made from the dialog font.
const StyledFont& StyleEmphFont();

// Frees the three shared fonts; they are made again on next use.
void FreeStyleFonts();

// "9pt Tahoma " for a plain 9-point Tahoma; styles follow as "bold+italic+underline" (those
// present, no trailing "+").
QString FontDescription(const QFont& font);

// The font-description text of a font and its colour.
QString FontToStr(const QFont& font, Colour colour);
QString FontToStr(const StyledFont& f);

// Sets font and colour from a font-description text. An empty text changes nothing. Everything up
// to the last "=" is dropped first ("Normal font=Arial,10,B,0" reads "Arial,10,B,0"), keeping at
// most 255 characters. Then, field by field: the name as it stands; the size (not a whole number
// above 0: 10); the styles (upper-case B, I, U; others cleared); the colour (not a whole number,
// or negative: black). Missing fields are empty and take these fallbacks.
void StrToFont(QFont& font, Colour& colour, const QString& text);
void StrToFont(StyledFont& f, const QString& text);

// Font words of page-heading SVG files: "italic" or "normal"; "700" for bold, else "500".
QString SVGFontStyle(const QFont& font);
QString SVGFontWeight(const QFont& font);

// Pen width for engineering drawings on the painter's device: the character height h of 12-point
// Arial on that device, h div 30 + 1, at most 5. The painter's font is left as it was.
int DrawingPenWidth(QPainter& painter);

} // namespace vt
