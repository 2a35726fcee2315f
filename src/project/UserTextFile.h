#pragma once

// User text page files (".txt"): reading them in whatever encoding they were written, and writing
// them back without losing a character.
//
// Reading: a byte-order mark (UTF-8, UTF-16 little- or big-endian) decides; without one the bytes
// are UTF-8 when they are valid UTF-8, else Windows-1252. Lines end at CR LF, LF or CR; a final
// line break adds no empty line. Only regular files of at most kMaxUserTextBytes are read, and a
// Windows drive-letter path ("C:\...") names no file on this system.
//
// Writing: every line followed by CR LF, in the encoding the file was read in. A new file (or a
// Windows-1252 one) is Windows-1252 unless a line holds a character Windows-1252 lacks; then it is
// UTF-8 with a byte-order mark, so that nothing typed is lost.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vt
{

enum class TextFileEncoding { None, Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE };

inline constexpr qint64 kMaxUserTextBytes = 16 * 1024 * 1024;

// True for "C:\..." and "C:/..." (and a bare "C:").
bool IsDriveLetterPath(const QString& name);
// True when the name is not a drive-letter path and names an existing regular file (a link to one
// counts).
bool UserTextFileExists(const QString& name);

struct UserTextRead {
    bool ok = false;
    QStringList lines;
    TextFileEncoding encoding = TextFileEncoding::None;
    QString error; // why it could not be read; empty when ok
};
// Reads a user text file (see the top of this file).
UserTextRead ReadUserTextFile(const QString& path);
// Decodes the bytes of a user text file; `encoding` receives what was found.
QStringList DecodeUserText(const QByteArray& bytes, TextFileEncoding& encoding);

// The encoding the lines are written in: `read` unless it is None or Ansi, else Windows-1252 when
// every character has a Windows-1252 byte, else UTF-8 with a mark.
TextFileEncoding EncodingForWrite(const QStringList& lines, TextFileEncoding read);
// The bytes of the file: the mark of the encoding, then every line followed by CR LF.
QByteArray EncodeUserText(const QStringList& lines, TextFileEncoding encoding);

} // namespace vt
