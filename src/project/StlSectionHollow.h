#pragma once

// Hollow sections, hot-finished (BS EN 10210) and cold-formed (BS EN 10219): rectangular, square
// and circular. Effective area (BS 5950-1 3.6.2, 3.6.6), effective elastic modulus of a slender
// compression flange (3.6.2, Figure 9) and shear area (4.2.3).

#include "project/StlSection.h"

namespace vt
{

// RHS bent about its major axis (also the minor-axis family Y).
class TStlSectionRHS : public TStlSection
{
public:
    // Av = A D/(D + B), mm2
    float GetShearArea() override;
    QString GetShearAreaXP() override;
    // Each pair of walls loses 2 (side - (40 epsilon + 3) t) for hot-finished sections,
    // 2 (side - (35 epsilon + 5) t) for cold-formed ones, cm2.
    float GetAEff(TStlGrade grade) override;
    // Zx,eff with the ineffective part of the compression flange removed, cm3; Zx when the
    // flange is fully effective.
    float GetZxxEff(TStlGrade grade) override;
};

class TStlSectionSHS : public TStlSectionRHS
{
};

class TStlSectionCHS : public TStlSection
{
public:
    // Av = 0.6 A, mm2
    float GetShearArea() override;
    QString GetShearAreaXP() override;
    // A (80/(D/t) x 275/py)^0.5 when D/t exceeds 80 epsilon^2 (3.6.6), cm2.
    float GetAEff(TStlGrade grade) override;
    // D/t
    float GetWebSR() override;
    // Table 12 limits a CHS by D/t, whatever the file gives as d.
    RatioFigures WebSRFigures() override { return {QStringLiteral("D/t"), Width, WebT}; }
};

} // namespace vt
