#pragma once

// The main window's steel check ("Stl Check") for the active steel beam or steel column: the
// section picker on the item's section (and, for a beam, its number of members); a changed choice
// is written into the item, which then checks that section and is recalculated with every item
// that takes loads from it.

namespace vt
{

class TBaseItem;

// True when the section or the member count changed.
bool RunSteelCheck(TBaseItem& item);
// Installs RunSteelCheck as the main window's steel check.
void RegisterSteelCheckAction();

} // namespace vt
