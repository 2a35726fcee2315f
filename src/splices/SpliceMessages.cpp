#include "splices/SpliceMessages.h"

#include "core/MainLink.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramPictures.h"
#include "platform/Jpeg.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "splices/SpliceDraw.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"

#include <climits>
#include <cstdint>

namespace vt
{

namespace
{

TBaseItem* itemOf(TItemList& items, long long n)
{
    return n >= 1 && n <= INT_MAX ? items.ItemId(static_cast<int>(n)) : nullptr;
}

bool isSpliceItem(const TBaseItem* item)
{
    return item && (item->What() == EPSplice || item->What() == FPSplice);
}

} // namespace

TBaseSplice* SpliceOf(TItemList& items, long long itemNo)
{
    TBaseItem* item = itemOf(items, itemNo);
    if (!item)
        return nullptr;
    if (isSpliceItem(item))
        return dynamic_cast<TBaseSplice*>(item);
    if (item->What() != whStlBeam && item->What() != whStlTimBeam)
        return nullptr;
    auto* beam = dynamic_cast<TCustomBeam*>(item);
    TBeamSteelSide* side = beam ? beam->SteelSide() : nullptr;
    auto* calc = side ? static_cast<TCalcItem*>(side->Splice()) : nullptr;
    return dynamic_cast<TBaseSplice*>(calc);
}

void RegisterSpliceMessages(MainLink& link, TItemList& items)
{
    link.setHandler(Msg::wmGetEPSpliceData, [&items](MsgParam w, MsgParam) -> MsgResult {
        auto* s = dynamic_cast<TBaseEPSplice*>(SpliceOf(items, w));
        return s ? ObjectResult(&s->Data()) : 0;
    });
    link.setHandler(Msg::wmGetFPSpliceData, [&items](MsgParam w, MsgParam) -> MsgResult {
        auto* s = dynamic_cast<TBaseFPSplice*>(SpliceOf(items, w));
        return s ? ObjectResult(&s->Data()) : 0;
    });
    // The splice as a project item (TBaseItem).
    link.setHandler(Msg::wmGetItemSplice, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBaseSplice* s = SpliceOf(items, w);
        return s ? ObjectResult(static_cast<TBaseItem*>(s)) : 0;
    });
    link.setHandler(Msg::wmGetItemSpliceType, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBaseSplice* s = SpliceOf(items, w);
        return s ? static_cast<MsgResult>(s->GetSpliceType()) : MsgResult{sptNone};
    });
    // The splice drawing as a new JPEG picture owned by the caller: a steel beam's splice (its
    // picture 3) or a splice item's, at the width and height of lParam; 0 without a splice.
    link.setHandler(Msg::wmGetSpliceJPEG, [&items](MsgParam w, MsgParam l) -> MsgResult {
        if (!SpliceOf(items, w))
            return 0;
        const TBMPRect size = PictureSizeOf(static_cast<std::intptr_t>(l));
        return ObjectResult(SpliceDiagramJPEG(static_cast<int>(w), size.Width, size.Height).release());
    });

    // Section messages: splice items here, every other item as before.
    const MainLink::Handler sectionBefore = link.handler(Msg::wmGetItemSteelSection);
    link.setHandler(Msg::wmGetItemSteelSection, [&items, sectionBefore](MsgParam w, MsgParam l) -> MsgResult {
        TBaseItem* item = itemOf(items, w);
        if (!isSpliceItem(item))
            return sectionBefore ? sectionBefore(w, l) : 0;
        auto* s = dynamic_cast<TBaseSplice*>(item);
        return s ? ObjectResult(SectionAt(s->SpliceData().GetStlSecIdx())) : 0;
    });
    const MainLink::Handler setBefore = link.handler(Msg::wmSetItemSection);
    link.setHandler(Msg::wmSetItemSection, [&items, setBefore](MsgParam w, MsgParam l) -> MsgResult {
        TBaseItem* item = itemOf(items, w);
        if (!isSpliceItem(item))
            return setBefore ? setBefore(w, l) : 0;
        // The sender's section selection record: its second 32-bit field is the section index.
        const auto* record = ResultAsObject<const std::int32_t>(static_cast<MsgResult>(l));
        auto* s = dynamic_cast<TBaseSplice*>(item);
        if (s && record && record[1] >= 0 && record[1] < SectionCount())
            s->SpliceData().SetStlSecIdx(record[1]);
        return 0;
    });
}

} // namespace vt
