#include "steelbeam/BrickCode.h"

#include "core/NumberLocale.h"
#include "steelbeam/Masonry.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

class BrickCodeTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }

    static NumberLocale comma()
    {
        NumberLocale l = NumberLocale::english();
        l.decimalSeparator = QLatin1Char(',');
        l.thousandSeparator = QLatin1Char('.');
        return l;
    }
};

// Opening the calculator on a code, confirming it at once: the code written back and the result
// shown (local design strength, BS 5628-1:2005 Table 2a/2f and Table 4, by hand).
struct OpenCase {
    const char* source;
    const char* code;
    const char* setting;
    int mortar;
    int unitType;
    const char* strength;
    const char* written;
    const char* result;
};

const OpenCase kOpen[] = {
    // Table 2a, (iii), 7 N/mm2: fk = 2.5 + 2/5 x (3.4 - 2.5) = 2.86; / 3.5 = 0.817.
    {"empty code takes the default setting", "", "20000_7.00_000", 2, 0, "7.00", "20000_7.00_100", "0.817"},
    {"short code and empty setting: the default masonry", "2000", "", 2, 0, "7.00", "20000_7.00_100",
     "0.817"},
    // A thickness not offered opens as the first one, 100.
    {"hollow blocks 120 mm open as 100 mm", "21000_7.30_120", "", 2, 1, "7.30", "21000_7.30_100", nullptr},
    // Codes written with "," are still read.
    {"a code written with a comma", "20000_7,00_000", "", 2, 0, "7.00", "20000_7.00_100", "0.817"},
};

TEST_F(BrickCodeTest, OpensAndWritesCodes)
{
    for (const auto& c : kOpen) {
        SCOPED_TRACE(c.source);
        QString warning;
        const BrickChoice b =
            ReadBrickCode(QString::fromLatin1(c.code), QString::fromLatin1(c.setting), &warning);
        EXPECT_TRUE(warning.isEmpty());
        EXPECT_EQ(b.Mortar, c.mortar);
        EXPECT_EQ(b.UnitType, c.unitType);
        EXPECT_EQ(b.Enhancement, 0);
        EXPECT_EQ(b.Construction, 0);
        EXPECT_EQ(b.Manufacture, 0);
        EXPECT_EQ(b.Strength, QString::fromLatin1(c.strength));
        EXPECT_EQ(BrickCode(b).value_or(QString()), QString::fromLatin1(c.written));
        if (c.result) {
            EXPECT_EQ(BrickResultText(b), QString::fromLatin1(c.result));
        }
    }
}

TEST_F(BrickCodeTest, UnitTypeChangeKeepsOrResetsTheStrength)
{
    BrickChoice b; // bricks, "7.0"
    BrickUnitTypeChanged(b, 1);
    EXPECT_EQ(b.Strength, QStringLiteral("7.0")) << "7.0 is not below the lowest block, 2.9";
    EXPECT_EQ(b.UnitType, 1);

    b.Strength = QStringLiteral("2.9");
    BrickUnitTypeChanged(b, 0);
    EXPECT_EQ(b.Strength, QStringLiteral("5.0")) << "below the lowest brick";

    b.Strength = QStringLiteral("abc");
    BrickUnitTypeChanged(b, 2);
    EXPECT_EQ(b.Strength, QStringLiteral("2.9")) << "not a number";
}

TEST_F(BrickCodeTest, EnhancementAndControlsScaleFk)
{
    BrickChoice b; // (iii) bricks 7: fk 2.86
    b.Enhancement = 2;
    b.Construction = 1;
    b.Manufacture = 1;
    const QString code = BrickCode(b).value();
    EXPECT_EQ(code, QStringLiteral("20211_7.00_100"));
    // Class 2 x 1.5, special/special gamma_m 2.5 (BS 5628-1 Table 4): 2.86 x 1.5 / 2.5 = 1.716.
    EXPECT_NEAR(LocalDesignStrength(code), MasonryStrength(code) * 1.5f / 2.5f, 1e-5f);
    EXPECT_EQ(BrickResultText(b), QStringLiteral("1.716"));
}

TEST_F(BrickCodeTest, StrengthFitsFourCharacters)
{
    BrickChoice b;
    b.Strength = QStringLiteral("150");
    EXPECT_EQ(BrickCode(b).value_or(QString()), QStringLiteral("20000_ 150_100"));
    b.Strength = QStringLiteral("10.4");
    EXPECT_EQ(BrickCode(b).value_or(QString()), QStringLiteral("20000_10.4_100"));
    for (const char* refused : {"1000", "1500", "-1"}) {
        b.Strength = QString::fromLatin1(refused);
        EXPECT_FALSE(BrickStrengthFits(b.Strength)) << refused;
        EXPECT_FALSE(BrickCode(b).has_value()) << refused;
    }
    EXPECT_TRUE(BrickStrengthFits(QStringLiteral("999")));
}

TEST_F(BrickCodeTest, CommaLocaleWritesADotCode)
{
    SetNumberLocale(comma());
    BrickChoice b;
    b.Mortar = 2;
    BrickUnitTypeChanged(b, 1);
    b.Strength = QStringLiteral("7.3"); // the list item
    b.Construction = 1;
    b.Thickness = BlockThicknesses().indexOf(QStringLiteral("190"));
    EXPECT_EQ(BrickCode(b).value_or(QString()), QStringLiteral("21010_7.30_190"));
    // Table 2f / 2b/c interpolation, checked by hand: 1.536 N/mm2.
    EXPECT_EQ(BrickResultText(b), QStringLiteral("1,536"));
    b.Strength = QStringLiteral("7,3"); // typed in the locale
    EXPECT_EQ(BrickCode(b).value_or(QString()), QStringLiteral("21010_7.30_190"));
    // Read back in the comma locale: the box shows the locale's form.
    const BrickChoice back = ReadBrickCode(QStringLiteral("21010_7.30_190"), {});
    EXPECT_EQ(back.Strength, QStringLiteral("7,30"));
    EXPECT_EQ(BrickCode(back).value_or(QString()), QStringLiteral("21010_7.30_190"));
}

TEST_F(BrickCodeTest, InvalidCodeOpensOnTheDefaultWithAWarning)
{
    for (const char* bad : {"40000_7.00_000", "23000_7.00_000", "x0000_7.00_000"}) {
        QString warning;
        const BrickChoice b =
            ReadBrickCode(QString::fromLatin1(bad), QStringLiteral("10000_10.0_000"), &warning);
        EXPECT_TRUE(warning.contains(QString::fromLatin1(bad))) << bad;
        EXPECT_EQ(b.Mortar, 1) << "the default masonry setting, not mortar (i)";
        EXPECT_EQ(b.Strength, QStringLiteral("10.0"));
    }
    QString warning;
    const BrickChoice b = ReadBrickCode(QStringLiteral("40000_7.00_000"), {}, &warning);
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_EQ(b.Mortar, 2);
}

} // namespace
} // namespace vt
