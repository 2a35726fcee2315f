#pragma once

// The rules of the project manager pane that need no widget: which buttons are enabled for a list
// and its selection, where the selection goes after a rebuild, and the texts of its hints.

#include <QString>

#include <array>

namespace vt
{

struct PrjMgrButtonState {
    bool copy = false;
    bool cut = false;
    bool moveUp = false;
    bool moveDown = false;
    bool operator==(const PrjMgrButtonState&) const = default;
};
// Copy and Cut with any line; Move Up with two or more lines and a selection below the first;
// Move Down with two or more lines and a selection above the last (a selection of -1 moves nothing).
PrjMgrButtonState PrjMgrButtons(int lineCount, int selection);

// The row a rebuild selects: the wanted row lowered below the number of lines; with lines and no
// wanted row (-1), the current selection, else the first line. -1 without lines.
int PrjMgrRowAfterRebuild(int wanted, int current, int lineCount);

// True when index names one of count rows (indexes from messages are checked with it).
inline bool PrjMgrValidRow(int index, int count)
{
    return index >= 0 && index < count;
}

// The Paste button's hint for the clipboard item's name ("" when the clipboard is empty).
QString PrjMgrPasteHint(const QString& clipboardName);

// The Project Details button's hint from the four project fields (name, value): the fields with a
// value as "<name>: <value>", one per line, then "|" and the same text on one line joined by "; ".
struct PrjField {
    QString name;
    QString value;
};
QString PrjInfoHint(const std::array<PrjField, 4>& fields);

// The collapsible button panel's caption for its state: the words in Tahoma 8 points, red when
// collapsed and navy when shown, as rich text; and its hint ("Show buttons" when collapsed, else "Hide
// buttons").
QString PrjMgrButtonPanelHint(bool collapsed);
QString PrjMgrButtonPanelCaption(bool collapsed);

} // namespace vt
