#include "shell/ui/WindowColoursAction.h"

#include "core/MainLink.h"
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
    // Posted on the way out, an error included: posted earlier, the dialog's own event loop would
    // tile while it is still open.
    struct TileAfter {
        ~TileAfter() { PostToMain(Msg::wmTileAll); }
    } tileAfter;
    children.CloseEditors();
    const int result = ui::ShowWindowColours(openHelp);
    if (result == QDialog::Accepted) {
        RefitWindows(children);
        SendToMain(Msg::wmSaveWindowSettings);
    }
    return result;
}

} // namespace vt
