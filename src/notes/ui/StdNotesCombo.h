#pragma once

// The standard-notes drop-down of the item editors: a combo box of library note titles (each entry
// carrying the note's library index) with "Use this note" and "Add this note" buttons beside it.

#include "notes/NotesLibraryView.h"

#include <QList>

#include <initializer_list>

class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace vt
{

// Fills `combo` with the titles of the library notes of `formats`, in library order, and selects the
// first. The drop-down and `buttons` are enabled only when it holds at least one title.
void FillStdNotesCombo(QComboBox* combo, const QList<NoteFormat>& formats,
                       std::initializer_list<QWidget*> buttons);

// Puts the note chosen in `combo` into `memo`: `replace` replaces the memo's text by the note's lines,
// otherwise they are appended after the memo's last line. The change goes through the memo's undo
// history and its textChanged signal. False (memo untouched) when no note is chosen or the chosen
// index is no longer in the library.
bool InsertChosenNote(const QComboBox* combo, QPlainTextEdit* memo, bool replace);

} // namespace vt
