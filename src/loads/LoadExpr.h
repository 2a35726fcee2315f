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

#include "project/FieldDomain.h"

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

// The domains of a beam load's texts, the one the load grid, the beam's sheet, the project file's
// reader and the values brought forward all ask (a beam's and a loads-only beam's alike).
// A load's value (kN for a point load, kN/m for a distributed one): an expression in "L", the span
// ("2L/3", "12.5 + 3"), of at most 24 characters, worked out at most 1,000,000 in size; a reaction
// brought forward ("#3R2D") is a point load's whole value only (BroughtForwardPointOnlyReason).
// Empty, or "N/A", is no load (the grid's empty cell).
inline constexpr FieldDomain kBeamLoadValue{.kind = "beam",
                                            .key = "ld#w#",
                                            .field = "load value",
                                            .form = FieldForm::Expression,
                                            .lo = -1.0e6,
                                            .hi = 1.0e6,
                                            .unit = "kN (kN/m)",
                                            .zero = "empty: no load",
                                            .symbols = "L",
                                            .references = true,
                                            .length = 24,
                                            .emptyIsZero = true};
// A load's position from R1 (m): an expression in "L" of at most 14 characters, worked out at most
// `hi` beyond either support (the same 1000 m that bounds a span read from a file: anything farther
// is a damaged value, not a cantilever). lo and hi are the reach beyond R1 and beyond R2: on a span
// L the position lies in lo to L + hi (LoadPositionInRange). An empty position is refused.
inline constexpr FieldDomain kBeamLoadPosition{.kind = "beam",
                                               .key = "ld#x#",
                                               .field = "load position",
                                               .form = FieldForm::Expression,
                                               .lo = -1000.0,
                                               .hi = 1000.0,
                                               .unit = "m",
                                               .symbols = "L",
                                               .length = 14,
                                               .beyondSupports = true};

// A load's description ("ld3de"), printed in the load table and the load lines: free text, written
// with "`" for ";" as a location is, of at most 25 characters (what a reaction brought forward
// takes from its source, BringForwardDesc, as a column load's). The grid holds a typed or pasted
// one to it; a longer one a file gives is kept whole, named in the read's warning and saved back
// as read. A description does not enter the design.
inline constexpr FieldDomain kBeamLoadName{"beam", "ld#de", "load description", FieldForm::Text, 0, 25, "",
                                           "",     "",      FileTextForm::Free};

// The lengths of the engineer's texts: load values 24, positions 14 (the load grid's Apply and the
// project file's reader refuse a longer one; a correction is cut to them).
inline constexpr int kLoadValueMaxLength = kBeamLoadValue.length;
inline constexpr int kLoadPosMaxLength = kBeamLoadPosition.length;

// The physical range of a load (the declarations above). Values outside the range are refused
// like a text that is not a number: the load is invalid and counts nowhere.
inline constexpr double kMaxLoadReach_m = kBeamLoadPosition.hi;
// The longest span taken, from a file or typed in the editor (m).
inline constexpr double kMaxSpan_m = 1000.0;
inline constexpr double kMaxLoadValue = kBeamLoadValue.hi;
// span: the member's span in m (0 for a cantilever; not a number when unknown).
bool LoadPositionInRange(double x, double span);
bool LoadValueInRange(double v);
// The one reason for a load's value or position outside that range, from the declaration, whatever
// the path (the load grid, the sheet under the load table, the project file's reader):
// "is outside -1000000 to 1000000 kN (kN/m)", "is more than 1000 m beyond a support".
QString LoadValueOutsideReason();
QString LoadPositionOutsideReason();
// The same, naming the field as the load grid and the sheet do ("load value is outside ...").
QString LoadPositionRangeReason();
QString LoadValueRangeReason();

} // namespace vt
