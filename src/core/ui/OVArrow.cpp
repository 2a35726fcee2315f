/*
 * Draws a straight line through the centre of a see-through widget at a whole-degree angle, with
 * optional barbs at each end and a caption turned by an angle of its own. The setters and a resize
 * lead to recompute(), which turns size and angle into stored end and barb points and asks for a
 * repaint. paintEvent() draws from those points and works out only the caption's place itself.
 * Angles run counter-clockwise while y grows downward, hence the opposite signs of the x and y
 * terms.
 */
#include "core/ui/OVArrow.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vt::ui
{

namespace
{
constexpr double kDegPerRad = 57.295779513082320877;
constexpr int kBarb = 10;       // barb length, pixels
constexpr double kSpread = 0.3; // barb angle either side of the line, radians

int roundInt(double v)
{
    return static_cast<int>(std::lround(v));
}
int norm360(int v)
{
    // The remainder keeps the sign in C++, so 360 is added before the second one: -30 gives 330,
    // and 360 gives 0.
    return ((v % 360) + 360) % 360;
}
} // namespace

double TOVArrow::TanDeg(double degrees)
{
    const double r = degrees / kDegPerRad;
    return std::sin(r) / std::cos(r);
}

TOVArrow::TOVArrow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    textBackground_ = palette().color(QPalette::Base);
    color_ = palette().color(QPalette::WindowText);
    resize(200, 20);
    // A hidden widget gets its resize event only when shown, so the points are worked out here for
    // the first size.
    recompute();
}

void TOVArrow::setArrow1(bool on)
{
    if (on != arrow1_) {
        arrow1_ = on;
        recompute();
    }
}

void TOVArrow::setArrow2(bool on)
{
    if (on != arrow2_) {
        arrow2_ = on;
        recompute();
    }
}

void TOVArrow::setAngle(int degrees)
{
    const int a = norm360(degrees);
    if (a != angle_) {
        angle_ = a;
        // Kept in step with angle_: the line's ends are found from the degrees, the barbs from the
        // radians.
        angleRad_ = a / kDegPerRad;
        recompute();
    }
}

void TOVArrow::setLineWidth(int pixels)
{
    if (pixels != lineWidth_) {
        lineWidth_ = pixels;
        recompute();
    }
}

void TOVArrow::setTextAngle(int degrees)
{
    const int a = norm360(degrees);
    if (a != textAngle_) {
        textAngle_ = a;
        recompute();
    }
}

void TOVArrow::setTextBackground(const QColor& c)
{
    if (c != textBackground_) {
        textBackground_ = c;
        recompute();
    }
}

void TOVArrow::setColor(const QColor& c)
{
    if (c != color_) {
        color_ = c;
        recompute();
    }
}

void TOVArrow::setCaption(const QString& text)
{
    if (text != caption_) {
        caption_ = text;
        recompute();
    }
}

// Distance of end 1 below the centre, negative when above; end 2 takes the opposite. The line is
// run out to the side edges and cut at the top or bottom: in 200 by 20 pixels, 3 degrees gives 5,
// while 45 degrees gives 100, cut to 10.
int TOVArrow::vOffset() const
{
    const int w2 = width() / 2;
    const int h2 = height() / 2;
    const int a = angle_;
    int v = 0;
    if (a >= 1 && a <= 89)
        v = roundInt(TanDeg(a) * w2);
    else if (a == 90)
        v = h2;
    else if (a >= 91 && a <= 179)
        v = roundInt(TanDeg(180 - a) * w2);
    else if (a >= 181 && a <= 269)
        v = -roundInt(TanDeg(a - 180) * w2);
    else if (a == 270)
        v = -h2;
    else if (a >= 271 && a <= 359)
        v = -roundInt(TanDeg(360 - a) * w2);
    return std::clamp(v, -h2, h2);
}

int TOVArrow::hOffset() const
{
    const int w2 = width() / 2;
    const int h2 = height() / 2;
    const int a = angle_;
    if (a == 90 || a == 270)
        return 0;
    // Otherwise the line meets the top or bottom first, and the tangent of the complement gives
    // the sideways distance: 45 degrees in 200 by 20 pixels gives -10, so the ends are (90, 20)
    // and (110, 0).
    if (std::abs(vOffset()) < h2) // the line leaves through the left and right sides
        return (a <= 90 || a > 270) ? -w2 : w2;
    if (a >= 0 && a <= 89)
        return -roundInt(TanDeg(90 - a) * h2);
    if (a >= 91 && a <= 179)
        return roundInt(TanDeg(a - 90) * h2);
    if (a >= 181 && a <= 269)
        return roundInt(TanDeg(270 - a) * h2);
    if (a >= 271 && a <= 359)
        return -roundInt(TanDeg(a - 270) * h2);
    // Left for 180 degrees when half the height rounds down to zero.
    return 0;
}

void TOVArrow::recompute()
{
    const int w2 = width() / 2;
    const int h2 = height() / 2;
    const int h = hOffset();
    const int v = vOffset();
    x1_ = w2 + h;
    y1_ = h2 + v;
    x2_ = w2 - h;
    y2_ = h2 - v;
    const double a = angleRad_;
    // Barbs run from each end back along the line, so end 2 has the signs of end 1 reversed. At 0
    // degrees those of end 1 reach 10 pixels right and 3 up or down.
    ax1_ = x1_ + roundInt(kBarb * std::cos(a + kSpread));
    ay1_ = y1_ - roundInt(kBarb * std::sin(a + kSpread));
    cx1_ = x1_ + roundInt(kBarb * std::cos(a - kSpread));
    cy1_ = y1_ - roundInt(kBarb * std::sin(a - kSpread));
    ax2_ = x2_ - roundInt(kBarb * std::cos(a + kSpread));
    ay2_ = y2_ + roundInt(kBarb * std::sin(a + kSpread));
    cx2_ = x2_ - roundInt(kBarb * std::cos(a - kSpread));
    cy2_ = y2_ + roundInt(kBarb * std::sin(a - kSpread));
    update();
}

void TOVArrow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    recompute();
}

void TOVArrow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // No stored point depends on the font or the enabled state; the call is for the repaint, as
    // the caption's size and colour do.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        recompute();
}

void TOVArrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, lineWidth_));
    if (arrow1_) {
        p.drawLine(x1_, y1_, ax1_, ay1_);
        p.drawLine(x1_, y1_, cx1_, cy1_);
    }
    p.drawLine(x1_, y1_, x2_, y2_);
    if (arrow2_) {
        p.drawLine(x2_, y2_, ax2_, ay2_);
        p.drawLine(x2_, y2_, cx2_, cy2_);
    }
    if (caption_.isEmpty())
        return;
    QFont f = font();
    // Only the family is replaced; size and weight still follow the widget's font.
    f.setFamily(QStringLiteral("Arial"));
    p.setFont(f);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(caption_);
    const int h = fm.height();
    const double t = textAngle_ / kDegPerRad;
    // tw and th lead from the turned box's top-left corner to its bottom-right one, so halving
    // them centres the box, and th may be negative. A 60 by 14 caption at 90 degrees gives 14 and
    // -60, and in 200 by 20 pixels starts at (93, 40) and runs upward.
    const int tw = roundInt(std::cos(t) * w + std::sin(t) * h);
    const int th = roundInt(std::cos(t + M_PI / 2) * w + std::sin(t + M_PI / 2) * h);
    // The text's top-left corner, then the text turned about it (counter-clockwise on screen).
    p.translate((width() - tw) / 2, (height() - th) / 2);
    p.rotate(-textAngle_);
    const QRect box(0, 0, w, h);
    // Filled after the line is drawn, so that an opaque background breaks the line behind the
    // caption.
    p.fillRect(box, textBackground_);
    // Only the caption greys when disabled; line and barbs keep their colour.
    p.setPen(isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, caption_);
}

} // namespace vt::ui
