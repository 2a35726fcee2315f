#pragma once

// The project manager pane as the main window's actions and window handlers reach it.

#include "shell/ui/WindowHandlers.h"

#include <memory>

namespace vt {

std::unique_ptr<ProjectManagerView> MakeProjectManagerView();

} // namespace vt
