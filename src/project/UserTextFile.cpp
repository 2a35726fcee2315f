#include "project/UserTextFile.h"

#include "core/FileOps.h"
#include "platform/Cp1252.h"
#include "project/ProjectReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vt
{

namespace
{

const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LEMark("\xFF\xFE", 2);
const QByteArray kUtf16BEMark("\xFE\xFF", 2);

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    (void)text;
    return !decoder.hasError();
}

QString Decode(QStringDecoder::Encoding encoding, const QByteArray& bytes)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray Encode(QStringEncoder::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    return encoder.encode(text);
}

} // namespace

bool IsDriveLetterPath(const QString& name)
{
    if (name.size() < 2 || name.at(1) != QLatin1Char(':'))
        return false;
    const QChar d = name.at(0).toUpper();
    if (d < QLatin1Char('A') || d > QLatin1Char('Z'))
        return false;
    return name.size() == 2 || name.at(2) == QLatin1Char('\\') || name.at(2) == QLatin1Char('/');
}

bool UserTextFileExists(const QString& name)
{
    if (name.isEmpty() || IsDriveLetterPath(name))
        return false;
    const QFileInfo info(name);
    return info.exists() && info.isFile();
}

QStringList DecodeUserText(const QByteArray& bytes, TextFileEncoding& encoding)
{
    QString text;
    if (bytes.startsWith(kUtf8Mark)) {
        encoding = TextFileEncoding::Utf8Bom;
        text = Decode(QStringDecoder::Utf8, bytes.mid(3));
    } else if (bytes.startsWith(kUtf16LEMark)) {
        encoding = TextFileEncoding::Utf16LE;
        text = Decode(QStringDecoder::Utf16LE, bytes.mid(2));
    } else if (bytes.startsWith(kUtf16BEMark)) {
        encoding = TextFileEncoding::Utf16BE;
        text = Decode(QStringDecoder::Utf16BE, bytes.mid(2));
    } else if (IsValidUtf8(bytes)) {
        encoding = TextFileEncoding::Utf8;
        text = Decode(QStringDecoder::Utf8, bytes);
    } else {
        encoding = TextFileEncoding::Ansi;
        text = DecodeCp1252(bytes);
    }
    return SplitFileLines(text);
}

UserTextRead ReadUserTextFile(const QString& path)
{
    UserTextRead r;
    if (!UserTextFileExists(path)) {
        r.error = QStringLiteral("no such file");
        return r;
    }
    const QFileInfo info(path);
    if (info.size() > kMaxUserTextBytes) {
        r.error = QStringLiteral("the file is larger than 16 MB");
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = f.errorString();
        return r;
    }
    const QByteArray bytes = ReadUpTo(f, kMaxUserTextBytes);
    if (f.error() != QFileDevice::NoError) {
        r.error = f.errorString();
        return r;
    }
    if (bytes.size() > kMaxUserTextBytes) {
        r.error = QStringLiteral("the file is larger than 16 MB");
        return r;
    }
    r.lines = DecodeUserText(bytes, r.encoding);
    r.ok = true;
    return r;
}

TextFileEncoding EncodingForWrite(const QStringList& lines, TextFileEncoding read)
{
    if (read != TextFileEncoding::None && read != TextFileEncoding::Ansi)
        return read;
    for (const QString& line : lines)
        for (const QChar c : line)
            if (Cp1252ByteFor(c.unicode()) < 0)
                return TextFileEncoding::Utf8Bom;
    return TextFileEncoding::Ansi;
}

QByteArray EncodeUserText(const QStringList& lines, TextFileEncoding encoding)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    switch (encoding) {
    case TextFileEncoding::Utf8:
        return Encode(QStringEncoder::Utf8, text);
    case TextFileEncoding::Utf8Bom:
        return kUtf8Mark + Encode(QStringEncoder::Utf8, text);
    case TextFileEncoding::Utf16LE:
        return kUtf16LEMark + Encode(QStringEncoder::Utf16LE, text);
    case TextFileEncoding::Utf16BE:
        return kUtf16BEMark + Encode(QStringEncoder::Utf16BE, text);
    case TextFileEncoding::None:
    case TextFileEncoding::Ansi:
        break;
    }
    return EncodeCp1252(text).bytes;
}

} // namespace vt
