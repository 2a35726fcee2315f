#pragma once

// An editor's number box set to the declared domain of its field (FieldDomain): its least and
// greatest value, decimals and unit are the declaration's, so that the arrows and step keys reach
// every value the project file's reader and Apply take and none they refuse. Every item editor's
// number box asks this one place; none keeps a range of its own.

#include "core/ui/NumberBox.h"
#include "project/FieldDomain.h"

#include <limits>

namespace vt
{

// The decimals a box of the field shows: none for a whole number, the declaration's for a number.
int DomainDecimals(const FieldDomain& d);

// Sets the box's range, decimals and unit from the field's domain on the item at hand:
// `itemHi`, where finite, is the item's own greatest value: for a field declaring a bound of the
// item's (a position on the span) its bound, as ItemBounded takes it (to the three decimals the
// reason names); for another, the limit the editor's page asks of this item after the domain (an
// opening no wider than its section takes), kept within the declared range. Not finite: the
// declared range. The box remembers its field (BoxDomain).
void SetBoxDomain(NumberBox* box, const FieldDomain& d,
                  double itemHi = std::numeric_limits<double>::quiet_NaN());

// The range of a box already set to its field (SetBoxDomain) ended afresh at the item's greatest
// value (the span after it changed); the declared range where `itemHi` is not finite.
void SetBoxItemBound(NumberBox* box, double itemHi);

// The declared domain a box was set to; null for a box set to none.
const FieldDomain* BoxDomain(const NumberBox* box);

} // namespace vt
