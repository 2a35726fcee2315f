#pragma once

// The main window's child windows: each carries its window number (Tag) and what it shows
// (content); the active one names the active item. Closing groups of windows, arranging them
// (Tile, Cascade, Tile All), stepping through them, the splitter beside the project manager and
// the work-area sizes that windows place themselves by.
//
// Window numbers are compared by absolute value (a negative Tag still names its item's window);
// where several windows match, the last in creation order is taken.

#include "project/ui/ChildWindowsView.h"
#include "shell/Tiling.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QSplitter;
class QWidget;

namespace vt
{

class ProjectManagerView;
class TBaseItem;
class TItemList;

// The program's project (GetItemList), reachable without the item list's header.
TItemList& ProgramItems();

class ChildWindows : public ChildWindowsView
{
public:
    ChildWindows(QMainWindow* win, QMdiArea* area, QSplitter* splitter, QWidget* panel, TItemList& items);
    ~ChildWindows() override;

    QMainWindow* Window() const override { return win_; }
    QMdiArea* Area() const override { return area_; }
    QSplitter* Splitter() const { return splitter_; }
    QWidget* Panel() const { return panel_; }
    TItemList& Items() const { return items_; }

    // Child windows in creation order.
    QList<QMdiSubWindow*> Children() const;
    bool HasChildren() const;
    QMdiSubWindow* Active() const override;
    int ActiveTag() const;
    // The active child's content; vcUnknown without one.
    int ActiveContent() const;
    // The item whose window numbers hold the active child's Tag; null without children or items.
    TBaseItem* ActiveItem() const override;

    // wmFindItemWindow: the last report viewer, connection drawing or embedded-document window
    // whose Tag equals winNo in absolute value; null for winNo 0 or none.
    QMdiSubWindow* FindItemWindow(int winNo) const override;
    // Frees every child whose Tag equals winNo in absolute value (winNo > 0), last to first; a
    // report viewer of an item in normal state first stores its bounds as the item's window
    // rectangle; each window gets Tag 0 before it goes. True when one was closed.
    bool CloseWindowsWithTag(int winNo);
    void CloseActive();
    // Every child, last to first (embedded-document windows first through their items).
    void CloseAll();
    void CloseViewers() override;
    void CloseChartWindows();
    void Tile();
    void Cascade();
    // Activates the next (or previous) child window in the area's order.
    void StepWindow(bool next);
    // Stores a report viewer's bounds as its item's window rectangle when it is in normal state.
    void StoreViewerRect(QMdiSubWindow* w) const;

    // Expanding the active report viewer or embedded-document window.
    void ExpandActive();
    void ExpandActiveWhenLocked();
    void RestoreActiveChild();

    // Work area beside the project manager: width = client width - splitter's left edge - 8;
    // height = client height - status-bar height - toolbar height - 5.
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;
    int WorkAreaCentreX() const;

    // The splitter's moved handler: a pane 100 pixels wide or less hides the project manager and
    // leaves a 3-pixel strip; a wider one stores the width and shows the pane.
    void SplitterMoved();
    // The project manager's panel at its width (cfgPrjMgrDockWidth), or, while that is the start
    // value, as wide as its item lines need; the windows beside it narrowed to the room left.
    void ApplyPrjMgrWidth();

    // Tile All for cfgTileCount windows a press (the clamped count is stored).
    void TileAll();
    TileState& TileStateRef() { return tile_; }

    // The project manager; a view that does nothing until one is installed.
    ProjectManagerView& PrjMgr() const;
    void SetPrjMgr(std::unique_ptr<ProjectManagerView> view);

    // The active-form change: update the toolbar, follow the newly active item in the project
    // manager, let an open editor follow it.
    void ActiveFormChange();
    void SetToolbarUpdater(std::function<void()> fn) { updateToolbar_ = std::move(fn); }
    // Tile All gives the autosave bar the style's hot-button colour through this.
    void SetTileColourHook(std::function<void()> fn) { tileColour_ = std::move(fn); }
    int LastActiveTag() const { return lastActiveTag_; }

    // Closes every open editor in the fixed order, then lets pending messages run once.
    void CloseEditors();

private:
    void freeWindow(QMdiSubWindow* w);

    QMainWindow* win_;
    QMdiArea* area_;
    QSplitter* splitter_;
    QWidget* panel_;
    TItemList& items_;
    std::unique_ptr<ProjectManagerView> prjMgr_;
    std::function<void()> updateToolbar_;
    std::function<void()> tileColour_;
    TileState tile_;
    int lastActiveTag_ = 0;
};

// After the project-manager pane widened: when the item windows reach past the area's right edge,
// every placed window is narrowed and moved in proportion so that the whole layout fits the width
// (tiled windows stay tiled). Minimised, maximised and hidden windows are left alone.
void FitWindowsToArea(QMdiArea* area);

// The project summary in its report window (number 18), reused when it is open; shrunk to its text
// and brought to the front.
void ShowSummaryWindow(ChildWindows& cw, const QStringList& lines);
// The summary window, when open, takes the project's summary lines afresh (an item changed,
// added, moved or deleted), where it stands: it is neither raised nor moved. False when none is
// open.
bool RefreshSummaryWindow(ChildWindows& cw, TItemList& items);
// Report text one step larger (+1) or smaller (-1); every report window repaints.
void ChangeReportTextSize(ChildWindows& cw, int step);

} // namespace vt
