#pragma once

// The settings file of the program and of the maker's sibling programs ("NWQ_Apps.ini"): an
// in-memory ini file loaded whole from its path. Section and key names are compared ignoring
// case; the file's layout is kept: the order of sections and keys, comments, blank lines,
// unknown keys and the spelling of every name read. Untouched lines are written back byte for
// byte.
//
// Encoding: a file that starts with the UTF-8 byte-order mark is read as UTF-8 and written back
// with the mark; a UTF-16 little-endian mark is kept the same way; every other file is read as
// Windows-1252 and written back as Windows-1252. A Windows-1252 file that must take a character
// Windows-1252 cannot hold is written as UTF-8 with the mark, so that no value is lost to "?".
// Line ends are those of the file read (CR LF for a new file).
//
// Writes: the plain writes (WriteString, WriteInteger, WriteBool, DeleteKey, EraseSection) change
// only the memory copy; SaveString, SaveInteger, SaveBool and CopyIniValues also mark the file
// changed. UpdateFile writes the whole file only when it is marked changed, through a temporary
// file renamed over the old one, and never on a file it could not read or that is read-only.
// Nothing is written when the object is destroyed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt
{

enum class IniEncoding { Cp1252, Utf8Bom, Utf16LeBom };

// The outcome of UpdateFile.
enum class IniWriteStatus {
    Unchanged, // not marked changed: nothing was written
    Written,   // written and renamed into place
    ReadOnly,  // the file (or its folder) may not be written: nothing was changed on disk
    NotLoaded, // the file exists but could not be read when loaded: writing it would lose its keys
    Failed,    // the write or the rename failed: the old file is untouched
};

class TNWQIniFile
{
public:
    // Loads the file; a missing file reads as empty. A file that exists but cannot be read
    // also reads as empty, and is then never written (LoadError tells why).
    explicit TNWQIniFile(const QString& path);

    const QString& FileName() const { return path_; }
    bool Loaded() const { return loadError_.isEmpty(); }
    const QString& LoadError() const { return loadError_; }
    IniEncoding Encoding() const { return encoding_; }
    bool DataChanged() const { return fDataChanged; }

    // Reads. A missing key gives the default. Names and values are trimmed of blanks.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A decimal integer (an optional sign; "$" or "0x" for hexadecimal); anything else gives def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // An integer, 0 meaning false; a value that is not a number gives def.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // True when the section is one of the file's sections (even when it holds no keys).
    bool SectionExists(const QString& section) const;
    // Every section name, in file order.
    QStringList ReadSections() const;
    // Every key of a section, in file order.
    QStringList ReadSection(const QString& section) const;
    // "key=value" for every key of a section, in file order.
    QStringList ReadSectionValues(const QString& section) const;

    // Plain writes into memory: the file is not marked changed.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    // "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    // Writes that mark the file changed. An empty key writes nothing but still marks it.
    void SaveString(const QString& section, const QString& key, const QString& value);
    void SaveInteger(const QString& section, const QString& key, int value);
    void SaveBool(const QString& section, const QString& key, bool value);
    // Copies every key of every section of another settings file that this file lacks (through
    // SaveString); the number copied. 0 (and nothing marked) when the other file does not exist.
    int CopyIniValues(const QString& otherPath);

    // Writes the file when it is marked changed; the mark is cleared when it was written.
    IniWriteStatus UpdateFile();
    // The reason of the last failed UpdateFile, in words.
    const QString& WriteError() const { return writeError_; }

    // The file's text as it would be written now.
    QString Text() const;

private:
    struct Line {
        QString raw;       // the line as read, without its line end
        QByteArray rawBytes; // its bytes as read (byte-oriented encodings)
        bool hasRawBytes = false;
        QString key;       // empty for comments, blank lines and lines without a key
        QString value;
        bool edited = false;
    };
    struct Section {
        QString name;
        QString header; // the header line as read (empty for the lines before the first section)
        QByteArray headerBytes;
        bool hasHeaderBytes = false;
        bool edited = false;
        std::vector<Line> lines;
    };

    // Every line of the file as it would be written now, in order: edited lines and new section
    // headers as text, lines as read with their bytes.
    void EmitLines(const std::function<void(const QString& text, const QByteArray& bytes, bool hasBytes)>& put) const;
    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    const Line* FindLine(const QString& section, const QString& key) const;

    QString path_;
    QString loadError_;
    QString writeError_;
    IniEncoding encoding_ = IniEncoding::Cp1252;
    QString lineEnd_ = QStringLiteral("\r\n");
    bool endsWithLineEnd_ = true;
    bool fDataChanged = false;
    std::vector<Section> sections_; // sections_[0] holds the lines before the first section
};

// True when the file exists and is protected from writing: no write permission bit is set (a
// protection that holds even for the superuser), or this user may not write it.
bool IniFileReadOnly(const QString& path);

// Loads a settings file as lines, deletes every line whose text, leading blanks removed, begins
// with "=", and writes the file back (atomically, in the encoding read) when any was deleted.
// The number of lines deleted; -1 when lines had to go but the file could not be written (the
// file is then untouched).
int RemoveEmptyKeyLines(const QString& path);

} // namespace vt
