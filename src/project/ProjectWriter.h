#pragma once

// Writing the project file: the line layout (TItemList::AddSaveLines) and the atomic save
// (TItemList::SaveFile), with the byte-level helpers the XML export and the QA file share.
//
// The file is Windows-1252 text, every line ended by CR LF, no byte-order mark. A save never
// touches the disk until every line is built; it writes a temporary file in the project's folder,
// flushes and checks it, keeps the old file as the "~" backup, and only then renames the new
// file over the project. A failure at any step leaves the old project and its backup as they were.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vt
{

class TBaseItem;

// An item's project-manager line with leading "!" and then "?" characters removed and blanks
// trimmed: the items index of the file and the XML item list.
QString ProjectIndexLine(const TBaseItem& item);

struct AtomicSaveResult {
    enum Stage { Done, NoFolder, ReadOnlyRefused, Write, Backup, Rename };
    Stage stage = Done;
    QString error; // the system's reason, empty when done
    bool ok() const { return stage == Done; }
};

// Writes bytes to fn through a temporary file in the same folder. With makeBackup, an existing fn
// is first copied to its backup name (BackupFileName of core/FileOps.h; the older backup replaced), so that
// fn names either the old or the new file at every moment. A read-only fn is confirmed first (the
// "OVERWRITE?" question).
AtomicSaveResult SaveBytesAtomically(const QString& fn, const QByteArray& bytes, bool makeBackup);

// Windows-1252 bytes of the lines, each ended by CR LF. A line break inside a line would break the
// file apart, so it becomes a blank.
struct EncodedLines {
    QByteArray bytes;
    // Indexes of the lines that held characters Windows-1252 lacks (each written as "?").
    QList<int> linesWithUnencodable;
};
EncodedLines EncodeFileLines(const QStringList& lines);
// A save asks before it writes "?" for characters a project file cannot hold, and does not ask
// again about the lines agreed to; a new or re-read project starts with none agreed.
void ForgetAgreedQuestionMarks();

} // namespace vt
