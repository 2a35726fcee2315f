#pragma once

// "Window Colours": the ground colours of the report windows by item kind (settings 4036..4047),
// the two colours of flash messages, the two hint colours (4052, 4053) and the eight tab colours
// of the editors' page controls (4071..4078), or the program's light or dark set in one click.
//
// The flash pair is read from the flash-message colours (4069, 4070); OK writes it to 4069 and
// 4070 and also to the report colours 33..35 (4048 := first, 4049 := second, 4050 := first).
// Nothing is stored unless the engineer confirms with OK, except a picker style chosen from the
// form's pop-up menu ("Palette", "Hex Picker", "Spectrum"), which is stored at once (4114).
// Colours are 0x00BBGGRR values (core/Colours.h).

#include "core/Colours.h"

#include <QDialog>
#include <QTabBar>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace vt::ui
{

class ColourSelector;
class PickerStyleMenu;

inline constexpr int kWinColourDlgHelpContext = 100047;
inline constexpr int kWinColourKindCount = 9;

// One item-kind selector: its name, label and setting.
struct WinColourKind {
    const char* name;  // "acsBeamLoads"
    const char* label; // "Beam loads"
    int settingId;     // 4036
};
const std::array<WinColourKind, kWinColourKindCount>& WinColourKinds();

// The program's default tab colours, tabs 1..8.
const std::array<Colour, 8>& DefaultTabColours();
// What the automatic entry of the tab selector gives tab t (0..7): the default table, except
// tab 8, which gets $807D80.
Colour AutomaticTabColour(int t);
// The light set of the report colour numbers 21..39 and the dark set of the nine item kinds
// (in the order of WinColourKinds).
Colour LightWindowColour(int colourNo);
Colour DarkKindColour(int kindIndex);

// The eight tabs "-1-".."-8-", each filled with its colour (the active tab fully, the others
// inset by 2 pixels) with its caption in black or white by the brightness of the colour; drawn by
// the style instead while the theme is used.
class WinColourTabBar : public QTabBar
{
    Q_OBJECT
public:
    static constexpr int kTabWidth = 56;

    explicit WinColourTabBar(QWidget* parent = nullptr);
    void setColours(const std::array<Colour, 8>& colours);
    void setUseTheme(bool on);
    bool useTheme() const { return useTheme_; }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<Colour, 8> colours_{};
    bool useTheme_ = false;
};

class TWinColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TWinColorDialog(QWidget* parent = nullptr);

    // Step 3 of the dialog cycle: selectors, tab table, check box and picker style from the settings.
    void loadSettings();
    // Step 5: what OK stores.
    void storeSettings() const;

    // The colour of a selector by name ("acsBeamLoads", ..., "acsFlash1", "acsHint2"); an unknown
    // name is a programming error: std::logic_error "TWinColorDialog.GetColor: " + name + " not found".
    Colour GetColor(const QString& name) const;
    // Same for setting (without counting as a change by the engineer).
    void SetColor(const QString& name, Colour colour);

    ColourSelector* selector(const QString& name) const;
    ColourSelector* kindSelector(int index) const;
    ColourSelector* tabSelector() const { return acsTabs_; }
    WinColourTabBar* tabBar() const { return tabs_; }
    QCheckBox* useThemeBox() const { return cbTabsUseTheme_; }
    const std::array<Colour, 8>& tabColours() const { return tabColours_; }

    bool lightSet() const { return lightSet_; }
    bool darkSet() const { return darkSet_; }
    // "Light defaults" and "Dark defaults".
    void takeLightDefaults();
    void takeDarkDefaults();
    // "Use defaults": the whole default tab table.
    void useTabDefaults();

    int pickerStyle() const;
    // The pop-up menu's choice: stored in 4114 at once and given to every selector.
    void choosePickerStyle(int style);
    QMenu* pickerMenu() const;
    QAction* pickerAction(int style) const;

    QPushButton* lightDefaultsButton() const { return btLight_; }
    QPushButton* darkDefaultsButton() const { return btDark_; }
    QPushButton* useDefaultsButton() const { return btUseDefaults_; }
    QPushButton* okButton() const { return btOK_; }
    QPushButton* cancelButton() const { return btCancel_; }
    QPushButton* helpButton() const { return btHelp_; }

    // The program-wide row height: (screen pixels per inch - 96) div 4 + 28.
    static int RowHeight(int screenPixelsPerInch);

signals:
    void helpRequested(int helpContext);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ColourSelector* makeSelector(const QString& name, const QString& hint, int height);
    void showPickerStyle(int style);
    void showTabs();
    void placeTabSelector();
    void clearSets();

    std::array<ColourSelector*, kWinColourKindCount> kinds_{};
    ColourSelector* acsFlash1_ = nullptr;
    ColourSelector* acsFlash2_ = nullptr;
    ColourSelector* acsHint1_ = nullptr;
    ColourSelector* acsHint2_ = nullptr;
    ColourSelector* acsTabs_ = nullptr;
    WinColourTabBar* tabs_ = nullptr;
    QCheckBox* cbTabsUseTheme_ = nullptr;
    std::array<Colour, 8> tabColours_{};
    bool lightSet_ = false;
    bool darkSet_ = false;
    PickerStyleMenu* pickerMenu_ = nullptr;
    std::vector<ColourSelector*> allSelectors() const;
    QPushButton* btLight_ = nullptr;
    QPushButton* btDark_ = nullptr;
    QPushButton* btUseDefaults_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

// The dialog cycle of "Window Colours ...": a hint colour 4052 stored as black resets both hint
// colours to $C0C0C0 and $FFFFFF (stored); the dialog is filled and shown modally; on OK its
// values are stored and the main window is sent wmSetLightWindowColours (0x910) when the light
// set was taken, wmSetDarkWindowColours (0x911) when the dark set was, with no colour changed
// since. The Help button calls openHelp with the dialog's help context; without it the button is
// disabled. Returns the dialog's result (QDialog::Accepted or Rejected).
int ShowWindowColours(const std::function<void(int helpContext)>& openHelp = {});

} // namespace vt::ui
