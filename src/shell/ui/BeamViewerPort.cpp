#include "shell/ui/BeamViewerPort.h"

#include "core/ViewerCore.h"
#include "core/ui/FormPlacement.h"
#include "loads/ui/ChartForm.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"

#include "project/ui/Viewer.h"

#include <QMdiArea>

namespace vt
{

namespace
{

// The loads window's item menu and pop-up menu of a loads-only beam; the commands are run by the
// main window for the window's item.
void AddLoadsMenus(TViewer& v)
{
    v.SetMenuName(QStringLiteral("&Loads"));
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QString(), 0, 2084, 15);
    v.AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddMenuLine(QStringLiteral("Loading diagram"), QString(), QString(), 0, 2345, -1);
    v.AddMenuLine(QStringLiteral("BM && SF diagram"), QStringLiteral("Alt+G"), QString(), 0, 2339, 14);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddPopupLine(QStringLiteral("&Edit"), 2084, 15);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddPopupLine(QStringLiteral("Loading diagram"), 2345, 13);
    v.AddPopupLine(QStringLiteral("BM && SF diagram"), 2339, -1);
}

} // namespace

BeamViewerPort::BeamViewerPort(QMdiArea* area) : area_(area) {}

TViewer* BeamViewerPort::findViewer(int tag) const
{
    return FindViewerByTag(area_, tag);
}

void BeamViewerPort::showLoads(TBeam& beam, bool show)
{
    if (!area_)
        return;
    TViewer* v = findViewer(beam.WinNo());
    if (!v) {
        beam.SetViewerPos();
        v = new TViewer(area_);
        AddLoadsMenus(*v);
        v->SetTag(beam.WinNo());
        v->AssocObj = &beam;
        v->Content = vcLoads;
        v->setWindowTitle(beam.GetCaption());
        beam.LastWinId = beam.Id();
        v->SetColorNo(21);
    }
    v->AddLines(&beam.DispLines, true, true);
    const TItemRect& r = beam.WinRect();
    if (v->windowState() == Qt::WindowNoState && r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(v, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    if (show) {
        if (v->isMinimized())
            v->showNormal();
        v->show();
        area_->setActiveSubWindow(v);
        v->raise();
    }
}

void BeamViewerPort::editBeam(TBeam& beam)
{
    if (const auto& opener = InstalledBeamEditorOpener())
        opener(beam);
    else
        FlashNotBuiltYet(QStringLiteral("Beam editor"));
}

void BeamViewerPort::updateLoads(TBeam& beam)
{
    if (TViewer* v = findViewer(beam.WinNo())) {
        v->AddLines(&beam.DispLines, true, true);
        v->setWindowTitle(beam.GetCaption());
    }
}

void BeamViewerPort::noteLoadsChanged(TBeam& beam)
{
    for (TChartForm* f : ChartForms(area_))
        if (f->Tag() == beam.WinNo() + 6 || f->Tag() == beam.WinNo() + 7)
            f->NoteLoadsChanged();
}

void BeamViewerPort::showDiagram(TBeam& beam, int which)
{
    if (!area_)
        return;
    // The content number is set before the window becomes active, so that the toolbar follows it.
    TChartForm* f = which == 1 ? OpenLoadDiagramForm(area_, beam.Id(), beam.WinNo() + 6, vcLoadDiagram)
                               : OpenBMSFDiagramForm(area_, beam.Id(), beam.WinNo() + 7, vcBMSFDiagram);
    area_->setActiveSubWindow(f);
}

} // namespace vt
