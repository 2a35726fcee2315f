// Each reaction of a steel beam is one figure on every page of the beam: the load sheet's rows,
// the web check's load and the bearing's lines print it alike, with as many decimals as the most
// demanding of them needs, each rounded once from the value the beam worked.

#include "../shell/PrintedFormula.h"
#include "SteelBeamTestSupport.h"

#include "loads/ReactionFigures.h"
#include "steelbeam/Bearings.h"

namespace vt
{
namespace
{

using test::PrintedFormula;
using test::PrintedFormulas;
using test::SteelRec;

class ReactionFigures : public test::BearingBeamProject
{
};

// The book the beam's pages ask: a place that asks fewer decimals than the load sheet's two prints
// two; the most any place printed becomes every place's count on the next pass, and only rises.
TEST(ReactionFigureBook, EveryPlacePrintsTheMostAnyPlaceAsked)
{
    ReactionFigureBook book;
    EXPECT_EQ(ReactionDecimals(nullptr, SheetReaction::R1Worst, 0), kSheetReactionDecimals);
    EXPECT_EQ(ReactionDecimals(nullptr, SheetReaction::R1Worst, 4), 4);
    book.startPass();
    EXPECT_EQ(book.use(SheetReaction::R1Worst, 0), 2); // the web check's own count
    EXPECT_EQ(book.use(SheetReaction::R1Worst, 3), 3); // the bearing's stress needs a third
    EXPECT_EQ(book.use(SheetReaction::R2Live, 2), 2);
    EXPECT_FALSE(book.settled());
    book.settle();
    book.startPass();
    EXPECT_EQ(book.at(SheetReaction::R1Worst, 0), 3);
    EXPECT_EQ(book.use(SheetReaction::R1Worst, 0), 3);
    EXPECT_EQ(book.use(SheetReaction::R1Worst, 3), 3);
    EXPECT_TRUE(book.settled());
    EXPECT_EQ(book.printed(SheetReaction::R1Worst), 3);
    EXPECT_EQ(book.printed(SheetReaction::R2Worst), -1);
    EXPECT_EQ(book.at(SheetReaction::R2Live, 0), 2);
    book.clear();
    EXPECT_EQ(book.at(SheetReaction::R1Worst, 0), 2);
}

// 305x165x40 UB on a 5 m span, dead 10 kN/m and imposed 4.649 kN/m: by hand R dead = 25.00,
// imposed = 4.649 x 5/2 = 11.6225, worst factored R = 1.4 x 25 + 1.6 x 11.6225 = 53.596 kN at each
// end. A 440 x 215 padstone at R1 on masonry of 0.5666 N/mm2 (user-entered): stress 53596/(440 x
// 215) = 0.566554 N/mm2, told from the strength at five decimals (0.56655 <= 0.56660). 53.60 x
// 1000/94600 = 0.56660 would not give it; 53.596 does, so R1 prints 53.596 on every page: the load
// sheet's factored row, the web check's load and the bearing's reaction and stress. Its imposed
// part prints 11.6225 in the formula (1.4 x 25.00 + 1.6 x 11.62 = 53.592 misses 53.596 by more
// than half its last digit) and so on the load sheet's imposed row too; R2, which no bearing
// prints again, keeps the load sheet's two decimals in both (a quantity of its own, though equal).
// A later item taking the imposed reaction prints the same figure, 11.6225.
TEST_F(ReactionFigures, TheBearingsDigitsAreTheLoadSheetsAndTheWebChecks)
{
    TBeam* b = addBeam(5, QStringLiteral("305x165x40 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("10")));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("4.649")));
    TStlBeam* s = steel(b);
    s->Data->WebCheckR1 = s->Data->WebCheckR2 = true;
    TBearingData& d = s->Bearings().Data;
    d.BTyp = {kBearPadstone, kBearNone};
    d.BearLen = {440, 0};
    d.BearWid = {215, 0};
    d.BearHt = {0, 0};
    d.UnreinfPS = {true, true};
    d.MasRef = {QString(), QString()};
    d.MasonryStress = {0.5666f, 0.7f};
    run(b);

    const QStringList sheet = plain(b->PrintLines);
    const QStringList check = plain(s->PrintLines);
    const QString all = (sheet + check).join(QLatin1Char('\n'));
    const QString expected[][2] = {
        {QStringLiteral("sheet"), QStringLiteral("Dead/Permanent (unfactored): 50.0 kN 25.00 25.00")},
        {QStringLiteral("sheet"), QStringLiteral("Live/Variable (unfactored): 23.2 kN 11.6225 11.62")},
        {QStringLiteral("sheet"), QStringLiteral("Total load (factored): 107.2 kN 53.596 53.60")},
        {QStringLiteral("check"),
         QStringLiteral("Check unstiffened web capacities with loads of 53.596 kN and 53.60 kN")},
        {QStringLiteral("check"),
         QStringLiteral("Factored reaction = 1.4 x 25.00 + 1.6 x 11.6225 = 53.596 kN")},
        {QStringLiteral("check"),
         QStringLiteral("Factored stress under padstone = 53.596 x 1000/(440 x 215) = 0.56655 N/mm² OK")},
    };
    for (const auto& [where, line] : expected) {
        // (The load sheet's rows end with their deflection figure.)
        bool found = false;
        for (const QString& l : where == QLatin1String("sheet") ? sheet : check)
            found = found || l.simplified() == line ||
                    (where == QLatin1String("sheet") && l.simplified().startsWith(line + QLatin1Char(' ')));
        EXPECT_TRUE(found) << qPrintable(line) << "\n" << qPrintable(all);
    }
    for (const QString& line : check)
        for (const PrintedFormula& f : PrintedFormulas(line))
            EXPECT_TRUE(f.agrees()) << qPrintable(line);

    // A later beam taking R1's imposed part as a point load prints it as beam 1 prints it.
    TBeam* next = addBeam(4, QStringLiteral("305x165x40 UB"));
    next->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("#1R1L"), QStringLiteral("2")));
    run(next);
    const QString nextSheet = plain(next->PrintLines).join(QLatin1Char('\n'));
    EXPECT_TRUE(nextSheet.contains(QLatin1String("11.6225 [B/F]"))) << qPrintable(nextSheet);
}

} // namespace
} // namespace vt
