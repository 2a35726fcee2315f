#pragma once

// The markup of report lines: line kinds, the three-character inline codes "<c>" and the tab-stop
// lines. Pure text work, no painting. Two dialects read the same lines: the report viewer (the
// reference set of 42 code characters) and the view pane of dialogs (its own set of 39, with the
// line-kind and code differences noted at each function).

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace vt
{

enum class MarkupDialect { Viewer, ViewPane };

// The 42 code characters of the report viewer and the 39 of the view pane.
QStringView MarkupCodeSet(MarkupDialect dialect);
bool IsMarkupCodeChar(QChar c, MarkupDialect dialect);

// MulDiv as the platform rounds it: a*b/c rounded half away from zero in 64 bits; c == 0 gives -1.
int MarkupMulDiv(int a, int b, int c);
// A floating-point pixel value to an integer: nearest, halves to even.
int RoundPixel(double v);

// --- Line kinds --------------------------------------------------------------------------------

enum class MarkupLineKind {
    Empty,     // nothing drawn; one blank-line height
    TabStops,  // "!" decimal form (or the coded U+20AC form in the viewer): sets the stops, no height
    Directive, // "#": viewer zeroes every stop X; pane leaves the stops alone. Viewer: no height;
               // pane: one line spacing
    Half,      // the whole line "<½>" (viewer only): half a line spacing
    Prefixed,  // U+001F (pane also U+000C) then one character, then the text drawn
    Hidden,    // viewer: U+0015..U+0019 first, no height; pane: U+0010..U+0017 first, a line's height
    Masked,    // viewer: one of U+0015..U+0019 later in the line: not drawn, a text line's height
    Text,      // text with inline codes
};

MarkupLineKind ClassifyMarkupLine(const QString& line, MarkupDialect dialect);
// The text a prefixed line draws: the line without its first two characters.
QString StripLinePrefix(const QString& line);

// True for the characters that, first in a line, mark the place of a picture or drawing on a
// printed page (14 and 15 a document page's; 21 to 25 a drawing's, which also hide the line).
bool IsPictureMarkChar(QChar c);
// The line that draws `text` as a line of text in the report viewer and on the printed page,
// whatever its first character: `text` itself where it is drawn so already, else `text` behind the
// prefix U+001F U+0001 (a prefixed line kept on a page of its own, one line long), which the
// renderers and the plain-text reducer take off. So a text that begins with "#", "!", "\u20AC",
// a picture's mark or U+001F, or holds a character that hides a line, is drawn and printed as it
// stands, never taken for a directive, tab-stop, hidden or picture line. An empty text stays empty.
QString MarkupTextLine(const QString& text);

// --- Tab stops ---------------------------------------------------------------------------------

enum class TTabAlign { TabLeft, TabRight, TabCenter };
struct TTabInfo {
    int TabX = 0; // pixels from the text origin
    TTabAlign TabAlign = TTabAlign::TabLeft;
    bool operator==(const TTabInfo&) const = default;
};
inline constexpr int kTabStopCount = 21;
using TArrayTabs = std::array<TTabInfo, kTabStopCount>;

// One field of a tab-stop line, in character widths: above 1000 a centred stop at value - 1000,
// negative a right-aligned stop at |value|, otherwise a left stop.
struct TabField {
    int chars = 0;
    TTabAlign align = TTabAlign::TabLeft;
    bool operator==(const TabField&) const = default;
};
TabField TabFieldFromValue(int value);

// The fields of a decimal tab-stop line "!a,b,c". Viewer: blanks inside a field are ignored;
// pane: trailing blanks are removed. A field that is not a whole number counts as 0. Every field
// of the line is returned; only the first 21 set stops.
std::vector<int> DecimalTabValues(const QString& line, MarkupDialect dialect);
// The fields of the coded form: U+20AC then one character per stop: U+0020..U+007F a left stop at
// code - 32, above U+0080 a right stop at code - 128, anything else a left stop at 0.
std::vector<TabField> CodedTabFields(const QString& line);
// The coded form rewritten as the decimal form the renderers read ("!" and comma-separated fields).
QString CodedTabLineToDecimal(const QString& line);
bool IsCodedTabLine(const QString& line);

struct TabLineResult {
    int fieldsUsed = 0;
    int fieldsIgnored = 0;  // fields beyond the 21st: not applied, never indexed
    int lastFieldChars = 0; // position of the last stop applied, in character widths
};
// Applies a tab-stop line (either form) to the stops: every X becomes 0 (alignments of stops not
// named stay), then each field sets the next stop at RoundPixel(chars * charWidth).
TabLineResult ApplyTabStopLine(const QString& line, double charWidth, MarkupDialect dialect,
                               TArrayTabs& tabs);
// A directive line "#": every X becomes 0, the alignments stay.
void ApplyDirectiveLine(TArrayTabs& tabs);

// --- Inline codes ------------------------------------------------------------------------------

struct MarkupToken {
    bool isCode = false;
    QChar code;   // the code character when isCode
    QString text; // the text of a text run
};
// Cuts a line into text runs and codes: "<", a code character of the dialect, ">" is a code
// wherever it stands (no escape); anything else between angle brackets is text.
std::vector<MarkupToken> TokenizeMarkup(QStringView line, MarkupDialect dialect);
bool LineHasCode(QStringView line, QChar code);
// Every occurrence of the code "<c>" removed.
QString RemoveCode(const QString& line, QChar code);

// The Greek letters and signs of the Symbol font, mapped to Unicode (the Symbol font itself is not
// installed here). Characters without a Symbol meaning come back unchanged.
QChar SymbolFontToUnicode(QChar c);
QString SymbolTextToUnicode(QStringView text);

// The view pane's own plain form of a line: its code set, "<2>"/"<3>" as superscript two and
// three, any other "<d>" as the digit alone, "<!>" as a blank, other codes removed; a line
// beginning with U+000C or U+001F loses its first two characters; tab-stop lines give "".
QString ViewPanePlainText(const QString& line);

} // namespace vt
