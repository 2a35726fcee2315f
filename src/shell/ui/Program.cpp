#include "shell/ui/Program.h"

#include "core/HelpViewer.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ImageLists.h"
#include "core/ui/QtUserPrompts.h"
#include "core/ui/ThemeStyles.h"
#include "shell/Themes.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/SingleInstance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>

namespace vt
{

namespace
{

ScreenSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

// Everything the program sets before its main window exists, in the order it needs them.
MainWinEnv StartProgramParts(const QStringList& arguments)
{
    SetNumberLocale(NumberLocale::fromSystem());

    // Start values of the settings store: its own, then those of the units that own them.
    const ScreenSize screen = primaryScreenSize();
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    UseDrawingColourSettings();

    QApplication::setApplicationName(QStringLiteral("Vantrose"));
    // The program's own picture on its windows: the steel section of the toolbar.
    QApplication::setWindowIcon(ToolbarImage(ActionImageIndex(QStringLiteral("acItemShowStl"))));
    SetDialogCaption(QStringLiteral("Vantrose 7"));
    // The program's visual style until the configured theme is applied; a style that cannot be
    // set is ignored.
    (void)ApplyThemeStyle(DefaultThemeStyleName());

    MainWinEnv env;
    env.arguments = arguments;
    env.programDir = QCoreApplication::applicationDirPath();
    env.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    env.installedFamilies = QFontDatabase::families();
    env.screen = screen;
    env.useSettingsFiles = true;
    env.showSplash = true;
    env.instanceName = SingleInstanceServerName();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        env.screenPixelsPerInch = static_cast<int>(s->logicalDotsPerInch());
    return env;
}

} // namespace

struct Program::Parts {
    ui::QtUserPrompts prompts;
    std::unique_ptr<MainWin> win;
    std::unique_ptr<BeamViewerPort> beamWindows;
};

Program::Program(const QStringList& arguments) : parts_(std::make_unique<Parts>())
{
    SetPrompts(&parts_->prompts);
    parts_->prompts.setHelpHandler([](int context) { ShowHelp(context); }); // message boxes' Help
    const MainWinEnv env = StartProgramParts(arguments);
    parts_->win = std::make_unique<MainWin>(env);
    parts_->prompts.setMainWindow(parts_->win.get());
    parts_->beamWindows = std::make_unique<BeamViewerPort>(parts_->win->MdiArea());
    SetBeamWindowPort(parts_->beamWindows.get());
    parts_->win->show();
}

Program::~Program()
{
    parts_->prompts.setMainWindow(nullptr);
    SetBeamWindowPort(nullptr);
    parts_->beamWindows.reset();
    parts_->win.reset();
    SetPrompts(nullptr);
}

MainWin& Program::Window() const
{
    return *parts_->win;
}

} // namespace vt
