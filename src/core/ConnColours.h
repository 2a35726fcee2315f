#pragma once

// The fourteen fill colours of the connection and splice drawings (colour settings 4055..4068,
// drawing colour n is setting 4054 + n), their defaults and grey set, and the limit on the text
// and dimension font of those drawings (setting 4084).
//
// A default is either a colour of its own or the current colour of a base drawing colour darkened
// or lightened by tenths (DarkenColor, LightenColor): edges a shade darker than their section,
// faces lighter. Derived defaults are taken from the base's colour at the moment the default is
// taken, so filling 1..14 in order derives from fresh base colours.

#include "core/Colours.h"

#include <QString>

#include <array>

namespace vt
{

inline constexpr int kConnColourCount = 14;
// The largest text and dimension font of the drawings, in points.
inline constexpr int kMaxConnDwgFontPoints = 14;

// The drawing colours 1..14 held by number: colours[n - 1] is drawing colour n.
using ConnColourSet = std::array<Colour, kConnColourCount>;

// Drawing colour n (1..14) is the setting DrawingColourId(n) (core/SettingIds.h). The functions
// taking n throw std::out_of_range outside 1..14.

// The caption of drawing colour n in the colour dialog ("Support beam section", ...).
QString ConnColourLabel(int n);
// The grey of drawing colour n in the mono set.
Colour ConnMonoColour(int n);

// The default of drawing colour n taken from the current colours: its own colour, or its base
// colour (as it stands in `current`) darkened or lightened.
Colour ConnColourDefault(int n, const ConnColourSet& current);
// Every drawing colour takes its default, n = 1..14 in order.
void SetConnColourDefaults(ConnColourSet& colours);
ConnColourSet ConnColourDefaults();
ConnColourSet ConnMonoColours();

// The drawing colours as the settings hold them, and back.
ConnColourSet ConnColoursFromSettings();
void StoreConnColours(const ConnColourSet& colours);

// When the drawing font (4084) is larger than 14 points it is set to 14 points and stored back;
// face, styles and colour stay. True when the font was changed.
bool ClampConnDwgFont();

} // namespace vt
