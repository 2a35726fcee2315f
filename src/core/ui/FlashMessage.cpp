#include "core/ui/FlashMessage.h"

#include "core/Clock.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace vt::ui
{

FlashMessage::FlashMessage(QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("FlashMessage"));
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    if (screen) {
        const QRect avail = screen->availableGeometry();
        top = std::clamp(top, avail.top(), std::max(avail.top(), avail.bottom() - height));
    }
    move(centreX - width / 2, top);
    update();
}

void FlashMessage::tick()
{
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
    hide();
    if (showing_) {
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
