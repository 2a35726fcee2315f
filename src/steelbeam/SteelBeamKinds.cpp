#include "steelbeam/SteelBeamKinds.h"

#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/StlBeam.h"

namespace vt
{

void RegisterSteelBeamKinds(ItemKindRegistry& registry)
{
    SetSteelCalcFactory([](TBeam& beam) {
        auto calc = std::make_unique<TStlBeam>(beam.What(), beam.Id(), beam.WinNo() + 1, woStlBeam);
        calc->SetUniqueId(beam.UniqueId());
        calc->Loads = &beam.Loads();
        SteelCalcMade made;
        made.side = &calc->Side();
        made.calc = std::move(calc);
        return made;
    });
    // A project emptied (New, Open, Close): new beams start from the program's defaults again, not
    // from the steel choices or the masonry of a beam of the project before.
    registry.AddProjectResetHook([] {
        ResetDefaultBeamSteelData();
        ResetBearingDefaults();
    });
    registry.Register(whStlBeam,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TBeam>(kind, id, winNo, wco);
                      });
}

} // namespace vt
