#pragma once

// TBeamLoadVL "V": a linearly varying load on a member with a span, from Ld1Val kN/m at From to
// Ld2Val kN/m at Thru, on any run of left cantilever, span and right cantilever. Each part is a
// trapezoid (two triangles); a load whose end intensities cancel is a couple, not nothing.

#include "loads/BeamLoad.h"

namespace vt
{

class TBeamLoadVL : public TCustomBeamLoad
{
public:
    using TCustomBeamLoad::TCustomBeamLoad;

protected:
    void EvalInputs() override;
    void CalcParts() override;
};

} // namespace vt
