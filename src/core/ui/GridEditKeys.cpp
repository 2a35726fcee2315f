#include "core/ui/GridEditKeys.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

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
        connect(line, &QLineEdit::textEdited, this, [this, editor] {
            if (grid_->indexWidget(grid_->currentIndex()) != editor)
                return;
            QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(grid_->currentIndex());
            Q_EMIT(delegate ? delegate : grid_->itemDelegate())->commitData(editor);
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

void GridEditKeys::moveBy(int rows, int cols)
{
    int row = grid_->currentRow(), col = grid_->currentColumn();
    if (row < 0 || col < 0)
        return;
    row = std::clamp(row + rows, 0, grid_->rowCount() - 1);
    if (cols != 0)
        for (int c = col + cols; c >= 0 && c < grid_->columnCount(); c += cols)
            if (!grid_->isColumnHidden(c)) {
                col = c;
                break;
            }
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
        if (grid_->isColumnHidden(c))
            continue;
        const QTableWidgetItem* item = grid_->item(r, c);
        if (!item || !item->flags().testFlag(Qt::ItemIsEnabled))
            continue;
        // Cells that take input and the cells the owner's keys set; cells refused are passed over.
        const bool refused =
            !item->flags().testFlag(Qt::ItemIsEditable) && refusal_ && !refusal_(r, c).isEmpty();
        if (refused)
            continue;
        grid_->setCurrentCell(r, c);
        return;
    }
}

bool GridEditKeys::gridKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+A edits the cell with its text selected, whatever a window's shortcut says.
        if (IsSelectAll(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    // An editor open while the grid has the keys: the editor's keys.
    if (QWidget* editor = openEditor())
        return editorKey(editor, event);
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier)
            return false;
        EditCurrent();
        return true;
    default:
        break;
    }
    if (IsSelectAll(key)) {
        EditCurrent(QString(), true);
        return true;
    }
    if (IsTypedText(key)) {
        const QModelIndex index = grid_->currentIndex();
        bool owner = false;
        if (index.isValid() && !takesInput(index.row(), index.column(), &owner))
            return !owner; // refused and told; an owner's cell takes its keys from the owner
        EditCurrent(key->text());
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
        finishEditing(editor, true);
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
        } else if (type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
            if (!index.isValid() || mouse->button() != Qt::LeftButton)
                return false;
            grid_->setCurrentCell(index.row(), index.column());
            EditCurrent();
            return true;
        }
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
