#include "printing/PrintChoices.h"

#include "printing/ProjectPrint.h"
#include "project/BaseItem.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/MsgCalls.h"

namespace vt
{

namespace
{

const QString kNotApplicable = QStringLiteral("N/A");

} // namespace

std::vector<PrintChoiceOption> OfferedPrintOptions(const TBaseItem& item)
{
    const std::vector<int> bits = PrintedOptions(item, item.ValidPrtOps());
    std::vector<PrintChoiceOption> out;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const QString desc = item.PrintDesc(bits[i]);
        if (desc.trimmed().isEmpty() || desc == kNotApplicable)
            continue;
        bool namedHigher = false;
        for (std::size_t k = i + 1; k < bits.size() && !namedHigher; ++k)
            namedHigher = item.PrintDesc(bits[k]) == desc;
        if (namedHigher)
            continue;
        out.push_back({bits[i], desc, (item.PrtPrjOps & bits[i]) != 0});
    }
    return out;
}

PrintChoices GatherPrintChoices(TItemList& items)
{
    items.Renumber();
    PrintChoices choices;
    choices.includeSummary = PRJInfo().PrtPrjIncSummary;
    for (int i = 0; i < items.ItemCount(); ++i) {
        TBaseItem* item = items.GetItem(i);
        if (!item)
            continue;
        choices.items.push_back({item->Id(), PrtPrjItemLine(*item), OfferedPrintOptions(*item)});
    }
    return choices;
}

bool StorePrintChoices(TItemList& items, const PrintChoices& choices)
{
    bool changed = false;
    for (const PrintChoiceItem& c : choices.items) {
        TBaseItem* item = items.ItemId(c.itemId);
        if (!item)
            continue;
        // Only the options the item offers now are set or cleared.
        int offered = 0;
        for (const PrintChoiceOption& o : OfferedPrintOptions(*item))
            offered |= o.option;
        int options = item->PrtPrjOps & ~offered;
        for (const PrintChoiceOption& o : c.options)
            if (o.marked)
                options |= o.option & offered;
        if (options != item->PrtPrjOps) {
            item->PrtPrjOps = options;
            changed = true;
        }
    }
    if (PRJInfo().PrtPrjIncSummary != choices.includeSummary) {
        PRJInfo().PrtPrjIncSummary = choices.includeSummary;
        changed = true;
    }
    if (changed) {
        ProjectChanged();
        items.RefreshPrtPrjList();
    }
    return changed;
}

} // namespace vt
