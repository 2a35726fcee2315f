#include "shell/ProgramKinds.h"

#include "columns/ColumnKinds.h"
#include "connections/BaseConnect.h"
#include "loads/Beam.h"
#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "project/ItemKindRegistry.h"
#include "splices/SpliceKinds.h"
#include "steelbeam/SteelBeamKinds.h"

namespace vt
{

void RegisterProgramKinds(ItemKindRegistry& registry)
{
    RegisterBeamKinds(registry);
    RegisterSteelBeamKinds(registry);
    RegisterConnectionKinds(registry);
    RegisterColumnKinds(registry);
    RegisterSpliceKinds(registry);
    RegisterPageKinds(registry);
    RegisterEmbeddedDocKinds(registry);
}

} // namespace vt
