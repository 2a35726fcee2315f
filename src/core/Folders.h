#pragma once

// The program's well-known folders, on the XDG folders of a Linux desktop:
//   all-users application data  -> the first system data folder of $XDG_DATA_DIRS (/usr/local/share)
//   per-user application data   -> $XDG_DATA_HOME (~/.local/share)
//   documents                   -> the XDG documents folder (~/Documents)
// Under the application-data folders the maker's group folder "NWQ" is used when it already exists,
// else "Orvandell" is created; under the documents folder the project folder is
// "NWQ/Vantrose 5" or "NWQ/Vantrose" when "NWQ" exists, else "Orvandell/Vantrose 5" or
// "Orvandell/Vantrose" ("Vantrose 5" only when that folder already exists).
// Folder functions never fail loudly: a folder that cannot be found or created falls back to the
// program folder (or to an empty text where noted). Paths use "/" and carry no trailing slash.

#include <QStandardPaths>
#include <QString>

namespace vt
{

// The folder of the running program file (set at start-up; the application's folder otherwise).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The running program file.
QString ProgramPath();

// The writable folder of a standard location; empty when the desktop reports none.
QString SpecialFolderPath(QStandardPaths::StandardLocation location);

// Cached for the run (computed on first use).
QString CommonAppDataPath();
QString CommonDataFolder();
// Empty while the folder cannot be created (tried again on the next call).
QString UserDataFolder();
// CommonDataFolder + "/Headings", created; empty when it cannot be created.
QString HeadingsFolder();
QString DefaultProjectFolder();
// Forgets the cached folders (the next call computes them again).
void ResetFolderCache();

// A run that only reads the settings (the report tool, which writes only what it is asked to):
// no folder is made and no settings or locator file is written while it is set. Each folder the
// settings would make is named as it stands, made or not, so that the settings read the same.
void SetSettingsReadOnly(bool readOnly);
bool SettingsReadOnly();
// Makes the folder and its parents, unless the settings are only read; true when the folder is
// one now (or, while the settings are only read, when nothing stands in its place).
bool MakeSettingsFolder(const QString& path);

// The rules behind the cached folders, on given roots (an empty root means "not known").
QString ResolveCommonAppDataPath(const QString& systemDataRoot, const QString& programFolder);
QString ResolveCommonDataFolder(const QString& commonAppDataPath, const QString& programFolder);
QString ResolveUserDataFolder(const QString& userDataRoot, const QString& programFolder);
QString ResolveHeadingsFolder(const QString& commonDataFolder);
QString ResolveDefaultProjectFolder(const QString& documentsRoot, const QString& programFolder);

} // namespace vt
