// The view pane of dialogs: its lines, the paint box sizing and the pane's plain text.
#include "core/ui/ViewPane.h"

#include "ViewerTestSupport.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Drives a dialog's view pane through its public calls: text goes in by SetLines or AddLine and is
// read back raw by TextLines or as plain text by TextAsString, while sizes and drawing are read
// from the paint box. Each test builds its own pane, so the tests share no state. In the sizing
// test CalcLayout has to follow SetLines before the box is measured.
TEST(ViewPane, SetLinesWithNoListShowsOneBlankLine)
{
    TOVViewPane pane;
    pane.AddLine(QStringLiteral("old"));
    // Null is accepted input: it replaces "old" with a line of one space, whereas Clear further
    // down leaves no lines at all.
    pane.SetLines(nullptr);
    EXPECT_EQ(pane.TextLines(), QStringList{QStringLiteral(" ")});
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b")};
    pane.SetLines(&lines);
    EXPECT_EQ(pane.TextLines(), lines);
    pane.Clear();
    EXPECT_TRUE(pane.TextLines().isEmpty());
}

TEST(ViewPane, StartValues)
{
    TOVViewPane pane;
    EXPECT_EQ(pane.LMargin(), 10);
    EXPECT_EQ(pane.RMargin(), 10);
    EXPECT_EQ(pane.LineSpacePC(), 100);
    EXPECT_EQ(pane.BlankLinePC(), 20);
    EXPECT_EQ(pane.PaintBox()->size(), QSize(300, 400));
    pane.SetBackground(QColor(250, 250, 210));
    EXPECT_EQ(pane.Background(), QColor(250, 250, 210));
    EXPECT_EQ(pane.palette().color(QPalette::Window), QColor(250, 250, 210));
}

TEST(ViewPane, PaintBoxGrowsPastASmallPaneAndKeepsThePaneSizeOtherwise)
{
    TOVViewPane pane;
    pane.resize(300, 200);
    pane.show();
    QCoreApplication::processEvents();
    // One scroll bar's thickness is taken off both sides, even for two short lines that need no
    // scrolling.
    const int arrow = pane.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &pane);
    const QStringList few{QStringLiteral("one"), QStringLiteral("two")};
    pane.SetLines(&few);
    pane.PaintBox()->CalcLayout();
    EXPECT_EQ(pane.PaintBox()->height(), pane.contentsRect().height() - arrow);
    EXPECT_EQ(pane.PaintBox()->width(), pane.contentsRect().width() - arrow);

    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QStringLiteral("Line %1 of the script output, long enough to be wider than the pane").arg(i);
    pane.SetLines(&many);
    pane.PaintBox()->CalcLayout();
    QCoreApplication::processEvents();
    EXPECT_GT(pane.PaintBox()->height(), pane.height());
    EXPECT_GT(pane.PaintBox()->width(), pane.width());
    EXPECT_GT(pane.verticalScrollBar()->maximum(), 0);
}

TEST(ViewPane, TextAsStringUsesThePanesPlainForm)
{
    TOVViewPane pane;
    // Codes such as <e> and <-> vanish and <2> turns into a superscript, but <5> stays as a plain
    // 5; the leading control characters are dropped and every line ends in CR LF.
    const QStringList lines{QStringLiteral("<e>fy<-> = 355 N/mm<2>"), QStringLiteral("<5>x"),
                            QStringLiteral("\x1F\x02text")};
    pane.SetLines(&lines);
    EXPECT_EQ(pane.TextAsString(), QStringLiteral("fy = 355 N/mm\u00B2\r\n5x\r\ntext\r\n"));
}

TEST(ViewPane, PaintDrawsTheLines)
{
    TOVViewPane pane;
    pane.resize(300, 200);
    pane.SetBackground(Qt::white);
    const QStringList lines{QStringLiteral("<h>Output"), QStringLiteral("x = 12")};
    pane.SetLines(&lines);
    pane.show();
    // grab() renders the box, so LastPaint() is read only afterwards.
    const QImage img = pane.PaintBox()->grab().toImage();
    EXPECT_EQ(pane.PaintBox()->LastPaint().linesDrawn, 2);
    bool ink = false;
    for (int y = 0; y < img.height() && !ink; ++y)
        for (int x = 0; x < img.width() && !ink; ++x)
            ink = test::IsInk(img.pixel(x, y));
    EXPECT_TRUE(ink);
}

} // namespace
