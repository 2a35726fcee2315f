#pragma once

// The report window of a steel column: a report viewer (TViewer) of the main window's document
// area tagged with the column's window number, with the column's item and pop-up menus, showing
// the full calculation or the summary, and the column's hint. The main window installs it
// (RegisterColumnWindows).

#include "columns/BaseColumn.h"

#include <QPointer>

class QMdiArea;

namespace vt
{

class TViewer;

class ColumnViewers : public ColumnWindowPort
{
public:
    explicit ColumnViewers(QMdiArea* area);

    void showReport(TBaseStanchion& column, bool bringToFront, bool expand) override;
    void updateReport(TBaseStanchion& column) override;
    // Opens the column editor on the column (a new column opens it from its Edit).
    bool editColumn(TBaseStanchion& column) override;

    // The report window tagged `tag` in the area; null when there is none.
    TViewer* findViewer(int tag) const;

private:
    void fill(TViewer& v, TBaseStanchion& column);
    QPointer<QMdiArea> area_;
};

// Installs the column windows of the main window's document area (the port lives until the next
// call; a null area removes it).
void RegisterColumnWindows(QMdiArea* area);

} // namespace vt
