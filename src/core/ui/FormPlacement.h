#pragma once

// Placing forms on the monitor they belong to, and small helpers for positioning controls.

#include <QFont>
#include <QList>
#include <QRect>

#include <optional>

class QMdiSubWindow;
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
// Fits a child window of the document area to its monitor: the work area of the screen nearest
// to the child's centre, or `workArea` (global coordinates) when given.
void FitChildToMonitor(QMdiSubWindow* child, const std::optional<QRect>& workArea = std::nullopt);

// Fits a shown form to the monitor nearest to the point 2 pixels beyond its bottom-right corner.
void FitFormToMonitor(QWidget* form, const QWidget* mainWindow = nullptr);
// The screen nearest to the form's centre, and its index in the screen list (0 when not found).
QScreen* FormMonitor(const QWidget* form);
int FormMonitorIndex(const QWidget* form);
// The height of a maximised window's area on the primary screen.
int FullScreenHeight();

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
