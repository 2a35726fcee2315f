// The main window's colour themes: applying one of the 24 styles to the whole program.

#include "shell/ui/MainWin.h"

#include "core/Colours.h"
#include "core/MainFlags.h"
#include "core/Settings.h"
#include "core/ui/ThemeStyles.h"
#include "project/BaseItem.h"
#include "project/ItemList.h"
#include "shell/ProjectSessionControl.h"
#include "shell/Themes.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/WindowHandlers.h"

#include <QMdiArea>

namespace vt
{

namespace
{

// ThemeChanging is cleared however the change ends, so that the active-window handling is never
// left switched off.
class ThemeChangingScope
{
public:
    explicit ThemeChangingScope(MainFlags& flags) : flags_(flags) { flags_.ThemeChanging = true; }
    ~ThemeChangingScope() { flags_.ThemeChanging = false; }
    ThemeChangingScope(const ThemeChangingScope&) = delete;
    ThemeChangingScope& operator=(const ThemeChangingScope&) = delete;

private:
    MainFlags& flags_;
};

} // namespace

void MainWin::ApplyTheme(int index)
{
    MainFlags& flags = Flags();
    // The project manager's selected row, to show its report again when the expand lock is down
    // (the pane is made here when it does not exist yet).
    TProjectManager* pm = GetProjectManager();
    const int selectedRow = pm ? pm->SelIndex() : -1;

    if (index != flags.ThemeIndex) {
        ThemeChangingScope changing(flags);
        // The item windows are closed so that they come back in the new colours.
        children_->CloseAll();
        children_->TileStateRef().LastTileTime = 0;
        actions_->SetThemeTick(-1);
        if (index >= 0 && index < kThemeCount) {
            if (ApplyThemeStyle(ThemeStyleName(index)))
                actions_->SetThemeTick(index);
        } else if (ApplyThemeStyle(FallbackThemeStyleName())) {
            actions_->SetThemeTick(kWindowsThemeIndex);
            index = kWindowsThemeIndex;
            QFont f = font();
            ApplySettingFont(cfgDialogFont, &f);
            setFont(f);
        }
        // A style that could not be applied leaves the previous one; the index is taken anyway.
        flags.ThemeIndex = index;
    }

    if (children_->PrjMgr().ExpandLocked() && selectedRow >= 0)
        if (TBaseItem* item = ProgramItems().ItemAt(selectedRow)) {
            item->Disp(true);
            children_->ExpandActive();
        }

    if (!session_.FileName.isEmpty() && !session_.FileName.startsWith(QLatin1Char('*')))
        ShowProjectState(); // "Vantrose 7: " + the full path or the file name
    actions_->SetThemeButtonHint(ThemeButtonHint(flags.ThemeIndex));

    const ThemeStyle style = ActiveThemeStyle();
    mdiArea_->setBackground(ToQColor(LightenColor(style.background, 2)));
    ProjectCtl().SetBarColour(style.hotButton);

    children_->ActiveFormChange();
    SendToProjectManager(Msg::wmPrjMgrUpdate);
    link_.dispatch(Msg::wmTileAll, 0, 0);
}

} // namespace vt
