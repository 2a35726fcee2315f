#pragma once

// The drawing window of one connection item: a child of the main window's document area (tag = the
// item's window number + 1, content vcConnDwg) that draws the connection at the size of its client
// area in the connections' colour lightened. Its "Drawing" menu (in the main window's menu bar while
// it is active) and its pop-up menu show the connection's report, the supported beam and the
// support, copy the picture to the clipboard, save it as a JPEG file, and change the drawing
// colours and font. Every resize and the close store its bounds as the item's drawing-window
// rectangle through the main window.

#include "project/ui/ItemDrawingWindow.h"

#include <QImage>
#include <QStringList>

class QMdiArea;

namespace vt
{

class TBaseConnect;

class TConnDwgForm : public ui::ItemDrawingWindow
{
    Q_OBJECT
public:
    // A new window for the connection, added to the area (not shown).
    TConnDwgForm(QMdiArea* area, const TBaseConnect& conn);

    int ConnNo() const { return fConnNo; }
    // The drawing at the client size, as the window shows it.
    QImage Picture();
    void CopyToClipboard();
    void SaveAsJpeg();
    // After the connection recalculated: its caption (with its mark) again and a fresh picture.
    void Refresh(const TBaseConnect& conn);
    // The connection was renumbered: the window draws it under its new number.
    void ItemRetagged(int newTag, int itemId) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void paintClient(QPainter& p) override;
    void storeRect();
    void showErrorsLater(const QStringList& errors);

    int fConnNo = 0;
    QStringList fShownErrors;
};

// The drawing window of the connection in the area (tag = window number + 1), or null.
TConnDwgForm* FindConnDwgForm(QMdiArea* area, int tag);

// Opens the connection's drawing window, or brings the open one to the front in normal state.
TConnDwgForm* OpenConnDwgForm(QMdiArea* area, TBaseConnect& conn);

} // namespace vt
