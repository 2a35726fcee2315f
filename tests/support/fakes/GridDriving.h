#pragma once

// An input grid driven as the engineer drives it, for the offscreen widget tests: a click or a
// double-click on a cell (mouse events on the grid's viewport), a key to the widget that has the
// focus (the grid, or the cell editor that opened), typed text key by key, and the cells Tab
// stops at.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace vt::test
{

inline void MouseOn(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void ClickCell(QTableWidget* grid, int row, int col)
{
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    MouseOn(grid->viewport(), QEvent::MouseButtonPress, at);
    MouseOn(grid->viewport(), QEvent::MouseButtonRelease, at);
}

inline void DoubleClickCell(QTableWidget* grid, int row, int col)
{
    ClickCell(grid, row, col);
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    MouseOn(grid->viewport(), QEvent::MouseButtonDblClick, at);
    MouseOn(grid->viewport(), QEvent::MouseButtonRelease, at);
}

// The key to the focus widget (the grid when nothing has the focus).
inline void KeyToFocus(QTableWidget* grid, int key, const QString& text = {},
                       Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    if (!w || (w != grid && !grid->isAncestorOf(w)))
        w = grid;
    QKeyEvent over(QEvent::ShortcutOverride, key, mods, text);
    QApplication::sendEvent(w, &over);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

inline void TypeKeys(QTableWidget* grid, const QString& text)
{
    for (QChar c : text)
        KeyToFocus(grid, c.isLetter() ? c.toUpper().unicode() : c.unicode(), QString(c));
}

// The text of the open cell editor; empty when none is open.
inline QLineEdit* OpenCellLine(QTableWidget* grid)
{
    QWidget* ed = grid->indexWidget(grid->currentIndex());
    if (auto* line = qobject_cast<QLineEdit*>(ed))
        return line;
    if (auto* box = qobject_cast<QComboBox*>(ed))
        return box->lineEdit();
    return nullptr;
}

// Tab from the first of `stops` (clicked) stops at each (row, column) in turn and at no other
// cell; Shift+Tab walks the same cells back.
inline void ExpectTabStops(QTableWidget* grid, const std::vector<std::pair<int, int>>& stops)
{
    ASSERT_FALSE(stops.empty());
    ClickCell(grid, stops.front().first, stops.front().second);
    std::vector<std::pair<int, int>> seen{{grid->currentRow(), grid->currentColumn()}};
    while (seen.size() < stops.size()) {
        KeyToFocus(grid, Qt::Key_Tab);
        seen.emplace_back(grid->currentRow(), grid->currentColumn());
    }
    EXPECT_EQ(seen, stops);
    for (std::size_t i = stops.size() - 1; i > 0; --i) {
        KeyToFocus(grid, Qt::Key_Backtab, {}, Qt::ShiftModifier);
        EXPECT_EQ(std::make_pair(grid->currentRow(), grid->currentColumn()), stops[i - 1]);
    }
}

} // namespace vt::test
