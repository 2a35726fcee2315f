// The analysis of one beam (6 m span, cantilevers of 1.5 m and 2 m, every kind of load):
// RedoAll (evaluation, parts, reactions, greatest span moment with its 1 mm refinement, greatest
// shear, deflections) with 10 loads and with 50 loads.

#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"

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

void Fill(vt::TBeamLoadList& list, int n)
{
    using namespace vt;
    list.SetSpan(6.0);
    list.OWLoad(true);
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
    for (int i = 0; list.Count() < n; ++i)
        list.AddLoad(kinds[i % 9]);
}

void Analyse(benchmark::State& state)
{
    vt::QuietLoadMessages quiet;
    vt::TBeamLoadList list;
    Fill(list, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        list.MarkAllChanged();
        list.RedoAll();
        benchmark::DoNotOptimize(list.SpanMaxBM().LdValue);
        benchmark::DoNotOptimize(list.SpanMaxSF(vt::loMax).LdValue);
        benchmark::DoNotOptimize(list.R1FactMax() + list.R2FactMax() + list.SpanDefTotal() +
                                 list.LHCantDefTotal() + list.RHCantDefTotal());
    }
}
BENCHMARK(Analyse)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
