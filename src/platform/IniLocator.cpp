#include "platform/IniLocator.h"

#include "platform/NWQIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vt
{

QString LocatorRoot(LocatorScope scope)
{
    const QString overrideDir = qEnvironmentVariable(kLocatorDirEnv);
    if (!overrideDir.isEmpty())
        return QDir(overrideDir).filePath(scope == LocatorScope::Machine ? QStringLiteral("machine")
                                                                          : QStringLiteral("user"));
    if (scope == LocatorScope::User) {
        const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!home.isEmpty() && QDir::isAbsolutePath(home))
            return home;
        return QDir::homePath() + QStringLiteral("/.config");
    }
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            return dir;
    return QStringLiteral("/etc/xdg");
}

QString LocatorFilePath(LocatorScope scope, const QString& brand)
{
    return LocatorRoot(scope) + QLatin1Char('/') + brand + QLatin1Char('/') +
           QString::fromLatin1(kLocatorFileName);
}

QString ReadLocatorValue(LocatorScope scope, const QString& brand, const QString& name)
{
    const QString path = LocatorFilePath(scope, brand);
    if (!QFileInfo(path).isFile())
        return {};
    return TNWQIniFile(path).ReadString(brand, name, QString());
}

bool LocatorExists(LocatorScope scope, const QString& brand)
{
    return QFileInfo(LocatorFilePath(scope, brand)).isFile();
}

bool WriteLocatorValue(LocatorScope scope, const QString& brand, const QString& name, const QString& value)
{
    const QString path = LocatorFilePath(scope, brand);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    TNWQIniFile ini(path);
    ini.SaveString(brand, name, value);
    const IniWriteStatus status = ini.UpdateFile();
    return status == IniWriteStatus::Written || status == IniWriteStatus::Unchanged;
}

bool LocatorWritable(LocatorScope scope, const QString& brand)
{
    const QFileInfo file(LocatorFilePath(scope, brand));
    if (file.exists())
        return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    QString dir = file.absolutePath();
    while (!dir.isEmpty()) {
        const QFileInfo fi(dir);
        if (fi.exists())
            return fi.isDir() && fi.isWritable();
        const QString parent = QFileInfo(dir).absolutePath();
        if (parent == dir)
            break;
        dir = parent;
    }
    return false;
}

} // namespace vt
