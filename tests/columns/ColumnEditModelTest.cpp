// The column editor's model on a project with a beam and a column: the load grid's keys and
// buttons, the order loads are stored in, brought-forward loads, a grid without room, a column
// with more loads than the standard rows, the section choice, the length above, closing
// questions, Apply with the recalculated item and the baseplate reset.

#include "columns/ColumnEditModel.h"

#include "ColumnProjectSupport.h"

#include "core/UserPrompts.h"

#include <cmath>

#include <functional>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

class ColumnEditModelTest : public test::ColumnProject
{
protected:
    void SetUp() override
    {
        ColumnProject::SetUp();
        link.setHandler(Msg::wmItemChanged, [this](MsgParam w, MsgParam) -> MsgResult {
            if (TBaseItem* it = items.ItemId(static_cast<int>(w))) {
                it->SetEdited(true);
                it->Refresh(0);
                ++changedCount;
            }
            return 0;
        });
        link.setHandler(Msg::wmShowItem, [this](MsgParam w, MsgParam) -> MsgResult {
            shownItems << static_cast<int>(w);
            return 0;
        });
        beam = addBeam(6.0, QStringLiteral("B1"), "10", "5");
        col = addColumn(QStringLiteral("C1 grid A/1"), 3.5f, "0.85L");
        col->Data->SetStlSort(TStlOrder::soCheck);
        col->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
        col->Data->SetUseWhat(QStringLiteral("BC"));
        addLoad(*col, "Roof", 'A', duDead, "100");
        addLoad(*col, "Roof", 'A', duLive, "50");
        col->IsNew = false;
        col->AutoSelect();
        model.SetConfirm([this](const QString& caption, const QString& text, int) {
            questions << caption + QStringLiteral("|") + text;
            return answers.empty() ? mrNo : answers.takeFirst();
        });
    }
    bool flashed(const QString& text) const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == Shown::Flash && (s.text == text || s.title == text))
                return true;
        return false;
    }
    void fillRows(int n)
    {
        for (int r = 0; r < n; ++r) {
            model.PositionKey(r, u'A');
            model.DurationKey(r, u'D');
            model.Row(r).Desc = QStringLiteral("Load %1").arg(r + 1);
            model.Row(r).Load = QString::number(r + 1);
        }
    }

    TBeam* beam = nullptr;
    TVTStanchion* col = nullptr;
    ColumnEditModel model;
    QStringList questions;
    QList<int> answers;
    QList<int> shownItems;
    int changedCount = 0;
};

TEST_F(ColumnEditModelTest, GathersTheColumn)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    const ColumnEditFields& f = model.Fields();
    EXPECT_EQ(f.Location, QStringLiteral("C1 grid A/1"));
    EXPECT_EQ(f.Length, QStringLiteral("3.50"));
    EXPECT_EQ(model.RowCount(), kColumnGridRows);
    EXPECT_EQ(f.Rows[0].Pos, QStringLiteral("A"));
    EXPECT_EQ(f.Rows[1].Dur, QStringLiteral("L"));
    EXPECT_EQ(f.Rows[2].Pos, QStringLiteral("-"));
    EXPECT_EQ(f.Order, TStlOrder::soCheck);
    EXPECT_EQ(CheckButtonCaption(f.CheckName), QStringLiteral("203x203x46 UC"));
    EXPECT_EQ(f.SectionName, QStringLiteral("SECTION SIZE: ") + col->GetStlSecName());
    EXPECT_EQ(f.Shape, TSteelCrossSectionType::xsIBeam);
    EXPECT_EQ(model.Caption(), QStringLiteral("ITEM %1 COLUMN").arg(col->Id()));
    EXPECT_EQ(model.PageCaption(cpBase), QStringLiteral("ITEM %1: COLUMN BASEPLATE DETAILS").arg(col->Id()));
    EXPECT_FALSE(model.Changed());
}

// Keys of columns 1 and 2: "a" gives "A" and offset "N/A"; a face position clears "N/A"; "l"
// gives "L"; "-" empties the row; other keys are refused.
TEST_F(ColumnEditModelTest, PositionAndDurationKeys)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    EXPECT_TRUE(model.PositionKey(2, u'a'));
    EXPECT_EQ(model.Row(2).Pos, QStringLiteral("A"));
    EXPECT_EQ(model.Row(2).Offset, QStringLiteral("N/A"));
    EXPECT_TRUE(model.PositionKey(2, u'3'));
    EXPECT_EQ(model.Row(2).Offset, QString());
    EXPECT_TRUE(model.DurationKey(2, u'l'));
    EXPECT_EQ(model.Row(2).Dur, QStringLiteral("L"));
    EXPECT_FALSE(model.DurationKey(2, u'x'));
    EXPECT_FALSE(model.PositionKey(2, u'7'));
    model.Row(2).Load = QStringLiteral("12");
    EXPECT_TRUE(model.PositionKey(2, u'-'));
    EXPECT_EQ(model.Row(2).Pos, QStringLiteral("-"));
    EXPECT_TRUE(model.Row(2).Load.isEmpty());
    EXPECT_TRUE(model.Changed());
}

// Rows 3 "1", 5 "A" and 1 "2" are stored as A, 1, 2; a "-" row is never stored, whatever it holds.
TEST_F(ColumnEditModelTest, LoadsAreStoredGroupedByPosition)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    for (int r = 0; r < 2; ++r)
        model.PositionKey(r, u'-');
    const struct {
        int row;
        QChar pos;
        const char* load;
    } rows[] = {{2, u'1', "30"}, {4, u'A', "10"}, {0, u'2', "20"}};
    for (const auto& x : rows) {
        model.PositionKey(x.row, x.pos);
        model.DurationKey(x.row, u'D');
        model.Row(x.row).Load = QString::fromLatin1(x.load);
        if (x.pos != u'A')
            model.Row(x.row).Offset = QStringLiteral("100");
    }
    model.Row(6).Desc = QStringLiteral("not a load");
    model.Row(6).Load = QStringLiteral("99");
    ASSERT_TRUE(model.Apply());
    ASSERT_EQ(col->Loads->Count(), 3);
    EXPECT_EQ(col->Loads->At(0)->ActsAt(), QChar(u'A'));
    EXPECT_EQ(col->Loads->At(0)->LoadXP(), QStringLiteral("10"));
    EXPECT_EQ(col->Loads->At(1)->ActsAt(), QChar(u'1'));
    EXPECT_EQ(col->Loads->At(2)->ActsAt(), QChar(u'2'));
    EXPECT_EQ(changedCount, 1);
    EXPECT_EQ(shownItems, QList<int>{col->Id()});
}

// A field that cannot be read is refused at Apply: the message names it (a load by its grid row
// and column) and the reason, its text stays, and nothing of the pages is written.
TEST_F(ColumnEditModelTest, UnreadableFieldRefusesApply)
{
    struct Case {
        const char* what;
        std::function<void(ColumnEditModel&)> set;
        const char* field;
        int row; // grid row from 0; -1 outside the grid
        int col;
        int page;
    };
    const Case cases[] = {
        {"load not an expression", [](ColumnEditModel& m) { m.Row(0).Load = QStringLiteral("abc"); },
         "load row 1, Load kN", 0, 4, cpLoads},
        {"load divides by zero", [](ColumnEditModel& m) { m.Row(1).Load = QStringLiteral("5/0"); },
         "load row 2, Load kN", 1, 4, cpLoads},
        {"load emptied", [](ColumnEditModel& m) { m.Row(1).Load = QStringLiteral(" "); },
         "load row 2, Load kN", 1, 4, cpLoads},
        {"reaction of a later item", [](ColumnEditModel& m) { m.Row(0).Load = QStringLiteral("#9R1D"); },
         "load row 1, Load kN", 0, 4, cpLoads},
        {"live reaction in a dead load", [](ColumnEditModel& m) { m.Row(0).Load = QStringLiteral("#1R1L"); },
         "load row 1, Load kN", 0, 4, cpLoads},
        {"face load offset",
         [](ColumnEditModel& m) {
             m.PositionKey(0, u'1');
             m.Row(0).Offset = QStringLiteral("1OO");
         },
         "load row 1, Offset", 0, 5, cpLoads},
        {"length not a number", [](ColumnEditModel& m) { m.Fields().Length = QStringLiteral("3.5m"); },
         "Length", -1, 0, cpLoads},
        {"length negative", [](ColumnEditModel& m) { m.Fields().Length = QStringLiteral("-3.5"); }, "Length",
         -1, 0, cpLoads},
        {"effective length", [](ColumnEditModel& m) { m.Fields().LexXP = QStringLiteral("0.85L+"); },
         "Major axis effective length", -1, 0, cpLoads},
        // Values outside their physical range (a column of at most 100 m, effective lengths
        // 500 m, loads and moments 1,000,000 in size, offsets 10,000 mm).
        {"length beyond 100 m", [](ColumnEditModel& m) { m.Fields().Length = QStringLiteral("100.01"); },
         "Length", -1, 0, cpLoads},
        {"length above beyond 100 m",
         [](ColumnEditModel& m) {
             m.Fields().Above = true;
             m.Fields().LenAbove = QStringLiteral("250");
         },
         "Length above", -1, 0, cpLoads},
        {"load beyond 1,000,000 kN", [](ColumnEditModel& m) { m.Row(1).Load = QStringLiteral("1000001"); },
         "load row 2, Load kN", 1, 4, cpLoads},
        {"load with no finite value", [](ColumnEditModel& m) { m.Row(0).Load = QStringLiteral("2^999"); },
         "load row 1, Load kN", 0, 4, cpLoads},
        {"face load offset beyond 10 m",
         [](ColumnEditModel& m) {
             m.PositionKey(0, u'1');
             m.Row(0).Offset = QStringLiteral("-2^14");
         },
         "load row 1, Offset", 0, 5, cpLoads},
        {"effective length beyond 500 m",
         [](ColumnEditModel& m) { m.Fields().LeyXP = QStringLiteral("150L"); }, "Minor axis effective length",
         -1, 0, cpLoads},
        {"negative effective length", [](ColumnEditModel& m) { m.Fields().LexXP = QStringLiteral("-1"); },
         "Major axis effective length", -1, 0, cpLoads},
        // 0 or less: no flexural buckling at all (BS 5950-1 Table 22's least is 0.7L).
        {"effective length 0", [](ColumnEditModel& m) { m.Fields().LexXP = QStringLiteral("0"); },
         "Major axis effective length", -1, 0, cpLoads},
        {"effective length -0", [](ColumnEditModel& m) { m.Fields().LeyXP = QStringLiteral("-0"); },
         "Minor axis effective length", -1, 0, cpLoads},
        {"effective length 0L", [](ColumnEditModel& m) { m.Fields().LexXP = QStringLiteral("0L"); },
         "Major axis effective length", -1, 0, cpLoads},
        {"effective length 0L with no length given",
         [](ColumnEditModel& m) {
             m.Fields().Length = QStringLiteral("0");
             m.Fields().LeyXP = QStringLiteral("0L");
         },
         "Minor axis effective length", -1, 0, cpLoads},
        {"additional moment beyond 1,000,000 kNm",
         [](ColumnEditModel& m) { m.Fields().MxxXP = QStringLiteral("1000001"); }, "Additional moment Mxx",
         -1, 0, cpLoads},
        {"additional moment", [](ColumnEditModel& m) { m.Fields().MyyXP = QStringLiteral("W*(0.1"); },
         "Additional moment Myy", -1, 0, cpLoads},
        {"base plate size",
         [](ColumnEditModel& m) {
             m.Fields().Base = true;
             m.Fields().BaseT = QStringLiteral("2O");
         },
         "Base plate thickness", -1, 0, cpBase},
        // Base-plate sizes outside their physical range (thickness 200 mm, plan 10 m).
        {"base plate thickness beyond 200 mm",
         [](ColumnEditModel& m) {
             m.Fields().Base = true;
             m.Fields().BaseT = QStringLiteral("201");
         },
         "Base plate thickness", -1, 0, cpBase},
        {"base plate B beyond 10 m",
         [](ColumnEditModel& m) {
             m.Fields().Base = true;
             m.Fields().BaseB = QStringLiteral("10001");
         },
         "Base plate B", -1, 0, cpBase},
        // A location longer than the 60 characters the project file's reader takes.
        {"location of 61 characters",
         [](ColumnEditModel& m) { m.Fields().Location = QString(61, QLatin1Char('x')); }, "Location", -1, 0,
         cpLoads},
        {"base plate D beyond any whole number",
         [](ColumnEditModel& m) {
             m.Fields().Base = true;
             m.Fields().BaseD = QStringLiteral("99999999999999");
         },
         "Base plate D", -1, 0, cpBase},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model.SetItemId(col->Id())) << c.what;
        model.Undo();
        c.set(model);
        model.SetChanged();
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << c.what;
        ASSERT_FALSE(prompts.shown.empty()) << c.what;
        const QString msg = prompts.shown.back().text;
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Invalid value entered. ") + QString::fromLatin1(c.field) +
                                   QStringLiteral(" \"")))
            << c.what << ": " << qPrintable(msg);
        EXPECT_EQ(model.LastRefusal().row, c.row) << c.what;
        EXPECT_EQ(model.LastRefusal().col, c.col) << c.what;
        EXPECT_EQ(model.LastRefusal().page, c.page) << c.what;
        EXPECT_TRUE(model.Changed()) << c.what;
        EXPECT_EQ(changedCount, 0) << c.what;
        ASSERT_EQ(col->Loads->Count(), 2) << c.what;
        EXPECT_EQ(col->Loads->At(0)->LoadXP(), QStringLiteral("100")) << c.what;
        EXPECT_FLOAT_EQ(col->Loads->Lengthm(), 3.5f) << c.what;
    }
    // The same pages with readable values apply.
    model.Undo();
    model.Row(0).Load = QStringLiteral("2*60");
    model.Fields().LexXP = QStringLiteral("0.7L");
    // The edges of the base-plate ranges are taken.
    model.Fields().Base = true;
    model.Fields().BaseT = QStringLiteral("200");
    model.Fields().BaseB = QStringLiteral("10000");
    // And those of the lengths, loads and moments.
    model.Row(1).Load = QStringLiteral("-1000000");
    model.Fields().Length = QStringLiteral("100");
    model.Fields().LeyXP = QStringLiteral("5L");
    model.Fields().MyyXP = QStringLiteral("1000000");
    model.Fields().Location = QString(60, QLatin1Char('x')); // the longest location taken
    model.SetChanged();
    EXPECT_TRUE(model.Apply());
    EXPECT_EQ(col->Loads->Location, QString(60, QLatin1Char('x')));
    EXPECT_FLOAT_EQ(col->Loads->Lengthm(), 100.0f);
    EXPECT_EQ(col->Loads->AddMyyXP(), QStringLiteral("1000000"));
    EXPECT_EQ(col->Loads->At(0)->LoadXP(), QStringLiteral("2*60"));
    EXPECT_EQ(col->Data->GetBaseT(), 200);
    EXPECT_EQ(col->Data->GetBaseB(), 10000);
}

// With position 1 chosen, reaction 2 of item 4 brought forward gives a dead and a live row.
TEST_F(ColumnEditModelTest, BringForwardAddsTheDeadAndLivePair)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    model.SetNextPos(QStringLiteral("1"));
    const int r = model.BringForward(4, 2, QStringLiteral("Beam: B1: R2"));
    ASSERT_EQ(r, 2);
    EXPECT_EQ(model.Row(2).Load, QStringLiteral("#4R2D"));
    EXPECT_EQ(model.Row(3).Load, QStringLiteral("#4R2L"));
    for (int row : {2, 3}) {
        EXPECT_EQ(model.Row(row).Pos, QStringLiteral("1"));
        EXPECT_EQ(model.Row(row).Desc, QStringLiteral("Beam: B1: R2"));
        EXPECT_EQ(model.Row(row).Offset, QStringLiteral("100"));
    }
    EXPECT_EQ(model.Row(2).Dur, QStringLiteral("D"));
    EXPECT_EQ(model.Row(3).Dur, QStringLiteral("L"));
    model.SetNextPos(QStringLiteral("A"));
    const int a = model.BringForward(1, 1, QString());
    EXPECT_EQ(model.Row(a).Desc, QStringLiteral("React B/F"));
    EXPECT_EQ(model.Row(a).Offset, QStringLiteral("N/A"));
}

// A full grid: delete moves the rows up and empties the last; add and copy overwrite nothing; a
// brought-forward pair needs two free rows.
TEST_F(ColumnEditModelTest, FullGridOverwritesNothing)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    fillRows(kColumnGridRows);
    ASSERT_EQ(model.FirstFreeRow(), -1);
    const ColumnGridRow last = model.Row(kColumnGridRows - 1);
    EXPECT_EQ(model.AddLoad(false), -1);
    EXPECT_EQ(model.CopyLoad(0), -1);
    EXPECT_TRUE(flashed(QStringLiteral("No free row in the load table")));
    EXPECT_EQ(model.Row(kColumnGridRows - 1).Load, last.Load);

    model.DeleteLoad(3);
    EXPECT_EQ(model.Row(3).Desc, QStringLiteral("Load 5"));
    EXPECT_EQ(model.Row(kColumnGridRows - 2).Desc, last.Desc);
    EXPECT_EQ(model.Row(kColumnGridRows - 1).Pos, QStringLiteral("-"));
    EXPECT_TRUE(model.Row(kColumnGridRows - 1).Load.isEmpty());

    // One free row: the pair is refused and the free row stays free.
    EXPECT_EQ(model.BringForward(1, 1, QStringLiteral("x")), -1);
    EXPECT_EQ(model.FirstFreeRow(), kColumnGridRows - 1);
    EXPECT_EQ(model.Row(kColumnGridRows - 2).Desc, last.Desc);

    const int added = model.AddLoad(true);
    EXPECT_EQ(added, kColumnGridRows - 1);
    EXPECT_EQ(model.Row(added).Dur, QStringLiteral("L"));
    EXPECT_EQ(model.Row(added).Offset, QStringLiteral("N/A"));
}

// 30 loads (project files have no limit) are all shown, with one free row, and applied unchanged.
TEST_F(ColumnEditModelTest, MoreLoadsThanRowsAreKept)
{
    col->Loads->ZapLoads();
    for (int i = 0; i < 30; ++i)
        addLoad(*col, "L", i % 2 ? '1' : 'A', duDead, QByteArray::number(i + 1).constData(),
                i % 2 ? "100" : "N/A");
    col->SortLoads();
    ASSERT_TRUE(model.SetItemId(col->Id()));
    EXPECT_EQ(model.RowCount(), 31);
    EXPECT_EQ(model.FirstFreeRow(), 30);
    model.SetChanged();
    ASSERT_TRUE(model.Apply());
    ASSERT_EQ(col->Loads->Count(), 30);
    float total = 0;
    for (int i = 0; i < 30; ++i)
        total += col->Loads->At(i)->LoadXP().toFloat();
    EXPECT_FLOAT_EQ(total, 465.0f); // 1 + 2 + ... + 30
    // Adding to the grown grid keeps a free row below.
    EXPECT_EQ(model.AddLoad(false), 30);
    EXPECT_EQ(model.RowCount(), 32);
}

// Check mode leaves the selection's letters as they are; choosing selection again uses them.
TEST_F(ColumnEditModelTest, CheckModeKeepsTheSectionTypes)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    EXPECT_FALSE(model.TypeBoxEnabled(u'C'));
    model.SetTypeTicked(u'C', false);
    model.SetChanged();
    model.SetCheckName(QStringLiteral("254 x 254 x 73 UC"));
    EXPECT_TRUE(model.Panel().Text.isEmpty());
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(col->Data->GetUseWhat(), QStringLiteral("BC"));
    EXPECT_EQ(col->Data->GetStlSecIdx(), SectionIndexOf(QStringLiteral("254x254x73 UC")));
    model.SetOrder(TStlOrder::soWeight);
    EXPECT_TRUE(model.TypeBoxEnabled(u'C'));
    EXPECT_EQ(model.Fields().UseWhat, QStringLiteral("BC"));
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(col->Data->GetStlSort(), TStlOrder::soWeight);
    EXPECT_EQ(col->Data->GetUseWhat(), QStringLiteral("BC"));
}

// The length above counts only with a face load's moment to share (BS 5950-1 4.7.7).
TEST_F(ColumnEditModelTest, ContinuesAboveFillsOnlyAnEmptyLength)
{
    addLoad(*col, "Beam", '1', duDead, "40", "100");
    ASSERT_TRUE(model.SetItemId(col->Id()));
    model.SetAbove(true);
    EXPECT_EQ(model.Fields().LenAbove, QStringLiteral("3.50"));
    model.Fields().LenAbove = QStringLiteral("2.75");
    model.SetAbove(true);
    EXPECT_EQ(model.Fields().LenAbove, QStringLiteral("2.75"));
    ASSERT_TRUE(model.Apply());
    EXPECT_TRUE(col->Loads->ExtendsAbove);
    EXPECT_FLOAT_EQ(col->Loads->LenAbove, 2.75f);
    model.SetAbove(false);
    EXPECT_EQ(model.Fields().LenAbove, QStringLiteral("0.00"));
}

TEST_F(ColumnEditModelTest, ClosingAndSwitchingAskAboutEdits)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    model.Fields().Location = QStringLiteral("moved");
    model.SetChanged();
    EXPECT_FALSE(model.CanClose());
    answers = {mrCancel};
    EXPECT_FALSE(model.CloseQuery());
    EXPECT_EQ(model.Fields().Location, QStringLiteral("moved"));
    EXPECT_EQ(questions.last(), model.Caption() + QStringLiteral("|Column data has changed"));
    EXPECT_EQ(col->Loads->Location, QStringLiteral("C1 grid A/1"));

    // Another item asks the question of closing (it asked a Yes/No "commit changes?" without
    // Cancel): Cancel keeps this item and the edits, Apply writes them first.
    TVTStanchion* other = addColumn(QStringLiteral("C2"), 3.0f, "1.0L");
    answers = {mrCancel};
    EXPECT_FALSE(model.SetItemId(other->Id()));
    EXPECT_EQ(questions.last(), model.Caption() + QStringLiteral("|Column data has changed"));
    EXPECT_EQ(model.ItemId(), col->Id());
    EXPECT_EQ(model.Fields().Location, QStringLiteral("moved"));
    EXPECT_TRUE(model.Changed());
    EXPECT_EQ(col->Loads->Location, QStringLiteral("C1 grid A/1"));
    answers = {mrYes};
    ASSERT_TRUE(model.SetItemId(other->Id()));
    EXPECT_EQ(questions.last(), QStringLiteral("ITEM %1 COLUMN|Column data has changed").arg(col->Id()));
    EXPECT_EQ(col->Loads->Location, QStringLiteral("moved"));
    EXPECT_EQ(model.Fields().Location, QStringLiteral("C2"));
}

// Apply at the question with edits that cannot be applied: the field is refused and named, the
// editor keeps its item and the text typed (closing and switching alike); nothing reaches the item.
TEST_F(ColumnEditModelTest, RefusedEditsKeepTheEditorOnItsItem)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    model.Fields().Location = QStringLiteral("moved");
    model.Fields().Length = QStringLiteral("abc");
    model.SetChanged();
    answers = {mrYes};
    EXPECT_FALSE(model.CloseQuery());
    EXPECT_EQ(model.LastRefusal().field, QStringLiteral("Length"));
    EXPECT_TRUE(model.Changed());
    EXPECT_EQ(model.Fields().Length, QStringLiteral("abc"));
    EXPECT_EQ(col->Loads->Location, QStringLiteral("C1 grid A/1"));

    TVTStanchion* other = addColumn(QStringLiteral("C2"), 3.0f, "1.0L");
    answers = {mrYes};
    EXPECT_FALSE(model.SetItemId(other->Id()));
    EXPECT_EQ(model.ItemId(), col->Id());
    EXPECT_EQ(model.Fields().Length, QStringLiteral("abc"));
    EXPECT_EQ(model.Fields().Location, QStringLiteral("moved"));
    EXPECT_FLOAT_EQ(col->Loads->Lengthm(), 3.5f);
    EXPECT_EQ(changedCount, 0);
    // No (abandon) switches without writing.
    answers = {mrNo};
    EXPECT_TRUE(model.SetItemId(other->Id()));
    EXPECT_EQ(col->Loads->Location, QStringLiteral("C1 grid A/1"));
}

// A field the engineer empties is refused where the program would put a value in its place: a face
// load's offset (read as 0), an effective length (read as 0), a base plate size (read as 0, the least
// size). An effective length that was empty when the column was read is taken as it stands.
TEST_F(ColumnEditModelTest, EmptiedFieldsAreRefused)
{
    const struct {
        const char* what;
        std::function<void(ColumnEditModel&)> set;
        const char* field;
    } cases[] = {
        {"face offset emptied",
         [](ColumnEditModel& m) {
             m.PositionKey(0, u'2');
             m.Row(0).Offset.clear();
         },
         "load row 1, Offset"},
        {"major effective length emptied", [](ColumnEditModel& m) { m.Fields().LexXP = QStringLiteral(" "); },
         "Major axis effective length"},
        {"minor effective length emptied", [](ColumnEditModel& m) { m.Fields().LeyXP.clear(); },
         "Minor axis effective length"},
        {"base plate B emptied",
         [](ColumnEditModel& m) {
             m.Fields().Base = true;
             m.Fields().BaseB.clear();
         },
         "Base plate B"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(model.SetItemId(col->Id())) << c.what;
        model.Undo();
        c.set(model);
        model.SetChanged();
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << c.what;
        EXPECT_EQ(model.LastRefusal().field, QString::fromLatin1(c.field)) << c.what;
        // The declaration's words for an empty value, as the project file's reader gives them.
        EXPECT_TRUE(model.LastRefusal().reason.startsWith(QStringLiteral("is empty")))
            << c.what << " " << qPrintable(model.LastRefusal().reason);
        EXPECT_EQ(changedCount, 0) << c.what;
    }
    // A column whose effective length is empty as read keeps it through Apply.
    model.Undo();
    col->Loads->SetEffLenXPMinor(QString());
    ASSERT_TRUE(model.Gather());
    ASSERT_TRUE(model.Fields().LeyXP.isEmpty());
    model.Fields().Location = QStringLiteral("C1 moved");
    model.SetChanged();
    EXPECT_TRUE(model.Apply()) << qPrintable(model.LastRefusal().reason);
    EXPECT_TRUE(col->Loads->EffLenXPMinor().isEmpty());
}

// Apply recalculates: 1.4 x 100 + 1.6 x 50 = 220 kN, then with 200 kN dead more 1.4 x 300 + 80 =
// 500 kN; the sum of stress ratios grows with the load and the panel follows. Reset gives the
// calculation's minimum plate.
TEST_F(ColumnEditModelTest, ApplyRecalculatesAndResetGivesTheMinimumPlate)
{
    ASSERT_TRUE(model.SetItemId(col->Id()));
    EXPECT_FLOAT_EQ(col->TotLoadFact(), 220.0f);
    const float before = col->SumStress;
    ASSERT_TRUE(std::isfinite(before));
    EXPECT_EQ(model.Panel().Text, MakeStressPanel(before, {}).Text);
    const int r = model.AddLoad(false);
    model.Row(r).Load = QStringLiteral("200");
    ASSERT_TRUE(model.Apply());
    EXPECT_FLOAT_EQ(col->TotLoadFact(), 500.0f);
    EXPECT_GT(col->SumStress, before);
    EXPECT_EQ(model.Panel().Text, MakeStressPanel(col->SumStress, {}).Text);

    model.Fields().Base = true;
    model.Fields().BaseB = QStringLiteral("900");
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(model.BaseReset());
    // The plate's plan sizes become the minimum sizes rounded up: to 25 mm steps below 230 mm,
    // to 50 mm steps from there.
    const auto plateSize = [](int mm) {
        return mm % 25 == 0 ? mm : mm >= 230 ? (mm / 50 + 1) * 50 : (mm / 25 + 1) * 25;
    };
    const int minB = col->Data->GetBaseMinB(), minD = col->Data->GetBaseMinD();
    EXPECT_GT(minB, 0);
    EXPECT_EQ(col->Data->GetBaseB(), plateSize(minB));
    EXPECT_EQ(col->Data->GetBaseD(), plateSize(minD));
    EXPECT_LT(col->Data->GetBaseB(), 900);
    EXPECT_EQ(model.Fields().BaseB, QString::number(col->Data->GetBaseB()));
    EXPECT_EQ(model.Fields().MinB, QStringLiteral("(%1)").arg(minB));
}

// The panel: OK up to 1.000, FAIL above or for NaN, FAIL with the text for another failure.
TEST(ColumnStressPanel, JudgesAsTheReport)
{
    const struct {
        double sum;
        QString fail;
        const char* text;
        bool failed;
    } rows[] = {
        {0.0f, {}, "Sum of stress ratios = 0.00 OK", false},
        {0.87f, {}, "Sum of stress ratios = 0.870 OK", false},
        // Three decimals below 10, as the sheet prints the sum.
        {1.0f, {}, "Sum of stress ratios = 1.000 OK", false},
        {1.02f, {}, "Sum of stress ratios = 1.020 FAIL", true},
        // Beside 1, the digits that tell it from 1 (a single-precision copy read "1.00").
        {1.0000012, {}, "Sum of stress ratios = 1.000001 FAIL", true},
        {0.99999949, {}, "Sum of stress ratios = 0.999999 OK", false},
        // At most three more: where it still reads as 1, the words say which side of 1 it lies.
        {std::nextafter(1.0, 2.0),
         {},
         "Sum of stress ratios = 1.000000 (the same to the last digit printed; the demand is the larger, "
         "so it fails) FAIL",
         true},
        {std::nanf(""), {}, "Sum of stress ratios = NAN FAIL", true},
        {1234.0f, {}, "Sum of stress ratios = 1,234 FAIL", true},
        {0.87f, QStringLiteral("Member fails: slenderness"),
         "Sum of stress ratios = 0.870 FAIL - Member fails: slenderness", true},
        // Not designed (a value of its file refused): the reason, no "NAN".
        {std::nanf(""),
         QStringLiteral("Member fails: Section \"152x152x31 UC\" is not in the section tables"),
         "Member fails: Section \"152x152x31 UC\" is not in the section tables", true},
    };
    for (const auto& row : rows) {
        const StressPanel p = MakeStressPanel(row.sum, row.fail);
        EXPECT_EQ(p.Text, QString::fromLatin1(row.text));
        EXPECT_EQ(p.Fail, row.failed) << row.text;
    }
}

} // namespace
} // namespace vt
