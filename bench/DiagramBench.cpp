// The BM/SF diagram of a 50-load beam with two cantilevers (6 m span, 1.5 m and 2 m): filled from
// the beam's messages and drawn on a 1000 x 600 picture; and that picture encoded as JPEG.

#include "core/MainLink.h"
#include "loads/BMSFDiag.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "loads/LoadMessages.h"
#include "platform/Jpeg.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

vt::TBeamLoadRec Rec(char typ, vt::TLoadDur dur, QString v1, QString from = {}, QString thru = {},
                     QString v2 = {})
{
    vt::TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = std::move(v1);
    r.FromXP = std::move(from);
    r.ThruXP = std::move(thru);
    r.Ld2XP = std::move(v2);
    return r;
}

struct Project {
    Project()
    {
        vt::RegisterBeamKinds(registry);
        vt::MainLink::setCurrent(&link);
        vt::RegisterBeamMessages(link, items);
        link.setHandler(vt::Msg::wmGetItem, [this](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
            return vt::ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        vt::InitChartOptions(96);
        auto* b = dynamic_cast<vt::TBeam*>(items.CreateItem(vt::whLdOnlyBeam));
        vt::TBeamLoadList& list = b->Loads();
        list.SetSpan(6.0);
        using namespace vt;
        const TBeamLoadRec kinds[] = {
            Rec('U', duDead, "3.5"),
            Rec('R', duLive, "2", "-1.5", "2"),
            Rec('V', duDead, "1", "4", "8", "3"),
            Rec('P', duLive, "12", "L/3"),
            Rec('P', duDead, "8", "7.5"),
            Rec('R', duDead, "1.2", "L/2", "8"),
            Rec('V', duLive, "2", "-1.5", "0", "0"),
            Rec('P', duDead, "5", "-1"),
            Rec('R', duLive, "1.5", "1", "5"),
        };
        for (int i = 0; list.Count() < 50; ++i)
            list.AddLoad(kinds[i % 9]);
        items.RefreshAll();
        id = b->Id();
    }
    ~Project()
    {
        items.ZapItems();
        vt::MainLink::setCurrent(nullptr);
    }
    vt::QuietLoadMessages quiet;
    vt::ItemKindRegistry registry;
    vt::MainLink link;
    vt::TItemList items{registry};
    int id = 0;
};

void FillAndDraw(benchmark::State& state)
{
    Project prj;
    QImage img(1000, 600, QImage::Format_RGB32);
    QPainter p(&img);
    for (auto _ : state) {
        vt::TBMSFDiag d(prj.id, img.rect(), &p);
        d.RecalcPointXY();
        d.Draw();
        benchmark::DoNotOptimize(d.SFPoints.size());
    }
}
BENCHMARK(FillAndDraw)->Unit(benchmark::kMillisecond);

void EncodeJpeg(benchmark::State& state)
{
    Project prj;
    QImage img(1000, 600, QImage::Format_RGB32);
    {
        QPainter p(&img);
        vt::TBMSFDiag d(prj.id, img.rect(), &p);
        d.RecalcPointXY();
        d.Draw();
    }
    for (auto _ : state) {
        const vt::TJPEG j = vt::EncodeJpeg(img);
        benchmark::DoNotOptimize(j.Bytes().size());
    }
}
BENCHMARK(EncodeJpeg)->Unit(benchmark::kMillisecond);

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
