#include "columns/ColumnDrawing.h"

#include "core/Canvas.h"
#include "project/StlSection.h"

#include <QPainter>
#include <QRectF>

#include <cmath>

namespace vt
{
namespace
{

// A rounded rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded, with corner
// ellipses cw x ch, filled in one colour (pen and brush alike).
void fillRoundRect(Canvas& canvas, int x1, int y1, int x2, int y2, int cw, int ch, Colour colour)
{
    QPainter& p = canvas.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(colour));
    p.drawRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
    p.restore();
}

void fillRect(Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour)
{
    canvas.setPenWidth(0);
    canvas.setBrushStyle(Qt::SolidPattern);
    canvas.setBrushColour(colour);
    canvas.rectangle(x1, y1, x2, y2);
}

} // namespace

void DrawSteelCrossSection(Canvas& canvas, TSteelCrossSectionType shape, int w, int h, Colour background,
                           Colour sectionColour)
{
    QPainter& p = canvas.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (shape) {
    case TSteelCrossSectionType::xsIBeam: {
        // Flanges of thickness a, a web of thickness b, root fillets of radius 2b.
        const int a = static_cast<int>(std::sqrt(static_cast<double>(h)) / 2.0);
        const int b = (2 * a) / 3;
        fillRect(canvas, 0, 0, w, h, sectionColour);
        fillRoundRect(canvas, -4 * b, a, w / 2 - b / 2, h - a, 4 * b, 4 * b, background);
        fillRoundRect(canvas, w / 2 + b / 2, a, w + 4 * b, h - a, 4 * b, 4 * b, background);
        break;
    }
    case TSteelCrossSectionType::xsChannel: {
        const int a = static_cast<int>(std::sqrt(static_cast<double>(h)) / 2.0);
        const int b = (2 * a) / 3;
        fillRect(canvas, 0, 0, w, h, background);
        fillRect(canvas, w / 5, 0, (4 * w) / 5, h, sectionColour);
        fillRoundRect(canvas, w / 5 + b, a, w + 8 * b, h - a, 4 * b, 4 * b, background);
        fillRect(canvas, (4 * w) / 5, 0, w, h, background);
        break;
    }
    case TSteelCrossSectionType::xsRHS: {
        const int v = static_cast<int>(std::sqrt(static_cast<double>(h)) / 2.0);
        fillRect(canvas, 0, 0, w, h, background);
        QPen pen(ToQColor(sectionColour), v);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(ToQColor(background));
        // The outline runs along the first and the last pixel inside the rectangle.
        p.drawRoundedRect(QRectF(v, v, w - 2 * v - 1, h - 2 * v - 1), ((5 * v) / 4) / 2.0, v / 2.0,
                          Qt::AbsoluteSize);
        break;
    }
    case TSteelCrossSectionType::xsCHS: {
        const int v = static_cast<int>(std::sqrt(static_cast<double>(w)) * 2.0 / 3.0);
        fillRect(canvas, 0, 0, w, h, background);
        const int top = h / 2 - w / 2 + v;
        p.setPen(QPen(ToQColor(sectionColour), v));
        p.setBrush(ToQColor(background));
        p.drawEllipse(QRectF(v, top, (w - v) - v - 1, (w - 2 * v) - 1));
        break;
    }
    }
    p.restore();
}

TSteelCrossSectionType CrossSectionShapeOf(const TStlSection* section)
{
    if (!section)
        return TSteelCrossSectionType::xsIBeam;
    if (section->IsChannel())
        return TSteelCrossSectionType::xsChannel;
    if (section->IsHFCHS() || section->IsCFCHS())
        return TSteelCrossSectionType::xsCHS;
    if (section->IsHollow())
        return TSteelCrossSectionType::xsRHS;
    return TSteelCrossSectionType::xsIBeam;
}

} // namespace vt
