#include "shell/ui/MainActions.h"
#include "printing/ui/ProjectPrinting.h"

#include "core/Config.h"
#include "core/HelpViewer.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ViewerCore.h"
#include "core/ui/Calendar.h"
#include "core/ui/ConnColourDlg.h"
#include "core/ui/ImageLists.h"
#include "core/ui/ItemEditors.h"
#include "loads/Beam.h"
#include "loads/DiagramOptions.h"
#include "loads/ui/ChartForm.h"
#include "loads/ui/ChartOpsDlg.h"
#include "notes/ui/NoteEditDlg.h"
#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "pages/ui/HTMLPageViewer.h"
#include "printing/ui/PrintChoicesDlg.h"
#include "printing/ui/Printing.h"
#include "project/ItemList.h"
#include "shell/Themes.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/Calculator.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/FontsAction.h"
#include "shell/ui/MiscHelpActions.h"
#include "shell/ui/SteelDataForm.h"
#include "shell/ui/WindowColoursAction.h"
#include "shell/ui/WindowHandlers.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceMessages.h"

#include <QAction>
#include <QDialog>
#include <QFontDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace vt
{

namespace
{

const char* const kFile = "File";
const char* const kProject = "Project";
const char* const kItem = "Item";
const char* const kWindow = "Window";
const char* const kConfig = "Config";
const char* const kMisc = "Misc";
const char* const kHelp = "Help";

bool isBeamKind(TItemTypes k)
{
    return k == whLdOnlyBeam || k == whStlBeam || k == whStlTimBeam;
}

QString kindName(TItemTypes k)
{
    switch (k) {
    case whLdOnlyBeam:
    case whStlBeam:
        return QStringLiteral("Beams");
    case whStlCol:
        return QStringLiteral("Steel columns");
    case WebCleat:
    case EndPlate:
    case FinPlate:
        return QStringLiteral("Connections");
    case FPSplice:
    case EPSplice:
        return QStringLiteral("Splices");
    case PTP:
        return QStringLiteral("Project text pages");
    case UTP:
        return QStringLiteral("User text pages");
    case OLE:
        return QStringLiteral("Embedded documents");
    default:
        return QStringLiteral("Items of this kind");
    }
}

} // namespace

MainActions::MainActions(QMainWindow* win, QToolBar* toolbar, ChildWindows& children, TItemList& items,
                         MainActionHooks hooks)
    : QObject(win), win_(win), toolbar_(toolbar), children_(children), items_(items), hooks_(std::move(hooks))
{
    createActions();
    buildMenus();
    buildToolbar();
    buildThemes();
    AttachActionImages(win_->actions() + toolbar_->actions());
    connectEffects();
    children_.SetToolbarUpdater([this] { UpdateToolbarButtons(); });
}

MainActions::~MainActions() = default;

QAction* MainActions::Action(const QString& name) const
{
    return actions_.value(name, nullptr);
}

QToolButton* MainActions::ToolButtonOf(const QString& actionName) const
{
    QAction* a = Action(actionName);
    return a ? qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)) : nullptr;
}

QAction* MainActions::add(const char* name, const char* caption, const char* category, const char* shortcut,
                          const char* hint, bool offered)
{
    auto* a = new QAction(QString::fromUtf8(caption), win_);
    a->setObjectName(QString::fromLatin1(name));
    a->setProperty("Category", QString::fromLatin1(category));
    if (shortcut)
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    if (hint) {
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(QString::fromUtf8(hint));
    }
    a->setVisible(offered);
    if (!offered)
        a->setEnabled(false);
    win_->addAction(a); // shortcuts work wherever the entry sits
    actions_.insert(a->objectName(), a);
    return a;
}

void MainActions::createActions()
{
    // File (11).
    add("acFileNew", "&New", kFile, nullptr, "Start a new project");
    add("acFileOpen", "&Open ...", kFile, "Ctrl+O", "Open a project file")
        ->setIconText(QStringLiteral("Open"));
    add("acFileOpenEW", "Open web project", kFile, nullptr, nullptr, false);
    add("acFileCatalogue", "Project File Ca&talogue", kFile);
    add("acFileSave", "&Save", kFile, "Ctrl+S", "Save the project");
    // Ctrl+S saves from wherever the focus is: an editor's window too (it asks about its changes
    // first).
    Action(QStringLiteral("acFileSave"))->setShortcutContext(Qt::ApplicationShortcut);
    add("acFileSaveAs", "Save &As", kFile);
    add("acFileExportXML", "&Export to Zembrick XML file ...", kFile);
    add("acFileCloseProject", "&Close", kFile);
    add("acFilePrinterSetup", "&Printer Setup", kFile);
    add("acFilePrint", "Print", kFile, nullptr, "Print current window contents");
    add("acFileExit", "E&xit", kFile);

    // Project (25).
    add("acProjectInfo", "Project &Details", kProject);
    add("acProjectManager", "Project &Manager", kProject);
    add("acProjectSummary", "&Summary", kProject, nullptr, "Project summary");
    add("acProjectPrintProject", "&Print Project", kProject, "Ctrl+P", "Print selected calculation sheets")
        ->setIconText(QStringLiteral("PrtPrj"));
    // Ctrl+B sits on Add Beam only: both beam actions add a loads-only beam, and one key on two
    // actions would fire neither.
    add("acProjectAddBeam", "Add Beam", kProject, "Ctrl+B", "Add beam (Ctrl+B)");
    add("acProjectAddLoadsOnlyBeam", "&Loads only", kProject);
    add("acProjectAddSteelBeam", "&Steel", kProject);
    add("acProjectAddSteelTimberBeam", "Steel/Timber", kProject, nullptr, nullptr, false);
    add("acProjectAddTimberBeam", "Timber", kProject, nullptr, nullptr, false);
    add("acProjectAddRCBeam", "Add RC Beam", kProject, nullptr, nullptr, false);
    add("acProjectAddStanch", "... &Column", kProject, "Ctrl+L", "Add steel column (Ctrl+L)");
    add("acProjectAddPost", "... Post", kProject, nullptr, "Add timber post/stud (Ctrl+D)", false);
    add("acProjectAddConn", "... Conn", kProject, nullptr, "Add connection or splice");
    add("acProjectAddAngleCleatConn", "&Angle cleat connection ..", kProject);
    add("acProjectAddEndPlateConn", "&End plate connection ...", kProject);
    add("acProjectAddFinPlateConn", "&Fin plate connection ...", kProject);
    add("acProjectAddFPSplice", "F&lange plate splice ...", kProject);
    add("acProjectAddEPSplice", "E&nd plate splice ...", kProject);
    add("acProjectAddText", "... &Text", kProject, "Ctrl+R", "Add Project Text page");
    add("acProjectAddUTP", "... &UTP", kProject, "Ctrl+U", "Add User Text Page (text from external file)");
    add("acProjectAddScriptPage", "... Sc&ript Page", kProject);
    add("acProjectAddOLEPage", "&OLE Page", kProject);
    add("acProjectImportItem", "&Import item(s) from another project", kProject);
    add("acProjectTileAll", "Tile &All", kProject, nullptr, "Tile all item windows")
        ->setIconText(QStringLiteral("All"));
    add("acViewSource", "View Project Source", kProject, nullptr, nullptr, false);

    // Item (10): toolbar only.
    add("acItemShowLoads", "Loads", kItem, nullptr, "Show beam loads");
    add("acItemShowStl", "Steel", kItem, nullptr, "Show steel calculation");
    add("acItemShowTim", "Timber", kItem, nullptr, "Show timber calculation", false);
    add("acItemShowOpenings", "Openings", kItem, nullptr, "Show beam opening calculation");
    add("acItemSteelCheck", "Stl Check", kItem, nullptr, "Choose steel section to check");
    add("acItemLoadDiag", "Loads", kItem, nullptr, "Beam load diagram");
    add("acItemBMSFDiag", "BM/SF", kItem, nullptr, "Beam BM and SF diagram");
    add("acItemEdit", "Edit", kItem, nullptr, "Edit current item data");
    add("acItemConnToggle", "Conn", kItem, nullptr, "Toggle connection calc/drawing");
    add("acItemSplice", "Splice", kItem, nullptr, "Toggle splice calc/drawing");

    // Window (10).
    add("acWindowClose", "&Close", kWindow, "Ctrl+F4");
    add("acWindowZoom", "&Zoom", kWindow);
    add("acWindowRefreshWindow", "&Refresh", kWindow, "F5");
    add("acWindowExpand", "&Expand", kWindow);
    add("acWindowTile", "&Tile", kWindow);
    add("acWindowCascade", "Ca&scade", kWindow);
    add("acWindowCloseAll", "Close &all", kWindow);
    add("acWindowExpandAll", "E&xpand All", kWindow, "Shift+F8")->setCheckable(true);
    QAction* larger = add("acWindowFontIncSize", "Make la&rger", kWindow);
    larger->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
    QAction* smaller = add("acWindowFontDecSize", "Make &smaller", kWindow);
    smaller->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)));

    // Configuration (12), miscellaneous (13) and help (6): their effects come with their dialogs.
    add("acConfigHeading", "Page &Heading Designer ...", kConfig, nullptr, "Page heading designer");
    add("acConfigPrjFieldNames", "Project Field &Names", kConfig, nullptr, "Project field names");
    add("acConfigCopyAllocations", "&Copy Allocations", kConfig, nullptr, "Copy allocations");
    add("acConfigPageMargins", "Page &Margins ...", kConfig, nullptr, "Set printout page margins");
    add("acConfigLibrary", "&Library", kConfig, nullptr, "Standard notes and load names");
    add("acConfigFonts", "&Fonts ...", kConfig, nullptr, "Change screen and/or printer fonts");
    add("acConfigColors", "&Window Colours ...", kConfig, nullptr, "Change window colours");
    add("acConfigBMSFDiagOps", "&Beam Diagram Options", kConfig, nullptr, "Beam diagram options");
    add("acConfigChartOps", "BM/SF Diag Ops", kConfig, nullptr, "Beam diagram options", false);
    add("acConfigConnDwgOps", "Connec&tion Drawing Colours ...", kConfig, nullptr,
        "Connection drawing options");
    add("acConfigUserSetup", "&User Setup ...", kConfig, nullptr, "User setup options");
    add("acConfigInfo", "&Information", kConfig, nullptr, "Program configuration data");
    add("acMiscExplorer", "&Windows Explorer", kMisc);
    add("acMiscShowStlSecData", "Show &Steel Section Data", kMisc);
    add("acMiscCalc", "&Calculator", kMisc, "F11", "Calculator (F11)")->setIconText(QStringLiteral("Calc"));
    add("acMiscCalendar", "Ca&lendar", kMisc);
    add("acMiscReadMe", "Latest &Information", kMisc);
    add("acMiscGotoWebsite", "Web site", kMisc);
    add("acMiscInitials", "Change &User Initials ...", kMisc);
    add("acMiscCheckForUpdates", "Check Web Site for Updates", kMisc, nullptr, nullptr, false);
    add("acMiscEWLogin", "Web service login", kMisc, nullptr, nullptr, false);
    add("acHelpContents", "&Contents", kHelp);
    add("acHelpSearch", "&Search", kHelp);
    add("acHelpForums", "Support &forums", kHelp);
    add("acEditDocList", "&Add/remove Documents", kHelp);
    add("acHelpShowLicence", "Show &Licence", kHelp);
    add("acHelpAbout", "&About", kHelp);

    const QString site = GetSettingStr(cfgWebSiteCaption);
    if (!site.isEmpty())
        Action(QStringLiteral("acMiscGotoWebsite"))->setText(site);
    // Printer Setup opens the page setup of the program's printer.
    Action(QStringLiteral("acFilePrinterSetup"))->setEnabled(true);
}

QStringList WindowListTitles(const QList<QMdiSubWindow*>& windows)
{
    // Windows of one item share its caption (a report and its drawing): each is told apart by what
    // it shows, and a number when that is the same too.
    const auto kind = [](const QMdiSubWindow* w) {
        switch (ChildContent(w)) {
        case vcConnDwg:
        case vcSpliceDwg:
            return QStringLiteral("drawing");
        case vcLoadDiagram:
            return QStringLiteral("loading diagram");
        case vcBMSFDiagram:
            return QStringLiteral("BM/SF diagram");
        case vcOLE:
            return QStringLiteral("document");
        default:
            return QStringLiteral("report");
        }
    };
    QStringList titles;
    for (const QMdiSubWindow* w : windows)
        titles << w->windowTitle();
    QStringList out = titles;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles.count(titles[i]) > 1)
            out[i] = titles[i] + QStringLiteral(" (") + kind(windows[i]) + QLatin1Char(')');
    for (qsizetype i = 0; i < out.size(); ++i)
        if (const qsizetype same = out.count(out[i]); same > 1) {
            int k = 0;
            for (qsizetype j = 0; j < out.size(); ++j)
                if (j != i && out[j] == out[i])
                    out[j] += QStringLiteral(" %1").arg(++k + 1);
            out[i] += QStringLiteral(" 1");
        }
    return out;
}

void MainActions::buildMenus()
{
    QMenuBar* bar = win_->menuBar();
    auto menu = [&](const char* title, int helpContext) {
        QMenu* m = bar->addMenu(QString::fromUtf8(title));
        m->setProperty("HelpContext", helpContext);
        m->setToolTipsVisible(true);
        topMenus_.append(m);
        return m;
    };
    auto a = [this](const char* name) { return Action(QString::fromLatin1(name)); };

    QMenu* file = menu("&File", 1000);
    file->addAction(a("acFileNew"));
    file->addAction(a("acFileOpen"));
    reopenMenu_ = file->addMenu(QStringLiteral("&Reopen"));
    reopenMenu_->setToolTipsVisible(true);
    reopenMenu_->setEnabled(false);
    file->addAction(a("acFileCatalogue"));
    file->addSeparator();
    file->addAction(a("acFileSave"));
    file->addAction(a("acFileSaveAs"));
    file->addAction(a("acFileExportXML"));
    file->addAction(a("acFileCloseProject"));
    file->addSeparator();
    file->addAction(a("acFilePrinterSetup"));
    file->addSeparator();
    file->addAction(a("acFileExit"));

    QMenu* project = menu("&Project", 1200);
    project->addAction(a("acProjectInfo"));
    project->addAction(a("acProjectManager"));
    project->addAction(a("acProjectSummary"));
    project->addAction(a("acProjectPrintProject"));
    project->addSeparator();
    addBeamMenu_ = project->addMenu(QStringLiteral("Add &Beam"));
    addBeamMenu_->addAction(a("acProjectAddLoadsOnlyBeam"));
    addBeamMenu_->addAction(a("acProjectAddSteelBeam"));
    addBeamMenu_->addAction(a("acProjectAddSteelTimberBeam"));
    addBeamMenu_->addAction(a("acProjectAddTimberBeam"));
    addBeamMenu_->addAction(a("acProjectAddRCBeam"));
    project->addAction(a("acProjectAddStanch"));
    addConnMenu_ = project->addMenu(QStringLiteral("... Co&nn"));
    addConnMenu_->addAction(a("acProjectAddAngleCleatConn"));
    addConnMenu_->addAction(a("acProjectAddEndPlateConn"));
    addConnMenu_->addAction(a("acProjectAddFinPlateConn"));
    addConnMenu_->addSeparator();
    addConnMenu_->addAction(a("acProjectAddFPSplice"));
    addConnMenu_->addAction(a("acProjectAddEPSplice"));
    project->addAction(a("acProjectAddText"));
    project->addAction(a("acProjectAddUTP"));
    project->addAction(a("acProjectAddScriptPage"));
    project->addAction(a("acProjectAddOLEPage"));
    project->addSeparator();
    project->addAction(a("acProjectImportItem"));
    project->addSeparator();
    project->addAction(a("acProjectTileAll"));

    QMenu* window = menu("&Window", 2000);
    for (const char* n : {"acWindowClose", "acWindowZoom", "acWindowRefreshWindow", "acWindowExpand"})
        window->addAction(a(n));
    window->addSeparator();
    for (const char* n : {"acWindowTile", "acWindowCascade", "acWindowCloseAll", "acWindowExpandAll"})
        window->addAction(a(n));
    // The open child windows are listed below the entries; a hidden window is not listed.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        for (QAction* old : window->actions())
            if (old->property("ChildEntry").toBool())
                window->removeAction(old), old->deleteLater();
        QList<QMdiSubWindow*> list = children_.Area()->subWindowList();
        list.removeIf([](const QMdiSubWindow* w) { return w->isHidden(); });
        if (list.isEmpty())
            return;
        window->addSeparator()->setProperty("ChildEntry", true);
        const QStringList titles = WindowListTitles(list);
        int n = 0;
        for (QMdiSubWindow* w : list) {
            QAction* e = window->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(titles.at(n)));
            ++n;
            e->setProperty("ChildEntry", true);
            e->setCheckable(true);
            e->setChecked(w == children_.Active());
            QMdiArea* area = children_.Area();
            connect(e, &QAction::triggered, area, [area, w] { area->setActiveSubWindow(w); });
        }
    });

    QMenu* config = menu("&Configuration", 2400);
    for (const char* n : {"acConfigHeading", "acConfigPrjFieldNames", "acConfigCopyAllocations",
                          "acConfigPageMargins", "acConfigLibrary"})
        config->addAction(a(n));
    config->addSeparator();
    for (const char* n : {"acConfigFonts", "acWindowFontIncSize", "acWindowFontDecSize", "acConfigColors",
                          "acConfigBMSFDiagOps", "acConfigConnDwgOps"})
        config->addAction(a(n));
    config->addSeparator();
    config->addAction(a("acConfigUserSetup"));
    a("acConfigUserSetup")->setProperty("HelpContext", 2490);
    config->addSeparator();
    config->addAction(a("acConfigInfo"));

    QMenu* misc = menu("&Miscellaneous", 0);
    for (const char* n : {"acMiscExplorer", "acMiscShowStlSecData", "acMiscCalc", "acMiscCalendar"})
        misc->addAction(a(n));
    misc->addSeparator();
    misc->addAction(a("acMiscReadMe"));
    misc->addAction(a("acMiscGotoWebsite"));
    misc->addSeparator();
    misc->addAction(a("acMiscInitials"));

    QMenu* help = menu("&Help", 0);
    help->addAction(a("acHelpContents"));
    help->addAction(a("acHelpSearch"));
    help->addSeparator();
    help->addAction(a("acHelpForums"));
    QMenu* docs = help->addMenu(QStringLiteral("Other &Documents"));
    docs->setObjectName(QStringLiteral("OtherDocumentsMenu"));
    docs->addAction(a("acEditDocList"));
    docs->addSeparator();
    help->addSeparator();
    help->addAction(a("acHelpShowLicence"));
    help->addAction(a("acHelpAbout"));
}

void MainActions::buildToolbar()
{
    toolbar_->setToolTip(QStringLiteral("Right-click to change font or show/hide captions"));
    toolbar_->setMovable(false);
    auto a = [this](const char* name) { return Action(QString::fromLatin1(name)); };
    auto group = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            toolbar_->addAction(a(n));
    };
    group({"acFileOpen", "acFileSave"});
    toolbar_->addSeparator();
    group({"acProjectSummary"});
    toolbar_->addSeparator();
    group({"acProjectAddBeam", "acProjectAddStanch", "acProjectAddConn", "acProjectAddPost",
           "acProjectAddText", "acProjectAddUTP"});
    toolbar_->addSeparator();
    group({"acItemShowLoads", "acItemShowStl", "acItemShowTim", "acItemShowOpenings", "acItemSteelCheck",
           "acItemLoadDiag", "acItemBMSFDiag", "acItemConnToggle", "acItemSplice", "acItemEdit"});
    toolbar_->addSeparator();
    group({"acProjectTileAll"});
    toolbar_->addSeparator();
    group({"acFilePrint", "acProjectPrintProject"});
    toolbar_->addSeparator();
    group({"acMiscCalc"});

    // Drop-downs: Add Beam offers Loads only / Steel; ... Conn the Project menu's sub-menu.
    if (QToolButton* b = ToolButtonOf(QStringLiteral("acProjectAddBeam"))) {
        b->setMenu(addBeamMenu_);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    if (QToolButton* b = ToolButtonOf(QStringLiteral("acProjectAddConn"))) {
        b->setMenu(addConnMenu_);
        b->setPopupMode(QToolButton::InstantPopup);
    }
    toolbar_->setEnabled(false); // until the first activation

    toolbarPopup_ = new QMenu(toolbar_);
    showCaptions_ = toolbarPopup_->addAction(QStringLiteral("Show captions"));
    showCaptions_->setCheckable(true);
    connect(showCaptions_, &QAction::triggered, this, [this](bool on) { SetToolbarCaptions(on); });
    connect(toolbarPopup_->addAction(QStringLiteral("Change font")), &QAction::triggered, this,
            &MainActions::changeToolbarFont);
    toolbar_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolbar_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { toolbarPopup_->popup(toolbar_->mapToGlobal(p)); });
    SetToolbarCaptions(SettingFlag(cfgToolbarCaptions));
}

// The 24 theme actions, their pop-up menu and the last toolbar button, "RGB", which drops the menu
// down. Choosing a theme leaves the ticks to the theme's application: an entry is ticked only when
// its style was applied.
void MainActions::buildThemes()
{
    themesMenu_ = new QMenu(win_);
    themesMenu_->setObjectName(QStringLiteral("puThemes"));
    for (int i = 0; i < kThemeCount; ++i) {
        const QByteArray name = QStringLiteral("acTheme%1").arg(i).toLatin1();
        const QByteArray caption = ThemeActionCaption(i).toLatin1();
        QAction* a = add(name.constData(), caption.constData(), "Theme");
        a->setCheckable(true);
        themesMenu_->addAction(a);
        connect(a, &QAction::triggered, this, [this, a, i](bool checked) {
            a->setChecked(!checked); // the tick follows the style actually applied
            runGuarded(QStringLiteral("Theme error: "), QStringLiteral("Error"), [this, i] {
                if (hooks_.applyTheme)
                    hooks_.applyTheme(i);
            });
        });
    }

    toolbar_->addSeparator();
    themeButton_ = new QAction(QStringLiteral("RGB"), toolbar_);
    themeButton_->setObjectName(QStringLiteral("tbTheme"));
    toolbar_->addAction(themeButton_);
    if (QToolButton* b = ThemeButton()) {
        b->setObjectName(QStringLiteral("tbTheme"));
        b->setMenu(themesMenu_);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setMinimumHeight(SettingFlag(cfgToolbarCaptions) ? 43 : 0);
    }
    SetThemeButtonHint(ThemeButtonHint(Flags().ThemeIndex));
}

QToolButton* MainActions::ThemeButton() const
{
    return themeButton_ ? qobject_cast<QToolButton*>(toolbar_->widgetForAction(themeButton_)) : nullptr;
}

void MainActions::SetThemeTick(int index)
{
    for (int i = 0; i < kThemeCount; ++i)
        Action(QStringLiteral("acTheme%1").arg(i))->setChecked(i == index);
}

void MainActions::SetThemeButtonHint(const QString& hint)
{
    themeButton_->setToolTip(hint);
    themeButton_->setStatusTip(hint);
}

void MainActions::SetToolbarCaptions(bool on)
{
    SetSettingFlag(cfgToolbarCaptions, on);
    if (showCaptions_)
        showCaptions_->setChecked(on);
    toolbar_->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    for (QAction* act : toolbar_->actions())
        if (QWidget* b = toolbar_->widgetForAction(act); b && qobject_cast<QToolButton*>(b))
            b->setMinimumHeight(on ? 43 : 0);
}

void MainActions::changeToolbarFont()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, toolbar_->font(), win_, QString(),
                                         QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    if (ok) {
        toolbar_->setFont(f);
        SetSettingFont(cfgToolbarFont, f);
    }
    toolbar_->update();
    PostToMain(Msg::wmExitSizeMove);
}

// ---- enabling -------------------------------------------------------------------------------------

void MainActions::RebuildReopenMenu()
{
    try {
        reopenMenu_->clear();
        const QStringList history = hooks_.recentFiles ? hooks_.recentFiles() : QStringList();
        const std::vector<ReopenEntry> entries =
            ReopenEntries(history, SettingInt(cfgHistoryCount), SettingFlag(cfgFullPathCaption));
        for (const ReopenEntry& e : entries) {
            QAction* item = reopenMenu_->addAction(e.caption);
            item->setToolTip(e.hint);
            item->setStatusTip(e.hint);
            const QString path = e.path;
            connect(item, &QAction::triggered, this, [this, path] {
                runGuarded(QStringLiteral("Reopen project error: "), QStringLiteral("Error"), [this, path] {
                    if (!hooks_.openProjectFile)
                        throw std::runtime_error("projects cannot be opened by this build yet");
                    hooks_.openProjectFile(path);
                });
            });
        }
        reopenMenu_->setEnabled(!entries.empty());
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("History rebuild error"),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    }
}

void MainActions::EnableSectionActions()
{
    const bool loaded = SectionActionEnabled(hooks_.sectionsLoaded && hooks_.sectionsLoaded());
    for (const char* n :
         {"acFileNew", "acFileOpen", "acFileSaveAs", "acProjectAddBeam", "acProjectAddLoadsOnlyBeam",
          "acProjectAddSteelBeam", "acProjectAddStanch", "acProjectAddConn", "acProjectAddAngleCleatConn",
          "acProjectAddEndPlateConn", "acProjectAddFinPlateConn", "acProjectAddFPSplice",
          "acProjectAddEPSplice", "acItemSplice"})
        Action(QString::fromLatin1(n))->setEnabled(loaded);
    addBeamMenu_->setEnabled(loaded);
    addConnMenu_->setEnabled(loaded);
    Action(QStringLiteral("acItemConnToggle"))->setEnabled(false);
    if (!loaded)
        Action(QStringLiteral("acItemSteelCheck"))->setEnabled(false);
    topMenus_[1]->setEnabled(loaded);
}

void MainActions::UpdateToolbarButtons()
{
    try {
        ActionContext ctx;
        QMdiSubWindow* active = children_.Active();
        ctx.content = children_.ActiveContent();
        const TBaseItem* item = children_.ActiveItem();
        ctx.hasActiveItem = item != nullptr;
        ctx.activeIsBeam = item && isBeamKind(item->What());
        ctx.activeIsSteelBeam = isSteelBeam(item);
        ctx.activeHasOpenings = item && item->HasOpenings();
        ctx.activeIsSpliced = item && item->IsSpliced();
        // An HTML page prints as the page it shows.
        ctx.activeIsPrintable = active && (IsReportViewer(active) || IsEmbeddedDocWindow(active) ||
                                           qobject_cast<THTMLPageViewer*>(active));
        ctx.activeIsItemDrawing =
            active && active->property("ChildKind").toString() == QLatin1String("ColumnDrawing");
        ctx.projectHasItems = items_.ItemCount() > 0;
        ctx.sectionsLoaded = hooks_.sectionsLoaded && hooks_.sectionsLoaded();
        const ItemActionStates s = ItemActionRules(ctx);
        auto set = [this](const char* n, bool on) { Action(QString::fromLatin1(n))->setEnabled(on); };
        set("acItemShowLoads", s.showLoads);
        set("acItemShowStl", s.showStl);
        set("acItemShowOpenings", s.showOpenings);
        set("acItemSteelCheck", s.steelCheck);
        set("acItemLoadDiag", s.loadDiag);
        set("acItemBMSFDiag", s.bmsfDiag);
        set("acItemEdit", s.edit);
        set("acItemConnToggle", s.connToggle);
        set("acItemSplice", s.splice);
        set("acProjectSummary", s.summary);
        set("acProjectPrintProject", s.printProject);
        set("acProjectTileAll", s.tileAll);
        set("acFilePrint", s.print);
        Action(QStringLiteral("acItemConnToggle"))->setText(s.connCaption);
        QAction* splice = Action(QStringLiteral("acItemSplice"));
        splice->setText(s.spliceCaption);
        splice->setToolTip(s.spliceHint);
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Update toolbar error"),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    }
}

// ---- effects --------------------------------------------------------------------------------------

// Each action's error is shown with its prefix in the standard message box and the action stops.
void MainActions::runGuarded(const QString& prefix, const QString& title, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(title, prefix + QString::fromUtf8(e.what()));
    }
}

void FlashNotBuiltYet(const QString& caption)
{
    Prompts().flashMessage(caption, QStringLiteral("This build cannot do this yet"), 0);
}

void MainActions::notBuiltYet(const QString& caption)
{
    FlashNotBuiltYet(caption);
}

bool MainActions::isSteelBeam(const TBaseItem* item) const
{
    return item && (item->What() == whStlBeam || item->What() == whStlTimBeam);
}

void MainActions::SelectLastInPrjMgr()
{
    ProjectManagerView& pm = children_.PrjMgr();
    if (!pm.Exists() || items_.ItemCount() == 0)
        return;
    pm.Update(0);
    const int last = items_.ItemCount() - 1;
    QMetaObject::invokeMethod(
        this, [this, last] { children_.PrjMgr().SelectItem(last); }, Qt::QueuedConnection);
}

void MainActions::showNewItem(TBaseItem& item)
{
    ProjectManagerView& pm = children_.PrjMgr();
    if (pm.Exists())
        pm.SelectItem(items_.IndexOf(&item)); // at once: the list takes the new line first
    if (hooks_.setStatusPanel)
        hooks_.setStatusPanel(0, ShowControlChars(item.PrjMgrLine().trimmed()));
}

void MainActions::withdrawChangeMark(bool wasModified, unsigned marksAllowed)
{
    if (wasModified || !hooks_.changeMarks || !hooks_.setModified)
        return;
    // The addition's own mark may still be waiting in the queue: cleared now and after it.
    const auto clear = [this, marksAllowed] {
        if (hooks_.changeMarks() <= marksAllowed)
            hooks_.setModified(false);
    };
    clear();
    QMetaObject::invokeMethod(this, clear, Qt::QueuedConnection);
}

void MainActions::withdrawEmptyPage(TBaseItem* page, int uniqueId, bool wasModified, unsigned marksAllowed)
{
    // The page may have been cut or the project closed meanwhile: only the page itself, still in
    // the list, still project text and still without a line, goes.
    // Compared as addresses only: the page may be gone, and nothing of it is read until it is
    // found in the list.
    int index = -1;
    for (int i = 0; i < items_.ItemCount() && index < 0; ++i)
        if (items_.GetItem(i) == page)
            index = i;
    if (index < 0 || (uniqueId != 0 && page->StoredUniqueId() != uniqueId) || page->What() != PTP)
        return;
    const auto* text = dynamic_cast<const TTextPage*>(page);
    if (!text || !text->Lines().isEmpty())
        return;
    if (!items_.FreeAndDelete(index))
        return;
    children_.PrjMgr().Update(0);
    withdrawChangeMark(wasModified, marksAllowed);
}

TBaseItem* MainActions::AddItem(TItemTypes kind)
{
    // The open editor asks about its changes before anything is added, whatever the kind: Cancel
    // (or a change its Apply refuses) keeps it open on its item, and then nothing is added.
    children_.CloseEditors();
    if (Editors().AnyOpen())
        return nullptr;
    // A text page left without text takes its change mark with it (withdrawEmptyPage).
    const bool wasModified = hooks_.modified && hooks_.modified();
    const unsigned marksBefore = hooks_.changeMarks ? hooks_.changeMarks() : 0;
    if (kind != OLE && !ItemKinds().IsRegistered(kind)) {
        Prompts().flashMessage(kindName(kind) + QStringLiteral(" cannot be added yet"),
                               QStringLiteral("This build has no items of this kind"), 0);
        return nullptr;
    }
    TBaseItem* item = kind == OLE ? items_.CreateOLEItem() : items_.CreateItem(kind);
    if (!item) {
        const QString why = items_.LastCreateError();
        Prompts().flashMessage(kindName(kind) + QStringLiteral(" cannot be added yet"),
                               why.isEmpty() ? QStringLiteral("This build has no items of this kind") : why,
                               0);
        return nullptr;
    }
    auto setModified = [this] {
        if (hooks_.setModified)
            hooks_.setModified(true);
    };
    // The new item is the current one from the moment it exists, in the project manager and the
    // status bar, while anything it asks first (a text page's file) is open.
    showNewItem(*item);
    switch (kind) {
    case whLdOnlyBeam:
    case whStlBeam:
        item->ClearNotes();
        if (kind == whStlBeam)
            item->SetWhat(whStlBeam);
        SelectLastInPrjMgr();
        break;
    case whStlCol:
        SelectLastInPrjMgr();
        item->ClearNotes();
        break;
    case FPSplice:
    case EPSplice:
        setModified();
        item->IsNew = true;
        SelectLastInPrjMgr();
        break;
    case PTP:
        SelectLastInPrjMgr();
        break;
    case UTP: {
        // The page asks for its file first; Cancel there adds no page.
        item->ReadUTP(QString());
        const auto* page = dynamic_cast<const TTextPage*>(item);
        if (page && page->SourceFile().isEmpty()) {
            items_.FreeAndDelete(items_.IndexOf(item));
            children_.PrjMgr().Update(0);
            if (hooks_.showActiveHint)
                hooks_.showActiveHint();
            // Only the page's making marked the project: nothing of it is left.
            withdrawChangeMark(wasModified, marksBefore + 1);
            return nullptr;
        }
        item->Disp(false);
        setModified();
        SelectLastInPrjMgr();
        break;
    }
    default:
        // Connections and embedded documents: the new line is the current one as well.
        SelectLastInPrjMgr();
        break;
    }
    if (kind == OLE) {
        item->Disp(true);
        item->UpdateCaption();
        if (auto* page = dynamic_cast<TOLEItem*>(item))
            OLEWindows().insertObject(*page);
        PostToMain(Msg::wmPrjMgrUpdate);
        return item;
    }
    item->Disp(true);
    item->Edit();
    // Keys typed at once after the key of a new item reach this window until its editor has the
    // keyboard.
    if (ItemEditor* ed = Editors().Last())
        if (QWidget* form = ed->Form(); form && form->isVisible())
            CatchKeysTypedAsEditorOpens(form);
    switch (kind) {
    case WebCleat:
    case EndPlate:
    case FinPlate:
        children_.PrjMgr().Update(0);
        setModified();
        if (kind == WebCleat)
            if (auto* form = ResultAsObject<QWidget>(SendToMain(Msg::wmFindConnEditor)))
                FocusEditorForm(form);
        break;
    case FPSplice:
    case EPSplice:
        children_.PrjMgr().Update(0);
        break;
    case PTP:
        if (auto* form = ResultAsObject<QWidget>(SendToMain(Msg::wmFindTextEditor))) {
            FocusEditorForm(form);
            // Its editor closed before any text was applied (Escape, Close, or No to keeping the
            // typed text): the new page goes again, and prints nothing.
            if (auto* dialog = qobject_cast<QDialog*>(form)) {
                const int uid = item->StoredUniqueId();
                connect(
                    dialog, &QDialog::finished, this,
                    [this, item, uid, wasModified, marksBefore] {
                        withdrawEmptyPage(item, uid, wasModified, marksBefore + 1);
                    },
                    Qt::SingleShotConnection);
            }
        }
        break;
    case UTP:
        SelectLastInPrjMgr();
        break;
    default:
        break;
    }
    return item;
}

void MainActions::toggleSplice()
{
    QMdiSubWindow* active = children_.Active();
    const int c = children_.ActiveContent();
    TBaseItem* item = nullptr;
    if (active && active->property("ChildKind").toString() == QLatin1String("SpliceDrawing"))
        item = items_.ItemId(active->property("ItemId").toInt());
    else
        item = children_.ActiveItem();
    TBaseSplice* splice = item ? SpliceOf(items_, item->Id()) : nullptr;
    bool shown = false;
    if (splice && (item->What() == whStlBeam || item->What() == whStlTimBeam)) {
        if (splice->GetSpliceType() != sptNone) {
            if (c == vcStlBeam || c == vcTimBeam || c == vcStlAnalysis || c == vcSpliceDwg || c == vcWebHoles)
                splice->Disp(true);
            else
                splice->Draw();
            shown = true;
        }
    } else if (splice && (item->What() == EPSplice || item->What() == FPSplice)) {
        if (c == vcSpliceDwg)
            splice->Disp(true);
        else
            splice->Draw();
        shown = true;
    }
    if (shown && IsReportViewer(children_.Active()))
        children_.ExpandActiveWhenLocked();
    children_.ActiveFormChange();
}

void MainActions::editActiveItem()
{
    if (!children_.HasChildren())
        return;
    QMdiSubWindow* active = children_.Active();
    // The "Print Project" list's Edit adds and removes what Print Project prints.
    if (IsReportViewer(active) && ChildContent(active) == vcPrtPrj) {
        EditPrintChoices(items_, win_);
        return;
    }
    TBaseItem* item = nullptr;
    if (IsReportViewer(active)) {
        item = children_.ActiveItem();
        children_.StoreViewerRect(active);
    } else if (active && active->property("ChildKind").toString() == QLatin1String("HTMLPage")) {
        item = children_.ActiveItem();
    } else if (active && active->property("ChildKind").toString() == QLatin1String("SpliceDrawing")) {
        item = items_.ItemId(active->property("ItemId").toInt());
    } else if (IsDrawingWindow(active) || IsChartWindow(active)) {
        // A connection's or column's drawing (tag: the item's window number + 1) and a beam's
        // diagrams (+ 6, + 7) belong to the item whose window numbers they share.
        item = children_.ActiveItem();
    }
    if (!item)
        return;
    editRequested_ = true;
    try {
        item->Edit();
    } catch (...) {
        editRequested_ = false;
        throw;
    }
    editRequested_ = false;
    if (ItemEditor* ed = Editors().Last())
        if (QWidget* form = ed->Form()) {
            // Keys typed at once after Alt+E reach this window until the editor has the keyboard.
            CatchKeysTypedAsEditorOpens(form);
            QMetaObject::invokeMethod(
                form, [form] { FocusEditorForm(form); }, Qt::QueuedConnection);
        }
}

void MainActions::toggleExpandAll()
{
    ProjectManagerView& pm = children_.PrjMgr();
    QAction* a = Action(QStringLiteral("acWindowExpandAll"));
    if (!pm.Exists()) {
        a->setChecked(false);
        return;
    }
    const bool on = !pm.ExpandLocked();
    pm.SetExpandLocked(on);
    a->setChecked(on);
    SetSettingFlag(cfgExpandLock, on);
    children_.ExpandActiveWhenLocked();
}

void MainActions::projectSummary()
{
    children_.CloseEditors();
    if (Editors().AnyOpen())
        return; // Cancel at the open editor's question

    items_.Renumber();
    if (QMdiSubWindow* a = children_.Active(); a && a->isMaximized())
        a->showNormal();
    QStringList lines;
    items_.AddSummaryLines(lines);
    ShowSummaryWindow(children_, lines);
}

void MainActions::connectEffects()
{
    auto on = [this](const char* name, auto fn) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, fn);
    };
    auto addKind = [this](TItemTypes kind, const char* prefix) {
        return [this, kind, prefix] {
            runGuarded(QString::fromUtf8(prefix), QStringLiteral("Error"), [this, kind] { AddItem(kind); });
        };
    };

    // File.
    on("acFileExit", [this] { win_->close(); });
    on("acFilePrinterSetup", [this] { PrinterSetup(win_); });
    on("acFilePrint", [this] {
        runGuarded(QStringLiteral("Print error: "), QStringLiteral("Error"),
                   [this] { PrintActiveWindow(children_, win_); });
    });

    // Project.
    on("acProjectManager", [this] {
        runGuarded(QStringLiteral("Project Manager select item error: "), QStringLiteral("Error"), [this] {
            ProjectManagerView& pm = children_.PrjMgr();
            if (QWidget* pane = pm.Widget())
                pane->show();
            children_.ApplyPrjMgrWidth();
            if (children_.HasChildren())
                if (TBaseItem* item = children_.ActiveItem(); item && pm.Exists()) {
                    pm.SetCream();
                    const int row = items_.IndexOf(item);
                    QMetaObject::invokeMethod(
                        this, [this, row] { children_.PrjMgr().SelectItem(row); }, Qt::QueuedConnection);
                }
            if (QWidget* pane = pm.Widget())
                pane->setFocus();
        });
    });
    on("acProjectSummary", [this] {
        runGuarded(QStringLiteral("Summary error: "), QStringLiteral("Error"), [this] { projectSummary(); });
    });
    on("acProjectPrintProject", [this] {
        runGuarded(QStringLiteral("Error assembling Print Project list: "), QStringLiteral("Print Error"),
                   [this] {
                       items_.ShowPrtPrjList();
                       children_.ActiveFormChange();
                       // The list shown, every item marked in it is printed (a printer or a PDF file);
                       // once printed the list closes, and stays to be changed when the print is
                       // cancelled.
                       if (PrintProject(items_, win_))
                           if (QMdiSubWindow* list = children_.FindItemWindow(17))
                               list->close();
                   });
    });
    on("acProjectAddBeam", addKind(whLdOnlyBeam, "Error adding beam to project: "));
    on("acProjectAddLoadsOnlyBeam", addKind(whLdOnlyBeam, "Error adding beam to project: "));
    on("acProjectAddSteelBeam", addKind(whStlBeam, "Error adding beam to project: "));
    on("acProjectAddStanch", addKind(whStlCol, "Error adding column to project: "));
    on("acProjectAddAngleCleatConn", addKind(WebCleat, "Error adding connection to project: "));
    on("acProjectAddEndPlateConn", addKind(EndPlate, "Error adding connection to project: "));
    on("acProjectAddFinPlateConn", addKind(FinPlate, "Error adding connection to project: "));
    on("acProjectAddFPSplice", addKind(FPSplice, "Error adding splice to project: "));
    on("acProjectAddEPSplice", addKind(EPSplice, "Error adding splice to project: "));
    on("acProjectAddText", addKind(PTP, "Error adding text page to project: "));
    on("acProjectAddUTP", addKind(UTP, "Error adding text page to project: "));
    on("acProjectAddOLEPage", addKind(OLE, "Error adding embedded document to project: "));
    on("acProjectAddScriptPage", [this] {
        runGuarded(QStringLiteral("Add script page error: "), QStringLiteral("Error"), [this] {
            children_.CloseEditors();
            if (Editors().AnyOpen())
                return;
            // The item list makes no script page: said, as the other entries this version lacks,
            // and the project manager keeps its selection (no page was added to select).
            Prompts().flashMessage(QStringLiteral("Script Page"),
                                   QStringLiteral("Not available in this version"), 0);
        });
    });
    on("acProjectTileAll", [this] { children_.TileAll(); });

    // Item actions.
    on("acItemShowLoads", [this] {
        TBaseItem* item = children_.ActiveItem();
        if (item && isBeamKind(item->What()))
            item->Disp(true);
        children_.ExpandActiveWhenLocked();
    });
    on("acItemShowStl", [this] {
        TBaseItem* item = children_.ActiveItem();
        if (isSteelBeam(item))
            item->StlDisp(doDefault);
        children_.ExpandActiveWhenLocked();
    });
    on("acItemShowOpenings", [this] {
        SendToMain(Msg::wmShowBeamOpenings);
        children_.ExpandActiveWhenLocked();
        children_.ActiveFormChange();
    });
    on("acItemSteelCheck", [this] {
        runGuarded(QStringLiteral("Steel Check dialog error: "), QStringLiteral("Error"), [this] {
            for (EditorKind k : {EditorKind::Beam, EditorKind::Column})
                if (ItemEditor* ed = Editors().Find(k)) {
                    Prompts().flashMessage(QStringLiteral("Close edit dialog first"), QString(), 0);
                    if (QWidget* form = ed->Form())
                        form->raise();
                    Prompts().flashMessage(QStringLiteral("Close edit dialog first"), QString(), 0);
                    return;
                }
            TBaseItem* item = children_.ActiveItem();
            if (!InstalledSteelCheckRunner()) {
                notBuiltYet(QStringLiteral("Steel check"));
            } else if (item && (item->What() == whStlBeam || item->What() == whStlTimBeam ||
                                item->What() == whStlCol)) {
                if (InstalledSteelCheckRunner()(*item) && hooks_.setModified)
                    hooks_.setModified(true);
            }
            SendToMain(Msg::wmPrjMgrUpdate);
        });
    });
    // The diagrams and the connection and splice drawings come with their items.
    for (int which : {1, 2})
        on(which == 1 ? "acItemLoadDiag" : "acItemBMSFDiag", [this, which] {
            ChartOps() = ScnChartOps();
            auto* beam = dynamic_cast<TBeam*>(children_.ActiveItem());
            if (!beam)
                return;
            children_.RestoreActiveChild();
            if (which == 1)
                beam->ShowLoadDiagram();
            else
                beam->ShowBMSFDiagram();
        });
    // The connection's report shows its drawing, the drawing its report.
    on("acItemConnToggle", [this] {
        TBaseItem* item = children_.ActiveItem();
        const bool conn =
            item && (item->What() == WebCleat || item->What() == EndPlate || item->What() == FinPlate);
        if (conn && children_.ActiveContent() == vcConnection) {
            ChartOps() = ScnChartOps();
            SendToMain(Msg::wmDrawActiveConn);
        } else if (conn && children_.ActiveContent() == vcConnDwg) {
            item->Disp(true);
        }
        children_.ActiveFormChange();
    });
    // The splice of the active beam or splice item: its report shows its drawing, and the drawing
    // (or the beam's own reports) its report.
    on("acItemSplice", [this] { toggleSplice(); });
    on("acItemEdit", [this] { editActiveItem(); });

    // Window.
    on("acWindowClose", [this] { children_.CloseActive(); });
    on("acWindowRefreshWindow", [this] {
        runGuarded(QStringLiteral("Refresh window error: "), QStringLiteral("Error"), [this] {
            if (QMdiSubWindow* a = children_.Active())
                a->update();
        });
    });
    on("acWindowTile", [this] { children_.Tile(); });
    on("acWindowCascade", [this] { children_.Cascade(); });
    on("acWindowCloseAll", [this] { children_.CloseAll(); });
    on("acWindowExpandAll", [this] { toggleExpandAll(); });
    on("acWindowFontIncSize", [this] { ChangeReportTextSize(children_, +1); });
    on("acWindowFontDecSize", [this] { ChangeReportTextSize(children_, -1); });

    // The page heading designer and page margins are not part of this program.
    for (const char* name : {"acConfigHeading", "acConfigPageMargins"}) {
        if (QAction* act = Action(QString::fromLatin1(name)))
            connect(act, &QAction::triggered, this, [act] {
                Prompts().flashMessage(act->text().remove(QLatin1Char('&')),
                                       QStringLiteral("Not available in this version"), 0);
            });
    }
    // Information, Misc and Help entries (MiscHelpActions.cpp); F1 asks for help on the window
    // in front.
    ConnectMiscHelpActions(*this);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), win_);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, [this] { ShowHelp(HelpContextInFront(win_)); });
    on("acHelpAbout", [this] { ShowAboutBox(win_, true); });
    on("acMiscCalendar", [this] { ui::ShowCalendar(win_, win_->font()); });
    on("acMiscCalc", [this] { ui::ShowCalculator(win_); });
    on("acMiscShowStlSecData", [this] {
        runGuarded(QStringLiteral("Show steel data error: "), QStringLiteral("Error"),
                   [this] { ui::ShowSteelData(win_); });
    });
    on("acConfigBMSFDiagOps", [this] {
        runGuarded(QStringLiteral("Change drawing options error: "), QStringLiteral("Error"), [this] {
            if (ShowChartOptions(win_, [](int context) { ShowHelp(context); }) != QDialog::Accepted)
                return;
            ConfigSave();
            ChartOps() = ScnChartOps();
            for (TChartForm* f : ChartForms(children_.Area()))
                f->Refit();
        });
    });
    on("acConfigLibrary", [this] {
        runGuarded(QStringLiteral("Library error: "), QStringLiteral("Error"),
                   [this] { ShowLibraryDialog(win_); });
    });
    on("acConfigUserSetup", [this] {
        runGuarded(QStringLiteral("User setup error: "), QStringLiteral("Error"), [this] { userSetup(); });
    });
    on("acConfigFonts",
       [this] { RunConfigFonts(win_, toolbar_, children_, [](int context) { ShowHelp(context); }); });
    on("acConfigConnDwgOps", [this] {
        runGuarded(QStringLiteral("Change connection colours error: "), QStringLiteral("Error"),
                   [] { ui::ShowConnColours([](int context) { ShowHelp(context); }); });
    });
    on("acConfigColors", [this] {
        // Help does what F1 does while no help viewer is installed.
        runGuarded(QStringLiteral("Window colours error: "), QStringLiteral("Error"),
                   [this] { ConfigWindowColours(children_, [](int context) { ShowHelp(context); }); });
    });
}

} // namespace vt
