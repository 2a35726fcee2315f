#include "core/MarkupPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace vt
{

namespace
{

int FontSize(const QFont& f)
{
    return f.pointSize() > 0 ? f.pointSize() : f.pixelSize();
}

void SetFontSize(QFont& f, int size)
{
    size = std::max(1, size);
    if (f.pointSize() > 0)
        f.setPointSize(size);
    else
        f.setPixelSize(size);
}

enum class Align { Left, Right, Center };

// The width of the lines the codes draw (rules, underlines, boxes, the square-root sign): one pixel
// on a screen, as thick on paper (a 600 dots-per-inch printer's single dot would leave the root
// sign a hairline that reads as "./").
int BasePenWidth(const QPainter& p)
{
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    return std::max(1, static_cast<int>(std::lround(dpi / 120.0)));
}

// One renderer's drawing state during a paint. Anchors of underline, overline, box and root, the
// ground mode, the pen and the one save slot of size and y live across lines, as on a canvas;
// the rest is reset at the start of every line.
class LineDrawer
{
public:
    LineDrawer(QPainter& p, const MarkupLayout& layout, const MarkupStyle& style, const MarkupViewport& vp)
        : m_p(p), m_layout(layout), m_style(style), m_vp(vp), m_m(layout.metrics()),
          m_viewer(style.dialect == MarkupDialect::Viewer), m_origin(layout.metrics().originX - vp.hScroll),
          m_basePen(BasePenWidth(p))
    {
        m_penWidth = m_basePen;
    }

    TArrayTabs tabs{};
    std::vector<MarkupPaintNotice> notices;

    void drawLine(QString text, int baseline);
    // Nothing is drawn from now on: the lines are only measured.
    void measureOnly() { m_measure = true; }
    // Run widths are taken from, and kept in, `widths` from now on.
    void keepWidthsIn(MarkupWidthCache* widths) { m_widths = widths; }
    // The right end of the printing characters of the line last drawn, or nullopt when it drew none.
    std::optional<int> textRight() const { return m_hasText ? std::optional<int>(m_lineEnd) : std::nullopt; }

private:
    void drawTokens(const std::vector<MarkupToken>& tokens);
    // A centred run (from a "c" code until centring ends or the line ends) is centred as one piece:
    // a dry pass over the line measures each run, the drawing pass starts each run where it is
    // centred and draws its segments one after the other, so the segments of a line such as
    // "<c>flange plate I<\\>y</> below beam" stand side by side and never over each other.
    void startRun();
    void endRun();

    // --- per-line state
    int m_counter = 0;
    Align m_align = Align::Left;
    bool m_rightAlign = false;
    bool m_centring = false;
    bool m_super = false;
    bool m_sub = false;
    bool m_wrap = false;
    int m_indent = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_tabbed = false;  // the pen was just set by a tab code
    bool m_hasText = false; // printing characters were drawn on the line
    int m_lineEnd = 0;      // the right end of them
    QFont m_font;
    QColor m_fontColour;
    bool m_symbol = false;
    int m_boxTop = 0;
    int m_underlineDepth = 0;
    // --- state across lines
    bool m_opaque = false; // text drawn on a solid ground in the window colour
    QColor m_penColour = Qt::black;
    int m_penWidth = 1;
    bool m_overlineOpen = false;
    int m_overX = 0, m_overY = 0;
    int m_underX = 0, m_underY = 0;
    int m_boxLeft = 0, m_boxTopAnchor = 0, m_boxBottom = 0;
    int m_rootX = 0, m_rootY = 0;
    int m_saveSize = 0, m_saveY = 0;
    // --- centred runs of the line being drawn
    bool m_measure = false;               // the dry pass: nothing is drawn, run widths are measured
    bool m_inRun = false;                 // a centred run is open
    int m_runStartX = 0;                  // x where the open run began (dry pass)
    std::size_t m_runIndex = 0;           // the next run of the line
    std::vector<int> m_runWidths;         // the widths of the line's runs, from the dry pass
    MarkupWidthCache* m_widths = nullptr; // widths measured before, when a pass keeps them

    QPainter& m_p;
    const MarkupLayout& m_layout;
    const MarkupStyle& m_style;
    const MarkupViewport& m_vp;
    const MarkupMetrics& m_m;
    const bool m_viewer;
    const int m_origin;
    const int m_basePen; // one screen pixel on the device: wider on a printer's fine dots

    QFontMetrics metrics() const { return QFontMetrics(m_font, m_p.device()); }
    int textWidth(const QString& s) const
    {
        return m_widths ? m_widths->width(m_font, m_p.device(), s) : metrics().horizontalAdvance(s);
    }
    int textHeight() const { return metrics().height(); }
    void move(int w) { m_x += m_rightAlign ? -w : w; }

    void setFont(MarkupFontSlot slot)
    {
        const MarkupFont& f = m_style.font(slot);
        m_font = f.font;
        m_fontColour = f.colour;
        m_symbol = false;
    }
    void computeBoxMetrics()
    {
        const int th = textHeight();
        m_boxTop = m_viewer ? m_y - MarkupMulDiv(th, 85, 100) : m_y - th * 4 / 5;
        m_underlineDepth = th / 5;
    }
    void line(int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::SolidLine)
    {
        if (m_measure)
            return;
        QPen pen(m_penColour, m_penWidth, style);
        m_p.setPen(pen);
        m_p.drawLine(x1, y1, x2, y2);
    }
    void text(int x, const QString& shown, int width)
    {
        if (m_measure)
            return;
        m_p.setFont(m_font);
        if (m_opaque) {
            const QFontMetrics fm = metrics();
            m_p.fillRect(QRect(x, m_y - fm.ascent(), width, fm.height()), m_style.ground);
        }
        m_p.setPen(m_fontColour);
        m_p.drawText(QPoint(x, m_y), shown);
    }

    void segment(const QString& raw, bool lastSegment);
    // The first text at a tab stop never runs into the text before it on the line (a long check
    // name before a value column): it starts one blank after that text's end instead. A raised
    // digit is such a text too ("N/mm<2>" drawn right to left at a right-aligned stop), so that
    // the text after it stays beside it. The first text of a line never starts left of the line's
    // origin (a long column heading at a right-aligned stop near the margin), so that nothing is
    // cut at the left edge. Returns the left edge to draw at.
    int clearOfTextBefore(int left)
    {
        if (!m_tabbed)
            return left;
        m_tabbed = false;
        const int least = m_hasText ? m_lineEnd + textWidth(QStringLiteral(" ")) : m_origin;
        if (left < least) {
            m_x += least - left;
            left = least;
        }
        return left;
    }
    // Keeps the right end of the printing characters drawn on the line so far.
    void noteTextEnd(int left, const QString& shown)
    {
        int n = static_cast<int>(shown.size());
        while (n > 0 && shown.at(n - 1).isSpace())
            --n;
        if (n == 0)
            return;
        m_lineEnd = m_hasText ? std::max(m_lineEnd, left + textWidth(shown.left(n)))
                              : left + textWidth(shown.left(n));
        m_hasText = true;
    }
    void code(QChar c);
    void closeOverline()
    {
        if (m_overlineOpen)
            line(m_x, m_overY, m_overX, m_overY);
        m_overlineOpen = false;
    }
    void fontCode(MarkupFontSlot slot, bool normalGround)
    {
        if (m_viewer)
            closeOverline();
        setFont(slot);
        if (normalGround) {
            m_opaque = true;
            endRun();
        }
    }
    void notice(QChar c, const QString& reason)
    {
        notices.push_back({QStringLiteral("ViewerPaint error"),
                           QStringLiteral("HandleTag ") + c + QStringLiteral(" error"), reason});
    }
};

void LineDrawer::drawLine(QString text, int baseline)
{
    m_counter = 0;
    m_align = Align::Left;
    m_rightAlign = m_centring = m_super = m_sub = m_wrap = false;
    m_tabbed = m_hasText = false;
    m_lineEnd = 0;
    m_indent = 0;
    m_x = m_origin;
    m_y = baseline;
    setFont(MarkupFontSlot::Normal);
    computeBoxMetrics();

    if (m_viewer) {
        // Whole-line codes are taken out before any code is read.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("<@>"));
        if (LineHasCode(text, QLatin1Char('@'))) {
            m_wrap = true;
            text = RemoveCode(text, QLatin1Char('@'));
        }
        if (LineHasCode(text, QLatin1Char(']'))) {
            m_indent = std::abs(tabs[0].TabX);
            text = RemoveCode(text, QLatin1Char(']'));
        } else if (LineHasCode(text, QLatin1Char('}'))) {
            m_indent = std::abs(tabs[1].TabX);
            text = RemoveCode(text, QLatin1Char('}'));
        }
    }
    text.remove(QStringLiteral("<~>"));

    const std::vector<MarkupToken> tokens = TokenizeMarkup(text, m_style.dialect);
    m_inRun = false;
    m_runIndex = 0;
    m_runWidths.clear();
    const bool centred = std::any_of(tokens.begin(), tokens.end(),
                                     [](const MarkupToken& t) { return t.isCode && t.code == u'c'; });
    if (centred && !m_measure) {
        LineDrawer dry(*this);
        dry.m_measure = true;
        dry.drawTokens(tokens);
        m_runWidths = std::move(dry.m_runWidths);
    }
    drawTokens(tokens);
}

void LineDrawer::drawTokens(const std::vector<MarkupToken>& tokens)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const MarkupToken& t = tokens[i];
        if (t.isCode)
            code(t.code);
        else
            segment(t.text, i + 1 == tokens.size());
    }
    endRun();
}

void LineDrawer::startRun()
{
    m_inRun = true;
    if (m_measure) {
        m_runStartX = m_x;
        return;
    }
    const int width = m_runIndex < m_runWidths.size() ? m_runWidths[m_runIndex] : 0;
    const int extent =
        m_viewer ? m_layout.countedExtent() : RoundPixel(m_layout.longestLine() * m_m.charWidth);
    const int W = std::min(m_vp.clientWidth, extent);
    m_x = (m_viewer ? m_origin : 0) + (W - width) / 2;
}

void LineDrawer::endRun()
{
    if (m_inRun) {
        if (m_measure)
            m_runWidths.push_back(m_x - m_runStartX);
        ++m_runIndex;
        m_inRun = false;
    }
    m_centring = false;
}

void LineDrawer::segment(const QString& raw, bool lastSegment)
{
    const QString shown = m_symbol ? SymbolTextToUnicode(raw) : raw;
    computeBoxMetrics();
    if (m_wrap) {
        int width;
        if (m_viewer)
            width = m_vp.clientWidth - 5 - m_indent;
        else
            width =
                lastSegment ? m_vp.clientWidth - m_style.leftMargin - m_style.rightMargin : m_vp.clientWidth;
        const std::vector<QString> rows = WrapWords(shown, m_font, m_p.device(), width);
        if (rows.empty())
            return;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (r > 0)
                m_y += m_m.lineSpace;
            text(m_x + m_indent, rows[r], textWidth(rows[r]));
        }
        m_x += textWidth(rows.back());
        m_lineEnd = m_x + m_indent;
        m_hasText = true;
        m_wrap = false;
        m_indent = 0;
        return;
    }
    const int w = textWidth(shown);
    int left = m_x + m_indent;
    if (m_align == Align::Right)
        left -= w;
    else if (m_align == Align::Center)
        left -= w / 2;
    left = clearOfTextBefore(left);
    text(left, shown, w);
    noteTextEnd(left, shown);
    move(w);
}

void LineDrawer::code(QChar c)
{
    const char16_t u = c.unicode();
    // Codes that differ between the two renderers first.
    if (!m_viewer) {
        switch (u) {
        case u'P':
        case u'-':
        case u'\'':
            fontCode(MarkupFontSlot::Normal, true);
            return;
        case 0x2013: // a single dash-dot rule, then one blank-line height down
            line(0, m_y, m_vp.clientWidth, m_y, Qt::DashDotLine);
            m_y += m_m.blankLine;
            return;
        case u'@':
            m_wrap = true;
            return;
        case u']':
        case u'}':
            m_x = tabs[u == u']' ? 0 : 1].TabX;
            return;
        default:
            break;
        }
    }
    switch (u) {
    case u'!': {
        const TTabInfo& t = tabs[static_cast<std::size_t>(std::min(m_counter, kTabStopCount - 1))];
        m_x = m_origin + t.TabX;
        m_align = t.TabAlign == TTabAlign::TabRight    ? Align::Right
                  : t.TabAlign == TTabAlign::TabCenter ? Align::Center
                                                       : Align::Left;
        m_rightAlign = t.TabAlign == TTabAlign::TabRight;
        endRun();
        m_tabbed = true;
        ++m_counter;
        return;
    }
    case u'#': {
        const TTabInfo& t = tabs[static_cast<std::size_t>(std::min(m_counter, kTabStopCount - 1))];
        m_x = t.TabX - RoundPixel(8 * m_m.charWidth);
        m_align = Align::Right;
        m_rightAlign = true;
        endRun();
        m_tabbed = true;
        return;
    }
    case u'<':
    case u'>': {
        if (m_counter >= kTabStopCount) {
            notice(c, QStringLiteral("More than 21 tab stops defined on one line"));
            return;
        }
        TTabInfo& t = tabs[static_cast<std::size_t>(m_counter)];
        t.TabX = m_viewer ? m_x - m_origin : m_x;
        t.TabAlign = u == u'<' ? TTabAlign::TabRight : TTabAlign::TabLeft;
        ++m_counter;
        return;
    }
    case u'c':
        m_rightAlign = false;
        if (!m_inRun)
            startRun();
        m_centring = true;
        return;
    case u'@':
    case u']':
    case u'}':
        return; // taken out before the line is drawn
    case u'I':
        m_font.setItalic(true);
        return;
    case u'i':
        m_font.setItalic(false);
        return;
    case u'*':
        m_symbol = true;
        return;
    case u'n':
        fontCode(MarkupFontSlot::Note, false);
        return;
    case u'e':
        fontCode(MarkupFontSlot::Emphasis, false);
        return;
    case u's':
        fontCode(MarkupFontSlot::Section, false);
        return;
    case u'h':
        fontCode(MarkupFontSlot::Subhead, false);
        return;
    case u'r':
        fontCode(MarkupFontSlot::Reference, false);
        return;
    case u'-':
    case u'g':
    case 0x2013:
        fontCode(MarkupFontSlot::Normal, true);
        return;
    case u'/':
        if (m_sub) {
            SetFontSize(m_font, m_saveSize);
            m_y = m_saveY;
            m_sub = false;
            m_x += (m_viewer && m_rightAlign) ? -1 : 1;
        } else {
            const int th = textHeight();
            m_saveSize = FontSize(m_font);
            m_saveY = m_y;
            m_y -= th / 3;
            SetFontSize(m_font, MarkupMulDiv(m_saveSize, 2, 3));
            m_super = true;
        }
        return;
    case u'\\':
        if (m_super) {
            SetFontSize(m_font, m_saveSize);
            m_y = m_saveY;
            m_super = false;
            m_x += 1;
        } else {
            m_x += 1;
            const int th = textHeight();
            m_saveSize = FontSize(m_font);
            m_saveY = m_y;
            m_y += th / 6;
            SetFontSize(m_font, MarkupMulDiv(m_saveSize, 2, 3));
            m_sub = true;
        }
        return;
    case u'U':
        m_underX = m_x;
        m_underY = m_y + m_underlineDepth;
        return;
    case u'u':
        line(m_x, m_underY, m_underX, m_underY);
        return;
    case u'$':
        m_symbol = true;
        [[fallthrough]];
    case u'O':
        m_overX = m_x;
        m_overY = m_boxTop;
        m_overlineOpen = true;
        return;
    case u'o':
        if (m_viewer)
            m_penColour = m_fontColour;
        line(m_x, m_overY, m_overX, m_overY);
        m_overlineOpen = false;
        return;
    case u'B': {
        const int blank = textWidth(QStringLiteral(" "));
        m_boxLeft = m_rightAlign ? m_x + blank : m_x - blank;
        m_boxTopAnchor = m_boxTop;
        m_boxBottom = m_y + m_underlineDepth;
        return;
    }
    case u'b': {
        const int blank = textWidth(QStringLiteral(" "));
        const int right = m_rightAlign ? m_x - blank : m_x + blank;
        const int bottom = m_boxBottom + m_penWidth;
        m_opaque = true;
        if (m_measure)
            return;
        m_p.setPen(QPen(m_penColour, m_penWidth));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(QRect(QPoint(std::min(m_boxLeft, right), std::min(m_boxTopAnchor, bottom)),
                           QPoint(std::max(m_boxLeft, right), std::max(m_boxTopAnchor, bottom))));
        return;
    }
    case u'`':
    case 0x00AC: {
        // The radical as the text's own size: a short rising tick at mid-height, a stroke down to
        // just below the baseline and a long stroke up to the top of the capitals, where the bar
        // starts. (A sign that rose only to three quarters of the height, its first stroke from the
        // baseline, read as "./" on paper.)
        const int h = textHeight();
        const int x = m_x, y = m_y;
        const int top = y - MarkupMulDiv(h, 17, 20);
        QPainterPath path(QPointF(x, y - 2 * h / 5));
        path.lineTo(x + h / 8, y - h / 2);
        path.lineTo(x + 3 * h / 10, y + h / 10);
        path.lineTo(x + 11 * h / 20, top);
        path.lineTo(x + 5 * h / 8, top);
        if (!m_measure) {
            m_p.setPen(QPen(m_penColour, m_penWidth));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawPath(path);
        }
        m_rootX = x + 5 * h / 8;
        m_rootY = top;
        m_x += 5 * h / 8 + m_penWidth;
        // The sign counts as text on the line.
        m_lineEnd = m_hasText ? std::max(m_lineEnd, m_x) : m_x;
        m_hasText = true;
        return;
    }
    case u'\'':
        line(m_rootX, m_rootY, m_x, m_rootY);
        return;
    case 0x00A8: { // double rule across the window
        const int savedWidth = m_penWidth;
        m_penWidth = m_basePen;
        m_y -= textHeight() / 3;
        line(0, m_y, m_vp.clientWidth, m_y, Qt::DashDotLine);
        m_y += 1;
        line(0, m_y, m_vp.clientWidth, m_y, Qt::DashDotDotLine);
        m_penWidth = savedWidth;
        return;
    }
    case 0x00BD:
        m_y += m_m.lineSpace / 2 - m_m.blankLine;
        return;
    default:
        break;
    }
    if (u >= u'1' && u <= u'9') {
        // A small raised digit: powers such as N/mm² and cm⁴.
        const int th = textHeight();
        const int size = FontSize(m_font);
        const int rise = m_viewer ? MarkupMulDiv(th, 3, 10) : th / 3;
        SetFontSize(m_font, m_viewer ? MarkupMulDiv(size, 6, 10) : size * 2 / 3);
        const QString digit(c);
        const int dw = textWidth(digit);
        const int savedY = m_y;
        m_y -= rise;
        int left = m_x;
        if (m_align == Align::Right)
            left -= dw;
        else if (m_align == Align::Center)
            left -= dw / 2;
        left = clearOfTextBefore(left);
        text(left, digit, dw);
        noteTextEnd(left, digit);
        m_y = savedY;
        SetFontSize(m_font, size);
        move(textWidth(digit));
        return;
    }
    // Any other code character of the set selects the normal font.
    fontCode(MarkupFontSlot::Normal, false);
}

} // namespace

MarkupPaintResult PaintMarkup(QPainter& painter, const QStringList& lines, const MarkupLayout& layout,
                              const MarkupStyle& style, const MarkupViewport& viewport)
{
    MarkupPaintResult result;
    painter.save();
    const QRect area(0, 0, viewport.clientWidth, viewport.clientHeight);
    if (viewport.fillGround)
        painter.fillRect(area, style.ground);
    painter.setClipRect(area);
    painter.setBrush(Qt::NoBrush);

    const int lineSpace = layout.metrics().lineSpace;
    const int n = std::min(static_cast<int>(lines.size()), layout.lineCount());
    const int first = layout.firstLineFrom(viewport.vScroll - lineSpace);
    result.firstLine = first;

    LineDrawer drawer(painter, layout, style, viewport);
    drawer.tabs = layout.tabsBefore(first, lines);
    const double charWidth = layout.metrics().charWidth;
    for (int i = first; i < n; ++i) {
        const int y = layout.lineY()[static_cast<std::size_t>(i)] - viewport.vScroll;
        if (y >= viewport.clientHeight + lineSpace)
            break;
        const QString& line = lines.at(i);
        switch (ClassifyMarkupLine(line, style.dialect)) {
        case MarkupLineKind::TabStops:
            ApplyTabStopLine(line, charWidth, style.dialect, drawer.tabs);
            break;
        case MarkupLineKind::Directive:
            if (style.dialect == MarkupDialect::Viewer)
                ApplyDirectiveLine(drawer.tabs);
            break;
        case MarkupLineKind::Prefixed:
            drawer.drawLine(StripLinePrefix(line), y);
            ++result.linesDrawn;
            break;
        case MarkupLineKind::Text:
            drawer.drawLine(line, y);
            ++result.linesDrawn;
            break;
        case MarkupLineKind::Empty:
        case MarkupLineKind::Half:
        case MarkupLineKind::Hidden:
        case MarkupLineKind::Masked:
            break;
        }
    }
    result.notices = std::move(drawer.notices);
    painter.restore();
    return result;
}

int MarkupLineRight(QPainter& painter, const QString& line, const MarkupLayout& layout,
                    const MarkupStyle& style, const TArrayTabs& tabs, MarkupWidthCache* widths)
{
    MarkupViewport vp;
    vp.clientWidth = layout.clientWidth();
    vp.fillGround = false;
    LineDrawer drawer(painter, layout, style, vp);
    drawer.measureOnly();
    drawer.keepWidthsIn(widths);
    drawer.tabs = tabs;
    drawer.drawLine(line, 0);
    return drawer.textRight().value_or(0);
}

int MarkupWidthCache::width(const QFont& font, QPaintDevice* device, const QString& text)
{
    if (device != device_) {
        fonts_.clear();
        device_ = device;
    }
    auto at = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f.first == font; });
    if (at == fonts_.end()) {
        fonts_.emplace_back(font, QHash<QString, int>());
        at = std::prev(fonts_.end());
    }
    if (const auto known = at->second.constFind(text); known != at->second.constEnd())
        return *known;
    const int w = QFontMetrics(font, device).horizontalAdvance(text);
    at->second.insert(text, w);
    return w;
}

} // namespace vt
