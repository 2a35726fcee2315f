#pragma once

// The main window's record of the open project: its file, whether it has unsaved changes, and
// the time of day from which the autosave interval counts. The message handlers and the main
// window share one instance; the window repaints its caption and status bar when told (through
// MainWindowPort) that the name or the modified state changed.

#include <QString>

namespace vt
{

class MainWindowPort;

struct ProjectSession {
    // Full path of the project file; empty when the project has no name.
    QString FileName;
    // The project has unsaved changes.
    bool Modified = false;
    // Fraction of a day (0..1) from which the autosave interval counts.
    double AutosaveRef = 0.0;
    // How many times the project has been marked changed (also while already marked): a step that
    // withdraws its own change can tell whether anything else changed the project meanwhile.
    unsigned ChangeMarks = 0;
};

// The current time of day as a fraction of a day, from the program's clock.
double TimeOfDayFraction();

// Marks the project changed or saved. Nothing happens when the state is already so. Becoming
// modified stores the time for autosave and, when autosave is on and the project has no file
// yet, tells the user that autosave is suspended. The port repaints caption and status bar.
void SetProjectModified(ProjectSession& session, MainWindowPort& port, bool modified);

// Sets the project's file name. Nothing happens when it is unchanged; a name beginning with "*"
// is stored without telling the window (a forced refresh at creation).
void SetProjectFileName(ProjectSession& session, MainWindowPort& port, const QString& name);

} // namespace vt
