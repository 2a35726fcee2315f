// BS 5950-1:2000 6.2.2.5: the greatest distance of a line of bolts from the edge of a part.

#include "splices/SpliceEdges.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "splices/SpliceFormats.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// A distance and the limit it is compared with: each as its line prints it, or both with the digits
// that show their relation (within the limit or beyond it) where so printed they would not.
std::pair<QString, QString> relationTexts(const SpliceEdgeDistance& e, const SpliceMaxEdge& m)
{
    QString value = e.tenth ? splfmt::F1(e.value) : splfmt::T(e.value);
    QString limit = splfmt::T(m.limit);
    const double v = ParseFloatStr(value), l = ParseFloatStr(limit);
    if (WithinMaxEdge(e.value, m) ? !(v <= l) : !(v > l)) {
        const VerdictFigureDecimals g = splfmt::VerdictDigits(e.value, 1, m.limit, 1);
        const int at = std::max(g.demand, g.capacity);
        value = splfmt::Fn(e.value, at);
        limit = splfmt::Fn(m.limit, at);
    }
    return {value, limit};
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
        const auto [value, limit] = relationTexts(e, m);
        out << e.name + QStringLiteral(" (") + value + QStringLiteral(" mm) > 11t<*>e<-> (") + source(m) +
                   QStringLiteral(") = ") + limit + QStringLiteral(" mm [§6.2.2.5] <e>FAIL<->");
    }
    if (out.isEmpty()) {
        const auto [value, limit] = relationTexts(*largest, m);
        out << group + QStringLiteral(": largest edge/end distance (") + value +
                   QStringLiteral(" mm) <= 11t<*>e<-> (") + source(m) + QStringLiteral(") = ") + limit +
                   QStringLiteral(" mm [§6.2.2.5] OK");
    }
    return out;
}

QStringList MaxEdgeFailures(const std::vector<SpliceEdgeDistance>& distances, const SpliceMaxEdge& m)
{
    QStringList out;
    for (const SpliceEdgeDistance& e : distances)
        if (!WithinMaxEdge(e.value, m)) {
            const auto [value, limit] = relationTexts(e, m);
            out << e.name.left(1).toLower() + e.name.mid(1) + QStringLiteral(" ") + value +
                       QStringLiteral(" mm > 11t<*>e<-> = ") + limit + QStringLiteral(" mm (") + source(m) +
                       QStringLiteral(")");
        }
    return out;
}

} // namespace vt
