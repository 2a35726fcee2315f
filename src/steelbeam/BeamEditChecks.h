#pragma once

// What Apply refuses on the steel, bearings, openings and splices pages of the beam editor: the
// first field whose text cannot be read, that is empty where a value is needed, or whose value is
// outside its physical range. A refused page writes nothing; the editor names the field and the
// reason, puts the focus on it and keeps the typed text.
//
// Physical ranges (a value beyond them is a slip of the keyboard or a damaged value, never a
// member anybody builds):
//   section widths, opening sizes and level, splice plate and bolt dimensions   0 .. 10,000 mm
//   bearing widths and lengths 0 .. 5,000 mm, padstone height 0 .. 500 mm (as the project-file
//   reader has them), bearing plate thickness 0 .. 50 mm (the page's own range)
//   masonry design strength                     0 .. 19.999 N/mm2
//   flag percentage                             0 .. 100 %
//   restraint positions, opening and splice positions: on the span, 0 .. L m
//   effective lengths and deflection limits      a number more than 0 (an effective length may be
//                                               0 on a cantilever: full restraint)
//   bearing additional loads (kN)               at most 1,000,000 kN in size, as any load
//   bolt pairs                                  0 .. 100 (bolt diameters are chosen from a list)

#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/OpeningsEditPage.h"
#include "steelbeam/SpliceEditPage.h"
#include "steelbeam/SteelEditPage.h"

#include <QString>

#include <vector>

namespace vt
{

inline constexpr int kMaxDimension_mm = 10000;
inline constexpr int kMaxBoltPairs = 100;

struct PageFieldProblem {
    QString key;    // the field's name in the page (e.g. "MinW", "R2.AddDead", "EPPlateThk")
    QString field;  // the field as the engineer reads it ("Minimum section width")
    QString text;   // the text refused
    QString reason; // why
    bool Refused() const { return !key.isEmpty(); }
    // "Minimum section width "12000": more than 10000 mm"
    QString Message() const;
};

// Why an expression text cannot be read (empty when the evaluator takes it): a text with no
// digit is "not a number" (the evaluator would drop its letters as units and read 0), otherwise
// the evaluator's own message. Never opens a correction dialog.
QString ExprTextProblem(const QString& text);
// The value of a text the evaluator takes; NaN when ExprTextProblem refuses it.
double ExprTextValue(const QString& text);

// spanM: the beam's span (m), 0 or less when not known (positions are then not checked against it).
PageFieldProblem FirstSteelFieldProblem(const SteelPageFields& f, double spanM);
// Every expression field of the steel page that the calculation evaluates (cantilever effective
// lengths, the restraint positions of srcSome, the user's effective length of srcUser, the three
// deflection limits) that cannot be read or is out of its range, in the page's order; the same
// checks FirstSteelFieldProblem makes.
std::vector<PageFieldProblem> SteelExprFieldProblems(const SteelPageFields& f, double spanM);
// The same of a beam's steel data as stored (a project file read, or the editor's last Apply).
std::vector<PageFieldProblem> SteelDataExprProblems(const TBeamSteelData& d, double spanM);
// ownerId: the beam's item number (a reaction may be brought forward from an earlier item only).
PageFieldProblem FirstBearingFieldProblem(const BearingPageFields& f, int ownerId);
PageFieldProblem FirstOpeningFieldProblem(const OpeningPageFields& f, double spanM);
PageFieldProblem FirstSpliceFieldProblem(const SplicePageFields& f, double spanM);

// The whole-number fields of the splices page, by splice type: key, name, the field, and its
// upper bound (0 for a bolt diameter, chosen from kSpliceBoltDiams and not range-checked). The positions are
// "Pos1", "Pos2".
struct SpliceFieldDef {
    int type;
    const char* key;
    const char* name;
    int SplicePageFields::*member;
    int max;
};
const std::vector<SpliceFieldDef>& SpliceFieldDefs();

} // namespace vt
