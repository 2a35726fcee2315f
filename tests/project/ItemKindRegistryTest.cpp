#include "FakeProject.h"

namespace vt::test
{
namespace
{

TEST(ItemKindRegistry, MakesRegisteredKindsWithTheirDefaultPrintOptions)
{
    ItemKindRegistry registry;
    int calls = 0;
    EXPECT_TRUE(registry.Register(whStlCol, [&](TItemTypes kind, int id, int winNo, TWinOps wco) {
        ++calls;
        auto item = std::make_unique<FakeItem>(kind, id, winNo, wco);
        item->defPrint = 5;
        return item;
    }));
    EXPECT_TRUE(registry.IsRegistered(whStlCol));
    auto r = registry.Create(whStlCol, 3, 160, woStanch);
    ASSERT_NE(r.item, nullptr);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.item->Id(), 3);
    EXPECT_EQ(r.item->WinNo(), 160);
    EXPECT_EQ(r.item->WinCloseOp, woStanch);
    EXPECT_EQ(r.item->PrtPrjOps, 5);
}

TEST(ItemKindRegistry, UnknownKindsCreateNothingAndSaySo)
{
    ItemKindRegistry registry;
    const auto factory = [](TItemTypes kind, int id, int winNo, TWinOps wco) {
        return std::make_unique<FakeItem>(kind, id, winNo, wco);
    };
    // Kinds the item list never creates on their own cannot be registered.
    for (TItemTypes kind : {Nul, whTimBeam, whStlTimBeam, whRCBeam, whTimPost, ScriptPage, WebHole, Conn,
                            BeamFPSplice, BeamEPSplice}) {
        EXPECT_FALSE(registry.Register(kind, factory)) << int(kind);
        auto r = registry.Create(kind, 1, 120, woUnknown);
        EXPECT_EQ(r.item, nullptr);
        EXPECT_TRUE(r.error.contains(ItemTypeName(kind))) << r.error.toStdString();
    }
    // A creatable kind nobody registered.
    auto r = registry.Create(WebCleat, 1, 120, woConn);
    EXPECT_EQ(r.item, nullptr);
    EXPECT_EQ(r.error, QStringLiteral("No item kind \"Web cleat conn\" (13) is registered"));
    EXPECT_FALSE(registry.Register(WebCleat, {}));
    // A constructor that makes nothing.
    registry.Register(WebCleat, [](TItemTypes, int, int, TWinOps) { return std::unique_ptr<TBaseItem>(); });
    r = registry.Create(WebCleat, 1, 120, woConn);
    EXPECT_EQ(r.item, nullptr);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(ItemKindRegistry, ProjectResetHooks)
{
    ItemKindRegistry registry;
    int resets = 0;
    registry.AddProjectResetHook([&] { ++resets; });
    registry.AddProjectResetHook({});
    registry.RunProjectResetHooks();
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace vt::test
