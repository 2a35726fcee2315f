#pragma once

// A whole-number field of an editor (a plate size, a clearance, a bolt count): the text typed is
// checked as typed, never cut or clamped. A text is taken when it is a plain whole number (digits,
// an optional sign, blanks around) within the field's range; anything else is refused with a
// reason that names the range, so the editor can name the field, keep the text and put the focus
// on it.

#include <QString>

#include <optional>

namespace vt
{

struct WholeNumberRange {
    int lo = 0;
    int hi = 0;
    QString unit; // "mm", or empty for a count
    // Where the lower limit comes from when it is not the field's own (e.g. "the least notch depth
    // for these sections"); empty for the field's own limit.
    QString loSource;
};

// The whole number of a plain text ("12", " 120 ", "-5"); nothing for an empty text, letters, a
// decimal or a number beyond the range of int.
std::optional<int> PlainWholeNumber(const QString& text);

// Why the text cannot be used in a field of that range; empty when it can. The reason ends with the
// range allowed, e.g. "more than 9999 mm (allowed: 0 to 9999 mm)".
QString WholeNumberProblem(const QString& text, const WholeNumberRange& range);

// "<field> \"<text>\": <reason>", the text trimmed.
QString WholeNumberMessage(const QString& field, const QString& text, const QString& reason);

} // namespace vt
