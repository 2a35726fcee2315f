#pragma once

// The stand-alone splice kinds (EPSplice, item letter G; FPSplice, letter H) and the factory that
// makes a steel beam's splice, and the beam editor's access to that splice.

namespace vt
{

class ItemKindRegistry;

void RegisterSpliceKinds(ItemKindRegistry& registry);
// The beam editor's access to a steel beam's splice record (done by RegisterSpliceKinds).
void RegisterSplicePageIO();

} // namespace vt
