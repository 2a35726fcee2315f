// Every number field of the column editor on the shipped sample's column (item 7), offscreen, typed
// as an engineer may type it: empty, letters, a negative, a value past the field's range and one with
// more digits than the range has. Apply refuses each with a message naming the field and quoting
// the text, the focus goes to the field, the text stays as typed, and neither the column nor the
// saved project changes. A number field takes any number of digits: its value is checked.

#include "../../steelbeam/SampleEditFixture.h"

#include "fakes/ComboBoxKeys.h"
#include "fakes/GridDriving.h"

#include "columns/BaseColumn.h"
#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnLoadGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>
#include <utility>
#include <vector>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;
constexpr int kFaceRow = 2; // the sample's "#1R1D" load at face 1, offset 100

void typeInto(QLineEdit* e, const QString& t)
{
    e->setText(t);
    emit e->textEdited(t);
}

struct Bad {
    QString text;
    QString reason; // the start of the reason
};

struct FieldCase {
    const char* what;
    const char* field; // as the message names it
    // Prepares the page (a tick, a tab) and types the text; the widget that must take the focus.
    std::function<QWidget*(TQXVTStanchEditDlg&, const QString&)> type;
    // The text the field shows after the refusal.
    std::function<QString(TQXVTStanchEditDlg&)> shown;
    std::vector<Bad> bad;
};

QWidget* typeBase(TQXVTStanchEditDlg& d, int i, const QString& t)
{
    d.ClickTab(cpBase);
    if (!d.BaseplateGroup()->button(0)->isChecked())
        d.BaseplateGroup()->button(0)->click();
    typeInto(d.BaseEdit(i), t);
    return d.BaseEdit(i);
}

QWidget* typeCell(TQXVTStanchEditDlg& d, int col, const QString& t)
{
    d.ClickTab(cpLoads);
    d.Grid()->item(kFaceRow, col)->setText(t);
    return d.Grid();
}

const std::vector<FieldCase>& cases()
{
    // Each refusal names its reason and the range allowed, in the words of the field's declared
    // domain, as the project file's reader names the same value.
    const std::vector<Bad> length = {{"", "is empty (allowed: 0 to 100 m)"},
                                     {"abc", "is not a number (allowed: 0 to 100 m)"},
                                     {"-1", "is outside 0 to 100 m"},
                                     {"2,5", "has a decimal comma (decimals are written with \".\") (allowed: 0 to 100 m)"},
                                     {"1e1", "is not a number (an exponent form such as 1e3 is not read: write the "
                                             "number out) (allowed: 0 to 100 m)"},
                                     {"101", "is outside 0 to 100 m"},
                                     {"99999", "is outside 0 to 100 m"},
                                     {"3.6m", "is not a number (\"m\" is not read: this field takes no unit) "
                                              "(allowed: 0 to 100 m)"}};
    // The loads page's expressions are refused in their declaration's words, as the project file's
    // reader refuses them (an effective length of 0 is the column's rule).
    const std::vector<Bad> effective = {{"", "is empty: no effective length (0.85L, 1.0L, ...) (allowed: 0 to 500 m)"},
                                        {"abc", "not a number"},
                                        {"-1", "is outside 0 to 500 m"},
                                        {"0L", "0 m or less: the column would have no flexural "
                                               "buckling about that axis (the least effective "
                                               "length of BS 5950-1 Table 22 is 0.7L)"},
                                        {"501", "is outside 0 to 500 m"},
                                        {"9999999", "is outside 0 to 500 m"}};
    // An empty moment is no moment; a negative one is a moment the other way.
    const std::vector<Bad> moment = {{"abc", "not a number"},
                                     {"-2000000", "is outside -1000000 to 1000000 kNm"},
                                     {"1000001", "is outside -1000000 to 1000000 kNm"},
                                     {"999999999", "is outside -1000000 to 1000000 kNm"}};
    const auto plate = [](int hi) {
        const QString allowed = QStringLiteral(" (allowed: 0 to %1 mm)").arg(hi);
        const QString outside = QStringLiteral("is outside 0 to %1 mm").arg(hi);
        return std::vector<Bad>{{"", QStringLiteral("is empty") + allowed},
                                {"abc", QStringLiteral("is not a number") + allowed},
                                {"-1", outside},
                                {QString::number(hi + 1), outside},
                                {QString(QString::number(hi).size() + 2, QLatin1Char('9')), outside},
                                {"12.5", QStringLiteral("is not a whole number") + allowed}};
    };
    // A load may be negative (uplift) within its range; an offset too (either side).
    const std::vector<Bad> load = {{"", "is empty (allowed: -1000000 to 1000000 kN)"},
                                   {"abc", "not a number"},
                                   {"-2000000", "is outside -1000000 to 1000000 kN"},
                                   {"2000000", "is outside -1000000 to 1000000 kN"},
                                   {"999999999", "is outside -1000000 to 1000000 kN"}};
    const std::vector<Bad> offset = {{"", "is empty: a load at a face needs its offset (allowed: -10000 to 10000 mm)"},
                                     {"abc", "not a number"},
                                     {"-10001", "is outside -10000 to 10000 mm"},
                                     {"10001", "is outside -10000 to 10000 mm"},
                                     {"9999999", "is outside -10000 to 10000 mm"}};
    static const std::vector<FieldCase> all = {
        {"length", "Length",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             typeInto(d.LengthEdit(), t);
             return static_cast<QWidget*>(d.LengthEdit());
         },
         [](TQXVTStanchEditDlg& d) { return d.LengthEdit()->text(); }, length},
        {"length above", "Length above",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             if (!d.AboveBox()->isChecked())
                 d.AboveBox()->click();
             typeInto(d.LengthAboveEdit(), t);
             return static_cast<QWidget*>(d.LengthAboveEdit());
         },
         [](TQXVTStanchEditDlg& d) { return d.LengthAboveEdit()->text(); }, length},
        {"major effective length", "Major axis effective length",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             d.LexBox()->setCurrentText(t);
             return static_cast<QWidget*>(d.LexBox());
         },
         [](TQXVTStanchEditDlg& d) { return d.LexBox()->currentText(); }, effective},
        {"minor effective length", "Minor axis effective length",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             d.LeyBox()->setCurrentText(t);
             return static_cast<QWidget*>(d.LeyBox());
         },
         [](TQXVTStanchEditDlg& d) { return d.LeyBox()->currentText(); }, effective},
        {"moment Mxx", "Additional moment Mxx",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             typeInto(d.MxxEdit(), t);
             return static_cast<QWidget*>(d.MxxEdit());
         },
         [](TQXVTStanchEditDlg& d) { return d.MxxEdit()->text(); }, moment},
        {"moment Myy", "Additional moment Myy",
         [](TQXVTStanchEditDlg& d, const QString& t) {
             typeInto(d.MyyEdit(), t);
             return static_cast<QWidget*>(d.MyyEdit());
         },
         [](TQXVTStanchEditDlg& d) { return d.MyyEdit()->text(); }, moment},
        {"base plate B", "Base plate B",
         [](TQXVTStanchEditDlg& d, const QString& t) { return typeBase(d, 0, t); },
         [](TQXVTStanchEditDlg& d) { return d.BaseEdit(0)->text(); }, plate(10000)},
        {"base plate D", "Base plate D",
         [](TQXVTStanchEditDlg& d, const QString& t) { return typeBase(d, 1, t); },
         [](TQXVTStanchEditDlg& d) { return d.BaseEdit(1)->text(); }, plate(10000)},
        {"base plate thickness", "Base plate thickness",
         [](TQXVTStanchEditDlg& d, const QString& t) { return typeBase(d, 2, t); },
         [](TQXVTStanchEditDlg& d) { return d.BaseEdit(2)->text(); }, plate(200)},
        {"load", "load row 3, Load kN",
         [](TQXVTStanchEditDlg& d, const QString& t) { return typeCell(d, 4, t); },
         [](TQXVTStanchEditDlg& d) { return d.Grid()->item(kFaceRow, 4)->text(); }, load},
        {"offset", "load row 3, Offset",
         [](TQXVTStanchEditDlg& d, const QString& t) { return typeCell(d, 5, t); },
         [](TQXVTStanchEditDlg& d) { return d.Grid()->item(kFaceRow, 5)->text(); }, offset},
    };
    return all;
}

class ColumnEditTyped : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        if (QPointer<TQXVTStanchEditDlg> dlg = CurrentColumnEditor()) {
            dlg->Model().SetChanged(false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        test::SampleEditProject::TearDown();
    }
    TQXVTStanchEditDlg* open()
    {
        EditColumn(test::kSampleColumnItem);
        TQXVTStanchEditDlg* dlg = CurrentColumnEditor();
        if (dlg) {
            dlg->Model().SetConfirm([](const QString&, const QString&, int) { return int(mrNo); });
            test::SettleEvents();
        }
        return dlg;
    }
    QStringList columnLines()
    {
        QStringList ts;
        items.ItemId(test::kSampleColumnItem)->AddSaveLines(ts);
        return ts;
    }
};

TEST_F(ColumnEditTyped, EveryNumberFieldRefusesWhatItCannotTake)
{
    const QStringList linesBefore = columnLines();
    const QByteArray projectBefore = savedProjectBytes();
    for (const FieldCase& c : cases()) {
        SCOPED_TRACE(c.what);
        QPointer<TQXVTStanchEditDlg> dlg = open();
        ASSERT_FALSE(dlg.isNull());
        for (const Bad& b : c.bad) {
            const QString text = b.text;
            SCOPED_TRACE(qPrintable(b.text));
            QWidget* field = c.type(*dlg, text);
            ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
            prompts.shown.clear();
            dlg->ApplyClicked();
            test::SettleEvents();
            const Shown* m = lastDialog();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->text.startsWith(QStringLiteral("Invalid value entered. ") +
                                           QString::fromLatin1(c.field) + QStringLiteral(" \"") + text +
                                           QStringLiteral("\": ") + b.reason))
                << qPrintable(m->text);
            EXPECT_EQ(c.shown(*dlg), text) << "the text typed stays";
            QWidget* focus = dlg->focusWidget();
            EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
                << (focus ? qPrintable(focus->objectName()) : "none");
            EXPECT_TRUE(dlg->Model().Changed());
            EXPECT_EQ(columnLines(), linesBefore);
        }
        EXPECT_EQ(savedProjectBytes(), projectBefore);
        dlg->UndoClicked();
        dlg->close();
        test::SettleEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A number typed with more digits than the old boxes held (a 5-digit offset, a 9-character length)
// is taken whole when it lies in range.
TEST_F(ColumnEditTyped, LongNumbersInRangeAreTaken)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    typeInto(dlg->LengthEdit(), QStringLiteral("3.6000001"));
    typeCell(*dlg, 5, QStringLiteral("125.75"));
    dlg->ApplyClicked();
    test::SettleEvents();
    EXPECT_FALSE(dlg->Model().Changed());
    EXPECT_EQ(dlg->Grid()->item(kFaceRow, 5)->text(), QStringLiteral("125.75"));
    QStringList lines = columnLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("alo [offset]=125.75"))) << qPrintable(lines.join(u'\n'));
}

// The grid driven with clicks and keys: a click selects the cell clicked and typing replaces its
// text, F2 edits in place, Escape restores; an axial load's offset takes nothing typed and says
// why. A column made 0 m long is not designed: its caption names no section.

using test::ClickCell;
using test::DoubleClickCell;
using test::ExpectTabStops;
using test::KeyToFocus;
using test::OpenCellLine;
using test::TypeKeys;

bool Flashed(const test::RecordingPrompts& prompts, const QString& part)
{
    for (const auto& s : prompts.shown)
        if (s.kind == test::RecordingPrompts::Shown::Flash &&
            (s.text.contains(part) || s.title.contains(part)))
            return true;
    return false;
}

// The first row of an axial load; -1 when none.
int AxialRow(const QTableWidget* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1) && grid->item(r, 1)->text() == QLatin1String("A"))
            return r;
    return -1;
}

TEST_F(ColumnEditTyped, AnAxialLoadsOffsetRefusesWhatIsTyped)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    grid->setFocus();
    const int row = AxialRow(grid);
    ASSERT_GE(row, 0) << "the sample's column has an axial load";
    const QString offset = grid->item(row, 5)->text();
    const QString load = grid->item(row, 4)->text();
    ClickCell(grid, row, 5);
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(grid->currentColumn(), 5) << "the cell clicked is current";
    TypeKeys(grid, QStringLiteral("50"));
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_EQ(grid->item(row, 5)->text(), offset);
    EXPECT_EQ(grid->item(row, 4)->text(), load) << "nothing typed lands in another cell";
    EXPECT_TRUE(
        Flashed(prompts, QStringLiteral("an axial load (A) acts on the column's axis and has no offset")));
    DoubleClickCell(grid, row, 5);
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_FALSE(dlg->Model().Changed());
}

TEST_F(ColumnEditTyped, ACellEditsAsASpreadsheetCellDoes)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    grid->setFocus();
    const int row = AxialRow(grid);
    ASSERT_GE(row, 0);
    // A click and typing replaces the description.
    ClickCell(grid, row, 3);
    TypeKeys(grid, QStringLiteral("Roof"));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(row, 3)->text(), QStringLiteral("Roof"));
    EXPECT_EQ(dlg->Model().Row(row).Desc, QStringLiteral("Roof"));
    // F2 edits the load in place (the caret at its end); Escape restores it.
    ClickCell(grid, row, 4);
    const QString load = grid->item(row, 4)->text();
    KeyToFocus(grid, Qt::Key_F2);
    ASSERT_NE(OpenCellLine(grid), nullptr);
    TypeKeys(grid, QStringLiteral("0"));
    EXPECT_EQ(OpenCellLine(grid)->text(), load + QStringLiteral("0"));
    KeyToFocus(grid, Qt::Key_Escape);
    EXPECT_EQ(OpenCellLine(grid), nullptr);
    EXPECT_EQ(grid->item(row, 4)->text(), load);
    EXPECT_EQ(dlg->Model().Row(row).Load, load);
    EXPECT_TRUE(dlg->isVisible()) << "Escape in a cell does not close the editor";
}

// The keys of a load typed as an engineer types it, from a click on a load cell of the first free
// row: Home goes to the row's position cell (never the row number, where keys were lost), "A" and
// "L" set the position and duration, the description and the load are typed, Tab moves between
// them and Return keeps the load and moves down. A click on the row number makes the row's
// position current: a "1" typed there is the row's position, the cursor stays on the row.
TEST_F(ColumnEditTyped, ALoadTypedByKeysIsTheLoadSaved)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    grid->setFocus();
    const int row = dlg->Model().FirstFreeRow();
    ASSERT_GE(row, 0);
    ClickCell(grid, row, 4);
    KeyToFocus(grid, Qt::Key_Home);
    EXPECT_EQ(grid->currentColumn(), 1) << "Home stops at the position, not the row number";
    // (The offset is a face load's: a row without a position does not use it, and the keys pass
    // over it.)
    KeyToFocus(grid, Qt::Key_End);
    EXPECT_EQ(grid->currentColumn(), 4) << "End stops at the last cell the row uses";
    KeyToFocus(grid, Qt::Key_Home);
    KeyToFocus(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), 1) << "Left stops at the position";
    TypeKeys(grid, QStringLiteral("A"));
    test::SettleEvents();
    TypeKeys(grid, QStringLiteral("L"));
    test::SettleEvents();
    ASSERT_EQ(grid->currentColumn(), 3);
    TypeKeys(grid, QStringLiteral("Floors above"));
    KeyToFocus(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), 4);
    TypeKeys(grid, QStringLiteral("60"));
    KeyToFocus(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), row + 1) << "Return moves down";
    const ColumnGridRow& r = dlg->Model().Row(row);
    EXPECT_EQ(r.Pos, QStringLiteral("A"));
    EXPECT_EQ(r.Dur, QStringLiteral("L"));
    EXPECT_EQ(r.Desc, QStringLiteral("Floors above"));
    EXPECT_EQ(r.Load, QStringLiteral("60"));

    // The row number: a click goes to the row's position, and "1" typed is the position.
    const int next = row + 1;
    ClickCell(grid, next, 0);
    EXPECT_EQ(grid->currentRow(), next);
    EXPECT_EQ(grid->currentColumn(), 1);
    TypeKeys(grid, QStringLiteral("1"));
    test::SettleEvents();
    EXPECT_EQ(grid->currentRow(), next) << "a key typed never searches for a row";
    EXPECT_EQ(dlg->Model().Row(next).Pos, QStringLiteral("1"));
    // "x" in the position is said, and changes nothing.
    if (grid->indexWidget(grid->currentIndex()))
        KeyToFocus(grid, Qt::Key_Escape);
    ClickCell(grid, next, 1);
    prompts.shown.clear();
    TypeKeys(grid, QStringLiteral("x"));
    EXPECT_EQ(dlg->Model().Row(next).Pos, QStringLiteral("1"));
    EXPECT_TRUE(Flashed(prompts, QStringLiteral("\"x\" is not a load position")));
    // Delete on the position empties the row, as "-" does.
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(dlg->Model().Row(next).Pos, QStringLiteral("-"));

    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_TRUE(columnLines().join(QLatin1Char('\n')).contains(QStringLiteral("Floors above")));
}

// Tab over the sample's loads and an empty row stops at exactly the cells each row takes (an axial
// load has no offset; a face load has one), never at the row number; Shift+Tab walks them back.
// Delete clears a load, refuses the duration and the axial offset with their reasons.
TEST_F(ColumnEditTyped, TabAndDeleteKeepToTheCellsARowTakes)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    grid->setFocus();
    const int last = dlg->Model().FirstFreeRow();
    ASSERT_GE(last, 1);
    std::vector<std::pair<int, int>> expected;
    for (int r = 0; r <= last; ++r) {
        const ColumnGridRow& row = dlg->Model().Row(r);
        for (int c = 1; c <= (row.IsFace() ? 5 : 4); ++c)
            expected.emplace_back(r, c);
    }
    ExpectTabStops(grid, expected);

    const int axial = AxialRow(grid);
    ASSERT_GE(axial, 0);
    ClickCell(grid, axial, 2);
    prompts.shown.clear();
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_FALSE(dlg->Model().Row(axial).Dur.isEmpty());
    EXPECT_TRUE(Flashed(prompts, QStringLiteral("a load is dead or live")));
    ClickCell(grid, axial, 5);
    const QString offset = grid->item(axial, 5)->text();
    const QString offsetHeld = dlg->Model().Row(axial).Offset;
    prompts.shown.clear();
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->item(axial, 5)->text(), offset);
    EXPECT_EQ(dlg->Model().Row(axial).Offset, offsetHeld);
    EXPECT_TRUE(Flashed(prompts, QStringLiteral("an axial load (A) acts on the column's axis")));
    ClickCell(grid, axial, 4);
    KeyToFocus(grid, Qt::Key_Delete);
    EXPECT_TRUE(dlg->Model().Row(axial).Load.isEmpty());
    EXPECT_TRUE(dlg->Model().Changed());
}

// An effective length typed stays as typed: "2" is 2 m (stored "2.0 m"), never completed into the
// list's "2.0L" (twice the column's length); the same for the first letters of every value listed.
TEST_F(ColumnEditTyped, AnEffectiveLengthTypedIsNeverCompletedIntoAListedOne)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    int boxes = 0;
    for (QComboBox* box : dlg->findChildren<QComboBox*>()) {
        if (!box->isEditable() || box->count() == 0)
            continue;
        ++boxes;
        test::ExpectFirstLettersKeptAsTyped(box);
    }
    EXPECT_EQ(boxes, 2) << "the effective lengths about x and y";
    // "2" typed for x-x: the column is designed for Lex = 2 m.
    QComboBox* lex = dlg->findChildren<QComboBox*>().at(0);
    for (QComboBox* box : dlg->findChildren<QComboBox*>())
        if (box->isEditable() && box->count() > 0) {
            lex = box;
            break;
        }
    lex->setEditText(QString());
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(lex->lineEdit(), &two);
    EXPECT_EQ(lex->currentText(), QStringLiteral("2"));
}

// "Column length not yet entered": the section is not designed, and the caption and the project
// manager's line say so instead of naming it.
TEST_F(ColumnEditTyped, AColumnOfNoLengthNamesNoSection)
{
    auto* column = dynamic_cast<TBaseStanchion*>(items.ItemId(test::kSampleColumnItem));
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->GetCaption().contains(QStringLiteral("152 x 152 x 30 UC")));
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    dlg->LengthEdit()->setText(QStringLiteral("0"));
    Q_EMIT dlg->LengthEdit()->textEdited(QStringLiteral("0"));
    Q_EMIT dlg->LengthEdit()->editingFinished();
    dlg->ApplyClicked();
    test::SettleEvents();
    EXPECT_TRUE(
        column->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Column length not yet entered")));
    EXPECT_FALSE(column->GetCaption().contains(QStringLiteral("152"))) << column->GetCaption().toStdString();
    EXPECT_TRUE(column->GetCaption().contains(QStringLiteral("Not designed")));
    EXPECT_FALSE(column->PrjMgrLine().contains(QStringLiteral("152"))) << column->PrjMgrLine().toStdString();
}

} // namespace
} // namespace vt
