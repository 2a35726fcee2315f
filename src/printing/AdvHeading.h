#pragma once

// A page heading: its elements in file order, its height (Height1000, in thousandths of the page
// width) and the file it was read from or saved to.
//
// The heading file is a small SVG subset, one element per line, CR LF line ends: the root line
// "<svg width="1000" height=... viewBox=... name=... xmlns=... xmlns:xlink=...>", a title line,
// one line per element, "</svg>". Lines are recognised by their first five characters; any other
// line is ignored. A file is read by its byte-order mark (UTF-8, UTF-16), else as Windows-1252,
// and written back in the encoding it was read in; a new file is Windows-1252 unless a caption
// holds a character outside it, and then UTF-8 with a mark.
//
// Heading files (and the pictures they name) are opened only when they are regular files of at
// most kHeadingFileMaxBytes.

#include "printing/HeadItem.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vt
{

class TNWQIniFile;

inline constexpr qint64 kHeadingFileMaxBytes = 50LL * 1024 * 1024;

enum class HeadingEncoding { Cp1252, Utf8Bom, Utf16LE, Utf16BE };

class TAdvHeading
{
public:
    TAdvHeading() = default;
    TAdvHeading(const TAdvHeading&) = delete;
    TAdvHeading& operator=(const TAdvHeading&) = delete;
    TAdvHeading(TAdvHeading&&) = default;
    TAdvHeading& operator=(TAdvHeading&&) = default;

    QString FileName;
    int Height1000 = 250;
    std::vector<std::unique_ptr<THeadItem>> Items;
    // The encoding the file was read in (Cp1252 for a heading not read from a file).
    HeadingEncoding Encoding = HeadingEncoding::Cp1252;
    bool EncodingFromFile = false;

    // The file name without folder and extension with every "=" removed; "DEFAULT" without a file.
    QString Name() const;
    // Frees every element, last first; file name and height stay.
    void ZapItems();
    // The root line sets Height1000; each element line appends an element that reads the line.
    void ReadFromStringList(const QStringList& lines);
    // Empties the heading; when the file exists (a regular file within the size limit), reads it,
    // takes its name and registers Name -> file. A missing file leaves the heading empty.
    void ReadFromSVGFile(const QString& fn);
    // The heading's lines as the file holds them.
    QStringList SVGLines() const;
    // Writes the heading file (atomically) and takes the heading folder and the current heading's
    // file as the heading register requires; false (after a message) when it could not be written.
    bool SaveToSVGFile(const QString& fn);
    // Builds the heading from a section of the older settings-file format (a 4-column grid).
    void ImportINI(const TNWQIniFile& iniFile, const QString& secName);
};

// The bytes of heading lines in an encoding (each line followed by CR LF; a mark for UTF-8 and
// UTF-16); the encoding actually used comes back in `used` (Windows-1252 turns into UTF-8 when
// the text holds a character it cannot carry).
QByteArray EncodeHeadingLines(const QStringList& lines, HeadingEncoding wanted,
                              HeadingEncoding* used = nullptr);
// Lines of a heading file's bytes, by byte-order mark, else Windows-1252.
QStringList DecodeHeadingBytes(const QByteArray& bytes, HeadingEncoding* encoding = nullptr);
// The bytes of a regular file of at most maxBytes; false when it is missing, not a regular file,
// too large or unreadable.
bool ReadLimitedFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

} // namespace vt
