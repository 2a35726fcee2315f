#pragma once

// Drawing of laid-out report lines with QPainter: the text runs at their tab stops, fonts, raised
// digits, super- and subscripts, underlines, overlines, boxes, square roots and rules. Only the
// lines inside the viewport are drawn; the stops in force above the first of them come from the
// tab-stop and directive lines above it (MarkupLayout::tabsBefore), so a long report costs one
// screen per paint.

#include "core/MarkupLayout.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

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

// How far right the text of one line reaches when PaintMarkup draws it unscrolled with the stops
// `tabs` in force: the right end of its last printing character (a root sign counts), in pixels of
// the painter's device from the client area's left edge; 0 when the line draws no text. Nothing
// is drawn. `line` is the text drawn (a prefixed line without its two prefix characters).
// `widths`, when given, keeps the widths of the runs measured, for a pass over many lines.
class MarkupWidthCache;
int MarkupLineRight(QPainter& painter, const QString& line, const MarkupLayout& layout,
                    const MarkupStyle& style, const TArrayTabs& tabs, MarkupWidthCache* widths = nullptr);

// The widths of text runs on one device, each measured once per font: a pass over a report's
// lines meets the same runs ("= ", "kN", "OK", a column's heading) on line after line, and a run's
// width is a matter of its font, its device and its characters only. Keep one for one pass.
class MarkupWidthCache
{
public:
    // QFontMetrics(font, device).horizontalAdvance(text).
    int width(const QFont& font, QPaintDevice* device, const QString& text);

private:
    QPaintDevice* device_ = nullptr;
    std::vector<std::pair<QFont, QHash<QString, int>>> fonts_;
};

} // namespace vt
