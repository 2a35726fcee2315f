// The end-plate splice's checks until the detailing and design checks are built: the report says
// so and the splice does not pass.

#include "splices/VTEPSplice.h"

namespace vt
{

bool TVTEPSplice::CheckDetailingOK()
{
    AddSpacedPrintLine(QStringLiteral("Design check not available in this version"));
    return false;
}

void TVTEPSplice::CheckSplice() {}

} // namespace vt
