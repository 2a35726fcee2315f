#pragma once

// What Print Project prints: the project summary when the project includes it, then for each item
// marked for printing (print options above 0), in list order, one sheet per print option set in
// both its print options and the options it offers, in bit order, each holding the item's print
// lines for that option. The print-project list counts the same sheets; vantrose-report prints
// the same lines as text and the same pages as a PDF file.

#include "printing/ReportPaging.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt
{

class TBaseItem;
class TItemList;

struct PrintSheet {
    int itemId = 0;  // 0: the project summary
    int option = 0;  // the print option (one bit; 0 for the summary)
    QString caption; // the item's caption, printed at the head of its first sheet
    bool firstOfItem = false;
    bool columnSection = false; // a column's calculation sheet: its cross-section picture follows
    QStringList lines;
};

// The print options of `item` that print: those set in `options` that the item offers, lowest
// bit first.
std::vector<int> PrintedOptions(const TBaseItem& item, int options);

// The caption an item's printout and report text start with: a steel beam's steel caption
// ("4: BEAM CHECK [...]"), else the item's caption.
QString PrintCaption(TBaseItem& item);

// The sheets of one item for the given print options, brought up to date first.
std::vector<PrintSheet> ItemPrintSheets(TBaseItem& item, int options);

// Every sheet Print Project prints, in order.
std::vector<PrintSheet> ProjectPrintSheets(TItemList& items);

// The sheets as pages: each sheet from a new page; an item's first sheet starts with its caption;
// a beam's loads and steel sheets carry its loading and BM/SF diagrams where its print flags say;
// a column's calculation sheet ends with its cross-section picture; an HTML page's sheet prints
// the page rendered below the caption.
std::vector<ReportBlock> PrintSheetBlocks(const std::vector<PrintSheet>& sheets);

// What a report window's Print prints: the window's lines (`content` its content kind, `item` the
// item it shows, or none), from the item's caption (the window's caption for a window of no item)
// unless the lines begin with it; every page goes on naming it. A beam's loads report or steel view carries
// the diagrams whose print flags are set, then the beam's web-openings (16) and splice (32) sheets when its
// print options include them, each from a new page. A column's window ends with the column's cross-section
// picture.
std::vector<ReportBlock> WindowPrintBlocks(TBaseItem* item, int content, const QStringList& lines,
                                           const QString& windowCaption = QString());

} // namespace vt
