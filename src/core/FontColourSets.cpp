#include "core/FontColourSets.h"

#include "core/Fonts.h"
#include "core/Settings.h"

#include <cstdlib>

namespace vt
{

namespace
{

void applyFontColours(bool light)
{
    for (const ReportFontColour& r : kReportFontColours) {
        const QString description = GetSettingFontStr(r.settingId);
        if (description.isEmpty())
            continue;
        StyledFont f;
        StrToFont(f, description);
        const Colour wanted = light ? r.light : r.dark;
        if (AdjustedFontColour(f.colour, wanted) == f.colour)
            continue;
        SetSettingFont(r.settingId, f.font, wanted);
    }
}

} // namespace

Colour AdjustedFontColour(Colour current, Colour wanted)
{
    const int difference = std::abs(ColorBrightness(current) - ColorBrightness(wanted));
    return difference > kFontColourBrightnessTolerance ? wanted : current;
}

void SetLightFontColours()
{
    applyFontColours(true);
}

void SetDarkFontColours()
{
    applyFontColours(false);
}

} // namespace vt
