#include "shell/ui/FontsAction.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ItemEditors.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/FontsDlg.h"
#include "shell/ui/WindowHandlers.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include <exception>

namespace vt
{
namespace
{

void RepaintReports(ChildWindows& children)
{
    for (QMdiSubWindow* c : children.Children())
        if (IsReportViewer(c))
            RefreshViewer(c);
}

} // namespace

void RunConfigFonts(QMainWindow* win, QToolBar* toolbar, ChildWindows& children,
                    const std::function<void(int helpContext)>& openHelp)
{
    try {
        children.CloseEditors();
        if (Editors().AnyOpen())
            return; // Cancel at the open editor's question
        SetSettingFont(cfgToolbarFont, toolbar->font());
        ui::FontsDialogHooks hooks;
        hooks.refreshViewers = [&children] { RepaintReports(children); };
        hooks.openHelp = openHelp;
        if (ui::ShowFontsDialog(hooks) != QDialog::Accepted)
            return;
        QFont dialogFont = win->font();
        ApplySettingFont(cfgDialogFont, &dialogFont);
        win->setFont(dialogFont);
        QFont toolbarFont = toolbar->font();
        ApplySettingFont(cfgToolbarFont, &toolbarFont);
        toolbar->setFont(toolbarFont);
        if (children.PrjMgr().Exists())
            children.PrjMgr().ChangeFont();
        // A new layout of the main window, and every report in its new fonts.
        win->resize(win->width() - 1, win->height());
        win->resize(win->width() + 1, win->height());
        RepaintReports(children);
        SendToMain(Msg::wmSaveWindowSettings);
        QTimer::singleShot(0, win, [&children] {
            if (children.PrjMgr().Exists())
                children.PrjMgr().ChangeFont();
        });
        PostToMain(Msg::wmExitSizeMove);
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Change fonts error"), QString::fromUtf8(e.what()));
    }
}

} // namespace vt
