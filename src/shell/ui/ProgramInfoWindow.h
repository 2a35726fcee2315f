#pragma once

// The "Program information" page: report window 22 with the lines of ProgramInfoLines for the
// running program.

#include "shell/ProgramInfo.h"

class QMainWindow;

namespace vt
{

class ChildWindows;
class TViewer;

// The running program's environment: screens, files, folders, headings, settings files, fonts.
ProgramInfoEnv CurrentProgramInfoEnv(const QMainWindow* win);

// Closes any window 22, then shows the page in a new report window 22; the window.
TViewer* ShowProgramInfo(ChildWindows& cw);

} // namespace vt
