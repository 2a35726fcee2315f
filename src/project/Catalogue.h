#pragma once

// The project file catalogue: an HTML page listing the project files that match a file mask, each
// with its start and last-saved dates and its project fields, optionally only the files that hold
// a given text. Project files are Windows-1252 text; the page is built as a list of HTML lines.
//
// Everything taken from a file or from the user (file names, field values, mask, search text) is
// HTML-escaped, so a field such as "<b>" or "</P>" shows as typed and cannot change the page. A
// file's link address is its file URL (percent-encoded, so names with blanks or "#" survive); the
// catalogue window turns it back into "file://" + the plain path before it tells the main window.

#include "core/Colours.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vt
{

// The mask and search text kept while the program runs. The mask starts as the project folder +
// "*." + the default project extension (set when a project is opened; the catalogue action sets it
// when it is empty); the search text starts empty.
struct CatalogueOptions {
    QString mask;
    QString searchText;
};
CatalogueOptions& KeptCatalogueOptions();
void SetCatalogueFileMask(const QString& mask);

struct CatalogueArgs {
    // One or more masks ("folder/*.vt7"), separated by ";" or ",".
    QString mask;
    // Only files holding this text (case ignored) are listed; empty: every project file.
    QString searchText;
    QString today;           // the date in the heading, e.g. "13 Dec 2026"
    QString title;           // the document title
    Colour ground = clWhite; // page background: the report colour of other pages
    Colour text = clBlack;   // text: the colour of the normal report font
    // Reads a file whole; nullopt when it cannot be read (the file is then not listed). Empty:
    // the file system.
    std::function<std::optional<QByteArray>(const QString& path)> readFile;
    // The options dialog, shown first when set: it may change mask and search text; false when
    // cancelled.
    std::function<bool(QString& mask, QString& searchText)> ask;
};

struct CatalogueResult {
    QStringList html; // the page, one HTML line a string
    QString mask;     // mask and search text as used (after the dialog)
    QString searchText;
    bool cancelled = false; // the dialog was cancelled: the page holds its head only
    int filesFound = 0;
};

// The page head: document type, title, the style element with the body colours and the fixed
// paragraph and heading rules, up to and including "</HEAD><BODY>".
QStringList CatalogueHead(const QString& title, Colour ground, Colour text);

// The masks of a mask text (";" read as ","), each made absolute, blanks trimmed, empties dropped.
QStringList CatalogueMasks(const QString& mask);
// Every file matching one of the masks, with its folder, sorted, each once; folders and backups
// (names ending in "~") left out.
QStringList CatalogueFiles(const QStringList& masks);

// The paragraphs one project file adds from its lines 4 to 16 (dates and non-empty project fields),
// escaped for HTML.
QStringList CatalogueFileFields(const QStringList& fileLines);

// Builds the page. Shows the flash message "Please wait" while it reads, reports progress through
// wmSetProgress (file i of n) and removes flash messages at the end.
CatalogueResult BuildCatalogue(const CatalogueArgs& args);

// The text a clicked link sends to the main window (wmCatalogueLink): a file's URL becomes
// "file://" + its plain path (percent-encoding undone); any other address is sent as written.
QString CatalogueLinkText(const QString& href);

// The page shown while the catalogue is built.
QString CatalogueWaitPage();

} // namespace vt
