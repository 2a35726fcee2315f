#include "loads/BeamLoad.h"

#include <cmath>

namespace vt
{

// ---- shared types -------------------------------------------------------------------------

QChar TypCharOf(TBeamLoadTyp t)
{
    static const char letters[] = "OURVP-";
    return QLatin1Char(letters[static_cast<int>(t)]);
}

double CantileverUnitDeflection(double d, double t)
{
    if (d <= 0.0 || t <= 0.0)
        return 0.0;
    if (t >= d)
        return d * d * d / 3.0 + d * d * (t - d) / 2.0;
    return t * t * (3.0 * d - t) / 6.0;
}

// ---- LoadPart ---------------------------------------------------------------------------------

LoadPart LoadPart::Point(double a, double p)
{
    LoadPart lp;
    lp.used = true;
    lp.point = true;
    lp.from = lp.thru = lp.actsAt = a;
    lp.ws = lp.we = p;
    lp.unf = p;
    lp.m0 = p * a;
    return lp;
}

LoadPart LoadPart::Linear(double s, double e, double wStart, double wEnd)
{
    LoadPart lp;
    lp.used = true;
    lp.from = s;
    lp.thru = e;
    lp.ws = wStart;
    lp.we = wEnd;
    const double len = e - s;
    // Two triangles: ws len/2 at s + len/3 and we len/2 at s + 2 len/3.
    const double ts = wStart * len / 2.0, te = wEnd * len / 2.0;
    lp.unf = ts + te;
    lp.m0 = ts * (s + len / 3.0) + te * (s + 2.0 * len / 3.0);
    lp.actsAt = lp.unf != 0.0 ? lp.m0 / lp.unf : (s + e) / 2.0;
    return lp;
}

double LoadPart::intensityAt(double x) const
{
    if (point || !(thru > from))
        return ws;
    return ws + (x - from) * (we - ws) / (thru - from);
}

void LoadPart::leftOf(double x, double& w, double& mx) const
{
    w = mx = 0.0;
    if (!used)
        return;
    if (point) {
        if (from < x) {
            w = ws;
            mx = ws * (x - from);
        }
        return;
    }
    if (!(x > from))
        return;
    const double m = std::min(x, thru);
    const double len = m - from;
    const double ts = ws * len / 2.0, tm = intensityAt(m) * len / 2.0;
    w = ts + tm;
    mx = ts * (x - (from + len / 3.0)) + tm * (x - (from + 2.0 * len / 3.0));
}

void LoadPart::rightOf(double x, double& w, double& mx) const
{
    w = mx = 0.0;
    if (!used)
        return;
    if (point) {
        if (from >= x) {
            w = ws;
            mx = ws * (from - x);
        }
        return;
    }
    if (!(x < thru))
        return;
    const double s = std::max(x, from);
    const double len = thru - s;
    const double t1 = intensityAt(s) * len / 2.0, t2 = we * len / 2.0;
    w = t1 + t2;
    mx = t1 * (s + len / 3.0 - x) + t2 * (s + 2.0 * len / 3.0 - x);
}

} // namespace vt
