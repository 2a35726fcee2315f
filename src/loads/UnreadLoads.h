#pragma once

// Whether a beam's loads can be analysed: no reaction, moment, shear, deflection or diagram is
// computed from the loads that could be read while one of them, or the span, could not.

namespace vt
{

class TBeamLoadList;

// True when a load of `loads` is left invalid (an expression or position that does not evaluate,
// a value marked "?", a reaction brought forward from an item that is gone or fails) or the span
// could not be read: what NoteInvalidLoads notes on the item.
bool HasUnreadLoads(TBeamLoadList& loads);

} // namespace vt
