#pragma once

// What opening, saving and closing a project needs from the rest of the program that is not the
// project itself: the main window's windows, menus and toolbar, the recent-files list, the user's
// initials, the steel sections and the default item data. Every method does the least by default
// (tests override what they watch); the Qt main window installs its own.

#include <QString>

namespace vt
{

class ProjectSessionHost
{
public:
    virtual ~ProjectSessionHost() = default;

    // --- program state ---
    virtual bool SectionsLoaded() const { return true; }
    virtual QString UserInitials() const;
    // The sibling program's project folder (the XML export's folder).
    virtual QString SiblingProjectDir() const;
    // True while an item editor is open.
    virtual bool EditorOpen() const { return false; }
    virtual bool IsMaximised() const { return false; }

    // --- recent files ---
    // Inserts at the top, removing any other copy; false when refused (an empty name).
    virtual bool HistoryInsert(const QString& path);
    // Removes the path; true when it was there.
    virtual bool HistoryDelete(const QString& path);
    virtual void RebuildReopenMenu() {}

    // --- windows, menus and toolbar ---
    virtual void SetToolbarEnabled(bool) {}
    virtual void SetSaveActionEnabled(bool) {}
    virtual void SetApplicationTitle(const QString&) {}
    virtual void SetConnectionToggleEnabled(bool) {}
    virtual void CloseEditors() {}
    // After CloseEditors: an item editor is still open, its question about unapplied changes
    // cancelled (or its changes refused): what was to follow (a save, opening, closing) stops.
    virtual bool EditorKeptOpen() const { return false; }
    virtual void CloseDiagramWindows() {}
    virtual void CloseItemWindows() {}
    virtual void CloseReportViewers() {}
    // Deactivates the objects of embedded-document windows (before the program closes).
    virtual void DeactivateEmbeddedObjects() {}
    virtual void SetCatalogueFileMask(const QString&) {}
    virtual void SetLastTileTime(int) {}
    virtual void PrjMgrRebuildList() {}
    virtual void PrjMgrRefreshDetailsHint() {}
    virtual void RefreshPrintProjectList() {}
    // After a project has been read: rebuild-reopen message, tile all, fit the status bar, reset
    // the progress bar, project-saved message, active-form handler.
    virtual void AfterProjectOpened() {}
    // After the project was closed: project-manager update message, active-form handler.
    virtual void AfterProjectClosed() {}
    // The one-second timer's handler.
    virtual void StopTimerHandler() {}
    virtual void StartTimerHandler() {}
    // The close is granted: hide the window, normal size, store the window settings and save the
    // configuration.
    virtual void PrepareToClose() {}

    // --- default data of new items ---
    // Default beam steel data and default column data back to their start values.
    virtual void ResetDefaultItemData() {}
};

// What the main window posts once a project has been read and every item refreshed: tile all,
// the progress bar reset, project saved, and the project manager's update (its list is rebuilt
// after the tiling, which holds project-manager updates back).
void PostProjectOpenedMessages();

} // namespace vt
