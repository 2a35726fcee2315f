#pragma once

// The cross-section picture window of one steel column: a child of the main window's document
// area (kind "ColumnDrawing", tag = the column's window number + 1) that draws the outline of the
// column's section to scale at the size of its client area, captioned as the column's report
// (marks included). Its "Drawing" menu (in the main window's menu bar while it is active) and its
// pop-up menu show the column's report and copy the picture to the clipboard. It follows the
// column: every recalculation gives it the caption and the picture again.

#include "project/ui/ItemDrawingWindow.h"

#include <QImage>

class QMdiArea;

namespace vt
{

class TBaseStanchion;

class TColumnSectionForm : public ui::ItemDrawingWindow
{
    Q_OBJECT
public:
    // A new window for the column, added to the area (not shown).
    TColumnSectionForm(QMdiArea* area, const TBaseStanchion& column);

    int ColumnNo() const { return fColumnNo; }
    // The picture at the client size, as the window shows it: the section's outline on white, or
    // the ground alone for a column without a section.
    QImage Picture() const;
    // The column recalculated: its caption and picture again.
    void Refresh(const TBaseStanchion& column);
    // The column was renumbered: the window draws it under its new number.
    void ItemRetagged(int newTag, int itemId) override;

private:
    void paintClient(QPainter& p) override;

    int fColumnNo = 0;
};

// The picture window tagged `tag` in the area, or null.
TColumnSectionForm* FindColumnSectionForm(QMdiArea* area, int tag);

// Opens the column's picture window, or brings the open one to the front in normal state.
TColumnSectionForm* OpenColumnSectionForm(QMdiArea* area, TBaseStanchion& column);

} // namespace vt
