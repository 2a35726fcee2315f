// Report window: lay out a 2,000-line report and paint one screen of it on a QImage through the
// window itself (its layout, scroll bars and visible-line painting), as opening a long report and
// scrolling through it do.
#include "core/Settings.h"
#include "shell/ViewerCore.h"
#include "shell/ui/Viewer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMdiArea>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

QStringList LongReport()
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i) {
        switch (i % 10) {
        case 0:
            lines << "!20,-40,46";
            break;
        case 1:
            lines << QString("<s>Item %1<n>  (BS 5950-1:2000 4.2.5)").arg(i);
            break;
        case 2:
            lines << QString("<e>Moment capacity<!>M<\\>cx</><!>= %1<!>kNm").arg(100 + i * 0.25);
            break;
        case 3:
            lines << "Design strength<!>p<\\>y</><!>= 275<!>N/mm<2>";
            break;
        case 4:
            lines << "Totals<!><!><O>251.0<o><!>kN";
            break;
        case 5:
            lines << "<@>A note long enough to wrap over two rows of the report window when the window is "
                     "narrow, as the notes of a beam report do.";
            break;
        case 6:
            lines << "";
            break;
        case 7:
            lines << "Slenderness<!><*>l<-><!>= 87<!><B>OK<b>";
            break;
        case 8:
            lines << "<c>Centred line";
            break;
        default:
            lines << "Plain line of the report with some words";
            break;
        }
    }
    return lines;
}

struct Setup {
    Setup()
    {
        vt::Settings().setLoadTimeStartValues({1280, 1024});
        vt::Settings().setUnitStartValues({1280, 1024});
        vt::Settings().setDefaultFonts(QFontDatabase::families());
        vt::InitViewWin();
        area.resize(1000, 800);
        vt::ViewerDefaultRect() = vt::ViewerRect{0, 0, 900, 700};
        viewer = new vt::TViewer(&area);
        area.show();
        viewer->show();
    }
    QMdiArea area;
    vt::TViewer* viewer = nullptr;
    QStringList lines = LongReport();
};

// AddLines lays the report out once; the paint then draws the screen at the scroll position.
void BM_ViewerOpenAndPaintOneScreen(benchmark::State& state)
{
    Setup s;
    QImage image(s.viewer->ClientArea()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        s.viewer->AddLines(&s.lines, true, false);
        s.viewer->SetVertPosition(s.viewer->Layout().lineY()[1500]);
        QPainter p(&image);
        s.viewer->FormPaint(p);
        benchmark::DoNotOptimize(s.viewer->LastPaint().linesDrawn);
    }
}
BENCHMARK(BM_ViewerOpenAndPaintOneScreen)->Unit(benchmark::kMillisecond);

// One scroll step: the layout is kept, only the visible lines are painted.
void BM_ViewerScrollStep(benchmark::State& state)
{
    Setup s;
    s.viewer->AddLines(&s.lines, true, false);
    QImage image(s.viewer->ClientArea()->size(), QImage::Format_ARGB32_Premultiplied);
    int pos = 0;
    const int step = s.viewer->VertBar().smallChange;
    for (auto _ : state) {
        pos = pos + step > s.viewer->VertBar().lastPosition() ? 0 : pos + step;
        s.viewer->SetVertPosition(pos);
        QPainter p(&image);
        s.viewer->FormPaint(p);
        benchmark::DoNotOptimize(s.viewer->LastPaint().linesDrawn);
    }
}
BENCHMARK(BM_ViewerScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
