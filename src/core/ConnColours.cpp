#include "core/ConnColours.h"

#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QFont>

#include <stdexcept>
#include <string>

namespace vt
{
namespace
{

enum class Shade { Own, Darker, Lighter };

struct ConnColourRow {
    const char* label;
    Shade shade;
    Colour own; // the colour of its own (Shade::Own)
    int base;   // the drawing colour it is derived from (Darker, Lighter)
    int tenths;
    Colour mono;
};

// Sections carry their own colours; edges are a tenth darker and faces half-way to white.
constexpr ConnColourRow kRows[kConnColourCount] = {
    {"Support beam section", Shade::Own, 0xC09070, 0, 0, 0x606060},
    {"Support beam/column edge", Shade::Darker, 0, 1, 1, 0x707070},
    {"Support beam/column face", Shade::Lighter, 0, 1, 5, 0xE0E0E0},
    {"Beam section", Shade::Own, 0xC08090, 0, 0, 0x909090},
    {"Beam flange edge", Shade::Darker, 0, 4, 1, 0xA0A0A0},
    {"Beam face", Shade::Lighter, 0, 4, 5, 0xD0D0D0},
    {"Connector edge", Shade::Own, 0x32C8FA, 0, 0, 0xC0C0C0},
    {"Connector face", Shade::Lighter, 0, 7, 3, 0xB4B4B4},
    {"Weld", Shade::Own, 0xD870D8, 0, 0, 0xD8D8D8},
    {"Bolt section", Shade::Own, 0x303080, 0, 0, 0xA8A8A8},
    {"Bolt end", Shade::Darker, 0, 10, 3, 0xA8A8A8},
    {"Nut face", Shade::Lighter, 0, 10, 3, 0x606060},
    {"Nut facet 1", Shade::Lighter, 0, 10, 5, 0x909090},
    {"Nut facet 2", Shade::Lighter, 0, 10, 4, 0xA0A0A0},
};

const ConnColourRow& row(int n)
{
    if (n < 1 || n > kConnColourCount)
        throw std::out_of_range("Drawing colour " + std::to_string(n) + " out of range 1..14");
    return kRows[n - 1];
}

} // namespace

QString ConnColourLabel(int n)
{
    return QString::fromLatin1(row(n).label);
}

Colour ConnMonoColour(int n)
{
    return row(n).mono;
}

Colour ConnColourDefault(int n, const ConnColourSet& current)
{
    const ConnColourRow& r = row(n);
    switch (r.shade) {
    case Shade::Darker:
        return DarkenColor(current[static_cast<size_t>(r.base - 1)], r.tenths);
    case Shade::Lighter:
        return LightenColor(current[static_cast<size_t>(r.base - 1)], r.tenths);
    case Shade::Own:
        break;
    }
    return r.own;
}

void SetConnColourDefaults(ConnColourSet& colours)
{
    for (int n = 1; n <= kConnColourCount; ++n)
        colours[static_cast<size_t>(n - 1)] = ConnColourDefault(n, colours);
}

ConnColourSet ConnColourDefaults()
{
    ConnColourSet colours{};
    SetConnColourDefaults(colours);
    return colours;
}

ConnColourSet ConnMonoColours()
{
    ConnColourSet colours{};
    for (int n = 1; n <= kConnColourCount; ++n)
        colours[static_cast<size_t>(n - 1)] = ConnMonoColour(n);
    return colours;
}

ConnColourSet ConnColoursFromSettings()
{
    ConnColourSet colours{};
    for (int n = 1; n <= kConnColourCount; ++n)
        colours[static_cast<size_t>(n - 1)] = SettingColor(DrawingColourId(n));
    return colours;
}

void StoreConnColours(const ConnColourSet& colours)
{
    for (int n = 1; n <= kConnColourCount; ++n)
        SetSettingColor(DrawingColourId(n), colours[static_cast<size_t>(n - 1)]);
}

bool ClampConnDwgFont()
{
    const QString description = GetSettingFontStr(cfgConnDwgFont);
    if (description.isEmpty())
        return false;
    StyledFont f;
    StrToFont(f, description);
    if (f.font.pointSize() <= kMaxConnDwgFontPoints)
        return false;
    f.font.setPointSize(kMaxConnDwgFontPoints);
    SetSettingFont(cfgConnDwgFont, f.font, f.colour);
    return true;
}

} // namespace vt
