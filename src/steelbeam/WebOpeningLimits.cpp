#include "steelbeam/WebOpeningLimits.h"

#include "core/NumberText.h"
#include "project/FieldDomain.h"
#include "project/FlatWeb.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BeamFields.h"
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

QString OpeningPositionProblem(const QString& top, int ht, double above, double below, double T, double r)
{
    if (!std::isfinite(above) || !std::isfinite(below))
        return QStringLiteral("its top \"") + top.trimmed() +
               QStringLiteral("\" below the top of the beam is not a distance in mm");
    // Within the flat web between the root radii first (a hair of rounding aside): an opening cut
    // into a flange or a root radius is refused by that, not by the web depths it would leave.
    const TFlatWeb web = FlatWebOf(2.0 * T + above + ht + below, T, r);
    const double y = T + above;
    const TWebPart topAt = web.PartAt(y), bottomAt = web.PartAt(y + ht);
    if (topAt != TWebPart::flat || bottomAt != TWebPart::flat) {
        QString where;
        switch (topAt != TWebPart::flat ? topAt : bottomAt) {
        case TWebPart::aboveSection:
            where = QStringLiteral(" above the top of the beam");
            break;
        case TWebPart::topFlange:
            where = QStringLiteral(" ") + mm(T - y) + QStringLiteral(" into the top flange");
            break;
        case TWebPart::topRoot:
            where = QStringLiteral(" ") + mm(r - above) + QStringLiteral(" into the root radius above it");
            break;
        case TWebPart::bottomRoot:
            where = QStringLiteral(" ") + mm(r - below) + QStringLiteral(" into the root radius below it");
            break;
        case TWebPart::bottomFlange:
            where = QStringLiteral(" ") + mm(-below) + QStringLiteral(" into the bottom flange");
            break;
        default:
            where = QStringLiteral(" below the bottom of the beam");
            break;
        }
        return QStringLiteral("its top ") + top.trimmed() +
               QStringLiteral("mm below the top of the beam puts the ") + QString::number(ht) +
               QStringLiteral("mm deep opening") + where +
               QStringLiteral(
                   ": it must lie within the web between the root radii, its top at least T + r = ") +
               mm(T + r) + QStringLiteral(" below the top of the beam and its bottom at least T + r = ") +
               mm(T + r) + QStringLiteral(" above the bottom");
    }
    if (!(above >= 0.5 * below && below >= 0.5 * above))
        return QStringLiteral("its top ") + top.trimmed() +
               QStringLiteral("mm below the top of the beam leaves web depths of ") + mm(above) +
               QStringLiteral(" above and ") + mm(below) +
               QStringLiteral(" below it, which may differ by a factor of two at most");
    return {};
}

QString OpeningSpanProblem(double x1, int len, double spanM)
{
    constexpr double kTolerance_m = 1e-5;
    const double x2 = x1 + len / 1000.0;
    if (!std::isfinite(x1) || !std::isfinite(spanM))
        return QStringLiteral("its position is not a number");
    if (x1 < -kTolerance_m)
        return QStringLiteral("it starts ") + FloatToStrFix(2, -x1) + QStringLiteral("m before R1");
    if (x2 > spanM + kTolerance_m)
        return QStringLiteral("it runs past R2: ") + QString::number(len) + QStringLiteral("mm from ") +
               FloatToStrFix(2, x1) + QStringLiteral("m ends ") + FloatToStrFix(3, x2) +
               QStringLiteral("m from R1, on a span of ") + FloatToStrFix(2, spanM) + QStringLiteral("m");
    return {};
}

double OpeningPositionLimit(double spanM, int len)
{
    return spanM - std::max(len, 0) / 1000.0;
}

FieldDomain OpeningPositionDomain(double spanM, int len)
{
    // A width not read (refused, or none) leaves the span alone to hold the position to.
    if (len <= 0) {
        FieldDomain onSpan = kBeamOpeningPosition;
        onSpan.itemBound = "the span";
        return ItemBounded(onSpan, spanM);
    }
    return ItemBounded(kBeamOpeningPosition, OpeningPositionLimit(spanM, len));
}

QString OpeningPositionOnSpanProblem(float x1, int len, double spanM, QString* written)
{
    const QString text = FloatToDotStr(3, false, x1);
    if (written)
        *written = text;
    double v = 0;
    return FieldFileProblem(OpeningPositionDomain(spanM, len), text, v);
}

QString OpeningPositionFieldName(int number)
{
    return QStringLiteral("opening %1 position (m from R1)").arg(number);
}

OpeningLevelRange OpeningLevelsTaken(double D, double T, double r, int ht)
{
    // Above the opening y - T, below it D - 2T - (y - T) - ht; each at least half the other:
    // (D + T - ht)/3 <= y <= (2D - T - 2ht)/3; and each at least r: T + r <= y <= D - T - r - ht.
    OpeningLevelRange out;
    const double lo = std::max((D + T - ht) / 3.0, T + r),
                 hi = std::min((2.0 * D - T - 2.0 * ht) / 3.0, D - T - r - ht);
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return out;
    out.lo = static_cast<int>(std::ceil(lo - 1e-9));
    out.hi = static_cast<int>(std::floor(hi + 1e-9));
    // Held to what the check itself takes at the whole millimetres found.
    const auto takes = [D, T, r, ht](int y) {
        const double above = y - T, below = D - 2.0 * T - above - ht;
        return OpeningPositionProblem(QString::number(y), ht, above, below, T, r).isEmpty();
    };
    while (out.lo <= out.hi && !takes(out.lo))
        ++out.lo;
    while (out.hi >= out.lo && !takes(out.hi))
        --out.hi;
    return out;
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
