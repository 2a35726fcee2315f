// The connection drawing of each kind (cleats, end plate, fin plate) of a 254x146x31 UB to the
// flange of a 203x203x46 UC, drawn into a 1200 x 800 picture: the window draws it on every resize.

#include "connections/ConnDraw.h"
#include "core/Canvas.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

void BM_ConnDraw(benchmark::State& state)
{
    vt::TConnData d;
    d.What = static_cast<vt::TItemTypes>(state.range(0));
    d.ConnTo = vt::cnStnFlange;
    d.PlateLen = 160;
    d.PlateWid = d.What == vt::EndPlate ? 150 : 90;
    d.PlateThk = d.What == vt::WebCleat ? 10 : 8;
    d.Offset = d.What == vt::EndPlate ? 90 : 50;
    d.TopCl = 20;
    const vt::ConnSectionDims beam = vt::DimsOf(*vt::FindSection(QStringLiteral("254x146x31 UB")));
    const vt::ConnSectionDims sup = vt::DimsOf(*vt::FindSection(QStringLiteral("203x203x46 UC")));
    QImage img(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        vt::Canvas cnv(p);
        benchmark::DoNotOptimize(vt::ConnDrawData(d, beam, sup, QRect(0, 0, 1200, 800), cnv, 0, false));
    }
}
BENCHMARK(BM_ConnDraw)
    ->Arg(vt::WebCleat)
    ->Arg(vt::EndPlate)
    ->Arg(vt::FinPlate)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    vt::LoadSteelDataFile(path);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
