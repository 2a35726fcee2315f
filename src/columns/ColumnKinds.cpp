#include "columns/ColumnKinds.h"

#include "columns/ColumnData.h"
#include "columns/ColumnMessages.h"
#include "columns/VTStanchion.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"

namespace vt
{

void RegisterColumnKinds(ItemKindRegistry& registry)
{
    registry.Register(whStlCol,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTStanchion>(kind, id, winNo, wco);
                      });
    SetOtherItemReaction(ColumnReaction);
    SetOtherItemFactoredReaction(ColumnFactoredReaction);
    // File New, File Close and reading a project start from the program's column defaults.
    registry.AddProjectResetHook([] { ResetDefaultColumnData(); });
}

} // namespace vt
