#include "printing/ReportPaging.h"
#include "printing/ReportFontSets.h"

#include "columns/BaseColumn.h"
#include "connections/ConnDraw.h"
#include "core/MainLink.h"
#include "core/MarkupFit.h"
#include "core/MarkupPainter.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramPictures.h"
#include "loads/UnreadLoads.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace vt
{

std::array<MarkupFont, 6>& PrinterFonts()
{
    static std::array<MarkupFont, 6> fonts = StartReportFontSet();
    return fonts;
}

ReportBlock ItemReportBlock(int itemId, const QStringList& lines)
{
    ReportBlock b;
    b.lines = lines;
    b.itemId = itemId;
    b.loadDiagram = SendToMain(Msg::wmGetBeamPrintLoadDiag, itemId) == 1;
    b.bmsfDiagram = SendToMain(Msg::wmGetBeamPrintBMSFDiag, itemId) == 1;
    // A beam whose span or a load could not be read is not analysed: its sheet says so, and no
    // diagram is drawn in its place.
    if (b.loadDiagram || b.bmsfDiagram)
        if (auto* beam =
                dynamic_cast<TCustomBeam*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, itemId, 0))))
            if (beam->HasUnreadInput() || HasUnreadLoads(beam->Loads()))
                b.loadDiagram = b.bmsfDiagram = false;
    return b;
}

QString PrintFileName(const QString& projectPath, int itemId, const QString& caption)
{
    QString name = QFileInfo(projectPath).completeBaseName();
    if (name.trimmed().isEmpty())
        name = QStringLiteral("noname");
    if (itemId > 0) {
        name += QLatin1Char('-') + QString::number(itemId);
    } else if (!caption.trimmed().isEmpty()) {
        QString part;
        for (const QChar c : caption) {
            if (c.isLetterOrNumber())
                part += c;
            else if (!part.isEmpty() && !part.endsWith(QLatin1Char('-')))
                part += QLatin1Char('-');
        }
        while (part.endsWith(QLatin1Char('-')))
            part.chop(1);
        if (!part.isEmpty())
            name += QLatin1Char('-') + part;
    }
    return name + QStringLiteral(".pdf");
}

QPageLayout ProgramPdfPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
}

bool IsHtmlSource(const QStringList& lines)
{
    return !lines.isEmpty() && lines.first().trimmed().left(6).toUpper() == QLatin1String("<HTML>");
}

QStringList HtmlPageText(const QStringList& lines)
{
    if (!IsHtmlSource(lines))
        return lines;
    QTextDocument doc;
    // Without a Gui application the default font has no size, and a heading's relative size
    // (h1 to h6) would work out a negative one; the plain text does not depend on it.
    if (QFont font = doc.defaultFont(); font.pointSizeF() <= 0 && font.pixelSize() <= 0) {
        font.setPointSize(10);
        doc.setDefaultFont(font);
    }
    doc.setHtml(lines.join(QLatin1Char('\n')));
    // A non-breaking space prints as a space.
    return doc.toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')).split(QLatin1Char('\n'));
}

namespace
{

constexpr QChar kPictureMark(24);
constexpr QChar kConnDrawingMark(22);
// An embedded-document page's picture: within the margins (14) or across the whole sheet (15).
constexpr QChar kDocPageMark(14);
constexpr QChar kDocSheetMark(15);

// For each fitted line, the end (one past the last fitted line) of the block of lines kept on one
// page that starts there, or 0. A line that begins with the character 31 followed by the character
// whose code is n starts a block: of n lines from it, or, when the line holds nothing more (a blank
// control line), of itself and the n lines after it. `given` are the lines before fitting and
// `source` maps each fitted line to the line it came from: a block's lines are counted in the given
// lines and take all their fitted rows along.
std::vector<int> KeptBlockEnds(const QStringList& given, const std::vector<int>& source)
{
    const int n = static_cast<int>(source.size());
    std::vector<int> ends(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const int g = source[static_cast<std::size_t>(i)];
        if (i > 0 && source[static_cast<std::size_t>(i - 1)] == g)
            continue; // a further row of a line
        const QString& line = given.at(g);
        if (line.size() < 2 || line.at(0).unicode() != 0x1F)
            continue;
        const int count = static_cast<int>(line.at(1).unicode());
        const int lastGiven = line.size() == 2 ? g + count : g + count - 1;
        int end = i + 1;
        while (end < n && source[static_cast<std::size_t>(end)] <= lastGiven)
            ++end;
        ends[static_cast<std::size_t>(i)] = end;
    }
    return ends;
}

// A block's last lines that would stand alone on a page: at most this many lines of text.
constexpr int kClosingLines = 2;
// How far back (in fitted lines) the heading of the section they close is looked for.
constexpr int kClosingReach = 24;

// What a fitted line is to the page breaks: nothing printed (a blank, tab-stop or directive line),
// a heading whose body follows it, or other text. A heading is a line whose text starts in the
// sub-heading or emphasis font (an item's caption, "Check 3: Shear capacity of cleat legs at bolt
// line", "Deflection", "Check moment and shear capacity of splice") unless it is a verdict (a
// line that ends "OK" or "FAIL", a "Member fails" line), or the first line of a table of columns
// that another line of columns follows (a table's heading row).
enum class LineRole { None, Heading, Text };

std::vector<LineRole> LineRoles(const QStringList& lines, MarkupDialect dialect)
{
    const int n = static_cast<int>(lines.size());
    std::vector<LineRole> roles(static_cast<std::size_t>(n), LineRole::None);
    std::vector<QString> drawn(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const MarkupLineKind kind = ClassifyMarkupLine(lines[i], dialect);
        if (kind != MarkupLineKind::Text && kind != MarkupLineKind::Prefixed)
            continue;
        const QString text = kind == MarkupLineKind::Prefixed ? StripLinePrefix(lines[i]) : lines[i];
        if (MarkupToPlainText(text).trimmed().isEmpty())
            continue;
        drawn[static_cast<std::size_t>(i)] = text;
        roles[static_cast<std::size_t>(i)] = LineRole::Text;
    }
    static const QRegularExpression verdict(QStringLiteral("(\\bOK|\\bFAIL)\\W*$|^\\W*Member fails"));
    const QString columns = QStringLiteral("<!>");
    int previousText = -1;
    for (int i = 0; i < n; ++i) {
        if (roles[static_cast<std::size_t>(i)] == LineRole::None)
            continue;
        const QString& text = drawn[static_cast<std::size_t>(i)];
        const QString plain = MarkupToPlainText(text).trimmed();
        int next = i + 1;
        while (next < n && roles[static_cast<std::size_t>(next)] == LineRole::None)
            ++next;
        const bool titleFont = text.startsWith(QLatin1String("<h>")) || text.startsWith(QLatin1String("<e>"));
        const bool tableHead =
            text.contains(columns) && next < n && drawn[static_cast<std::size_t>(next)].contains(columns) &&
            (previousText < 0 || !drawn[static_cast<std::size_t>(previousText)].contains(columns));
        if ((titleFont || tableHead) && !verdict.match(plain).hasMatch())
            roles[static_cast<std::size_t>(i)] = LineRole::Heading;
        previousText = i;
    }
    return roles;
}

class PagePrinter
{
    // A picture or drawing that a line of the block marks, made ready before the lines above it are
    // laid out, so that a heading above it goes over to a new page with it: what it is, its picture
    // and its place across the page (0 high: nothing to print).
    struct Inset {
        enum class Kind { Openings, Document, Connection } kind = Kind::Openings;
        int itemId = 0;
        QImage img;
        int left = 0, w = 0, h = 0;
    };

public:
    PagePrinter(QPaintDevice& device, QPainter& painter, std::function<bool()> newPage,
                const ChartOptions& ops, const PageHeadingJob* heading = nullptr, int copy = 1,
                std::vector<PagePlacement>* placements = nullptr, int firstPage = 1)
        : fDevice(device), fPainter(painter), fNewPage(std::move(newPage)), fOps(PrintChartOptions(ops)),
          fHeading(heading), fPlacements(placements), fFirstPage(firstPage)
    {
        if (fHeading && fHeading->heading) {
            fFields = fHeading->fields;
            fFields.allocation = CopyAllocation(copy);
        }
        fStyle.dialect = MarkupDialect::Viewer;
        fStyle.fonts = PrinterFonts();
        fStyle.lineSpacePC = std::clamp(SettingInt(cfgPrinterLineSpacePC), 50, 150);
        fStyle.blankLinePC = std::clamp(SettingInt(cfgPrinterBlankLinePC), 0, 100);
        fStyle.ground = Qt::white;
        fStyle.plainText = &MarkupToPlainText;
        for (const MarkupFont& f : fStyle.fonts) {
            fDescent = std::max(fDescent, QFontMetrics(f.font, &device).descent());
            fAscent = std::max(fAscent, QFontMetrics(f.font, &device).ascent());
        }
        fGap = std::max(1, painter.device()->logicalDpiY() / 12); // about 2 mm between pictures
        StartPage();
    }

    int Pages() const { return fPages; }

    void Block(const ReportBlock& b)
    {
        // A sheet of its own, even when the sheet before it printed no lines (a page heading only).
        fCaption.clear(); // the page the block starts on belongs to the block before it
        if (b.newPage && (fY > 0 || fBlockOnPage))
            NewPage();
        fBlockOnPage = true;
        fCaption = b.caption;
        // The first block of a print continues nothing printed: its first page is never "(continued)".
        if (b.continues && fY == 0 && fBlocks > 0)
            Continued();
        ++fBlocks;
        if (b.htmlFrom >= 0 && b.htmlFrom <= b.lines.size()) {
            Lines(b.lines.mid(0, b.htmlFrom));
            Html(b.lines.mid(b.htmlFrom).join(QLatin1Char('\n')));
            return;
        }
        if (IsHtmlSource(b.lines)) {
            Html(b.lines.join(QLatin1Char('\n')));
            return;
        }
        QStringList segment;
        // The last segment closes the block when nothing is printed after it.
        int lastSegmentFrom = 0;
        for (int i = 0; i < b.lines.size(); ++i) {
            const QString& line = b.lines.at(i);
            if (line.startsWith(kPictureMark) || line.startsWith(kDocPageMark) ||
                line.startsWith(kDocSheetMark) || line.startsWith(kConnDrawingMark))
                lastSegmentFrom = i + 1;
        }
        const bool picturesAfter =
            (b.itemId > 0 && b.columnSection) || (b.itemId > 0 && (b.loadDiagram || b.bmsfDiagram));
        const bool closes = !picturesAfter && lastSegmentFrom < b.lines.size();
        for (const QString& line : b.lines) {
            if (line.startsWith(kPictureMark) || line.startsWith(kDocPageMark) ||
                line.startsWith(kDocSheetMark) || line.startsWith(kConnDrawingMark)) {
                Inset inset = MakeInset(line);
                Lines(segment, false, &inset);
                segment.clear();
                PlaceInset(inset);
            } else {
                segment << line;
            }
        }
        Lines(segment, closes);
        if (b.itemId > 0 && b.columnSection)
            ColumnSection(b.itemId);
        if (b.itemId > 0 && (b.loadDiagram || b.bmsfDiagram))
            Diagrams(b);
    }

private:
    void NewPage()
    {
        if (!fNewPage())
            throw std::runtime_error("the printer refused a new page");
        ++fPages;
        fY = 0;
        fBlockOnPage = false;
        fContinuedY = -1;
        StartPage();
        Continued();
    }

    // A page that goes on with a block names its item: the caption and "(continued)".
    void Continued()
    {
        if (fCaption.isEmpty() || fContinuing)
            return;
        fContinuing = true;
        Lines({ContinuedLine(), QString()});
        fContinuing = false;
        fContinuedY = fY;
    }

    // The caption line of a continued page, kept to one line: a caption too long for the page's
    // width is cut with a mark, so that the line never takes the room of the page it heads.
    QString ContinuedLine()
    {
        const auto line = [](const QString& caption) {
            return QStringLiteral("<h>") + ReportQuoted(caption) + QStringLiteral(" (continued)");
        };
        const auto fits = [&](const QString& l) {
            return FitMarkupLines(fPainter, {l}, fStyle, fPageW).lines.size() <= 1;
        };
        const QString whole = line(fCaption);
        if (fits(whole))
            return whole;
        // The longest start of the caption that fits with the mark (a binary search: the time is
        // in proportion to the caption's length, whatever its length).
        const QString mark = QStringLiteral("...");
        qsizetype lo = 0, hi = fCaption.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (fits(line(fCaption.left(mid) + mark)))
                lo = mid;
            else
                hi = mid - 1;
        }
        return line(fCaption.left(lo) + mark);
    }

    // The page's heading; the report lines take the area left below it.
    void StartPage()
    {
        const QRect page(0, 0, fPainter.device()->width(), fPainter.device()->height());
        QRect area = page;
        // A heading that would leave less than a quarter of the page for the report is not
        // printed: the report keeps the page.
        if (fHeading && fHeading->heading) {
            const QRect left = PageHeadingArea(*fHeading->heading, page);
            if (left.width() >= page.width() / 4 && left.height() >= page.height() / 4) {
                fFields.page = fPages;
                area = PaintPageHeading(fPainter, *fHeading->heading, page, fFields);
                Place(PagePlacement::Kind::Heading,
                      QRect(page.left(), page.top(), page.width(), std::max(0, area.top() - page.top())));
            }
        }
        fLeft = area.left();
        fTop = area.top();
        fPageW = std::max(1, area.width());
        fPageH = std::max(1, area.height());
    }

    // `closesBlock`: nothing of the block is printed after these lines, so that a last line carried
    // to a new page would stand alone on it.
    // `next`: the picture or drawing printed right after the lines, which a heading that ends them
    // goes over to a new page with (a document's picture made smaller to stand below it there).
    void Lines(const QStringList& given, bool closesBlock = false, Inset* next = nullptr)
    {
        if (given.isEmpty())
            return;
        // Lines wider than the page are broken into rows that fit: nothing is cut at the margin.
        const FittedMarkupLines fitted = FitMarkupLines(fPainter, given, fStyle, fPageW);
        const QStringList& lines = fitted.lines;
        MarkupLayout layout;
        layout.compute(lines, fStyle, &fDevice, fPageW);
        const int top = layout.metrics().textHeight + 2; // the first line's baseline, as on the screen
        const int n = layout.lineCount();
        const auto& lineY = layout.lineY();
        const std::vector<int> keepEnd = KeptBlockEnds(given, fitted.source);
        const std::vector<LineRole> roles = LineRoles(lines, fStyle.dialect);
        const auto role = [&roles](int i) { return roles[static_cast<std::size_t>(i)]; };
        // The first line of the page being filled.
        int s = 0;
        // The first fitted row of the line that fitted line i belongs to, on this page: a line taller
        // than a page, cut at the foot of the last one, goes on from there (a page's lines never
        // begin before the page's first: they were printed).
        const auto firstRow = [&fitted, &s](int i) {
            while (i > s && fitted.source[static_cast<std::size_t>(i - 1)] ==
                                fitted.source[static_cast<std::size_t>(i)])
                --i;
            return i;
        };
        // The last line of text in b..e-1 (-1: none), and the given lines of text from e on.
        const auto lastText = [&](int b, int e) {
            for (int i = e - 1; i >= b; --i)
                if (role(i) != LineRole::None)
                    return firstRow(i);
            return -1;
        };
        const auto textLinesFrom = [&](int e) {
            int count = 0;
            for (int i = e; i < n; ++i)
                if (role(i) != LineRole::None &&
                    (i == e || fitted.source[static_cast<std::size_t>(i)] !=
                                   fitted.source[static_cast<std::size_t>(i - 1)]))
                    ++count;
            return count;
        };
        const auto y = [&lineY](int i) { return lineY[static_cast<std::size_t>(i)]; };
        // Whether lines b..e-1 fit on a page of their own.
        const auto fitsAPage = [&](int b, int e) { return y(e - 1) - y(b) + top + fDescent <= fPageH; };
        while (s < n) {
            const int avail = fPageH - fY;
            const int vScroll = y(s) - top;
            int e = s;
            while (e < n && y(e) - vScroll + fDescent <= avail)
                ++e;
            // A block of lines kept together that the page's foot would cut, and that fits on a page
            // of its own, starts the next page. Moving the foot up to a block's start may cut an
            // earlier block that holds it (a heading kept with the first row of its table, the row
            // kept with its group lines): the lines are looked at again until no block is cut.
            // Nor does a page end with a heading whose body is on the next page, nor does the last
            // line of a block stand alone on a page: the heading, or the line before the last, goes
            // over with it.
            for (bool moved = true; moved;) {
                moved = false;
                for (int b = s; b < e; ++b) {
                    const int end = keepEnd[static_cast<std::size_t>(b)];
                    if (end > e && fitsAPage(b, end) && (b > s || fY > 0)) {
                        e = b;
                        moved = true;
                        break;
                    }
                }
                if (moved)
                    continue;
                if (e >= n) {
                    // The last lines fit; a heading among them whose picture does not goes over with
                    // it.
                    const int last = lastText(s, n);
                    if (!next || next->h <= 0 || last < 0 || role(last) != LineRole::Heading ||
                        !(last > s || fY > 0) ||
                        fY + y(n - 1) - vScroll + fDescent + fGap + next->h <= fPageH)
                        continue;
                    const int head = y(n - 1) - y(last) + top + fDescent + fGap;
                    if (next->kind == Inset::Kind::Document && head + next->h > fPageH)
                        FitDocument(*next, fPageH - head);
                    if (head + next->h <= fPageH) {
                        e = firstRow(last);
                        moved = true;
                    }
                    continue;
                }
                // The rows of a line broken to the page's width stay together.
                if (const int first = firstRow(e);
                    first < e && (first > s || fY > 0) && fitsAPage(first, e + 1)) {
                    e = first;
                    moved = true;
                    continue;
                }
                const int last = lastText(s, e);
                if (last < 0 || !(last > s || fY > 0))
                    continue;
                const int following = textLinesFrom(e);
                int body = e;
                while (body < n && role(body) == LineRole::None)
                    ++body;
                if (role(last) == LineRole::Heading && following > 0 &&
                    fitsAPage(last, std::min(n, body + 1))) {
                    e = last;
                    moved = true;
                    continue;
                }
                // A block's closing lines (a verdict, a note) carried to a new page on their own go
                // over with the section they close, from its heading when it is near and all of it
                // fits a page, else with the line before them.
                if (closesBlock && following <= kClosingLines && fitsAPage(last, n)) {
                    e = last;
                    for (int h = last - 1; h >= s && e - h <= kClosingReach; --h)
                        if (role(h) == LineRole::Heading && (h > s || fY > 0) && fitsAPage(h, n)) {
                            e = firstRow(h);
                            break;
                        }
                    moved = true;
                }
            }
            if (e == s) {
                // A new page holding no more than its "(continued)" line takes the lines as they
                // come: another new page would give them no more room, and print without end.
                if (fY > 0 && fY != fContinuedY) {
                    NewPage();
                    continue;
                }
                ++e; // a line taller than the page still prints, cut at the page's foot
            }
            const int used = std::min(avail, lineY[static_cast<std::size_t>(e - 1)] - vScroll + fDescent);
            MarkupViewport vp;
            vp.hScroll = 0;
            vp.vScroll = vScroll;
            vp.clientWidth = fPageW;
            vp.clientHeight = used;
            vp.fillGround = false;
            // Only this page's lines go on the page: the painter also visits a line or two either
            // side of the view, which would leave hidden copies of them in the file.
            QStringList pageLines = lines.mid(0, e);
            for (int i = std::max(0, s - 4); i < s; ++i) {
                const MarkupLineKind kind = ClassifyMarkupLine(pageLines[i], fStyle.dialect);
                if (kind == MarkupLineKind::Text || kind == MarkupLineKind::Prefixed)
                    pageLines[i].clear();
            }
            fPainter.save();
            fPainter.translate(fLeft, fTop + fY);
            fPainter.setClipRect(QRect(0, 0, fPageW, used));
            PaintMarkup(fPainter, pageLines, layout, fStyle, vp);
            fPainter.restore();
            if (fPlacements)
                PlaceLines(lines, layout, s, e, vScroll, used);
            fY += used;
            s = e;
            if (s < n)
                NewPage();
        }
    }

    // Where lines s..e-1 of the layout went on this page: from the top of the tallest letters
    // above each line's baseline to the top of the next line (the foot of its last row when it
    // wraps), or its own descent for the last line on the page.
    void PlaceLines(const QStringList& lines, const MarkupLayout& layout, int s, int e, int vScroll, int used)
    {
        const auto& lineY = layout.lineY();
        for (int i = s; i < e; ++i) {
            const MarkupLineKind kind = ClassifyMarkupLine(lines[i], fStyle.dialect);
            if (kind != MarkupLineKind::Text && kind != MarkupLineKind::Prefixed)
                continue;
            const QString text = MarkupToPlainText(lines[i]).trimmed();
            if (text.isEmpty())
                continue;
            const int base = lineY[static_cast<std::size_t>(i)] - vScroll;
            int bottom = base + fDescent;
            if (i + 1 < e)
                bottom = std::max(bottom, lineY[static_cast<std::size_t>(i + 1)] - vScroll - fAscent);
            const int top = std::max(0, base - fAscent);
            bottom = std::min(bottom, used);
            if (bottom > top)
                Place(PagePlacement::Kind::Text, QRect(fLeft, fTop + fY + top, fPageW, bottom - top), text);
        }
    }

    void Place(PagePlacement::Kind kind, const QRect& rect, const QString& text = QString())
    {
        if (fPlacements)
            fPlacements->push_back({kind, fFirstPage + fPages - 1, rect, text});
    }

    // An HTML page's source drawn as the page, across the text width in the normal printer font
    // at the device's resolution; pages break between rows of text (a row taller than a page is
    // cut at the page's foot).
    void Html(const QString& source)
    {
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&fDevice);
        doc.setDocumentMargin(0);
        doc.setDefaultFont(fStyle.fonts[0].font);
        doc.setHtml(source);
        doc.setTextWidth(fPageW);
        // Rows of text: their tops and bottoms in the document.
        std::vector<std::pair<int, int>> rows;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* tl = block.layout();
            if (!tl)
                continue;
            const QRectF box = doc.documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                const int top = static_cast<int>(std::floor(box.top() + line.y()));
                const int bottom = static_cast<int>(std::ceil(box.top() + line.y() + line.height()));
                rows.emplace_back(top, bottom);
            }
        }
        std::sort(rows.begin(), rows.end());
        const int height = static_cast<int>(std::ceil(doc.size().height()));
        int y0 = 0;
        std::size_t r = 0;
        while (y0 < height) {
            const int avail = fPageH - fY;
            // The slice ends at the foot of the last row that fits whole.
            int end = y0;
            std::size_t k = r;
            while (k < rows.size() && rows[k].second - y0 <= avail) {
                end = std::max(end, rows[k].second);
                ++k;
            }
            if (k == rows.size())
                end = std::min(height, y0 + avail); // the rest fits (or only space is left)
            if (end <= y0) {
                if (fY > 0) {
                    NewPage();
                    continue;
                }
                end = std::min(height, y0 + avail); // a row taller than the page
                while (k < rows.size() && rows[k].first < end)
                    ++k;
            }
            fPainter.save();
            fPainter.translate(fLeft, fTop + fY - y0);
            const QRectF clip(0, y0, fPageW, end - y0);
            fPainter.setClipRect(clip);
            // The document draws every block that meets the rectangle it is given: it is given the
            // slice from its first row, so that the blocks of the pages before and after are not
            // drawn again hidden under the clip (a PDF would keep their text twice).
            const int first = r < k ? std::max(y0, rows[r].first) : y0;
            doc.drawContents(&fPainter, QRectF(0, first, fPageW, std::max(1, end - first)));
            fPainter.restore();
            for (std::size_t i = r; i < k; ++i) {
                const int top = std::max(rows[i].first, y0);
                const int bottom = std::min(rows[i].second, end);
                if (bottom > top)
                    Place(PagePlacement::Kind::Text,
                          QRect(fLeft, fTop + fY + top - y0, fPageW, bottom - top));
            }
            fY += end - y0;
            y0 = end;
            r = k;
            if (r >= rows.size())
                break; // every row printed: the document's bottom margin needs no page of its own
            if (y0 < height)
                NewPage();
        }
    }

    // Makes room for a picture of height h: a new page when it does not fit below the text.
    void Room(int h)
    {
        if (fY > 0)
            fY += fGap;
        if (fY + h > fPageH && fY > 0)
            NewPage();
    }

    Inset MakeInset(const QString& line)
    {
        Inset in;
        in.itemId = line.mid(1).trimmed().toInt();
        if (line.startsWith(kPictureMark))
            OpeningsPicture(in);
        else if (line.startsWith(kConnDrawingMark))
            ConnDrawing(in);
        else
            DocumentPicture(in, line.startsWith(kDocSheetMark));
        return in;
    }

    // The inset below the text on this page, or at the top of the next when it does not fit.
    void PlaceInset(const Inset& in)
    {
        if (in.h <= 0)
            return;
        Room(in.h);
        const QRect target(in.left, fTop + fY, in.w, in.h);
        if (in.kind == Inset::Kind::Connection) {
            PrintConnDrawing(fPainter, target, in.itemId);
            Place(PagePlacement::Kind::ConnDrawing, target);
        } else {
            fPainter.drawImage(target, in.img);
            Place(PagePlacement::Kind::Picture, target);
        }
        fY += in.h;
    }

    // The picture is asked for at about 200 dots per inch of the text width (the device's own
    // resolution when lower), so its labels and dimension lines keep the proportions of the
    // screen at any printer resolution, then laid across the text width in proportion.
    void OpeningsPicture(Inset& in)
    {
        const double dpi = std::max(1, fPainter.device()->logicalDpiX());
        const double k = std::min(1.0, 200.0 / dpi);
        const int w = std::clamp(static_cast<int>(std::lround(fPageW * k)), 1, 0xFFFF);
        const int hGuess = std::clamp(static_cast<int>(std::lround(fPageH * k)), 1, 0xFFFF);
        TBMPRect size;
        size.Width = static_cast<std::uint16_t>(w);
        size.Height = static_cast<std::uint16_t>(hGuess * 2 / 3);
        const std::unique_ptr<TJPEG> jpeg = GetBeamOpeningsJPEG(in.itemId, size);
        if (!jpeg || jpeg->Empty())
            return;
        in.img = DecodeJpeg(jpeg->Bytes());
        if (in.img.isNull() || in.img.width() <= 0)
            return;
        in.kind = Inset::Kind::Openings;
        in.left = fLeft;
        in.w = fPageW;
        in.h = std::min(fPageH,
                        static_cast<int>(static_cast<long long>(in.img.height()) * fPageW / in.img.width()));
    }

    // An embedded-document page's picture, kept in proportion, across the text width or the whole
    // sheet width, never taller than the page; nothing when the page holds no picture. The picture
    // is asked for at about 300 dots per inch (the device's own resolution when lower): at a
    // printer's 1200 dots per inch a whole page would be a picture too large to make.
    void DocumentPicture(Inset& in, bool wholeSheet)
    {
        const int left = wholeSheet ? 0 : fLeft;
        const int width = wholeSheet ? std::max(1, fPainter.device()->width()) : fPageW;
        const double dpi = std::max(1, fPainter.device()->logicalDpiX());
        const double k = std::min(1.0, 300.0 / dpi);
        TBMPRect size;
        size.Width =
            static_cast<std::uint16_t>(std::clamp(static_cast<int>(std::lround(width * k)), 1, 0xFFFF));
        size.Height =
            static_cast<std::uint16_t>(std::clamp(static_cast<int>(std::lround(fPageH * k)), 1, 0xFFFF));
        const std::unique_ptr<TJPEG> jpeg = GetOLEItemJPEG(in.itemId, size);
        if (!jpeg || jpeg->Empty())
            return;
        in.img = DecodeJpeg(jpeg->Bytes());
        if (in.img.isNull() || in.img.width() <= 0 || in.img.height() <= 0)
            return;
        in.kind = Inset::Kind::Document;
        in.left = left;
        in.w = width;
        in.h = static_cast<int>(static_cast<long long>(in.img.height()) * in.w / in.img.width());
        FitDocument(in, fPageH);
    }

    // A document's picture made no taller than `height`, in proportion.
    static void FitDocument(Inset& in, int height)
    {
        if (in.h > height && height > 0) {
            in.h = height;
            in.w = std::max(
                1, static_cast<int>(static_cast<long long>(in.img.width()) * in.h / in.img.height()));
        }
    }

    // A connection's drawing across the text width and 60 % as high, in the report area where its
    // line stands: below the lines before it, the lines after it below the drawing.
    void ConnDrawing(Inset& in)
    {
        in.kind = Inset::Kind::Connection;
        in.left = fLeft;
        in.w = fPageW;
        in.h = std::min(fPageH, fPageW * 6 / 10);
    }

    // A column's cross-section picture below its lines, as large as a diagram of the options
    // record (within the text width and the page), at the report's left edge; nothing when the
    // item is not a column or has no section.
    void ColumnSection(int itemId)
    {
        const auto* column = dynamic_cast<const TBaseStanchion*>(
            ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, itemId, 0)));
        if (!column || !column->GetSection())
            return;
        const double dpiX = fPainter.device()->logicalDpiX();
        const double dpiY = fPainter.device()->logicalDpiY();
        const int w = std::min(fPageW, static_cast<int>(std::lround(fOps.WidthMm * dpiX / 25.4)));
        const int h = std::min(fPageH, static_cast<int>(std::lround(fOps.HeightMm * dpiY / 25.4)));
        if (w <= 0 || h <= 0)
            return;
        Room(h);
        // A picture at the top of a page (its sheet's lines left too little room below them) is
        // never left to stand alone: the item it belongs to is named above it.
        int height = h;
        if (fY == 0) {
            QString caption = column->GetCaption();
            for (const QString& mark : {QStringLiteral("!!! "), QStringLiteral("??? ")})
                if (caption.startsWith(mark))
                    caption.remove(0, mark.size());
            Lines({QStringLiteral("<e>") + caption + QStringLiteral(" (continued): cross-section")});
            fY += fGap;
            height = std::min(h, fPageH - fY);
            if (height <= 0)
                return;
        }
        // Below the item's name on a page it goes on to.
        height = std::min(height, fPageH - fY);
        if (height <= 0)
            return;
        const QRect target(fLeft, fTop + fY, w, height);
        PrintColumnSection(fPainter, target, itemId);
        Place(PagePlacement::Kind::ColumnSection, target);
        fY += height;
    }

    void Diagrams(const ReportBlock& b)
    {
        const double dpiX = fPainter.device()->logicalDpiX();
        const double dpiY = fPainter.device()->logicalDpiY();
        const int w = std::min(fPageW, static_cast<int>(std::lround(fOps.WidthMm * dpiX / 25.4)));
        const int h = std::min(fPageH, static_cast<int>(std::lround(fOps.HeightMm * dpiY / 25.4)));
        if (w <= 0 || h <= 0)
            return;
        std::vector<BeamDiagram> which;
        if (b.loadDiagram)
            which.push_back(BeamDiagram::Loading);
        if (b.bmsfDiagram)
            which.push_back(BeamDiagram::BMSF);
        if (which.size() == 2 && fOps.SideBySide && 2 * w + fGap <= fPageW) {
            Room(h);
            // Below the item's name on a page they go on to.
            const int h2 = std::max(1, std::min(h, fPageH - fY));
            const QRect first(fLeft, fTop + fY, w, h2), second(fLeft + w + fGap, fTop + fY, w, h2);
            DrawBeamDiagram(fPainter, first, b.itemId, which[0], fOps);
            DrawBeamDiagram(fPainter, second, b.itemId, which[1], fOps);
            Place(PagePlacement::Kind::Diagram, first);
            Place(PagePlacement::Kind::Diagram, second);
            fY += h2;
            return;
        }
        for (BeamDiagram d : which) {
            Room(h);
            const QRect target(fLeft, fTop + fY, w, std::max(1, std::min(h, fPageH - fY)));
            DrawBeamDiagram(fPainter, target, b.itemId, d, fOps);
            Place(PagePlacement::Kind::Diagram, target);
            fY += target.height();
        }
    }

    QPaintDevice& fDevice;
    QPainter& fPainter;
    std::function<bool()> fNewPage;
    const ChartOptions fOps;
    const PageHeadingJob* fHeading = nullptr;
    std::vector<PagePlacement>* fPlacements = nullptr;
    int fFirstPage = 1;
    HeadingFields fFields;
    MarkupStyle fStyle;
    int fLeft = 0, fTop = 0;
    int fPageW = 0, fPageH = 0, fDescent = 0, fAscent = 0, fGap = 1;
    int fPages = 1;
    int fY = 0;
    bool fBlockOnPage = false; // a block has started on this page
    int fBlocks = 0;           // the blocks begun in this print
    QString fCaption;          // the item of the block being printed
    bool fContinuing = false;  // the caption of a continued page is being printed
    int fContinuedY = -1;      // where the "(continued)" line of this page ends (-1: none)
};

} // namespace

int PrintReportPages(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                     const ChartOptions& diagramOps, const PageHeadingJob* heading,
                     std::vector<PagePlacement>* placements)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int copies = heading && heading->heading ? std::max(1, heading->copies) : 1;
    int pages = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !device.newPage())
            throw std::runtime_error("the printer refused a new page");
        PagePrinter printer(
            device, painter, [&device] { return device.newPage(); }, diagramOps, heading, copy, placements,
            pages + 1);
        for (const ReportBlock& b : blocks)
            printer.Block(b);
        pages += printer.Pages();
    }
    painter.end();
    return pages;
}

std::vector<QImage> ReportPageImages(QSize pageSize, int dotsPerInch, const std::vector<ReportBlock>& blocks,
                                     const ChartOptions& diagramOps, const PageHeadingJob* heading,
                                     std::vector<PagePlacement>* placements)
{
    std::vector<QImage> pages;
    QImage page(pageSize, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    page.setDotsPerMeterX(dpm);
    page.setDotsPerMeterY(dpm);
    page.fill(Qt::white);
    QPainter painter(&page);
    const auto newPage = [&] {
        pages.push_back(page.copy());
        page.fill(Qt::white);
        return true;
    };
    const int copies = heading && heading->heading ? std::max(1, heading->copies) : 1;
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1)
            newPage();
        PagePrinter printer(page, painter, newPage, diagramOps, heading, copy, placements,
                            static_cast<int>(pages.size()) + 1);
        for (const ReportBlock& b : blocks)
            printer.Block(b);
    }
    painter.end();
    pages.push_back(page);
    return pages;
}

} // namespace vt
