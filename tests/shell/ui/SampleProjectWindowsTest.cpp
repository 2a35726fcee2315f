// The shipped sample project opened in the main window on the offscreen platform: each of its
// three loads-only beams shows its load analysis report in its own report window, the third beam
// carries the first one's reaction, and each of its three steel beams shows its steel view.
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "shell/MainFlags.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/Viewer.h"
#include "steelbeam/SteelBeamKinds.h"
#include "steelbeam/ui/SteelViewers.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "SectionsMainWin.h"

#include <gtest/gtest.h>

#include <map>

using namespace vt;

namespace
{

using test::SectionsMainWin;

TEST(SampleProjectWindows, LoadsAndSteelBeamReportWindows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), copy));

    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    SetSettingInt(cfgTileCount, 12); // the program's start value: up to 12 windows tiled
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterBeamKinds(ItemKinds());
    test::UseShippedSteelBeams();
    ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    SectionsMainWin win(env);
    BeamViewerPort beams(win.MdiArea());
    SetBeamWindowPort(&beams);
    RegisterSteelBeamWindows(win.MdiArea());
    win.resize(1200, 900);
    win.show();

    TProjectManager* pane = GetProjectManager();
    ASSERT_NE(pane, nullptr);
    win.ProjectCtl().OpenFile(copy);
    QApplication::processEvents(); // the posted tiling shows every item's window
    ASSERT_EQ(GetItemList().ItemCount(), 6);
    // The project manager lists the six beams once the posted update has reached it.
    // (the main window forwards it to the pane with a post of its own).
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(pane->ListBox1()->count(), 6);

    std::map<int, QStringList> firstLines;
    QStringList steelTitles;
    for (QMdiSubWindow* w : win.MdiArea()->subWindowList()) {
        auto* v = qobject_cast<TViewer*>(w);
        if (v && v->Content == vcStlBeam)
            steelTitles << v->windowTitle();
        if (v && v->Content == vcLoads) {
            const auto* beam = static_cast<TBeam*>(v->AssocObj);
            QStringList plain;
            for (const QString& line : v->Lines().mid(0, 3))
                plain << MarkupToPlainText(line);
            firstLines[beam->Id()] = plain;
            EXPECT_EQ(v->windowTitle(), QStringLiteral("ITEM %1: BEAM LOADS").arg(beam->Id()));
        }
    }
    ASSERT_EQ(firstLines.size(), 3u);
    // The steel views: two checked beams and one to be designed (failing on the section a new
    // beam starts with until sections are selected).
    steelTitles.sort();
    EXPECT_EQ(steelTitles, (QStringList{"!!! 5: BEAM DESIGN [127 x 76 x 13 UB  S275]",
                                        "4: BEAM CHECK [457 x 191 x 67 UB  S275]",
                                        "6: BEAM CHECK [305 x 165 x 40 UB  S355]"}));
    EXPECT_EQ(firstLines[1].at(1), QStringLiteral("Beam: Grid A; first floor Span: 6.0 m."));
    EXPECT_EQ(firstLines[2].at(1), QStringLiteral("Beam: Grid B balcony Span: 4.0 m."));
    EXPECT_EQ(firstLines[2].at(2), QStringLiteral("  + RH Cantilever: 1.5 m."));
    EXPECT_EQ(firstLines[3].at(1), QStringLiteral("Beam: Trimmer Span: 5.0 m."));
    // Beam 1's R2 (30 dead, 15 live) reaches beam 3 through the main window's messages.
    auto* third = dynamic_cast<TBeam*>(GetItemList().GetItem(2));
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->DispLines.join('\n').contains(QStringLiteral("30.00 [B/F]")));

    SetBeamWindowPort(nullptr);
    RegisterSteelBeamWindows(nullptr);
    GetItemList().ZapItems();
}

// A project file dropped on the main window is opened; a dropped web address is not taken.
TEST(SampleProjectWindows, DroppedProjectFileIsOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Dropped.vt7"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), copy));
    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterBeamKinds(ItemKinds());
    test::UseShippedSteelBeams();
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    SectionsMainWin win(env);
    win.resize(1000, 700);
    win.show();

    auto drop = [&win](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&win, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&win, &dropped);
        QApplication::processEvents();
        return accepted;
    };
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.com/job.vt7"))}));
    EXPECT_TRUE(win.FileName().isEmpty());
    EXPECT_TRUE(
        drop({QUrl::fromLocalFile(copy), QUrl::fromLocalFile(dir.filePath(QStringLiteral("other.vt7")))}));
    EXPECT_EQ(win.FileName(), copy);
    EXPECT_EQ(GetItemList().ItemCount(), 6);
    GetItemList().ZapItems();
}

} // namespace
