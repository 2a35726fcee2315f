#include "loads/BeamData.h"

#include "core/MainLink.h"
#include "loads/LoadMessages.h"

#include <exception>

namespace vt
{

TBeamData::TBeamData(int id) : fId(id), fLoads(std::make_unique<TBeamLoadList>())
{
    fLoads->SetOwnerId(id);
}

TBeamData::~TBeamData()
{
    // Take the list out first so the record never refers to a list being freed.
    std::unique_ptr<TBeamLoadList> list = std::move(fLoads);
    try {
        list.reset();
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("TBeamData.Destroy error: ") + QString::fromUtf8(e.what()), {});
    }
}

void TBeamData::SetId(int value)
{
    fId = value;
    fLoads->SetOwnerId(value);
}

void TBeamData::Assign(const TBeamData& src)
{
    if (&src == this)
        return;
    TBeamLoadList& l = *fLoads;
    l.SetLocation(src.Loads().Location());
    l.SetSpan(src.Loads().Span());
    l.Assign(src.Loads());
    // The list's Assign copies the owner; the loads belong to this item.
    l.SetOwnerId(fId);
    l.SetEdited(true);
}

void TBeamData::DeleteNotes()
{
    fLoads->Notes().clear();
    fLoads->ClearNoteFormat();
}

TItemTypes GetItemTypeById(int id)
{
    const MsgResult r = SendToMain(Msg::wmGetItemType, id, 0);
    if (r < 0 || r >= kItemTypeCount)
        return Nul;
    return static_cast<TItemTypes>(r);
}

TBaseItem* GetItemById(int id)
{
    return ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, id, 0));
}

float GetBeamSpanById(int id)
{
    return SendToMainFloat(Msg::wmGetBeamSpan, id, 0);
}

TBeamLoadList* GetBeamLoadListById(int id)
{
    auto* list = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, id, 0));
    if (!list)
        LoadTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Could not find beam load list for item %1").arg(id), {});
    return list;
}

} // namespace vt
