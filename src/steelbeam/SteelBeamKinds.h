#pragma once

// Registers the steel beam: the item kind whStlBeam (a TBeam) and the maker of the steel
// calculation (TStlBeam) that a beam of a steel kind creates on first use, so that the beam's own
// code never depends on the steel beam code.

namespace vt
{

class ItemKindRegistry;

void RegisterSteelBeamKinds(ItemKindRegistry& registry);

} // namespace vt
