#pragma once

// The steel check of the active item (the section picker of the steel beam design), installed by
// the steel beam windows and run by the main window's Steel Check action.

#include <functional>

namespace vt
{

class TBaseItem;

// True when the item's section or member count changed.
using SteelCheckRunner = std::function<bool(TBaseItem& item)>;
// Installs the runner (an empty one removes it).
void SetSteelCheckRunner(SteelCheckRunner runner);
// The runner installed; empty without one (the action then says that it is not built).
const SteelCheckRunner& InstalledSteelCheckRunner();

} // namespace vt
