// The splice drawings of the default stand-alone end-plate and flange-plate splices (305x165x40 UB)
// drawn into a 1920 x 1080 picture: the drawing window draws them on every resize.

#include "core/Canvas.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"
#include "splices/SpliceDraw.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

vt::SpliceSectionDims Section()
{
    vt::TStlSection* s = vt::FindSection(QStringLiteral("305x165x40 UB"));
    vt::SpliceSectionDims d;
    d.D = s->Depth;
    d.B = s->Width;
    d.t = s->WebT;
    d.T = s->FlangeT;
    d.LongName = s->LongName();
    return d;
}

void BM_SpliceDraw(benchmark::State& state)
{
    const bool endPlate = state.range(0) == 1;
    vt::TVTEPSpliceItem ep(vt::EPSplice, 1, 0, vt::woSplice);
    vt::TVTFPSpliceItem fp(vt::FPSplice, 2, 0, vt::woSplice);
    const vt::SpliceSectionDims s = Section();
    QImage img(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        vt::Canvas cnv(p);
        int hm = 0, vm = 0;
        if (endPlate)
            vt::DrawEPSpliceData(ep.Data(), s, QRect(0, 0, 1920, 1080), cnv, hm, vm);
        else
            vt::DrawFPSpliceData(fp.Data(), s, QRect(0, 0, 1920, 1080), cnv, hm, vm);
        benchmark::DoNotOptimize(hm);
    }
}
BENCHMARK(BM_SpliceDraw)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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
