#pragma once

// The section messages: the steel grade, section, section index and section name of an item, an
// item's section set from an editor, and the loaded catalogue's section lists, bar-data lists and
// type names and codes. Item n is the item whose number is WParam; a missing item or an item of
// another kind gets the message's "none" answer (0, -1 or an empty text) and nothing changes.
// Columns answer their grade and section name; their section, index and setting wait for the
// column data on this side (none until then), as do the splice items.

namespace vt
{

class MainLink;
class MainWindowPort;
class TItemList;

// Answers from `items`; `port` repaints the main window after a section is set. Both must outlive
// the registration.
void RegisterSectionMessages(MainLink& link, TItemList& items, MainWindowPort& port);

} // namespace vt
