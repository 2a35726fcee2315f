#pragma once

// The project the main window opens at start-up, chosen when the window is first shown.

#include <QString>
#include <QStringList>

namespace vt
{

struct StartupProjectInputs {
    // The program's path followed by its parameters, as the program was started.
    QStringList arguments;
    // The reload setting and the project open when the previous run ended.
    bool reloadLastProject = false;
    QString reloadProject;
    // The project folder and the default project extension (without the dot).
    QString projectDir;
    QString defaultExtension;
};

// First match wins:
//  1. everything after the program's path, joined by blanks and trimmed, when that names an
//     existing file (a path with blanks passed unquoted);
//  2. else the last parameter that names an existing file;
//  3. else the reload project, only while the reload setting is on and the file still exists;
//  4. else projectDir + "DEFAULT." + the default extension, when that file exists;
//  5. else empty.
// Files named on the command line are returned as absolute paths.
QString ChooseStartupProject(const StartupProjectInputs& in);

// Rules 1 and 2 alone: the project named on the command line, as an absolute path; empty when no
// parameter names an existing file.
QString CommandLineProject(const StartupProjectInputs& in);
// The last parameter that names no existing file (a project the user asked for that is missing,
// a folder, ...), for the message that says why it was not opened; empty when there is none or a
// parameter names an existing file.
QString CommandLineProjectNotFound(const StartupProjectInputs& in);

} // namespace vt
