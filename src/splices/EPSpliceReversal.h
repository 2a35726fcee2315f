#pragma once

// A moment that reverses at an end-plate splice: the splice is designed for sagging (tension in the
// bottom flange, its full-strength weld, the bolt rows below the top pair); where the load patterns
// also hog it there, the same plates and bolts are checked turned over (EPHoggingCapacity) for the
// hogging moment with the greatest shear at the position. A reversed sense that falls short fails
// the splice (fmSpliceBending, fmSpliceShear).

#include "splices/EPSpliceCalc.h"

namespace vt
{

class TVTEPSplice;

// The reversed-sense lines of each beam splice position whose checked moment sags while another
// pattern hogs it; nothing where no moment reverses.
void EPCheckReversedMoments(TVTEPSplice& sp, const EPSpliceInput& in, const EPBoltCaps& caps);

} // namespace vt
