// The shipped sample project opened in the main window on the offscreen platform: each of its
// three loads-only beams shows its load analysis report in its own report window, the third beam
// carries the first one's reaction, and each of its three steel beams shows its steel view.
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "printing/ProjectPrint.h"
#include "printing/ui/Printing.h"
#include "printing/ui/ProjectPrinting.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "steelbeam/SteelBeamKinds.h"
#include "steelbeam/ui/SteelViewers.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "SectionsMainWin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace vt;

namespace
{

using test::SectionsMainWin;

// A main window with the beams' report-window port that has opened a copy of `project` (fresh
// settings and flags, up to 12 windows tiled, prompts recorded); the items and the port go with it.
struct OpenedProject {
    explicit OpenedProject(const QString& project)
    {
        copy = dir.filePath(QStringLiteral("Sample.vt7"));
        ok = dir.isValid() && QFile::copy(project, copy);
        // The embedded-document side file goes with the project when it has one.
        const QFileInfo info(project);
        const QString side =
            info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".OLE");
        if (ok && QFileInfo::exists(side))
            ok = QFile::copy(side, dir.filePath(QStringLiteral("Sample.OLE")));
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        SetSettingInt(cfgTileCount, 12);
        RegisterBeamKinds(ItemKinds());
        MainWinEnv env;
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        win = std::make_unique<SectionsMainWin>(env);
        beams = std::make_unique<BeamViewerPort>(win->MdiArea());
        SetBeamWindowPort(beams.get());
        win->resize(1200, 900);
        win->show();
        win->ProjectCtl().OpenFile(copy);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    ~OpenedProject()
    {
        SetBeamWindowPort(nullptr);
        GetItemList().ZapItems();
    }
    QTemporaryDir dir;
    QString copy;
    bool ok = false;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    std::unique_ptr<SectionsMainWin> win;
    std::unique_ptr<BeamViewerPort> beams;
};

TEST(SampleProjectWindows, LoadsAndSteelBeamReportWindows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));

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
    ASSERT_EQ(GetItemList().ItemCount(), 8);
    // The project manager lists the eight beams once the posted update has reached it.
    // (the main window forwards it to the pane with a post of its own).
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(pane->ListBox1()->count(), 8);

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
    // The steel views: three checked beams and one designed (the lightest adequate section). The
    // spliced beam (item 16 of the sample, 8 of the beams read here) keeps its splice's lines for
    // the splice kinds, which this window does not register.
    steelTitles.sort();
    EXPECT_EQ(
        steelTitles,
        (QStringList{"4: BEAM CHECK [457 x 191 x 67 UB  S275]", "5: BEAM DESIGN [203 x 133 x 25 UB  S275]",
                     "6: BEAM CHECK [305 x 165 x 40 UB  S355]", "7: BEAM CHECK [406 x 178 x 60 UB  S275]",
                     "8: BEAM CHECK [406 x 178 x 60 UB  S275]"}));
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

// Project manager > Cut on beam 2, which nothing refers to, with its report window open and beam 3
// after it: the beam leaves the list before it is destroyed, so the window handlers its destructor
// reaches never look at a half-moved list (this crashed under the sanitizers).
TEST(SampleProjectWindows, CutBeamWithOpenWindowAndItemsAfterIt)
{
    OpenedProject opened(QStringLiteral(VANTROSE_TEST_DATA_DIR "/shell/three-beams.vt7"));
    ASSERT_TRUE(opened.ok);
    SectionsMainWin& win = *opened.win;
    ASSERT_EQ(GetItemList().ItemCount(), 3);
    const auto windowsOf = [&win](int id) {
        int n = 0;
        for (QMdiSubWindow* w : win.MdiArea()->subWindowList())
            if (auto* v = qobject_cast<TViewer*>(w); v && static_cast<TBeam*>(v->AssocObj)->Id() == id)
                ++n;
        return n;
    };
    ASSERT_EQ(windowsOf(2), 1);
    const QString third = GetItemList().GetItem(2)->ItemName();

    SendToMain(Msg::wmCutItem, 1);
    QApplication::processEvents();
    QApplication::processEvents();

    ASSERT_EQ(GetItemList().ItemCount(), 2);
    // The old beam 3 is now beam 2 and still carries beam 1's reaction.
    EXPECT_EQ(GetItemList().GetItem(1)->ItemName(), third);
    EXPECT_EQ(GetItemList().GetItem(1)->Id(), 2);
    EXPECT_EQ(win.MdiArea()->subWindowList().size(), 2);
    EXPECT_TRUE(GetItemList().ClipboardItemName().contains(QStringLiteral("Grid B balcony")));
    EXPECT_EQ(GetProjectManager()->ListBox1()->count(), 2);

    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

// Window > Cascade leaves every report window a usable size (the default report-window size, half
// the work area wide and three quarters high), stepped so that each caption shows.
TEST(SampleProjectWindows, CascadeGivesEachWindowTheDefaultSize)
{
    OpenedProject opened(QStringLiteral(VANTROSE_TEST_DATA_DIR "/shell/three-beams.vt7"));
    ASSERT_TRUE(opened.ok);
    SectionsMainWin& win = *opened.win;
    ASSERT_EQ(win.MdiArea()->subWindowList().size(), 3);

    win.Actions().Action(QStringLiteral("acWindowCascade"))->trigger();
    QApplication::processEvents();
    const QSize area = win.MdiArea()->viewport()->size();
    std::vector<QRect> rects;
    for (QMdiSubWindow* w : win.MdiArea()->subWindowList(QMdiArea::StackingOrder))
        rects.push_back(w->geometry());
    ASSERT_EQ(rects.size(), 3u);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rects[i].width(), area.width() / 2);
        EXPECT_EQ(rects[i].height(), static_cast<int>(std::lround(area.height() * 3.0 / 4.0)));
        EXPECT_EQ(rects[i].left(), static_cast<int>(area.width() / 20 * i + area.width() / 25));
        EXPECT_EQ(rects[i].top(), static_cast<int>(area.height() / 20 * i + area.height() / 25));
    }
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

// The extents, in pixels, of the segments of a report line between its "<!>" codes on the tab
// stops of a "!" line (negative: right-aligned), with the viewer's character width: the width of
// "1234567890eettaaooiinshrl" / 25.
std::vector<std::pair<double, double>> segmentExtents(const QString& stops, const QString& line,
                                                      const QFont& font)
{
    const QFontMetricsF fm(font);
    const double charW = fm.horizontalAdvance(QStringLiteral("1234567890eettaaooiinshrl")) / 25.0;
    QList<int> tabs;
    for (const QString& v : stops.mid(1).split(QLatin1Char(',')))
        tabs << v.trimmed().toInt();
    static const QRegularExpression code(QStringLiteral("<.>"));
    std::vector<std::pair<double, double>> out;
    const QStringList parts =
        QString(line).replace(QStringLiteral("<!>"), QStringLiteral("\x01")).split(QChar(1));
    for (int k = 0; k < parts.size(); ++k) {
        const QString text = QString(parts[k]).remove(code).trimmed();
        if (text.isEmpty())
            continue;
        const double w = fm.horizontalAdvance(text);
        double x0 = 0;
        if (k > 0 && k - 1 < tabs.size()) {
            const int t = tabs[k - 1];
            x0 = t < 0 ? -t * charW - w : (t > 1000 ? (t - 1000) * charW - w / 2 : t * charW);
        }
        out.emplace_back(x0, x0 + w);
    }
    return out;
}

// Beam 2's report (a cantilever beam: "SpanDef" heading): no heading or value runs into the next,
// at the default report font and at a much larger one.
TEST(SampleProjectWindows, ReportColumnsNeverOverlap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));
    Settings() = SettingsStore{};
    Settings().setLoadTimeStartValues(ScreenSize{1280, 1024});
    Settings().setUnitStartValues(ScreenSize{1280, 1024});
    Flags() = MainFlags{};
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterBeamKinds(ItemKinds());
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    SectionsMainWin win(env);
    win.ProjectCtl().OpenFile(copy);
    QApplication::processEvents();
    for (int item = 0; item < GetItemList().ItemCount(); ++item) {
        const QStringList lines = GetItemList().GetItem(item)->DispLines;
        for (int size : {0, 8}) {
            QFont font;
            ApplySettingFont(cfgNormalFont, &font);
            font.setPointSize(font.pointSize() + size);
            QString stops;
            for (const QString& l : lines) {
                if (l.startsWith(QLatin1Char('!'))) {
                    stops = l;
                    continue;
                }
                // Lines that set stops where they draw ("<<>", "<>>") lay out their followers on
                // those: this check covers the "!" stops only.
                if (l.contains(QStringLiteral("<<>")) || l.contains(QStringLiteral("<>>"))) {
                    stops.clear();
                    continue;
                }
                if (stops.isEmpty() || !l.contains(QStringLiteral("<!>")))
                    continue;
                const auto ext = segmentExtents(stops, l, font);
                for (std::size_t k = 1; k < ext.size(); ++k)
                    EXPECT_LT(ext[k - 1].second, ext[k].first)
                        << "item " << item + 1 << " +" << size << "pt: " << qPrintable(l) << " on "
                        << qPrintable(stops);
            }
        }
    }
    GetItemList().ZapItems();
}

// Save As names the new file only in the caption (the old name stayed beside it); File > Close
// then leaves every action at its rule for a project without items and nothing of the closed
// project on the screen.
TEST(SampleProjectWindows, SaveAsCaptionThenCloseLeavesNothingOfTheProject)
{
    OpenedProject opened(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(opened.ok);
    SectionsMainWin& win = *opened.win;
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7: Sample.vt7"));

    const QString renamed = opened.dir.filePath(QStringLiteral("Renamed.vt7"));
    opened.prompts.files.push_back(renamed);
    opened.prompts.answers.push_back(mrYes); // "Change project name?"
    ASSERT_TRUE(win.ProjectCtl().SaveAs());
    EXPECT_EQ(win.FileName(), renamed);
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7: Renamed.vt7"));
    // Nothing adds the old name to the caption the desktop shows.
    EXPECT_FALSE(QGuiApplication::applicationDisplayName().contains(QStringLiteral("Sample")));
    EXPECT_EQ(win.windowIconText(), QStringLiteral("VT7:Renamed.vt7"));

    win.Actions().Action(QStringLiteral("acProjectSummary"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(win.Actions().Action(QStringLiteral("acProjectSummary"))->isEnabled());

    win.Actions().Action(QStringLiteral("acFileCloseProject"))->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(GetItemList().ItemCount(), 0);
    EXPECT_TRUE(win.MdiArea()->subWindowList().isEmpty()) << "the summary of the closed project stays";
    const struct {
        const char* action;
        bool enabled;
    } rules[] = {
        {"acProjectSummary", false}, {"acProjectPrintProject", false}, {"acProjectTileAll", false},
        {"acItemEdit", false},       {"acFilePrint", false},           {"acItemShowLoads", false},
        {"acItemLoadDiag", false},   {"acItemBMSFDiag", false},        {"acFileSave", false},
    };
    for (const auto& r : rules)
        EXPECT_EQ(win.Actions().Action(QString::fromLatin1(r.action))->isEnabled(), r.enabled) << r.action;
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Vantrose 7"));
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

// Entries that did nothing now act or say so: Print Project prints every marked item, each from
// a new page, to a PDF file here; Edit says that its window is not built yet and the project
// manager's Help that no help file is installed.
TEST(SampleProjectWindows, PrintProjectAndUnbuiltEntriesSaySomething)
{
    OpenedProject opened(QStringLiteral(VANTROSE_TEST_DATA_DIR "/shell/three-beams.vt7"));
    ASSERT_TRUE(opened.ok);

    const std::vector<PrintSheet> sheets = ProjectPrintSheets(GetItemList());
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_TRUE(sheets[2].lines.join('\n').contains(QStringLiteral("Trimmer")));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString out = opened.dir.filePath(QStringLiteral("project.pdf"));
    pdf.setOutputFileName(out);
    EXPECT_GE(PrintReportBlocks(pdf, PrintSheetBlocks(sheets), QStringLiteral("Print Project")), 3);
    EXPECT_GT(QFileInfo(out).size(), 0);

    opened.prompts.shown.clear();
    GetItemList().GetItem(0)->Edit(); // toolbar Edit, Loads > Edit and the editor requests
    GetProjectManager()->Button(QStringLiteral("btHelp"))->click();
    QStringList flashes;
    QStringList boxes;
    for (const auto& shown : opened.prompts.shown) {
        if (shown.kind == test::RecordingPrompts::Shown::Flash)
            flashes << shown.title + QStringLiteral(" / ") + shown.text;
        if (shown.kind == test::RecordingPrompts::Shown::Task)
            boxes << shown.title + QStringLiteral(" / ") + shown.text;
    }
    // No HTML help is installed for the tests: the help viewer says so.
    EXPECT_TRUE(boxes.contains(QStringLiteral("Error / Help file not found")))
        << qPrintable(boxes.join('\n'));
    EXPECT_TRUE(flashes.contains(QStringLiteral("Beam editor / This build cannot do this yet")))
        << qPrintable(flashes.join('\n'));
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

// A project file dropped on the main window is opened; a dropped web address is not taken.
TEST(SampleProjectWindows, DroppedProjectFileIsOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Dropped.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));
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
    EXPECT_EQ(GetItemList().ItemCount(), 8);
    GetItemList().ZapItems();
}

} // namespace
