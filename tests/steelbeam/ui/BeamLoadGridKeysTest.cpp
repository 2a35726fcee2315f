// The beam editor's load grid driven with clicks and keys, offscreen, on the shipped sample: a
// click selects a cell and typing replaces its text; F2, Enter and a double-click edit in place;
// Ctrl+A selects the cell's text; Tab and the arrows move; Escape restores. A value typed into a
// cell the row's load does not use (a full UDL's Start or End, a point load's End, a W2 that is
// not a varying load's) is refused with its reason, never taken and then dropped on Apply.

#include "../SampleEditFixture.h"

#include "fakes/ComboBoxKeys.h"
#include "fakes/GridDriving.h"
#include "loads/LoadGrid.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;
using test::ClickCell;
using test::DoubleClickCell;
using test::ExpectTabStops;
using test::KeyToFocus;
using test::OpenCellLine;
using test::TypeKeys;

class BeamLoadGridKeys : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        if (QPointer<TVTBeamEditDlg> dlg = CurrentBeamEditor()) {
            dlg->Model().SetChanged(bpLoads, false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        test::SampleEditProject::TearDown();
    }
    // Beam 1 of the sample: row 1 "U D Floor dead 10", row 2 "U L Floor live 5", span 6 m.
    QTableWidget* openBeam1()
    {
        dlg_ = EditBeam(1, bpLoads);
        if (!dlg_)
            return nullptr;
        test::SettleEvents();
        dlg_->Grid()->setFocus();
        return dlg_->Grid();
    }
    // Row 3 made a dead UDL by its keys: U typed on its type, then D on its duration.
    static void typeDeadUdlOnRow3(QTableWidget* grid)
    {
        ClickCell(grid, 2, 1);
        TypeKeys(grid, QStringLiteral("u"));
        test::SettleEvents();
        TypeKeys(grid, QStringLiteral("d"));
        test::SettleEvents();
    }
    std::string itemLines(int id)
    {
        QStringList lines;
        if (TBaseItem* it = items.ItemId(id))
            it->AddSaveLines(lines);
        return lines.join(QLatin1Char('\n')).toStdString();
    }
    bool flashed(const QString& part) const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == Shown::Flash && (s.text.contains(part) || s.title.contains(part)))
                return true;
        return false;
    }
    QPointer<TVTBeamEditDlg> dlg_;
};

// Cells a row's load does not use take nothing typed, and say why (the reason from the load
// types: a full UDL spans 0 to L, a point load acts at one position, only V has a W2).
TEST(LoadGridRefusals, EachUnusedCellNamesItsReason)
{
    TLoadGrid g;
    g.SetCell(1, 1, QStringLiteral("U"));
    g.SetCell(1, 2, QStringLiteral("P"));
    g.SetCell(1, 3, QStringLiteral("R"));
    g.SetCell(1, 4, QStringLiteral("V"));
    g.SetCell(1, 5, QStringLiteral("O"));
    const struct {
        int row, col;
        const char* reason; // "" when the cell takes a value
    } rows[] = {
        {1, 7, "a full UDL covers the whole span: use R for a part UDL"},
        {1, 5, "a full UDL covers the whole span: use R for a part UDL"},
        {1, 6, "a full UDL has one load W1: use V for a varying load"},
        {1, 4, ""},
        {1, 3, ""},
        {2, 7, "a point load acts at one position (Start/Pos): use R or V for a load over a length"},
        {2, 6, "a point load has one load W1: use V for a varying load"},
        {2, 5, ""},
        {3, 6, "a part UDL has one load W1: use V for a varying load"},
        {3, 7, ""},
        {4, 6, ""},
        {4, 7, ""},
        {5, 5, "the own weight covers the whole span: only its load W1 can be changed"},
        {5, 3, "the own weight keeps its name \"o.w.\": only its load W1 can be changed"},
        {5, 4, ""},
        {6, 7, "type the load's kind in column T first (U, R, V or P)"},
        {5, 1,
         "the own weight keeps its type and duration: only its load W1 can be changed (the Delete "
         "button removes it)"},
        {5, 2,
         "the own weight keeps its type and duration: only its load W1 can be changed (the Delete "
         "button removes it)"},
        {6, 4, ""},
        {1, 1, ""}, // type and duration are set by their keys
        {1, 2, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "row " << r.row << " col " << r.col);
        EXPECT_EQ(g.TypedRefusal(r.col, r.row), QString::fromUtf8(r.reason));
    }
}

// The full UDL's End: a click selects it, but "6.5" typed is refused with the reason, and neither
// F2 nor a double-click opens it; Apply keeps the load over the span and the file holds no
// position. The engineer is told to use R: a part UDL takes the End typed.
TEST_F(BeamLoadGridKeys, AFullUdlsEndRefusesWhatIsTypedAndSaysWhy)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->item(1, 1)->text(), QStringLiteral("U"));
    ASSERT_EQ(grid->item(1, 7)->text(), QStringLiteral("L"));
    const std::string before = itemLines(1);

    ClickCell(grid, 1, 7);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 7) << "the cell clicked is current, not another";
    EXPECT_EQ(dlg_->LoadHint()->text(),
              QStringLiteral("a full UDL covers the whole span: use R for a part UDL"));
    TypeKeys(grid, QStringLiteral("6.5"));
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_EQ(grid->item(1, 7)->text(), QStringLiteral("L"));
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("5")) << "nothing typed lands in another cell";
    EXPECT_TRUE(flashed(QStringLiteral("a full UDL covers the whole span: use R for a part UDL")));
    EXPECT_EQ(dlg_->LoadHint()->text(),
              QStringLiteral("Load row 2, End: a full UDL covers the whole span: use R for a part UDL"));
    for (int k : {int(Qt::Key_F2), int(Qt::Key_Return)}) {
        KeyToFocus(grid, k);
        EXPECT_EQ(OpenCellLine(grid), nullptr) << k;
    }
    DoubleClickCell(grid, 1, 7);
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_FALSE(dlg_->Model().Changed(bpLoads));
    EXPECT_EQ(itemLines(1), before);

    // As a part UDL the row takes the End typed: the live load runs 0 to 4.5 m, and R1 follows.
    // R1 = 1.4 x 10 x 6 / 2 + 1.6 x 5 x 4.5 x (6 - 4.5 / 2) / 6 = 42 + 22.5 = 64.5 kN (hand
    // calculation).
    ClickCell(grid, 1, 1);
    TypeKeys(grid, QStringLiteral("R"));
    test::SettleEvents();
    ClickCell(grid, 1, 7);
    EXPECT_EQ(grid->currentColumn(), 7);
    TypeKeys(grid, QStringLiteral("4.5"));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(1, 7)->text(), QStringLiteral("4.5"));
    dlg_->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_NE(itemLines(1).find("4.5"), std::string::npos) << itemLines(1);
    EXPECT_NEAR(beam(1)->R1FactMax(), 64.5, 0.005);
}

// Each way of editing a cell, from a click on it: what the cell holds after the keys.
TEST_F(BeamLoadGridKeys, ACellEditsAsASpreadsheetCellDoes)
{
    const struct {
        const char* path;
        int col;              // the cell clicked on row 1 (Floor dead 10)
        QList<int> keys;      // keys before the text typed (0: none)
        const char* typed;    // text typed after them
        bool escape;          // Escape at the end, else Enter
        const char* expected; // the cell's text afterwards
    } rows[] = {
        {"a click and typing replaces the description", 3, {}, "Slab", false, "Slab"},
        {"a click and typing replaces W1", 4, {}, "12.5", false, "12.5"},
        {"F2 edits in place, the caret at the end", 4, {Qt::Key_F2}, "5", false, "105"},
        {"F2 edits the description in place", 3, {Qt::Key_F2}, " slab", false, "Floor dead slab"},
        {"Ctrl+A selects the cell's text: typing replaces it", 3, {-1}, "Screed", false, "Screed"},
        {"Escape restores what was typed over", 4, {}, "99", true, "10"},
        {"Escape after F2 restores the cell", 3, {Qt::Key_F2}, " and finishes", true, "Floor dead"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        QTableWidget* grid = openBeam1();
        ASSERT_NE(grid, nullptr);
        ClickCell(grid, 0, r.col);
        ASSERT_EQ(grid->currentColumn(), r.col);
        for (int k : r.keys) {
            if (k == -1)
                KeyToFocus(grid, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            else
                KeyToFocus(grid, k);
        }
        if (r.keys.contains(-1)) {
            // The editor opened with the whole text selected; Ctrl+A in it selects it again.
            QLineEdit* line = OpenCellLine(grid);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->selectedText(), grid->item(0, r.col)->text());
            line->deselect();
            KeyToFocus(grid, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            EXPECT_EQ(line->selectedText(), line->text());
        }
        TypeKeys(grid, QString::fromUtf8(r.typed));
        KeyToFocus(grid, r.escape ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_EQ(OpenCellLine(grid), nullptr);
        EXPECT_EQ(grid->item(0, r.col)->text(), QString::fromUtf8(r.expected));
        EXPECT_EQ(dlg_->Model().Loads().Grid.Cell(r.col, 1), QString::fromUtf8(r.expected));
        EXPECT_EQ(dlg_->isVisible(), true) << "Escape in a cell does not close the editor";
        dlg_->Model().SetChanged(bpLoads, false);
        dlg_->close();
        test::SettleEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tab and the arrows: Tab passes over the cells a full UDL does not use to the next row's type;
// an arrow after typing keeps the text and moves; Up and Down keep it and move a row.
TEST_F(BeamLoadGridKeys, TabAndArrowsMoveAndKeepWhatWasTyped)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    ClickCell(grid, 0, 4);
    KeyToFocus(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    KeyToFocus(grid, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 4);

    TypeKeys(grid, QStringLiteral("11"));
    KeyToFocus(grid, Qt::Key_Down);
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("11"));
    EXPECT_EQ(grid->currentRow(), 1);
    TypeKeys(grid, QStringLiteral("6"));
    KeyToFocus(grid, Qt::Key_Left);
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("6"));
    EXPECT_EQ(grid->currentColumn(), 3);
    // Typed, then Tab: kept, and on to another cell.
    ClickCell(grid, 1, 4);
    TypeKeys(grid, QStringLiteral("7"));
    KeyToFocus(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("7"));
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_NE(grid->currentColumn(), 4);
}

// What is typed is applied even while the cell editor is still open: the W1 typed is the load.
// R1 of beam 1: (1.4 x 10 + 1.6 x 8) x 6 / 2 = 80.4 kN (hand calculation).
TEST_F(BeamLoadGridKeys, ApplyWithTheCellStillOpenTakesWhatIsTyped)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    ClickCell(grid, 1, 4);
    TypeKeys(grid, QStringLiteral("8"));
    ASSERT_NE(OpenCellLine(grid), nullptr);
    EXPECT_TRUE(dlg_->Model().Changed(bpLoads));
    dlg_->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_NEAR(beam(1)->R1FactMax(), 80.4, 0.005);
}

// A standard load's value holds "!" for the figure the engineer supplies ("Floor dead" is
// 0.5x!/2: 0.5 kN/m2 over half the floor span typed). However the name gets into the
// description - typed whole, completed from its first letters, or picked from the list by keys -
// the row takes the load's type, duration and value, W1 opens with its "!" selected, and the
// value typed key by key replaces the "!" whole: the caret stays where it is typed, the rest of
// the formula stays, and Return keeps it and moves down. The load applied is the one typed.
// R1 of beam 1 (6 m; dead 10, live 5 kN/m) with a third dead UDL of w = 0.5 x v / 2 kN/m:
// R1 = (1.4 (10 + w) + 1.6 x 5) x 6 / 2 (hand calculation).
TEST_F(BeamLoadGridKeys, AStandardLoadsFactorIsReplacedWholeByWhatIsTyped)
{
    enum class Name { Typed, Completed, Picked };
    const struct {
        Name how;
        const char* value;
        const char* formula;
        double r1;
    } rows[] = {
        {Name::Typed, "10", "0.5x10/2", 76.5},         // w = 2.5: (17.5 + 8) x 3
        {Name::Completed, "7.5", "0.5x7.5/2", 73.875}, // w = 1.875: (16.625 + 8) x 3
        {Name::Picked, "12", "0.5x12/2", 78.6},        // w = 3: (18.2 + 8) x 3
        {Name::Typed, "4.25", "0.5x4.25/2", 70.4625},  // w = 1.0625: (15.4875 + 8) x 3
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " " << int(r.how));
        QTableWidget* grid = openBeam1();
        ASSERT_NE(grid, nullptr);
        // Row 3: type U, duration D, then the description opens.
        typeDeadUdlOnRow3(grid);
        ASSERT_EQ(grid->currentColumn(), 3);
        ASSERT_NE(OpenCellLine(grid), nullptr) << "the description opens after the duration";
        if (r.how == Name::Picked) {
            auto* box = qobject_cast<QComboBox*>(grid->indexWidget(grid->currentIndex()));
            ASSERT_NE(box, nullptr);
            KeyToFocus(grid, Qt::Key_F4);
            ASSERT_TRUE(box->view()->isVisible()) << "F4 opens the list";
            const int target = box->findText(QStringLiteral("Floor dead"));
            ASSERT_GE(target, 0);
            for (int guard = 0; box->view()->currentIndex().row() != target && guard < 40; ++guard) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(box->view(), &down);
            }
            QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box->view(), &ret);
        } else {
            TypeKeys(grid, r.how == Name::Typed ? QStringLiteral("Floor dead") : QStringLiteral("Floor"));
            if (r.how == Name::Completed) {
                EXPECT_EQ(OpenCellLine(grid)->text(), QStringLiteral("Floor dead"))
                    << "the name is completed";
            }
            KeyToFocus(grid, Qt::Key_Tab);
        }
        test::SettleEvents();
        EXPECT_EQ(grid->item(2, 3)->text(), QStringLiteral("Floor dead"));
        EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("U"));
        EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("D"));
        ASSERT_EQ(grid->currentRow(), 2);
        ASSERT_EQ(grid->currentColumn(), 4);
        QLineEdit* line = OpenCellLine(grid);
        ASSERT_NE(line, nullptr) << "W1 opens for the figure";
        EXPECT_EQ(line->text(), QStringLiteral("0.5x!/2"));
        EXPECT_EQ(line->selectedText(), QStringLiteral("!"));
        // (A list's popup takes the window's keys offscreen, and the grid's hint line goes with them.)
        if (r.how != Name::Picked) {
            EXPECT_TRUE(dlg_->LoadHint()->text().contains(QStringLiteral("!")))
                << "the hint line says what to type";
        }
        // Key by key: each key lands where the caret is, the rest of the formula stays.
        const QString value = QString::fromUtf8(r.value);
        for (qsizetype i = 0; i < value.size(); ++i) {
            TypeKeys(grid, value.mid(i, 1));
            ASSERT_EQ(OpenCellLine(grid), line) << "the editor stays open while typing";
            EXPECT_EQ(line->text(), QStringLiteral("0.5x") + value.left(i + 1) + QStringLiteral("/2"));
            EXPECT_EQ(line->cursorPosition(), 4 + i + 1) << "the caret stays after the key typed";
            EXPECT_EQ(dlg_->Model().Loads().Grid.Cell(4, 3), line->text()) << "the cell holds what is shown";
        }
        KeyToFocus(grid, Qt::Key_Return);
        EXPECT_EQ(OpenCellLine(grid), nullptr);
        EXPECT_EQ(grid->currentRow(), 3) << "Return moves down";
        EXPECT_EQ(grid->item(2, 4)->text(), QString::fromUtf8(r.formula));
        dlg_->ApplyButton()->click();
        test::SettleEvents();
        EXPECT_NE(itemLines(1).find(r.formula), std::string::npos) << itemLines(1);
        EXPECT_NEAR(beam(1)->R1FactMax(), r.r1, 0.005);
        dlg_->close();
        test::SettleEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next case starts from the sample as shipped.
        items.ZapItems();
        ASSERT_TRUE(open(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
        prompts.shown.clear();
    }
}

// A standard value without a "!" (the own weight's "0.5") opens whole: the value typed replaces
// it, never runs into it ("0.5" with 3 typed is 3, not 0.53).
TEST_F(BeamLoadGridKeys, AStandardValueWithoutAFactorIsReplacedWhole)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    typeDeadUdlOnRow3(grid);
    TypeKeys(grid, QStringLiteral("o.w."));
    KeyToFocus(grid, Qt::Key_Tab);
    test::SettleEvents();
    ASSERT_EQ(grid->currentColumn(), 4);
    QLineEdit* line = OpenCellLine(grid);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("0.5"));
    EXPECT_EQ(line->selectedText(), QStringLiteral("0.5"));
    TypeKeys(grid, QStringLiteral("3"));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral("3"));
}

// A cell whose text the editor shows is edited where the caret is, whatever the grid does with
// each key (colours, checks): F2 on W1, the caret moved to the start, "2" and "+" typed give
// "2+10", not "102+" as a caret put back at the end would.
TEST_F(BeamLoadGridKeys, TheCaretStaysWhereTheKeysPutIt)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    ClickCell(grid, 0, 4);
    KeyToFocus(grid, Qt::Key_F2);
    QLineEdit* line = OpenCellLine(grid);
    ASSERT_NE(line, nullptr);
    KeyToFocus(grid, Qt::Key_Home);
    EXPECT_EQ(line->cursorPosition(), 0) << "Home in an open cell moves the caret";
    TypeKeys(grid, QStringLiteral("2+"));
    EXPECT_EQ(line->text(), QStringLiteral("2+10"));
    EXPECT_EQ(line->cursorPosition(), 2);
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("2+10"));
}

// Every key of the grid as a spreadsheet's: Home and End within the row's cells (with Ctrl, the
// first and last row's), Left and Right stopping at the row's ends, Return moving down, Delete
// clearing the cell (the type's Delete clears the row as "-" does; the duration and a cell the
// row does not use refuse it and say why), Ctrl+V pasting one value, a key the type or duration
// does not take said.
TEST_F(BeamLoadGridKeys, EveryKeyDoesWhatASpreadsheetDoesOrSaysWhy)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    const auto at = [grid](int row, int col) {
        return grid->currentRow() == row && grid->currentColumn() == col;
    };
    ClickCell(grid, 0, 4);
    KeyToFocus(grid, Qt::Key_Home);
    EXPECT_TRUE(at(0, 1));
    KeyToFocus(grid, Qt::Key_Left);
    EXPECT_TRUE(at(0, 1)) << "Left at the row's first cell stays";
    // (A full UDL's last cell it uses is W1: its Start and End are the span's.)
    KeyToFocus(grid, Qt::Key_End);
    EXPECT_TRUE(at(0, 4));
    KeyToFocus(grid, Qt::Key_Right);
    EXPECT_TRUE(at(0, 4)) << "Right at the row's last cell stays";
    KeyToFocus(grid, Qt::Key_End, {}, Qt::ControlModifier);
    EXPECT_TRUE(at(49, 4)) << "an empty row's last cell it uses: W1";
    KeyToFocus(grid, Qt::Key_Home, {}, Qt::ControlModifier);
    EXPECT_TRUE(at(0, 1));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_TRUE(at(1, 1)) << "Return moves down";
    KeyToFocus(grid, Qt::Key_Return, {}, Qt::ShiftModifier);
    EXPECT_TRUE(at(0, 1)) << "Shift+Return moves up";

    // A key the type does not take is said, and changes nothing.
    prompts.shown.clear();
    TypeKeys(grid, QStringLiteral("x"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("U"));
    EXPECT_TRUE(flashed(QStringLiteral("\"x\" is not a load type")));
    ClickCell(grid, 0, 2);
    prompts.shown.clear();
    TypeKeys(grid, QStringLiteral("q"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("D"));
    EXPECT_TRUE(flashed(QStringLiteral("\"q\" is not a duration")));

    // Delete: W1 cleared; the duration refused; a full UDL's End refused with its reason.
    prompts.shown.clear();
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("D"));
    EXPECT_TRUE(flashed(QStringLiteral("a load is dead or live")));
    ClickCell(grid, 0, 4);
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->item(0, 4)->text(), QString());
    EXPECT_EQ(dlg_->Model().Loads().Grid.Cell(4, 1), QString());
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    ClickCell(grid, 0, 7);
    prompts.shown.clear();
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->item(0, 7)->text(), QStringLiteral("L"));
    EXPECT_TRUE(flashed(QStringLiteral("a full UDL covers the whole span")));

    // Ctrl+V: one value taken into the cell; several cells copied refused and said.
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5\n"));
    ClickCell(grid, 0, 4);
    KeyToFocus(grid, Qt::Key_V, {}, Qt::ControlModifier);
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("12.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5\t3"));
    ClickCell(grid, 0, 4);
    prompts.shown.clear();
    KeyToFocus(grid, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(flashed(QStringLiteral("paste one value at a time")));

    // Delete on the type clears the row's load, as "-" does; Apply drops it.
    ClickCell(grid, 1, 1);
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("-"));
    EXPECT_EQ(grid->item(1, 4)->text(), QString());
    // Beam 1 now holds the dead UDL of 12.5 kN/m alone: R1 = 1.4 x 12.5 x 6 / 2 = 52.5 kN.
    dlg_->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_NEAR(beam(1)->R1FactMax(), 52.5, 0.005);
}

// Tab over every load type: it stops at exactly the cells the row's type uses, row after row,
// and Shift+Tab walks the same cells back.
TEST_F(BeamLoadGridKeys, TabStopsAtTheCellsEachLoadTypeUses)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    // Rows 3 to 6 become R, V, P and an empty row (rows 1 and 2 are U).
    const char* types = "RVP";
    for (int i = 0; i < 3; ++i) {
        ClickCell(grid, 2 + i, 1);
        TypeKeys(grid, QString(QLatin1Char(types[i])));
        test::SettleEvents();
    }
    const struct {
        int row;
        std::vector<int> cols;
    } rows[] = {
        {0, {1, 2, 3, 4}},          {1, {1, 2, 3, 4}},    {2, {1, 2, 3, 4, 5, 7}},
        {3, {1, 2, 3, 4, 5, 6, 7}}, {4, {1, 2, 3, 4, 5}}, {5, {1, 2, 3, 4}},
    };
    std::vector<std::pair<int, int>> expected;
    for (const auto& r : rows)
        for (int c : r.cols)
            expected.emplace_back(r.row, c);
    if (grid->indexWidget(grid->currentIndex()))
        KeyToFocus(grid, Qt::Key_Escape);
    ExpectTabStops(grid, expected);
}

// Each load kind typed by keys alone lands cell by cell, on a new row as on a row already entered:
// the type key, the duration key, the description, then Tab, a value, Tab, ... stopping on exactly
// the cells the kind uses (a part UDL: W1, Start, End; a point load: W1, Pos; a varying load: W1,
// Start, W2, End), each value in its own cell, and Apply stores each as typed. Fault pinned: a
// part UDL typed on a new row stopped on W2 after its start, and the end typed there was refused,
// leaving End empty.
TEST_F(BeamLoadGridKeys, EachLoadKindTypedByKeysLandsCellByCell)
{
    const struct {
        const char* kind;                                // the type key
        std::vector<std::pair<int, const char*>> values; // (column, text) in Tab order
        const char* saved;                               // the load's lines after Apply hold these, as typed
    } kinds[] = {
        {"r", {{4, "7.5"}, {5, "1.25"}, {7, "4.5"}}, "=7.5|=1.25|=4.5"},
        {"p", {{4, "20"}, {5, "2.5"}}, "=20|=2.5"},
        {"v", {{4, "3"}, {5, "0.5"}, {6, "6.25"}, {7, "5"}}, "=3|=0.5|=6.25|=5"},
    };
    // Row 3 is new (the sample's beam 1 holds two loads); row 1 is the first load, retyped.
    for (int row : {2, 0}) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(testing::Message() << "row " << row + 1 << " type " << k.kind);
            QTableWidget* grid = openBeam1();
            ASSERT_NE(grid, nullptr);
            ClickCell(grid, row, 1);
            TypeKeys(grid, QString::fromLatin1(k.kind));
            test::SettleEvents();
            TypeKeys(grid, QStringLiteral("d"));
            test::SettleEvents();
            ASSERT_EQ(grid->currentColumn(), 3) << "the description opens after the duration";
            KeyToFocus(grid, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier); // (an old row's name)
            TypeKeys(grid, QStringLiteral("Qx tank"));
            KeyToFocus(grid, Qt::Key_Tab);
            test::SettleEvents();
            for (const auto& [col, text] : k.values) {
                ASSERT_EQ(grid->currentRow(), row);
                ASSERT_EQ(grid->currentColumn(), col) << "Tab stops on the next cell the load uses";
                TypeKeys(grid, QString::fromLatin1(text));
                KeyToFocus(grid, Qt::Key_Tab);
                test::SettleEvents();
                EXPECT_EQ(grid->item(row, col)->text(), QString::fromLatin1(text));
            }
            EXPECT_NE(std::make_pair(grid->currentRow(), grid->currentColumn()), std::make_pair(row, 6))
                << "never on a W2 the load does not use";
            for (const auto& [col, text] : k.values)
                EXPECT_EQ(dlg_->Model().Loads().Grid.Cell(col, row + 1), QString::fromLatin1(text));
            EXPECT_EQ(grid->item(row, 3)->text(), QStringLiteral("Qx tank"));
            dlg_->ApplyButton()->click();
            test::SettleEvents();
            const std::string lines = itemLines(1);
            for (const QString& part : QString::fromLatin1(k.saved).split(QLatin1Char('|')))
                EXPECT_NE(lines.find(part.toStdString()), std::string::npos) << part.toStdString() << "\n"
                                                                             << lines;
            EXPECT_EQ(lines.find("= "), std::string::npos) << "no value stored with a blank before it\n"
                                                           << lines;
            dlg_->close();
            test::SettleEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            items.ZapItems();
            ASSERT_TRUE(open(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
            prompts.shown.clear();
        }
    }
}

// Return and the arrows, like Tab, move only over the cells a row's load uses: Down from a part
// UDL's End onto a full UDL lands on the UDL's W1 (its End is the span's), End goes to the row's
// last cell it uses, Right stops there.
TEST_F(BeamLoadGridKeys, ReturnAndTheArrowsPassOverCellsTheRowDoesNotUse)
{
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    const auto at = [grid](int row, int col) {
        return grid->currentRow() == row && grid->currentColumn() == col;
    };
    // Row 1 becomes a part UDL (it uses End); row 2 stays a full UDL (W1 is its last cell).
    ClickCell(grid, 0, 1);
    TypeKeys(grid, QStringLiteral("r"));
    test::SettleEvents();
    if (grid->indexWidget(grid->currentIndex()))
        KeyToFocus(grid, Qt::Key_Escape);
    ClickCell(grid, 0, 7);
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_TRUE(at(1, 4)) << grid->currentRow() << "," << grid->currentColumn();
    KeyToFocus(grid, Qt::Key_Up);
    EXPECT_TRUE(at(0, 4)) << "Up keeps the column the row uses";
    KeyToFocus(grid, Qt::Key_End);
    EXPECT_TRUE(at(0, 7));
    KeyToFocus(grid, Qt::Key_Left);
    EXPECT_TRUE(at(0, 5)) << "Left passes over the W2 a part UDL does not use";
    KeyToFocus(grid, Qt::Key_Down);
    EXPECT_TRUE(at(1, 4)) << "the full UDL's nearest cell it uses";
    KeyToFocus(grid, Qt::Key_End);
    EXPECT_TRUE(at(1, 4));
    KeyToFocus(grid, Qt::Key_Right);
    EXPECT_TRUE(at(1, 4)) << "Right at the row's last cell it uses stays";
    dlg_->Model().SetChanged(bpLoads, false);
}

// A standard load whose value part is empty fills no value: W1 opens empty and the value typed
// there is stored as typed ("12.25", never " 12.25"). Fault pinned: the empty part was put in W1
// as a blank, the caret after it, and the load was saved "ld3w1 [load]= 12.25".
TEST_F(BeamLoadGridKeys, AStandardLoadWithoutAValueTakesTheValueAsTyped)
{
    int free = -1;
    for (int i = 0; i < 40 && free < 0; ++i)
        if (GetSettingStr(cfgLoadDescBase + i).trimmed().isEmpty())
            free = i;
    ASSERT_GE(free, 0);
    SetSettingStr(cfgLoadDescBase + free, QStringLiteral("Roof plant|U|G|"));
    QTableWidget* grid = openBeam1();
    ASSERT_NE(grid, nullptr);
    typeDeadUdlOnRow3(grid);
    TypeKeys(grid, QStringLiteral("Roof plant"));
    KeyToFocus(grid, Qt::Key_Tab);
    test::SettleEvents();
    ASSERT_EQ(grid->currentColumn(), 4);
    EXPECT_EQ(grid->item(2, 4)->text(), QString());
    TypeKeys(grid, QStringLiteral("12.25"));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral("12.25"));
    dlg_->ApplyButton()->click();
    test::SettleEvents();
    const std::string lines = itemLines(1);
    EXPECT_NE(lines.find("w1 [load]=12.25"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("= 12.25"), std::string::npos) << lines;
    SetSettingStr(cfgLoadDescBase + free, QString());
}

// Every drop-down of values on every page of the beam editor that also takes a value typed keeps
// the value typed: the first letters of each of its values, typed key by key, stay as typed
// ("L/2" is not completed into "L/200").
TEST_F(BeamLoadGridKeys, EveryDropDownOfValuesKeepsWhatIsTyped)
{
    dlg_ = EditBeam(4, bpSteel);
    ASSERT_NE(dlg_, nullptr);
    test::SettleEvents();
    int boxes = 0;
    for (QComboBox* box : dlg_->findChildren<QComboBox*>()) {
        if (!box->isEditable() || box->count() == 0)
            continue;
        ++boxes;
        const QString before = box->currentText();
        test::ExpectFirstLettersKeptAsTyped(box);
        box->setEditText(before);
    }
    EXPECT_GE(boxes, 3) << "the span and both cantilevers' deflection limits";
    dlg_->Model().SetChanged(bpSteel, false);
}

// The beam's location is typed to at most 60 characters: a paste that would make it longer is
// refused whole and said, never cut to fit; one that fits is taken.
TEST_F(BeamLoadGridKeys, ALocationPasteTooLongIsRefusedWholeAndSaid)
{
    dlg_ = EditBeam(1, bpLoads);
    ASSERT_NE(dlg_, nullptr);
    test::SettleEvents();
    auto* location = dlg_->findChild<QLineEdit*>(QStringLiteral("edBeamLocation"));
    ASSERT_NE(location, nullptr);
    const QString before = location->text();
    location->setFocus();
    location->end(false);
    const QString longText(70, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(longText);
    prompts.shown.clear();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(location, &paste);
    EXPECT_EQ(location->text(), before) << "nothing of the paste is taken";
    EXPECT_TRUE(flashed(QStringLiteral("at most 60 characters")));
    QGuiApplication::clipboard()->setText(QStringLiteral(" (grid C)"));
    QApplication::sendEvent(location, &paste);
    EXPECT_EQ(location->text(), before + QStringLiteral(" (grid C)"));
    dlg_->Model().SetChanged(bpLoads, false);
}

// A section the file names that the section tables do not hold is said on the Steel page: its
// button names it as not in the tables, and its hint says to choose one.
TEST_F(BeamLoadGridKeys, AnUnknownSectionIsSaidOnTheSteelPage)
{
    QFile shipped(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    ASSERT_TRUE(bytes.contains("bn [use section]=457x191x67 UB"));
    bytes.replace("bn [use section]=457x191x67 UB", "bn [use section]=457x191x68 UB");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("unknown-section.vt7"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    items.ZapItems();
    ASSERT_TRUE(open(path));
    dlg_ = EditBeam(4, bpSteel);
    ASSERT_NE(dlg_, nullptr);
    test::SettleEvents();
    EXPECT_EQ(dlg_->SectionButton()->text(), QStringLiteral("457x191x68 UB - not in the section tables"));
    EXPECT_TRUE(
        dlg_->SectionButton()->toolTip().contains(QStringLiteral("press to choose the section to check")))
        << dlg_->SectionButton()->toolTip().toStdString();
}

} // namespace
} // namespace vt
