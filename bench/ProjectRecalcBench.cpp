// Opening a generated project of 1,000 items (and of 10,000, ten times as many of the same groups)
// as the program opens one: the main window's own open (ProjectSessionControl::OpenFile) with the
// program's message handlers, so that everything it runs is timed: the read and the interpretation
// of its lines, the read's notices, the refresh of every item and the messages the open posts (the
// project manager's list filled from every item's line). The project: 500 steel beams (half
// checked, half designed lightest first, a third of the designed ones without intermediate
// restraints), each beam after the first carrying the R2 reactions of the one before it; 300
// columns (half designed) taking the R1 reactions of the two beams before them; 200 connections
// taking a beam's R1 reaction. The items come in groups of five beams, three columns and two
// connections, so every reaction is taken from an earlier item. The project file is written from
// the shipped sample's heading and the item blocks below.

#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "core/UserPrompts.h"
#include "loads/DiagramOptions.h"
#include "platform/Cp1252.h"
#include "project/CalcItem.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/MsgCalls.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSession.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ProjectSessionHost.h"

#include "GeneratedProjects.h"

#include <QCoreApplication>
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

// The project manager of the program: every update it is sent fills its list from the items' lines.
class ProjectManagerPort : public MainWindowPort
{
public:
    int lines = 0;
    void ForwardPrjMgrUpdate(int) override
    {
        MsgStringList list;
        FillPrjMgrList(list);
        lines = list.Count();
    }
};

// The main window's part of an open: what it posts once the project is read and refreshed.
class OpenHost : public ProjectSessionHost
{
public:
    void AfterProjectOpened() override { PostProjectOpenedMessages(); }
};

// The program's project, its message handlers and its open, without a window.
struct Project {
    QuietPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    ProjectManagerPort port;
    OpenHost host;
    TItemList items{registry};
    ProjectSession session;
    DataContext ctx{items, &SteelCatalogue(), PRJInfo(), session, port, Flags()};
    ProjectSessionControl control{session, port, host, items, PRJInfo(), Flags()};
    Project()
    {
        SetPrompts(&prompts);
        if (!SteelCatalogue().SteelLoaded()) {
            QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
            SteelCatalogue().LoadSteelDataFile(path);
        }
        RegisterProgramKinds(registry);
        MainLink::setCurrent(&link);
        RegisterDataHandlers(link, ctx);
        InitChartOptions(96);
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

// Opens the project as the program does and lets the messages the open posts run, as the
// program's event loop does; the items whose calculation failed are counted. -1: not read.
int Open(Project& p, const QString& fn)
{
    if (!p.control.OpenFile(fn))
        return -1;
    QCoreApplication::processEvents();
    int failed = 0;
    for (int i = 0; i < p.items.ItemCount(); ++i)
        if (auto* calc = dynamic_cast<TCalcItem*>(p.items.GetItem(i)); calc && calc->MemberFails())
            failed += calc->FailMsg(0).contains(QStringLiteral("stopped with an error")) ? 1 : 0;
    return failed;
}

// One opening, as the benchmark times it: the project made, opened and emptied again.
[[gnu::noinline]] int OpenOnce(const QString& fn, int& items)
{
    Project p;
    const int failed = Open(p, fn);
    items = p.items.ItemCount();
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
        int items = 0;
        const int failed = OpenOnce(fn, items);
        if (failed < 0) {
            state.SkipWithError("cannot read the project");
            break;
        }
        state.counters["items"] = items;
        state.counters["errors"] = failed;
    }
}
BENCHMARK(BM_ReadAndRecalcProject)->Arg(kGroups)->Arg(10 * kGroups)->Unit(benchmark::kMillisecond);

// The same project as the program saves it, which is how a project comes to be opened: the
// generated file gives every beam an own weight of 0.7 kN/m, the weight of no section; a saved
// file holds the weight of the section chosen.
void BM_ReadAndRecalcSavedProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString generated = dir.filePath(QStringLiteral("generated.vt7"));
    const QString fn = dir.filePath(QStringLiteral("project.vt7"));
    {
        Project p;
        if (!WriteProject(generated, static_cast<int>(state.range(0))) || Open(p, generated) < 0 ||
            !p.items.SaveFile(fn)) {
            state.SkipWithError("cannot write the project");
            return;
        }
    }
    for (auto _ : state) {
        int items = 0;
        const int failed = OpenOnce(fn, items);
        if (failed < 0) {
            state.SkipWithError("cannot read the project");
            break;
        }
        state.counters["items"] = items;
        state.counters["errors"] = failed;
    }
}
BENCHMARK(BM_ReadAndRecalcSavedProject)->Arg(kGroups)->Arg(10 * kGroups)->Unit(benchmark::kMillisecond);

} // namespace

// The open posts messages to the program's event loop: the benchmark has one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
