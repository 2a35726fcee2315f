#pragma once

// The main window: one multiple-document window with the project-manager panel on the left,
// the toolbar, the status bar and the one-second timer. Its creation starts every part that
// keeps global state (FormCreate), showing it chooses the start-up project (FormShow), and its
// first activation runs the one-time start-up (StartUp). The window owns the message link and is
// the main form while it lives.

#include "core/MainLink.h"
#include "core/Settings.h"
#include "shell/ProjectSession.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QToolBar;

namespace vt
{
class SingleInstance;
}

namespace vt
{

class ChildWindows;
class ItemWindowPort;
class MainActions;
struct DataContext;
class ProjectSessionControl;
class ProjectSessionHost;
class MainWindowPort;
class QtProjectPrompts;

enum class ToolButton;
// The toolbar action a report-window command clicks (wmRunCommand 2290, 2339, 2345, 2346, 2350,
// 2361): "acFilePrint", "acItemBMSFDiag", ...
QString ToolButtonActionName(ToolButton button);

// What the main window needs to know about the machine it starts on.
struct MainWinEnv {
    QStringList arguments;         // the program's path, then its parameters
    QString programDir;            // folder of the program and its shipped files
    QString documentsDir;          // the user's documents folder; empty when unknown
    QStringList installedFamilies; // installed font families
    ScreenSize screen;
    int screenPixelsPerInch = 96;
    // The program proper reads and saves the settings files and asks for the user's initials;
    // tests of the window leave them alone.
    bool useSettingsFiles = false;
    // The program proper shows the splash window during the start-up (about 2.5 s); tests of the
    // window leave it out unless they ask for it.
    bool showSplash = false;
    // The single-instance server name; empty: no test for another running copy.
    QString instanceName;
};

class MainWin : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kStatusPanelCount = 7;

    explicit MainWin(MainWinEnv env, QWidget* parent = nullptr);
    ~MainWin() override;

    const QString& StartupProject() const { return startupProject_; }
    bool StartupDone() const { return startupDone_; }
    bool Started() const { return started_; }
    bool Modified() const { return session_.Modified; }
    const QString& FileName() const { return session_.FileName; }
    const QString& HelpFile() const { return helpFile_; }
    double AutosaveRef() const { return session_.AutosaveRef; }

    QLabel* StatusPanel(int index) const;
    const QTimer& Timer1() const { return timer1_; }
    QMdiArea* MdiArea() const { return mdiArea_; }
    QWidget* PrjMgrPanel() const { return pnPrjMgr_; }
    QToolBar* Toolbar() const { return toolbar_; }
    QAction* FileNewAction() const { return acFileNew_; }
    QAction* FileOpenAction() const { return acFileOpen_; }
    QAction* FileSaveAction() const { return acFileSave_; }
    const QList<QMenu*>& TopMenus() const { return topMenus_; }
    MainActions& Actions() const { return *actions_; }
    ChildWindows& Children() const { return *children_; }

    // The one-second tick: clock and autosave.
    void TimerTick();
    // Seconds to the next autosave, or -1 when autosave is off or the project is not modified.
    int AutosaveSecondsLeft() const;
    // Opening, saving and closing the project.
    ProjectSessionControl& ProjectCtl() const { return *projectCtl_; }
    // Applies colour theme 0..23 (any other index: the plain Windows look, theme 23): closes and
    // reopens the item windows so that they repaint in the new colours (MainWinTheme.cpp).
    void ApplyTheme(int index);
    // Stores the toolbar font, the project to reload, the window's place and size, its maximised
    // state (not while closing: the close query has stored it) and the expand lock, then saves
    // the configuration.
    void SaveWindowSettings();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A project file dropped on the window is opened (wmDropFiles).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Start-up steps whose own parts are built elsewhere; each does the least start-up needs.
    // Loads the steel section data file; may replace the path by the default data file.
    virtual void LoadSteelDataFile(QString& path);
    virtual bool SectionsLoaded() const;
    // Reads a project file; throws on failure.
    virtual void OpenProjectFile(const QString& path);
    // True when another copy of the program runs (it is then restored).
    virtual bool ActivatePreviousInstance();
    virtual void LoadNotesLibrary();
    // The "Start here" dialog, offered the newest recent file (empty: none).
    virtual void ShowStartHereDlg(const QString& recentFile);

private:
    // The window side of the message data handlers.
    class Port;
    friend class Port;
    // The window side of opening, saving and closing the project (ProjectSessionWiring.cpp).
    class SessionHost;
    friend class SessionHost;
    class StatusPainter;
    friend class StatusPainter;
    void WireProjectSession();
    void UnwireProjectSession();
    MainWindowPort& PortRef();
    void ShowAutosaveBar();

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void StartUp();
    void OpenFirstProject();
    void AppIdle();
    bool WaitForSplash();
    void CloseSplash();

    void SetModified(bool modified);
    void SetProjectFileName(const QString& name);
    // Caption and status-bar hint from the project's name and modified state.
    void ShowProjectState();
    // The status bar's hint panel: the active child window's item as it is now, nothing when no
    // window is open.
    void ShowActiveHint();
    void CloseProject();
    void FitStatusPanels();
    void SetStatusPanel(int index, const QString& text);
    void ExitSizeMove();
    void EnableSectionActions();
    void CreatePdfFolder();
    void GuardedStep(int errorNo, const std::function<void()>& step);
    void CreateActionsAndMenus();

    MainWinEnv env_;
    // The project session, the window port and the data handlers' context outlive the link.
    ProjectSession session_;
    std::unique_ptr<Port> port_;
    std::unique_ptr<DataContext> dataContext_;
    std::unique_ptr<ProjectSessionHost> sessionHost_;
    std::unique_ptr<QtProjectPrompts> projectPrompts_;
    std::unique_ptr<ProjectSessionControl> projectCtl_;
    StatusPainter* statusPainter_ = nullptr;
    MainLink link_;
    // Child windows and actions; the actions belong to the window as a child object.
    std::unique_ptr<ChildWindows> children_;
    std::unique_ptr<ItemWindowPort> itemWindows_; // the item list's window side
    MainActions* actions_ = nullptr;

    QString startupProject_;
    QString commandLineProject_;  // the project named on the command line, when it exists
    QString commandLineNotFound_; // a parameter naming no existing file
    bool startupDone_ = false;
    bool started_ = false;
    bool inStartUp_ = false;
    QPointer<QWidget> splash_; // the splash window while it exists
    bool needRefit_ = false;
    bool appIdleInstalled_ = false;
    bool idleQueued_ = false;
    int lastClientWidth_ = 0;
    int lastMonitor_ = -1; // the monitor of the last re-fit
    QString helpFile_;

    QSplitter* splitter_ = nullptr;
    QWidget* pnPrjMgr_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QAction* acFileNew_ = nullptr;
    QAction* acFileOpen_ = nullptr;
    QAction* acFileSave_ = nullptr;
    QAction* acFileSaveAs_ = nullptr;
    QAction* acFileCloseProject_ = nullptr;
    QAction* acFileExportXML_ = nullptr;
    QAction* acFileExit_ = nullptr;
    QList<QMenu*> topMenus_;
    std::array<QLabel*, kStatusPanelCount> panels_{};
    QTimer timer1_;
    SingleInstance* singleInstance_ = nullptr;
};

} // namespace vt
