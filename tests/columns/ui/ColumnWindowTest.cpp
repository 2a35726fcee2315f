// The shipped sample opened in the main window on the offscreen platform: the column's
// report window has its caption, colour, item and pop-up menu entries, the calculation and the
// hint; it is drawn to screenshots/column-report.png under the build folder to be looked at.

#include "columns/ColumnData.h"
#include "columns/ColumnKinds.h"
#include "columns/ui/ColumnViewers.h"
#include "core/MainFlags.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"

#include "../../shell/ui/SectionsMainWin.h"
#include "../ColumnTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

QStringList Captions(const QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST(ColumnWindow, ReportWindowOfAnOpenedProject)
{
    test::LoadShippedCatalogue();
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
    RegisterColumnWindows(win.MdiArea());
    win.resize(1200, 900);
    win.show();

    win.ProjectCtl().OpenFile(copy);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(GetItemList().ItemCount(), 17);
    // Read without a notice or an error box.
    for (const auto& shown : prompts.shown)
        if (shown.kind != test::RecordingPrompts::Shown::Flash)
            ADD_FAILURE() << qPrintable(shown.title) << ": " << qPrintable(shown.text);
    auto* column = dynamic_cast<TBaseStanchion*>(GetItemList().GetItem(6));
    ASSERT_NE(column, nullptr);
    column->Data->ShowDetails = true;
    column->Disp(true);
    QApplication::processEvents();

    TViewer* v = nullptr;
    for (QMdiSubWindow* w : win.MdiArea()->subWindowList())
        if (auto* t = qobject_cast<TViewer*>(w); t && t->Content == vcStanchion)
            v = t;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->AssocObj, column);
    EXPECT_EQ(v->Tag(), column->WinNo());
    EXPECT_EQ(v->ColorNo(), 28);
    EXPECT_EQ(v->property("HelpContext").toInt(), 100026);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("7: COLUMN DESIGN [152 x 152 x 30 UC S275]"));
    EXPECT_EQ(v->Lines(), column->PrintLines);
    const QStringList menu = Captions(v->ItemMenu());
    const QStringList tail = menu.mid(menu.size() - 7);
    EXPECT_EQ(tail, (QStringList{"-", "&Edit ...", "&Check ...", "&Print ...", "-", "Toggle details/summary",
                                 "&Draw section"}));
    const QStringList popup = Captions(v->PopupMenu());
    EXPECT_EQ(popup.mid(popup.size() - 6),
              (QStringList{"-", "&Edit", "&Check", "-", "Toggle details/summary", "&Draw section"}));
    EXPECT_TRUE(v->toolTip().startsWith(QStringLiteral("Grid A1\nUse 152 x 152 x 30 UC")));
    EXPECT_FALSE(v->toolTip().contains(QStringLiteral("base plate")));
    EXPECT_EQ(v->statusTip(), column->PrjMgrLine());

    // The summary after the toggle.
    column->StlDisp(doOpp);
    QApplication::processEvents();
    EXPECT_EQ(v->Lines(), column->DispLines);
    column->StlDisp(doOpp);
    QApplication::processEvents();

    win.resize(1200, 900);
    QApplication::processEvents();
    v->showNormal();
    v->setGeometry(0, 0, 900, 700);
    QApplication::processEvents();
    v->CalcLayout();
    v->update();
    QApplication::processEvents();
    const QString shots = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(shots);
    const QImage shot = win.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(shots + QStringLiteral("/column-report.png")));
    column->StlDisp(doOpp);
    QApplication::processEvents();
    EXPECT_TRUE(win.grab().toImage().save(shots + QStringLiteral("/column-summary.png")));

    RegisterColumnWindows(nullptr);
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
    FreeDefaultColumnData();
}

} // namespace
