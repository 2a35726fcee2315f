#pragma once

// Placing forms on the monitor they belong to, and small helpers for positioning controls.

#include <QFont>
#include <QList>
#include <QRect>

#include <optional>

class QMdiSubWindow;
class QObject;
class QScrollArea;
class QScreen;
class QWidget;

namespace vt::ui
{

struct FormFit {
    QRect form; // the form's frame
    bool sizeable = true;
    bool maximised = false;
    bool isMain = false;           // the form is the main window
    std::optional<QRect> mainForm; // the main window's frame, when there is one (and it is not this form)
    QRect monitor;                 // the monitor's whole area
    QRect workArea;                // the monitor's work area (without panels)
};

// Where a form goes so that it lies on its monitor: a sizeable form that is not maximised is
// narrowed to the work-area width less 10 and lowered to the work-area height less 20 when larger;
// a maximised form stays; a form off the monitor's sides is centred across (the main window on
// the monitor, another form on the main window when narrower than the monitor); a form above
// 10 pixels from the monitor's top or below the work area is centred down. Coordinates are
// virtual-desktop pixels, so a monitor left of or above the first one works as well.
QRect FitFormToMonitor(const FormFit& fit);
// The monitor holding the point, else the nearest one; -1 for an empty list.
int NearestMonitor(const QList<QRect>& monitors, const QPoint& point);

// Where a child window of the document area goes so that it lies on the part of its monitor's
// work area that the document area shows (`visible`, in the area's coordinates): a child larger
// than that part is narrowed to its width less 10 and lowered to its height less 20; a child
// reaching past a side is centred across, one reaching past the top or the bottom is centred
// down. A maximised or minimised child keeps its bounds, and so does every child when nothing of
// the area is visible.
QRect FitChildToVisibleArea(const QRect& child, Qt::WindowStates state, const QRect& visible);
// Places a child window of the document area on its monitor (PlaceInside): the work area of the
// screen nearest to the child's centre, or `workArea` (global coordinates) when given.
void FitChildToMonitor(QMdiSubWindow* child, const std::optional<QRect>& workArea = std::nullopt);

// Where a window goes when the program opens it, shows it again or changes its size, so that it
// lies whole inside the area it may use (`area`: a form's monitor work area; for a child window of
// the document area the part of the work area that the document area shows, in the area's
// coordinates). A window already whole inside keeps its place and size. Any other is fitted by the
// rules above (`fitted`, worked out by FitFormToMonitor or FitChildToVisibleArea), never smaller
// than `least`, its least size; a window that still reaches past an edge is moved back inside, and
// one larger than the area is put against the area's left or top edge, so that its caption and
// the start of its rows stay on the screen. A maximised or minimised window keeps its bounds.
QRect PlaceInside(const QRect& window, const QRect& fitted, const QRect& area, const QSize& least,
                  Qt::WindowStates state = Qt::WindowNoState);

// The one placement of the program's windows: every editor, dialog, report, drawing and diagram
// window goes through it when it opens, is shown again from stored bounds, or changes its size.
// `bounds` (when given) are taken first: a child window's geometry in its document area, a
// form's position (frame) and client size. Then the window is placed by PlaceInside: a child
// window of the document area on the part of its monitor's work area that the area shows, any
// other window on the work area of its monitor (the one nearest to the point 2 pixels beyond its
// bottom-right corner), centred across on `mainWindow` (else the program's main window) by the
// fitting rule.
void PlaceWindow(QWidget* window, const std::optional<QRect>& bounds = std::nullopt,
                 const QWidget* mainWindow = nullptr);
// An editor's place as it is kept when the editor closes: the left and top of its client area.
// The frame around a window is the window manager's and is not known before the window is shown,
// so a frame corner kept at one close and put back at the next open moves the window by its
// title bar each time.
QPoint KeptPlace(const QWidget* form);
// Opens a form where it was kept: its client area at the left and top of `kept` (KeptPlace) with
// `kept`'s size; then places it (PlaceWindow) so that it lies whole on its monitor.
void PlaceWindowAtKept(QWidget* form, const QRect& kept, const QWidget* mainWindow = nullptr);
// Where an editor's frame goes so that the main window's toolbar and project manager stay in
// reach: a frame over the toolbar (`toolbar`, global) moves down below it, its height lowered to
// what is left of the work area (never below `least`'s height: then it goes as low as the work
// area lets it); a frame over the project manager (`prjMgr`, empty when it is not shown) moves
// right of it, narrowed to what is left (never below `least`'s width). A frame clear of both stays.
QRect ClearOfToolbarAndProjectManager(const QRect& frame, const QRect& workArea, const QRect& toolbar,
                                      const QRect& prjMgr, const QSize& least);
// Moves the editor (a top-level form) off the program's toolbar and project manager by that rule.
void KeepMainControlsReachable(QWidget* editor);

// The program's main window: the top-level main window, when there is one.
QWidget* ProgramMainWindow();
// Every window of the program is placed (PlaceWindow) as it is shown: message boxes, file and
// print dialogs and the program's own forms and child windows alike. Installed once on the
// application by the main window (`owner`), for the owner's life; the main window itself (placed
// from its stored bounds), menus, tool tips and pop-up lists are left alone.
void InstallWindowPlacement(QObject* owner);
// The screen nearest to the form's centre, and its index in the screen list (0 when not found).
QScreen* FormMonitor(const QWidget* form);
int FormMonitorIndex(const QWidget* form);
// The height of a maximised window's area on the primary screen.
int FullScreenHeight();

// An editor page inside a frameless scroll area. It asks for the page's own size and least size
// while the screen has room for them; when the editor is placed (PlaceWindow) on a screen too low
// for it, the page's least height is lowered, down to `leastHeight`, the editor fits the screen and
// the page scrolls, instead of the editor's buttons falling off the screen. The page keeps its
// least width (with room for the scroll bar), so that it never scrolls across.
QScrollArea* ScrollablePage(QWidget* page, int leastHeight = 120);

// The form stops taking its parent's font and takes the dialog font (setting 4085).
void SetStyleFormFont(QWidget* form, const QFont& dialogFont);
// The push button named "btOK" becomes the default button and the one named "btCancel" closes the
// form with Escape; true when either was found.
bool SetDefaultButtons(QWidget* form);
// The height of "x" in the form's font times n / 10.
int ScaledTextHeight(const QWidget* form, int n);

int ControlBottom(const QWidget* c);
int ControlRight(const QWidget* c);
int ControlVCentre(const QWidget* c);
void SetControlBottom(QWidget* c, int y);
void SetControlRight(QWidget* c, int x);
void SetControlVCentre(QWidget* c, int y);

} // namespace vt::ui
