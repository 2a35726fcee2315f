#pragma once

// "Print Project": the list window of what it prints (window number 17, caption "Print Project")
// and the print itself, every item marked for printing as its own report, each from a new page,
// through the print dialog (a printer, or a PDF file).

#include "project/BaseItem.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace vt
{

class ChildWindows;
class TItemList;

// The window side of the item list: the "Print Project" list window, and closing every report
// window when the project is emptied.
class ProjectItemWindows : public ItemWindowPort
{
public:
    explicit ProjectItemWindows(ChildWindows& children) : children_(children) {}
    void closeAllReportViewers() override;
    void showPrtPrjList(const QStringList& lines) override;

private:
    ChildWindows& children_;
};

// The reports Print Project prints, in list order: the project summary when the project includes
// it, then each item marked for printing (print options above 0), recalculated when edited, as
// its print lines (its display lines when it has none).
std::vector<QStringList> PrintProjectDocuments(TItemList& items);

// Prints them through the print dialog; a message when nothing is marked or the printer fails.
void PrintProject(TItemList& items, QWidget* parent);

} // namespace vt
