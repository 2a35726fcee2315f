#include "core/HelpViewer.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "core/MessageBoxes.h"
#include "core/SystemOpener.h"

#include <QDir>
#include <QFileInfo>

namespace vt
{

bool IsHtmlHelpFile(const QString& helpFile)
{
    const QFileInfo info(helpFile);
    if (helpFile.isEmpty() || !info.isFile())
        return false;
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

HelpPage HelpPageFor(const QString& helpFile, HelpCommand command, int context)
{
    if (!IsHtmlHelpFile(helpFile))
        return {false, helpFile};
    const QDir folder = QFileInfo(helpFile).absoluteDir();
    QString page;
    if (command == HelpCommand::Context && context > 0)
        page = folder.filePath(QString::number(context) + QStringLiteral(".htm"));
    else if (command == HelpCommand::Search)
        page = folder.filePath(QStringLiteral("search.htm"));
    if (!page.isEmpty() && QFileInfo(page).isFile())
        return {true, page};
    return {true, QFileInfo(helpFile).absoluteFilePath()};
}

namespace
{

bool openPage(const HelpPage& page)
{
    if (!page.found) {
        TaskMessage(QStringLiteral("Error"), QStringLiteral("Help file not found"),
                    QStringLiteral("File: ") + page.path, pbOk, PromptIcon::Error, 0, QString(), 0);
        return false;
    }
    const OpenResult r = OpenLocalDocument(page.path);
    if (r.opened())
        return true;
    TaskMessage(QStringLiteral("Help error"),
                QStringLiteral("The help page could not be opened: ") + r.reason,
                QStringLiteral("File: ") + page.path, pbOk, PromptIcon::Error, 0, QString(), 0);
    return false;
}

// A help file that is not where the settings say is looked for in the all-users data folder.
void findMovedHelpFile()
{
    QString& helpFile = Config().helpFile;
    if (helpFile.isEmpty() || QFileInfo(helpFile).isFile())
        return;
    const QString common = CommonDataFolder();
    if (common.isEmpty())
        return;
    const QString there = QDir(common).filePath(QFileInfo(helpFile).fileName());
    if (QFileInfo(there).isFile())
        helpFile = there;
}

} // namespace

bool ShowHelp(int context)
{
    return openPage(HelpPageFor(Config().helpFile, HelpCommand::Context, context));
}

bool ShowHelpContents()
{
    findMovedHelpFile();
    return openPage(HelpPageFor(Config().helpFile, HelpCommand::Contents));
}

bool ShowHelpSearch()
{
    findMovedHelpFile();
    return openPage(HelpPageFor(Config().helpFile, HelpCommand::Search));
}

} // namespace vt
