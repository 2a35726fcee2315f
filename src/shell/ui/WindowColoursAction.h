#pragma once

// Configuration > Window Colours: the editors close, the window colour dialog opens; on OK the
// main window is laid out again, every report window repaints in its new ground colour and the
// settings are saved (wmSaveWindowSettings). Whatever the answer, wmTileAll is posted so the
// item windows are tiled again.

#include <functional>

namespace vt
{

class ChildWindows;

// Re-lays the main window out (one pixel narrower and back) and repaints every report window.
void RefitWindows(ChildWindows& children);

// The whole action. openHelp is what the dialog's Help button calls with its help context.
// Returns the dialog's result (QDialog::Accepted or Rejected).
int ConfigWindowColours(ChildWindows& children, const std::function<void(int helpContext)>& openHelp);

} // namespace vt
