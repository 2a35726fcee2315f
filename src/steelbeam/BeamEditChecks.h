#pragma once

// What Apply refuses on the steel, bearings, openings and splices pages of the beam editor: the
// first field whose text cannot be read, that is empty where a value is needed, or whose value is
// outside its physical range. A refused page writes nothing; the editor names the field and the
// reason, puts the focus on it and keeps the typed text.
//
// A number box's text as typed (SteelPageFields::Typed and the others) is read strictly: empty,
// letters and a whole-number field's decimals are refused as such, never read as 0 or rounded; the
// message gives the range allowed. An expression text the page defaults when empty ("2.5L",
// "L/360", "1.0L") takes the default only where it was read empty; cleared by the engineer it is
// refused. A text the project file keeps to a few characters is refused when longer.
//
// Ranges: the number fields declared in BeamFields.h (section widths, flag percentage, bearing
// sizes and masonry strength, openings' positions and sizes) are checked in their declared domain,
// refused in the words the project file's reader gives for the same value; what the beam at hand
// allows is asked after it. The others (a value beyond them is a slip of the keyboard or a damaged
// value, never a member anybody builds):
//   splice plate and bolt dimensions            their declared domains (SpliceFields.h)
//   opening width and height                    after their domain: the section's limits shown on
//                                               the page (2 D; the larger of min(d, 0.6 D) and
//                                               min(d - 50, 0.7 D))
//   bearing length: the calculation lays out one below the overall width of the beam's members
//   restraint positions, opening and splice positions: on the span, 0 .. L m, their domains bounded
//                                               by the beam's span (ItemBounded), named "the span"
//                                               on every path; restraint positions
//                                               typed: at least one, each between the supports
//                                               (more than 0 and less than L), none twice
//   section widths: the minimum not above the maximum; designed by weight or depth, a pair that
//                                               at least one section of the types ticked fits
//   effective lengths and deflection limits      a number more than 0 (an effective length may be
//                                               0 on a cantilever: full restraint)
//   bearing additional loads (kN)               at most 1,000,000 kN in size, as any load
//   splice bolt diameters                       chosen from a list
//   text lengths the project file keeps: restraint positions 6, cantilever effective lengths 14,
//   deflection limits 8 characters

#include "core/NumberForm.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/OpeningsEditPage.h"
#include "steelbeam/SpliceEditPage.h"
#include "steelbeam/SteelEditPage.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vt
{

inline constexpr int kMaxDimension_mm = 10000;
inline constexpr int kRestPosChars = kBeamRestraintPosition.length;
inline constexpr int kCantEffLChars = kBeamCantEffLength.length;
inline constexpr int kDeflLimitChars = kBeamDeflectionLimit.length;

struct PageFieldProblem {
    QString key;    // the field's name in the page (e.g. "MinW", "R2.AddDead", "EPPlateThk")
    QString field;  // the field as the engineer reads it ("Minimum section width")
    QString text;   // the text refused
    QString reason; // why
    bool Refused() const { return !key.isEmpty(); }
    // "Minimum section width "12000": more than 10000 mm"
    QString Message() const;
};

// Why an expression text cannot be read (empty when the evaluator takes it). With a form, the
// text is held to it (NumberFormProblem: an exponent, a decimal comma, a letter that is no unit
// or symbol of the field are refused); without, a text with no digit is "not a number" (the
// evaluator would drop its letters as units and read 0). Then the evaluator's refusal of `probe`
// (the text with its symbols put in; the text itself when empty), in words that never show that
// inner form. Never opens a correction dialog.
QString ExprTextProblem(const QString& text, const NumberForm* form = nullptr, const QString& probe = {});
// The value of a text the evaluator takes; NaN when ExprTextProblem refuses it.
double ExprTextValue(const QString& text, const NumberForm* form = nullptr, const QString& probe = {});

// The forms of the steel page's and bearings page's expression fields, as the project file and the
// page read them: cantilever effective lengths ("2.5L", m), restraint positions (m), the user's
// effective length ("0.9L+2D", m), deflection limits ("L/360", mm) and the bearings' additional
// loads (kN, or a reaction brought forward alone).
const NumberForm& CantEffLengthForm();
const NumberForm& RestraintPositionForm();
const NumberForm& UserEffLengthForm();
const NumberForm& DeflectionLimitForm();
const NumberForm& BearingAddLoadForm();
// The opening level (mm from the top of the beam), a number or formula in mm.
const NumberForm& OpeningLevelForm();
// Why a bearing's additional load that is not a reaction brought forward cannot be read: its
// form, the evaluator's refusal or a value over 1,000,000 kN; empty when it can. The project
// file's reading and the bearings page's Apply both ask this.
QString BearingAddLoadProblem(const QString& text);

// Why an expression field of the steel page holds no value (by the page's key: "CantEffL1",
// "UserEffL", "SpanMaxDef", "CantMaxDef2", ...): empty where a value is needed, or "N/A", which is
// no value of any field (the evaluator would read it as 0: full restraint, or no limit). With the
// value usual for the field ("a value is needed (L/360 is usual)"). The page's Apply and the
// project file's reader both give it.
QString SteelExprNeededReason(const QString& pageKey);

// spanM: the beam's span (m), 0 or less when not known (positions are then not checked against it).
PageFieldProblem FirstSteelFieldProblem(const SteelPageFields& f, double spanM);
// Every expression field of the steel page that the calculation evaluates (cantilever effective
// lengths, the restraint positions of srcSome, the user's effective length of srcUser, the three
// deflection limits) that cannot be read or is out of its range, in the page's order; the same
// checks FirstSteelFieldProblem makes.
std::vector<PageFieldProblem> SteelExprFieldProblems(const SteelPageFields& f, double spanM);
// The same of a beam's steel data as stored (a project file read, or the editor's last Apply).
std::vector<PageFieldProblem> SteelDataExprProblems(const TBeamSteelData& d, double spanM);
// SteelDataExprProblems of one beam, read again only when what it reads has changed: the texts of
// the expression fields, the restraint choice, the span and the locale's separators. A beam asks at
// every recalculation and selection; its texts change only when they are edited or read. The
// answer depends on nothing else, so beams with the same texts and span share one reading (the
// last few readings are kept).
class SteelExprProblemsMemo
{
public:
    const std::vector<PageFieldProblem>& Problems(const TBeamSteelData& d, double spanM);

private:
    struct Inputs {
        double spanM = 0.0;
        int restraint = 0;
        QChar decimalSeparator;
        QChar thousandSeparator;
        std::array<QString, 11> texts;
        bool operator==(const Inputs&) const = default;
    };
    static Inputs inputsOf(const TBeamSteelData& d, double spanM);
    std::optional<Inputs> fInputs;
    std::vector<PageFieldProblem> fProblems;
};
// ownerId: the beam's item number (a reaction may be brought forward from an earlier item only).
PageFieldProblem FirstBearingFieldProblem(const BearingPageFields& f, int ownerId);
PageFieldProblem FirstOpeningFieldProblem(const OpeningPageFields& f, double spanM);
// Why an opening's level (mm from the top of the beam to the top of the opening, or "=" for an
// opening centred) cannot be read, as the openings page refuses it; empty when it can.
QString OpeningLevelProblem(const QString& text);
PageFieldProblem FirstSpliceFieldProblem(const SplicePageFields& f, double spanM);

// The whole-number fields of the splices page, by splice type: key, name, the field, its upper
// bound and its declared domain (SpliceFields.h), which the page's Apply asks (0 and none for a
// bolt diameter, chosen from the bolt sizes and not range-checked). The positions are "Pos1",
// "Pos2".
struct SpliceFieldDef {
    int type;
    const char* key;
    const char* name;
    int SplicePageFields::*member;
    int max;
    const FieldDomain* domain;
};
const std::vector<SpliceFieldDef>& SpliceFieldDefs();

} // namespace vt
