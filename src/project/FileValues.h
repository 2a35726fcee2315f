#pragma once

// Whole-number fields of an item's project-file lines read within their physical range, and the
// state of an item whose calculation stopped with an error.

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vt
{

class TBaseItem;
class TCalcItem;

// What is wrong with a project-file value for a whole-number field of range [lo, hi] ("is not a
// whole number", "is outside lo to hi"); empty, with the value stored, when it is right.
QString FileWholeNumberProblem(const QString& text, int lo, int hi, int& value);

// The unique id of an item read from a file: a whole number from 1 to 1,000,000 (the program makes
// them from 2001 up; 0 or less names no id). What is wrong with the text ("is not a whole number",
// "is outside 1 to 1,000,000"); empty, with the id stored, when it is right.
inline constexpr int kMaxFileUniqueId = 1'000'000;
QString FileUniqueIdProblem(const QString& text, int& value);
// The same for a whole-number field with no range of its own (print options): any whole number
// the file may hold, -1,000,000 to 1,000,000 ("is outside -1,000,000 to 1,000,000" beyond).
QString FileIntProblem(const QString& text, int& value);

// The whole number of the line when it is a plain whole number within [lo, hi]; otherwise the
// value is refused on the item (kept as read under key, named as field) and nothing is returned,
// so the caller keeps what it had.
std::optional<int> FileWholeNumber(TCalcItem& item, const QString& line, const QString& key,
                                   const QString& field, int lo, int hi);

// A coded value of a project-file line (a grade, a bolt grade, a position, a flag): the index in
// `codes` of the code the text is, blanks around it ignored and letters in either case; nothing
// when the text is none of them, so that no value is ever read as another.
std::optional<int> FileCodeIndex(const QString& text, const QStringList& codes);
// Why a coded value is refused: "is none of 43, 50" (an empty code shown as "(empty)").
QString FileCodeProblem(const QStringList& codes);
// The code's index when the line's value is one of `codes`; otherwise the value is refused on the
// item (kept as read under key, named as field) and nothing is returned.
std::optional<int> FileCode(TCalcItem& item, const QString& line, const QString& key, const QString& field,
                            const QStringList& codes);

// The coded values of an item that designs nothing (a page): a value that is none of its codes is
// kept as read, named in the read's notices (once per item and key), and saved back as read; the
// page shows its default meanwhile. A value given later for the key replaces it.
class KeptFileCodes
{
public:
    // `meanwhile` tells what the page does until a value is given (by default it shows the default).
    std::optional<int> Read(int itemId, const QString& line, const QString& key, const QString& field,
                            const QStringList& codes, const QString& meanwhile = {});
    // The same for a whole number of [lo, hi] (a unique id, print options): a value that is none
    // is kept as read, named once, and the page keeps what it had (or does what `meanwhile` says).
    std::optional<int> ReadWhole(int itemId, const QString& line, const QString& key, const QString& field,
                                 int lo, int hi, const QString& meanwhile = {});
    QString AsRead(const QString& key, const QString& value) const;
    // True while the key's value is kept as read.
    bool Holds(const QString& key) const { return keys_.contains(key); }
    void Accept(const QString& key);

private:
    void Keep(int itemId, const QString& key, const QString& field, const QString& text,
              const QString& problem, const QString& meanwhile);
    QStringList keys_, texts_;
};

// The text to save for a key: the text read when its value was refused, else `value`.
QString AsReadText(const TCalcItem& item, const QString& key, const QString& value);

// The reason a number text of a project file holding a "," is refused where the locale's decimal
// separator is not "." (read as decimals there, "3,5" would be 3.5): the file is kept as read.
inline const QString kDecimalCommaInFile = QStringLiteral(
    "has a decimal comma: the numbers of a project file are written with \".\" whatever the locale");
// True when a project file's number text holds a "," and the locale's decimal separator is not "."
// (the text would be read as decimals): refused with kDecimalCommaInFile, kept as read.
bool DecimalCommaRefusedOnRead(const QString& text);

// --- lines a block of the current form needs ---
// The key of a project-file line as read (its first two characters lower-cased): the text before
// the first blank, "[" or "=" ("bb1t", "l:", "ld1UD", "ff").
QString FileLineKey(const QString& line);
// The keys of a block's lines, each once.
QSet<QString> FileLineKeys(const QStringList& lines);
// The reason a line the file's own form writes, missing from it, is refused with.
inline const QString kMissingFromFile = QStringLiteral("is missing from the file");
// What is told of a line missing from an item's block, in the read's warning (after the line's
// place) and on the item's sheet alike: "the line of the span is missing from the file; the item
// is not designed until the value is given".
QString MissingLineTold(const QString& field, const QString& follows);
// The line named alone ("the line of the span is missing from the file"), as an item's failure
// line names it.
QString MissingLineNamed(const QString& field);
// What follows for an item that needs the value (a calculation is not designed without it).
inline const QString kNotDesignedUntilGiven =
    QStringLiteral("the item is not designed until the value is given");
// A line missing from the item's block whose default the item takes: named in the read's warning
// with what the item takes ("item 4 "lp": the line of the print options is missing from the file;
// <taken>"); outside the read of a file, in a notice of its own.
void NoteMissingFileLine(int itemId, const QString& key, const QString& field, const QString& taken);

// A calculation that stopped with an error: the item fails with the error as its reason (its
// reactions answer as missing, so the items taking them fail in turn) until its next
// calculation, and it is not recalculated when asked for its results.
void NoteCalculationError(TCalcItem& item, const QString& what);

// A line of the item's block in a project file that its reader could not take (it threw): the
// item fails naming the line and the error, as for a refused value, until the project is read
// again. The line itself is not kept on the item; the read is marked as read with errors, so the
// file as read stays as the backup when the project is saved.
void NoteLineReadError(TCalcItem& item, const QString& line, const QString& what);

// Items that are not calculations (the connections) fail on such a line through a handler their
// subsystem sets for its kinds where it registers them; the handler refuses the line on the item.
using LineReadErrorHandler = void (*)(TBaseItem& item, const QString& key, const QString& shown,
                                      const QString& why);
void SetLineReadErrorHandler(int kind, LineReadErrorHandler handler);

// A line of the item's block refused whole on reading, never given to its reader (a value holding
// a ";" where its key takes no text): the item fails naming the key and the value as read (a
// calculation as for a refused value, any other item through its kind's handler; a page, which
// designs nothing, keeps what it had), the read's warning names it, and the line is saved back as
// read in place of the one the item writes for the key while the item still refuses it
// (TBaseItem::LinesHeldAsRead).
// `nth` is the line's place among the block's lines of its key (0 for the first).
// `joinedTo` is the whole line where the writer joins the key to another key's line.
void RefuseItemLineOnRead(TBaseItem& item, const QString& line, const QString& key, int nth,
                          const QString& why, const QString& joinedTo = {});

// The lines an item writes, with each line it holds as read (LinesHeldAsRead) put in place of the
// item's own line of the same key and place while the item still refuses that key; a held line
// whose line the item does not write is added after its lines, and so is every line of the block
// as read (BlockLinesAsRead) of a key the item now writes fewer lines of (a line that follows
// from the refused value), so that nothing read is lost.
void PutLinesHeldAsRead(const TBaseItem& item, QStringList& lines);

// Fails the item on a line of its block it could not take: a calculation as NoteLineReadError
// does, any other item through its kind's handler. False when the item has no way to fail.
bool NoteItemLineReadError(TBaseItem& item, const QString& line, const QString& what);

} // namespace vt
