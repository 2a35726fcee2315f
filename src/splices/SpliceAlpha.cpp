// The coefficient alpha of SCI P207 (the chart of alpha against lambda1 and lambda2 for a bolt
// row next to a stiffener or flange), by fixed curve fits, and the labels of bolt rows.

#include "splices/BaseSplice.h"
#include "splices/EPSpliceCalc.h"

#include <numbers>

namespace vt
{

float TBaseEPSplice::AlphaCoefficient(float m1, float m2, float e, float& lambda1, float& lambda2) const
{
    return EPAlphaCoefficient(m1, m2, e, lambda1, lambda2);
}

float EPAlphaCoefficient(float m1, float m2, float e, float& lambda1, float& lambda2)
{
    lambda1 = m1 / (m1 + e);
    lambda2 = m2 / (m1 + e);
    using LD = long double;
    const double xd = lambda1, yd = lambda2;
    const double x2 = xd * xd, x3 = x2 * xd, x4 = x3 * xd;
    const double y2 = yd * yd, y3 = y2 * yd, y4 = y3 * yd;
    const LD x = xd, y = yd;
    const LD twoPi = 2 * std::numbers::pi_v<LD>;

    // A comparison with a NaN is undecided and takes the branch, as "x <= L" would not.
    const LD lower =
        0.99477448L - 2.45848503L * y + 3.15497168L * LD(y2) - 2.23027434L * LD(y3) + 0.52850212L * LD(y4);
    if (!(x > lower))
        return static_cast<float>(twoPi);
    const LD upper =
        1.04213142L - 0.85759182L * y + 1.15828063L * LD(y2) - 0.79910192L * LD(y3) + 0.21398139L * LD(y4);
    if (!(x < upper))
        return 4.45f;

    LD fit;
    if (!(y < 0.45L)) {
        fit = 8.130283L + 4.488295L * x - 3.441241L * y - 16.699661L * LD(x2) + 4.657641L * LD(y2) -
              6.802532L * x * y + 8.747474L * LD(x3) - 1.197675L * LD(y3) - 1.227359L * x * LD(y2) +
              8.318217L * LD(x2) * y;
    } else if (!(y < 0.2768L * x + 0.14L)) {
        fit = 1.245666L + 39.333003L * x - 3.580332L * y - 55.940605L * LD(x2) + 40.544586L * LD(y2) -
              55.34357L * x * y + 21.049463L * LD(x3) - 33.001768L * LD(y3) + 2.79241L * x * LD(y2) +
              44.062493L * LD(x2) * y;
    } else if (!(y < 1.2971L * x - 0.7782L)) {
        fit = -86.5052L + 478.58887L * x + 79.430092L * y - 935.102794L * LD(x2) - 329.854733L * LD(y2) -
              68.228567L * x * y + 809.056164L * LD(x3) + 531.672952L * LD(y3) + 252.193252L * x * LD(y2) -
              44.242644L * LD(x2) * y - 254.659837L * LD(x4) - 605.622885L * LD(y4);
    } else {
        fit = -226.979097L + 1095.760732L * x - 12.1186777L * y - 1848.467314L * LD(x2) +
              717.104423L * LD(y2) - 264.307024L * x * y + 1369.007748L * LD(x3) - 2120.516058L * LD(y3) -
              69.105002L * x * LD(y2) + 195.697905L * LD(x2) * y - 381.685783L * LD(x4) +
              2562.146768L * LD(y4);
    }
    return static_cast<float>(fit < twoPi ? fit : twoPi);
}

QString TBaseEPSplice::BoltRowLabel(int first, int last)
{
    if (first == last)
        return QString::number(first);
    if (last == first + 1)
        return QLatin1Char('[') + QString::number(first) + QLatin1Char('+') + QString::number(last) +
               QLatin1Char(']');
    return QLatin1Char('[') + QString::number(first) + QStringLiteral("..") + QString::number(last) +
           QLatin1Char(']');
}

} // namespace vt
