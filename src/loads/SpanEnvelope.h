#pragma once

// The span moment of one side of the envelope (LoadPatterns.h) as the load list keeps it between
// recalculations: the span divided where a load's contribution changes sign (only a load whose
// intensities have both signs does that), each part under its own fixed pattern, and for each the
// moment as cubic pieces between the load points and part ends (M(a + t) = m + v t - q t^2/2 -
// s t^3/6). Private to the load list (BeamEnvelope.cpp).

#include "loads/LoadPatterns.h"

#include <vector>

namespace vt
{

// One piece [a, a + len] of a span moment in Taylor form about a: the moment m, the shear v just
// right of a, the intensity q there and its slope s.
struct MomentPiece {
    double a, len, m, v, q, s;
    double momentAfter(double t) const { return m + t * (v - t * (q / 2.0 + t * s / 6.0)); }
    double momentAt(double x) const { return momentAfter(x - a); }
};

// The span moment under one pattern, over the whole span.
struct SpanCurve {
    std::vector<double> xs;          // breakpoints from 0 to L
    std::vector<MomentPiece> pieces; // one per breakpoint (the last of length 0 at L)
    double momentAt(double x) const;
};

struct SpanRegion {
    double a = 0.0, b = 0.0; // where the pattern is the envelope's
    TLoadPattern pattern;
    SpanCurve curve;
};

struct TSpanEnvelope {
    std::vector<SpanRegion> regions; // in order from R1 to R2
    // The region at x (the first whose end is not before x).
    const SpanRegion& at(double x) const;
    int indexAt(double x) const;
};

} // namespace vt
