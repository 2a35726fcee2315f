#pragma once

// A tab bar whose tabs are drawn in their own colours (DrawColourTab) while owner drawing is on.
// The ground colour of each tab index comes from a colour source, the tab colours of the settings
// unless another is set; tabs without a colour (no source, or an index outside 0..7) take the
// button-face colour. Captions use the interface font of the settings unless another is set.

#include "core/ColourTabs.h"

#include <QTabBar>

#include <functional>
#include <optional>

namespace vt
{

class ColourTabBar : public QTabBar
{
    Q_OBJECT
public:
    using TabColourSource = std::function<Colour(int index)>;

    explicit ColourTabBar(QWidget* parent = nullptr);

    bool ownerDraw() const { return ownerDraw_; }
    void setOwnerDraw(bool on);
    void setTabColourSource(TabColourSource source);
    bool hasTabColourSource() const { return static_cast<bool>(source_); }
    // The font the captions are drawn in instead of the interface font of the settings.
    void setInterfaceFont(const QFont& font);

    // The ground colour tab `index` is drawn on.
    Colour tabColour(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ownerDraw_ = true;
    TabColourSource source_ = TabColour;
    std::optional<QFont> interfaceFont_;
};

// Back to the style's normal drawing: owner drawing off and no tab colour source.
void ResetTabOwnerDraw(ColourTabBar* bar);

} // namespace vt
