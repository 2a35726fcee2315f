#pragma once

// Layout of marked-up report lines: the baseline y of every line, the line spacing and blank-line
// height, the character width, the longest line (and the horizontal extent the window scrolls
// over: the longest line's characters at the average width, or, in the report viewer, the widest
// line's text when it reaches more than a character further) and the content height. Computed once per change
// of the text, fonts or width on any paint device (a QImage in tests); painting then starts at any
// line without laying out the lines above it (MarkupPainter.h).
//
// Units: pixels of the paint device; the longest line in characters.

#include "core/Markup.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <array>
#include <vector>

class QPaintDevice;

namespace vt
{

// A line's own wrap code (the viewer wraps such a line at its window's edge) and the break kept
// inside one line of text.
inline const QString kMarkupWrapCode = QStringLiteral("<@>");
inline const QString kMarkupCrLf = QStringLiteral("\r\n");

// A font description as the report font settings hold it: the font and its colour.
struct MarkupFont {
    QFont font;
    QColor colour = Qt::black;
};

// The six report fonts, in the order the codes "<->", "<n>", "<e>", "<s>", "<h>", "<r>" pick them.
enum class MarkupFontSlot { Normal = 0, Note, Emphasis, Section, Subhead, Reference };

using PlainTextFn = QString (*)(const QString&);

// What a renderer needs besides the lines. The report viewer fills it from the report font
// settings (normal 4088, note 4089, emphasis 4087, section 4092, subhead 4093, reference 4091),
// cfgLineSpacePC, cfgBlankLinePC and its ground colour; the view pane from its six pane fonts,
// percentages and margins.
struct MarkupStyle {
    MarkupDialect dialect = MarkupDialect::Viewer;
    std::array<MarkupFont, 6> fonts;
    int lineSpacePC = 100;
    int blankLinePC = 100;
    QColor ground = Qt::white;
    int leftMargin = 10;  // view pane only
    int rightMargin = 10; // view pane only
    // The plain-text reduction of one line: MarkupToPlainText for the viewer, ViewPanePlainText
    // for the pane (the default when not set).
    PlainTextFn plainText = nullptr;

    const MarkupFont& font(MarkupFontSlot slot) const { return fonts[static_cast<int>(slot)]; }
    MarkupFont& font(MarkupFontSlot slot) { return fonts[static_cast<int>(slot)]; }
    QString plain(const QString& line) const;
};

struct MarkupMetrics {
    int textHeight = 0;   // tmHeight of the normal font (TextHeight of any text)
    int lineSpace = 0;    // (tmHeight + tmExternalLeading) scaled by lineSpacePC
    int blankLine = 0;    // the same scaled by blankLinePC
    double charWidth = 0; // viewer: width of "1234567890eettaaooiinshrl" / 25; pane: an integer
    int originX = 0;      // text origin before scrolling: 5 (viewer) or the left margin (pane)
};

MarkupMetrics ComputeMarkupMetrics(const MarkupStyle& style, QPaintDevice* device);

// Whole words of text (blank-separated), as many per row as fit in width. A word wider than a row
// (a long name, a paste with no blank) is broken across rows, each row as many of its characters as
// fit (at least one): no row runs past the width and no character is lost. Time in proportion to
// the text's length.
std::vector<QString> WrapWords(QStringView text, const QFont& font, QPaintDevice* device, int width);

class MarkupLayout
{
public:
    // Lays the lines out for a client area clientWidth pixels wide (wrapping of "<@>" lines).
    void compute(const QStringList& lines, const MarkupStyle& style, QPaintDevice* device, int clientWidth);

    const MarkupMetrics& metrics() const { return m_metrics; }
    // Baseline y of each line, stored before the line's own height is added.
    const std::vector<int>& lineY() const { return m_lineY; }
    int lineCount() const { return static_cast<int>(m_lineY.size()); }
    // The height line i took (its y to the next line's y, or to the final y).
    int lineHeight(int i) const;
    // Rows of a wrapped line (0 when it does not wrap).
    int wrapRows(int i) const { return m_wrapRows.at(static_cast<std::size_t>(i)); }
    int finalY() const { return m_finalY; }
    int longestLine() const { return m_longestLine; }
    int horizontalExtent() const { return m_horizontalExtent; }
    // The longest line's characters at the average width: what centred text is centred across.
    int countedExtent() const { return m_countedExtent; }
    // Viewer: the final y less one blank-line height; pane: the final y.
    int contentHeight() const { return m_contentHeight; }
    int clientWidth() const { return m_clientWidth; }
    // The stops after the layout pass (tab-stop and directive lines applied in order).
    const TArrayTabs& finalTabs() const { return m_finalTabs; }

    // The first line whose baseline is not above top (painting starts there).
    int firstLineFrom(int top) const;
    // The stops in force before line i when only the tab-stop and directive lines above are
    // applied: what a paint that starts at line i begins with.
    TArrayTabs tabsBefore(int i, const QStringList& lines) const;
    // From the stops before line i (as tabsBefore gives them) to the stops before line i + 1: a
    // pass over the lines in order keeps its stops with this instead of asking tabsBefore anew.
    void tabsPast(int i, const QStringList& lines, TArrayTabs& tabs) const;

private:
    static constexpr int kCheckpointEvery = 64;
    MarkupStyle m_style;
    MarkupMetrics m_metrics;
    std::vector<int> m_lineY;
    std::vector<int> m_wrapRows;
    std::vector<TArrayTabs> m_checkpoints; // scan state before line k * kCheckpointEvery
    TArrayTabs m_finalTabs{};
    int m_finalY = 0;
    int m_longestLine = 0;
    int m_horizontalExtent = 0;
    int m_countedExtent = 0;
    int m_contentHeight = 0;
    int m_clientWidth = 0;
};

} // namespace vt
