#pragma once

// The stand-alone splice kinds (EPSplice, item letter G; FPSplice, letter H) and the factory that
// makes a steel beam's splice.

namespace vt
{

class ItemKindRegistry;

void RegisterSpliceKinds(ItemKindRegistry& registry);

} // namespace vt
