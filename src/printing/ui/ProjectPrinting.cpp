#include "printing/ui/ProjectPrinting.h"

#include "core/UserPrompts.h"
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
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include <stdexcept>

namespace vt
{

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

void PrintProject(TItemList& items, QWidget* parent)
{
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    if (sheets.empty()) {
        Prompts().flashMessage(QStringLiteral("Print Project"),
                               QStringLiteral("No item is marked for printing"), 0);
        return;
    }
    QPrinter& printer = ProgramPrinter();
    ProposePrintFileName(printer, PrintFileName(ProjectFilePath()));
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Print Project"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (PrintReportBlocks(printer, PrintSheetBlocks(sheets), QStringLiteral("Print Project")) == 0)
        throw std::runtime_error("the printer could not be started");
}

} // namespace vt
