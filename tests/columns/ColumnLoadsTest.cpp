// Column loads: values, moments, totals, the moment share, effective lengths, sorting,
// references to other items and the load table.

#include "ColumnTestSupport.h"

#include "core/Evaluator.h"
#include "loads/ReactionSource.h"

#include <cmath>
#include <vector>

namespace vt::test
{
namespace
{

TBaseColLoad* add(TColLoadList& list, char at, TLoadDur dur, const char* load, const char* offset = "")
{
    TBaseColLoad* l = list.AddLoad();
    l->SetActsAt(QLatin1Char(at));
    l->SetDur(dur);
    l->SetLoadXP(QString::fromLatin1(load));
    l->SetOffsetXP(QString::fromLatin1(offset));
    return l;
}

class FakeReactions : public ReactionSource
{
public:
    FakeReactions() { SetReactions(this); }
    ~FakeReactions() override { SetReactions(nullptr); }
    double reaction(int item, int reactionNo, ReactionKind kind) override
    {
        if (item != 3)
            return std::nan("");
        const double total = reactionNo == 1 ? 100.0 : 80.0;
        return kind == ReactionKind::Dead ? total * 0.6 : kind == ReactionKind::Live ? total * 0.4 : total;
    }
};

TEST(ColumnLoadsTest, FactorsAndPositions)
{
    TColLoadList list;
    list.OffDim3 = 100;
    TBaseColLoad* live = add(list, 'A', duLive, "10", "75");
    TBaseColLoad* dead = add(list, 'A', duDead, "10");
    TBaseColLoad* minor = add(list, '3', duDead, "10", "50");
    EXPECT_FLOAT_EQ(live->GetLoadkN(eqFactored), 16.0f); // 1.6 x live
    EXPECT_FLOAT_EQ(dead->GetLoadkN(eqFactored), 14.0f); // 1.4 x dead
    // An axial load has no offset and no moment, whatever was typed.
    EXPECT_EQ(live->Offset(), 0.0f);
    EXPECT_TRUE(live->OffsetXP().isEmpty());
    EXPECT_EQ(live->GetMomMaj(eqFactored), 0.0f);
    // 50 mm entered, taken at 100 mm (BS 5950-1 4.7.6): 10 kN x (100 + 100) mm = 2.0 kNm,
    // factored 2.8 kNm.
    EXPECT_NEAR(minor->GetMomMin(eqNoFactor), 2.0f, 1e-5f);
    EXPECT_NEAR(minor->GetMomMin(eqFactored), 2.8f, 1e-5f);
    EXPECT_EQ(minor->GetMomMaj(eqFactored), 0.0f);
    EXPECT_NEAR(list.GetTotLoad(eqFactored), 44.0f, 1e-4f);
    EXPECT_NEAR(list.GetTotDead(eqNoFactor), 20.0f, 1e-4f);
    EXPECT_NEAR(list.GetTotLive(eqNoFactor), 10.0f, 1e-4f);
    EXPECT_TRUE(list.ReactLoads());
}

TEST(ColumnLoadsTest, OppositeFacesCancel)
{
    TColLoadList list;
    list.OffDim12 = 80;
    add(list, '1', duDead, "20", "100");
    add(list, '2', duDead, "20", "100");
    EXPECT_EQ(list.GetTotMomentMaj(eqFactored), 0.0f);
    EXPECT_TRUE(list.ReactLoads());
    list.MarkAllChanged();
    EXPECT_TRUE(list.Reacts);
}

TEST(ColumnLoadsTest, InactivePositionClearsTheLoad)
{
    TColLoadList list;
    TBaseColLoad* l = add(list, 'Q', duDead, "20");
    EXPECT_EQ(l->GetLoadkN(eqNoFactor), 0.0f);
    EXPECT_EQ(l->ActsAt(), QLatin1Char('-'));
    EXPECT_TRUE(l->LoadXP().isEmpty());
    TBaseColLoad* lower = add(list, 'a', duDead, "20");
    EXPECT_FLOAT_EQ(lower->GetLoadkN(eqNoFactor), 20.0f);
    EXPECT_EQ(lower->ActsAt(), QLatin1Char('A'));
}

// BS 5950-1 4.7.7: lengths above and below within 1.5:1 share the moment equally.
TEST(ColumnLoadsTest, MomentShare)
{
    TColLoadList list;
    list.SetLengthm(4.0f);
    list.ExtendsAbove = true;
    list.LenAbove = 3.0f;
    EXPECT_EQ(list.MomProp(), 0.5f); // 3/7 = 0.43 lies within 0.4..0.6
    EXPECT_TRUE(
        list.MomPropLine().startsWith(QStringLiteral("Ratio of column lengths above/below <= 1.5:1")));
    list.MarkAllChanged();
    list.LenAbove = 1.0f;
    EXPECT_NEAR(list.MomProp(), 0.2f, 1e-6f);
    EXPECT_EQ(list.MomPropLine(),
              QStringLiteral("This section carries 1.00/(4.00+1.00)  = 0.2 of applied moment  <r>[§4.7.7]"));
    list.MarkAllChanged();
    list.LenAbove = 0.0f;
    EXPECT_EQ(list.MomProp(), 1.0f);
    EXPECT_FALSE(list.ExtendsAbove);
}

TEST(ColumnLoadsTest, UserMomentWithTheDesignLoad)
{
    TColLoadList list;
    add(list, 'A', duDead, "100");
    add(list, 'A', duLive, "37.5"); // 140 + 60 = 200 kN factored
    list.SetAddMxxXP(QStringLiteral("W*0.05"));
    list.SetAddMyyXP(QStringLiteral("0.02W"));
    EXPECT_NEAR(list.AddMomentMaj(), 10.0f, 1e-4f);
    EXPECT_NEAR(list.AddMomentMin(), 4.0f, 1e-4f);
    EXPECT_NEAR(list.DesTotMomentMaj(), 10.0f, 1e-4f);
    EXPECT_EQ(list.AddMxxXP(), QStringLiteral("W*0.05")); // the text keeps its "W"
}

// A design load of 1000 kN or more is written into the expression without a thousands
// separator: 1400 + 1600 = 3000 kN, W*0.01 = 30 kNm.
TEST(ColumnLoadsTest, UserMomentWithALargeDesignLoad)
{
    TColLoadList list;
    add(list, 'A', duDead, "1000");
    add(list, 'A', duLive, "1000");
    list.SetAddMxxXP(QStringLiteral("W*0.01"));
    EXPECT_NEAR(list.AddMomentMaj(), 30.0f, 1e-3f);
    EXPECT_TRUE(list.InputError.field.isEmpty());
}

struct EffLenWriteRow {
    const char* typed;
    const char* stored;
};

TEST(ColumnLoadsTest, EffectiveLengthTextsAsStored)
{
    const EffLenWriteRow rows[] = {
        {"3", "3.0 m"}, {"2.5", "2.5 m"}, {"0", "0"}, {"0.85l", "0.85L"}, {"L/2", "L/2"}};
    for (const auto& r : rows) {
        TColLoadList list;
        list.SetEffLenXPMajor(QString::fromLatin1(r.typed));
        EXPECT_EQ(list.EffLenXPMajor(), QString::fromLatin1(r.stored)) << r.typed;
    }
}

struct EffLenRow {
    const char* text;
    float metres;
};

// One normaliser for every effective-length text: "L" standing alone is the column length,
// a plain number is metres with or without the unit the writer appends. Column 4.2 m.
TEST(ColumnLoadsTest, EffectiveLengthsInMetresAndMillimetres)
{
    const EffLenRow rows[] = {{"L", 4.2f},       {"1.0L", 4.2f}, {"L/2", 2.1f}, {"0.85L", 3.57f},
                              {"3.0 m", 3.0f},   {"3", 3.0f},    {"2.5", 2.5f}, {"0.7 L", 2.94f},
                              {"(L+1)/2", 2.6f}, {"2l", 8.4f}};
    for (const auto& r : rows) {
        TColLoadList list;
        list.SetLengthm(4.2f);
        list.SetEffLenXPMajor(QString::fromLatin1(r.text));
        list.SetEffLenXPMinor(QString::fromLatin1(r.text));
        EXPECT_NEAR(list.EffLenMajorm(), r.metres, 1e-4f) << r.text;
        EXPECT_NEAR(list.EffLenMinormm(), r.metres * 1000.0f, 0.1f) << r.text;
        EXPECT_TRUE(list.InputError.field.isEmpty()) << r.text;
    }
}

TEST(ColumnLoadsTest, SymbolInsideAWordIsNotTheLength)
{
    EXPECT_EQ(SubstituteSymbol(QStringLiteral("0.85L"), QLatin1Char('L'), QStringLiteral("4.200")),
              QStringLiteral("0.85*(4.200)"));
    EXPECT_EQ(SubstituteSymbol(QStringLiteral("Len"), QLatin1Char('L'), QStringLiteral("4.200")),
              QStringLiteral("Len"));
    EXPECT_EQ(SubstituteSymbol(QStringLiteral("3.0 m"), QLatin1Char('L'), QStringLiteral("4.200")),
              QStringLiteral("3.0"));
}

TEST(ColumnLoadsTest, SortingRemovesEmptyLoadsAndOrdersPositions)
{
    TColLoadList list;
    add(list, '2', duDead, "5");
    add(list, 'A', duDead, "6");
    add(list, '1', duDead, "0");    // removed
    add(list, '1', duDead, "0.00"); // kept
    add(list, '-', duDead, "9");    // removed
    add(list, '1', duLive, "7");
    list.SortLoads();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.At(0)->ActsAt(), QLatin1Char('A'));
    EXPECT_EQ(list.At(1)->LoadXP(), QStringLiteral("0.00"));
    EXPECT_EQ(list.At(2)->LoadXP(), QStringLiteral("7")); // equal keys keep their order
    EXPECT_EQ(list.At(3)->ActsAt(), QLatin1Char('2'));
}

TEST(ColumnLoadsTest, GetLoadBeyondTheEndAppendsEmptyLoads)
{
    TColLoadList list;
    TBaseColLoad* l = list.GetLoad(2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(l->ActsAt(), QLatin1Char('-'));
    EXPECT_EQ(l->LoadXP(), QStringLiteral("0.00"));
}

TEST(ColumnLoadsTest, ReferencesToOtherItems)
{
    TColLoadList list;
    list.OwnerId = 20;
    add(list, 'A', duDead, "#12R1D");
    add(list, 'A', duDead, "#120R2");
    EXPECT_TRUE(list.UsesId(12));
    EXPECT_TRUE(list.UsesId(120));
    EXPECT_FALSE(list.UsesId(1));
    EXPECT_FALSE(list.UsesId(2));
    add(list, 'A', duDead, "#12R2");
    EXPECT_TRUE(list.Renumber(12, 11));
    EXPECT_EQ(list.At(0)->LoadXP(), QStringLiteral("#11R1D"));
    EXPECT_EQ(list.At(1)->LoadXP(), QStringLiteral("#120R2"));
    EXPECT_EQ(list.At(2)->LoadXP(), QStringLiteral("#11R2"));
    EXPECT_FALSE(list.Renumber(5, 5));
    EXPECT_TRUE(list.Renumber(20, 21));
    EXPECT_EQ(list.OwnerId, 21);
}

TEST(ColumnLoadsTest, BroughtForwardLoadsAndTheUnavailablePlaceholder)
{
    FakeReactions reactions;
    TColLoadList list;
    list.OwnerId = 9;
    QStringList notices;
    list.Notify = [&](const QString& title, const QString& text, const QString& footer) {
        notices << title + QLatin1Char('|') + text + QLatin1Char('|') + footer;
    };
    TBaseColLoad* dead = add(list, 'A', duDead, "#3R1D");
    TBaseColLoad* waiting = add(list, 'A', duLive, "#4R1");
    TBaseColLoad* bad = add(list, 'A', duLive, "#4X1");
    EXPECT_FLOAT_EQ(dead->GetLoadkN(eqNoFactor), 60.0f);
    // Item 4 gives no reaction now: the text stays, the load is the placeholder and says why.
    EXPECT_FLOAT_EQ(waiting->GetLoadkN(eqNoFactor), 0.0001f);
    EXPECT_EQ(waiting->LoadXP(), QStringLiteral("#4R1"));
    EXPECT_FALSE(waiting->IsUnresolvedRef());
    EXPECT_EQ(waiting->Unavailable, QStringLiteral("reaction #4R1 not available: item 4 is not designed"));
    // A text that is no reference keeps its text (never marked, never saved otherwise), fails the
    // column with the reason and is told with it.
    EXPECT_FLOAT_EQ(bad->GetLoadkN(eqNoFactor), 0.0001f);
    EXPECT_EQ(bad->LoadXP(), QStringLiteral("#4X1"));
    EXPECT_FALSE(bad->IsUnresolvedRef());
    EXPECT_TRUE(bad->Unavailable.startsWith(QStringLiteral("reaction #4X1 not available: ")))
        << qPrintable(bad->Unavailable);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("B/F load data error|Invalid load expression #4X1: ")))
        << qPrintable(notices[0]);
    EXPECT_TRUE(notices[0].endsWith(QStringLiteral("|Item 9")));
    // Looked up again at the next evaluation (the program tells it once per recalculation); the
    // waiting one tells nothing.
    list.MarkAllChanged();
    EXPECT_FLOAT_EQ(bad->GetLoadkN(eqNoFactor), 0.0001f);
    EXPECT_FLOAT_EQ(waiting->GetLoadkN(eqNoFactor), 0.0001f);
    EXPECT_EQ(notices.size(), 2);

    TDurValueArray v;
    list.FillReacts(1, v);
    EXPECT_NEAR(v.GetDurVal(duDead), 60.0f, 1e-4f);
    EXPECT_NEAR(v.GetDurVal(duLive), 0.0002f, 1e-7f);
}

// Widths 3,3,6,6,7,7... grown by the cells, W4 + 2, the gap (90 - 69)/10 = 2 added from W2 on.
TEST(ColumnLoadsTest, LoadTableOfOneAxialLoad)
{
    TColLoadList list;
    add(list, 'A', duDead, "100");
    QStringList lines;
    list.AddLoadLines(lines);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("!1002,1006,10,-26,-37,-46,-55,-64,-73,-82,-91,-96"));
    EXPECT_EQ(lines[1], QStringLiteral("<½>"));
    EXPECT_EQ(lines[2], QStringLiteral("<!>Pos<!>Dur<!>Load<!>kN  <!>Fact"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("<!>A<!>D<!><!>100<!>140<!><!><!><!><!><!><!>"));
    EXPECT_EQ(lines[5], QStringLiteral("!10,-26,-37,-46,-55,-64,-73,-82,-91,-96"));
    EXPECT_EQ(lines[7], QStringLiteral("<e><!>Total load  <!><e><O>100<o><!><e><O>140<o><!><!>"));
    EXPECT_EQ(lines[8], QStringLiteral("<!>Dead:<!>100<!>140"));
    EXPECT_EQ(lines[9], QStringLiteral("<!>Live:<!>0<!>0"));
}

// Hand layout: W7 at least len("W*0.05 = ") + 5 = 14, W6 >= 6, W9 >= 8, W4 + 2; sum 77, gap
// (90 - 77)/10 = 1.3 -> 1; a face load adds 20 to the last stop. W = 414 kN: Mxx = 20.70 kNm.
TEST(ColumnLoadsTest, LoadTableWithAFaceLoadAndAUserMoment)
{
    TColLoadList list;
    list.OffDim12 = 100;
    add(list, 'A', duDead, "250");
    add(list, '1', duLive, "40", "100");
    list.SetAddMxxXP(QStringLiteral("W*0.05"));
    QStringList lines;
    list.AddLoadLines(lines);
    const QStringList want{
        QStringLiteral("!1002,1006,10,-24,-34,-42,-50,-65,-73,-82,-90,-110"),
        QStringLiteral("<½>"),
        QStringLiteral("<!>Pos<!>Dur<!>Load<!>kN <!>Fact<!><!>Offset<!><\\>xx</>M<!><!><\\>yy</>M"),
        QString(),
        QStringLiteral("<!>A<!>D<!><!>250<!>350<!><!><!><!><!><!><!>"),
        QStringLiteral("<!>1<!>L<!><!>40<!>64<!><!>100<!>12.80<!><!>0.00<!><!>"),
        QStringLiteral("!10,-24,-34,-42,-50,-65,-73,-82,-90,-110"),
        QString(),
        QStringLiteral(
            "<e><!>Total load  <!><e><O>290<o><!><e><O>414<o><!><!><!><O>12.80<o><!><!><O>0.00<o>"),
        QString(),
        QStringLiteral(
            "<!><!><!><!><!>Additional user-entered moments (factored) : <!>W*0.05 = 20.70<!><!>0.00"),
        QStringLiteral("<!><!><!><!><!><!><e><O>33.50<o><!><!><O>0.00<o>"),
        QStringLiteral("<!>Dead:<!>250<!>350"),
        QStringLiteral("<!>Live:<!>40<!>64"),
        QString(),
        QString(),
        QStringLiteral("<n><c>Load offsets are measured in mm. from faces of member; moments in kNm"),
    };
    EXPECT_EQ(lines, want) << lines.join(QLatin1Char(10)).toStdString();
}

TEST(ColumnLoadsTest, NoLoadsEntered)
{
    TColLoadList list;
    QStringList lines;
    list.AddLoadLines(lines);
    EXPECT_EQ(lines, (QStringList{QString(), QStringLiteral("<e>No loads entered")}));
}

struct FaceOffsetRow {
    char at;
    const char* offset;
    float factoredMoment; // kNm, about the axis of the face
    bool raised;          // the note "offset taken as 100 mm" is written
    const char* source;
};

// BS 5950-1 4.7.6: in simple construction a beam reaction acts at least 100 mm from the face of
// the column. Hand calculation, 20 kN dead (28 kN factored) on a section with D/2 = 101.6 mm
// (flange faces 1, 2) and t/2 = 3.6 mm (web faces 3, 4), as 203x203x46 UC: M = 28 x e/1000 with
// e = D/2 + max(offset, 100) or t/2 + max(offset, 100), the sign of faces 2 and 4 negative.
TEST(ColumnLoadsTest, FaceLoadsActAtLeast100mmFromTheFace)
{
    const FaceOffsetRow rows[] = {
        {'1', "50", 28.0f * 201.6f / 1000.0f, true, "4.7.6: e = 101.6 + 100 = 201.6 mm, not 151.6"},
        {'2', "0", -28.0f * 201.6f / 1000.0f, true, "4.7.6: e = -(101.6 + 100) mm"},
        {'3', "99", 28.0f * 103.6f / 1000.0f, true, "4.7.6: e = 3.6 + 100 = 103.6 mm"},
        {'4', "-20", -28.0f * 103.6f / 1000.0f, true, "4.7.6: an offset behind the face is 100 mm too"},
        {'1', "100", 28.0f * 201.6f / 1000.0f, false, "offset 100 as entered"},
        {'3', "150", 28.0f * 153.6f / 1000.0f, false, "offset 150 as entered: e = 3.6 + 150"},
        {'A', "50", 0.0f, false, "axial load: no offset, no moment"},
    };
    for (const auto& r : rows) {
        TColLoadList list;
        list.OffDim12 = 101.6f;
        list.OffDim3 = 3.6f;
        list.OffDim4 = 3.6f;
        add(list, 'A', duDead, "50");
        TBaseColLoad* l = add(list, r.at, duDead, "20", r.offset);
        const bool major = r.at == '1' || r.at == '2';
        EXPECT_NEAR(major ? list.GetTotMomentMaj(eqFactored) : list.GetTotMomentMin(eqFactored),
                    r.factoredMoment, 1e-4f)
            << r.source;
        EXPECT_EQ(major ? list.GetTotMomentMin(eqFactored) : list.GetTotMomentMaj(eqFactored), 0.0f)
            << r.source;
        // The offset entered is kept as it was typed.
        if (r.at != 'A') {
            EXPECT_EQ(l->OffsetXP(), QString::fromLatin1(r.offset)) << r.source;
        }
        QStringList lines;
        list.AddLoadLines(lines);
        const QString note = QStringLiteral("<n>N.B. Load 2 is entered ") + QString::fromLatin1(r.offset) +
                             QStringLiteral(" mm from the face: offset taken as 100 mm <r>[§4.7.6]");
        EXPECT_EQ(lines.contains(note), r.raised) << r.source << "\n"
                                                  << lines.join(QLatin1Char(10)).toStdString();
        // The table shows the offset as entered (the face load's seventh cell).
        if (r.at != 'A') {
            const QStringList row =
                lines.filter(QStringLiteral("<!>") + QLatin1Char(r.at) + QStringLiteral("<!>D<!>"));
            ASSERT_EQ(row.size(), 1) << r.source;
            EXPECT_EQ(row[0].split(QStringLiteral("<!>")).value(7), QString::fromLatin1(r.offset))
                << r.source;
        }
        EXPECT_FALSE(lines.join(QLatin1Char(10)).contains(QStringLiteral("beam reactions act at least")))
            << r.source;
    }
}

// BS 5950-1:2000 2.4.1, Table 2: a load on the face that relieves the net moment counts in it at its
// least factor (dead load that counteracts 1.0, imposed load 0), while the axial load keeps 1.4 and
// 1.6. 254x254x73 UC (D = 254.1 mm, t = 8.6 mm), loads 100 mm from their faces: lever arms
// 100 + 254.1/2 = 227.05 mm about x-x and 100 + 8.6/2 = 104.3 mm about y-y. Hand calculations.
struct NetMomentCase {
    const char* source;
    std::vector<LoadInput> loads;
    double mx, my, fc;
    const char* note; // the line under the table for the load taken at its least factor
};

class ColumnNetMomentTest : public ColumnFixture
{
};

TEST_F(ColumnNetMomentTest, LoadsOnOppositeFacesTakeTheFactorThatHarms)
{
    const NetMomentCase cases[] = {
        {"dead 100 on faces 1 and 2, imposed 50 on face 1: 1.4 x 100 x 0.22705 + 1.6 x 50 x 0.22705 - "
         "1.0 x 100 x 0.22705 = 31.787 + 18.164 - 22.705 = 27.246 kNm (all at 1.4/1.6: 18.164)",
         {{'1', duDead, "100", "100"}, {'1', duLive, "50", "100"}, {'2', duDead, "100", "100"}},
         27.246,
         0,
         1.4 * 100 + 1.6 * 50 + 1.4 * 100,
         "Load 3: its moment about x-x is taken with the load at 1.0 x 100 = 100 kN"},
        {"dead 100 on faces 1 and 2: (1.4 - 1.0) x 100 x 0.22705 = 9.082 kNm (all at 1.4: 0)",
         {{'1', duDead, "100", "100"}, {'2', duDead, "100", "100"}},
         9.082,
         0,
         280,
         "Load 2: its moment about x-x is taken with the load at 1.0 x 100 = 100 kN"},
        {"dead 100 on face 1, imposed 50 on face 2: 1.4 x 100 x 0.22705 - 0 x 50 = 31.787 kNm (all at "
         "1.4/1.6: 13.623)",
         {{'1', duDead, "100", "100"}, {'2', duLive, "50", "100"}},
         31.787,
         0,
         220,
         "Load 2: its moment about x-x is taken with the load at 0.0 x 50 = 0 kN"},
        {"dead 20 on faces 3 and 4: (1.4 - 1.0) x 20 x 0.1043 = 0.8344 kNm",
         {{'3', duDead, "20", "100"}, {'4', duDead, "20", "100"}},
         0,
         0.8344,
         56,
         "Load 2: its moment about y-y is taken with the load at 1.0 x 20"},
        {"dead 100 on face 1 alone: 1.4 x 100 x 0.22705 = 31.787 kNm, as before",
         {{'1', duDead, "100", "100"}, {'A', duLive, "30"}},
         31.787,
         0,
         188,
         nullptr},
    };
    for (const NetMomentCase& c : cases) {
        SCOPED_TRACE(c.source);
        auto col = column("254x254x73 UC", TStlGrade::S275, 3.5f, "1.0L", "1.0L");
        for (const LoadInput& l : c.loads)
            addLoad(*col, l);
        col->Calc(true);
        EXPECT_NEAR(col->NetMomentMaj(), c.mx, 0.0005);
        EXPECT_NEAR(col->NetMomentMin(), c.my, 0.0005);
        EXPECT_NEAR(col->TotLoadFact(), c.fc, 0.001); // the axial load at 1.4 and 1.6 throughout
        // The table's moments are those taken: they add up to the net moment.
        double sum = 0;
        for (int i = 0; i < col->Loads->Count(); ++i)
            sum += col->Loads->At(i)->UsedMoment(c.mx != 0);
        EXPECT_NEAR(std::fabs(sum), c.mx != 0 ? c.mx : c.my, 0.0005);
        if (c.note) {
            EXPECT_TRUE(hasLine(col->PrintLines, QString::fromLatin1(c.note))) << c.note;
        } else {
            EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("the factor that harms the net moment")));
        }
        QStringList summary;
        col->AddSummaryLines(summary);
        EXPECT_TRUE(hasLine(summary, QStringLiteral("Net moments:")));
    }
}

} // namespace
} // namespace vt::test
