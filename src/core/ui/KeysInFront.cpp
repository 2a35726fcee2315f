#include "core/ui/KeysInFront.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vt::ui
{

namespace
{

// Windows that never hold the keys of their own: menus, tool tips, the splash.
bool TakesKeys(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           !w->testAttribute(Qt::WA_ShowWithoutActivating);
}

// Nothing is done while a visible window of the program has the keys (a window manager gave them,
// or the user chose another window); the window that went may still be named as active until the
// window system's word that it lost them has come.
void GiveKeysTo(QWidget* w)
{
    const QWidget* active = QApplication::activeWindow();
    if (!w || !w->isVisible() || (active && active->isVisible()))
        return;
    w->activateWindow();
}

class KeysInFrontFilter : public QObject
{
public:
    explicit KeysInFrontFilter(QWidget* main) : QObject(main), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && w == main_ && !shownOnce_) {
            shownOnce_ = true;
            QTimer::singleShot(0, main_, [main = main_] { GiveKeysTo(main); });
        } else if (event->type() == QEvent::Show && w != main_ && TakesKeys(w)) {
            ++shown_;
        } else if (event->type() == QEvent::WindowActivate && w->isWindow()) {
            lastActive_ = w;
        } else if (event->type() == QEvent::Hide && TakesKeys(w) &&
                   (w == QApplication::activeWindow() || w == lastActive_)) {
            // Asked once the window has gone and the window system has said who has the keys. A
            // window shown since (the editor that takes the place of the one closed) takes them
            // itself: they are not taken from it.
            const QPointer<QWidget> owner(w->parentWidget() ? w->parentWidget()->window() : nullptr);
            const quint64 shownThen = shown_;
            QTimer::singleShot(0, this, [this, owner, shownThen] {
                if (shown_ == shownThen)
                    GiveKeysTo(WindowToTakeKeys(owner, main_));
            });
        }
        return false;
    }

private:
    QPointer<QWidget> main_;
    // The window that had the keys last: a window system may take them from a window before it is
    // hidden, which is then no longer named as active.
    QPointer<QWidget> lastActive_;
    bool shownOnce_ = false;
    quint64 shown_ = 0; // windows shown, main window aside
};

} // namespace

QWidget* WindowToTakeKeys(QWidget* owner, QWidget* main)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (owner && owner->isVisible())
        return owner;
    return main && main->isVisible() ? main : nullptr;
}

void InstallKeysInFront(QWidget* main)
{
    static QPointer<QObject> filter;
    if (filter || !qApp || !main)
        return;
    filter = new KeysInFrontFilter(main);
    qApp->installEventFilter(filter);
}

} // namespace vt::ui
