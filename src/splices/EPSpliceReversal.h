#pragma once

// The hogging sense at an end-plate splice: the splice is designed for sagging (tension in the
// bottom flange, its full-strength weld, the bolt rows below the top pair); where a load pattern
// hogs it at a position (whether the hogging is the larger or the smaller there, or the only sense),
// the same plates and bolts are checked turned over (EPHoggingCapacity) for the greatest hogging
// moment with the greatest shear at the position. A hogging moment that falls short fails the
// splice (fmSpliceBending, fmSpliceShear).

#include "splices/EPSpliceCalc.h"

namespace vt
{

class TVTEPSplice;

// The turned-over lines of each beam splice position that a load pattern hogs; nothing where none
// does.
void EPCheckReversedMoments(TVTEPSplice& sp, const EPSpliceInput& in, const EPBoltCaps& caps);

} // namespace vt
