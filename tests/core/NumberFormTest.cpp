// One reading of a number in every field: the forms a field's text is held to before the
// evaluator reads it (exponents, units, letters, decimal commas, digits, references), the
// evaluator's refusals in field words, and the plain numbers of a span.

#include "core/NumberForm.h"
#include "core/NumberLocale.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

class NumberFormTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }
};

const NumberForm kLoad{QStringLiteral("kN"), QString(), true};
const NumberForm kEffLength{QStringLiteral("m"), QStringLiteral("L"), false};
const NumberForm kNoUnit{QString(), QString(), false};

struct FormCase {
    const char* text;
    const NumberForm* form;
    const char* reason; // empty: the form is sound
};

const QString kExponent =
    QStringLiteral("not a number (an exponent form such as 1e3 is not read: write the number out)");

const FormCase kForms[] = {
    // Sound forms: plain numbers, signs, blanks, formulas, the field's unit and symbol, words.
    {"150", &kLoad, ""},
    {"+5", &kLoad, ""},
    {" 5 ", &kLoad, ""},
    {"-0", &kLoad, ""},
    {"0x10", &kLoad, ""}, // "x" multiplies: 0 x 10
    {"150 kN", &kLoad, ""},
    {"150kN + 20 KN", &kLoad, ""},
    {"5kNx2", &kLoad, ""},
    {"2 sqrt(9) + pi", &kLoad, ""},
    {"if 1>0 then 5 else 7", &kLoad, ""},
    {"3 no. 4", &kLoad, ""},
    {"#2R1D", &kLoad, ""}, // a whole reference is read by the caller
    {"N/A", &kLoad, ""},
    {"", &kLoad, ""},
    {"0.85L", &kEffLength, ""},
    {"6.0 m", &kEffLength, ""},
    {"0.9xL", &kEffLength, ""},
    {"L/2", &kEffLength, ""},
    {"L", &kEffLength, ""},
    {"l", &kEffLength, ""},
    {"L", &kLoad, "not a number"},
    // Exponents: never a subtraction or a unit.
    {"9e-1", &kLoad, nullptr},
    {"1e-320", &kLoad, nullptr},
    {"1e3", &kLoad, nullptr},
    {"2.5E+4", &kEffLength, nullptr},
    {"1 e 3", &kNoUnit, nullptr},
    // Letters that are no unit of the field, no symbol and no word.
    {"5e", &kLoad, "not a number (\"e\" is not read: the only unit taken here is kN)"},
    {"5abc", &kLoad, "not a number (\"abc\" is not read: the only unit taken here is kN)"},
    {"e5", &kLoad, "not a number (\"e\" is not read)"},
    {"5kNm", &kLoad, "not a number (\"kNm\" is not read: the only unit taken here is kN)"},
    {"5 m2", &kLoad, "not a number (\"m\" is not read: the only unit taken here is kN)"},
    {"5m", &kNoUnit, "not a number (\"m\" is not read: this field takes no unit)"},
    {"2LL", &kEffLength, "not a number (\"LL\" is not read: the only unit taken here is m)"},
    {"2L", &kLoad, "not a number (\"L\" is not read: the only unit taken here is kN)"},
    {"NaN", &kLoad, "not a number"},
    {"inf", &kLoad, "not a number"},
    {"abc", &kLoad, "not a number"},
    {"5$", &kLoad, "not a number (\"$\" is not read)"},
    {"5 {roof}", &kLoad, "not a number (\"{\" is not read)"},
    // Separators, digits, marks and references.
    {"1,5", &kLoad, "a decimal comma (decimals are written with \".\")"},
    {"1,000", &kLoad, "a decimal comma (decimals are written with \".\")"},
    {"\u0665", &kLoad, "not a number (digits are written 0 to 9)"},
    {"1\u0665", &kLoad, "not a number (digits are written 0 to 9)"},
    {"3?", &kLoad, "value marked \"?\" is not read: correct it"},
    {"2*#1R1D", &kLoad, "a reaction brought forward cannot be scaled or added to (\"#1R1D\" is taken alone)"},
    {"5 + #2r2l", &kLoad,
     "a reaction brought forward cannot be scaled or added to (\"#2r2l\" is taken alone)"},
    {"#1R1D", &kEffLength, "not a number (a reaction cannot be brought forward here)"},
};

TEST_F(NumberFormTest, FormsAreReadOrRefusedWithTheirReason)
{
    for (const FormCase& c : kForms) {
        const QString expected = c.reason ? QString::fromUtf8(c.reason) : kExponent;
        EXPECT_EQ(NumberFormProblem(QString::fromUtf8(c.text), *c.form), expected) << c.text;
    }
}

TEST_F(NumberFormTest, ACommaLocaleReadsTheCommaAsItsDecimalSeparator)
{
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    EXPECT_EQ(NumberFormProblem(QStringLiteral("1,5"), kLoad), QString());
    EXPECT_EQ(NumberFormProblem(QStringLiteral("1,5 kN"), kLoad), QString());
    EXPECT_EQ(NumberFormProblem(QStringLiteral("9,5e-1"), kLoad), kExponent);
    EXPECT_EQ(PlainNumberProblem(QStringLiteral("1,5")), QString());
    EXPECT_EQ(PlainNumberProblem(QStringLiteral("1,5,0")),
              QStringLiteral("not a number (more than one decimal point)"));
}

// The evaluator's refusals in field words: never its inner form of the text ("1000*1.000/1,5",
// "9e+-1", the info in brackets).
TEST_F(NumberFormTest, EvaluatorRefusalsNameTheFaultWithoutTheInnerText)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"6.0.0", "not a number (more than one decimal point)"},
        {"2*+3", "Consecutive operators not permitted"},
        {"10^400", "too large"},
        {"5k3", "not a number (a character in it is not read)"},
        {"1000*1.000/1,5", "not a number (a character in it is not read)"},
        {"5/0", "Division by zero"},
        {"2+", "Expression cannot end with an operator"},
        {"(2", "Missing ')' in expression"},
        {"sqrt(-1)", "Square root of negative number not valid"},
    };
    for (const auto& c : cases) {
        const EvalResult r = TryEvaluateExpression(QString::fromUtf8(c.text));
        ASSERT_FALSE(r.ok) << c.text;
        EXPECT_EQ(EvalRefusalReason(r), QString::fromUtf8(c.reason)) << c.text;
    }
    EXPECT_EQ(EvalRefusalReason(TryEvaluateExpression(QStringLiteral("2+3"))), QString());
}

TEST_F(NumberFormTest, PlainNumbersOfASpan)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"6", ""},
        {" 6.25 ", ""},
        {"5.", ""},
        {".5", ""},
        {"-0", ""},
        {"", "a value is needed"},
        {"abc", "not a number"},
        {"+5", "not a number"},
        {"-3", "negative"},
        {"-0.5", "negative"},
        {"1,5", "a decimal comma (decimals are written with \".\")"},
        {"1e3", "not a number (an exponent form such as 1e3 is not read: write the number out)"},
        {"6.0.0", "not a number (more than one decimal point)"},
        {"\u0666", "not a number (digits are written 0 to 9)"},
        {"0x10", "not a number"},
        {"NaN", "not a number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumberProblem(QString::fromUtf8(c.text)), QString::fromUtf8(c.reason)) << c.text;
}

} // namespace
} // namespace vt
