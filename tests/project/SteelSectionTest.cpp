#include "project/StlSection.h"
#include "project/StlSectionHollow.h"

#include "fakes/RecordingPrompts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

// A section from one SDF20 data line.
std::unique_ptr<TStlSection> make(const char* line)
{
    QString s = QString::fromLatin1(line);
    s.remove(QLatin1Char(' '));
    auto sec = CreateStlSection(SectionTypeLetter(s.section(QLatin1Char(','), 0, 0)));
    EXPECT_TRUE(sec);
    if (sec) {
        EXPECT_TRUE(sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, s)) << line;
    }
    return sec;
}

// Tabulated properties (SCI section tables) of the sections used below.
const char* const k533x210x92 =
    "UB,533,210,92,533.1,209.3,10.1,15.6,12.7,476.5,117,55200,2390,21.7,4.51,2070,2360,0.873,36.4,0";
const char* const k152x152x23 =
    "UC,152,152,23,152.4,152.2,5.8,6.8,7.6,123.6,29.2,1250,400,6.54,3.70,164,182,0.842,20.6,0";
const char* const k300x300x6_3 =
    "SHS,300,300,58,300,300,6.3,6.3,9.45,281.1,73.6,10500,10500,12,12,703,809,0,0,0";

TEST(StlSectionClassTest, PlasticUniversalBeam)
{
    auto s = make(k533x210x92);
    // b/T = 104.65/15.6 = 6.71 <= 9 (b and T printed to one decimal: "104.7/15.6"); d/t =
    // 476.5/10.1 = 47.2 <= 80 (S275, eps = 1)
    EXPECT_EQ(s->FlangeClass(TStlGrade::S275), TSectClass::sePlastic);
    EXPECT_EQ(s->WebClass(TStlGrade::S275, 0.0f, false), TSectClass::sePlastic);
    EXPECT_EQ(s->BeamClass(TStlGrade::S275), TSectClass::sePlastic);
    EXPECT_FLOAT_EQ(s->GetBeamSxxEff(TStlGrade::S275), 2360.0f);
    EXPECT_EQ(s->GetPy(TStlGrade::S275), 275); // T = 15.6 <= 16
    EXPECT_EQ(s->Name(), QStringLiteral("533x210x92 UB"));
    QStringList lines;
    s->AddBeamClassLines(lines, TStlGrade::S275);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], QStringLiteral(
                            " (Table 11)<!>Flange: <!>b/T = 104.7/15.6 = 6.71 (<=9<*>e<->: Class 1 plastic)"))
        << lines[3].toStdString();
    EXPECT_EQ(lines[5], QStringLiteral("<!>For design purposes section classification is Class 2, compact"));
}

TEST(StlSectionClassTest, SemiCompactColumnFlange)
{
    // 152x152x23 UC S275: b/T = 76.1/6.8 = 11.19, between 10 and 15 (Table 11): semi-compact.
    auto s = make(k152x152x23);
    EXPECT_EQ(s->FlangeClass(TStlGrade::S275), TSectClass::seSemiCompact);
    EXPECT_EQ(s->WebClass(TStlGrade::S275, 0.0f, false), TSectClass::sePlastic);
    EXPECT_EQ(s->BeamClass(TStlGrade::S275), TSectClass::seSemiCompact);
    // Annex H.3, flange: Sx,eff = Zx + (Sx - Zx)(15/11.191 - 1)/(15/10 - 1)
    //                            = 164 + 18 x 0.34034/0.5 = 176.25 cm3 (the web gives more),
    //                            printed with no decimals.
    EXPECT_NEAR(s->GetBeamSxxEff(TStlGrade::S275), 176.25, 0.02);
    QStringList lines;
    s->AddBeamClassLines(lines, TStlGrade::S275);
    EXPECT_EQ(
        lines.last(),
        QStringLiteral("<!>Section classification is Class 3, semi-compact   S<\\>x,eff</> = 176 cm<3>"))
        << lines.last().toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("(<=15<*>e<->: Class 3 semi-compact)")))
        << lines[3].toStdString();
}

TEST(StlSectionClassTest, SlenderHotFinishedSHS)
{
    // 300x300x6.3 SHS S355: py = 355, eps = 0.8801; b/t = (300 - 18.9)/6.3 = 44.6 > 40 eps = 35.2: slender.
    auto s = make(k300x300x6_3);
    EXPECT_EQ(s->FlangeClass(TStlGrade::S355), TSectClass::seSlender);
    EXPECT_EQ(s->BeamClass(TStlGrade::S355), TSectClass::seSlender);
    // By hand (cm): c = 30 - (40 x 0.88015 x 0.63 + 3 x 0.63) = 5.9303; A' = 73.6 - 0.63 x 5.9303 = 69.864;
    // y = (30 x 73.6 - 0.63^2 x 5.9303)/(2 x 69.864) = 15.7853; s = 0.7853; e = 14.685;
    // Ieff = 10500 - 5.9303 x 0.63^3/12 - 0.63 x 5.9303 x 14.685^2 - 0.7853^2 x 69.864 = 9651.1;
    // Zx,eff = 9651.1/15.7853 = 611.4 cm3, printed with no decimals.
    EXPECT_NEAR(s->GetZxxEff(TStlGrade::S355), 611.4, 0.2);
    QStringList lines;
    s->AddBeamClassLines(lines, TStlGrade::S355);
    EXPECT_EQ(lines.last(),
              QStringLiteral("<!>Section classification is Class 4, slender    Z<\\>x,eff</> = 611 cm<3>"))
        << lines.last().toStdString();
    // Effective area under axial load: each wall keeps (40 eps + 3) t = 240.70 mm;
    // A - 4 x (300 - 240.70) x 6.3/100 = 73.6 - 14.94 = 58.66 cm2.
    EXPECT_NEAR(s->AEff(TStlGrade::S355), 58.66, 0.02);
    // Table 15: D/B = 1.
    EXPECT_EQ(s->Table15N(), 999999.0f);
    EXPECT_NEAR(s->ShearArea(), 100.0 * 73.6 / 2.0, 0.01);
}

TEST(StlSectionClassTest, WebExactlyAtClassOneLimitIsPlastic)
{
    // d/t = 400/5 = 80 = 80 eps (S275, T <= 16)
    auto s = make("UB,420,200,40,420,200,5,10,0,400,60,20000,1300,18,4.6,950,1100,0.87,30,0");
    EXPECT_EQ(s->WebClass(TStlGrade::S275, 0.0f, false), TSectClass::sePlastic);
    // 100 eps < d/t <= 120 eps: semi-compact web with the limit 120.
    auto s3 = make("UB,570,200,40,570,200,5,10,0,550,60,20000,1300,18,4.6,950,1100,0.87,30,0");
    EXPECT_EQ(s3->WebClass(TStlGrade::S275, 0.0f, false), TSectClass::seSemiCompact);
    QStringList lines;
    s3->AddBeamClassLines(lines, TStlGrade::S275);
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("(<=120<*>e<->: Class 3, semi-compact)")))
        << lines[4].toStdString();
}

TEST(StlSectionEffectiveAreaTest, BothFlangesCountOverTheirThickness)
{
    // Plate girder-like I: D 516, B 300, t 6, T 8, d 500, A = 78 cm2; S275, eps = 1.
    // Flange: 300 - 30 x 8 = 60 mm ineffective in each flange, over T = 8: 2 x 60 x 8 = 960 mm2.
    // Web: 500 - 40 x 6 = 260 mm over t = 6: 1560 mm2. AEff = 78 - 25.2 = 52.8 cm2.
    auto i = make("UB,516,300,61,516,300,6,8,0,500,78,38000,3600,22,6.8,1470,1650,0.9,40,0");
    EXPECT_NEAR(i->AEff(TStlGrade::S275), 52.8, 1e-3);
    // Channel: D 310, B 100, t 5, T 5, d 300, A = 25 cm2: flange 100 - 15 x 5 = 25 mm per flange,
    // 2 x 25 x 5 = 250 mm2; web (300 - 200) x 5 = 500 mm2. AEff = 25 - 7.5 = 17.5 cm2.
    auto c = make("PFC,310,100,20,310,100,5,5,0,300,25,3500,250,11.8,3.2,226,270,0.9,40,0");
    EXPECT_NEAR(c->AEff(TStlGrade::S275), 17.5, 1e-3);
    // 533x210x92 UB: flanges fully effective (30 x 15.6 > 209.3); web d/t = 47.2 > 40:
    // (476.5 - 404) x 10.1 = 732.25 mm2 lost, AEff = 117 - 7.3225 = 109.68 cm2.
    auto u = make(k533x210x92);
    EXPECT_NEAR(u->AEff(TStlGrade::S275), 109.6775, 1e-3);
}

TEST(StlSectionTable15Test, RatioBands)
{
    struct Row {
        const char* line;
        float n;
    };
    const Row rows[] = {
        {"RHS,200,100,30,200,100,8,8,12,176,44.8,2230,745,7.06,4.08,223,282,0,0,0", 340.0f}, // D/B = 2
        {"RHS,450,100,60,450,100,8,8,12,426,85,20000,1300,15,3.9,900,1200,0,0,0", 0.0f},     // D/B = 4.5
        {"RHS,250,100,30,250,100,8,8,12,226,52,4000,900,8.8,4.2,320,400,0,0,0", 275.0f},     // D/B = 2.5
        {"UB,533,210,92,533.1,209.3,10.1,15.6,12.7,476.5,117,55200,2390,21.7,4.51,2070,2360,0.873,36.4,0",
         0.0f},
    };
    for (const Row& r : rows) {
        auto s = make(r.line);
        EXPECT_EQ(s->Table15N(), r.n) << r.line;
        EXPECT_FLOAT_EQ(s->BoxLimit(TStlGrade::S355), r.n * 275.0f / 355.0f) << r.line;
    }
}

TEST(StlSectionSlenderLoadTest, ColumnModulusAboveSlenderLoad)
{
    auto s = make(k152x152x23);
    // P = 275 x 29.2 x 100/1000 = 803 kN; d/t = 21.31: P (120/21.31 - 1)/2 = 1859.8 kN
    EXPECT_NEAR(s->SlenderLoad(TStlGrade::S275), 803.0 * (120.0 / (123.6 / 5.8) - 1.0) / 2.0, 0.1);
    // The flange is semi-compact whatever the load: Sx,eff by the flange (web limits are met).
    const float big = s->GetSxxEff(TStlGrade::S275, 1e6f, false);
    const float atSlender = s->GetSxxEff(TStlGrade::S275, s->SlenderLoad(TStlGrade::S275), false);
    EXPECT_FLOAT_EQ(big, atSlender);
}

// A semi-compact column section under an axial load at and beyond its squash load: the web limits
// of Table 11 both reach their floor of 40 epsilon, so the web has no semi-compact range and is
// compact (d/t = 27.9); Seff is the flange's value at every load. Fault pinned: at Fc/Pz = 1.02 the
// web's interpolation divided by about 0 and a 356x368x129 UC printed Seff = -1,025,011,968 cm3,
// Mcx = -271,628,160 kNm.
TEST(StlSectionSlenderLoadTest, ColumnModulusStaysBetweenZxAndSxAtEveryLoad)
{
    auto s = make("UC,356,368,129,355.6,368.6,10.4,17.5,15.2,290.2,164.34,40246,14611,15.649,9.4293,2263.5,"
                  "2479.3,0.84394,19.858,0");
    const TStlGrade g = TStlGrade::S275;
    ASSERT_EQ(s->GetPy(g), 265); // T = 17.5 > 16
    // Flange: b/T = 184.3/17.5 = 10.53, eps = sqrt(275/265) = 1.0187, limits 10 eps = 10.187 and
    // 15 eps = 15.28: Seff = Zx + (Sx - Zx)(15.28/10.53 - 1)/(15.28/10.187 - 1) = 2263.5 + 215.8 x
    // 0.4510/0.5 = 2458.2 cm3.
    const double eps = std::sqrt(275.0 / 265.0);
    const double bT = 0.5 * 368.6 / 17.5;
    const double flange = 2263.5 + (2479.3 - 2263.5) * (15.0 * eps / bT - 1.0) / 0.5;
    EXPECT_NEAR(flange, 2458.2, 0.1);
    const double pz = 265.0 * 164.34 / 10.0; // kN
    for (double f = 0.0; f <= 2.0 * pz; f += pz / 200.0) {
        const float seff = s->GetSxxEff(g, static_cast<float>(f), true);
        EXPECT_NEAR(seff, flange, 0.5) << "F = " << f << " kN (Fc/Pz = " << f / pz << ")";
    }
}

// BS 5950-1:2000 Table 16 (rolled sections), every row and column, exact to the integer.
TEST(StlSectionPbTest, Table16EveryValue)
{
    QFile f(QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/tables/bs5950-1_table16_pb_rolled.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference table missing";
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    const QStringList head = lines[0].trimmed().split(QLatin1Char(','));
    auto s = make(k533x210x92);
    int checked = 0;
    QStringList failures;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(QLatin1Char(','));
        const float lam = cells[0].toFloat();
        for (int c = 1; c < cells.size() && c < head.size(); ++c) {
            const float py = head[c].mid(2).toFloat();
            const int expected = cells[c].toInt();
            const int got = int(std::lround(s->Pb(py, lam)));
            ++checked;
            if (got != expected)
                failures << QStringLiteral("lambda %1 py %2: %3 (table %4)")
                                .arg(lam)
                                .arg(py)
                                .arg(got)
                                .arg(expected);
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(StlSectionPbTest, WorkingLinesAndEdgeCases)
{
    test::RecordingPrompts prompts;
    auto s = make(k533x210x92);
    // lambdaLT = 100, py = 275: pE = 202.33, lambdaL0 = 34.31, etaLT = 0.4598, phiLT = 285.18,
    // pb = 55641/(285.18 + 160.27) = 124.9 (Table 16: 125). The pE line prints lambdaLT and pE in the size
    // format (none from 100).
    const float pb = s->Pb(275.0f, 100.0f);
    EXPECT_NEAR(pb, 124.9, 0.05);
    const QStringList lines = s->pbLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], QStringLiteral("p<\\>E</> =  <*>p<-><2>E/<*>l<-><\\>LT</><2> = <*>p<-><2> x "
                                       "205,000/(100<2>) = 202  (B2.1)"))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[7].endsWith(QStringLiteral(" N/mm<2>")));
    // Below the limiting slenderness the Perry factor is negative and taken as 0.
    s->Pb(275.0f, 20.0f);
    EXPECT_TRUE(s->pbLines()[5].contains(QStringLiteral(", so 0.0"))) << s->pbLines()[5].toStdString();
    // lambdaLT = 0 returns py and keeps the previous lines.
    const QStringList before = s->pbLines();
    EXPECT_FLOAT_EQ(s->Pb(265.0f, 0.0f), 265.0f);
    EXPECT_EQ(s->pbLines(), before);
    EXPECT_TRUE(prompts.shown.empty());
    // A value that cannot be worked out fails the check rather than passing it.
    EXPECT_FLOAT_EQ(s->Pb(275.0f, std::nanf("")), 1E-7f);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Error calculating Pb: ")));
}

TEST(StlSectionColdFormedTest, S275IsNeverAccepted)
{
    auto s = make("RHC,200,100,30,200,100,5,5,10,175,28.4,1470,503,7.19,4.21,147,183,0,0,0");
    EXPECT_FLOAT_EQ(s->r1(TStlGrade::S275, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(s->r2(TStlGrade::S275, 10.0f), 1.0f);
    EXPECT_EQ(s->GetWebPy(TStlGrade::S275), 0);
    EXPECT_FLOAT_EQ(s->SlenderLoad(TStlGrade::S275), 0.00001f);
    EXPECT_EQ(s->Name(), QStringLiteral("200x100x5 CF RHS"));
}

TEST(StlSectionNamesTest, NamesAndLines)
{
    auto s = make("UB,127,76,13,127,76,4,7.6,7.6,96.6,16.5,473,55.7,5.35,1.84,74.6,84.2,0.894,16.3,0");
    s->SetIdxNo(3);
    EXPECT_EQ(s->LongName(), QStringLiteral("127 x 76 x 13 UB"));
    EXPECT_EQ(s->CheckListName(), QStringLiteral("127 x 76 x 13 UB,76.0,127.0,3"));
    EXPECT_EQ(s->ExtendedName(TStlGrade::S355), QStringLiteral("127 x 76 x 13 UB<->  S355"));
    EXPECT_EQ(
        s->DimLine(),
        QStringLiteral(
            "D = 127.0 mm   B = 76.0 mm  t = 4.0 mm   T=7.6 mm  r = 7.6 mm  d = 96.6 mm  A=16.5 cm<2>"));
    EXPECT_EQ(s->ShearAreaXP(), QStringLiteral("4.0 x 127.0"));
    EXPECT_FLOAT_EQ(s->ShearArea(), 508.0f);
    auto c = make("CHS,168.3,168.3,25,168.3,168.3,10,10,0,148.3,49.7,1560,1560,5.61,5.61,186,251,0,0,0");
    EXPECT_EQ(c->Name(), QStringLiteral("168.3x10 CHS"));
    EXPECT_EQ(c->ExtendedName(TStlGrade::S275).left(17), QStringLiteral("168.3 x 10 HF CHS"));
}

} // namespace
} // namespace vt
