#include "core/Canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vt
{

Canvas::Canvas(QPainter& painter) : m_p(painter)
{
    QPaintDevice* device = painter.device();
    if (device && device->devType() == QInternal::Image)
        m_image = static_cast<const QImage*>(device);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = app->primaryScreen())
            m_screenDpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    m_font = painter.font();
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
    applyPen();
    applyBrush();
}

void Canvas::applyPen()
{
    QPen pen(ToQColor(m_penColour), m_penWidth, m_penStyle);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_p.setPen(pen);
}

void Canvas::applyBrush()
{
    if (m_brushStyle == Qt::NoBrush)
        m_p.setBrush(Qt::NoBrush);
    else
        m_p.setBrush(QBrush(ToQColor(m_brushColour), m_brushStyle));
}

void Canvas::setPenColour(Colour c)
{
    m_penColour = c;
    applyPen();
}

void Canvas::setPenWidth(int w)
{
    m_penWidth = std::max(0, w);
    applyPen();
}

void Canvas::setPenStyle(Qt::PenStyle s)
{
    m_penStyle = s;
    applyPen();
}

void Canvas::setBrushColour(Colour c)
{
    m_brushColour = c;
    applyBrush();
}

void Canvas::setBrushStyle(Qt::BrushStyle s)
{
    m_brushStyle = s;
    applyBrush();
}

void Canvas::setFont(const QFont& f)
{
    m_font = f;
    m_p.setFont(f);
}

int Canvas::fontSize() const
{
    if (m_font.pointSizeF() > 0)
        return static_cast<int>(std::lround(m_font.pointSizeF()));
    // A pixel-sized font: its size in points on this device.
    const int dpi = m_p.device() ? m_p.device()->logicalDpiY() : 96;
    return static_cast<int>(std::lround(m_font.pixelSize() * 72.0 / dpi));
}

void Canvas::setFontSize(int points)
{
    m_font.setPointSize(std::max(1, points));
    m_p.setFont(m_font);
}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(m_font, m_p.device()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const
{
    return QFontMetrics(m_font, m_p.device()).height();
}
int Canvas::ascent() const
{
    return QFontMetrics(m_font, m_p.device()).ascent();
}
int Canvas::descent() const
{
    return QFontMetrics(m_font, m_p.device()).descent();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics fm(m_font, m_p.device());
    const int w = fm.horizontalAdvance(text);
    const int h = m_align & 6;
    if (h == TA_CENTER)
        x -= w / 2;
    else if (h == TA_RIGHT)
        x -= w;
    const int v = m_align & 24;
    int baseline = y;
    if (v == TA_BASELINE)
        baseline = y;
    else if (v == TA_BOTTOM)
        baseline = y - fm.descent();
    else
        baseline = y + fm.ascent();
    const QRect cell(x, baseline - fm.ascent(), w, fm.height());
    const QRect kept = keptInside(cell);
    x = kept.left();
    baseline += kept.top() - cell.top();
    if (m_textLog)
        m_textLog->push_back({text, kept});
    if (m_brushStyle == Qt::SolidPattern)
        m_p.fillRect(kept, ToQColor(m_brushColour));
    m_p.setFont(m_font);
    m_p.setPen(ToQColor(m_fontColour));
    m_p.drawText(QPoint(x, baseline), text);
    applyPen();
}

QRect Canvas::textArea() const
{
    if (!m_textArea.isEmpty())
        return m_textArea;
    const QPaintDevice* device = m_p.device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return {};
    bool invertible = false;
    const QTransform toLogical = m_p.combinedTransform().inverted(&invertible);
    if (!invertible)
        return {};
    QRect area = toLogical.mapRect(QRect(0, 0, device->width(), device->height()));
    if (m_p.hasClipping())
        area &= m_p.clipBoundingRect().toAlignedRect();
    return area;
}

QRect Canvas::keptInside(const QRect& r) const
{
    const QRect area = textArea();
    if (area.isEmpty())
        return r;
    QRect k = r;
    if (k.right() > area.right())
        k.moveRight(area.right());
    if (k.left() < area.left())
        k.moveLeft(area.left());
    if (k.bottom() > area.bottom())
        k.moveBottom(area.bottom());
    if (k.top() < area.top())
        k.moveTop(area.top());
    return k;
}

void Canvas::lineTo(int x, int y)
{
    m_p.drawLine(m_cur, QPoint(x, y));
    m_cur = QPoint(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)),
                  QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (m_brushStyle != Qt::NoBrush)
        m_p.fillRect(r, m_p.brush());
    if (m_penWidth > 0) {
        const QBrush saved = m_p.brush();
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(r.adjusted(0, 0, -1, -1));
        m_p.setBrush(saved);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    m_p.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void Canvas::polygon(const std::vector<QPoint>& points)
{
    m_p.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::polyline(const std::vector<QPoint>& points)
{
    m_p.drawPolyline(points.data(), static_cast<int>(points.size()));
    if (!points.empty())
        m_cur = points.back();
}

void Canvas::gradientFill(int x1, int y1, int x2, int y2, Colour c1, Colour c2, bool vertical)
{
    QLinearGradient g(QPointF(x1, y1), vertical ? QPointF(x1, y2) : QPointF(x2, y1));
    g.setColorAt(0, ToQColor(c1));
    g.setColorAt(1, ToQColor(c2));
    m_p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), g);
}

PixelRead Canvas::pixel(int x, int y) const
{
    if (!m_image || !m_image->valid(x, y))
        return {};
    return {true, FromQColor(m_image->pixelColor(x, y))};
}

} // namespace vt
