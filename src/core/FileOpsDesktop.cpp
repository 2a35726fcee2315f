#include "core/FileOpsDesktop.h"

#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace vt
{

namespace
{

const QString kPrefix = QStringLiteral("vantrose7-");

std::function<void(const QString&)>& notifier()
{
    static std::function<void(const QString&)> n;
    return n;
}

QString dataHome()
{
    return SpecialFolderPath(QStandardPaths::GenericDataLocation);
}

QString mimePackagePath(const QString& home, const QString& ext)
{
    return home + QStringLiteral("/mime/packages/") + kPrefix + ext.toLower() + QStringLiteral(".xml");
}

QString desktopEntryPath(const QString& home, const QString& ext)
{
    return home + QStringLiteral("/applications/") + kPrefix + ext.toLower() + QStringLiteral(".desktop");
}

QString xmlEscape(const QString& s)
{
    return s.toHtmlEscaped();
}

// A glob that matches the extension whatever its case ("vt7" -> "*.[vV][tT]7").
QString caseFreeGlob(const QString& ext)
{
    QString glob = QStringLiteral("*.");
    for (const QChar c : ext) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            glob += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            glob += c;
    }
    return glob;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions extra = {})
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return false;
    if (extra)
        QFile::setPermissions(path, QFile::permissions(path) | extra);
    return true;
}

void notifyChanged(const QString& home)
{
    if (notifier()) {
        notifier()(home);
        return;
    }
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty())
        QProcess::startDetached(mimeTool, {home + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {home + QStringLiteral("/applications")});
}

bool unregisterIn(const QString& home, const QString& ext)
{
    for (const QString& p : {mimePackagePath(home, ext), desktopEntryPath(home, ext)}) {
        if (QFileInfo::exists(p) && !QFile::remove(p))
            return false;
    }
    return true;
}

bool registerIn(const QString& home, const QString& ext, const QString& description)
{
    const QString type = ExtensionMimeType(ext);
    const QByteArray xml =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                        "  <mime-type type=\"") +
         type + QStringLiteral("\">\n    <comment>") + xmlEscape(description) +
         QStringLiteral("</comment>\n    <glob pattern=\"") + xmlEscape(caseFreeGlob(ext)) +
         QStringLiteral("\"/>\n  </mime-type>\n</mime-info>\n"))
            .toUtf8();
    const QString program = ProgramPath();
    const QByteArray entry =
        (QStringLiteral("[Desktop Entry]\nType=Application\nName=") + EscapeDesktopValue(description) +
         QStringLiteral("\nExec=") + DesktopExecLine(program) + QStringLiteral("\nIcon=") +
         EscapeDesktopValue(program) + QStringLiteral("\nMimeType=") + type +
         QStringLiteral(";\nNoDisplay=true\n"))
            .toUtf8();
    return writeAtomically(mimePackagePath(home, ext), xml) &&
           writeAtomically(desktopEntryPath(home, ext), entry);
}

} // namespace

QString DesktopExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    if (quote)
        out += QLatin1Char('"');
    for (const QChar c : argument) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        out += c;
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    if (quote)
        out += QLatin1Char('"');
    return out;
}

QString EscapeDesktopValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString DesktopExecLine(const QString& programPath)
{
    return EscapeDesktopValue(DesktopExecArgument(programPath)) + QStringLiteral(" %f");
}

bool IsValidExtension(const QString& extension)
{
    if (extension.isEmpty() || extension.size() > 32)
        return false;
    for (const QChar c : extension) {
        const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_') ||
                        c == QLatin1Char('-') || c == QLatin1Char('~');
        if (!ok)
            return false;
    }
    return true;
}

QString ExtensionMimeType(const QString& extension)
{
    return QStringLiteral("application/x-") + kPrefix + extension.toLower();
}

bool IsExtensionRegistered(const QString& extension)
{
    return IsValidExtension(extension) && QFileInfo::exists(mimePackagePath(dataHome(), extension));
}

bool UnregisterExtension(const QString& extension)
{
    if (!IsValidExtension(extension))
        return false;
    const QString home = dataHome();
    const bool ok = unregisterIn(home, extension);
    notifyChanged(home);
    return ok;
}

bool RegisterExtension(const QString& extension, const QString& description)
{
    const QString home = dataHome();
    if (!IsValidExtension(extension) || home.isEmpty())
        return false;
    const bool ok = registerIn(home, extension, description);
    notifyChanged(home);
    return ok;
}

RegisterExtensionsResult RegisterExtensions(const QString& list, const QString& description, bool force)
{
    RegisterExtensionsResult result;
    QString l = list;
    l.replace(QLatin1Char(';'), QLatin1Char(','));
    const QString home = dataHome();
    bool changed = false;
    for (const QString& item : l.split(QLatin1Char(','))) {
        const QString ext = item.trimmed();
        if (ext.isEmpty())
            break;
        if (!force && IsExtensionRegistered(ext))
            continue;
        changed = true;
        if (IsValidExtension(ext) && !home.isEmpty() && unregisterIn(home, ext) &&
            registerIn(home, ext, description))
            result.registered << ext;
        else
            result.failed << ext;
    }
    if (changed)
        notifyChanged(home);
    return result;
}

void SetFileTypesChangedNotifier(std::function<void(const QString&)> n)
{
    notifier() = std::move(n);
}

QString CreateDesktopShortcut(const QString& name, const QString& target, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString program = target.isEmpty() ? ProgramPath() : target;
    const QString desktop = SpecialFolderPath(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return fail(QStringLiteral("The desktop folder is not known"));
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return fail(QStringLiteral("Not a valid shortcut name: ") + name);
    const QString path = desktop + QLatin1Char('/') + name + QStringLiteral(".desktop");
    const QByteArray entry =
        (QStringLiteral("[Desktop Entry]\nType=Application\nName=") + EscapeDesktopValue(name) +
         QStringLiteral("\nExec=") + EscapeDesktopValue(DesktopExecArgument(program)) +
         QStringLiteral("\nPath=") + EscapeDesktopValue(QFileInfo(program).absolutePath()) +
         QStringLiteral("\nIcon=") + EscapeDesktopValue(program) + QStringLiteral("\nTerminal=false\n"))
            .toUtf8();
    // Desktops start only launchers marked executable.
    if (!writeAtomically(path, entry, QFileDevice::ExeOwner | QFileDevice::ExeUser))
        return fail(QStringLiteral("Could not write ") + path);
    if (error)
        error->clear();
    return path;
}

} // namespace vt
