// Report markup: lay out a 2,000-line report and paint one screen of it on a QImage, as the report
// window does on every scroll step.
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "LongReport.h"

#include <benchmark/benchmark.h>

namespace
{

using vt::bench::LongReport;

vt::MarkupStyle Style()
{
    vt::MarkupStyle st;
    QFont f("DejaVu Sans");
    f.setPointSize(10);
    for (vt::MarkupFont& mf : st.fonts)
        mf.font = f;
    st.font(vt::MarkupFontSlot::Emphasis).font.setBold(true);
    st.font(vt::MarkupFontSlot::Section).font.setPointSize(12);
    st.lineSpacePC = 110;
    st.blankLinePC = 50;
    return st;
}

void BM_LayoutReport(benchmark::State& state)
{
    const QStringList lines = LongReport();
    const vt::MarkupStyle st = Style();
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    vt::MarkupLayout layout;
    for (auto _ : state) {
        layout.compute(lines, st, &image, image.width());
        benchmark::DoNotOptimize(layout.contentHeight());
    }
}
BENCHMARK(BM_LayoutReport)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreen(benchmark::State& state)
{
    const QStringList lines = LongReport();
    const vt::MarkupStyle st = Style();
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    vt::MarkupLayout layout;
    layout.compute(lines, st, &image, image.width());
    const int top = layout.lineY()[1500];
    for (auto _ : state) {
        QPainter p(&image);
        const auto r = vt::PaintMarkup(p, lines, layout, st, {0, top, image.width(), image.height(), true});
        benchmark::DoNotOptimize(r.linesDrawn);
    }
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

void BM_LayoutAndPaintOneScreen(benchmark::State& state)
{
    const QStringList lines = LongReport();
    const vt::MarkupStyle st = Style();
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    vt::MarkupLayout layout;
    for (auto _ : state) {
        layout.compute(lines, st, &image, image.width());
        QPainter p(&image);
        const auto r = vt::PaintMarkup(p, lines, layout, st,
                                       {0, layout.lineY()[1500], image.width(), image.height(), true});
        benchmark::DoNotOptimize(r.linesDrawn);
    }
}
BENCHMARK(BM_LayoutAndPaintOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
