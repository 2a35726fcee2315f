#pragma once

// One reading of a number typed into a field or read from a project file, whatever the field.
//
// The evaluator (core/Evaluator.h) reads a formula leniently: letters after a number are dropped
// as a unit. A field that is read through it first has its text held to the form every field
// shares, so that no text is read as another number:
//   - an exponent form ("1e3", "9e-1", "1e-320") is not a number: never a subtraction or a unit;
//   - letters after a number are taken only as the field's own unit ("150 kN" in a load in kN,
//     "6.0 m" in an effective length in m), letters that stand for a value only where the field
//     names them ("L" the span or length, "W" the design load), and the evaluator's own words
//     (IF, THEN, ELSE, NO, PI, SIN, COS, TAN, ARCSIN, ARCCOS, ARCTAN, SQRT, ITEM, UNIT, "x");
//     any other letter ("5e", "5abc", "e5", "NaN", "inf") is refused, as beam loads refuse it;
//   - a decimal comma (in a locale whose separator is "."), a digit that is not 0 to 9, a text
//     marked "?" for correction and a reaction brought forward inside a formula ("2*#1R1D") are
//     refused, each with its own reason.
// Every reason is worded as the editors' refusals are ("not a number", "a decimal comma",
// "negative", "too large", ...) and never shows the evaluator's inner form of the text.

#include "core/Evaluator.h"

#include <QString>

namespace vt
{

struct NumberForm {
    // The unit the field is in ("kN", "mm", "m", "kNm"), taken after a number and dropped; empty
    // when the field takes none.
    QString unit;
    // Letters that stand for a value in the field, each alone ("L", "W"; "LD" for both "L" and
    // "D"), in either case; the caller puts their values in before the text is evaluated.
    QString symbols;
    // The whole text may be a reaction brought forward ("#2R1D"), which the caller reads.
    bool references = false;
};

// Why the text cannot be read as a number of the field; empty when its form is sound (an empty
// text and "N/A" included: the caller says whether the field takes them). The evaluator may still
// refuse a sound form ("2+", "5/0"): see EvalRefusalReason.
QString NumberFormProblem(const QString& text, const NumberForm& form);

// The evaluator's refusal in the words of a field refusal, without its inner form of the text:
// "not a number (more than one decimal point)", "too large", "Division by zero", ...
QString EvalRefusalReason(const EvalResult& result);

// Why a text is not a plain number of at least 0 (a span, a length): "a value is needed", "not
// a number", "negative", "a decimal comma (...)", "not a number (exponent forms ...)", "not a
// number (more than one decimal point)"; empty for digits with at most one decimal separator of
// the locale, blanks around them, and "-0".
QString PlainNumberProblem(const QString& text);

// The reasons shared by the functions above.
QString DecimalCommaReason();
QString ExponentFormReason();

} // namespace vt
