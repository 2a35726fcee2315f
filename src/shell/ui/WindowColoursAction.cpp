#include "shell/ui/WindowColoursAction.h"

#include "core/MainLink.h"
#include "core/ui/ItemEditors.h"
#include "core/ui/WinColourDlg.h"
#include "shell/ui/ChildWindows.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace vt
{

void RefitWindows(ChildWindows& children)
{
    if (QMainWindow* win = children.Window()) {
        win->resize(win->width() - 1, win->height());
        win->resize(win->width() + 1, win->height());
    }
    for (QMdiSubWindow* c : children.Children())
        if (IsReportViewer(c))
            RefreshViewer(c);
}

int ConfigWindowColours(ChildWindows& children, const std::function<void(int helpContext)>& openHelp)
{
    children.CloseEditors();
    if (Editors().AnyOpen())
        return QDialog::Rejected; // Cancel at the open editor's question
    const int result = ui::ShowWindowColours(openHelp);
    // Cancel leaves everything as it was: the item windows keep their places and sizes, none is
    // closed. After OK the windows take the new colours and are tiled again, posted so that the
    // tiling runs once the dialog's own event loop has ended.
    if (result == QDialog::Accepted) {
        RefitWindows(children);
        SendToMain(Msg::wmSaveWindowSettings);
        PostToMain(Msg::wmTileAll);
    }
    return result;
}

} // namespace vt
