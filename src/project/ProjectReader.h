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

#include "core/UserPrompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vt
{

struct FieldDomain;

class TBaseItem;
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
// Also ends the notices of the last read (EndReadNotices).
void ClearPrjLines();
int PendingPrjLineCount();
// The lines still queued (tests and diagnostics).
QStringList PendingPrjLines();

// True while ProcessCommandLines runs, until the end-of-file line or the end of the queue.
bool ProjectLoading();
// True when the project holds no item of that number: beyond the items of the file being read
// (while one is read, its later items are not made yet), else no item of the list. A link to it
// is named so ("there is no item 99"), not as one to a later item.
bool ItemBeyondProject(int item);
// The number of items of the project file being read (its item headers); -1 while none is read.
int ItemsOfFileBeingRead();
// True while ProcessCommandLines reads a project file of the current form (header code 161): its
// writer wrote every line its items need and no line of no key, so an item's reader leaves a key
// it does not know (older files' keys that it reads as nothing among them) to be named.
bool ReadingCurrentFormFile();
// The folder of the project file whose lines ProcessCommandLines is reading (TItemList::ReadFolder);
// empty while none is read. Relative file names in item lines resolve against it.
QString ProjectReadFolder();

// Rewrites the lines of a file in place into the current form; false for an empty list or one
// whose first line is empty.
bool ConvertProjectLines(QStringList& list);
// The same, leaving the lines that convert to nothing in place as empty lines (a line's index
// stays its place in the file).
bool ConvertProjectLinesInPlace(QStringList& list);

// Decodes the bytes of a project file (Windows-1252, or UTF-8 as ProjectFileLayout.h says; CR LF,
// LF or CR line ends), converts them, checks that its items can be read by their own numbers
// (CheckProjectLayout) and queues every line that is not empty and does not begin with "{". False
// (after the "File error" box naming the reason, LastProjectRefusal) when they cannot be read;
// nothing is queued then. The bytes ProjectFileProblem has just found readable are not decoded,
// converted or checked again: their lines as it left them are queued.
bool QueueProjectBytes(const QByteArray& bytes, const QString& fileName);
// Why the last file QueueProjectBytes refused was refused; empty when it was not refused or no
// reason beyond "cannot be read" is known.
QString LastProjectRefusal();

// Why a project file cannot be read, checked before reading it: "no such file", "it is a
// folder", "permission denied" (or the system's reason), "it is empty", "it is not a project
// file (binary data)", "it is not a project file (no project header line)", a UTF-8 file that is
// not UTF-8 text, or the reason its items cannot be read by their own numbers; empty when it can
// be read. The start-up and the report tool name the file and this reason. A readable file's
// lines are kept for the read that follows (see QueueProjectBytes).
QString ProjectFileProblem(const QString& path);

// What the last run of the interpreter over a file's lines found wrong, besides errors in item
// lines: the file had no header line, it ended before its end-of-file line (it may be cut
// short), it does not hold what it says of itself (items out of order, counts that disagree, lines
// after the end-of-file line), or lines were ignored (command lines, and the unread lines of a
// file with no header).
// The entries of each list the read's warning names in its details; it says how many more follow.
inline constexpr int kReadWarningListed = 20;

struct ProjectReadCheck {
    bool fromFile = false;    // the lines came from QueueProjectBytes
    int fileLines = 0;        // lines of the file
    int otherLineEnds = 0;    // its line ends that are not CR LF (an LF or a CR alone)
    bool headerSeen = false;  // its first line was a header line
    bool endSeen = false;     // its end-of-file line was read
    QStringList ignored;      // lines ignored, as read
    QStringList layout;       // what the file says of itself and its lines disagree on (clauses)
    int headersExpected = -1; // item header lines the file's lines hold (-1: not from a file)
    QStringList afterEnd;     // lines after the end-of-file line, not read
    bool currentForm = false; // its header line is of the current form (the program writes it)
    // Lines of a project file that no reader took, each with where it stood ("item 4 \"bz=5\"",
    // "the project's lines \"zz\""): a key of no kind's, a line commented out with "#", a stray
    // line. They are kept as read (saved back with the item whose block held them).
    QStringList unread;
    // Lines the file's form writes and its items need, missing from their blocks ("item 4
    // \"bn\""): each named by its item when the block was read.
    QStringList missing;
    // The same lines, each with its field and what follows from its absence ("item 4 \"L:\": the
    // span is missing from the file; the item is not designed until the value is given"): the
    // warning's details list them, the only place a missing line is told at length.
    QStringList missingTold;
    // Values of its lines refused when they were read, each with its item, key, text as read and
    // reason ("item 4 \"bl\" \"\": is empty"): kept as read, the item is not designed until
    // the value is corrected.
    QStringList refused;
    // Values refused that only a part of their item depends on (a bearing's masonry code), each as
    // `refused` gives it with the part left undesigned ("...: the R1 masonry code is not valid: ...;
    // its R1 bearing is not designed until it is corrected"): kept as read, the rest of the item is
    // designed.
    QStringList refusedParts;
    // Texts of its lines outside their domain that do not enter the design (a note line longer
    // than a note line may be), each with its item, key, line of the notes, text as read and
    // reason ("item 4 \"b/\" line 2 \"...\": is longer than 255 characters"): kept whole and
    // saved back as read; the item is designed as ever.
    QStringList textsKept;
    // The one-line warning for what is wrong; empty when the file was read whole.
    QString Problem() const;
};
const ProjectReadCheck& LastProjectReadCheck();

// A notice of an item's line reader (a section substituted, old data corrected): collected while
// the queue is read and shown once, in one warning box, when the read ends. Repeats are dropped.
void NoteReadNotice(const QString& text);

// A line an item's block of the current form needs, missing from it, named in the read's warning
// with `told`, its field and what follows ("the span is missing from the file; the item is not
// designed until the value is given", see MissingLineTold). Outside the read of a file nothing is
// noted. True when it was noted: the read's warning tells it, so the item raises no notice of its
// own for it (its sheet gives the same words).
bool NoteLineMissingFromFile(int itemId, const QString& key, const QString& told);
// A value of an item's line refused while a project file is read (kept as read, the item not
// designed meanwhile): named with its reason in the read's warning. A key refused again replaces
// its entry. Outside the read of a file nothing is noted. True when it was noted: the read's
// warning tells it, so the item tells it on its sheet only, never in a notice of its own.
bool NoteValueRefusedOnRead(int itemId, const QString& key, const QString& text, const QString& why);
// The same for the item whose block is being read.
bool NoteValueRefusedOnRead(const QString& key, const QString& text, const QString& why);
// A value refused while a project file is read that only a part of the item depends on: the item
// is designed, and `part` ("its R1 bearing") alone is not until the value is corrected. Named in the
// read's warning with its reason and the part (ProjectReadCheck::refusedParts), for the item whose
// block is being read. True when it was noted.
bool NotePartValueRefusedOnRead(const QString& key, const QString& text, const QString& why,
                                const QString& part);
// A note line read for the item whose block is being read (`key` its line's key, `lineNo` its
// place in the notes from 1): one outside kNoteLineDomain is named in the read's warning with its
// reason (ProjectReadCheck::textsKept). The line is kept whole by its reader and saved back as
// read; the item is designed as ever. Outside the read of a file nothing is noted.
void CheckNoteLineRead(const QString& key, qsizetype lineNo, const QString& text);
// A text of a field declared with a length (a load's description, an embedded object's
// description) read for the item whose block is being read: one outside its domain is named in the
// read's warning with its reason, as a note line is; its reader keeps it whole and saves it back as
// read. Outside the read of a file nothing is noted.
void CheckTextRead(const FieldDomain& d, const QString& key, const QString& text);
// True while the lines of a project file are read: a value refused then is told in the read's
// warning (NoteValueRefusedOnRead).
bool ReadingProjectFile();

// A line of an item's block that its reader held for a line that never came (found when the
// block ends): kept on the item and named with the lines no reader took.
void KeepUnreadBlockLine(TBaseItem& item, const QString& line);

// Empties the queue into the item list (see the top of this file).
void ProcessCommandLines(TItemList& list);
void ProcessCommandLines();

// A notice an item raises while a project is read (a substituted section, a brought-forward load
// that cannot be found): kept, and shown once in one box after the read. Outside a read it is
// shown at once.
void NoteReadNotice(const TaskMessageArgs& notice);

// --- notices of one read, shown once ---
// From the start of a read (ProcessCommandLines) until the recalculation that follows it ends
// (TItemList::RefreshAll after the read, or EndReadNotices), an item tells each kind of problem
// once, however many recalculation passes meet it: a design beam that finds no suitable section
// selects while its lines are read and again when the project is refreshed, and shows its box
// once. True the first time (itemId, problem) is met in the current read; always true outside one.
// The same holds for one recalculation pass outside a read: while a NoticePass is open (an
// editor's Apply with the chain recalculation it starts, a refresh of the whole project) each
// problem of an item is told once, however many times the item is worked out in it.
bool FirstNoticeOfRead(int itemId, const QString& problem);
// True from the start of a read until EndReadNotices.
bool ReadNoticesOpen();
void EndReadNotices();

// One Apply, one recalculation: notices told once (see FirstNoticeOfRead). Passes nest; the
// outermost one forgets what was told when it closes.
class NoticePass
{
public:
    NoticePass();
    ~NoticePass();
    NoticePass(const NoticePass&) = delete;
    NoticePass& operator=(const NoticePass&) = delete;
};

// Reads one project line (two or more characters beginning with "j") and consumes it.
void ReadProjectJLine(QString& line);

// Reads a command file through TokenizePrjLine (a missing file: warning "File <name> not found";
// unreadable: "Cannot access <name>"). A file already read in this run of the interpreter, or
// more than a few files in one run, is refused with a warning, so a file naming itself cannot
// loop. Project files never reach this: their command lines are ignored.
void ReadPrjTextFile(const QString& name, const QString& what);
QString LastCommandFile();

} // namespace vt
