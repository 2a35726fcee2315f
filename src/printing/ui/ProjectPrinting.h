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

class ChildWindowsView;
class TItemList;

// The window side of the item list: an item's windows following its window number and caption,
// the "Print Project" list window, and closing every report window when the project is emptied.
class ProjectItemWindows : public ItemWindowPort
{
public:
    explicit ProjectItemWindows(ChildWindowsView& children) : children_(children) {}
    // `window` is the child window answered by wmFindItemWindow; one that is no longer open is
    // left alone.
    void setWindowTag(MsgResult window, int newTag) override;
    void setWindowCaption(MsgResult window, const QString& caption) override;
    void retagItemWindows(int oldWinNo, int newWinNo, int itemId) override;
    void closeAllReportViewers() override;
    void showPrtPrjList(const QStringList& lines) override;
    void updatePrtPrjList(const QStringList& lines) override;

private:
    ChildWindowsView& children_;
};

// Prints the project's sheets (ProjectPrintSheets) through the print dialog, each from a new
// page, with the diagrams and drawings; a message when nothing is marked or the printer fails.
bool PrintProject(TItemList& items, QWidget* parent);

} // namespace vt
