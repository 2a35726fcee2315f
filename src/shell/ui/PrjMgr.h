#pragma once

// The project manager pane: one line per project item, docked in the main window's left panel.
// It keeps no project data: it asks the main window for its lines (wmFillPrjMgrList) and sends
// every command (open, cut, copy, paste, move, project details) to the main window by number.
// The main window reaches it through Perform/Post with wmPrjMgrUpdate, wmPrjMgrSelectItem,
// wmPrjMgrChangeFont and wmPrjMgrDblClick. Every row index it receives is range-checked.

#include "core/Colours.h"
#include "core/MainLink.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class QKeyEvent;

namespace vt
{
namespace ui
{
class THintList;
}

class TProjectManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100009;
    ~TProjectManager() override;

    // The list's selected row (-1 when none).
    int SelIndex() const;
    void SetColor(Colour NewColor);
    bool IsExpandChecked() const;
    void SetExpandChecked(bool chk);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool value);
    void UpdatePrjInfoHint();
    void RefreshList();
    // The width the pane needs to show every item line whole ("!!!" marks included), no more than
    // its largest width; 0 for an empty list.
    int WidthForItems() const;
    void UpdateButtons();

    // A message addressed to the pane, handled at once (sent) or after the current event (posted).
    MsgResult Perform(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);
    void Post(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);

    int NextSel = -1;
    bool BusyTiling = false;
    bool Busy() const { return busy_; }

    // Controls, for the main window's layout and for tests.
    ui::THintList* ListBox1() const { return list_; }
    QPushButton* Button(const QString& objectName) const;
    QToolButton* sbExpand() const { return sbExpand_; }
    QCheckBox* cbExpand() const { return cbExpand_; }
    QWidget* pnButtons() const { return pnButtons_; }

protected:
    // A new theme: the list's text follows its new ground.
    void changeEvent(QEvent* e) override;

public:
    // Button actions.
    void CopyClick();
    void CutClick();
    void PasteClick();
    void MoveUpClick();
    void MoveDownClick();
    void PrjInfoClick();
    void CloseClick();
    void ExpandClick();
    void ExpandCheckClick();
    // List actions.
    void ListDblClick();
    void ListMouseDown(int row);
    // The arrow, Home, End, Page Up and Page Down keys moved the highlight to `row`: that item is
    // opened as a click opens it (its window active for the status bar, Alt+E and the Edit menu);
    // the list keeps the keys.
    void ListKeyMove(int row);
    void ListEnterKey();
    void ListCtrlC();
    // While the panel's width is the start value, the panel opens wide enough for the item lines
    // (at most two fifths of the window); a width the user has chosen is kept.
    void FitPanelToItems();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An Alt key of the active item window's entries, pressed in the list: that entry runs.
    bool activeWindowKey(const QKeyEvent* ke);
    void closeEvent(QCloseEvent* event) override;

private:
    friend TProjectManager* GetProjectManager();
    explicit TProjectManager(QWidget* host);

    void listClickRules();
    // Opens the item at `row` (wmOpenItemAt) and highlights it, as a click or a key move does.
    void openRow(int row);
    // A key that moves the list's highlight, handled by the list itself and then opened.
    bool moveKey(QKeyEvent* ke);
    void listExit();
    void setListFonts();
    void toggleButtonPanel();
    void applyButtonPanelState(bool collapsed);
    void moveItem(Msg id, int delta);

    ui::THintList* list_ = nullptr;
    QWidget* pnButtons_ = nullptr;
    QLabel* pnButtonsHeader_ = nullptr;
    QWidget* buttonsBody_ = nullptr;
    QPushButton* btCut_ = nullptr;
    QPushButton* btCopy_ = nullptr;
    QPushButton* btPaste_ = nullptr;
    QPushButton* btMoveUp_ = nullptr;
    QPushButton* btMoveDown_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QWidget* pnExpand_ = nullptr;
    QToolButton* sbExpand_ = nullptr;
    QCheckBox* cbExpand_ = nullptr;
    QPushButton* btPrjInfo_ = nullptr;
    Colour groundColour_ = 0;   // the list's ground (SetColor)
    Colour listFontColour_ = 0; // the list font's own colour

    bool handlingClick_ = false;
    bool keyMoveHeld_ = false; // a held move key: the row reached is opened when it is let go
    bool updating_ = false;
    bool busy_ = false;
    bool clickAttached_ = true;
    bool moveAttached_ = true;
    bool showButtons_ = true;
};

// The colour of the button panel's caption ("Hide buttons" navy, "Show buttons" red) moved until it
// reads at 4.5:1 on the theme's window ground.
QColor PanelCaptionColour(bool collapsed, const QPalette& palette);
// The list's text: the list font's colour, moved until it reads at 4.5:1 on the list's ground.
QColor ListTextColour(Colour fontColour, const QColor& ground);

// The pane, made on first request inside the host panel (SetProjectManagerHost).
TProjectManager* GetProjectManager();
bool ProjectManagerExists();
// Frees the pane (program end).
void FreeProjectManager();
// The panel the pane fills; the pane is made inside it.
void SetProjectManagerHost(QWidget* host);
// Start-up: no window yet; the list font (setting 4090) becomes "Trebuchet MS" 10 when installed,
// else "Arial" 10.
void InitProjectManager(const QStringList& installedFamilies);
void ProjectMgrCleanUp();
// The expand lock (setting 4008); setting it on ticks the pane's box when the pane exists.
bool PrjMgrExpandLocked();
void SetPrjMgrExpandLock(bool flag);
// The remembered show-buttons flag (kept while the pane is closed and opened again).
bool PrjMgrShowButtonsRemembered();
// Forgets the remembered flag: the buttons show, as at start-up (tests).
void ResetPrjMgrShowButtons();
// The main window's forwarding of messages to the pane; nothing when there is no pane.
void PostToProjectManager(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);
MsgResult SendToProjectManager(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);

} // namespace vt
