/*
 * Chooses the project file to open at start-up by testing candidates on disk, from the command
 * line down to a default file. The choice and the not-found report share the same command line
 * search, so a project that was found there is not also reported missing.
 */
#include "shell/StartupProject.h"

#include <QDir>
#include <QFileInfo>

namespace vt
{

namespace
{

bool isExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString CommandLineProject(const StartupProjectInputs& in)
{
    const QStringList params = in.arguments.mid(1);

    const QString rest = params.join(QLatin1Char(' ')).trimmed();
    if (isExistingFile(rest))
        return absolute(rest);

    QString chosen;
    // The loop does not stop at a match, so a later existing file replaces an earlier one.
    for (const QString& p : params) {
        if (isExistingFile(p))
            chosen = absolute(p);
    }
    return chosen;
}

QString CommandLineProjectNotFound(const StartupProjectInputs& in)
{
    if (!CommandLineProject(in).isEmpty())
        return {};
    QString missing;
    // Parameters starting with a dash are not reported as missing, though the search above still
    // accepts one that names an existing file.
    for (const QString& p : in.arguments.mid(1))
        if (!p.trimmed().isEmpty() && !p.startsWith(QLatin1Char('-')))
            missing = absolute(p);
    return missing;
}

QString ChooseStartupProject(const StartupProjectInputs& in)
{
    if (const QString named = CommandLineProject(in); !named.isEmpty())
        return named;

    if (in.reloadLastProject && isExistingFile(in.reloadProject))
        return in.reloadProject;

    QString dir = in.projectDir;
    // An empty folder gets no slash, which would turn the relative name into one at the root.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    const QString defaultProject = dir + QStringLiteral("DEFAULT.") + in.defaultExtension;
    if (isExistingFile(defaultProject))
        return defaultProject;

    return {};
}

} // namespace vt
