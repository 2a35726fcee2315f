#include "shell/ProgramKinds.h"

#include "columns/ColumnKinds.h"
#include "connections/BaseConnect.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"

namespace vt
{

void RegisterProgramKinds(ItemKindRegistry& registry)
{
    RegisterBeamKinds(registry);
    RegisterConnectionKinds(registry);
    RegisterColumnKinds(registry);
}

} // namespace vt
