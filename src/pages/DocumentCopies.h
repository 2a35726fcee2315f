#pragma once

// Opening embedded documents with the desktop's application. The document is written into a
// private temporary folder of the run (the folder mode 0700, the file 0600, no execute bits), the
// copy is handed to the opener, and the copy is watched: when the application saves it, the new
// bytes go back to the page (a file watcher, and CheckAll when the main window is activated).
// Linked documents are opened where they are. Programs, scripts and launchers are never opened
// (DocumentRefusal).

#include "core/SystemOpener.h"

#include <QString>

#include <memory>

namespace vt
{

class TOLEItem;

struct OpenDocumentResult {
    OpenStatus status = OpenStatus::Failed;
    QString path;   // the file handed to the opener (the copy, or the linked file)
    QString reason; // why it was not opened
};

class DocumentCopies
{
public:
    static DocumentCopies& Instance();
    ~DocumentCopies();

    // Writes the page's embedded document into the private folder and watches it; the path, or
    // empty with *error.
    QString WriteCopy(TOLEItem& page, QString* error = nullptr);
    // Takes back the bytes of every watched copy that changed; the number of pages that changed.
    int CheckAll();
    // Stops watching the page's copy (its document was replaced or the page goes).
    void Forget(const TOLEItem& page);
    // The copy of a page, empty when none.
    QString CopyOf(const TOLEItem& page) const;
    // Drops the file watcher and removes the private folder with every copy (when the
    // application ends).
    void StopWatching();

    struct Impl;

private:
    DocumentCopies();
    void watch(const QString& path);
    std::unique_ptr<Impl> impl_;
};

// The open verb without its question: refused documents are reported in the standard message box
// ("This kind of document is not opened by the program"), failures likewise.
OpenDocumentResult OpenDocumentWithApp(TOLEItem& page);

} // namespace vt
