#pragma once

// The greatest edge and end distance of a splice's bolts, BS 5950-1:2000 6.2.2.5: the distance
// from a line of bolts to the edge of a part it joins at most 11 t e, with t the thickness of the
// thinner outer part and e = sqrt(275/py) of that part's design strength (Table 9). The least
// distances (Table 29, 6.2.2.4) are checked where each rule stands; this gives the other bound.
//
// Units: mm, N/mm2. A thickness or strength that is not positive gives no limit (0, and `valid`
// false): the rules that need a plate refuse such a plate first.

#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt
{

// One outer part of a joint and the largest edge distance it allows.
struct SpliceMaxEdge {
    float t = 0;     // thickness, mm
    int py = 0;      // design strength, N/mm2
    float limit = 0; // 11 t sqrt(275/py), mm
    QString part;    // what the part is ("plate", "beam flange"), for the report
    bool valid = false;
};

// 11 t e for a part of `grade` and thickness `t`.
SpliceMaxEdge MaxEdgeOf(float t, TStlGrade grade, const QString& part);
// The thinner of two outer parts; of two alike, the one allowing less.
SpliceMaxEdge ThinnerOuterPart(const SpliceMaxEdge& a, const SpliceMaxEdge& b);

// A distance from a bolt line to an edge, as the report names it ("Flange plate bolt edge distance").
struct SpliceEdgeDistance {
    QString name;
    float value = 0;    // mm
    bool tenth = false; // printed to its tenth ([1]) as its own line prints it; else [T]
};

// Whether a distance keeps within the limit (a limit that is no limit holds nothing back).
inline bool WithinMaxEdge(float value, const SpliceMaxEdge& m)
{
    return !m.valid || value <= m.limit;
}

// The report lines of the rule for the distances of one bolt group, each closed by its verdict:
// one line for each distance beyond 11te, naming it, the limit and the part that sets it; when all
// keep within it, one line naming the largest. Each distance prints as its own line prints it, the
// limit by [T]; where those figures would read the other way round, both with the digits that show
// the relation. `group` names the bolts in that line ("End plate
// bolts"). `ok` is cleared when any distance exceeds the limit.
QStringList MaxEdgeLines(const QString& group, const std::vector<SpliceEdgeDistance>& distances,
                         const SpliceMaxEdge& m, bool& ok);

// The failures of the rule, one text per distance beyond it, for the layout's reasons:
// "<name, first letter lower case> <v> mm > 11te = <limit> mm (t = .. mm <part>)".
QStringList MaxEdgeFailures(const std::vector<SpliceEdgeDistance>& distances, const SpliceMaxEdge& m);

} // namespace vt
