#pragma once

// Copying chosen items of another project file into the current project. The other file is read
// as the project-file reader reads a file (Windows-1252, older lines converted to the current
// form), its project details are listed, and its lines are cut into one group per item. The
// groups chosen go through the reader's queue of pending lines and ProcessCommandLines, which
// creates them at the end of the current project as when a file is read.
//
// Items are renumbered after the existing ones. A load brought forward from another item
// ("#3R1D") names that item by its number in its own project; so before the lines are queued every
// such reference is moved to the number the item gets here when it is added with it, and a
// reference to an item that is not added (or cannot be made here) is marked "?#?R..." (value 0,
// shown as unreadable) and named in one warning: it never points at an unrelated item of this
// project.

#include "project/ItemTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt
{

class TItemList;

// The first byte of a file checked against the project-file header codes.
struct ImportHeaderCheck {
    bool accepted = false;
    int code = 0; // the first byte's value; 0 for an empty or unreadable file
};
ImportHeaderCheck CheckImportHeader(const QString& path);

// One item of the other project.
struct ImportGroup {
    QString caption;   // the check-list line: " <n>: <header text>"
    QStringList lines; // its lines as the reader queues them, the item header first
    TItemTypes kind = Nul;
    int sourceNo = 0; // the item's number in its own project (1, 2, ...)
};

struct ImportFileData {
    QString fileName;
    QStringList info; // "File: ...", "Project started: ...", "<field label>: <value>", ...
    std::vector<ImportGroup> groups;
};

// Reads and groups a project file; throws std::runtime_error when it cannot be read.
ImportFileData LoadImportFile(const QString& path);
// The same from the file's bytes. A header line that makes no item of its own (a web opening
// "O", an unknown letter) stays with the item before it, as reading the whole file gives it; lines
// before the first item are dropped.
ImportFileData ParseImportFile(const QByteArray& bytes, const QString& fileName);

// A reference rewritten by RemapReactionRef.
struct ReactionRefRemap {
    bool found = false;
    int from = 0; // the number it named
    int to = 0;   // the number it names now; 0 when it was marked missing
};
// When the value of a project line (the text after "=", blanks skipped) begins with a reference to
// another item's reaction ("#<n>R..."), moves it to newNumberOf(n); a result of 0 or less marks it
// missing: "?#?R..." (the rest of the reference kept).
ReactionRefRemap RemapReactionRef(QString& line, const std::function<int(int)>& newNumberOf);

struct ImportResult {
    int added = 0;         // items made
    QStringList lostRefs;  // one line per item with references to items not added
    bool numbersOk = true; // false when an item could not be made where it was expected
};
// Adds the groups at the given indexes (taken in file order; bad and repeated indexes ignored) to
// the end of the list through the reader's queue, then renumbers the list, sends wmProjectChanged
// and shows one warning naming the references that could not follow.
ImportResult AddImportItems(TItemList& list, const ImportFileData& data, std::vector<int> chosen);

} // namespace vt
