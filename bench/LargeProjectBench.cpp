// A large project as somebody may send one: the shipped sample with its beams' notes grown until
// the file is 13, 26 and 52 MB, read with the program's own item kinds (each beam's "lv" line and
// the refresh after the read), then printed (Print Project's sheets). The time should grow in
// proportion to the size.

#include "columns/ColumnMessages.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "platform/Cp1252.h"
#include "printing/ProjectPrint.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"

#include "GeneratedProjects.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace
{

class QuietPrompts : public vt::DefaultAnswerPrompts
{
public:
    int taskMessage(const vt::TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    int messageDlgCentred(const QString&, vt::MsgDlgType, vt::PromptButtons b, int) override
    {
        return defaultAnswer(b);
    }
    void flashMessage(const QString&, const QString&, int) override {}
};

// The sample with every beam's notes grown by the same number of lines to about `megabytes`.
QByteArray LargeSample(int megabytes)
{
    QFile f(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return vt::bench::GrownProject(f.readAll(), megabytes);
}

void BM_ReadRecalculatePrintLargeProject(benchmark::State& state)
{
    QuietPrompts prompts;
    vt::SetPrompts(&prompts);
    vt::Settings().setLoadTimeStartValues(vt::ScreenSize{});
    vt::SetSettingStr(vt::cfgMultSectDesc, QStringLiteral("No"));
    QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    vt::SteelCatalogue().Clear();
    vt::SteelCatalogue().LoadSteelDataFile(sections);
    vt::ItemKindRegistry registry;
    vt::RegisterProgramKinds(registry);
    vt::TItemList items(registry);
    vt::MainLink link;
    vt::MainLink::setCurrent(&link);
    vt::MainWindowPort noWindow;
    vt::RegisterBeamMessages(link, items);
    vt::RegisterSectionMessages(link, items, noWindow);
    vt::RegisterColumnMessages(link, items);
    vt::RegisterSpliceMessages(link, items);
    vt::InitChartOptions(96);

    const QByteArray bytes = LargeSample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        items.ZapItems();
        vt::PRJInfo() = vt::TPRJInfo();
        vt::ResetUniqueIdCounter();
        vt::ClearPrjLines();
        items.SetListRefreshSuspended(true);
        if (!vt::QueueProjectBytes(bytes, QStringLiteral("Large.vt7"))) {
            state.SkipWithError("the project was not read");
            break;
        }
        vt::ProcessCommandLines(items);
        items.RefreshAll();
        benchmark::DoNotOptimize(vt::ProjectPrintSheets(items).size());
    }
    state.counters["MB"] = double(bytes.size()) / (1024.0 * 1024.0);
    state.counters["items"] = items.ItemCount();
    items.ZapItems();
    vt::ClearPrjLines();
    vt::MainLink::setCurrent(nullptr);
    vt::SteelCatalogue().Clear();
    vt::SetPrompts(nullptr);
}
BENCHMARK(BM_ReadRecalculatePrintLargeProject)
    ->Arg(13)
    ->Arg(26)
    ->Arg(52)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
