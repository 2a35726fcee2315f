#include "core/ui/GridEditKeys.h"

#include "core/UserPrompts.h"
#include "core/ui/TypedText.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace vt
{
namespace
{

// The line edit of a cell editor (a line edit, or an editable drop-down's), null for others.
QLineEdit* EditorLine(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->lineEdit();
    return nullptr;
}

bool PopupShown(QWidget* editor)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    return box && box->view() && box->view()->isVisible();
}

bool IsTypedText(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return mods == Qt::NoModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool IsSelectAll(const QKeyEvent* key)
{
    return key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier) &&
           !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

const char* const kOpenedByTyping = "vtOpenedByTyping";
const char* const kCell = "vtCell";         // the editor's cell (row, column)
const char* const kOriginal = "vtOriginal"; // the text the cell held when the editor opened

} // namespace

GridEditKeys::GridEditKeys(QTableWidget* grid, Refusal refusal, Tell tell)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), refusal_(std::move(refusal)),
      tell_(std::move(tell))
{
}

GridEditKeys* GridEditKeys::Install(QTableWidget* grid, Refusal refusal, Tell tell)
{
    auto* keys = new GridEditKeys(grid, std::move(refusal), std::move(tell));
    // Keys are taken here; Qt's own key triggers would open an editor without replacing its text.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(true);
    grid->installEventFilter(keys);
    grid->viewport()->installEventFilter(keys);
    // Escape, by this filter or by the delegate's: the text the cell held is put back (what is
    // typed is the cell's as it is typed).
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, keys,
            [keys](QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::RevertModelCache && editor)
                    keys->restoreCell(editor);
                // A Tab the delegate took (its filter before this one) has moved by the view's
                // rule, onto any enabled cell: the move is made again from the editor's cell, to
                // the next cell the row uses.
                if ((hint == QAbstractItemDelegate::EditNextItem ||
                     hint == QAbstractItemDelegate::EditPreviousItem) &&
                    editor && editor->property(kCell).isValid())
                    keys->retab(editor->property(kCell).toPoint(),
                                hint == QAbstractItemDelegate::EditNextItem);
            });
    return keys;
}

QWidget* GridEditKeys::openEditor() const
{
    // The editor open on the current cell (the grids hold no widgets of their own in cells).
    return grid_->indexWidget(grid_->currentIndex());
}

bool GridEditKeys::takesInput(int row, int col, bool* ownerCell)
{
    if (ownerCell)
        *ownerCell = false;
    const QTableWidgetItem* item = grid_->item(row, col);
    if (item && item->flags().testFlag(Qt::ItemIsEditable))
        return true;
    const QString reason = refusal_ ? refusal_(row, col) : QString();
    if (reason.isEmpty()) {
        if (ownerCell)
            *ownerCell = item != nullptr;
        return false;
    }
    if (tell_)
        tell_(reason);
    return false;
}

bool GridEditKeys::EditCurrent(const QString& typed, bool selectAll)
{
    const QModelIndex index = grid_->currentIndex();
    if (!index.isValid() || !takesInput(index.row(), index.column()))
        return false;
    if (!openEditor())
        grid_->edit(index);
    QWidget* editor = openEditor();
    if (!editor)
        return false;
    if (!editor->property(kCell).isValid())
        watchEditor(editor);
    // This filter before the delegate's (installed last, called first).
    editor->installEventFilter(this);
    if (QLineEdit* line = EditorLine(editor); line && line != editor)
        line->installEventFilter(this);
    editor->setProperty(kOpenedByTyping, !typed.isEmpty());
    if (QLineEdit* line = EditorLine(editor)) {
        if (!typed.isEmpty()) {
            // Typing replaces the text; the editor's own limits and checks hold for the key.
            line->selectAll();
            line->insert(typed);
        } else if (selectAll) {
            line->selectAll();
        } else if (const qsizetype bang = line->text().indexOf(QLatin1Char('!')); bang >= 0) {
            // A standard value's "!" is the factor the engineer supplies: typing replaces it.
            line->setSelection(static_cast<int>(bang), 1);
        } else {
            line->deselect();
            line->end(false);
        }
    }
    return true;
}

void GridEditKeys::watchEditor(QWidget* editor)
{
    // A character the project file cannot hold is taken out before the cell takes the text.
    ui::KeepProjectTexts(editor);
    const QModelIndex index = grid_->currentIndex();
    editor->setProperty(kCell, QPoint(index.column(), index.row()));
    editor->setProperty(kOriginal, index.data(Qt::EditRole).toString());
    editor->installEventFilter(this);
    // A drop-down's line takes the keys itself: they come here first too.
    if (QLineEdit* line = EditorLine(editor); line && line != editor)
        line->installEventFilter(this);
    // What is typed is the cell's at once: an Apply, a save, a page or window left while the
    // editor is open never drops it. Escape puts the text the cell held back.
    if (QLineEdit* line = EditorLine(editor))
        connect(line, &QLineEdit::textEdited, this, [this, editor, line] {
            if (grid_->indexWidget(grid_->currentIndex()) != editor)
                return;
            // The cell taking the text (and anything the owner does on it: colours, checks) may
            // hand the text back to the editor, which puts the caret at the end: the next key
            // would land there, not where the engineer is typing. The caret and the selection stay.
            const QString text = line->text();
            const int caret = line->cursorPosition();
            const int selStart = line->selectionStart();
            const int selLength = static_cast<int>(line->selectedText().size());
            QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(grid_->currentIndex());
            Q_EMIT(delegate ? delegate : grid_->itemDelegate())->commitData(editor);
            if (line->text() != text)
                return;
            if (selLength > 0 && selStart >= 0) {
                if (caret == selStart)
                    line->setSelection(selStart + selLength, -selLength);
                else
                    line->setSelection(selStart, selLength);
            } else if (line->cursorPosition() != caret || line->hasSelectedText()) {
                line->deselect();
                line->setCursorPosition(caret);
            }
        });
}

void GridEditKeys::restoreCell(QWidget* editor)
{
    if (!editor->property(kCell).isValid())
        return;
    const QPoint cell = editor->property(kCell).toPoint();
    const QString original = editor->property(kOriginal).toString();
    if (QTableWidgetItem* item = grid_->item(cell.y(), cell.x()); item && item->text() != original)
        item->setText(original);
}

void GridEditKeys::finishEditing(QWidget* editor, bool keep)
{
    QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(grid_->currentIndex());
    if (!delegate)
        delegate = grid_->itemDelegate();
    if (keep)
        Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, keep ? QAbstractItemDelegate::NoHint
                                              : QAbstractItemDelegate::RevertModelCache);
    grid_->setFocus();
}

bool GridEditKeys::IsDataCell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= grid_->rowCount() || col >= grid_->columnCount() ||
        grid_->isColumnHidden(col) || grid_->isRowHidden(row))
        return false;
    const QTableWidgetItem* item = grid_->item(row, col);
    return item && item->flags().testFlag(Qt::ItemIsEnabled) && item->flags().testFlag(Qt::ItemIsSelectable);
}

bool GridEditKeys::IsUsedCell(int row, int col) const
{
    if (!IsDataCell(row, col))
        return false;
    // A cell the row does not use (refused with the owner's reason) is passed over by the keys.
    const QTableWidgetItem* item = grid_->item(row, col);
    return item->flags().testFlag(Qt::ItemIsEditable) || !refusal_ || refusal_(row, col).isEmpty();
}

int GridEditKeys::dataCellFrom(int row, int col, int step) const
{
    for (int c = col; c >= 0 && c < grid_->columnCount(); c += step)
        if (IsUsedCell(row, c))
            return c;
    return -1;
}

void GridEditKeys::moveBy(int rows, int cols)
{
    int row = grid_->currentRow(), col = grid_->currentColumn();
    if (row < 0 || col < 0)
        return;
    if (rows != 0) {
        // Up and down keep the column; rows hidden are passed over, the edges hold.
        const int step = rows > 0 ? 1 : -1;
        int r = row;
        for (int left = std::abs(rows); left > 0;) {
            const int next = r + step;
            if (next < 0 || next >= grid_->rowCount())
                break;
            r = next;
            if (!grid_->isRowHidden(r))
                --left;
        }
        if (!grid_->isRowHidden(r))
            row = r;
        if (!IsUsedCell(row, col)) {
            // The nearest cell the row uses, to the right first; the column kept when it has none.
            const int right = dataCellFrom(row, col, 1);
            const int left = right >= 0 ? right : dataCellFrom(row, col, -1);
            col = left >= 0 ? left : col;
        }
    }
    if (cols != 0) {
        // Left and right stay within the row's data cells: at the first or last the cursor stays.
        const int c = dataCellFrom(row, col + (cols > 0 ? 1 : -1), cols > 0 ? 1 : -1);
        if (c >= 0)
            col = c;
    }
    grid_->setCurrentCell(row, col);
}

void GridEditKeys::homeEnd(bool end, bool wholeGrid)
{
    int row = grid_->currentRow();
    if (wholeGrid) {
        // The first or last row that holds a data cell.
        const int step = end ? -1 : 1;
        for (int r = end ? grid_->rowCount() - 1 : 0; r >= 0 && r < grid_->rowCount(); r += step)
            if (dataCellFrom(r, 0, 1) >= 0) {
                row = r;
                break;
            }
    }
    if (row < 0)
        return;
    const int col = end ? dataCellFrom(row, grid_->columnCount() - 1, -1) : dataCellFrom(row, 0, 1);
    if (col >= 0)
        grid_->setCurrentCell(row, col);
}

void GridEditKeys::tabTo(bool forward)
{
    int row = grid_->currentRow(), col = grid_->currentColumn();
    if (row < 0 || col < 0)
        return;
    const int cols = grid_->columnCount();
    const int step = forward ? 1 : -1;
    for (int i = row * cols + col + step; i >= 0 && i < grid_->rowCount() * cols; i += step) {
        const int r = i / cols, c = i % cols;
        // Cells that take input and the cells the owner's keys set; cells refused are passed over.
        if (!IsUsedCell(r, c))
            continue;
        grid_->setCurrentCell(r, c);
        return;
    }
}

void GridEditKeys::retab(QPoint from, bool forward)
{
    // The editor the view may have opened on the cell it chose closes as it opened.
    if (QWidget* opened = openEditor()) {
        QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(grid_->currentIndex());
        Q_EMIT(delegate ? delegate : grid_->itemDelegate())
            ->closeEditor(opened, QAbstractItemDelegate::NoHint);
    }
    grid_->setCurrentCell(from.y(), from.x());
    tabTo(forward);
    grid_->setFocus();
}

void GridEditKeys::tellNotTaken(const QString& what)
{
    if (tell_)
        tell_(what);
    else
        Prompts().flashMessage(QStringLiteral("Not taken"), what, 0);
}

bool GridEditKeys::cellTakesInput(const QModelIndex& index, const QString& ownKeysWhy,
                                  const QString& noInputWhy)
{
    if (!IsDataCell(index.row(), index.column())) {
        tellNotTaken(noInputWhy.isEmpty()
                         ? QStringLiteral("this cell holds no input: choose one of the row's cells")
                         : noInputWhy);
        return false;
    }
    bool owner = false;
    if (!takesInput(index.row(), index.column(), &owner)) {
        if (owner)
            tellNotTaken(ownKeysWhy);
        return false;
    }
    return true;
}

bool GridEditKeys::clearCurrent(bool thenEdit)
{
    const QModelIndex index = grid_->currentIndex();
    if (!index.isValid())
        return true;
    // (The owner's keys go first: a cell it leaves is one it does not clear.)
    if (!cellTakesInput(index, QStringLiteral("this cell is set by its own keys, not cleared")))
        return true;
    if (!index.data(Qt::EditRole).toString().isEmpty())
        grid_->model()->setData(index, QString());
    if (thenEdit)
        EditCurrent();
    return true;
}

bool GridEditKeys::pasteIntoCurrent()
{
    const QModelIndex index = grid_->currentIndex();
    if (!index.isValid())
        return true;
    QString text = QGuiApplication::clipboard()->text();
    // A cell copied from a spreadsheet or a line copied from a text ends with a line break.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    if (text.isEmpty())
        return true;
    if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r'))) {
        tellNotTaken(
            QStringLiteral("the text copied holds several cells or lines: paste one value at a time"));
        return true;
    }
    if (!cellTakesInput(index, QStringLiteral("this cell is set by its own keys: type them, not a paste")))
        return true;
    if (const QString kept = ui::KeptOfTyped(grid_, text); !kept.isEmpty())
        EditCurrent(kept);
    return true;
}

bool GridEditKeys::gridKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+A edits the cell with its text selected, Ctrl+V pastes into it and Delete clears
        // it, whatever a window's shortcut says.
        if (IsSelectAll(key) || key->matches(QKeySequence::Paste) ||
            ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
             (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0)) {
            event->accept();
            return true;
        }
        return false;
    }
    // An editor open while the grid has the keys: the editor's keys, and what is typed goes
    // into the editor where its caret is (never to the grid, which would drop it).
    if (QWidget* editor = openEditor()) {
        if (editorKey(editor, event))
            return true;
        QLineEdit* line = EditorLine(editor);
        if (!line || key->text().isEmpty())
            return false;
        line->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<ushort>(key->count()));
        QApplication::sendEvent(line, &copy);
        return true;
    }
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods != Qt::NoModifier)
            return false;
        tabTo(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_F2:
        if (mods != Qt::NoModifier)
            return false;
        EditCurrent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As in a spreadsheet: down a row (Shift: up); F2 or a double-click edit in place.
        if (mods != Qt::NoModifier)
            return false;
        moveBy(key->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if ((mods & ~Qt::ControlModifier) != Qt::NoModifier)
            return false;
        homeEnd(key->key() == Qt::Key_End, mods == Qt::ControlModifier);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (mods != Qt::NoModifier)
            return false;
        moveBy(0, key->key() == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // To the nearest cell the row above or below uses (the view's own move keeps the column).
        if (mods != Qt::NoModifier)
            return false;
        moveBy(key->key() == Qt::Key_Up ? -1 : 1, 0);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (mods != Qt::NoModifier)
            return false;
        return clearCurrent(key->key() == Qt::Key_Backspace);
    default:
        break;
    }
    if (IsSelectAll(key)) {
        EditCurrent(QString(), true);
        return true;
    }
    if (key->matches(QKeySequence::Paste))
        return pasteIntoCurrent();
    if (IsTypedText(key)) {
        // Taken by the cell, or refused and said: never dropped, nor taken as a search for a row.
        const QModelIndex index = grid_->currentIndex();
        if (!index.isValid())
            return true;
        // (The owner's keys go first: a key it leaves on its cell is one it does not take.)
        if (!cellTakesInput(index, QStringLiteral("\"%1\" is not taken here").arg(key->text()),
                            QStringLiteral("\"%1\" is not taken: this cell holds no input").arg(key->text())))
            return true;
        // A character the project file cannot hold is refused as in the open cell: a key of
        // nothing else leaves the cell closed, its text and the editor's changes as they were.
        if (const QString kept = ui::KeptOfTyped(grid_, key->text()); !kept.isEmpty())
            EditCurrent(kept);
        return true;
    }
    return false;
}

bool GridEditKeys::editorKey(QWidget* editor, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape restores the cell rather than closing the window; Ctrl+A selects the text.
        if (key->key() == Qt::Key_Escape || IsSelectAll(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (IsSelectAll(key)) {
        if (QLineEdit* line = EditorLine(editor))
            line->selectAll();
        return true;
    }
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::NoModifier || PopupShown(editor))
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        finishEditing(editor, false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Kept, and down a row (Shift: up), as in a spreadsheet.
        finishEditing(editor, true);
        moveBy(key->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        finishEditing(editor, true);
        tabTo(forward);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        finishEditing(editor, true);
        moveBy(key->key() == Qt::Key_Up ? -1 : 1, 0);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Typing replaced the text: the arrows move on, as in a spreadsheet; editing in place
        // (F2, Enter, a double-click) they move the caret.
        if (!editor->property(kOpenedByTyping).toBool())
            return false;
        finishEditing(editor, true);
        moveBy(0, key->key() == Qt::Key_Left ? -1 : 1);
        return true;
    default:
        return false;
    }
}

bool GridEditKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == grid_) {
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
            return gridKey(event);
        return false;
    }
    // (The grid's viewport as installed: events still come while the grid is being destroyed.)
    if (watched == viewport_) {
        if (type == QEvent::ChildPolished) {
            // A cell editor: its keys come here before the delegate's.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                w && !w->property(kCell).isValid()) {
                watchEditor(w);
                // Again once the view has installed the delegate's filter: this one goes first.
                QPointer<QWidget> editor(w);
                QTimer::singleShot(0, this, [this, editor] {
                    if (!editor)
                        return;
                    editor->installEventFilter(this);
                    if (QLineEdit* line = EditorLine(editor); line && line != editor)
                        line->installEventFilter(this);
                });
            }
        } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
            if (!index.isValid() || mouse->button() != Qt::LeftButton)
                return false;
            int col = index.column();
            if (!IsDataCell(index.row(), col)) {
                // A click on a cell that holds no input (the row number) goes to the row's first
                // data cell, where what is typed next is taken.
                col = dataCellFrom(index.row(), col, 1);
                if (col < 0)
                    col = dataCellFrom(index.row(), index.column(), -1);
                if (col < 0)
                    return true;
                grid_->setFocus(Qt::MouseFocusReason);
                grid_->setCurrentCell(index.row(), col);
                if (type == QEvent::MouseButtonPress)
                    return true;
            } else if (type == QEvent::MouseButtonPress) {
                return false;
            }
            grid_->setCurrentCell(index.row(), col);
            EditCurrent();
            return true;
        }
        return false;
    }
    if (type == QEvent::Show || type == QEvent::FocusIn) {
        // A cell editor shown or taking the keys: this filter goes before the delegate's, which
        // the view installs after the editor is made (its Tab would move by the view's own rule).
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* cell = w && !w->property(kCell).isValid() ? w->parentWidget() : w;
        if (cell && cell->property(kCell).isValid() && cell->parentWidget() == viewport_)
            w->installEventFilter(this);
        return false;
    }
    if (type == QEvent::FocusOut) {
        // The window losing the keys (another window or a list's popup in front) does not end
        // the editing: the editor stays open, and has the keys again when the window has them.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && !w->property(kCell).isValid())
            w = w->parentWidget();
        if (w && w->property(kCell).isValid() && w->parentWidget() == viewport_ &&
            (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
            return true;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    // A cell editor, or the line of a drop-down cell editor.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && !w->property(kCell).isValid())
        w = w->parentWidget();
    if (w && w->property(kCell).isValid() && w->parentWidget() == viewport_)
        return editorKey(w, event);
    return false;
}

} // namespace vt
