#pragma once

// What Configuration > User Setup does around the setup dialog, headless: the values kept before
// the dialog and the steps that act on what the dialog changed (page heading, standard-notes
// library, steel data file, settings files). A name counts as changed when the two paths differ
// after being made canonical (exact comparison: two names differing only in letter case are two
// files on Linux).
//
// No step ever moves or deletes a file the engineer named before: a new file name that does not
// exist yet receives a copy of the old file, and when the copy fails the old name is kept.

#include <QString>

#include <functional>

namespace vt
{

// True when two paths name the same file: canonical paths when both exist, else the cleaned
// absolute paths, compared exactly. Two empty names are the same.
bool SameSetupPath(const QString& a, const QString& b);

// The values the action keeps before the dialog is shown.
struct UserSetupSnapshot {
    QString headingFile;
    QString steelDataFile;
    QString notesFile;
    bool fullPathCaption = false;
    QString masterIniFile;
    QString userIniFile;
};
UserSetupSnapshot TakeUserSetupSnapshot();

// The steel catalogue as the action sees it (the main window's loader in the program).
struct SteelDataHooks {
    std::function<bool()> sectionsLoaded;
    // Loads the file now (may replace the path by the file actually read).
    std::function<void(QString& path)> load;
    // Enables the actions that need sections.
    std::function<void()> enableSectionActions;
};

// The page heading file changed: an existing new file is read; a new name that does not exist
// receives the current heading; an empty name takes the old name back. Then the heading folder
// follows the heading's file (asking first when it leaves the home folder).
void ApplyHeadingChange(const QString& oldFile);
// The standard-notes library path changed: an existing file is overwritten with the current
// library on Yes, or on No read as the library when it is one (else the old path is kept). A path
// that does not exist receives a copy of the old library file (or the library in memory when the
// old file is missing); when that fails the old path is kept.
void ApplyNotesLibraryChange(const QString& oldPath);
// The steel data file changed: an existing file is announced for the next start when sections are
// loaded, else read now. A name that does not exist receives a copy of the old file, which is
// never moved; when the copy fails it is reported and the old name kept.
void ApplySteelDataChange(const QString& oldPath, const SteelDataHooks& hooks);
// The settings files moved: a flash message names the old and new file of each.
void AnnounceSettingsFileMoves(const QString& oldMaster, const QString& oldUser);

} // namespace vt
