/*
 * Checks the bearing record of a beam's two ends and the default record shared by the whole
 * program, from which new bearings start. The tests read the starting values, copy records
 * directly or through their owning object, and ask about each end by number. One test publishes a
 * record as the default, builds a second object to see what it inherits, then frees the default.
 * Since that default outlives a single test, the fixture resets it around each one.
 */
#include "steelbeam/BearingData.h"
#include "steelbeam/Bearings.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

class BearingDataTest : public ::testing::Test
{
protected:
    // Without a reset on both sides, masonry published by one test, such as 1.2, would replace the
    // 0.7 another expects.
    void SetUp() override { ResetBearingDefaults(); }
    void TearDown() override { ResetBearingDefaults(); }
};

TEST_F(BearingDataTest, DefaultRecord)
{
    const TBearingData& d = DefaultBearingData();
    EXPECT_TRUE(d.IsStlBeam());
    EXPECT_EQ(d.MasonryStress[0], 0.7f);
    EXPECT_EQ(d.MasonryStress[1], 0.7f);
    EXPECT_EQ(d.BearWid[0], 100);
    EXPECT_EQ(d.BearWid[1], 100);
    EXPECT_EQ(d.BearLen[0], 0);
    EXPECT_EQ(d.BTyp[1], kBearNone);
    // An unset list is a different state from an empty one, and CopyFrom depends on which of the
    // two the source holds.
    EXPECT_FALSE(d.Details[0].has_value());
    EXPECT_FALSE(d.Details[1].has_value());
}

TEST_F(BearingDataTest, CopyFromCopiesDetailLinesNeverShares)
{
    // From the default (no lists): the fresh record gets two empty lists.
    TBearingData fresh;
    fresh.CopyFrom(DefaultBearingData());
    ASSERT_TRUE(fresh.Details[0].has_value());
    ASSERT_TRUE(fresh.Details[1].has_value());
    EXPECT_TRUE(fresh.Details[0]->isEmpty());

    TBearingData src;
    src.BTyp = {kBearPadstone, kBearPlate};
    src.BearLen = {440, 350};
    src.MasRef = {QStringLiteral("20000_7.00_000"), QString()};
    src.Factor = 1.5f;
    src.MinLen = 165;
    src.Secs = 2;
    src.SecWid = 3.5f;
    src.DetailLines(1) << QStringLiteral("Padstone on 2 courses of engineering bricks");

    TBearingData dst;
    // Filling R2 beforehand lets the test tell a skipped end from one overwritten with an empty
    // list.
    dst.DetailLines(2) << QStringLiteral("kept");
    dst.CopyFrom(src);
    EXPECT_EQ(dst.BTyp[0], kBearPadstone);
    EXPECT_EQ(dst.BearLen[1], 350);
    EXPECT_EQ(dst.MasRef[0], QStringLiteral("20000_7.00_000"));
    EXPECT_EQ(dst.Factor, 1.5f);
    EXPECT_EQ(dst.MinLen, 165);
    EXPECT_EQ(dst.Secs, 2);
    EXPECT_EQ(dst.SecWid, 3.5f);
    EXPECT_EQ(dst.DetailLinesOrEmpty(1),
              QStringList{QStringLiteral("Padstone on 2 courses of engineering bricks")});
    // The source had no list for R2: the copy keeps its own lines.
    EXPECT_EQ(dst.DetailLinesOrEmpty(2), QStringList{QStringLiteral("kept")});
    // A change to the copy leaves the source alone.
    dst.DetailLines(1) << QStringLiteral("more");
    EXPECT_EQ(src.DetailLinesOrEmpty(1).size(), 1);
}

TEST_F(BearingDataTest, EndsAreLookedAtSeparately)
{
    TBearingData d;
    d.BTyp = {kBearPadstone, kBearPlate};
    // Ends are numbered from 1 but the arrays from 0, so end 1 is BTyp[0], the padstone.
    EXPECT_TRUE(d.IsPadstone(1));
    EXPECT_TRUE(d.IsBearPlate(2));
    EXPECT_FALSE(d.IsPadstone(2));
    EXPECT_FALSE(d.IsBearPlate(1));
    // A number beyond the two ends answers false.
    EXPECT_FALSE(d.IsPadstone(3));
}

TEST_F(BearingDataTest, MakeDefaultCarriesOnlyTheMasonryToTheNextBeam)
{
    TBearings a(btSteel, 3);
    a.Data.MasonryStress = {1.2f, 1.4f};
    a.Data.MasRef = {QStringLiteral("12101_10.4_140"), QStringLiteral("20000_7.00_000")};
    a.Data.Factor = 1.45f;
    a.Data.BTyp = {kBearPadstone, kBearPlate};
    a.Data.BearWid = {215, 215};
    a.Data.BearHt = {150, 15};
    a.Data.DetailLines(1) << QStringLiteral("note");
    // This must come before b is constructed, because a new steel record takes its masonry from
    // the default at that moment.
    a.Data.MakeDefault();

    TBearings b(btSteel, 4);
    EXPECT_EQ(b.Data.MasonryStress[0], 1.2f);
    EXPECT_EQ(b.Data.MasonryStress[1], 1.4f);
    EXPECT_EQ(b.Data.MasRef[0], QStringLiteral("12101_10.4_140"));
    EXPECT_EQ(b.Data.Factor, 1.45f);
    EXPECT_EQ(b.Data.BTyp[0], kBearNone);
    EXPECT_EQ(b.Data.BTyp[1], kBearNone);
    EXPECT_EQ(b.Data.BearWid[0], 100);
    EXPECT_EQ(b.Data.BearLen[0], 0);
    EXPECT_EQ(b.Data.BearHt[1], 0);
    EXPECT_TRUE(b.Data.DetailLinesOrEmpty(1).isEmpty());
    EXPECT_EQ(b.Id(), 4);

    // A timber beam's record changes nothing.
    TBearingData timber;
    timber.BeamType = btTimber;
    timber.MasonryStress = {9.0f, 9.0f};
    timber.MakeDefault();
    // Still 1.2 from the steel record published above, not the timber record's 9.0.
    EXPECT_EQ(DefaultBearingData().MasonryStress[0], 1.2f);

    FreeBearingDefaults();
    EXPECT_TRUE(DefaultBearingData().MasRef[0].isEmpty());
    EXPECT_FALSE(DefaultBearingData().Details[0].has_value());
}

TEST_F(BearingDataTest, AssignCopiesTheRecordOnly)
{
    TBearings a(btSteel, 3);
    a.Data.BTyp = {kBearUser, kBearNone};
    a.Data.DetailLines(1) << QStringLiteral("Bearing on steel column cap plate");
    a.PrintLines << QStringLiteral("a line");
    TBearings b(btSteel, 9);
    b.Assign(a);
    EXPECT_EQ(b.Data.BTyp[0], kBearUser);
    EXPECT_EQ(b.Data.DetailLinesOrEmpty(1), a.Data.DetailLinesOrEmpty(1));
    // Print lines and the id belong to the TBearings object, not its Data, so b keeps its own
    // empty list and id 9.
    EXPECT_TRUE(b.PrintLines.isEmpty());
    EXPECT_EQ(b.Id(), 9);
}

} // namespace
} // namespace vt
