// Reading a generated project of 500 steel beams and recalculating it in list order: half of the
// beams check a chosen section, half are set to be designed (lightest first); every beam after
// the first carries the R2 reactions of the one before it. The time per item is reported.

#include "core/MainLink.h"
#include "core/UserPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/SteelBeamKinds.h"
#include "steelbeam/StlBeam.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using namespace vt;

constexpr int kBeams = 500;

class QuietPrompts : public DefaultAnswerPrompts
{
public:
    int taskMessage(const TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    void flashMessage(const QString&, const QString&, int) override {}
};

TBeamLoadRec Load(char typ, TLoadDur dur, const QString& v, const QString& at = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = v;
    r.FromXP = at;
    return r;
}

struct Project {
    QuietPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
    Project()
    {
        SetPrompts(&prompts);
        if (!SteelCatalogue().SteelLoaded()) {
            QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
            SteelCatalogue().LoadSteelDataFile(path);
        }
        RegisterBeamKinds(registry);
        RegisterSteelBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        items.SetListRefreshSuspended(true);
    }
    ~Project()
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SetPrompts(nullptr);
    }
};

void WriteProject(const QString& fn)
{
    Project p;
    const int checked = SectionIndexOf(QStringLiteral("457x191x67 UB"));
    const int designed = SectionIndexOf(QStringLiteral("356x171x51 UB"));
    for (int i = 1; i <= kBeams; ++i) {
        auto* b = dynamic_cast<TBeam*>(p.items.CreateItem(whStlBeam));
        b->Loads().SetSpan(5 + (i % 4));
        b->SetLocation(QStringLiteral("Grid %1").arg(i));
        b->Loads().AddLoad(Load('U', duDead, QStringLiteral("8")));
        b->Loads().AddLoad(Load('U', duLive, QStringLiteral("5")));
        if (i > 1) {
            b->Loads().AddLoad(Load('P', duDead, QStringLiteral("#%1R2D").arg(i - 1), QStringLiteral("1.5")));
            b->Loads().AddLoad(Load('P', duLive, QStringLiteral("#%1R2L").arg(i - 1), QStringLiteral("1.5")));
        }
        auto* s = dynamic_cast<TStlBeam*>(b->StlBeam());
        s->Data->RestCond = srcFull;
        s->Data->WebCheckR1 = s->Data->WebCheckR2 = true;
        s->Data->SetStlSecIdx(i % 2 ? checked : designed);
        s->Data->SSort = i % 2 ? TStlOrder::soCheck : TStlOrder::soWeight;
        b->SetEdited(true);
    }
    p.items.SaveFile(fn);
}

// Reads the project and recalculates every item in list order, as opening a project does.
void ReadAndRecalc(Project& p, const QString& fn)
{
    p.items.ReadProjectFile(fn);
    ProcessCommandLines(p.items);
    for (int i = 0; i < p.items.ItemCount(); ++i)
        p.items.GetItem(i)->Refresh(0);
}

// Why the project read is not what the benchmark times (empty when it is): every one of the beams
// read whole and given its steel calculation (a shear capacity found), no input left unread.
std::string NotDesigned(Project& p)
{
    if (p.items.ItemCount() != kBeams)
        return "the project read holds " + std::to_string(p.items.ItemCount()) + " items, not " +
               std::to_string(kBeams);
    for (int i = 0; i < p.items.ItemCount(); ++i) {
        auto* b = dynamic_cast<TBeam*>(p.items.GetItem(i));
        auto* s = b ? dynamic_cast<TStlBeam*>(b->StlBeam()) : nullptr;
        if (!s || b->HasUnreadInput() || s->HasUnreadInput() || !(s->fQAShearCap > 0))
            return "beam " + std::to_string(i + 1) + " is not designed";
    }
    return {};
}

void BM_ReadAndRecalcSteelBeams(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("steel.vt7"));
    WriteProject(fn);
    {
        Project p;
        ReadAndRecalc(p, fn);
        if (const std::string why = NotDesigned(p); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (auto _ : state) {
        Project p;
        ReadAndRecalc(p, fn);
        benchmark::DoNotOptimize(p.items.ItemCount());
        // What was read and checked: the items and the steel beams with a steel calculation.
        int steel = 0;
        for (int i = 0; i < p.items.ItemCount(); ++i)
            if (auto* b = dynamic_cast<TBeam*>(p.items.GetItem(i)); b && b->StlBeam())
                ++steel;
        state.counters["items"] = p.items.ItemCount();
        state.counters["steel"] = steel;
    }
    // Seconds per item (shown with its SI prefix, e.g. "1.2m" for 1.2 ms).
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBeams,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadAndRecalcSteelBeams)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
