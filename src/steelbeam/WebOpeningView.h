#pragma once

// The openings report window of a steel beam (window number of the beam + 5), shown through the
// steel beam's window port: its menu, caption, hint and lines.

#include "steelbeam/SteelViewPort.h"

namespace vt
{

class TBaseHoleList;

// What the openings window shows for the list (the report recalculates the openings).
SteelViewContent OpeningsViewContent(TBaseHoleList& list);
// Shows the openings window (found by the list's window number, or made) and brings it to the
// front; closes an open one when the list is empty.
void DispOpenings(TBaseHoleList& list);
// Recalculates the openings and, when the window is open, refills it.
void RefreshOpeningsView(TBaseHoleList& list);

} // namespace vt
