#pragma once

// Reading a project file, in two stages. TItemList::ReadProjectFile loads the file, converts lines
// of older files and of the sibling program's files into the current form (ConvertProjectLines)
// and queues the rest; ProcessCommandLines then empties the queue line by line: an item header
// "Item <n>=<text>" creates an item of the kind named by the first letter of <text>, every later
// line goes to that item's Process until the next header, and the interpreter reads the project
// lines ("j...", "à") and the end-of-file line itself. Importing items from another project uses
// the same queue and interpreter.
//
// A project file cannot run commands: the lines "*name" (read a command file), "þname" (read
// another project) and "x" (quit) are ignored, with one warning per read. A ";" splits a line in
// two (older files rely on it) except in a line that begins with a double quote; the writers store
// ";" in free text as "`" (project fields as "¬"), so nothing a user typed splits a line. A header
// line counts only as the first line read; an error in one item's line reader is caught per line,
// reported once at the end, and the project is marked as read with errors.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vt
{

class TItemList;

// --- the queue of pending lines (one for the whole run) ---
// Puts a line at the front of the queue, to be read next, unless it is empty or begins with "{".
// An item's line reader uses it to have a rewritten line read next.
// The lines of a text: CR LF, LF or CR end a line; a final line break adds no empty line.
QStringList SplitFileLines(const QString& text);
void PushPrjLine(const QString& line);
// Appends a line at the end of the queue (as reading a file does).
void AppendPrjLine(const QString& line);
// Adds the parts of one command-file line to the end of the queue: a line beginning with a double
// quote whole; a line beginning with "$" nothing (warning "System error 233"); otherwise the parts
// between ";" that are not empty and begin neither with "$" nor with "{". Returns the number added.
int TokenizePrjLine(const QString& line);
void ClearPrjLines();
int PendingPrjLineCount();
// The lines still queued (tests and diagnostics).
QStringList PendingPrjLines();

// True while ProcessCommandLines runs, until the end-of-file line or the end of the queue.
bool ProjectLoading();
// The folder of the project file whose lines ProcessCommandLines is reading (TItemList::ReadFolder);
// empty while none is read. Relative file names in item lines resolve against it.
QString ProjectReadFolder();

// Rewrites the lines of a file in place into the current form; false for an empty list or one
// whose first line is empty.
bool ConvertProjectLines(QStringList& list);

// Decodes the bytes of a project file (Windows-1252, CR LF, LF or CR line ends), converts them and
// queues every line that is not empty and does not begin with "{". False (after the "File error"
// box) when they cannot be read; nothing is queued then.
bool QueueProjectBytes(const QByteArray& bytes, const QString& fileName);

// Empties the queue into the item list (see the top of this file).
void ProcessCommandLines(TItemList& list);
void ProcessCommandLines();

// Reads one project line (two or more characters beginning with "j") and consumes it.
void ReadProjectJLine(QString& line);

// Reads a command file through TokenizePrjLine (a missing file: warning "File <name> not found";
// unreadable: "Cannot access <name>"). A file already read in this run of the interpreter, or
// more than a few files in one run, is refused with a warning, so a file naming itself cannot
// loop. Project files never reach this: their command lines are ignored.
void ReadPrjTextFile(const QString& name, const QString& what);
QString LastCommandFile();

} // namespace vt
