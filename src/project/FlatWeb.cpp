#include "project/FlatWeb.h"

#include <algorithm>

namespace vt
{

namespace
{

// Section dimensions have at most two decimals: a level within this of an edge is on it.
constexpr double kHair_mm = 1e-6;

} // namespace

TFlatWeb FlatWebOf(double D, double T, double r, int topNotch, int bottomNotch)
{
    TFlatWeb w;
    w.D = D;
    w.T = T;
    w.r = r;
    w.topNotch = std::max(0, topNotch);
    w.bottomNotch = std::max(0, bottomNotch);
    w.top = std::max(T + r, double(w.topNotch));
    w.bottom = std::min(D - (T + r), D - w.bottomNotch);
    return w;
}

double TFlatWeb::Alongside(double from, double to) const
{
    const double a = std::max(from, top), b = std::min(to, bottom);
    return b > a ? b - a : 0.0;
}

bool TFlatWeb::Holds(double from, double to) const
{
    return from >= top - kHair_mm && to <= bottom + kHair_mm;
}

TWebPart TFlatWeb::PartAt(double y) const
{
    if (y < -kHair_mm)
        return TWebPart::aboveSection;
    if (y > D + kHair_mm)
        return TWebPart::belowSection;
    if (y < top - kHair_mm) {
        if (y < topNotch)
            return TWebPart::topNotch;
        return y < T ? TWebPart::topFlange : TWebPart::topRoot;
    }
    if (y > bottom + kHair_mm) {
        if (y > D - bottomNotch)
            return TWebPart::bottomNotch;
        return y > D - T ? TWebPart::bottomFlange : TWebPart::bottomRoot;
    }
    return TWebPart::flat;
}

QString WebPartName(TWebPart part)
{
    switch (part) {
    case TWebPart::aboveSection:
        return QStringLiteral("above the top of the beam");
    case TWebPart::topNotch:
        return QStringLiteral("top notch");
    case TWebPart::topFlange:
        return QStringLiteral("top flange");
    case TWebPart::topRoot:
        return QStringLiteral("top root radius");
    case TWebPart::flat:
        return QStringLiteral("flat web");
    case TWebPart::bottomRoot:
        return QStringLiteral("bottom root radius");
    case TWebPart::bottomFlange:
        return QStringLiteral("bottom flange");
    case TWebPart::bottomNotch:
        return QStringLiteral("bottom notch");
    case TWebPart::belowSection:
        return QStringLiteral("below the bottom of the beam");
    }
    return {};
}

} // namespace vt
