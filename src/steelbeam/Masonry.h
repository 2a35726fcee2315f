#pragma once

// Masonry under a bearing to BS 5628-1:2005: the characteristic compressive strength fk of
// Table 2, the local design strength under a concentrated load (fk x the bearing enhancement of
// 6.1.4 / gamma_m of Table 4) and the two report lines that describe the masonry and show the
// strength. Pure functions over a masonry code and the fixed tables; single precision, N/mm2.
//
// A masonry code is 14 characters read by position (1 = first):
//   1     mortar designation "0" (i) M12, "1" (ii) M6, "2" (iii) M4, "3" (iv) M2
//   2     unit type "0" standard format bricks, "1" hollow blocks, "2" solid blocks
//   3     bearing enhancement "0" none, "1" Class 1 (x 1.25), "2" Class 2 (x 1.5)
//   4     construction control "0" normal, "1" special
//   5     unit manufacturing control "0" normal, "1" special
//   6     "_"
//   7-10  unit compressive strength, N/mm2, right-aligned ("7.00", "10.4", " 150"); written with
//         ".", read with "." or ","
//   11    "_"
//   12-14 thickness (least horizontal dimension), three digits of mm ("000" when not given)
// An empty code means "no code" (the strength is typed). Any other code is read whole (a blank
// before or after it makes it another length) and part by part, each in its own domain
// (ReadMasonryCode): 14 characters; each designation one of its table's digits; the separators
// "_"; the unit strength a number with no sign, written as a code writes it (MasonryStrengthText:
// " 2.9" or "+2.9" is not), within the unit strengths BS 5628-1 Table 2 gives for the unit type;
// the thickness three digits of whole millimetres, "000" when not given (a block then takes Table
// 2b/c), else at least 54 mm: a block's height ratio 215 / t no more than the 4.0 that Tables 2d
// to 2f cover (a brick's thickness is not used, and is held to the same domain). A code any part of which is
// outside its domain is not valid: strength 0 and no lines, and the reason says which part and why. Every
// path that takes a code (the calculator, the bearings page, the project-file reader and the bearing
// calculation) asks ReadMasonryCode; none keeps a rule of its own.

#include <QString>

namespace vt
{

// The least thickness a code holds other than "000" (mm): a 215 mm high block of ratio 215 / t at
// most 4.0, the greatest BS 5628-1 Table 2d to 2f cover.
inline constexpr int kLeastMasonryThickness_mm = 54;

// The default masonry: mortar (iii), standard format bricks of 7 N/mm2, no enhancement, normal
// controls.
inline constexpr const char* kDefaultMasonryCode = "20000_7.00_000";

// BS 5628-1 Table 2 look-ups: fk for a mortar index 0..3 ((i)..(iv)) and a unit strength s.
// Linear between the columns; s at or above the last column (or NaN) gives the last value; s below
// the first column or a mortar index outside 0..3 gives 0.000001.
float Table2aStrength(int mortar, float unitStrength);  // standard format bricks
float Table2bcStrength(int mortar, float unitStrength); // blocks, height/least dimension 0.6
float Table2deStrength(int mortar, float unitStrength); // solid blocks, ratio 2.0 to 4.0
float Table2fStrength(int mortar, float unitStrength);  // hollow blocks, ratio 2.0 to 4.0

// Partial safety factor gamma_m for compressive failure (BS 5628-1 Table 4) by the category of
// construction control and of manufacturing control (0 normal, 1 special; anything else counts as
// normal): 3.5, 3.1 (special manufacture), 2.8 (special construction), 2.5 (both special).
float MasonryGammaM(int construction, int manufacture);

// A masonry code read part by part. `problem` is empty when every part lies in its domain;
// otherwise it names the first part that does not and why ("its unit strength \"00.0\" is outside
// 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives for solid blocks"), and the parts
// are not to be used. An empty code is no code: `problem` empty and `isCode` false.
struct MasonryCodeParts {
    bool isCode = false;    // a non-empty code
    QString problem;        // why the code cannot be used; empty when it can (or when empty)
    int mortar = -1;        // 0..3: (i)..(iv)
    int unitType = -1;      // 0 standard format bricks, 1 hollow blocks, 2 solid blocks
    int enhancement = -1;   // 0 none, 1 Class 1, 2 Class 2
    int construction = -1;  // 0 normal, 1 special
    int manufacture = -1;   // 0 normal, 1 special
    float unitStrength = 0; // N/mm2
    float thickness = 0;    // mm, blocks only; 0 for bricks or a block's "000"
    bool usable() const { return isCode && problem.isEmpty(); }
};
MasonryCodeParts ReadMasonryCode(const QString& code);

// The unit strengths BS 5628-1 Table 2 gives for a unit type (its first and last columns, N/mm2):
// 5 to 150 for standard format bricks (Table 2a), 2.9 to 40 for blocks (Tables 2b to 2f).
struct MasonryStrengthRange {
    float lo;
    float hi;
};
MasonryStrengthRange MasonryUnitStrengthRange(int unitType);
// "standard format bricks", "hollow blocks", "solid blocks".
QString MasonryUnitTypeName(int unitType);
// Why a unit strength is outside the Table 2 range of its unit type; empty when within it.
QString MasonryUnitStrengthProblem(int unitType, double unitStrength);

// True when the code is a code whose every part lies in its domain (ReadMasonryCode).
bool MasonryCodeValid(const QString& code);
// Why a non-empty code cannot be used (ReadMasonryCode's problem); empty for a valid code or none.
QString MasonryCodeProblem(const QString& code);

// fk of the code (N/mm2). Bricks: Table 2a. Blocks: with r = 215 / thickness (0.6 when no
// thickness), Table 2b/c up to r = 0.6, Table 2d/e (solid) or 2f (hollow) from r = 2.0, linear in
// r between them. 0 for no code or a code that is not valid.
float MasonryStrength(const QString& code);
// Local design strength (factored): fk x enhancement / gamma_m, N/mm2.
float LocalDesignStrength(const QString& code);
// "140mm 10.4N/mm<2> solid block (SF=1.54), class (ii) mortar, normal const/special mfr, Class 1
// bearing"; empty for no code or a code that is not valid.
QString MasonryDescription(const QString& code);
// "Local design strength (factored) = 2.86/3.5 = 0.82N/mm<2> <r>(BS5628-1:2005 Table 2a)"; empty
// for no code or a code that is not valid. fk with three decimals, trimmed; the strength with two.
QString LocalStrengthLine(const QString& code);

// The unit strength as a code writes it: with "." and the decimals of its size (3 below 1, 2
// below 10, 1 below 100, none from 100), right-aligned in four characters ("2.90", "10.4", " 150").
QString MasonryStrengthText(float unitStrength);

// Writes a code from its parts: mortar 0..3, unit type 0..2, enhancement 0..2, the two control
// categories 0..1 (each written as its digit), the unit strength in the report number format with
// "." and padded to four characters, and the thickness text as given ("100").
QString MakeMasonryCode(int mortar, int unitType, int enhancement, int construction, int manufacture,
                        float unitStrength, const QString& thickness);

// The unit strength (positions 7-10) and thickness (positions 12-14) of a valid code; 0 for any
// other.
float MasonryUnitStrength(const QString& code);
float MasonryUnitThickness(const QString& code);

} // namespace vt
