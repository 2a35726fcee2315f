#pragma once

// Banded data grids: alternate rows in the grid band colours.

class QAbstractItemView;
class QLineEdit;
class QString;
class QTableWidget;

namespace vt
{

// Rows alternate between GridBandColor and GridAltBandColor; text in the window-text colour.
void SetGridBandColors(QAbstractItemView* grid);
// Both bands in the grid's own base colour, so no banding shows.
void ClearGridBandColors(QAbstractItemView* grid);
// Writes 1, 2, ... into column 0 of rows 1 to the last (row 0 is the title row).
void NumberGridRows(QTableWidget* grid);
// A cell editor takes the cell's text whole: its length limit holds for typing only, and is
// raised for a longer text the cell already holds (a brought-forward load's description), so that
// closing the editor never cuts what the cell was given.
void SetCellEditorText(QLineEdit* edit, const QString& text);

} // namespace vt
