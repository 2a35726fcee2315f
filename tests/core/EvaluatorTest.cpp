// The expression evaluator: values of valid expressions, the numbered messages of invalid ones,
// the text helpers, a "," locale, the correction loop and the "no dialog" policy.
//
// Reference values are hand calculations (trigonometry in degrees: sin 30 = 0.5, cos 60 = 0.5,
// tan 45 = 1, arctan 1 = 45, arcsin 0.5 = 30, arccos 0.5 = 60).

#include "core/Evaluator.h"
#include "core/NumberLocale.h"

#include "fakes/RecordingPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace vt
{
namespace
{

// Runs texts through the evaluator by two routes and compares the outcomes: TryEvaluateExpression
// hands back a value, error code and message, while EvaluateExpression works on a caller's
// variable and may ask an installed corrector for a better text. Tables of valid and invalid texts
// drive both routes, and further tests look at the steps underneath: the rewriting into operator
// codes, the order of the checks, the operand limit and the message formatting. The number locale,
// the corrector and the last-error record are global, so the fixture resets them around each test.
// A scripted corrector and recorded prompts stand in for the dialogs, which lets the correction
// loop run unattended.
constexpr double kPi = std::numbers::pi;

// Puts every global the evaluator reads back to its start state around each test.
class EvaluatorTest : public ::testing::Test
{
protected:
    // Resetting before the test as well as after it means a test here doesn't depend on what ran
    // earlier in the same process, including tests outside this fixture that changed the locale.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        // The expected values and messages assume "." as the decimal separator. A test that needs
        // "," switches after this and relies on TearDown to switch back.
        SetNumberLocale(NumberLocale::english());
        // With no corrector installed, EvaluateExpression takes the "no dialog" route: it records
        // the error, returns 0 and leaves the text as it was. Tests of the correction loop install
        // their own corrector after this point.
        SetExprCorrector(nullptr);
        ClearLastEvalError();
    }
};

// One row of the table of valid expressions. The reason in why is printed when the row fails, so a
// new row should say which rule of the evaluator it pins down.
struct ValueCase {
    const char* text;
    double expected;
    const char* why;
};

// Valid expressions and their values.
const ValueCase kValues[] = {
    {"", 0, "empty text"},
    {"   ", 0, "blanks only"},
    {"N/A", 0, "not applicable"},
    {"12.5", 12.5, "plain number"},
    {"-5", -5, "plain negative number"},
    {"5.", 5, "trailing separator"},
    {".5", 0.5, "leading separator"},
    {"-.5", -0.5, "leading separator after the sign"},
    {"2x3", 6, "x multiplies"},
    {"2X3", 6, "X multiplies"},
    {"3 no. 4", 12, "NO. multiplies"},
    {"3 No 4", 12, "NO multiplies"},
    {"1\u00BD", 1.5, "one and a half"},
    {"2\u00BC", 2.25, "two and a quarter"},
    {"10-2+3", 11, "left to right"},
    {"2+3*4", 14, "* before +"},
    {"2^3^2", 64, "^ left to right: (2^3)^2"},
    {"(2+3)*4", 20, "brackets first"},
    {"[2+3]*2", 10, "square brackets"},
    {"sin(30)", 0.5, "sine in degrees"},
    {"2sin(30)", 1, "number before a function multiplies"},
    {"cos(60)", 0.5, "cosine in degrees"},
    {"tan(45)", 1, "tangent in degrees"},
    {"arctan(1)", 45, "arctangent in degrees"},
    {"arcsin(0.5)", 30, "arcsine in degrees"},
    {"arccos(0.5)", 60, "arccosine in degrees"},
    {"sqrt(16)", 4, "square root"},
    {"sqrt sin(30)*4", std::sqrt(0.5) * 4, "function of a function"},
    {"sin(390)", 0.5, "angle beyond a turn"},
    {"sqrt sqrt 16", 2, "a function of a function: sqrt(sqrt(16))"},
    {"-sqrt sqrt 16", -2, "negated function of a function"},
    {"sqrt arcsin 0.5", std::sqrt(30.0), "square root of a function"},
    {"sqrt(sqrt(16))", 2, "bracketed function of a function"},
    {"arctan 1+1", 46, "a function takes the operand after it, not the sum"},
    {"pi", kPi, "pi"},
    {"2pi", 2 * kPi, "number before pi multiplies"},
    {"-pi", -kPi, "negative pi"},
    {"2-pi", 2 - kPi, "pi after a minus"},
    {"if 1>0 then 5 else 7", 5, "condition holds"},
    {"if 0 then 5 else 7", 7, "condition fails"},
    {"if 1 then 0 else 7", 0, "true conditional: the THEN value even when it is 0"},
    {"if 2>1 then 4", 4, "IF-THEN without ELSE, condition holds"},
    {"if 2<1 then 4", 0, "IF-THEN without ELSE, condition fails"},
    {"if 2>1 & 3>2 then 4 else 5", 4, "& of two comparisons"},
    {"5>=3", 1, ">="},
    {"5<=3", 0, "<="},
    {"5<>3", 1, "<>"},
    {"5=5", 1, "="},
    {"1+1=2", 1, "arithmetic before comparison"},
    {"3&0", 0, "& with a zero right"},
    {"0|7", 7, "ELSE without IF takes the right when the left is 0"},
    {"3|7", 3, "ELSE without IF keeps a left that is not 0"},
    {"7\\2", 7, "\\ discards its right operand"},
    {"0/0", 0, "0 divided by anything is 0"},
    {"0/5", 0, "0 divided"},
    {"5/2*0", 0, "* and / left to right: (5/2)*0"},
    {"8/2*2", 8, "* and / left to right"},
    {"100/2/5", 10, "/ left to right"},
    {"100/2/5/10", 1, "/ left to right over four operands"},
    {"5kN", 5, "units after a number are ignored"},
    {"5 kN", 5, "units after a blank"},
    {"5m3", 5, "M3 is removed"},
    {"5 m.", 5, "M. is removed"},
    {"5/unit", 5, "UNIT reads 1"},
    {"3*item", 3, "ITEM reads 1"},
    {"*2", 2, "a leading * is dropped"},
    {"+2", 2, "a leading + is dropped"},
    {"/2", 0, "a leading / reads 0/"},
    {"2*-3", -6, "sign after an operator"},
    {"2*(-3)", -6, "sign inside a bracket"},
    {"-(3)*2", -6, "negated bracket times two"},
    {"(-3)", -3, "bracketed negative number"},
    {"5--3", 8, "-- reads +"},
    {"2^-1", 0.5, "negative exponent"},
    {"-2^2", 4, "a leading sign belongs to its number: (-2)^2"},
    {"1-2^2", -3, "binary minus below ^"},
    {"-sin(30)", -0.5, "minus before a function negates it"},
    {"2-sin(30)", 1.5, "binary minus before a function"},
    {"10-sqrt(4)+3", 11, "binary minus before a function, then +"},
    {"2-sin(30)^2", 1.75, "binary minus of a squared function"},
    {"2*-sin(30)", -1, "sign before a function after an operator"},
    {"-(2+3)", -5, "minus before a bracket negates it"},
    {"2*-(3+4)", -14, "sign before a bracket after an operator"},
    {"10-(2)+3", 11, "binary minus before a bracket, left to right"},
    {"10-(2+3)", 5, "bracket first"},
    {"10-2^2+3", 9, "binary minus kept before ^, left to right"},
    {"5(3)", 15, "number before a bracket multiplies"},
    {"2(3+4)", 14, "number before a bracket multiplies"},
    {"(2)(3)", 6, "brackets side by side multiply"},
    {"(2)3", 6, "bracket before a number multiplies"},
    {"2(3)^2", 18, "implied * has the priority of *"},
    {"pi(2)", 2 * kPi, "pi before a bracket multiplies"},
    {"()", 0, "empty brackets read 0"},
    {"(((((1+1)))))", 2, "deep brackets"},
    {"0.1+0.2", 0.3, "extended precision sum rounds to the nearest double"},
    {"1 2", 12, "not a number: read as a formula, blanks removed"},
    {"kN", 0, "words without numbers read 0"},
    {"1000000000000000000000", 1e21, "long plain number"},
};

TEST_F(EvaluatorTest, ValidExpressionsGiveTheirValues)
{
    for (const ValueCase& c : kValues) {
        const QString text = QString::fromUtf8(c.text);
        const EvalResult r = TryEvaluateExpression(text);
        // ASSERT rather than EXPECT: the value of a failed evaluation means nothing, so the test
        // stops at the first row that is refused and prints its message.
        ASSERT_TRUE(r.ok) << c.text << " (" << c.why << "): " << r.message.toStdString();
        // The tolerance is absolute up to 1 and relative above it. For 0.5 it is 1e-12; for 1e21
        // it grows to 1e9, because neighbouring doubles of that size lie far more than 1e-12
        // apart.
        EXPECT_NEAR(r.value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)))
            << c.text << " (" << c.why << ")";
        QString variable = text;
        // Both routes must give the identical double, hence EXPECT_EQ without a tolerance. The
        // length limit is four characters more than the text, so it can't be what changes the
        // outcome.
        EXPECT_EQ(EvaluateExpression(variable, static_cast<int>(text.size()) + 4), r.value) << c.text;
        EXPECT_EQ(variable, text) << "a valid expression is never rewritten: " << c.text;
        // The record keeps an error through later good evaluations, so this also shows that no
        // earlier row left one behind.
        EXPECT_TRUE(LastEvalError().ok) << c.text;
    }
}

TEST_F(EvaluatorTest, ResultsAreExactWhereExtendedPrecisionAllows)
{
    // Extended precision inside, so the nearest double comes out for these.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("0.1+0.2")).value, 0.3);
    // With plain double arithmetic the sine of 30 degrees usually comes out one step below 0.5,
    // just as 0.1+0.2 comes out above 0.3. Exact comparison therefore fails if the intermediate
    // steps lose their extra precision.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("sin(30)")).value, 0.5);
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("12.5")).value, 12.5);
    // No negative zero comes out.
    EXPECT_FALSE(std::signbit(TryEvaluateExpression(QStringLiteral("0*-1")).value));
    // Minus zero compares equal to zero, so EXPECT_EQ couldn't tell them apart; the sign bit can.
    // Here the sign comes from the typed number, while in the case above it would come from the
    // multiplication.
    EXPECT_FALSE(std::signbit(TryEvaluateExpression(QStringLiteral("-0")).value));
}

// One row of the table of invalid expressions. The code and the full message text are both
// compared, so rewording a message means changing its rows here too.
struct ErrorCase {
    const char* text;
    EvalError code;
    const char* message;
};

// Invalid expressions: the message each raises first.
const ErrorCase kErrors[] = {
    {"^2", EvalError::StartsWithOperator, "Expression cannot start with an operator"},
    {"2+", EvalError::EndsWithOperator, "Expression cannot end with an operator"},
    {"-", EvalError::EndsWithOperator, "Expression cannot end with an operator"},
    {"5 kN/m", EvalError::EndsWithOperator, "Expression cannot end with an operator"},
    {"(2+)", EvalError::EndsWithOperator, "Expression cannot end with an operator"},
    {"(2*-)", EvalError::EndsWithOperator, "Expression cannot end with an operator"},
    {"5/0", EvalError::DivisionByZero, "Division by zero"},
    {"5/(3-3)", EvalError::DivisionByZero, "Division by zero"},
    {"1.2.3", EvalError::MultipleDecimalPoints, "Multiple decimal points found (1.2)"},
    {"-1.2.3", EvalError::MultipleDecimalPoints, "Multiple decimal points found (-1.2)"},
    {"1.5\u00BD", EvalError::MultipleDecimalPoints, "Multiple decimal points found (1.5)"},
    {"2*+3", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (*+)"},
    {"2++3", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (++)"},
    {"5>=>3", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (\u00D9>)"},
    {"sin arcsin 0.5", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (s*)"},
    {"-+3", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (-+)"},
    {"(+3)", EvalError::ConsecutiveOperators, "Consecutive operators not permitted (+)"},
    {"if 1 then 2 else if 0 then 3", EvalError::ConsecutiveOperators,
     "Consecutive operators not permitted (|i)"},
    {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", EvalError::TooComplex, "Expression too complex"},
    {"2)", EvalError::MissingOpenBracket, "Missing '(' in expression"},
    {"2+)", EvalError::MissingOpenBracket, "Missing '(' in expression"},
    {"(2", EvalError::MissingCloseBracket, "Missing ')' in expression"},
    {"0^-1", EvalError::Overflow, "Overflow"},
    {"10^400", EvalError::Overflow, "Overflow"},
    {"10^5000", EvalError::Overflow, "Overflow"},
    {"9^9^9^9", EvalError::Overflow, "Overflow"}, // (9^9)^9)^9 = 9^729: beyond a double
    {"sqrt(-1)", EvalError::NegativeSquareRoot, "Square root of negative number not valid"},
    {"(-8)^(1/3)", EvalError::OutOfRange, "Out of range error"},
    {"tan(90)", EvalError::OutOfRange, "Out of range error"},
    {"tan(-270)", EvalError::OutOfRange, "Out of range error"},
    {"arcsin(2)", EvalError::OutOfRange, "Out of range error"},
    {"arccos(-1.5)", EvalError::OutOfRange, "Out of range error"},
    {"COS(60)", EvalError::UpperCaseO, "Expression cannot contain upper case 'O'"},
    {"3 NO. 4", EvalError::UpperCaseO, "Expression cannot contain upper case 'O'"},
    {"5k3", EvalError::InvalidCharacter, "Invalid character found (5K<B>3</B>)"},
    {"1E5", EvalError::InvalidCharacter, "Invalid character found (1e<B>5</B>)"},
    // An exponent with a sign was read as a subtraction: "9e-1" gave 9 - 1 = 8, "1e-320" gave -319.
    {"9e-1", EvalError::InvalidCharacter, "Invalid character found (9e+-<B>1</B>)"},
    {"1e-320", EvalError::InvalidCharacter, "Invalid character found (1e+-<B>3</B>20)"},
    {"1 E-3", EvalError::InvalidCharacter, "Invalid character found (1E+-<B>3</B>)"},
    {"2.5e+4", EvalError::InvalidCharacter, "Invalid character found (2.5e+<B>4</B>)"},
    {"10-2e-1", EvalError::InvalidCharacter, "Invalid character found (10+-2e+-<B>1</B>)"},
    {"10-5k3", EvalError::InvalidCharacter, "Invalid character found (10+-5K<B>3</B>)"},
    {"1,000", EvalError::InvalidCharacter, "Invalid character found (1,<B>0</B>00)"},
    {"if 1 then 5else 7", EvalError::InvalidCharacter, "Invalid character found (1i1:5eLSE<B>7</B>)"},
};

TEST_F(EvaluatorTest, InvalidExpressionsRaiseTheirMessage)
{
    for (const ErrorCase& c : kErrors) {
        const QString text = QString::fromUtf8(c.text);
        const EvalResult r = TryEvaluateExpression(text);
        EXPECT_FALSE(r.ok) << c.text << " gave " << r.value;
        EXPECT_EQ(r.errorCode, static_cast<int>(c.code)) << c.text << ": " << r.message.toStdString();
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.text;

        // The "no dialog" policy records the same error, returns 0 and leaves the text alone.
        ClearLastEvalError();
        // The record was cleared just before this, since otherwise the error of the previous row
        // could satisfy the checks below even if this call recorded nothing.
        QString variable = text;
        // The row with the long run of "1+1" is longer than the limit of 30 given here and must
        // still report its own error, so the limit is not a check on the incoming text.
        EXPECT_EQ(EvaluateExpression(variable, 30), 0.0) << c.text;
        EXPECT_EQ(variable, text) << c.text;
        EXPECT_FALSE(LastEvalError().ok) << c.text;
        EXPECT_EQ(LastEvalError().errorCode, static_cast<int>(c.code)) << c.text;
        EXPECT_EQ(LastEvalError().message, r.message) << c.text;
    }
}

// Each text holds more than one fault, and the expected code tells which check gets there first.
// Swapping two checks in the evaluator would still refuse these texts, but with a different
// message.
TEST_F(EvaluatorTest, ChecksRunInTheirOrder)
{
    // The capital O comes before the character check, which comes before the start, end and
    // consecutive-operator checks, which come before reading and evaluating.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("O5k3")).errorCode,
              static_cast<int>(EvalError::UpperCaseO));
    // Both the leading "^" and the digit after the unit letter are wrong here; the character check
    // wins.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("^5k3")).errorCode,
              static_cast<int>(EvalError::InvalidCharacter));
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("^2+")).errorCode,
              static_cast<int>(EvalError::StartsWithOperator));
    // The doubled operator is reported although the bracket is also left open: operator pairs are
    // checked before brackets are matched.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("(2*+3")).errorCode,
              static_cast<int>(EvalError::ConsecutiveOperators));
    // The open bracket is reported, not the division by zero standing to its left, so no
    // arithmetic may be done before the brackets have been matched.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("5/0+(1")).errorCode,
              static_cast<int>(EvalError::MissingCloseBracket));
    // Numbers are read from the left before the end of the text shows that a bracket is still
    // open, so the second decimal point is reported first.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("1.2.3+(1")).errorCode,
              static_cast<int>(EvalError::MultipleDecimalPoints));
    // Evaluation errors in the order of evaluation: a function before the operator it feeds,
    // equal priorities from the left.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("5/sqrt(-1)")).errorCode,
              static_cast<int>(EvalError::NegativeSquareRoot));
    // "/" and "*" have equal priority, so 5/0 is worked out before the function that feeds "*". In
    // the case above the square root feeds "/" itself and therefore fails first.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("5/0*sqrt(-1)")).errorCode,
              static_cast<int>(EvalError::DivisionByZero));
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("5/0+sqrt(-1)")).errorCode,
              static_cast<int>(EvalError::DivisionByZero));
}

TEST_F(EvaluatorTest, AnyTextGivesAFiniteValueOrANumberedMessage)
{
    // Odd texts of the kind the fuzz target feeds: control characters, operator codes typed
    // directly, runs of operators and brackets, huge and tiny numbers.
    const QString odd[] = {
        QString(QChar(0)) + QStringLiteral("8"),
        QStringLiteral("\u00AC\u00AC\u00AC3"),
        QStringLiteral("\u00DE\u00DE6\u00DE"),
        QStringLiteral("(-8)^(1)^3"),
        QStringLiteral("()()()"),
        QStringLiteral("-()"),
        QStringLiteral("(.)"),
        QStringLiteral("2*."),
        QStringLiteral(".(3)"),
        QStringLiteral("-.-"),
        QStringLiteral("1:2:3|4|5"),
        QStringLiteral("if if 1"),
        QStringLiteral("0.") + QString(6000, u'0') + u'1',
        QString(6000, u'9'),
        QString(6000, u'9') + QStringLiteral("+1"),
        QStringLiteral("9^9^9^9^9"),
        QStringLiteral("tan(1e999)"),
        QStringLiteral("sqrt(0)^-1"),
        QStringLiteral("arctan(") + QString(400, u'9') + u')',
        QStringLiteral("(((((((((("),
        QStringLiteral("))))"),
        QStringLiteral("[(])"),
    };
    // No particular outcome is expected of these texts, just a sound one: either a finite value or
    // a code from 0 to 12. An infinity or NaN reported as a good result would fail here. The
    // messages are cut to 40 characters because some texts run to thousands.
    for (const QString& text : odd) {
        const EvalResult r = TryEvaluateExpression(text);
        if (r.ok) {
            EXPECT_TRUE(std::isfinite(r.value)) << text.left(40).toStdString();
        } else {
            EXPECT_GE(r.errorCode, 0) << text.left(40).toStdString();
            EXPECT_LE(r.errorCode, 12) << text.left(40).toStdString();
        }
    }
    // Two of the texts do have a fixed outcome. 6000 nines lie far beyond the largest double,
    // about 1.8e308, and must be refused. A 1 after 6000 decimal zeros is too small for a double
    // and must quietly become 0 instead of raising an error.
    EXPECT_EQ(TryEvaluateExpression(QString(6000, u'9')).errorCode, static_cast<int>(EvalError::Overflow));
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("0.") + QString(6000, u'0') + u'1').value, 0.0);
}

// Joins count ones with op between them: Operands(3, "+") gives "1+1+1". The text starts with one
// operand, so count must be at least 1 for the number to be right.
QString Operands(int count, const QString& op)
{
    QString s = QStringLiteral("1");
    for (int i = 1; i < count; ++i)
        s += op + QStringLiteral("1");
    return s;
}

TEST_F(EvaluatorTest, TwentyOneOperandsPassTwentyTwoAreTooComplex)
{
    // The limit must hold for operators of different priority, and for "-", which the rewriting
    // may turn into a sign on the operand after it.
    for (const QString& op : {QStringLiteral("+"), QStringLiteral("*"), QStringLiteral("-")}) {
        const EvalResult ok = TryEvaluateExpression(Operands(21, op));
        ASSERT_TRUE(ok.ok) << op.toStdString();
        const EvalResult tooMany = TryEvaluateExpression(Operands(22, op));
        EXPECT_FALSE(tooMany.ok) << op.toStdString();
        EXPECT_EQ(tooMany.errorCode, static_cast<int>(EvalError::TooComplex)) << op.toStdString();
    }
    EXPECT_EQ(TryEvaluateExpression(Operands(21, QStringLiteral("+"))).value, 21);
    // The first operand is positive and the other 20 are subtracted: 1 - 20 = -19.
    EXPECT_EQ(TryEvaluateExpression(Operands(21, QStringLiteral("-"))).value, -19);
    // Brackets add no operands; a function's left operand counts, as does an implied "*".
    EXPECT_TRUE(TryEvaluateExpression(QStringLiteral("((((((((((") + Operands(21, QStringLiteral("+")) +
                                      QStringLiteral("))))))))))"))
                    .ok);
    // "sin(30)" is rewritten to "1s(30)", so it uses two operands, the placeholder 1 and the 30.
    // With the 20 ones that makes 22, one over the limit.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("sin(30)+") + Operands(20, QStringLiteral("+"))).errorCode,
              static_cast<int>(EvalError::TooComplex));
    // "2(1)" reads as 2*(1) and gives two operands; with the 20 ones it too reaches 22.
    EXPECT_EQ(TryEvaluateExpression(QStringLiteral("2(1)+") + Operands(20, QStringLiteral("+"))).errorCode,
              static_cast<int>(EvalError::TooComplex));
}

TEST_F(EvaluatorTest, DeepBracketsNeedNoRecursion)
{
    // Must stay even: the second text negates 7 once per bracket, so an odd depth would give -7.
    // It must also stay large, since a version that called itself for each bracket might get
    // through a shallow nesting unnoticed.
    const int depth = 20000;
    const QString deep = QString(depth, u'(') + QStringLiteral("2+3") + QString(depth, u')');
    const EvalResult r = TryEvaluateExpression(deep);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, 5);
    const QString negated = QStringLiteral("-(").repeated(depth) + u'7' + QString(depth, u')');
    EXPECT_EQ(TryEvaluateExpression(negated).value, 7); // an even number of negations
}

TEST_F(EvaluatorTest, CommaLocaleReadsDotAsItsSeparator)
{
    NumberLocale comma = NumberLocale::english();
    // Both separators are exchanged so that "." and "," don't end up with the same meaning.
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);

    struct Case {
        const char* text;
        double expected;
    };
    const Case values[] = {
        {"1.5", 1.5},   // "." typed is read as the locale's separator
        {"1,5", 1.5},   // a plain number in the locale's form
        {"-1,5", -1.5}, //
        {"2.5*2", 5},   //
        {"2,5x2", 5},   //
        {"1\u00BD", 1.5}, {"3 no. 4", 12}, {",5", 0.5},
    };
    for (const Case& c : values) {
        const EvalResult r = TryEvaluateExpression(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.ok) << c.text << ": " << r.message.toStdString();
        EXPECT_DOUBLE_EQ(r.value, c.expected) << c.text;
    }
    // The "." is read as the decimal separator, not as a thousands mark, so the text becomes
    // "1,000,5" with two separators. The message quotes the number up to the second one, in the
    // locale's form.
    const EvalResult twoSeps = TryEvaluateExpression(QStringLiteral("1.000,5"));
    EXPECT_EQ(twoSeps.errorCode, static_cast<int>(EvalError::MultipleDecimalPoints));
    EXPECT_EQ(twoSeps.message, QStringLiteral("Multiple decimal points found (1,000)"));

    // These helpers judge the text as it stands and don't turn "." into "," first, as evaluation
    // does. In this locale "1.5" therefore counts as a formula, although it evaluates to 1.5.
    EXPECT_TRUE(IsPlainNumber(QStringLiteral("1,5")));
    EXPECT_FALSE(IsPlainNumber(QStringLiteral("1.5")));
    EXPECT_FALSE(IsFormulaText(QStringLiteral("1,5")));
    EXPECT_TRUE(IsFormulaText(QStringLiteral("1.5")));
    // The "." goes together with the unit letters, because here it is not the decimal separator.
    EXPECT_EQ(KeepExpressionChars(QStringLiteral("1,5kN.")), QStringLiteral("1,5"));
}

// A text met again gives what it gave the first time in the same locale, and what the other
// locale reads in it after a switch: outcomes worked out once are never taken across a change of
// the decimal separator, nor lost or mixed up once many texts have been evaluated.
TEST_F(EvaluatorTest, ATextMetAgainGivesItsLocalesOutcome)
{
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    const NumberLocale dot = NumberLocale::english();
    // A mix of values and errors, some of which depend on the separator: "2,5*2" is 5 in a ","
    // locale, while a "." locale refuses the comma. The checks below pick texts by index, so new
    // ones belong at the end.
    const QStringList texts = {QStringLiteral("2,5*2"), QStringLiteral("1.5+1"), QStringLiteral("1,5/0"),
                               QStringLiteral("0.85*(3.600)"), QStringLiteral("1.000,5+1"),
                               QStringLiteral("L/360"), QStringLiteral("2*(3")};
    const auto outcomes = [&texts] {
        QList<EvalResult> r;
        for (const QString& t : texts)
            r << TryEvaluateExpression(t);
        return r;
    };
    // Compares value, success, code and message, so an outcome that keeps its value but picks up
    // another text's message is caught as well. Both lists must come from outcomes(), which gives
    // one entry per text in the same order.
    const auto same = [&texts](const QList<EvalResult>& a, const QList<EvalResult>& b, const char* when) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(a[i].ok, b[i].ok) << when << ": " << texts[i].toStdString();
            EXPECT_EQ(a[i].value, b[i].value) << when << ": " << texts[i].toStdString();
            EXPECT_EQ(a[i].errorCode, b[i].errorCode) << when << ": " << texts[i].toStdString();
            EXPECT_EQ(a[i].message, b[i].message) << when << ": " << texts[i].toStdString();
        }
    };
    SetNumberLocale(dot);
    const QList<EvalResult> firstDot = outcomes();
    SetNumberLocale(comma);
    const QList<EvalResult> firstComma = outcomes();
    // The two locales read at least one text differently: the table tells them apart.
    bool differ = false;
    for (qsizetype i = 0; i < texts.size(); ++i)
        differ = differ || firstDot[i].ok != firstComma[i].ok || firstDot[i].value != firstComma[i].value;
    // Guards the test itself: if the locales agreed on all these texts, an outcome carried over
    // from the wrong locale would look right and the comparisons below would prove nothing.
    ASSERT_TRUE(differ);
    EXPECT_DOUBLE_EQ(firstComma[0].value, 5.0);
    // 0.85 * 3.6 = 3.06: the "." in "3.600" is a decimal point here, not a thousands mark.
    EXPECT_DOUBLE_EQ(firstDot[3].value, 3.06);
    EXPECT_FALSE(firstDot[2].ok);
    // The locale changes before each pass, so a text is met again straight after the other locale
    // has evaluated it. The second round repeats this when both locales have already seen it
    // several times.
    for (int round = 0; round < 2; ++round) {
        SetNumberLocale(dot);
        same(firstDot, outcomes(), "again in a \".\" locale");
        SetNumberLocale(comma);
        same(firstComma, outcomes(), "again in a \",\" locale");
    }
    // Many other texts later, each its own value, and the first ones as they were.
    SetNumberLocale(dot);
    // The 3000 texts are all different, and each has its own value: "7+0.5" must give 7.5. A
    // result handed out for the wrong text shows at once. Halves of this size are exact in a
    // double, so no tolerance is needed.
    for (int i = 1; i <= 3000; ++i) {
        const EvalResult r = TryEvaluateExpression(QStringLiteral("%1+0.5").arg(i));
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.value, i + 0.5);
    }
    same(firstDot, outcomes(), "after many texts");
}

TEST_F(EvaluatorTest, NormalisationRewritesIntoOperatorCodes)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A function becomes an operator with a placeholder 1 on its left: "2sin(30)" turns into
    // "2*1s(30)", that is 2 times (1 s 30). IF, THEN and ELSE become the operators i, ":" and "|"
    // in the same way. In "5 kN/m2" the M2 is removed and the slash stays, which is why such a
    // text is later refused for ending with an operator.
    const Case cases[] = {
        {"10-2+3", "10+-2+3"},                 // minus after an operand becomes a sign
        {"10-(2)+3", "10-(2)+3"},              // ... but not before a bracket
        {"10-2^2+3", "10-2^2+3"},              // ... nor when ^ is the next operator
        {"2*-3", "2*-3"},                      // after an operator it is a sign already
        {"2 x 3", "2*3"},                      //
        {"2sin(30)", "2*1s(30)"},              //
        {"sin(30)", "1s(30)"},                 //
        {"arctan 1", "1\u00DD1"},              //
        {"sqrt 4", "1\u00AC4"},                //
        {"2pi", "2*\u00DE"},                   //
        {"if 1>0 then 5 else 7", "1i1>0:5|7"}, //
        {"5>=3", "5\u00D93"},                  //
        {"5<=3", "5\u00DA3"},                  //
        {"5<>3", "5\u00F73"},                  //
        {"[2]", "(2)"},                        //
        {"*2", "2"},                           //
        {"/2", "0/2"},                         //
        {"3 no. 4", "3*4"},                    //
        {"1\u00BD", "1.5"},                    //
        {"5 kN/m2", "5KN/"},                   //
        {"1e5", "1e5"},                        //
        {"5m.", "5"},                          //
        {"", ""},                              //
    };
    for (const Case& c : cases) {
        QString t = QString::fromUtf8(c.in);
        // Rewrites the text in place, so each row works on its own copy.
        NormaliseExpression(t);
        EXPECT_EQ(t, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST_F(EvaluatorTest, TextHelpers)
{
    struct Case {
        const char* text;
        bool formula;
        bool plain;
    };
    // The two answers are not opposites. Empty text, "1 2" and " 5" are neither formula nor plain
    // number, while "-" and "." count as plain although they hold no digit. Code that needs one of
    // the answers can't get it by negating the other.
    const Case cases[] = {
        {"", false, false},     {"-", false, true},    {"12", false, true},  {"-12.5", false, true},
        {"1.2.3", true, false}, {"1 2", false, false}, {"2x3", true, false}, {"--1", true, false},
        {"5kN", true, false},   {".", false, true},    {" 5", false, false}, {"1-2", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFormulaText(QString::fromUtf8(c.text)), c.formula) << c.text;
        EXPECT_EQ(IsPlainNumber(QString::fromUtf8(c.text)), c.plain) << c.text;
    }

    // The blanks around a formula are trimmed before " = " is added. The texts below give an empty
    // prefix, so a caller can put the result in front of a value without testing it.
    EXPECT_EQ(ExprEqualsPrefix(QStringLiteral(" 2x3 ")), QStringLiteral("2x3 = "));
    EXPECT_EQ(ExprEqualsPrefix(QStringLiteral("12.5")), QString());
    EXPECT_EQ(ExprEqualsPrefix(QStringLiteral("#3 R1")), QString());
    EXPECT_EQ(ExprEqualsPrefix(QString()), QString());

    EXPECT_TRUE(IsWholeNumber(3.0f));
    EXPECT_TRUE(IsWholeNumber(-2.0f));
    EXPECT_FALSE(IsWholeNumber(0.5f));
    // Floats near 2 are about 2.4e-7 apart, so the cast already rounds 2.00000001 to exactly 2
    // before the function sees it.
    EXPECT_TRUE(IsWholeNumber(static_cast<float>(2.00000001))); // whole in single precision

    EXPECT_EQ(KeepExpressionChars(QStringLiteral("5KN+(2)*\u00DE")), QStringLiteral("5+(2)*\u00DE"));

    // An E is lowered when it directly follows a digit, whatever comes after it: "1E5" and "2E"
    // change, while the E after "+" keeps its case.
    QString e = QStringLiteral("1E5+E2+2E");
    LowerExponentE(e);
    EXPECT_EQ(e, QStringLiteral("1e5+E2+2e"));
}

TEST_F(EvaluatorTest, ErrorMessagesForTheDialogAreEscaped)
{
    // Code 12 shows the offending character bold; everything typed is escaped.
    const QString text = QStringLiteral("1<2&5k3");
    // The unit letter is shown in upper case and the digit after it is the offending character, so
    // the plain message holds the typed "<" and "&" next to the <B> tags.
    const EvalResult r = TryEvaluateExpression(text);
    ASSERT_EQ(r.errorCode, static_cast<int>(EvalError::InvalidCharacter));
    EXPECT_EQ(r.message, QStringLiteral("Invalid character found (1<2&5K<B>3</B>)"));
    // Escaping has to tell the two kinds of "<" apart: the typed one becomes &lt;, while the
    // emphasis around the 3 must survive as a real tag, here in lower case.
    EXPECT_EQ(EvalErrorHtml(r.errorCode, r.message, text),
              QStringLiteral("Invalid character found (1&lt;2&amp;5K<b>3</b>)"));

    const QString ops = QStringLiteral("2<&3");
    const EvalResult r4 = TryEvaluateExpression(ops);
    ASSERT_EQ(r4.errorCode, static_cast<int>(EvalError::ConsecutiveOperators));
    EXPECT_EQ(EvalErrorHtml(r4.errorCode, r4.message, ops),
              QStringLiteral("Consecutive operators not permitted (&lt;&amp;)"));

    // 99 is no known code. The fallback text keeps its trailing blank, after which the empty
    // detail adds nothing.
    EXPECT_EQ(EvalErrorMessage(99, QString()), QStringLiteral("Unknown error "));
}

// The same messages as plain text for report lines and files: no tag of the dialog's emphasis
// (a report printed "1e3</B>08"), control characters shown by their code.
TEST_F(EvaluatorTest, ErrorMessagesAsPlainTextHoldNoTags)
{
    // An empty plain means that the row has no fixed wording and is held just to the general rules
    // in the loop: no tags and no control characters.
    const struct {
        QString text;
        QString plain;
    } rows[] = {
        {QStringLiteral("5k3"), QStringLiteral("Invalid character found (5K3)")},
        {QStringLiteral("1<2&5k3"), QStringLiteral("Invalid character found (1<2&5K3)")},
        {QStringLiteral("5k") + QChar(0) + QStringLiteral("3"), QString()},
    };
    for (const auto& r : rows) {
        const EvalResult e = TryEvaluateExpression(r.text);
        ASSERT_FALSE(e.ok);
        const QString plain = EvalErrorPlain(e.message);
        if (!r.plain.isEmpty()) {
            EXPECT_EQ(plain, r.plain);
        }
        EXPECT_FALSE(plain.contains(QStringLiteral("<B>")) || plain.contains(QStringLiteral("</B>")))
            << qPrintable(plain);
        // 0x20 is the blank; codes below it are control characters. The zero character in the last
        // row must therefore have been replaced before the message gets here.
        for (const QChar c : plain)
            EXPECT_GE(c.unicode(), 0x20) << qPrintable(plain);
    }
    EXPECT_EQ(EvalErrorPlain(QStringLiteral("x") + QChar(0) + QChar(9) + QStringLiteral("<B>y</B>")),
              QStringLiteral("x#0#9y"));
}

// A corrector that answers from a script and records what it was shown.
class ScriptedCorrector : public ExprCorrector
{
public:
    // What one request for a correction was given, kept so that a test can check it after the loop
    // has ended.
    struct Call {
        int code;
        QString message;
        QString text;
        int maxLength;
    };
    explicit ScriptedCorrector(std::deque<QString> answers) : answers_(std::move(answers)) {}
    QString correct(int code, const QString& message, const QString& text, int maxLength) override
    {
        // Recorded before the script is looked at, so a request beyond the script shows up in
        // calls too.
        calls.push_back({code, message, text, maxLength});
        if (answers_.empty()) {
            // Marks the test as failed but carries on. The "0" returned next is a valid
            // expression, so the evaluator stops asking; giving back the faulty text would keep
            // the loop going for ever.
            ADD_FAILURE() << "corrector asked more often than scripted, for " << text.toStdString();
            return QStringLiteral("0"); // ends the loop
        }
        QString next = answers_.front();
        answers_.pop_front();
        return next;
    }
    std::vector<Call> calls;

private:
    // Used from the front, one answer per request. An empty script means that no request is
    // expected at all.
    std::deque<QString> answers_;
};

TEST_F(EvaluatorTest, CorrectorLoopRewritesTheVariableUntilValid)
{
    // The first answer is deliberately wrong as well: "5k3" fails on its character, "(5*3" on its
    // open bracket, and "5*3" gives 15. This shows that an answer is evaluated afresh rather than
    // trusted.
    ScriptedCorrector corrector({QStringLiteral("(5*3"), QStringLiteral("5*3")});
    // Only the address is handed over, so the corrector has to live as long as texts are
    // evaluated. It is local to the test, and TearDown takes the pointer out once the body has
    // ended.
    SetExprCorrector(&corrector);
    QString load = QStringLiteral("5k3");
    const double v = EvaluateExpression(load, 7);
    EXPECT_EQ(v, 15);
    EXPECT_EQ(load, QStringLiteral("5*3"));
    ASSERT_EQ(corrector.calls.size(), 2u);
    EXPECT_EQ(corrector.calls[0].code, static_cast<int>(EvalError::InvalidCharacter));
    EXPECT_EQ(corrector.calls[0].message, QStringLiteral("Invalid character found (5K<B>3</B>)"));
    EXPECT_EQ(corrector.calls[0].text, QStringLiteral("5k3"));
    // The caller's limit reaches the corrector unchanged, so that it can keep its answer within
    // what the variable may hold.
    EXPECT_EQ(corrector.calls[0].maxLength, 7);
    EXPECT_EQ(corrector.calls[1].code, static_cast<int>(EvalError::MissingCloseBracket));
    EXPECT_EQ(corrector.calls[1].text, QStringLiteral("(5*3"));
    EXPECT_TRUE(LastEvalError().ok); // errors corrected by the engineer are not recorded
}

TEST_F(EvaluatorTest, PlainNumbersNeverOpenTheCorrector)
{
    ScriptedCorrector corrector({});
    SetExprCorrector(&corrector);
    test::RecordingPrompts prompts;
    // " 7 " is included on purpose: IsPlainNumber refuses blanks around a number, yet evaluation
    // must accept them without a message and without trimming the variable.
    for (const char* plain : {"12.5", "-3", "0", " 7 ", "5.", ".25"}) {
        QString t = QString::fromUtf8(plain);
        EvaluateExpression(t, 20);
        EXPECT_EQ(t, QString::fromUtf8(plain));
    }
    EXPECT_TRUE(corrector.calls.empty());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(EvaluatorTest, NotANumberIsSaidThenReadAsFormula)
{
    ScriptedCorrector corrector({});
    SetExprCorrector(&corrector);
    test::RecordingPrompts prompts;
    QString t = QStringLiteral("1 2");
    // "1 2" is no valid number, but with its blank removed it is a valid formula. The user is told
    // once, and the corrector is not needed because the second reading succeeds.
    EXPECT_EQ(EvaluateExpression(t, 7), 12);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Bad expression >1 2<"));
    EXPECT_TRUE(corrector.calls.empty());

    // Under the "no dialog" policy the same text gives no message box.
    prompts.shown.clear();
    // Lasts until the end of the test. The corrector is still installed but hidden, and the
    // message box must stay away as well while the value remains 12.
    EvalNoDialogScope quiet;
    QString t2 = QStringLiteral("1 2");
    EXPECT_EQ(EvaluateExpression(t2, 7), 12);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(EvaluatorTest, NoDialogScopeHidesTheCorrector)
{
    ScriptedCorrector corrector({});
    SetExprCorrector(&corrector);
    {
        EvalNoDialogScope outer;
        {
            EvalNoDialogScope inner;
            EXPECT_EQ(CurrentExprCorrector(), nullptr);
        }
        // The end of the inner scope must not bring the corrector back while the outer one is
        // still open. A scope that simply switched a flag off at its end would fail here.
        EXPECT_EQ(CurrentExprCorrector(), nullptr);
        QString t = QStringLiteral("5/0");
        EXPECT_EQ(EvaluateExpression(t, 7), 0.0);
        EXPECT_EQ(t, QStringLiteral("5/0"));
        EXPECT_EQ(LastEvalError().errorCode, static_cast<int>(EvalError::DivisionByZero));
        // The record keeps the last error until cleared, through later good evaluations.
        QString good = QStringLiteral("2+2");
        // A good result doesn't wipe the record, so a caller can evaluate a whole series and ask
        // once at the end whether something failed. It has to clear the record before the series
        // starts.
        EXPECT_EQ(EvaluateExpression(good, 7), 4);
        EXPECT_FALSE(LastEvalError().ok);
    }
    // The same corrector is back once the outermost scope has closed, and it was not asked about
    // "5/0" in the meantime.
    EXPECT_EQ(CurrentExprCorrector(), &corrector);
    EXPECT_TRUE(corrector.calls.empty());
    ClearLastEvalError();
    EXPECT_TRUE(LastEvalError().ok);
}

} // namespace
} // namespace vt
