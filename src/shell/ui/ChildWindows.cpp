#include "shell/ui/ChildWindows.h"

#include "shell/Tiling.h"

#include "core/Clock.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ItemEditors.h"
#include "loads/Beam.h"
#include "pages/ui/HTMLPageViewer.h"
#include "project/ItemList.h"
#include "shell/ActionRules.h"
#include "shell/ui/WindowHandlers.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "project/ui/Viewer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

const char* const kChildKind = "ChildKind";

QString kindOf(const QMdiSubWindow* w)
{
    return w ? w->property(kChildKind).toString() : QString();
}

int hundredthsNow()
{
    return CurrentClock().now().time().msecsSinceStartOfDay() / 10;
}

TItemRect toItemRect(const QRect& r)
{
    return TItemRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

TItemList& ProgramItems()
{
    return GetItemList();
}

// ---- the set of child windows --------------------------------------------------------------------

ChildWindows::ChildWindows(QMainWindow* win, QMdiArea* area, QSplitter* splitter, QWidget* panel,
                           TItemList& items)
    : win_(win), area_(area), splitter_(splitter), panel_(panel), items_(items),
      prjMgr_(std::make_unique<ProjectManagerView>())
{
}

ChildWindows::~ChildWindows() = default;

void FitWindowsToArea(QMdiArea* area)
{
    if (!area)
        return;
    const int width = area->viewport()->width();
    QList<QMdiSubWindow*> placed;
    int extent = 0;
    for (QMdiSubWindow* w : area->subWindowList()) {
        if (w->isHidden() || w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            continue;
        const QRect g = w->geometry();
        if (g.left() < 0)
            continue;
        placed << w;
        extent = std::max(extent, g.left() + g.width());
    }
    if (width <= 0 || extent <= width)
        return;
    const double k = double(width) / double(extent);
    for (QMdiSubWindow* w : placed) {
        const QRect g = w->geometry();
        const int left = static_cast<int>(std::lround(g.left() * k));
        const int right = static_cast<int>(std::lround((g.left() + g.width()) * k));
        w->setGeometry(left, g.top(), std::max(w->minimumWidth(), right - left), g.height());
        // The item's window rectangle follows, so that showing the item again (after an editor's
        // Apply, a recalculation) keeps the narrowed place instead of the one before.
        SendToMain(Msg::wmStoreViewerWinRect, 0, ObjectResult(w));
    }
}

QList<QMdiSubWindow*> ChildWindows::Children() const
{
    return area_->subWindowList(QMdiArea::CreationOrder);
}

bool ChildWindows::HasChildren() const
{
    return !area_->subWindowList().isEmpty();
}

QMdiSubWindow* ChildWindows::Active() const
{
    // The area forgets its active window while the main window is not active; the current one
    // still counts.
    if (QMdiSubWindow* a = area_->activeSubWindow())
        return a;
    return area_->currentSubWindow();
}

int ChildWindows::ActiveTag() const
{
    return ChildTag(Active());
}

int ChildWindows::ActiveContent() const
{
    return ChildContent(Active());
}

TBaseItem* ChildWindows::ActiveItem() const
{
    if (!HasChildren() || items_.ItemCount() == 0)
        return nullptr;
    return items_.ItemWithWinNo(ActiveTag());
}

QMdiSubWindow* ChildWindows::FindItemWindow(int winNo) const
{
    if (winNo == 0)
        return nullptr;
    const int want = std::abs(winNo);
    QMdiSubWindow* found = nullptr;
    for (QMdiSubWindow* w : Children()) {
        const QString kind = kindOf(w);
        const bool itemWindow = IsReportViewer(w) || kind == QLatin1String("ConnDrawing") ||
                                kind == QLatin1String("SpliceDrawing") || kind == QLatin1String("OLEPage");
        if (itemWindow && std::abs(ChildTag(w)) == want)
            found = w; // the last such window
    }
    return found;
}

void ChildWindows::StoreViewerRect(QMdiSubWindow* w) const
{
    if (!w || !IsReportViewer(w) || w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    const int tag = ChildTag(w);
    TBaseItem* item = items_.ItemWithWinNo(tag);
    if (!item)
        return;
    if (item->WinNo() == std::abs(tag)) {
        item->SetWinRect(toItemRect(w->geometry()));
    } else if (auto* beam = dynamic_cast<TBeam*>(item); beam && std::abs(tag) == beam->WinNo() + 1) {
        // A steel beam's steel view (its window number + 1) keeps its own rectangle: shown again
        // after a recalculation, it goes back there.
        beam->SetStlWinRect(toItemRect(w->geometry()));
    }
}

void ChildWindows::freeWindow(QMdiSubWindow* w)
{
    SetChildTag(w, 0);
    area_->removeSubWindow(w);
    delete w;
}

bool ChildWindows::CloseWindowsWithTag(int winNo)
{
    if (winNo <= 0)
        return false;
    bool closed = false;
    const QList<QMdiSubWindow*> list = Children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (std::abs(ChildTag(*it)) != winNo)
            continue;
        StoreViewerRect(*it);
        freeWindow(*it);
        closed = true;
    }
    return closed;
}

void ChildWindows::CloseActive()
{
    if (QMdiSubWindow* a = Active())
        freeWindow(a);
}

void ChildWindows::CloseAll()
{
    if (!HasChildren())
        return;
    items_.CloseOLEWindows();
    const QList<QMdiSubWindow*> list = Children();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        freeWindow(*it);
}

void ChildWindows::CloseViewers()
{
    if (!HasChildren())
        return;
    MainFlags& flags = Flags();
    const bool wasBusy = flags.Busy;
    flags.Busy = true;
    const QList<QMdiSubWindow*> list = Children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!IsReportViewer(*it))
            continue;
        SetChildTag(*it, 1);
        area_->removeSubWindow(*it);
        (*it)->deleteLater();
    }
    flags.Busy = wasBusy;
}

void ChildWindows::CloseChartWindows()
{
    const QList<QMdiSubWindow*> list = Children();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (IsChartWindow(*it))
            freeWindow(*it);
}

void ChildWindows::Tile()
{
    area_->tileSubWindows();
}

void ChildWindows::Cascade()
{
    // The platform's cascade sizes each window to its size hint, which left report windows a
    // caption wide: each window takes the default report-window rectangle instead.
    const QSize area = area_->viewport()->size();
    int i = 0;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::StackingOrder)) {
        if (!w->isVisible())
            continue;
        if (w->isMaximized() || w->isMinimized())
            w->showNormal();
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        const TileRect r = CascadeRect(i++, area.width(), area.height(), least.width(), least.height());
        w->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        w->raise();
    }
    for (QMdiSubWindow* w : Children())
        if (IsReportViewer(w))
            RefreshViewer(w);
}

void ChildWindows::StepWindow(bool next)
{
    if (next)
        area_->activateNextSubWindow();
    else
        area_->activatePreviousSubWindow();
}

void ChildWindows::ExpandActive()
{
    QMdiSubWindow* a = Active();
    if (a && (IsReportViewer(a) || IsEmbeddedDocWindow(a)))
        ExpandViewer(a);
    else if (a && (kindOf(a) == QLatin1String("ConnDrawing") || kindOf(a) == QLatin1String("SpliceDrawing")))
        QMetaObject::invokeMethod(a, "Expand"); // the drawing fills the work area
}

void ChildWindows::ExpandActiveWhenLocked()
{
    if (HasChildren() && PrjMgr().Exists() && PrjMgr().ExpandLocked())
        ExpandActive();
}

void ChildWindows::RestoreActiveChild()
{
    QMdiSubWindow* a = Active();
    if (a && a->isMaximized())
        a->showNormal();
}

int ChildWindows::WorkAreaWidth() const
{
    return win_->width() - (splitter_ ? splitter_->handle(1)->x() : 0) - 8;
}

int ChildWindows::WorkAreaHeight() const
{
    const int status = win_->statusBar() ? win_->statusBar()->height() : 0;
    const QToolBar* tb = win_->findChild<QToolBar*>();
    return win_->height() - status - (tb ? tb->height() : 0) - 5;
}

int ChildWindows::WorkAreaCentreX() const
{
    const int split = splitter_ ? splitter_->handle(1)->x() : 0;
    return (win_->width() + split) / 2 + win_->x();
}

void ChildWindows::SplitterMoved()
{
    if (!splitter_ || !panel_)
        return;
    QWidget* pane = PrjMgr().Widget();
    const int w = panel_->width();
    const int total = std::max(0, splitter_->width() - splitter_->handleWidth());
    if (w <= 100) {
        if (pane)
            pane->hide();
        splitter_->setToolTip(QStringLiteral("Drag to right to show Project Manager"));
        splitter_->setSizes({3, std::max(0, total - 3)});
    } else {
        SetSettingInt(cfgPrjMgrDockWidth, panel_->contentsRect().width());
        if (pane) {
            pane->resize(panel_->contentsRect().width(), pane->height());
            pane->show();
        }
        splitter_->setToolTip(QStringLiteral("Drag to resize; drag to border to close"));
        FitWindowsToArea(area_);
    }
}

void ChildWindows::ApplyPrjMgrWidth()
{
    if (!splitter_)
        return;
    const int w = std::max(0, SettingInt(cfgPrjMgrDockWidth));
    splitter_->setSizes({w, std::max(0, splitter_->width() - w - splitter_->handleWidth())});
    PrjMgr().FitPanelToItems();
    FitWindowsToArea(area_);
}

ProjectManagerView& ChildWindows::PrjMgr() const
{
    return *prjMgr_;
}

void ChildWindows::SetPrjMgr(std::unique_ptr<ProjectManagerView> view)
{
    prjMgr_ = view ? std::move(view) : std::make_unique<ProjectManagerView>();
}

void ChildWindows::CloseEditors()
{
    const Msg order[] = {Msg::wmCloseBeamEditor,     Msg::wmClosePostEditor,    Msg::wmCloseColumnEditor,
                         Msg::wmCloseConnEditor,     Msg::wmCloseSteelCheckDlg, Msg::wmCloseTextEditor,
                         Msg::wmCloseEPSpliceEditor, Msg::wmCloseFPSpliceEditor};
    for (Msg m : order)
        SendToMain(m);
    QCoreApplication::processEvents();
}

void ChildWindows::ActiveFormChange()
{
    const MainFlags& flags = Flags();
    if (flags.ClosingNow || flags.ExitPending || flags.Busy || flags.Loading || flags.ThemeChanging)
        return;
    if (updateToolbar_)
        updateToolbar_();
    QMdiSubWindow* a = Active();
    // Every window of an item counts, not only its report: an HTML page, an embedded document, a
    // drawing or a diagram in front makes its item the one the project manager, the status bar,
    // Cut, Copy, Move and the open editor act on.
    TBaseItem* item = a ? items_.ItemWithWinNo(ChildTag(a)) : nullptr;
    const int tag = a && (IsReportViewer(a) || item) ? ChildTag(a) : 0;
    if (tag < 1)
        return;
    // The project manager's line follows the window in front each time, also when that window was
    // in front before (its line may have been moved since).
    if (PrjMgr().Exists())
        PrjMgr().SelectItem(item ? items_.IndexOf(item) : -1);
    if (tag == lastActiveTag_)
        return;
    lastActiveTag_ = tag;
    if (Editors().AnyOpen() && !flags.Busy && item) {
        if (item->What() == OLE) {
            // An embedded document has no editor of its own: the open one closes, asking about its
            // changes. One kept open (Cancel) brings its own item forward again; otherwise the
            // document stays in front, also when an Apply showed the item it applied.
            QPointer<QMdiSubWindow> chosen = a;
            CloseEditors();
            if (ItemEditor* kept = Editors().Last())
                ShowItemStillEdited(*kept, 0);
            else if (chosen && Active() != chosen)
                area_->setActiveSubWindow(chosen);
        } else {
            // The open editor follows the item in front once this change is done, if it is still
            // open then: one on its way out (its Apply showed its own item's window as it closed,
            // for an item chosen elsewhere) opens again for nothing.
            QMetaObject::invokeMethod(
                area_,
                [] {
                    if (Editors().AnyOpen())
                        SendToMain(Msg::wmEditActiveItem);
                },
                Qt::QueuedConnection);
        }
    }
}

// ---- Tile All -----------------------------------------------------------------------------------

void ChildWindows::TileAll()
{
    MainFlags& flags = Flags();
    const int count = items_.ItemCount();
    if (count == 0 || flags.ClosingNow)
        return;
    int stage = 0;
    ProjectManagerView& pm = PrjMgr();
    try {
        pm.SetBusyTiling(true);
        Prompts().killFlashMessages();
        Prompts().flashMessage(QStringLiteral("Tiling item windows"), QStringLiteral("Please wait"), 0);
        const bool lockWasDown = pm.ExpandLocked();

        const int n = ClampTileCount(SettingInt(cfgTileCount));
        SetSettingInt(cfgTileCount, n);

        flags.Busy = true;
        stage = 1;
        items_.Renumber();
        stage = 2;
        CloseEditors();
        if (Editors().AnyOpen()) {
            // Cancel at the open editor's question: the windows stay as they are, its item in front.
            flags.Busy = false;
            pm.SetBusyTiling(false);
            Prompts().killFlashMessages();
            return;
        }
        stage = 3;
        // Presses closer than a tenth of a second wait for it, on the monotonic clock so that
        // the wait ends whatever the time of day does.
        if (tile_.LastTileTime != 0 && HundredthsSince(tile_.LastTileTime, hundredthsNow()) <= kTileMinGap) {
            const std::int64_t until = CurrentClock().monotonicMs() + kTileMinGap * 10;
            while (CurrentClock().monotonicMs() <= until)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const TileGroup g = PlanTileGroup(tile_, hundredthsNow(), n, count);
        const int m = g.size();

        stage = 4;
        CloseChartWindows();
        for (QMdiSubWindow* w : Children()) {
            const int c = ChildContent(w);
            const bool keep = (c >= vcLoads && c <= vcRCBeam) || c == vcStanchion || c == vcTimPost ||
                              c == vcConnection || (c >= vcEPSplice && c <= vcOLE);
            if (IsReportViewer(w) && !keep)
                freeWindow(w);
        }
        stage = 5;
        for (QMdiSubWindow* w : Children())
            if (kindOf(w) == QLatin1String("HTMLPage"))
                freeWindow(w);
        for (int i = 0; i < count; ++i)
            if (i < g.first || i > g.last)
                if (TBaseItem* item = items_.GetItem(i))
                    item->DeleteAllWindows();

        // The open drawing windows of the group's items take a place each, after their item's
        // report, so that none is left at its old place behind the tiled windows.
        std::vector<QList<QMdiSubWindow*>> drawings(static_cast<std::size_t>(std::max(0, m)));
        for (QMdiSubWindow* w : Children()) {
            if (!IsDrawingWindow(w) || w->isHidden())
                continue;
            const TBaseItem* item = items_.ItemWithWinNo(ChildTag(w));
            const int pos = item ? items_.IndexOf(item) : -1;
            if (pos >= g.first && pos <= g.last)
                drawings[static_cast<std::size_t>(pos - g.first)] << w;
        }
        std::vector<int> slotOf(drawings.size());
        int places = 0;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            slotOf[i] = places;
            places += 1 + static_cast<int>(drawings[i].size());
        }

        stage = 7;
        const TileColumns cols = ChooseTileColumns(places, g.fresh);
        if (cols.resetsCycle)
            tile_.LastTileTime = 0;
        stage = 8;
        // The MDI area is exactly the work area beside the project manager.
        const int W = area_->viewport()->width();
        const int H = area_->viewport()->height();
        const std::vector<TileRect> rects = TileLayout(cols, places, W, H);
        if (tileColour_)
            tileColour_();

        stage = 9;
        flags.Busy = false;
        flags.Loading = false;
        for (int i = m - 1; i >= 0; --i) {
            TBaseItem* item = items_.GetItem(g.first + i);
            if (!item)
                continue;
            const std::size_t slot = static_cast<std::size_t>(slotOf[static_cast<std::size_t>(i)]);
            const TileRect& r = rects[slot];
            item->SetWinRect(TItemRect{r.left, r.top, r.right, r.bottom});
            item->Disp(true);
            if (QMdiSubWindow* w = FindItemWindow(item->WinNo())) {
                w->showNormal();
                w->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
            }
            const QList<QMdiSubWindow*>& own = drawings[static_cast<std::size_t>(i)];
            for (qsizetype k = 0; k < own.size(); ++k) {
                const TileRect& d = rects[slot + 1 + static_cast<std::size_t>(k)];
                own[k]->showNormal();
                own[k]->setGeometry(d.left, d.top, d.right - d.left, d.bottom - d.top);
                own[k]->raise();
            }
            if (m > 15)
                SendToMain(Msg::wmSetProgress, m - i, m);
        }
        stage = 10;
        for (QMdiSubWindow* w : Children()) {
            if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
                w->showNormal();
            StoreViewerRect(w);
        }
        lastActiveTag_ = 0;
        ActiveFormChange();
        SendToMain(Msg::wmShowItem, tile_.TileStart, 0);
        pm.SetBusyTiling(false);
        PostToMain(Msg::wmPrjMgrUpdate);
        if (pm.Exists())
            pm.SelectItem(tile_.TileStart - 1);
        if (lockWasDown)
            pm.SetExpandLocked(true);
        Prompts().killFlashMessages();
    } catch (const std::exception& e) {
        flags.Busy = false;
        pm.SetBusyTiling(false);
        Prompts().killFlashMessages();
        const QString what = QString::fromUtf8(e.what());
        if (stage <= 8)
            ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Tile error %1: ").arg(stage) + what);
        else
            ShowTaskMessage(QStringLiteral("Tile window error"),
                            QStringLiteral("Tile window error %1: ").arg(stage) + what);
    }
}

// ---- summary and report text size ---------------------------------------------------------------

void ShowSummaryWindow(ChildWindows& cw, const QStringList& lines)
{
    auto* viewer = qobject_cast<TViewer*>(cw.FindItemWindow(18));
    if (!viewer) {
        QMainWindow* win = cw.Window();
        const int status = win->statusBar() ? win->statusBar()->height() : 0;
        const QToolBar* tb = win->findChild<QToolBar*>();
        ViewerDefaultRect() =
            ViewerRect{20, 20, win->width() - 140, win->height() - status - (tb ? tb->height() : 0) - 40};
        viewer = new TViewer(cw.Area());
        viewer->SetMenuName(QStringLiteral("S&ummary"));
        viewer->AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
        viewer->AddMenuLine(QStringLiteral("Copy to Clipboard"), QString(), QString(), 0, 2079, -1);
        viewer->AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
        viewer->AddPopupLine(QStringLiteral("Copy to Clipboard"), 2077, -1);
    }
    viewer->setWindowTitle(QStringLiteral("PROJECT SUMMARY"));
    viewer->SetColorNo(32);
    viewer->setProperty("HelpContext", 100010);
    viewer->SetTag(18);
    viewer->Content = vcSummary;
    viewer->AddLines(&lines, true, true);
    viewer->show();
    viewer->showNormal();
    viewer->Shrink();
    cw.Area()->setActiveSubWindow(viewer);
    viewer->raise();
}

bool RefreshSummaryWindow(ChildWindows& cw, TItemList& items)
{
    auto* viewer = qobject_cast<TViewer*>(cw.FindItemWindow(18));
    if (!viewer || viewer->Content != vcSummary)
        return false;
    QStringList lines;
    items.AddSummaryLines(lines);
    if (lines == viewer->Lines())
        return true;
    // The place the engineer scrolled to stays where the lines allow.
    const int vert = viewer->VertBar().position;
    const int horz = viewer->HorzBar().position;
    viewer->AddLines(&lines, true, true);
    viewer->SetVertPosition(vert);
    viewer->SetHorzPosition(horz);
    return true;
}

void ChangeReportTextSize(ChildWindows& cw, int step)
{
    ChangeReportFontSizes(step);
    for (QMdiSubWindow* w : cw.Children())
        if (IsReportViewer(w))
            RefreshViewer(w);
    for (THTMLPageViewer* h : HTMLPageWindows(cw.Area()))
        h->ChangeDefFontSize(step > 0);
}

} // namespace vt
