// A steel beam whose long cantilever lifts its far support: the web check and the bearings of the
// whole beam's report say that the end lifts, the summary does not give the bearing as a size
// alone, and every formula of the web and bearing lines reads back from its figures.

#include "../shell/PrintedFormula.h"
#include "SteelBeamTestSupport.h"

#include "steelbeam/Bearings.h"

namespace vt
{
namespace
{

using test::PrintedFormula;
using test::PrintedFormulas;
using test::SteelRec;

class BearingsUpliftBeam : public test::BearingBeamProject
{
};

// The lines of the web check (from its head to its closing tab line) and of the bearings (from
// their head to the end), plain.
QStringList WebAndBearingLines(const QStringList& print)
{
    QStringList out;
    bool web = false, bearings = false;
    for (const QString& l : print) {
        if (l.contains(QLatin1String("<e>Web capacity")))
            web = true;
        if (l.contains(QLatin1String("<h>Bearings")) || l.contains(QLatin1String("- Bearings -")))
            bearings = true;
        if (web || bearings)
            out << MarkupToPlainText(l);
        if (web && (l == QLatin1String("!0,0") || l == QLatin1String("!14,18")))
            web = false;
    }
    return out;
}

// Span 4 m, dead UDL 2 kN/m, dead point load 40 kN at 6 m (a 2 m cantilever beyond R2):
//   R1 worst = 1.4 x 2 x 4/2 + 1.0 x 40 x (4 - 6)/4 = 5.6 - 20 = -14.4 kN (the dead load on the
//   cantilever at 1.0, as it relieves R1); R2 worst = 1.4 x (4 + 40 x 6/4) = 89.6 kN;
//   R1 least = 4 - 1.4 x 20 = -24 kN: the web line names it (the hold-down's load), -12.0 kN a member
//   for twins, and so do the bearing's reaction and load lines (the hold-down takes the greatest
//   lift, not the least). Each reaction is printed as the load sheet prints it, -14.40, 89.60 and
//   -24.00, in the web check's loads and lines and in the bearing's.
TEST_F(BearingsUpliftBeam, TheEndThatLiftsIsToldInTheWebCheckTheBearingsAndTheSummary)
{
    struct Row {
        const char* name;
        int members;
        std::uint8_t r1Type;
        const char* load; // the web check's load line
        const char* web;  // the web check's R1 line
        const char* summary;
    };
    const Row rows[] = {
        {"one member, padstone at R1", 1, kBearPadstone,
         "Check unstiffened web capacities with loads of -14.40 kN and 89.60 kN",
         "R1: Load -14.40 kN is upward (-24.00 kN with each load at the factor that lifts the end): the end "
         "lifts - web bearing and buckling not checked; hold-down "
         "required (not designed)",
         "Bearing R1: 440 x 215 mm padstone - end lifts: hold-down required (not designed)"},
        {"twin members, plate at R1", 2, kBearPlate,
         "Check unstiffened web capacities with loads of -14.40/2 = -7.20 kN and 89.60/2 = 44.8 kN",
         "R1: Load -7.20 kN is upward (-12.0 kN with each load at the factor that lifts the end): the end "
         "lifts - web bearing and buckling not checked; hold-down "
         "required (not designed)",
         "Bearing R1: 10 mm m.s. bearing plate, size 440 x 215 mm - end lifts: hold-down required (not "
         "designed)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        items.ZapItems();
        TBeam* b = addBeam(4, QStringLiteral("305x165x40 UB"), TStlGrade::S275, r.members);
        b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("2")));
        b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("40"), QStringLiteral("6")));
        TStlBeam* s = steel(b);
        s->Data->CantR2EffLXP = QStringLiteral("0"); // a fully restrained cantilever
        s->Data->WebCheckR1 = s->Data->WebCheckR2 = true;
        TBearingData& d = s->Bearings().Data;
        d.BTyp = {r.r1Type, kBearPadstone};
        d.BearLen = {440, 440};
        d.BearWid = {215, 215};
        d.BearHt = {r.r1Type == kBearPlate ? 10 : 0, 0};
        d.UnreinfPS = {true, true};
        d.MasRef = {QString(), QString()};
        d.MasonryStress = {0.7f, 0.7f};
        run(b);

        const QStringList lines = WebAndBearingLines(s->PrintLines);
        const QString all = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(r.load))) << qPrintable(all);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(r.web))) << qPrintable(all);
        // The hold-down takes the greatest lift, R1 least = -24 kN (not the least lift, -14.4 kN).
        EXPECT_TRUE(lines.contains(QStringLiteral("Worst case factored reaction = -24.00 kN")))
            << qPrintable(all);
        EXPECT_TRUE(
            lines.contains(QStringLiteral("Factored load on bearing = -24.00 kN (upward): the end lifts - "
                                          "bearing not checked; hold-down required (not designed)")))
            << qPrintable(all);
        EXPECT_NEAR(d.FactReact[0], -24.0, 1e-9);
        // R1's bearing is neither passed nor sized; R2 bears and is designed.
        EXPECT_FALSE(all.contains(QLatin1String("0.00 N/mm\u00B2 OK")));
        EXPECT_EQ(d.BearLen[0], 440);
        EXPECT_EQ(d.BearHt[0], r.r1Type == kBearPlate ? 10 : 0);
        EXPECT_TRUE(all.contains(QLatin1String("Factored stress under padstone = 89.60 x 1000/(")));
        for (const QString& line : lines)
            for (const PrintedFormula& f : PrintedFormulas(line)) {
                EXPECT_TRUE(f.readable) << qPrintable(line);
                EXPECT_TRUE(f.followsFromFigures()) << qPrintable(line);
            }

        QStringList summary;
        s->AddSummaryLines(summary);
        QStringList plainSummary;
        for (const QString& l : summary)
            plainSummary << MarkupToPlainText(l).trimmed();
        EXPECT_TRUE(plainSummary.contains(QString::fromUtf8(r.summary)))
            << qPrintable(plainSummary.join(QLatin1Char('\n')));
        // The bearing at the lifting end is not a failure of the masonry; the beam is flagged, with
        // words that say what is not designed.
        EXPECT_FALSE(s->FailModes.contains(fmBearing));
        EXPECT_TRUE(s->FlagModes.contains(fmUplift));
        EXPECT_EQ(s->SteelFlagText(),
                  QStringLiteral("End lifts at a bearing: hold-down required (not designed)"));
    }
}

// A steel beam carrying a canopy's reaction at mid-span takes the canopy's wind uplift as a load
// acting up (the canopy worked by hand: span 4.0 m, 2.0 m right cantilever, dead 3.3 kN/m over 6 m,
// imposed -10 kN at the tip: R2 dead 14.85 kN, R2 imposed -15.00 kN). The steel beam, span 4.0 m
// with a dead UDL of 0.2 kN/m standing for its own weight:
//   sagging 1.4 x (14.85 x 4/4 + 0.2 x 4^2/8) = 1.4 x 15.25 = 21.35 kNm (the uplift at 0);
//   hogging 1.0 x 15.25 - 1.6 x 15.00 x 4/4 = -8.75 kNm, checked as well;
//   least reactions 7.825 - 1.6 x 7.50 = -4.175 kN at both ends: the bearings say the end can lift
//   and the beam is flagged.
TEST_F(BearingsUpliftBeam, ACanopysUpliftReachesTheSteelBeamThatCarriesIt)
{
    auto* canopy = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(canopy, nullptr);
    canopy->Loads().SetSpan(4.0);
    canopy->Loads().AddLoad(
        SteelRec('R', duDead, QStringLiteral("3.3"), QStringLiteral("0"), QStringLiteral("6")));
    canopy->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("-10"), QStringLiteral("6")));
    TBeam* b = addBeam(4, QStringLiteral("305x165x40 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("0.2")));
    b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("#1R2D"), QStringLiteral("2")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("#1R2L"), QStringLiteral("2")));
    TStlBeam* s = steel(b);
    TBearingData& d = s->Bearings().Data;
    d.BTyp = {kBearPadstone, kBearPadstone};
    d.BearLen = {440, 440};
    d.BearWid = {215, 215};
    d.BearHt = {0, 0};
    d.UnreinfPS = {true, true};
    d.MasRef = {QString(), QString()};
    d.MasonryStress = {0.7f, 0.7f};
    canopy->RedoAll();
    run(b);

    EXPECT_NEAR(canopy->R2UnfAllLiveLoads(), -15.0f, 1e-4f);
    TBeamLoadList& l = b->Loads();
    EXPECT_NEAR(l.SpanMaxBM().LdValue, 21.35, 1e-3);
    ASSERT_TRUE(l.SpanHoggingChecked());
    EXPECT_NEAR(l.SpanMaxHogBM().LdValue, -8.75, 1e-3);
    EXPECT_NEAR(l.R1FactMin(), -4.175, 1e-4);
    EXPECT_NEAR(l.R2FactMin(), -4.175, 1e-4);
    const QString all = plain(s->PrintLines).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QLatin1String("the end can lift"))) << qPrintable(all);
    EXPECT_TRUE(s->FlagModes.contains(fmUplift));
}

} // namespace
} // namespace vt
