#include "steelbeam/WebOpeningLimits.h"

#include "core/NumberText.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

int whole(double v)
{
    return std::isfinite(v) && v > 0 ? static_cast<int>(std::trunc(v)) : 0;
}

QString mm(double v)
{
    return FloatToStrFix(1, v) + QStringLiteral("mm");
}

} // namespace

OpeningSizeLimits OpeningSizeLimitsOf(double D, double d)
{
    OpeningSizeLimits l;
    l.UnstiffLen = whole(1.5 * D);
    l.UnstiffHt = whole(std::min(d, 0.6 * D));
    l.StiffLen = whole(2.0 * D);
    l.StiffHt = whole(std::min(d - 50.0, 0.7 * D));
    return l;
}

QString OpeningSizeProblem(const OpeningSizeLimits& lim, const QString& section, int len, int ht)
{
    if (lim.Takes(len, ht))
        return {};
    return QString::number(len) + QStringLiteral(" x ") + QString::number(ht) +
           QStringLiteral("mm is larger than ") + section + QStringLiteral(" takes: at most ") +
           QString::number(lim.UnstiffLen) + QStringLiteral(" x ") + QString::number(lim.UnstiffHt) +
           QStringLiteral("mm unstiffened (1.5D x the smaller of d and 0.6D) or ") +
           QString::number(lim.StiffLen) + QStringLiteral(" x ") + QString::number(lim.StiffHt) +
           QStringLiteral("mm stiffened (2D x the smaller of d - 50 and 0.7D)");
}

QString OpeningStiffenerProblem(const OpeningSizeLimits& lim, const QString& section, int ht)
{
    if (ht <= lim.StiffHt)
        return {};
    return QString::number(ht) + QStringLiteral("mm deep needs stiffeners, and a stiffened opening in ") +
           section + QStringLiteral(" is at most ") + QString::number(lim.StiffHt) +
           QStringLiteral("mm deep (the smaller of d - 50 and 0.7D)");
}

QString OpeningPositionProblem(const QString& top, double above, double below)
{
    if (!std::isfinite(above) || !std::isfinite(below))
        return QStringLiteral("its top \"") + top.trimmed() +
               QStringLiteral("\" below the top of the beam is not a distance in mm");
    if (above >= 0.5 * below && below >= 0.5 * above)
        return {};
    return QStringLiteral("its top ") + top.trimmed() +
           QStringLiteral("mm below the top of the beam leaves web depths of ") + mm(above) +
           QStringLiteral(" above and ") + mm(below) +
           QStringLiteral(" below it, which may differ by a factor of two at most");
}

LargestOpening LargestOpeningOfChoice(const TBeamSteelData& data)
{
    LargestOpening out;
    const TSteelCatalogue& cat = SteelCatalogue();
    for (int i = 0; i < cat.SectionCount(); ++i) {
        TStlSection* s = cat.SectionAt(i);
        if (!s || !s->IsIBeam() || s->IsASB() || !SectionAllowedFor(data, 1, *s))
            continue;
        const OpeningSizeLimits l = OpeningSizeLimitsOf(s->Depth, s->DBF);
        if (!out.found || l.MaxLen() > out.Len) {
            out.Len = l.MaxLen();
            out.LenSection = s->Name();
        }
        if (!out.found || l.MaxHt() > out.Ht) {
            out.Ht = l.MaxHt();
            out.HtSection = s->Name();
            out.HtStiffened = l.StiffHt >= l.UnstiffHt;
        }
        out.found = true;
    }
    return out;
}

} // namespace vt
