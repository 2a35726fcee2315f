// The flange-plate splice's checks until the detailing and design checks are built: the report says
// so and the splice does not pass.

#include "splices/VTFPSplice.h"

namespace vt
{

bool TVTFPSplice::CheckDetailingOK()
{
    AddSpacedPrintLine(QStringLiteral("Design check not available in this version"));
    return false;
}

void TVTFPSplice::CheckSplice() {}

} // namespace vt
