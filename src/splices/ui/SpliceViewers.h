#pragma once

// The report window of a splice: a report viewer (TViewer) of the main window's document area
// tagged with the splice's window number, menu "Splice", colour 26, with the splice's item and
// pop-up menus. A beam's splice window belongs to the beam (its associated item), a stand-alone
// splice's to the splice item. The main window installs it (RegisterSpliceWindows).

#include "splices/BaseSplice.h"

#include <QPointer>

class QMdiArea;

namespace vt
{

class TViewer;

class SpliceViewers : public SpliceWindowPort
{
public:
    explicit SpliceViewers(QMdiArea* area);

    void showReport(TBaseSplice& splice, bool bringToFront, bool expand) override;
    void updateReport(TBaseSplice& splice) override;
    // The stand-alone splice's editor.
    void editSplice(TBaseSplice& splice) override;
    // The splice's drawing window.
    void drawSplice(TBaseSplice& splice) override;

    // The report window tagged `tag` in the area; null when there is none.
    TViewer* findViewer(int tag) const;

private:
    void fill(TViewer& v, TBaseSplice& splice);
    QPointer<QMdiArea> area_;
};

// Installs the splice windows of the main window's document area (the port lives until the next
// call; a null area removes it).
void RegisterSpliceWindows(QMdiArea* area);

} // namespace vt
