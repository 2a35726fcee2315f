#pragma once

// Printed reports on any paged device (a printer, a PDF file): report lines laid out with the
// printer fonts and the printer's line spacing, page after page, each item's block followed by the
// beam diagrams whose print flags are set. Diagrams are WidthMm x HeightMm of the options record
// given (the printer record, or the PDF record for a PDF file) at the device's resolution, side by
// side when the record asks for it and both fit across the page, else one under the other; a
// diagram that does not fit below the text starts a new page. A line that begins with the
// character 24 followed by an item number prints that item's picture 4 (the web-openings drawing)
// across the text width; a line of the character 22 and an item number prints that connection's
// drawing across the text width and 60 % as high, below the lines before it and above the lines
// after it; a line of the character 14 (or 15) and an item number prints that embedded-document
// page's picture in proportion across the text width (or the whole sheet width). A column's block
// may end with the column's cross-section picture to scale, as large as a diagram of the options
// record, below the column's lines. Every picture and
// drawing stands inside the page's report area (within the heading's border, below the heading),
// never over a line of text. A block whose lines are an HTML page's source (or end with one, below
// a caption) prints the page as a browser shows it, broken between its rows of text. A line wider
// than the page is broken into rows that fit (core/MarkupFit.h). A line of the character 31 and a
// count starts a block of that many lines that is kept on one page: when the page's foot would
// cut it and it fits on a page of its own, it starts the next page. No page ends with a heading (a
// line that starts in the sub-heading or emphasis font and is not a verdict, or a table's first row
// of columns) whose body is on the next page: it goes over with its body, or with the picture or
// drawing below it (a document's picture made to stand below it there). A block's last lines (at
// most two) never stand alone on a page: they go over with the section they close, from its heading
// when it is near. The rows of a line broken to the page's width stay together.
//
// With a page heading, every page starts with the heading across the printable width (its texts'
// placeholders filled in, "%N" the page number counted from 1 in each copy) and the report lines
// below it, inside the heading's page border when it has one. A heading asking for n copies prints
// the report n times, copy k carrying copy allocation k ("%A").
//
// Every page names its item: a page that a block with a caption goes on to (and the first page of
// a block that continues its item) starts with the caption and "(continued)".

#include "core/MarkupLayout.h"
#include "loads/DiagramOptions.h"
#include "printing/HeadingPrint.h"

#include <QImage>
#include <QPageLayout>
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
    int itemId = 0;             // the beam whose diagrams follow the lines (0 for none)
    bool loadDiagram = false;   // print the loading diagram after the lines
    bool bmsfDiagram = false;   // print the BM and SF diagram after the lines
    bool newPage = false;       // start on a fresh page unless no block has started on this one
    bool columnSection = false; // print column itemId's cross-section picture after the lines
    // The item the block prints, named at the top of every page the block goes on to ("4: BEAM
    // CHECK [...] (continued)"); empty for none.
    QString caption;
    // The block continues an item begun on an earlier page (its caption is not among its lines):
    // its first page is named as a continued page too.
    bool continues = false;
    // The lines from this index on are an HTML page's source, printed as the rendered page below
    // the lines before it (-1: none; a block whose first line begins with "<HTML>" is a page too).
    int htmlFrom = -1;
};

// The block of item `itemId` with its lines: the diagram flags are the beam's print flags
// (wmGetBeamPrintLoadDiag, wmGetBeamPrintBMSFDiag); an item that is not a beam has none, nor
// has a beam whose span or a load could not be read (it is not analysed).
ReportBlock ItemReportBlock(int itemId, const QStringList& lines);

// The heading of a print: the heading (nullptr: none), the fields of its texts (the page number and
// the allocation are set page by page and copy by copy) and the number of copies.
struct PageHeadingJob {
    const TAdvHeading* heading = nullptr;
    HeadingFields fields;
    int copies = 1;
};

// Where one thing was put on a printed page, in the device's pixels: the page heading, a report
// line (its plain text, the text width across, from the top of its tallest letters to the foot of
// its last row), a picture (an openings drawing or a document page), a connection drawing, a beam
// diagram, a column's cross-section picture. Pages count from 1 over all copies.
struct PagePlacement {
    enum class Kind { Heading, Text, Picture, ConnDrawing, Diagram, ColumnSection };
    Kind kind = Kind::Text;
    int page = 1;
    QRect rect;
    QString text;
};

// Prints the blocks on the device from its first page; the number of pages printed (0 when the
// device could not be started). Throws std::runtime_error when the device refuses a new page.
// `placements`, when given, receives where every heading, line, picture and diagram went.
int PrintReportPages(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                     const ChartOptions& diagramOps, const PageHeadingJob* heading = nullptr,
                     std::vector<PagePlacement>* placements = nullptr);

// The same pages drawn on pictures of pageSize pixels at dotsPerInch (page after page, white), for
// looking at printed output without a printer.
std::vector<QImage> ReportPageImages(QSize pageSize, int dotsPerInch, const std::vector<ReportBlock>& blocks,
                                     const ChartOptions& diagramOps, const PageHeadingJob* heading = nullptr,
                                     std::vector<PagePlacement>* placements = nullptr);

// The page of a print to a PDF file as the program's printer starts it (before Printer Setup or the
// print dialog changes it): A4 portrait with 10 pt margins, at 1200 dots per inch. The report tool
// writes its PDF on the same page, so that its pages break where the program's do.
QPageLayout ProgramPdfPageLayout();
inline constexpr int kProgramPdfResolution = 1200;

// The file name a print to a PDF file proposes for what is printed: the project file's name without
// its folder and extension ("noname" without a project), then "-" and the item number for an item's
// window (itemId > 0), or "-" and the window's caption for a window of no item (letters and digits
// kept, every other run of characters one "-"), then ".pdf". Print Project passes neither.
QString PrintFileName(const QString& projectPath, int itemId = 0, const QString& caption = QString());

// True when report lines are the source of an HTML page (the first line begins with "<HTML>",
// in any case): such a block prints as the rendered page, not as its tags.
bool IsHtmlSource(const QStringList& lines);

// The text of an HTML page's source as the printed page shows it, one line a paragraph or row
// (no tags, entities read); the lines as they are when they are not an HTML page's source.
QStringList HtmlPageText(const QStringList& lines);

} // namespace vt
