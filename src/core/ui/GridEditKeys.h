#pragma once

// A table of input cells that edits as a spreadsheet does, shared by every input grid of the
// program (the beam's loads, the column's loads, the standard loads):
//  - the data cells are the cells of visible columns whose items are selectable (a row-number
//    column is none): a click, a key or Tab never makes another cell current;
//  - a click makes a cell current; the arrows move between the cells the row uses, Home and End to
//    the first and last of them (with Ctrl, of the first and last row), Tab and Shift+Tab to the
//    next and previous cell that takes input, row after row; Return moves down (Shift+Return up),
//    to the nearest cell the row below uses; a cell a row does not use (refused with the owner's
//    reason) is reached by a click only;
//  - typing on a current cell replaces its text (the editor opens holding the key typed);
//    F2 or a double-click edit the text in place, the caret at its end; Ctrl+A edits it
//    with the whole text selected, and selects the whole text while editing; Delete clears the
//    cell, Backspace clears it and opens it; Ctrl+V puts one value copied into it (several cells
//    or lines copied are refused, and said);
//  - what is typed is the cell's at once (nothing is lost to an Apply or a save while the editor
//    is open), and the caret and selection stay where the keys put them; while editing, Return
//    keeps the text and moves down, Tab and Shift+Tab keep it and move, Escape restores the
//    text the cell held; the arrows keep it and move when the editor was opened by typing (Up and
//    Down always do);
//  - a cell that takes no input for its row (its item not editable) takes no key: the key, F2,
//    Delete and a double-click are refused with the reason the grid's owner gives, which it is
//    told; a cell without a reason (one the owner's own keys set) is left to the owner, and a key
//    the owner does not take there is refused and said. Nothing typed is ever dropped without a
//    word, nor taken as a search for a row.
// The owner's own key handling of a cell goes first when its event filter is installed on the
// grid after this one.

#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QEvent;
class QTableWidget;
class QWidget;

namespace vt
{

class GridEditKeys : public QObject
{
public:
    // Why the cell (row and column from 0) takes no typed value; empty when it takes one, or when
    // the owner handles its keys.
    using Refusal = std::function<QString(int row, int col)>;
    // Told a refusal's reason, to be shown where the grid's hints are.
    using Tell = std::function<void(const QString& reason)>;

    // Installs the behaviour on the grid (owned by it). Columns hidden in the grid are skipped.
    static GridEditKeys* Install(QTableWidget* grid, Refusal refusal = {}, Tell tell = {});

    // Opens the current cell's editor as a key does: `typed` replaces the text when not empty,
    // else the caret goes to the end of the text (selectAll: the whole text selected). False when
    // the cell takes no input (refused and told).
    bool EditCurrent(const QString& typed = QString(), bool selectAll = false);
    // Whether the cell (row and column from 0) is a data cell: in a visible row and column, its item
    // enabled and selectable.
    bool IsDataCell(int row, int col) const;
    // Whether the data cell is one the row uses: it takes input, or the owner's keys set it (no
    // refusal). Tab, Return, the arrows, Home and End move over these cells only.
    bool IsUsedCell(int row, int col) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridEditKeys(QTableWidget* grid, Refusal refusal, Tell tell);
    bool gridKey(QEvent* event);
    bool editorKey(QWidget* editor, QEvent* event);
    // False (and the reason told) when the cell takes no input; true when it does. A cell whose
    // refusal is empty and that is not editable is `ownerCell`.
    bool takesInput(int row, int col, bool* ownerCell = nullptr);
    void moveBy(int rows, int cols);
    // The row's data cell nearest `col` going by `step` (col itself first); -1 when none.
    int dataCellFrom(int row, int col, int step) const;
    void homeEnd(bool end, bool wholeGrid);
    // Whether the cell takes what a key, Delete or a paste puts in it; where it does not, says why:
    // the owner's reason for its row, `ownKeysWhy` for a cell set by the owner's own keys, or
    // `noInputWhy` (by default: choose one of the row's cells) for a cell that holds no input.
    bool cellTakesInput(const QModelIndex& index, const QString& ownKeysWhy,
                        const QString& noInputWhy = QString());
    // Delete (and Backspace, which opens the cell after): the cell's text cleared where it takes
    // input; refused and said where it does not.
    bool clearCurrent(bool thenEdit);
    bool pasteIntoCurrent();
    void tellNotTaken(const QString& what);
    void tabTo(bool forward);
    // Tab taken by the delegate from the editor of cell `from` (column, row): moved again by this
    // grid's rule.
    void retab(QPoint from, bool forward);
    void watchEditor(QWidget* editor);
    void restoreCell(QWidget* editor);
    void finishEditing(QWidget* editor, bool keep);
    QWidget* openEditor() const;

    QTableWidget* grid_;
    QWidget* viewport_;
    Refusal refusal_;
    Tell tell_;
};

} // namespace vt
