// The column check to BS 5950-1:2000 against hand calculations from the clauses: compression
// resistance (4.7.4, Annex C), strut curves (Table 23), classification (Table 11) and the
// simple-column interaction of 4.7.7.

#include "ColumnTestSupport.h"

#include "core/PlainText.h"

#include "project/StlSection.h"
#include "project/StlSectionI.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>

#include <cmath>

namespace vt::test
{
namespace
{

class ColumnCheckTest : public ColumnFixture
{
};

struct PcCase {
    const char* section;
    float le;
    float pc_kN;
    const char* source;
};

// S275, effective length on both axes; Pc = Ag pc (4.7.4) with pc of Annex C, hand calculation.
const PcCase kPcCases[] = {
    {"152x152x30 UC", 3, 630, "hand calc: lambda_y 78.4, curve c, pc 164.6"},
    {"152x152x30 UC", 4, 453, "hand calc: lambda_y 104.5, curve c"},
    {"152x152x30 UC", 6, 243, "hand calc: lambda_y 156.8, curve c"},
    {"203x203x46 UC", 3, 1198, "hand calc: lambda_y 58.4, curve c"},
    {"203x203x46 UC", 5, 760, "hand calc: lambda_y 97.4, curve c"},
    {"305x165x40 UB", 3, 955, "hand calc: lambda_y 77.7, curve b"},
    {"305x165x40 UB", 5, 489, "hand calc: lambda_y 129.6, curve b"},
};

TEST_F(ColumnCheckTest, CompressionResistanceOfAxialColumns)
{
    for (const PcCase& c : kPcCases) {
        const QString le = QString::number(c.le);
        auto col =
            column(c.section, TStlGrade::S275, c.le, qPrintable(le), qPrintable(le), {{'A', duDead, "100"}});
        EXPECT_TRUE(col->Calc(true)) << c.section;
        EXPECT_NEAR(col->PcCompResist, c.pc_kN, c.pc_kN * 0.005f)
            << c.section << " LE " << c.le << ": " << c.source;
        EXPECT_NEAR(col->SumStress, 140.0f / col->PcCompResist, 1e-5f);
        EXPECT_EQ(col->StressRatio[1], 0.0f);
        EXPECT_EQ(col->StressRatio[2], 0.0f);
    }
}

struct CurveCase {
    const char* section;
    char major, minor;
    const char* source;
};

// Table 23 by the section's kind and flange thickness: a universal column is a rolled H-section
// whatever its D/B; a universal beam by D/B.
const CurveCase kCurves[] = {
    {"305x165x40 UB", 'a', 'b', "UB, D > 1.2B, T <= 40"},
    {"1016x305x494 UB", 'b', 'c', "UB, T 54 > 40"},
    {"356x406x1086 UC", 'c', 'd', "UC with D/B 569/454 = 1.25 is still a rolled H-section, T 125 > 40"},
    {"356x406x287 UC", 'b', 'c', "UC, T 36.5 <= 40"},
    {"356x406x340 UC", 'c', 'd', "UC, T 42.9 > 40"},
    {"203x203x46 UC", 'b', 'c', "UC, D <= 1.2B, T <= 40"},
    {"356x406x634 UC", 'c', 'd', "UC, D <= 1.2B, T > 40"},
    {"100x5 SHS", 'a', 'a', "hot-finished hollow"},
    {"100x5 CF SHS", 'c', 'c', "cold-formed hollow"},
    {"200x90x30 PFC", 'c', 'c', "channel"},
};

TEST_F(ColumnCheckTest, StrutCurvesFollowTable23)
{
    for (const CurveCase& c : kCurves) {
        auto col = column(c.section, TStlGrade::S275, 3, "L", "L", {{'A', duDead, "100"}});
        ASSERT_TRUE(col->GetSection()) << c.section;
        col->Calc(false);
        EXPECT_EQ(col->StrutStrength(TStrutAxis::Major, 50).curve, c.major) << c.section << ": " << c.source;
        EXPECT_EQ(col->StrutStrength(TStrutAxis::Minor, 50).curve, c.minor) << c.section << ": " << c.source;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

// The designation (without the family) and the flange thickness of every section of a family in
// the section tables (Steel for Life Blue Book, reference data).
std::map<QString, double> referenceFlanges(const char* family)
{
    std::map<QString, double> out;
    QFile f(QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/sections/steelsnakes-uk/") + QLatin1String(family) +
            QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QJsonObject all = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it)
        out[it.key()] = it.value().toObject().value(QStringLiteral("tf")).toDouble();
    return out;
}

// Every section of the catalogue: the strut curves the column takes (and its section selection
// takes, through the same check) against Table 23 by the kind the section tables give it. A section
// listed as a universal column is a rolled H-section whatever its D/B (the 356x406x900 to 1299 UC
// have D/B 1.20 to 1.26); a universal beam is a rolled I-section when D > 1.2B.
TEST_F(ColumnCheckTest, StrutCurvesOfEveryCatalogueSectionFollowTable23ByKind)
{
    const std::map<QString, double> ucs = referenceFlanges("UC");
    const std::map<QString, double> ubs = referenceFlanges("UB");
    ASSERT_EQ(ucs.size(), 46u) << "reference data missing";
    ASSERT_EQ(ubs.size(), 107u);
    int universalColumns = 0, universalBeams = 0, jumbo = 0;
    QStringList misses;
    for (int i = 0; i < SteelCatalogue().SectionCount(); ++i) {
        TStlSection* s = SteelCatalogue().SectionAt(i);
        ASSERT_TRUE(s);
        const QString name = s->Name();
        const QString designation = name.section(QLatin1Char(' '), 0, 0);
        const bool thin = s->FlangeT <= 40.0f;
        char major = 0, minor = 0;
        if (name.endsWith(QLatin1String(" UC"))) {
            ++universalColumns;
            const auto ref = ucs.find(designation);
            ASSERT_NE(ref, ucs.end()) << qPrintable(name) << " is not a UC of the section tables";
            EXPECT_NEAR(s->FlangeT, ref->second, 0.05) << qPrintable(name);
            major = thin ? 'b' : 'c';
            minor = thin ? 'c' : 'd';
            if (s->Depth > 1.2f * s->Width)
                ++jumbo;
        } else if (name.endsWith(QLatin1String(" UB"))) {
            ++universalBeams;
            ASSERT_NE(ubs.find(designation), ubs.end())
                << qPrintable(name) << " is not a UB of the section tables";
            const bool iSection = s->Depth > 1.2f * s->Width;
            major = iSection ? (thin ? 'a' : 'b') : (thin ? 'b' : 'c');
            minor = iSection ? (thin ? 'b' : 'c') : (thin ? 'c' : 'd');
        } else if (s->IsHFHollow()) {
            major = minor = 'a';
        } else if (s->IsCFHollow() || s->IsChannel()) {
            major = minor = 'c';
        } else {
            misses << name + QStringLiteral(": a section of no kind Table 23 lists");
            continue;
        }
        auto col = column("203x203x46 UC", TStlGrade::S275, 3, "L", "L", {{'A', duDead, "100"}});
        col->Data->SetStlSecIdx(i);
        col->Calc(false);
        ASSERT_EQ(col->StlSec, s) << qPrintable(name);
        const char gotMajor = col->StrutStrength(TStrutAxis::Major, 50).curve;
        const char gotMinor = col->StrutStrength(TStrutAxis::Minor, 50).curve;
        if (gotMajor != major || gotMinor != minor)
            misses << QStringLiteral("%1: %2%3, Table 23 %4%5")
                          .arg(name)
                          .arg(QLatin1Char(gotMajor))
                          .arg(QLatin1Char(gotMinor))
                          .arg(QLatin1Char(major))
                          .arg(QLatin1Char(minor));
    }
    EXPECT_EQ(universalColumns, 46);
    EXPECT_EQ(universalBeams, 107);
    EXPECT_EQ(jumbo, 5); // 356x406x900, 990, 1086, 1202 and 1299 UC
    EXPECT_TRUE(misses.isEmpty()) << misses.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.shown.empty());
}

// Every cold-formed hollow section of the catalogue as a column: in S275, a grade it is not made in,
// it is refused as outside the program's limits, and nothing is worked from the r1 = r2 = 1 and the
// slender load of 0.00001 kN the section tables give it there (no classification, strut or
// capacity line, no ratio); its QA writes no capacity or ratio. In S355 the same column is checked.
TEST_F(ColumnCheckTest, ColdFormedHollowInS275IsRefusedWithNoCheckWorked)
{
    static const QRegularExpression worked(
        QStringLiteral("(?i)classification|r1 =|slenderness|strength, p|resistance|capacity|ratio"));
    int sections = 0;
    QStringList faults;
    for (int i = 0; i < SteelCatalogue().SectionCount(); ++i) {
        TStlSection* s = SteelCatalogue().SectionAt(i);
        if (!s || !s->IsCFHollow())
            continue;
        ++sections;
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355}) {
            const QString where = s->Name() + QLatin1Char(' ') + QLatin1String(StlGradeText(grade));
            auto col = column(qPrintable(s->Name()), grade, 3, "1.0L", "1.0L", {{'A', duDead, "10"}});
            const bool ok = col->Calc(true);
            const bool refused = grade == TStlGrade::S275;
            if (refused) {
                if (ok || col->FailModes.bits() != (1u << fmCannotHandle))
                    faults << where + QStringLiteral(": not refused alone");
                bool said = false;
                for (const QString& line : col->PrintLines) {
                    const QString l = MarkupToPlainText(line);
                    said = said || l.startsWith(QLatin1String("Outside program limits"));
                    if (worked.match(l).hasMatch())
                        faults << where + QStringLiteral(": worked: ") + l;
                }
                if (!said)
                    faults << where + QStringLiteral(": the refusal is not printed");
                QStringList qa;
                col->AddQALines(qa);
                for (const char* key : {",Col comp resist,", ",Col axial ratio,", ",Col sumStress,"}) {
                    const QStringList found = qa.filter(QLatin1String(key));
                    if (found.size() != 1 ||
                        !found.first().endsWith(QLatin1String(",outside program limits")))
                        faults << where + QStringLiteral(": QA ") + found.join(QLatin1Char('|'));
                }
            } else if (col->FailModes.contains(fmCannotHandle) || !(col->PcCompResist > 0)) {
                faults << where + QStringLiteral(": not checked");
            }
        }
    }
    EXPECT_GT(sections, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.mid(0, 40).join(QLatin1Char('\n')));
}

// The kind rule at its edges on made-up rolled sections: D = 1.2B exactly is not an I-section, a
// flange of exactly 40 mm is in the thinner band, and a universal column is an H-section even where
// its D/B would make another rolled section an I-section.
TEST(StrutCurveKindTest, EdgesOfDepthRatioAndFlangeThickness)
{
    struct Row {
        char family;
        float D, B, T;
        char major, minor;
        const char* source;
    };
    const Row rows[] = {
        {'B', 240, 200, 40, 'b', 'c', "UB, D/B = 1.2 exactly, T = 40: H-section rows, thin"},
        {'B', 240, 200, 40.1f, 'c', 'd', "UB, D/B = 1.2, T just over 40"},
        {'B', 241, 200, 40, 'a', 'b', "UB, D/B just over 1.2: I-section, thin"},
        {'B', 241, 200, 40.1f, 'b', 'c', "UB, D/B over 1.2, T just over 40"},
        {'C', 300, 200, 40, 'b', 'c', "UC, D/B = 1.5: still an H-section, thin"},
        {'C', 300, 200, 40.1f, 'c', 'd', "UC, D/B = 1.5, T just over 40"},
        {'J', 300, 150, 20, 'a', 'b', "joist, D/B = 2: I-section"},
        {'H', 300, 300, 20, 'b', 'c', "HE, D/B = 1: H-section"},
    };
    for (const Row& r : rows) {
        TStlSectionI s;
        s.SetSecCode(QLatin1Char(r.family));
        s.Depth = r.D;
        s.Width = r.B;
        s.FlangeT = r.T;
        s.WebT = 10;
        const TBaseStlSection::StrutCurves c = s.StrutCurvesOfTable23();
        EXPECT_TRUE(c.known) << r.source;
        EXPECT_EQ(c.major, r.major) << r.source;
        EXPECT_EQ(c.minor, r.minor) << r.source;
    }
}

struct HeavyColumnCase {
    const char* section;
    float le;
    const char* liveLoad; // factored 1.6 x
    int py;
    char curve; // about y-y, governing
    double pcy, Pc;
    bool ok;
    const char* source;
};

// S275, LE on both axes, Pc = Ag pcy (4.7.4) with pcy by Annex C.2, hand calculation:
// lambda0 = 0.2 (pi^2 E/py)^0.5, eta = a (lambda - lambda0)/1000, pc = pE py/(phi + (phi^2 - pE py)^0.5).
const HeavyColumnCase kHeavyColumns[] = {
    {"356x406x287 UC", 5, "1000", 265, 'c', 215.63, 7885.7, true,
     "T 36.5 (py 265, Table 9), ry 10.284: lambda 48.62, curve c a 5.5, A 365.71"},
    {"356x406x340 UC", 5, "1000", 255, 'd', 194.49, 8422.2, true,
     "T 42.9 (py 255), ry 10.402: lambda 48.07, curve d a 8.0, A 433.04"},
    {"356x406x990 UC", 6, "13750", 225, 'd', 169.14, 21352.6, false,
     "T 115 (py 225), ry 11.719: lambda 51.20, curve d a 8.0, A 1262.4; Fc = 22,000 kN > Pc: FAIL "
     "(with curve c it read pcy 182.6, Pc 23,051 kN OK)"},
};

TEST_F(ColumnCheckTest, HeavyUniversalColumnsEitherSideOfFortyMillimetreFlanges)
{
    for (const HeavyColumnCase& c : kHeavyColumns) {
        const QString le = QString::number(c.le);
        auto col = column(c.section, TStlGrade::S275, c.le, qPrintable(le), qPrintable(le),
                          {{'A', duLive, c.liveLoad}});
        EXPECT_EQ(col->Calc(true), c.ok) << c.source;
        EXPECT_EQ(col->pyDes, float(c.py)) << c.source;
        EXPECT_EQ(col->StrutStrength(TStrutAxis::Minor, col->SRy).curve, c.curve) << c.source;
        EXPECT_NEAR(col->pcDes, c.pcy, 0.01) << c.source;
        EXPECT_NEAR(col->PcCompResist, c.Pc, 0.5) << c.source;
        EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("(Annex C, strut curve ") + QLatin1Char(c.curve)))
            << c.source;
    }
}

// BS 5950-1 Table 9 is entered with the thickness of the thickest element. Every rolled I, H and
// channel section of the catalogue has its flange at least as thick as its web, so py by the
// flange (as the sections take it) is py by the thickest element; a hollow section has one wall.
TEST_F(ColumnCheckTest, DesignStrengthOfEveryCatalogueSectionByItsThickestElement)
{
    // Table 9, BS EN 10025: py for thickness up to 16, 40, 63, 80, 100 mm and above.
    const float bounds[] = {16, 40, 63, 80, 100};
    const int table9[2][6] = {{275, 265, 255, 245, 235, 225}, {355, 345, 335, 325, 315, 295}};
    QStringList misses;
    for (int i = 0; i < SteelCatalogue().SectionCount(); ++i) {
        TStlSection* s = SteelCatalogue().SectionAt(i);
        const float thickest = std::max(s->FlangeT, s->WebT);
        if (s->IsHollow() && s->FlangeT != s->WebT)
            misses << s->Name() + QStringLiteral(": two wall thicknesses");
        if (!s->IsHollow() && s->FlangeT < s->WebT)
            misses << s->Name() + QStringLiteral(": web thicker than flange");
        int band = 5;
        for (int b = 0; b < 5; ++b)
            if (thickest <= bounds[b]) {
                band = b;
                break;
            }
        for (const TStlGrade g : {TStlGrade::S275, TStlGrade::S355}) {
            if (s->IsCFHollow() && g == TStlGrade::S275)
                continue;
            if (s->GetPy(g) != table9[GradeIndex(g)][band])
                misses << QStringLiteral("%1 %2: py %3, Table 9 %4")
                              .arg(s->Name(), QLatin1String(StlGradeText(g)))
                              .arg(s->GetPy(g))
                              .arg(table9[GradeIndex(g)][band]);
        }
    }
    EXPECT_TRUE(misses.isEmpty()) << misses.join(QLatin1Char('\n')).toStdString();
}

struct ClassCase {
    const char* section;
    TStlGrade grade;
    const char* flangeText;
    const char* source;
};

TEST_F(ColumnCheckTest, FlangeClassesOfTable11)
{
    const ClassCase cases[] = {
        {"152x152x30 UC", TStlGrade::S275, " = 8.13 <= 9<*>e<-> (9.00): Class 1, plastic", "b/T 8.13 <= 9"},
        {"152x152x30 UC", TStlGrade::S355, " = 8.13 <= 10<*>e<-> (8.80): Class 2, compact",
         "9e 7.92 < 8.13 <= 10e"},
        {"152x152x23 UC", TStlGrade::S275, " = 11.2 <= 15<*>e<-> (15.0): Class 3, semi-compact", "b/T 11.19"},
    };
    for (const ClassCase& c : cases) {
        auto col = column(c.section, c.grade, 3, "L", "L", {{'A', duDead, "100"}});
        col->Calc(true);
        EXPECT_TRUE(hasLine(col->PrintLines, QString::fromUtf8(c.flangeText)))
            << c.section << ": " << c.source;
    }
}

struct WebCase {
    const char* liveLoad; // factored = 1.6 x live
    TSectClass cls;
    const char* source;
};

// 305x165x40 UB, S275, with a moment: d/t 44.2 against 80e/(1+r1), 100e/(1+1.5r1), 120e/(1+2r2).
TEST_F(ColumnCheckTest, WebClassesWithMoments)
{
    const WebCase cases[] = {
        {"187.5", TSectClass::seCompact, "F 300: r1 0.686, limit 47.5, class 1"},
        {"250", TSectClass::seSemiCompact, "F 400: r1 0.914, r2 0.284, limit 76.6, class 3"},
        {"812.5", TSectClass::seSlender, "F 1300: r2 0.922, limit 42.2, class 4"}};
    for (const WebCase& c : cases) {
        auto col = column("305x165x40 UB", TStlGrade::S275, 3, "L", "L", {{'A', duLive, c.liveLoad}});
        col->Loads->SetAddMxxXP(QStringLiteral("5"));
        const bool ok = col->Calc(true);
        EXPECT_EQ(col->BendClass, c.cls) << c.source;
        if (c.cls == TSectClass::seSlender) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(col->FailModes.contains(fmCannotHandle));
            EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("not handled by Vantrose")));
        } else {
            EXPECT_TRUE(ok) << c.source;
        }
    }
    auto col = column("305x165x40 UB", TStlGrade::S275, 3, "L", "L", {{'A', duLive, "187.5"}});
    col->Loads->SetAddMxxXP(QStringLiteral("5"));
    col->Calc(true);
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("web is Class 1, plastic")));
}

// 4.7.7 worked by hand: 203x203x46 UC S275, L = LE = 4 m, axial 250D + 150L, reaction at face 1
// (100 mm offset, lever 201.6 mm) 60D + 40L. F = 738.0 kN, Mx = 148 x 0.2016 = 29.84 kNm,
// lambda_y 77.9 (curve c) Pc = 969.9 kN, lambdaLT = 0.5 x 400/5.134 = 39.0, pb 264.2 (Table 16;
// printed in format D: 264), Mbs = 264.2 x 497.4/1000 = 131.3 kNm; 0.761 + 0.227 = 0.988.
TEST_F(ColumnCheckTest, SimpleColumnInteractionPasses)
{
    auto col = column(
        "203x203x46 UC", TStlGrade::S275, 4, "L", "L",
        {{'A', duDead, "250"}, {'A', duLive, "150"}, {'1', duDead, "60", "100"}, {'1', duLive, "40", "100"}});
    EXPECT_TRUE(col->Calc(true));
    EXPECT_NEAR(col->TotLoadFact(), 738.0f, 0.01f);
    EXPECT_NEAR(col->NetMomentMaj(), 29.84f, 0.005f);
    EXPECT_NEAR(col->PcCompResist, 969.9f, 969.9f * 0.005f);
    EXPECT_NEAR(col->Llt, 39.0f, 0.05f);
    EXPECT_NEAR(col->Mbs, 131.3f, 131.3f * 0.005f);
    EXPECT_NEAR(col->StressRatio[1], 29.84f / 131.3f, 0.002f);
    EXPECT_NEAR(col->SumStress, 0.988f, 0.005f);
    EXPECT_TRUE(col->MemberOK());
    EXPECT_TRUE(
        hasLine(col->PrintLines, QStringLiteral("Bending strength, p<\\>b</> = 264 N/mm<2> (Table 16)")));
    EXPECT_TRUE(hasLine(col->DispLines, QStringLiteral("Sum of stress ratios  [1] + [2] + [3] =")));
    EXPECT_TRUE(hasLine(col->DispLines, QStringLiteral("<o><-><!> OK")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Member fails")));
}

// BS 5950-1 4.7.6 on the column above: the reaction entered 50 mm (dead) and 0 mm (live) from
// the flange face is taken 100 mm from it, e = D/2 + 100 = 101.6 + 100 = 201.6 mm, so
// Mx = (1.4 x 60 + 1.6 x 40) x 0.2016 = 148 x 0.2016 = 29.84 kNm (at the offsets as entered it
// would be 84 x 0.1516 + 64 x 0.1016 = 19.24 kNm); [1] = 738/969.9 = 0.761,
// [2] = 29.84/131.3 = 0.227, sum 0.988 (0.908 at the offsets as entered).
TEST_F(ColumnCheckTest, ReactionCloserThan100mmIsTakenAt100mm)
{
    auto col = column(
        "203x203x46 UC", TStlGrade::S275, 4, "L", "L",
        {{'A', duDead, "250"}, {'A', duLive, "150"}, {'1', duDead, "60", "50"}, {'1', duLive, "40", "0"}});
    EXPECT_TRUE(col->Calc(true));
    EXPECT_NEAR(col->NetMomentMaj(), 29.84f, 0.005f);
    EXPECT_NEAR(col->Mbs, 131.3f, 131.3f * 0.005f);
    EXPECT_NEAR(col->StressRatio[1], 0.227f, 0.002f);
    EXPECT_NEAR(col->SumStress, 0.988f, 0.005f);
    // The offsets entered are kept; the report says where the reactions were taken.
    EXPECT_EQ(col->Loads->At(2)->OffsetXP(), QStringLiteral("50"));
    EXPECT_EQ(col->Loads->At(3)->OffsetXP(), QStringLiteral("0"));
    EXPECT_TRUE(
        hasLine(col->PrintLines,
                QStringLiteral("N.B. Load 3 is entered 50 mm from the face: offset taken as 100 mm")));
    EXPECT_TRUE(hasLine(col->PrintLines,
                        QStringLiteral("N.B. Load 4 is entered 0 mm from the face: offset taken as 100 mm")));
    // The load table's moments in its own form, two decimals for a mean moment of 14.9 kNm (format
    // D): 84 x 0.2016 = 16.93, 64 x 0.2016 = 12.90, their sum 29.8368 = 29.84 kNm (16.93 + 12.90 =
    // 29.83 is the sum within the rounding of the rows).
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<O>29.84<o>")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<!>16.93<!>")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<!>12.90<!>")));
}

// 254x254x73 UC S275, L 5 m, LE 0.85L = 4.25 m, 600D + 400L axial, 100D + 80L at face 1
// (offset 100, lever 227.05 mm): F = 980 + 768 = 1748 kN, Mx = 268 x 0.22705 = 60.85 kNm,
// lambda_y 65.6 (curve c) pc 190.0, Pc = 1769 kN, lambdaLT = 0.5 x 500/6.479 = 38.6, pb 266.5,
// Mbs = 264.4 kNm; 0.988 + 0.230 = 1.219: combined compression and bending fails alone.
TEST_F(ColumnCheckTest, SimpleColumnInteractionFails)
{
    auto col = column("254x254x73 UC", TStlGrade::S275, 5, "0.85L", "0.85L",
                      {{'A', duDead, "600"},
                       {'A', duLive, "400"},
                       {'1', duDead, "100", "100"},
                       {'1', duLive, "80", "100"}});
    EXPECT_FALSE(col->Calc(true));
    EXPECT_NEAR(col->SumStress, 1.219f, 0.006f);
    EXPECT_TRUE(col->FailModes.contains(fmCombined));
    EXPECT_FALSE(col->FailModes.contains(fmCompression));
    EXPECT_EQ(col->FailModes, TFailModes{fmCombined});
    EXPECT_TRUE(
        hasLine(col->PrintLines, QStringLiteral("<e><@>Member fails: Combined compression and bending")));
}

TEST_F(ColumnCheckTest, CompressionAloneAboveOneSetsOnlyCompression)
{
    auto col = column("152x152x30 UC", TStlGrade::S275, 6, "L", "L", {{'A', duDead, "200"}});
    EXPECT_FALSE(col->Calc(true)); // 280 kN > 243 kN
    EXPECT_EQ(col->FailModes, TFailModes{fmCompression});
    EXPECT_TRUE(hasLine(col->DispLines, QStringLiteral(" kN <e>FAIL<->")));
}

TEST_F(ColumnCheckTest, SlendernessLinesAndTheGoverningMark)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4.2f, "0.85L", "3", {{'A', duDead, "100"}});
    col->Calc(true);
    EXPECT_NEAR(col->Lex, 3.57f, 1e-4f);
    EXPECT_TRUE(
        hasLine(col->PrintLines, QStringLiteral("Major axis: L<\\>Ex</> = 0.85L = 3.57 m.  Slenderness")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("Minor axis: L<\\>Ey</> = 3.00 m.  Slenderness")));
    for (const QString& l : col->PrintLines) {
        if (l.startsWith(QStringLiteral("Minor axis"))) {
            EXPECT_TRUE(l.endsWith(QStringLiteral("<*> ¬")));
        }
    }

    // Equal slendernesses mark the major axis only.
    auto shs = column("100x5 SHS", TStlGrade::S355, 3, "L", "L", {{'A', duDead, "100"}});
    shs->Calc(true);
    int marks = 0;
    for (const QString& l : shs->PrintLines)
        if (l.contains(QStringLiteral("Slenderness, ")) && l.endsWith(QStringLiteral("<*> ¬"))) {
            ++marks;
            EXPECT_TRUE(l.startsWith(QStringLiteral("Major axis")));
        }
    EXPECT_EQ(marks, 1);
}

TEST_F(ColumnCheckTest, AxialColumnHasNoBendingLinesOrModuli)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L",
                      {{'A', duDead, "100"}, {'A', duDead, "-0.001"}});
    addLoad(*col, {'A', duLive, "0*5"}); // factored 0: removed by the calculation
    col->Calc(true);
    EXPECT_EQ(col->Loads->Count(), 2);
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<e>Ben<>>ding about major axis:  <->N/A")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<e>Ben<>>ding about minor axis: <-> N/A")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("S<\\>x</>")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Summary:")));
    QStringList summary;
    col->AddSummaryLines(summary);
    EXPECT_FALSE(hasLine(summary, QStringLiteral("Net moments")));
    EXPECT_TRUE(hasLine(summary, QStringLiteral("<!>Section: 203x203x46 UC Grade S275")));
    EXPECT_EQ(summary.front().at(0), QChar(31));
    EXPECT_EQ(summary.front().at(1), QChar(int(summary.size())));
}

TEST_F(ColumnCheckTest, ExtendsAboveWithoutMomentsIsCleared)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L", {{'A', duDead, "100"}});
    col->Loads->ExtendsAbove = true;
    col->Loads->LenAbove = 3;
    col->Calc(true);
    EXPECT_FALSE(col->Loads->ExtendsAbove);
    EXPECT_EQ(col->Loads->LenAbove, 0.0f);
}

// 4.7.7: the moment at a level where the member is continuous is shared by length.
TEST_F(ColumnCheckTest, MomentShareLinesForAContinuousMember)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L",
                      {{'A', duDead, "250"}, {'1', duDead, "60", "100"}});
    col->Loads->ExtendsAbove = true;
    col->Loads->LenAbove = 3;
    col->Calc(true);
    EXPECT_TRUE(col->Loads->ExtendsAbove);
    EXPECT_NEAR(col->NetMomentMaj(), 0.5f * 84.0f * 0.2016f, 1e-3f);
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("Net moment, M<\\>x</> = 0.50 x 16.93 = 8.47 kNm")));
    // 1.0 m above a 4.5 m length: 1/5.5 = 0.1818 of 16.93 kNm = 3.079 kNm; the share is printed
    // to three figures, 0.182 x 16.93 = 3.08 (0.18 x 16.93 would give 3.05).
    col->Loads->SetLengthm(4.5f);
    col->Loads->LenAbove = 1.0f;
    col->SetEdited(true);
    col->Calc(true);
    EXPECT_NEAR(col->NetMomentMaj(), 84.0f * 0.2016f / 5.5f, 1e-3f);
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("Net moment, M<\\>x</> = 0.182 x 16.93 = 3.08 kNm")))
        << col->PrintLines.join(QLatin1Char(10)).toStdString();
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

class ColumnSlenderTest : public ColumnFixture
{
};

// 610x229x101 UB S275, axial, L = LE = 1 m. d/t = 547.6/10.5 = 52.2; Pz = 128.9 x 27.5 = 3545 kN;
// slender load (120e/(d/t) - 1)/2 x Pz = 2306 kN (the web becomes slender above it, Table 11).
// F 1000 kN: non-slender, but Pc (Ag) > 2306 > F, so Pc is worked again on the effective area
// and never taken below 2306 kN.
TEST_F(ColumnSlenderTest, NonSlenderUpToTheSlenderLoad)
{
    auto col = column("610x229x101 UB", TStlGrade::S275, 1, "L", "L", {{'A', duLive, "625"}});
    EXPECT_TRUE(col->Calc(true));
    TStlSection* s = col->GetSection();
    const float sl = s->SlenderLoad(TStlGrade::S275);
    EXPECT_NEAR(sl, 2306.0f, 2306.0f * 0.005f);
    EXPECT_NE(col->CompClass, TSectClass::seSlender);
    const float f = std::sqrt(s->AEff(TStlGrade::S275) / s->CSA);
    const float pcy = PerryStrutStrength(col->SRy * f, 275, 3.5f); // minor axis, curve b
    const float revised = s->AEff(TStlGrade::S275) * pcy / 10.0f;
    EXPECT_NEAR(col->PcCompResist, std::max(sl, revised), 0.5f);
    EXPECT_TRUE(
        hasLine(col->PrintLines, QStringLiteral("<n>As section becomes slender in compression when axial "
                                                "load exceeds ")));
}

// F 3000 kN: r2 = 3000/3545 = 0.846, web limit 120/(1 + 1.69) = 44.6 < 52.2, so the section is
// slender: Pc = Aeff pc with lambda reduced by sqrt(Aeff/Ag) (4.7.4).
TEST_F(ColumnSlenderTest, SlenderSectionUsesTheEffectiveArea)
{
    auto col = column("610x229x101 UB", TStlGrade::S275, 1, "L", "L", {{'A', duLive, "1875"}});
    col->Calc(true);
    EXPECT_EQ(col->CompClass, TSectClass::seSlender);
    TStlSection* s = col->GetSection();
    const float aeff = s->AEff(TStlGrade::S275);
    ASSERT_LT(aeff, s->CSA);
    const float f = std::sqrt(aeff / s->CSA);
    const float pcy = PerryStrutStrength(col->SRy * f, 275, 3.5f);
    EXPECT_NEAR(col->PcCompResist, aeff * pcy / 10.0f, 0.5f);
    EXPECT_TRUE(
        hasLine(col->PrintLines,
                QStringLiteral("As section is classed as slender under axial loading use A<\\>eff</> = ")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("P<\\>c</> = A<\\>eff</>.p<\\>c</> = ")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<!>Section is slender in compression")));
}

TEST_F(ColumnSlenderTest, CopyCarriesDataAndLoads)
{
    auto col = column("203x203x46 UC", TStlGrade::S355, 4, "0.85L", "L",
                      {{'A', duDead, "250"}, {'1', duLive, "40", "100"}});
    col->Data->Notes << QStringLiteral("Check splice level");
    col->Data->SetBase(true);
    col->Loads->SetAddMyyXP(QStringLiteral("2"));
    std::unique_ptr<TBaseItem> item = col->CreateCopy();
    auto* copy = dynamic_cast<TVTStanchion*>(item.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Data->GetStlSecIdx(), col->Data->GetStlSecIdx());
    EXPECT_EQ(copy->Data->GetStlGrade(), TStlGrade::S355);
    EXPECT_TRUE(copy->Data->GetBase());
    EXPECT_EQ(copy->Data->Notes, col->Data->Notes);
    ASSERT_EQ(copy->Loads->Count(), 2);
    EXPECT_EQ(copy->Loads->At(1)->OffsetXP(), QStringLiteral("100"));
    EXPECT_EQ(copy->Loads->EffLenXPMajor(), QStringLiteral("0.85L"));
    EXPECT_EQ(copy->Loads->AddMyyXP(), QStringLiteral("2"));
    EXPECT_EQ(copy->Loads->Lengthm(), 4.0f);
    // The copy calculates to the same result.
    col->Calc(true);
    copy->Calc(true);
    EXPECT_EQ(copy->SumStress, col->SumStress);
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

class ColumnBucklingTest : public ColumnFixture
{
};

struct BoxCase {
    const char* effMinor;
    bool bucklingCheck;
    const char* source;
};

// Table 15, RHS 150x100x5 (D/B 1.5): limiting Le/ry 515 x 275/355 = 398.9 in S355; ry 4.066 cm.
// Within the limit Mbs = Mcx = 355 x 119.44/1000 = 42.40 kNm; beyond it pb of Table 16 applies.
TEST_F(ColumnBucklingTest, RectangularHollowSectionsAgainstTable15)
{
    const BoxCase cases[] = {{"16.18", false, "Le/ry 397.9 <= 398.9"},
                             {"16.27", true, "Le/ry 400.1 > 398.9"}};
    for (const BoxCase& c : cases) {
        auto col = column("150x100x5 RHS", TStlGrade::S355, 4, "1", c.effMinor, {{'A', duDead, "10"}});
        col->Loads->SetAddMxxXP(QStringLiteral("1"));
        col->Calc(true);
        EXPECT_NEAR(col->Table15SRLimit, 398.9f, 0.05f) << c.source;
        EXPECT_EQ(col->BuckChkReqd, c.bucklingCheck) << c.source;
        EXPECT_NEAR(col->MomCapX, 42.40f, 0.01f) << c.source;
        if (c.bucklingCheck) {
            EXPECT_LT(col->Mbs, col->MomCapX) << c.source;
            EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<r>[Table 15], LTB check required")))
                << c.source;
        } else {
            EXPECT_EQ(col->Mbs, col->MomCapX) << c.source;
            EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("LTB check not required"))) << c.source;
        }
    }
}

TEST_F(ColumnBucklingTest, SquareHollowSectionsNeedNoBucklingCheck)
{
    auto col =
        column("100x5 SHS", TStlGrade::S355, 6, "L", "L", {{'A', duDead, "10"}, {'3', duDead, "5", "100"}});
    col->Loads->SetAddMxxXP(QStringLiteral("2"));
    col->Calc(true);
    EXPECT_EQ(col->Mbs, col->MomCapX);
    EXPECT_TRUE(hasLine(col->PrintLines,
                        QStringLiteral("SHS sections do not need to be checked for lateral-torsional "
                                       "buckling")));
    // My = 5 x 1.4 x (100 + 50)/1000 = 1.05 kNm; Mcy = py Zy = 355 x 55.886/1000 = 19.84 kNm.
    EXPECT_NEAR(col->NetMomentMin(), 1.05f, 1e-4f);
    EXPECT_NEAR(col->MomCapY, 19.84f, 0.01f);
    EXPECT_NEAR(col->StressRatio[2], 1.05f / 19.84f, 1e-3f);
}

} // namespace
} // namespace vt::test
