// The points where the steel beam calculation meets its bearings and its web checks at the
// supports. The bearings and the web bearing and buckling checks (BS 5950-1:2000 4.5) are worked
// out by the bearings calculation; until then these hooks add nothing.

#include "steelbeam/Bearings.h"
#include "steelbeam/StlBeam.h"

namespace vt
{

void TBaseStlBeam::RedoBearings() {}

bool TBaseStlBeam::RenumberBearingRefs(int OldId, int NewId)
{
    return false;
}

void TStlBeam::WebBearingBuckling() {}

} // namespace vt
