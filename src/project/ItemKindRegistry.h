#pragma once

// Which constructor makes an item of each kind. The calculation and page subsystems register their
// kinds at start-up through one function each, Register<Subsystem>Kinds(ItemKindRegistry&), called
// in one visible list by the program and the headless report tool; so this library links none of
// them. No self-registering static objects: a static library's linker would drop them silently.

#include "project/BaseItem.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vt
{

class ItemKindRegistry
{
public:
    // Makes an item from the kind, item number, window number and window kind.
    using Factory =
        std::function<std::unique_ptr<TBaseItem>(TItemTypes kind, int id, int winNo, TWinOps wco)>;

    struct CreateResult {
        std::unique_ptr<TBaseItem> item; // null when nothing was made
        QString error;                   // why nothing was made; empty when an item was made
    };

    // Registers (or replaces) the constructor of a kind. Only the kinds the item list creates can
    // be registered (beams, columns, text pages, connections, stand-alone splices, embedded
    // documents); any other kind is refused with false.
    bool Register(TItemTypes kind, Factory factory);
    bool IsRegistered(TItemTypes kind) const;
    // Makes an item of the kind, then sets its print options to the kind's default (DefPrint).
    // An unregistered kind makes nothing and says why.
    CreateResult Create(TItemTypes kind, int id, int winNo, TWinOps wco) const;

    // Work to do when a project is emptied (such as resetting a per-project counter of a kind).
    void AddProjectResetHook(std::function<void()> hook);
    void RunProjectResetHooks() const;

private:
    std::array<Factory, kItemTypeCount> factories_{};
    std::vector<std::function<void()>> resetHooks_;
};

// The registry of the running program (filled at start-up).
ItemKindRegistry& ItemKinds();

} // namespace vt
