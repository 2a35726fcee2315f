#include "project/ui/SteelReader.h"

#include "core/MainLink.h"
#include "core/Msg.h"
#include "fakes/RecordingPrompts.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <vector>

namespace vt::ui
{
namespace
{

const QString kMixed = QStringLiteral(VANTROSE_TEST_DATA_DIR "/steel/mixed.dta");

struct Step {
    int line, count;
    bool visible;
    int value, maximum;
};

TEST(SteelReaderTest, ShowsTheFileAndEveryLineThenCloses)
{
    test::RecordingPrompts prompts;
    MainLink link;
    MainLink::setCurrent(&link);
    std::vector<std::pair<int, int>> mainBar;
    link.setHandler(Msg::wmSetProgress, [&](MsgParam w, MsgParam l) {
        mainBar.emplace_back(int(w), int(l));
        return MsgResult(0);
    });

    TSteelCatalogue cat;
    cat.SetDefaultDataFile(QStringLiteral("/nonexistent/UKSections.dta"));
    QString path = kMixed;
    std::vector<Step> steps;
    {
        TSteelReader reader(path, nullptr);
        EXPECT_FALSE(reader.isVisible()); // shown by the first line
        EXPECT_EQ(reader.windowTitle(), QStringLiteral("Reading steel data file"));
        EXPECT_EQ(reader.FileNameLabel()->text(), QStringLiteral("Reading ") + kMixed);
        EXPECT_TRUE(reader.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(reader.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(reader.size(), QSize(TSteelReader::kClientWidth, TSteelReader::kClientHeight));
        const SteelLoadProgress forward = reader.Progress();
        cat.LoadSteelDataFile(path, [&](int i, int n) {
            forward(i, n);
            steps.push_back({i, n, reader.isVisible(), reader.Bar()->value(), reader.Bar()->maximum()});
        });
        EXPECT_FALSE(reader.isVisible());
    }
    MainLink::setCurrent(nullptr);
    ASSERT_TRUE(cat.SteelLoaded());

    ASSERT_GE(steps.size(), 3u);
    const int count = steps.front().count;
    // Every line but the last shows the window with the bar at that line.
    for (std::size_t k = 0; k + 2 < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps[k].line, int(k));
        EXPECT_TRUE(steps[k].visible);
        EXPECT_EQ(steps[k].value, int(k));
        EXPECT_EQ(steps[k].maximum, count);
    }
    // Hidden from the last line on, before the sections are sorted and the load is reported.
    EXPECT_EQ(steps[steps.size() - 2].line, count - 1);
    EXPECT_FALSE(steps[steps.size() - 2].visible);
    EXPECT_FALSE(steps.back().visible);

    // The main window's bar follows every step, ending with the reset.
    ASSERT_EQ(mainBar.size(), steps.size());
    EXPECT_EQ(mainBar.front(), std::make_pair(0, count));
    EXPECT_EQ(mainBar.back(), std::make_pair(0, 100));
}

TEST(SteelReaderTest, ShownOnlyWhileAFileIsRead)
{
    test::RecordingPrompts prompts;
    TSteelCatalogue cat;
    cat.SetDefaultDataFile(QStringLiteral("/nonexistent/UKSections.dta"));
    // A missing file reads nothing; the catalogue is read once per run, so a second load reads nothing.
    const struct {
        QString file;
        bool shown;
    } cases[] = {{QStringLiteral("/nonexistent/missing.dta"), false}, {kMixed, true}, {kMixed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString path = c.file;
        TSteelReader reader(path, nullptr);
        bool everVisible = false;
        const SteelLoadProgress forward = reader.Progress();
        cat.LoadSteelDataFile(path, [&](int i, int n) {
            forward(i, n);
            everVisible = everVisible || reader.isVisible();
        });
        EXPECT_EQ(everVisible, c.shown);
        EXPECT_FALSE(reader.isVisible());
    }
    EXPECT_TRUE(cat.SteelLoaded());
}

} // namespace
} // namespace vt::ui
