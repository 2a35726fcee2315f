#pragma once

// Printing a report: the active report window's lines laid out with the printer font set and the
// printer's line spacing and blank-line height, page after page, through the program's printer
// (a real printer, or "Print to File (PDF)" from the print dialog). Printer Setup is the page
// setup of that printer.

#include "core/MarkupLayout.h"
#include "printing/HeadingPrint.h"
#include "printing/ReportPaging.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QDialog;
class QMdiSubWindow;
class QPrinter;
class QWidget;

namespace vt
{

class ChildWindowsView;
class TOLEItem;

// The program's printer, kept for the run so that Printer Setup's choices hold for later prints.
QPrinter& ProgramPrinter();

// Page setup of the program's printer.
void PrinterSetup(QWidget* parent);

// The platform's print dialog on the printer, titled `title` and wide enough to show the title
// whole ("Print 10: END PLATE CONNECTION [4-0]"); true when the engineer chose Print. A test
// may answer it instead (the answer given, the dialog as it would be shown).
bool ExecPrintDialog(QPrinter& printer, QWidget* parent, const QString& title);
void SetPrintDialogDriver(std::function<bool(QDialog&)> driver);

// Before the print dialog: what the print proposes as its PDF file, named after what is printed
// (fileName, from PrintFileName), never the last file written. A printer last used for a file keeps
// writing a file, in the folder of the last one, under the new name; a printer that writes PDF
// files and has written none yet (a new start) proposes the name in the project's folder; a real
// printer keeps the document name the dialog offers for "Print to File (PDF)".
void ProposePrintFileName(QPrinter& printer, const QString& fileName);

// Prints marked-up report lines on the printer, breaking pages between lines; the number of
// pages printed (0 when the printer could not be started). No diagrams follow them.
int PrintReportLines(QPrinter& printer, const QStringList& lines, const QString& title);
// Prints several reports as one print job, each from a new page; the number of pages printed.
int PrintReportDocuments(QPrinter& printer, const std::vector<QStringList>& documents, const QString& title);
// Prints report blocks (sheets with their diagrams and drawings) as one print job under the page
// heading, the diagrams drawn with the PDF options when the printer writes a PDF file; the number
// of pages printed.
int PrintReportBlocks(QPrinter& printer, const std::vector<ReportBlock>& blocks, const QString& title);

// An embedded-document page on one sheet: its picture (or its icon and name) as wide as the sheet
// (whole sheet width) or as the space within the margins, the height by the object's aspect.
// False when the page is empty or the printer could not be started.
bool PrintEmbeddedPage(QPrinter& printer, const TOLEItem& page);

// The Print action (an embedded-document page prints with PrintEmbeddedPage): the active report window's
// lines through the print dialog, followed by the beam diagrams whose print flags are set when the window is
// a beam's loads report or steel view (drawn with the printer options, or the PDF options when printing to a
// PDF file), and then, for a beam's window, the beam's web-openings (16) and splice (32) sheets when its
// print options include them, each from a new page. Nothing when the active window is not a report window.
void PrintActiveWindow(ChildWindowsView& children, QWidget* parent);

} // namespace vt
