// Document-area child windows: found and opened once by their tag, and pulled onto the part of
// their monitor's work area that the area shows (a maximised child keeps its bounds).
#include "core/ui/TaggedSubWindows.h"
#include "core/ui/FormPlacement.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

struct TaggedWindow : QMdiSubWindow {
    explicit TaggedWindow(int t) : tag(t) {}
    int Tag() const { return tag; }
    int tag = 0;
    int refreshed = 0;
};
struct OtherWindow : QMdiSubWindow {
    int Tag() const { return 1; }
};

TaggedWindow* open(QMdiArea& area, int tag)
{
    return OpenTaggedSubWindow<TaggedWindow>(
        &area, tag,
        [&] {
            auto* w = new TaggedWindow(tag);
            area.addSubWindow(w);
            w->resize(300, 200);
            return w;
        },
        [](TaggedWindow& w) { ++w.refreshed; });
}

TEST(TaggedSubWindows, OpenedOnceThenBroughtBackInNormalState)
{
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    auto* other = new OtherWindow;
    area.addSubWindow(other);
    other->show();
    EXPECT_EQ(FindTaggedSubWindow<TaggedWindow>(&area, 1), nullptr) << "another kind with the same tag";
    EXPECT_EQ(FindTaggedSubWindow<TaggedWindow>(nullptr, 1), nullptr);
    EXPECT_EQ(open(area, 1)->refreshed, 0) << "a new window is not refreshed";

    TaggedWindow* first = FindTaggedSubWindow<TaggedWindow>(&area, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->showMaximized();
    TaggedWindow* again = open(area, 1);
    EXPECT_EQ(again, first) << "one window per tag";
    EXPECT_EQ(again->refreshed, 1);
    EXPECT_FALSE(again->isMaximized()) << "brought back in normal state";
    EXPECT_EQ(area.activeSubWindow(), again);

    TaggedWindow* second = open(area, 2);
    EXPECT_NE(second, first);
    EXPECT_EQ(area.subWindowList().size(), 3);
    EXPECT_EQ(area.activeSubWindow(), second);
}

TEST(FitChildToVisibleArea, Table)
{
    // The visible part of the work area, in the area's coordinates; expected rectangles by hand.
    const QRect visible(0, 0, 1000, 700);
    struct Case {
        const char* what;
        QRect child;
        Qt::WindowStates state;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: unchanged", QRect(100, 50, 400, 300), Qt::WindowNoState, QRect(100, 50, 400, 300)},
        {"at the area's top left, as Expand leaves it: unchanged", QRect(0, 0, 1000, 700), Qt::WindowNoState,
         QRect(0, 0, 1000, 700)},
        {"past the right side: centred across", QRect(900, 50, 400, 300), Qt::WindowNoState,
         QRect((1000 - 400) / 2, 50, 400, 300)},
        {"above the top: centred down", QRect(100, -40, 400, 300), Qt::WindowNoState,
         QRect(100, (700 - 300) / 2, 400, 300)},
        {"past the bottom: centred down", QRect(100, 600, 400, 300), Qt::WindowNoState,
         QRect(100, 200, 400, 300)},
        {"larger: width less 10, height less 20, centred", QRect(-50, -50, 1600, 900), Qt::WindowNoState,
         QRect(5, 10, 990, 680)},
        {"maximised: bounds kept", QRect(-4, -4, 1600, 900), Qt::WindowMaximized, QRect(-4, -4, 1600, 900)},
        {"minimised: bounds kept", QRect(2000, 900, 160, 30), Qt::WindowMinimized, QRect(2000, 900, 160, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitChildToVisibleArea(c.child, c.state, visible), c.expected) << c.what;
    EXPECT_EQ(FitChildToVisibleArea(QRect(900, 50, 400, 300), Qt::WindowNoState, QRect()),
              QRect(900, 50, 400, 300))
        << "nothing of the area visible: left alone";
}

TEST(FitChildToMonitor, PulledOntoTheVisiblePartOfTheGivenWorkArea)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    QApplication::processEvents();
    auto* child = new QMdiSubWindow;
    area.addSubWindow(child);
    child->show();
    const QRect port(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());

    // The monitor's work area covers the whole area: a child off its right side is centred across.
    child->setGeometry(port.width() - 100, 20, 400, 300);
    FitChildToMonitor(child, port);
    EXPECT_EQ(child->geometry(), QRect((port.width() - 400) / 2, 20, 400, 300));

    // A work area that ends half way across the area (a panel, or the monitor's edge): the child
    // is narrowed to that part less 10 and then lies within it where it is.
    const QRect half(port.left(), port.top(), port.width() / 2, port.height());
    child->setGeometry(10, 20, port.width() - 20, 300);
    FitChildToMonitor(child, half);
    EXPECT_EQ(child->geometry(), QRect(10, 20, half.width() - 10, 300));
    // Off that part's right side: centred in it.
    child->setGeometry(half.width() - 50, 20, 200, 300);
    FitChildToMonitor(child, half);
    EXPECT_EQ(child->geometry(), QRect((half.width() - 200) / 2, 20, 200, 300));

    // A maximised child keeps the area's bounds.
    child->showMaximized();
    QApplication::processEvents();
    const QRect maxed = child->geometry();
    FitChildToMonitor(child, half);
    EXPECT_EQ(child->geometry(), maxed);
    EXPECT_TRUE(child->isMaximized());
}

} // namespace
} // namespace vt::ui
