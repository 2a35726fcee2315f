#include "core/MainLink.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <vector>

namespace vt
{
namespace
{

class MainLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMsgStr();
        MainLink::setCurrent(&link);
    }
    void TearDown() override
    {
        MainLink::setCurrent(nullptr);
        ClearMsgStr();
    }
    MainLink link;
};

TEST(MsgIndex, NumbersAndNamesAreUnique)
{
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const auto& m : kMsgIndex) {
        EXPECT_TRUE(numbers.insert(static_cast<int>(m.id)).second) << m.name;
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
    }
    EXPECT_EQ(numbers.size(), std::size(kMsgIndex));
    // Spot checks of numbers that report-window commands and stored tags rely on.
    EXPECT_EQ(static_cast<int>(Msg::wmExitSizeMove), 562);
    EXPECT_EQ(static_cast<int>(Msg::wmGetItemR1Total), 0x894);
    EXPECT_EQ(static_cast<int>(Msg::wmGetCanClose), 0x851);
}

TEST_F(MainLinkTest, UnregisteredIdAnswersZero)
{
    for (const auto& m : kMsgIndex)
        EXPECT_EQ(SendToMain(m.id, 1, 2), 0) << m.name;
}

TEST_F(MainLinkTest, ResultsArePointerWide)
{
    int object = 42;
    link.setHandler(Msg::wmGetItem, [&](MsgParam, MsgParam) { return ObjectResult(&object); });
    EXPECT_EQ(ResultAsObject<int>(SendToMain(Msg::wmGetItem, 1)), &object);
}

TEST_F(MainLinkTest, FloatRepliesKeepTheirBitPatterns)
{
    link.setHandler(Msg::wmGetItemR1Total,
                    [](MsgParam w, MsgParam) { return w == 1 ? FloatResult(12.5f) : FloatMissingResult(); });
    EXPECT_EQ(SendToMainFloat(Msg::wmGetItemR1Total, 1), 12.5f);
    const float missing = SendToMainFloat(Msg::wmGetItemR1Total, 99);
    EXPECT_TRUE(std::isnan(missing));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(missing), 0xFFC00000u);
    // The integer -1 also reads as a NaN (all bits set).
    link.setHandler(Msg::wmGetBeamLHCantLen, [](MsgParam, MsgParam) { return MsgResult(-1); });
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SendToMainFloat(Msg::wmGetBeamLHCantLen, 1)), 0xFFFFFFFFu);
}

TEST_F(MainLinkTest, TextRepliesBelongToTheirOwnExchange)
{
    link.setHandler(Msg::wmGetItemCaption, [](MsgParam w, MsgParam) {
        if (w == 1)
            SetMsgStr(QStringLiteral("Beam 1"));
        return MsgResult(0);
    });
    QString text = QStringLiteral("old");
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemCaption, 1, text), 0);
    EXPECT_EQ(text, QStringLiteral("Beam 1"));
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemCaption, 2, text), 0);
    EXPECT_EQ(text, QString()); // nothing stored: empty, not the previous reply
}

TEST_F(MainLinkTest, UntakenSentTextNeverBecomesALaterReply)
{
    // The handler ignores the text it was sent.
    link.setHandler(Msg::wmSetBeamLocation, [](MsgParam, MsgParam) { return MsgResult(5); });
    link.setHandler(Msg::wmGetItemCaption, [](MsgParam, MsgParam) { return MsgResult(0); });
    EXPECT_EQ(SendStrToMain(Msg::wmSetBeamLocation, 1, QStringLiteral("left over")), 5);
    QString text;
    SendToMainStr(Msg::wmGetItemCaption, 1, text);
    EXPECT_TRUE(text.isEmpty());

    QString taken;
    link.setHandler(Msg::wmSetBeamLocation, [&](MsgParam, MsgParam) {
        TakeMsgStr(taken);
        return MsgResult(0);
    });
    SendStrToMain(Msg::wmSetBeamLocation, 1, QStringLiteral("job 12"));
    EXPECT_EQ(taken, QStringLiteral("job 12"));
    EXPECT_TRUE(PeekMsgStr().isEmpty());
}

TEST_F(MainLinkTest, WithoutMainFormHelpersAnswerTheirDefaults)
{
    link.setHandler(Msg::wmGetItem, [](MsgParam, MsgParam) { return MsgResult(7); });
    MainLink::setCurrent(nullptr);
    SetMsgStr(QStringLiteral("kept"));
    QString text = QStringLiteral("unchanged");
    EXPECT_EQ(SendToMain(Msg::wmGetItem, 1), 0);
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemCaption, 1, text), -1);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_EQ(SendStrToMain(Msg::wmSetBeamLocation, 1, QStringLiteral("x")), -1);
    EXPECT_EQ(PeekMsgStr(), QStringLiteral("kept"));
    EXPECT_EQ(SendToMainFloat(Msg::wmGetItemR1Total, 1), 0.0f);
    EXPECT_FALSE(std::isnan(SendToMainFloat(Msg::wmGetItemR1Total, 1)));
    EXPECT_EQ(MainViewCentreX(), 0);
    PostToMain(Msg::wmGetItem, 1); // nothing posted, nothing crashes
    QCoreApplication::processEvents();
}

// A window expanded to the work area takes each side the main window answers, and the fallback's
// side where it answers none (no handler, or a size that is not positive).
TEST_F(MainLinkTest, WorkAreaSizeTakesTheFallbackForEachSideNotAnswered)
{
    struct Case {
        const char* what;
        MsgResult width, height; // the main window's answers (0: no handler)
        QSize expected;
    };
    const QSize fallback(640, 480);
    const Case cases[] = {
        {"both answered", 1180, 820, QSize(1180, 820)}, {"neither answered", 0, 0, fallback},
        {"width alone", 1180, 0, QSize(1180, 480)},     {"height alone", 0, 820, QSize(640, 820)},
        {"a negative width", -5, 820, QSize(640, 820)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.removeHandler(Msg::wmGetWorkAreaWidth);
        link.removeHandler(Msg::wmGetWorkAreaHeight);
        if (c.width != 0)
            link.setHandler(Msg::wmGetWorkAreaWidth, [w = c.width](MsgParam, MsgParam) { return w; });
        if (c.height != 0)
            link.setHandler(Msg::wmGetWorkAreaHeight, [h = c.height](MsgParam, MsgParam) { return h; });
        EXPECT_EQ(MainWorkAreaSize(fallback), c.expected);
    }
    MainLink::setCurrent(nullptr);
    EXPECT_EQ(MainWorkAreaSize(fallback), fallback) << "without a main form";
}

TEST_F(MainLinkTest, PostsArriveInOrderAfterTheCurrentStep)
{
    std::vector<MsgParam> seen;
    link.setHandler(Msg::wmRefreshActiveItem, [&](MsgParam w, MsgParam) {
        seen.push_back(w);
        return MsgResult(0);
    });
    PostToMain(Msg::wmRefreshActiveItem, 1);
    PostToMain(Msg::wmRefreshActiveItem, 2);
    PostToMain(Msg::wmRefreshActiveItem, 3);
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<MsgParam>{1, 2, 3}));
}

// A project-manager update still waiting when the same update is posted again is left out: the
// later one runs, in its own place in the queue (after what was posted between the two), so the
// list is rebuilt once, after everything that changed it. Other updates and other messages are all
// run; an update posted while one runs is run too.
TEST_F(MainLinkTest, AWaitingProjectManagerUpdateGivesWayToTheSameUpdatePostedLater)
{
    std::vector<std::pair<Msg, MsgParam>> seen;
    const auto record = [&](Msg id) {
        link.setHandler(id, [&seen, id](MsgParam w, MsgParam) {
            seen.push_back({id, w});
            return MsgResult(0);
        });
    };
    record(Msg::wmPrjMgrUpdate);
    record(Msg::wmRefreshActiveItem);
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    PostToMain(Msg::wmRefreshActiveItem, 1);
    PostToMain(Msg::wmPrjMgrUpdate, 7);
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    PostToMain(Msg::wmRefreshActiveItem, 1);
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<std::pair<Msg, MsgParam>>{{Msg::wmRefreshActiveItem, 1},
                                                           {Msg::wmPrjMgrUpdate, 7},
                                                           {Msg::wmRefreshActiveItem, 1},
                                                           {Msg::wmPrjMgrUpdate, 0}}));

    // Posted again while it runs: run again afterwards.
    seen.clear();
    int runs = 0;
    link.setHandler(Msg::wmPrjMgrUpdate, [&](MsgParam, MsgParam) {
        if (++runs == 1)
            PostToMain(Msg::wmPrjMgrUpdate, 0);
        return MsgResult(0);
    });
    PostToMain(Msg::wmPrjMgrUpdate, 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainLinkTest, DestroyedLinkDropsItsQueueAndDetaches)
{
    int calls = 0;
    {
        MainLink other;
        MainLink::setCurrent(&other);
        other.setHandler(Msg::wmRefreshActiveItem, [&](MsgParam, MsgParam) { return MsgResult(++calls); });
        PostToMain(Msg::wmRefreshActiveItem, 1);
    }
    EXPECT_EQ(MainLink::current(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace vt
