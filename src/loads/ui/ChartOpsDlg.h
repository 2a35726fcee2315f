#pragma once

// "Loading and BM/SF diagram options": the screen, printer and PDF records of the diagram options
// (DiagramOptions.h) on three pages under coloured tabs. Colour selectors offer "Default" (the
// colour of the selector's tag), a palette of 40 colours and "More Colors..."; the page control's
// pop-up menu chooses the picker style ("Palette", "Hex Picker", "Spectrum", stored at once in the
// picker setting). OK stores the controls into the records; Cancel leaves them as they were (line
// widths outside 1..9 are clamped when the dialog opens).

#include "core/Colours.h"
#include "loads/DiagramOptions.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace vt
{

class ColourTabBar;
namespace ui
{
class ColourSelector;
}

inline constexpr int kChartOpsHelpContext = 100048;

// The default colour of selector tag 1..12 ($00BBGGRR); clBlack for any other tag.
Colour ChartSelectorDefault(int tag);

class TChartOpsDlg : public QDialog
{
    Q_OBJECT
public:
    // openHelp(context) is what the Help button does; without it the button is disabled.
    explicit TChartOpsDlg(QWidget* parent = nullptr, std::function<void(int)> openHelp = {});

    // The three records into the controls (line widths clamped to 1..9 in the records first).
    void LoadOptions();
    // The controls back into the three records.
    void StoreOptions();

    // Selector of tag 1..12 on a page (0 screen, 1 printer, 2 PDF); null when the page has none.
    ui::ColourSelector* Selector(int page, int tag) const;
    // Line-width choices: page 0 has one (index 0); pages 1 and 2 have the S.F. (0) and B.M. (1) lines.
    QComboBox* LineWidth(int page, int which) const;
    QLabel* Heading(int page) const { return fHeadings[static_cast<std::size_t>(page)]; }
    QLabel* FontLabel(int page, int which) const;
    QSpinBox* WidthMm(int page) const;
    QSpinBox* HeightMm(int page) const;
    QSpinBox* Border(int page) const;
    QRadioButton* SideBySide(int page) const;
    ColourTabBar* Tabs() const { return fTabs; }
    QStackedWidget* Pages() const { return fPages; }
    QMenu* PickerMenu() const { return fPickerMenu; }
    QPushButton* OkButton() const { return fOk; }
    QPushButton* HelpButton() const { return fHelp; }
    // The printer heading reads "Printer (name)" and the Printer page's hint "Settings apply to
    // name"; nothing for an empty name (no printer installed).
    void SetPrinterName(const QString& name);
    void ShowPage(int page);
    void ChoosePickerStyle(int style);
    // Font captions: name, a blank and the size in points.
    void ShowFontCaptions();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    // Sizes the client width to the Screen page and fits the printer heading's font.
    void showEvent(QShowEvent* e) override;

private:
    struct Page {
        std::array<ui::ColourSelector*, 13> sel{}; // by tag
        std::array<QComboBox*, 2> width{};
        std::array<QLabel*, 2> fontLabel{};
        std::array<DiagramFont, 2> fonts; // title, legend
        QSpinBox* widthMm = nullptr;
        QSpinBox* heightMm = nullptr;
        QSpinBox* border = nullptr;
        QRadioButton* side = nullptr;
        QRadioButton* vert = nullptr;
        QWidget* sample = nullptr;
    };
    QWidget* BuildPage(int page);
    ChartOptions& Record(int page) const;
    void ChooseFont(int page, int which);
    void ShowSwatches();
    void FitPrinterHeading();

    ColourTabBar* fTabs = nullptr;
    QStackedWidget* fPages = nullptr;
    std::array<Page, 3> fPage;
    std::array<QLabel*, 3> fHeadings{};
    QMenu* fPickerMenu = nullptr;
    QPushButton* fOk = nullptr;
    QPushButton* fHelp = nullptr;
    std::function<void(int)> fOpenHelp;
    bool fPrinterNamed = false;
};

// Shows the dialog modally; the dialog's result (QDialog::Accepted after OK).
int ShowChartOptions(QWidget* parent = nullptr, std::function<void(int)> openHelp = {});

} // namespace vt
