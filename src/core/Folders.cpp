#include "core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace vt
{

namespace
{

const QString kGroupFolder = QStringLiteral("NWQ");
const QString kMakerFolder = QStringLiteral("Orvandell");

struct FolderCache {
    std::optional<QString> programFolder;
    std::optional<QString> commonAppData;
    std::optional<QString> commonData;
    std::optional<QString> userData;
    std::optional<QString> headings;
    std::optional<QString> defaultProject;
};

FolderCache& cache()
{
    static FolderCache c;
    return c;
}

QString clean(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString p = QDir::cleanPath(path);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool isDir(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool g_settingsReadOnly = false;

bool makeDir(const QString& path)
{
    return MakeSettingsFolder(path);
}

// The maker's folder under a root: "NWQ" when it exists, else "Orvandell", created. Empty on failure.
QString makerFolderUnder(const QString& root)
{
    const QString group = root + QLatin1Char('/') + kGroupFolder;
    if (isDir(group))
        return group;
    const QString maker = root + QLatin1Char('/') + kMakerFolder;
    return makeDir(maker) ? maker : QString();
}

QString systemDataRoot()
{
    const QString home = clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString d = clean(dir);
        if (!d.isEmpty() && d != home)
            return d;
    }
    return {};
}

} // namespace

QString ProgramFolder()
{
    auto& c = cache();
    if (!c.programFolder)
        c.programFolder = clean(QCoreApplication::applicationDirPath());
    return *c.programFolder;
}

void SetProgramFolder(const QString& folder)
{
    cache().programFolder = clean(folder);
}

QString ProgramPath()
{
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? ProgramFolder() : path;
}

QString SpecialFolderPath(QStandardPaths::StandardLocation location)
{
    return clean(QStandardPaths::writableLocation(location));
}

QString ResolveCommonAppDataPath(const QString& systemDataRoot, const QString& programFolder)
{
    const QString root = clean(systemDataRoot);
    if (root.isEmpty() || !makeDir(root))
        return programFolder;
    return root;
}

QString ResolveCommonDataFolder(const QString& commonAppDataPath, const QString& programFolder)
{
    const QString root = clean(commonAppDataPath);
    if (root.isEmpty())
        return programFolder;
    const QString folder = makerFolderUnder(root);
    return folder.isEmpty() ? programFolder : folder;
}

QString ResolveUserDataFolder(const QString& userDataRoot, const QString& programFolder)
{
    const QString root = clean(userDataRoot);
    if (root.isEmpty())
        return programFolder;
    return makerFolderUnder(root);
}

QString ResolveHeadingsFolder(const QString& commonDataFolder)
{
    if (commonDataFolder.isEmpty())
        return {};
    const QString folder = clean(commonDataFolder) + QStringLiteral("/Headings");
    return makeDir(folder) ? folder : QString();
}

QString ResolveDefaultProjectFolder(const QString& documentsRoot, const QString& programFolder)
{
    const QString docs = clean(documentsRoot);
    if (docs.isEmpty())
        return programFolder;
    const QString group = docs + QLatin1Char('/') +
                          (isDir(docs + QLatin1Char('/') + kGroupFolder) ? kGroupFolder : kMakerFolder);
    const QString older = group + QStringLiteral("/Vantrose 5");
    const QString folder = isDir(older) ? older : group + QStringLiteral("/Vantrose");
    return makeDir(folder) ? folder : programFolder;
}

QString CommonAppDataPath()
{
    auto& c = cache();
    if (!c.commonAppData)
        c.commonAppData = ResolveCommonAppDataPath(systemDataRoot(), ProgramFolder());
    return *c.commonAppData;
}

QString CommonDataFolder()
{
    auto& c = cache();
    if (!c.commonData) {
        // The program folder stands in when there is no application-data path at all.
        const QString app = CommonAppDataPath();
        c.commonData = app == ProgramFolder() ? app : ResolveCommonDataFolder(app, ProgramFolder());
    }
    return *c.commonData;
}

QString UserDataFolder()
{
    auto& c = cache();
    if (!c.userData || c.userData->isEmpty()) {
        const QString folder =
            ResolveUserDataFolder(SpecialFolderPath(QStandardPaths::GenericDataLocation), ProgramFolder());
        c.userData = folder;
    }
    return *c.userData;
}

QString HeadingsFolder()
{
    auto& c = cache();
    if (!c.headings)
        c.headings = ResolveHeadingsFolder(CommonDataFolder());
    return *c.headings;
}

QString DefaultProjectFolder()
{
    auto& c = cache();
    if (!c.defaultProject)
        c.defaultProject = ResolveDefaultProjectFolder(SpecialFolderPath(QStandardPaths::DocumentsLocation),
                                                       ProgramFolder());
    return *c.defaultProject;
}

void SetSettingsReadOnly(bool readOnly)
{
    g_settingsReadOnly = readOnly;
}

bool SettingsReadOnly()
{
    return g_settingsReadOnly;
}

bool MakeSettingsFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (isDir(path))
        return true;
    if (g_settingsReadOnly)
        return !QFileInfo::exists(path);
    return QDir().mkpath(path) && isDir(path);
}

void ResetFolderCache()
{
    auto& c = cache();
    const auto program = c.programFolder;
    c = FolderCache{};
    c.programFolder = program;
}

} // namespace vt
