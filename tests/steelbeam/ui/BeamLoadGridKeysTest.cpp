// The beam editor's load grid driven with clicks and keys, offscreen, on the shipped sample: a
// click selects a cell and typing replaces its text; F2, Enter and a double-click edit in place;
// Ctrl+A selects the cell's text; Tab and the arrows move; Escape restores. A value typed into a
// cell the row's load does not use (a full UDL's Start or End, a point load's End, a W2 that is
// not a varying load's) is refused with its reason, never taken and then dropped on Apply.

#include "../SampleEditFixture.h"

#include "fakes/GridDriving.h"
#include "loads/LoadGrid.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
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
        {"Enter edits in place", 4, {Qt::Key_Return}, "0", false, "100"},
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
