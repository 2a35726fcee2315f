#pragma once

// The program-wide report font sets besides the printer's (PrinterFonts, ReportPaging.h): the set
// for PDF files the program writes itself and the set for rich-text copies of a report, and the
// two dimensions of rich-text output. The fonts dialog edits them; they last for the run.
//
// Start values: the PDF set is a copy of the printer set (Arial 9, 8 italic, 9 bold, 10 bold,
// 11 bold, 7 grey); the rich-text set is one point smaller in every font. The rich-text width is
// 6.50 in. (US letter less one-inch margins) and its blank line 0.10 in.

#include "core/MarkupLayout.h"

#include <array>

namespace vt
{

using ReportFontSet = std::array<MarkupFont, 6>;

// The start set of the printer and PDF fonts: Arial 9, 8 italic, 9 bold, 10 bold, 11 bold and 7
// grey.
ReportFontSet StartReportFontSet();

// The six report fonts for PDF files (normal, notes, emphasis, section name, subhead, code
// reference).
ReportFontSet& PdfFonts();
// The six report fonts of "Copy as RTF".
ReportFontSet& RtfFonts();

// Rich-text output dimensions, held in the unit chosen (centimetres when unitCm, else inches).
struct RtfExportValues {
    float printWidth = 6.5f; // width of the output excluding margins, 4.0..60.0
    float blankLine = 0.1f;  // height of a blank line, 0..60
    bool unitCm = false;
};
RtfExportValues& RtfExport();

} // namespace vt
