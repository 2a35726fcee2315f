#include "core/ui/FormPlacement.h"

#include "core/ui/ItemEditors.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt::ui
{

QRect FitFormToMonitor(const FormFit& fit)
{
    QRect r = fit.form;
    const QRect& mon = fit.monitor;
    const QRect& work = fit.workArea;
    if (fit.sizeable && !fit.maximised) {
        if (r.width() > work.width())
            r.setWidth(work.width() - 10);
        if (r.height() > work.height())
            r.setHeight(work.height() - 20);
    }
    if (fit.maximised)
        return r;

    const int w = r.width();
    const int h = r.height();
    if (r.left() < mon.left() || r.left() + w > mon.left() + mon.width()) {
        int left;
        if (fit.isMain || !fit.mainForm || w >= mon.width())
            left = mon.left() + (mon.width() - w) / 2;
        else
            left = fit.mainForm->left() + (fit.mainForm->width() - w) / 2;
        if (left < mon.left())
            left = mon.left() + 10;
        r.moveLeft(left);
    }
    if (r.top() - mon.top() <= 9 || r.top() + h > work.top() + work.height()) {
        int top = fit.isMain ? mon.top() + (mon.height() - h) / 2 : mon.top() + (work.height() - h) / 2;
        if (top < mon.top())
            top = mon.top() + 10;
        r.moveTop(top);
    }
    return r;
}

int NearestMonitor(const QList<QRect>& monitors, const QPoint& point)
{
    int best = -1;
    double bestDist = std::numeric_limits<double>::max();
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i];
        if (m.contains(point))
            return i;
        const int dx =
            point.x() < m.left() ? m.left() - point.x() : (point.x() > m.right() ? point.x() - m.right() : 0);
        const int dy =
            point.y() < m.top() ? m.top() - point.y() : (point.y() > m.bottom() ? point.y() - m.bottom() : 0);
        const double d = std::hypot(dx, dy);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

namespace
{
QScreen* screenNear(const QPoint& p)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> rects;
    for (QScreen* s : screens)
        rects << s->geometry();
    const int i = NearestMonitor(rects, p);
    return i < 0 ? QGuiApplication::primaryScreen() : screens[i];
}
} // namespace

QRect PlaceInside(const QRect& window, const QRect& fitted, const QRect& area, const QSize& least,
                  Qt::WindowStates state)
{
    if ((state & (Qt::WindowMaximized | Qt::WindowMinimized)) || area.isEmpty() || area.contains(window))
        return window;
    QRect r = fitted;
    r.setSize(r.size().expandedTo(least));
    // Back inside from the edge it reaches past; against the first edge when larger than the area.
    const auto pull = [](int pos, int length, int first, int span) {
        return length >= span ? first : std::clamp(pos, first, first + span - length);
    };
    r.moveLeft(pull(r.left(), r.width(), area.left(), area.width()));
    r.moveTop(pull(r.top(), r.height(), area.top(), area.height()));
    return r;
}

QWidget* ProgramMainWindow()
{
    QWidget* hidden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(w))
            continue;
        if (w->isVisible())
            return w;
        if (!hidden)
            hidden = w;
    }
    return hidden;
}

namespace
{

// An editor page that scrolls: it asks for the page's own least size while the screen has room
// for it; placed on a lower screen, its least height is lowered (not below `least_`) and the
// page scrolls instead.
class PageScrollArea : public QScrollArea
{
public:
    PageScrollArea(QWidget* page, int leastHeight) : QScrollArea(page->parentWidget()), least_(leastHeight)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(page);
        setObjectName(page->objectName().isEmpty() ? QString()
                                                   : page->objectName() + QStringLiteral("Scroll"));
    }
    // The page's own size, not the scroll area's capped hint.
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint())
                        : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return {pageLeast().width() + bar, std::min(pageLeast().height(), cap_)};
    }
    // Gives up `excess` pixels of its least height, down to its own least.
    void Lower(int excess)
    {
        const int now = std::min(pageLeast().height(), cap_);
        cap_ = std::max(least_, now - excess);
        updateGeometry();
    }

private:
    QSize pageLeast() const { return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()); }

    int least_;
    int cap_ = std::numeric_limits<int>::max();
};

} // namespace

namespace
{

// The main window's toolbar on the screen (global), empty when it is not shown.
QRect MainToolbarRect(const QWidget* main)
{
    const QToolBar* t = main ? main->findChild<QToolBar*>() : nullptr;
    return t && t->isVisible() ? QRect(t->mapToGlobal(QPoint(0, 0)), t->size()) : QRect();
}

// Puts the form's frame (now `frame`) at `to`: its client area moves as far as the frame and
// takes `to`'s size less the border. Moved by its client area, a form whose frame is not known
// yet (it is being shown) goes where its frame will be put, not one frame margin beside it.
void MoveFrameTo(QWidget* form, const QRect& frame, const QRect& to, const QSize& border)
{
    form->setGeometry(
        QRect(form->geometry().topLeft() + (to.topLeft() - frame.topLeft()), to.size() - border));
}

// The form's least client height: its own, or its layout's.
int LeastHeight(const QWidget* form)
{
    return std::max(form->minimumHeight(), form->layout() ? form->layout()->totalMinimumSize().height() : 0);
}

// A form whose pages scroll and whose least client height is more than `room` lowers its pages'
// least height by the excess (each page not below its own least).
void LowerScrollingPages(QWidget* form, int room)
{
    const int least = LeastHeight(form);
    if (least <= room)
        return;
    bool lowered = false;
    for (QScrollArea* a : form->findChildren<QScrollArea*>())
        if (auto* page = dynamic_cast<PageScrollArea*>(a)) {
            page->Lower(least - room);
            lowered = true;
            // The layouts between the page and the form keep the sizes they had (a page control
            // holding the page): they take its new least size.
            for (QWidget* w = page->parentWidget(); w && w != form; w = w->parentWidget())
                w->updateGeometry();
        }
    if (lowered && form->layout()) {
        form->layout()->invalidate();
        form->layout()->activate();
    }
}

void placeForm(QWidget* form, const QWidget* mainWindow)
{
    if (QLayout* layout = form->layout())
        layout->activate();
    const QRect frame = form->frameGeometry();
    QScreen* screen = screenNear(QPoint(frame.left() + frame.width() + 2, frame.top() + frame.height() + 2));
    if (!screen)
        return;
    const QWidget* main = mainWindow ? mainWindow : ProgramMainWindow();
    FormFit fit;
    fit.form = frame;
    fit.maximised = form->isMaximized();
    fit.sizeable = form->minimumSize() != form->maximumSize();
    fit.isMain = main == form;
    if (main && main != form && main->isVisible())
        fit.mainForm = main->frameGeometry();
    fit.monitor = screen->geometry();
    fit.workArea = screen->availableGeometry();
    // The frame adds its borders to the client size.
    const QSize border = frame.size() - form->size();
    // A form too tall for the work area (the fitting rule leaves 20 pixels) whose pages scroll
    // lowers them to the room there is; an item editor to the room below the main window's
    // toolbar, which it leaves in reach (KeepMainControlsReachable).
    if (!fit.maximised) {
        int room = fit.workArea.height() - 20 - border.height();
        if (const QRect toolbar = MainToolbarRect(main);
            dynamic_cast<ItemEditor*>(form) && !toolbar.isEmpty())
            room = std::min(room, fit.workArea.bottom() - toolbar.bottom() - border.height());
        LowerScrollingPages(form, room);
    }
    const QRect placed = PlaceInside(frame, FitFormToMonitor(fit), fit.workArea, form->minimumSize() + border,
                                     form->windowState());
    if (placed == frame)
        return;
    MoveFrameTo(form, frame, placed, border);
}

} // namespace

void PlaceWindow(QWidget* window, const std::optional<QRect>& bounds, const QWidget* mainWindow)
{
    if (!window)
        return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(window); child && child->mdiArea()) {
        if (bounds)
            child->setGeometry(*bounds);
        FitChildToMonitor(child);
        return;
    }
    if (!window->isWindow())
        return;
    if (bounds) {
        window->move(bounds->topLeft());
        window->resize(bounds->size());
    }
    placeForm(window, mainWindow);
    // An item editor, wherever it is placed from (opened, kept, a page that changes its size),
    // leaves the main window's toolbar and project manager in reach.
    if (dynamic_cast<ItemEditor*>(window))
        KeepMainControlsReachable(window);
}

QPoint KeptPlace(const QWidget* form)
{
    return form ? form->geometry().topLeft() : QPoint();
}

void PlaceWindowAtKept(QWidget* form, const QRect& kept, const QWidget* mainWindow)
{
    if (!form)
        return;
    // The client area's own corner: the same place whether or not the frame is known yet.
    form->setGeometry(kept);
    PlaceWindow(form, std::nullopt, mainWindow);
}

QRect ClearOfToolbarAndProjectManager(const QRect& frame, const QRect& workArea, const QRect& toolbar,
                                      const QRect& prjMgr, const QSize& least)
{
    QRect r = frame;
    if (!toolbar.isEmpty() && r.intersects(toolbar)) {
        r.moveTop(toolbar.bottom() + 1);
        if (r.bottom() > workArea.bottom()) {
            r.setBottom(workArea.bottom());
            if (r.height() < least.height()) {
                r.setHeight(least.height());
                r.moveBottom(workArea.bottom());
            }
        }
    }
    if (!prjMgr.isEmpty() && r.intersects(prjMgr)) {
        r.moveLeft(prjMgr.right() + 1);
        if (r.right() > workArea.right()) {
            r.setRight(workArea.right());
            if (r.width() < least.width()) {
                r.setWidth(least.width());
                r.moveRight(workArea.right());
            }
        }
    }
    return r;
}

void KeepMainControlsReachable(QWidget* editor)
{
    if (!editor || !editor->isWindow() ||
        (editor->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    const QWidget* main = ProgramMainWindow();
    if (!main || main == editor || !main->isVisible())
        return;
    const auto globalRect = [](const QWidget* w) {
        return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect toolbar = MainToolbarRect(main);
    const QRect prjMgr = globalRect(main->findChild<QWidget*>(QStringLiteral("pnPrjMgr")));
    const QScreen* screen = FormMonitor(editor);
    if (!screen)
        return;
    QRect frame = editor->frameGeometry();
    // Before the window manager has framed the editor (as it opens) its frame is not known: on a
    // platform that draws title bars, the title bar it is about to get is counted, so that the
    // title bar does not land over the toolbar once it is drawn.
    if (frame == editor->geometry() &&
        !QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
        !QGuiApplication::platformName().startsWith(QLatin1String("minimal")))
        frame.setTop(frame.top() - editor->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, editor));
    const QSize border = frame.size() - editor->size();
    const QRect work = screen->availableGeometry();
    // An editor that goes below the toolbar and is taller than the room there lowers its
    // scrolling pages to that room.
    if (!toolbar.isEmpty() && frame.intersects(toolbar))
        LowerScrollingPages(editor, work.bottom() - toolbar.bottom() - border.height());
    const QSize least = editor->minimumSizeHint().expandedTo(editor->minimumSize()) + border;
    const QRect to = ClearOfToolbarAndProjectManager(frame, work, toolbar, prjMgr, least);
    if (to == frame)
        return;
    MoveFrameTo(editor, frame, to, border);
}

QRect FitChildToVisibleArea(const QRect& child, Qt::WindowStates state, const QRect& visible)
{
    if ((state & (Qt::WindowMaximized | Qt::WindowMinimized)) || visible.isEmpty())
        return child;
    QRect r = child;
    if (r.width() > visible.width())
        r.setWidth(std::max(1, visible.width() - 10));
    if (r.height() > visible.height())
        r.setHeight(std::max(1, visible.height() - 20));
    if (r.left() < visible.left() || r.right() > visible.right())
        r.moveLeft(visible.left() + (visible.width() - r.width()) / 2);
    if (r.top() < visible.top() || r.bottom() > visible.bottom())
        r.moveTop(visible.top() + (visible.height() - r.height()) / 2);
    return r;
}

void FitChildToMonitor(QMdiSubWindow* child, const std::optional<QRect>& workArea)
{
    QMdiArea* area = child ? child->mdiArea() : nullptr;
    // A hidden document area has no place on the screen yet: its children are placed when shown.
    if (!area || !area->isVisible())
        return;
    const QWidget* port = area->viewport();
    const QPoint origin = port->mapToGlobal(QPoint(0, 0));
    QRect work;
    if (workArea) {
        work = *workArea;
    } else {
        const QRect g = child->geometry();
        QScreen* screen = screenNear(port->mapToGlobal(g.center()));
        if (!screen)
            return;
        work = screen->availableGeometry();
    }
    // The part of the work area the document area shows, in the area's coordinates.
    const QRect visible = work.intersected(QRect(origin, port->size())).translated(-origin);
    const QRect g = child->geometry();
    const QRect placed = PlaceInside(g, FitChildToVisibleArea(g, child->windowState(), visible), visible,
                                     child->minimumSize(), child->windowState());
    if (placed != g)
        child->setGeometry(placed);
}

QScreen* FormMonitor(const QWidget* form)
{
    if (!form)
        return QGuiApplication::primaryScreen();
    const QRect f = form->frameGeometry();
    return screenNear(QPoint(f.left() + f.width() / 2, f.top() + f.height() / 2));
}

int FormMonitorIndex(const QWidget* form)
{
    const int i = static_cast<int>(QGuiApplication::screens().indexOf(FormMonitor(form)));
    return i < 0 ? 0 : i;
}

int FullScreenHeight()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : 0;
}

namespace
{

class PlacementFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (qobject_cast<QMdiSubWindow*>(w)) {
            PlaceWindow(w);
            return false;
        }
        // The main window places itself (from its stored bounds at the start, again on another
        // monitor).
        if (!w->isWindow() || qobject_cast<QMainWindow*>(w))
            return false;
        switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
        case Qt::SubWindow:
            return false;
        default:
            PlaceWindow(w);
            // Once more when it is on the screen: its frame is known then, and its own show
            // handler may have changed its size.
            // An item editor then leaves the main window's toolbar and project manager in reach.
            QTimer::singleShot(0, w, [w] {
                PlaceWindow(w);
                if (dynamic_cast<ItemEditor*>(w))
                    KeepMainControlsReachable(w);
            });
        }
        return false;
    }
};

} // namespace

void InstallWindowPlacement(QObject* owner)
{
    static QPointer<PlacementFilter> filter;
    if (filter || !qApp)
        return;
    // Gone with its owner; the application forgets a filter that has gone.
    filter = new PlacementFilter(owner ? owner : qApp);
    qApp->installEventFilter(filter);
}

QScrollArea* ScrollablePage(QWidget* page, int leastHeight)
{
    return page ? new PageScrollArea(page, leastHeight) : nullptr;
}

void SetStyleFormFont(QWidget* form, const QFont& dialogFont)
{
    if (!form)
        return;
    form->setAttribute(Qt::WA_SetFont);
    form->setFont(dialogFont);
    QPalette pal = form->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette(form).color(QPalette::WindowText));
    form->setPalette(pal);
}

bool SetDefaultButtons(QWidget* form)
{
    if (!form)
        return false;
    auto* ok = form->findChild<QPushButton*>(QStringLiteral("btOK"));
    auto* cancel = form->findChild<QPushButton*>(QStringLiteral("btCancel"));
    if (ok) {
        ok->setDefault(true);
        ok->setAutoDefault(true);
    }
    if (cancel && !qobject_cast<QDialog*>(form)) {
        // A dialog answers Escape with reject(); another form needs the key bound to the button.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), form);
        QObject::connect(esc, &QShortcut::activated, cancel, &QPushButton::click);
    } else if (cancel) {
        auto* dialog = qobject_cast<QDialog*>(form);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject, Qt::UniqueConnection);
    }
    return ok || cancel;
}

int ScaledTextHeight(const QWidget* form, int n)
{
    return form ? QFontMetrics(form->font()).boundingRect(QLatin1Char('x')).height() * n / 10 : 0;
}

int ControlBottom(const QWidget* c)
{
    return c->y() + c->height();
}
int ControlRight(const QWidget* c)
{
    return c->x() + c->width();
}
int ControlVCentre(const QWidget* c)
{
    return c->y() + c->height() / 2;
}
void SetControlBottom(QWidget* c, int y)
{
    c->move(c->x(), y - c->height());
}
void SetControlRight(QWidget* c, int x)
{
    c->move(x - c->width(), c->y());
}
void SetControlVCentre(QWidget* c, int y)
{
    c->move(c->x(), y - c->height() / 2);
}

} // namespace vt::ui
