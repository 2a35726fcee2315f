#pragma once

// The expression evaluator behind every numeric input: load values and positions, effective
// lengths, column loads, bearing data. Inputs are stored as the text the engineer typed and
// evaluated on recalculation. A malformed text raises one of 13 numbered messages; with a
// corrector installed the engineer corrects the text, which is written back and evaluated again.

#include <QString>

namespace vt {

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

// Asks the engineer to correct an expression. The Qt dialog lives in core/ui; tests script it.
class ExprCorrector {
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
    double value = 0.0;   // finite whenever ok
    int errorCode = -1;   // the message code when !ok
    QString message;      // the message text when !ok
};

// Evaluates without any dialog: the first error is returned, the text is left as it is.
EvalResult TryEvaluateExpression(const QString& text);

// Evaluates `text`; on an error the corrector in use is asked for a corrected text, which is
// written back into `text` and evaluated again until it is valid. With no corrector installed
// ("no dialog": headless runs, an automatic section selection's trial passes) the error is
// recorded (LastEvalError) and 0 is returned. Never returns a non-finite value.
double EvaluateExpression(QString& text, int maxLength);

// The last error recorded by EvaluateExpression under the "no dialog" policy (ok when none);
// ClearLastEvalError resets it.
const EvalResult& LastEvalError();
void ClearLastEvalError();

} // namespace vt
