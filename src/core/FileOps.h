#pragma once

// File helpers around the file system: names, the backup of a file before it is written anew,
// the question before a file is overwritten, copy, move and trash, small readers and the open
// and save dialogs (through UserPrompts). Every operation says whether it worked; failures are
// shown in the standard message box in the program's own words. No shell command line is ever
// built from a path.

#include "core/UserPrompts.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace vt
{

// Names. Paths use "/".
// The folder with "/" appended when it is not empty and does not end with one.
QString AddTrailingBackslash(const QString& folder);
// name + "." + extension when the name has no "." after its last "/"; else the name unchanged.
QString AddDefaultExtension(const QString& fileName, const QString& extension);
// The file name without folder and, when its last "." is not its first character, without extension.
QString BareFileName(const QString& path);
// The backup name of a file: the first character of the extension becomes "~" ("Beam.vt7" ->
// "Beam.~t7"); a name ending with "." gets "~" appended; a name without extension gets ".~"; a
// name whose extension already begins with "~" gets one more "~" ("x.~t7" -> "x.~t7~").
QString BackupFileName(const QString& path);

// The file's last-write time; an invalid QDateTime when it does not exist.
QDateTime GetFileDateTime(const QString& path);
// The file's first bytes, at most count (fewer when the file is shorter). A read error is shown
// in the standard message box and what was read so far comes back.
QByteArray ReadFileChars(const QString& path, int count);
// What an open device holds from where it stands, up to its end or until more than maxBytes are
// read: at most maxBytes + 1 bytes, so that the caller sees a file over its limit. Read in pieces
// no larger than the device says it holds (then 1 MB): QIODevice::read(n) sets aside all n bytes
// at once, and a read asked for a whole 50 MB limit took 50 MB of memory for a heading of a few
// hundred bytes. A read error ends the read with what came before it (the device holds the error).
QByteArray ReadUpTo(QIODevice& device, qint64 maxBytes);
// Every entry of the folder matching the mask (wildcards * and ?, case ignored; folders included,
// "." and ".." not), sorted by name; each as folder + "/" + name when withFolder is set.
QStringList ListFolderFiles(const QString& folder, const QString& mask, bool withFolder);

// Moves an existing file to the desktop's trash without asking; true when it does not exist or
// was moved. Many mounts have no trash: then the result is false.
bool RecycleFile(const QString& path);
// Replaces the trash operation (tests: a mount without trash); an empty function restores it.
void SetTrashMover(std::function<bool(const QString&)> mover);

enum class BackupStatus {
    NoFile,   // nothing at the path: free for writing
    BackedUp, // the file now carries the backup name: free for writing
    Declined, // the file is read-only and the user said No: nothing was changed
    Failed,   // the backup failed (shown to the user): the file is where it was
};
// True when the path is free for writing after BackupExistingFile.
inline bool PathIsFree(BackupStatus s)
{
    return s == BackupStatus::NoFile || s == BackupStatus::BackedUp;
}

// Before a file is written anew: a read-only file asks "OVERWRITE?" (No leaves everything as it
// was); an older backup goes to the trash, or is replaced by the rename when there is no trash;
// then the file takes the backup name.
BackupStatus BackupExistingFile(const QString& path);

// Before a picture, text, catalogue or export file is written: true when writing may go ahead.
// Asks about a read-only file first, then tests that the file can be opened for writing (without
// truncating or changing it), then asks "Replace existing file?". Never changes the file's bytes.
bool ConfirmOverwrite(const QString& path);

// Copies one file; the target appears complete or not at all. An existing target is replaced
// only after the overwrite question. True on success (also when source and target are the same
// file); false for an empty name or a missing source. Failures are shown.
bool ShellFileCopy(const QString& source, const QString& target, const QString& progressTitle = {});
// Moves or renames a file without asking: a missing target folder is created; when the target
// name is taken, the file takes the next free name "name (2).ext", "name (3).ext", ...
// Nothing happens (true) when the paths are the same. Failures are shown; false then.
bool ShellFileMove(const QString& oldPath, const QString& newPath);
// The name ShellFileMove uses for a target that is taken.
QString FreeCollisionName(const QString& path);
// Copies source to target when they differ, the source exists and the target does not; true when
// it copied.
bool CopyFileIfMissing(const QString& what, const QString& source, const QString& target);

// The open dialog; every chosen file in order, empty when cancelled.
QStringList AskOpenFileNames(const QString& title, const QString& defaultFolder, const QString& fileName,
                             const QString& defaultExtension, const QString& filter, bool mustExist,
                             bool multiSelect);
// The same as one text: the chosen file, or with multiSelect every chosen file followed by ","
// (for callers of the older form; names holding a comma cannot be told apart in it).
QString AskOpenFileName(const QString& title, const QString& defaultFolder, const QString& fileName,
                        const QString& defaultExtension, const QString& filter, bool mustExist,
                        bool multiSelect);
// The save dialog; the chosen file, empty when cancelled.
QString AskSaveFileName(const QString& title, const QString& defaultFolder, const QString& fileName,
                        const QString& defaultExtension, const QString& filter);
// The program's filter ("Name,*.a;*.b,Name2,*.c") as a Qt dialog filter ("Name (*.a *.b);;Name2 (*.c)").
QString QtFileDialogFilter(const QString& filter);

// A printer's name as the program shows it: cut before " on " and after the last "\" or "/".
QString PrinterDisplayName(const QString& printerName);

// True when the user may change machine-wide settings: root, or a member of the administrators'
// group of the distribution ("sudo", "wheel" or "admin").
bool IsUserAdmin();
// True for a path on removable media (mounted under /media or /run/media).
bool IsRemovableDrivePath(const QString& path);
// False for an empty path; else true unless the path is on removable media.
bool IsFixedDrivePath(const QString& path);

} // namespace vt
