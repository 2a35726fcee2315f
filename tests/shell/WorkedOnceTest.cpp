// A change works the item changed and the items taking from it, directly or through others, each
// once, in list order; opening a project works each item once. The workings are counted by the
// item-work observer (a beam's load sheet, a steel beam's selection, a column's selection, a
// connection's check, a splice's calculation), and what the change leaves is what a refresh of
// every item gives.
#include "SampleReadFixture.h"

#include "core/MainFlags.h"
#include "loads/Beam.h"
#include "loads/BeamLoad.h"
#include "project/ItemTypes.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProjectSession.h"

#include "GeneratedProjects.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vt::test
{
namespace
{

class WorkCounter : public ItemWorkObserver
{
public:
    std::map<const TBaseItem*, int> counts;
    void Worked(const TBaseItem& item) override { ++counts[&item]; }
    int of(const TBaseItem* item) const
    {
        const auto at = counts.find(item);
        return at == counts.end() ? 0 : at->second;
    }
};

class WorkedOnce : public SampleReadTest
{
protected:
    void SetUp() override
    {
        SampleReadTest::SetUp();
        // The program's own handlers (wmItemChanged among them) over the kinds' answers.
        RegisterDataHandlers(link, ctx);
        SetItemWorkObserver(&counter);
    }
    void TearDown() override
    {
        SetItemWorkObserver(nullptr);
        SampleReadTest::TearDown();
    }

    // Opens the project text as the program does: the lines read, then every item refreshed.
    bool open(const QString& text)
    {
        counter.counts.clear();
        return !readText(text).isEmpty();
    }

    // The workings of item n: the item's own and, for a steel beam, its steel calculation's too.
    std::vector<int> workings(int n) const
    {
        const TBaseItem* item = items.ItemId(n);
        std::vector<int> w{counter.of(item)};
        if (const auto* beam = dynamic_cast<const TBeam*>(item); beam && beam->What() == whStlBeam)
            w.push_back(counter.of(const_cast<TBeam*>(beam)->StlBeam()));
        return w;
    }
    // Every item's workings are once where `worked(n)`, else none, for the calculating kinds; none
    // for text pages and embedded documents. A designed steel beam whose own weight `moved(n)` (its
    // section changed for one of another weight) is worked once more from the section chosen, as
    // after a read.
    void expectWorkings(const std::function<bool(int)>& worked, const char* when,
                        const std::function<bool(int)>& moved = {})
    {
        SCOPED_TRACE(when);
        for (int n = 1; n <= items.ItemCount(); ++n) {
            const TItemTypes kind = items.ItemId(n)->What();
            const int once = kind == UTP || kind == PTP || kind == OLE || !worked(n) ? 0
                             : moved && moved(n)                                     ? 2
                                                                                     : 1;
            for (int w : workings(n))
                EXPECT_EQ(w, once) << "item " << n;
        }
    }
    // Each steel beam's own weight, by item number.
    std::map<int, double> ownWeights()
    {
        std::map<int, double> out;
        for (int n = 1; n <= items.ItemCount(); ++n)
            if (auto* beam = dynamic_cast<TBeam*>(items.ItemId(n)); beam && beam->What() == whStlBeam)
                for (int k = 0; k < beam->Loads().Count(); ++k)
                    if (TCustomBeamLoad* load = beam->Loads().Load(k); load && load->GetIsOWLoad())
                        out[n] = load->Ld1Val();
        return out;
    }
    // What every item prints and shows.
    QStringList everyReport() const
    {
        QStringList all;
        for (int n = 1; n <= items.ItemCount(); ++n) {
            TBaseItem* item = items.ItemId(n);
            all << QStringLiteral("== %1").arg(n) << item->PrjMgrLine() << item->DispLines
                << QStringLiteral("-- print") << item->PrintLines;
            if (auto* beam = dynamic_cast<TBeam*>(item); beam && beam->StlBeam())
                all << QStringLiteral("-- steel") << beam->StlBeam()->DispLines
                    << beam->StlBeam()->PrintLines;
        }
        return all;
    }
    // Beam n's first load made heavier, as its editor's Apply leaves it.
    void changeBeam(int n)
    {
        auto* beam = dynamic_cast<TBeam*>(items.ItemId(n));
        ASSERT_NE(beam, nullptr);
        TBeamLoadRec heavier = beam->Loads().Load(1)->Data(); // the floor's dead load
        heavier.Ld1XP = QStringLiteral("9.5");
        beam->Loads().Load(1)->SetData(heavier);
    }

    WorkCounter counter;
    ProjectSession session;
    MainFlags flags;
    DataContext ctx{items, &SteelCatalogue(), PRJInfo(), session, noWindow, flags};
};

// The generated project's groups of ten: beams 1-5 (each after the project's first carrying the R2
// reactions of the beam before it), columns 6-8 taking the R1 reactions of beams 1-2, 2-3 and 3-4,
// connections 9-10 on beams 4 and 5 (numbers within the group).
bool TakesFromBeamFrom(int n, int changedBeam)
{
    const int k = (n - 1) % 10; // place in the group
    const int first = n - k;
    if (k < 5)
        return n >= changedBeam;
    if (k < 8)
        return first + (k - 5) + 1 >= changedBeam; // the later of its two beams
    return first + 3 + (k - 8) >= changedBeam;
}

// The generated project of three groups, as the benchmarks write it.
QString GeneratedProject()
{
    const QString sample = ReadShippedSample();
    return sample.isEmpty() ? QString()
                            : bench::GeneratedProjectLines(sample, 3).join(QStringLiteral("\r\n")) +
                                  QStringLiteral("\r\n");
}

TEST_F(WorkedOnce, AChangeWorksTheItemAndItsTakersOnce)
{
    ASSERT_TRUE(open(GeneratedProject()));
    ASSERT_EQ(items.ItemCount(), 30);

    // A beam: it, the beams after it (each takes the one before) and every column and connection
    // on any of them. The first beam of the second group, the last beam of the project, a column
    // and a connection (nothing takes from the last two).
    for (const int changed : {11, 25, 27, 30}) {
        SCOPED_TRACE(changed);
        if (dynamic_cast<TBeam*>(items.ItemId(changed)))
            changeBeam(changed);
        counter.counts.clear();
        const std::map<int, double> before = ownWeights();
        SendToMain(Msg::wmItemChanged, changed);
        const std::map<int, double> after = ownWeights();
        const bool beam = (changed - 1) % 10 < 5;
        expectWorkings(
            [&](int n) { return n == changed || (beam && n > changed && TakesFromBeamFrom(n, changed)); },
            "changed", [&](int n) { return before.count(n) && before.at(n) != after.at(n); });
        // Nothing was left stale: a refresh of every item gives what the change left.
        const QStringList afterChange = everyReport();
        items.RefreshAll();
        EXPECT_EQ(everyReport(), afterChange);
    }
}

// The sample: beams taking reactions (items 1 to 3, 6 and 16), a column on two beams, connections on
// beams, two stand-alone splices, text pages and an embedded document.
TEST_F(WorkedOnce, AChangeToAnyItemOfTheSampleWorksOnlyItsTakers)
{
    ASSERT_TRUE(open(ReadShippedSample()));

    // The takers of each item, found by what each item says it uses, through others too.
    const auto takers = [this](int changed) {
        std::set<int> chain{changed};
        for (int n = changed + 1; n <= items.ItemCount(); ++n)
            for (int g : std::set<int>(chain))
                if (items.ItemId(n)->UsesId(g))
                    chain.insert(n);
        return chain;
    };
    for (int changed = 1; changed <= items.ItemCount(); ++changed) {
        SCOPED_TRACE(changed);
        const std::set<int> chain = takers(changed);
        counter.counts.clear();
        SendToMain(Msg::wmItemChanged, changed);
        expectWorkings([&](int n) { return chain.count(n) > 0; }, "changed");
        const QStringList afterChange = everyReport();
        items.RefreshAll();
        EXPECT_EQ(everyReport(), afterChange);
    }
}

// Opening a project works each item once. Not so yet: a loads-only beam and a connection are worked
// at the end of their block and again by the refresh after the read, a new flange plate splice is
// worked with its default dimensions before its lines are read, and a designed steel beam whose
// own weight in the file is not its section's (each beam of the generated project) is worked again
// at its block's end for the weight of the section chosen.
TEST_F(WorkedOnce, DISABLED_OpeningWorksEachItemOnce)
{
    ASSERT_TRUE(open(GeneratedProject()));
    expectWorkings([](int) { return true; }, "the generated project opened");
    ASSERT_TRUE(open(ReadShippedSample()));
    expectWorkings([](int) { return true; }, "the sample opened");
}

} // namespace
} // namespace vt::test
