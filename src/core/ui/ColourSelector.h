#pragma once

// A drop-down colour selector: a button showing the chosen colour as a swatch, whose drop-down
// offers "Automatic" (entry 0: the selector's default colour, asked for at that moment), a grid of
// colours and "Custom colour..." (entry 41: the colour dialog, taken only when confirmed).
//
// The picker style (setting 4114) says what the drop-down shows:
//   0 palette     - a grid of 40 named colours (entries 1..40), 8 across;
//   1 hex picker  - the 216-colour cube (each channel 0, 51, ..., 255), 18 across;
//   2 spectrum    - no grid: "Custom colour..." opens the colour dialog with its spectrum.
// A style outside 0..2 counts as 0. Colours are 0x00BBGGRR values (core/Colours.h).

#include "core/Colours.h"

#include <QToolButton>

#include <functional>
#include <vector>

class QMenu;

namespace vt::ui
{

class ColourGrid;

class ColourSelector : public QToolButton
{
    Q_OBJECT
public:
    enum PickerStyle { Palette = 0, HexPicker = 1, Spectrum = 2 };
    static constexpr int kAutomaticEntry = 0;
    static constexpr int kCustomEntry = 41;

    explicit ColourSelector(QWidget* parent = nullptr);

    Colour colour() const { return colour_; }
    // Sets the colour without the colourChanged signal.
    void setColour(Colour c);

    int pickerStyle() const { return style_; }
    void setPickerStyle(int style);

    // What "Automatic" restores; without a source it leaves the colour as it is.
    using DefaultSource = std::function<Colour()>;
    void setDefaultSource(DefaultSource source) { defaultSource_ = std::move(source); }

    // Captions of the first and last drop-down entries ("Automatic" and "Custom colour..." unless set).
    void setEntryCaptions(const QString& automatic, const QString& custom);

    // The colours of the grid for a picker style (none for the spectrum).
    static std::vector<Colour> GridColours(int style);
    // The 40 palette colours, entries 1..40.
    static const std::vector<Colour>& PaletteColours();

    // Takes a drop-down entry: 0 automatic, 1..40 a palette colour, 41 the colour dialog. Other
    // entries do nothing.
    void chooseEntry(int entry);
    // Takes a colour as picked from the grid.
    void pickColour(Colour c);

    QMenu* dropDown() const { return menu_; }
    // The grid shown in the drop-down (null for the spectrum style).
    ColourGrid* grid() const { return grid_; }

signals:
    // The engineer changed the colour (not sent by setColour).
    void colourChanged(vt::Colour colour);

private:
    void rebuildMenu();
    void updateSwatch();
    void takeColour(Colour c);

    Colour colour_ = clBlack;
    int style_ = Palette;
    DefaultSource defaultSource_;
    QString automaticCaption_ = QStringLiteral("Automatic");
    QString customCaption_ = QStringLiteral("Custom colour...");
    QMenu* menu_ = nullptr;
    ColourGrid* grid_ = nullptr;
};

// The grid of colour cells in the drop-down.
class ColourGrid : public QWidget
{
    Q_OBJECT
public:
    ColourGrid(std::vector<Colour> colours, int columns, int cellSize, QWidget* parent = nullptr);

    const std::vector<Colour>& colours() const { return colours_; }
    int columns() const { return columns_; }
    // The index of the cell at a point, -1 outside every cell.
    int cellAt(const QPoint& p) const;
    QRect cellRect(int index) const;
    QSize sizeHint() const override;

signals:
    void colourPicked(vt::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<Colour> colours_;
    int columns_;
    int cell_;
};

} // namespace vt::ui
