#pragma once

// The bearings of a steel beam at R1 and R2 (padstones, bearing plates on masonry to BS 5628-1).
// The steel beam owns them from construction; the bearings calculation fills this class in.

#include "project/ItemTypes.h"

namespace vt
{

class TBearings
{
public:
    TBearings(TBeamType beamType, int id) : BeamType(beamType), Id(id) {}
    virtual ~TBearings() = default;
    TBearings(const TBearings&) = delete;
    TBearings& operator=(const TBearings&) = delete;

    TBeamType BeamType;
    int Id; // item number of the owning beam
};

} // namespace vt
