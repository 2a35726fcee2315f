#pragma once

// What the fonts dialog ("SCREEN, PRINTER, PDF AND RTF FONTS") edits, without its widgets: the
// buffered fonts of the four media, the line spacing and blank-line percentages of screen, printer
// and PDF output, and the rich-text width and blank line with their unit. It is filled from the
// settings and the program-wide font sets, changed by the dialog, and stored back only on OK.
//
// Fonts: row per medium (0 screen, 1 printer, 2 PDF, 3 RTF), column per font. Columns 0..5 are
// the report fonts of every medium (Normal, Notes, Emphasis, Section name, Subhead, Code Ref);
// columns 6..8 (Toolbar, Project mgr, Dialogs) exist for the screen only.

#include "core/Fonts.h"

#include <array>
#include <optional>

namespace vt
{

enum FontMedium : int { fmScreen = 0, fmPrinter = 1, fmPDF = 2, fmRTF = 3 };
inline constexpr int kFontMediumCount = 4;
inline constexpr int kFontColumnCount = 9;
inline constexpr int kReportFontColumns = 6;
inline constexpr int kColToolbar = 6;
inline constexpr int kColPrjMgr = 7;
inline constexpr int kColDialogs = 8;

// Percent ranges of the spacing boxes (steps of 5).
inline constexpr int kMinLineSpacePC = 50;
inline constexpr int kMaxLineSpacePC = 150;
inline constexpr int kMinBlankLinePC = 0;
inline constexpr int kMaxBlankLinePC = 100;
inline constexpr int kSpacingStepPC = 5;

// Rich-text dimensions, in the unit shown.
inline constexpr double kMinRtfPrintWidth = 4.0;
inline constexpr double kMaxRtfPrintWidth = 60.0;
inline constexpr double kMinRtfBlankLine = 0.0;
inline constexpr double kMaxRtfBlankLine = 60.0;
inline constexpr double kCmPerInch = 2.54;

// Caption of a font button ("Code Ref" for column 5); empty outside 0..8.
QString FontColumnCaption(int column);
// The setting of a screen font column: 4088, 4089, 4087, 4092, 4093, 4091, 4094, 4090, 4085;
// 0 outside 0..8.
int ScreenFontSettingId(int column);
// The font number the Apply button of a screen font column previews through wmScreenFontChanged:
// 0 Normal, 1 Notes, 2 Emphasis, 3 Section, 4 Subhead, 6 Toolbar, 5 Project mgr. Code Ref and
// Dialogs have no screen font number (no Apply), nor has any other column.
std::optional<int> ScreenFontNumber(int column);
// True when the medium has a font in that column.
bool HasFontColumn(int medium, int column);
// Decimals the rich-text values are shown with: 1 in centimetres, 2 in inches.
int RtfDecimals(bool unitCm);

struct FontDialogData {
    std::array<std::array<StyledFont, kFontColumnCount>, kFontMediumCount> BufferFont{};
    // Screen, printer, PDF.
    std::array<int, 3> lineSpacePC{100, 100, 100};
    std::array<int, 3> blankLinePC{30, 30, 30};
    double rtfPrintWidth = 0;
    double rtfBlankLine = 0;
    bool rtfUnitCm = false;

    // Step 1 and 2 of the dialog cycle: the spacing settings (4157, 4155; 4154, 4153; 4144, 4143),
    // the nine screen font settings, the printer, PDF and RTF sets and the rich-text values.
    static FontDialogData FromSettings();
    // What OK stores: the six spacing settings, the screen fonts that differ from their settings
    // (an untouched font keeps its description as the settings file had it; one previewed with
    // Apply gets the dialog's font again), the three font sets and the rich-text unit and values.
    void Store() const;

    StyledFont& font(int medium, int column);
    const StyledFont& font(int medium, int column) const;

    // Ctrl + numeric-pad plus (+1) or minus (-1) with the page of `medium` shown: plus only on the
    // screen page, minus on every page; either changes the six screen report fonts by a point (none
    // below 1 point). True when anything changed.
    bool KeypadSizeChange(int shownMedium, int delta);
    // A sample dropped on another of the same medium: the target takes the dragged font's name,
    // keeping its own size, styles and colour. False when either column is not there.
    bool DropFontName(int medium, int fromColumn, int toColumn);
    // "Reset": the six screen report fonts take the base family with Normal 11, Notes 11 italic,
    // Emphasis 11 bold, Section 12 bold, Subhead 14 bold, Code Ref 8 bold (their colours kept);
    // the Dialogs font becomes `dialogFont`. Toolbar and project-manager fonts are kept.
    void ResetScreenFonts(const QString& baseFamily, const QFont& dialogFont);
    // The unit boxes: to centimetres both values are multiplied by 2.54 and rounded to 1 decimal,
    // to inches divided by 2.54 and rounded to 2 decimals; choosing the unit shown only rounds.
    // Each value is then held in its range.
    void SetRtfUnit(bool cm);
};

} // namespace vt
