#pragma once

// The program on the desktop: file types of the current user and the desktop shortcut.
// A file type is registered as a shared-mime-info package ("$XDG_DATA_HOME/mime/packages/
// vantrose7-<ext>.xml", type "application/x-vantrose7-<ext>") and a desktop entry that opens
// such files with the program ("$XDG_DATA_HOME/applications/vantrose7-<ext>.desktop"); the
// desktop databases are then refreshed. Extensions are plain names (letters, digits, "_", "-",
// "~"); anything else is refused, so no name taken from a settings file can reach another path.

#include <QString>
#include <QStringList>

#include <functional>

namespace vt
{

// One argument of a desktop entry's Exec= line, quoted by the Desktop Entry rules: an argument
// holding a blank or a reserved character is enclosed in double quotes with ", `, $ and \ escaped
// by a backslash; "%" is doubled. The result is still to be written as a string value
// (EscapeDesktopValue).
QString DesktopExecArgument(const QString& argument);
// A string value of a desktop entry: "\" as "\\", line breaks as "\n", tab as "\t".
QString EscapeDesktopValue(const QString& value);
// The whole Exec= value that opens one file with the program.
QString DesktopExecLine(const QString& programPath);

bool IsValidExtension(const QString& extension);
// The mime type the program gives an extension.
QString ExtensionMimeType(const QString& extension);

// True when the file type of the extension is registered for the current user.
bool IsExtensionRegistered(const QString& extension);
// Removes the registration; true when nothing of it is left.
bool UnregisterExtension(const QString& extension);
// Registers the extension with a description, opened by the running program (ProgramPath).
bool RegisterExtension(const QString& extension, const QString& description);

struct RegisterExtensionsResult {
    QStringList registered; // re-registered or newly registered
    QStringList failed;
};
// list: extensions separated by "," (";" counts as ","), stopping at the first empty one. Each is
// registered when forced or not yet registered; an existing registration is removed first.
RegisterExtensionsResult RegisterExtensions(const QString& list, const QString& description, bool force);

// Runs after registration changes (default: refreshes the desktop's mime and application
// databases with update-mime-database and update-desktop-database when they are installed).
// Tests install a function of their own; an empty function restores the default.
void SetFileTypesChangedNotifier(std::function<void(const QString& dataHome)> notifier);

// Creates the desktop shortcut name + ".desktop" in the desktop folder that starts target (empty:
// the running program) in the target's folder. The path of the shortcut, or empty on failure
// with the reason in *error.
QString CreateDesktopShortcut(const QString& name, const QString& target = {}, QString* error = nullptr);

} // namespace vt
