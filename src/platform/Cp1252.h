#pragma once

// Windows-1252 ("ANSI") text, the encoding of project files, QA files and settings files.
// 0x80..0x9F carry the Windows characters ("€" at 0x80); the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 control characters of the same code (U+0081, ...)
// and are written back as those bytes, so that a file's bytes come back as read: never "?" or
// U+FFFD. Never Latin-1: that would misread 0x80..0x9F.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vt
{

// Decodes Windows-1252 bytes; an undefined byte becomes the character of its code (0x81 U+0081).
QString DecodeCp1252(const QByteArray& bytes);

// Decodes Windows-1252 bytes straight into lines, split at CR LF, CR or LF as a text file's lines
// are: the same as splitting DecodeCp1252(bytes) at those line ends (an empty line between two
// line ends is kept; a line end at the very end makes no empty last line).
// `otherLineEnds`, when given, is set to the number of line ends that are not CR LF (an LF or a
// CR alone).
QStringList DecodeCp1252Lines(const QByteArray& bytes, int* otherLineEnds = nullptr);

struct Cp1252Encoded {
    QByteArray bytes;
    int unencodable = 0;            // characters with no Windows-1252 byte, each written as '?'
    int firstUnencodableIndex = -1; // index in the text of the first such character, -1 for none
};

// Encodes text as Windows-1252; characters outside it are written as '?' and counted.
Cp1252Encoded EncodeCp1252(const QString& text);

// The same, appending the bytes to `out` (no intermediate copy). Returns the number of characters
// written as '?' and sets firstUnencodableIndex (when not null) as EncodeCp1252 does.
int AppendCp1252(QStringView text, QByteArray& out, int* firstUnencodableIndex = nullptr);
// The same into a buffer of at least text.size() bytes; returns the end of the bytes written.
// `unencodable` is increased per '?' written; firstUnencodableIndex is set at the first one counted
// when `unencodable` was 0.
char* WriteCp1252(QStringView text, char* out, int& unencodable, int* firstUnencodableIndex = nullptr);

// The byte for one character, or -1 when Windows-1252 has none (an undefined byte's character
// gives its byte back).
int Cp1252ByteFor(char32_t ch);
// The character of one byte (an undefined byte's own code).
char32_t Cp1252CharFor(unsigned char byte);
// True for the characters that stand for the five bytes Windows-1252 leaves undefined (U+0081,
// U+008D, U+008F, U+0090, U+009D): a text holding one was read from a byte the code page gives no
// character, and is named where it is read.
bool IsCp1252UndefinedChar(char32_t ch);
// Those characters of `text`, each once, in the order they first appear.
QList<char32_t> Cp1252UndefinedChars(QStringView text);
// "the byte 0x81, which Windows-1252 does not define" (or "the bytes 0x81, 0x9D, ...").
QString NameUndefinedBytes(const QList<char32_t>& chars);

// The characters of `text` that Windows-1252 cannot hold, each once, in the order they first
// appear (a character beyond U+FFFF, a surrogate pair, counts as one). Empty when the text can be
// stored as it is.
QList<char32_t> CharsOutsideCp1252(QStringView text);
// The same over several texts.
QList<char32_t> CharsOutsideCp1252(const QStringList& texts);
// Names characters for a message: each as itself in quotes with its code ("Ω" (U+03A9)), joined
// with ", ".
QString NameChars(const QList<char32_t>& chars);

} // namespace vt
