#include "shell/ReportPaging.h"
#include "shell/ReportFontSets.h"

#include "connections/ConnDraw.h"
#include "core/MainLink.h"
#include "core/MarkupPainter.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/DiagramPictures.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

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
    return b;
}

namespace
{

constexpr QChar kPictureMark(24);
constexpr QChar kConnDrawingMark(22);
// An embedded-document page's picture: within the margins (14) or across the whole sheet (15).
constexpr QChar kDocPageMark(14);
constexpr QChar kDocSheetMark(15);

class PagePrinter
{
public:
    PagePrinter(QPaintDevice& device, QPainter& painter, std::function<bool()> newPage,
                const ChartOptions& ops, const PageHeadingJob* heading = nullptr, int copy = 1)
        : fDevice(device), fPainter(painter), fNewPage(std::move(newPage)), fOps(ops), fHeading(heading)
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
        for (const MarkupFont& f : fStyle.fonts)
            fDescent = std::max(fDescent, QFontMetrics(f.font, &device).descent());
        fGap = std::max(1, painter.device()->logicalDpiY() / 12); // about 2 mm between pictures
        StartPage();
    }

    int Pages() const { return fPages; }

    void Block(const ReportBlock& b)
    {
        // A sheet of its own, even when the sheet before it printed no lines (a page heading only).
        if (b.newPage && (fY > 0 || fBlockOnPage))
            NewPage();
        fBlockOnPage = true;
        QStringList segment;
        for (const QString& line : b.lines) {
            if (line.startsWith(kPictureMark)) {
                Lines(segment);
                segment.clear();
                Picture(line.mid(1).trimmed().toInt());
            } else if (line.startsWith(kDocPageMark) || line.startsWith(kDocSheetMark)) {
                Lines(segment);
                segment.clear();
                DocumentPicture(line.mid(1).trimmed().toInt(), line.startsWith(kDocSheetMark));
            } else if (line.startsWith(kConnDrawingMark)) {
                Lines(segment);
                segment.clear();
                ConnDrawing(line.mid(1).trimmed().toInt());
            } else {
                segment << line;
            }
        }
        Lines(segment);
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
        StartPage();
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
            }
        }
        fLeft = area.left();
        fTop = area.top();
        fPageW = std::max(1, area.width());
        fPageH = std::max(1, area.height());
    }

    void Lines(const QStringList& lines)
    {
        if (lines.isEmpty())
            return;
        MarkupLayout layout;
        layout.compute(lines, fStyle, &fDevice, fPageW);
        const int top = layout.metrics().textHeight + 2; // the first line's baseline, as on the screen
        const int n = layout.lineCount();
        const auto& lineY = layout.lineY();
        int s = 0;
        while (s < n) {
            const int avail = fPageH - fY;
            const int vScroll = lineY[static_cast<std::size_t>(s)] - top;
            int e = s;
            while (e < n && lineY[static_cast<std::size_t>(e)] - vScroll + fDescent <= avail)
                ++e;
            if (e == s) {
                if (fY > 0) {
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
            fY += used;
            s = e;
            if (s < n)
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

    void Picture(int itemId)
    {
        const int w = std::min(fPageW, 0xFFFF);
        const int hGuess = std::min(fPageH, 0xFFFF);
        TBMPRect size;
        size.Width = static_cast<std::uint16_t>(w);
        size.Height = static_cast<std::uint16_t>(hGuess * 2 / 3);
        const std::unique_ptr<TJPEG> jpeg = GetBeamOpeningsJPEG(itemId, size);
        if (!jpeg || jpeg->Empty())
            return;
        const QImage img = DecodeJpeg(jpeg->Bytes());
        if (img.isNull() || img.width() <= 0)
            return;
        const int h =
            std::min(fPageH, static_cast<int>(static_cast<long long>(img.height()) * fPageW / img.width()));
        Room(h);
        fPainter.drawImage(QRect(fLeft, fTop + fY, fPageW, h), img);
        fY += h;
    }

    // An embedded-document page's picture, kept in proportion, across the text width or the whole
    // sheet width, never taller than the page; nothing when the page holds no picture.
    void DocumentPicture(int itemId, bool wholeSheet)
    {
        const int left = wholeSheet ? 0 : fLeft;
        const int width = wholeSheet ? std::max(1, fPainter.device()->width()) : fPageW;
        TBMPRect size;
        size.Width = static_cast<std::uint16_t>(std::min(width, 0xFFFF));
        size.Height = static_cast<std::uint16_t>(std::min(fPageH, 0xFFFF));
        const std::unique_ptr<TJPEG> jpeg = GetOLEItemJPEG(itemId, size);
        if (!jpeg || jpeg->Empty())
            return;
        const QImage img = DecodeJpeg(jpeg->Bytes());
        if (img.isNull() || img.width() <= 0 || img.height() <= 0)
            return;
        int w = width;
        int h = static_cast<int>(static_cast<long long>(img.height()) * w / img.width());
        if (h > fPageH) {
            h = fPageH;
            w = std::max(1, static_cast<int>(static_cast<long long>(img.width()) * h / img.height()));
        }
        Room(h);
        fPainter.drawImage(QRect(left, fTop + fY, w, h), img);
        fY += h;
    }

    // A connection's drawing across the text width and 60 % as high.
    void ConnDrawing(int itemId)
    {
        const int h = std::min(fPageH, fPageW * 6 / 10);
        Room(h);
        PrintConnDrawing(fPainter, QRect(0, fY, fPageW, h), itemId);
        fY += h;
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
            DrawBeamDiagram(fPainter, QRect(fLeft, fTop + fY, w, h), b.itemId, which[0], fOps);
            DrawBeamDiagram(fPainter, QRect(fLeft + w + fGap, fTop + fY, w, h), b.itemId, which[1], fOps);
            fY += h;
            return;
        }
        for (BeamDiagram d : which) {
            Room(h);
            DrawBeamDiagram(fPainter, QRect(fLeft, fTop + fY, w, h), b.itemId, d, fOps);
            fY += h;
        }
    }

    QPaintDevice& fDevice;
    QPainter& fPainter;
    std::function<bool()> fNewPage;
    const ChartOptions& fOps;
    const PageHeadingJob* fHeading = nullptr;
    HeadingFields fFields;
    MarkupStyle fStyle;
    int fLeft = 0, fTop = 0;
    int fPageW = 0, fPageH = 0, fDescent = 0, fGap = 1;
    int fPages = 1;
    int fY = 0;
    bool fBlockOnPage = false; // a block has started on this page
};

} // namespace

int PrintReportPages(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                     const ChartOptions& diagramOps, const PageHeadingJob* heading)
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
            device, painter, [&device] { return device.newPage(); }, diagramOps, heading, copy);
        for (const ReportBlock& b : blocks)
            printer.Block(b);
        pages += printer.Pages();
    }
    painter.end();
    return pages;
}

std::vector<QImage> ReportPageImages(QSize pageSize, int dotsPerInch, const std::vector<ReportBlock>& blocks,
                                     const ChartOptions& diagramOps, const PageHeadingJob* heading)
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
        PagePrinter printer(page, painter, newPage, diagramOps, heading, copy);
        for (const ReportBlock& b : blocks)
            printer.Block(b);
    }
    painter.end();
    pages.push_back(page);
    return pages;
}

} // namespace vt
