#include "connections/ui/ConnViewerPort.h"

#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/FormPlacement.h"
#include "project/ui/Viewer.h"

#include <QMdiArea>

namespace vt
{

namespace
{

// The connection window's item menu and pop-up menu; the commands are run by the main window for
// the window's item. The fixed entries come first and the connection's own follow them, made
// again each time the report is shown so that the beam and support entries follow the data.
void AddConnMenus(TViewer& v, const TBaseConnect& conn)
{
    v.SetMenuName(QStringLiteral("Connec&tion"));
    v.RebuildMenu();
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddPopupLine(QStringLiteral("-"), 0, -1);
    v.AddMenuLine(QStringLiteral("&Edit"), QStringLiteral("Alt+E"), QString(), 0, 2084, 15);
    v.AddPopupLine(QStringLiteral("&Edit"), 2084, 15);
    v.AddMenuLine(QStringLiteral("&Draw"), QStringLiteral("Alt+D"), QString(), 0, 2083, 20);
    v.AddPopupLine(QStringLiteral("&Draw"), 2083, -1);
    v.AddMenuLine(QStringLiteral("&Print"), QStringLiteral("Alt+P"), QString(), 0, 2290, 17);
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    if (conn.Data.BeamNo > 0) {
        v.AddMenuLine(QStringLiteral("Show supported beam calc"), QString(), QString(), 0, 2340, 0);
        v.AddPopupLine(QStringLiteral("Show supported beam calc"), 2340, 0);
    }
    if (conn.Data.SupportNo > 0) {
        const QString cap = conn.Data.ConnTo == cnBeamWeb ? QStringLiteral("Show supporting beam calc")
                                                          : QStringLiteral("Show supporting column calc");
        v.AddMenuLine(cap, QString(), QString(), 0, 2341, 0);
        v.AddPopupLine(cap, 2341, 0);
    }
    v.AddMenuLine(QStringLiteral("-"), QString(), QString(), 0, 0, -1);
    v.AddMenuLine(QStringLiteral("Toggle details/summary"), QStringLiteral("Alt+V"), QString(), 0, 2353, -1);
    v.AddPopupLine(QStringLiteral("Toggle details/summary"), 2353, -1);
}

} // namespace

ConnViewerPort::ConnViewerPort(QMdiArea* area) : area_(area) {}

TViewer* ConnViewerPort::findViewer(int tag) const
{
    return FindViewerByTag(area_, tag);
}

void ConnViewerPort::showReport(TBaseConnect& conn, bool bringToFront, bool wasNew)
{
    if (!area_)
        return;
    TViewer* v = findViewer(conn.WinNo());
    if (!v) {
        conn.SetViewerPos();
        v = new TViewer(area_);
        v->SetTag(conn.WinNo());
        v->AssocObj = &conn;
        v->Content = vcConnection;
        v->SetColorNo(30);
    }
    AddConnMenus(*v, conn);
    v->setWindowTitle(conn.GetCaption());
    // The hint: the short part (the connection in brief) as the tooltip, the caption as the
    // status tip.
    v->setToolTip(conn.HintLine().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    v->setStatusTip(conn.GetCaption());
    v->AddLines(conn.ViewText(), true, true);
    if (TConnDwgForm* f = FindConnDwgForm(area_, conn.WinNo() + 1))
        f->Refresh(conn);
    const TItemRect& r = conn.WinRect();
    if (v->windowState() == Qt::WindowNoState && r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(v, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    if (bringToFront) {
        if (v->isMinimized())
            v->showNormal();
        v->show();
        area_->setActiveSubWindow(v);
        v->raise();
    }
    // A new connection's window under the project manager's expand lock: expanded, and its
    // bounds kept as the connection's window rectangle.
    if (wasNew && SettingFlag(cfgExpandLock)) {
        v->SetExpanded(true);
        const QRect g = v->geometry();
        conn.SetWinRect(TItemRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
}

void ConnViewerPort::updateReport(TBaseConnect& conn)
{
    if (TViewer* v = findViewer(conn.WinNo())) {
        v->AddLines(conn.ViewText(), true, true);
        v->setWindowTitle(conn.GetCaption());
    }
    // An open drawing follows the connection at once, not at its next repaint.
    if (TConnDwgForm* f = FindConnDwgForm(area_, conn.WinNo() + 1))
        f->Refresh(conn);
}

void ConnViewerPort::editConn(TBaseConnect& conn)
{
    EditConn(conn.Id());
}

void ConnViewerPort::drawConn(TBaseConnect& conn)
{
    OpenConnDwgForm(area_, conn);
}

void ConnViewerPort::bringDwgToFront(TBaseConnect& conn)
{
    if (TConnDwgForm* f = FindConnDwgForm(area_, conn.WinNo() + 1)) {
        f->showNormal();
        f->raise();
        f->update();
        if (QWidget* client = f->widget())
            client->update();
    }
}

} // namespace vt
