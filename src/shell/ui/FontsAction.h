#pragma once

// Configuration > Fonts: the fonts dialog run from the main window, and what the main window does
// with the fonts it stores.

#include <functional>

class QMainWindow;
class QToolBar;

namespace vt
{

class ChildWindows;

// Closes the editors, stores the toolbar's font (4094), shows the fonts dialog and on OK gives the
// main window the dialog font (4085) and the toolbar its font, has the project manager read its
// fonts, re-fits the windows (the main window one pixel narrower and back, every report repainted),
// saves the settings (wmSaveWindowSettings), has the project manager read its fonts again once
// pending messages have run and asks for the end-of-move re-fit. openHelp serves the dialog's Help
// button. Errors are shown titled "Change fonts error".
void RunConfigFonts(QMainWindow* win, QToolBar* toolbar, ChildWindows& children,
                    const std::function<void(int helpContext)>& openHelp);

} // namespace vt
