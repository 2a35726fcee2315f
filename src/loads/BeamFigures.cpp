#include "loads/BeamFigures.h"

#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadReport.h"

#include <algorithm>
#include <cmath>

namespace vt
{

int MagDecimals(double x)
{
    const double a = std::fabs(x);
    if (std::isnan(a) || a < 0.5)
        return 3;
    if (a < 25.0)
        return 2;
    if (a < 100.0)
        return 1;
    return 0;
}

int PropDecimals(double x)
{
    const double a = std::fabs(x);
    if (!(a > 0.0))
        return 2;
    return a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
}

int MeanMagnitudeDecimals(double a, double b)
{
    return MagDecimals(std::isnan(b) ? std::fabs(a) : (std::fabs(a) + std::fabs(b)) / 2.0);
}

namespace
{

int decPlaces(double v)
{
    return DecPlacesForValue(static_cast<float>(v));
}

// A span moment: the load sheet's pair decimals; on a steel beam the bending check's, and the
// buckling check's lines and table where they print it.
int spanMomentDecimals(double m, double v, const BeamPages& pages)
{
    int d = MeanMagnitudeDecimals(m, v);
    if (pages.steel) {
        d = std::max(d, decPlaces(m));
        if (pages.spanBuckling)
            d = std::max(d, MagDecimals(m));
        if (pages.segmentTable)
            d = std::max(d, 1);
    }
    return d;
}

} // namespace

// A reaction: the load sheet's two decimals; on a steel beam the web check's (FloatToStrProp) and
// the bearings' (DecPlacesForValue) where more.
int ReactionFigureDecimals(double r, const BeamPages& pages)
{
    if (!pages.steel || !std::isfinite(r))
        return kReactionDecimals;
    return std::max({kReactionDecimals, PropDecimals(r), decPlaces(r)});
}

bool SameMagnitude(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    a = std::fabs(a);
    b = std::fabs(b);
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, a, b});
}

int ShearReactionEnd(TBeamLoadList& loads)
{
    if (!loads.IsBeam() || !(loads.Span() > 0.0))
        return 0;
    const TValPos v = loads.SpanMaxSF(loMax);
    if (!std::isfinite(v.LdValue) || !std::isfinite(v.LdPos))
        return 0;
    const int end = v.LdPos == 0.0 ? 1 : std::abs(v.LdPos - loads.Span()) < 0.0005 ? 2 : 0;
    if (end == 0)
        return 0;
    return SameMagnitude(v.LdValue, end == 1 ? loads.R1FactMax() : loads.R2FactMax()) ? end : 0;
}

int DeflectionDecimals(const PlaceDeflections& d, const BeamPages& pages)
{
    const double total = d.total();
    int dp = decPlaces(total);
    if (pages.steel)
        dp = std::max(dp, MeanMagnitudeDecimals(d.live(), total));
    return dp;
}

BeamFigureDecimals BeamFiguresOf(TBeamLoadList& loads)
{
    return BeamFiguresOf(loads, loads.Pages());
}

BeamFigureDecimals BeamFiguresOf(TBeamLoadList& loads, const BeamPages& pages)
{
    const bool steel = pages.steel;
    BeamFigureDecimals f;
    const std::array<double, 2> worst{loads.R1FactMax(), loads.R2FactMax()};
    const std::array<double, 2> least{loads.R1FactMin(), loads.R2FactMin()};
    for (std::size_t i = 0; i < 2; ++i) {
        f.worst[i] = ReactionFigureDecimals(worst[i], pages);
        f.least[i] = ReactionFigureDecimals(least[i], pages);
        f.dead[i] = kReactionDecimals;
        f.live[i] = kReactionDecimals;
    }

    const bool cantOnly = loads.IsCantOnly();
    const int checkedShearDecimals =
        steel && std::isfinite(pages.shearCapacity) ? MagDecimals(pages.shearCapacity) : 0;
    if (loads.IsBeam()) {
        const double m = loads.SpanMaxBM().LdValue;
        double v = loads.SpanMaxSF(loMax).LdValue;
        if (std::isnan(v))
            v = 0.0;
        f.spanShear = MeanMagnitudeDecimals(m, v);
        f.spanMoment = spanMomentDecimals(m, v, pages);
        f.spanHogging = f.spanMoment;
        if (loads.SpanHoggingChecked()) {
            const double h = loads.SpanMaxHogBM().LdValue;
            f.spanHogging = spanMomentDecimals(h, v, pages);
        }
        // The steel check takes the greatest of the span's shear and each cantilever's.
        double greatest = std::fabs(v);
        for (const bool left : {true, false}) {
            if (!(left ? loads.IsLHCantBeam() : loads.IsRHCantBeam()))
                continue;
            const double root = std::fabs(left ? loads.LHCantMaxSF().LdValue : loads.RHCantMaxSF().LdValue);
            if (root > greatest) {
                greatest = root;
                f.shearChecked = left ? BeamPlace::LHRoot : BeamPlace::RHRoot;
            }
        }
    } else if (cantOnly) {
        f.shearChecked = BeamPlace::RHRoot;
    }
    for (const bool left : {true, false}) {
        const bool has = left ? loads.IsLHCantBeam() : (loads.IsRHCantBeam() || cantOnly);
        if (!has)
            continue;
        const std::size_t i = left ? 0 : 1;
        const CantRootActions root = CantRoot(loads, left);
        f.rootMoment[i] = root.decimals;
        f.rootShear[i] = root.decimals;
        if (steel)
            f.rootMoment[i] =
                std::max({f.rootMoment[i], MagDecimals(root.moment), decPlaces(std::fabs(root.moment))});
    }
    if (steel) {
        int& checked = f.shearChecked == BeamPlace::Span     ? f.spanShear
                       : f.shearChecked == BeamPlace::LHRoot ? f.rootShear[0]
                                                             : f.rootShear[1];
        checked = std::max(checked, checkedShearDecimals);
    }
    // The span's greatest shear that is a support's worst reaction: one figure of both.
    if (const int end = ShearReactionEnd(loads)) {
        int& r = f.worst[static_cast<std::size_t>(end - 1)];
        const int both = std::max(r, f.spanShear);
        r = both;
        f.spanShear = both;
        f.shearIsReaction = end;
    }

    const auto deflection = [&pages](const PlaceDeflections& d) { return DeflectionDecimals(d, pages); };
    if (!(loads.Span() <= 0.0))
        f.deflection[0] = deflection(loads.SpanDefs());
    if (loads.IsLHCantBeam())
        f.deflection[1] = deflection(loads.LHCantDefs());
    if (loads.IsRHCantBeam() || cantOnly)
        f.deflection[2] = deflection(loads.RHCantDefs());
    return f;
}

} // namespace vt
