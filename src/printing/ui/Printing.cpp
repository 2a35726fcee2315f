#include "printing/ui/Printing.h"
#include "pages/ui/HTMLPageViewer.h"

#include "core/MarkupPainter.h"
#include "core/PlainText.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/ViewerCore.h"
#include "pages/ui/HTMLPageViewer.h"
#include "pages/ui/OleItemForm.h"
#include "printing/Headings.h"
#include "printing/ProjectPrint.h"
#include "printing/ui/ProjectPrinting.h"
#include "project/BaseItem.h"
#include "project/ItemList.h"
#include "project/MsgCalls.h"
#include "project/ui/ChildWindowsView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vt
{

namespace
{

// A printer that writes PDF files (no printer installed) starts on the page the report tool also
// prints on; a real printer keeps its own page.
QPrinter& newProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setPageLayout(ProgramPdfPageLayout());
        printer.setResolution(kProgramPdfResolution);
    }
    return printer;
}

} // namespace

QPrinter& ProgramPrinter()
{
    static QPrinter& printer = newProgramPrinter();
    return printer;
}

namespace
{
std::function<bool(QDialog&)>& printDialogDriver()
{
    static std::function<bool(QDialog&)> driver;
    return driver;
}
} // namespace

void SetPrintDialogDriver(std::function<bool(QDialog&)> driver)
{
    printDialogDriver() = std::move(driver);
}

bool ExecPrintDialog(QPrinter& printer, QWidget* parent, const QString& title)
{
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(title);
    // A window manager cuts a title wider than its window: the dialog is made wide enough for it
    // (the title bar's font is taken as the program's title font, with room for its buttons).
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(title) + 8 * QFontMetrics(font).height();
    dlg.setMinimumWidth(std::max(dlg.minimumSizeHint().width(), titleWidth));
    if (printDialogDriver())
        return printDialogDriver()(dlg);
    return dlg.exec() == QDialog::Accepted;
}

void PrinterSetup(QWidget* parent)
{
    QPageSetupDialog dlg(&ProgramPrinter(), parent);
    dlg.exec();
}

namespace
{

// The current heading on every page; the print dialog's copies are printed here, copy k with
// copy allocation k, so the printer is asked for one copy of the whole job.
PageHeadingJob headingJob(QPrinter& printer)
{
    PageHeadingJob job;
    job.heading = &GetCurrentHeading();
    job.fields = ProgramHeadingFields(ProjectFilePath());
    job.copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    return job;
}

// Prints with the heading job and gives the printer its copy count back for the next dialog.
int printWithHeading(QPrinter& printer, const std::vector<ReportBlock>& blocks, const ChartOptions& ops)
{
    const PageHeadingJob job = headingJob(printer);
    int pages = 0;
    try {
        pages = PrintReportPages(printer, blocks, ops, &job);
    } catch (...) {
        printer.setCopyCount(job.copies);
        throw;
    }
    printer.setCopyCount(job.copies);
    return pages;
}

} // namespace

void ProposePrintFileName(QPrinter& printer, const QString& fileName)
{
    const QString last = printer.outputFileName();
    printer.setDocName(QFileInfo(fileName).completeBaseName());
    QString folder;
    if (!last.isEmpty()) {
        folder = QFileInfo(last).absolutePath();
    } else if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Nothing written yet in this run: the project's own folder, not the dialog's guess.
        const QString project = ProjectFilePath();
        if (!project.isEmpty())
            folder = QFileInfo(project).absolutePath();
    }
    if (!folder.isEmpty())
        printer.setOutputFileName(QDir(folder).filePath(fileName));
}

int PrintReportLines(QPrinter& printer, const QStringList& lines, const QString& title)
{
    return PrintReportDocuments(printer, {lines}, title);
}

int PrintReportDocuments(QPrinter& printer, const std::vector<QStringList>& documents, const QString& title)
{
    printer.setDocName(title);
    std::vector<ReportBlock> blocks;
    for (const QStringList& lines : documents) {
        ReportBlock block;
        block.lines = lines;
        block.newPage = true; // each document starts a page of its own
        blocks.push_back(block);
    }
    return printWithHeading(printer, blocks, PtrChartOps());
}

int PrintReportBlocks(QPrinter& printer, const std::vector<ReportBlock>& blocks, const QString& title)
{
    printer.setDocName(title);
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    return printWithHeading(printer, blocks, toPdf ? PDFChartOps() : PtrChartOps());
}

bool PrintEmbeddedPage(QPrinter& printer, const TOLEItem& page)
{
    if (!page.HasObject())
        return false;
    // With the page heading: the heading at the top and the picture below it, as Print Project
    // prints the page.
    if (page.PrintHeading()) {
        ReportBlock block;
        block.lines = page.GetPrintLines(0);
        return printWithHeading(printer, {block}, PtrChartOps()) > 0;
    }
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // Code 15: across the whole sheet width; code 14: within the program's margins.
    const QRect area = page.PrintArea() == paPage ? printer.paperRect(QPrinter::DevicePixel).toRect()
                                                  : printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect origin = printer.pageRect(QPrinter::DevicePixel).toRect();
    QRect target(area.left() - origin.left(), area.top() - origin.top(), area.width(), area.height());
    const QSize ext = page.Extent();
    QSize size(target.width(), static_cast<int>(static_cast<double>(target.width()) * ext.height() /
                                                std::max(1, ext.width())));
    if (size.height() > target.height())
        size = size.scaled(target.size(), Qt::KeepAspectRatio);
    target.setSize(size);
    p.drawImage(target, page.GetBMP(size.width(), size.height()));
    return p.end();
}

void PrintActiveWindow(ChildWindowsView& children, QWidget* parent)
{
    QMdiSubWindow* active = children.Active();
    if (auto* form = qobject_cast<TOleItemForm*>(active); form && form->OwnerObj()) {
        QPrinter& printer = ProgramPrinter();
        ProposePrintFileName(printer,
                             PrintFileName(ProjectFilePath(), form->OwnerObj()->Id(), active->windowTitle()));
        if (!ExecPrintDialog(printer, parent, QStringLiteral("Print ") + active->windowTitle()))
            return;
        printer.setDocName(active->windowTitle());
        if (!PrintEmbeddedPage(printer, *form->OwnerObj()))
            throw std::runtime_error("the printer could not be started");
        return;
    }
    // An HTML page prints as the page it shows.
    if (auto* page = qobject_cast<THTMLPageViewer*>(active)) {
        QPrinter& printer = ProgramPrinter();
        const TBaseItem* item = children.ActiveItem();
        ProposePrintFileName(printer,
                             PrintFileName(ProjectFilePath(), item ? item->Id() : 0, active->windowTitle()));
        if (!ExecPrintDialog(printer, parent, QStringLiteral("Print ") + active->windowTitle()))
            return;
        printer.setDocName(active->windowTitle());
        ReportBlock block;
        block.lines = page->SrcText().split(QLatin1Char('\n'));
        if (!IsHtmlSource(block.lines))
            block.lines.prepend(QStringLiteral("<HTML>"));
        // The page starts with its item's caption, as Print Project prints it.
        block.caption = item ? PrintCaption(*const_cast<TBaseItem*>(item)) : active->windowTitle();
        block.lines =
            QStringList{QStringLiteral("<h>") + ReportQuoted(block.caption), QString()} + block.lines;
        block.htmlFrom = 2;
        if (printWithHeading(printer, {block}, PtrChartOps()) == 0)
            throw std::runtime_error("the printer could not be started");
        return;
    }
    if (!active || !IsReportViewer(active))
        return;
    // Printing the "Print Project" list prints the project it lists; the list closes once it
    // is printed.
    if (ChildContent(active) == vcPrtPrj) {
        QPointer<QMdiSubWindow> list = active;
        if (PrintProject(GetItemList(), parent) && list)
            list->close();
        return;
    }
    const QStringList lines = ViewerLines(active);
    QPrinter& printer = ProgramPrinter();
    const TBaseItem* shown = children.ActiveItem();
    ProposePrintFileName(printer,
                         PrintFileName(ProjectFilePath(), shown ? shown->Id() : 0, active->windowTitle()));
    if (!ExecPrintDialog(printer, parent, QStringLiteral("Print ") + active->windowTitle()))
        return;
    printer.setDocName(active->windowTitle());
    const std::vector<ReportBlock> blocks =
        WindowPrintBlocks(children.ActiveItem(), ChildContent(active), lines, active->windowTitle());
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (printWithHeading(printer, blocks, toPdf ? PDFChartOps() : PtrChartOps()) == 0)
        throw std::runtime_error("the printer could not be started");
}

} // namespace vt
