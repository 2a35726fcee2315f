#include "core/ColourTabs.h"

#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>

namespace vt
{

namespace
{
std::array<bool, kColourTabCount>& enabledFlags()
{
    static std::array<bool, kColourTabCount> flags{true, true, true, true, true, true, true, true};
    return flags;
}

bool validIndex(int index)
{
    return index >= 0 && index < kColourTabCount;
}
} // namespace

bool TabEnabledFlag(int index)
{
    return validIndex(index) ? enabledFlags()[static_cast<std::size_t>(index)] : true;
}

void SetTabEnabledFlag(int index, bool enabled)
{
    if (validIndex(index))
        enabledFlags()[static_cast<std::size_t>(index)] = enabled;
}

void ResetTabEnabledFlags()
{
    enabledFlags().fill(true);
}

ColourTabLook ColourTabLookFor(Colour tabColour, bool enabled, bool active, const QFont& interfaceFont)
{
    Colour colour = ResolveColor(tabColour);
    if (!enabled)
        colour = GreyColor(colour, 8);
    ColourTabLook look;
    look.font = interfaceFont;
    if (active) {
        look.framed = true;
        look.frameColour = LightenColor(colour, 5);
        look.groundColour = colour;
        look.font.setBold(true);
        if (interfaceFont.pointSize() > 1)
            look.font.setPointSize(interfaceFont.pointSize() - 1);
    } else {
        colour = BlendColors(colour, GreyColor(colour, 7), 80);
        look.frameColour = colour;
        look.groundColour = colour;
        look.font.setBold(false);
        look.font.setItalic(false);
        look.font.setUnderline(false);
    }
    look.textColour = IsLightColor(look.groundColour) ? clBlack : clWhite;
    return look;
}

QPoint ColourTabCaptionPos(const QRect& rect, int textWidth, int textHeight)
{
    const int left = rect.x();
    const int right = rect.x() + rect.width();
    return {(left + right - textWidth) / 2, rect.y() + (rect.height() - textHeight) / 2};
}

void DrawColourTab(QPainter& painter, int index, const QRect& rect, bool active, const QString& caption,
                   Colour tabColour, const QFont& interfaceFont)
{
    const ColourTabLook look = ColourTabLookFor(tabColour, TabEnabledFlag(index), active, interfaceFont);
    painter.save();
    if (look.framed) {
        painter.fillRect(rect, ToQColor(look.frameColour));
        painter.fillRect(rect.adjusted(4, 4, -4, -4), ToQColor(look.groundColour));
    } else {
        painter.fillRect(rect, ToQColor(look.groundColour));
    }
    painter.setFont(look.font);
    painter.setPen(ToQColor(look.textColour));
    const QFontMetrics fm(painter.font(), painter.device());
    const QPoint topLeft = ColourTabCaptionPos(rect, fm.horizontalAdvance(caption), fm.height());
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + fm.ascent()), caption);
    painter.restore();
}

Colour TabColour(int index)
{
    if (!validIndex(index))
        return ResolveColor(clBtnFace);
    return SettingColor(cfgTabColourBase + index);
}

void DrawColourTab(QPainter& painter, int index, const QRect& rect, bool active, const QString& caption)
{
    DrawColourTab(painter, index, rect, active, caption, TabColour(index), InterfaceFont());
}

} // namespace vt
