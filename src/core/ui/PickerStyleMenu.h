#pragma once

// The right-click menu of the colour dialogs: "Palette", "Hex Picker" or "Spectrum" for every
// colour selector of the dialog. A choice is stored at once (setting 4114), whatever button
// closes the dialog.

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace vt::ui
{

class ColourSelector;

class PickerStyleMenu : public QObject
{
    Q_OBJECT
public:
    // `selectors` answers the dialog's colour selectors each time the style changes.
    PickerStyleMenu(QWidget* owner, std::function<std::vector<ColourSelector*>()> selectors);

    QMenu* menu() const { return menu_; }
    // The action of style 0..2; null outside.
    QAction* action(int style) const;
    int style() const { return style_; }
    // Shows a style (outside 0..2: 0) on the menu and every selector, without storing it.
    void show(int style);
    // Shows the style and stores it in setting 4114.
    void choose(int style);
    // Closes any open selector drop-down and pops the menu up at a global position.
    void popup(const QPoint& globalPos);

private:
    QMenu* menu_ = nullptr;
    std::array<QAction*, 3> actions_{};
    std::function<std::vector<ColourSelector*>()> selectors_;
    int style_ = 0;
};

} // namespace vt::ui
