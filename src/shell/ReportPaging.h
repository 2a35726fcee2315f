#pragma once

// Printed reports on any paged device (a printer, a PDF file): report lines laid out with the
// printer fonts and the printer's line spacing, page after page, each item's block followed by the
// beam diagrams whose print flags are set. Diagrams are WidthMm x HeightMm of the options record
// given (the printer record, or the PDF record for a PDF file) at the device's resolution, side by
// side when the record asks for it and both fit across the page, else one under the other; a
// diagram that does not fit below the text starts a new page. A line that begins with the
// character 24 followed by an item number prints that item's picture 4 (the web-openings drawing)
// across the text width; a line of the character 22 and an item number prints that connection's
// drawing across the text width and 60 % as high; a line of the character 14 (or 15) and an item
// number prints that embedded-document page's picture in proportion across the text width (or the
// whole sheet width).
//
// With a page heading, every page starts with the heading across the printable width (its texts'
// placeholders filled in, "%N" the page number counted from 1 in each copy) and the report lines
// below it, inside the heading's page border when it has one. A heading asking for n copies prints
// the report n times, copy k carrying copy allocation k ("%A").

#include "core/MarkupLayout.h"
#include "loads/DiagramOptions.h"
#include "shell/HeadingPrint.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <vector>

class QPagedPaintDevice;

namespace vt
{

// The six report fonts for printing (normal, notes, emphasis, section name, subhead, code
// reference): Arial 9, 8 italic, 9 bold, 10 bold, 11 bold and 7 grey until the font dialog
// changes them. Program-wide, made on first use.
std::array<MarkupFont, 6>& PrinterFonts();

struct ReportBlock {
    QStringList lines;
    int itemId = 0;           // the beam whose diagrams follow the lines (0 for none)
    bool loadDiagram = false; // print the loading diagram after the lines
    bool bmsfDiagram = false; // print the BM and SF diagram after the lines
    bool newPage = false;     // start on a fresh page unless no block has started on this one
};

// The block of item `itemId` with its lines: the diagram flags are the beam's print flags
// (wmGetBeamPrintLoadDiag, wmGetBeamPrintBMSFDiag); an item that is not a beam has none.
ReportBlock ItemReportBlock(int itemId, const QStringList& lines);

// The heading of a print: the heading (nullptr: none), the fields of its texts (the page number and
// the allocation are set page by page and copy by copy) and the number of copies.
struct PageHeadingJob {
    const TAdvHeading* heading = nullptr;
    HeadingFields fields;
    int copies = 1;
};

// Prints the blocks on the device from its first page; the number of pages printed (0 when the
// device could not be started). Throws std::runtime_error when the device refuses a new page.
int PrintReportPages(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                     const ChartOptions& diagramOps, const PageHeadingJob* heading = nullptr);

// The same pages drawn on pictures of pageSize pixels at dotsPerInch (page after page, white), for
// looking at printed output without a printer.
std::vector<QImage> ReportPageImages(QSize pageSize, int dotsPerInch, const std::vector<ReportBlock>& blocks,
                                     const ChartOptions& diagramOps, const PageHeadingJob* heading = nullptr);

} // namespace vt
