#include "shell/ProjectSession.h"

#include "core/Clock.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "shell/MainWindowPort.h"

namespace vt
{

double TimeOfDayFraction()
{
    return CurrentClock().now().time().msecsSinceStartOfDay() / (24.0 * 60.0 * 60.0 * 1000.0);
}

void SetProjectModified(ProjectSession& session, MainWindowPort& port, bool modified)
{
    if (modified)
        ++session.ChangeMarks;
    if (session.Modified == modified)
        return;
    session.Modified = modified;
    if (modified) {
        session.AutosaveRef = TimeOfDayFraction();
        if (SettingInt(cfgAutoSaveMinutes) > 0 && session.FileName.isEmpty()) {
            TaskMessageArgs args;
            args.title = QStringLiteral("Autosave is currently suspended");
            args.text = QStringLiteral("It will restart once you've saved your project\r\n"
                                       "using the File, Save As option");
            args.icon = PromptIcon::Information;
            Prompts().taskMessage(args);
        }
    }
    port.ProjectModifiedChanged(modified);
}

void SetProjectFileName(ProjectSession& session, MainWindowPort& port, const QString& name)
{
    if (session.FileName == name)
        return;
    session.FileName = name;
    if (name.startsWith(QLatin1Char('*')))
        return;
    port.ProjectFileNameChanged(name);
}

} // namespace vt
