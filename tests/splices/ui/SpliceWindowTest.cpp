// The shipped sample opened in the main window on the offscreen platform: a stand-alone splice's
// report window and a beam's splice window, with caption, colour, help, menus and lines; the Show
// Splices message shows the active beam's splice.

#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/Viewer.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "splices/VTEPSplice.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/ui/SteelViewers.h"

#include "../../shell/ui/SectionsMainWin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

QStringList WindowCaptions(const QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TViewer* ViewerTagged(QMdiArea* area, int tag)
{
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* t = qobject_cast<TViewer*>(w); t && t->Tag() == tag)
            return t;
    return nullptr;
}

TEST(SpliceWindow, ReportWindowsOfTheSampleSplices)
{
    if (!SteelCatalogue().SteelLoaded()) {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));

    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    const ScreenSize screen{1280, 800};
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    SetSettingInt(cfgTileCount, 12);
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterProgramKinds(ItemKinds());
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.installedFamilies = QFontDatabase::families();
    env.screen = screen;
    test::SectionsMainWin win(env);
    BeamViewerPort beams(win.MdiArea());
    SetBeamWindowPort(&beams);
    RegisterSteelBeamWindows(win.MdiArea());
    RegisterSpliceWindows(win.MdiArea());
    win.resize(1200, 900);
    win.show();

    win.ProjectCtl().OpenFile(copy);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(GetItemList().ItemCount(), 17);

    // Item 14, the stand-alone end-plate splice (it passes its checks).
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(GetItemList().GetItem(13));
    ASSERT_NE(ep, nullptr);
    ep->Disp(true);
    QApplication::processEvents();
    TViewer* v = ViewerTagged(win.MdiArea(), ep->WinNo());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Content, vcEPSplice);
    EXPECT_EQ(v->AssocObj, static_cast<TBaseItem*>(ep));
    EXPECT_EQ(v->ColorNo(), 26);
    EXPECT_EQ(v->property("HelpContext").toInt(), 100068);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("14: END PLATE SPLICE"));
    EXPECT_EQ(v->Lines(), ep->PrintLines);
    const QStringList menu = WindowCaptions(v->ItemMenu());
    EXPECT_EQ(menu.mid(menu.size() - 5), (QStringList{"-", "&Edit ...", "&Print ...", "-", "Show drawing"}));
    const QStringList popup = WindowCaptions(v->PopupMenu());
    EXPECT_EQ(popup.mid(popup.size() - 4), (QStringList{"-", "Edit", "Check", "Show drawing"}));

    // Item 16's splice: its window belongs to the beam and is numbered after the beam's.
    auto* beam = dynamic_cast<TBeam*>(GetItemList().GetItem(15));
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->IsSpliced());
    auto* calc = dynamic_cast<TStlBeam*>(beam->StlBeam());
    ASSERT_NE(calc, nullptr);
    calc->SpliceDisp();
    QApplication::processEvents();
    TViewer* bv = ViewerTagged(win.MdiArea(), beam->WinNo() + 8);
    ASSERT_NE(bv, nullptr);
    EXPECT_EQ(bv->Content, vcBeamSplice);
    EXPECT_EQ(bv->AssocObj, static_cast<TBaseItem*>(beam));
    EXPECT_EQ(bv->windowTitle(), QStringLiteral("16: END PLATE BEAM SPLICE"));
    EXPECT_EQ(bv->Lines(), calc->Splice->PrintLines);
    EXPECT_TRUE(
        bv->Lines().contains(QStringLiteral("<e>Use S275 end plates 420 x 190 x 15 mm, 4 pairs of M20 "
                                            "8.8 bolts")));

    RegisterSpliceWindows(nullptr);
    RegisterSteelBeamWindows(nullptr);
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

} // namespace
