#include "project/StlSectionPicture.h"

#include "project/StlSection.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

bool Positive(float v)
{
    return std::isfinite(v) && v > 0.0f;
}

// A root fillet of radius r in the corner at (x, y), the fillet's square lying towards (dx, dy).
QPainterPath Fillet(double x, double y, double r, int dx, int dy)
{
    QPainterPath square;
    square.addRect(QRectF(dx > 0 ? x : x - r, dy > 0 ? y : y - r, r, r));
    QPainterPath circle;
    circle.addEllipse(QPointF(x + dx * r, y + dy * r), r, r);
    return square.subtracted(circle);
}

// Corner radii of hollow sections: hot finished (EN 10210-2) outside 1.5t, inside 1.0t; cold formed
// (EN 10219-2) outside 2t up to 6 mm, 2.5t up to 10 mm, 3t beyond, inside the outside radius less t.
std::pair<double, double> HollowRadii(const TBaseStlSection& sec, double t)
{
    if (sec.IsCFHollow()) {
        const double ro = t <= 6.0 ? 2.0 * t : t <= 10.0 ? 2.5 * t : 3.0 * t;
        return {ro, ro - t};
    }
    return {1.5 * t, t};
}

} // namespace

QPainterPath StanchSectionPath(const TBaseStlSection& sec)
{
    QPainterPath path;
    if (!Positive(sec.Depth) || !Positive(sec.Width) || !Positive(sec.WebT))
        return path;
    const double D = sec.Depth, B = sec.Width, t = sec.WebT;
    const double T = Positive(sec.FlangeT) ? sec.FlangeT : t;
    const double r = std::isfinite(sec.RootRad) && sec.RootRad > 0 ? sec.RootRad : 0.0;
    const double x0 = -B / 2, y0 = -D / 2;
    path.setFillRule(Qt::OddEvenFill);

    if (sec.IsCHS()) {
        path.addEllipse(QPointF(0, 0), D / 2, D / 2);
        if (2 * t < D)
            path.addEllipse(QPointF(0, 0), D / 2 - t, D / 2 - t);
        return path;
    }
    if (sec.IsHollow()) {
        const auto [ro, ri] = HollowRadii(sec, t);
        path.addRoundedRect(QRectF(x0, y0, B, D), ro, ro);
        if (2 * t < B && 2 * t < D)
            path.addRoundedRect(QRectF(x0 + t, y0 + t, B - 2 * t, D - 2 * t), ri, ri);
        return path;
    }

    // I sections and channels: two flanges of thickness T and a web of thickness t, with root
    // fillets of radius r where the web meets the flanges.
    const double T2 = std::min(T, D / 2);
    QPainterPath solid;
    solid.setFillRule(Qt::WindingFill); // the web overlaps the flanges
    solid.addRect(QRectF(x0, y0, B, T2));
    solid.addRect(QRectF(x0, y0 + D - T2, B, T2));
    const double webX = sec.IsChannel() ? x0 : -t / 2;
    const double tw = std::min(t, B);
    solid.addRect(QRectF(webX, y0, tw, D));
    const double rf = std::min({r, (D - 2 * T2) / 2, (B - tw) / (sec.IsChannel() ? 1 : 2)});
    if (rf > 0) {
        const double yTop = y0 + T2, yBot = y0 + D - T2;
        const double right = webX + tw;
        solid.addPath(Fillet(right, yTop, rf, 1, 1));
        solid.addPath(Fillet(right, yBot, rf, 1, -1));
        if (!sec.IsChannel()) {
            solid.addPath(Fillet(webX, yTop, rf, -1, 1));
            solid.addPath(Fillet(webX, yBot, rf, -1, -1));
        }
    }
    return solid.simplified();
}

void DrawStanchSection(const TBaseStlSection& sec, QPainter& painter, const QRect& rect, const QColor& fill,
                       const QColor& pen)
{
    const QPainterPath path = StanchSectionPath(sec);
    if (path.isEmpty() || rect.width() < 4 || rect.height() < 4)
        return;
    const double margin = std::min(rect.width(), rect.height()) / 20.0;
    const double scale =
        std::min((rect.width() - 2 * margin) / sec.Width, (rect.height() - 2 * margin) / sec.Depth);
    if (!(scale > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(QRectF(rect).center());
    painter.scale(scale, scale);
    QPen outline(pen);
    outline.setWidthF(1.0 / scale); // one pixel whatever the scale
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

std::unique_ptr<TJPEG> StanchSectionJPEG(const TBaseStlSection& sec, TBMPRect size)
{
    auto jpeg = std::make_unique<TJPEG>();
    if (size.Width == 0 || size.Height == 0)
        return jpeg;
    QImage img(size.Width, size.Height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        DrawStanchSection(sec, p, img.rect());
    }
    *jpeg = EncodeJpeg(img);
    return jpeg;
}

} // namespace vt
