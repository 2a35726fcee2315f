#pragma once

// What the drawing windows of the items (a connection's, a splice's, a column's section) have in
// common: a child of the main window's document area (property "ChildKind", "Tag" = the item's
// window number + 1, and "Content" for a window that shows report content), deleted when closed,
// whose client area paints the drawing at its own size and opens the window's pop-up menu. The
// window's "Drawing" menu (in the main window's menu bar while it is active) and its pop-up menu
// are made by each kind. A kind that keeps the item's drawing-window bounds opens at them (640 x
// 440 when none are kept), and each time it becomes the active window it is pulled onto the part
// of its monitor that the document area shows. Expand fills the work area.

#include "core/ui/TaggedSubWindows.h"

#include <QMdiSubWindow>

#include <optional>

class QMdiArea;
class QMenu;
class QPainter;

namespace vt
{

struct TItemRect;

namespace ui
{

class ItemDrawingWindow : public QMdiSubWindow, public RetaggedItemWindow
{
    Q_OBJECT
public:
    int Tag() const { return fTag; }
    // A maximised window is restored; the window then fills the work area from its top left corner.
    Q_INVOKABLE void Expand();

    QMenu* DrawingMenu() const { return fMenu; }
    QMenu* PopupMenu() const { return fPopup; }

protected:
    // A window of the kind (its "ChildKind") tagged `tag` that shows `content` (a TViewerContent;
    // none: no "Content" property), with its client area made; not yet in a document area.
    ItemDrawingWindow(const QString& kind, int tag, std::optional<int> content);

    // Paints the drawing on the client area, at the client's size.
    virtual void paintClient(QPainter& p) = 0;
    // Adds the window to the area (when there is one) and places it at the stored bounds, or gives
    // it 640 x 440 when the bounds are empty; from then on it is placed again whenever it becomes
    // active (bounds stored on another screen layout may lie off the monitor; a maximised window
    // keeps its bounds).
    void placeInArea(QMdiArea* area, const TItemRect& stored);

    void contextMenuEvent(QContextMenuEvent* e) override;

    QWidget* fClient = nullptr;
    int fTag = 0;
    QMenu* fMenu = nullptr;
    QMenu* fPopup = nullptr;

private:
    friend class DrawingClient;
};

} // namespace ui
} // namespace vt
