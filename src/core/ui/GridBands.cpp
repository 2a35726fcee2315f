#include "core/ui/GridBands.h"

#include "core/GridColours.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableWidget>

namespace vt
{

void SetGridBandColors(QAbstractItemView* grid)
{
    if (!grid)
        return;
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, ToQColor(GridBandColor()));
    pal.setColor(QPalette::AlternateBase, ToQColor(GridAltBandColor()));
    pal.setColor(QPalette::Text, ToQColor(ResolveColor(clWindowText)));
    grid->setPalette(pal);
    grid->setAlternatingRowColors(true);
}

void ClearGridBandColors(QAbstractItemView* grid)
{
    if (!grid)
        return;
    QPalette pal = grid->palette();
    pal.setColor(QPalette::AlternateBase, pal.color(QPalette::Base));
    grid->setPalette(pal);
}

void NumberGridRows(QTableWidget* grid)
{
    if (!grid || grid->columnCount() < 1)
        return;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QTableWidgetItem* item = grid->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(row, 0, item);
        }
        item->setText(QString::number(row));
    }
}

void SetCellEditorText(QLineEdit* edit, const QString& text)
{
    // The editor already showing the text keeps its caret and selection (the cell handed back
    // what was just typed into it).
    if (!edit || edit->text() == text)
        return;
    if (text.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(text.size()));
    edit->setText(text);
}

} // namespace vt
