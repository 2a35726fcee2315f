#include "core/MarkupFit.h"

#include "core/MarkupPainter.h"

#include <QPainter>

#include <algorithm>
#include <functional>

namespace vt
{

namespace
{

// For each character of s: true when it belongs to a code "<c>" of the report viewer.
std::vector<bool> CodeMask(const QString& s)
{
    std::vector<bool> mask(static_cast<std::size_t>(s.size()), false);
    for (qsizetype i = 0; i < s.size();) {
        if (s.at(i) == QLatin1Char('<') && i + 2 < s.size() && s.at(i + 2) == QLatin1Char('>') &&
            IsMarkupCodeChar(s.at(i + 1), MarkupDialect::Viewer)) {
            for (qsizetype k = i; k < i + 3; ++k)
                mask[static_cast<std::size_t>(k)] = true;
            i += 3;
        } else {
            ++i;
        }
    }
    return mask;
}

QString Code(QChar c)
{
    return QStringLiteral("<") + c + QStringLiteral(">");
}

// What a row that continues `done` (the part of a line before its break) starts with: the font,
// italics and symbol set in force at the break, the tab codes before it (the text continues at
// the same stop) and the leading blanks of the text at that stop. None of it prints.
QString Carry(const QString& done, bool withIndent)
{
    const std::vector<MarkupToken> tokens = TokenizeMarkup(done, MarkupDialect::Viewer);
    QChar font;
    bool italic = false;
    bool symbol = false;
    QString tabs;
    std::size_t afterLastTab = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const MarkupToken& t = tokens[i];
        if (!t.isCode)
            continue;
        const char16_t c = t.code.unicode();
        switch (c) {
        case u'!':
        case u'#':
            tabs += Code(t.code);
            afterLastTab = i + 1;
            break;
        case u'n':
        case u'e':
        case u's':
        case u'h':
        case u'r':
            font = t.code;
            symbol = false;
            break;
        case u'-':
        case u'g':
        case 0x2013:
            font = QLatin1Char('-');
            symbol = false;
            break;
        case u'I':
            italic = true;
            break;
        case u'i':
            italic = false;
            break;
        case u'*':
            symbol = true;
            break;
        default:
            break;
        }
    }
    QString indent;
    if (withIndent)
        for (std::size_t i = afterLastTab; i < tokens.size(); ++i)
            if (!tokens[i].isCode) {
                const QString& text = tokens[i].text;
                qsizetype n = 0;
                while (n < text.size() && text.at(n) == QLatin1Char(' '))
                    ++n;
                indent = text.left(n);
                break;
            }
    QString out;
    if (!font.isNull())
        out += Code(font);
    if (italic)
        out += Code(QLatin1Char('I'));
    out += tabs;
    if (symbol)
        out += Code(QLatin1Char('*'));
    return out + indent;
}

// The last index of `at` (ascending positions) whose row rest.left(at[k]) fits; -1 when none.
qsizetype LastFitting(const std::vector<qsizetype>& at, const std::function<bool(qsizetype)>& fits)
{
    qsizetype lo = 0, hi = static_cast<qsizetype>(at.size()) - 1, found = -1;
    while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (fits(at[static_cast<std::size_t>(mid)])) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

// The rows of one text line (a prefixed line without its prefix) within `width`.
QStringList FitLine(QPainter& painter, const QString& text, const MarkupLayout& layout,
                    const MarkupStyle& style, const TArrayTabs& tabs, int width)
{
    const auto right = [&](const QString& s) { return MarkupLineRight(painter, s, layout, style, tabs); };
    QStringList rows;
    QString rest = text;
    qsizetype carried = 0; // the characters at the start of rest that continue the row before
    while (true) {
        if (right(rest) <= width) {
            rows << rest;
            break;
        }
        const std::vector<bool> code = CodeMask(rest);
        const auto isText = [&](qsizetype k) { return !code[static_cast<std::size_t>(k)]; };
        const auto isBlank = [&](qsizetype k) { return isText(k) && rest.at(k) == QLatin1Char(' '); };
        qsizetype firstText = -1;
        for (qsizetype k = carried; k < rest.size() && firstText < 0; ++k)
            if (isText(k) && !rest.at(k).isSpace())
                firstText = k;
        if (firstText < 0) {
            rows << rest; // nothing but blanks beyond the page: nothing to lose
            break;
        }
        const auto fits = [&](qsizetype at) { return right(rest.left(at)) <= width; };
        // Between words: at the first blank of each run of blanks after the first word.
        std::vector<qsizetype> blanks;
        for (qsizetype k = firstText + 1; k < rest.size(); ++k)
            if (isBlank(k) && !isBlank(k - 1))
                blanks.push_back(k);
        qsizetype cut = -1, resume = -1;
        if (const qsizetype b = LastFitting(blanks, fits); b >= 0) {
            cut = blanks[static_cast<std::size_t>(b)];
            resume = cut;
            while (resume < rest.size() && isBlank(resume))
                ++resume;
        } else {
            // The first word alone is wider than the page: it is broken between its characters.
            std::vector<qsizetype> chars;
            for (qsizetype k = firstText + 1; k < rest.size(); ++k)
                if (isText(k))
                    chars.push_back(k);
            if (chars.empty()) {
                rows << rest;
                break;
            }
            const qsizetype c = LastFitting(chars, fits);
            cut = resume = chars[static_cast<std::size_t>(std::max<qsizetype>(c, 0))];
        }
        QString done = rest.left(cut);
        while (!done.isEmpty() && done.endsWith(QLatin1Char(' ')) &&
               !code[static_cast<std::size_t>(done.size() - 1)])
            done.chop(1);
        rows << done;
        QString next = Carry(rest.left(cut), true);
        // An indent that leaves less than half the page for the text is not kept.
        if (right(next + QStringLiteral("W")) > width / 2)
            next = Carry(rest.left(cut), false);
        carried = next.size();
        rest = next + rest.mid(resume);
    }
    return rows;
}

} // namespace

FittedMarkupLines FitMarkupLines(QPainter& painter, const QStringList& lines, const MarkupStyle& style,
                                 int width)
{
    FittedMarkupLines out;
    MarkupLayout layout;
    layout.compute(lines, style, painter.device(), width);
    const double charWidth = layout.metrics().charWidth;
    TArrayTabs tabs{};
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const MarkupLineKind kind = ClassifyMarkupLine(line, style.dialect);
        if (kind == MarkupLineKind::TabStops)
            ApplyTabStopLine(line, charWidth, style.dialect, tabs);
        else if (kind == MarkupLineKind::Directive && style.dialect == MarkupDialect::Viewer)
            ApplyDirectiveLine(tabs);
        QStringList rows;
        const bool text = kind == MarkupLineKind::Text || kind == MarkupLineKind::Prefixed;
        if (text && !line.contains(kMarkupWrapCode) && !line.contains(kMarkupCrLf)) {
            rows = FitLine(painter, kind == MarkupLineKind::Prefixed ? StripLinePrefix(line) : line, layout,
                           style, tabs, width);
        } else if (text && style.dialect == MarkupDialect::Viewer && kind == MarkupLineKind::Text &&
                   !line.contains(kMarkupCrLf) && LineHasCode(line, QLatin1Char('@'))) {
            // A paragraph that wraps by its own code (a note) is broken into rows here as well, so
            // that the page's lines are its rows: each prints whole, the page breaks between them,
            // and a word wider than the page is broken between its characters. Every row keeps the
            // paragraph's indent code.
            const QString unwrapped = RemoveCode(line, QLatin1Char('@'));
            QString indentCode;
            for (const QChar c : {QLatin1Char(']'), QLatin1Char('}')})
                if (LineHasCode(unwrapped, c)) {
                    indentCode = QStringLiteral("<") + c + QStringLiteral(">");
                    break;
                }
            rows = FitLine(painter, unwrapped, layout, style, tabs, width);
            for (qsizetype r = 1; r < rows.size(); ++r)
                if (!indentCode.isEmpty() && !rows[r].contains(indentCode))
                    rows[r].prepend(indentCode);
            if (rows.isEmpty())
                rows << unwrapped;
            // Each row prints as the text it holds, whatever it begins with (a paragraph's text
            // "#1R2D and ..." without its code is no directive line).
            for (const QString& row : rows) {
                out.lines << MarkupTextLine(row);
                out.source.push_back(i);
            }
            continue;
        }
        if (rows.size() <= 1) {
            out.lines << line;
            out.source.push_back(i);
            continue;
        }
        if (kind == MarkupLineKind::Prefixed)
            rows.first().prepend(line.left(2));
        // A further row prints as the text it holds, whatever it begins with (a word "#1R2D"
        // after the break is no directive line).
        for (qsizetype r = 0; r < rows.size(); ++r) {
            out.lines << (r == 0 ? rows.at(r) : MarkupTextLine(rows.at(r)));
            out.source.push_back(i);
        }
    }
    return out;
}

} // namespace vt
