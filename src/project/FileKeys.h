#pragma once

// The keys of an item's block in a project file of the current form, read whole.
//
// A key line is "<key> [<description>]=<value>": its key is its whole text up to its label ("[")
// or its "=" (blanks before them apart), so "bi10[restraint 10]=3" has the key "bi10" and
// "flx [plate/cleat length]=160" the key "flx". A line is read only when its key is one its item's
// writer writes, whole, with its number in range: any other line of the item's own letters is named
// and kept as read by the project reader, never read as the key it begins with. A key the writer
// writes once is read once per block; a second line of it is named and kept (the first is read).
// Note and text lines (a key followed by the text without "=", such as the connection's "f(") and
// the keys whose values are free text are marked: a ";" in their value is the text's own, never the
// start of another line. A ";" splits a line of the current form only where the writer writes one
// (the connection's "fs ...; ff="): anywhere else it is part of the value, and a value of a key that
// takes no text cannot hold one (FileLineSplit).

#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <initializer_list>
#include <vector>

namespace vt
{

enum class FileKeyUse {
    Unchecked, // not a line of the item's own letters: left to the readers as before
    NotOwn,    // of the item's letters, but no key of its writer's (or its number out of range)
    Once,      // a key written once per block
    Repeats,   // a key written any number of times (notes, text lines, each load's or opening's lines)
};

struct FileKeyOfLine {
    FileKeyUse use = FileKeyUse::Unchecked;
    QString key;       // the key the once rule compares (a load's header keys share "ld<n>*")
    bool text = false; // its value is free text: a ";" in it is part of the text
    // The key the writer writes after a ";" on the same line ("ff" after "fs"); none for most keys.
    const char* joined = nullptr;
    // The line's label does not close ("bd [destabilising=N"): no line the writer writes, never
    // read (use is NotOwn), named and kept as read.
    bool labelOpen = false;
};

// Where a line of an item's block in a file of the current form is split at a ";": the index of
// its first ";" when the writer writes it there, before the line's joined key (`key.joined`, blanks
// between them allowed), -1 where it is not split. `semi` is the line's first ";" (-1: none). A line of a
// text key is never split; a ";" anywhere else is part of the value.
qsizetype FileLineSplit(const QString& line, const FileKeyOfLine& key, qsizetype semi);

// Why a value holding a ";" is refused where its key takes no text.
QString SemicolonInValueProblem();

// The key of a line: its text up to the first "[" or "=" (the whole line without either), blanks
// at its end removed.
QString WholeFileKey(const QString& line);
// True when the line's label (a "[" before its "=", or in a line without "=") has no "]" before
// that "=" (or the line's end); a label closed by a second "[" just before the "=" is the bearing
// width line's own form ("bb1w [width[=100").
bool FileLabelOpen(const QString& line);

// One key of an item's writer.
struct FileKeyRule {
    const char* key;                   // the key, or a pattern when `pattern` is set
    FileKeyUse use = FileKeyUse::Once; // Once or Repeats
    bool text = false;                 // free-text value
    bool pattern = false;              // `key` is a regular expression over the whole key
    bool prefix = false;               // the line begins with `key` and its text follows directly
    const char* onceKey = nullptr;     // for a pattern: the key the once rule uses ("\\1*": group 1)
    bool noValue = false;              // the key holds no "=" (a line with a value is not this key)
    // `key` holds one "#" where a number stands: 1 to 999999, no leading 0 (a load's "ld#de"). A "#"
    // at the key's end stands for the number and a word after it: an ASCII letter, then anything
    // but blanks, that begins with the ending of no other numbered key of the same start (a
    // header "ld#" is "ld1UD", never a value key with letters added, "ld1dex"). In `onceKey` "#"
    // stands for the number.
    bool numbered = false;
    // The key the writer writes after a ";" on the same line, if any (FileKeyOfLine::joined).
    const char* joined = nullptr;
};

// The keys of one kind of item; the letters its lines begin with.
class FileKeyTable
{
public:
    FileKeyTable(const QString& letters, std::initializer_list<FileKeyRule> rules);
    // What the line is to the item (Unchecked when it does not begin with one of the letters).
    FileKeyOfLine Of(const QString& line) const;
    // True when the line begins with one of the table's letters.
    bool Owns(const QString& line) const;

private:
    struct Pattern {
        QRegularExpression re;
        FileKeyRule rule;
    };
    struct Prefix {
        QString key;
        FileKeyRule rule;
    };
    struct Numbered {
        QString head; // the key before its "#"
        QString tail; // the key after it; empty for a number followed by a word
        FileKeyRule rule;
    };
    // The numbered rule the key is, if any; `number` takes its number.
    const Numbered* numberedOf(const QString& key, QStringView& number) const;
    QString letters_;
    QHash<QString, FileKeyRule> exact_;
    std::vector<Prefix> prefixes_;
    std::vector<Numbered> numbered_;
    std::vector<Pattern> patterns_;
};

// The first table of `tables` that owns the line decides; Unchecked when none does.
FileKeyOfLine FileKeyOfTables(const QString& line, std::initializer_list<const FileKeyTable*> tables);

} // namespace vt
