#pragma once

// The outline of a catalogue section, drawn to scale from its dimensions (D, B, t, T, r): an I
// section with its root fillets, a channel (web on the left), a rectangular or square hollow
// section with rounded corners, or a circular hollow section. The column's picture on its report
// and in answer to the picture message.

#include "platform/Jpeg.h"
#include "project/BaseItem.h"

#include <QColor>
#include <QPainterPath>
#include <QRect>

#include <memory>

class QPainter;

namespace vt
{

class TBaseStlSection;

// The section's outline in millimetres, origin at the centre of the bounding box D x B (y down).
// Empty for a section whose D, B or t is not a positive number.
QPainterPath StanchSectionPath(const TBaseStlSection& sec);

// Draws the outline centred in rect, scaled to fit with a margin of a twentieth of the smaller
// side, filled in `fill` with a 1-pixel outline in `pen`. Nothing is drawn for an empty outline or
// a rectangle too small to hold it; the painter's state is restored.
void DrawStanchSection(const TBaseStlSection& sec, QPainter& painter, const QRect& rect,
                       const QColor& fill = QColor(0x60, 0x60, 0x60), const QColor& pen = Qt::black);

// The outline on a white picture of `size` pixels as JPEG; an empty picture for a size of 0.
std::unique_ptr<TJPEG> StanchSectionJPEG(const TBaseStlSection& sec, TBMPRect size);

} // namespace vt
