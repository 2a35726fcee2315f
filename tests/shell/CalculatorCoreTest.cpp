// The calculator's "=", register and VAT rules without its window. Every expected line is worked
// by hand: the interpolation y1 + (x - x1) / (x2 - x1) * (y2 - y1), the fractions and the VAT sums.
#include "shell/CalculatorCore.h"

#include "core/Evaluator.h"
#include "core/NumberLocale.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vt;

namespace
{

class CalculatorCoreTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }

    // Types the entry and presses "=" (or "VAT").
    static CalculatorCore::Outcome Enter(CalculatorCore& calc, const QString& entry, bool vat = false)
    {
        calc.setExpression(entry);
        return vat ? calc.pressVat() : calc.pressEquals();
    }
};

struct EqualsCase {
    const char* source; // where the expected lines come from
    const char* entry;
    int decPl;
    bool vat; // press VAT instead of "="
    std::vector<const char*> lines;
    int selected;
};

// The register after one entry on an empty calculator with the rate "0.20".
TEST_F(CalculatorCoreTest, EqualsAndVatTable)
{
    const std::vector<EqualsCase> cases = {
        {"10 + (5 - 0) / (10 - 0) x (20 - 10) = 15, x strictly inside",
         "~0,10,10,20,5",
         2,
         false,
         {"~0,10,10,20,5", "     0: 10", "     5: 15 <<", "    10: 20"},
         0},
        {"x = 12 beyond x2 = 10 takes the end value y2 = 20, no marker",
         "~0,10,10,20,12",
         2,
         false,
         {"~0,10,10,20,12", "     0: 10", "    12: 20", "    10: 20"},
         0},
        {"x below x1 takes y1; x1..x2 written with 3 decimals trimmed",
         "~1.5,2,2.25,4,1",
         2,
         false,
         {"~1.5,2,2.25,4,1", "   1.5: 2", "     1: 2", "  2.25: 4"},
         0},
        {"0 + (1 - 0) / 3 x 1 = 0.333.. shown with 2 decimals",
         "~0,0,3,1,1",
         2,
         false,
         {"~0,0,3,1,1", "     0: 0", "     1: 0.33 <<", "     3: 1"},
         0},
        {"1/4 = 0.25 at 2 decimals", "1/4", 2, false, {"1/4 = 0.25"}, 0},
        {"1/4 = 0.250 at 3 decimals", "1/4", 3, false, {"1/4 = 0.250"}, 0},
        {"1/4 = 0.25 with free decimals (trailing zeros dropped)",
         "1/4",
         kCalcFreeDecPl,
         false,
         {"1/4 = 0.25"},
         0},
        {"2 x 5 = 10 with free decimals: zeros and the separator dropped",
         "2x5",
         kCalcFreeDecPl,
         false,
         {"2x5 = 10"},
         0},
        {"1/4 = 0.25 rounds to 0 at no decimals", "1/4", 0, false, {"1/4 = 0"}, 0},
        {"sin 30 degrees = 0.5", "sin30", 2, false, {"sin30 = 0.50"}, 0},
        {"a plain number with a leading separator gets its 0", ".5", 2, false, {"0.5"}, 0},
        {"a negative plain number with a leading separator", "-.5", 2, false, {"-0.5"}, 0},
        {"a trailing separator is dropped", "12.", 2, false, {"12"}, 0},
        {"a plain number goes in unchanged", "100", 2, false, {"100"}, 0},
        {"net 100, VAT 100 x 0.20 = 20, total 100 + 20 = 120",
         "100",
         2,
         true,
         {"100", "VAT 100 x 00.20 = 20.00", "Total 100+20.00 = 120.00"},
         2},
        {"the same with free decimals",
         "100",
         kCalcFreeDecPl,
         true,
         {"100", "VAT 100 x 00.20 = 20", "Total 100+20 = 120"},
         2},
        {"net 50 x 2 = 100 evaluated first, VAT 20, total 120",
         "50x2",
         2,
         true,
         {"50x2 = 100.00", "VAT 100.00 x 00.20 = 20.00", "Total 100.00+20.00 = 120.00"},
         2},
    };
    for (const EqualsCase& c : cases) {
        SCOPED_TRACE(c.source);
        CalculatorCore calc;
        calc.setDecPl(c.decPl);
        const CalculatorCore::Outcome o = Enter(calc, QString::fromLatin1(c.entry), c.vat);
        EXPECT_TRUE(o.ok) << o.error.toStdString();
        QStringList expected;
        for (const char* l : c.lines)
            expected << QString::fromLatin1(l);
        EXPECT_EQ(calc.lines(), expected);
        EXPECT_EQ(calc.selected(), c.selected);
        EXPECT_TRUE(calc.expression().isEmpty());
    }
}

// What "=" cannot read whole is refused as every number field refuses it, quoting what was typed
// (the number fields' reasons), the register untouched and the expression kept for correcting;
// never a result worked out from part of it ("abs(-3)" once gave "a(-3) = -3.00", "abc" gave
// "a = 0.00"), nor from a text never typed: "2,5" once gave 25 (the comma dropped as a thousands
// separator) and "9e-1" was refused as "Invalid character found (9e+-1)". The evaluator knows no
// "abs": its functions are sin, cos, tan, arcsin, arccos, arctan and sqrt.
TEST_F(CalculatorCoreTest, WordsTheEvaluatorCannotReadAreRefused)
{
    const struct {
        const char* entry;
        const char* reason; // the number fields' reason, after the quoted entry
    } refused[] = {
        {"2,5", "a decimal comma (decimals are written with \".\")"},
        // Once read as 1000 + 5 (the comma dropped as a thousands separator): as "2,5" was read as 25.
        {"1,000+5", "a decimal comma (decimals are written with \".\")"},
        {"9e-1", "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"2.5E+4*2", "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"abs(-3)", "not a number (\"abs\" is not read)"},
        {"abc", "not a number"},
        {"5kN", "not a number (\"kN\" is not read: this field takes no unit)"}, // a unit after a number
        {"2+foo", "not a number (\"foo\" is not read)"},
        {"sine(30)", "not a number (\"sine\" is not read)"}, // "SIN" is read; the "E" after it is not
        {"5k3", "not a number (\"k\" is not read: this field takes no unit)"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.entry);
        CalculatorCore calc;
        ASSERT_TRUE(Enter(calc, QStringLiteral("7")).ok);
        const CalculatorCore::Outcome o = Enter(calc, QString::fromLatin1(c.entry));
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.error, QLatin1Char('"') + QString::fromLatin1(c.entry) + QStringLiteral("\": ") +
                               QString::fromLatin1(c.reason));
        EXPECT_EQ(calc.lines(), QStringList{QStringLiteral("7")});
        EXPECT_EQ(calc.expression(), QString::fromLatin1(c.entry));
    }
    // The functions and words the evaluator knows are worked out (sqrt 16 = 4, 2 x tan 45 = 2,
    // arccos 0.5 = 60 degrees, 3 no. 4 = 12, if 1 > 0 then 5 else 7 = 5).
    const struct {
        const char* entry;
        const char* line;
    } read[] = {
        {"sqrt(16)", "sqrt(16) = 4.00"},
        {"2xtan45", "2xtan45 = 2.00"},
        {"arccos(0.5)", "arccos(0.5) = 60.00"},
        {"3 no. 4", "3 no. 4 = 12.00"},
        {"if 1>0 then 5 else 7", "if 1>0 then 5 else 7 = 5.00"},
        {"pi", "pi = 3.14"},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.entry);
        CalculatorCore calc;
        const CalculatorCore::Outcome o = Enter(calc, QString::fromLatin1(c.entry));
        EXPECT_TRUE(o.ok) << o.error.toStdString();
        EXPECT_EQ(calc.lines(), QStringList{QString::fromLatin1(c.line)});
    }
}

TEST_F(CalculatorCoreTest, VatRateTakenOnlyInsideItsRange)
{
    CalculatorCore calc;
    // 0.175 lies in (0.01, 0.501): the text loses its leading "0", the hint is 17.5 %.
    EXPECT_TRUE(Enter(calc, QStringLiteral("++0.175")).ok);
    EXPECT_EQ(calc.vatRate(), QStringLiteral(".175"));
    EXPECT_EQ(calc.vatHint(), QStringLiteral("17.5%"));
    EXPECT_EQ(calc.lines(), QStringList{QStringLiteral("VAT rate is now 17.5%")});
    EXPECT_TRUE(calc.expression().isEmpty());
    // 0.6 and 0.01 lie outside: nothing changes.
    for (const char* entry : {"++0.6", "++0.01", "++abc"}) {
        EXPECT_TRUE(Enter(calc, QString::fromLatin1(entry)).ok);
        EXPECT_EQ(calc.vatRate(), QStringLiteral(".175")) << entry;
        EXPECT_EQ(calc.lines().size(), 1) << entry;
        EXPECT_TRUE(calc.expression().isEmpty());
    }
    // The new rate is used by VAT: 200 x 0.175 = 35, 200 + 35 = 235.
    calc.clearRegister();
    EXPECT_TRUE(Enter(calc, QStringLiteral("200"), true).ok);
    EXPECT_EQ(calc.lines(), (QStringList{QStringLiteral("200"), QStringLiteral("VAT 200 x 0.175 = 35.00"),
                                         QStringLiteral("Total 200+35.00 = 235.00")}));
    // The hint shown on activation: the rate x 100 with 2 decimals trimmed.
    calc.setVatRate(QStringLiteral("0.20"));
    calc.refreshVatHint();
    EXPECT_EQ(calc.vatHint(), QStringLiteral("20%"));
}

TEST_F(CalculatorCoreTest, RecallClearAndMove)
{
    CalculatorCore calc;
    // Nothing happens on an empty register or expression.
    calc.recallResult();
    calc.recallExpression();
    calc.moveSelection(1);
    EXPECT_TRUE(calc.expression().isEmpty());
    EXPECT_EQ(calc.selected(), -1);
    EXPECT_TRUE(Enter(calc, QString()).ok);
    EXPECT_TRUE(calc.lines().isEmpty());

    ASSERT_TRUE(Enter(calc, QStringLiteral("1/4")).ok); // "1/4 = 0.25"
    ASSERT_TRUE(Enter(calc, QStringLiteral("7")).ok);   // "7"
    ASSERT_EQ(calc.selected(), 1);
    // RM appends the result after the last "=" (the whole line without one).
    calc.setExpression(QStringLiteral("2x"));
    calc.recallResult();
    EXPECT_EQ(calc.expression(), QStringLiteral("2x7"));
    calc.moveSelection(-1);
    EXPECT_EQ(calc.selected(), 0);
    calc.moveSelection(-1); // not beyond the top
    EXPECT_EQ(calc.selected(), 0);
    calc.recallResult();
    EXPECT_EQ(calc.expression(), QStringLiteral("2x70.25"));
    // "#" replaces the expression with the part before the first "=".
    calc.recallExpression();
    EXPECT_EQ(calc.expression(), QStringLiteral("1/4"));
    calc.moveSelection(5); // not beyond the bottom
    EXPECT_EQ(calc.selected(), 1);
    calc.recallExpression();
    EXPECT_EQ(calc.expression(), QStringLiteral("7"));
    // With nothing highlighted "#" takes the first line.
    calc.select(-1);
    calc.recallExpression();
    EXPECT_EQ(calc.expression(), QStringLiteral("1/4"));
    calc.clearExpression();
    EXPECT_TRUE(calc.expression().isEmpty());
    calc.clearRegister();
    EXPECT_TRUE(calc.lines().isEmpty());
    EXPECT_EQ(calc.selected(), -1);
}

TEST_F(CalculatorCoreTest, TypingAidsAndArc)
{
    CalculatorCore calc;
    calc.typeDigit(1);
    calc.typeOperator(QStringLiteral("&."));
    calc.typeDigit(5);
    calc.typeOperator(QStringLiteral("x"));
    calc.toggleArc();
    EXPECT_TRUE(calc.arcDown());
    calc.typeTrig(QStringLiteral("sin")); // the toggle is used up
    EXPECT_FALSE(calc.arcDown());
    calc.typeDigit(1);
    calc.typeOperator(QStringLiteral("+"));
    calc.typeTrig(QStringLiteral("cos"));
    calc.typeDigit(0);
    calc.typeOperator(QStringLiteral("x"));
    calc.typePi();
    EXPECT_EQ(calc.expression(), QStringLiteral("1.5xArcsin1+cos0xpi"));
    // 1.5 x 90 + 1 x pi = 138.14159..
    ASSERT_TRUE(calc.pressEquals().ok);
    EXPECT_EQ(calc.lines().back(), QStringLiteral("1.5xArcsin1+cos0xpi = 138.14"));
    // Decimal places: 0..5, anything else is free.
    for (int n : {0, 5}) {
        calc.setDecPl(n);
        EXPECT_EQ(calc.decPl(), n);
    }
    for (int n : {-1, 6, 15, 99}) {
        calc.setDecPl(n);
        EXPECT_EQ(calc.decPl(), kCalcFreeDecPl);
    }
}

// A refused expression is not entered as 0: without a corrector the error comes back and the
// expression stays for correcting; with one, the corrected text is entered.
TEST_F(CalculatorCoreTest, RefusedExpressionIsCorrectedOrKept)
{
    CalculatorCore calc;
    ASSERT_TRUE(Enter(calc, QStringLiteral("3")).ok);
    const CalculatorCore::Outcome o = Enter(calc, QStringLiteral("1/0"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.error, TryEvaluateExpression(QStringLiteral("1/0")).message);
    EXPECT_EQ(calc.expression(), QStringLiteral("1/0"));
    EXPECT_EQ(calc.lines(), QStringList{QStringLiteral("3")});
    // VAT stops at the first refusal and leaves the register as it was.
    EXPECT_FALSE(Enter(calc, QStringLiteral("2/0"), true).ok);
    EXPECT_EQ(calc.lines(), QStringList{QStringLiteral("3")});

    struct ScriptedCorrector : ExprCorrector {
        QStringList answers;
        QStringList asked;
        QString correct(int, const QString&, const QString& text, int) override
        {
            asked << text;
            return answers.isEmpty() ? text : answers.takeFirst();
        }
    } corrector;
    calc.setCorrector(&corrector);
    corrector.answers = {QStringLiteral("1/)"), QStringLiteral("1/2")};
    EXPECT_TRUE(Enter(calc, QStringLiteral("1/0")).ok);
    EXPECT_EQ(corrector.asked, (QStringList{QStringLiteral("1/0"), QStringLiteral("1/)")}));
    EXPECT_EQ(calc.lines().back(), QStringLiteral("1/2 = 0.50"));
    EXPECT_TRUE(calc.expression().isEmpty());
    // A correction that changes nothing ends the loop with the error.
    EXPECT_FALSE(Enter(calc, QStringLiteral("4/0")).ok);
    EXPECT_EQ(calc.expression(), QStringLiteral("4/0"));
}

// In a locale with the decimal comma, plain numbers and results use the comma.
TEST_F(CalculatorCoreTest, DecimalCommaLocale)
{
    NumberLocale de = NumberLocale::english();
    de.decimalSeparator = QLatin1Char(',');
    de.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(de);
    CalculatorCore calc;
    ASSERT_TRUE(Enter(calc, QStringLiteral(",5")).ok);
    ASSERT_TRUE(Enter(calc, QStringLiteral("-,5")).ok);
    ASSERT_TRUE(Enter(calc, QStringLiteral("1/4")).ok);
    // The comma is this locale's decimal separator: 2,5 x 2 = 5.
    ASSERT_TRUE(Enter(calc, QStringLiteral("2,5*2")).ok);
    EXPECT_EQ(calc.lines(), (QStringList{QStringLiteral("0,5"), QStringLiteral("-0,5"),
                                         QStringLiteral("1/4 = 0,25"), QStringLiteral("2,5*2 = 5,00")}));
    const CalculatorCore::Outcome o = Enter(calc, QStringLiteral("9e-1"));
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.error.startsWith(QStringLiteral("\"9e-1\": not a number (an exponent form")))
        << qPrintable(o.error);
}

// The correction dialog is shown the refusal as the fields word it, for the text as typed, and a
// corrected text is held to the same reading before it is worked out.
TEST_F(CalculatorCoreTest, RefusalGoesToTheCorrectionDialogAsTyped)
{
    struct AskingCorrector : ExprCorrector {
        QStringList messages, texts, answers;
        QString correct(int, const QString& message, const QString& text, int) override
        {
            messages << message;
            texts << text;
            return answers.isEmpty() ? text : answers.takeFirst();
        }
    } corrector;
    corrector.answers = {QStringLiteral("2,5*2"), QStringLiteral("2.5*2")};
    CalculatorCore calc;
    calc.setCorrector(&corrector);
    EXPECT_TRUE(Enter(calc, QStringLiteral("2,5")).ok);
    EXPECT_EQ(corrector.texts, (QStringList{QStringLiteral("2,5"), QStringLiteral("2,5*2")}));
    EXPECT_EQ(corrector.messages.value(0),
              QStringLiteral("\"2,5\": a decimal comma (decimals are written with \".\")"));
    EXPECT_EQ(corrector.messages.value(1),
              QStringLiteral("\"2,5*2\": a decimal comma (decimals are written with \".\")"));
    EXPECT_EQ(calc.lines(), QStringList{QStringLiteral("2.5*2 = 5.00")});
}

} // namespace
