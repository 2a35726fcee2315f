// The main window's data handlers answer the beam messages: a link registered through
// RegisterDataHandlers reaches a beam's load list, and every other item gets the "none" answers.

#include "../loads/BeamTestSupport.h"
#include "MsgTestFixture.h"

#include "loads/BeamData.h"

#include <bit>
#include <cstdint>

using namespace vt;
using namespace vt::test;

namespace
{

class BeamMessagesWiring : public MsgFixture
{
protected:
    void SetUp() override
    {
        MsgFixture::SetUp();
        registry.Register(whLdOnlyBeam,
                          [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<TestBeam>(k, id, wn, w);
                          });
    }

    // A simply supported beam, span 6 m: 2 kN/m dead and 1 kN/m live over the span.
    TestBeam* makeBeam()
    {
        auto* b = dynamic_cast<TestBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr);
        if (b) {
            b->Loads().SetSpan(6.0);
            b->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
            b->Loads().AddLoad(Rec('U', duLive, "Snow", "1"));
        }
        return b;
    }

    static std::uint32_t Bits(MsgResult r) { return static_cast<std::uint32_t>(r); }
};

TEST_F(BeamMessagesWiring, RegisteredLinkAnswersForABeam)
{
    TestBeam* beam = makeBeam();
    ASSERT_NE(beam, nullptr);
    const int n = beam->Id();

    // Hand calculation: R1 = R2 = w L / 2. Dead 2 x 6 / 2 = 6 kN, live 1 x 6 / 2 = 3 kN;
    // factored (BS 5950-1 Table 2: 1.4 dead, 1.6 imposed) 1.4 x 6 + 1.6 x 3 = 13.2 kN.
    EXPECT_NEAR(SendToMainFloat(Msg::wmGetItemR1Total, n), 13.2f, 1e-4);
    EXPECT_NEAR(SendToMainFloat(Msg::wmGetItemR2Dead, n), 6.0f, 1e-5);
    EXPECT_NEAR(SendToMainFloat(Msg::wmGetItemR1Live, n), 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(SendToMainFloat(Msg::wmGetBeamSpan, n), 6.0f);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamLoadCount, n), 2);
    // The load-list lookup of the loads goes through the same link.
    EXPECT_EQ(GetBeamLoadListById(n), &beam->Loads());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BeamMessagesWiring, OtherItemsGetTheMissingValue)
{
    TestBeam* beam = makeBeam();
    ASSERT_NE(beam, nullptr);
    MsgFakeItem* splice = make(EPSplice, QStringLiteral("splice"));
    MsgFakeItem* page = make(UTP, QStringLiteral("page"));
    ASSERT_NE(splice, nullptr);
    ASSERT_NE(page, nullptr);

    struct Case {
        const char* what;
        MsgParam item;
    } const cases[] = {
        {"text page", page->Id()},
        {"splice item", splice->Id()},
        {"no such item", 99},
        {"negative number", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(SendToMain(Msg::wmGetItemR1Total, c.item)), 0xFFC00000u) << c.what;
        EXPECT_EQ(Bits(SendToMain(Msg::wmGetItemR2Dead, c.item)), 0xFFC00000u) << c.what;
        EXPECT_EQ(SendToMain(Msg::wmGetBeamLHCantLen, c.item), -1) << c.what;
        EXPECT_EQ(SendToMain(Msg::wmGetBeamLoadList, c.item), 0) << c.what;
    }
    // The beam itself is still answered, so the handlers were not simply missing.
    EXPECT_EQ(std::bit_cast<float>(Bits(SendToMain(Msg::wmGetBeamSpan, beam->Id()))), 6.0f);
}

} // namespace
