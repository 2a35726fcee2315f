#pragma once

// Section properties computed from the dimensions of a rolled or hollow steel section:
// area and second moments with root fillets (or corner radii), elastic and plastic moduli,
// radii of gyration, torsion and warping constants, and the buckling parameter u and torsional
// index x of BS 5950-1:2000 Annex B.2.3 / B.2.4.1. These make the steel data file the program
// ships, and fill in u where a data line lacks it.
//
// Input dimensions in mm; results in cm units (A cm2, I cm4, Z and S cm3, r cm, J cm4, H cm6,
// centroid cm). Valid for parallel-flange I sections and channels (BS 4-1) and for hot-finished
// (BS EN 10210-2) and cold-formed (BS EN 10219-2) circular, square and rectangular hollow
// sections; any other family gives an invalid result (ok = false).

#include <QString>
#include <QStringList>

#include <vector>

namespace vt {

struct SectionDims {
    QString family; // UB, UC, PFC, CHS, SHS, RHS (hot-finished), CHC, SHC, RHC (cold-formed)
    QString nomD, nomW, nomWt;
    double D = 0, B = 0, t = 0, T = 0, r = 0; // mm; hollow sections: D, B outside, t = T wall
};

struct SectionProps {
    bool ok = false;
    double A = 0, Ix = 0, Iy = 0, rx = 0, ry = 0, Zx = 0, Sx = 0;
    double u = 0, x = 0;     // BS 5950-1 B.2.3 (0 for hollow sections: not used)
    double J = 0, H = 0;     // torsion constant cm4, warping constant cm6
    double d = 0;            // depth between fillets (I, channel) or D - 3t / D - 5t (RHS), mm
    double rootR = 0;        // root radius, or the outside corner radius of an RHS, mm
    double centroid = 0;     // channel: centroid from the back of the web, cm
};

// Outside and inside corner radii (mm) used for the properties of a hollow section:
// hot-finished 1.5t and 1.0t (BS EN 10210-2 Annex B); cold-formed by BS EN 10219-2 Table A.1
// (t <= 6: 2t, t; 6 < t <= 10: 2.5t, 1.5t; t > 10: 3t, 2t).
void HollowCornerRadii(bool coldFormed, double t, double& ro, double& ri);

SectionProps ComputeSectionProps(const SectionDims& dims);

// BS 5950-1 B.2.3: u = (4 Sx^2 gamma / (A^2 hs^2))^0.25, gamma = 1 - Iy/Ix, hs = D - T, for a
// rolled I section with equal flanges. Sx cm3, A cm2, Ix, Iy cm4, D, T mm. NaN when the data
// give no real value.
double BucklingParameterI(double Sx, double A, double Ix, double Iy, double D, double T);

// Reads the dimension table (CSV: Family,NomD,NomW,NomWt,D,B,t,T,r; "#" lines are comments,
// the first other line is the header). Rows it cannot read are listed in `errors`.
std::vector<SectionDims> ReadSectionDims(const QString& csvText, QStringList& errors);

// The steel data file (SDF20 lines, CR LF) for the given sections, with a heading.
QString GenerateSteelDataFile(const std::vector<SectionDims>& sections, QStringList& errors);

} // namespace vt
