#pragma once

// The main window's commands: every action with its caption, shortcut and hint, the main menu in
// its order, the toolbar with its drop-down buttons and its captions option, the recent-files
// menu, the enabling of the item actions for the active window, and the effects of the file,
// project, item and window actions that belong to the main window itself. Opening and saving,
// configuration dialogs, themes and help are reached through the hooks their parts install.

#include "project/ui/SteelCheckRunner.h"
#include "shell/ActionRules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QAction;
class QMainWindow;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QSplitter;
class QToolBar;
class QToolButton;

namespace vt
{

// The flash message of an entry whose window this build does not have yet: the entry's caption
// over "This build cannot do this yet".
void FlashNotBuiltYet(const QString& caption);

enum TItemTypes : std::uint8_t;
class TBaseItem;

class ChildWindows;
class TItemList;

// What the actions need from the main window and from parts built elsewhere. Every hook may be
// left empty: its action then does the least it safely can.
struct MainActionHooks {
    std::function<bool()> sectionsLoaded;
    std::function<QStringList()> recentFiles;            // newest first
    std::function<void(const QString&)> openProjectFile; // throws on failure
    std::function<void(bool)> setModified;
    std::function<bool()> modified;                          // the project holds unsaved changes
    std::function<unsigned()> changeMarks;                   // how often the project has been marked changed
    std::function<void(int, int)> setProgress;               // position, maximum (already clamped)
    std::function<void(int, const QString&)> setStatusPanel; // panel index, text
    std::function<void(int)> applyTheme;                     // theme index 0..23
    std::function<void()> refreshCaption;                    // the caption from the project's name
    std::function<void()> showActiveHint;                    // the status bar names the active window's item
};

// The entries of the Window menu's list of open windows, in order: each window's caption, and
// where captions are the same, what the window shows ("... (drawing)", "... (report)").
QStringList WindowListTitles(const QList<QMdiSubWindow*>& windows);

class MainActions : public QObject
{
    Q_OBJECT
public:
    MainActions(QMainWindow* win, QToolBar* toolbar, ChildWindows& children, TItemList& items,
                MainActionHooks hooks);
    ~MainActions() override;

    // The action of the given name ("acFileNew"); null for an unknown name.
    QAction* Action(const QString& name) const;
    const QList<QMenu*>& TopMenus() const { return topMenus_; }
    QMenu* ReopenMenu() const { return reopenMenu_; }
    QMenu* ToolbarPopup() const { return toolbarPopup_; }
    QToolButton* ToolButtonOf(const QString& actionName) const;
    const MainActionHooks& Hooks() const { return hooks_; }
    ChildWindows& Children() const { return children_; }

    // File > Reopen from the recent files: "&1. " .. "&9. ", "&A. " ...; disabled when empty.
    void RebuildReopenMenu();
    // Enables New, Open, Save As and the add-beam, column, connection and splice actions exactly
    // when steel sections are loaded; the connection toggle off.
    void EnableSectionActions();
    // The item actions for the active window, the summary, print-project, Tile All and Print.
    void UpdateToolbarButtons();
    // Toolbar captions on or off (and the setting); buttons 43 high with captions.
    void SetToolbarCaptions(bool on);

    // Themes: the pop-up menu of the 24 theme actions (acTheme0 .. acTheme23), the toolbar's "RGB"
    // button that drops it down, and the menu's ticks (none for an index outside 0..23).
    QMenu* ThemesMenu() const { return themesMenu_; }
    QToolButton* ThemeButton() const;
    void SetThemeTick(int index);
    void SetThemeButtonHint(const QString& hint);

    // Adds an item of the kind by the add-item sequence of its action; null when none was made
    // (a kind not built yet says so in a flash message).
    TBaseItem* AddItem(TItemTypes kind);
    // Selects the project manager's last row.
    void SelectLastInPrjMgr();

private:
    void createActions();
    void buildMenus();
    void buildToolbar();
    void buildThemes();
    QAction* add(const char* name, const char* caption, const char* category, const char* shortcut = nullptr,
                 const char* hint = nullptr, bool offered = true);
    void connectEffects();
    void runGuarded(const QString& prefix, const QString& title, const std::function<void()>& fn);
    void notBuiltYet(const QString& caption);
    bool isSteelBeam(const TBaseItem* item) const;
    // A text page just added and left without text is taken out again; the project's change mark
    // goes with it when it was unmarked before the page came and no more than `marksAllowed`
    // changes have been marked since (the page's own).
    void withdrawEmptyPage(TBaseItem* page, int uniqueId, bool wasModified, unsigned marksAllowed);
    // The new item current in the project manager and named in the status bar, at once.
    void showNewItem(TBaseItem& item);
    void withdrawChangeMark(bool wasModified, unsigned marksAllowed);

    // Effects.
    void projectSummary();
    void editActiveItem();
    // The splice toggle: the splice report or drawing of the active item.
    void toggleSplice();
    void toggleExpandAll();
    void changeToolbarFont();
    // Configuration > User Setup (UserSetupAction.cpp).
    void userSetup();

    QMainWindow* win_;
    QToolBar* toolbar_;
    ChildWindows& children_;
    TItemList& items_;
    MainActionHooks hooks_;
    QHash<QString, QAction*> actions_;
    QList<QMenu*> topMenus_;
    QMenu* reopenMenu_ = nullptr;
    QMenu* addBeamMenu_ = nullptr;
    QMenu* addConnMenu_ = nullptr;
    QMenu* toolbarPopup_ = nullptr;
    QAction* showCaptions_ = nullptr;
    QMenu* themesMenu_ = nullptr;
    QAction* themeButton_ = nullptr;
    bool editRequested_ = false;

public:
    bool EditRequested() const { return editRequested_; }
};

} // namespace vt
