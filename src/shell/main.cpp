// The vantrose program: starts every part that keeps global state, makes the main window and
// runs the event loop until the main window closes.
#include "columns/ColumnData.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/HelpViewer.h"
#include "core/ui/ExceptionGuard.h"
#include "pages/ui/OleItemForm.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemKindRegistry.h"
#include "project/ui/SectionPicker.h"
#include "shell/ProgramKinds.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/Program.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/SteelViewers.h"

int main(int argc, char** argv)
{
    vt::GuardedApplication app(argc, argv);

    // Every item kind of the program (shell/ProgramKinds.cpp).
    vt::RegisterProgramKinds(vt::ItemKinds());

    int result = 0;
    {
        // Message boxes, settings' start values, the look, the main window (shell/ui/Program.cpp).
        const vt::Program program(QCoreApplication::arguments());
        // The column defaults take the default grade of the settings just read.
        vt::SetDefaultColumnData();
        // Report windows of the item kinds whose window code lives outside the shell.
        QMdiArea* area = program.Window().MdiArea();
        vt::RegisterSteelBeamWindows(area);
        vt::SetSteelDialogHelp([](int context) { vt::ShowHelp(context); }); // the steel dialogs' Help
        vt::ConnViewerPort connWindows(area);
        vt::SetConnWindowPort(&connWindows);
        vt::RegisterColumnWindows(area);
        vt::RegisterSpliceWindows(area);
        vt::TextPageViewerPort pageWindows(area);
        vt::SetTextPageWindowPort(&pageWindows);
        vt::OLEPagePort olePages(area);
        vt::SetOLEWindowPort(&olePages);
        result = app.exec();
        vt::SetOLEWindowPort(nullptr);
        vt::SetTextPageWindowPort(nullptr);
        vt::RegisterSpliceWindows(nullptr);
        vt::RegisterColumnWindows(nullptr);
        vt::SetConnWindowPort(nullptr);
        vt::SetSteelDialogHelp({});
        vt::RegisterSteelBeamWindows(nullptr);
    }
    vt::FreeDefaultColumnData();
    return result;
}
