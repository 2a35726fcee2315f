// The expression evaluator: the checks of a normalised text, its reading into operands and
// operators, the evaluation by operator priority, and the correction loop.
//
// Evaluation works in extended precision (long double); the result must fit a double.
// Brackets raise the priority of the operators inside them by a fixed step, so the whole text
// is one sequence of operands and prioritised operators, evaluated left to right at equal
// priority ("10-2+3" is 11, "100/2/5" is 10, "2^3^2" is 64) and higher priority first.

#include "core/Evaluator.h"
#include "core/EvaluatorInternal.h"
#include "core/NumberLocale.h"
#include "core/UserPrompts.h"

#include <QHash>

#include <atomic>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vt
{

using namespace evaldetail;

namespace
{

constexpr long double kPiValue = 3.1415926535897932385L;
constexpr long double kDegToRad = kPiValue / 180.0L;
constexpr int kMaxOperands = 21;
// Priority step of one bracket level: above every operator priority (1..23) and above the
// priority that negates a bracket, so all of a bracket is evaluated before anything outside it.
constexpr qint64 kBracketStep = 100;
// A minus directly in front of "(" negates the bracket's value before any operator outside it.
constexpr qint64 kNegatePriority = 50;
// The shared priorities of "+" and "-", and of "*" and "/": see PriorityOf.
constexpr int kPlusMinusPriority = 12;
constexpr int kMulDivPriority = 15;

struct Failure {
    int code = 0;
    QString info;
};

// Operator priority used for evaluation. "+" and "-" share one priority and "*" and "/" another,
// each pair evaluated left to right as arithmetic is written ("10-2+3" = 11, "8/2*2" = 8);
// "\" stays between the additive and multiplicative operators. Every other operator keeps its
// place in the code table.
int PriorityOf(QChar op)
{
    switch (op.unicode()) {
    case u'-':
    case u'+':
        return kPlusMinusPriority;
    case u'/':
    case u'*':
        return kMulDivPriority;
    default:
        return OperatorPriority(op);
    }
}

struct Token {
    enum Kind { Number, Operator, Negate } kind = Number;
    long double value = 0;
    QChar op;
    qint64 priority = 0;
};

// Reads a number: an optional "-", digits and at most one decimal separator (the tokeniser has
// checked that). A number without digits reads 0. A number beyond extended range is an overflow.
std::optional<Failure> ReadNumber(const QString& text, QChar sep, long double& value)
{
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()) + 2);
    bool negative = false;
    bool anyDigit = false;
    bool intNonZero = false; // a non-zero digit before the separator
    bool afterSep = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && i == 0) {
            negative = true;
        } else if (IsAsciiDigit(c)) {
            ascii.push_back(static_cast<char>(c.unicode()));
            anyDigit = true;
            if (!afterSep && c != u'0')
                intNonZero = true;
        } else if (c == sep) {
            ascii.push_back('.');
            afterSep = true;
        }
    }
    if (!anyDigit) {
        value = 0;
        return std::nullopt;
    }
    if (ascii.front() == '.')
        ascii.insert(ascii.begin(), '0');
    if (ascii.back() == '.')
        ascii.push_back('0');
    long double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (intNonZero)
            return Failure{static_cast<int>(EvalError::Overflow), {}};
        v = 0; // a fraction below the smallest representable value
    } else if (res.ec != std::errc()) {
        v = 0;
    }
    value = negative ? -v : v;
    return std::nullopt;
}

// Reads the checked, kept text into tokens. Raises, in the order met from the left: multiple
// decimal points (3), an operator where an operand is expected (4), a ")" without its "(" (6),
// an operator directly before ")" (1), more than 21 operands (5), a number beyond range (8);
// after the scan a "(" without its ")" (7).
std::optional<Failure> Tokenise(const MarkedText& kept, std::vector<Token>& tokens)
{
    const QString& k = kept.text;
    const QChar sep = DecimalSeparator();
    qint64 depth = 0;
    bool expect = true; // an operand is expected
    QString prevOp;     // the last operator read, for the info text of code 4
    QString number;     // the number being read
    bool numActive = false;
    bool numHasSep = false;
    int operands = 1;

    auto closeNumber = [&]() -> std::optional<Failure> {
        if (!numActive)
            return std::nullopt;
        Token t;
        t.kind = Token::Number;
        if (auto f = ReadNumber(number, sep, t.value))
            return f;
        tokens.push_back(t);
        number.clear();
        numActive = false;
        numHasSep = false;
        return std::nullopt;
    };
    auto pushOperator = [&](QChar op) -> std::optional<Failure> {
        if (++operands > kMaxOperands)
            return Failure{static_cast<int>(EvalError::TooComplex), {}};
        Token t;
        t.kind = Token::Operator;
        t.op = op;
        t.priority = PriorityOf(op) + kBracketStep * depth;
        tokens.push_back(t);
        expect = true;
        prevOp = QString(op);
        return std::nullopt;
    };
    auto pushNumber = [&](long double v) {
        Token t;
        t.kind = Token::Number;
        t.value = v;
        tokens.push_back(t);
    };
    // Two operands side by side multiply, as "2pi" and "2sin(30)" do: "5(3)", "(2)(3)", "(2)3".
    auto implicitMultiply = [&]() { return pushOperator(QChar(u'*')); };

    for (qsizetype i = 0; i < k.size(); ++i) {
        const QChar c = k.at(i);
        if (IsAsciiDigit(c) || c == sep) {
            if (!numActive && !expect) {
                if (auto f = implicitMultiply())
                    return f;
            }
            if (c == sep) {
                if (numHasSep)
                    return Failure{static_cast<int>(EvalError::MultipleDecimalPoints), number};
                numHasSep = true;
            } else {
                expect = false;
            }
            number.append(c);
            numActive = true;
        } else if (c == kPi) {
            if (numActive && number == QStringLiteral("-")) {
                number.clear();
                numActive = false;
                pushNumber(-kPiValue);
            } else {
                if (numActive) {
                    if (auto f = closeNumber())
                        return f;
                    if (auto f = implicitMultiply())
                        return f;
                } else if (!expect) {
                    if (auto f = implicitMultiply())
                        return f;
                }
                pushNumber(kPiValue);
            }
            expect = false;
        } else if (c == u'(') {
            if (numActive && number == QStringLiteral("-")) {
                // A sign in front of a bracket negates the bracket's value: "-(2+3)" is -5.
                number.clear();
                numActive = false;
                Token t;
                t.kind = Token::Negate;
                t.priority = kBracketStep * depth + kNegatePriority;
                tokens.push_back(t);
            } else if (numActive) {
                if (auto f = closeNumber())
                    return f;
                if (auto f = implicitMultiply())
                    return f;
            } else if (!expect) {
                if (auto f = implicitMultiply())
                    return f;
            }
            ++depth;
            expect = true;
        } else if (c == u')') {
            if (--depth < 0)
                return Failure{static_cast<int>(EvalError::MissingOpenBracket), {}};
            const QChar before = k.at(i - 1); // i > 0: a first ")" has failed above
            if (IsOperatorChar(before)) {
                // A bracket cannot end with an operator, as the whole text cannot: "(2+)".
                return Failure{static_cast<int>(EvalError::EndsWithOperator), {}};
            }
            if (before == u'(') {
                pushNumber(0); // "()" holds an empty number, which reads 0
            } else if (auto f = closeNumber()) {
                return f;
            }
            expect = false;
        } else if (IsOperatorChar(c)) {
            // The minus rule's "+" in front of a "-" after an operand: one binary minus.
            if (c == u'+' && kept.insertedPlus[static_cast<size_t>(i)] && !expect && i + 1 < k.size() &&
                k.at(i + 1) == u'-') {
                if (auto f = closeNumber())
                    return f;
                if (auto f = pushOperator(QChar(u'-')))
                    return f;
                ++i;
                continue;
            }
            if (c == u'-' && expect && !numActive) {
                number = QStringLiteral("-"); // a sign
                numActive = true;
                prevOp = QStringLiteral("-");
                continue;
            }
            if (expect)
                return Failure{static_cast<int>(EvalError::ConsecutiveOperators), prevOp + c};
            if (auto f = closeNumber())
                return f;
            if (auto f = pushOperator(c))
                return f;
        }
    }
    if (numActive) {
        if (auto f = closeNumber())
            return f;
    } else if (expect) {
        pushNumber(0); // an empty text reads 0
    }
    if (depth > 0)
        return Failure{static_cast<int>(EvalError::MissingCloseBracket), {}};
    return std::nullopt;
}

struct Value {
    long double v = 0;
    bool thenDone = false; // the value of a THEN
    bool condHeld = false; // ... whose condition held
};

long double Finite(long double v, std::optional<Failure>& failure)
{
    if (!std::isfinite(v))
        failure = Failure{static_cast<int>(EvalError::Overflow), {}};
    return v;
}

// Combines two operands by an operator. Trigonometric functions work in degrees; a function's
// left operand is its sign (1, or -1 after a minus: "-sin(30)" is -0.5).
Value Apply(QChar op, const Value& l, const Value& r, std::optional<Failure>& failure)
{
    const long double L = l.v;
    const long double R = r.v;
    Value out;
    auto fail = [&](EvalError e) {
        failure = Failure{static_cast<int>(e), {}};
        return out;
    };
    switch (op.unicode()) {
    case u'|':
        // ELSE: after IF-THEN the branch the condition chose; otherwise L when it is not 0.
        if (l.thenDone)
            out.v = l.condHeld ? L : R;
        else
            out.v = L != 0 ? L : R;
        break;
    case u':':
        out.v = L * R;
        out.thenDone = true;
        out.condHeld = L != 0;
        break;
    case u'i':
        out.v = R != 0 ? 1 : 0;
        break;
    case u'&':
        out.v = L == 0 ? 0 : (R != 0 ? 1 : 0);
        break;
    case u'>':
        out.v = L > R ? 1 : 0;
        break;
    case u'<':
        out.v = L < R ? 1 : 0;
        break;
    case u'=':
        out.v = L == R ? 1 : 0;
        break;
    case kGreaterEqual:
        out.v = L >= R ? 1 : 0;
        break;
    case kLessEqual:
        out.v = L <= R ? 1 : 0;
        break;
    case kNotEqual:
        out.v = L != R ? 1 : 0;
        break;
    case u'-':
        out.v = L - R;
        break;
    case u'+':
        out.v = L + R;
        break;
    case u'/':
        if (L == 0)
            out.v = 0;
        else if (R == 0)
            return fail(EvalError::DivisionByZero);
        else
            out.v = L / R;
        break;
    case u'\\':
        out.v = L;
        break;
    case u'*':
        out.v = L * R;
        break;
    case u'^': {
        long double exponent = R;
        if (L < 0) {
            // A negative base takes only whole powers (judged in single precision).
            if (std::fabs(R) <= static_cast<long double>(FLT_MAX)) {
                const float single = static_cast<float>(R);
                if (!IsWholeNumber(single))
                    return fail(EvalError::OutOfRange);
                exponent = static_cast<long double>(single);
            }
        }
        out.v = std::pow(L, exponent);
        break;
    }
    case kSqrt:
        if (R < 0)
            return fail(EvalError::NegativeSquareRoot);
        out.v = L * std::sqrt(R);
        break;
    case kArcSin:
        if (std::fabs(R) > 1)
            return fail(EvalError::OutOfRange);
        out.v = L * std::asin(R) / kDegToRad;
        break;
    case kArcCos:
        if (std::fabs(R) > 1)
            return fail(EvalError::OutOfRange);
        out.v = L * std::acos(R) / kDegToRad;
        break;
    case kArcTan:
        out.v = L * std::atan(R) / kDegToRad;
        break;
    case u's':
        out.v = L * std::sin(std::fmod(R, 360.0L) * kDegToRad);
        break;
    case u'c':
        out.v = L * std::cos(std::fmod(R, 360.0L) * kDegToRad);
        break;
    case u't': {
        const long double rad = std::fmod(R, 360.0L) * kDegToRad;
        if (std::fabs(std::cos(rad)) < 1e-5L)
            return fail(EvalError::OutOfRange);
        out.v = L * std::tan(rad);
        break;
    }
    default: // not reached: every operator code is handled above
        failure = Failure{-1, {}};
        return out;
    }
    out.v = Finite(out.v, failure);
    return out;
}

bool IsFunctionCode(QChar op)
{
    return OperatorPriority(op) >= OperatorPriority(QChar(kSqrt));
}

// Evaluates the tokens by priority, left to right at equal priority (an operator-precedence
// reduction with explicit stacks: no recursion, whatever the bracket depth).
std::optional<Failure> Evaluate(const std::vector<Token>& tokens, long double& result)
{
    std::vector<Value> values;
    std::vector<const Token*> ops;
    std::optional<Failure> failure;
    const Failure broken{-1, {}}; // "Unknown error": a token sequence the tokeniser cannot make

    auto reduce = [&]() -> bool {
        const Token* op = ops.back();
        ops.pop_back();
        if (op->kind == Token::Negate) {
            if (values.empty())
                return false;
            values.back().v = -values.back().v;
            values.back().thenDone = false;
            return true;
        }
        if (values.size() < 2)
            return false;
        const Value r = values.back();
        values.pop_back();
        const Value l = values.back();
        values.back() = Apply(op->op, l, r, failure);
        return true;
    };

    for (const Token& t : tokens) {
        if (t.kind == Token::Number) {
            values.push_back(Value{t.value, false, false});
            continue;
        }
        // A function's left operand is its dummy sign, which starts the argument of a function
        // just before it: "sqrt sqrt 16" is sqrt(sqrt(16)), "sin arcsin 0.5" is sin(arcsin(0.5)).
        // So a function closes nothing on its left.
        if (t.kind == Token::Operator && !IsFunctionCode(t.op)) {
            while (!ops.empty() && ops.back()->priority >= t.priority) {
                if (!reduce())
                    return broken;
                if (failure)
                    return failure;
            }
        }
        ops.push_back(&t);
    }
    while (!ops.empty()) {
        if (!reduce())
            return broken;
        if (failure)
            return failure;
    }
    if (values.size() != 1)
        return broken;
    result = values.front().v;
    return std::nullopt;
}

// One pass of the formula loop over the current text.
std::optional<Failure> EvaluateFormula(const QString& raw, long double& result)
{
    // A capital O is refused before any rewriting ("COS(60)": the function names are lower case
    // or mixed, and "0" is too easily mistyped as "O").
    if (raw.contains(u'O'))
        return Failure{static_cast<int>(EvalError::UpperCaseO), {}};

    const MarkedText normalised = NormaliseMarked(raw);

    const int bad = InvalidCharacterIndex(normalised.text);
    if (bad >= 0)
        return Failure{static_cast<int>(EvalError::InvalidCharacter),
                       InvalidCharacterInfo(normalised.text, bad)};

    const MarkedText kept = KeepMarked(normalised);
    const QString& k = kept.text;
    if (!k.isEmpty()) {
        const QChar first = k.front();
        if (first != u'-' && IsOperatorChar(first))
            return Failure{static_cast<int>(EvalError::StartsWithOperator), {}};
        if (IsOperatorChar(k.back()))
            return Failure{static_cast<int>(EvalError::EndsWithOperator), {}};
        for (qsizetype p = 1; p + 1 < k.size(); ++p) {
            const QChar next = k.at(p + 1);
            if (IsOperatorChar(k.at(p)) && IsOperatorChar(next) && next != u'-')
                return Failure{static_cast<int>(EvalError::ConsecutiveOperators), QString(k.at(p)) + next};
        }
    }

    std::vector<Token> tokens;
    if (auto f = Tokenise(kept, tokens))
        return f;
    long double value = 0;
    if (auto f = Evaluate(tokens, value))
        return f;
    if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX)))
        return Failure{static_cast<int>(EvalError::Overflow), {}};
    result = value;
    return std::nullopt;
}

// Strict reading of a text that is not a formula: blanks only around it, an optional "-",
// digits with at most one separator and at least one digit.
enum class Strict { Number, NotANumber, TooLarge };

Strict StrictNumber(const QString& text, long double& value)
{
    const QString t = text.trimmed();
    const QChar sep = DecimalSeparator();
    bool digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (IsAsciiDigit(c))
            digit = true;
        else if (!(c == sep || (c == u'-' && i == 0)))
            return Strict::NotANumber;
    }
    if (!digit)
        return Strict::NotANumber;
    if (ReadNumber(t, sep, value) || !(std::fabs(value) <= static_cast<long double>(DBL_MAX)))
        return Strict::TooLarge;
    return Strict::Number;
}

double ToDouble(long double v)
{
    const double d = static_cast<double>(v);
    return d == 0 ? 0.0 : d; // no negative zero
}

EvalResult Success(long double v)
{
    EvalResult r;
    r.ok = true;
    r.value = ToDouble(v);
    return r;
}

EvalResult FailureResult(const Failure& f)
{
    EvalResult r;
    r.ok = false;
    r.errorCode = f.code;
    r.message = EvalErrorMessage(f.code, f.info);
    return r;
}

EvalResult WorkFormula(const QString& text)
{
    long double v = 0;
    if (auto f = EvaluateFormula(text, v))
        return FailureResult(*f);
    return Success(v);
}

// The outcome of a formula depends on its text and the decimal separator alone, and the same
// texts come back at every check and recalculation (an effective length "0.85L" on every column,
// read and then worked out): the outcomes of the texts last worked are kept, per thread, and
// forgotten all at once when the separator changes or the store is full.
EvalResult FormulaPass(const QString& text)
{
    constexpr qsizetype kKept = 1024;
    struct Kept {
        QChar sep;
        QHash<QString, EvalResult> outcomes;
    };
    thread_local Kept kept;
    const QChar sep = DecimalSeparator();
    if (kept.sep != sep) {
        kept.outcomes.clear();
        kept.sep = sep;
    }
    if (const auto at = kept.outcomes.constFind(text); at != kept.outcomes.cend())
        return *at;
    EvalResult r = WorkFormula(text);
    if (kept.outcomes.size() >= kKept)
        kept.outcomes.clear();
    kept.outcomes.insert(text, r);
    return r;
}

bool IsBlankOrNotApplicable(const QString& text)
{
    return text.trimmed().isEmpty() || text == QStringLiteral("N/A");
}

std::atomic<ExprCorrector*> g_corrector{nullptr};
thread_local int t_noDialogDepth = 0;

EvalResult& LastErrorStore()
{
    thread_local EvalResult last = [] {
        EvalResult r;
        r.ok = true;
        return r;
    }();
    return last;
}

} // namespace

ExprCorrector* CurrentExprCorrector()
{
    return t_noDialogDepth > 0 ? nullptr : g_corrector.load();
}

void SetExprCorrector(ExprCorrector* corrector)
{
    g_corrector.store(corrector);
}

EvalNoDialogScope::EvalNoDialogScope()
{
    ++t_noDialogDepth;
}
EvalNoDialogScope::~EvalNoDialogScope()
{
    --t_noDialogDepth;
}

const EvalResult& LastEvalError()
{
    return LastErrorStore();
}

void ClearLastEvalError()
{
    EvalResult r;
    r.ok = true;
    LastErrorStore() = r;
}

bool HoldsANumber(const QString& text)
{
    // A digit, the marker character in either case (U+00DE, U+00FE) or "PI" in any case: one pass
    // over the text, far cheaper than evaluating it (every load value is asked at every analysis).
    const QChar* c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if ((u >= u'0' && u <= u'9') || u == 0x00DE || u == 0x00FE)
            return true;
        if ((u | 0x20) == u'p' && i + 1 < n && (c[i + 1].unicode() | 0x20) == u'i')
            return true;
    }
    return false;
}

EvalResult TryEvaluateExpression(const QString& text)
{
    if (IsBlankOrNotApplicable(text))
        return Success(0);
    if (!IsFormulaText(text)) {
        long double v = 0;
        if (StrictNumber(text, v) == Strict::Number)
            return Success(v);
    }
    return FormulaPass(text);
}

EvalResult TryEvaluateEveryCharacter(const QString& text)
{
    if (!IsBlankOrNotApplicable(text) && IsFormulaText(text) && !text.contains(u'O')) {
        const QString normalised = NormaliseMarked(text).text;
        const int bad = InvalidCharacterIndex(normalised) >= 0 ? -1 : UnreadCharacterIndex(normalised);
        if (bad >= 0) {
            EvalResult r;
            r.errorCode = static_cast<int>(EvalError::InvalidCharacter);
            r.message = EvalErrorMessage(r.errorCode, InvalidCharacterInfo(normalised, bad));
            return r;
        }
    }
    return TryEvaluateExpression(text);
}

double EvaluateExpression(QString& text, int maxLength)
{
    if (IsBlankOrNotApplicable(text))
        return 0.0;
    if (!IsFormulaText(text)) {
        long double v = 0;
        switch (StrictNumber(text, v)) {
        case Strict::Number:
            return ToDouble(v);
        case Strict::NotANumber:
            // "1 2", "-", ".": say so, then read the text as a formula. Only where dialogs may
            // open: the "no dialog" policy must not stop a calculation pass with a message box.
            if (CurrentExprCorrector() != nullptr)
                Prompts().messageDlgCentred(QStringLiteral("Bad expression >") + text + u'<',
                                            MsgDlgType::Custom, pbOk, 0);
            break;
        case Strict::TooLarge:
            break; // the formula reports the overflow
        }
    }
    // The correction loop: each error lets the engineer correct the text, which is written back
    // and evaluated anew, so a value is returned only for a valid expression.
    for (;;) {
        const EvalResult r = FormulaPass(text);
        if (r.ok)
            return r.value;
        ExprCorrector* corrector = CurrentExprCorrector();
        if (corrector == nullptr) {
            LastErrorStore() = r;
            return 0.0;
        }
        text = corrector->correct(r.errorCode, r.message, text, maxLength);
    }
}

} // namespace vt
