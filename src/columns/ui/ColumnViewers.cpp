#include "columns/ui/ColumnViewers.h"

#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnSectionForm.h"
#include "core/ViewerCore.h"
#include "core/ui/FormPlacement.h"
#include "project/ui/Viewer.h"

#include <QMdiArea>
#include <QMenu>

#include <memory>

namespace vt
{

namespace
{
constexpr int kColumnColour = 28;
constexpr int kColumnHelpContext = 100026;

// The column window's item menu and pop-up menu; the commands are run by the main window for
// the window's item.
void AddColumnMenus(TViewer& v)
{
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QString(), 0, 2084, 15);
    v.AddPopupLine(QStringLiteral("&Edit"), 2084, -1);
    v.AddMenuLine(QStringLiteral("&Check ..."), QStringLiteral("Alt+C"), QString(), 0, 2361, 12);
    v.AddPopupLine(QStringLiteral("&Check"), 2361, -1);
    v.AddMenuLine(QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddMenuLine(QStringLiteral("Toggle details/summary"), QStringLiteral("Alt+V"), QString(), 0, 2353, -1);
    v.AddPopupLine(QStringLiteral("Toggle details/summary"), 2353, -1);
    // The section's picture, as a connection's report offers its drawing.
    v.AddMenuLine(QStringLiteral("&Draw section"), QStringLiteral("Alt+D"), QString(), 0, 0, 20);
    v.AddPopupLine(QStringLiteral("&Draw section"), 0, -1);
}

// The window's column opens its section picture (the item is the window's, looked up when the
// entry is chosen: the window outlives renumbering).
void ConnectDrawEntries(TViewer& v, QMdiArea* area)
{
    for (QMenu* m : {v.ItemMenu(), v.PopupMenu()}) {
        QAction* draw = m->actions().isEmpty() ? nullptr : m->actions().last();
        if (!draw)
            continue;
        QObject::connect(draw, &QAction::triggered, &v, [&v, area = QPointer<QMdiArea>(area)] {
            if (auto* column = static_cast<TBaseStanchion*>(v.AssocObj))
                OpenColumnSectionForm(area, *column);
        });
    }
}
} // namespace

ColumnViewers::ColumnViewers(QMdiArea* area) : area_(area) {}

bool ColumnViewers::editColumn(TBaseStanchion& column)
{
    if (!CurrentColumnEditor() && area_)
        RegisterColumnEditor(area_->window());
    return EditColumn(column.Id());
}

void RegisterColumnWindows(QMdiArea* area)
{
    static std::unique_ptr<ColumnViewers> port;
    SetColumnWindowPort(nullptr);
    port.reset();
    if (!area)
        return;
    port = std::make_unique<ColumnViewers>(area);
    SetColumnWindowPort(port.get());
}

TViewer* ColumnViewers::findViewer(int tag) const
{
    return FindViewerByTag(area_, tag);
}

void ColumnViewers::fill(TViewer& v, TBaseStanchion& column)
{
    v.setWindowTitle(column.GetCaption());
    v.AddLines(column.Data->ShowDetails ? &column.PrintLines : &column.DispLines, true, true);
    // The hint: its short part (before "|") as the tool tip, the project-manager line as the
    // status tip.
    const QString hint = column.WindowHint();
    const qsizetype bar = hint.lastIndexOf(QLatin1Char('|'));
    v.setToolTip(bar < 0 ? hint : hint.left(bar));
    v.setStatusTip(bar < 0 ? QString() : hint.mid(bar + 1));
}

void ColumnViewers::showReport(TBaseStanchion& column, bool bringToFront, bool expand)
{
    if (!area_)
        return;
    TViewer* v = findViewer(column.WinNo());
    if (!v) {
        column.SetViewerPos();
        v = new TViewer(area_);
        v->SetMenuName(QStringLiteral("Column"));
        v->SetTag(column.WinNo());
        v->SetColorNo(kColumnColour);
        v->Content = vcStanchion;
        v->setProperty("HelpContext", kColumnHelpContext);
        v->RebuildMenu();
        AddColumnMenus(*v);
        ConnectDrawEntries(*v, area_);
    }
    v->AssocObj = &column;
    const TItemRect& r = column.WinRect();
    if (v->windowState() == Qt::WindowNoState && r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(v, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    fill(*v, column);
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

void ColumnViewers::updateReport(TBaseStanchion& column)
{
    if (TViewer* v = findViewer(column.WinNo()))
        fill(*v, column);
    if (TColumnSectionForm* f = FindColumnSectionForm(area_, column.WinNo() + 1))
        f->Refresh(column);
}

} // namespace vt
