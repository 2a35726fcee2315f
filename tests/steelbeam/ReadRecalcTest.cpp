// The recalculation that ends a steel beam's block in a project file: the beam reads back with
// the same section, reports and saved lines as the full sequence (loads, section selection, then
// a refresh from scratch) gives, also when the saved section is not the one the loads now choose.

#include "SteelBeamTestSupport.h"

#include "loads/BeamLoadList.h"
#include "project/ProjectReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace vt
{
namespace
{

using test::SteelRec;

class ReadRecalc : public test::SteelBeamFileProject
{
protected:
    TBeam* designedBeam(double span, TRestraintConditions rest)
    {
        TBeam* b = addBeam(span, QStringLiteral("305x165x40 UB"), TStlGrade::S275, 1, true);
        steel(b)->Data->SSort = TStlOrder::soWeight;
        steel(b)->Data->RestCond = rest;
        return b;
    }

    // Everything a beam shows, prints and saves.
    QStringList state() const { return test::BeamsShownPrintedSaved(items); }
};

// Item 1 designed and fully restrained; item 2 designed, unrestrained, taking item 1's R2, with
// notes; item 3 checked, taking item 2's R2.
TEST_F(ReadRecalc, SameResultsAsTheFullSequenceAfterTheRead)
{
    TBeam* b1 = designedBeam(6, srcFull);
    b1->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("8")));
    b1->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("6")));
    TBeam* b2 = designedBeam(4.5, srcNone);
    b2->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("#1R2D"), QStringLiteral("2")));
    b2->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("#1R2L"), QStringLiteral("2")));
    b2->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("3")));
    // Plain notes (no script): merged the same way every time.
    b2->Loads().Notes() << QStringLiteral("Floor loads as agreed") << QString()
                        << QStringLiteral("See drawing 12.");
    TBeam* b3 = addBeam(3, QStringLiteral("457x191x67 UB"), TStlGrade::S275, 1, true);
    b3->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("#2R2"), QStringLiteral("1.5")));
    items.RefreshAll();
    const int heavy = SectionIndexOf(QStringLiteral("457x191x67 UB"));
    ASSERT_GE(heavy, 0);
    const std::array<int, 2> chosen{steel(b1)->Data->StlSecIdx(), steel(b2)->Data->StlSecIdx()};
    for (int c : chosen)
        ASSERT_NE(c, heavy) << "the loads must choose a lighter section";
    const QString path = dir.filePath(QStringLiteral("p.vt7"));
    ASSERT_TRUE(items.SaveFile(path));

    // The same file without its recalculation lines, then the full sequence for each beam in
    // list order (a beam takes reactions only from earlier items).
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    ASSERT_EQ(text.count("lv [recalculate]"), 3);
    text.replace("lv [recalculate]", "{}");
    const QString plainPath = dir.filePath(QStringLiteral("nolv.vt7"));
    QFile g(plainPath);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(text);
    g.close();

    // Before the refresh that follows the read: nothing, or item 1's imposed load raised (item 2
    // takes its R2, item 3 item 2's R2; neither is marked).
    for (const bool raise : {false, true}) {
        SCOPED_TRACE(raise ? "item 1 changed before the refresh" : "refresh right after the read");
        const auto change = [&] {
            if (!raise)
                return;
            auto* first = dynamic_cast<TBeam*>(items.GetItem(0));
            first->Loads().Load(1)->SetLd1XP(QStringLiteral("16"));
            first->SetEdited(true);
        };
        const auto refreshAll = [&] {
            for (int i = 0; i < items.ItemCount(); ++i)
                items.GetItem(i)->Refresh(0);
        };

        ASSERT_TRUE(readInto(plainPath));
        ASSERT_EQ(items.ItemCount(), 3);
        for (int i = 0; i < items.ItemCount(); ++i) {
            auto* b = dynamic_cast<TBeam*>(items.GetItem(i));
            ASSERT_NE(b, nullptr);
            b->RedoAll();
            b->SteelSide()->AutoSelect();
            b->Refresh(0);
        }
        const QStringList expected = state();
        change();
        refreshAll();
        const QStringList expectedAfterRefresh = state();

        ASSERT_TRUE(readInto(path));
        EXPECT_EQ(state(), expected);
        EXPECT_EQ(steel(dynamic_cast<TBeam*>(items.GetItem(0)))->Data->StlSecIdx(), chosen[0]);
        change();
        refreshAll();
        EXPECT_EQ(state(), expectedAfterRefresh);
        if (raise) {
            EXPECT_NE(expectedAfterRefresh, expected) << "the change must reach the later beams";
        }
    }
}

// A beam set to check its section, saved before its first calculation, names that section in the
// file and reads back whole: the reader refuses a checked beam without it. A beam set to be
// designed names none, calculated or not.
TEST_F(ReadRecalc, CheckedBeamSavedBeforeItsFirstCalculationReadsWhole)
{
    TBeam* checked = addBeam(6, QStringLiteral("457x191x67 UB"));
    checked->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("8")));
    checked->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("5")));
    TBeam* designed = designedBeam(5, srcFull);
    designed->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("#1R2D"), QStringLiteral("2")));
    designed->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("#1R2L"), QStringLiteral("2")));
    const QString path = dir.filePath(QStringLiteral("uncalculated.vt7"));
    ASSERT_TRUE(items.SaveFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("bn [use section]="), 1);
    EXPECT_TRUE(text.contains("bn [use section]=457x191x67 UB\r\n"));

    ASSERT_TRUE(readInto(path));
    ASSERT_EQ(items.ItemCount(), 2);
    items.RefreshAll();
    for (int i = 0; i < items.ItemCount(); ++i) {
        auto* b = dynamic_cast<TBeam*>(items.GetItem(i));
        ASSERT_NE(b, nullptr);
        TStlBeam* s = steel(b);
        SCOPED_TRACE(b->Id());
        EXPECT_FALSE(b->HasUnreadInput()) << qPrintable(b->UnreadInputText());
        EXPECT_FALSE(s->HasUnreadInput()) << qPrintable(s->UnreadInputText());
        EXPECT_GT(s->fQAShearCap, 0.0f);
        EXPECT_GT(b->R1FactMax(), 0.0f);
    }
    EXPECT_EQ(steel(dynamic_cast<TBeam*>(items.GetItem(0)))->Data->StlSecIdx(),
              SectionIndexOf(QStringLiteral("457x191x67 UB")));
}

} // namespace
} // namespace vt
