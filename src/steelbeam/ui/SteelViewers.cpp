#include "steelbeam/ui/SteelViewers.h"

#include "loads/Beam.h"
#include "loads/ui/BeamEditorOpener.h"
#include "project/ui/SteelCheckRunner.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelCheckAction.h"

#include "core/MainLink.h"
#include "core/ViewerCore.h"
#include "core/ui/FormPlacement.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/Viewer.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace vt
{

void AddSteelMenus(TViewer& v, const std::vector<SteelMenuEntry>& itemMenu,
                   const std::vector<SteelMenuEntry>& popupMenu)
{
    for (const SteelMenuEntry& e : itemMenu)
        v.AddMenuLine(e.caption, e.shortcut, QString(), 0, e.command, e.image);
    for (const SteelMenuEntry& e : popupMenu)
        v.AddPopupLine(e.caption, e.command, e.image);
}

SteelViewers::SteelViewers(QMdiArea* area) : area_(area) {}

int BeamEditPageForWindow(int content)
{
    if (content == vcWebHoles)
        return bpOpenings;
    if (content == vcBeamSplice || content == vcSpliceDwg)
        return bpSplices;
    return bpLoads;
}

void RegisterSteelBeamWindows(QMdiArea* area)
{
    static std::unique_ptr<SteelViewers> port;
    SetSteelViewPort(nullptr);
    port.reset();
    // The beam editor and the steel check come with the steel beam windows.
    SetBeamEditorOpener({});
    SetSteelCheckRunner({});
    RegisterBeamEditor(nullptr);
    if (!area)
        return;
    port = std::make_unique<SteelViewers>(area);
    SetSteelViewPort(port.get());
    RegisterBeamEditor(area->window());
    SetBeamEditorOpener([area = QPointer<QMdiArea>(area)](TBeam& beam) {
        QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
        EditBeam(beam.Id(), active ? BeamEditPageForWindow(ChildContent(active)) : bpLoads);
    });
    RegisterSteelCheckAction();
}

TViewer* SteelViewers::findViewer(int tag) const
{
    return FindViewerByTag(area_, tag);
}

void SteelViewers::showSteelView(const SteelViewContent& c)
{
    if (!area_)
        return;
    TViewer* v = findViewer(c.tag);
    if (!v) {
        v = new TViewer(area_);
        v->SetMenuName(c.menuName);
        v->AssocObj = ResultAsObject<void>(SendToMain(Msg::wmGetItem, c.itemId, 0));
        v->setProperty("HelpContext", c.helpContext);
        v->RebuildMenu();
        AddSteelMenus(*v, c.itemMenu, c.popupMenu);
    }
    v->SetTag(c.tag);
    if (v->windowState() == Qt::WindowNoState && c.rect.right > c.rect.left && c.rect.bottom > c.rect.top)
        ui::PlaceWindow(
            v, QRect(c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top));
    v->SetColorNo(c.colorNo);
    v->Content = c.webOpenings ? vcWebHoles : c.steelTimberView ? vcStlABeam : vcStlBeam;
    v->setWindowTitle(c.caption);
    v->AddLines(&c.lines, true, true);
    // The hint: its short part (before "|") as the tool tip, the project manager line as the
    // status tip; the program's line breaks are carriage returns.
    const qsizetype bar = c.hint.indexOf(QLatin1Char('|'));
    QString shortHint = bar < 0 ? c.hint : c.hint.left(bar);
    shortHint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    v->setToolTip(shortHint);
    v->setStatusTip(bar < 0 ? QString() : c.hint.mid(bar + 1));
    v->show();
    if (c.bringToFront) {
        if (v->isMinimized())
            v->showNormal();
        area_->setActiveSubWindow(v);
        v->raise();
    }
    if (c.expandNew) {
        v->SetExpanded(true);
        if (auto* item = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, c.itemId, 0))) {
            const QRect g = v->geometry();
            item->SetWinRect(TItemRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
        }
    }
}

void SteelViewers::closeSteelView(int tag)
{
    if (TViewer* v = findViewer(tag))
        v->close();
}

void SteelViewers::updateSteelView(int tag, const QStringList& lines, const QString& caption)
{
    if (TViewer* v = findViewer(tag)) {
        v->AddLines(&lines, true, true);
        v->setWindowTitle(caption);
    }
}

void SteelViewers::showSteelAnalysis(const SteelAnalysisContent& c)
{
    if (!area_)
        return;
    TViewer* v = findViewer(c.tag);
    if (!v) {
        const QWidget* main = area_->window();
        ViewerDefaultRect() = ViewerRect{20, 20, main->width() * 3 / 4, main->height() - 150};
        v = new TViewer(area_);
        v->SetMenuName(c.menuName);
        v->AssocObj = ResultAsObject<void>(SendToMain(Msg::wmGetItem, c.itemId, 0));
        v->RebuildMenu();
        AddSteelMenus(*v, c.itemMenu, c.popupMenu);
    }
    v->SetTag(c.tag);
    v->SetColorNo(c.colorNo);
    v->Content = vcStlAnalysis;
    v->AddLines(&c.lines, true, true);
    v->setWindowTitle(c.caption);
    v->show();
    v->showNormal();
    v->Shrink();
    area_->setActiveSubWindow(v);
    v->raise();
}

} // namespace vt
