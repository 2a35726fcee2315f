#pragma once

// Texts the engineer typed, or a project file holds (a location, a load's or a bearing's
// description, a project field, a file name), shown in widgets as typed.
//
// Qt guesses whether a label's or a tool tip's text is rich text: "C1 <b>grid</b> & x<y" would
// show "grid" bold and lose the text after "x". The program's own texts in labels and tool tips
// carry no markup, so labels show plain text and tool tips are escaped when Qt would read them as
// rich text. A control character of a typed text is shown by its code (ShowControlChars), never
// raw: callers put the typed part through it before composing the line shown.

#include <QString>

class QWidget;

namespace vt::ui
{

// Every label under root (root included) that leaves Qt to guess its format (Qt::AutoText) shows
// plain text from now on; a label set to rich text on purpose keeps it. Called on a form once it
// is built: the item editors are covered when they open (OpenEditors::Open).
void ShowLabelsAsTyped(QWidget* root);

// A tool tip's text that shows as it is: unchanged when Qt would show it as plain text anyway,
// otherwise escaped into rich text that keeps every character, blank and line break.
QString PlainToolTip(const QString& text);

} // namespace vt::ui
