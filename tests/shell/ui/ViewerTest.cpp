// The report window on the offscreen platform: lines, scroll bars, colours, painting of a long
// report scrolled to its end, menus, keys and wheel, expanding, fitting and closing.
#include "project/ui/Viewer.h"

#include "ViewerTestSupport.h"
#include "core/Markup.h"
#include "fakes/RecordingPrompts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vt;
using vt::test::RecordingMain;

namespace
{

class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ResetViewerSettings();
        area.resize(1000, 700);
        area.show();
    }

    // A report window of the given outer size, shown in the area.
    TViewer* makeViewer(int width = 600, int height = 400)
    {
        ViewerDefaultRect() = ViewerRect{10, 10, width, height};
        auto* v = new TViewer(&area);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }

    // The client area painted on an image of its size.
    QImage paint(TViewer* v)
    {
        QImage img(v->ClientArea()->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        v->FormPaint(p);
        return img;
    }

    // The character width of the normal report font: "1234567890eettaaooiinshrl" / 25.
    double charWidth(TViewer* v)
    {
        QFont f;
        ApplySettingFont(cfgNormalFont, &f);
        return QFontMetrics(f, v->ClientArea())
                   .horizontalAdvance(QStringLiteral("1234567890eettaaooiinshrl")) /
               25.0;
    }

    test::RecordingPrompts prompts;
    RecordingMain main;
    QMdiArea area;
};

TEST_F(ViewerTest, AddLinesWithNoListGivesOneBlankLine)
{
    TViewer* v = makeViewer();
    v->AddLine(QStringLiteral("old"));
    v->AddLines(nullptr, true, true);
    EXPECT_EQ(v->Lines(), QStringList{QStringLiteral(" ")});
    v->AddLines(nullptr, false, false);
    EXPECT_EQ(v->Lines(), (QStringList{QStringLiteral(" "), QStringLiteral(" ")}));
    const QStringList report{QStringLiteral("a"), QStringLiteral("b")};
    v->AddLines(&report, false, true);
    EXPECT_EQ(v->Lines().size(), 4);
    EXPECT_EQ(v->CopyOfViewerText().last(), QStringLiteral("b"));
}

TEST_F(ViewerTest, CreationTakesTheDefaultRectangleColour32AndTheWaitCaption)
{
    ViewerDefaultRect() = ViewerRect{-20, 30, 320, 240};
    auto* v = new TViewer(&area);
    EXPECT_EQ(v->geometry(), QRect(0, 30, 320, 240)); // a negative left is taken as 0
    EXPECT_EQ(v->ColorNo(), 32);
    EXPECT_EQ(v->DefColor(), 0xFFF0F0);
    EXPECT_EQ(v->Content, vcUnknown);
    EXPECT_EQ(v->AssocObj, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Please wait .."));
    v->show();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Please wait ."));
}

TEST_F(ViewerTest, NarrowReportHidesTheHorizontalPanelAndAWideOneShowsTheLongestLinePlusOneCharacter)
{
    TViewer* v = makeViewer(600, 400);
    const double cw = charWidth(v);

    // 300 characters of the average width: the extent is the characters at that width.
    const QStringList wide{QStringLiteral("short"),
                           QString(QStringLiteral("1234567890eettaaooiinshrl")).repeated(12)};
    v->AddLines(&wide, true, true);
    EXPECT_TRUE(v->HorzPanelVisible());
    EXPECT_EQ(v->LongestLine(), 300);
    const int extent = RoundPixel(300 * cw);
    EXPECT_EQ(v->HorzBar().maximum, extent + RoundPixel(cw));
    v->SetHorzPosition(150);
    EXPECT_EQ(v->HorzBar().position, 150);

    // 300 letters wider than the average ("x"): the line's own width, so that its end comes into
    // view (the bar's last position and the client width reach past it).
    const QStringList wideLetters{QStringLiteral("short"), QString(300, QLatin1Char('x'))};
    v->AddLines(&wideLetters, true, true);
    EXPECT_EQ(v->LongestLine(), 300);
    QFont normal;
    ApplySettingFont(cfgNormalFont, &normal);
    const int width = QFontMetrics(normal, v->ClientArea()).horizontalAdvance(wideLetters.last());
    ASSERT_GT(width, extent + RoundPixel(cw)) << "the letters are wider than the average";
    EXPECT_EQ(v->HorzBar().maximum, width + RoundPixel(cw));
    EXPECT_GE(v->HorzBar().lastPosition() + v->ClientArea()->width(), 5 + width);

    const QStringList narrow{QStringLiteral("short"), QStringLiteral("lines only")};
    v->AddLines(&narrow, true, true);
    EXPECT_FALSE(v->HorzPanelVisible());
    EXPECT_EQ(v->HorzBar().maximum, RoundPixel(10 * cw));
    EXPECT_EQ(v->HorzBar().position, 0);
    EXPECT_FALSE(v->VertBarVisible());
}

// A column drawn at a tab stop (the project summary's R2 reactions) reaches further than the line's
// characters count: the window scrolls to its end instead of cutting it off ("79.68 k").
TEST_F(ViewerTest, AColumnAtATabStopCanBeScrolledToItsEnd)
{
    TViewer* v = makeViewer(600, 400);
    const double cw = charWidth(v);
    const QStringList lines{QStringLiteral("!4,7,100"),
                            QStringLiteral("1:<!>Beam<!>R1: 12.50 kN<!>R2: 79.68 kN")};
    v->AddLines(&lines, true, true);
    QFont normal;
    ApplySettingFont(cfgNormalFont, &normal);
    const int end = RoundPixel(100 * cw) +
                    QFontMetrics(normal, v->ClientArea()).horizontalAdvance(QStringLiteral("R2: 79.68 kN"));
    ASSERT_GT(end, v->ClientArea()->width()) << "the column lies beyond the window";
    EXPECT_TRUE(v->HorzPanelVisible());
    EXPECT_GE(v->HorzBar().lastPosition() + v->ClientArea()->width(), end);
}

// A report long enough for the vertical bar, whose last column ends inside the client area but
// under that bar: the window scrolls sideways until the column clears the bar. Fault pinned: the
// project summary, shrunk to its text, showed "50.68/74.32 k" with the rest under the bar and no
// way to scroll to it.
TEST_F(ViewerTest, AColumnUnderTheVerticalBarCanBeScrolledClearOfIt)
{
    TViewer* v = makeViewer(600, 200);
    const double cw = charWidth(v);
    QFont normal;
    ApplySettingFont(cfgNormalFont, &normal);
    const QString r2 = QStringLiteral("R2: 50.68/74.32 kN");
    const int ext = v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    const int textW = QFontMetrics(normal, v->ClientArea()).horizontalAdvance(r2);
    // The stop that puts the column's end a few pixels inside the client area's right edge.
    const int stop = static_cast<int>((v->ClientArea()->width() - 4 - textW) / cw);
    QStringList lines{QStringLiteral("!4,7,%1").arg(stop)};
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("%1:<!>Beam<!>R1: 12.50 kN<!>").arg(i) + r2;
    v->AddLines(&lines, true, true);
    const int end = RoundPixel(stop * cw) + textW;
    ASSERT_TRUE(v->VertBarVisible());
    ASSERT_LE(end, v->ClientArea()->width()) << "the column ends inside the client area";
    ASSERT_GT(end, v->ClientArea()->width() - ext) << "under the vertical bar";
    EXPECT_TRUE(v->HorzPanelVisible());
    EXPECT_GE(v->HorzBar().lastPosition() + v->ClientArea()->width() - ext, end);
}

TEST_F(ViewerTest, ColourNumberOutsideTwentyOneToThirtyNineIsAnAssertion)
{
    TViewer* v = makeViewer();
    for (int bad : {20, 40}) {
        try {
            v->SetColorNo(bad);
            ADD_FAILURE() << "no assertion for " << bad;
        } catch (const ViewerAssertion& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid Viewer colour " + std::to_string(bad));
        }
        EXPECT_EQ(v->ColorNo(), 32); // unchanged
    }
    v->SetColorNo(21);
    EXPECT_EQ(v->DefColor(), 0xF9E7F9);
    // The ground is taken again from its setting at every paint.
    SetSettingColor(cfgColourBeamLoads, 0x0000FF);
    const QImage img = paint(v);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(255, 0, 0));
}

// A long report scrolled to its end draws only the lines in view, with the tab stops of the
// tab-stop lines above the first of them: every "<!>W" line is right-aligned at the stop in force.
TEST_F(ViewerTest, PaintingScrolledToTheEndAppliesTheTabStopLinesAbove)
{
    TViewer* v = makeViewer(900, 500);
    const double cw = charWidth(v);
    QStringList lines{QStringLiteral("!-30")};
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("<!>W");
    lines.insert(1500, QStringLiteral("!-60"));
    v->AddLines(&lines, true, true);
    v->HandleKey(Qt::Key_End, Qt::NoModifier);
    paint(v);
    const int first = v->LastPaint().firstLine;
    ASSERT_GT(first, 1900);
    EXPECT_LT(v->LastPaint().linesDrawn, 60);

    // Tab-stop lines take no height, so one inserted just above the first line drawn leaves every
    // position as it was; painting must pick it up from above the view.
    const struct {
        const char* name;
        int insertAt;
        int stopChars;
    } rows[] = {
        {"stop set far above (restored from the layout's saved stops)", -1, 60},
        {"stop set on the line just above the view", first - 1, 45},
    };
    for (const auto& r : rows) {
        if (r.insertAt >= 0) {
            lines.insert(r.insertAt, QStringLiteral("!-%1").arg(r.stopChars));
            const int keep = v->VertBar().position;
            v->AddLines(&lines, true, true);
            v->SetVertPosition(keep);
        }
        const QImage img = paint(v);
        const int stopX = 5 + RoundPixel(r.stopChars * cw);
        const int wWidth = QFontMetrics(v->ClientArea()->font()).horizontalAdvance(QLatin1Char('W'));
        int minX = img.width(), maxX = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < std::min(img.width(), stopX + 40); ++x)
                if (test::IsInk(img.pixel(x, y))) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        ASSERT_GE(maxX, 0) << r.name;
        EXPECT_NEAR(maxX, stopX, 2) << r.name;
        EXPECT_GE(minX, stopX - wWidth - 2) << r.name;
        EXPECT_GT(v->LastPaint().firstLine, 1900) << r.name;
    }
}

TEST_F(ViewerTest, TabStopLineWithMoreThanTwentyOneFieldsIgnoresTheRest)
{
    TViewer* v = makeViewer();
    QStringList fields;
    for (int i = 1; i <= 30; ++i)
        fields << QString::number(i * 2);
    const QStringList lines{QStringLiteral("!") + fields.join(QLatin1Char(',')),
                            QStringLiteral("a<!>b<!>c<!>d")};
    v->AddLines(&lines, true, true);
    paint(v);
    EXPECT_EQ(v->LastPaint().linesDrawn, 1);
    EXPECT_EQ(v->Layout().finalTabs()[20].TabX, RoundPixel(42 * v->CharWidPix()));
}

TEST_F(ViewerTest, MenuEntriesPostTheirCommandNumbersAndTheFixedEntriesStay)
{
    main.record({Msg::wmRunCommand, Msg::wmShowNextItem, Msg::wmPrint, Msg::wmCopyViewerAsRTF,
                 Msg::wmCopyViewerSource});
    TViewer* v = makeViewer();
    v->SetTag(140);
    v->SetMenuName(QStringLiteral("&Text"));
    EXPECT_TRUE(v->ItemMenu()->isEnabled());
    v->AddMenuLine(QStringLiteral("-"), {}, {}, 0, 0, -1);
    v->AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QStringLiteral("Edit the item"), 0,
                   2084, 15);
    v->AddMenuLine(QString(), {}, {}, 0, 99, -1); // no caption: nothing
    v->AddPopupLine(QStringLiteral("&Print ..."), 2290, 17);

    QList<QAction*> items = v->ItemMenu()->actions();
    ASSERT_EQ(items.size(), 7);
    const QStringList fixed{"Close", "Expand", "Copy as RTF", "Next", "Previous"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items[i]->text(), fixed[i]);
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    items[6]->trigger();
    items[3]->trigger(); // Next
    v->PopupMenu()->actions().last()->trigger();
    v->PopupMenu()->actions()[2]->trigger(); // Print
    QCoreApplication::processEvents();

    const auto runs = main.of(Msg::wmRunCommand);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].wParam, 2084);
    EXPECT_EQ(runs[0].lParam, 140);
    EXPECT_EQ(runs[1].wParam, 2290);
    ASSERT_EQ(main.of(Msg::wmShowNextItem).size(), 1u);
    EXPECT_EQ(main.of(Msg::wmShowNextItem)[0].wParam, 1);
    EXPECT_EQ(main.of(Msg::wmPrint).size(), 1u);

    // Rebuilding keeps the fixed five and drops the owner's entries; the pop-up gains
    // "Copy page source" only while CanCopySource is set.
    v->RebuildMenu();
    EXPECT_EQ(v->ItemMenu()->actions().size(), 5);
    EXPECT_EQ(v->PopupMenu()->actions().size(), 4);
    v->CanCopySource = true;
    v->RebuildMenu();
    ASSERT_EQ(v->PopupMenu()->actions().size(), 5);
    EXPECT_EQ(v->PopupMenu()->actions()[3]->text(), QStringLiteral("Copy page source"));
    v->CanCopySource = false;
    v->RebuildMenu();
    ASSERT_EQ(v->PopupMenu()->actions().size(), 4);
    EXPECT_EQ(v->PopupMenu()->actions()[3]->text(), QStringLiteral("Copy as RTF"));
}

TEST_F(ViewerTest, CtrlWheelSendsFontMessagesAndThePlainWheelScrolls)
{
    main.record({Msg::wmWindowFontLarger, Msg::wmWindowFontSmaller});
    TViewer* v = makeViewer();
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    v->AddLines(&lines, true, true);
    auto wheel = [&](int dy, Qt::KeyboardModifiers mods) {
        const QPointF at(20, 20);
        QWheelEvent e(at, v->ClientArea()->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->ClientArea(), &e);
        EXPECT_TRUE(e.isAccepted());
    };
    wheel(120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(main.of(Msg::wmWindowFontLarger).size(), 1u);
    EXPECT_EQ(main.of(Msg::wmWindowFontSmaller).size(), 2u);
    EXPECT_EQ(v->VertBar().position, 0);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(v->VertBar().position, v->VertBar().smallChange);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(v->VertBar().position, 0);
}

TEST_F(ViewerTest, KeysScrollWithinTheBars)
{
    TViewer* v = makeViewer();
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    v->AddLines(&lines, true, true);
    const ViewerBar& bar = v->VertBar();
    const int ls = v->Layout().metrics().lineSpace;
    EXPECT_TRUE(v->HandleKey(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(bar.position, ls);
    v->HandleKey(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(bar.position, 0);
    v->HandleKey(Qt::Key_Up, Qt::NoModifier); // at the top: stays
    EXPECT_EQ(bar.position, 0);
    v->HandleKey(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(bar.position, bar.pageSize);
    v->HandleKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(bar.position, bar.lastPosition());
    v->HandleKey(Qt::Key_PageDown, Qt::NoModifier); // cut at the end
    EXPECT_EQ(bar.position, bar.lastPosition());
    v->HandleKey(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(bar.position, 0);
    // No horizontal bar: Left and Right do nothing but are consumed.
    EXPECT_TRUE(v->HandleKey(Qt::Key_Right, Qt::NoModifier));
    EXPECT_EQ(v->HorzBar().position, 0);
    EXPECT_FALSE(v->HandleKey(Qt::Key_A, Qt::NoModifier));
}

TEST_F(ViewerTest, ExpandingTwiceDoesNothingTheSecondTimeAndF8Toggles)
{
    main.record({Msg::wmGetWorkAreaWidth, Msg::wmGetWorkAreaHeight});
    main.replies[Msg::wmGetWorkAreaWidth] = 800;
    main.replies[Msg::wmGetWorkAreaHeight] = 600;
    TViewer* v = makeViewer(300, 200);
    const QRect before = v->geometry();
    v->SetExpanded(true);
    EXPECT_EQ(v->geometry(), QRect(1, 1, 798, 598));
    EXPECT_TRUE(v->Expanded());
    QCoreApplication::processEvents(); // the end of the move leaves it expanded
    EXPECT_TRUE(v->Expanded());
    const std::size_t asked = main.sent.size();
    v->SetExpanded(true);
    EXPECT_EQ(main.sent.size(), asked);
    v->HandleKey(Qt::Key_F8, Qt::NoModifier);
    EXPECT_FALSE(v->Expanded());
    EXPECT_EQ(v->geometry(), before);
}

TEST_F(ViewerTest, MaximiseExpandsInstead)
{
    main.record({Msg::wmGetWorkAreaWidth, Msg::wmGetWorkAreaHeight});
    main.replies[Msg::wmGetWorkAreaWidth] = 700;
    main.replies[Msg::wmGetWorkAreaHeight] = 500;
    TViewer* v = makeViewer(300, 200);
    v->showMaximized();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(v->isMaximized());
    EXPECT_TRUE(v->Expanded());
    EXPECT_EQ(v->geometry(), QRect(1, 1, 698, 498));
}

TEST_F(ViewerTest, ShrinkNeverGoesBelow100Pixels)
{
    TViewer* v = makeViewer(600, 500);
    const QStringList one{QStringLiteral("x")};
    v->AddLines(&one, true, true);
    v->Shrink();
    EXPECT_EQ(v->width(), 100);
    EXPECT_EQ(v->height(), 100);
    EXPECT_EQ(v->pos(), QPoint(10, 10));
}

TEST_F(ViewerTest, ClosingWithANegativeTagMinimisesAndKeepsTheWindow)
{
    TViewer* v = makeViewer();
    QPointer<TViewer> keep(v);
    v->SetTag(-3);
    EXPECT_FALSE(v->close());
    QCoreApplication::processEvents();
    ASSERT_FALSE(keep.isNull());
    EXPECT_TRUE(v->isMinimized());

    v->SetTag(140);
    v->showNormal();
    EXPECT_TRUE(v->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(keep.isNull());
}

TEST_F(ViewerTest, ClosingRegistersTheBoundsOfAnItemWindow)
{
    main.record({Msg::wmStoreViewerWinRect});
    TViewer* v = makeViewer();
    int item = 0;
    v->AssocObj = &item;
    v->SetTag(120);
    main.sent.clear();
    v->close();
    // Closing registers the bounds (and so does the deactivation that follows).
    const auto stored = main.of(Msg::wmStoreViewerWinRect);
    ASSERT_FALSE(stored.empty());
    for (const auto& m : stored)
        EXPECT_EQ(m.lParam, ObjectResult(v));

    // A window of no item registers nothing.
    TViewer* other = makeViewer();
    other->SetTag(140);
    main.sent.clear();
    other->close();
    EXPECT_TRUE(main.of(Msg::wmStoreViewerWinRect).empty());
}

TEST_F(ViewerTest, DoubleClickEditsOnlyTheActiveWindow)
{
    main.record({Msg::wmEditActiveItem});
    TViewer* v = makeViewer();
    TViewer* second = makeViewer();
    area.setActiveSubWindow(second);
    QCoreApplication::processEvents();
    if (v->Activated())
        GTEST_SKIP() << "the offscreen platform did not move the activation";
    v->HandleDoubleClick();
    EXPECT_TRUE(main.of(Msg::wmEditActiveItem).empty());
    area.setActiveSubWindow(v);
    QCoreApplication::processEvents();
    if (!v->Activated())
        GTEST_SKIP() << "the offscreen platform did not activate the window";
    v->HandleDoubleClick();
    ASSERT_EQ(main.of(Msg::wmEditActiveItem).size(), 1u);
    EXPECT_EQ(main.of(Msg::wmEditActiveItem)[0].wParam, 1494);
}

TEST_F(ViewerTest, TextFormReadFromFileAndAppend)
{
    TViewer* v = makeViewer();
    const QStringList lines{QStringLiteral("<e>Moment<->: 12 kNm"), QStringLiteral("!10,20")};
    v->AddLines(&lines, true, false);
    EXPECT_TRUE(v->TextAsString().startsWith(QStringLiteral("Moment: 12 kNm\r\n")));
    EXPECT_TRUE(v->TextAsString().endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(v->ReadFromFile(QStringLiteral("/nonexistent/report.txt")));
    EXPECT_EQ(v->Lines(), lines);
    v->InsertLine(QStringLiteral("top"));
    v->AppendFrom({QStringLiteral("<s>abc<->defgh")});
    EXPECT_EQ(v->Lines().first(), QStringLiteral("top"));
    EXPECT_EQ(v->Lines().last(), QStringLiteral("<s>abc<->defgh"));
    EXPECT_TRUE(v->ContentChanged);
}

} // namespace
