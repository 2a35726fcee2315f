#pragma once

// The column editor's load grid: a table of the load rows (number, position, duration,
// description, load kN, offset mm) whose cell editors take their maximum lengths per column,
// the description offering the standard loads; a cell editor still open can be committed.

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace vt
{

inline constexpr int kColumnGridColumns = 6;

class ColumnLoadDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // A standard description picked in column 3 (row).
    std::function<void(int row)> standardPicked;
    mutable QPointer<QWidget> openEditor;
};

class ColumnLoadGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit ColumnLoadGrid(QWidget* parent = nullptr);
    ColumnLoadDelegate* Delegate() const { return delegate_; }
    // Hands the text of an open cell editor to the grid and closes the editor.
    void CommitEditor();
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

private:
    ColumnLoadDelegate* delegate_ = nullptr;
};

} // namespace vt
