/*
 * Loads a settings file into sections of lines, answers and changes keys in memory, and writes the
 * result back on request. The constructor has SplitBytes settle the encoding and line end, then
 * files the lines under sections_. Reads go through FindLine; writes set a line's edited flag.
 * EmitLines turns the sections back into lines for Text and for UpdateFile, which passes them
 * through EncodeLines and WriteAtomically. The Save methods set fDataChanged, without which
 * UpdateFile leaves the disk alone, so a plain write is saved only once something else sets the
 * mark. RemoveEmptyKeyLines uses the same helpers without the class.
 */
#include "platform/NWQIniFile.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace vt
{

namespace
{

// SplitBytes looks for these marks and EncodeLines writes them, so a mark cut off on reading comes
// back unchanged on writing.
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);

// One physical line of the file: its text and, for byte-oriented encodings, its bytes as read.
struct RawLine {
    QString text;
    QByteArray bytes;
    // False for UTF-16 lines and for lines made or changed in memory, which EncodeLines encodes
    // from text. A separate flag is needed because a blank line read from the file also has empty
    // bytes.
    bool hasBytes = false;
};

// The defaults describe a file still to be created: Windows-1252, CR LF, and a line end after the
// last line.
struct SplitFile {
    std::vector<RawLine> lines;
    QString lineEnd = QStringLiteral("\r\n");
    bool endsWithLineEnd = true;
    IniEncoding encoding = IniEncoding::Cp1252;
};

// Handles the two byte-oriented encodings; UTF-16 text is decoded whole in SplitBytes and does not
// come here.
QString DecodeLine(const QByteArray& bytes, IniEncoding encoding)
{
    if (encoding == IniEncoding::Utf8Bom)
        return QString::fromUtf8(bytes);
    return DecodeCp1252(bytes);
}

SplitFile SplitBytes(const QByteArray& all)
{
    SplitFile out;
    QByteArray body = all;
    if (all.startsWith(kUtf8Bom)) {
        out.encoding = IniEncoding::Utf8Bom;
        body = all.mid(kUtf8Bom.size());
    } else if (all.startsWith(kUtf16LeBom)) {
        out.encoding = IniEncoding::Utf16LeBom;
        // UTF-16 must be decoded before it is split: the byte 0x0A can be half of another
        // character, as in U+010A, stored as 0A 01. The lines therefore carry no bytes of their
        // own.
        QStringDecoder dec(QStringDecoder::Utf16LE);
        const QString text = dec(all.mid(kUtf16LeBom.size()));
        const QStringList parts = text.split(QLatin1Char('\n'));
        bool endSeen = false;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QString line = parts[i];
            const bool last = i == parts.size() - 1;
            if (last && line.isEmpty()) {
                out.endsWithLineEnd = i > 0;
                break;
            }
            if (!last && line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
                // Only the first line end found sets the style for the whole file.
                if (!endSeen)
                    out.lineEnd = QStringLiteral("\r\n");
            } else if (!last && !endSeen) {
                out.lineEnd = QStringLiteral("\n");
            }
            if (!last)
                endSeen = true;
            else
                out.endsWithLineEnd = false;
            out.lines.push_back({line, {}, false});
        }
        return out;
    }
    // Splitting the raw bytes is sound here because 0x0A is a line feed in Windows-1252 and is not
    // part of a longer UTF-8 sequence. Each line can so keep its exact bytes.
    const QList<QByteArray> parts = body.split('\n');
    bool endSeen = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray bytes = parts[i];
        const bool last = i == parts.size() - 1;
        // Text that ends in a line end leaves an empty last part: "a\r\n" splits into "a\r" and
        // "", giving one line and endsWithLineEnd true. "a\r\nb" gives two lines and false.
        if (last && bytes.isEmpty()) {
            out.endsWithLineEnd = i > 0;
            break;
        }
        if (!last) {
            const bool cr = bytes.endsWith('\r');
            if (cr)
                bytes.chop(1);
            // The first line end decides for the file. The ends are not kept per line, so a file
            // that mixes LF and CR LF is written with the kind its first line had.
            if (!endSeen)
                out.lineEnd = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
            endSeen = true;
        } else {
            out.endsWithLineEnd = false;
        }
        out.lines.push_back({DecodeLine(bytes, out.encoding), bytes, true});
    }
    // An empty body stops the loop at index 0 with the flag false. It is set back so that the
    // first key written to an empty or missing file gets a line end.
    if (out.lines.empty())
        out.endsWithLineEnd = true;
    return out;
}

// The one comparison used for both section and key names. It ignores case but not blanks, and does
// not depend on the user's locale.
bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Encodes the lines of a file; false when a Windows-1252 file meets a character it cannot hold.
bool EncodeLines(const std::vector<RawLine>& lines, const QString& lineEnd, bool endsWithLineEnd,
                 IniEncoding encoding, QByteArray& out)
{
    // On a false return this buffer may hold the first part of the file, so callers must not write
    // it. UpdateFile fills it again through a second call, which clears it here.
    out.clear();
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    if (encoding == IniEncoding::Utf8Bom)
        out += kUtf8Bom;
    else if (encoding == IniEncoding::Utf16LeBom)
        out += kUtf16LeBom;
    const auto encode = [&](const QString& text) -> std::optional<QByteArray> {
        switch (encoding) {
        case IniEncoding::Utf8Bom:
            return text.toUtf8();
        case IniEncoding::Utf16LeBom:
            return QByteArray(utf16(text));
        case IniEncoding::Cp1252: {
            Cp1252Encoded e = EncodeCp1252(text);
            // A single character outside Windows-1252 refuses the whole file, leaving the caller
            // to choose another encoding.
            if (e.unencodable > 0)
                return std::nullopt;
            return e.bytes;
        }
        }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        // Bytes as read bypass the encoder, so even malformed UTF-8, which decoding would replace,
        // survives. They must already be in the encoding asked for.
        if (line.hasBytes) {
            out += line.bytes;
        } else {
            const std::optional<QByteArray> bytes = encode(line.text);
            if (!bytes)
                return false;
            out += *bytes;
        }
        // Line ends go between lines, and after the last one only when the flag says so: "a" and
        // "b" with the flag false give "a\r\nb".
        if (i + 1 < lines.size() || endsWithLineEnd) {
            const std::optional<QByteArray> end = encode(lineEnd);
            out += end ? *end : QByteArray("\r\n");
        }
    }
    return true;
}

// Writes bytes over a file through a temporary file renamed into place.
IniWriteStatus WriteAtomically(const QString& path, const QByteArray& bytes, QString& error)
{
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isFile()) {
        error = QStringLiteral("Not a file: ") + path;
        return IniWriteStatus::Failed;
    }
    // A read-only file stays read-only: its protection is never cleared, and it is not replaced
    // by a rename either.
    if (fi.exists() && IniFileReadOnly(path)) {
        error = QStringLiteral("The file is read-only: ") + path;
        return IniWriteStatus::ReadOnly;
    }
    // The folder is not created here; a missing one is an error.
    const QFileInfo dir(fi.absolutePath());
    if (!dir.isDir()) {
        error = QStringLiteral("The folder does not exist: ") + fi.absolutePath();
        return IniWriteStatus::Failed;
    }
    // The temporary file is made beside the target and renamed over it, so the folder must be
    // writable even when the file itself is.
    if (!dir.isWritable()) {
        error = QStringLiteral("The folder is read-only: ") + fi.absolutePath();
        return IniWriteStatus::ReadOnly;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString() + QStringLiteral(": ") + path;
        return IniWriteStatus::Failed;
    }
    // A short write counts as a failure. Cancelling drops the temporary file and leaves the old
    // one in place.
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString() + QStringLiteral(": ") + path;
        file.cancelWriting();
        return IniWriteStatus::Failed;
    }
    // The rename happens here; until it succeeds the path still shows the old content.
    if (!file.commit()) {
        error = file.errorString() + QStringLiteral(": ") + path;
        return IniWriteStatus::Failed;
    }
    return IniWriteStatus::Written;
}

// Reads a whole file; false (with the reason) when it exists but cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& error)
{
    bytes.clear();
    const QFileInfo fi(path);
    // A missing file is a success with no bytes, which lets a new settings file start out empty.
    if (!fi.exists())
        return true;
    QFile file(path);
    if (!fi.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read settings file ") + path;
        return false;
    }
    bytes = file.readAll();
    // readAll can return part of the data after a read error, so the error state is checked before
    // the bytes are accepted. Each failure must set a non-empty text, since Loaded() only tests
    // whether loadError_ is empty.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString() + QStringLiteral(": ") + path;
        return false;
    }
    return true;
}

} // namespace

bool IniFileReadOnly(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return false;
    const QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Both tests are needed. Mode 0444 has no write bit and counts as protected even for a
    // superuser, for whom isWritable may say yes; mode 0644 owned by someone else has a write bit,
    // but isWritable says no.
    return !(fi.permissions() & writeBits) || !fi.isWritable();
}

TNWQIniFile::TNWQIniFile(const QString& path) : path_(path)
{
    // The entry for lines before the first header must exist even when loading fails, because the
    // searches start at index 1 and the loop below takes front().
    sections_.push_back(Section{});
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes, loadError_))
        return;
    const SplitFile split = SplitBytes(bytes);
    encoding_ = split.encoding;
    lineEnd_ = split.lineEnd;
    endsWithLineEnd_ = split.endsWithLineEnd;

    Section* current = &sections_.front();
    for (const RawLine& raw : split.lines) {
        const QString trimmed = raw.text.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            // A repeated section header continues the first section of that name.
            Section* existing = FindSection(name);
            if (existing) {
                // The repeated header line itself is not stored. Its lines join those of the first
                // section and are written there.
                current = existing;
                continue;
            }
            Section s;
            s.name = name;
            s.header = raw.text;
            s.headerBytes = raw.bytes;
            s.hasHeaderBytes = raw.hasBytes;
            sections_.push_back(std::move(s));
            // push_back may move the whole vector, so the pointer is taken again after it.
            current = &sections_.back();
            continue;
        }
        Line line;
        line.raw = raw.text;
        line.rawBytes = raw.bytes;
        line.hasRawBytes = raw.hasBytes;
        const qsizetype eq = raw.text.indexOf(QLatin1Char('='));
        // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c". Comments and
        // lines starting with "=" get no key; they stay as raw text, unseen by reads but written
        // back.
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            line.key = raw.text.left(eq).trimmed();
            line.value = raw.text.mid(eq + 1).trimmed();
        }
        current->lines.push_back(std::move(line));
    }
}

// Starts at 1 because sections_[0] has an empty name and no header; keys before the first header
// are thus out of reach of lookups. The pointer is good only until sections_ grows or shrinks.
TNWQIniFile::Section* TNWQIniFile::FindSection(const QString& name)
{
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (SameName(sections_[i].name, name))
            return &sections_[i];
    return nullptr;
}

const TNWQIniFile::Section* TNWQIniFile::FindSection(const QString& name) const
{
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (SameName(sections_[i].name, name))
            return &sections_[i];
    return nullptr;
}

// When a key occurs twice in a section the first line wins, for reads and for WriteString alike.
const TNWQIniFile::Line* TNWQIniFile::FindLine(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s || key.trimmed().isEmpty())
        return nullptr;
    const QString k = key.trimmed();
    for (const Line& line : s->lines)
        if (!line.key.isEmpty() && SameName(line.key, k))
            return &line;
    return nullptr;
}

QString TNWQIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Line* line = FindLine(section, key);
    return line ? line->value : def;
}

int TNWQIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Line* line = FindLine(section, key);
    if (!line)
        return def;
    const QString v = line->value;
    bool ok = false;
    int result = 0;
    // "$1F" and "0x1F" both give 31. Text that is no number, an empty value or one outside the
    // range of int leaves ok false and gives def, just as a missing key does.
    if (v.startsWith(QLatin1Char('$')))
        result = v.mid(1).toInt(&ok, 16);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        result = v.mid(2).toInt(&ok, 16);
    else
        result = v.toInt(&ok, 10);
    return ok ? result : def;
}

bool TNWQIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    // Any number but 0 is true, so "2" reads as true, while the word "true" is no number and gives
    // def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TNWQIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindLine(section, key) != nullptr;
}

bool TNWQIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

QStringList TNWQIniFile::ReadSections() const
{
    QStringList names;
    for (std::size_t i = 1; i < sections_.size(); ++i)
        names.append(sections_[i].name);
    return names;
}

QStringList TNWQIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (!line.key.isEmpty() && !keys.contains(line.key, Qt::CaseInsensitive))
                keys.append(line.key);
    return keys;
}

QStringList TNWQIniFile::ReadSectionValues(const QString& section) const
{
    QStringList values;
    for (const QString& key : ReadSection(section))
        values.append(key + QLatin1Char('=') + ReadString(section, key, QString()));
    return values;
}

void TNWQIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return;
    Section* s = FindSection(section);
    if (!s) {
        Section fresh;
        fresh.name = section.trimmed();
        // The edited flag with an empty header tells EmitLines to build the header from the name.
        fresh.edited = true;
        sections_.push_back(std::move(fresh));
        s = &sections_.back();
    }
    // Values are stored on one line: line breaks would split the key.
    QString v = value;
    // The pair is replaced first so that it becomes one blank: "a\r\nb" is stored as "a b", not
    // with two blanks.
    v.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v = v.trimmed();
    for (Line& line : s->lines) {
        if (!line.key.isEmpty() && SameName(line.key, k)) {
            // Writing the value already there leaves the line unedited, so a line read as "Key =
            // 1" keeps its spacing. A new value is written as "Key=2", with the key spelled as in
            // the file.
            if (line.value != v || line.edited) {
                line.value = v;
                line.edited = true;
            }
            return;
        }
    }
    // A new key goes after the section's last non-blank line.
    std::size_t at = s->lines.size();
    // With "A=1" and two blank lines, at goes from 3 to 1, so the new key lands under "A=1" and
    // the gap before the next section stays. The key test matters because a line added in memory
    // also has an empty raw text.
    while (at > 0 && s->lines[at - 1].key.isEmpty() && s->lines[at - 1].raw.trimmed().isEmpty())
        --at;
    Line line;
    line.key = k;
    line.value = v;
    line.edited = true;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void TNWQIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TNWQIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TNWQIniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section);
    const QString k = key.trimmed();
    if (!s || k.isEmpty())
        return;
    // Removes every line with the key, since a remaining duplicate would otherwise become the
    // value read.
    std::erase_if(s->lines, [&](const Line& line) { return !line.key.isEmpty() && SameName(line.key, k); });
}

// Takes the section's comments and blank lines with it. The lines before the first header cannot
// be erased this way.
void TNWQIniFile::EraseSection(const QString& section)
{
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        if (SameName(sections_[i].name, section)) {
            sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void TNWQIniFile::SaveString(const QString& section, const QString& key, const QString& value)
{
    // The mark is set without comparing values, so saving an equal value still makes UpdateFile
    // write the file.
    fDataChanged = true;
    WriteString(section, key, value);
}

void TNWQIniFile::SaveInteger(const QString& section, const QString& key, int value)
{
    fDataChanged = true;
    WriteInteger(section, key, value);
}

void TNWQIniFile::SaveBool(const QString& section, const QString& key, bool value)
{
    fDataChanged = true;
    WriteBool(section, key, value);
}

int TNWQIniFile::CopyIniValues(const QString& otherPath)
{
    if (!QFileInfo(otherPath).isFile())
        return 0;
    // Marked before any key is compared, so the mark stands even when nothing needs copying.
    fDataChanged = true;
    const TNWQIniFile other(otherPath);
    int copied = 0;
    for (const QString& section : other.ReadSections()) {
        for (const QString& key : other.ReadSection(section)) {
            // Values already here win, even empty ones. Keys before the other file's first header
            // are not copied, since ReadSections leaves that part out.
            if (ValueExists(section, key))
                continue;
            SaveString(section, key, other.ReadString(section, key, QString()));
            ++copied;
        }
    }
    return copied;
}

void TNWQIniFile::EmitLines(
    const std::function<void(const QString& text, const QByteArray& bytes, bool hasBytes)>& put) const
{
    // Starting as true keeps a new section at the top of an empty file from getting a blank line
    // above it.
    bool lastBlank = true; // nothing written yet
    const auto out = [&](const QString& t, const QByteArray& b, bool has) {
        put(t, b, has);
        lastBlank = t.trimmed().isEmpty();
    };
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (i > 0) {
            if (s.edited && s.header.isEmpty()) {
                // A new section stands after a blank line.
                if (!lastBlank)
                    out(QString(), {}, false);
                out(QLatin1Char('[') + s.name + QLatin1Char(']'), {}, false);
            } else {
                out(s.header, s.headerBytes, s.hasHeaderBytes);
            }
        }
        for (const Line& line : s.lines) {
            if (line.edited)
                out(line.key + QLatin1Char('=') + line.value, {}, false);
            else
                out(line.raw, line.rawBytes, line.hasRawBytes);
        }
    }
}

QString TNWQIniFile::Text() const
{
    QString text;
    std::vector<RawLine> lines;
    // Built the same way as the bytes written, then decoded line by line.
    EmitLines([&lines](const QString& t, const QByteArray& b, bool has) { lines.push_back({t, b, has}); });
    // Line ends follow the same rule as in EncodeLines; the byte-order mark is not part of this
    // text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i].text;
        if (i + 1 < lines.size() || endsWithLineEnd_)
            text += lineEnd_;
    }
    return text;
}

IniWriteStatus TNWQIniFile::UpdateFile()
{
    writeError_.clear();
    if (!fDataChanged)
        return IniWriteStatus::Unchanged;
    // A file that could not be read is held as empty in memory, so writing it would wipe out its
    // real content.
    if (!Loaded()) {
        writeError_ = loadError_;
        return IniWriteStatus::NotLoaded;
    }
    std::vector<RawLine> lines;
    EmitLines([&lines](const QString& t, const QByteArray& b, bool has) { lines.push_back({t, b, has}); });
    QByteArray bytes;
    if (!EncodeLines(lines, lineEnd_, endsWithLineEnd_, encoding_, bytes)) {
        // A character Windows-1252 cannot hold: the whole file becomes UTF-8 with the mark
        // rather than lose the value.
        for (RawLine& line : lines)
            line.hasBytes = false;
        EncodeLines(lines, lineEnd_, endsWithLineEnd_, IniEncoding::Utf8Bom, bytes);
        const IniWriteStatus status = WriteAtomically(path_, bytes, writeError_);
        if (status == IniWriteStatus::Written) {
            encoding_ = IniEncoding::Utf8Bom;
            fDataChanged = false;
        }
        return status;
    }
    const IniWriteStatus status = WriteAtomically(path_, bytes, writeError_);
    // After a failure the mark stays, so a later UpdateFile tries again.
    if (status == IniWriteStatus::Written)
        fDataChanged = false;
    return status;
}

// Works on the physical lines, so repeated section headers stay where they are. A missing, empty
// or unreadable file also gives 0.
int RemoveEmptyKeyLines(const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, bytes, error) || bytes.isEmpty())
        return 0;
    SplitFile split = SplitBytes(bytes);
    const std::size_t before = split.lines.size();
    std::erase_if(split.lines,
                  [](const RawLine& line) { return line.text.trimmed().startsWith(QLatin1Char('=')); });
    const int removed = static_cast<int>(before - split.lines.size());
    // With nothing to delete the file is not rewritten, which also leaves mixed line ends as they
    // were.
    if (removed == 0)
        return 0;
    QByteArray out;
    if (!EncodeLines(split.lines, split.lineEnd, split.endsWithLineEnd, split.encoding, out))
        return -1;
    return WriteAtomically(path, out, error) == IniWriteStatus::Written ? removed : -1;
}

} // namespace vt
