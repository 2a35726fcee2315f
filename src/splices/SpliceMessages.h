#pragma once

// The main window's splice messages: a splice's data record, the splice of an item and its type,
// its drawing as a JPEG picture (wmGetSpliceJPEG),
// and the section of a stand-alone splice item (asked and set). Item n is the item whose number
// is wParam; a missing item, a text page or a beam without a splice gets the message's "none"
// answer (0) and nothing changes. The section messages answer splice items here and hand every
// other item to the handler registered before.

namespace vt
{

class MainLink;
class TBaseSplice;
class TItemList;

// The splice of item n: a steel beam's splice, or a stand-alone splice item; null otherwise.
TBaseSplice* SpliceOf(TItemList& items, long long itemNo);

// Registers the handlers on the link, answering from `items` (which must outlive the link's use).
void RegisterSpliceMessages(MainLink& link, TItemList& items);

} // namespace vt
