#include "splices/SpliceKinds.h"

#include "project/ItemKindRegistry.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"

namespace vt
{

void RegisterSpliceKinds(ItemKindRegistry& registry)
{
    registry.Register(EPSplice,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTEPSpliceItem>(kind, id, winNo, wco);
                      });
    registry.Register(FPSplice,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTFPSpliceItem>(kind, id, winNo, wco);
                      });
    SetBeamSpliceFactory([](TSpliceType type, int winNo, int id) -> std::unique_ptr<TSpliceCalcItem> {
        if (type == sptBeamEndPlate)
            return std::make_unique<TVTEPBeamSplice>(BeamEPSplice, id, winNo, woSplice);
        if (type == sptBeamFlangePlate)
            return std::make_unique<TVTFPBeamSplice>(BeamFPSplice, id, winNo, woSplice);
        return nullptr;
    });
    RegisterSplicePageIO();
}

} // namespace vt
