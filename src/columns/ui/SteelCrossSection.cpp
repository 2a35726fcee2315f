#include "columns/ui/SteelCrossSection.h"

#include "core/Canvas.h"

#include <QPainter>
#include <QPalette>

namespace vt
{

TOVSteelCrossSection::TOVSteelCrossSection(QWidget* parent) : QWidget(parent)
{
    resize(65, 65);
    const QColor face = palette().color(QPalette::Button);
    background_ = RGBColour(face.red(), face.green(), face.blue());
}

void TOVSteelCrossSection::SetShape(TSteelCrossSectionType value)
{
    if (value == shape_)
        return;
    shape_ = value;
    update();
}

void TOVSteelCrossSection::SetBackground(Colour value)
{
    if (value == background_)
        return;
    background_ = value;
    update();
}

void TOVSteelCrossSection::SetSectionColor(Colour value)
{
    if (value == sectionColor_)
        return;
    sectionColor_ = value;
    update();
}

void TOVSteelCrossSection::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Canvas c(p);
    DrawSteelCrossSection(c, shape_, width(), height(), background_, sectionColor_);
}

} // namespace vt
