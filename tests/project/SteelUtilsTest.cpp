#include "project/SteelUtils.h"

#include "core/NumberText.h"

#include "fakes/RecordingPrompts.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// BS 5950-1:2000 Table 9: each py applies up to and including its thickness bound.
TEST(SteelFyTest, Table9BandEdges)
{
    struct Row {
        TStlGrade grade;
        float t;
        int py;
    };
    const Row rows[] = {
        {TStlGrade::S275, 0.0f, 275},   {TStlGrade::S275, 16.0f, 275},  {TStlGrade::S275, 16.1f, 265},
        {TStlGrade::S275, 40.0f, 265},  {TStlGrade::S275, 40.1f, 255},  {TStlGrade::S275, 63.0f, 255},
        {TStlGrade::S275, 63.1f, 245},  {TStlGrade::S275, 80.0f, 245},  {TStlGrade::S275, 80.1f, 235},
        {TStlGrade::S275, 100.0f, 235}, {TStlGrade::S275, 100.1f, 225}, {TStlGrade::S275, 150.0f, 225},
        {TStlGrade::S355, 16.0f, 355},  {TStlGrade::S355, 16.1f, 345},  {TStlGrade::S355, 40.0f, 345},
        {TStlGrade::S355, 40.1f, 335},  {TStlGrade::S355, 63.0f, 335},  {TStlGrade::S355, 63.1f, 325},
        {TStlGrade::S355, 80.0f, 325},  {TStlGrade::S355, 80.1f, 315},  {TStlGrade::S355, 100.0f, 315},
        {TStlGrade::S355, 100.1f, 295},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SteelFy(r.grade, r.t), r.py) << StlGradeText(r.grade) << " t = " << r.t;
}

TEST(SteelRoundingTest, PlateWeldAndDimensionRounding)
{
    EXPECT_EQ(RoundUpTo25(230), 250);
    EXPECT_EQ(RoundUpTo25(226), 250);
    EXPECT_EQ(RoundUpTo25(225), 225);
    EXPECT_EQ(RoundUpTo25(201), 225);
    EXPECT_EQ(RoundUpTo25(251), 300);
    EXPECT_EQ(RoundUpPlateThickness(12.0f), 15);
    EXPECT_EQ(RoundUpPlateThickness(10.0f), 10);
    EXPECT_EQ(RoundUpPlateThickness(50.2f), 51);
    EXPECT_EQ(RoundUpPlateThickness(1.0f), 5);
    EXPECT_EQ(RoundUpWeldSize(7.0f), 8);
    EXPECT_EQ(RoundUpWeldSize(10.5f), 11);
    EXPECT_EQ(BoltHoleDiameter(12), 13);
    EXPECT_EQ(BoltHoleDiameter(13), 14);
    EXPECT_EQ(BoltHoleDiameter(14), 16);
    EXPECT_EQ(BoltHoleDiameter(20), 22);
    EXPECT_EQ(BoltHoleDiameter(24), 26);
    EXPECT_EQ(BoltHoleDiameter(27), 30);
}

TEST(SteelBoltTest, TableAndUnknownSize)
{
    test::RecordingPrompts prompts;
    EXPECT_FLOAT_EQ(BoltTensileArea(20), 245.0f);
    EXPECT_FLOAT_EQ(BoltTensileArea(8), 36.6f);
    EXPECT_EQ(WasherDiameter(24), 44);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FLOAT_EQ(BoltTensileArea(18), 0.1f);
    EXPECT_EQ(WasherDiameter(18), 1);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Unknown bolt size 18mm"));
}

TEST(SectionTypeLetterTest, Codes)
{
    struct Row {
        const char* code;
        char letter; // 0: none
    };
    const Row rows[] = {{"UB", 'B'},   {"ukb", 'B'},   {"UC", 'C'},  {"PFC", 'P'},   {"UKPFC", 'P'},
                        {"ukpfc", 'P'}, {" UKPFC ", 'P'}, {"RHS", 'R'}, {"RHC", 'U'},   {"CHC", 'W'},
                        {"RHY", 'Y'},  {"RHD", 'Z'},   {"HE", 'H'},  {"UBX", 0},     {"\"UB\"", 0},
                        {"", 0},       {"UKPFCX", 0}};
    for (const Row& r : rows)
        EXPECT_EQ(SectionTypeLetter(QString::fromLatin1(r.code)), QChar(r.letter)) << r.code;
}

TEST(SectionTypeCodeTest, AdvanceNamesAndUnknownLetters)
{
    EXPECT_EQ(SectionTypeCode(QLatin1Char('B')), QStringLiteral("UB"));
    EXPECT_EQ(SectionTypeCode(QLatin1Char('Q')), QStringLiteral("?Q"));
    EXPECT_EQ(SectionTypeName(QLatin1Char('Q')), QStringLiteral("?Q"));
    SetSteelAdvanceNames(true);
    EXPECT_EQ(SectionTypeCode(QLatin1Char('P')), QStringLiteral("UKPFC"));
    EXPECT_EQ(SectionTypeCode(QLatin1Char('C')), QStringLiteral("UKC"));
    SetSteelAdvanceNames(false);
    QString codes = QStringLiteral("BCFGPYZRE");
    StripSecCodesFGYZ(codes);
    EXPECT_EQ(codes, QStringLiteral("BCPRE"));
    codes = QStringLiteral("BCFGPYZREJ");
    KeepSecCodesABCDEHJ(codes);
    EXPECT_EQ(codes, QStringLiteral("BCEJ"));
    EXPECT_EQ(SpacedSizeText(QStringLiteral("127x76x13 UB")), QStringLiteral("127 x 76 x 13 UB"));
    EXPECT_EQ(CompactSizeText(QStringLiteral("127 x 76 x 13 UB")), QStringLiteral("127x76x13 UB"));
    EXPECT_EQ(TextToStlGrade(QStringLiteral("S355")), TStlGrade::S355);
    EXPECT_EQ(TextToStlGrade(QStringLiteral("s355")), TStlGrade::S275);
}

TEST(SteelNumberTextTest, MagnitudeSizeAndTrim)
{
    EXPECT_EQ(SteelMagnitudeStr(0.0), QStringLiteral("0.00"));
    EXPECT_EQ(SteelMagnitudeStr(0.8941), QStringLiteral("0.894"));
    EXPECT_EQ(SteelMagnitudeStr(5.347), QStringLiteral("5.35"));
    EXPECT_EQ(SteelMagnitudeStr(74.63), QStringLiteral("74.6"));
    EXPECT_EQ(SteelMagnitudeStr(55200.0), QStringLiteral("55,200"));
    EXPECT_EQ(SteelSizeStr(0.25), QStringLiteral("0.250"));
    EXPECT_EQ(SteelSizeStr(24.0), QStringLiteral("24.00"));
    EXPECT_EQ(SteelSizeStr(99.95), QStringLiteral("100.0")); // one decimal below 100, rounded
    EXPECT_EQ(SteelTrimStr(10.0), QStringLiteral("10"));
    EXPECT_EQ(SteelTrimStr(6.3), QStringLiteral("6.3"));
}

// The steel texts print a value as every sheet prints it (FloatToStrDP): the decimal the value
// stands for, half-way digits away from zero. Rounding the binary value instead printed 20.005 as
// 20.00 (its double lies just below) and 41.25 as 41.2 (an exact tie, taken to the even digit),
// where the beam's sheet prints 20.01 and 41.3.
TEST(SteelNumberTextTest, HalfWayFiguresPrintAsOnEverySheet)
{
    const struct {
        const char* source;
        QString text;
        const char* expected;
        double value;
        int decimals;
        bool grouped;
    } rows[] = {
        {"reaction 4.001 x 10/2 = 20.005 kN", SteelFixedStr(20.005, 2), "20.01", 20.005, 2, false},
        {"fin plate Mc = 275 x 10 x 300^2/6e6 = 41.25 kNm", SteelFixedStr(41.25, 1), "41.3", 41.25, 1, false},
        {"reaction 1.6 x 8.828125 = 14.125 kN", SteelSizeStr(14.125), "14.13", 14.125, 2, false},
        {"upward reaction -2.5 kN, whole kN", SteelFixedStr(-2.5, 0), "-3", -2.5, 0, false},
        {"0.0625 below 0.5: three decimals", SteelSizeStr(0.0625), "0.063", 0.0625, 3, false},
        {"2.675 below 10: two decimals (double just below)", SteelMagnitudeStr(2.675), "2.68", 2.675, 2,
         true},
        {"1,234.5 grouped, whole", SteelNumberStr(1234.5, 0), "1,235", 1234.5, 0, true},
        {"not half-way: 20.0049 stays 20.00", SteelFixedStr(20.0049, 2), "20.00", 20.0049, 2, false},
        {"-0.004 to two decimals has no sign", SteelFixedStr(-0.004, 2), "0.00", -0.004, 2, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(r.text, QString::fromLatin1(r.expected));
        EXPECT_EQ(r.text, FloatToStrDP(r.decimals, r.grouped, r.value));
    }
}

} // namespace
} // namespace vt
