#include "steelbeam/ui/SteelCheckAction.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "loads/Beam.h"
#include "loads/BeamData.h"
#include "project/SteelCatalogue.h"
#include "project/ui/SectionPicker.h"
#include "project/ui/SteelCheckRunner.h"
#include "steelbeam/BeamSteelData.h"

namespace vt
{

bool RunSteelCheck(TBaseItem& item)
{
    const int id = item.Id();
    if (item.What() == whStlCol) {
        QString name = item.GetStlSecName();
        const QString before = CompactSizeText(name);
        int count = -1;
        if (SelectSectionToCheck(name, count) != mrOk || CompactSizeText(name) == before)
            return false;
        item.SetVal(1002, CompactSizeText(name));
        item.SetVal(1001, true);
        SendToMain(Msg::wmItemChanged, id);
        return true;
    }
    auto* beam = dynamic_cast<TBeam*>(&item);
    TBeamSteelSide* side = beam ? beam->SteelSide() : nullptr;
    TBeamSteelData* data = side ? side->SteelData() : nullptr;
    if (!data)
        return false;
    TStlSection* sec = SectionAt(data->StlSecIdx());
    QString name = sec ? sec->Name() : QString();
    const QString before = CompactSizeText(name);
    const int membersBefore = static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, id));
    int count = membersBefore;
    if (SelectSectionToCheck(name, count) != mrOk)
        return false;
    if (CompactSizeText(name) == before && count == membersBefore)
        return false;
    // The item may have gone while the picker was open.
    beam = dynamic_cast<TBeam*>(GetItemById(id));
    side = beam ? beam->SteelSide() : nullptr;
    data = side ? side->SteelData() : nullptr;
    if (!data)
        return false;
    const int idx = SectionIndexOf(CompactSizeText(name));
    if (idx < 0) {
        ShowTaskMessage(QStringLiteral("Item %1").arg(id),
                        QStringLiteral("Could not set steel section to ") + name);
    } else if (idx != data->StlSecIdx()) {
        side->SetItemSection(idx);
    }
    side->SetNoOfSecs(count);
    data->SSort = TStlOrder::soCheck;
    beam->SetEdited(true);
    // Recalculated with every later item that takes its reactions (a new section changes its own
    // weight); once more when the own weight is added automatically.
    SendToMain(Msg::wmItemChanged, id);
    if (TBaseItem* again = GetItemById(id); again && again->AutoAddOW())
        SendToMain(Msg::wmItemChanged, id);
    return true;
}

void RegisterSteelCheckAction()
{
    SetSteelCheckRunner([](TBaseItem& item) { return RunSteelCheck(item); });
}

} // namespace vt
