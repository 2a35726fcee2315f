#include "core/SystemOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace vt {

namespace {

class DesktopOpener : public SystemOpener {
public:
    OpenStatus openAddress(const QString& address) override
    {
        if (!IsAllowedWebAddress(address))
            return OpenStatus::Refused;
        return QDesktopServices::openUrl(QUrl(address.trimmed())) ? OpenStatus::Opened : OpenStatus::Failed;
    }
    OpenStatus openDocument(const QString& path) override
    {
        if (!DocumentRefusal(path).isEmpty())
            return OpenStatus::Refused;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? OpenStatus::Opened : OpenStatus::Failed;
    }
    OpenStatus openFolder(const QString& folder) override
    {
        if (!QFileInfo(folder).isDir())
            return OpenStatus::Refused;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) ? OpenStatus::Opened
                                                                      : OpenStatus::Failed;
    }
};

DesktopOpener g_desktopOpener;
SystemOpener* g_opener = nullptr;

} // namespace

bool IsAllowedWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

namespace {

// Programs, libraries, scripts and launchers: never handed to the desktop.
bool IsProgramType(const QMimeType& type)
{
    static const char* const kRefused[] = {
        "application/x-executable", "application/x-sharedlib", "application/x-shellscript",
        "application/x-desktop", "application/x-ms-dos-executable", "application/x-msdownload",
        "application/vnd.microsoft.portable-executable", "application/x-msi", "application/x-ms-shortcut",
        "application/x-bat", "application/x-java-archive", "application/java-archive",
        "application/x-perl", "text/x-python", "text/x-python3", "application/x-ruby", "text/x-tcl",
        "application/javascript", "text/javascript", "application/x-php", "application/x-csh",
        "text/x-script", "application/x-appimage", "application/vnd.flatpak.ref",
        "application/x-object", "application/x-core", "application/x-sh",
        "application/vnd.debian.binary-package", "application/x-rpm", "application/x-executable-script"};
    if (!type.isValid())
        return false;
    QStringList names = type.allAncestors();
    names << type.name() << type.aliases();
    for (const QString& n : names) {
        for (const char* r : kRefused)
            if (n == QLatin1String(r))
                return true;
        if (n.startsWith(QLatin1String("text/x-")) && n.endsWith(QLatin1String("script")))
            return true;
    }
    return false;
}

bool IsDriveLetter(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() &&
           (path.size() == 2 || path.at(2) == QLatin1Char('\\') || path.at(2) == QLatin1Char('/'));
}

} // namespace

QString DocumentRefusal(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || IsDriveLetter(path) || !info.exists() || !info.isFile())
        return QStringLiteral("no such file");
    const QString refused = QString::fromLatin1(kRefusedDocumentText);
    if (info.permissions() & (QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther))
        return refused;
    // Our own check first, so that a desktop without a MIME database refuses them as well.
    static const char* const kProgramSuffixes[] = {
        "sh",  "bash", "csh", "ksh", "zsh", "fish", "desktop", "exe", "com",      "bat", "cmd", "msi",
        "scr", "pif",  "cpl", "lnk", "vbs", "vbe",  "js",      "jse", "wsf",      "ps1", "py",  "pyw",
        "pl",  "rb",   "php", "tcl", "jar", "run",  "bin",     "so",  "appimage", "deb", "rpm", "out"};
    const QString suffix = info.suffix().toLower();
    for (const char* s : kProgramSuffixes)
        if (suffix == QLatin1String(s))
            return refused;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(64);
        if (head.startsWith("\x7f" "ELF") || head.startsWith("#!") || head.startsWith("MZ") ||
            head.trimmed().startsWith("[Desktop Entry]"))
            return refused;
    }
    const QMimeDatabase db;
    if (IsProgramType(db.mimeTypeForFile(info, QMimeDatabase::MatchExtension)) ||
        IsProgramType(db.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return refused;
    return {};
}

OpenResult OpenWebAddress(const QString& address)
{
    if (!IsAllowedWebAddress(address))
        return {OpenStatus::Refused, QString::fromLatin1(kRefusedAddressText)};
    const OpenStatus status = Opener().openAddress(address.trimmed());
    switch (status) {
    case OpenStatus::Opened:
        return {status, {}};
    case OpenStatus::Refused:
        return {status, QString::fromLatin1(kRefusedAddressText)};
    case OpenStatus::Failed:
        break;
    }
    return {OpenStatus::Failed, QString::fromLatin1(kDesktopFailedText)};
}

OpenResult OpenLocalDocument(const QString& path)
{
    const QString refusal = DocumentRefusal(path);
    if (!refusal.isEmpty())
        return {OpenStatus::Refused, refusal};
    const OpenStatus status = Opener().openDocument(path);
    switch (status) {
    case OpenStatus::Opened:
        return {status, {}};
    case OpenStatus::Refused:
        return {status, QString::fromLatin1(kRefusedDocumentText)};
    case OpenStatus::Failed:
        break;
    }
    return {OpenStatus::Failed, QString::fromLatin1(kDesktopFailedText)};
}

OpenResult OpenFolderInFileManager(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {OpenStatus::Refused, QStringLiteral("no such folder")};
    const OpenStatus status = Opener().openFolder(folder);
    if (status == OpenStatus::Opened)
        return {status, {}};
    return {status, status == OpenStatus::Refused ? QStringLiteral("no such folder")
                                                  : QString::fromLatin1(kDesktopFailedText)};
}

SystemOpener& Opener() { return g_opener ? *g_opener : g_desktopOpener; }

void SetOpener(SystemOpener* opener) { g_opener = opener; }

} // namespace vt
