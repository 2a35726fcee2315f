// Imposed-load deflection against the engineer's limit expression (BS 5950-1:2000 2.5.2), with
// hand-calculated deflections 5wL^4/(384EI), E = 205000 N/mm2.

#include "../shell/PrintedFormula.h"
#include "SteelBeamTestSupport.h"

#include <utility>

namespace vt
{
namespace
{

using test::SteelRec;

class Deflection : public test::SteelBeamProject
{
};

TEST_F(Deflection, SpanUnderImposedUdl)
{
    // 457x191x67 UB, 6 m, imposed 15 kN/m: EI = 29400 x 2.05 = 60270 kNm2;
    // 5 x 15 x 6^4/384 = 253.1 kNm3, deflection 4.20 mm = L/1429; limit L/360 = 16.67 mm.
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    EXPECT_NEAR(s->fQASpanDefLL, 4.20, 0.005);
    EXPECT_NEAR(s->fQASpanDefTL, 4.20, 0.005);
    EXPECT_EQ(printLine(s, QStringLiteral("LL deflection")),
              QStringLiteral(
                  "LL deflection = 253 x 1e8/(205,000 x 29,400) = 4.2 mm  (L/1429) <= L/360 = 16.7 mm OK"));
    EXPECT_TRUE(s->MemberOK());
}

TEST_F(Deflection, LimitsAndVerdicts)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("1")));
    TStlBeam* s = run(b);
    const float EI = s->CBV.EI; // kNm2
    EXPECT_NEAR(EI, 60270, 1);
    const auto product = [&](double mm) { return static_cast<float>(mm * EI / 1000.0); };

    // A lower-case l is stored back as L.
    QString limit = QStringLiteral("l/360");
    s->PrintLines.clear();
    s->ClearFailModes();
    s->CheckDeflection(limit, 0, 6, product(10), product(10));
    EXPECT_EQ(limit, QStringLiteral("L/360"));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_NE(printLine(s, QStringLiteral("= 10.0 mm  (L/600) <= L/360 = 16.7 mm OK")), QString());

    // 20 mm > 16.67 mm: fails the span.
    s->ClearFailModes();
    s->CheckDeflection(limit, 0, 6, product(20), product(20));
    EXPECT_TRUE(s->FailModes.contains(fmDeflection));
    EXPECT_NE(printLine(s, QStringLiteral("= 20.0 mm  (L/300) > L/360 = 16.7 mm FAIL")), QString());

    // A cantilever fails only its own mode.
    s->ClearFailModes();
    QString cant = QStringLiteral("L/180");
    s->CheckDeflection(cant, 3, 2, product(12), product(12)); // limit 11.1 mm
    EXPECT_TRUE(s->FailModes.contains(fmCantDef));
    EXPECT_FALSE(s->FailModes.contains(fmDeflection));
    EXPECT_NEAR(s->fQARHCantDefLL, 12.0, 0.01);

    // 99.5 % of the limit is flagged, in the quick pass as well.
    s->ClearFailModes();
    s->CheckDeflection(limit, 1, 6, product(0.995 * 6000 / 360), product(0.995 * 6000 / 360));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_TRUE(s->FlagModes.contains(fmDeflection));

    // No live load: no ratio and the check passes.
    s->ClearFailModes();
    s->PrintLines.clear();
    s->CheckDeflection(limit, 0, 6, 0, 0);
    EXPECT_TRUE(s->MemberOK());
    EXPECT_EQ(
        printLine(s, QStringLiteral("LL deflection")),
        QStringLiteral("LL deflection = 0.000 x 1e8/(205,000 x 29,400) = 0.0 mm <= L/360 = 16.7 mm OK"));
}

// A deflection larger than the span keeps its ratio: L/r with r below 1 is printed with decimals
// (a 6 m span deflecting 7,500 mm is L/0.80), never rounded to "L/0" or "L/1".
TEST_F(Deflection, DeflectionBeyondTheSpanPrintsItsRatio)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("1")));
    TStlBeam* s = run(b);
    const float EI = s->CBV.EI;
    const auto product = [&](double mm) { return static_cast<float>(mm * EI / 1000.0); };
    const struct {
        double mm;
        const char* ratio;
    } rows[] = {
        {7500, "mm  (L/0.80) > L/360 = 16.7 mm FAIL"}, // 6000 / 7500
        {4000,
         "mm  (L/2) > L/360 = 16.7 mm FAIL"}, // 6000 / 4000 = 1.5: a ratio of 1 and more has no decimals
        {6000, "mm  (L/1) > L/360 = 16.7 mm FAIL"},                // 6000 / 6000
        {1200000, "mm  (more than 100 L) > L/360 = 16.7 mm FAIL"}, // 6000 / 1.2e6 = 0.005
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mm);
        QString limit = QStringLiteral("L/360");
        s->PrintLines.clear();
        s->ClearFailModes();
        s->CheckDeflection(limit, 0, 6, product(r.mm), product(r.mm));
        const QString line = printLine(s, QStringLiteral("LL deflection"));
        EXPECT_TRUE(line.endsWith(QString::fromLatin1(r.ratio))) << qPrintable(line);
        EXPECT_FALSE(line.contains(QStringLiteral("L/0)"))) << qPrintable(line);
    }
}

// The imposed-load deflection line names the limit it is checked against (a beam whose limit is
// L/500 once printed "3.0 mm (L/470) FAIL" with no limit in sight), with the digits that tell the
// deflection from the limit; the deflection follows from its printed product within the product's
// rounding.
// By hand, E = 205000 N/mm2: 457x191x67 UB Ix = 29,400 cm4 (EI = 60,270 kNm2), 127x76x13 UB
// Ix = 473 cm4.
TEST_F(Deflection, LinePrintsItsLimitAndFiguresThatGiveTheDeflection)
{
    TBeam* light = addBeam(6, QStringLiteral("127x76x13 UB"));
    light->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("1")));
    TStlBeam* l = run(light);
    TBeam* heavy = addBeam(6, QStringLiteral("457x191x67 UB"));
    heavy->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("1")));
    TStlBeam* h = run(heavy);
    const struct {
        const char* source;
        TStlBeam* s;
        const char* limit;
        int kind;
        float len, product;
        const char* line;
        bool ok;
    } rows[] = {
        // 123.4 x 1e8/(205000 x 473) = 127.26 mm = L/47 > 6000/500 = 12.0 mm; the product to whole
        // units (123 gives 126.9, 123.5 gives 127.4: 127.3 lies within its rounding).
        {"light section, product to whole units", l, "L/500", 0, 6.0f, 123.4f,
         "LL deflection = 123 x 1e8/(205,000 x 473) = 127.3 mm  (L/47) > L/500 = 12.0 mm FAIL", false},
        // 1.41 m at L/500 = 2.82 mm; 180.81 kNm3/60,270 = 3.0 mm = L/470.
        {"L/470 against L/500", h, "L/500", 0, 1.41f, 180.81f,
         "LL deflection = 181 x 1e8/(205,000 x 29,400) = 3.0 mm  (L/470) > L/500 = 2.8 mm FAIL", false},
        // 16.66 mm against L/360 = 16.67 mm: both to two decimals, the ratio to one.
        {"within a unit of the limit", h, "L/360", 0, 6.0f, 1004.1f,
         "LL deflection = 1004 x 1e8/(205,000 x 29,400) = 16.66 mm  (L/360.1) <= L/360 = 16.67 mm OK", true},
        // A cantilever tip 12 mm up (-723.24 kNm3) against L/180 = 11.1 mm on 2 m: compared by its size.
        {"upward cantilever tip", h, "L/180", 3, 2.0f, -723.24f,
         "LL deflection = -723 x 1e8/(205,000 x 29,400) = -12.0 mm  (L/167); upward 12.0 mm > L/180 = 11.1 "
         "mm "
         "FAIL",
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        QString limit = QString::fromLatin1(r.limit);
        r.s->PrintLines.clear();
        r.s->DispLines.clear();
        r.s->ClearFailModes();
        r.s->CheckDeflection(limit, r.kind, r.len, r.product, r.product);
        const QString line = printLine(r.s, QStringLiteral("LL deflection"));
        EXPECT_EQ(line, QString::fromLatin1(r.line));
        EXPECT_EQ(r.s->MemberOK(), r.ok);
        // The display line states the same check.
        EXPECT_EQ(plain(r.s->DispLines).filter(QStringLiteral("LL deflection")).value(0),
                  QStringLiteral("LL deflection = ") + line.section(QStringLiteral(") = "), 1));
        for (const QString& printed : plain(r.s->PrintLines))
            for (const test::PrintedFormula& f : test::PrintedFormulas(printed))
                EXPECT_TRUE(f.followsFromFigures())
                    << qPrintable(printed) << " [figures give " << f.value << "]";
        const std::optional<test::PrintedRelation> rel = test::PrintedRelationOf(line);
        ASSERT_TRUE(rel.has_value());
        EXPECT_TRUE(rel->readable && rel->holds())
            << rel->left << " " << qPrintable(rel->sign) << " " << rel->right;
    }
}

TEST_F(Deflection, TwinMembersAndCommaLocale)
{
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"), TStlGrade::S275, 2);
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("30")));
    TStlBeam* s = run(b);
    // Twin: EI doubled, the same 4.20 mm under twice the load.
    EXPECT_NEAR(s->fQASpanDefLL, 4.20, 0.005);
    EXPECT_EQ(
        printLine(s, QStringLiteral("LL deflection")),
        QStringLiteral(
            "LL deflection = 506 x 1e8/(2 x 205,000 x 29,400) = 4.2 mm  (L/1429) <= L/360 = 16.7 mm OK"));
    SetNumberLocale(comma);
    QString limit = QStringLiteral("L/360");
    s->PrintLines.clear();
    s->CheckDeflection(limit, 0, 6, 506.25f, 506.25f);
    EXPECT_EQ(
        printLine(s, QStringLiteral("LL deflection")),
        QStringLiteral(
            "LL deflection = 506 x 1e8/(2 x 205,000 x 29400) = 4,2 mm  (L/1429) <= L/360 = 16,7 mm OK"));
    SetNumberLocale(NumberLocale::english());
}

TEST_F(Deflection, UnreadableLimitBecomesLOver360WithOneNotice)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = steel(b);
    s->Data->SpanMaxDefXP = QStringLiteral("L//360");
    b->RedoAll();
    s->EvalParams();
    s->Recalc(false); // the quick pass opens no box
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(s->Data->SpanMaxDefXP, QStringLiteral("L/360"));
    s->Recalc(true);
    s->Recalc(true);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Steel beam deflection limit error"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Maximum deflection factor 1000*6.000//360 contains an error so has "
                             "been changed to L/360. Please amend if necessary"));
    EXPECT_TRUE(s->MemberOK());
}

// The expression fields are read again whenever their texts, or the span they are held to, change
// between two designs of the same beam: an unreadable text stops the design as it does the first
// time, and a text corrected (or a span that takes a position again) lets the design run.
TEST_F(Deflection, ExpressionFieldsReadAgainWhenTheyOrTheSpanChange)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    ASSERT_FALSE(s->HasUnreadInput());
    ASSERT_TRUE(s->MemberOK());
    const QStringList designed = s->PrintLines;

    // A limit that cannot be read (division by 0): the design stops, naming it.
    s->Data->SpanMaxDefXP = QStringLiteral("L/0");
    run(b);
    EXPECT_TRUE(s->HasUnreadInput());
    EXPECT_TRUE(s->MemberFails());
    EXPECT_TRUE(s->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("\"L/0\"")))
        << qPrintable(s->PrintLines.join(QLatin1Char('\n')));
    const QStringList stopped = s->PrintLines;
    run(b); // the same again, unchanged
    EXPECT_EQ(s->PrintLines, stopped);

    // Corrected: the same design as before.
    s->Data->SpanMaxDefXP = QStringLiteral("L/360");
    run(b);
    EXPECT_FALSE(s->HasUnreadInput());
    EXPECT_EQ(s->PrintLines, designed);

    // A restraint 5 m from R1 is inside a 6 m span, beyond a 4 m one: the span alone changes.
    s->Data->RestCond = srcSome;
    s->Data->RestXP[1] = QStringLiteral("5");
    run(b);
    EXPECT_FALSE(s->HasUnreadInput());
    b->Loads().SetSpan(4);
    run(b);
    EXPECT_TRUE(s->HasUnreadInput());
    EXPECT_TRUE(s->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("\"5\"")))
        << qPrintable(s->PrintLines.join(QLatin1Char('\n')));
    b->Loads().SetSpan(6);
    run(b);
    EXPECT_FALSE(s->HasUnreadInput());
    EXPECT_TRUE(s->MemberOK());

    // The same limit text over other lengths: each length its own limit (L/360 of 6 m, 3 m, 6 m).
    const float EI = s->CBV.EI;
    for (const auto& [len, limit] :
         {std::pair{6.0f, "L/360 = 16.7 mm OK"}, std::pair{3.0f, "L/360 = 8.3 mm OK"},
          std::pair{6.0f, "L/360 = 16.7 mm OK"}}) {
        QString text = QStringLiteral("L/360");
        s->PrintLines.clear();
        s->ClearFailModes();
        const float product = static_cast<float>(5.0 * EI / 1000.0); // 5 mm
        s->CheckDeflection(text, 0, len, product, product);
        EXPECT_NE(printLine(s, QString::fromLatin1(limit)), QString()) << limit;
        EXPECT_TRUE(s->MemberOK());
    }
}

// A report written again for a figure's digits takes the workings of its first pass that do not
// change (the segment moments, the deflection checks); once the report is written, a check worked
// again follows the loads as they stand.
TEST_F(Deflection, WorkingsKeptOnlyWithinTheirReport)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    s->CheckSpanLTB();
    const float before = s->SegMaxBM[1];
    const double liveBefore = b->Loads().SpanDefLive();
    // Another 15 kN/m imposed: 1.6 x 15 x 6^2/8 = 108 kNm more, and the imposed deflection doubles.
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    b->Loads().RedoAll();
    s->CheckSpanLTB();
    EXPECT_NEAR(s->SegMaxBM[1] - before, 108.0, 0.01);
    EXPECT_NEAR(b->Loads().SpanDefLive(), 2 * liveBefore, 1e-6 * liveBefore);
    // The same limit on other deflections, in turn and again: each line from its own figures.
    QString limit = QStringLiteral("L/360");
    const float EI = s->CBV.EI;
    for (const auto& [mm, line] : {std::pair{10.0, "= 10.0 mm  (L/600) <= L/360 = 16.7 mm OK"},
                                   std::pair{20.0, "= 20.0 mm  (L/300) > L/360 = 16.7 mm FAIL"},
                                   std::pair{10.0, "= 10.0 mm  (L/600) <= L/360 = 16.7 mm OK"}}) {
        s->PrintLines.clear();
        s->ClearFailModes();
        const double product = mm * EI / 1000.0;
        s->CheckDeflection(limit, 0, 6, product, product);
        EXPECT_NE(printLine(s, QString::fromLatin1(line)), QString()) << line;
        EXPECT_EQ(s->FailModes.contains(fmDeflection), mm > 16.7) << line;
    }
    // The report written again from the loads as they stand prints the new deflection.
    s = run(b);
    EXPECT_NEAR(s->fQASpanDefLL, 2 * 4.20, 0.01);
}

} // namespace
} // namespace vt
