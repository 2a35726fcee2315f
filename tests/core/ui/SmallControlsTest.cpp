/*
 * Checks three small widgets through their public calls and through events sent straight to them:
 * an arrow whose line ends and barbs are computed from its size and angle, a list that offers a
 * hint for the row under the mouse, and a calendar window with paging keys. The arrow tests read
 * the computed points, and one also paints into an image and looks at single pixels. The list and
 * calendar tests send events synchronously, so the effect can be read on the next line. In those
 * two tests each step starts from the state the one before left, so their order matters.
 */
#include "core/ui/Calendar.h"
#include "core/ui/HintList.h"
#include "core/ui/OVArrow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

TEST(TOVArrow, LineEndsByHand)
{
    // Ends worked by hand: centre (W/2, H/2); the line leaves through the sides while
    // |tan(angle) W/2| < H/2, else through top and bottom.
    struct Case {
        int w, h, angle;
        QPoint e1, e2;
    };
    // Angles turn anticlockwise on screen, with end 2 in the direction of the angle and end 1
    // opposite. For 200 x 100 at 10 degrees the rise of 18 gives 50 + 18 = 68 at the left side and
    // 50 - 18 = 32 at the right.
    const Case cases[] = {
        {200, 20, 0, {0, 10}, {200, 10}},    {200, 20, 90, {100, 20}, {100, 0}},
        {200, 20, 180, {200, 10}, {0, 10}},  {200, 20, 270, {100, 0}, {100, 20}},
        {200, 20, 45, {90, 20}, {110, 0}},  // tan 45 x 10 = 10 across the half height
        {200, 100, 10, {0, 68}, {200, 32}}, // tan 10 deg x 100 = 17.6 -> 18
        {200, 100, 170, {200, 68}, {0, 32}}, {200, 100, 350, {0, 32}, {200, 68}},
    };
    for (const Case& c : cases) {
        TOVArrow a;
        a.resize(c.w, c.h);
        a.setAngle(c.angle);
        EXPECT_EQ(a.end1(), c.e1) << c.angle;
        EXPECT_EQ(a.end2(), c.e2) << c.angle;
    }
}

TEST(TOVArrow, DefaultsBarbsAndAngleNormalisation)
{
    TOVArrow a;
    EXPECT_EQ(a.size(), QSize(200, 20));
    EXPECT_TRUE(a.arrow1());
    EXPECT_TRUE(a.arrow2());
    EXPECT_EQ(a.lineWidth(), 1);
    EXPECT_TRUE(a.caption().isEmpty());
    // Barbs 10 px long at 0.3 rad: 10 cos 0.3 = 9.55 -> 10, 10 sin 0.3 = 2.96 -> 3.
    EXPECT_EQ(a.barb1a(), QPoint(10, 7));
    EXPECT_EQ(a.barb1b(), QPoint(10, 13));
    // The a and b barbs change sides at end 2, as if end 1 were turned half round: x is 200 - 10 =
    // 190, with a at 10 + 3 and b at 10 - 3.
    EXPECT_EQ(a.barb2a(), QPoint(190, 13));
    EXPECT_EQ(a.barb2b(), QPoint(190, 7));

    a.setAngle(-90);
    EXPECT_EQ(a.angle(), 270);
    // More than one full turn has to come off here: -400 + 720 = 320, and below 725 - 720 = 5. A
    // single correction of 360 would leave -40 and 365.
    a.setAngle(-400);
    EXPECT_EQ(a.angle(), 320);
    a.setAngle(725);
    EXPECT_EQ(a.angle(), 5);
    a.setTextAngle(-30);
    EXPECT_EQ(a.textAngle(), 330);
}

// Paints the arrow without its window background onto a cleared image of its own size, so a pixel
// with alpha above 0 was drawn by the arrow itself. A new QImage holds undefined pixels, hence the
// fill.
QImage render(TOVArrow& a)
{
    QImage img(a.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    a.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

TEST(TOVArrow, HeadsOffDrawsOnlyTheLine)
{
    TOVArrow a;
    a.setColor(Qt::red);
    const QImage with = render(a);
    // The barb may fall on either of these neighbouring pixels, so their alphas are added and one
    // of them is enough.
    EXPECT_GT(qAlpha(with.pixel(8, 6)) + qAlpha(with.pixel(9, 7)), 0); // on the upper barb of end 1
    a.setArrow1(false);
    a.setArrow2(false);
    const QImage without = render(a);
    EXPECT_EQ(qAlpha(without.pixel(9, 7)), 0);
    EXPECT_EQ(qAlpha(without.pixel(190, 7)), 0);
    EXPECT_GT(qAlpha(without.pixel(100, 10)), 0); // the line itself
}

TEST(THintList, HintForTheRowUnderTheMouse)
{
    THintList list;
    EXPECT_EQ(list.version(), "1.4.0.0");
    EXPECT_EQ(list.hintColor(), QColor(255, 255, 255));
    for (const char* s : {"IPE 200 beam over the long opening", "Item 2", "Item 3"})
        list.addItem(s);
    list.resize(120, 200);
    list.show();
    const int ih = list.itemHeight();
    ASSERT_GT(ih, 0);
    EXPECT_EQ(list.lastHintPos(), QPoint(-1, -1));

    // Row 1 starts at y = ih, so ih + 1 lies just inside it. The hint's place is the left edge of
    // the viewport, 2 px above the top of that row.
    THintList::Hint h = list.hintAt(QPoint(5, ih + 1));
    EXPECT_EQ(h.row, 1);
    EXPECT_EQ(h.text, "Item 2");
    EXPECT_EQ(h.global, list.viewport()->mapToGlobal(QPoint(0, ih - 2)));
    EXPECT_TRUE(list.hintAt(QPoint(5, 5 * ih + 1)).text.isEmpty()); // below the last item

    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 1), list.viewport()->mapToGlobal(QPoint(5, 1)));
    QApplication::sendEvent(list.viewport(), &tip);
    EXPECT_EQ(list.lastHintPos(), QPoint(0, 0));

    const auto move = [&](int y) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(5, y), list.viewport()->mapToGlobal(QPointF(5, y)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &ev);
    };
    move(ih - 1); // same row: the hint stays
    EXPECT_EQ(list.lastHintPos(), QPoint(0, 0));
    move(ih + 1); // next row: cancelled
    EXPECT_EQ(list.lastHintPos(), QPoint(-1, -1));
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
}

TEST(TCal, TwoIndependentWindowsAndPageKeys)
{
    QWidget main;
    main.resize(800, 600);
    main.show();
    TCal* a = ShowCalendar(&main);
    TCal* b = ShowCalendar(&main);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());

    a->calendar()->setSelectedDate(QDate(2024, 3, 15));
    b->calendar()->setSelectedDate(QDate(2024, 3, 15));
    QWidget* grid = a->calendar()->findChild<QAbstractItemView*>();
    ASSERT_NE(grid, nullptr);

    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QDate expected;
    };
    // The cases run on one calendar, each from the date the last one left: from 15 March 2024 back
    // to February, January and January 2023, then forward again to 15 March 2024. Reordering or
    // removing a row changes the expected dates after it.
    const Case cases[] = {
        {Qt::Key_PageUp, Qt::NoModifier, QDate(2024, 2, 15)},
        {Qt::Key_PageUp, Qt::ShiftModifier, QDate(2024, 1, 15)}, // Shift: a month, not a year
        {Qt::Key_PageUp, Qt::ControlModifier, QDate(2023, 1, 15)},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, QDate(2023, 2, 15)}, // not exactly Ctrl
        {Qt::Key_PageDown, Qt::ControlModifier, QDate(2024, 2, 15)},
        {Qt::Key_PageDown, Qt::NoModifier, QDate(2024, 3, 15)},
    };
    for (const Case& c : cases) {
        sendKey(grid, c.key, c.mods);
        EXPECT_EQ(a->calendar()->selectedDate(), c.expected) << c.key << " " << int(c.mods);
    }
    EXPECT_EQ(b->calendar()->selectedDate(), QDate(2024, 3, 15)); // the other window is its own

    a->nextYearButton()->click();
    EXPECT_EQ(a->calendar()->selectedDate(), QDate(2025, 3, 15));
    EXPECT_EQ(a->nextYearButton()->toolTip(), "Next year [Ctrl+PgDn]");
    // The month name is taken from the current locale, so the titles match whatever language the
    // test runs in.
    const QString march = QLocale().standaloneMonthName(3, QLocale::LongFormat);
    EXPECT_EQ(a->windowTitle(), march + " 2025");
    EXPECT_EQ(a->captionText(true), (march + " 2025").toUpper());

    QPointer<TCal> gone = a;
    a->closeButton()->click();
    // No event loop runs here, so a deferred deletion has to be carried out by hand before the
    // QPointer can be seen to turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(b->isVisible());
}

} // namespace
} // namespace vt::ui
