// The frame the items' drawing windows share (ItemDrawingWindow), in a document area on the
// offscreen platform: where a window opens (the item's stored drawing-window bounds, or 640 x 440
// when none are kept), the properties the main window finds it by, and its client area, which
// paints the kind's drawing and opens the window's pop-up menu on a right click.

#include "project/ui/ItemDrawingWindow.h"

#include "core/ViewerCore.h"
#include "project/BaseItem.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// A drawing window whose drawing is a plain green ground.
class GroundDrawing : public ui::ItemDrawingWindow
{
public:
    GroundDrawing(QMdiArea* area, const TItemRect& stored, std::optional<int> content = vcConnDwg)
        : ItemDrawingWindow(QStringLiteral("GroundDrawing"), 7, content)
    {
        fMenu = new QMenu(QStringLiteral("Drawing"), this);
        fPopup = new QMenu(this);
        fPopup->addAction(QStringLiteral("Copy to clipboard"));
        placeInArea(area, stored);
    }
    void ItemRetagged(int newTag, int) override { fTag = newTag; }
    int painted = 0;

private:
    void paintClient(QPainter& p) override
    {
        ++painted;
        p.fillRect(fClient->rect(), Qt::green);
    }
};

class DrawingWindowFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Larger than 640 x 440 and inside the 800 x 600 offscreen screen, so that placing a
        // window on the part of the screen that the area shows leaves these bounds as they are.
        area.setGeometry(0, 0, 780, 560);
        area.show();
        QApplication::processEvents();
    }

    QMdiArea area;
};

TEST_F(DrawingWindowFrame, OpensAtTheStoredBoundsOrAtItsOwnSizeWhenNoneAreKept)
{
    struct Case {
        const char* what;
        TItemRect stored;
        QRect expected; // the window's geometry in the area; empty: 640 x 440 wherever the area puts it
    };
    const Case cases[] = {
        {"no bounds kept", {0, 0, 0, 0}, {}},
        {"no height", {10, 20, 300, 20}, {}},
        {"no width", {10, 20, 10, 200}, {}},
        {"right edge left of the left one", {300, 20, 100, 200}, {}},
        {"bounds kept", {20, 30, 280, 330}, QRect(20, 30, 260, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<GroundDrawing> f = new GroundDrawing(&area, c.stored);
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(f->mdiArea(), &area);
        if (c.expected.isEmpty())
            EXPECT_EQ(f->size(), QSize(640, 440));
        else
            EXPECT_EQ(f->geometry(), c.expected);
        EXPECT_EQ(f->property("ChildKind").toString(), QStringLiteral("GroundDrawing"));
        EXPECT_EQ(f->property("Tag").toInt(), 7);
        EXPECT_EQ(f->Tag(), 7);
        EXPECT_EQ(f->property("Content").toInt(), static_cast<int>(vcConnDwg));
        // Closing the window deletes it.
        f->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    }
    // A window that shows no report content (a column's section) carries no "Content".
    auto* plain = new GroundDrawing(&area, {}, std::nullopt);
    EXPECT_FALSE(plain->property("Content").isValid());
    EXPECT_EQ(plain->property("ChildKind").toString(), QStringLiteral("GroundDrawing"));
    plain->close();
}

TEST_F(DrawingWindowFrame, TheClientPaintsTheDrawingAndOpensThePopUpMenu)
{
    auto* f = new GroundDrawing(&area, {20, 30, 280, 330});
    f->show();
    QApplication::processEvents();
    QWidget* client = f->widget();
    ASSERT_NE(client, nullptr);

    const QImage shot = client->grab().toImage();
    EXPECT_GT(f->painted, 0);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::green));

    // A right click on the drawing opens the window's pop-up menu (closed again at once).
    QWidget* opened = nullptr;
    QTimer::singleShot(0, [&opened] {
        opened = QApplication::activePopupWidget();
        if (opened)
            opened->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), client->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(client, &click);
    EXPECT_EQ(opened, f->PopupMenu());
    f->close();
}

} // namespace
