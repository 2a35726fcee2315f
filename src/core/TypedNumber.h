#pragma once

// A number typed into one of the editors' number boxes, read strictly: blanks around it, an
// optional "-" or "+", digits with at most one decimal separator of the locale, nothing else. A
// text that is empty, holds letters, a sign elsewhere, thousands separators or an exponent is no
// number: it is refused with the field named, never read as 0 or cut to a number it starts with.
// The range of each field is its caller's; every refusal ends with the range allowed, e.g.
// "Fin plate width "99999": more than 9999 mm (allowed: 0 to 9999 mm)".

#include "core/NumberLocale.h"

#include <QMap>
#include <QString>

namespace vt
{

struct TypedNumber {
    bool ok = false;
    double value = 0;
    // "a value is needed", "not a whole number", or why the text is no number, naming the form it
    // is written in where it has one ("a decimal comma (...)", "not a number (an exponent form
    // ...)", "not a number ("mm" is not read: this field takes no unit)", NumberFormProblem), else
    // "not a number"; empty when ok. Every number box gives these words, declared or not.
    QString why;
};

// The texts of a page's number boxes as the engineer typed them, by the field's key. The editor
// sets them from its boxes before a page is checked and applied; a page read from its item holds
// none, and code that sets a field's value drops the field's text.
using TypedTexts = QMap<QString, QString>;

// whole: the field takes whole numbers only ("12.5" is refused, never rounded).
TypedNumber ReadTypedNumber(const QString& text, bool whole, const NumberLocale& loc = CurrentNumberLocale());

// Why a typed text cannot be used in a field of range lo..hi (whole: whole numbers only): "a value
// is needed", why it is no number (TypedNumber::why), "not a whole number", "less than ..." or "more than
// ...", each followed by the range allowed (AllowedText); empty when the text is a number within the range.
QString TypedNumberProblem(const QString& text, bool whole, double lo, double hi, const QString& unit,
                           const QString& source = {}, const NumberLocale& loc = CurrentNumberLocale());

// Why v lies outside lo..hi: "more than 100 % (allowed: 0 to 100 %)"; with `source`, where a
// bound comes from, "more than 6 m (allowed: 0 to 6 m, the span)"; "not a number" for NaN or an
// infinity; empty when it lies inside. Bounds are shown with up to three decimals ("19.999").
QString RangeReason(double v, double lo, double hi, const QString& unit, const QString& source = {});
// The range as the messages show it: "0 to 100 %".
QString RangeText(double lo, double hi, const QString& unit);
// The range after a reason: " (allowed: 0 to 100 %)"; with where a limit comes from,
// " (allowed: 18 to 999 mm, the least notch depth for these members)".
QString AllowedText(double lo, double hi, const QString& unit, const QString& source = {});

// A refusal as the editors word it: "<field> "<text>": <reason>", the text trimmed.
QString TypedFieldMessage(const QString& field, const QString& text, const QString& reason);

} // namespace vt
