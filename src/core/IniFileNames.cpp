#include "core/IniFileNames.h"

#include "core/Folders.h"
#include "core/MessageBoxes.h"
#include "platform/IniLocator.h"
#include "platform/NWQIniFile.h"

#include <QDir>
#include <QFileInfo>

namespace vt
{

namespace
{

struct IniNames {
    QString master;
    QString user;
    QString masterBrand;
    QString userBrand;
    std::optional<bool> adminOverride;
};

IniNames& names()
{
    static IniNames n;
    return n;
}

QString brandName(const char* brand)
{
    return QString::fromLatin1(brand);
}

QString fileName()
{
    return QString::fromLatin1(kSettingsFileName);
}

// A data folder, or the program folder when none could be made.
QString folderOrProgram(const QString& folder)
{
    return folder.isEmpty() ? ProgramFolder() : folder;
}

QString inFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

bool makeFolderOf(const QString& path, QString* folder = nullptr)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (folder)
        *folder = dir;
    return MakeSettingsFolder(dir);
}

// The common search of both locators. rewriteBareName: a value without a folder is written back
// with the default path (machine-wide only).
QString findIniFile(LocatorScope scope, const char* valueName, const QString& dataFolder,
                    bool rewriteBareName, QString* brandOut)
{
    const QString folder = folderOrProgram(dataFolder);
    QString path = inFolder(folder, fileName());
    QString brand;
    bool found = false;
    bool rewrite = false;
    for (const char* b : {kBrandOrvandell, kBrandNWQ}) {
        const QString value = ReadLocatorValue(scope, brandName(b), QString::fromLatin1(valueName)).trimmed();
        if (value.isEmpty())
            continue;
        found = true;
        brand = brandName(b);
        if (value.contains(QLatin1Char('/'))) {
            if (makeFolderOf(value))
                path = value;
        } else {
            // A bare file name: the default file in the data folder, whatever the name.
            path = inFolder(folder, fileName());
            rewrite = rewriteBareName;
        }
        break;
    }
    if (!found && !QFileInfo::exists(path)) {
        MakeSettingsFolder(folder);
        path = inFolder(folder, fileName());
        rewrite = true;
    }
    if (rewrite && !SettingsReadOnly() && IsLocatorAdmin())
        WriteLocatorValue(scope, brandName(kBrandOrvandell), QString::fromLatin1(valueName), path);
    if (brandOut)
        *brandOut = brand;
    return path;
}

bool samePath(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

void copyOldValues(const QString& oldPath, const QString& newPath)
{
    if (samePath(oldPath, newPath))
        return;
    TNWQIniFile ini(newPath);
    ini.CopyIniValues(oldPath);
    const IniWriteStatus status = ini.UpdateFile();
    if (status != IniWriteStatus::Written && status != IniWriteStatus::Unchanged)
        WarningMsg(QStringLiteral("Settings could not be copied to ") + newPath + QStringLiteral("\r\n") +
                   ini.WriteError());
}

} // namespace

bool IsLocatorAdmin()
{
    if (names().adminOverride)
        return *names().adminOverride;
    return LocatorWritable(LocatorScope::Machine, brandName(kBrandOrvandell));
}

void SetLocatorAdminOverride(std::optional<bool> admin)
{
    names().adminOverride = admin;
}

QString FindMasterIniFile(QString* brand)
{
    return findIniFile(LocatorScope::Machine, kMasterLocatorValue, CommonDataFolder(), true, brand);
}

QString FindUserIniFile(QString* brand)
{
    return findIniFile(LocatorScope::User, kUserLocatorValue, UserDataFolder(), false, brand);
}

void InitIniFileNames()
{
    IniNames& n = names();
    n.master = FindMasterIniFile(&n.masterBrand);
    n.user = FindUserIniFile(&n.userBrand);
    if (samePath(n.master, n.user))
        n.user = n.master;
}

QString MasterIniFileName()
{
    return names().master;
}

QString UserIniFileName()
{
    return names().user;
}

bool SingleUserIniFile()
{
    return samePath(names().master, names().user);
}

QString MasterIniBrand()
{
    return names().masterBrand;
}

QString UserIniBrand()
{
    return names().userBrand;
}

void SetIniFileNames(const QString& master, const QString& user)
{
    names().master = master;
    names().user = user;
}

void ChangeMasterIniFile(const QString& newPath)
{
    IniNames& n = names();
    const QString oldPath = n.master;
    QString path = newPath.trimmed();
    if (path.isEmpty())
        path = FindMasterIniFile();
    else if (!path.contains(QLatin1Char('/')))
        path = inFolder(folderOrProgram(CommonDataFolder()), path);
    if (samePath(path, n.master))
        return;
    QString folder;
    if (!makeFolderOf(path, &folder)) {
        WarningMsg(QStringLiteral("Could not create directory ") + folder +
                   QStringLiteral("Master INI file name has not been changed"));
        return;
    }
    if (!IsLocatorAdmin()) {
        WarningMsg(QStringLiteral("Master INI file name could not be changed to ") + path +
                   QStringLiteral(": You need Administrator privileges to do this"));
        return;
    }
    const QString value = QString::fromLatin1(kMasterLocatorValue);
    if (WriteLocatorValue(LocatorScope::Machine, brandName(kBrandOrvandell), value, path))
        n.master = path;
    else
        WarningMsg(QStringLiteral("INI file name could not be changed to ") + path + QStringLiteral("\r\n") +
                   QStringLiteral(": You need Administrator privileges to do this"));
    if (LocatorExists(LocatorScope::Machine, brandName(kBrandNWQ)) &&
        !WriteLocatorValue(LocatorScope::Machine, brandName(kBrandNWQ), value, path))
        WarningMsg(QStringLiteral("INI file name could not be changed to ") + path +
                   QStringLiteral(": You need Administrator privileges to do this"));
    copyOldValues(oldPath, n.master);
}

void ChangeUserIniFile(const QString& newPath)
{
    IniNames& n = names();
    const QString oldPath = n.user;
    QString path = newPath.trimmed();
    if (path.isEmpty())
        path = FindUserIniFile();
    else if (!path.contains(QLatin1Char('/')))
        path = inFolder(folderOrProgram(UserDataFolder()), path);
    if (samePath(path, n.user))
        return;
    QString folder;
    if (!makeFolderOf(path, &folder)) {
        WarningMsg(QStringLiteral("Could not create directory ") + folder);
        return;
    }
    if (!IsLocatorAdmin()) {
        WarningMsg(QStringLiteral("User INI file name could not be changed to ") + path +
                   QStringLiteral("\r\n") + QStringLiteral("You need Administrator privileges to do this"));
        return;
    }
    const QString value = QString::fromLatin1(kUserLocatorValue);
    if (WriteLocatorValue(LocatorScope::User, brandName(kBrandOrvandell), value, path))
        n.user = path;
    else
        WarningMsg(QStringLiteral("User INI file name could not be changed to ") + path +
                   QStringLiteral(": You need Administrator privileges to do this"));
    if (LocatorExists(LocatorScope::User, brandName(kBrandNWQ)) &&
        !WriteLocatorValue(LocatorScope::User, brandName(kBrandNWQ), value, path))
        WarningMsg(QStringLiteral("User INI file name could not be changed to ") + path +
                   QStringLiteral(": You need Administrator privileges to do this"));
    copyOldValues(oldPath, n.user);
}

} // namespace vt
