// The vantrose program: starts every part that keeps global state, makes the main window and
// runs the event loop until the main window closes.
#include "core/Config.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/QtUserPrompts.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/ExceptionGuard.h"
#include "shell/ui/ImageLists.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/ThemeStyles.h"
#include "shell/TextPage.h"
#include "shell/Themes.h"
#include "shell/ui/TextPageWindows.h"

#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>

namespace
{

vt::ScreenSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

// The program's visual style until the configured theme is applied; a style that cannot be set
// is ignored.
void SetDefaultStyle()
{
    (void)vt::ApplyThemeStyle(vt::DefaultThemeStyleName());
}

} // namespace

int main(int argc, char** argv)
{
    vt::GuardedApplication app(argc, argv);
    vt::ui::QtUserPrompts prompts;
    vt::SetPrompts(&prompts);
    vt::SetNumberLocale(vt::NumberLocale::fromSystem());

    // Start values of the settings store: its own, then those of the units that own them.
    const vt::ScreenSize screen = primaryScreenSize();
    vt::Settings().setLoadTimeStartValues(screen);
    vt::Settings().setUnitStartValues(screen);

    QApplication::setApplicationName(QStringLiteral("Vantrose"));
    // The program's own picture on its windows: the steel section of the toolbar.
    QApplication::setWindowIcon(vt::ToolbarImage(vt::ActionImageIndex(QStringLiteral("acItemShowStl"))));
    vt::SetDialogCaption(QStringLiteral("Vantrose 7"));
    SetDefaultStyle();

    // Every item kind of the program joins here, one subsystem per line.
    vt::RegisterBeamKinds(vt::ItemKinds());
    vt::RegisterPageKinds(vt::ItemKinds());

    vt::MainWinEnv env;
    env.arguments = QCoreApplication::arguments();
    env.programDir = QCoreApplication::applicationDirPath();
    env.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    env.installedFamilies = QFontDatabase::families();
    env.screen = screen;
    env.useSettingsFiles = true;
    env.instanceName = vt::SingleInstanceServerName();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        env.screenPixelsPerInch = static_cast<int>(s->logicalDotsPerInch());

    int result = 0;
    {
        vt::MainWin win(env);
        prompts.setMainWindow(&win);
        vt::BeamViewerPort beamWindows(win.MdiArea());
        vt::SetBeamWindowPort(&beamWindows);
        vt::TextPageViewerPort pageWindows(win.MdiArea());
        vt::SetTextPageWindowPort(&pageWindows);
        win.show();
        result = app.exec();
        prompts.setMainWindow(nullptr);
        vt::SetTextPageWindowPort(nullptr);
        vt::SetBeamWindowPort(nullptr);
    }
    vt::SetPrompts(nullptr);
    return result;
}
