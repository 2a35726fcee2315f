#include "printing/ui/Printing.h"
#include "pages/ui/HTMLPageViewer.h"

#include "core/MarkupPainter.h"
#include "core/PlainText.h"
#include "core/Settings.h"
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

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPainter>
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
        QPrintDialog dlg(&printer, parent);
        dlg.setWindowTitle(QStringLiteral("Print ") + active->windowTitle());
        if (dlg.exec() != QDialog::Accepted)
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
        QPrintDialog dlg(&printer, parent);
        dlg.setWindowTitle(QStringLiteral("Print ") + active->windowTitle());
        if (dlg.exec() != QDialog::Accepted)
            return;
        printer.setDocName(active->windowTitle());
        ReportBlock block;
        block.lines = page->SrcText().split(QLatin1Char('\n'));
        if (!IsHtmlSource(block.lines))
            block.lines.prepend(QStringLiteral("<HTML>"));
        if (printWithHeading(printer, {block}, PtrChartOps()) == 0)
            throw std::runtime_error("the printer could not be started");
        return;
    }
    if (!active || !IsReportViewer(active))
        return;
    // Printing the "Print Project" list prints the project it lists.
    if (ChildContent(active) == vcPrtPrj) {
        PrintProject(GetItemList(), parent);
        return;
    }
    const QStringList lines = ViewerLines(active);
    QPrinter& printer = ProgramPrinter();
    const TBaseItem* shown = children.ActiveItem();
    ProposePrintFileName(printer,
                         PrintFileName(ProjectFilePath(), shown ? shown->Id() : 0, active->windowTitle()));
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Print ") + active->windowTitle());
    if (dlg.exec() != QDialog::Accepted)
        return;
    printer.setDocName(active->windowTitle());
    const std::vector<ReportBlock> blocks =
        WindowPrintBlocks(children.ActiveItem(), ChildContent(active), lines);
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (printWithHeading(printer, blocks, toPdf ? PDFChartOps() : PtrChartOps()) == 0)
        throw std::runtime_error("the printer could not be started");
}

} // namespace vt
