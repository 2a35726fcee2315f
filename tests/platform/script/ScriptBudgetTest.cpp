// The script time shared by the runs of one read, recalculation or print: joined when opened
// inside another, ended by the last close, never below zero.

#include "platform/script/ScriptBudget.h"

#include <gtest/gtest.h>

namespace vt::script
{
namespace
{

TEST(SharedScriptBudget, NestedOpensJoinTheOuterBudget)
{
    EXPECT_FALSE(SharedScriptBudget::Active());
    EXPECT_EQ(SharedScriptBudget::RemainingMs(), 0);
    SharedScriptBudget::Spend(500); // none open: nothing to spend from, nothing breaks
    {
        const SharedScriptBudget read(3000);
        EXPECT_TRUE(SharedScriptBudget::Active());
        EXPECT_EQ(SharedScriptBudget::RemainingMs(), 3000);
        SharedScriptBudget::Spend(1200);
        {
            // A refresh inside the read goes on with what the read left, not a new 3 s.
            const SharedScriptBudget refresh;
            EXPECT_EQ(SharedScriptBudget::RemainingMs(), 1800);
            SharedScriptBudget::Spend(2500);
            EXPECT_EQ(SharedScriptBudget::RemainingMs(), 0);
        }
        EXPECT_TRUE(SharedScriptBudget::Active());
        EXPECT_EQ(SharedScriptBudget::RemainingMs(), 0);
        SharedScriptBudget::Spend(-5); // a clock step back gives nothing back
        EXPECT_EQ(SharedScriptBudget::RemainingMs(), 0);
    }
    EXPECT_FALSE(SharedScriptBudget::Active());

    // The next operation has a full budget; an unmatched close does not underflow.
    SharedScriptBudget::Open();
    EXPECT_EQ(SharedScriptBudget::RemainingMs(), kSharedScriptMilliseconds);
    SharedScriptBudget::Close();
    SharedScriptBudget::Close();
    EXPECT_FALSE(SharedScriptBudget::Active());
    SharedScriptBudget::Open(100);
    EXPECT_EQ(SharedScriptBudget::RemainingMs(), 100);
    SharedScriptBudget::Close();
}

} // namespace
} // namespace vt::script
