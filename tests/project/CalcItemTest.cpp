#include "project/CalcItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt
{
namespace
{

TEST(CalcItem, FailMessages)
{
    struct Row {
        TFailModes modes;
        const char* message;
    };
    const Row rows[] = {
        {{}, ""},
        {{fmCantDef}, "Member fails: Deflection (cantilever)"},
        {{fmBending, fmShear}, "Member fails: Bending and shear"},
        {{fmDeflection, fmShear, fmBending}, "Member fails: Bending, shear and deflection"},
        {{fmBending, fmBuckling, fmShear, fmDeflection},
         "Member fails: Bending, buckling, shear and deflection"},
        // Only the last comma becomes " and", also when a mode text holds " and" itself.
        {{fmBendShear, fmCombined},
         "Member fails: Combined bending and shear and combined compression and bending"},
        {{fmSN048limit}, "Member fails: Outside SN048b design limits"},
    };
    for (const Row& r : rows) {
        TCalcItem item(whStlBeam, 1, 120, woLoads);
        item.FailModes = r.modes;
        EXPECT_EQ(item.FailMsg(0), QString::fromLatin1(r.message));
        EXPECT_EQ(item.FailMsg(7), QString::fromLatin1(r.message)); // Op does not change it
        EXPECT_EQ(item.MemberOK(), r.modes.empty());
        EXPECT_EQ(item.MemberFails(), !r.modes.empty());
    }
}

TEST(CalcItem, FlagMessages)
{
    struct Row {
        TFailModes modes;
        int pc;
        const char* message;
    };
    const Row rows[] = {
        {{}, 90, ""},
        {{fmShear}, 90, "Shear exceeds 90% of allowable value"},
        {{fmBending, fmDeflection}, 90, "Bending and deflection exceed 90% of allowable values"},
        // The single mode "combined bending and shear" holds " and ": plural form.
        {{fmBendShear}, 95, "Combined bending and shear exceed 95% of allowable values"},
        {{fmBending, fmShear, fmDeflection},
         85,
         "Bending, shear and deflection exceed 85% of allowable values"},
    };
    for (const Row& r : rows) {
        TCalcItem item(whStlBeam, 1, 120, woLoads);
        item.FlagModes = r.modes;
        EXPECT_EQ(item.FlagMsg(r.pc), QString::fromLatin1(r.message));
    }
}

TEST(CalcItem, FlaggedMemberIsStillOK)
{
    TCalcItem item(whStlBeam, 1, 120, woLoads);
    item.AddFlagMode(fmShear);
    EXPECT_TRUE(item.MemberOK());
    EXPECT_TRUE(item.MemberFlagged());
    EXPECT_TRUE(item.FailMsg(0).isEmpty());
    item.AddFailMode(fmBending);
    item.AddFailMode(static_cast<TFailMode>(kFailModeCount)); // no mode: ignored
    EXPECT_FALSE(item.MemberOK());
    EXPECT_EQ(item.FailModes, TFailModes{fmBending});
    item.ClearFailModes();
    EXPECT_TRUE(item.FailModes.empty());
    EXPECT_TRUE(item.FlagModes.empty());
}

TEST(CalcItem, BaseBehaviour)
{
    TCalcItem item(whStlBeam, 4, 120, woLoads);
    TDurValueArray v;
    for (TLoadDur d : {duDead, duLive, duTotal, duNone, duBF})
        v.SetDurVal(d, 9.0f);
    item.FillReacts(1, v);
    EXPECT_EQ(v.GetDurVal(duDead), 0.0f);
    EXPECT_EQ(v.GetDurVal(duLive), 0.0f);
    EXPECT_EQ(v.GetDurVal(duTotal), 0.0f);
    EXPECT_EQ(v.GetDurVal(duNone), 9.0f); // left as it was
    EXPECT_TRUE(item.Calc(true));
    EXPECT_FALSE(item.Recalc(true));
    EXPECT_EQ(item.OWkgm(), 0.0);

    struct Row {
        std::function<void()> call;
        const char* text;
    };
    QStringList ts;
    const Row rows[] = {
        {[&] { item.AddQALines(ts); }, "TCalcItem.AddQALines called!"},
        {[&] { (void)item.StlGrade(); }, "TCalcItem.SteelGrade called"},
        {[&] { item.RCDesign(); }, "TCalcItem.RCDesign called"},
        {[&] { item.StlCheck(); }, "TCalcItem.StlCheck called"},
        {[&] { item.StlDesign(); }, "TCalcItem.StlDesign called"},
        {[&] { item.TimDesign(); }, "TCalcItem.TimDesign called"},
    };
    for (const Row& r : rows) {
        try {
            r.call();
            ADD_FAILURE() << "no assertion for " << r.text;
        } catch (const TItemAssertion& e) {
            EXPECT_EQ(e.text(), QString::fromLatin1(r.text));
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1String(r.text) +
                                                               QLatin1String(" (ItemCalc, line ")))
                << e.what();
        }
    }
}

} // namespace
} // namespace vt
