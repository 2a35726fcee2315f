// The script interpreter on a long loop: 1,000,000 iterations of integer and real arithmetic with
// a string append every 1,000 iterations. The step limit (10,000,000) must stop a runaway script
// within about two seconds, so this loop (about 5,000,000 steps) should take well under half a
// second. The run's wall-clock limit is raised to an hour here (the step limit still bounds it): under an
// instruction counter the loop takes far longer than its limit, and a run that stops is reported
// as the benchmark's error, never left to end the program.

#include "platform/script/ScriptEngine.h"

#include <benchmark/benchmark.h>

namespace
{

const QStringList kLoop = {
    QStringLiteral("var i, n: integer; x: double; s: string;"),
    QStringLiteral("begin"),
    QStringLiteral("  n := 0; x := 0; s := '';"),
    QStringLiteral("  for i := 1 to 1000000 do"),
    QStringLiteral("  begin"),
    QStringLiteral("    n := (n + i * 3) mod 1000003;"),
    QStringLiteral("    x := x + i * 0.5 / 3.0;"),
    QStringLiteral("    if i mod 1000 = 0 then s := s + 'x';"),
    QStringLiteral("  end;"),
    QStringLiteral("  WriteLn(n, ' ', Length(s));"),
    QStringLiteral("end."),
};

void BM_ScriptLoop(benchmark::State& state)
{
    for (auto _ : state) {
        vt::script::ScriptEngine engine;
        vt::script::ScriptLimits limits = engine.limits();
        limits.maxMilliseconds = 3'600'000; // checked as usual, never reached
        engine.setLimits(limits);
        QStringList out;
        engine.addObject(QStringLiteral("Output"), &out);
        engine.setSource(kLoop);
        try {
            engine.execute();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        benchmark::DoNotOptimize(out);
        state.counters["steps"] = double(engine.stepsUsed());
    }
}
BENCHMARK(BM_ScriptLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
