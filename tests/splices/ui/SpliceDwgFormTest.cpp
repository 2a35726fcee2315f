// The splice drawing window on the offscreen platform with the shipped sample: one window per
// splice, its caption and menus, Expand, copy, save as JPEG with scripted prompts, and the bounds
// a spliced beam's drawing leaves behind when it closes.

#include "splices/ui/SpliceDwgForm.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/Viewer.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "splices/BaseSplice.h"
#include "splices/VTEPSplice.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/ui/SteelViewers.h"

#include "../../shell/ui/SectionsMainWin.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

int CountDrawings(QMdiArea* area)
{
    int n = 0;
    for (QMdiSubWindow* w : area->subWindowList())
        n += qobject_cast<TSpliceDwgForm*>(w) ? 1 : 0;
    return n;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SpliceDrawingWindow, SampleSplicesDrawnCopiedSavedAndClosed)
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
    QMdiArea* area = win.MdiArea();

    // Item 14, the stand-alone end-plate splice: Draw twice gives one window.
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(GetItemList().GetItem(13));
    ASSERT_NE(ep, nullptr);
    ep->Draw();
    ep->Draw();
    QApplication::processEvents();
    EXPECT_EQ(CountDrawings(area), 1);
    TSpliceDwgForm* f = FindSpliceDwgForm(area, ep->WinNo() + 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("14: END PLATE SPLICE"));
    EXPECT_EQ(f->BeamNo(), 14);
    EXPECT_EQ(f->property("ChildKind").toString(), QStringLiteral("SpliceDrawing"));
    EXPECT_EQ(f->property("Content").toInt(), static_cast<int>(vcSpliceDwg));
    EXPECT_EQ(Captions(f->DrawingMenu()), (QStringList{"Show splice calculation", "Show beam calculation",
                                                       "Edit", "-", "Copy to clipboard", "Save as JPEG file",
                                                       "-", "Change drawing colours and/or font"}));
    EXPECT_EQ(Captions(f->PopupMenu()), Captions(f->DrawingMenu()));
    f->resize(700, 500);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings"));
    f->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings/window-endplate.png"));
    // The window's picture is drawn: the ground colour is not everywhere.
    const QImage pic = f->Picture();
    EXPECT_NE(pic.pixelColor(pic.width() / 4, pic.height() / 2), pic.pixelColor(1, 1));

    // Copy: an image of the client size.
    f->CopyToClipboard();
    const QImage clip = QGuiApplication::clipboard()->image();
    EXPECT_EQ(clip.size(), f->widget()->size());

    // Save as JPEG: the name proposed from the project's path; the file written, then the flash.
    const QString jpg = dir.filePath(QStringLiteral("out.jpg"));
    prompts.files = {jpg};
    prompts.shown.clear();
    f->SaveAsJpeg();
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_EQ(prompts.fileDialogs.back().fileName, QStringLiteral("Sample.jpg"));
    EXPECT_EQ(prompts.fileDialogs.back().title, QStringLiteral("SAVE 14: END PLATE SPLICE"));
    EXPECT_TRUE(ReadAll(jpg).startsWith("\xFF\xD8"));
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Drawing saved to"));
    // Refusing the overwrite writes nothing and says nothing.
    QFile::remove(jpg);
    {
        QFile old(jpg);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    prompts.files = {jpg};
    prompts.answers = {mrNo};
    prompts.shown.clear();
    f->SaveAsJpeg();
    EXPECT_EQ(ReadAll(jpg), QByteArray("old"));
    EXPECT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 0);
    // Without a project path the name proposed is "noname.jpg".
    MainLink* link = MainLink::current();
    ASSERT_NE(link, nullptr);
    const MainLink::Handler pathBefore = link->handler(Msg::wmGetProjectFilePath);
    link->setHandler(Msg::wmGetProjectFilePath, [](MsgParam, MsgParam) -> MsgResult {
        SetMsgStr(QString());
        return 0;
    });
    prompts.files = {};
    f->SaveAsJpeg();
    link->setHandler(Msg::wmGetProjectFilePath, pathBefore);
    EXPECT_EQ(prompts.fileDialogs.back().fileName, QStringLiteral("noname.jpg"));

    // Expand: the work area from the top left corner.
    f->showMaximized();
    f->Expand();
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->geometry().topLeft(), QPoint(0, 0));
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(CountDrawings(area), 0);

    // The Splice action (also the report's "Show drawing"): from the splice's report the drawing,
    // from the drawing the report.
    ep->Disp(true);
    QApplication::processEvents();
    SendToMain(Msg::wmShowSplice);
    QApplication::processEvents();
    TSpliceDwgForm* toggled = FindSpliceDwgForm(area, ep->WinNo() + 1);
    ASSERT_NE(toggled, nullptr);
    EXPECT_EQ(area->activeSubWindow(), toggled);
    SendToMain(Msg::wmShowSplice);
    QApplication::processEvents();
    ASSERT_NE(area->activeSubWindow(), nullptr);
    auto* report = qobject_cast<TViewer*>(area->activeSubWindow());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Tag(), ep->WinNo());
    EXPECT_EQ(CountDrawings(area), 1);
    toggled->close();
    QApplication::processEvents();

    // Item 16's splice: its drawing belongs to the beam; closing it keeps its bounds.
    auto* beam = dynamic_cast<TBeam*>(GetItemList().GetItem(15));
    ASSERT_NE(beam, nullptr);
    auto* calc = dynamic_cast<TStlBeam*>(beam->StlBeam());
    ASSERT_NE(calc, nullptr);
    auto* beamSplice = dynamic_cast<TBaseSplice*>(calc->Splice.get());
    ASSERT_NE(beamSplice, nullptr);
    beamSplice->Draw();
    QApplication::processEvents();
    TSpliceDwgForm* bf = FindSpliceDwgForm(area, calc->Splice->WinNo() + 1);
    ASSERT_NE(bf, nullptr);
    EXPECT_EQ(bf->BeamNo(), 16);
    EXPECT_EQ(bf->windowTitle(), QStringLiteral("16: END PLATE BEAM SPLICE"));
    bf->setGeometry(10, 20, 600, 400);
    QApplication::processEvents();
    bf->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings/window-beam-endplate.png"));
    bf->close();
    QApplication::processEvents();
    const TItemRect r = calc->Splice->DwgWinRect();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 610);
    EXPECT_EQ(r.bottom, 420);

    RegisterSpliceWindows(nullptr);
    RegisterSteelBeamWindows(nullptr);
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

} // namespace
