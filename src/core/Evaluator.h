#pragma once

// The expression evaluator behind every numeric input: load values and positions, effective
// lengths, column loads, bearing data. Inputs are stored as the text the engineer typed and
// evaluated on recalculation. A malformed text raises one of 13 numbered messages; with a
// corrector installed the engineer corrects the text, which is written back and evaluated again.

#include <QString>

namespace vt
{

// The numbered evaluator messages (codes 0..12).
enum class EvalError : int {
    StartsWithOperator = 0,
    EndsWithOperator = 1,
    DivisionByZero = 2,
    MultipleDecimalPoints = 3,
    ConsecutiveOperators = 4,
    TooComplex = 5,
    MissingOpenBracket = 6,
    MissingCloseBracket = 7,
    Overflow = 8,
    NegativeSquareRoot = 9,
    OutOfRange = 10,
    UpperCaseO = 11,
    InvalidCharacter = 12,
};

// The message text of a code with its info text filled in.
QString EvalErrorMessage(int code, const QString& info);
// An evaluator message as plain text for a report line, a plain message box or a file: the
// emphasis tags the correction dialog shows ("<B>", "</B>") left out and control characters
// shown by their code.
QString EvalErrorPlain(const QString& message);

// Asks the engineer to correct an expression. The Qt dialog lives in core/ui; tests script it.
class ExprCorrector
{
public:
    virtual ~ExprCorrector() = default;
    // Shows `message` for `text` and returns the corrected text (never longer than maxLength).
    virtual QString correct(int code, const QString& message, const QString& text, int maxLength) = 0;
};

// The corrector in use; nullptr means the "no dialog" policy (see EvaluateExpression).
ExprCorrector* CurrentExprCorrector();
void SetExprCorrector(ExprCorrector* corrector);

// Outcome of an evaluation that never opens a dialog.
struct EvalResult {
    bool ok = false;
    double value = 0.0; // finite whenever ok
    int errorCode = -1; // the message code when !ok
    QString message;    // the message text when !ok
};

// Evaluates without any dialog: the first error is returned, the text is left as it is.
EvalResult TryEvaluateExpression(const QString& text);

// Whether the text holds a figure the evaluator can read a number from (a digit, the marker
// character or PI). The evaluator drops other letters as units, so a text without one ("X", "kN",
// "abc") evaluates to 0: callers refuse it as no number rather than take 0.
bool HoldsANumber(const QString& text);

// As TryEvaluateExpression, but nothing typed is passed over: a letter that is no word the
// evaluator knows ("abs(-3)", "abc", a unit after a number) is refused with the invalid-character
// message (code 12, the letter marked) instead of being dropped. The calculator evaluates this way,
// so that it never shows a result worked out from part of what was typed.
EvalResult TryEvaluateEveryCharacter(const QString& text);

// Evaluates `text`; on an error the corrector in use is asked for a corrected text, which is
// written back into `text` and evaluated again until it is valid. With no corrector installed
// ("no dialog": headless runs, an automatic section selection's trial passes) the error is
// recorded (LastEvalError) and 0 is returned. Never returns a non-finite value.
double EvaluateExpression(QString& text, int maxLength);

// The last error recorded by EvaluateExpression under the "no dialog" policy (ok when none);
// ClearLastEvalError resets it.
const EvalResult& LastEvalError();
void ClearLastEvalError();

// While one of these lives on the calling thread, CurrentExprCorrector() answers nullptr: every
// EvaluateExpression on that thread follows the "no dialog" policy (used for the trial passes of
// an automatic section selection, and while painting). Scopes nest.
class EvalNoDialogScope
{
public:
    EvalNoDialogScope();
    ~EvalNoDialogScope();
    EvalNoDialogScope(const EvalNoDialogScope&) = delete;
    EvalNoDialogScope& operator=(const EvalNoDialogScope&) = delete;
};

// ---- Text helpers of the evaluator (the decimal separator is CurrentNumberLocale()'s) ----

// Rewrites an input text into the evaluator's internal form: "x" to "*", words and functions to
// their one-character operator codes, blanks and units removed, and so on.
void NormaliseExpression(QString& text);

// False for an empty text. After an optional leading "-" ("-" alone gives false): true when the
// text holds a character other than a digit, a blank and the decimal separator, or holds the
// separator more than once.
bool IsFormulaText(const QString& text);

// False for an empty text. After an optional leading "-" ("-" alone gives true): true when every
// character is a digit or the decimal separator and the separator occurs at most once.
bool IsPlainNumber(const QString& text);

// The trimmed text followed by " = " when it is a formula (IsFormulaText) and not an item
// reference (a leading "#"); else empty. Reports write it in front of an evaluated value.
QString ExprEqualsPrefix(const QString& text);

// True when the value equals its integer part.
bool IsWholeNumber(float value);

// The text without every character that is not an operator code, a digit, the decimal
// separator, a bracket or the pi code.
QString KeepExpressionChars(const QString& text);

// Every "E" directly after a digit becomes "e" (so exponent notation reads as a letter).
void LowerExponentE(QString& text);

// The message of an error as rich text for the correction dialog: everything the engineer typed
// is HTML-escaped; for code 12 the offending character (found again from `text`) is bold.
QString EvalErrorHtml(int code, const QString& message, const QString& text);

} // namespace vt
