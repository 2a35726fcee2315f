#include "steelbeam/OpeningsEditPage.h"

#include "core/NumberText.h"
#include "steelbeam/WebOpeningLimits.h"

#include <algorithm>
#include <cmath>

namespace vt
{

HoleLimits OpeningLimits(double D, double d, double t, double spanM, int pointLoadCount)
{
    HoleLimits h;
    h.SecDims = QStringLiteral("D = ") + FloatToStrDP(1, false, D) + QStringLiteral("   d = ") +
                FloatToStrDP(1, false, d) + QStringLiteral("   t = ") + FloatToStrDP(1, false, t);
    auto whole = [](double v) { return static_cast<int>(std::trunc(std::max(0.0, v))); };
    // The limits the opening check and the section search hold to.
    const OpeningSizeLimits l = OpeningSizeLimitsOf(D, d);
    h.UnstiffLen = l.UnstiffLen;
    h.UnstiffHt = l.UnstiffHt;
    h.StiffLen = l.StiffLen;
    h.StiffHt = l.StiffHt;
    h.UnstiffText = QString::number(h.UnstiffLen) + QStringLiteral(" x ") + QString::number(h.UnstiffHt) +
                    QStringLiteral("mm");
    h.StiffText = QString::number(h.StiffLen) + QStringLiteral(" x ") + QString::number(h.StiffHt) +
                  QStringLiteral("mm");
    h.WidthHint = QStringLiteral("Max ") + QString::number(h.UnstiffLen) + QLatin1Char('/') +
                  QString::number(h.StiffLen) + QStringLiteral("mm");
    h.HeightHint = QStringLiteral("Max ") + QString::number(h.UnstiffHt) + QLatin1Char('/') +
                   QString::number(h.StiffHt) + QStringLiteral("mm");
    // L/10 in mm is 100 L; + 9 rounds it up to the next ten, 2 D is rounded down.
    h.FromSupport = 10 * whole(std::max(2.0 * D, 100.0 * spanM + 9.0) / 10.0);
    h.FromPointLoad = pointLoadCount > 0 ? 10 * whole((D + 9.0) / 10.0) : 0;
    QString text = QStringLiteral("Openings should be positioned\rat least ") +
                   QString::number(h.FromSupport) + QStringLiteral("mm from supports");
    if (pointLoadCount > 0)
        text += QStringLiteral("\rand ") + QString::number(h.FromPointLoad) +
                QStringLiteral("mm from any point load");
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    h.PositionHint = text + QLatin1Char('|') + oneLine;
    return h;
}

NewOpening NewOpeningOffered(double D, double d, double spanM)
{
    NewOpening n;
    if (std::isfinite(D) && D > 0 && std::isfinite(d) && d > 0) {
        const OpeningSizeLimits l = OpeningSizeLimitsOf(D, d);
        n.Len = std::min(10 * static_cast<int>(std::floor(D / 10)), l.UnstiffLen);
        n.Ht = std::min(10 * static_cast<int>(std::floor(D / 20)), l.UnstiffHt);
    } else {
        n.Len = 300;
        n.Ht = 150;
    }
    // Centred along the span in whole millimetres, its left end put back to whole tens.
    if (std::isfinite(spanM) && spanM > 0 && spanM < 1e6) {
        const long left = (std::lround(spanM * 1000.0) - n.Len) / 2;
        n.X1 = left > 0 ? static_cast<double>(left / 10 * 10) / 1000.0 : 0.0;
    }
    return n;
}

int SelectionAfterDelete(int index, int countBefore)
{
    const int left = countBefore - 1;
    if (left <= 0)
        return -1;
    return std::clamp(index, 0, left - 1);
}

} // namespace vt
