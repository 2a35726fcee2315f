#pragma once

// The drawing window of one splice: a child of the main window's document area (kind
// "SpliceDrawing", tag = the splice's window number + 1, content vcSpliceDwg) that draws the splice
// at the size of its client area on the beam-face colour lightened 9 tenths. `BeamNo` is the item
// whose splice it draws: the owning beam for a beam's splice, the item itself for a stand-alone
// splice (also kept as the property "ItemId"). Its "Drawing" menu (in the main window's menu bar
// while it is active) and its pop-up menu show the splice or beam report, edit, copy the picture,
// save it as a JPEG file and change the drawing colours and font. Closing it tells the main window
// (wmSpliceDwgClosed), which keeps its bounds.

#include "project/ui/ItemDrawingWindow.h"

#include <QImage>

class QMdiArea;

namespace vt
{

class TBaseSplice;

class TSpliceDwgForm : public ui::ItemDrawingWindow
{
    Q_OBJECT
public:
    // A new window for the splice, added to the area (not shown). A splice without an owner
    // number takes the item of the active window.
    TSpliceDwgForm(QMdiArea* area, const TBaseSplice& splice);

    int BeamNo() const { return fBeamNo; }
    // The drawing at the client size, as the window shows it.
    QImage Picture();
    void CopyToClipboard();
    void SaveAsJpeg();
    // After the splice recalculated: its caption (with its mark) again and a fresh picture.
    void Refresh(const TBaseSplice& splice);
    // The item was renumbered: the window draws its splice under the item's new number.
    void ItemRetagged(int newTag, int itemId) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void paintClient(QPainter& p) override;

    int fBeamNo = 0;
    bool fClosing = false;
};

// The drawing window tagged `tag` in the area, or null.
TSpliceDwgForm* FindSpliceDwgForm(QMdiArea* area, int tag);

// Opens the splice's drawing window, or brings the open one to the front in normal state.
TSpliceDwgForm* OpenSpliceDwgForm(QMdiArea* area, TBaseSplice& splice);

} // namespace vt
