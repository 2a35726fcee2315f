#include "project/ui/ItemDrawingWindow.h"

#include "core/MainLink.h"
#include "core/ui/FormPlacement.h"
#include "project/BaseItem.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>

namespace vt::ui
{

// The client area: paints the drawing and opens the window's pop-up menu.
class DrawingClient : public QWidget
{
public:
    explicit DrawingClient(ItemDrawingWindow* form) : QWidget(form), fForm(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        fForm->paintClient(p);
    }
    void contextMenuEvent(QContextMenuEvent* e) override { fForm->fPopup->exec(e->globalPos()); }

private:
    ItemDrawingWindow* fForm;
};

ItemDrawingWindow::ItemDrawingWindow(const QString& kind, int tag, std::optional<int> content) : fTag(tag)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("ChildKind", kind);
    setProperty("Tag", fTag);
    if (content)
        setProperty("Content", *content);
    fClient = new DrawingClient(this);
    setWidget(fClient);
}

void ItemDrawingWindow::placeInArea(QMdiArea* area, const TItemRect& r)
{
    if (area)
        area->addSubWindow(this);
    if (r.right > r.left && r.bottom > r.top)
        PlaceWindow(this, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    else
        resize(640, 440);
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { PlaceWindow(this); });
}

void ItemDrawingWindow::Expand()
{
    if (isMaximized())
        showNormal();
    fClient->update();
    const QMdiArea* area = mdiArea();
    setGeometry(QRect(QPoint(0, 0), MainWorkAreaSize(area ? area->viewport()->size() : size())));
}

void ItemDrawingWindow::contextMenuEvent(QContextMenuEvent* e)
{
    fPopup->exec(e->globalPos());
}

} // namespace vt::ui
