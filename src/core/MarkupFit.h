#pragma once

// Report lines fitted to the width of a page: a text line whose text would run past the right
// edge is broken between words into rows that each fit, so that nothing is cut at the margin.
// Each further row starts where the broken text stood: at the same tab stop (the line's tab codes
// before the break are repeated without their text), after the same leading blanks (a hanging
// indent for an indented line), in the font, italics and symbol set in force at the break. A word
// wider than the page is broken between its characters. A paragraph that wraps by its own code
// ("<@>", a note) is broken the same way into rows without the code, each keeping its indent code,
// so that a page holds whole rows of it and breaks between them. Every row prints as the text it
// holds, whatever its first character (MarkupTextLine): a row that begins "#1R2D" is no directive
// line. Tab-stop and directive lines, hidden lines and lines that fit are kept as they are.
//
// Widths are pixels of the painter's device (the printer's or the PDF's resolution): the lines are
// measured as the report painter draws them (MarkupLineRight).

#include "core/MarkupLayout.h"

#include <QStringList>

#include <vector>

class QPainter;

namespace vt
{

struct FittedMarkupLines {
    QStringList lines;
    std::vector<int> source; // for each fitted line, the index of the line it came from
};

// `width` is the width the lines are drawn in (the client width of the paint).
FittedMarkupLines FitMarkupLines(QPainter& painter, const QStringList& lines, const MarkupStyle& style,
                                 int width);

} // namespace vt
