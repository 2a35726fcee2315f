// Reading a generated project of 1,000 items (and of 10,000, ten times as many of the same groups)
// and recalculating it in list order, as opening a project does: 500 steel beams (half checked, half designed
// lightest first, a third of the designed ones without intermediate restraints), each beam after the first
// carrying the R2 reactions of the one before it; 300 columns (half designed) taking the R1 reactions of the
// two beams before them; 200 connections taking a beam's R1 reaction. The items come in groups of five beams,
// three columns and two connections, so every reaction is taken from an earlier item. The project file is
// written from the shipped sample's heading and the item blocks below.

#include "columns/ColumnKinds.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "core/MainLink.h"
#include "core/UserPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "platform/Cp1252.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/SectionMessages.h"
#include "steelbeam/SteelBeamKinds.h"

#include "GeneratedProjects.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

using namespace vt;

// Groups of five beams, three columns and two connections: 100 make the 1,000-item project, 1,000
// the 10,000-item one, whose time should be about ten times as long (reading and recalculating
// grow in proportion to the project).
constexpr int kGroups = 100;

class QuietPrompts : public DefaultAnswerPrompts
{
public:
    int taskMessage(const TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    int messageDlgCentred(const QString&, MsgDlgType, PromptButtons buttons, int) override
    {
        return defaultAnswer(buttons);
    }
    void flashMessage(const QString&, const QString&, int) override {}
};

struct Project {
    QuietPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    MainWindowPort noWindow;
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
        RegisterColumnKinds(registry);
        RegisterConnectionKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : Nul;
        });
        RegisterSectionMessages(link, items, noWindow);
        RegisterColumnMessages(link, items);
        link.setHandler(Msg::wmGetConnData, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* conn = dynamic_cast<TBaseConnect*>(items.ItemId(static_cast<int>(w)));
            return conn ? ObjectResult(&conn->Data) : 0;
        });
        items.SetListRefreshSuspended(true);
    }
    ~Project()
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SetPrompts(nullptr);
    }
};

// The sample's heading (up to its item index) and `groups` groups of generated items.
bool WriteProject(const QString& fn, int groups = kGroups)
{
    QFile sample(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    if (!sample.open(QIODevice::ReadOnly))
        return false;
    const QStringList ts = bench::GeneratedProjectLines(DecodeCp1252(sample.readAll()), groups);
    QFile out(fn);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    return out.write(EncodeCp1252(ts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes) > 0;
}

// Reads the project, recalculates every item in list order (as the refresh after a read does) and
// counts the items whose recalculation threw.
int ReadAndRecalc(Project& p, const QString& fn)
{
    if (!p.items.ReadProjectFile(fn))
        return -1;
    ProcessCommandLines(p.items);
    int failed = 0;
    for (int i = 0; i < p.items.ItemCount(); ++i) {
        TBaseItem* item = p.items.GetItem(i);
        try {
            item->Refresh(0);
        } catch (const std::exception&) {
            ++failed;
        }
    }
    return failed;
}

void BM_ReadAndRecalcProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("project.vt7"));
    if (!WriteProject(fn, static_cast<int>(state.range(0)))) {
        state.SkipWithError("cannot write the project");
        return;
    }
    // A copy of the generated project where VANTROSE_BENCH_PROJECT names it, to compare the reports
    // that two versions of the program print for it.
    if (const QString copy = qEnvironmentVariable("VANTROSE_BENCH_PROJECT"); !copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(fn, copy);
    }
    for (auto _ : state) {
        Project p;
        const int failed = ReadAndRecalc(p, fn);
        if (failed < 0) {
            state.SkipWithError("cannot read the project");
            break;
        }
        state.counters["items"] = p.items.ItemCount();
        state.counters["errors"] = failed;
    }
}
BENCHMARK(BM_ReadAndRecalcProject)->Arg(kGroups)->Arg(10 * kGroups)->Unit(benchmark::kMillisecond);

// The same project as the program saves it, which is how a project comes to be opened: the
// generated file gives every beam an own weight of 0.7 kN/m, so each designed beam's first
// calculation at its "lv" line is redone for the weight of the section chosen; a saved file holds
// that weight.
void BM_ReadAndRecalcSavedProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString generated = dir.filePath(QStringLiteral("generated.vt7"));
    const QString fn = dir.filePath(QStringLiteral("project.vt7"));
    {
        Project p;
        if (!WriteProject(generated, static_cast<int>(state.range(0))) || ReadAndRecalc(p, generated) < 0 ||
            !p.items.SaveFile(fn)) {
            state.SkipWithError("cannot write the project");
            return;
        }
    }
    for (auto _ : state) {
        Project p;
        const int failed = ReadAndRecalc(p, fn);
        if (failed < 0) {
            state.SkipWithError("cannot read the project");
            break;
        }
        state.counters["items"] = p.items.ItemCount();
        state.counters["errors"] = failed;
    }
}
BENCHMARK(BM_ReadAndRecalcSavedProject)->Arg(kGroups)->Arg(10 * kGroups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
