#pragma once

// The item side of the end-plate splice check (TVTEPSplice::CheckDetailingOK and CheckSplice are
// in EPSpliceCheck.cpp): the calculation input read from a record and its section, and the last
// stage of the design check, the beam's actions at the splice positions.

#include "splices/EPSpliceCalc.h"
#include "splices/EPSpliceLines.h"

namespace vt
{

class TEPSpliceData;
class TStlSection;
class TVTEPSplice;

// The record's plate, bolt and weld dimensions with the section and its design strength for the
// beam grade.
EPSpliceInput EPSpliceInputOf(TEPSpliceData& d, TStlSection& sec, TStlGrade grade);

// The design actions at splice positions 1 and 2 against the capacities: the quick check, the
// detailed table of position 1, the 10.9 note and, for a failing beam-owned splice, its fail modes
// (fmSpliceBending, fmSpliceShear) and closing line. `capFigures`: the decimals the capacity table
// printed the capacities with; `table1`: the table of position 1's design moment, where the
// capacities fall short there (TVTEPSplice::Working).
void EPCheckDesignActions(TVTEPSplice& sp, const EPCapacity& cap, const EPCapacityFigures& capFigures,
                          const EPActionTable* table1);

} // namespace vt
