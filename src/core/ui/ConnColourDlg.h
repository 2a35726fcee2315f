#pragma once

// The colour dialog of the connection and splice drawings ("Splice/Connection Diagram Colours"):
// the fourteen fill colours (settings 4055..4068), the text and dimension font of the drawings
// (4084, at most 14 points) and the border width of printed drawings (4115, pixels, 0 = none).
//
// Nothing is stored unless the engineer confirms with OK, with two exceptions: a drawing font
// above 14 points is cut to 14 and stored as soon as the dialog opens, and a picker style chosen
// from the form's pop-up menu ("Palette", "Hex Picker", "Spectrum") is stored at once (4114).

#include "core/ConnColours.h"
#include "core/Fonts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

namespace vt::ui
{

class ColourSelector;
class PickerStyleMenu;

inline constexpr int kConnColourDlgHelpContext = 100047;

class TConnColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TConnColorDialog(QWidget* parent = nullptr);

    // Fills the dialog from the settings: picker style, drawing font, border width, colours.
    void loadSettings();
    // What OK stores: colour n into 4054 + n, the drawing font into 4084 (left as it stands when
    // the font was not changed), the border width into 4115.
    void storeSettings() const;

    // Selector n (1..14), named "acs<n>".
    ColourSelector* selector(int n) const;
    ConnColourSet colours() const;
    // "Colour defaults": every colour takes its default, 1..14 in order.
    void takeColourDefaults();
    // "Mono defaults": the grey set.
    void takeMonoDefaults();

    const StyledFont& drawingFont() const { return font_; }
    // The font as chosen in the font dialog: cut to 14 points, shown in the font text.
    void setDrawingFont(const StyledFont& font);
    // "Text and dimension font": the font dialog, starting from the current drawing font.
    void chooseFont();

    int pickerStyle() const;
    // The pop-up menu's choice: stored in 4114 at once and given to every selector.
    void choosePickerStyle(int style);

    QMenu* pickerMenu() const;
    QAction* pickerAction(int style) const;
    QLabel* fontText() const { return fontText_; }
    QSpinBox* borderWidth() const { return asePtrBorderWidth_; }
    QPushButton* colourDefaultsButton() const { return btColourDefaults_; }
    QPushButton* monoDefaultsButton() const { return btMonoDefaults_; }
    QPushButton* fontButton() const { return btFont_; }
    QPushButton* okButton() const { return btOK_; }
    QPushButton* cancelButton() const { return btCancel_; }
    QPushButton* helpButton() const { return btHelp_; }

signals:
    void helpRequested(int helpContext);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showPickerStyle(int style);
    void showFont();

    std::array<ColourSelector*, kConnColourCount> selectors_{};
    StyledFont font_;
    StyledFont loadedFont_;
    QString loadedFontText_;
    PickerStyleMenu* pickerMenu_ = nullptr;
    std::vector<ColourSelector*> allSelectors() const;
    QLabel* fontText_ = nullptr;
    QSpinBox* asePtrBorderWidth_ = nullptr;
    QPushButton* btColourDefaults_ = nullptr;
    QPushButton* btMonoDefaults_ = nullptr;
    QPushButton* btFont_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
    QPushButton* btHelp_ = nullptr;
};

// The dialog cycle of the drawing-options action and of wmEditDrawingColours: cuts a drawing font
// above 14 points to 14 (stored), shows the dialog modally and stores its values on OK. The Help
// button calls openHelp with the dialog's help context; without it the button is disabled. After
// OK every open window is repainted, so the drawings on the screen take the new colours at once.
// Returns the dialog's result (QDialog::Accepted or Rejected).
int ShowConnColours(const std::function<void(int helpContext)>& openHelp = {});

} // namespace vt::ui
