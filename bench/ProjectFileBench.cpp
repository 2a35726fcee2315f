// Writing and reading a generated project of 1,000 items of about 40 lines each: the lines built
// and encoded, the file saved atomically, then read back through the converter and interpreter.

#include "core/UserPrompts.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

class QuietPrompts : public vt::DefaultAnswerPrompts
{
public:
    int taskMessage(const vt::TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    void flashMessage(const QString&, const QString&, int) override {}
};

// An item with realistic lines: key, description, value (loads, positions, notes).
class BenchItem : public vt::TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    int DefPrint() const override { return 0; }
    QStringList lines;
    void AddSaveLines(QStringList& ts) override
    {
        ts << QStringLiteral("Item %1=J Bench item %1").arg(Id());
        ts << QStringLiteral("u# [unique id]=%1").arg(UniqueId());
        for (const QString& l : lines)
            ts << QStringLiteral("pn [note]=") + vt::PrjEscapeText(l);
    }
    void Process(QString& lcm) override
    {
        if (lcm.startsWith(QLatin1String("u#")))
            SetUniqueId(vt::PrjValueInt(lcm));
        else if (lcm.startsWith(QLatin1String("pn")))
            lines << vt::PrjValueFreeText(lcm);
        else
            return;
        lcm.clear();
    }
};

vt::ItemKindRegistry& Registry()
{
    static vt::ItemKindRegistry r = [] {
        vt::ItemKindRegistry reg;
        reg.Register(vt::PTP, [](vt::TItemTypes k, int id, int wn, vt::TWinOps w) -> std::unique_ptr<vt::TBaseItem> {
            return std::make_unique<BenchItem>(k, id, wn, w);
        });
        return reg;
    }();
    return r;
}

void Fill(vt::TItemList& list)
{
    for (int i = 0; i < 1000; ++i) {
        auto* item = dynamic_cast<BenchItem*>(list.CreateItem(vt::PTP));
        for (int k = 0; k < 38; ++k)
            item->lines << QStringLiteral("UDL %1; dead 2.5 kN/m from 0.000 to L, ref #%2R1 caf\u00E9").arg(k).arg(i);
    }
}

void BM_WriteProject(benchmark::State& state)
{
    QuietPrompts prompts;
    vt::SetPrompts(&prompts);
    QTemporaryDir dir;
    vt::TItemList list(Registry());
    list.SetListRefreshSuspended(true);
    Fill(list);
    const QString fn = dir.filePath(QStringLiteral("bench.vt7"));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.SaveFile(fn));
    list.ZapItems();
    vt::SetPrompts(nullptr);
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state)
{
    QuietPrompts prompts;
    vt::SetPrompts(&prompts);
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("bench.vt7"));
    {
        vt::TItemList list(Registry());
        list.SetListRefreshSuspended(true);
        Fill(list);
        list.SaveFile(fn);
        list.ZapItems();
    }
    for (auto _ : state) {
        vt::TItemList list(Registry());
        list.SetListRefreshSuspended(true);
        list.ReadProjectFile(fn);
        vt::ProcessCommandLines(list);
        benchmark::DoNotOptimize(list.ItemCount());
        list.ZapItems();
    }
    vt::SetPrompts(nullptr);
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
