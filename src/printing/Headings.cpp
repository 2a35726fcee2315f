#include "printing/Headings.h"

#include "core/Folders.h"
#include "core/UserPrompts.h"
#include "platform/Jpeg.h"
#include "platform/PngDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

namespace vt
{

namespace
{

struct HeadingState {
    std::map<QString, QString> names; // heading name -> file
    std::map<QString, QImage> images; // full path -> picture
    QString folder;                   // with a trailing "/"
    std::unique_ptr<TAdvHeading> current;
};

HeadingState& state()
{
    static HeadingState s;
    return s;
}

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    QString c = info.canonicalFilePath();
    if (c.isEmpty())
        c = QDir::cleanPath(info.absoluteFilePath());
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

void showMessage(const QString& title, const QString& text, const QString& footer, PromptButtons buttons)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    a.footer = footer;
    a.buttons = buttons;
    a.icon = PromptIcon::Warning;
    Prompts().taskMessage(a);
}

void formatError(const QString& what, const QString& path)
{
    showMessage(QStringLiteral("File format error"),
                QStringLiteral("This file does not appear to be a valid ") + what,
                QStringLiteral("File: ") + path, pbOk);
}

// GIF and BMP pictures through Qt's readers, within the same pixel cap as PNG.
QImage readQtImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kPngMaxSide || size.height() > kPngMaxSide ||
        static_cast<long long>(size.width()) * size.height() > kPngMaxPixels)
        return {};
    return reader.read();
}

const QImage* loadImage(const QString& path)
{
    HeadingState& s = state();
    if (auto it = s.images.find(path); it != s.images.end())
        return &it->second;
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    const QFileInfo info(path);
    if (path.isEmpty() || driveLetter.match(path).hasMatch() || !info.exists() || !info.isFile()) {
        showMessage(
            QStringLiteral("Heading image not found"),
            QStringLiteral("The image file below could not be found. Select Configuration, Page Heading "
                           "Designer and delete this image or update the file location"),
            path, pbClose);
        return nullptr;
    }
    const QString ext = QLatin1Char('.') + info.suffix();
    enum class Kind { Png, Jpeg, Gif, Bmp } kind;
    QString what;
    if (ext == QLatin1String(".png")) {
        kind = Kind::Png;
        what = QStringLiteral("PNG file");
    } else if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg")) {
        kind = Kind::Jpeg;
        what = QStringLiteral("JPEG");
    } else if (ext == QLatin1String(".gif")) {
        kind = Kind::Gif;
        what = QStringLiteral("GIF file");
    } else if (ext == QLatin1String(".bmp")) {
        kind = Kind::Bmp;
        what = QStringLiteral("BMP file");
    } else {
        return nullptr;
    }
    QByteArray bytes;
    if (!ReadLimitedFile(path, kHeadingFileMaxBytes, bytes)) {
        formatError(what, path);
        return nullptr;
    }
    bool signature = false;
    switch (kind) {
    case Kind::Png:
        signature = bytes.size() >= 8 && bytes.mid(1, 7) == QByteArray("PNG\r\n\x1A\n");
        break;
    case Kind::Jpeg:
        signature = bytes.startsWith("\xFF\xD8");
        break;
    case Kind::Gif:
        signature = bytes.startsWith("GIF");
        break;
    case Kind::Bmp:
        signature = bytes.startsWith("BM");
        break;
    }
    if (!signature) {
        formatError(what, path);
        return nullptr;
    }
    QImage picture;
    switch (kind) {
    case Kind::Png:
        picture = DecodePng(bytes);
        break;
    case Kind::Jpeg:
        picture = DecodeJpeg(bytes, nullptr, kPngMaxPixels);
        break;
    case Kind::Gif:
        picture = readQtImage(bytes, "GIF");
        break;
    case Kind::Bmp:
        picture = readQtImage(bytes, "BMP");
        break;
    }
    if (picture.isNull()) {
        formatError(what, path);
        return nullptr;
    }
    return &s.images.emplace(path, std::move(picture)).first->second;
}

} // namespace

void InitHeadings()
{
    HeadingState& s = state();
    s.names.clear();
    s.images.clear();
    s.folder.clear();
    const QString folder = HeadingsFolder();
    if (!folder.isEmpty())
        SetHeadingFolder(folder + QLatin1Char('/'));
}

bool InstallSampleHeading()
{
    const QString folder = HeadingFolderNoDelim();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(QString::fromLatin1(kSampleHeadingFile));
    if (!QFileInfo::exists(path)) {
        TAdvHeading sample;
        sample.ReadFromStringList(FillDefaultHeading());
        sample.FileName = path; // the root line carries the file's name
        const QByteArray bytes = EncodeHeadingLines(sample.SVGLines(), HeadingEncoding::Cp1252, nullptr);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
    }
    if (!QFileInfo(path).isFile())
        return false;
    RegisterHeadingName(QFileInfo(path).completeBaseName(), path);
    return true;
}

void FreeHeadings()
{
    HeadingState& s = state();
    s.current.reset();
    s.names.clear();
    s.images.clear();
    s.folder.clear();
}

void RegisterHeadingName(const QString& name, const QString& file)
{
    state().names[name] = file;
}

void ClearHeadingRegister()
{
    state().names.clear();
}

std::map<QString, QString> HeadingRegister()
{
    return state().names;
}

QStringList ListHeadingNames()
{
    QStringList names;
    for (const auto& [name, file] : state().names)
        names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    names.removeDuplicates();
    return names;
}

QString HeadingFolder()
{
    HeadingState& s = state();
    if (s.folder.isEmpty()) {
        const QString folder = HeadingsFolder();
        if (!folder.isEmpty())
            s.folder = HeadingFolderOf(folder + QLatin1Char('/'));
    }
    return s.folder;
}

QString HeadingFolderNoDelim()
{
    QString f = HeadingFolder();
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

QString HeadingFolderOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    QString folder = dot > slash ? QFileInfo(name).absolutePath() : name;
    if (!folder.isEmpty())
        folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool SameFolder(const QString& a, const QString& b)
{
    return canonical(a) == canonical(b);
}

void SetHeadingFolder(const QString& name)
{
    if (name.isEmpty())
        return;
    const QString folder = HeadingFolderOf(name);
    HeadingState& s = state();
    if (s.folder.isEmpty() || !SameFolder(folder, s.folder))
        s.folder = folder;
}

void SetHeadingFolderAsk(const QString& name)
{
    if (name.isEmpty())
        return;
    const QString folder = HeadingFolderOf(name);
    const QString old = HeadingFolder();
    if (SameFolder(folder, old))
        return;
    const QString home = canonical(QDir::homePath());
    const QString target = canonical(folder);
    if (target == home || target.startsWith(home + QLatin1Char('/'))) {
        SetHeadingFolder(folder);
        return;
    }
    TaskMessageArgs a;
    a.title = QStringLiteral("Change Page Heading Folder?");
    a.text = QStringLiteral("Change page heading folder to ") + folder;
    a.footer = QStringLiteral("Current: ") + old;
    a.buttons = pbYes | pbNo;
    a.icon = PromptIcon::Question;
    if (Prompts().taskMessage(a) == mrYes)
        SetHeadingFolder(folder);
}

TAdvHeading& GetCurrentHeading()
{
    HeadingState& s = state();
    if (!s.current) {
        s.current = std::make_unique<TAdvHeading>();
        s.current->ReadFromStringList(FillDefaultHeading());
    }
    return *s.current;
}

const QImage* GetHeadingImage(const QString& path)
{
    try {
        return loadImage(path);
    } catch (const std::exception&) {
        showMessage(QStringLiteral("Heading error"), QStringLiteral("Error fetching heading image"),
                    QStringLiteral("Source: ") + path, pbOk);
    }
    return nullptr;
}

const QImage* CachedHeadingImage(const QString& path)
{
    HeadingState& s = state();
    const auto it = s.images.find(path);
    return it == s.images.end() ? nullptr : &it->second;
}

} // namespace vt
