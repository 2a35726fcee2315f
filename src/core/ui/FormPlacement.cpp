#include "core/ui/FormPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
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

void FitFormToMonitor(QWidget* form, const QWidget* mainWindow)
{
    if (!form)
        return;
    const QRect frame = form->frameGeometry();
    QScreen* screen = screenNear(QPoint(frame.left() + frame.width() + 2, frame.top() + frame.height() + 2));
    if (!screen)
        return;
    FormFit fit;
    fit.form = frame;
    fit.maximised = form->isMaximized();
    fit.sizeable = form->minimumSize() != form->maximumSize();
    fit.isMain = mainWindow == form;
    if (mainWindow && mainWindow != form)
        fit.mainForm = mainWindow->frameGeometry();
    fit.monitor = screen->geometry();
    fit.workArea = screen->availableGeometry();
    const QRect placed = FitFormToMonitor(fit);
    if (placed == frame)
        return;
    // The frame adds its borders to the client size.
    const QSize border = frame.size() - form->size();
    if (placed.size() != frame.size())
        form->resize(placed.size() - border);
    form->move(placed.topLeft());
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
    if (!area)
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
    const QRect placed = FitChildToVisibleArea(child->geometry(), child->windowState(), visible);
    if (placed != child->geometry())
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
