#include "shell/ExeInfo.h"

#include "core/Folders.h"
#include "shell/DataHandlers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace vt
{

int FileVersionInt(const QString& fileVersion)
{
    if (fileVersion.isEmpty())
        return -1;
    QString joined;
    for (QString part : fileVersion.split(QLatin1Char('.'))) {
        if (part.size() < 2)
            part.prepend(QLatin1Char('0'));
        joined += part.left(2);
    }
    bool ok = false;
    const int value = joined.toInt(&ok);
    return ok ? value : 0;
}

TExeInfo::TExeInfo()
{
    CompanyName = QStringLiteral("Orvandell");
    FileDescription = QStringLiteral("Vantrose 7 structural design");
    FileVersion = QString::fromLatin1(kProgramReleaseText);
    ProductVersion = FileVersion;
    ProductName = QString::fromLatin1(kProgramTitle);
    const QFileInfo program(ProgramPath());
    InternalName = program.completeBaseName();
    OriginalFileName = program.fileName();
    Comments = QStringLiteral("Built ") + QString::fromLatin1(kProgramBuildDateText);
    if (program.exists())
        FileCreation = program.lastModified();
}

QString TExeInfo::GetOperatingSystem()
{
    const QString name = QSysInfo::prettyProductName().trimmed();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString TExeInfo::ComputerName()
{
    return QSysInfo::machineHostName();
}

QString TExeInfo::UserName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    if (name.isEmpty())
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
            name = QString::fromLocal8Bit(pw->pw_name);
    return name;
}

QString TExeInfo::Version()
{
    return QStringLiteral("1.6.0.1");
}

QString TExeInfo::MyDocumentsDir()
{
    const QString dir = SpecialFolderPath(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        throw std::runtime_error("Could not find MyDocuments folder location.");
    return dir;
}

QString TExeInfo::TempDir()
{
    return QDir::tempPath();
}

} // namespace vt
