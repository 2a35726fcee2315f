#pragma once

// The headless side of the report window: what a window shows (TViewerContent), the rectangle the
// next report window takes, the ground colours by colour number, the report font sizes, the PDF
// output options record, and the arithmetic of its two scroll bars and of fitting a window to its
// report. Units: pixels; the longest line in characters.

#include "core/Colours.h"

#include <QString>

#include <stdexcept>

namespace vt
{

// What a report window shows; the main window enables its item actions from the active child's
// content. The order is fixed (35 values).
enum TViewerContent {
    vcUnknown,
    vcData,
    vcReport,
    vcGroup,
    vcMAP,
    vcErrorMsg,
    vcSummary,
    vcCatalogue,
    vcPrtPrj,
    vcLoads,
    vcStlBeam,
    vcTimBeam,
    vcStlABeam,
    vcTimABeam,
    vcRCBeam,
    vcStlAnalysis,
    vcTimAnalysis,
    vcRCAnalysis,
    vcBeamSplice,
    vcSpliceDwg,
    vcStanchion,
    vcTimPost,
    vcWebHoles,
    vcConnection,
    vcEPBeamSplice,
    vcFPBeamSplice,
    vcEPSplice,
    vcFPSplice,
    vcPrjText,
    vcUTP,
    vcScriptPage,
    vcOLE,
    vcConnDwg,
    vcLoadDiagram,
    vcBMSFDiagram,
};
inline constexpr int kViewerContentCount = vcBMSFDiagram + 1;

// The rectangle (left, top, width, height) the next report window takes when it is made. Item
// display code writes it just before making a window.
struct ViewerRect {
    int left = 50;
    int top = 40;
    int width = 400;
    int height = 300;
    bool operator==(const ViewerRect&) const = default;
};
ViewerRect& ViewerDefaultRect();

// Report-window colour numbers 21..39 select the colour settings 4036..4054.
inline constexpr int kFirstViewerColourNo = 21;
inline constexpr int kLastViewerColourNo = 39;

// A programming error of the report window (an invalid colour number).
class ViewerAssertion : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
// The colour setting id of colour number n; n outside 21..39 throws ViewerAssertion with the text
// "Invalid Viewer colour " followed by n.
int CheckedViewerColourId(int colourNo);
// The ground colour of colour number n from the settings store (system colours resolved).
Colour ViewerGroundColour(int colourNo);

// The report fonts (normal, note, emphasis, section, subhead) made larger or smaller by delta
// points; a size is stored back only when the new size is above 4. Nothing for delta 0.
void ChangeReportFontSizes(int delta);

// Options of PDF output. The passwords live in this record only: no settings file, project file
// or log ever receives them.
enum class PdfFontEmbedding { None, Subset, Full };
struct TPDFOptions {
    QString Title;
    QString Subject;
    QString Keywords;
    bool OpenOnCreate = false;
    PdfFontEmbedding EmbedFonts = PdfFontEmbedding::None;
    QString OwnerPassword;
    QString UserPassword;
    bool Encrypt = false;
    bool CanCopy = false;
    bool CanModify = false;
    bool CanPrint = false;
    bool CanAnnotate = false;
    bool CanFillFields = false;
    bool CanAccess = false;
    bool CanAssemble = false;
    bool CanHiResPrint = false;
    int JPEGQuality = 0;
};
// The start-up defaults: a title naming the calculations, OpenOnCreate and the copy, modify,
// print, annotate, access, assemble and high-resolution print permissions on, JPEG quality 100.
TPDFOptions DefaultPDFOptions();
TPDFOptions& PDFOptions();

// Start-up of the report windows: the default rectangle (50, 40, 400, 300), the ground colours
// 21..39 to their start values and the PDF options to their defaults.
void InitViewWin();

// One scroll bar of the report window. Positions run from 0 to lastPosition(): a move past the
// end stops at maximum - page size, as the bar's scroll handler cuts it.
struct ViewerBar {
    int maximum = 0;
    int position = 0;
    int pageSize = 0;
    int smallChange = 1;
    int largeChange = 1;
    bool visible = false;
    int lastPosition() const { return maximum > pageSize ? maximum - pageSize : 0; }
    bool operator==(const ViewerBar&) const = default;
};

// Horizontal bar for a report extentW pixels wide (longest line x character width, rounded): wider
// than the client area, the maximum is extentW plus one character width (rounded); otherwise the
// maximum is extentW and the position 0. Shown when the maximum reaches the client width, with
// page size client width less the font's average character width.
ViewerBar HorzViewerBar(int extentW, double charWidth, int clientWidth, int avgCharWidth, int position);
// Vertical bar for a report contentHeight pixels tall: taller than the client area, the maximum is
// the height plus one line spacing; otherwise the height and the position 0. Shown when the height
// reaches the client height, with page size client height less the font's cell height.
ViewerBar VertViewerBar(int contentHeight, int lineSpace, int clientHeight, int textHeight, int position);

// Fitting a window to its report: a report not wider than the client area narrows the window to
// width + (horizontal maximum - client width) + 1; one not taller makes the client height the
// cell height of "X" + the vertical maximum, no taller than the main window's client height less
// two cell heights. Neither side goes below 100 pixels.
struct ShrinkInput {
    int windowWidth = 0;
    int windowHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int horzMaximum = 0;
    int vertMaximum = 0;
    int textHeightX = 0;
    int mainClientHeight = 0;
};
struct ShrinkResult {
    int width = 0;
    int height = 0;
    bool changed = false;
};
ShrinkResult ShrinkViewerSize(const ShrinkInput& in);

} // namespace vt
