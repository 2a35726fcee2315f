// A main window with the project manager and two report windows, drawn offscreen to a PNG under
// the build folder (screenshots/viewer-main-window.png) so that the arrangement can be looked at.
#include "project/ui/Viewer.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"

#include "ViewerTestSupport.h"
#include "core/MainFlags.h"
#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMenuBar>
#include <QSplitter>

#include "core/MsgStringList.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Assembles a complete main window, fills the project manager through a message handler, opens two
// viewers with report text, checks their scroll parts and saves the picture as a PNG. Settings,
// flags and the viewers' default rectangle are shared objects reached through accessors, so their
// values are put in place before the window or viewer that follows is built. The pane's list
// handler is likewise installed before the pane is told to update.
QStringList BeamReport()
{
    QStringList r;
    r << "<h>Steel beam B1: 533x210x92 UB, S355"
      << "<n>BS 5950-1:2000"
      << ""
      << "!20,-40,46"
      << "<s>Loading"
      << "Dead load<!>w<\\>d</><!>= 12.50<!>kN/m"
      << "Imposed load<!>w<\\>i</><!>= 8.00<!>kN/m"
      << "Totals<!><!><O>20.50<o><!>kN/m"
      << "<½>"
      << "<s>Moment capacity (4.2.5)"
      << "Design strength<!>p<\\>y</><!>= 345<!>N/mm<2>"
      << "Plastic modulus<!>S<\\>x</><!>= 2360<!>cm<3>"
      << "Moment capacity<!>M<\\>cx</><!>= 814.2<!>kNm"
      << "Applied moment<!>M<\\>x</><!>= 236.2<!>kNm"
      << "<e>Ratio<!><!>= 0.29<!><B>OK<b>"
      << ""
      << "<@>The compression flange is restrained by the floor slab throughout, so lateral-torsional "
         "buckling need not be checked.";
    // Sixty more rows, with values from 10 to 39.5, make the report taller than its 400 high
    // window, which the vertical bar check relies on.
    for (int i = 0; i < 60; ++i)
        r << QStringLiteral("Check line %1<!>x<!>= %2<!>kN").arg(i).arg(10 + i * 0.5);
    return r;
}

TEST(ViewerScreenshot, MainWindowWithProjectManagerAndTwoReportWindows)
{
    test::RecordingPrompts prompts;
    // Fresh objects keep values left by earlier tests out of the picture.
    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    const ScreenSize screen{1280, 800};
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    // These come after the start values, which could otherwise overwrite them.
    SetSettingInt(cfgPrjMgrDockWidth, 220);
    SetSettingInt(cfgMainWidth, 1100);
    SetSettingInt(cfgMainHeight, 720);

    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.programDir = QStringLiteral("/opt/vantrose");
    env.installedFamilies = QFontDatabase::families();
    env.screen = screen;
    MainWin win(env);
    win.resize(1100, 720);

    // The main form answers the project manager's list from three items.
    const QStringList items{"1  Loads: roof beam RB1", "2  Steel beam B1 (533x210x92 UB)",
                            "3  Column C1 (254x254x73 UC)"};
    // The lambda holds items by reference, so it may run only while that list exists; the null
    // check skips a parameter that gives no list.
    MainLink::current()->setHandler(Msg::wmFillPrjMgrList, [&](MsgParam, MsgParam l) {
        if (auto* lines = ResultAsObject<MsgStringList>(l))
            for (const QString& line : items)
                lines->Add(line);
        return MsgResult{0};
    });

    TProjectManager* pane = GetProjectManager();
    ASSERT_EQ(pane->parentWidget(), win.PrjMgrPanel());
    pane->show();
    pane->Perform(Msg::wmPrjMgrUpdate);
    pane->Perform(Msg::wmPrjMgrSelectItem, 1);

    // Assigned again before the second viewer is constructed, so that the two windows differ in
    // place and size.
    ViewerDefaultRect() = ViewerRect{6, 6, 500, 400};
    auto* beam = new TViewer(win.MdiArea());
    beam->SetTag(140);
    beam->setWindowTitle(QStringLiteral("Item 2: Steel beam B1"));
    beam->SetMenuName(QStringLiteral("&Beam"));
    beam->SetColorNo(22);
    const QStringList report = BeamReport();
    beam->AddLines(&report, true, true);

    ViewerDefaultRect() = ViewerRect{230, 200, 330, 260};
    auto* loads = new TViewer(win.MdiArea());
    loads->SetTag(120);
    loads->setWindowTitle(QStringLiteral("Item 1: Loads on roof beam RB1"));
    loads->SetMenuName(QStringLiteral("&Loads"));
    loads->SetColorNo(21);
    QStringList loadLines{"<h>Loads on roof beam RB1", "!20,-35,40", "Span<!>L<!>= 6.00<!>m",
                          "Reaction at A<!>R<\\>A</><!>= 61.5<!>kN",
                          "Reaction at B<!>R<\\>B</><!>= 61.5<!>kN"};
    // An unbroken run of 200 dashes is too wide for a 330 wide window, so the horizontal panel
    // must show here, while the beam report's long closing sentence must not bring it up.
    loadLines << QString(200, QLatin1Char('-'));
    loads->AddLines(&loadLines, true, true);

    win.show();
    beam->show();
    loads->show();
    win.MdiArea()->setActiveSubWindow(loads);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* splitter = qobject_cast<QSplitter*>(win.centralWidget());
    ASSERT_NE(splitter, nullptr);
    // QSplitter treats these as weights when they do not add up to its space, so the handle's
    // width need not be subtracted; a window 1100 wide gives 220 and 880.
    splitter->setSizes({220, win.width() - 220});
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());

    EXPECT_FALSE(beam->HorzPanelVisible());
    EXPECT_TRUE(beam->VertBarVisible());
    EXPECT_TRUE(loads->HorzPanelVisible());

    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    // Saving an image does not create folders, so the path is made first; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(dir);
    const QImage shot = win.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/viewer-main-window.png")));

    // Runs while win, whose panel is the pane's parent, is still alive.
    FreeProjectManager();
}

} // namespace
