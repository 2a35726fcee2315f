// Section selection of a steel column: the whole catalogue walked (every type allowed, a column
// no section carries), a typical design (universal columns only), and one full check.

#include "columns/VTStanchion.h"
#include "core/UserPrompts.h"
#include "project/SteelCatalogue.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace vt;

class QuietPrompts : public DefaultAnswerPrompts
{
public:
    int taskMessage(const TaskMessageArgs&) override { return mrOk; }
    void flashMessage(const QString&, const QString&, int) override {}
};

void loadCatalogue()
{
    static QuietPrompts prompts;
    SetPrompts(&prompts);
    if (!SteelCatalogue().SteelLoaded()) {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }
}

std::unique_ptr<TVTStanchion> makeColumn(const QString& useWhat, const char* load, TStlOrder order)
{
    auto c = std::make_unique<TVTStanchion>(whStlCol, 3, 3, woStanch);
    c->Data->SetStlSort(order);
    c->Data->SetUseWhat(useWhat);
    c->Data->SetStlGrade(TStlGrade::S355);
    c->Loads->SetLengthm(4);
    c->Loads->Location = QStringLiteral("Grid C4");
    TBaseColLoad* d = c->Loads->AddLoad();
    d->SetActsAt(QLatin1Char('A'));
    d->SetLoadXP(QString::fromLatin1(load));
    TBaseColLoad* r = c->Loads->AddLoad();
    r->SetActsAt(QLatin1Char('1'));
    r->SetDur(duLive);
    r->SetLoadXP(QStringLiteral("40"));
    r->SetOffsetXP(QStringLiteral("100"));
    return c;
}

void BM_ColumnSelectWholeCatalogue(benchmark::State& state)
{
    loadCatalogue();
    // 40 m effective length: every section runs the whole check and fails the slenderness limit.
    auto c = makeColumn(SteelCatalogue().Codes(), "600", TStlOrder::soWeight);
    c->Loads->SetEffLenXPMajor(QStringLiteral("40"));
    c->Loads->SetEffLenXPMinor(QStringLiteral("40"));
    for (auto _ : state)
        c->AutoSelect();
    // Nothing passes: the last section of the walk is kept and the member fails.
    state.counters["sections"] = SectionCount();
    state.counters["noSection"] = c->FailModes.contains(fmNoSection) ? 1 : 0;
}
BENCHMARK(BM_ColumnSelectWholeCatalogue)->Unit(benchmark::kMillisecond);

void BM_ColumnSelectTypical(benchmark::State& state)
{
    loadCatalogue();
    auto c = makeColumn(QStringLiteral("C"), "600", TStlOrder::soWeight);
    for (auto _ : state)
        c->AutoSelect();
}
BENCHMARK(BM_ColumnSelectTypical)->Unit(benchmark::kMillisecond);

void BM_ColumnCalcFull(benchmark::State& state)
{
    loadCatalogue();
    auto c = makeColumn(QStringLiteral("C"), "600", TStlOrder::soCheck);
    c->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
    for (auto _ : state)
        benchmark::DoNotOptimize(c->Calc(true));
}
BENCHMARK(BM_ColumnCalcFull)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
