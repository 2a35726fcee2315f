#pragma once

// Registers the steel column: the item kind whStlCol (a TVTStanchion) and the column's answers
// to the reaction messages (its unfactored totals), so that later items take a column's load.

namespace vt
{

class ItemKindRegistry;

void RegisterColumnKinds(ItemKindRegistry& registry);

} // namespace vt
