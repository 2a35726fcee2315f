#pragma once

// Reducing a marked-up report line to plain text, and finding inline codes.
//
// An inline code is three characters: "<", one character of the code set, ">". The code set is
// the 42 characters - n e s h r ! @ 1..9 c O o U u B b I i / \ < > U+00AC * ] } ` # $ U+2013 '
// U+00A8 g U+00BD ("0", "P" and "~" are not in it). Plain text goes to summaries, QA lines,
// captions, the clipboard and width measurement.

#include "core/Markup.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace vt
{

// True when c is one of the 42 code characters.
bool IsMarkupCodeChar(QChar c);

// The plain text of one report line, reading as the report window shows it:
//  - a line starting with U+001F loses its first two characters; otherwise a line starting with
//    U+20AC or a "!" tab-stop line (IsBangNumber) gives an empty text, and so does a line that
//    only marks a printout's place for a drawing or picture (first character U+000E, U+000F or
//    U+0015..U+0019);
//  - a result of two characters or fewer is returned as it stands;
//  - "<2>" and "<3>" become the superscripts U+00B2 and U+00B3, other "<d>" (d a digit) become "^d";
//    a text raised by "</>" up to "<\>" reads as a power the same way ("²", "³" or "^0.25");
//  - the first "<P>" and what follows it up to the next "<" are removed (kept when no "<" follows);
//  - the square-root codes "<`>" and "<¬>" become "√" (the sign the window draws);
//  - "<!>" becomes a blank; every other code is removed, scanning from the end of the line;
//    other text in angle brackets stays;
//  - text in the Symbol typeface ("<*>" or "<$>" up to the next font code) becomes its Unicode
//    letters ("l" λ, "a" α, "b" β, "p" π, "£" ≤, "³" ≥, "´" ×, "¬" ←); a power is never read in it;
//  - after a "<!>" to a right-aligned stop (or after "<#>") the window draws each run to the left
//    of the one before it: those runs come out in the order they stand on the screen, a power as a
//    run of its own ("N/mm²");
//  - each field stands in the column of its stop, one character a unit (the stops of a tab-stop
//    line are in character widths): from a left stop, up to a right stop, centred on a centred
//    one; every stop leaves at least one blank, and a field that draws nothing moves nothing. A
//    line with "<]>" or "<}>" is indented to stop 0 or 1, its fields with it.
// `tabs` holds the stops in force (the alignments matter; "<<>" and "<>>" set them where the text
// so far ends, as the window does); with every stop at 0 each "<!>" is one blank.
QString MarkupToPlainText(const QString& line);
QString MarkupToPlainTextWithTabs(const QString& line, TArrayTabs& tabs);
// The plain text of a report as the window shows it: tab-stop and directive lines set the stops
// and print nothing, lines that only mark a drawing's place are dropped, every other line is
// MarkupToPlainTextWithTabs with the stops in force.
QStringList MarkupLinesToPlainText(const QStringList& lines);
// Plain text for a Windows-1252 ("ANSI") file such as the QA file: every character the code page
// holds stays (², ³, ×, µ among them); the report's symbols it lacks are spelt in ASCII so that
// nothing reads as "?": "√" sqrt, "≤" <=, "≥" >=, "←" <-, "→" ->, "−" -, "≠" <>, "≈" ~, and the
// Greek letters by name ("λ" lambda, "ε" epsilon, "Σ" Sigma ...). Any other character the code
// page lacks is left for the encoder, which writes "?".
QString PlainTextForAnsiFile(const QString& text);

// True when the text holds an inline code.
bool HasMarkupCode(const QString& s);
// True when any line holds an inline code (looked for from the last line up).
bool LinesHaveMarkupCode(const QStringList& lines);
// Position (1-based) of the "<" of the first code, 0 when none.
int MarkupCodePos(const QString& s);
// The code character of the first code, U+0000 when none.
QChar MarkupCodeChar(const QString& s);

} // namespace vt
