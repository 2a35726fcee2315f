#include "core/ui/PickerStyleMenu.h"

#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"

#include <QActionGroup>
#include <QMenu>

namespace vt::ui
{

PickerStyleMenu::PickerStyleMenu(QWidget* owner, std::function<std::vector<ColourSelector*>()> selectors)
    : QObject(owner), menu_(new QMenu(owner)), selectors_(std::move(selectors))
{
    auto* group = new QActionGroup(menu_);
    const char* captions[] = {"Palette", "Hex Picker", "Spectrum"};
    for (int style = 0; style < 3; ++style) {
        QAction* a = menu_->addAction(QString::fromLatin1(captions[style]));
        a->setCheckable(true);
        a->setData(style);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, style] { choose(style); });
        actions_[static_cast<size_t>(style)] = a;
    }
}

QAction* PickerStyleMenu::action(int style) const
{
    if (style < 0 || style > 2)
        return nullptr;
    return actions_[static_cast<size_t>(style)];
}

void PickerStyleMenu::show(int style)
{
    style_ = (style < 0 || style > 2) ? 0 : style;
    actions_[static_cast<size_t>(style_)]->setChecked(true);
    for (ColourSelector* s : selectors_())
        s->setPickerStyle(style_);
}

void PickerStyleMenu::choose(int style)
{
    show(style);
    SetSettingInt(cfgColourPicker, style_);
}

void PickerStyleMenu::popup(const QPoint& globalPos)
{
    for (ColourSelector* s : selectors_())
        if (s->dropDown()->isVisible())
            s->dropDown()->hide();
    menu_->popup(globalPos);
}

} // namespace vt::ui
