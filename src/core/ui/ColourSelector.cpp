#include "core/ui/ColourSelector.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace vt::ui
{
namespace
{

constexpr int kCellGap = 2;

} // namespace

// ---- the grid ------------------------------------------------------------------------------

ColourGrid::ColourGrid(std::vector<Colour> colours, int columns, int cellSize, QWidget* parent)
    : QWidget(parent), colours_(std::move(colours)), columns_(std::max(1, columns)), cell_(cellSize)
{
    setObjectName(QStringLiteral("colourGrid"));
    setMouseTracking(true);
}

QRect ColourGrid::cellRect(int index) const
{
    const int step = cell_ + kCellGap;
    return {kCellGap + (index % columns_) * step, kCellGap + (index / columns_) * step, cell_, cell_};
}

int ColourGrid::cellAt(const QPoint& p) const
{
    for (int i = 0; i < static_cast<int>(colours_.size()); ++i)
        if (cellRect(i).contains(p))
            return i;
    return -1;
}

QSize ColourGrid::sizeHint() const
{
    const int count = static_cast<int>(colours_.size());
    const int rows = (count + columns_ - 1) / columns_;
    const int step = cell_ + kCellGap;
    return {kCellGap + std::min(count, columns_) * step, kCellGap + rows * step};
}

void ColourGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(Qt::darkGray));
    for (int i = 0; i < static_cast<int>(colours_.size()); ++i) {
        const QRect r = cellRect(i);
        p.fillRect(r, ToQColor(colours_[static_cast<size_t>(i)]));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ColourGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const int i = cellAt(event->position().toPoint());
    if (i >= 0)
        emit colourPicked(colours_[static_cast<size_t>(i)]);
}

// ---- the selector ---------------------------------------------------------------------------

const std::vector<Colour>& ColourSelector::PaletteColours()
{
    // The usual 40-colour office palette ($BBGGRR), five rows of eight from black to white:
    // black .. grey 80%; dark red .. grey 50%; red .. grey 40%; pink .. grey 25%; rose .. white.
    // clang-format off
    static const std::vector<Colour> colours = {
        0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,
        0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
        0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696,
        0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
        0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
    };
    // clang-format on
    return colours;
}

std::vector<Colour> ColourSelector::GridColours(int style)
{
    switch (style) {
    case HexPicker: {
        // The colour cube: six levels per channel.
        std::vector<Colour> cube;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    cube.push_back(RGBColour(r * 51, g * 51, b * 51));
        return cube;
    }
    case Spectrum:
        return {};
    default:
        return PaletteColours();
    }
}

ColourSelector::ColourSelector(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(48, 14));
    menu_ = new QMenu(this);
    setMenu(menu_);
    rebuildMenu();
    updateSwatch();
}

void ColourSelector::setColour(Colour c)
{
    colour_ = c;
    updateSwatch();
}

void ColourSelector::setPickerStyle(int style)
{
    if (style < Palette || style > Spectrum)
        style = Palette;
    if (style == style_ && grid_ != nullptr)
        return;
    style_ = style;
    rebuildMenu();
}

void ColourSelector::setEntryCaptions(const QString& automatic, const QString& custom)
{
    automaticCaption_ = automatic;
    customCaption_ = custom;
    rebuildMenu();
}

void ColourSelector::rebuildMenu()
{
    menu_->clear(); // deletes the actions the menu owns, the grid with its widget action
    grid_ = nullptr;
    QAction* automatic = menu_->addAction(automaticCaption_);
    connect(automatic, &QAction::triggered, this, [this] { chooseEntry(kAutomaticEntry); });

    const std::vector<Colour> colours = GridColours(style_);
    if (!colours.empty()) {
        const bool cube = style_ == HexPicker;
        auto* action = new QWidgetAction(menu_);
        grid_ = new ColourGrid(colours, cube ? 18 : 8, cube ? 12 : 18, menu_);
        action->setDefaultWidget(grid_);
        menu_->addAction(action);
        connect(grid_, &ColourGrid::colourPicked, this, [this](Colour c) {
            menu_->hide();
            pickColour(c);
        });
    }

    QAction* custom = menu_->addAction(customCaption_);
    connect(custom, &QAction::triggered, this, [this] { chooseEntry(kCustomEntry); });
}

void ColourSelector::updateSwatch()
{
    QPixmap swatch(iconSize());
    swatch.fill(ToQColor(colour_));
    QPainter p(&swatch);
    p.setPen(QColor(Qt::darkGray));
    p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    p.end();
    setIcon(QIcon(swatch));
}

void ColourSelector::takeColour(Colour c)
{
    if (c == colour_)
        return;
    setColour(c);
    emit colourChanged(c);
}

void ColourSelector::pickColour(Colour c)
{
    takeColour(c);
}

void ColourSelector::chooseEntry(int entry)
{
    if (entry == kAutomaticEntry) {
        if (defaultSource_)
            takeColour(defaultSource_());
    } else if (entry >= 1 && entry <= static_cast<int>(PaletteColours().size())) {
        takeColour(PaletteColours()[static_cast<size_t>(entry - 1)]);
    } else if (entry == kCustomEntry) {
        QColorDialog dialog(ToQColor(colour_), this);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted)
            takeColour(FromQColor(dialog.currentColor()));
    }
}

} // namespace vt::ui
