// BS 5950-1:2000 6.2.2.5: the greatest distance of a line of bolts from the edge of a part.

#include "splices/SpliceEdges.h"

#include "core/NumberTextFigures.h"
#include "splices/SpliceFormats.h"

#include <cmath>

namespace vt
{

SpliceMaxEdge MaxEdgeOf(float t, TStlGrade grade, const QString& part)
{
    SpliceMaxEdge m;
    m.t = t;
    m.part = part;
    if (!(t > 0))
        return m;
    m.py = SteelFy(grade, t);
    if (m.py <= 0)
        return m;
    m.limit = static_cast<float>(11.0 * double(t) * std::sqrt(275.0 / m.py));
    m.valid = true;
    return m;
}

SpliceMaxEdge ThinnerOuterPart(const SpliceMaxEdge& a, const SpliceMaxEdge& b)
{
    if (!a.valid)
        return b;
    if (!b.valid)
        return a;
    if (a.t != b.t)
        return a.t < b.t ? a : b;
    return a.limit <= b.limit ? a : b;
}

namespace
{

// The limit as printed, one figure for every distance of the group it is compared with: one decimal,
// or as many more as make each distance as printed compare with it as the values do (a limit of
// 96.86 against a distance of 96.9 prints "96.86", and so it does against 97 in the same block).
QString limitText(const std::vector<SpliceEdgeDistance>& distances, const SpliceMaxEdge& m)
{
    const auto text = [&m](int dec) { return dec == 1 ? splfmt::T(m.limit) : splfmt::Fn(m.limit, dec); };
    for (int dec = 1; dec < 6; ++dec) {
        const double limit = PrintedFigure(m.limit, dec);
        bool decides = true;
        for (const SpliceEdgeDistance& e : distances) {
            const double value = splfmt::DValue(e.value);
            decides = decides && (value <= limit) == WithinMaxEdge(e.value, m);
        }
        if (decides)
            return text(dec);
    }
    return text(6);
}

QString source(const SpliceMaxEdge& m)
{
    return QStringLiteral("t = ") + splfmt::T(m.t) + QStringLiteral(" mm ") + m.part +
           QStringLiteral(", p<\\>y</> = ") + splfmt::I(m.py) + QStringLiteral(" N/mm<2>");
}

} // namespace

QStringList MaxEdgeLines(const QString& group, const std::vector<SpliceEdgeDistance>& distances,
                         const SpliceMaxEdge& m, bool& ok)
{
    QStringList out;
    if (!m.valid || distances.empty())
        return out;
    const SpliceEdgeDistance* largest = &distances.front();
    for (const SpliceEdgeDistance& e : distances) {
        if (e.value > largest->value)
            largest = &e;
        if (WithinMaxEdge(e.value, m))
            continue;
        ok = false;
        out << e.name + QStringLiteral(" (") + splfmt::D(e.value) + QStringLiteral(" mm) > 11t<*>e<-> (") +
                   source(m) + QStringLiteral(") = ") + limitText(distances, m) +
                   QStringLiteral(" mm [§6.2.2.5] <e>FAIL<->");
    }
    if (out.isEmpty())
        out << group + QStringLiteral(": largest edge/end distance (") + splfmt::D(largest->value) +
                   QStringLiteral(" mm) <= 11t<*>e<-> (") + source(m) + QStringLiteral(") = ") +
                   limitText(distances, m) + QStringLiteral(" mm [§6.2.2.5] OK");
    return out;
}

QStringList MaxEdgeFailures(const std::vector<SpliceEdgeDistance>& distances, const SpliceMaxEdge& m)
{
    QStringList out;
    for (const SpliceEdgeDistance& e : distances)
        if (!WithinMaxEdge(e.value, m))
            out << e.name.left(1).toLower() + e.name.mid(1) + QStringLiteral(" ") + splfmt::D(e.value) +
                       QStringLiteral(" mm > 11t<*>e<-> = ") + limitText(distances, m) +
                       QStringLiteral(" mm (") + source(m) + QStringLiteral(")");
    return out;
}

} // namespace vt
