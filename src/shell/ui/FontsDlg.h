#pragma once

// The fonts dialog ("SCREEN, PRINTER, PDF AND RTF FONTS"): the report fonts of the screen, the
// printer, PDF files and rich-text copies, the screen's toolbar, project-manager and dialog fonts,
// the line spacing and blank line of screen, printer and PDF output, and the width and blank line
// of rich-text output with their unit. It works on its own copy (FontDialogData) and stores only
// on OK; a screen font previewed with Apply in the desktop's font dialog is taken back on Cancel.

#include "shell/FontDialogData.h"
#include "shell/ui/FontSamples.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <set>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace vt
{
class ColourTabBar;
}

namespace vt::ui
{

inline constexpr int kFontsDlgHelpContext = 100046;

class TChangeFontDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TChangeFontDlg(const FontDialogData& data, QWidget* parent = nullptr);

    // The dialog's values as they stand (the boxes read in).
    FontDialogData data() const;
    const FontDialogData& loaded() const { return loaded_; }

    // The page shown: 0 screen, 1 printer, 2 PDF, 3 RTF.
    int medium() const;
    void setMedium(int medium);

    // The font dialog for a font button of the page shown; null chooser: Qt's font dialog.
    void setFontChooser(FontChooser chooser) { chooser_ = std::move(chooser); }
    void chooseFont(int column);
    // Ctrl + numeric-pad plus (+1) or minus (-1).
    void keypadSize(int delta);
    // "Reset".
    void resetFonts();
    // Takes back every screen font previewed with Apply: the settings as they were when the dialog
    // opened, the project manager and every report shown again in them.
    void revertPreviews();
    bool previewed() const { return !previewed_.empty(); }

    ColourTabBar* tabs() const { return tabs_; }
    QPushButton* fontButton(int medium, int column) const;
    FontSampleLabel* sample(int medium, int column) const;
    GradientCaption* caption(int medium) const;
    // Line spacing and blank line boxes of screen, printer and PDF (nullptr for RTF).
    QSpinBox* lineSpaceBox(int medium) const;
    QSpinBox* blankLineBox(int medium) const;
    QDoubleSpinBox* rtfWidthBox() const { return rtfWidth_; }
    QDoubleSpinBox* rtfBlankBox() const { return rtfBlank_; }
    QComboBox* rtfUnitBox(int n) const { return rtfUnit_[static_cast<std::size_t>(n)]; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* printerLabel() const { return printerLabel_; }
    QPushButton* resetButton() const { return btReset_; }
    QPushButton* okButton() const { return btOK_; }
    QPushButton* cancelButton() const { return btCancel_; }
    QPushButton* helpButton() const { return btHelp_; }

signals:
    void helpRequested(int helpContext);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPage(int medium);
    void showSamples();
    void showSample(int medium, int column);
    void unitChanged(int index);
    void showRtfValues();
    void fitHint();
    void previewScreenFont(int number, const QFont& font);

    FontDialogData data_;
    FontDialogData loaded_;
    // The screen font settings as the dialog found them, for taking previews back.
    std::array<QString, kFontColumnCount> loadedDescriptions_;
    std::set<int> previewed_;
    FontChooser chooser_;

    ColourTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<std::array<QPushButton*, kFontColumnCount>, kFontMediumCount> buttons_{};
    std::array<std::array<FontSampleLabel*, kFontColumnCount>, kFontMediumCount> samples_{};
    std::array<GradientCaption*, kFontMediumCount> captions_{};
    std::array<QSpinBox*, 3> lineSpace_{};
    std::array<QSpinBox*, 3> blankLine_{};
    QDoubleSpinBox* rtfWidth_ = nullptr;
    QDoubleSpinBox* rtfBlank_ = nullptr;
    std::array<QComboBox*, 2> rtfUnit_{};
    QLabel* hint_ = nullptr;
    QLabel* printerLabel_ = nullptr;
    QPushButton* btReset_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    bool settingUnit_ = false;
};

// What the dialog cycle needs from the main window; every member may be left empty.
struct FontsDialogHooks {
    std::function<void()> refreshViewers;    // every open report window repainted
    std::function<void(int)> openHelp;       // the help viewer at a context; empty: Help disabled
    FontChooser chooser;                     // empty: Qt's font dialog
    std::function<int(TChangeFontDlg&)> run; // empty: exec()
};

// The dialog cycle: fills the dialog from the settings and font sets, shows it modally and, on
// OK, stores the spacing, the nine screen fonts, the printer, PDF and RTF sets and the rich-text
// values and repaints every report window. Returns the dialog's result.
int ShowFontsDialog(const FontsDialogHooks& hooks = {});

} // namespace vt::ui
