// An input grid's cells each take or refuse what is put in them the same way whether it comes
// from a key typed, Delete, Backspace or a paste: a cell that takes input takes it and says
// nothing; a cell whose row refuses it says the owner's reason; a cell the owner sets by its own
// keys, or one that holds no input (the row number), says so, naming what was refused.

#include "core/ui/GridEditKeys.h"

#include "fakes/GridDriving.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vt
{
namespace
{

enum class Put { Typed, Delete, Backspace, Paste };
enum Col { kNumber = 0, kInput = 1, kRefused = 2, kOwner = 3 };

const char* const kReason = "a row of this kind takes no value here";

// A grid of one row: its number (no input), a cell that takes input, one the owner refuses for the
// row with a reason, and one the owner sets by its own keys; each holding "held".
struct Grid {
    Grid()
    {
        grid = std::make_unique<QTableWidget>(1, 4);
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(c == kNumber ? QStringLiteral("1") : QStringLiteral("held"));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == kNumber)
                flags = Qt::ItemIsEnabled;
            else if (c == kInput)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            grid->setItem(0, c, item);
        }
        GridEditKeys::Install(
            grid.get(),
            [](int, int col) { return col == kRefused ? QString::fromLatin1(kReason) : QString(); },
            [this](const QString& reason) { told << reason; });
        grid->resize(600, 200);
        grid->show();
        grid->setFocus();
    }
    std::unique_ptr<QTableWidget> grid;
    QStringList told;
};

void put(QTableWidget* grid, Put how)
{
    switch (how) {
    case Put::Typed:
        test::TypeKeys(grid, QStringLiteral("x"));
        break;
    case Put::Delete:
        test::KeyToFocus(grid, Qt::Key_Delete);
        break;
    case Put::Backspace:
        test::KeyToFocus(grid, Qt::Key_Backspace);
        break;
    case Put::Paste:
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        test::KeyToFocus(grid, Qt::Key_V, {}, Qt::ControlModifier);
        break;
    }
}

TEST(GridEditKeys, EveryWayOfPuttingAValueIsTakenOrRefusedAlikeForEachKindOfCell)
{
    struct Case {
        Put how;
        Col col;
        const char* told;  // empty: taken
        const char* after; // the cell's text (an editor open on it: the editor's)
    };
    const Case cases[] = {
        {Put::Typed, kInput, "", "x"},
        {Put::Delete, kInput, "", ""},
        {Put::Backspace, kInput, "", ""},
        {Put::Paste, kInput, "", "x"},
        {Put::Typed, kRefused, kReason, "held"},
        {Put::Delete, kRefused, kReason, "held"},
        {Put::Backspace, kRefused, kReason, "held"},
        {Put::Paste, kRefused, kReason, "held"},
        {Put::Typed, kOwner, "\"x\" is not taken here", "held"},
        {Put::Delete, kOwner, "this cell is set by its own keys, not cleared", "held"},
        {Put::Backspace, kOwner, "this cell is set by its own keys, not cleared", "held"},
        {Put::Paste, kOwner, "this cell is set by its own keys: type them, not a paste", "held"},
        {Put::Typed, kNumber, "\"x\" is not taken: this cell holds no input", "1"},
        {Put::Delete, kNumber, "this cell holds no input: choose one of the row's cells", "1"},
        {Put::Backspace, kNumber, "this cell holds no input: choose one of the row's cells", "1"},
        {Put::Paste, kNumber, "this cell holds no input: choose one of the row's cells", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << int(c.how) << ", column " << int(c.col));
        Grid g;
        g.grid->setCurrentCell(0, c.col);
        ASSERT_EQ(g.grid->currentColumn(), int(c.col));
        put(g.grid.get(), c.how);
        const QLineEdit* line = test::OpenCellLine(g.grid.get());
        const QString after = line ? line->text() : g.grid->item(0, c.col)->text();
        EXPECT_EQ(after.toStdString(), c.after);
        const QString told = QString::fromUtf8(c.told);
        EXPECT_EQ(g.told, told.isEmpty() ? QStringList() : QStringList{told});
        // An editor opens only where the cell takes input, for what is typed, pasted or Backspace.
        EXPECT_EQ(line != nullptr, c.col == kInput && c.how != Put::Delete);
        // Nothing reaches a cell that refuses: its text stays whatever the keys.
        for (int col : {kRefused, kOwner})
            EXPECT_EQ(g.grid->item(0, col)->text(), QStringLiteral("held"));
    }
}

} // namespace
} // namespace vt
