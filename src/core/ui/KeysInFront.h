#pragma once

// The keyboard stays with the program's window in front. A window system without a window
// manager (a bare X server) gives the keys to no window of its own accord: the main window shown
// at start, or left in front when a dialog or message closes, would have no keys until clicked,
// so that Alt+P, F11 or a menu's Alt letter did nothing at all. The program gives them itself:
// to the main window once it is first shown, and, when a window that had the keys goes, to the
// window now in front (a modal dialog still open, the window the one that went belonged to, or
// the main window). Where a window manager has already given the keys to one of the program's
// windows nothing is done.

class QObject;
class QWidget;

namespace vt::ui
{

// The window that should have the keys once a window that had them has been hidden, with `owner`
// the window it belonged to and `main` the program's main window: the modal dialog still open,
// else `owner` when visible, else `main` when visible; null when none is left.
QWidget* WindowToTakeKeys(QWidget* owner, QWidget* main);

// One filter for the whole application, gone with `main` (the main window).
void InstallKeysInFront(QWidget* main);

} // namespace vt::ui
