#pragma once

// The text colours of the six report fonts (Normal 4088, Notes 4089, Emphasis 4087, Section 4092,
// Subhead 4093, Code reference 4091) brought to a light set for a dark window style or a dark set
// for a light one.
//
// A font takes the set's colour (and is stored back) only when the perceived brightness
// (ColorBrightness) of its colour and the set's colour differ by more than 30, so a colour the
// engineer chose that already reads well on the new background is kept. Face, size and styles
// are never changed; a font whose colour is kept is not rewritten, nor is a font setting that holds
// no description.

#include "core/Colours.h"
#include "core/SettingIds.h"

namespace vt
{

// Brightness difference up to which a report font keeps its own colour.
inline constexpr int kFontColourBrightnessTolerance = 30;

struct ReportFontColour {
    int settingId;
    Colour light; // for a dark window style
    Colour dark;  // for a light window style
};

inline constexpr ReportFontColour kReportFontColours[6] = {
    {cfgNormalFont, 0xFFD8D8, 0x501010},   {cfgNoteFont, 0xFFC0C0, 0x501010},
    {cfgEmphasisFont, 0xFFD8C0, 0x501010}, {cfgSectionFont, 0xFFD8B4, 0x501030},
    {cfgSubheadFont, 0xFFC0D8, 0x501020},  {cfgECRefFont, 0xFFC0C0, 0x501010},
};

// The colour a report font ends with: `wanted` when the brightnesses differ by more than 30,
// else `current`.
Colour AdjustedFontColour(Colour current, Colour wanted);

// Light report font colours, for a dark window style.
void SetLightFontColours();
// Dark report font colours, for a light window style.
void SetDarkFontColours();

} // namespace vt
