// The recalculation that ends a column's block in a project file ("ac") and the refresh that
// follows the read: the refresh is left out only when it would repeat the read's selection, and
// the columns read back with the same sections, reports and saved lines as the full sequence (a
// selection at the block's end, then a refresh of every item in list order) gives.

#include "ColumnProjectSupport.h"

#include "project/SteelCatalogue.h"

#include <cstring>
#include <functional>

namespace vt::test
{
namespace
{

// A column that counts its selections.
class CountingColumn : public TVTStanchion
{
public:
    using TVTStanchion::TVTStanchion;
    void AutoSelect() override
    {
        ++selections;
        TVTStanchion::AutoSelect();
    }
    int selections = 0;
};

class ColumnReadRecalc : public ColumnProject
{
protected:
    void SetUp() override
    {
        ColumnProject::SetUp();
        registry.Register(whStlCol,
                          [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<CountingColumn>(kind, id, winNo, wco);
                          });
    }

    TVTStanchion* designedColumn(const QString& location, TStlOrder order)
    {
        TVTStanchion* c = addColumn(location, 3.6f, "0.85L");
        if (!c)
            return nullptr;
        c->Data->SetUseWhat(QStringLiteral("C"));
        c->Data->SetStlGrade(TStlGrade::S275);
        c->Data->SetStlSort(order);
        return c;
    }

    // Everything a column shows, prints and saves, what the beams give, and what a new column
    // starts from.
    QStringList state() const
    {
        QStringList out;
        for (int i = 0; i < items.ItemCount(); ++i) {
            TBaseItem* it = items.GetItem(i);
            out << QStringLiteral("== item %1").arg(it->Id());
            if (auto* c = dynamic_cast<TVTStanchion*>(it)) {
                out << QStringLiteral("section %1").arg(c->Data->GetStlSecIdx());
                out += c->DispLines;
                out += c->PrintLines;
                std::uint32_t bits = 0;
                std::memcpy(&bits, &c->SumStress, sizeof bits);
                out << QString::number(bits) << QString::number(c->FailModes.bits())
                    << QString::number(c->FlagModes.bits());
            } else if (auto* b = dynamic_cast<TBeam*>(it)) {
                out << QString::number(b->Loads().ReactR1(eqNoFactor), 'g', 17)
                    << QString::number(b->Loads().ReactR1(eqFactored), 'g', 17);
            }
            QStringList saved;
            it->AddSaveLines(saved);
            out += saved;
        }
        // What a new column starts from: the last column calculated.
        const TColumnData& d = DefaultColumnData();
        out << QStringLiteral("default %1 %2 %3 %4")
                   .arg(d.GetStlSecIdx())
                   .arg(static_cast<int>(d.GetStlSort()))
                   .arg(d.GetUseWhat())
                   .arg(static_cast<int>(d.GetStlGrade()));
        return out;
    }

    int selections() const
    {
        int n = 0;
        for (int i = 0; i < items.ItemCount(); ++i)
            if (auto* c = dynamic_cast<CountingColumn*>(items.GetItem(i)))
                n += c->selections;
        return n;
    }
};

// Items 1 and 2 beams; item 3 designed by weight taking both beams' R1; item 4 checked as a
// 203x203x46 UC taking beam 2's R1; item 5 designed by depth with an additional moment (its saved
// lines give the evaluated moment: never left out); item 6 designed by weight with a reference to a
// later item (no reaction: its load is marked "?", as a repeat leaves it). The read's loads come in
// the reader's dead and live pairs, which the selection drops when empty.
// Each case of the Advance rule, refreshed right after the read and with beam 1's dead load raised
// before the refresh (beam 1 marked, the columns not).
TEST_F(ColumnReadRecalc, SameResultsAsTheFullSequenceAfterTheRead)
{
    addBeam(6, QStringLiteral("Grid A"), "10", "5");
    addBeam(5, QStringLiteral("Grid B"), "12", "6");
    TVTStanchion* c3 = designedColumn(QStringLiteral("Grid A1"), TStlOrder::soWeight);
    ASSERT_NE(c3, nullptr);
    addLoad(*c3, "From above", 'A', duDead, "150");
    addLoad(*c3, "From above", 'A', duLive, "90");
    addLoad(*c3, "Beam 1 R1", '1', duDead, "#1R1D", "100");
    addLoad(*c3, "Beam 1 R1", '1', duLive, "#1R1L", "100");
    addLoad(*c3, "Beam 2 R1", '2', duDead, "#2R1D", "100");
    TVTStanchion* c4 = designedColumn(QStringLiteral("Grid B1"), TStlOrder::soCheck);
    ASSERT_NE(c4, nullptr);
    c4->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
    ASSERT_GE(c4->Data->GetStlSecIdx(), 0);
    addLoad(*c4, "Beam 2 R1", '1', duDead, "#2R1", "100");
    TVTStanchion* c5 = designedColumn(QStringLiteral("Grid C1"), TStlOrder::soDepth);
    ASSERT_NE(c5, nullptr);
    addLoad(*c5, "From above", 'A', duDead, "300");
    c5->Loads->SetAddMxxXP(QStringLiteral("5"));
    TVTStanchion* c6 = designedColumn(QStringLiteral("Grid D1"), TStlOrder::soWeight);
    ASSERT_NE(c6, nullptr);
    addLoad(*c6, "From above", 'A', duDead, "200");
    addLoad(*c6, "Later item", '1', duDead, "#9R1D", "100");

    for (const TUseAdvSteel adv : {uAdvUse, uAdvFlag, uAdvIgnore}) {
        SCOPED_TRACE(adv == uAdvUse    ? "Advance used"
                     : adv == uAdvFlag ? "Advance flagged"
                                       : "Advance ignored");
        PRJInfo().UseAdvSteel = adv;
        items.RefreshAll();
        const QString path = dir.filePath(QStringLiteral("p.vt7"));
        ASSERT_TRUE(items.SaveFile(path));

        // The same file without the columns' recalculation lines.
        QByteArray text = bytes(path);
        ASSERT_EQ(text.count("ac [recalc now]"), 4);
        text.replace("ac [recalc now]", "{}");
        const QString plainPath = dir.filePath(QStringLiteral("noac.vt7"));
        {
            QFile g(plainPath);
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            g.write(text);
        }

        for (const bool raise : {false, true}) {
            SCOPED_TRACE(raise ? "beam 1 changed before the refresh" : "refresh right after the read");
            const auto change = [&] {
                if (!raise)
                    return;
                auto* first = dynamic_cast<TBeam*>(items.GetItem(0));
                first->Loads().Load(0)->SetLd1XP(first->Loads().Load(0)->Ld1XP() + QStringLiteral("+5"));
                first->SetEdited(true);
            };
            const auto refreshAll = [&] {
                for (int i = 0; i < items.ItemCount(); ++i)
                    items.GetItem(i)->Refresh(0);
            };

            // The full sequence: each column selected where its block ends (a column takes
            // reactions only from earlier items), then every item refreshed.
            ASSERT_TRUE(readInto(plainPath));
            ASSERT_EQ(items.ItemCount(), 6);
            for (int i = 0; i < items.ItemCount(); ++i)
                if (TVTStanchion* c = column(i))
                    c->AutoSelect();
            change();
            refreshAll();
            const QStringList expected = state();
            EXPECT_EQ(selections(), 8);

            ASSERT_TRUE(readInto(path));
            change();
            refreshAll();
            EXPECT_EQ(state(), expected);
            // Left out: the refresh of columns 3, 4 and 6 when nothing they take changed (column
            // 4 takes beam 2 only); column 5 is always selected again. (With Advance sections
            // flagged, a column whose read passed one over is selected again too.)
            if (adv != uAdvFlag) {
                EXPECT_EQ(selections(), raise ? 6 : 5);
            }
        }
    }
}

// Anything changed between the read and its refresh makes the column select again: its own
// inputs (a load's text, marked or not), or a refresh after the read's notices are closed.
TEST_F(ColumnReadRecalc, ChangedInputsAreSelectedAgain)
{
    addBeam(6, QStringLiteral("Grid A"), "10", "5");
    TVTStanchion* c = designedColumn(QStringLiteral("Grid A1"), TStlOrder::soWeight);
    ASSERT_NE(c, nullptr);
    addLoad(*c, "From above", 'A', duDead, "150");
    addLoad(*c, "Beam 1 R1", '1', duDead, "#1R1D", "100");
    items.RefreshAll();
    const QString path = dir.filePath(QStringLiteral("p.vt7"));
    ASSERT_TRUE(items.SaveFile(path));

    const struct {
        const char* what;
        std::function<void(CountingColumn&)> change;
    } rows[] = {
        {"nothing", [](CountingColumn&) {}},
        {"a load's text, not marked",
         [](CountingColumn& col) { col.Loads->At(0)->SetLoadXP(QStringLiteral("900")); }},
        {"marked edited", [](CountingColumn& col) { col.SetEdited(true); }},
        {"the read's notices closed", [](CountingColumn&) { EndReadNotices(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(readInto(path));
        auto* col = dynamic_cast<CountingColumn*>(items.GetItem(1));
        ASSERT_NE(col, nullptr);
        ASSERT_EQ(col->selections, 1);
        row.change(*col);
        col->Refresh(0);
        EXPECT_EQ(col->selections, std::strcmp(row.what, "nothing") == 0 ? 1 : 2);
        // Only the refresh that follows the read is ever left out.
        col->Refresh(0);
        EXPECT_EQ(col->selections, std::strcmp(row.what, "nothing") == 0 ? 2 : 3);
    }
}

} // namespace
} // namespace vt::test
