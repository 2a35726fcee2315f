#pragma once

// Steel utility functions: the enumerations of steel grade, bolt grade, section class and list
// order; the fixed material tables of BS 5950-1:2000; the conversions between section family
// letters, short codes and long names; bolt and plate data with their rounding rules; and the
// design strength py by grade and thickness (BS 5950-1 Table 9).
//
// Units: mm, N/mm2. Nothing here keeps state except the program-wide family letters `SecCodes`
// found in the steel data file and the Advance designation switch.

#include "project/ItemTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace vt
{

enum class TStlGrade : int { S275 = 0, S355 = 1 };
enum class TBoltGrade : int { bg88 = 0, bg109 = 1 };
enum class TSectClass : int { seUnknown, sePlastic, seCompact, seSemiCompact, seSlender, seNonSlender };
// TUseAdvSteel (use, flag or ignore Advance sections) lives with the project details in ItemTypes.h.
enum class TStlOrder : int { soCheck = 0, soWeight = 1, soDepth = 2, soTable = 3 };
enum class TStlTable : int { Table3, Table4 };
enum class TBFExposure : int {
    BFOmit,
    BFIntPlain,
    BFIntBolted,
    BFIntWeldedMod,
    BFIntWeldedSev,
    BFIntWeldedVSev,
    BFExtPlain,
    BFExtBolted,
    BFExtWeldedMod,
    BFExtWeldedSev,
    BFExtWeldedVSev
};
enum class TC1source : int { c1TakeAs1, c1Auto, c1User };
enum class TSteelDataFileFormat : int { SDFUnknown, SDF20, SDF23, SDF24 };

inline constexpr int kGradeCount = 2;
inline int GradeIndex(TStlGrade g)
{
    return static_cast<int>(g);
}

// Material tables of BS 5950-1:2000, indexed by grade or bolt grade.
extern const std::array<const char*, 2> StlGradeStr;  // "S275", "S355"
extern const std::array<const char*, 2> BoltGradeStr; // "8.8", "10.9"
extern const std::array<const char*, 6> SectClassStr; // by TSectClass
extern const std::array<float, 2> GradeFyNominal;     // 275, 355 N/mm2
extern const std::array<int, 2> GradePbs;             // bearing strength pbs, Table 32: 460, 550 N/mm2
extern const std::array<float, 2> GradeKe;            // effective net area coefficient Ke (3.4.3): 1.2, 1.1
extern const std::array<int, 2> GradeUs;              // minimum tensile strength Us (Table 9): 410, 470 N/mm2
extern const std::array<int, 2> BoltPs;               // bolt shear strength ps (Table 30): 375, 400 N/mm2
extern const std::array<int, 2> BoltPt;               // bolt tension strength pt (Table 34): 560, 700 N/mm2

inline const char* StlGradeText(TStlGrade g)
{
    return StlGradeStr[static_cast<std::size_t>(g)];
}

// The family letters found in the steel data file, in order of first appearance (at most 19).
QString& SecCodes();

// Whether the Advance designations (UKB, UKC, UKPFC) are used in names; follows the setting
// cfgAdvanceNames, which the configuration stores here when it is read or changed.
bool SteelAdvanceNames();
void SetSteelAdvanceNames(bool on);

// Every "x" replaced by " x ", then every double blank by one blank.
QString SpacedSizeText(const QString& text);
// Every " x " replaced by "x".
QString CompactSizeText(const QString& text);
// S355 when the text is exactly "S355", otherwise S275.
TStlGrade TextToStlGrade(const QString& text);
TStlGrade StrToStlGrade(const QString& text);

// Unchanged when a multiple of 25; from 230 up the next multiple of 50 above, below that the
// next multiple of 25 above (mm).
int RoundUpTo25(int mm);
// The first of 5, 6, 8, 10, 15, 20, 25, 30, 40, 50 mm that is not smaller; above 50 rounded up
// to a whole mm.
int RoundUpPlateThickness(float mm);
// The first of 4, 5, 6, 8, 10 mm that is not smaller; above 10 rounded up to a whole mm.
int RoundUpWeldSize(float mm);

// Tensile stress area At of a bolt (mm2) and washer outside diameter (mm), bolt diameters 8 to 30.
// Another diameter shows "Unknown bolt size" and gives the placeholders 0.1 and 1.
float BoltTensileArea(int diameterMm);
std::uint8_t WasherDiameter(int diameterMm);
// True for a diameter of the bolt table (8, 10, 12, 16, 20, 22, 24, 27 or 30 mm); the table's
// diameters as a text, "8, 10, 12, 16, 20, 22, 24, 27 or 30".
bool IsBoltDiameter(int diameterMm);
QString BoltDiametersText();
// The diameters of the bolt table, smallest first (the sizes a bolt list offers).
std::span<const int> BoltDiameters();
// Hole diameter: d + 1 up to 13, d + 2 from 14 to 24, d + 3 from 25 (BS 5950-1 Table 33).
int BoltHoleDiameter(int diameterMm);

// Short code of a family letter ("UB", or "UKB" with Advance names); "?" + letter for others.
QString SectionTypeCode(QChar letter);
// Long name of a family letter; the short code for other letters.
QString SectionTypeName(QChar letter);
// Family letter of a code text; QChar(0) when not recognised. "UKPFC" is matched on the whole
// text before the text is cut to three characters.
QChar SectionTypeLetter(const QString& code);
// Removes every F, G, Y and Z.
void StripSecCodesFGYZ(QString& codes);
// Keeps only A, B, C, D, E, H and J (the I-section families).
void KeepSecCodesABCDEHJ(QString& codes);

// Design strength py of BS 5950-1 Table 9 by grade and thickness t (mm); each value applies
// up to and including its bound: 16, 40, 63, 80, 100 mm and above.
int SteelFy(TStlGrade grade, float thicknessMm);

// BS 5950-1 Annex C.2: compressive strength pc (N/mm2) for slenderness lambda (values not above
// 0 taken as 1), design strength py and Robertson constant a; E = 205000 N/mm2.
float PerryStrutStrength(float lambda, float py, float a);
// Robertson constant of a strut curve letter a..d of Table 23 (2.0, 3.5, 5.5, 8.0).
float RobertsonConstant(char curve);

// Number texts of the steel reports, written as every sheet writes its figures (FloatToStrDP: the
// value rounded to 15 significant digits, then half-way digits away from zero), so that one value
// prints alike on the beam's, the column's and the connection's sheets.
// Fixed decimals (0 to 18) with the locale's decimal separator.
QString SteelFixedStr(double value, int decimals);
// Fixed decimals (0 to 18) with the locale's decimal and thousands separators (ffNumber).
QString SteelNumberStr(double value, int decimals);
// The magnitude format: "0.00" for zero, else ffNumber with 3 decimals below 1, 2 below 10,
// 1 below 100, none from 100.
QString SteelMagnitudeStr(double value);
// A section property (Ix, Sx, Zx, A, r ...) as the section data hold it, or a strength that a
// capacity is the product of: five significant figures, the trailing zeros of the decimals dropped,
// with the locale's separators (1199.5 -> "1,199.5", 257.73 -> "257.73", 1471 -> "1,471"). The
// line that states the value and every formula that uses it print it this one way, so that the
// figures of a formula give its result.
QString SteelPropStr(double value);
// An effective modulus (Sx,eff, Zx,eff, cm3) as a beam's classification line prints it: no
// decimals, or where its moment capacity's working prints it in the magnitude format with more,
// those (one figure of it); no thousands separators.
QString EffectiveModulusStr(double value);
// The size format: fixed, 3 decimals when |v| < 0.5, 2 below 25, 1 below 100, none from 100.
QString SteelSizeStr(double value);
// One decimal, then trailing zeros and a trailing separator removed; separator ".".
QString SteelTrimStr(double value);

} // namespace vt
