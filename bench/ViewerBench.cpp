// Report window: lay out a 2,000-line report and paint one screen of it on a QImage through the
// window itself (its layout, scroll bars and visible-line painting), as opening a long report and
// scrolling through it do.
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "project/ui/Viewer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMdiArea>
#include <QPainter>

#include "LongReport.h"

#include <benchmark/benchmark.h>

namespace
{

using vt::bench::LongReport;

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
