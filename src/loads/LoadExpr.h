#pragma once

// Evaluation of the load value and position texts. Every load value and position goes through
// EvaluateLoadText, which
//  - reads a standalone "L" or "l" (a one-letter word, not part of a word such as ELSE) as the
//    span, inserting "*" when it follows a digit or ")" ("2L/3" is 2*6/3 on a 6 m span) and
//    when a digit, "." or "(" follows it;
//  - refuses any other letter (except "x" or "X", the evaluator's multiplication sign) before
//    evaluation, with the evaluator's invalid-character message;
//  - ignores a trailing comment "{...}" and the trailing " ?" mark of an input the program filled
//    in ("L/2 ?"); a text that begins with "?" was not read (the reader or an earlier run marked
//    it for correction): it is never evaluated, never offered for correction, and fails;
//  - substitutes the span in a temporary text that is never cut: only the engineer's own text
//    has its length limit (maxLength, applied when the engineer corrects it);
//  - on an error asks the evaluator's corrector (ExprCorrector) for a corrected text of the
//    engineer's own expression, unless load messages are quiet or there is no corrector: then
//    the error is recorded as a notice and the value is 0.

#include <QString>

namespace vt
{

// The span as text: fixed-point with trailing zeros and a trailing "." removed (6.000 gives 6).
QString SpanText(double span);

// The text with the span substituted; ok false (and badWord set) when another letter is found.
struct SpanSubstitution {
    bool ok = true;
    QString text;
    QString badWord;
};
SpanSubstitution SubstituteSpan(const QString& text, double span);

struct LoadExprResult {
    double value = 0.0;     // always finite
    bool corrected = false; // the engineer's text was changed by the corrector
    bool failed = false;    // the text could not be evaluated; value is 0
    bool notRead = false;   // failed because the text is marked "?" (not read)
    QString reason;         // why it failed, in the words of a refusal (empty when it did not)
};

// Evaluates a value or position text with "L" the span; `text` receives any correction.
LoadExprResult EvaluateLoadText(QString& text, int maxLength, double span);

// The one reason a reaction brought forward ("#3R2D") is refused anywhere but a point load's value,
// typed in the load grid or read from a project file.
inline QString BroughtForwardPointOnlyReason()
{
    return QStringLiteral("a reaction can be brought forward as a point load's value only");
}

// The lengths of the engineer's texts: load values 20, positions 14.
inline constexpr int kLoadValueMaxLength = 20;
inline constexpr int kLoadPosMaxLength = 14;

// The physical range of a load: a position lies at most kMaxLoadReach_m beyond either support
// (the same 1000 m that bounds a span read from a file: anything farther is a damaged value, not
// a cantilever), and a load value (kN, kN/m) is at most kMaxLoadValue in size. Values outside
// the range are refused like a text that is not a number: the load is invalid and counts nowhere.
inline constexpr double kMaxLoadReach_m = 1000.0;
// The longest span taken, from a file or typed in the editor (m).
inline constexpr double kMaxSpan_m = 1000.0;
inline constexpr double kMaxLoadValue = 1.0e6;
// span: the member's span in m (0 for a cantilever; not a number when unknown).
bool LoadPositionInRange(double x, double span);
bool LoadValueInRange(double v);
// The reasons given for a load outside that range (under the load table and in the editor).
QString LoadPositionRangeReason();
QString LoadValueRangeReason();

} // namespace vt
