#include "shell/ui/Printing.h"

#include "core/MarkupPainter.h"
#include "core/PlainText.h"
#include "core/Settings.h"
#include "project/ItemList.h"
#include "shell/ViewerCore.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/ProjectPrinting.h"

#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vt
{

std::array<MarkupFont, 6>& PrinterFonts()
{
    static std::array<MarkupFont, 6> fonts = [] {
        std::array<MarkupFont, 6> f;
        const struct {
            int size;
            bool bold;
            bool italic;
        } rows[] = {{9, false, false}, {8, false, true},  {9, true, false},
                    {10, true, false}, {11, true, false}, {7, false, false}};
        for (std::size_t i = 0; i < f.size(); ++i) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(rows[i].size);
            font.setBold(rows[i].bold);
            font.setItalic(rows[i].italic);
            f[i].font = font;
            f[i].colour = i == 5 ? QColor(Qt::gray) : QColor(Qt::black);
        }
        return f;
    }();
    return fonts;
}

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void PrinterSetup(QWidget* parent)
{
    QPageSetupDialog dlg(&ProgramPrinter(), parent);
    dlg.exec();
}

namespace
{

// Lays the lines out and paints them page after page with a painter already begun on the printer;
// a page is started first unless this is the first page of the print. The pages painted.
int PaintReportPages(QPainter& painter, QPrinter& printer, const QStringList& lines, bool& firstPage)
{
    MarkupStyle style;
    style.dialect = MarkupDialect::Viewer;
    style.fonts = PrinterFonts();
    style.lineSpacePC = std::clamp(SettingInt(cfgPrinterLineSpacePC), 50, 150);
    style.blankLinePC = std::clamp(SettingInt(cfgPrinterBlankLinePC), 0, 100);
    style.ground = Qt::white;
    style.plainText = &MarkupToPlainText;

    const int pageW = printer.width();
    const int pageH = printer.height();
    MarkupLayout layout;
    layout.compute(lines, style, &printer, pageW);
    const MarkupMetrics& m = layout.metrics();

    // Room below a baseline for the descenders of the largest report font.
    int descent = 0;
    for (const MarkupFont& f : style.fonts)
        descent = std::max(descent, QFontMetrics(f.font, &printer).descent());
    const int top = m.textHeight + 2; // the first line's baseline, as on the screen

    const int n = layout.lineCount();
    int pages = 0;
    int s = 0;
    do {
        if (!firstPage && !printer.newPage())
            throw std::runtime_error("the printer refused a new page");
        firstPage = false;
        const int vScroll = n > 0 ? layout.lineY()[static_cast<std::size_t>(s)] - top : 0;
        int e = s;
        while (e < n && layout.lineY()[static_cast<std::size_t>(e)] - vScroll + descent <= pageH)
            ++e;
        if (e == s && e < n)
            ++e; // a line taller than the page still prints, cut at the page's foot
        MarkupViewport vp;
        vp.hScroll = 0;
        vp.vScroll = vScroll;
        vp.clientWidth = pageW;
        vp.clientHeight =
            e > s ? std::min(pageH, layout.lineY()[static_cast<std::size_t>(e - 1)] - vScroll + descent)
                  : pageH;
        vp.fillGround = false;
        // Only this page's lines go on the page: the painter also visits a line or two either
        // side of the view, which would leave hidden copies of them in the file.
        QStringList pageLines = lines.mid(0, e);
        for (int i = std::max(0, s - 4); i < s; ++i) {
            const MarkupLineKind kind = ClassifyMarkupLine(pageLines[i], style.dialect);
            if (kind == MarkupLineKind::Text || kind == MarkupLineKind::Prefixed)
                pageLines[i].clear();
        }
        PaintMarkup(painter, pageLines, layout, style, vp);
        ++pages;
        s = e;
    } while (s < n);
    return pages;
}

} // namespace

int PrintReportLines(QPrinter& printer, const QStringList& lines, const QString& title)
{
    return PrintReportDocuments(printer, {lines}, title);
}

int PrintReportDocuments(QPrinter& printer, const std::vector<QStringList>& documents, const QString& title)
{
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    bool firstPage = true;
    int pages = 0;
    for (const QStringList& lines : documents)
        pages += PaintReportPages(painter, printer, lines, firstPage);
    painter.end();
    return pages;
}

void PrintActiveWindow(ChildWindows& children, QWidget* parent)
{
    QMdiSubWindow* active = children.Active();
    if (!active || !IsReportViewer(active))
        return;
    // Printing the "Print Project" list prints the project it lists.
    if (ChildContent(active) == vcPrtPrj) {
        PrintProject(GetItemList(), parent);
        return;
    }
    const QStringList lines = ViewerLines(active);
    QPrinter& printer = ProgramPrinter();
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Print ") + active->windowTitle());
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (PrintReportLines(printer, lines, active->windowTitle()) == 0)
        throw std::runtime_error("the printer could not be started");
}

} // namespace vt
