#pragma once

// The standard-notes library: the engineer's titled standard notes and scripts, held in memory for
// the run and stored in one compound file (the path is Config().stdNotesFile):
//   "Titles"          the note titles, one line each, in library order
//   "0" .. "n-1"      the lines of note i
// Every stream is text, each line followed by CR LF. A text starting with a UTF-8 or UTF-16 mark is
// read in that encoding and written back in it (with the mark); any other text is Windows-1252,
// never the locale's code page. A Windows-1252 list holding a character Windows-1252 lacks is
// written in UTF-8 with a mark, so that nothing typed is lost. Streams numbered n or more (left
// from a larger library) are kept in the file and ignored.
//
// A file at the library path that is not a compound file is never replaced: reading and writing
// report "not a library file" and leave it as it is.
//
// The editors read the library through notes/NotesLibraryView.h (LibraryNoteCount, FillNoteTitles,
// GetLibraryNote); this file installs that source when the list is first made.

#include "notes/NotesLibraryView.h"
#include "project/UserTextFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace vt
{

// One note: its lines and its format (script when the lines hold script).
class TNoteText
{
public:
    TNoteText() = default;
    explicit TNoteText(const QStringList& lines, TextFileEncoding encoding = TextFileEncoding::Ansi);
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines);
    NoteFormat Format() const { return format_; }
    // The encoding the note was read in (Ansi for a note never read from a file).
    TextFileEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextFileEncoding e) { encoding_ = e; }

private:
    QStringList lines_;
    NoteFormat format_ = NoteFormat::nfText;
    TextFileEncoding encoding_ = TextFileEncoding::Ansi;
};

// The titles and their notes; position i is note i, titles need not be unique.
class TNotesList
{
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    const QString& Title(int i) const { return entries_.at(static_cast<std::size_t>(i)).title; }
    TNoteText& Note(int i) { return *entries_.at(static_cast<std::size_t>(i)).note; }
    const TNoteText& Note(int i) const { return *entries_.at(static_cast<std::size_t>(i)).note; }
    void Append(const QString& title, std::unique_ptr<TNoteText> note);
    void Set(int i, const QString& title, std::unique_ptr<TNoteText> note);
    void Delete(int i);
    void Exchange(int i, int j);
    void Clear();
    // The encoding the titles were read in.
    TextFileEncoding TitlesEncoding() const { return titlesEncoding_; }
    void SetTitlesEncoding(TextFileEncoding e) { titlesEncoding_ = e; }

private:
    struct Entry {
        QString title;
        std::unique_ptr<TNoteText> note;
    };
    std::vector<Entry> entries_;
    TextFileEncoding titlesEncoding_ = TextFileEncoding::Ansi;
};

// The global list, made empty on first use.
TNotesList& GetNotesList();
// Empties the list (when the main window closes).
void FreeNotesList();

// Stores title and lines at position index (an index below 0 or beyond the last note appends).
// The lines are kept as written (joining them would turn a script into one comment line); the
// note's format follows its lines.
void SetLibraryNote(int index, const QString& title, const TNoteText& note);
// Removes note index; nothing for an index outside the library.
void DeleteLibraryNote(int index);

// Replaces the library in memory by the file's content (a missing file is created empty), then
// imports the supplied scripts when Config().updateStdNotes is set. Errors are shown; the notes
// read so far stay.
void LoadNotesLibrary();
// Writes the whole library to the library path. Throws std::runtime_error when it cannot.
void SaveNotesLibrary();
// The start-up step: finds or makes the library file and reads it. Never throws; errors are shown
// and leave the library in memory.
void NotesLibraryStartup();
// The per-user default library file: UserDataFolder() + "/StdNotes.qxvt" (empty without folder).
QString DefaultNotesLibraryPath();

// The list of supplied scripts already imported (library path + ".HandledScripts.txt"), made on
// first use.
QString HandledScriptsFile();
// Appends one note read from a text file (encoding by its mark, else Windows-1252); nothing when
// the file does not exist. False when it could not be read.
bool ImportNoteFile(const QString& title, const QString& path);
// Imports the scripts of the program folder's "Scripts" folder not yet in the handled list:
// "*.ovvpas" first, then "*.ovpas". Throws std::runtime_error when the library cannot be saved.
void ImportSuppliedScripts();

// Library text streams.
QStringList DecodeLibraryText(const QByteArray& bytes, TextFileEncoding& encoding);
QByteArray EncodeLibraryText(const QStringList& lines, TextFileEncoding encoding);

// Forgets the cached imported-scripts path (tests).
void ResetNotesLibraryCache();

// --- standard load names (settings cfgLoadDescBase .. +39) ---
inline constexpr int kLoadNameCount = 40;
using LoadNameRow = std::array<QString, 4>; // name, type, duration, value
// Splits a stored text at successive "|" into its four columns.
LoadNameRow SplitLoadName(const QString& text);
// A type cell: its first character upper-cased when one of "UPRV" (any case), else empty.
QString TidyLoadType(const QString& cell);
// A duration cell: "D", "L" or "G" from its first character; "Q" and the next character
// upper-cased when it starts with "q"; else empty.
QString TidyLoadDuration(const QString& cell);
// Reads the 40 settings into rows.
std::array<LoadNameRow, kLoadNameCount> ReadLoadNames();
// Clears the 40 settings and writes back, in order and without gaps, every row whose trimmed name
// is not empty, as name|type|duration|value with trailing "|" removed.
void WriteLoadNames(const std::array<LoadNameRow, kLoadNameCount>& rows);

} // namespace vt
