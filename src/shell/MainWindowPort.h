#pragma once

// What the headless message handlers need from the window side of the main window: the active
// child window, closing the editors, the main window's actions, and telling the window that the
// project's name or modified state changed so that it repaints its caption and status bar.
// Every method does nothing (or answers "none") by default; the Qt main window installs its own,
// tests use a recording fake.

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

namespace vt
{

class TBaseItem;

// Toolbar buttons that window-menu commands click, so that the button's action runs with its
// usual checks.
enum class ToolButton { Print, BMSFDiagram, LoadDiagram, ShowLoads, ShowSteel, SteelCheck };

class MainWindowPort
{
public:
    virtual ~MainWindowPort() = default;

    // --- active child window ---
    // True when the main window has at least one child window.
    virtual bool HasChildWindows() const { return false; }
    // The Tag (window number, possibly negative) of the active child window; 0 when there is none.
    virtual int ActiveWindowTag() const { return 0; }
    // When the active child is a report viewer showing a user text page (content vcUTP) whose
    // associated object is an item: that item. Otherwise null.
    virtual TBaseItem* ActiveUserTextItem() const { return nullptr; }
    // Marks the active child content-changed when it is a report viewer.
    virtual void MarkActiveViewerContentChanged() {}
    // True while the Edit action runs an item's editor (item show requests are ignored then).
    virtual bool EditRequested() const { return false; }

    // --- editors and windows ---
    // Closes every open item editor (beam, post, column, connection, steel check, text, end-plate
    // splice, flange-plate splice, in that order) and lets pending window messages run once.
    virtual void CloseEditors() {}
    // True when an editor is still open after CloseEditors: the user kept it open with its changes
    // (Cancel). Nothing may then remove or renumber items, or it would write into another item.
    virtual bool EditorKeptOpen() const { return false; }
    // Frees every child window whose Tag equals winNo in absolute value (winNo > 0).
    virtual void CloseWindowsWithTag(int winNo) {}
    // Posts wmPrjMgrUpdate on to the project manager when it exists (LParam 0).
    virtual void ForwardPrjMgrUpdate(int code) {}
    // The project manager's lines were made again (wmFillPrjMgrList): the status bar's line of
    // the active window's item follows them.
    virtual void PrjMgrLinesMade() {}

    // --- project state shown by the window ---
    // The project's modified flag changed: caption " *", status-bar hint, repaint.
    virtual void ProjectModifiedChanged(bool modified) {}
    // The project's file name changed: Save action, caption, application title, recent files.
    virtual void ProjectFileNameChanged(const QString& fileName) {}
    // Repaints the main window (an item's section was set from an editor).
    virtual void RepaintMainWindow() {}

    // --- actions of the main window ---
    virtual void RunFileNew() {}
    virtual void RunFileSave() {}
    // Opens a project file; an empty path asks with the open dialog.
    virtual void OpenProjectFile(const QString& path) {}
    // The recent-files list, newest first.
    virtual QStringList RecentFiles() const { return {}; }
    virtual void RunProjectDetails() {}
    // Runs the Project File Catalogue action from the catalogue's own "File mask" link.
    virtual void RunProjectFileCatalogue() {}
    // Runs the add-item action of a connection kind (EndPlate, FinPlate or WebCleat).
    virtual void RunAddItemAction(TItemTypes kind) {}
    // Runs the Edit action with the Edit toolbar button as sender.
    virtual void RunEditAction() {}
    // Runs the beam Splice action (it acts on the active item).
    virtual void RunSpliceAction() {}
    virtual void ClickToolButton(ToolButton button) {}
};

// A port that does nothing: the default until the main window installs its own.
MainWindowPort& NullMainWindowPort();

} // namespace vt
