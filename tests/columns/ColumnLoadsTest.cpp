// Column loads: values, moments, totals, the moment share, effective lengths, sorting,
// references to other items and the load table.

#include "ColumnTestSupport.h"

#include "columns/ColumnFields.h"
#include "core/Evaluator.h"
#include "core/TextUtils.h"
#include "loads/ReactionSource.h"

#include <cmath>
#include <iterator>
#include <random>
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

// A load name of the longest its field takes keeps the columns after it in place on the printed
// sheet, whatever its letters: the name column is as wide as the name prints in the report's
// proportional font (25 "W" take 25 x 944/482.52 = 48.9, so 49 character widths; the tab stops'
// unit is the mean advance of "1234567890eettaaooiinshrl", 12063/25 = 482.52 of Arial's 1000),
// and a name's quoting for the report ("<" doubled by a break) is no width. Fault pinned: 25 "W"
// ran into the kN and Fact columns, pushing their figures to the right of their stops.
TEST(ColumnLoadsTest, ALoadNameOfTheLongestLengthKeepsTheColumnsInPlace)
{
    EXPECT_EQ(PrintedWidthInChars(u"1234567890eettaaooiinshrl"), 25);
    EXPECT_EQ(PrintedWidthInChars(QString(25, QLatin1Char('W'))), 49);
    const auto most = static_cast<qsizetype>(kColumnLoadName.hi);
    const QString names[] = {QString(most, QLatin1Char('W')),
                             QString(most, QLatin1Char('@')),
                             QString(most, QLatin1Char('<')),
                             QString(most, QLatin1Char('i')),
                             QStringLiteral("Load <b> & x<y 1234567890").left(most),
                             QString(most, QChar(0x00C6))}; // a Windows-1252 letter beyond ASCII
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(FieldTypedProblem(kColumnLoadName, name), QString());
        TColLoadList list;
        list.OffDim12 = 100;
        add(list, 'A', duDead, "250")->SetLdName(name);
        add(list, '1', duLive, "40", "100")->SetLdName(QStringLiteral("Short"));
        QStringList lines;
        list.AddLoadLines(lines);
        ASSERT_GE(lines.size(), 6);
        // The stops: "!1002,1006,10,-a,-b,...": the name from 10, the unfactored load right-aligned
        // at a, the factored load at b.
        const QStringList stops = lines[0].mid(1).split(QLatin1Char(','));
        ASSERT_GE(stops.size(), 5);
        const int nameAt = stops[2].toInt();
        const int loadAt = -stops[3].toInt();
        const int factAt = -stops[4].toInt();
        for (const QString& row : {lines[4], lines[5]}) {
            const QStringList cells = row.split(QStringLiteral("<!>"));
            ASSERT_GE(cells.size(), 6) << qPrintable(row);
            QString shownName = cells[3];
            // The name's end lies before the load's figure begins, and that before the factored one.
            const int nameEnd = nameAt + PrintedWidthInChars(shownName.remove(QChar(kMarkupBreak)));
            EXPECT_LT(nameEnd, loadAt - PrintedWidthInChars(cells[4])) << qPrintable(lines[0]);
            EXPECT_LT(loadAt, factAt - PrintedWidthInChars(cells[5])) << qPrintable(lines[0]);
        }
    }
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

// BS 5950-1 4.7.7, the simple method for columns in simple construction: each beam reaction acts at
// its face at its factored value (1.4 dead, 1.6 imposed), loads on opposite faces cancel and pattern
// loading is not considered; a load that can lift the column is a reversal and is taken at whichever
// of its values harms the net moment. 203x203x46 UC (D = 203.2 mm, tw = 7.2 mm), loads 100 mm from
// their faces: lever arms 100 + 203.2/2 = 201.6 mm about x-x and 100 + 7.2/2 = 103.6 mm about y-y.
// Hand calculations.
struct NetMomentCase {
    const char* source;
    std::vector<LoadInput> loads;
    double mx, my, fc;
    const char* note; // the line under the table for a load that can lift, taken at its least value
};

class ColumnNetMomentTest : public ColumnFixture
{
};

TEST_F(ColumnNetMomentTest, FaceLoadsAtTheirFactorsOppositeFacesCancel)
{
    const NetMomentCase cases[] = {
        {"two equal beams, 100 dead + 50 imposed on faces 1 and 2: 220 x 0.2016 - 220 x 0.2016 = 0",
         {{'1', duDead, "100", "100"},
          {'1', duLive, "50", "100"},
          {'2', duDead, "100", "100"},
          {'2', duLive, "50", "100"}},
         0,
         0,
         440,
         nullptr},
        {"unbalanced: 100 + 50 on face 1, 60 + 20 on face 2: (220 - 116) x 0.2016 = 20.9664",
         {{'1', duDead, "100", "100"},
          {'1', duLive, "50", "100"},
          {'2', duDead, "60", "100"},
          {'2', duLive, "20", "100"}},
         20.9664,
         0,
         336,
         nullptr},
        {"unbalanced about y-y: 100 + 50 on face 3, 100 dead on face 4: (220 - 140) x 0.1036 = 8.288",
         {{'3', duDead, "100", "100"}, {'3', duLive, "50", "100"}, {'4', duDead, "100", "100"}},
         0,
         8.288,
         360,
         nullptr},
        {"dead 100 on face 1, imposed 50 on face 2: (140 - 80) x 0.2016 = 12.096 (never 1.4 x 100 alone)",
         {{'1', duDead, "100", "100"}, {'2', duLive, "50", "100"}},
         12.096,
         0,
         220,
         nullptr},
        {"an uplift on face 2 (imposed -30) beside 100 + 50 on face 1: it lifts face 2, adding to face 1's "
         "moment: (220 + 1.6 x 30) x 0.2016 = 54.0288; the axial load takes it at 0",
         {{'1', duDead, "100", "100"}, {'1', duLive, "50", "100"}, {'2', duLive, "-30", "100"}},
         54.0288,
         0,
         220,
         "Load 3 can act up: its moment about x-x is taken with the load at 1.6 x -30.0 = -48.0 kN, where "
         "its lift harms"},
        {"an uplift on face 1 beside 100 + 50 on it: it would relieve, so it is taken at 0: 220 x 0.2016 = "
         "44.352",
         {{'1', duDead, "100", "100"}, {'1', duLive, "50", "100"}, {'1', duLive, "-30", "100"}},
         44.352,
         0,
         220,
         nullptr},
        {"an uplift that reverses the moment: dead 10 and imposed -100 on face 2: |-14 + 160| x 0.2016 = "
         "29.4336",
         {{'2', duDead, "10", "100"}, {'2', duLive, "-100", "100"}},
         29.4336,
         0,
         14,
         "Load 2 can act up: its moment about x-x is taken with the load at 1.6 x -100.00 = -160.00 kN, "
         "where its lift "
         "harms"},
    };
    for (const NetMomentCase& c : cases) {
        SCOPED_TRACE(c.source);
        auto col = column("203x203x46 UC", TStlGrade::S275, 3.5f, "1.0L", "1.0L");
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
            EXPECT_TRUE(hasLine(col->PrintLines, QString::fromLatin1(c.note)))
                << c.note << "\n"
                << col->PrintLines.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("can act up")));
            EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("harms the net moment")));
        }
        QStringList summary;
        col->AddSummaryLines(summary);
        EXPECT_EQ(hasLine(summary, QStringLiteral("Net moments:")), c.mx != 0 || c.my != 0);
    }
}

// Reactions brought forward: one that never lifts acts at the greatest value its item counts for
// it, one whose least value acts up is taken at whichever value harms.
class GivenReactions : public ReactionSource
{
public:
    struct Given {
        double dead, deadGreatest, deadLeast, live, liveGreatest, liveLeast;
    };
    std::vector<Given> items; // item k + 1
    GivenReactions() { SetReactions(this); }
    ~GivenReactions() override { SetReactions(nullptr); }
    GivenReactions(const GivenReactions&) = delete;
    GivenReactions& operator=(const GivenReactions&) = delete;
    const Given* at(int item) const
    {
        return item >= 1 && item <= int(items.size()) ? &items[std::size_t(item - 1)] : nullptr;
    }
    double reaction(int item, int, ReactionKind kind) override
    {
        const Given* g = at(item);
        if (!g)
            return std::nan("");
        return kind == ReactionKind::Dead   ? g->dead
               : kind == ReactionKind::Live ? g->live
                                            : g->dead + g->live;
    }
    double factoredReaction(int item, int, ReactionKind kind) override
    {
        const Given* g = at(item);
        if (!g || kind == ReactionKind::Total)
            return std::nan("");
        return kind == ReactionKind::Dead ? g->deadGreatest : g->liveGreatest;
    }
    double leastFactoredReaction(int item, int, ReactionKind kind) override
    {
        const Given* g = at(item);
        if (!g || kind == ReactionKind::Total)
            return std::nan("");
        return kind == ReactionKind::Dead ? g->deadLeast : g->liveLeast;
    }
};

struct TracePartCase {
    double up;        // the lifting part of the live reaction brought forward, unfactored kN
    bool lifts;       // it is a load: the reaction can act up
    const char* what; // the fault it pins
};

// A lifting part that is a rounding trace of its reaction (the giving beam's lifting load sits over
// its other support) is no load: the reaction only pushes. Column 203x203x46 UC, 3.5 m: load 1 dead
// 20 kN on face 1, load 2 the live reaction of item 1 on face 2 (pushing part 10 kN), both 100 mm
// off their faces. Net moment
// about x-x: (1.4 x 20 - 1.6 x 10) x arm where load 2 only pushes; where it can lift, the worse of
// that and (1.4 x 20 - 1.6 x up) x arm.
TEST_F(ColumnNetMomentTest, RoundingTraceOfALiftingPartIsNoLoad)
{
    const TracePartCase cases[] = {
        {0.0, false, "exactly zero"},
        {-1e-9, false, "a trace of the working's rounding"},
        {-0.0001, false, "a trace: 1.6 x -0.0001 printed -0.00 kN as a load that can act up"},
        {-0.0049, false, "a trace just under half the last printed digit of the reaction"},
        {-0.0051, true, "just beyond: 1.6 x -0.0051 reads -0.01"},
        {-0.75, true, "a lifting part that is a load"},
    };
    for (const TracePartCase& c : cases) {
        SCOPED_TRACE(c.what);
        GivenReactions given;
        const double down = 10.0;
        given.items = {{0, std::nan(""), std::nan(""), down + c.up, 1.6 * down, 1.6 * c.up}};
        auto col = column("203x203x46 UC", TStlGrade::S275, 3.5f, "1.0L", "1.0L",
                          {{'1', duDead, "20", "100"}, {'2', duLive, "#1R1L", "100"}});
        col->Calc(true);
        TBaseColLoad* ld = col->Loads->At(1);
        // Faces 1 and 2 are on opposite sides of the x-x axis, at the same lever arm.
        const double arm = std::fabs(col->Loads->ReactLA(2, ld->MomentOffset())) / 1000.0;
        const double pushing = (28.0 - 16.0) * arm;
        const double expected = c.lifts ? std::max(pushing, (28.0 - 1.6 * c.up) * arm) : pushing;
        // (The pushing part is the reaction's to within the trace dropped: 1.6 x 0.005 kN.)
        EXPECT_NEAR(col->NetMomentMaj(), expected, 0.008 * arm);
        EXPECT_EQ(ld->LeastFactoredkN() < 0.0, c.lifts) << ld->LeastFactoredkN();
        EXPECT_EQ(hasLine(col->PrintLines, QStringLiteral("<n>Load 2 can act up")), c.lifts);
        EXPECT_EQ(hasLine(col->PrintLines, QStringLiteral("where it relieves")), c.lifts);
        EXPECT_NEAR(ld->GetLoadkN(eqFactored), 16.0, 0.008);
    }
}

// A reaction that is nothing but rounding traces is no load at all: neither pushing nor lifting.
TEST_F(ColumnNetMomentTest, ReactionOfTracesIsNone)
{
    GivenReactions given;
    given.items = {{0, std::nan(""), std::nan(""), 0.003 - 0.001, 1.6 * 0.003, 1.6 * -0.001}};
    auto col =
        column("203x203x46 UC", TStlGrade::S275, 3.5f, "1.0L", "1.0L", {{'2', duLive, "#1R1L", "100"}});
    col->Calc(true);
    TBaseColLoad* ld = col->Loads->At(0);
    EXPECT_EQ(ld->GetLoadkN(eqNoFactor), 0.0);
    EXPECT_EQ(ld->GetLoadkN(eqFactored), 0.0);
    EXPECT_EQ(ld->LeastFactoredkN(), 0.0);
    EXPECT_EQ(col->NetMomentMaj(), 0.0);
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("can act up")));
}

// The rule over the whole space: one section of every family in the catalogue, loads at every
// position (axial, each face), of both durations, pushing down or acting up, typed or brought
// forward (a reaction that never lifts and one that can), with additional moments of either sign.
// The net moment about each axis is worked here apart: every load that cannot lift at its factored
// value times its lever arm, every combination of the greatest and least values of those that can,
// the greatest magnitude with the user's moment taken. A seeded random sample keeps it quick.
TEST_F(ColumnNetMomentTest, SweepEveryFamilyPositionDurationAndSense)
{
    std::vector<QString> sections;
    {
        QString families;
        for (int i = 0; i < SectionCount(); ++i) {
            TStlSection* s = SectionAt(i);
            if (s && !families.contains(s->SecCode())) {
                families += s->SecCode();
                sections.push_back(s->Name());
            }
        }
    }
    ASSERT_GE(sections.size(), 3u);
    GivenReactions given;
    // Item 1: a reaction that never lifts (dead 1.4 x 20 + 3, least 1.0 x 20 - 2; live 1.6 x 10 + 1,
    // least 0); item 2: one that can (dead 12 at 1.4 x 12 + 4 / 1.0 x 12 - 30; live -15 at 0 / 1.6 x
    // -15).
    given.items = {{20, 31, 18, 10, 17, 0}, {12, 20.8, -18, -15, 0, -24}};
    std::mt19937 rng(108);
    const char positions[] = {'A', '1', '2', '3', '4'};
    const char* values[] = {"35", "120", "-25", "8.5", "-60", "#1R1", "#2R1"};
    const char* offsets[] = {"0", "60", "100", "150"};
    int liftingCases = 0;
    for (const QString& name : sections) {
        for (int trial = 0; trial < 25; ++trial) {
            SCOPED_TRACE(name.toStdString() + " trial " + std::to_string(trial));
            auto col = column(name.toLatin1().constData(), TStlGrade::S275, 3.5f, "1.0L", "1.0L");
            const int n = 1 + int(rng() % 5);
            for (int k = 0; k < n; ++k) {
                const char* v = values[rng() % std::size(values)];
                LoadInput l{positions[rng() % std::size(positions)], rng() % 2 ? duLive : duDead, v,
                            offsets[rng() % std::size(offsets)]};
                TBaseColLoad* ld = addLoad(*col, l);
                if (v[0] == '#')
                    ld->SetLoadXP(QString::fromLatin1(v) +
                                  (l.dur == duLive ? QLatin1Char('L') : QLatin1Char('D')));
            }
            const bool userMoment = rng() % 4 == 0;
            if (userMoment)
                col->Loads->SetAddMxxXP(rng() % 2 ? QStringLiteral("7.5") : QStringLiteral("-7.5"));
            col->Calc(true);
            for (const bool major : {true, false}) {
                // Each load's moment as a pair of candidates: (greatest, least) factored value x arm.
                double fixed = major ? col->Loads->AddMomentMaj() : col->Loads->AddMomentMin();
                std::vector<std::pair<double, double>> lifting;
                for (int i = 0; i < col->Loads->Count(); ++i) {
                    TBaseColLoad* ld = col->Loads->At(i);
                    const QChar at = ld->ActsAt();
                    const bool onAxis = major ? (at == QLatin1Char('1') || at == QLatin1Char('2'))
                                              : (at == QLatin1Char('3') || at == QLatin1Char('4'));
                    if (!onAxis)
                        continue;
                    const double arm = col->Loads->ReactLA(at.digitValue(), ld->MomentOffset()) / 1000.0;
                    const double u = ld->GetLoadkN(eqNoFactor);
                    const bool live = ld->Dur() == duLive;
                    double greatest = u * (u >= 0 ? (live ? 1.6 : 1.4) : (live ? 0.0 : 1.0));
                    double least = u * (u >= 0 ? (live ? 0.0 : 1.0) : (live ? 1.6 : 1.4));
                    const QString xp = ld->LoadXP();
                    if (xp.startsWith(QLatin1Char('#'))) {
                        const auto& g = given.items[std::size_t(xp.mid(1, 1).toInt() - 1)];
                        greatest = live ? g.liveGreatest : g.deadGreatest;
                        least = live ? g.liveLeast : g.deadLeast;
                    }
                    if (least < 0.0)
                        lifting.push_back({greatest * arm, least * arm});
                    else
                        fixed += greatest * arm;
                }
                double expected = 0.0;
                for (unsigned mask = 0; mask < (1u << lifting.size()); ++mask) {
                    double m = fixed;
                    for (std::size_t j = 0; j < lifting.size(); ++j)
                        m += (mask >> j) & 1u ? lifting[j].second : lifting[j].first;
                    expected = std::max(expected, std::fabs(m));
                }
                liftingCases += lifting.empty() ? 0 : 1;
                const double got = major ? col->NetMomentMaj() : col->NetMomentMin();
                EXPECT_NEAR(got, expected, 1e-9 * (1.0 + expected)) << (major ? "x-x" : "y-y");
            }
            // No downward load is ever named as taken at a least factor.
            for (int i = 0; i < col->Loads->Count(); ++i) {
                TBaseColLoad* ld = col->Loads->At(i);
                if (ld->LeastFactoredkN() < 0.0)
                    continue;
                EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("<n>Load ") + QString::number(i + 1) +
                                                          QStringLiteral(" can act up")));
            }
        }
    }
    EXPECT_GT(liftingCases, 10); // the sample reaches loads that can lift
}

} // namespace
} // namespace vt::test
