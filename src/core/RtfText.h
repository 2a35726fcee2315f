#pragma once

// A report's marked-up lines as rich text (RTF) for the clipboard, so that a calculation pasted
// into a word processor keeps its fonts, tab columns, bold headings, italics, underlines and
// raised or lowered characters. Pictures, boxes, over-lines and rules have no rich-text form and
// are left out; their text stays.

#include "core/MarkupLayout.h"

#include <QByteArray>
#include <QStringList>

#include <array>

namespace vt
{

// One paragraph per report line; tab-stop lines set the tab stops of the lines after them
// (character widths of the normal font), "#" lines clear them. The result is 7-bit RTF: characters
// beyond ASCII are written as Unicode escapes.
QByteArray MarkupLinesToRtf(const QStringList& lines, const std::array<MarkupFont, 6>& fonts);

// The width of one character of a font in twips, as tab stops are placed in rich text: 0.55 of
// the point size (the average figure width of the sans-serif report fonts).
int RtfCharWidthTwips(const QFont& font);

} // namespace vt
