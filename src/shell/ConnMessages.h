#pragma once

// The main window's connection messages: a connection's data, the list of earlier steel beams
// for the connection editor, the supported beam and the supporting member of the active
// connection's window, its drawing ("Draw", not built yet: a flash message says so), and the
// drawing unit's notification. Item n is the item whose number is wParam; a missing item or one
// that is not a connection gives 0.

#include "core/MainLink.h"

namespace vt
{

struct DataContext;

void RegisterConnMessages(MainLink& link, DataContext& ctx);

} // namespace vt
