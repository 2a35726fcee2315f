#pragma once

// What a project file says of itself, compared with what its lines hold, before any line is read:
// so that a damaged or edited file is never read as another project without a word.
//
// A file of the current form (header code 161, written by this program) numbers its item headers
// "Item 1=" .. "Item n=" in order, each of an item kind the program makes; lists the items in its
// index ("{ ITEMS }", one "{<n>: ...}" line per item); says how many items follow ("{ITEM DATA [n
// items] }") and how many lines it holds ("- END OF FILE - [N lines written]", the number of that
// last line). Its items are read by their own numbers or not at all:
// - item blocks that stand out of order, but are numbered 1..n each once, are put in the order of
//   their numbers and read so (every reference to an item then names the item it named when the
//   file was written), with a notice;
// - a header of no item kind (or of a web opening, which belongs to its beam), without a number,
//   a number held twice or one missing: the file is refused whole, naming the first fault.
// Counts that disagree with the lines read, and lines after the end-of-file line, are named in the
// same notice; those lines are not read.
// Older files (other header codes) carry no counts and may hold opening blocks ("Item 3=O ...",
// whose lines belong to the item before): they read as they always did; a header of no kind, or
// headers numbered neither 1..m in file order nor 1..n counting item headers only, are named.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vt
{

// A project file's bytes as lines. Windows-1252 is the project file form. A file that begins with
// the UTF-8 byte-order mark, or whose first character is a header code written in UTF-8 (an
// editor saved it so), is read as UTF-8 when it is valid UTF-8 throughout: nothing in such a file
// can be read as Windows-1252 (its header would be two characters), and a save writes it in the
// project file form again. Otherwise `refusal` says why it cannot be read.
struct ProjectFileText {
    QStringList lines;
    bool utf8 = false;
    QString refusal;       // empty when decoded
    int otherLineEnds = 0; // line ends that are not CR LF (an LF or a CR alone)
};
ProjectFileText DecodeProjectFileBytes(const QByteArray& bytes);

struct ProjectLayoutCheck {
    bool headerLine = false;    // the first line that is not empty is a header line
    bool currentFormat = false; // ... of the current form
    QString refusal;            // why the file's items cannot be read by their own numbers
    QStringList problems;       // disagreements the file is read with (each a short clause)
    QStringList afterEnd;       // lines after the end-of-file line, as read (not read)
    int headerLines = 0;        // item header lines before the end-of-file line
};

// Checks converted lines whose empty lines are still in place (so that a line's index is its
// place in the file): the item headers, the index, the counts and the end-of-file line. Unless
// the file is refused, the lines are left as they are to be read: item blocks that stand out of
// order put in the order of their numbers, lines after the end-of-file line removed.
ProjectLayoutCheck CheckProjectLayout(QStringList& lines);

} // namespace vt
