#include "project/StlSectionHollow.h"

#include "project/StlSectionI.h"

#include <cmath>

namespace vt
{

float TStlSectionRHS::GetShearArea()
{
    if (std::isnan(fShearArea))
        fShearArea = 100.0f * CSA * Depth / (Depth + Width);
    return fShearArea;
}

QString TStlSectionRHS::GetShearAreaXP()
{
    if (fShearAreaXP.isEmpty())
        fShearAreaXP = QStringLiteral("(100 x ") + SteelMagnitudeStr(CSA) + " x " + SteelMagnitudeStr(Depth) +
                       ")/(" + SteelMagnitudeStr(Depth) + "+" + SteelMagnitudeStr(Width) + ")";
    return fShearAreaXP;
}

float TStlSectionRHS::GetAEff(TStlGrade grade)
{
    const float e = GetSecEps(grade);
    const float t = WebT;
    const float eff = fIsCFHollow ? (35.0f * e + 5.0f) * t : (40.0f * e + 3.0f) * t;
    const float lossB = Width > eff ? 2.0f * (Width - eff) : 0.0f;
    const float lossD = Depth > eff ? 2.0f * (Depth - eff) : 0.0f;
    return CSA - (lossB * t + lossD * t) / 100.0f;
}

float TStlSectionRHS::GetZxxEff(TStlGrade grade)
{
    float& v = fZxxEff[static_cast<std::size_t>(grade)];
    if (!std::isnan(v))
        return v;
    const float e = GetSecEps(grade);
    const float T = FlangeT / 10.0f, B = Width / 10.0f, D = Depth / 10.0f; // cm
    const float c = fIsCFHollow ? B - (35.0f * e * T + 5.0f * T) : B - (40.0f * e * T + 3.0f * T);
    if (!(c > 0.0f)) {
        v = ZMajor;
        return v;
    }
    const float a1 = CSA - T * c;
    const float y = (D * CSA - T * T * c) / (2.0f * a1); // neutral axis from the compression face
    const float s = y - D / 2.0f;
    const float ecc = (D - T) / 2.0f;
    const float ieff = IMajor - c * T * T * T / 12.0f - T * c * ecc * ecc - s * s * a1;
    v = ieff / y;
    return v;
}

float TStlSectionCHS::GetShearArea()
{
    if (std::isnan(fShearArea))
        fShearArea = 0.6f * 100.0f * CSA;
    return fShearArea;
}

QString TStlSectionCHS::GetShearAreaXP()
{
    if (fShearAreaXP.isEmpty())
        fShearAreaXP = SteelMagnitudeStr(CSA) + QStringLiteral(" x 100 x ") + QStringLiteral("0.6");
    return fShearAreaXP;
}

float TStlSectionCHS::GetAEff(TStlGrade grade)
{
    const float e = GetSecEps(grade);
    const float dt = Depth / WebT;
    if (dt > 80.0f * e * e)
        return CSA * std::sqrt((275.0f / float(GetPy(grade))) * 80.0f / dt);
    return CSA;
}

float TStlSectionCHS::GetWebSR()
{
    if (std::isnan(fWebSR)) {
        const RatioFigures f = WebSRFigures();
        fWebSR = f.over / f.under;
    }
    return fWebSR;
}

std::unique_ptr<TStlSection> CreateStlSection(QChar letter)
{
    switch (letter.unicode()) {
    case 'B':
    case 'C':
    case 'E':
    case 'G':
    case 'H':
    case 'J':
        return std::make_unique<TStlSectionI>();
    case 'N':
    case 'P':
        return std::make_unique<TStlSectionCh>();
    case 'R':
    case 'U':
    case 'Y':
        return std::make_unique<TStlSectionRHS>();
    case 'S':
    case 'V':
        return std::make_unique<TStlSectionSHS>();
    case 'T':
    case 'W':
        return std::make_unique<TStlSectionCHS>();
    default:
        return nullptr; // A, D, F, Z and unknown letters make no section
    }
}

} // namespace vt
