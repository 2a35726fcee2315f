#pragma once

// The window side of connections: a connection's report is shown in a report window (TViewer) of
// the main window's document area, tagged with the connection's window number, with the
// connection's item and pop-up menus (edit, draw, print, the supported beam and the support one
// click away, details or summary); its lines and caption follow the connection's recalculations.
// The connection's drawing window is opened and brought forward here too.

#include "connections/BaseConnect.h"

#include <QPointer>

class QMdiArea;

namespace vt
{

class TViewer;

class ConnViewerPort : public ConnWindowPort
{
public:
    explicit ConnViewerPort(QMdiArea* area);

    void showReport(TBaseConnect& conn, bool bringToFront, bool wasNew) override;
    void updateReport(TBaseConnect& conn) override;
    // The drawing window (tag = window number + 1): opened, or brought to the front.
    void drawConn(TBaseConnect& conn) override;
    // The connection editor (one item editor at a time).
    void editConn(TBaseConnect& conn) override;
    void bringDwgToFront(TBaseConnect& conn) override;

    // The report window tagged `tag` in the area; null when there is none.
    TViewer* findViewer(int tag) const;

private:
    QPointer<QMdiArea> area_;
};

} // namespace vt
