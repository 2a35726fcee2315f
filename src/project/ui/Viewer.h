#pragma once

// The report window of an item: a multiple-document child that holds marked-up report lines, lays
// them out once per change, paints only the lines in view with its own scroll bars, and carries
// an item menu (shown in the main window's menu bar while the window is active) and a pop-up menu.
// Menu entries added by the window's owner carry a command number that is posted to the main
// window (wmRunCommand); the window never calls its item, which it knows only as AssocObj.

#include "core/Colours.h"
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"
#include "core/ViewerCore.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

#include <vector>

class QMdiArea;
class QMenu;
class QMenuBar;
class QScrollBar;
class QToolButton;

namespace vt
{

class TViewer : public QMdiSubWindow
{
    Q_OBJECT
public:
    // Placed at ViewerDefaultRect (negative left or top taken as 0) in the area given, ground
    // colour number 32, caption "Please wait ..", the fixed menu entries built.
    explicit TViewer(QMdiArea* area = nullptr);
    ~TViewer() override;

    // --- lines ---
    void AddLine(const QString& q1);
    void InsertLine(const QString& q1);
    // Appends T (one line " " when T is null), after emptying the lines when clearFirst, then lays
    // the report out; refreshNow repaints it.
    void AddLines(const QStringList* T, bool ClearFirst, bool RefreshNow);
    void AppendFrom(const QStringList& ts);
    void Clear();
    // Replaces the lines by those of a Windows-1252 text file; false (nothing changed) when the file
    // does not exist or cannot be read.
    bool ReadFromFile(const QString& fn);
    QStringList CopyOfViewerText() const { return lines_; }
    // Every line reduced to plain text and followed by CR LF.
    QString TextAsString() const;
    const QStringList& Lines() const { return lines_; }

    // --- menus ---
    void SetMenuName(const QString& Mname);
    // An item-menu entry; TagNo > 0 makes it post wmRunCommand with TagNo. "-" is a separator;
    // an empty caption adds nothing. SC names the shortcut ("Alt+E"); ImgIdx >= 0 is kept as the
    // entry's image number.
    void AddMenuLine(const QString& Cap, const QString& SC, const QString& Hnt, int hc, int TagNo,
                     int ImgIdx);
    void AddPopupLine(const QString& Cap, int TagNo, int ImgIdx);
    void RebuildMenu();
    QMenu* ItemMenu() const { return view1_; }
    QMenu* PopupMenu() const { return popup1_; }

    // --- window ---
    void Shrink();
    void RegSizePos();
    int ColorNo() const { return colorNo_; }
    // 21..39; any other number throws ViewerAssertion "Invalid Viewer colour <n>".
    void SetColorNo(int value);
    Colour DefColor() const { return defColor_; }
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool value);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    bool Activated() const { return activated_; }

    // Lays the report out for the present client size and sets the scroll bars; false while the
    // window is minimised (nothing done).
    bool CalcLayout();
    // Paints the visible part of the report with painter (the window's own paint, or any device of
    // the client area's size).
    void FormPaint(QPainter& painter);

    TViewerContent Content = vcUnknown;
    void* AssocObj = nullptr;
    bool ContentChanged = true;
    bool CanCopySource = false;

    // State of the last layout and paint.
    const ViewerBar& HorzBar() const { return horz_; }
    const ViewerBar& VertBar() const { return vert_; }
    bool HorzPanelVisible() const;
    bool VertBarVisible() const;
    int LongestLine() const { return longestLine_; }
    double CharWidPix() const { return layout_.metrics().charWidth; }
    const MarkupLayout& Layout() const { return layout_; }
    const MarkupPaintResult& LastPaint() const { return lastPaint_; }
    QWidget* ClientArea() const { return body_; }
    // Scrolls as the bars' scroll handlers do (cut to the last position).
    void SetVertPosition(int pos);
    void SetHorzPosition(int pos);

    // Keys and wheel of the client area (key preview).
    bool HandleKey(int key, Qt::KeyboardModifiers mods);
    void HandleWheel(int angleDeltaY, Qt::KeyboardModifiers mods);
    void HandleDoubleClick();

protected:
    // The window's tool tip (its item's hint: the location as typed) shows as it is.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class ViewerClient;
    void stateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void exitSizeMove();
    void queueExitSizeMove();
    void placeBars();
    void applyBarsToWidgets();
    // The right end of the furthest text drawn at a tab stop, in the body's pixels (0: none).
    int tabbedLinesRight() const;
    MarkupStyle reportStyle();
    void noteFailure(const QString& title, const QString& text, const QString& footer);
    void showNotices();
    QRect workArea() const;

    QStringList lines_;
    MarkupStyle style_;
    MarkupLayout layout_;
    MarkupPaintResult lastPaint_;
    ViewerBar horz_;
    ViewerBar vert_;
    int longestLine_ = 0;
    int colorNo_ = 32;
    Colour defColor_ = 0;
    int tag_ = 0;
    bool activated_ = false;
    bool expanded_ = false;
    QRect unexpRect_;
    QRect expandedRect_;
    Qt::WindowStates lastState_ = Qt::WindowNoState;
    bool exitQueued_ = false;
    bool inDoubleClick_ = false;
    bool inPaint_ = false;
    std::vector<MarkupPaintNotice> pending_;
    QStringList shownNotices_;

    QWidget* body_ = nullptr;
    QScrollBar* scrbVert_ = nullptr;
    QWidget* pnscrbHorz_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QScrollBar* scrbHorz_ = nullptr;
    QMenu* view1_ = nullptr;
    QMenu* popup1_ = nullptr;
};

// Shows the item menu of the active report window in the menu bar before its menu at index
// position (removing the one shown before); nothing of a window that is not a report window.
// While the window is active, a menu title of the bar whose mnemonic is one of the window's entry
// keys shows without its mnemonic, so that each key does one thing (the window's entry).
void MergeViewerMenu(QMenuBar* bar, QMdiSubWindow* active, int position);

// The report window tagged `tag` among the area's windows; null when there is none (or no area).
TViewer* FindViewerByTag(QMdiArea* area, int tag);

} // namespace vt
