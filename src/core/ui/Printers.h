#pragma once

// The installed printers (CUPS through Qt's printer information).

#include <QString>

namespace vt::ui
{

// True when at least one printer is installed.
bool PrinterInstalled();
// Empty without printers; "No default printer selected" when none is chosen; else the default
// printer's name as the program shows it (PrinterDisplayName).
QString DefaultPrinterName();

} // namespace vt::ui
