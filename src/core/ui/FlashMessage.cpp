#include "core/ui/FlashMessage.h"

#include "core/Clock.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

namespace vt::ui
{

namespace
{

// A control that takes a click or a key for itself: a text, number or choice box, a list or grid,
// a button or check box. (The main window's menu, tool and status bars are not fields.)
bool IsField(const QWidget* w)
{
    if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w) &&
        !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w) &&
        !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractItemView*>(w) &&
        !qobject_cast<const QAbstractButton*>(w))
        return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QToolBar*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const QStatusBar*>(p))
            return false;
    return true;
}

bool Covers(const QRect& r, const QList<QRect>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [&r](const QRect& f) { return r.intersects(f); });
}

} // namespace

FlashMessage::FlashMessage(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    setObjectName(QStringLiteral("FlashMessage"));
    // No click and no key: a click where it shows goes to the window under it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Tahoma"), 8);
    f.setBold(true);
    setFont(f);
    line1_ = new QLabel(this);
    line2_ = new QLabel(this);
    for (QLabel* l : {line1_, line2_}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setTextFormat(Qt::PlainText);
    }
    tickTimer_.setInterval(kFlashTickMs);
    connect(&tickTimer_, &QTimer::timeout, this, &FlashMessage::tick);
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, &FlashMessage::finishClose);
    placeTimer_.setSingleShot(true);
    connect(&placeTimer_, &QTimer::timeout, this, &FlashMessage::keepOffFields);
}

void FlashMessage::showMessage(const QString& line1, const QString& line2, int durationMs, Colour from,
                               Colour to)
{
    closeTimer_.stop();
    tickTimer_.stop();
    line1_->setText(line1.trimmed());
    line2_->setText(line2.trimmed());
    from_ = ResolveColor(from);
    to_ = ResolveColor(to);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, textColour());
    line1_->setPalette(pal);
    line2_->setPalette(pal);
    if (!showing_)
        qApp->installEventFilter(this); // windows opening or moving under it
    showing_ = true;
    startMs_ = CurrentClock().monotonicMs();
    layoutMessage();
    if (!isVisible())
        show();
    raise();
    ticksLeft_ = FlashTicks(durationMs);
    tickTimer_.start();
    update();
}

QColor FlashMessage::textColour() const
{
    return ToQColor(ContrastTextColor(from_, to_));
}

void FlashMessage::layoutMessage()
{
    const QFontMetrics fm(font());
    const int chars = static_cast<int>(std::max(line1_->text().size(), line2_->text().size()));
    const int width = fm.horizontalAdvance(QLatin1Char('X')) * chars * 21 / 20 + 4;
    const int lineH = fm.height();
    const bool two = !line2_->text().isEmpty();
    int height = kTopBar + kLine1Top + lineH + kBottomBar + kPadTop + kPadBottom + 4;
    if (two)
        height += kLine2Top + lineH;
    resize(width, height);
    line1_->setGeometry(0, kTopBar + kPadTop + kLine1Top, width, lineH);
    line2_->setGeometry(0, kTopBar + kPadTop + kLine1Top + lineH + kLine1Bottom + kLine2Top, width,
                        two ? lineH : 1);

    // Across: centred on the main view (the owner's centre while there is no main window).
    int centreX = MainViewCentreX();
    const QWidget* owner = parentWidget();
    if (centreX == 0 && owner)
        centreX = owner->frameGeometry().center().x();
    // Down: above the splash window's top, kept on the screen.
    int top = SplashTop() - height * 6 / 5;
    QScreen* screen = owner ? owner->screen() : this->screen();
    QRect avail;
    if (screen) {
        avail = screen->availableGeometry();
        top = std::clamp(top, avail.top(), std::max(avail.top(), avail.bottom() - height));
    }
    // Off every field: the nearest place up or down the screen that covers none (where none does
    // not, it stays, and a click there still goes through it).
    const QList<QRect> fields = fieldsOnScreen();
    const int left = centreX - width / 2;
    QPoint at(left, top);
    if (Covers(QRect(at, QSize(width, height)), fields) && avail.isValid()) {
        constexpr int kStep = 4;
        bool found = false;
        for (int d = kStep; !found && d < avail.height(); d += kStep)
            for (const int y : {top - d, top + d})
                if (!found && y >= avail.top() && y + height - 1 <= avail.bottom() &&
                    !Covers(QRect(QPoint(left, y), QSize(width, height)), fields)) {
                    at.setY(y);
                    found = true;
                }
    }
    move(at);
    update();
}

QList<QRect> FlashMessage::fieldsOnScreen() const
{
    QList<QRect> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == this || !top->isVisible() || top->isMinimized() || top->windowType() == Qt::ToolTip)
            continue;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (const QWidget* w : all)
            if (w->isVisible() && w->isEnabled() && IsField(w))
                out << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return out;
}

void FlashMessage::keepOffFields()
{
    if (showing_ && isVisible() && Covers(frameGeometry(), fieldsOnScreen()))
        layoutMessage();
}

bool FlashMessage::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown, moved or resized while the flash shows: its fields are looked at once the
    // events of the moment have run (one look for all of them).
    const QEvent::Type t = event->type();
    if (showing_ && (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize) && watched != this)
        if (const auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !placeTimer_.isActive())
            placeTimer_.start(0);
    return QWidget::eventFilter(watched, event);
}

void FlashMessage::tick()
{
    keepOffFields(); // a page shown under it since
    --ticksLeft_;
    if (ticksLeft_ <= 0) {
        tickTimer_.stop();
        requestClose();
    }
}

void FlashMessage::requestClose()
{
    const qint64 shown = CurrentClock().monotonicMs() - startMs_;
    if (shown >= kMinFlashShownMs) {
        finishClose();
        return;
    }
    closeTimer_.start(static_cast<int>(kMinFlashShownMs - shown));
}

void FlashMessage::finishClose()
{
    const qint64 shown = CurrentClock().monotonicMs() - startMs_;
    if (shown < kMinFlashShownMs) {
        closeTimer_.start(static_cast<int>(kMinFlashShownMs - shown));
        return;
    }
    closeTimer_.stop();
    tickTimer_.stop();
    placeTimer_.stop();
    hide();
    if (showing_) {
        qApp->removeEventFilter(this);
        showing_ = false;
        emit flashClosed();
    }
}

void FlashMessage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, kTopBar, 0, height() - kBottomBar);
    g.setColorAt(0, ToQColor(from_));
    g.setColorAt(1, ToQColor(to_));
    p.fillRect(rect(), g);
    const QColor hot = palette().color(QPalette::Highlight);
    const QColor normal = palette().color(QPalette::Button);
    p.fillRect(QRect(0, 0, width(), kTopBar), hot);
    p.fillRect(QRect(0, height() - kBottomBar, width(), kBottomBar),
               ToQColor(AverageColor(FromQColor(hot), FromQColor(normal))));
}

} // namespace vt::ui
