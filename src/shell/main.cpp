// The vantrose program: starts every part that keeps global state, makes the main window and
// runs the event loop until the main window closes.
#include "connections/BaseConnect.h"
#include "connections/ui/ConnViewerPort.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "shell/ui/ExceptionGuard.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/Program.h"

int main(int argc, char** argv)
{
    vt::GuardedApplication app(argc, argv);

    // Every item kind of the program joins here, one subsystem per line.
    vt::RegisterBeamKinds(vt::ItemKinds());
    vt::RegisterConnectionKinds(vt::ItemKinds());

    int result = 0;
    {
        // Message boxes, settings' start values, the look, the main window (shell/ui/Program.cpp).
        const vt::Program program(QCoreApplication::arguments());
        // Report windows of the item kinds whose window code lives outside the shell.
        vt::ConnViewerPort connWindows(program.Window().MdiArea());
        vt::SetConnWindowPort(&connWindows);
        result = app.exec();
        vt::SetConnWindowPort(nullptr);
    }
    return result;
}
