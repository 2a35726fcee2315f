#pragma once

// The program's standard-notes library in memory holding two plain-text notes for the life of the
// object (nothing is read from or written to a library file); the library is emptied afterwards.

#include "notes/NotesLibrary.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vt::test
{

class LibraryNotes
{
public:
    static inline const QString kFirstTitle = QStringLiteral("Fire protection");
    static inline const QStringList kFirstLines = {QStringLiteral("Intumescent paint, 60 minutes."),
                                                   QStringLiteral("Thickness by the supplier.")};
    static inline const QString kSecondTitle = QStringLiteral("Bearing");
    static inline const QStringList kSecondLines = {QStringLiteral("Bearing on 440 x 215 padstone.")};

    LibraryNotes()
    {
        GetNotesList().Clear();
        GetNotesList().Append(kFirstTitle, std::make_unique<TNoteText>(kFirstLines));
        GetNotesList().Append(kSecondTitle, std::make_unique<TNoteText>(kSecondLines));
    }
    ~LibraryNotes() { FreeNotesList(); }
    LibraryNotes(const LibraryNotes&) = delete;
    LibraryNotes& operator=(const LibraryNotes&) = delete;
};

} // namespace vt::test
