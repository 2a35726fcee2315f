#include "printing/ProjectPrint.h"

#include "columns/BaseColumn.h"
#include "core/PlainText.h"
#include "core/TextUtils.h"
#include "core/ViewerCore.h"
#include "loads/Beam.h"
#include "platform/script/ScriptBudget.h"
#include "project/BaseItem.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "project/ProjectValues.h"

namespace vt
{

namespace
{

constexpr int kPrintOptionBits = 10;  // options 1 .. 512
constexpr int kColumnCalcOption = 64; // a column's calculation sheet

bool IsColumn(const TBaseItem* item)
{
    return dynamic_cast<const TBaseStanchion*>(item) != nullptr;
}

bool IsBeamDiagramSheet(const PrintSheet& s)
{
    return s.itemId > 0 && (s.option == 2 || s.option == 4);
}

} // namespace

std::vector<int> PrintedOptions(const TBaseItem& item, int options)
{
    std::vector<int> out;
    const int valid = item.ValidPrtOps();
    for (int bit = 0; bit < kPrintOptionBits; ++bit) {
        const int option = 1 << bit;
        if ((options & option) && (valid & option))
            out.push_back(option);
    }
    return out;
}

QString PrintCaption(TBaseItem& item)
{
    if (auto* beam = dynamic_cast<TBeam*>(&item); beam && beam->What() == whStlBeam)
        if (TCalcItem* steel = beam->StlBeam())
            return steel->GetCaption();
    return item.GetCaption();
}

std::vector<PrintSheet> ItemPrintSheets(TBaseItem& item, int options)
{
    std::vector<PrintSheet> sheets;
    const script::SharedScriptBudget scripts; // report scripts run by the print share one time budget
    if (item.Edited())
        item.Refresh(0);
    const QString caption = PrintCaption(item);
    for (int option : PrintedOptions(item, options)) {
        PrintSheet s;
        s.itemId = item.Id();
        s.option = option;
        s.caption = caption;
        s.firstOfItem = sheets.empty();
        s.columnSection = option == kColumnCalcOption && IsColumn(&item);
        s.lines = item.GetPrintLines(option);
        sheets.push_back(std::move(s));
    }
    return sheets;
}

std::vector<PrintSheet> ProjectPrintSheets(TItemList& items)
{
    std::vector<PrintSheet> sheets;
    const script::SharedScriptBudget scripts; // report scripts run by the print share one time budget
    items.Renumber();
    if (PRJInfo().PrtPrjIncSummary) {
        PrintSheet summary;
        summary.caption = QStringLiteral("Project Summary");
        items.AddSummaryLines(summary.lines);
        sheets.push_back(std::move(summary));
    }
    for (int i = 0; i < items.ItemCount(); ++i) {
        TBaseItem* item = items.GetItem(i);
        if (!item || item->PrtPrjOps <= 0)
            continue;
        for (PrintSheet& s : ItemPrintSheets(*item, item->PrtPrjOps))
            sheets.push_back(std::move(s));
    }
    return sheets;
}

std::vector<ReportBlock> PrintSheetBlocks(const std::vector<PrintSheet>& sheets)
{
    std::vector<ReportBlock> blocks;
    for (const PrintSheet& s : sheets) {
        QStringList lines;
        // A caption may hold a typed text (an embedded document's description, a file name).
        if (s.firstOfItem && !s.caption.isEmpty())
            lines << QStringLiteral("<h>") + ReportQuoted(s.caption) << QString();
        const int htmlFrom = IsHtmlSource(s.lines) ? static_cast<int>(lines.size()) : -1;
        lines << s.lines;
        ReportBlock b = IsBeamDiagramSheet(s) ? ItemReportBlock(s.itemId, lines) : ReportBlock{};
        b.lines = lines;
        b.htmlFrom = htmlFrom;
        b.newPage = true;
        b.caption = s.caption;
        // The summary (item 0) carries its own heading: it starts the print, it continues nothing.
        b.continues = !s.firstOfItem && s.itemId > 0;
        if (s.columnSection) {
            b.itemId = s.itemId;
            b.columnSection = true;
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}

std::vector<ReportBlock> WindowPrintBlocks(TBaseItem* item, int content, const QStringList& lines,
                                           const QString& windowCaption)
{
    // The print starts with the item's caption (the window's for a window of no item), unless the
    // window's first line already names it.
    const QString caption = item ? PrintCaption(*item) : windowCaption;
    QStringList printed = lines;
    int htmlFrom = -1;
    if (!caption.isEmpty()) {
        QString first;
        for (const QString& line : lines)
            if (!(first = MarkupToPlainText(line).trimmed()).isEmpty())
                break;
        if (first.compare(caption.trimmed(), Qt::CaseInsensitive) != 0) {
            printed = QStringList{QStringLiteral("<h>") + ReportQuoted(caption), QString()} + lines;
            if (IsHtmlSource(lines))
                htmlFrom = 2;
        }
    }
    ReportBlock block;
    block.lines = printed;
    block.caption = caption;
    block.htmlFrom = htmlFrom;
    if (item && content == vcStanchion && IsColumn(item)) {
        block.itemId = item->Id();
        block.columnSection = true;
    }
    if (!item || (content != vcLoads && content != vcStlBeam))
        return {block};
    ReportBlock first = ItemReportBlock(item->Id(), printed);
    first.caption = caption;
    std::vector<ReportBlock> blocks{first};
    for (const PrintSheet& s : ItemPrintSheets(*item, item->PrtPrjOps & (16 | 32))) {
        ReportBlock b;
        b.lines = s.lines;
        b.newPage = true;
        b.caption = caption;
        b.continues = true;
        blocks.push_back(std::move(b));
    }
    return blocks;
}

} // namespace vt
