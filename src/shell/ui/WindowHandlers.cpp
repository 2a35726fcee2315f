#include "shell/ui/WindowHandlers.h"
#include "core/HelpViewer.h"

#include "core/FontColourSets.h"
#include "core/MainFlags.h"
#include "core/MessageBoxes.h"
#include "core/PlainText.h"
#include "core/RtfText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ConnColourDlg.h"
#include "loads/CustomBeam.h"
#include "printing/ReportFontSets.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "shell/ActionRules.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceMessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>

#include <algorithm>
#include <limits>

namespace vt
{

ProjectManagerView::~ProjectManagerView() = default;

namespace
{

// A message argument as an int; none for a value outside the int range.
std::optional<int> intParam(MsgParam p)
{
    if (p < std::numeric_limits<int>::min() || p > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(p);
}

// The child window that a message names by its address: only a window that is open is taken.
QMdiSubWindow* childByHandle(const ChildWindows& children, MsgParam handle)
{
    for (QMdiSubWindow* w : children.Children())
        if (ObjectResult(w) == handle)
            return w;
    return nullptr;
}

void trigger(MainActions& actions, const char* name)
{
    if (QAction* a = actions.Action(QString::fromLatin1(name)); a && a->isEnabled())
        a->trigger();
}

// Copies the active report's lines to the clipboard; flashes only when something was copied.
void copyViewer(const ChildWindows& children, bool plain)
{
    QMdiSubWindow* a = children.Active();
    if (!a || !IsReportViewer(a))
        return;
    QString text;
    // Plain text reads as the window shows it (the stops in force, drawing places dropped).
    const QStringList lines = ViewerLines(a);
    for (const QString& line : plain ? MarkupLinesToPlainText(lines) : lines)
        text += line + QLatin1Char('\n');
    if (text.isEmpty())
        return;
    QApplication::clipboard()->setText(text);
    Prompts().flashMessage(QStringLiteral("Text copied to clipboard"), QString(), 0);
}

// Busy for the scope; cleared on the way out even when showing the item throws, so that the
// active-window handling is never left switched off.
class BusyWhile
{
public:
    BusyWhile() { Flags().Busy = true; }
    ~BusyWhile() { Flags().Busy = false; }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;
};

// wmOpenItemAt: the project manager opens the item at a list position in the given view.
void OpenItemAt(ChildWindows& cw, MsgParam position, MsgParam view)
{
    TBaseItem* item = nullptr;
    {
        BusyWhile busy;
        if (QMdiSubWindow* a = cw.Active(); a && a->isMinimized())
            a->showNormal();
        const std::optional<int> pos = intParam(position);
        item = pos ? cw.Items().GetItem(*pos) : nullptr;
        if (!item)
            return;
        const bool steelBeam = item->What() == whStlBeam || item->What() == whStlTimBeam;
        auto* calc = dynamic_cast<TCalcItem*>(item);
        if (cw.PrjMgr().ExpandLocked()) {
            const TItemRect work{0, 0, cw.WorkAreaWidth(), cw.WorkAreaHeight()};
            item->SetWinRect(work);
            if (steelBeam && calc)
                calc->SetStlWinRect(work);
        }
        switch (view) {
        case 0:
            if (steelBeam)
                item->StlDisp(doDefault);
            else
                item->Disp(true);
            break;
        case 1:
        case 2:
            if (calc)
                item->StlDisp(doDefault);
            break;
        case 3:
        case 4:
            break;
        default:
            item->Disp(true);
            break;
        }
    }
    cw.ActiveFormChange();
    if (QMdiSubWindow* a = cw.Active())
        a->setFocus();
    cw.ExpandActiveWhenLocked();
}

// Copies the active report as rich text in the fonts of the rich-text set, with its plain text
// beside it for programs that take no rich text.
void copyViewerAsRtf(const ChildWindows& children)
{
    QMdiSubWindow* a = children.Active();
    if (!a || !IsReportViewer(a))
        return;
    const QStringList lines = ViewerLines(a);
    if (lines.isEmpty())
        return;
    const QByteArray rtf = MarkupLinesToRtf(lines, RtfFonts());
    QString plain;
    for (const QString& line : MarkupLinesToPlainText(lines))
        plain += line + QLatin1Char('\n');
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    data->setText(plain);
    QApplication::clipboard()->setMimeData(data);
}

void registerEditorMessages(MainLink& link)
{
    struct EditorMsgs {
        EditorKind kind;
        Msg find;
        Msg close;
    };
    const EditorMsgs table[] = {
        {EditorKind::Conn, Msg::wmFindConnEditor, Msg::wmCloseConnEditor},
        {EditorKind::EPSplice, Msg::wmFindEPSpliceEditor, Msg::wmCloseEPSpliceEditor},
        {EditorKind::FPSplice, Msg::wmFindFPSpliceEditor, Msg::wmCloseFPSpliceEditor},
        {EditorKind::Beam, Msg::wmFindBeamEditor, Msg::wmCloseBeamEditor},
        {EditorKind::Post, Msg::wmFindPostEditor, Msg::wmClosePostEditor},
        {EditorKind::Column, Msg::wmFindColumnEditor, Msg::wmCloseColumnEditor},
        {EditorKind::SteelCheck, Msg::wmFindSteelCheckDlg, Msg::wmCloseSteelCheckDlg},
        {EditorKind::Text, Msg::wmFindTextEditor, Msg::wmCloseTextEditor},
    };
    for (const EditorMsgs& e : table) {
        const EditorKind kind = e.kind;
        link.setHandler(e.find, [kind](MsgParam, MsgParam) -> MsgResult {
            if (kind == EditorKind::Post)
                return 0; // no timber post items exist
            ItemEditor* ed = Editors().Find(kind);
            return ed ? ObjectResult(ed->Form()) : 0;
        });
        link.setHandler(e.close, [kind](MsgParam, MsgParam) -> MsgResult {
            Editors().Close(kind);
            return 0;
        });
    }
}

void registerItemWindowMessages(MainLink& link, ChildWindows& cw, MainActions& actions)
{
    link.setHandler(Msg::wmFindProjectManager, [&cw](MsgParam, MsgParam) -> MsgResult {
        return cw.PrjMgr().Exists() ? ObjectResult(cw.PrjMgr().Widget()) : 0;
    });
    link.setHandler(Msg::wmFindItemWindow, [&cw](MsgParam, MsgParam l) -> MsgResult {
        const std::optional<int> winNo = intParam(l);
        return winNo ? ObjectResult(cw.FindItemWindow(*winNo)) : 0;
    });
    link.setHandler(Msg::wmFindViewer, [&cw](MsgParam, MsgParam l) -> MsgResult {
        const std::optional<int> winNo = intParam(l);
        if (!winNo || *winNo == 0)
            return 0;
        const QList<QMdiSubWindow*> list = cw.Children();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (std::abs(ChildTag(*it)) != std::abs(*winNo))
                continue;
            if (!IsReportViewer(*it))
                return 0;
            cw.Area()->setActiveSubWindow(*it);
            (*it)->raise();
            (*it)->setFocus();
            return ObjectResult(*it);
        }
        return 0;
    });
    link.setHandler(Msg::wmGetActiveWinNo, [&cw](MsgParam, MsgParam) -> MsgResult { return cw.ActiveTag(); });
    link.setHandler(Msg::wmGetActiveItemId, [&cw](MsgParam, MsgParam) -> MsgResult {
        const TBaseItem* item = cw.ActiveItem();
        return item ? item->Id() : 0;
    });
    link.setHandler(Msg::wmCloseItemWindows, [&cw](MsgParam, MsgParam l) -> MsgResult {
        const std::optional<int> winNo = intParam(l);
        if (winNo && *winNo > 0)
            cw.CloseWindowsWithTag(*winNo);
        return -1;
    });
    link.setHandler(Msg::wmStoreViewerWinRect, [&cw](MsgParam, MsgParam l) -> MsgResult {
        if (QMdiSubWindow* w = childByHandle(cw, l))
            cw.StoreViewerRect(w);
        return 0;
    });
    // A connection drawing window's bounds become its connection's drawing-window rectangle (the
    // connection is the one whose window number the drawing's tag names, active or not).
    link.setHandler(Msg::wmStoreConnDwgRect, [&cw](MsgParam, MsgParam l) -> MsgResult {
        QMdiSubWindow* w = childByHandle(cw, l);
        if (!w || w->property("ChildKind").toString() != QLatin1String("ConnDrawing") ||
            (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            return 0;
        TBaseItem* item = cw.Items().ItemWithWinNo(ChildTag(w));
        if (item && (item->What() == WebCleat || item->What() == EndPlate || item->What() == FinPlate)) {
            const QRect r = w->geometry();
            item->SetDwgWinRect(TItemRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        }
        return 0;
    });
    // A splice drawing window closing (wParam the item whose splice it draws): its bounds become
    // the splice's drawing-window rectangle when that item is a spliced beam.
    link.setHandler(Msg::wmSpliceDwgClosed, [&cw](MsgParam w, MsgParam l) -> MsgResult {
        QMdiSubWindow* win = childByHandle(cw, l);
        TBaseItem* beam =
            w >= 1 && w <= std::numeric_limits<int>::max() ? cw.Items().ItemId(static_cast<int>(w)) : nullptr;
        if (!win || !beam || !beam->IsSpliced() ||
            (win->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            return 0;
        if (TBaseSplice* splice = SpliceOf(cw.Items(), w)) {
            const QRect r = win->geometry();
            splice->SetDwgWinRect(TItemRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        }
        return 0;
    });
    link.setHandler(Msg::wmStorePageWinRect, [&cw](MsgParam, MsgParam l) -> MsgResult {
        QMdiSubWindow* w = childByHandle(cw, l);
        if (w && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
            const int tag = ChildTag(w);
            if (TBaseItem* item = cw.Items().ItemWithWinNo(tag)) {
                const QRect r = w->geometry();
                item->SetWinRect(TItemRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
            }
        }
        return 0;
    });
    link.setHandler(Msg::wmShowNextItem, [&cw](MsgParam w, MsgParam) -> MsgResult {
        TItemList& items = cw.Items();
        const int n = items.ItemCount();
        if (n == 0)
            return 0;
        const TBaseItem* active = cw.ActiveItem();
        const int target = NextItemPosition(active ? items.IndexOf(active) : -1, n, w == 1);
        TBaseItem* item = items.GetItem(target);
        if (!item)
            return 0;
        if (cw.PrjMgr().ExpandLocked())
            item->SetWinRect(TItemRect{0, 0, cw.WorkAreaWidth(), cw.WorkAreaHeight()});
        item->Disp(true);
        if (cw.PrjMgr().Exists()) {
            if (cw.PrjMgr().ExpandLocked() && IsReportViewer(cw.Active()))
                ExpandViewer(cw.Active());
            cw.PrjMgr().Update(8504);
        }
        return 0;
    });
    link.setHandler(Msg::wmOpenItemAt, [&cw](MsgParam w, MsgParam view) -> MsgResult {
        OpenItemAt(cw, w, view);
        return 0;
    });
    link.setHandler(Msg::wmExpandActiveWindow, [&cw](MsgParam w, MsgParam) -> MsgResult {
        if (w == 1 && cw.HasChildren())
            cw.ExpandActive();
        return 0;
    });
    link.setHandler(Msg::wmRestoreActiveChild, [&cw](MsgParam, MsgParam) -> MsgResult {
        cw.RestoreActiveChild();
        return 0;
    });
    link.setHandler(Msg::wmToggleDetails, [&cw](MsgParam, MsgParam) -> MsgResult {
        if (IsReportViewer(cw.Active()))
            cw.StoreViewerRect(cw.Active());
        if (TBaseItem* item = cw.ActiveItem()) {
            const TItemTypes k = item->What();
            if (k == whLdOnlyBeam || k == whStlBeam || k == whStlTimBeam) {
                item->StlDisp(doOpp);
            } else if (k == whStlCol) {
                item->SetEdited(true);
                item->StlDisp(doOpp);
            } else if (k == WebCleat || k == EndPlate || k == FinPlate) {
                // The connection window's own "Toggle details/summary" entry.
                item->StlDisp(doOpp);
            }
        }
        return 0;
    });
    link.setHandler(Msg::wmShowSteelAnalysis, [&cw](MsgParam, MsgParam) -> MsgResult {
        auto* beam = dynamic_cast<TCustomBeam*>(cw.ActiveItem());
        if (!beam)
            return 0;
        QMdiSubWindow* a = cw.Active();
        const bool wasMaximized = a && a->isMaximized();
        if (wasMaximized)
            a->showNormal();
        beam->ShowStlAnalysis();
        if (QMdiSubWindow* now = cw.Active(); wasMaximized && now)
            now->showMaximized();
        cw.ActiveFormChange();
        return 0;
    });
    link.setHandler(Msg::wmRefreshActiveItem, [&cw](MsgParam, MsgParam) -> MsgResult {
        if (TBaseItem* item = cw.ActiveItem())
            item->Refresh(8845);
        return 0;
    });
    for (Msg touch : {Msg::wmTouchActiveItem, Msg::wmTouchActiveItem2})
        link.setHandler(touch, [&cw](MsgParam, MsgParam) -> MsgResult {
            (void)cw.ActiveItem();
            return 0;
        });

    // Report windows.
    link.setHandler(Msg::wmCopyViewerText, [&cw](MsgParam, MsgParam) -> MsgResult {
        copyViewer(cw, true);
        return 0;
    });
    link.setHandler(Msg::wmCopyViewerSource, [&cw](MsgParam, MsgParam) -> MsgResult {
        copyViewer(cw, false);
        return 0;
    });
    link.setHandler(Msg::wmCopyViewerAsRTF, [&cw](MsgParam, MsgParam) -> MsgResult {
        copyViewerAsRtf(cw);
        return 0;
    });
    link.setHandler(Msg::wmPrint, [&actions](MsgParam, MsgParam) -> MsgResult {
        try {
            trigger(actions, "acFilePrint");
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"),
                            QStringLiteral("Error encountered when printing (wmPrint)"),
                            QString::fromUtf8(e.what()));
        }
        return 0;
    });
    link.setHandler(Msg::wmEditActiveItem, [&actions](MsgParam, MsgParam) -> MsgResult {
        trigger(actions, "acItemEdit");
        return 0;
    });
    link.setHandler(Msg::wmWindowFontSmaller, [&actions](MsgParam, MsgParam) -> MsgResult {
        trigger(actions, "acWindowFontDecSize");
        return 0;
    });
    link.setHandler(Msg::wmWindowFontLarger, [&actions](MsgParam, MsgParam) -> MsgResult {
        trigger(actions, "acWindowFontIncSize");
        return 0;
    });
    link.setHandler(Msg::wmSteelCheck, [&actions](MsgParam, MsgParam) -> MsgResult {
        trigger(actions, "acItemSteelCheck");
        return 0;
    });
}

void registerMainWindowMessages(MainLink& link, ChildWindows& cw, MainActions& actions)
{
    QMainWindow* win = cw.Window();
    link.setHandler(Msg::wmGetWorkAreaCentreX,
                    [&cw](MsgParam, MsgParam) -> MsgResult { return cw.WorkAreaCentreX(); });
    link.setHandler(Msg::wmGetWorkAreaHeight,
                    [&cw](MsgParam, MsgParam) -> MsgResult { return cw.WorkAreaHeight(); });
    link.setHandler(Msg::wmGetWorkAreaWidth,
                    [&cw](MsgParam, MsgParam) -> MsgResult { return cw.WorkAreaWidth(); });
    link.setHandler(Msg::wmGrowMainHeight, [win](MsgParam w, MsgParam) -> MsgResult {
        const std::optional<int> dy = intParam(w);
        if (dy)
            win->resize(win->width(), std::max(0, win->height() + *dy));
        return 0;
    });
    link.setHandler(Msg::wmMaximizeMain, [win](MsgParam, MsgParam) -> MsgResult {
        win->showMaximized();
        return 0;
    });
    link.setHandler(Msg::wmBringMainToFront, [win](MsgParam, MsgParam) -> MsgResult {
        win->raise();
        win->activateWindow();
        return 0;
    });
    link.setHandler(Msg::wmCloseMainWindow, [win](MsgParam, MsgParam) -> MsgResult {
        QMetaObject::invokeMethod(win, &QWidget::close, Qt::QueuedConnection);
        return 0;
    });
    link.setHandler(Msg::wmStatusTotal, [&actions](MsgParam, MsgParam) -> MsgResult {
        if (actions.Hooks().setStatusPanel)
            actions.Hooks().setStatusPanel(2, QStringLiteral("Total"));
        return 0;
    });
    link.setHandler(Msg::wmSetProgress, [&actions](MsgParam w, MsgParam l) -> MsgResult {
        try {
            const ProgressValues v = ClampProgress(w, l);
            if (actions.Hooks().setProgress)
                actions.Hooks().setProgress(v.position, v.maximum);
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Error setting progress bar to %1/%2:%3")
                                                         .arg(w)
                                                         .arg(l)
                                                         .arg(QString::fromUtf8(e.what())));
            throw;
        }
        return 0;
    });
    // The light window colours take the dark report font colours, and the other way round; every
    // report repaints in them.
    const auto fontColours = [&cw](void (*apply)()) {
        return [&cw, apply](MsgParam, MsgParam) -> MsgResult {
            apply();
            for (QMdiSubWindow* c : cw.Children())
                if (IsReportViewer(c))
                    RefreshViewer(c);
            return 0;
        };
    };
    link.setHandler(Msg::wmSetLightWindowColours, fontColours(&SetDarkFontColours));
    link.setHandler(Msg::wmSetDarkWindowColours, fontColours(&SetLightFontColours));
    link.setHandler(Msg::wmEditDrawingColours, [](MsgParam, MsgParam) -> MsgResult {
        ui::ShowConnColours([](int context) { ShowHelp(context); });
        return 0;
    });
    link.setHandler(Msg::wmRebuildReopenMenu, [&actions](MsgParam, MsgParam) -> MsgResult {
        actions.RebuildReopenMenu();
        return 0;
    });
    link.setHandler(Msg::wmTileAll, [&cw](MsgParam, MsgParam) -> MsgResult {
        cw.TileAll();
        cw.TileStateRef().LastTileTime = 0;
        return 0;
    });
    link.setHandler(Msg::wmScreenFontChanged, [&cw](MsgParam w, MsgParam l) -> MsgResult {
        const int ids[] = {cfgNormalFont,  cfgNoteFont,    cfgEmphasisFont,
                           cfgSectionFont, cfgSubheadFont, cfgPrjMgrFont};
        const QFont* font = ResultAsObject<const QFont>(l);
        // A font carries no colour: the setting keeps the colour it has.
        if (w >= 0 && w <= 5 && font) {
            QFont stored;
            int colour = 0;
            ApplySettingFont(ids[w], &stored, &colour);
            SetSettingFont(ids[w], *font, colour);
        }
        if (w == 5 && cw.PrjMgr().Exists()) {
            cw.PrjMgr().ChangeFont();
            cw.PrjMgr().Update(5230);
        }
        // Every number re-lays the main window out and repaints every report.
        QMainWindow* mw = cw.Window();
        mw->resize(mw->width() - 1, mw->height());
        mw->resize(mw->width() + 1, mw->height());
        for (QMdiSubWindow* c : cw.Children())
            if (IsReportViewer(c))
                RefreshViewer(c);
        return 0;
    });

    // Print options.
    link.setHandler(Msg::wmGetValidPrtOps, [&cw](MsgParam w, MsgParam) -> MsgResult {
        const TBaseItem* item = nullptr;
        if (w == 0)
            item = cw.HasChildren() ? cw.ActiveItem() : nullptr;
        else if (const std::optional<int> id = intParam(w); id && *id > 0)
            item = cw.Items().ItemId(*id);
        return item ? item->ValidPrtOps() : 1;
    });
    link.setHandler(Msg::wmGetPrintOptionText, [&cw](MsgParam w, MsgParam) -> MsgResult {
        QMdiSubWindow* a = cw.Active();
        std::optional<QString> desc;
        if (const TBaseItem* item = cw.ActiveItem(); item && item->What() == whLdOnlyBeam)
            desc = item->PrintDesc(2);
        if (const std::optional<QString> text =
                PrintOptionText(w, cw.ActiveContent(), a ? a->windowTitle() : QString(), desc))
            SetMsgStr(*text);
        return 0;
    });

    // Messages whose handlers do nothing.
    const Msg quiet[] = {Msg::wmUnused81C,      Msg::wmUnused828, Msg::wmUnused8A5, Msg::wmUnused8D9,
                         Msg::wmUnused8E4,      Msg::wmUnused8E7, Msg::wmUnused8EE, Msg::wmUnused8F1,
                         Msg::wmUnused909,      Msg::wmUnused90A, Msg::wmUnused92B, Msg::wmStartupReady,
                         Msg::wmViewerActivated};
    for (Msg m : quiet)
        link.setHandler(m, [](MsgParam, MsgParam) -> MsgResult { return 0; });
}

} // namespace

void RegisterWindowHandlers(MainLink& link, ChildWindows& children, MainActions& actions)
{
    registerEditorMessages(link);
    registerItemWindowMessages(link, children, actions);
    registerMainWindowMessages(link, children, actions);
}

} // namespace vt
