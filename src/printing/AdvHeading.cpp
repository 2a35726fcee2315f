#include "printing/AdvHeading.h"

#include "core/Config.h"
#include "core/FileOps.h"
#include "core/NumberText.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"
#include "printing/Headings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vt
{

namespace
{

const char* const kTitleLine =
    "<title>Orvandell Software Quorvanex/Vantrose/Zembrick page heading template</title>";

// The element part of a line: cut after the first blank, then without trailing ">" characters,
// trailing blanks and trailing "/" characters.
QString elementPart(const QString& line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    QString s = blank < 0 ? QString() : line.mid(blank + 1);
    while (s.endsWith(QLatin1Char('>')))
        s.chop(1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

void message(const QString& title, const QString& text, const QString& footer)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    a.footer = footer;
    a.icon = PromptIcon::Warning;
    Prompts().taskMessage(a);
}

} // namespace

bool ReadLimitedFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile() || info.size() > maxBytes)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = ReadUpTo(f, maxBytes);
    return bytes.size() <= maxBytes;
}

QStringList DecodeHeadingBytes(const QByteArray& bytes, HeadingEncoding* encoding)
{
    HeadingEncoding enc = HeadingEncoding::Cp1252;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc = HeadingEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = HeadingEncoding::Utf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = HeadingEncoding::Utf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE);
        text = dec(bytes.mid(2));
    } else {
        text = DecodeCp1252(bytes);
    }
    if (encoding)
        *encoding = enc;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray EncodeHeadingLines(const QStringList& lines, HeadingEncoding wanted, HeadingEncoding* used)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    QByteArray out;
    HeadingEncoding enc = wanted;
    if (enc == HeadingEncoding::Cp1252) {
        const Cp1252Encoded e = EncodeCp1252(text);
        if (e.unencodable == 0)
            out = e.bytes;
        else
            enc = HeadingEncoding::Utf8Bom; // nothing is lost
    }
    if (enc == HeadingEncoding::Utf8Bom) {
        out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    } else if (enc == HeadingEncoding::Utf16LE) {
        QStringEncoder e(QStringEncoder::Utf16LE);
        out = QByteArray("\xFF\xFE") + QByteArray(e(text));
    } else if (enc == HeadingEncoding::Utf16BE) {
        QStringEncoder e(QStringEncoder::Utf16BE);
        out = QByteArray("\xFE\xFF") + QByteArray(e(text));
    }
    if (used)
        *used = enc;
    return out;
}

QString TAdvHeading::Name() const
{
    if (FileName.isEmpty())
        return QStringLiteral("DEFAULT");
    QString name = QFileInfo(FileName).completeBaseName();
    // A Windows path read from an older settings file keeps its backslashes.
    if (const qsizetype slash = name.lastIndexOf(QLatin1Char('\\')); slash >= 0)
        name = name.mid(slash + 1);
    name.remove(QLatin1Char('='));
    return name;
}

void TAdvHeading::ZapItems()
{
    while (!Items.empty())
        Items.pop_back();
}

void TAdvHeading::ReadFromStringList(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("<svg "))) {
            Height1000 = HeadFileInt(SVGAttr(line, QStringLiteral("height")));
            continue;
        }
        std::unique_ptr<THeadItem> item = NewHeadItemForLine(line);
        if (!item)
            continue;
        item->ProcessSVGLine(elementPart(line));
        Items.push_back(std::move(item));
    }
}

void TAdvHeading::ReadFromSVGFile(const QString& fn)
{
    ZapItems();
    QByteArray bytes;
    if (!ReadLimitedFile(fn, kHeadingFileMaxBytes, bytes))
        return;
    FileName = fn;
    ReadFromStringList(DecodeHeadingBytes(bytes, &Encoding));
    EncodingFromFile = true;
    RegisterHeadingName(Name(), FileName);
}

QStringList TAdvHeading::SVGLines() const
{
    // The name the file will carry is written in the root line.
    QStringList out;
    const QString h = QString::number(Height1000);
    out << QStringLiteral("<svg width=\"1000\" height=\"") + h + QStringLiteral("\" viewBox=\"0 0 1000 ") +
               h + QStringLiteral("\" name=\"") + Name() +
               QStringLiteral(
                   "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
    out << QString::fromLatin1(kTitleLine);
    for (const auto& item : Items)
        out << item->SVGLine();
    out << QStringLiteral("</svg>");
    return out;
}

bool TAdvHeading::SaveToSVGFile(const QString& fn)
{
    if (fn.isEmpty())
        return false;
    // The root line names the heading after the file it is written to.
    const QString oldName = FileName;
    FileName = fn;
    const QStringList lines = SVGLines();
    FileName = oldName;
    HeadingEncoding used = HeadingEncoding::Cp1252;
    const QByteArray bytes =
        EncodeHeadingLines(lines, EncodingFromFile ? Encoding : HeadingEncoding::Cp1252, &used);
    QSaveFile file(fn);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        message(QStringLiteral("Save failed"), QStringLiteral("Could not save file"),
                QStringLiteral("File: ") + fn);
        return false;
    }
    Encoding = used;
    EncodingFromFile = true;

    const QString folder = HeadingFolderOf(QFileInfo(fn).absoluteFilePath());
    if (SameFolder(folder, HeadingFolder())) {
        Config().currentHeadingFile = fn;
    } else if (IsFixedDrivePath(fn)) {
        SetHeadingFolderAsk(fn);
        Config().currentHeadingFile = fn;
    } else {
        // A removable drive: offer a copy in the heading folder.
        const QString copy = HeadingFolder() + QFileInfo(fn).fileName();
        if (GetFileDateTime(fn) != GetFileDateTime(copy)) {
            TaskMessageArgs a;
            a.title = QStringLiteral("Heading saved to removable drive");
            a.text = QStringLiteral("Do you want to save a copy in your default page heading folder (") +
                     HeadingFolderNoDelim() + QStringLiteral(")?");
            a.footer = QStringLiteral("File: ") + fn;
            a.buttons = pbYes | pbNo;
            a.icon = PromptIcon::Question;
            if (Prompts().taskMessage(a) == mrYes) {
                if (!PathIsFree(BackupExistingFile(copy))) {
                    message(QStringLiteral("Save cancelled"), QStringLiteral("Could not create back"),
                            QStringLiteral("File: ") + fn);
                } else if (ShellFileCopy(fn, copy, QStringLiteral("Copying heading file"))) {
                    Config().currentHeadingFile = copy;
                } else {
                    message(QStringLiteral("Save failed"), QStringLiteral("Could not save file"),
                            QStringLiteral("File: ") + fn);
                }
            }
        }
    }
    FileName = fn;
    RegisterHeadingName(Name(), FileName);
    return true;
}

} // namespace vt
