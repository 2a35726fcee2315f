#include "core/MarkupLayout.h"

#include <QFontMetrics>
#include <QList>
#include <QPaintDevice>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vt
{

QString MarkupStyle::plain(const QString& line) const
{
    return plainText ? plainText(line) : ViewPanePlainText(line);
}

MarkupMetrics ComputeMarkupMetrics(const MarkupStyle& style, QPaintDevice* device)
{
    MarkupMetrics m;
    const QFontMetrics fm(style.font(MarkupFontSlot::Normal).font, device);
    m.textHeight = fm.height();
    const int full = fm.height() + fm.leading();
    if (style.dialect == MarkupDialect::Viewer) {
        m.lineSpace = MarkupMulDiv(full, style.lineSpacePC, 100);
        m.blankLine = MarkupMulDiv(full, style.blankLinePC, 100);
        m.charWidth = fm.horizontalAdvance(QStringLiteral("1234567890eettaaooiinshrl")) / 25.0;
        m.originX = 5;
    } else {
        m.lineSpace = full * style.lineSpacePC / 100;
        m.blankLine = full * style.blankLinePC / 100;
        m.charWidth = std::max(fm.horizontalAdvance(QLatin1Char('0')), fm.averageCharWidth());
        m.originX = style.leftMargin;
    }
    return m;
}

namespace
{
// The characters of the start of `word` that fit in `width` (at least one; a surrogate pair is
// kept whole), found by halving.
qsizetype FittingChars(QStringView word, const QFontMetrics& fm, int width)
{
    qsizetype lo = 1;
    qsizetype hi = word.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(word.left(mid).toString()) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo < word.size() && word.at(lo - 1).isHighSurrogate())
        lo = lo > 1 ? lo - 1 : lo + 1;
    return lo;
}
} // namespace

std::vector<QString> WrapWords(QStringView text, const QFont& font, QPaintDevice* device, int width)
{
    std::vector<QString> rows;
    const QFontMetrics fm(font, device);
    const QList<QStringView> words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype n = words.size();
    // Pixels per character of the text last measured: where a row is first expected to end.
    double perChar = std::max(1, fm.averageCharWidth());
    const auto measure = [&](const QString& s) {
        const int w = fm.horizontalAdvance(s);
        if (!s.isEmpty() && w > 0)
            perChar = static_cast<double>(w) / static_cast<double>(s.size());
        return w;
    };
    qsizetype i = 0;
    while (i < n) {
        // A row starts with a whole word, or with the last part of a word wider than a row, which is
        // broken across rows of their own.
        QString row = words[i].toString();
        if (measure(row) > width) {
            QStringView rest = words[i];
            bool wider = true;
            while (rest.size() > 1 && wider) {
                const qsizetype k = FittingChars(rest, fm, width);
                rows.push_back(rest.left(k).toString());
                rest = rest.mid(k);
                wider = rest.size() > 1 && fm.horizontalAdvance(rest.toString()) > width;
            }
            row = rest.toString();
        }
        ++i;
        if (row.isEmpty())
            continue; // the word's last piece was a whole row of its own (a surrogate pair)
        // Then as many of the next words as fit, each after one blank. A row with a word added is
        // never narrower than without it, so the words that fit are the longest run whose row fits:
        // found from a guess by the characters' mean width, then by doubling steps and halving,
        // measuring a few rows rather than one per word.
        const qsizetype m = n - i;
        const auto rowOf = [&](qsizetype k) {
            QString r = row;
            for (qsizetype j = 0; j < k; ++j) {
                r += QLatin1Char(' ');
                r += words[i + j];
            }
            return r;
        };
        qsizetype lo = 0;     // a run of lo words is known to fit
        qsizetype hi = m + 1; // a run of hi words is known not to fit (m + 1: none tried)
        QString fitted = row;
        const auto fits = [&](qsizetype k) {
            QString r = rowOf(k);
            if (measure(r) <= width) {
                lo = k;
                fitted = std::move(r);
                return true;
            }
            hi = k;
            return false;
        };
        if (m > 0) {
            qsizetype guess = 0;
            for (qsizetype chars = row.size(); guess < m; ++guess) {
                chars += 1 + words[i + guess].size();
                if (static_cast<double>(chars) * perChar > width)
                    break;
            }
            guess = std::clamp<qsizetype>(guess, 1, m);
            if (fits(guess)) {
                for (qsizetype step = 1; lo + step < hi && fits(lo + step); step *= 2) {
                }
            } else {
                for (qsizetype step = 1; hi - step > lo && !fits(hi - step); step *= 2) {
                }
            }
            while (hi - lo > 1)
                fits(lo + (hi - lo) / 2);
        }
        rows.push_back(std::move(fitted));
        i += lo;
    }
    return rows;
}

namespace
{

// The font a wrapped line is measured in: subhead, section, emphasis, note, else normal.
const QFont& WrapFont(const QString& line, const MarkupStyle& style)
{
    if (LineHasCode(line, QLatin1Char('h')))
        return style.font(MarkupFontSlot::Subhead).font;
    if (LineHasCode(line, QLatin1Char('s')))
        return style.font(MarkupFontSlot::Section).font;
    if (LineHasCode(line, QLatin1Char('e')))
        return style.font(MarkupFontSlot::Emphasis).font;
    if (LineHasCode(line, QLatin1Char('n')))
        return style.font(MarkupFontSlot::Note).font;
    return style.font(MarkupFontSlot::Normal).font;
}

int LongestWord(const QString& text)
{
    int longest = 0;
    for (QStringView w : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, static_cast<int>(w.size()));
    return longest;
}

} // namespace

void MarkupLayout::compute(const QStringList& lines, const MarkupStyle& style, QPaintDevice* device,
                           int clientWidth)
{
    m_style = style;
    m_clientWidth = clientWidth;
    m_metrics = ComputeMarkupMetrics(style, device);
    const bool viewer = style.dialect == MarkupDialect::Viewer;
    const int n = static_cast<int>(lines.size());
    m_lineY.assign(static_cast<std::size_t>(n), 0);
    m_wrapRows.assign(static_cast<std::size_t>(n), 0);
    m_checkpoints.clear();
    m_checkpoints.reserve(static_cast<std::size_t>(n / kCheckpointEvery + 1));
    TArrayTabs tabs{};
    int longest = 0;
    int widest = 0; // pixels: the widest plain text of a line that does not wrap (viewer)
    int y = viewer ? m_metrics.textHeight + 2 : m_metrics.textHeight;

    // Rows of a "<@>" line: its plain text wrapped in the font its codes pick.
    auto wrappedHeight = [&](int i, const QString& text, int indent) {
        const QString plain = style.plain(text);
        const QFont& font = WrapFont(text, style);
        const int width = viewer ? clientWidth - 5 - indent : clientWidth;
        int rows = 0;
        if (viewer) {
            for (const QString& para : plain.split(kMarkupCrLf))
                rows += static_cast<int>(WrapWords(para, font, device, width).size());
        } else {
            rows = static_cast<int>(WrapWords(plain, font, device, width).size());
        }
        m_wrapRows[static_cast<std::size_t>(i)] = rows;
        if (plain.trimmed().isEmpty())
            return m_metrics.blankLine;
        return rows * m_metrics.lineSpace;
    };

    for (int i = 0; i < n; ++i) {
        if (i % kCheckpointEvery == 0)
            m_checkpoints.push_back(tabs);
        const QString& line = lines.at(i);
        m_lineY[static_cast<std::size_t>(i)] = y;
        const MarkupLineKind kind = ClassifyMarkupLine(line, style.dialect);
        switch (kind) {
        case MarkupLineKind::Empty:
            y += m_metrics.blankLine;
            break;
        case MarkupLineKind::TabStops: {
            const TabLineResult r = ApplyTabStopLine(line, m_metrics.charWidth, style.dialect, tabs);
            if (viewer)
                longest = std::max(longest, r.lastFieldChars);
            break;
        }
        case MarkupLineKind::Directive:
            if (viewer) {
                ApplyDirectiveLine(tabs);
                longest = std::max(longest, static_cast<int>(line.size()));
            } else {
                y += m_metrics.lineSpace;
                longest = std::max(longest, static_cast<int>(style.plain(line).size()));
            }
            break;
        case MarkupLineKind::Half:
            y += m_metrics.lineSpace / 2;
            break;
        case MarkupLineKind::Hidden:
            if (viewer) {
                longest = std::max(longest, static_cast<int>(style.plain(line).size()));
                break;
            }
            [[fallthrough]]; // the pane keeps a hidden line's height
        case MarkupLineKind::Prefixed:
        case MarkupLineKind::Masked:
        case MarkupLineKind::Text: {
            const QString text = kind == MarkupLineKind::Prefixed ? StripLinePrefix(line) : line;
            const bool wraps = viewer ? (text.contains(kMarkupWrapCode) || text.contains(kMarkupCrLf))
                                      : text.contains(kMarkupWrapCode);
            if (wraps) {
                int indent = 0;
                if (viewer) {
                    if (LineHasCode(text, QLatin1Char(']')))
                        indent = std::abs(tabs[0].TabX);
                    else if (LineHasCode(text, QLatin1Char('}')))
                        indent = std::abs(tabs[1].TabX);
                    longest = std::max(longest, LongestWord(style.plain(line)));
                }
                y += wrappedHeight(i, text, indent);
            } else {
                y += m_metrics.lineSpace;
                const QString plain = style.plain(line);
                longest = std::max(longest, static_cast<int>(plain.size()));
                if (viewer)
                    widest = std::max(widest,
                                      QFontMetrics(WrapFont(text, style), device).horizontalAdvance(plain));
            }
            break;
        }
        }
    }
    m_finalTabs = tabs;
    m_finalY = y;
    m_longestLine = longest;
    m_countedExtent = RoundPixel(longest * m_metrics.charWidth);
    m_horizontalExtent = m_countedExtent;
    // The extent counts characters of an average width; a line of wide letters (capitals) reaches
    // further. When the widest line's text passes the counted extent by more than a character, the
    // extent is that text's width, so that the window can scroll to the line's end.
    if (widest > m_countedExtent + RoundPixel(m_metrics.charWidth))
        m_horizontalExtent = widest;
    m_contentHeight = viewer ? y - m_metrics.blankLine : y;
}

int MarkupLayout::lineHeight(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    const int next = (k + 1 < m_lineY.size()) ? m_lineY[k + 1] : m_finalY;
    return next - m_lineY.at(k);
}

int MarkupLayout::firstLineFrom(int top) const
{
    const auto it = std::lower_bound(m_lineY.begin(), m_lineY.end(), top);
    return static_cast<int>(it - m_lineY.begin());
}

TArrayTabs MarkupLayout::tabsBefore(int i, const QStringList& lines) const
{
    if (m_checkpoints.empty() || i <= 0)
        return TArrayTabs{};
    i = std::min(i, static_cast<int>(lines.size()));
    const int k = std::min((i - 1) / kCheckpointEvery, static_cast<int>(m_checkpoints.size()) - 1);
    TArrayTabs tabs = m_checkpoints[static_cast<std::size_t>(k)];
    for (int j = k * kCheckpointEvery; j < i; ++j) {
        const QString& line = lines.at(j);
        const MarkupLineKind kind = ClassifyMarkupLine(line, m_style.dialect);
        if (kind == MarkupLineKind::TabStops)
            ApplyTabStopLine(line, m_metrics.charWidth, m_style.dialect, tabs);
        else if (kind == MarkupLineKind::Directive && m_style.dialect == MarkupDialect::Viewer)
            ApplyDirectiveLine(tabs);
    }
    return tabs;
}

void MarkupLayout::tabsPast(int i, const QStringList& lines, TArrayTabs& tabs) const
{
    if (m_checkpoints.empty() || i < 0 || i >= lines.size())
        return;
    // tabsBefore starts again from a checkpoint at each checkpoint's line.
    if (i % kCheckpointEvery == 0 && i / kCheckpointEvery < static_cast<int>(m_checkpoints.size()))
        tabs = m_checkpoints[static_cast<std::size_t>(i / kCheckpointEvery)];
    const QString& line = lines.at(i);
    const MarkupLineKind kind = ClassifyMarkupLine(line, m_style.dialect);
    if (kind == MarkupLineKind::TabStops)
        ApplyTabStopLine(line, m_metrics.charWidth, m_style.dialect, tabs);
    else if (kind == MarkupLineKind::Directive && m_style.dialect == MarkupDialect::Viewer)
        ApplyDirectiveLine(tabs);
}

} // namespace vt
