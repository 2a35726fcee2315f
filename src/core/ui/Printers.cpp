#include "core/ui/Printers.h"

#include "core/FileOps.h"

#include <QPrinterInfo>

namespace vt::ui
{

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString DefaultPrinterName()
{
    if (!PrinterInstalled())
        return {};
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        return QStringLiteral("No default printer selected");
    return PrinterDisplayName(name);
}

} // namespace vt::ui
