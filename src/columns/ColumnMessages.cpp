#include "columns/ColumnMessages.h"

#include "columns/BaseColumn.h"
#include "loads/Beam.h"
#include "loads/DiagramPictures.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"

#include <cstdint>

namespace vt
{

namespace
{

TBaseItem* ItemOf(TItemList& items, MsgParam wParam)
{
    if (wParam < 0 || wParam > INT32_MAX)
        return nullptr;
    return items.ItemId(static_cast<int>(wParam));
}

// The steel column (kind whStlCol) of item n, or null.
TBaseStanchion* StlColOf(TItemList& items, MsgParam wParam)
{
    TBaseItem* item = ItemOf(items, wParam);
    return item && item->What() == whStlCol ? dynamic_cast<TBaseStanchion*>(item) : nullptr;
}

MsgResult Ptr(const void* p)
{
    return reinterpret_cast<MsgResult>(p);
}

} // namespace

TBaseStanchion* ColumnOf(TItemList& items, int itemNo)
{
    return StlColOf(items, itemNo);
}

TColumnData* ColumnDataOf(TItemList& items, int itemNo)
{
    TBaseStanchion* c = StlColOf(items, itemNo);
    return c ? c->Data.get() : nullptr;
}

namespace
{
// A column that stopped at an input it could not read, or that has no section of its types to try,
// has no loads to give.
bool GivesNoLoads(TBaseColumn* c)
{
    const auto* s = dynamic_cast<TBaseStanchion*>(c);
    return !c || c->HasUnreadInput() || (s && s->NoSectionTypeToTry());
}
} // namespace

bool ColumnReaction(TBaseItem& item, Msg id, double& value)
{
    auto* c = dynamic_cast<TBaseColumn*>(&item);
    if (GivesNoLoads(c))
        return false;
    switch (id) {
    case Msg::wmGetItemR1Total:
    case Msg::wmGetItemR2Total:
        value = c->TotLoadUnf();
        return true;
    case Msg::wmGetItemR1Dead:
    case Msg::wmGetItemR2Dead:
        value = c->TotDeadUnf();
        return true;
    case Msg::wmGetItemR1Live:
    case Msg::wmGetItemR2Live:
        value = c->TotLiveUnf();
        return true;
    default:
        return false;
    }
}

double ColumnFactoredReaction(TBaseItem& item, int reactionNo, ReactionKind kind, bool least)
{
    (void)reactionNo; // both reactions of a column are its load totals
    auto* c = dynamic_cast<TBaseColumn*>(&item);
    if (GivesNoLoads(c))
        return std::nan("");
    if (least)
        return c->Loads->GetLeastLoad(kind == ReactionKind::Dead ? 1 : kind == ReactionKind::Live ? 2 : 0);
    switch (kind) {
    case ReactionKind::Dead:
        return c->Loads->GetTotDead(eqFactored);
    case ReactionKind::Live:
        return c->Loads->GetTotLive(eqFactored);
    case ReactionKind::Total:
        return c->Loads->GetTotLoad(eqFactored);
    }
    return std::nan("");
}

const std::vector<Msg>& ColumnMessageIds()
{
    static const std::vector<Msg> ids{
        Msg::wmGetStanchionData,    Msg::wmGetStanchionLoads,  Msg::wmGetStlColData,
        Msg::wmGetColumnData,       Msg::wmGetColLoadCount,    Msg::wmGetColumnStressSum,
        Msg::wmGetColumnJPEG,       Msg::wmGetItemSteelGrade,  Msg::wmGetItemSteelSection,
        Msg::wmGetItemSectionIndex, Msg::wmGetItemSectionName, Msg::wmSetItemSection,
    };
    return ids;
}

MsgResult ColumnMessage(TItemList& items, Msg id, MsgParam wParam, MsgParam lParam)
{
    TBaseStanchion* c = StlColOf(items, wParam);
    switch (id) {
    case Msg::wmGetStanchionData: {
        auto* s = dynamic_cast<TBaseStanchion*>(ItemOf(items, wParam));
        return s ? Ptr(s->Data.get()) : 0;
    }
    case Msg::wmGetStanchionLoads: {
        auto* s = dynamic_cast<TBaseStanchion*>(ItemOf(items, wParam));
        return s ? Ptr(s->Loads.get()) : 0;
    }
    case Msg::wmGetStlColData:
        return c ? Ptr(c->Data.get()) : 0;
    case Msg::wmGetColumnData:
        return c ? Ptr(c->Data.get()) : -1;
    case Msg::wmGetColLoadCount: {
        auto* col = dynamic_cast<TBaseColumn*>(ItemOf(items, wParam));
        return col ? col->Loads->Count() : 0;
    }
    case Msg::wmGetColumnStressSum:
        return c ? FloatResult(c->SumStress) : -1;
    case Msg::wmGetColumnJPEG:
        // Picture 1, a new picture owned by the caller.
        return c ? ObjectResult(c->JPEG(1, PictureSizeOf(lParam)).release()) : 0;
    case Msg::wmGetItemSteelGrade:
        return c ? static_cast<MsgResult>(c->Data->GetStlGrade()) : 0;
    case Msg::wmGetItemSteelSection:
        return c ? Ptr(SectionAt(c->Data->GetStlSecIdx())) : 0;
    case Msg::wmGetItemSectionIndex:
        return c ? c->Data->GetStlSecIdx() : -1;
    case Msg::wmGetItemSectionName: {
        TBaseItem* item = ItemOf(items, wParam);
        if (c) {
            SetMsgStr(c->GetStlSecName());
            return 0;
        }
        if (auto* beam = dynamic_cast<TBeam*>(item)) {
            TCalcItem* calc =
                beam->What() == whStlBeam || beam->What() == whStlTimBeam ? beam->StlBeam() : nullptr;
            SetMsgStr(calc ? calc->ShortSectName() : QString());
            return 0;
        }
        SetMsgStr(QString());
        return -1;
    }
    case Msg::wmSetItemSection: {
        const auto* record = reinterpret_cast<const std::int32_t*>(lParam);
        if (c && record) {
            (void)c->Data->GetStlGrade();
            c->Data->SetStlSecIdx(record[1]);
            c->Data->SetStlSort(TStlOrder::soCheck);
            c->AcceptFileValue(QStringLiteral("an"));
            c->SetEdited(true);
        }
        return 0;
    }
    default:
        return 0;
    }
}

void RegisterColumnMessages(MainLink& link, TItemList& items)
{
    // Messages that other items answer too (a steel beam's section and grade): a column answers
    // for itself and hands every other item to the handler registered before it, so a bearing or
    // a connection asking for a beam's section gets it.
    for (Msg id : ColumnMessageIds()) {
        MainLink::Handler before = link.handler(id);
        link.setHandler(id, [&items, id, before](MsgParam w, MsgParam l) {
            if (before && !StlColOf(items, w))
                return before(w, l);
            return ColumnMessage(items, id, w, l);
        });
    }
}

std::unique_ptr<TJPEG> GetColumnJPEG(int itemId, TBMPRect size)
{
    return std::unique_ptr<TJPEG>(
        ResultAsObject<TJPEG>(SendToMain(Msg::wmGetColumnJPEG, itemId, PictureSizeParam(size))));
}

} // namespace vt
