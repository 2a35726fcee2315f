// A connection's report window in the main window on the offscreen platform: the detailed report,
// the short one after "Toggle details/summary", and the supported beam's report one command away.
// Until steel beams are project items, the main window's answer for the beam's section is a fake.
// With VANTROSE_GRAB_DIR set, both views are saved there as PNG pictures to look at.

#include "connections/BaseConnect.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/Viewer.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainWin.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class WindowLoadedMainWin : public MainWin
{
public:
    using MainWin::MainWin;

protected:
    bool SectionsLoaded() const override { return true; }
};

TViewer* ActiveViewer(QMdiArea* area)
{
    return qobject_cast<TViewer*>(area->activeSubWindow());
}

void Grab(TViewer* v, const char* name)
{
    const QString dir = qEnvironmentVariable("VANTROSE_GRAB_DIR");
    if (!dir.isEmpty() && v)
        v->grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

TEST(ConnWindow, DetailsSummaryAndTheSupportedBeam)
{
    QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    LoadSteelDataFile(sections);
    ASSERT_GT(SectionCount(), 0);
    Settings() = SettingsStore{};
    // The settings' start values, as the program has them (report fonts and colours).
    Settings().setLoadTimeStartValues(ScreenSize{1200, 900});
    Settings().setUnitStartValues(ScreenSize{1200, 900});
    Flags() = MainFlags{};
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterBeamKinds(ItemKinds());
    RegisterConnectionKinds(ItemKinds());
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    WindowLoadedMainWin win(env);
    BeamViewerPort beams(win.MdiArea());
    SetBeamWindowPort(&beams);
    ConnViewerPort conns(win.MdiArea());
    SetConnWindowPort(&conns);
    win.resize(1200, 900);
    win.show();

    // Item 1 a 6 m beam (dead 10, live 5 kN/m: factored R1 = 1.4 x 30 + 1.6 x 15 = 66 kN) of
    // 305x165x40 UB, item 2 its angle cleats (3 rows of M20) to a 203x203x46 UC's flange. The default
    // 152x152x37 UC is too narrow: its flange, 154.4 mm wide, leaves the cleats' bolts (a 50 mm gauge
    // either side of the 6 mm web, 106 mm apart) 24.2 mm from its edges, below 1.25 x 22 = 27.5 mm.
    TItemList& items = GetItemList();
    auto* beam = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(beam, nullptr);
    beam->Loads().SetSpan(6);
    QString deadText = QStringLiteral("ld1UD [new load]");
    beam->Process(deadText);
    for (const char* l : {"ld1w1 [load]=10", "ld2UL [new load]", "ld2w1 [load]=5"}) {
        QString line = QString::fromLatin1(l);
        beam->Process(line);
    }
    beam->Refresh(0);
    MainLink* link = MainLink::current();
    ASSERT_NE(link, nullptr);
    link->setHandler(Msg::wmGetItemSteelSection, [](MsgParam w, MsgParam) -> MsgResult {
        return w == 1 ? ObjectResult(FindSection(QStringLiteral("305x165x40 UB"))) : 0;
    });
    link->setHandler(Msg::wmGetItemSteelGrade, [](MsgParam, MsgParam) -> MsgResult { return 0; });
    // The beam stands for a steel beam of that section (a connection takes its beam from a steel
    // beam before it, and refuses any other item by name).
    link->setHandler(Msg::wmGetItemType, [](MsgParam w, MsgParam) -> MsgResult {
        return w == 1 ? MsgResult(whStlBeam) : w == 2 ? MsgResult(WebCleat) : MsgResult(Nul);
    });
    auto* conn = dynamic_cast<TBaseConnect*>(items.CreateItem(WebCleat));
    ASSERT_NE(conn, nullptr);
    conn->Data.BeamNo = 1;
    conn->Data.SupportSecName = QStringLiteral("203x203x46 UC");
    conn->Data.Bolt.No = 3;
    conn->Data.PlateLen = 230;
    conn->Data.Location = QStringLiteral("Grid A");
    conn->SetEdited(true);

    conn->Disp(true);
    QApplication::processEvents();
    TViewer* v = ActiveViewer(win.MdiArea());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Content, vcConnection);
    EXPECT_EQ(v->AssocObj, conn);
    EXPECT_FLOAT_EQ(conn->FactLoad, 66.0f);
    EXPECT_EQ(v->Lines(), conn->PrintLines);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("2: ANGLE CLEAT CONNECTION [1-0]"));
    Grab(v, "connection-details.png");

    SendToMain(Msg::wmToggleDetails);
    QApplication::processEvents();
    v = ActiveViewer(win.MdiArea());
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(conn->Data.ShowDetails);
    EXPECT_EQ(v->Lines(), conn->DispLines);
    Grab(v, "connection-summary.png");

    SendToMain(Msg::wmShowConnBeam);
    QApplication::processEvents();
    TViewer* b = ActiveViewer(win.MdiArea());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Content, vcLoads);
    EXPECT_EQ(b->AssocObj, beam);

    SetConnWindowPort(nullptr);
    SetBeamWindowPort(nullptr);
    items.ZapItems();
}

} // namespace
