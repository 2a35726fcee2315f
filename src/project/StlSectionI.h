#pragma once

// Rolled I sections (universal beams and columns, joists, Euronorm and asymmetric beams) and
// channels: effective area (BS 5950-1 3.6.2) and shear area (4.2.3).

#include "project/StlSection.h"

namespace vt {

class TStlSectionI : public TStlSection {
public:
    // Av = t D, mm2 (4.2.3 b)
    float GetShearArea() override;
    QString GetShearAreaXP() override;
    // Effective area under axial load, cm2: the ineffective width of each flange outstand
    // beyond 15 epsilon T (both flanges) and of the web beyond 40 epsilon t are taken off.
    float GetAEff(TStlGrade grade) override;

protected:
    // Effective flange width as a multiple of epsilon T: 30 for I sections (two outstands).
    virtual float effectiveFlangeFactor() const { return 30.0f; }
};

class TStlSectionCh : public TStlSectionI {
protected:
    // A channel flange is one outstand: 15 epsilon T is effective.
    float effectiveFlangeFactor() const override { return 15.0f; }
};

} // namespace vt
