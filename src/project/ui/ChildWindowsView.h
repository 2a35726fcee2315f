#pragma once

// What a child window of the main window's document area carries, and the view of those windows
// that item windows and printing use. A child keeps its window number (Tag) and what it shows
// (Content) as the properties "Tag" and "Content" unless it is a report viewer, which keeps its
// own; "ChildKind" names the kind of the other windows. The main window's child windows
// (shell/ui/ChildWindows) implement ChildWindowsView.

#include <QStringList>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace vt
{

class TBaseItem;

int ChildTag(const QMdiSubWindow* w);
void SetChildTag(QMdiSubWindow* w, int tag);
int ChildContent(const QMdiSubWindow* w);
void SetChildContent(QMdiSubWindow* w, int content);
bool IsReportViewer(const QMdiSubWindow* w);
bool IsEmbeddedDocWindow(const QMdiSubWindow* w);
bool IsChartWindow(const QMdiSubWindow* w);
// A connection, splice or column drawing window.
bool IsDrawingWindow(const QMdiSubWindow* w);
// The report lines of a report viewer (with their markup); empty for other windows.
QStringList ViewerLines(const QMdiSubWindow* w);
void ExpandViewer(QMdiSubWindow* w);
// Marks a report viewer content-changed and repaints it.
void RefreshViewer(QMdiSubWindow* w);

// The main window's child windows as printing and the item windows see them.
class ChildWindowsView
{
public:
    virtual ~ChildWindowsView() = default;

    virtual QMainWindow* Window() const = 0;
    virtual QMdiArea* Area() const = 0;
    virtual QMdiSubWindow* Active() const = 0;
    // The item whose window numbers hold the active child's Tag; null without children or items.
    virtual TBaseItem* ActiveItem() const = 0;
    // The last report viewer, connection drawing or embedded-document window whose Tag equals
    // winNo in absolute value; null for winNo 0 or none.
    virtual QMdiSubWindow* FindItemWindow(int winNo) const = 0;
    virtual void CloseViewers() = 0;
};

} // namespace vt
