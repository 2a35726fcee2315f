// Configuration > User Setup: the setup dialog and what follows from its changes.

#include "core/Config.h"
#include "core/HelpViewer.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ItemEditors.h"
#include "project/ui/SteelReader.h"
#include "shell/UserSetupSteps.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/SetupDlg.h"
#include "shell/ui/WindowHandlers.h"

#include <QFont>
#include <QMainWindow>

#include <algorithm>

namespace vt
{

void MainActions::userSetup()
{
    // 1. One editor at a time; the settings as they stand go to the present files.
    children_.CloseEditors();
    if (Editors().AnyOpen())
        return; // Cancel at the open editor's question
    ConfigSave();
    // 2.-4. What the dialog may change, kept; timber data always reverts to the built-in data.
    const UserSetupSnapshot before = TakeUserSetupSnapshot();
    RebuildReopenMenu();
    SetSettingStr(cfgTimberDataFile, QStringLiteral("DEFAULT"));
    Prompts().killFlashMessages();
    ui::ShowUserSetup(win_, children_.Area(), [](int context) { ShowHelp(context); });

    // 5.-8. The changed files.
    ApplyHeadingChange(before.headingFile);
    ApplyNotesLibraryChange(before.notesFile);
    SteelDataHooks steel;
    steel.sectionsLoaded = hooks_.sectionsLoaded;
    steel.load = [this](QString& path) { ui::LoadSteelDataFileShowingProgress(path, win_); };
    steel.enableSectionActions = [this] { EnableSectionActions(); };
    ApplySteelDataChange(before.steelDataFile, steel);
    AnnounceSettingsFileMoves(before.masterIniFile, before.userIniFile);

    // 9. Saved to the files now named; a new program-wide file is read back.
    ConfigSave();
    if (MasterIniFileName() != before.masterIniFile)
        ConfigRead();

    // 10. The expand lock; the caption when the full-path choice changed.
    if (children_.PrjMgr().Exists())
        SetSettingFlag(cfgExpandLock, children_.PrjMgr().ExpandLocked());
    if (SettingFlag(cfgFullPathCaption) != before.fullPathCaption) {
        if (hooks_.refreshCaption)
            hooks_.refreshCaption();
        RebuildReopenMenu();
    }

    // 11. Panel width, dialog font, Reopen menu.
    children_.ApplyPrjMgrWidth();
    QFont f = win_->font();
    ApplySettingFont(cfgDialogFont, &f);
    win_->setFont(f);
    RebuildReopenMenu();
}

} // namespace vt
