// Shear and moment capacity of a beam section to BS 5950-1:2000 4.2.3, 4.2.5 and 4.4.5, against
// hand calculations from the Blue Book properties of the test sections.

#include "SteelBeamTestSupport.h"

#include <QRegularExpression>

#include <cmath>

namespace vt
{
namespace
{

using test::SteelRec;

class SectionCapacity : public test::SteelBeamProject
{
protected:
    // A lightly loaded simply supported beam of the section, checked (report pass).
    TStlBeam* checked(const QString& section, TStlGrade grade, int members = 1, double span = 4.0)
    {
        TBeam* b = addBeam(span, section, grade, members);
        b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("1")));
        return run(b);
    }
};

struct CapacityRow {
    const char* section;
    TStlGrade grade;
    int members;
    double Mc_kNm;
    double Pv_kN;
    const char* mcText; // part of the moment capacity line (plain text)
    const char* source;
};

TEST_F(SectionCapacity, MomentAndShearCapacityByClass)
{
    const CapacityRow rows[] = {
        {"457x191x67 UB", TStlGrade::S275, 1, 404.25, 635.9, "= py.Sx = 275 x 1,470/1000 = 404 kNm OK",
         "plastic: 275 x 1470/1000; Pv 0.6 x 275 x 8.5 x 453.4/1000"},
        {"457x191x67 UB", TStlGrade::S355, 1, 521.85, 820.9, "= py.Sx = 355 x 1,470/1000",
         "plastic: 355 x 1470/1000; Pv 0.6 x 355 x 8.5 x 453.4/1000"},
        {"152x152x23 UC", TStlGrade::S275, 1, 48.47, 145.85, "= py.Sx, eff = 275 x 176/1000",
         "semi-compact (b/T 11.2 > 10): 275 x Sx,eff 176.25/1000; Pv 0.6 x 275 x 5.8 x 152.4/1000"},
        {"305x165x40 UB", TStlGrade::S275, 2, 342.65, 600.7, "= py.Sx = 275 x 623 x 2/1000",
         "twin: 2 x 275 x 623/1000; Pv 2 x 0.6 x 275 x 6.0 x 303.4/1000"},
        {"200x100x10 RHS", TStlGrade::S275, 1, 87.78, 603.9, "= 1.2.py.Zx = 1.2 x 275 x 266/1000",
         "1.2 py Zx = 87.78 < py Sx = 93.78 (4.2.5.2); Pv 0.6 x 275 x 5490 x 200/300/1000"},
    };
    for (const CapacityRow& r : rows) {
        SCOPED_TRACE(r.section);
        TStlBeam* s = checked(QString::fromLatin1(r.section), r.grade, r.members);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->fQAShearCap, r.Pv_kN, 0.05) << r.source;
        const float Mc = s->MomCapacity(0, 0);
        EXPECT_NEAR(Mc, r.Mc_kNm, 0.05) << r.source;
        EXPECT_NE(printLine(s, QString::fromLatin1(r.mcText)), QString()) << r.source;
    }
}

TEST_F(SectionCapacity, TwinMembersShowTheirCountInTheShearLine)
{
    TStlBeam* s = checked(QStringLiteral("305x165x40 UB"), TStlGrade::S275, 2);
    EXPECT_EQ(printLine(s, QStringLiteral("Shear capacity = ")),
              QStringLiteral("Shear capacity = 0.6 py.t.D = 0.6 x 275 x 2 x 6.0 x 303.4/1000 = 601 kN OK"));
}

// 4.4.5: a web with d/t above 63 epsilon takes the shear buckling resistance.
TEST_F(SectionCapacity, SlenderWebUsesShearBucklingResistance)
{
    // 406x140x39 UB S355: d/t = 360.4/6.4 = 56.31 > 63 x (275/355)^0.5 = 55.45;
    // qe = (1000/56.31)^2 = 315.4, lambda_w = (213/315.4)^0.5 = 0.822 <= 0.9, so qw = 0.6 x 355;
    // Pv = 213 x 360.4 x 6.4/1000 = 491.3 kN (not 0.6 x 355 x 6.4 x 398/1000 = 542.6).
    TStlBeam* s = checked(QStringLiteral("406x140x39 UB"), TStlGrade::S355);
    EXPECT_NEAR(s->fQAShearCap, 491.3, 0.05);
    // The capacity line shows the buckling resistance's own figures (the gross figures give 543).
    EXPECT_NE(printLine(s, QStringLiteral("Shear capacity = qw.d.t = 213.0 x 360.4 x 6.4/1000 = 491 kN OK")),
              QString());
    // S275: 56.31 < 63, Pv = 0.6 x 275 x 6.4 x 398/1000.
    TStlBeam* s275 = checked(QStringLiteral("406x140x39 UB"), TStlGrade::S275);
    EXPECT_NEAR(s275->fQAShearCap, 420.3, 0.05);
}

// The shear buckling working names the ratio the check takes with the dimensions it is worked from:
// a web's d/t, and a circular hollow section's D/t (it has no web; the program takes its diameter
// over its wall). 273x4 CF CHS S355: D/t = 273/4 = 68.25 > 63 x (275/355)^0.5 = 55.45 (its d, 265,
// would give 66.25); qe = (1000/68.25)^2 = 214.7; lambda_w = 68.25 x (0.6 x 355)^0.5/1000 = 0.9961;
// qw = 0.9 x 213/0.9961 = 192.46; the resistance 192.46 x 265.0 x 4.0/1000 = 204.0 kN (less than
// 0.6 x 355 x 0.6 x 3380.4/1000 = 432.0).
TEST_F(SectionCapacity, ShearBucklingWorkingTakesTheRatioFromItsOwnFigures)
{
    struct Row {
        const char* section;
        const char* ratioLine; // the start of the ratio's line
        const char* lambdaLine;
        double Pv_kN;
    } const rows[] = {
        {"406x140x39 UB", "d/t = 360.4/6.4 = 56.3", "(d/t)\u221A(0.6pyw)/1000 = 56.3", 491.3},
        {"273x4 CF CHS", "D/t = 273.0/4.0 = 68.3 > 63\u03B5 = 63 x 0.88 = 55.4",
         "(D/t)\u221A(0.6pyw)/1000 = 68.3 x \u221A(0.6 x 355)/1000 = 0.996", 204.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        TStlBeam* s = checked(QString::fromLatin1(r.section), TStlGrade::S355);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->fQAShearCap, r.Pv_kN, 0.05);
        const QString ratio = printLine(s, QStringLiteral(" > 63"));
        EXPECT_TRUE(ratio.startsWith(QString::fromUtf8(r.ratioLine))) << qPrintable(ratio);
        EXPECT_NE(printLine(s, QString::fromUtf8(r.lambdaLine)), QString());
        // No other ratio is named: a CHS's working never speaks of a d/t.
        if (QString::fromLatin1(r.section).contains(QLatin1String("CHS"))) {
            EXPECT_EQ(printLine(s, QStringLiteral("d/t")), QString());
        }
    }
}

// 4.2.5.3 with Sv of the shear area Av over the depth; classes 1 and 2 also limited by
// 1.2 py (Zx - rho Sv/1.5).
struct HighShearRow {
    const char* section;
    TStlGrade grade;
    double fOfPv;
    double Sv_cm3;
    double Mc_kNm;
    const char* svText;
    const char* source;
};

TEST_F(SectionCapacity, HighShearReducedCapacity)
{
    const HighShearRow rows[] = {
        {"200x100x10 RHS", TStlGrade::S275, 0.75, 183.0, 77.72,
         "Sv = Av.D/4 = 3660 x 200.0/4000 = 183 cm\u00B3",
         "rho 0.25; Av 5490 x 200/300; min(275(341 - 45.75), 330(266 - 30.5))/1000 = 77.72"},
        {"200x100x10 RHS", TStlGrade::S275, 0.9, 183.0, 61.57, "= 183 cm\u00B3",
         "rho 0.64; min(275(341 - 117.1) = 61.57, 330(266 - 78.1) = 62.01)"},
        {"168.3x8 CHS", TStlGrade::S355, 0.9, 101.7, 47.11, "Sv = Av.D/4 = 2418 x 168.3/4000 = 102 cm\u00B3",
         "rho 0.64; Av 0.6 x 4030; min(355(206 - 65.1) = 50.02, 426(154 - 43.4) = 47.11)"},
    };
    for (const HighShearRow& r : rows) {
        SCOPED_TRACE(r.source);
        TStlBeam* s = checked(QString::fromLatin1(r.section), r.grade);
        const float pv = s->Pv();
        const float Mc = s->MomCapacity(static_cast<float>(r.fOfPv) * pv, 1.0f);
        EXPECT_NEAR(Mc, r.Mc_kNm, 0.05);
        EXPECT_NE(printLine(s, QString::fromUtf8(r.svText)), QString());
        EXPECT_NE(printLine(s, QStringLiteral("(reduced to allow for shear at max B.M.)")), QString());
    }
}

TEST_F(SectionCapacity, ShearAtOrAbovePvLeavesNoMomentCapacity)
{
    TStlBeam* s = checked(QStringLiteral("254x146x31 UB"), TStlGrade::S275);
    const float pv = s->Pv();
    // Exactly 0.6 Pv: no reduction (the rule is strictly greater): 275 x 393/1000.
    EXPECT_NEAR(s->MomCapacity(0.6f * pv, 10.0f), 108.075, 0.05);
    EXPECT_EQ(printLine(s, QStringLiteral("reduce moment capacity")), QString());
    s->FailModes.clear();
    EXPECT_EQ(s->MomCapacity(pv, 10.0f), 0.0f);
    EXPECT_NE(printLine(s, QStringLiteral("Shear at position of max B.M. (249 kN)  equals shear capacity "
                                          "(249 kN): moment capacity = 0")),
              QString());
    EXPECT_TRUE(s->FailModes.contains(fmBending));
    EXPECT_TRUE(s->FailModes.contains(fmBendShear));
    // A shear a single-precision step above Pv (249.0 kN: 0.6 x 275 x 6.0 x 251.4/1000 = 248.886)
    // reads apart from it, not as "(249 kN) exceeds shear capacity (249 kN)".
    s->FailModes.clear();
    EXPECT_EQ(s->MomCapacity(std::nextafter(pv, 1e9f), 10.0f), 0.0f);
    const QString apart = printLine(s, QStringLiteral("exceeds shear capacity"));
    const QRegularExpression figures(
        QStringLiteral("\\(([0-9.]+) kN\\)  exceeds shear capacity \\(([0-9.]+) kN\\)"));
    const QRegularExpressionMatch m = figures.match(MarkupToPlainText(apart));
    ASSERT_TRUE(m.hasMatch()) << apart.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << apart.toStdString();
    EXPECT_NEAR(m.captured(2).toDouble(), 248.886, 0.0005) << apart.toStdString();
}

// A shear at the edge of its verdict: a single-precision step either side of Pv (248.886 kN, as
// above), the shear printed on its own line (whole kN here): where digits of Pv show the verdict
// against it Pv prints them, and the verdict follows from the figures; where none can (a shear
// just below or equal to Pv, both reading 249) Pv keeps its figure and the words say that it passes
// (BS 5950-1 4.2.3: Fv <= Pv).
TEST_F(SectionCapacity, ShearAtItsCapacityReadsApartOrSaysWhichSideItTakes)
{
    TStlBeam* s = checked(QStringLiteral("254x146x31 UB"), TStlGrade::S275);
    const float pv = s->Pv();
    ASSERT_NEAR(pv, 248.886, 0.001);
    const QRegularExpression demandRe(QStringLiteral("^Maximum S\\.F\\. = ([0-9.]+) kN$"));
    const QRegularExpression capacityRe(QStringLiteral("^Shear capacity = .* = ([0-9.]+) kN(.*) (OK|FAIL)$"));
    struct Case {
        float fv;
        bool ok;
        const char* note;
    } const cases[] = {
        {std::nextafter(pv, 0.0f), true,
         " (the same to the last digit printed; the demand is not the larger, so it passes)"},
        {pv, true, " (the same to the last digit printed; the demand is not the larger, so it passes)"},
        {std::nextafter(pv, 1e9f), false, ""},
    };
    for (const Case& c : cases) {
        s->PrintLines.clear();
        s->FailModes.clear();
        s->CheckShear(c.fv, 0);
        QString demand, capacity, note, verdict;
        for (const QString& l : plain(s->PrintLines)) {
            if (const QRegularExpressionMatch m = demandRe.match(l); m.hasMatch())
                demand = m.captured(1);
            if (const QRegularExpressionMatch m = capacityRe.match(l); m.hasMatch()) {
                capacity = m.captured(1);
                note = m.captured(2);
                verdict = m.captured(3);
            }
        }
        ASSERT_FALSE(demand.isEmpty() || capacity.isEmpty())
            << plain(s->PrintLines).join(u'\n').toStdString();
        EXPECT_EQ(verdict, c.ok ? QStringLiteral("OK") : QStringLiteral("FAIL")) << c.fv;
        EXPECT_EQ(note, QString::fromLatin1(c.note)) << c.fv;
        EXPECT_EQ(s->FailModes.contains(fmShear), !c.ok) << c.fv;
        EXPECT_EQ(demand, QStringLiteral("249"));
        if (note.isEmpty())
            EXPECT_EQ(demand.toDouble() < capacity.toDouble(), c.ok)
                << demand.toStdString() << " " << capacity.toStdString();
        else
            EXPECT_EQ(demand, capacity);
    }
}

// Just above Pv the shear and the capacity print with the digits that tell them apart: it printed
// "(249 kN) exceeds shear capacity (249 kN)".
TEST_F(SectionCapacity, ShearJustAbovePvReadsAboveIt)
{
    TStlBeam* s = checked(QStringLiteral("254x146x31 UB"), TStlGrade::S275);
    const float pv = s->Pv();
    const float above = std::nextafter(pv * 1.000002f, 1000.0f);
    ASSERT_GT(above, pv);
    EXPECT_EQ(s->MomCapacity(above, 10.0f), 0.0f);
    const QString line = printLine(s, QStringLiteral("Shear at position of max B.M. ("));
    static const QRegularExpression figures(QStringLiteral(
        "\\(([0-9.]+) kN\\)  exceeds shear capacity \\(([0-9.]+) kN\\)(.*): moment capacity = 0"));
    const QRegularExpressionMatch m = figures.match(line);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
    // The figures as printed say "exceeds", or say they read the same and which side it takes.
    EXPECT_TRUE(m.captured(1).toDouble() > m.captured(2).toDouble() ||
                m.captured(3).contains(QStringLiteral("the demand is the larger, so it fails")))
        << qPrintable(line);
}

// The worked case: 254x146x31 UB S275 over 1.2 m with an imposed point load of 187.5 kN at 0.3 m.
TEST_F(SectionCapacity, HighShearBeamReport)
{
    TBeam* b = addBeam(1.2, QStringLiteral("254x146x31 UB"));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("187.5"), QStringLiteral("0.3")));
    TStlBeam* s = run(b);
    // F = 1.6 x 187.5 x 0.9/1.2 = 225 kN; Pv = 0.6 x 275 x 6.0 x 251.4/1000 = 248.9 kN;
    // rho = (2 x 225/248.9 - 1)^2 = 0.6530; Sv = 6.0 x 251.4^2/4000 = 94.80 cm3;
    // Mc = 275 (393 - 0.6530 x 94.80)/1000 = 91.05 kNm; M = 225 x 0.3 = 67.5 kNm (74 %).
    EXPECT_NEAR(s->fQAShearCap, 248.9, 0.05);
    EXPECT_NEAR(s->fQAMomCap, 91.05, 0.05);
    EXPECT_NE(printLine(s, QString::fromUtf8("Sv = 6.0 x 251.4 x 251.4/ 4000 = 94.8 cm\u00B3")), QString());
    EXPECT_NE(printLine(s, QString::fromUtf8("= [2(225/249) - 1]\u00B2 = 0.65 [H3.2]")), QString())
        << qPrintable(plain(s->PrintLines).join(QLatin1Char('\n')));
    EXPECT_NE(
        printLine(s, QString::fromUtf8("Mc = py(Sx - \u03C1Sv) = 275 x (393 - 0.65 x 94.8)/1000 = 91.")),
        QString());
    EXPECT_NE(
        printLine(s, QStringLiteral("Moment capacity, Mc (reduced to allow for shear at max B.M.) = 91.")),
        QString());
    EXPECT_TRUE(s->MemberOK());
    EXPECT_FALSE(s->FlagModes.contains(fmBending));
}

TEST_F(SectionCapacity, SlenderSectionWithoutEffectiveModulusIsNotChecked)
{
    TStlBeam* s = checked(QStringLiteral("500x300x50 UB"), TStlGrade::S275);
    EXPECT_EQ(s->MomCapacity(0, 10), 0.0f);
    EXPECT_EQ(s->SectionStr, QStringLiteral("slender"));
    EXPECT_TRUE(s->FailModes.contains(fmSlenderSection));
    EXPECT_NE(printLine(s, QStringLiteral("Class 4 slender section: Zx,eff not available, not checked")),
              QString());
}

TEST_F(SectionCapacity, ShearFailsAndFlags)
{
    // 127x76x13 UB S275: Pv = 0.6 x 275 x 4.0 x 127/1000 = 83.82 kN; a span of 1 m with a
    // factored UDL of 1.4 x w x 1/2 at each support.
    TBeam* b = addBeam(1.0, QStringLiteral("127x76x13 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("120"))); // Fv = 84 kN > 83.82
    TStlBeam* s = run(b);
    EXPECT_TRUE(s->FailModes.contains(fmShear));
    // Pv in its format, 83.8, below the shear as printed.
    EXPECT_NE(printLine(s, QStringLiteral("= 83.8 kN FAIL")), QString())
        << qPrintable(plain(s->PrintLines).join(QLatin1Char('\n')));
    // 99.5 % of Pv: flagged in the report pass only.
    TBeam* c = addBeam(1.0, QStringLiteral("127x76x13 UB"));
    c->Loads().AddLoad(SteelRec('U', duDead, QString::number(0.995 * 83.82 * 2 / 1.4, 'f', 4)));
    TStlBeam* t = run(c);
    EXPECT_TRUE(t->MemberOK());
    EXPECT_TRUE(t->FlagModes.contains(fmShear));
    t->Recalc(false);
    EXPECT_FALSE(t->FlagModes.contains(fmShear));
}

} // namespace
} // namespace vt
