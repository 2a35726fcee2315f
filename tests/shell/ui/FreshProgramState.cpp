// Before each case of this program, the program-wide state goes back to what a fresh start of the
// test program has: no project, no item kinds registered, no steel sections, the settings store,
// main flags and configuration values as constructed, no cached folders, no message link, no
// window ports or seams installed. Each case then builds the state it needs, so the cases pass
// alone, in any order (GTEST_SHUFFLE) and in one batch of a unity build.

#include "columns/BaseColumn.h"
#include "connections/BaseConnect.h"
#include "core/Clock.h"
#include "core/ColourTabs.h"
#include "core/Config.h"
#include "core/DrawPrims.h"
#include "core/Evaluator.h"
#include "core/Folders.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/Settings.h"
#include "core/SystemOpener.h"
#include "core/UserPrompts.h"
#include "core/ui/ThemeStyles.h"
#include "loads/Beam.h"
#include "loads/DiagramOptions.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/NotesLibrary.h"
#include "notes/ui/NoteEditDlg.h"
#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "project/BaseItem.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/ui/SectionPicker.h"
#include "project/ui/SteelCheckRunner.h"
#include "shell/ui/PrjMgr.h"
#include "splices/BaseSplice.h"
#include "steelbeam/BeamSplice.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/SteelViewPort.h"

#include <gtest/gtest.h>

namespace vt::test
{

namespace
{

class FreshProgramStateListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { ResetProgramState(); }

    static void ResetProgramState()
    {
        // The seams and window ports first: a case that ended early may have left one pointing at
        // an object it has freed, and freeing the items below goes through them.
        MainLink::setCurrent(nullptr);
        SetMsgStr(QString());
        SetPrompts(nullptr);
        SetClock(nullptr);
        SetOpener(nullptr);
        SetExprCorrector(nullptr);
        SetItemWindowPort(nullptr);
        SetBeamWindowPort(nullptr);
        SetConnWindowPort(nullptr);
        SetColumnWindowPort(nullptr);
        SetSpliceWindowPort(nullptr);
        SetOLEWindowPort(nullptr);
        SetTextPageWindowPort(nullptr);
        SetSteelViewPort(nullptr);
        SetProjectManagerHost(nullptr);
        SetSteelCheckRunner({});
        SetSectionPickerDriver({});
        SetBringForwardDriver({});
        SetConfigHooks(nullptr);

        // The project, then what its items were made from.
        ItemsFreeOnClose();
        ItemKinds() = ItemKindRegistry{};
        SetSteelAdvanceNames(false);
        SetSteelCalcFactory({});
        SetBeamSpliceFactory({});
        SteelCatalogue().Clear();
        SteelCatalogue().SetDefaultDataFile(QString());
        ResetUniqueIdCounter();
        ResetOLEObjectNo();
        ResetBearingDefaults();

        // Settings, flags and the folders and files found from them.
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Config() = ConfigValues{};
        CurrentConfigEnv() = ConfigEnv{};
        SetNumberLocale(NumberLocale{});
        ResetTabEnabledFlags();
        ResetFolderCache();
        FreeNotesList();
        ResetNotesLibraryCache();
        ResetActiveThemeStyle();
        SetThemeBaseStyleMaker({});

        // What windows and dialogs remember from one opening to the next during a run.
        SetDialogCaption(QStringLiteral("Program"));
        SetFlashTimeMs(kDefaultFlashTimeMs);
        SetSplashTop(0);
        LabelBackColour = clWhite;
        ScnChartOps() = ChartOptions{};
        PtrChartOps() = ChartOptions{};
        PDFChartOps() = ChartOptions{};
        ChartOps() = ChartOptions{};
        ResetNoteEditDlgPlace();
        ResetPrjMgrShowButtons();
    }
};

// Installed when the program starts, before any case runs.
[[maybe_unused]] const bool kFreshProgramStateInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramStateListener);
    return true;
}();

} // namespace

} // namespace vt::test
