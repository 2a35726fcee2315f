#pragma once

// The print choices of a project as the "Add/remove items" dialog of Print Project shows and stores
// them: whether Print Project begins with the project summary, and for every item, in list order,
// the print options it offers (its ValidPrtOps, lowest first, each named by its PrintDesc), each
// marked when the item's print options hold it.
//
// An option the item names "N/A" is not offered in the dialog, and neither is an option named as a
// higher option of the same item (a connection prints its calculation under options 1 and 128 and
// names both after the connection: the one box stands for 128, its default). Bits that are not
// offered are kept as they are when the choices are stored.

#include <QString>

#include <vector>

namespace vt
{

class TBaseItem;
class TItemList;

struct PrintChoiceOption {
    int option = 0; // one print-option bit
    QString desc;   // the item's PrintDesc of it
    bool marked = false;
};

struct PrintChoiceItem {
    int itemId = 0;
    QString line; // the item's line of the "Print Project" list
    std::vector<PrintChoiceOption> options;
};

struct PrintChoices {
    bool includeSummary = false;
    std::vector<PrintChoiceItem> items;
};

// The options the dialog offers for one item, with their marks from the item's print options.
std::vector<PrintChoiceOption> OfferedPrintOptions(const TBaseItem& item);

// The project's choices now (the items renumbered first).
PrintChoices GatherPrintChoices(TItemList& items);

// Stores the choices: each item's print options become the options marked, with the bits it was
// not offered kept; the summary flag of the project. When anything changed the project is marked
// changed (wmProjectChanged) and the "Print Project" list, when open, shows the new sheets. True
// when anything changed. Items no longer in the project are passed over.
bool StorePrintChoices(TItemList& items, const PrintChoices& choices);

} // namespace vt
