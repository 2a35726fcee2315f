#pragma once

// The masonry strength calculator without widgets: the choices of the calculator as its controls
// hold them, read from a masonry code (steelbeam/Masonry.h) and written back into one, and the
// rule of changing the unit type. The calculator's window only binds these.

#include <QString>
#include <QStringList>

#include <optional>

namespace vt
{

struct BrickChoice {
    int Mortar = 2;                           // 0..3: (i)..(iv)
    int UnitType = 0;                         // 0 standard format bricks, 1 hollow blocks, 2 solid blocks
    int Enhancement = 0;                      // 0 none, 1 Class 1, 2 Class 2
    int Construction = 0;                     // 0 normal, 1 special
    int Manufacture = 0;                      // 0 normal, 1 special
    QString Strength = QStringLiteral("7.0"); // the unit-strength text, as typed (locale)
    int Thickness = 0;                        // index into BlockThicknesses()
};

// The unit strengths offered for bricks (unitType 0) or blocks, N/mm2.
const QStringList& BrickUnitStrengths(int unitType);
// The block thicknesses offered, mm ("100" to "300").
const QStringList& BlockThicknesses();

// The calculator's choices on opening with `code`. A code of 10 characters or fewer is replaced
// by `defaultCode` (the default masonry setting), and that by the default masonry when it too is
// short. A code that is not valid (mortar digit not 0-3, unit-type digit not 0-2) opens on the
// default masonry instead, and *warning names the code. A block thickness not offered opens as
// the first one.
BrickChoice ReadBrickCode(const QString& code, const QString& defaultCode, QString* warning = nullptr);

// True when the unit-strength text can be written into the four characters of a code: a number
// from 0 up to (not including) 1000.
bool BrickStrengthFits(const QString& strength);

// Why the choices give no masonry code: a unit strength that is not a number, that does not fit
// the code's four characters, or that lies outside the unit strengths BS 5628-1 Table 2 gives for
// the unit type (steelbeam/Masonry.h, the one rule for every masonry code). Empty when they give
// one.
QString BrickChoiceProblem(const BrickChoice& c);

// The masonry code of the choices: unit strength written with "." and no thousands separators
// whatever the locale, padded to four characters; the thickness text of the choice (blocks and
// bricks alike). No code (nullopt) when BrickChoiceProblem refuses the choices.
std::optional<QString> BrickCode(const BrickChoice& c);

// A change of unit type: the strength list of the new type; a strength below its first item (or
// not a number) becomes that first item; any other typed or chosen text stays.
void BrickUnitTypeChanged(BrickChoice& c, int unitType);

// The local design strength shown by the calculator, three decimals ("0.817"); "-" when the choices
// give no code (BrickChoiceProblem says why).
QString BrickResultText(const BrickChoice& c);

} // namespace vt
