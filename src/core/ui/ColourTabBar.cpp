#include "core/ui/ColourTabBar.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/Fonts.h"

namespace vt
{

ColourTabBar::ColourTabBar(QWidget* parent) : QTabBar(parent) {}

void ColourTabBar::setOwnerDraw(bool on)
{
    ownerDraw_ = on;
    update();
}

void ColourTabBar::setTabColourSource(TabColourSource source)
{
    source_ = std::move(source);
    update();
}

void ColourTabBar::setInterfaceFont(const QFont& font)
{
    interfaceFont_ = font;
    update();
}

Colour ColourTabBar::tabColour(int index) const
{
    if (source_ && index >= 0 && index < kColourTabCount)
        return source_(index);
    return ResolveColor(clBtnFace);
}

void ColourTabBar::paintEvent(QPaintEvent* event)
{
    if (!ownerDraw_) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QFont font = interfaceFont_ ? *interfaceFont_ : InterfaceFont();
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        if (!r.isValid() || !event->rect().intersects(r))
            continue;
        DrawColourTab(painter, i, r, i == currentIndex(), tabText(i), tabColour(i), font);
    }
}

void ResetTabOwnerDraw(ColourTabBar* bar)
{
    if (!bar)
        return;
    bar->setTabColourSource(nullptr);
    bar->setOwnerDraw(false);
}

} // namespace vt
