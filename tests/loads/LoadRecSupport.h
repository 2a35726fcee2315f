#pragma once
// One load row as the beam editor's grid enters it, for the load-list tests: type letter,
// duration and the value, start, end and second-value expressions.

#include "loads/BeamLoadList.h"

#include <QString>

#include <utility>

namespace vt::test
{

inline TBeamLoadRec LoadRow(char typ, TLoadDur dur, QString v1, QString from = {}, QString thru = {},
                            QString v2 = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = std::move(v1);
    r.FromXP = std::move(from);
    r.ThruXP = std::move(thru);
    r.Ld2XP = std::move(v2);
    return r;
}

} // namespace vt::test
