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

// Every input the column's block holds, changed, makes the states that tell whether the refresh
// after the read would repeat its selection differ (in debug builds the comparison also checks
// that states found the same write the same lines). A checked column with loads on the faces,
// a length above, a base plate and notes; each row changes one key's value.
TEST_F(ColumnReadRecalc, EveryInputTheFileHoldsMakesTheStatesDiffer)
{
    using Change = std::function<void(TVTStanchion&)>;
    const auto load = [](TVTStanchion& c) -> TBaseColLoad& { return *c.Loads->At(1); };
    const struct {
        const char* input;
        Change change;
    } rows[] = {
        {"item number (Item)", [](TVTStanchion& c) { c.SetId(7); }},
        {"unique ID (a#)", [](TVTStanchion& c) { c.SetUniqueId(c.UniqueId() + 1); }},
        {"location (aj)", [](TVTStanchion& c) { c.Loads->Location = QStringLiteral("Grid Z9"); }},
        {"section types (au)", [](TVTStanchion& c) { c.Data->SetUseWhat(QStringLiteral("B")); }},
        {"grade (ag)", [](TVTStanchion& c) { c.Data->SetStlGrade(TStlGrade::S355); }},
        {"load name (aln)", [&](TVTStanchion& c) { load(c).SetLdName(QStringLiteral("Beam 9")); }},
        {"load value (ald)", [&](TVTStanchion& c) { load(c).SetLoadXP(QStringLiteral("45")); }},
        {"load duration (ald/all)", [&](TVTStanchion& c) { load(c).SetDur(duLive); }},
        {"load offset (alo)", [&](TVTStanchion& c) { load(c).SetOffsetXP(QStringLiteral("150")); }},
        {"load position (alp)", [&](TVTStanchion& c) { load(c).SetActsAt(QLatin1Char('3')); }},
        {"load value as read (ald)", [&](TVTStanchion& c) { load(c).LoadAsRead = QStringLiteral("40,0"); }},
        {"load offset as read (alo)",
         [&](TVTStanchion& c) { load(c).OffsetAsRead = QStringLiteral("100,0"); }},
        {"load position as read (alp)",
         [&](TVTStanchion& c) {
             load(c).PosRefused = true;
             load(c).PosAsRead = QStringLiteral("7");
         }},
        {"length (alb)", [](TVTStanchion& c) { c.Loads->SetLengthm(4.2f); }},
        {"effective length x (aex)",
         [](TVTStanchion& c) { c.Loads->SetEffLenXPMajor(QStringLiteral("1.0L")); }},
        {"effective length y (aey)",
         [](TVTStanchion& c) { c.Loads->SetEffLenXPMinor(QStringLiteral("0.7L")); }},
        {"length above (ala)", [](TVTStanchion& c) { c.Loads->LenAbove = 2.5f; }},
        {"no length above (ala)", [](TVTStanchion& c) { c.Loads->ExtendsAbove = false; }},
        {"additional moment description (amj)",
         [](TVTStanchion& c) { c.Loads->AddMomDesc = QStringLiteral("Wind"); }},
        {"show details (aq)", [](TVTStanchion& c) { c.Data->ShowDetails = !c.Data->ShowDetails; }},
        {"order (ao)", [](TVTStanchion& c) { c.Data->SetStlSort(TStlOrder::soDepth); }},
        {"section checked (an)",
         [](TVTStanchion& c) { c.Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("254x254x73 UC"))); }},
        {"print options (ap)", [](TVTStanchion& c) { c.PrtPrjOps = 0; }},
        {"base (ab)", [](TVTStanchion& c) { c.Data->SetBase(!c.Data->GetBase()); }},
        {"concrete (af)", [](TVTStanchion& c) { c.Data->Basefcu = C3037; }},
        {"plate thickness (at)", [](TVTStanchion& c) { c.Data->SetBaseT(c.Data->GetBaseT() + 5); }},
        {"plate width (ax)", [](TVTStanchion& c) { c.Data->SetBaseB(c.Data->GetBaseB() + 50); }},
        {"plate depth (ay)", [](TVTStanchion& c) { c.Data->SetBaseD(c.Data->GetBaseD() + 50); }},
        {"notes (a/)", [](TVTStanchion& c) { c.Data->Notes << QStringLiteral("Cased later"); }},
        {"flag % (a?)", [](TVTStanchion& c) { c.Data->FlagIf = 95; }},
        {"value refused in the file (a?)",
         [](TVTStanchion& c) {
             c.RefuseFileValue(QStringLiteral("a?"), QStringLiteral("flag %"), QStringLiteral("x"),
                               QStringLiteral("is not a number"), false);
         }},
        {"Advance section passed over (its note)",
         [](TVTStanchion& c) { c.LastAdvName = QStringLiteral("203x203x52 UC"); }},
    };
    // What the state is written from: the block's lines and the Advance note.
    const auto lines = [](TVTStanchion& c) {
        QStringList ts;
        c.AddSaveLines(ts);
        return ts << c.LastAdvName;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        items.ZapItems();
        TVTStanchion* c = designedColumn(QStringLiteral("Grid A1"), TStlOrder::soCheck);
        ASSERT_NE(c, nullptr);
        c->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
        addLoad(*c, "From above", 'A', duDead, "150");
        addLoad(*c, "Beam", '1', duDead, "30", "100");
        addLoad(*c, "Beam", '2', duLive, "20", "120");
        c->Loads->ExtendsAbove = true;
        c->Loads->LenAbove = 3.0f;
        c->Data->SetBase(true);
        c->Data->Notes << QStringLiteral("Splice above floor");
        items.RefreshAll();

        TBaseStanchion::SelectionInputs before;
        ASSERT_TRUE(c->SelectionInputState(before));
        TBaseStanchion::SelectionInputs again;
        ASSERT_TRUE(c->SelectionInputState(again));
        EXPECT_TRUE(TBaseStanchion::SameSelectionInputs(before, again)) << "nothing changed yet";
        const QStringList linesBefore = lines(*c);
        row.change(*c);
        EXPECT_NE(lines(*c), linesBefore) << "the row must change what the state is written from";
        TBaseStanchion::SelectionInputs after;
        ASSERT_TRUE(c->SelectionInputState(after));
        EXPECT_FALSE(TBaseStanchion::SameSelectionInputs(before, after));
    }

    // Additional moments given as expressions ("amx"/"amy" hold their values, evaluated): no state
    // without a recalculation, so the refresh after the read is never left out.
    items.ZapItems();
    TVTStanchion* c = designedColumn(QStringLiteral("Grid A1"), TStlOrder::soWeight);
    ASSERT_NE(c, nullptr);
    addLoad(*c, "From above", 'A', duDead, "150");
    for (const bool major : {true, false}) {
        c->Loads->SetAddMxxXP(major ? QStringLiteral("5") : QString());
        c->Loads->SetAddMyyXP(major ? QString() : QStringLiteral("2"));
        TBaseStanchion::SelectionInputs in;
        EXPECT_FALSE(c->SelectionInputState(in));
    }
}

} // namespace
} // namespace vt::test
