// Section selection of a steel beam over the shipped catalogue: a beam with ten loads of every
// kind, both cantilevers, automatic own weight and, unless stated, restraints at two points.
//   Typical:        a design found soon after the sections below Zreq are passed over.
//   Unrestrained:   no intermediate restraints, so many sections fail in buckling first.
//   Unattainable:   an imposed-load deflection limit of L/100000: every allowed section is tried.
// The prompts fail the run when a dialog is asked during a trial pass.

#include "core/UserPrompts.h"
#include "loads/BeamLoadList.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/StlBeam.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace vt;

class TrialWatchPrompts : public DefaultAnswerPrompts
{
public:
    int taskMessage(const TaskMessageArgs&) override
    {
        note();
        return mrOk;
    }
    int messageDlgCentred(const QString&, MsgDlgType, PromptButtons, int) override
    {
        note();
        return mrOk;
    }
    void flashMessage(const QString&, const QString&, int) override {}

    const TStlBeam* watched = nullptr;
    bool dialogInTrial = false;

private:
    // A quick pass leaves the calculation's report flag off until the report pass.
    void note()
    {
        if (watched && !watched->CheckAllRun())
            dialogInTrial = true;
    }
};

TrialWatchPrompts& prompts()
{
    static TrialWatchPrompts p;
    return p;
}

void loadCatalogue()
{
    SetPrompts(&prompts());
    if (!SteelCatalogue().SteelLoaded()) {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }
}

TBeamLoadRec rec(char typ, TLoadDur dur, const char* v1, const char* from = "", const char* thru = "",
                 const char* v2 = "")
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = QString::fromLatin1(v1);
    r.FromXP = QString::fromLatin1(from);
    r.ThruXP = QString::fromLatin1(thru);
    r.Ld2XP = QString::fromLatin1(v2);
    return r;
}

struct Beam {
    Beam(bool restrained, const char* spanDeflection)
    {
        loads.SetOwnerId(1);
        loads.SetSpan(7.0);
        loads.SetAutoOW(true);
        for (int i = 0; i < 10; ++i) {
            const TLoadDur dur = i % 2 ? duLive : duDead;
            const QByteArray a = QByteArray::number(0.5 * i - 1.5);          // -1.5 .. 3.0 m
            const QByteArray b = QByteArray::number(0.5 * i + 4.0);          //  4.0 .. 8.5 m
            const QByteArray w = QByteArray::number(1.0 + 0.25 * i);         // kN/m or kN
            const QByteArray w2 = QByteArray::number(2.0 + 0.1 * i, 'f', 1); // varying end value
            loads.AddLoad(rec('U', dur, w.constData()));
            loads.AddLoad(rec('R', dur, w.constData(), a.constData(), b.constData()));
            loads.AddLoad(rec('P', dur, QByteArray::number(4.0 + i).constData(),
                              QByteArray::number(0.9 * i - 1.5).constData()));
            loads.AddLoad(rec('V', dur, w.constData(), a.constData(), b.constData(), w2.constData()));
        }
        loads.RedoAll();
        calc = std::make_unique<TStlBeam>(whStlBeam, 1, 1, woStlBeam);
        calc->Loads = &loads;
        TBeamSteelData& d = *calc->Data;
        d.SSort = TStlOrder::soWeight;
        d.UseWhat = QStringLiteral("BC");
        d.StlGrade = TStlGrade::S275;
        d.MinW = 0;
        d.MaxW = 500;
        d.RSup = {0, 5, 5};
        d.SpanMaxDefXP = QString::fromLatin1(spanDeflection);
        if (restrained) {
            d.RestCond = srcSome;
            d.RestXP = {QString(), QStringLiteral("2.5"), QStringLiteral("5")};
        } else {
            d.RestCond = srcNone;
        }
        prompts().watched = calc.get();
        prompts().dialogInTrial = false;
    }
    ~Beam() { prompts().watched = nullptr; }

    TBeamLoadList loads;
    std::unique_ptr<TStlBeam> calc;
};

void run(benchmark::State& state, bool restrained, const char* spanDeflection)
{
    loadCatalogue();
    Beam b(restrained, spanDeflection);
    for (auto _ : state)
        b.calc->AutoSelect();
    if (prompts().dialogInTrial)
        state.SkipWithError("a dialog was asked during a trial pass");
    state.counters["sectionIdx"] = b.calc->Data->StlSecIdx();
    state.counters["passes"] = b.calc->MemberOK() ? 1 : 0;
}

void BM_SteelBeamSelectTypical(benchmark::State& state)
{
    run(state, true, "L/360");
}
BENCHMARK(BM_SteelBeamSelectTypical)->Unit(benchmark::kMillisecond);

void BM_SteelBeamSelectUnrestrained(benchmark::State& state)
{
    run(state, false, "L/360");
}
BENCHMARK(BM_SteelBeamSelectUnrestrained)->Unit(benchmark::kMillisecond);

void BM_SteelBeamSelectUnattainable(benchmark::State& state)
{
    run(state, true, "L/100000");
}
BENCHMARK(BM_SteelBeamSelectUnattainable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
