#include "shell/ui/MainWin.h"

#include "core/Config.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "project/ProjectReader.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectSessionPrompts.h"

#include <QFileInfo>

#include <stdexcept>

namespace vt
{

// The first project of the run (start-up step 17), only once steel sections are loaded. A project
// named on the command line is what the user asked for: it opens whatever the "Start here"
// setting (the first run has it on, with no settings file yet). Without one the "Start here"
// dialog offers the choice while it is switched on; otherwise the reload file or the default
// project opens. A project that cannot be opened is named with the reason, and start-up goes on
// with an empty project so that the clock and autosave still run.
void MainWin::OpenFirstProject()
{
    if (!SectionsLoaded())
        return;
    const auto refuse = [](const QString& path, const QString& reason) {
        TaskMessageArgs args;
        args.title = QStringLiteral("Error");
        args.text = QStringLiteral("The project named on the command line cannot be opened: ") + reason;
        args.footer = QStringLiteral("File: ") + path;
        args.icon = PromptIcon::Error;
        Prompts().taskMessage(args);
    };
    bool refused = false;
    if (!commandLineProject_.isEmpty()) {
        startupProject_ = commandLineProject_;
        const QString problem = ProjectFileProblem(startupProject_);
        if (!problem.isEmpty()) {
            refuse(startupProject_, problem);
            refused = true;
        }
    } else if (!commandLineNotFound_.isEmpty()) {
        refuse(commandLineNotFound_, ProjectFileProblem(commandLineNotFound_));
    }

    if (commandLineProject_.isEmpty() && SettingFlag(cfgShowStartupDlg)) {
        startupProject_.clear();
        const QStringList recent = PortRef().RecentFiles();
        const QString newest = recent.isEmpty() ? QString() : recent.first();
        ShowStartHereDlg(!newest.isEmpty() && QFileInfo(newest).isFile() ? QFileInfo(newest).fileName()
                                                                         : QString());
        return;
    }
    if (refused || startupProject_.isEmpty() || !QFileInfo(startupProject_).isFile()) {
        startupProject_.clear();
        return;
    }
    try {
        Prompts().flashMessage(QStringLiteral("Reloading project file"), startupProject_, 0);
        OpenProjectFile(startupProject_);
    } catch (const std::exception& e) {
        TaskMessageArgs args;
        args.title = QStringLiteral("Error");
        args.text = QStringLiteral("Project reload error: ") + QString::fromUtf8(e.what());
        args.footer = QStringLiteral("File: ") + startupProject_;
        args.icon = PromptIcon::Error;
        Prompts().taskMessage(args);
        CloseProject();
    }
}

// The "Start here" choice is carried out by the main window's own messages, after the dialog has
// gone: open a saved project (the open dialog), start a new one, or reload the newest recent file.
void MainWin::ShowStartHereDlg(const QString& recentFile)
{
    switch (ProjectPrompts().ShowStartHereDialog(recentFile)) {
    case shOpenSaved:
        PostToMain(Msg::wmOpenProject, 0);
        break;
    case shNewProject:
        PostToMain(Msg::wmNewProject);
        break;
    case shReload:
        PostToMain(Msg::wmOpenProject, 1);
        break;
    default:
        break;
    }
}

} // namespace vt
