#pragma once

// The span of a beam (a loads-only beam or a steel beam): the one domain the loads page's span box,
// its Apply and the project-file reader all ask. A span outside it is refused with the same reason
// on each path (typed: at Apply, the text kept; read: in the read's one warning, kept and saved back
// as read, the beam not designed), never read as 0 or cut to fit.
//
// 0 is a cantilever's span (its lengths are the loads' own), and the span of a new beam whose span is
// not entered yet: the writer writes it "0.000", which reads without a word. A 0 written otherwise
// by hand ("0", "-0", "0.0") in a file of the current form is named on reading, as a column's
// length of 0 is (SpanFileZeroProblem).

#include "loads/LoadExpr.h"
#include "project/FieldDomain.h"

#include <QString>

namespace vt
{

inline constexpr FieldDomain kBeamSpan{
    "beam", "L:",       "span", FieldForm::Number,
    0,      kMaxSpan_m, "m",    "0.000: a cantilever, or a new beam whose span is not entered yet"};

// The writer's own form of a span of 0 ("0.000").
inline const QString& SpanZeroAsWritten()
{
    static const QString t = QStringLiteral("0.000");
    return t;
}

// Why a span read from a project file of the current form cannot be taken although it lies in the
// domain: a 0 written by hand (not the writer's "0.000"). Empty otherwise.
QString SpanFileZeroProblem(const QString& text, double value);

} // namespace vt
