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

void beamBlock(QStringList& ts, int id, bool designed, bool unrestrained)
{
    const double span = 5 + id % 4;
    ts << QStringLiteral("Item %1=Steel beam: Grid %1").arg(id) << QStringLiteral("lz")
       << QStringLiteral("l# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("lj [location]=Grid %1").arg(id)
       << QStringLiteral("L: [span]=%1").arg(span, 0, 'f', 3) << QString()
       << QStringLiteral("{*** LOADS ***}") << QString();
    int n = 0;
    const auto load = [&](const char* typ, const QString& desc, const QString& w, const QString& at = {}) {
        ++n;
        ts << QStringLiteral("ld%1%2 [new load]").arg(n).arg(QLatin1String(typ))
           << QStringLiteral("ld%1de [load desc]=").arg(n) + desc
           << QStringLiteral("ld%1w1 [load]=").arg(n) + w;
        if (!at.isEmpty())
            ts << QStringLiteral("ld%1x1 [start pos]=").arg(n) + at;
        ts << QString();
    };
    ts << QStringLiteral("ld1UD [ow load]") << QStringLiteral("ld1de [load desc]=o.w.")
       << QStringLiteral("ld1w1 [load]=0.7") << QStringLiteral("ld1x1 [start pos]=0")
       << QStringLiteral("ld1x2 [end pos]=L") << QString();
    n = 1;
    load("UD", QStringLiteral("Floor dead"), QStringLiteral("8"));
    load("UL", QStringLiteral("Floor live"), QStringLiteral("5"));
    if (id > 1) {
        // The beam before in the list (beams are items 1-5 of each group of ten).
        const int prev = (id - 1) % 10 == 0 ? id - 6 : id - 1;
        load("PD", QStringLiteral("Beam %1 R2").arg(prev), QStringLiteral("#%1R2D").arg(prev),
             QStringLiteral("1.5"));
        load("PL", QStringLiteral("Beam %1 R2").arg(prev), QStringLiteral("#%1R2L").arg(prev),
             QStringLiteral("1.5"));
    }
    ts << QStringLiteral("lg [options]=OW") << QString() << QStringLiteral("{steel}") << QString()
       << QStringLiteral("bg [steel grade]=43") << QStringLiteral("b1 [single section]")
       << QStringLiteral("bu [use sections]=BC") << QStringLiteral("bl [span max def]=L/360")
       << QStringLiteral("bd [destabilising]=N")
       << QStringLiteral("bo [check order]=%1").arg(designed ? 1 : 0) << QStringLiteral("bw [check web]=YY")
       << QStringLiteral("br1[end restraint]=E") << QStringLiteral("br2[end restraint]=E");
    if (!designed)
        ts << QStringLiteral("bif[fully restrained]") << QStringLiteral("bn [use section]=457x191x67 UB");
    else if (!unrestrained)
        ts << QStringLiteral("bi1[restraint 1]=2") << QStringLiteral("bi2[restraint 2]=4");
    ts << QString() << QStringLiteral("{bearings}") << QString() << QStringLiteral("bb1t [bearing type]=0")
       << QStringLiteral("bb1/=") << QString() << QStringLiteral("bb2t [bearing type]=0")
       << QStringLiteral("bb2/=") << QStringLiteral("{steel notes}") << QStringLiteral("b/=")
       << QStringLiteral("{load notes}") << QString() << QStringLiteral("lp [print ops]=4")
       << QStringLiteral("lv [recalculate]");
}

void columnBlock(QStringList& ts, int id, int beamA, int beamB, bool designed)
{
    ts << QStringLiteral("Item %1=A column: Grid C%1").arg(id) << QStringLiteral("az")
       << QStringLiteral("a# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("aj [location]=Grid C%1").arg(id) << QStringLiteral("au [use section types]=C")
       << QStringLiteral("ag [steel grade]=43") << QString() << QStringLiteral("{*** LOADS ***}")
       << QString();
    const auto load = [&](int n, const QString& name, const char* key, const QString& v, const char* pos) {
        ts << QStringLiteral("{Load %1}").arg(n) << QStringLiteral("aln [load name]=") + name
           << QLatin1String(key) + v << QStringLiteral("alo [offset]=100")
           << QStringLiteral("alp [position]=") + QLatin1String(pos) << QString();
    };
    load(1, QStringLiteral("From above"), "ald [dead]=", QStringLiteral("150"), "A");
    load(2, QStringLiteral("From above"), "all [live]=", QStringLiteral("90"), "A");
    load(3, QStringLiteral("Beam %1 R1").arg(beamA), "ald [dead]=", QStringLiteral("#%1R1D").arg(beamA), "1");
    load(4, QStringLiteral("Beam %1 R1").arg(beamA), "all [live]=", QStringLiteral("#%1R1L").arg(beamA), "1");
    load(5, QStringLiteral("Beam %1 R1").arg(beamB), "ald [dead]=", QStringLiteral("#%1R1D").arg(beamB), "2");
    load(6, QStringLiteral("Beam %1 R1").arg(beamB), "all [live]=", QStringLiteral("#%1R1L").arg(beamB), "2");
    ts << QStringLiteral("alb [length]=3.600") << QStringLiteral("aex [eff length x]=0.85L")
       << QStringLiteral("aey [eff length y]=0.85L") << QStringLiteral("aq [show details]=Y");
    if (designed)
        ts << QStringLiteral("ao [sel min weight]=1");
    else
        ts << QStringLiteral("ao [check]=0") << QStringLiteral("an [user size]=203x203x46 UC");
    ts << QStringLiteral("ap [printops]=64") << QStringLiteral("ab [base]=0")
       << QStringLiteral("af [conc fcu]=20") << QStringLiteral("at [plate thick]=0")
       << QStringLiteral("ax [base dim1]=0") << QStringLiteral("ay [base dim2]=0") << QStringLiteral("a/=")
       << QStringLiteral("a? [flag %]=0") << QStringLiteral("ac [recalc now]");
}

void connectionBlock(QStringList& ts, int id, int beam)
{
    ts << QStringLiteral("Item %1=Web cleat connection: Grid J%1").arg(id) << QString()
       << QStringLiteral("f# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("fj [location]=Grid J%1").arg(id) << QStringLiteral("fg [printops]=128")
       << QStringLiteral("fi [printdiag]=RH beam") << QStringLiteral("fq [show details]=Y")
       << QStringLiteral("fb [supported beam]=%1").arg(beam) << QStringLiteral("fr [reaction]=R1")
       << QStringLiteral("fs [supporting column]=0; ff=Flange") << QStringLiteral("fu1 [beam]=457x191x67 UB")
       << QStringLiteral("fug [beam grade]=S275") << QStringLiteral("fu2 [support]=203x203x46 UC")
       << QStringLiteral("fuh [support grade]=S275") << QStringLiteral("ful[load]=100")
       << QStringLiteral("fk [plate/cleat thickness]=10") << QStringLiteral("fl [plate/cleat length]=300")
       << QStringLiteral("fm [width]=90") << QStringLiteral("fn [bolts]=4") << QStringLiteral("fd [diam]=20")
       << QStringLiteral("fdg [bolt grade]=8.8") << QStringLiteral("fp [pitch]=70")
       << QStringLiteral("fo [offset]=50") << QStringLiteral("f* [notch length]=0")
       << QStringLiteral("f+ [notch depth top]=0") << QStringLiteral("f- [notch depth bottom]=0")
       << QStringLiteral("ft [top of beam - top of connection]=50") << QStringLiteral("fe [end clearance]=10")
       << QStringLiteral("fw [weld size]=8") << QStringLiteral("f(") << QStringLiteral("fv [recalculate]");
}

// The sample's heading (up to its item index) and `groups` groups of generated items.
bool WriteProject(const QString& fn, int groups = kGroups)
{
    QFile sample(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    if (!sample.open(QIODevice::ReadOnly))
        return false;
    const QString text = DecodeCp1252(sample.readAll());
    QStringList ts = text.left(text.indexOf(QStringLiteral("{ ITEMS }"))).split(QStringLiteral("\r\n"));
    ts.removeLast();
    const int count = groups * 10;
    ts << QStringLiteral("{ITEM DATA [%1 items] }").arg(count) << QString();
    int beams = 0;
    for (int g = 0; g < groups; ++g) {
        const int first = g * 10 + 1;
        for (int k = 0; k < 5; ++k) {
            const bool designed = beams % 2 == 1;
            const bool unrestrained = designed && (beams / 2) % 3 == 0;
            ts << QString() << QStringLiteral("{%1}").arg(QString(50, QLatin1Char('='))) << QString();
            beamBlock(ts, first + k, designed, unrestrained);
            ++beams;
        }
        for (int k = 0; k < 3; ++k) {
            ts << QString() << QStringLiteral("{%1}").arg(QString(50, QLatin1Char('='))) << QString();
            columnBlock(ts, first + 5 + k, first + k, first + k + 1, (g * 3 + k) % 2 == 1);
        }
        for (int k = 0; k < 2; ++k) {
            ts << QString() << QStringLiteral("{%1}").arg(QString(50, QLatin1Char('='))) << QString();
            connectionBlock(ts, first + 8 + k, first + 3 + k);
        }
    }
    ts << QString() << QStringLiteral("{%1}").arg(QString(50, QLatin1Char('='))) << QString()
       << QStringLiteral("- END OF FILE - [%1 lines written]").arg(ts.size() + 4);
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
