// The column data record and the program-wide default record.

#include "ColumnTestSupport.h"

#include "core/Config.h"

namespace vt::test
{
namespace
{

class OtherColData : public TBaseColData
{
public:
    bool GetBase() const override { return true; }
    int GetBaseB() const override { return 1; }
    int GetBaseD() const override { return 1; }
    int GetBasefck() const override { return 1; }
    int GetBaseMinB() const override { return 1; }
    int GetBaseMinD() const override { return 1; }
    float GetBaseMinT() const override { return 1; }
    int GetBaseT() const override { return 1; }
    TStlGrade GetStlGrade() const override { return TStlGrade::S355; }
    int GetStlSecIdx() const override { return 3; }
    TStlOrder GetStlSort() const override { return TStlOrder::soDepth; }
    QString GetUseWhat() const override { return QStringLiteral("P"); }
    void SetBase(bool) override {}
    void SetBaseB(int) override {}
    void SetBaseD(int) override {}
    void SetBasefck(int) override {}
    void SetBaseMinB(int) override {}
    void SetBaseMinD(int) override {}
    void SetBaseMinT(float) override {}
    void SetBaseT(int) override {}
    void SetStlGrade(TStlGrade) override {}
    void SetStlSecIdx(int) override {}
    void SetStlSort(TStlOrder) override {}
    void SetUseWhat(const QString&) override {}
    void CopyDefault() override {}
    void MakeDefault() override {}
};

class GradeHooks : public ConfigHooks
{
public:
    explicit GradeHooks(bool s355)
    {
        SetDefaultGradeS355(s355);
        SetConfigHooks(this);
    }
    ~GradeHooks() override { SetConfigHooks(nullptr); }
};

class ColumnDataTest : public ColumnFixture
{
protected:
    void TearDown() override { FreeDefaultColumnData(); }
};

TEST_F(ColumnDataTest, NewRecordHoldsTheDefaultColumnSectionAndDetailedDisplay)
{
    TColumnData d;
    EXPECT_EQ(d.GetStlSecIdx(), SectionIndexOf(QStringLiteral("152x152x30 UC")));
    EXPECT_TRUE(d.ShowDetails);
    EXPECT_EQ(d.GetStlSort(), TStlOrder::soCheck);
    EXPECT_EQ(d.GetStlGrade(), TStlGrade::S275);
    EXPECT_EQ(d.Basefcu, C1620);
    EXPECT_TRUE(d.IsSteel());
    EXPECT_FALSE(d.IsTimber());
    EXPECT_TRUE(d.DeadLive());
}

TEST_F(ColumnDataTest, AssignFromAnotherKindCopiesOnlyFlagDetailAndNotes)
{
    OtherColData other;
    other.FlagIf = 90;
    other.ShowDetails = false;
    other.Notes << QStringLiteral("note");
    TColumnData d;
    d.SetUseWhat(QStringLiteral("B"));
    d.Assign(&other);
    EXPECT_EQ(d.FlagIf, 90);
    EXPECT_FALSE(d.ShowDetails);
    EXPECT_EQ(d.Notes, QStringList{QStringLiteral("note")});
    EXPECT_EQ(d.GetUseWhat(), QStringLiteral("B"));
    EXPECT_FALSE(d.GetBase());
    d.Assign(nullptr); // ignored
    EXPECT_EQ(d.FlagIf, 90);
}

TEST_F(ColumnDataTest, MakeDefaultThenCopyDefaultCarriesEverythingButNotesIdAndFck)
{
    TColumnData src;
    src.Id = 7;
    src.FlagIf = 95;
    src.ShowDetails = false;
    src.Notes << QStringLiteral("keep me home");
    src.SetUseWhat(QStringLiteral("CS"));
    src.SetStlGrade(TStlGrade::S355);
    src.SetStlSort(TStlOrder::soDepth);
    src.SetBase(true);
    src.BaseFactor = 1.5f;
    src.Basefcu = C3037;
    src.SetBaseB(300);
    src.SetBaseD(350);
    src.SetBaseT(20);
    src.SetBaseMinB(280);
    src.SetBaseMinD(290);
    src.SetBaseMinT(17);
    src.SetStlSecIdx(12);
    src.SetBasefck(40);
    src.MakeDefault();

    TColumnData d;
    d.CopyDefault();
    EXPECT_EQ(d.FlagIf, 95);
    EXPECT_FALSE(d.ShowDetails);
    EXPECT_TRUE(d.Notes.isEmpty());
    EXPECT_EQ(d.GetUseWhat(), QStringLiteral("CS"));
    EXPECT_EQ(d.GetStlGrade(), TStlGrade::S355);
    EXPECT_EQ(d.GetStlSort(), TStlOrder::soDepth);
    EXPECT_TRUE(d.GetBase());
    EXPECT_EQ(d.BaseFactor, 1.5f);
    EXPECT_EQ(d.Basefcu, C3037);
    EXPECT_EQ(d.GetBaseB(), 300);
    EXPECT_EQ(d.GetBaseD(), 350);
    EXPECT_EQ(d.GetBaseT(), 20);
    EXPECT_EQ(d.GetBaseMinB(), 280);
    EXPECT_EQ(d.GetBaseMinD(), 290);
    EXPECT_EQ(d.GetBaseMinT(), 17.0f);
    EXPECT_EQ(d.GetStlSecIdx(), 12);
    EXPECT_EQ(d.Id, 0);
    EXPECT_EQ(d.GetBasefck(), 0);
    EXPECT_EQ(src.Notes.size(), 1); // the source keeps its notes
}

// The default record made on first use takes the program's default grade, as a reset does.
TEST_F(ColumnDataTest, DefaultRecordMadeOnFirstUseTakesTheProgramGrade)
{
    for (bool s355 : {false, true}) {
        GradeHooks hooks(s355);
        FreeDefaultColumnData();
        const TColumnData& d = DefaultColumnData();
        EXPECT_EQ(d.GetUseWhat(), QStringLiteral("BC"));
        EXPECT_EQ(d.GetStlGrade(), s355 ? TStlGrade::S355 : TStlGrade::S275);
        EXPECT_EQ(d.GetStlSort(), TStlOrder::soWeight);
        EXPECT_TRUE(d.ShowDetails);
        EXPECT_EQ(d.GetStlSecIdx(), SectionIndexOf(QStringLiteral("152x152x30 UC")));
    }
}

TEST_F(ColumnDataTest, SetDefaultColumnDataResetsTheChoicesAndKeepsTheRest)
{
    GradeHooks hooks(true);
    TColumnData& d = DefaultColumnData();
    d.SetUseWhat(QStringLiteral("P"));
    d.SetStlSort(TStlOrder::soCheck);
    d.SetStlGrade(TStlGrade::S275);
    d.ShowDetails = false;
    d.SetBaseB(400);
    hooks.SetDefaultGradeS355(false);
    SetDefaultColumnData();
    EXPECT_EQ(d.GetUseWhat(), QStringLiteral("BC"));
    EXPECT_EQ(d.GetStlSort(), TStlOrder::soWeight);
    EXPECT_EQ(d.GetStlGrade(), TStlGrade::S275);
    EXPECT_TRUE(d.ShowDetails);
    EXPECT_EQ(d.GetBaseB(), 400);
}

TEST_F(ColumnDataTest, ConcreteGradesGiveTheirCubeStrengths)
{
    const int fcu[] = {20, 25, 30, 35, 37, 40, 45, 50};
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(ConcGradeFcu(TConcGrade(g)), fcu[g]) << ConcGradeText(TConcGrade(g)).toStdString();
}

} // namespace
} // namespace vt::test
