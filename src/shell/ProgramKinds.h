#pragma once
// The item kinds of the program in one visible list: the program, the report tool and the
// start-up tests register the same kinds through it.

namespace vt
{

class ItemKindRegistry;

// Every item kind the program can create and read, one subsystem per line.
void RegisterProgramKinds(ItemKindRegistry& registry);

} // namespace vt
