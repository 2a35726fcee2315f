#include "project/StlSectionI.h"

#include <cmath>

namespace vt {

float TStlSectionI::GetShearArea()
{
    if (std::isnan(fShearArea))
        fShearArea = WebT * Depth;
    return fShearArea;
}

QString TStlSectionI::GetShearAreaXP()
{
    if (fShearAreaXP.isEmpty())
        fShearAreaXP = SteelFixedStr(WebT, 1) + QStringLiteral(" x ") + SteelFixedStr(Depth, 1);
    return fShearAreaXP;
}

float TStlSectionI::GetAEff(TStlGrade grade)
{
    const float e = GetSecEps(grade);
    const float d = DBF, t = WebT, B = Width, T = FlangeT;
    const float webLoss = d > 40.0f * e * t ? d - 40.0f * e * t : 0.0f;
    const float effFlange = effectiveFlangeFactor() * e * T;
    const float flangeLoss = B > effFlange ? B - effFlange : 0.0f;
    // BS 5950-1 3.6.2: under axial load both flanges are in compression; each flange's
    // ineffective width is lost over the flange thickness T, the web's over t.
    return CSA - (2.0f * flangeLoss * T + webLoss * t) / 100.0f;
}

} // namespace vt
