#include "printing/ui/ProjectPrinting.h"

#include "core/UserPrompts.h"
#include "core/ui/TaggedSubWindows.h"
#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"
#include "printing/ui/Printing.h"
#include "project/ItemList.h"
#include "project/MsgCalls.h"
#include "project/ProjectValues.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/Viewer.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include <cstdlib>
#include <stdexcept>

namespace vt
{

namespace
{

// The open child window whose address a message answered; null when it is not open any more.
QMdiSubWindow* openChild(const ChildWindowsView& children, MsgResult window)
{
    if (!window || !children.Area())
        return nullptr;
    for (QMdiSubWindow* w : children.Area()->subWindowList())
        if (ObjectResult(w) == window)
            return w;
    return nullptr;
}

void retagChild(QMdiSubWindow* w, int newTag, int itemId)
{
    if (auto* follower = dynamic_cast<ui::RetaggedItemWindow*>(w))
        follower->ItemRetagged(newTag, itemId);
    else
        SetChildTag(w, newTag);
}

} // namespace

void ProjectItemWindows::setWindowTag(MsgResult window, int newTag)
{
    if (QMdiSubWindow* w = openChild(children_, window)) {
        // The item the window shows keeps its number; only the window number changes.
        const TBaseItem* item = GetItemList().ItemWithWinNo(ChildTag(w));
        retagChild(w, newTag, item ? item->Id() : 0);
    }
}

void ProjectItemWindows::setWindowCaption(MsgResult window, const QString& caption)
{
    if (QMdiSubWindow* w = openChild(children_, window))
        w->setWindowTitle(caption);
}

void ProjectItemWindows::retagItemWindows(int oldWinNo, int newWinNo, int itemId)
{
    QMdiArea* area = children_.Area();
    const int from = std::abs(oldWinNo);
    const int to = std::abs(newWinNo);
    // Numbers below 100 belong to the program's own windows; an item owns 20 from its number.
    if (!area || from <= 99 || to <= 99 || from / 20 == to / 20)
        return;
    for (QMdiSubWindow* w : area->subWindowList()) {
        const int tag = ChildTag(w);
        const int t = std::abs(tag);
        if (t < from || t / 20 != from / 20)
            continue;
        const int moved = to + (t - from);
        retagChild(w, tag < 0 ? -moved : moved, itemId);
    }
}

void ProjectItemWindows::closeAllReportViewers()
{
    children_.CloseViewers();
}

void ProjectItemWindows::showPrtPrjList(const QStringList& lines)
{
    auto* viewer = qobject_cast<TViewer*>(children_.FindItemWindow(17));
    if (!viewer) {
        QMainWindow* win = children_.Window();
        const int status = win->statusBar() ? win->statusBar()->height() : 0;
        const QToolBar* tb = win->findChild<QToolBar*>();
        const int clientH = win->height() - status - (tb ? tb->height() : 0);
        ViewerDefaultRect() = ViewerRect{20, 20, win->width() - 40, clientH - 90};
        viewer = new TViewer(children_.Area());
        viewer->SetMenuName(QStringLiteral("Prin&t"));
        viewer->AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
        viewer->AddPopupLine(QStringLiteral("-"), 0, -1);
        viewer->AddMenuLine(QStringLiteral("Add/remov&e items"), QStringLiteral("Alt+E"), QString(), 0, 2084,
                            15);
        viewer->AddPopupLine(QStringLiteral("Add/remove items"), 2084, 15);
        viewer->AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    }
    viewer->setWindowTitle(QStringLiteral("Print Project"));
    viewer->SetColorNo(32);
    viewer->SetTag(17);
    viewer->Content = vcPrtPrj;
    viewer->AddLines(&lines, true, true);
    viewer->show();
    viewer->showNormal();
    viewer->Shrink();
    children_.Area()->setActiveSubWindow(viewer);
    viewer->raise();
}

void ProjectItemWindows::updatePrtPrjList(const QStringList& lines)
{
    if (auto* viewer = qobject_cast<TViewer*>(children_.FindItemWindow(17)))
        viewer->AddLines(&lines, true, true);
}

bool PrintProject(TItemList& items, QWidget* parent)
{
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    if (sheets.empty()) {
        Prompts().flashMessage(QStringLiteral("Print Project"),
                               QStringLiteral("No item is marked for printing"), 0);
        return false;
    }
    QPrinter& printer = ProgramPrinter();
    ProposePrintFileName(printer, PrintFileName(ProjectFilePath()));
    if (!ExecPrintDialog(printer, parent, QStringLiteral("Print Project")))
        return false;
    if (PrintReportBlocks(printer, PrintSheetBlocks(sheets), QStringLiteral("Print Project")) == 0)
        throw std::runtime_error("the printer could not be started");
    return true;
}

} // namespace vt
