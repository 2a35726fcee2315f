#include "shell/ui/ProgramInfoWindow.h"

#include "core/Config.h"
#include "core/DateText.h"
#include "core/Folders.h"
#include "core/Fonts.h"
#include "core/IniFileNames.h"
#include "core/MainFlags.h"
#include "core/Settings.h"
#include "core/ui/Printers.h"
#include "notes/NotesLibrary.h"
#include "platform/IniLocator.h"
#include "printing/Headings.h"
#include "printing/ReportPaging.h"
#include "project/SteelCatalogue.h"
#include "project/ui/Viewer.h"
#include "shell/DataHandlers.h"
#include "shell/ExeInfo.h"
#include "shell/Themes.h"
#include "shell/ui/ChildWindows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

#include <cmath>

namespace vt
{

namespace
{

MonitorInfo monitorOf(const QScreen* s)
{
    const QRect g = s->geometry();
    return {g.width(), g.height(), g.x(), g.y(), static_cast<int>(std::lround(s->logicalDotsPerInch()))};
}

QString settingFontText(int id)
{
    QFont f = QApplication::font();
    ApplySettingFont(id, &f);
    return FontDescription(f);
}

std::array<QString, 6> setTexts(const std::array<MarkupFont, 6>& set)
{
    std::array<QString, 6> out;
    for (std::size_t i = 0; i < set.size(); ++i)
        out[i] = FontDescription(set[i].font);
    return out;
}

} // namespace

ProgramInfoEnv CurrentProgramInfoEnv(const QMainWindow* win)
{
    ProgramInfoEnv env;
    const TExeInfo exe;
    env.date = TodayStr();
    env.time = TimeStrAmPm();
    env.operatingSystem = TExeInfo::GetOperatingSystem();
    env.computerName = TExeInfo::ComputerName();

    const QScreen* current = win && win->screen() ? win->screen() : QGuiApplication::primaryScreen();
    if (current)
        env.current = monitorOf(current);
    for (const QScreen* s : QGuiApplication::screens())
        env.monitors.push_back(monitorOf(s));
    if (win) {
        env.mainMaximized = win->isMaximized();
        env.mainWidth = win->width();
        env.mainHeight = win->height();
    }

    env.release = QString::fromLatin1(kProgramReleaseText);
    if (exe.FileCreation.isValid())
        env.programFileDate = DayMonthYearText(exe.FileCreation.date(), CurrentNumberLocale());
    env.runCounter = Config().timesUsed;
    env.locale = CurrentNumberLocale();
    env.initials = Config().initials;

    env.programFile = ProgramPath();
    env.helpFile = Config().helpFile;
    env.steelDataFile = GetSettingStr(cfgSteelDataFile);
    env.sectionCount = SectionCount();
    env.notesFile = Config().stdNotesFile;
    env.headingFolder = HeadingFolderNoDelim();
    env.currentHeadingFile = GetCurrentHeading().FileName;
    env.projectFolder = GetSettingStr(cfgPrjDir);
    env.textFolder = GetSettingStr(cfgTextDir);
    env.pdfFolder = GetSettingStr(cfgPDFDir);
    // Rich-text copies go to the clipboard: no folder is kept for them.
    env.scriptFolder = Config().scriptDir;
    env.processedScriptList = HandledScriptsFile();
    env.installLog = GetSettingStr(cfgSetupLog);
    env.headings = HeadingRegister();

    env.sharedSettings = MasterIniFileName();
    // Before the settings files are located no brand is known: the current brand's locators.
    auto brandOr = [](const QString& brand) { return brand.isEmpty() ? QStringLiteral("Orvandell") : brand; };
    env.sharedLocator = LocatorFilePath(LocatorScope::Machine, brandOr(MasterIniBrand()));
    env.userSettings = UserIniFileName();
    env.userLocator = LocatorFilePath(LocatorScope::User, brandOr(UserIniBrand()));

    const int theme = Flags().ThemeIndex;
    env.themeName = theme >= 0 && theme < kThemeCount ? ThemeStyleName(theme) : QStringLiteral("(none)");
    static const int kScreenFontIds[10] = {cfgNormalFont,  cfgNoteFont,  cfgEmphasisFont, cfgSectionFont,
                                           cfgSubheadFont, cfgECRefFont, cfgEditorFont,   cfgToolbarFont,
                                           cfgDialogFont,  cfgPrjMgrFont};
    for (std::size_t i = 0; i < 10; ++i)
        env.screenFonts[i] = settingFontText(kScreenFontIds[i]);
    env.captionFont = FontDescription(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    env.menuFont = FontDescription(QApplication::font("QMenu"));

    env.printerName = ui::DefaultPrinterName();
    // PDF files are drawn with the printer set; rich-text copies take the screen report fonts.
    env.printerFonts = setTexts(PrinterFonts());
    env.pdfFonts = env.printerFonts;
    for (std::size_t i = 0; i < 6; ++i)
        env.rtfFonts[i] = env.screenFonts[i];
    return env;
}

TViewer* ShowProgramInfo(ChildWindows& cw)
{
    cw.CloseWindowsWithTag(22); // what wmCloseItemWindows (0x822) does for window 22
    QMainWindow* win = cw.Window();
    const QRect client = win->contentsRect();
    ViewerDefaultRect() = ViewerRect{20, 20, client.width() * 3 / 4, client.height() * 5 / 6};
    const QStringList lines = ProgramInfoLines(CurrentProgramInfoEnv(win));

    auto* viewer = new TViewer(cw.Area());
    viewer->SetMenuName(QStringLiteral("Info"));
    viewer->AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    viewer->AddMenuLine(QStringLiteral("Copy to Clipboard"), QString(), QString(), 0, 2077, -1);
    viewer->AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, -1);
    viewer->AddPopupLine(QStringLiteral("Copy to Clipboard"), 2077, -1);
    viewer->SetTag(22);
    viewer->SetColorNo(32);
    viewer->Content = vcReport;
    viewer->setProperty("HelpContext", 100051);
    viewer->setWindowTitle(QStringLiteral("Program information"));
    viewer->AddLines(&lines, true, true);
    viewer->show();
    viewer->showNormal();
    viewer->Shrink();
    cw.Area()->setActiveSubWindow(viewer);
    viewer->raise();
    return viewer;
}

} // namespace vt
