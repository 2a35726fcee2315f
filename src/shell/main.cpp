// The vantrose program: starts every part that keeps global state, makes the main window and
// runs the event loop until the main window closes.
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "shell/ui/ExceptionGuard.h"
#include "shell/ui/Program.h"

int main(int argc, char** argv)
{
    vt::GuardedApplication app(argc, argv);

    // Every item kind of the program joins here, one subsystem per line.
    vt::RegisterBeamKinds(vt::ItemKinds());

    int result = 0;
    {
        // Message boxes, settings' start values, the look, the main window (shell/ui/Program.cpp).
        const vt::Program program(QCoreApplication::arguments());
        result = app.exec();
    }
    return result;
}
