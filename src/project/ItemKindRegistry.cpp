#include "project/ItemKindRegistry.h"

namespace vt
{

bool ItemKindRegistry::Register(TItemTypes kind, Factory factory)
{
    if (!ItemTypeIsCreatable(kind) || !factory)
        return false;
    factories_[kind] = std::move(factory);
    return true;
}

bool ItemKindRegistry::IsRegistered(TItemTypes kind) const
{
    return kind < kItemTypeCount && static_cast<bool>(factories_[kind]);
}

ItemKindRegistry::CreateResult ItemKindRegistry::Create(TItemTypes kind, int id, int winNo, TWinOps wco) const
{
    CreateResult result;
    if (!ItemTypeIsCreatable(kind)) {
        result.error = QStringLiteral("Items of kind \"%1\" (%2) are not created on their own")
                           .arg(ItemTypeName(kind))
                           .arg(static_cast<int>(kind));
        return result;
    }
    if (!IsRegistered(kind)) {
        result.error = QStringLiteral("No item kind \"%1\" (%2) is registered")
                           .arg(ItemTypeName(kind))
                           .arg(static_cast<int>(kind));
        return result;
    }
    result.item = factories_[kind](kind, id, winNo, wco);
    if (!result.item) {
        result.error = QStringLiteral("The constructor of kind \"%1\" made no item").arg(ItemTypeName(kind));
        return result;
    }
    result.item->PrtPrjOps = result.item->DefPrint();
    return result;
}

void ItemKindRegistry::AddProjectResetHook(std::function<void()> hook)
{
    if (hook)
        resetHooks_.push_back(std::move(hook));
}

void ItemKindRegistry::RunProjectResetHooks() const
{
    for (const auto& hook : resetHooks_)
        hook();
}

ItemKindRegistry& ItemKinds()
{
    static ItemKindRegistry registry;
    return registry;
}

} // namespace vt
