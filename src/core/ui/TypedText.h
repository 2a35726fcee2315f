#pragma once

// Texts the engineer typed, or a project file holds (a location, a load's or a bearing's
// description, a project field, a file name), shown in widgets as typed.
//
// Qt guesses whether a label's or a tool tip's text is rich text: "C1 <b>grid</b> & x<y" would
// show "grid" bold and lose the text after "x". The program's own texts in labels and tool tips
// carry no markup, so labels show plain text and tool tips are escaped when Qt would read them as
// rich text. A control character of a typed text is shown by its code (ShowControlChars), never
// raw: callers put the typed part through it before composing the line shown.

#include "core/FileTextChars.h"

#include <QString>

class QWidget;

namespace vt::ui
{

// Every label under root (root included) that leaves Qt to guess its format (Qt::AutoText) shows
// plain text from now on; a label set to rich text on purpose keeps it. Called on a form once it
// is built: the item editors are covered when they open (OpenEditors::Open).
void ShowLabelsAsTyped(QWidget* root);

// Every text input under root (root included: line edits, the edit of an editable combo box, plain
// and rich text edits, and the cell editors its grids and lists open later) keeps what a project
// file can give back as typed (CharsFileCannotHold): a character Windows-1252 has no byte for
// (ε, Ω, 中), or the file's stand-in for ";" ("`" in free text), is refused where it is typed or
// pasted, and a notice that takes no keys names it and says why, so that no save turns it into
// "?" or ";" later. The rest of what was typed or pasted stays, the caret where it was, and the
// keys typed next land in the text. An input whose text is stored elsewhere (a user text page's
// own file, which may be UTF-8, a file name) is left alone when it carries the property
// kAnyTextProperty. Called on a form once it is built: the item editors are covered when they
// open (OpenEditors::Open). An input is guarded once.
inline constexpr const char* kAnyTextProperty = "vtAnyText";
void KeepProjectTexts(QWidget* root);
// The form the input's text takes in the project file (free text when not set).
void SetFileTextForm(QWidget* input, FileTextForm form);
FileTextForm FileTextFormOf(const QWidget* input);
// True while the input refuses what the project file cannot hold (KeepProjectTexts guards it, and
// its text is not marked as stored elsewhere).
bool KeepsProjectText(const QWidget* input);
// What an input keeps of a text typed or pasted into it: the text without the characters the
// project file cannot hold, those named in the same notice a key typed into the input gives. For
// a text the program puts in on a key's behalf (a grid cell opened by the key typed on it), so
// that a refused key changes nothing there either.
QString KeptOfTyped(const QWidget* input, const QString& text);

// A tool tip's text that shows as it is: unchanged when Qt would show it as plain text anyway,
// otherwise escaped into rich text that keeps every character, blank and line break.
QString PlainToolTip(const QString& text);

} // namespace vt::ui
