// Loading the steel data file the program ships (start-up cost of the section catalogue).

#include "project/SteelCatalogue.h"

#include "core/UserPrompts.h"

#include <benchmark/benchmark.h>

namespace {

// Swallows the "Steel data loaded" flash so that the benchmark prints only its timings.
class QuietPrompts : public vt::DefaultAnswerPrompts {
public:
    void flashMessage(const QString&, const QString&, int) override {}
};

void BM_LoadShippedSteelDataFile(benchmark::State& state)
{
    QuietPrompts prompts;
    vt::SetPrompts(&prompts);
    for (auto _ : state) {
        vt::TSteelCatalogue cat;
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        cat.LoadSteelDataFile(path);
        if (cat.SectionCount() == 0)
            state.SkipWithError("no sections loaded");
        benchmark::DoNotOptimize(cat.SectionCount());
    }
    vt::SetPrompts(nullptr);
}
BENCHMARK(BM_LoadShippedSteelDataFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
