/*
 * Forwards the free note functions to the one source held in g_source, answering as an empty
 * library while that pointer is null.
 */
#include "notes/NotesLibraryView.h"

namespace vt
{

namespace
{
NotesLibraryView* g_source = nullptr;
}

void SetNotesLibraryView(NotesLibraryView* source)
{
    g_source = source;
}

int LibraryNoteCount()
{
    return g_source ? g_source->noteCount() : 0;
}

void FillNoteTitles(QStringList& titles, QList<int>& indexes, const QList<NoteFormat>& formats)
{
    if (g_source && g_source->noteCount() > 0)
        g_source->fillTitles(titles, indexes, formats);
}

QString GetLibraryNote(int index, QStringList& lines)
{
    lines.clear();
    QString title;
    if (g_source && !g_source->note(index, title, lines)) {
        // A source may have filled these before returning false, so both are emptied again.
        lines.clear();
        title.clear();
    }
    return title;
}

} // namespace vt
