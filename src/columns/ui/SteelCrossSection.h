#pragma once

// The cross-section picture of the column editor: a small control (65 x 65 by default) showing
// the schematic shape of the column's section in a section colour on a background colour. A
// property repaints the control only when its value changes.

#include "columns/ColumnDrawing.h"

#include <QWidget>

namespace vt
{

class TOVSteelCrossSection : public QWidget
{
    Q_OBJECT
public:
    // 65 x 65, the section black on the style's button-face colour.
    explicit TOVSteelCrossSection(QWidget* parent = nullptr);

    TSteelCrossSectionType Shape() const { return shape_; }
    void SetShape(TSteelCrossSectionType value);
    Colour Background() const { return background_; }
    void SetBackground(Colour value);
    Colour SectionColor() const { return sectionColor_; }
    void SetSectionColor(Colour value);
    // Repaints the control (the style's colours or widths changed).
    void StyleChanged() { update(); }

    QSize sizeHint() const override { return {65, 65}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSteelCrossSectionType shape_ = TSteelCrossSectionType::xsIBeam;
    Colour background_ = 0;
    Colour sectionColor_ = clBlack;
};

} // namespace vt
