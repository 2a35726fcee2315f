#pragma once

// What the editors read of the standard-notes library: its note count, the titles of the notes of
// given formats (each with the note's index) and a note's lines. The library installs its source
// at start-up; until one is installed the library is empty, and the editors leave their note
// controls disabled.

#include <QList>
#include <QString>
#include <QStringList>

namespace vt
{

// nfPascal: a note holding script (the same value as nfScript).
enum class NoteFormat { nfText, nfScript, nfPascal = nfScript };

class NotesLibraryView
{
public:
    virtual ~NotesLibraryView() = default;
    virtual int noteCount() const = 0;
    // The titles, in library order, of the notes whose format is one of `formats`; `indexes`
    // receives each note's index.
    virtual void fillTitles(QStringList& titles, QList<int>& indexes,
                            const QList<NoteFormat>& formats) const = 0;
    // Title and lines of note `index`; false for an index outside the library.
    virtual bool note(int index, QString& title, QStringList& lines) const = 0;
};

// Installs the library's source; nullptr leaves the library empty. Not owned.
void SetNotesLibraryView(NotesLibraryView* source);

int LibraryNoteCount();
void FillNoteTitles(QStringList& titles, QList<int>& indexes, const QList<NoteFormat>& formats);
// Title i and a copy of note i's lines (the list is replaced); an index outside the library
// gives an empty title and no lines.
QString GetLibraryNote(int index, QStringList& lines);

} // namespace vt
