// The main window's side of opening, saving and closing the project: the File actions, the close
// query, the autosave bar and saved-state lamp of the status bar.

#include "core/Colours.h"
#include "core/HelpViewer.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ProjectSessionHost.h"
#include "shell/ui/MainWin.h"

#include "core/Config.h"
#include "core/MessageBoxes.h"
#include "core/ui/ConfigDialogs.h"
#include "core/ui/ItemEditors.h"
#include "project/Catalogue.h"
#include "project/ui/ImportForm.h"
#include "shell/ui/CatalogueWin.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/ProjectDlgs.h"
#include "shell/ui/WindowHandlers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace vt
{

class MainWin::SessionHost : public ProjectSessionHost
{
public:
    explicit SessionHost(MainWin& w) : win_(w) {}

    bool SectionsLoaded() const override { return win_.SectionsLoaded(); }
    QString UserInitials() const override { return Config().initials; }
    QString SiblingProjectDir() const override { return Config().siblingPrjDir; }
    bool HistoryInsert(const QString& path) override { return vt::HistoryInsert(path); }
    bool HistoryDelete(const QString& path) override { return vt::HistoryDelete(path); }
    void RebuildReopenMenu() override { win_.actions_->RebuildReopenMenu(); }
    bool IsMaximised() const override { return win_.isMaximized(); }
    void SetToolbarEnabled(bool on) override { win_.toolbar_->setEnabled(on); }
    void SetSaveActionEnabled(bool on) override
    {
        if (win_.acFileSave_)
            win_.acFileSave_->setEnabled(on);
    }
    // The program's short title ("VT7:" + the file name) is the label of the minimised window.
    // It is not the application's display name: the desktop adds that to every window's caption,
    // where it kept the old file's name beside the new one after Save As.
    void SetApplicationTitle(const QString& title) override { win_.setWindowIconText(title); }
    void CloseEditors() override { win_.PortRef().CloseEditors(); }
    bool EditorKeptOpen() const override { return Editors().AnyOpen(); }
    void SetCatalogueFileMask(const QString& mask) override { vt::SetCatalogueFileMask(mask); }
    void PrjMgrRebuildList() override
    {
        if (!ProjectManagerExists())
            return;
        TProjectManager* pm = GetProjectManager();
        // The active item window's line is the one highlighted, as after a click on it.
        if (TBaseItem* item = win_.children_->ActiveItem())
            pm->NextSel = GetItemList().IndexOf(item);
        pm->RefreshList();
    }
    void PrjMgrRefreshDetailsHint() override
    {
        if (ProjectManagerExists())
            GetProjectManager()->UpdatePrjInfoHint();
    }
    void AfterProjectOpened() override { PostProjectOpenedMessages(); }
    void CloseDiagramWindows() override { win_.children_->CloseChartWindows(); }
    // Every report window goes, the summary and print-project windows too: nothing of a closed
    // project stays on the screen.
    void CloseReportViewers() override { win_.children_->CloseViewers(); }
    void AfterProjectClosed() override
    {
        PostToMain(Msg::wmPrjMgrUpdate);
        // The active-form handler: every action follows its rule for a project without items.
        win_.children_->ActiveFormChange();
        win_.actions_->UpdateToolbarButtons();
    }
    void ResetDefaultItemData() override { CurrentConfigHooks().ResetDefaultMemberData(); }
    void StopTimerHandler() override { win_.timer1_.stop(); }
    void StartTimerHandler() override
    {
        if (win_.started_)
            win_.timer1_.start(1000);
    }
    void PrepareToClose() override
    {
        win_.hide();
        win_.showNormal();
        win_.hide();
        win_.SaveWindowSettings();
    }

private:
    MainWin& win_;
};

// Panels 3 (the saved-state lamp) and 4 (the autosave bar) are drawn by the program; a click on
// panel 4 turns autosave off or on.
class MainWin::StatusPainter : public QObject
{
public:
    StatusPainter(MainWin& w, QLabel* lamp, QLabel* bar) : QObject(&w), win_(&w), lamp_(lamp), bar_(bar) {}
    // The window is going: nothing is drawn from here on.
    void Detach() { win_ = nullptr; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        const bool paint = event->type() == QEvent::Paint;
        const bool click = event->type() == QEvent::MouseButtonRelease;
        if (!win_ || (!paint && !click) || (obj != lamp_ && obj != bar_))
            return QObject::eventFilter(obj, event);
        if (click) {
            if (obj != bar_)
                return false;
            win_->ProjectCtl().AutosaveBarClicked();
            win_->ShowAutosaveBar();
            return true;
        }
        QWidget* w = static_cast<QWidget*>(obj);
        QPainter p(w);
        const QRect r = w->rect();
        if (obj == lamp_) {
            Colour c = 0xC0C0C0;
            if (win_->session_.Modified)
                c = SettingInt(cfgAutoSaveMinutes) > 0 ? Colour{0xA800C0} : Colour{0x0000FF};
            p.setPen(ToQColor(0xC0C0C0));
            p.setBrush(ToQColor(c));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return true;
        }
        const AutosaveBar& b = win_->ProjectCtl().Bar();
        p.fillRect(r.adjusted(2, 2, -2, -2), w->palette().button());
        const int max = b.max > 0 ? b.max : 100;
        const int pos = b.pos > 0 ? b.pos : b.max / 20;
        const int right =
            r.left() + static_cast<int>(std::lround(static_cast<double>(r.width() - 4) * pos / max));
        const QColor colour = b.pos > 0 ? ToQColor(b.colour) : w->palette().highlight().color();
        p.fillRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(right, r.bottom() - 2)), colour);
        return true;
    }

private:
    MainWin* win_;
    QLabel* lamp_;
    QLabel* bar_;
};

void MainWin::WireProjectSession()
{
    sessionHost_ = std::make_unique<SessionHost>(*this);
    projectPrompts_ = std::make_unique<QtProjectPrompts>(this);
    SetProjectPrompts(projectPrompts_.get());
    projectCtl_ = std::make_unique<ProjectSessionControl>(session_, PortRef(), *sessionHost_, GetItemList(),
                                                          PRJInfo(), Flags());

    // The File actions are made with the other actions; the session gives them their work.
    acFileSave_ = actions_->Action(QStringLiteral("acFileSave"));
    acFileSaveAs_ = actions_->Action(QStringLiteral("acFileSaveAs"));
    acFileCloseProject_ = actions_->Action(QStringLiteral("acFileCloseProject"));
    acFileExportXML_ = actions_->Action(QStringLiteral("acFileExportXML"));
    acFileExit_ = actions_->Action(QStringLiteral("acFileExit"));
    acFileSave_->setEnabled(false);
    connect(acFileNew_, &QAction::triggered, this, [this] { ProjectCtl().NewProject(); });
    connect(acFileOpen_, &QAction::triggered, this, [this] { ProjectCtl().OpenFile(QString()); });
    connect(acFileSave_, &QAction::triggered, this, [this] { ProjectCtl().Save(); });
    connect(acFileSaveAs_, &QAction::triggered, this, [this] { ProjectCtl().SaveAs(); });
    connect(acFileCloseProject_, &QAction::triggered, this, [this] { ProjectCtl().CloseProject(); });
    connect(acFileExportXML_, &QAction::triggered, this, [this] { ProjectCtl().ExportXML(); });
    connect(actions_->Action(QStringLiteral("acFileCatalogue")), &QAction::triggered, this,
            [this] { ShowProjectCatalogue(*children_, false); });
    connect(actions_->Action(QStringLiteral("acProjectImportItem")), &QAction::triggered, this, [this] {
        PortRef().CloseEditors();
        if (Editors().AnyOpen())
            return; // Cancel at the open editor's question: nothing imported
        ShowImportForm(this, [](int context) { ShowHelp(context); });
        children_->ActiveFormChange();
    });
    connect(actions_->Action(QStringLiteral("acProjectInfo")), &QAction::triggered, this,
            [this] { ProjectCtl().ProjectDetails(); });
    // Project field names and copy allocations: saved with the settings on OK.
    connect(actions_->Action(QStringLiteral("acConfigPrjFieldNames")), &QAction::triggered, this, [this] {
        try {
            PortRef().CloseEditors();
            if (Editors().AnyOpen())
                return;
            if (ProjectPrompts().ShowPrjFieldNames() == mrOk)
                SaveWindowSettings();
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"),
                            QStringLiteral("Project fieldnames edit error: ") + QString::fromUtf8(e.what()));
        }
    });
    connect(actions_->Action(QStringLiteral("acConfigCopyAllocations")), &QAction::triggered, this, [this] {
        PortRef().CloseEditors();
        if (Editors().AnyOpen())
            return;
        if (EditCopyAllocations() == mrOk)
            SaveWindowSettings();
    });

    statusPainter_ = new StatusPainter(*this, StatusPanel(3), StatusPanel(4));
    StatusPanel(3)->installEventFilter(statusPainter_);
    StatusPanel(4)->installEventFilter(statusPainter_);
}

void MainWin::SaveWindowSettings()
{
    SetSettingFont(cfgToolbarFont, toolbar_->font());
    Config().reloadFile = session_.FileName;
    // A maximised window keeps the place it goes back to.
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    SetSettingInt(cfgMainLeft, r.left());
    SetSettingInt(cfgMainTop, r.top());
    SetSettingInt(cfgMainWidth, r.width());
    SetSettingInt(cfgMainHeight, r.height());
    if (!Flags().ExitPending && !Flags().ClosingNow)
        SetSettingFlag(cfgMainMaximized, isMaximized());
    SetSettingFlag(cfgExpandLock, children_->PrjMgr().ExpandLocked());
    ConfigSave();
}

void MainWin::ShowAutosaveBar()
{
    const AutosaveBar& b = ProjectCtl().Bar();
    const QString hint = QStringLiteral("Project has") +
                         (session_.Modified ? QStringLiteral(" not") : QString()) +
                         QStringLiteral(" been saved.\r") + b.hint;
    StatusPanel(4)->setToolTip(hint);
    StatusPanel(3)->setToolTip(hint);
    statusBar()->update();
    StatusPanel(3)->update();
    StatusPanel(4)->update();
}

void MainWin::UnwireProjectSession()
{
    if (statusPainter_)
        statusPainter_->Detach();
    if (&ProjectPrompts() == projectPrompts_.get())
        SetProjectPrompts(nullptr);
}

void MainWin::closeEvent(QCloseEvent* event)
{
    if (!ProjectCtl().CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    ProjectCtl().CloseCleanUp();
}

} // namespace vt
