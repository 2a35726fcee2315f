// Beams imported from another project: they are numbered after the existing items, a load brought
// forward from another imported beam follows it to its new number, and a load brought forward
// from a beam that is not imported never takes an unrelated beam's reaction in this project.
//
// Hand calculations (unfactored reactions of simply supported spans):
//  - The sample's beam 1: 6 m, dead 10 kN/m, live 5 kN/m: R2 = wL/2 = 30 dead, 15 live. Its beam 3
//    (5 m) takes them at 2 m: R1 = P x 3/5 = 18 dead, 9 live; R2 = P x 2/5 = 12 dead, 6 live.
//  - The existing beam of these tests: 8 m, dead 20 kN/m: R1 = R2 = 80 dead. A beam 3 pointing at
//    it by mistake would carry R1 = 80 x 3/5 = 48 dead.
//  - The two-beam file: beam 1 4 m, dead 10 kN/m: R2 = 20 dead; beam 2 6 m takes it at 3 m:
//    R1 = R2 = 10 dead.
//  - An older beam: 5 m, dead 8 kN/m: R1 = 20 dead (span 0 if its old span line were not
//    converted).

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "platform/Cp1252.h"
#include "project/ImportItems.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QTemporaryDir>

#include "BeamTestSupport.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::Rec;

class ImportBeams : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        clock.setNow(QDateTime(QDate(2021, 3, 12), QTime(15, 30, 12)));
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        SetTextSettingReader([](int id) { return id == 4274 ? QStringLiteral("Job") : QString(); });
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        link.setHandler(Msg::wmProjectChanged, [this](MsgParam, MsgParam) -> MsgResult {
            ++projectChanged;
            return 0;
        });
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        SetTextSettingReader({});
        MainLink::setCurrent(nullptr);
    }

    TBeam* addBeam(double span, const QString& location)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(span);
        b->SetLocation(location);
        return b;
    }
    TBeam* beam(int index) const { return dynamic_cast<TBeam*>(items.GetItem(index)); }

    // The existing project: one heavy beam (8 m, dead 20 kN/m), or as many as asked.
    void existingBeams(int n)
    {
        for (int i = 0; i < n; ++i)
            addBeam(8, QStringLiteral("Existing %1").arg(i + 1))
                ->Loads()
                .AddLoad(Rec('U', duDead, QStringLiteral("Heavy"), QStringLiteral("20")));
        items.RefreshAll();
    }

    // Two beams saved by the program: beam 2 takes beam 1's R2 (dead) at 3 m.
    QString twoBeamFile()
    {
        TBeam* a = addBeam(4, QStringLiteral("Supporting"));
        a->Loads().AddLoad(Rec('U', duDead, QStringLiteral("Floor"), QStringLiteral("10")));
        TBeam* b = addBeam(6, QStringLiteral("Carrying"));
        b->Loads().AddLoad(
            Rec('P', duDead, QStringLiteral("Beam 1 R2"), QStringLiteral("#1R2D"), QStringLiteral("3")));
        items.RefreshAll();
        EXPECT_NEAR(b->R1UnfAllDeadLoads(), 10.0, 1e-4);
        const QString path = dir.filePath(QStringLiteral("two-beams.vt7"));
        EXPECT_TRUE(items.SaveFile(path));
        items.ZapItems();
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        return path;
    }

    QString sampleCopy()
    {
        const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), copy));
        return copy;
    }

    int warnings(const QString& titlePart) const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += s.title.contains(titlePart) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
    int projectChanged = 0;
};

// The sample's beams 1 and 3 ticked: they become items 3 and 4, and item 4 takes item 3's
// reaction, as beam 3 took beam 1's in its own project.
TEST_F(ImportBeams, TwoSampleBeamsAddedWithTheirReference)
{
    existingBeams(2);
    const QString path = sampleCopy();
    ASSERT_TRUE(CheckImportHeader(path).accepted);
    const ImportFileData d = LoadImportFile(path);
    // three loads-only beams, three steel beams, a column, three connections, two pages, two
    // splices and a spliced steel beam
    ASSERT_EQ(d.groups.size(), 15u);
    EXPECT_EQ(d.groups[0].caption, QStringLiteral(" 1: Loads only beam: Grid A  first floor"));
    EXPECT_EQ(d.groups[6].caption, QStringLiteral(" 7: A column: Grid A1"));
    EXPECT_TRUE(d.info.contains(QStringLiteral("Job: Warehouse extension")));

    const ImportResult r = AddImportItems(items, d, {0, 2});
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.lostRefs.isEmpty());
    ASSERT_EQ(items.ItemCount(), 4);
    EXPECT_EQ(beam(2)->Id(), 3);
    EXPECT_EQ(beam(2)->GetLocation(), QStringLiteral("Grid A; first floor"));
    EXPECT_EQ(beam(3)->Id(), 4);
    EXPECT_EQ(beam(3)->GetLocation(), QStringLiteral("Trimmer"));
    EXPECT_EQ(beam(3)->Loads().Load(0)->Ld1XP(), QStringLiteral("#3R2D"));
    EXPECT_EQ(beam(3)->Loads().Load(1)->Ld1XP(), QStringLiteral("#3R2L"));
    items.RefreshAll();
    EXPECT_NEAR(beam(3)->R1UnfAllDeadLoads(), 18.0, 1e-4);
    EXPECT_NEAR(beam(3)->R1UnfAllLiveLoads(), 9.0, 1e-4);
    EXPECT_NEAR(beam(3)->R2UnfAllDeadLoads(), 12.0, 1e-4);
    // The existing beams are as they were.
    EXPECT_NEAR(beam(0)->R1UnfAllDeadLoads(), 80.0, 1e-4);
    EXPECT_EQ(beam(1)->Id(), 2);
    EXPECT_GE(projectChanged, 1);
    EXPECT_EQ(warnings(QStringLiteral("brought-forward")), 0);
}

// Only the sample's beam 3 ticked: its loads named beam 1 of the sample, which is not added. They
// must not take item 1 of this project (48 kN dead at R1); they are marked "?" and taken as 0,
// with one warning naming them.
TEST_F(ImportBeams, ReferenceToABeamNotAddedIsMarkedMissing)
{
    existingBeams(2);
    const ImportFileData d = LoadImportFile(sampleCopy());
    const ImportResult r = AddImportItems(items, d, {2});
    EXPECT_EQ(r.added, 1);
    ASSERT_EQ(items.ItemCount(), 3);
    EXPECT_EQ(beam(2)->Loads().Load(0)->Ld1XP(), QStringLiteral("?#?R2D"));
    EXPECT_EQ(beam(2)->Loads().Load(1)->Ld1XP(), QStringLiteral("?#?R2L"));
    items.RefreshAll();
    EXPECT_NEAR(beam(2)->R1UnfAllDeadLoads(), 0.0, 1e-9);
    EXPECT_NEAR(beam(2)->R1UnfAllLiveLoads(), 0.0, 1e-9);
    EXPECT_FALSE(beam(2)->UsesId(1));
    ASSERT_EQ(r.lostRefs.size(), 1);
    EXPECT_EQ(r.lostRefs[0],
              QStringLiteral("Item 3 (item 3 of Sample.vt7) takes loads from item(s) 1 of that project"));
    ASSERT_EQ(warnings(QStringLiteral("brought-forward")), 1);
    for (const auto& s : prompts.shown)
        if (s.title.contains(QStringLiteral("brought-forward"))) {
            EXPECT_TRUE(s.text.contains(r.lostRefs[0]));
        }
    // The marked loads survive a save and read as they are.
    QStringList ts;
    items.AddSaveLines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("ld1w1 [load]=?#?R2D")));
}

// Both beams of a two-beam file added to a project of one item: beam 1 -> 2, beam 2 -> 3. Moving
// the references one number at a time would have sent "#1R" through 2 to 3, beam 2's own number.
TEST_F(ImportBeams, BothBeamsOfATwoBeamFileKeepTheirLink)
{
    const QString path = twoBeamFile();
    existingBeams(1);
    const ImportFileData d = LoadImportFile(path);
    ASSERT_EQ(d.groups.size(), 2u);
    const ImportResult r = AddImportItems(items, d, {0, 1});
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.lostRefs.isEmpty());
    ASSERT_EQ(items.ItemCount(), 3);
    EXPECT_EQ(beam(2)->Loads().Load(0)->Ld1XP(), QStringLiteral("#2R2D"));
    EXPECT_TRUE(beam(2)->UsesId(2));
    items.RefreshAll();
    EXPECT_NEAR(beam(2)->R1UnfAllDeadLoads(), 10.0, 1e-4);
    EXPECT_NEAR(beam(2)->R2UnfAllDeadLoads(), 10.0, 1e-4);
    // Cutting the supporting beam is now refused, as for any brought-forward load.
    items.CutItem(1);
    EXPECT_EQ(items.ItemCount(), 3);
}

// Beam 2 of the two-beam file alone: its load named beam 1, which is not added.
TEST_F(ImportBeams, CarryingBeamAloneLosesItsLoadLoudly)
{
    const QString path = twoBeamFile();
    existingBeams(1);
    const ImportResult r = AddImportItems(items, LoadImportFile(path), {1});
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_EQ(beam(1)->Loads().Load(0)->Ld1XP(), QStringLiteral("?#?R2D"));
    items.RefreshAll();
    EXPECT_NEAR(beam(1)->R1UnfAllDeadLoads(), 0.0, 1e-9);
    EXPECT_EQ(r.lostRefs,
              QStringList{QStringLiteral(
                  "Item 2 (item 2 of two-beams.vt7) takes loads from item(s) 1 of that project")});
    EXPECT_EQ(warnings(QStringLiteral("brought-forward")), 1);
}

// A beam of an older file: its span and location lines are in their old form ("SP", "BJ") and its
// keys in capitals. They are converted as reading converts them, so the span is kept.
TEST_F(ImportBeams, OlderBeamKeepsItsSpan)
{
    const QStringList lines = {QChar(0xFC) +
                                   QStringLiteral(" Vantrose 5 project file created 3 Feb 2009 by JS"),
                               QStringLiteral("ITEM 1=L Old beam"),
                               QStringLiteral("LZ"),
                               QStringLiteral("BJ [location]=Old beam"),
                               QStringLiteral("SP [span]=5.000"),
                               QStringLiteral("LD1UD [new load]"),
                               QStringLiteral("ld1de [load desc]=Dead"),
                               QStringLiteral("ld1w1 [load]=8"),
                               QStringLiteral("LV [recalculate]"),
                               QStringLiteral("- END OF FILE -")};
    const QString path = dir.filePath(QStringLiteral("old.vt7"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes);
    }
    ASSERT_TRUE(CheckImportHeader(path).accepted);
    existingBeams(1);
    AddImportItems(items, LoadImportFile(path), {0});
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 5.0);
    EXPECT_EQ(beam(1)->GetLocation(), QStringLiteral("Old beam"));
    items.RefreshAll();
    EXPECT_NEAR(beam(1)->R1UnfAllDeadLoads(), 20.0, 1e-4);
}

} // namespace
} // namespace vt
