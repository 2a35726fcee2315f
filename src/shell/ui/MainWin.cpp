#include "shell/ui/MainWin.h"

#include "core/TextUtils.h"
#include "project/SteelCatalogue.h"
#include "project/ui/SteelReader.h"

#include "core/Clock.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MainFlags.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/UserPrompts.h"
#include "core/ui/AltKeys.h"
#include "core/ui/ConfigDialogs.h"
#include "core/ui/ExceptionGuard.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/ImageLists.h"
#include "core/ui/ItemEditors.h"
#include "core/ui/KeysInFront.h"
#include "core/ui/ThemeStyles.h"
#include "loads/DiagramOptions.h"
#include "notes/NotesLibrary.h"
#include "printing/Headings.h"
#include "printing/ui/ProjectPrinting.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/ConfigShellHooks.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ProjectSessionHost.h"
#include "shell/StartupProject.h"
#include "shell/StatusTexts.h"
#include "shell/ToolbarFit.h"
#include "shell/ui/CatalogueWin.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MiscHelpActions.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/PrjMgrView.h"
#include "shell/ui/ProjectDlgs.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/SplashScreen.h"
#include "shell/ui/WindowHandlers.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

QString todayPanelText()
{
    return StatusDatePanelText(CurrentClock().now().date(), CurrentNumberLocale());
}

// Time of day as a fraction of a day, the reference of the autosave interval.
double timeOfDayFraction()
{
    return CurrentClock().now().time().msecsSinceStartOfDay() / (24.0 * 60.0 * 60.0 * 1000.0);
}

// Steps of start-up whose parts are built elsewhere. Each does the least that start-up needs
// until its part lands; the names say which part completes it.
void SetItemListCapacity(int) {} // item list
void ResetItemClipboard() {}     // one-item clipboard
// The splitter beside the project manager takes the active style's hot-button colour.
void ApplySplitterColour(QSplitter* splitter)
{
    const QColor hot = ToQColor(ActiveThemeStyle().hotButton);
    for (int i = 0; i < splitter->count(); ++i)
        if (QSplitterHandle* handle = splitter->handle(i)) {
            QPalette p = handle->palette();
            p.setColor(QPalette::Window, hot);
            handle->setPalette(p);
            handle->setAutoFillBackground(true);
        }
}
// Toolbar images: the 24-pixel lists below 120 pixels per inch, the 32-pixel ones from 120.
void ChooseImageLists(QToolBar* toolbar, int pixelsPerInch)
{
    ApplyToolbarImageSize(toolbar, pixelsPerInch);
}
// User initials and status: asked when none are known or when several people use the program.
void AskUserInitialsIfNeeded()
{
    ConfigValues& c = Config();
    if (!c.initials.isEmpty() && SettingInt(cfgUserStatus) != 2)
        return;
    int status = SettingInt(cfgUserStatus);
    try {
        AskUserInitials(c.initials, status);
    } catch (const std::exception& e) {
        WarningMsg(QString::fromUtf8(e.what()));
        c.initials.clear();
    }
    SetSettingInt(cfgUserStatus, status);
    ReloadUserHistory();
    // Saved as typed: a print, or the report tool, names the engineer before the program exits.
    if (!c.initials.isEmpty())
        ConfigSaveInitials();
}
void RestoreTopMosts() {}   // top-most windows
void NormalizeTopMosts() {} // top-most windows

// The status bar's hint for a child window: its item's project-manager line as it is now (marks
// included), the window's caption for a window of no item, nothing without a window.
QString ChildHint(QMdiSubWindow* w)
{
    if (!w)
        return {};
    const TBaseItem* item = ProgramItems().ItemWithWinNo(ChildTag(w));
    return item ? ShowControlChars(item->PrjMgrLine().trimmed()) : w->windowTitle();
}

} // namespace

QString ToolButtonActionName(ToolButton button)
{
    switch (button) {
    case ToolButton::Print:
        return QStringLiteral("acFilePrint");
    case ToolButton::BMSFDiagram:
        return QStringLiteral("acItemBMSFDiag");
    case ToolButton::LoadDiagram:
        return QStringLiteral("acItemLoadDiag");
    case ToolButton::ShowLoads:
        return QStringLiteral("acItemShowLoads");
    case ToolButton::ShowSteel:
        return QStringLiteral("acItemShowStl");
    case ToolButton::SteelCheck:
        return QStringLiteral("acItemSteelCheck");
    }
    return {};
}

// Child windows carry their window number in the dynamic property "Tag".
class MainWin::Port : public MainWindowPort
{
public:
    explicit Port(MainWin& w) : win_(w) {}

    bool HasChildWindows() const override { return !win_.mdiArea_->subWindowList().isEmpty(); }
    // The catalogue's "File mask:" link: the catalogue again, asking for the mask first.
    void RunProjectFileCatalogue() override { ShowProjectCatalogue(*win_.children_, true); }
    int ActiveWindowTag() const override { return win_.children_->ActiveTag(); }
    TBaseItem* ActiveUserTextItem() const override
    {
        auto* v = qobject_cast<TViewer*>(win_.children_->Active());
        return v && v->Content == vcUTP && v->AssocObj ? win_.children_->ActiveItem() : nullptr;
    }
    void RunEditAction() override { SendToMain(Msg::wmEditActiveItem); }
    void RunSpliceAction() override { win_.actions_->Action(QStringLiteral("acItemSplice"))->trigger(); }
    // A report window's menu entry standing for a toolbar button: the button's action with its
    // state for the active window; a button that is off there says so instead of doing nothing.
    void ClickToolButton(ToolButton button) override
    {
        QAction* a = win_.actions_->Action(ToolButtonActionName(button));
        if (!a)
            return;
        win_.actions_->UpdateToolbarButtons();
        if (a->isEnabled())
            a->trigger();
        else
            Prompts().flashMessage(a->toolTip().isEmpty() ? a->text() : a->toolTip(),
                                   QStringLiteral("Not available for this window"), 0);
    }
    void CloseWindowsWithTag(int winNo) override { win_.children_->CloseWindowsWithTag(winNo); }
    bool EditRequested() const override { return win_.actions_->EditRequested(); }
    void CloseEditors() override { win_.children_->CloseEditors(); }
    bool EditorKeptOpen() const override { return Editors().AnyOpen(); }
    void ForwardPrjMgrUpdate(int code) override
    {
        PostToProjectManager(Msg::wmPrjMgrUpdate, code);
        // The status bar names the active window's item as the project manager does.
        win_.ShowActiveHint();
        queueSummaryRefresh();
    }
    void PrjMgrLinesMade() override
    {
        win_.ShowActiveHint();
        queueSummaryRefresh();
    }
    // The project's lines change (an item changed, added, moved or deleted): the summary window,
    // when open, shows them too, once the change is done (an unchanged summary is left alone).
    void queueSummaryRefresh()
    {
        QTimer::singleShot(0, &win_, [w = &win_] {
            if (w->children_)
                RefreshSummaryWindow(*w->children_, ProgramItems());
        });
    }
    void ProjectModifiedChanged(bool) override { win_.ShowProjectState(); }
    void ProjectFileNameChanged(const QString&) override { win_.ShowProjectState(); }
    void RepaintMainWindow() override { win_.update(); }
    void RunFileNew() override { win_.acFileNew_->trigger(); }
    void OpenProjectFile(const QString& path) override
    {
        // Asking for a file (an empty path) is the open action.
        if (path.isEmpty())
            win_.acFileOpen_->trigger();
        else
            win_.OpenProjectFile(path);
    }
    QStringList RecentFiles() const override { return Config().history; }
    // The project manager's "Project Details ..." does what the menu entry does.
    void RunProjectDetails() override { win_.actions_->Action(QStringLiteral("acProjectInfo"))->trigger(); }

private:
    MainWin& win_;
};

MainWindowPort& MainWin::PortRef()
{
    return *port_;
}

MainWin::MainWin(MainWinEnv env, QWidget* parent) : QMainWindow(parent), env_(std::move(env))
{
    setObjectName(QStringLiteral("MainWin"));
    port_ = std::make_unique<Port>(*this);
    dataContext_ = std::make_unique<DataContext>(
        DataContext{GetItemList(), ProgramSteelCatalogue(), PRJInfo(), session_, *port_, Flags()});
    MainLink::setCurrent(&link_);
    RegisterDataHandlers(link_, *dataContext_);
    link_.setHandler(Msg::wmExitSizeMove, [this](MsgParam, MsgParam) {
        ExitSizeMove();
        return MsgResult{0};
    });
    link_.setHandler(Msg::wmStartupReady, [](MsgParam, MsgParam) { return MsgResult{0}; });
    // wmDropFiles: WParam is the list of dropped local files; the first is opened as the project.
    link_.setHandler(Msg::wmDropFiles, [this](MsgParam w, MsgParam) {
        const auto* files = ResultAsObject<const QStringList>(w);
        if (files && !files->isEmpty() && !files->first().isEmpty())
            ProjectCtl().OpenFile(files->first());
        return MsgResult{0};
    });
    // wmRestoreMainLayout: the status bar, the project-manager panel and the splitter beside it
    // back in place, the splitter just right of the panel in its colour.
    link_.setHandler(Msg::wmRestoreMainLayout, [this](MsgParam, MsgParam) {
        statusBar()->show();
        pnPrjMgr_->show();
        if (QSplitterHandle* h = splitter_->handle(1))
            h->show();
        const int panel = pnPrjMgr_->width();
        splitter_->setSizes({panel, std::max(0, splitter_->width() - panel - splitter_->handleWidth())});
        ApplySplitterColour(splitter_);
        return MsgResult{0};
    });
    link_.setHandler(Msg::wmSaveWindowSettings, [this](MsgParam, MsgParam) {
        SaveWindowSettings();
        return MsgResult{0};
    });

    splitter_ = new QSplitter(Qt::Horizontal, this);
    pnPrjMgr_ = new QWidget(splitter_);
    pnPrjMgr_->setObjectName(QStringLiteral("pnPrjMgr"));
    mdiArea_ = new QMdiArea(splitter_);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    // The hint line names the active item: an item window under the mouse does not put its own
    // line there (eventFilter).
    mdiArea_->installEventFilter(this);
    mdiArea_->viewport()->installEventFilter(this);
    splitter_->addWidget(pnPrjMgr_);
    splitter_->addWidget(mdiArea_);
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);

    CreateActionsAndMenus();
    // The active report window's item menu stands before the Window menu, and the status bar's
    // hint line names the active window's item (its project-manager line, marks included).
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        MergeViewerMenu(menuBar(), w, 2);
        if (w)
            SetStatusPanel(0, ChildHint(w));
        else
            ShowActiveHint();
    });

    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // An item's line as typed: "C1 <b>grid</b> & x<y" is no markup.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAlignment(i == 0 || i == 6 ? Qt::AlignLeft | Qt::AlignVCenter
                            : i == 5         ? Qt::AlignRight | Qt::AlignVCenter
                                             : Qt::AlignCenter);
        panels_[static_cast<std::size_t>(i)] = panel;
        if (i == 0)
            statusBar()->addWidget(panel, 1);
        else
            statusBar()->addPermanentWidget(panel);
    }

    WireProjectSession();
    children_->SetTileColourHook([this] { ProjectCtl().SetBarColour(ActiveThemeStyle().hotButton); });

    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &MainWin::TimerTick);

    FormCreate();
}

MainWin::~MainWin()
{
    SetItemWindowPort(nullptr);
    timer1_.stop();
    UnwireProjectSession();
    disconnect(mdiArea_, nullptr, this, nullptr); // child windows closing with the main window
    disconnect(splitter_, nullptr, this, nullptr);
    FreeChartOptions();
    FreeHeadings();
    FreeNotesList();
    FreeChartFonts();
    if (MainLink::current() == &link_)
        MainLink::setCurrent(nullptr);
}

QLabel* MainWin::StatusPanel(int index) const
{
    if (index < 0 || index >= kStatusPanelCount)
        return nullptr;
    return panels_[static_cast<std::size_t>(index)];
}

void MainWin::CreateActionsAndMenus()
{
    toolbar_ = addToolBar(QStringLiteral("Main"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    children_ = std::make_unique<ChildWindows>(this, mdiArea_, splitter_, pnPrjMgr_, ProgramItems());
    children_->SetPrjMgr(MakeProjectManagerView());
    itemWindows_ = std::make_unique<ProjectItemWindows>(*children_);
    SetItemWindowPort(itemWindows_.get());
    MainActionHooks hooks;
    hooks.sectionsLoaded = [this] { return SectionsLoaded(); };
    hooks.recentFiles = [] { return Config().history; };
    hooks.openProjectFile = [this](const QString& path) { OpenProjectFile(path); };
    hooks.setModified = [this](bool modified) { SetModified(modified); };
    hooks.modified = [this] { return session_.Modified; };
    hooks.changeMarks = [this] { return session_.ChangeMarks; };
    hooks.setProgress = [this](int position, int maximum) {
        ProjectCtl().SetProgress(position, maximum);
        ShowAutosaveBar();
    };
    hooks.setStatusPanel = [this](int index, const QString& text) { SetStatusPanel(index, text); };
    hooks.applyTheme = [this](int index) { ApplyTheme(index); };
    hooks.refreshCaption = [this] { ShowProjectState(); };
    hooks.showActiveHint = [this] { ShowActiveHint(); };
    actions_ = new MainActions(this, toolbar_, *children_, ProgramItems(), std::move(hooks));
    topMenus_ = actions_->TopMenus();
    acFileNew_ = actions_->Action(QStringLiteral("acFileNew"));
    acFileOpen_ = actions_->Action(QStringLiteral("acFileOpen"));
    EnableSectionActions();
    RegisterWindowHandlers(link_, *children_, *actions_);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { children_->SplitterMoved(); });
}

// ---- creation -------------------------------------------------------------------------------

void MainWin::FormCreate()
{
    MainFlags& flags = Flags();
    flags.StartingUp = true;
    flags.ClosingNow = false;
    // Every window the program shows opens whole on the screen.
    ui::InstallWindowPlacement(this);
    // An Alt+letter no command takes is not typed into a text box.
    ui::InstallUnboundAltKeyFilter(this);
    // The keys are with the window in front even where no window manager gives them.
    ui::InstallKeysInFront(this);

    if (env_.useSettingsFiles) {
        InstallConfigShellHooks();
        InitIniFileNames();
    }
    SetItemListCapacity(16);

    // Start values that depend on the screen and the program folder.
    try {
        Settings().setInitConfigStartValues(env_.screen, env_.programDir);
        helpFile_ = QDir(env_.programDir).filePath(QStringLiteral("vt7.chm"));
    } catch (const std::exception& e) {
        Prompts().messageDlgCentred(QStringLiteral("InitConfig error: ") + QString::fromUtf8(e.what()),
                                    MsgDlgType::Warning, pbOk, 0);
    }

    // Force the caption, the Save action and the status hint into their no-project state.
    SetModified(true);
    SetModified(false);
    SetProjectFileName(QStringLiteral("*"));
    SetProjectFileName(QString());
    flags.ExitPending = false;

    FitStatusPanels();
    SetStatusPanel(5, todayPanelText());
    SetStatusPanel(6, QStringLiteral(" Please wait "));

    InitHeadings(); // page headings: register, picture cache, heading folder
    ResetItemClipboard();
    InitProjectManager(env_.installedFamilies);
    InitViewWin();
    InitChartOptions(env_.screenPixelsPerInch);
    CreateChartFonts();
    Settings().setDefaultFonts(env_.installedFamilies);
    if (env_.useSettingsFiles) {
        // The sample heading is a file in the heading folder before the settings choose the
        // current heading, so "Default" finds it.
        InstallSampleHeading();
        ConfigEnv& cenv = CurrentConfigEnv();
        cenv.programDir = env_.programDir;
        cenv.documentsDir = env_.documentsDir;
        cenv.commonAppDataDir = CommonAppDataPath();
        cenv.screen = env_.screen;
        cenv.mainLeft = SettingInt(cfgMainLeft);
        cenv.mainTop = SettingInt(cfgMainTop);
        cenv.mainHeight = SettingInt(cfgMainHeight);
        InitConfig();
        ConfigRead();
        helpFile_ = Config().helpFile;
        InstallSampleHeading(); // registered again after the settings' headings
    }

    SetPrjMgrExpandLock(SettingFlag(cfgExpandLock));
    QFont f = font();
    ApplySettingFont(cfgDialogFont, &f);
    setFont(f);
    toolbar_->setToolButtonStyle(SettingFlag(cfgToolbarCaptions) ? Qt::ToolButtonTextUnderIcon
                                                                 : Qt::ToolButtonIconOnly);
    SetProjectManagerHost(pnPrjMgr_);

    // Applying "none" first makes the configured theme apply even when it is the same.
    const int configured = flags.ThemeIndex;
    flags.ThemeIndex = 24;
    ApplyTheme(configured);
}

void MainWin::SetModified(bool modified)
{
    if (modified)
        ++session_.ChangeMarks;
    session_.Modified = modified;
    ShowProjectState();
}

void MainWin::SetProjectFileName(const QString& name)
{
    session_.FileName = name;
    if (!name.startsWith(QLatin1Char('*')))
        ShowProjectState();
}

void MainWin::ShowProjectState()
{
    QString caption = QStringLiteral("Vantrose 7");
    const QString& name = session_.FileName;
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('*')))
        caption +=
            QStringLiteral(": ") + (SettingFlag(cfgFullPathCaption) ? name : QFileInfo(name).fileName());
    if (session_.Modified)
        caption += QStringLiteral(" *");
    setWindowTitle(caption);
    statusBar()->setToolTip(session_.Modified ? QStringLiteral("Current project has not been saved")
                                              : QStringLiteral("Current project has been saved"));
    ShowActiveHint();
    statusBar()->update();
}

void MainWin::ShowActiveHint()
{
    if (!mdiArea_)
        return;
    QMdiSubWindow* w =
        mdiArea_->activeSubWindow() ? mdiArea_->activeSubWindow() : mdiArea_->currentSubWindow();
    if (w && !mdiArea_->subWindowList().contains(w))
        w = nullptr;
    SetStatusPanel(0, ChildHint(w));
}

void MainWin::CloseProject()
{
    SetProjectFileName(QString());
    SetModified(false);
}

void MainWin::SetStatusPanel(int index, const QString& text)
{
    if (QLabel* panel = StatusPanel(index))
        panel->setText(text);
}

// Panel widths measured with the status bar's font: 1 200, 2 "6.10a/6.10b" + 20, 3 50, 4 180,
// 5 "XXX   " + the date, 6 "XXX   " + the time + the height of "X"; panel 0 takes the rest.
void MainWin::FitStatusPanels()
{
    const QFontMetrics fm(statusBar()->font());
    const QString date = DayMonthYearText(CurrentClock().now().date(), CurrentNumberLocale());
    const QString time = AmPmTimeText(CurrentClock().now().time());
    const int widths[kStatusPanelCount] = {
        0,
        200,
        fm.horizontalAdvance(QStringLiteral("6.10a/6.10b")) + 20,
        50,
        180,
        fm.horizontalAdvance(QStringLiteral("XXX   ") + date),
        fm.horizontalAdvance(QStringLiteral("XXX   ") + time) + fm.height(),
    };
    for (int i = 1; i < kStatusPanelCount; ++i)
        panels_[static_cast<std::size_t>(i)]->setFixedWidth(widths[i]);
}

// ---- showing ---------------------------------------------------------------------------------

void MainWin::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void MainWin::FormShow()
{
    if (Flags().ClosingNow) {
        WaitForSplash();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(QStringLiteral("Vantrose 7"));

    StartupProjectInputs in;
    in.arguments = env_.arguments;
    in.reloadLastProject = SettingFlag(cfgReloadLastProject);
    in.reloadProject = Config().reloadFile;
    in.projectDir = GetSettingStr(cfgPrjDir);
    in.defaultExtension = GetSettingStr(cfgPrjExtensions).section(QLatin1Char(';'), 0, 0);
    startupProject_ = ChooseStartupProject(in);
    commandLineProject_ = CommandLineProject(in);
    commandLineNotFound_ = CommandLineProjectNotFound(in);

    ApplySplitterColour(splitter_);
    ChooseImageLists(toolbar_, env_.screenPixelsPerInch);

    // Start-up runs on the first activation. A desktop without a window manager (or one that
    // does not give focus to new windows) never activates the window: start up anyway once
    // the window has been shown for a moment.
    QTimer::singleShot(750, this, [this] {
        if (!startupDone_ && !inStartUp_ && isVisible())
            FormActivate();
    });
}

// ---- activation --------------------------------------------------------------------------------

namespace
{

QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.append(url.toLocalFile());
    return files;
}

} // namespace

void MainWin::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWin::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Opening the project asks questions: it runs after the drop has finished.
    QMetaObject::invokeMethod(
        this, [this, files] { link_.dispatch(Msg::wmDropFiles, ObjectResult(&files), 0); },
        Qt::QueuedConnection);
}

bool MainWin::eventFilter(QObject* watched, QEvent* event)
{
    // The status tip of an item window (its project-manager line) would cover the hint line while
    // the mouse rests on the window, naming that item instead of the active one.
    if (event->type() == QEvent::StatusTip && (watched == mdiArea_ || watched == mdiArea_->viewport()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainWin::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return handled;
}

void MainWin::FormActivate()
{
    // Messages processed inside the start-up may activate the window again: that activation
    // waits for the start-up to finish.
    if (inStartUp_)
        return;

    MainFlags& flags = Flags();
    if (ActivatePreviousInstance()) {
        Config().doNotSave = true;
        CloseSplash();
        Prompts().flashMessage(QStringLiteral("Vantrose 7 is already running. You can only run one copy"),
                               QStringLiteral(" at a time. The currently running copy is being restored."),
                               1500);
        flags.ClosingNow = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }

    flags.Busy = true;
    if (!startupDone_) {
        try {
            StartUp();
        } catch (...) {
            inStartUp_ = false;
            ReportUnhandledException(std::current_exception());
        }
    }

    if (started_) {
        EnableSectionActions();
        appIdleInstalled_ = true;
        flags.Busy = false;
        RestoreTopMosts();
    }

    SetStatusPanel(5, todayPanelText());
    toolbar_->setEnabled(true);
    children_->ActiveFormChange();
    // A child window made active while the main window was not (behind the start-up questions)
    // gave no activation signal: the status bar and the menu follow it now.
    if (QMdiSubWindow* w =
            mdiArea_->activeSubWindow() ? mdiArea_->activeSubWindow() : mdiArea_->currentSubWindow())
        MergeViewerMenu(menuBar(), w, 2);
    ShowActiveHint();

    if (started_)
        link_.dispatch(Msg::wmExitSizeMove, 0, 0);
    else
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWin::FormDeactivate()
{
    ProjectCtl().FocusLost(Flags().ExitPending);
    NormalizeTopMosts();
}

// Steps 9, 10 and 16: a failure is shown with its step's number and ends the start-up.
void MainWin::GuardedStep(int errorNo, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        const QString text =
            QStringLiteral("MainForm customise error %1: ").arg(errorNo) + QString::fromUtf8(e.what());
        Prompts().messageDlgCentred(text, MsgDlgType::Warning, pbOk, 0);
        throw std::runtime_error(text.toStdString());
    }
}

void MainWin::StartUp()
{
    inStartUp_ = true;
    startupDone_ = true;
    lastClientWidth_ = -1;
    SetSettingFlag(4004, true); // reserved flag that the start-up switches on

    // Window geometry from the settings, fitted to the screen.
    ui::PlaceWindow(this, QRect(SettingInt(cfgMainLeft), SettingInt(cfgMainTop), SettingInt(cfgMainWidth),
                                SettingInt(cfgMainHeight)));
    if (SettingFlag(cfgMainMaximized))
        showMaximized();

    if (env_.showSplash)
        splash_ = ShowSplashScreen(this);

    QFont tf = toolbar_->font();
    ApplySettingFont(cfgToolbarFont, &tf);
    toolbar_->setFont(tf);

    // Steel section data. The loader may fall back to another file; when the first load gives
    // nothing and the path has changed, the new path is tried and, when it loads, kept.
    if (!GetSettingStr(cfgSteelDataFile).isEmpty() && !SectionsLoaded()) {
        QCoreApplication::processEvents();
        QString path = GetSettingStr(cfgSteelDataFile);
        LoadSteelDataFile(path);
        if (!SectionsLoaded() && path != GetSettingStr(cfgSteelDataFile)) {
            QString again = path;
            LoadSteelDataFile(again);
            if (SectionsLoaded()) {
                SetSettingStr(cfgSteelDataFile, path);
                TaskMessageArgs args;
                args.title = QStringLiteral("Data fix");
                args.text = QStringLiteral("The steel data file name has been changed");
                args.footer = QStringLiteral("New file: ") + GetSettingStr(cfgSteelDataFile);
                args.icon = PromptIcon::Information;
                Prompts().taskMessage(args);
            }
        }
    }
    QCoreApplication::processEvents();

    LoadNotesLibrary();
    CreatePdfFolder();

    GuardedStep(1, [this] {
        const QList<int> sizes{std::max(0, SettingInt(cfgPrjMgrDockWidth)),
                               std::max(0, width() - SettingInt(cfgPrjMgrDockWidth))};
        splitter_->setSizes(sizes);
    });

    GuardedStep(4, [this] {
        QFont f = font();
        ApplySettingFont(cfgDialogFont, &f);
        setFont(f);
        const QFontMetrics fm(font());
        statusBar()->setFixedHeight(static_cast<int>(std::nearbyint(fm.height() * 3.0 / 2.0)));
        FitStatusPanels();
    });

    actions_->RebuildReopenMenu();
    if (env_.useSettingsFiles)
        AskUserInitialsIfNeeded();
    RefreshMiscHelpEntries(*actions_); // web site, initials, Other Documents
    SetStatusPanel(6, QStringLiteral(" Waiting "));

    started_ = true;
    SetPrjMgrExpandLock(SettingFlag(cfgExpandLock));
    session_.AutosaveRef = timeOfDayFraction();
    appIdleInstalled_ = true;
    SetStatusPanel(6, QStringLiteral("  "));

    EnableSectionActions();
    for (QMenu* menu : topMenus_)
        menu->setEnabled(true);

    GuardedStep(5, [this] {
        PostToMain(Msg::wmStartupReady);
        actions_->RebuildReopenMenu();
        setAcceptDrops(true);
    });

    // First project (MainWinStartup.cpp).
    OpenFirstProject();

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { children_->ActiveFormChange(); });
    WaitForSplash();
    timer1_.start(1000);
    Flags().StartingUp = false;
    inStartUp_ = false;
}

void MainWin::EnableSectionActions()
{
    actions_->EnableSectionActions();
}

// The folder for PDF output, made under the user's documents on first run.
void MainWin::CreatePdfFolder()
{
    if (!GetSettingStr(cfgPDFDir).isEmpty() || env_.documentsDir.isEmpty() ||
        !QFileInfo(env_.documentsDir).isDir())
        return;
    const QString path = QDir(env_.documentsDir).filePath(QStringLiteral("Orvandell/Vantrose PDFs"));
    if (QDir().mkpath(path) && QFileInfo(path).isDir()) {
        SetSettingStr(cfgPDFDir, path);
        return;
    }
    TaskMessageArgs args;
    args.title = QStringLiteral("Error creating folder");
    args.text = QStringLiteral("Could not create PDF file folder");
    args.footer = QStringLiteral("Folder: ") + path;
    args.icon = PromptIcon::Error;
    Prompts().taskMessage(args);
}

bool MainWin::WaitForSplash()
{
    while (Flags().SplashShowing)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

void MainWin::CloseSplash()
{
    if (Flags().SplashShowing && splash_)
        delete splash_.data();
    Flags().SplashShowing = false;
}

// ---- running ------------------------------------------------------------------------------------

void MainWin::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    needRefit_ = true;
    if (appIdleInstalled_ && !idleQueued_) {
        idleQueued_ = true;
        QTimer::singleShot(0, this, &MainWin::AppIdle);
    }
}

// Runs when the event queue is empty after a resize: the layout is refitted once.
void MainWin::AppIdle()
{
    idleQueued_ = false;
    if (needRefit_)
        PostToMain(Msg::wmExitSizeMove);
}

// After a move or resize: a new monitor fits the window to it and gives the status bar a font
// that suits its height; the toolbar's font and captions follow the room there is.
void MainWin::ExitSizeMove()
{
    needRefit_ = false;
    lastClientWidth_ = width();

    const int monitor = ui::FormMonitorIndex(this);
    if (monitor != lastMonitor_) {
        ui::PlaceWindow(this);
        lastMonitor_ = monitor;
        QFont f = statusBar()->font();
        const int client = statusBar()->contentsRect().height();
        f.setPointSize(StatusBarFontSize(client, [&f](int size) {
            QFont at = f;
            at.setPointSize(size);
            // The text height of "X" is the font's whole line (ascent and descent), so that
            // descenders are not cut off at the bar's bottom edge.
            return QFontMetrics(at).height();
        }));
        statusBar()->setFont(f);
    }

    // Spare toolbar width: the client width less the width the buttons take.
    const auto spare = [this] {
        toolbar_->layout()->invalidate();
        return width() - toolbar_->sizeHint().width();
    };
    QFont tf = toolbar_->font();
    const int before = tf.pointSize() > 0 ? tf.pointSize() : 9;
    const ToolbarFontFit fit =
        FitToolbarFontSize(before, toolbar_->width(), Flags().StartingUp, [&](int size) {
            QFont at = tf;
            at.setPointSize(size);
            toolbar_->setFont(at);
            return spare();
        });
    tf.setPointSize(fit.size);
    toolbar_->setFont(tf);
    if (fit.shrunk) {
        needRefit_ = true;
        SetSettingFont(cfgToolbarFont, tf);
    }
    FitToolbarCaptions(
        spare, [this](const QString& text) { return QFontMetrics(toolbar_->font()).horizontalAdvance(text); },
        [this](const ToolbarCaption& c) {
            if (QAction* a = actions_->Action(c.action))
                a->setIconText(c.caption);
        });
    FitStatusPanels();
}

int MainWin::AutosaveSecondsLeft() const
{
    return ProjectCtl().AutosaveSecondsLeft();
}

void MainWin::TimerTick()
{
    SetStatusPanel(6, StatusClockPanelText(CurrentClock().now().time()));
    ProjectCtl().TimerTick(Flags().ExitPending);
    ShowAutosaveBar();
}

// ---- steps completed by their own parts ------------------------------------------------------

void MainWin::LoadSteelDataFile(QString& path)
{
    vt::ui::LoadSteelDataFileShowingProgress(path, this);
}

bool MainWin::SectionsLoaded() const
{
    return SectionCount() > 0;
}

void MainWin::OpenProjectFile(const QString& path)
{
    ProjectCtl().OpenFile(path);
}

bool MainWin::ActivatePreviousInstance()
{
    if (env_.instanceName.isEmpty())
        return false;
    if (!singleInstance_) {
        singleInstance_ = new SingleInstance(env_.instanceName, this);
        connect(singleInstance_, &SingleInstance::activateRequested, this, [this] {
            if (isMinimized())
                showNormal();
            raise();
            activateWindow();
        });
    }
    return singleInstance_->ActivatePreviousInstance();
}

void MainWin::LoadNotesLibrary()
{
    NotesLibraryStartup();
}

} // namespace vt
