// Report markup: lay out a 2,000-line report and paint one screen of it on a QImage, as the report
// window does on every scroll step.
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QGuiApplication>
#include <QImage>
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
            lines << "!-30,-40,46";
            break;
        case 1:
            lines << QString("<s>Item %1<n>  (BS 5950-1:2000 4.2.5)").arg(i);
            break;
        case 2:
            lines << QString("<e>Moment capacity<!>Mcx<!>= %1<!>kNm").arg(100 + i * 0.25);
            break;
        case 3:
            lines << "Design strength<!>p<\\>y</><!>= 275<!>N/mm<2>";
            break;
        case 4:
            lines << "Totals<!><!><O>251.0<o><!>kN";
            break;
        case 5:
            lines << "<@>A note long enough to wrap over two rows of the report window when the window is "
                     "narrow, "
                     "as the notes of a beam report do.";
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
