#pragma once

// The buttons of a question each have a letter (the underlined one of the caption, "&Cancel"),
// and the letter alone presses its button, as in the platform's own message boxes; Alt with the
// letter does too. A letter typed into a text box of the dialog stays the text box's.

#include <QList>
#include <QString>

class QAbstractButton;
class QDialog;

namespace vt::ui
{

// The letter marked in a caption ("&Cancel": c, lower case), or a null character; "&&" is a shown
// ampersand, not a mark.
QChar MarkedLetter(const QString& caption);
// The caption without its mark ("&Configuration" -> "Configuration"; "&&" stays).
QString Unmarked(const QString& caption);

// True for a letter whose underline its descender hides (lower-case g, j, p, q, y).
bool HidesUnderline(QChar c);
// The caption with a letter marked: its own when `taken` (lower-case letters) does not hold it,
// else the first letter or digit of the caption that is free and shows its underline (one that
// hides it only when no other is free); unchanged when none is free.
// The letter given is added to `taken`.
QString CaptionWithFreeLetter(const QString& caption, QString& taken);

// Every button gets a letter no other of them has, each keeping its own where it can (buttons
// with a letter first, in order).
void GiveButtonsLetters(const QList<QAbstractButton*>& buttons);

// The letter alone presses the dialog's button of that letter (when enabled and shown).
void PressButtonsByLetter(QDialog* dialog);

} // namespace vt::ui
