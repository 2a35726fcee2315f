#include "splices/ui/SpliceViewers.h"

#include "core/MainLink.h"
#include "core/ViewerCore.h"
#include "core/ui/FormPlacement.h"
#include "project/ui/Viewer.h"
#include "splices/ui/EPSpliceEditDlg.h"
#include "splices/ui/FPSpliceEditDlg.h"
#include "splices/ui/SpliceDwgForm.h"

#include <QMdiArea>

#include <memory>

namespace vt
{

namespace
{
// The splice window's item menu and pop-up menu; the commands are run by the main window.
void AddSpliceMenus(TViewer& v)
{
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QString(), 0, 2084, 15);
    v.AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddMenuLine(QStringLiteral("Show drawing"), QString(), QString(), 0, 2349, 21);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddPopupLine(QStringLiteral("Edit"), 2084, 15);
    v.AddPopupLine(QStringLiteral("Check"), 2361, 12);
    v.AddPopupLine(QStringLiteral("Show drawing"), 2349, 21);
}
} // namespace

SpliceViewers::SpliceViewers(QMdiArea* area) : area_(area) {}

void RegisterSpliceWindows(QMdiArea* area)
{
    static std::unique_ptr<SpliceViewers> port;
    SetSpliceWindowPort(nullptr);
    port.reset();
    if (!area)
        return;
    port = std::make_unique<SpliceViewers>(area);
    SetSpliceWindowPort(port.get());
}

TViewer* SpliceViewers::findViewer(int tag) const
{
    return FindViewerByTag(area_, tag);
}

void SpliceViewers::fill(TViewer& v, TBaseSplice& splice)
{
    const SpliceReportContent c = splice.ReportContent();
    v.setWindowTitle(c.caption);
    v.AddLines(&splice.PrintLines, true, true);
}

void SpliceViewers::showReport(TBaseSplice& splice, bool bringToFront, bool expand)
{
    if (!area_)
        return;
    const SpliceReportContent c = splice.ReportContent();
    TViewer* v = findViewer(c.tag);
    if (!v) {
        splice.SetViewerPos();
        v = new TViewer(area_);
        v->SetMenuName(c.menuName);
        v->SetTag(c.tag);
        v->SetColorNo(c.colorNo);
        v->setProperty("HelpContext", c.helpContext);
        v->RebuildMenu();
        AddSpliceMenus(*v);
    }
    // A beam's splice window is the beam's; a stand-alone splice's is its own.
    if (splice.IsBeamSplice()) {
        v->Content = vcBeamSplice;
        v->AssocObj = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, splice.Id(), 0));
    } else {
        v->Content = c.spliceType == sptEndPlate ? vcEPSplice : vcFPSplice;
        v->AssocObj = static_cast<TBaseItem*>(&splice);
    }
    const TItemRect& r = splice.WinRect();
    if (v->windowState() == Qt::WindowNoState && r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(v, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    fill(*v, splice);
    v->show();
    if (bringToFront) {
        if (v->isMinimized())
            v->showNormal();
        area_->setActiveSubWindow(v);
        v->raise();
    }
    if (expand)
        v->SetExpanded(true);
}

void SpliceViewers::editSplice(TBaseSplice& splice)
{
    if (splice.GetSpliceType() == sptEndPlate)
        EditEPSplice(splice.Id());
    else
        EditFPSplice(splice.Id());
}

void SpliceViewers::updateReport(TBaseSplice& splice)
{
    if (TViewer* v = findViewer(splice.WinNo()))
        fill(*v, splice);
    // An open drawing follows the splice at once, not at its next repaint.
    if (TSpliceDwgForm* f = FindSpliceDwgForm(area_, splice.WinNo() + 1))
        f->Refresh(splice);
}

void SpliceViewers::drawSplice(TBaseSplice& splice)
{
    OpenSpliceDwgForm(area_, splice);
}

} // namespace vt
