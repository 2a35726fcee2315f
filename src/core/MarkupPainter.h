#pragma once

// Drawing of laid-out report lines with QPainter: the text runs at their tab stops, fonts, raised
// digits, super- and subscripts, underlines, overlines, boxes, square roots and rules. Only the
// lines inside the viewport are drawn; the stops in force above the first of them come from the
// tab-stop and directive lines above it (MarkupLayout::tabsBefore), so a long report costs one
// screen per paint.

#include "core/MarkupLayout.h"

#include <QString>

class QPainter;

namespace vt
{

struct MarkupViewport {
    int hScroll = 0;      // horizontal scroll position, pixels
    int vScroll = 0;      // vertical scroll position, pixels
    int clientWidth = 0;  // width of the visible area
    int clientHeight = 0; // height of the visible area
    bool fillGround = true;
};

// A code that could not be handled: shown once after the paint, titled "ViewerPaint error".
struct MarkupPaintNotice {
    QString title;
    QString text;
    QString footer;
};

struct MarkupPaintResult {
    int firstLine = 0; // first line index drawn
    int linesDrawn = 0;
    std::vector<MarkupPaintNotice> notices;
};

MarkupPaintResult PaintMarkup(QPainter& painter, const QStringList& lines, const MarkupLayout& layout,
                              const MarkupStyle& style, const MarkupViewport& viewport);

} // namespace vt
