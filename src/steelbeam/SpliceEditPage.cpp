#include "steelbeam/SpliceEditPage.h"

#include "core/NumberText.h"
#include "project/SteelUtils.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{
SplicePageIO& io()
{
    static SplicePageIO value;
    return value;
}
} // namespace

int SpliceListDiam(int diam)
{
    return IsBoltDiameter(diam) ? diam : 16;
}

void NormaliseSplicePositions(int& type, double& p1, double& p2)
{
    if (type == spNone) {
        p1 = 0;
        p2 = 0;
        return;
    }
    if (p1 <= 0 && p2 > 0) {
        p1 = p2;
        p2 = 0;
    }
    if (p2 > 0 && p2 < p1)
        std::swap(p1, p2);
    if (p2 == p1)
        p2 = 0;
    if (p1 <= 0 && p2 <= 0) {
        p1 = 0;
        p2 = 0;
        type = spNone;
    }
}

QString SpliceActionText(double v)
{
    if (v == 0.0 || !std::isfinite(v))
        return QStringLiteral("0.00");
    const double a = std::fabs(v);
    const int dec = a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
    return FloatToStrDP(dec, true, v);
}

QString SpliceBMSFText(double pos, double bm, double sf)
{
    if (!(pos > 0))
        return QStringLiteral("N/A");
    return QStringLiteral("BM: ") + SpliceActionText(bm) + QStringLiteral(" kNm; SF: ") +
           SpliceActionText(sf) + QStringLiteral(" kN");
}

QString SpliceBMSFText(double pos, double sag, double hog, double sf)
{
    if (!(sag > 0) || !(hog < 0))
        return SpliceBMSFText(pos, hog < 0 ? hog : sag, sf);
    if (!(pos > 0))
        return QStringLiteral("N/A");
    return QStringLiteral("BM: ") + SpliceActionText(sag) + QStringLiteral(" kNm sagging, ") +
           SpliceActionText(hog) + QStringLiteral(" kNm hogging; SF: ") + SpliceActionText(sf) +
           QStringLiteral(" kN");
}

void SetSplicePageIO(SplicePageIO value)
{
    io() = std::move(value);
}

const SplicePageIO& SplicePageAccess()
{
    return io();
}

} // namespace vt
