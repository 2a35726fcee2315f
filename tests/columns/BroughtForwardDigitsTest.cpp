// A reaction brought forward is taken as its beam works it (double precision, not a
// single-precision copy) and the column prints it in its own load table's form.
//
// The giving beam, by hand: a 10.0 m span with a dead UDL of 4.001 kN/m and a live UDL of 2 kN/m,
// R1 = R2: dead 4.001 x 10/2 = 20.005 kN, live 2 x 10/2 = 10.00 kN. 20.005 is a half-way figure at
// two decimals: it prints 20.01, while its single-precision copy (20.0049991607...) prints 20.00.
// A 203x203x46 UC (D = 203.2 mm) takes the dead reaction 100 mm from its face: the lever arm is
// 100 + 203.2/2 = 201.6 mm, the factored load 1.4 x 20.005 = 28.007 kN and its moment 28.007 x
// 0.2016 = 5.646 kNm.

#include "ColumnProjectSupport.h"

#include "core/NumberText.h"
#include "core/PlainText.h"

#include <string>

namespace vt::test
{
namespace
{

class BroughtForwardDigits : public ColumnProject
{
protected:
    void TearDown() override
    {
        SetOtherItemFactoredReaction(nullptr);
        ColumnProject::TearDown();
    }

    // The beam of the header comment, item 1.
    TBeam* givingBeam() { return addBeam(10.0, QStringLiteral("giving"), "4.001", "2"); }

    TVTStanchion* checkedColumn()
    {
        TVTStanchion* c = addColumn(QStringLiteral("taking"), 3.0f, "1.0L");
        if (!c)
            return nullptr;
        c->Data->SetStlSort(TStlOrder::soCheck);
        c->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
        return c;
    }

    // The words of the plain line that holds `marker`, split at blanks (empty when there is none).
    static QStringList wordsOf(const QStringList& lines, const QString& marker)
    {
        for (const QString& l : lines) {
            const QString plain = MarkupToPlainText(l).simplified();
            if (plain.contains(marker))
                return plain.split(QLatin1Char(' '));
        }
        return {};
    }
    // The words after `word` in `words`.
    static QStringList after(const QStringList& words, const QString& word)
    {
        const qsizetype i = words.indexOf(word);
        return i < 0 ? QStringList() : words.mid(i + 1);
    }
};

// The premise: 20.005 kN is a figure whose single-precision copy prints apart from it.
TEST_F(BroughtForwardDigits, TheHandCaseIsHalfWayInSinglePrecision)
{
    EXPECT_EQ(FloatToStrDP(2, false, 20.005), QStringLiteral("20.01"));
    EXPECT_EQ(FloatToStrDP(2, false, double(20.005f)), QStringLiteral("20.00"));
}

// The beam's reaction is given in double precision, through the main window as through the item
// list, and prints as the beam's loads sheet prints it.
TEST_F(BroughtForwardDigits, ReactionIsGivenAsTheBeamWorksIt)
{
    TBeam* b = givingBeam();
    ASSERT_NE(b, nullptr);
    items.RefreshAll();
    const double worked = b->Loads().R2UnfAllDeadLoads();
    EXPECT_NEAR(worked, 20.005, 1e-9);
    ItemListReactionSource fromList(items);
    for (ReactionSource* source : {&Reactions(), static_cast<ReactionSource*>(&fromList)}) {
        EXPECT_EQ(source->reaction(1, 2, ReactionKind::Dead), worked);
        EXPECT_EQ(source->reaction(1, 1, ReactionKind::Live), b->Loads().R1UnfAllLiveLoads());
        EXPECT_EQ(source->reaction(1, 2, ReactionKind::Total), b->Loads().R2FactMax());
    }
    // The beam's loads sheet: "Dead/Permanent (unfactored): 40.0 kN 20.01 20.01 ..." (the sum to the
    // decimals of its factored reactions, 44.007 kN: one).
    const QStringList dead = wordsOf(b->GetPrintLines(2), QStringLiteral("Dead/Permanent (unfactored):"));
    ASSERT_GE(dead.size(), 6) << qPrintable(dead.join(QLatin1Char(' ')));
    EXPECT_EQ(dead[4], QStringLiteral("20.01"));
    EXPECT_EQ(dead[5], QStringLiteral("20.01"));
    // The single-precision reply of the message stays what it is (a copy for the message's users).
    EXPECT_EQ(SendToMainFloat(Msg::wmGetItemR2Dead, 1, 0), 20.005f);
}

// The column's load table prints the reaction in the table's own form (format D of the mean
// factored load for its loads, of the mean design moment for its moments), from the value the beam
// worked, whatever digits the beam's pages print it with. By hand (header comment):
// - alone on face 1: mean 28.007 kN, one decimal: 20.0, 28.0; moment 5.646 (mean 2.82: two
//   decimals) 5.65;
// - on the axis beside 200 kN dead: mean (280 + 28.007)/2 = 154.0, none: 20, 28; totals 220, 308;
// - on face 1 beside a nominal 0.01 kN axial load: mean (28.007 + 0.014)/2 = 14.01, two decimals:
//   20.01 and 28.01, as 20.005 and 28.007 round (the single-precision copy would print 20.00);
//   totals 20.015 and 28.021: 20.02, 28.02.
TEST_F(BroughtForwardDigits, ColumnTablePrintsTheReactionInItsOwnForm)
{
    struct Case {
        const char* name;
        char at;
        const char* offset;
        const char* other; // an axial dead load beside it ("" none)
        QStringList row;   // the words after "[B/F]"
        QStringList total; // the words after "Total load"
    };
    const Case cases[] = {
        {"face 1, alone",
         '1',
         "100",
         "",
         {"20.0", "28.0", "100", "5.65", "0.00"},
         {"20.0", "28.0", "5.65", "0.00"}},
        {"axial, beside 200 kN", 'A', "", "200", {"20", "28"}, {"220", "308"}},
        {"face 1, beside 0.01 kN",
         '1',
         "100",
         "0.01",
         {"20.01", "28.01", "100", "5.65", "0.00"},
         {"20.02", "28.02", "5.65", "0.00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(givingBeam(), nullptr);
        TVTStanchion* c = checkedColumn();
        ASSERT_NE(c, nullptr);
        if (*k.other)
            addLoad(*c, "Floor", 'A', duDead, k.other);
        addLoad(*c, "Beam", k.at, duDead, "#1R2D", k.offset);
        items.RefreshAll();

        EXPECT_NEAR(c->TotDeadUnf(), 20.005 + (*k.other ? std::stod(k.other) : 0.0), 1e-9);
        const QStringList row =
            after(wordsOf(c->PrintLines, QStringLiteral("[B/F]")), QStringLiteral("[B/F]"));
        EXPECT_EQ(row, k.row) << qPrintable(c->PrintLines.join(QLatin1Char('\n')));
        const QStringList total =
            after(wordsOf(c->PrintLines, QStringLiteral("Total load")), QStringLiteral("load"));
        EXPECT_EQ(total, k.total);
        if (k.at == '1') {
            // The moment is worked from the exact reaction (the lever arm takes half the depth from
            // the section's single-precision data).
            EXPECT_NEAR(c->NetMomentMaj(), 1.4 * 20.005 * (100.0 + 203.2 / 2.0) / 1000.0, 1e-6);
        }
        items.ZapItems();
    }
}

// A beam taking the reaction as a point load prints it as the giving beam does.
TEST_F(BroughtForwardDigits, BeamTakingTheReactionPrintsTheSameFigure)
{
    ASSERT_NE(givingBeam(), nullptr);
    auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(b, nullptr);
    b->Loads().SetSpan(4.0);
    addDeadPointLoad(*b, "Beam 1 R2", "#1R2D", "2");
    items.RefreshAll();

    EXPECT_NEAR(b->Loads().Load(0)->Ld1Val(), 20.005, 1e-9);
    // Its load table: "P D Beam 1 R2 20.01 [B/F] 2 ...", and its reactions 20.005/2 = 10.0025.
    const QStringList words = wordsOf(b->GetPrintLines(2), QStringLiteral("[B/F]"));
    const qsizetype at = words.indexOf(QStringLiteral("[B/F]"));
    ASSERT_GT(at, 0) << qPrintable(b->GetPrintLines(2).join(QLatin1Char('\n')));
    EXPECT_EQ(words[at - 1], QStringLiteral("20.01"));
    EXPECT_NEAR(b->Loads().R1UnfAllDeadLoads(), 10.0025, 1e-9);
}

} // namespace
} // namespace vt::test
