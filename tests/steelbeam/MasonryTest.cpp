/*
 * Checks how a 14-character masonry code such as "12101_10.4_140" turns into a characteristic
 * strength fk, a local design strength and two report lines. Fixed tables of codes with expected
 * results run through the public functions in loops, and smaller tests pin the table look-ups, the
 * gamma_m choice and the validity rules beneath them. Writing a code from its parts is tested
 * last, including a read-back under a comma locale. The number locale is shared state, so the
 * fixture sets it to English around each test.
 */
#include "steelbeam/Masonry.h"

#include "core/NumberLocale.h"

#include <gtest/gtest.h>

#include <limits>

namespace vt
{
namespace
{

class MasonryTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    // Undoes the comma locale that CodeWrittenFromItsParts sets, so that it can't reach tests
    // outside this fixture.
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }
};

// fk and the local design strength of whole codes, each checked by hand from BS 5628-1:2005 Table 2
// (linear interpolation) and Table 4 (gamma_m).
struct CodeCase {
    // Label printed when a check fails; it takes no part in the calculation.
    const char* source;
    const char* code;
    // Characteristic strength in N/mm2 before the bearing factor and gamma_m; 0 means the code
    // gives no strength.
    float fk;
    float local;
};

// The five leading digits are mortar (0 to 3 for (i) to (iv)), unit (0 brick, 1 hollow block, 2
// solid block), bearing class, special construction and special manufacture. Four characters of
// strength and three of thickness in mm follow. A block's ratio r is 215/thickness, and between
// 0.6 and 2 fk is interpolated by (r - 0.6)/1.4.
const CodeCase kCodes[] = {
    // Table 2a, mortar (iii): 2.5 + (7 - 5)/(10 - 5) x (3.4 - 2.5) = 2.86; /3.5 = 0.8171
    {"bricks 7 N/mm2, mortar (iii)", "20000_7.00_000", 2.86f, 0.817143f},
    // r = 215/140 = 1.5357; (ii) at 10.4: 2b/c 4.2, 2d 8.4: 4.2 + 0.93571/1.4 x 4.2 = 7.0071;
    // x 1.25 / 3.1 (special manufacture) = 2.8255
    {"solid block 140 mm 10.4 N/mm2, mortar (ii), Class 1, special mfr", "12101_10.4_140", 7.00714f,
     2.82546f},
    {"the same code written with a comma", "12101_10,4_140", 7.00714f, 2.82546f},
    // (iii) at 7.3: 2b/c 3.2, 2d 6.4; r = 1.5357: 3.2 + 0.66837 x 3.2 = 5.3388
    {"solid block 140 mm 7.3 N/mm2, mortar (iii)", "22000_7.30_140", 5.33878f, 5.33878f / 3.5f},
    // Table 2a (i): 150 is the last column
    {"bricks 150 N/mm2, mortar (i)", "00000_ 150_000", 23.9f, 23.9f / 3.5f},
    // Outside Table 2a's columns: no fk (never the last column's nor a stand-in)
    {"bricks 160 N/mm2: above the table", "00000_ 160_000", 0.0f, 0.0f},
    {"bricks 4.9 N/mm2: below the table", "00000_4.90_000", 0.0f, 0.0f},
    // r = 215/400 = 0.5375 <= 0.6: Table 2b/c (iii) at 2.9 = 1.4
    {"hollow block 400 mm 2.9 N/mm2", "21000_2.90_400", 1.4f, 0.4f},
    // r = 215/100 = 2.15 >= 2: Table 2f (iii) at 2.9 = 2.8
    {"hollow block 100 mm 2.9 N/mm2", "21000_2.90_100", 2.8f, 0.8f},
    // no thickness: r = 0.6, Table 2b/c (iii) at 7.3 = 3.2
    {"hollow block without thickness", "21000_7.30_000", 3.2f, 3.2f / 3.5f},
    // Class 2 (x 1.5), special construction and manufacture (2.5)
    {"bricks 7 N/mm2, Class 2, special controls", "20211_7.00_000", 2.86f, 2.86f * 1.5f / 2.5f},
    // special construction only: 2.8
    {"bricks 7 N/mm2, special construction", "20010_7.00_000", 2.86f, 2.86f / 2.8f},
    {"ten characters: no code", "20000_7.00", 0.0f, 0.0f},
    {"mortar digit 4: not valid", "40000_7.00_000", 0.0f, 0.0f},
    {"unit type 3: not valid", "23000_7.00_000", 0.0f, 0.0f},
    {"unit type below 0: not valid", "2/000_7.00_000", 0.0f, 0.0f},
};

TEST_F(MasonryTest, StrengthOfCodes)
{
    for (const CodeCase& c : kCodes) {
        const QString code = QString::fromLatin1(c.code);
        // The expected values are hand-rounded, hence a tolerance instead of an exact match.
        EXPECT_NEAR(MasonryStrength(code), c.fk, 2e-4f) << c.source;
        EXPECT_NEAR(LocalDesignStrength(code), c.local, 2e-4f) << c.source;
    }
}

// Mortar 3 and unit 2 are the highest digits accepted. The rejected codes cover a short string, a
// digit too high in either place and a letter.
TEST_F(MasonryTest, ValidCodes)
{
    EXPECT_TRUE(MasonryCodeValid(QStringLiteral("20000_7.00_000")));
    EXPECT_TRUE(MasonryCodeValid(QStringLiteral("32000_7.00_000")));
    EXPECT_FALSE(MasonryCodeValid(QStringLiteral("20000_7.00")));
    EXPECT_FALSE(MasonryCodeValid(QStringLiteral("40000_7.00_000")));
    EXPECT_FALSE(MasonryCodeValid(QStringLiteral("23000_7.00_000")));
    EXPECT_FALSE(MasonryCodeValid(QStringLiteral("x0000_7.00_000")));
}

TEST_F(MasonryTest, TableLookUpsAtAndBetweenColumns)
{
    // At a column the column's value; between, linear; beyond the last, the last.
    EXPECT_FLOAT_EQ(Table2aStrength(0, 10.0f), 4.0f);
    EXPECT_NEAR(Table2aStrength(3, 12.5f), 3.2f, 1e-5f); // (2.8 + 3.6)/2
    EXPECT_FLOAT_EQ(Table2aStrength(1, 1000.0f), 17.9f);
    // NaN compares false with every column, and must end in the last one just as 1000 does.
    EXPECT_FLOAT_EQ(Table2aStrength(1, std::numeric_limits<float>::quiet_NaN()), 17.9f);
    EXPECT_FLOAT_EQ(Table2bcStrength(0, 40.0f), 11.2f);
    EXPECT_NEAR(Table2deStrength(3, 26.25f), 11.5f, 1e-5f); // (10.5 + 12.5)/2
    EXPECT_FLOAT_EQ(Table2fStrength(2, 2.9f), 2.8f);
    // Below the first column, or for a row outside 0 to 3, the look-up gives this tiny value and
    // not 0. MasonryStrength differs: it gives 0 outside the table, even above the last column
    // where the look-up holds its value.
    EXPECT_FLOAT_EQ(Table2fStrength(2, 2.8f), 0.000001f);
    EXPECT_FLOAT_EQ(Table2aStrength(4, 10.0f), 0.000001f);
    EXPECT_FLOAT_EQ(Table2aStrength(-1, 10.0f), 0.000001f);
}

TEST_F(MasonryTest, GammaM)
{
    EXPECT_FLOAT_EQ(MasonryGammaM(0, 0), 3.5f);
    EXPECT_FLOAT_EQ(MasonryGammaM(0, 1), 3.1f);
    EXPECT_FLOAT_EQ(MasonryGammaM(1, 0), 2.8f);
    EXPECT_FLOAT_EQ(MasonryGammaM(1, 1), 2.5f);
    // A first argument other than 0 or 1 falls back to the largest factor, 3.5, whatever the
    // second one is.
    EXPECT_FLOAT_EQ(MasonryGammaM(2, 1), 3.5f);
}

struct LineCase {
    const char* code;
    const char* description;
    const char* strength;
};

// The table cited follows the ratio: up to 0.6 it is 2b/c, from 2 it is 2f (hollow) or 2d/2e
// (solid), and between them both tables are named. For 140 mm hollow at 5.2, 2.5 + 0.66837 x (5 -
// 2.5) = 4.171. Without a thickness the text leaves out the size and SF.
const LineCase kLines[] = {
    {"20000_7.00_000", "7N/mm<2> brick, class (iii) mortar, normal const/normal mfr",
     "Local design strength (factored) = 2.86/3.5 = 0.82N/mm<2> <r>(BS5628-1:2005 Table 2a)"},
    {"12101_10.4_140",
     "140mm 10.4N/mm<2> solid block (SF=1.54), class (ii) mortar, normal const/special mfr, Class 1 bearing",
     "Local design strength (factored) = 7.007 x 1.25/3.1 = 2.83N/mm<2> <r>(BS5628-1:2005 Tables 2bc/2d)"},
    {"21000_7.30_000", "7.3N/mm<2> hollow block, class (iii) mortar, normal const/normal mfr",
     "Local design strength (factored) = 3.2/3.5 = 0.91N/mm<2> <r>(BS5628-1:2005 Table 2)"},
    {"31211_5.20_400",
     "400mm 5.2N/mm<2> hollow block (SF<0.6), class (iv) mortar, special const/special mfr, Class 2 bearing",
     "Local design strength (factored) = 2.2 x 1.5/2.5 = 1.32N/mm<2> <r>(BS5628-1:2005 Table 2b/c)"},
    {"01000_5.20_100", "100mm 5.2N/mm<2> hollow block (SF>2.0), class (i) mortar, normal const/normal mfr",
     "Local design strength (factored) = 5/3.5 = 1.43N/mm<2> <r>(BS5628-1:2005 Table 2f)"},
    {"02000_5.20_100", "100mm 5.2N/mm<2> solid block (SF>2.0), class (i) mortar, normal const/normal mfr",
     "Local design strength (factored) = 5/3.5 = 1.43N/mm<2> <r>(BS5628-1:2005 Table 2d/2e)"},
    {"01000_5.20_140", "140mm 5.2N/mm<2> hollow block (SF=1.54), class (i) mortar, normal const/normal mfr",
     "Local design strength (factored) = 4.171/3.5 = 1.19N/mm<2> <r>(BS5628-1:2005 Tables 2c/2f)"},
    {"20000_7.00", "", ""},
};

TEST_F(MasonryTest, DescriptionAndStrengthLines)
{
    for (const LineCase& c : kLines) {
        const QString code = QString::fromLatin1(c.code);
        // Exact match, so spacing, rounding and the dropped trailing zeros (7.00 shown as 7) are
        // all pinned.
        EXPECT_EQ(MasonryDescription(code), QString::fromLatin1(c.description)) << c.code;
        EXPECT_EQ(LocalStrengthLine(code), QString::fromLatin1(c.strength)) << c.code;
    }
}

TEST_F(MasonryTest, CodeWrittenFromItsParts)
{
    EXPECT_EQ(MakeMasonryCode(2, 0, 0, 0, 0, 7.0f, QStringLiteral("000")), QStringLiteral("20000_7.00_000"));
    EXPECT_EQ(MakeMasonryCode(1, 2, 1, 0, 1, 10.4f, QStringLiteral("140")), QStringLiteral("12101_10.4_140"));
    // 150 is padded with a leading space, keeping the strength four characters wide and the
    // thickness at its fixed position.
    EXPECT_EQ(MakeMasonryCode(0, 0, 0, 0, 0, 150.0f, QStringLiteral("100")),
              QStringLiteral("00000_ 150_100"));
    EXPECT_EQ(MakeMasonryCode(3, 1, 2, 1, 1, 15.0f, QStringLiteral("215")), QStringLiteral("31211_15.0_215"));

    // Whatever the user's decimal separator, the code holds "."; it reads back the same.
    NumberLocale comma;
    comma.decimalSeparator = QLatin1Char(',');
    // With "." now the thousands separator, reading the code by the user's locale could no longer
    // take 10.4 as a decimal.
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    const QString code = MakeMasonryCode(1, 2, 1, 0, 1, 10.4f, QStringLiteral("140"));
    EXPECT_EQ(code, QStringLiteral("12101_10.4_140"));
    EXPECT_NEAR(MasonryStrength(code), 7.00714f, 2e-4f);
    // The report lines use the user's separator.
    EXPECT_EQ(LocalStrengthLine(QStringLiteral("20000_7.00_000")),
              QStringLiteral(
                  "Local design strength (factored) = 2,86/3.5 = 0,82N/mm<2> <r>(BS5628-1:2005 Table 2a)"));
}

} // namespace
} // namespace vt
