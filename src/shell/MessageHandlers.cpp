#include "shell/MessageHandlers.h"
#include "shell/SectionMessages.h"

#include "columns/ColumnMessages.h"
#include "core/MsgStringList.h"
#include "core/UserPrompts.h"
#include "loads/BeamMessages.h"
#include "loads/CustomBeam.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "shell/ConnMessages.h"
#include "shell/DataHandlers.h"
#include "shell/MainWindowPort.h"
#include "shell/MsgFinders.h"
#include "shell/MsgGates.h"
#include "shell/MsgRunCommand.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceMessages.h"

#include <utility>

namespace vt
{

QString MsgName(Msg id)
{
    for (const MsgInfo& info : kMsgIndex)
        if (info.id == id)
            return QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size()));
    return QString::number(static_cast<int>(id));
}

void RegisterGuarded(MainLink& link, Msg id, MsgResult none,
                     std::function<MsgResult(MsgParam, MsgParam)> body)
{
    link.setHandler(id, [id, none, body = std::move(body)](MsgParam w, MsgParam l) -> MsgResult {
        try {
            return body(w, l);
        } catch (const std::exception& e) {
            TaskMessageArgs args;
            args.title = QStringLiteral("Error");
            args.text = MsgName(id) + QStringLiteral(" error: ") + QString::fromUtf8(e.what());
            args.icon = PromptIcon::Error;
            Prompts().taskMessage(args);
            return none;
        }
    });
}

void RegisterFrameHandlers(MainLink& link, DataContext& ctx)
{
    // The command is run with the active window as context; LParam (the window's Tag) is not read.
    RegisterGuarded(link, Msg::wmRunCommand, 0, [&link, &ctx](MsgParam w, MsgParam) {
        RunCommand(w, link, ctx.Port);
        return MsgResult{0};
    });

    RegisterGuarded(link, Msg::wmPrjMgrUpdate, 0, [&ctx](MsgParam w, MsgParam) {
        if (PrjMgrUpdateAllowed(ctx.Flags))
            ctx.Port.ForwardPrjMgrUpdate(static_cast<int>(w));
        return MsgResult{0};
    });

    // The Show Openings action: the active beam shows its web openings window. WParam above 0
    // names the beam instead (an editor's openings page shows its own beam's openings).
    RegisterGuarded(link, Msg::wmShowBeamOpenings, 0, [&ctx](MsgParam w, MsgParam) {
        TBaseItem* item = w > 0 ? ItemByNumberParam(ctx.Items, w) : ActiveItem(ctx.Items, ctx.Port);
        if (auto* beam = dynamic_cast<TCustomBeam*>(item))
            beam->DispHoles();
        return MsgResult{0};
    });

    // Show Splices: the splice report of the active beam or splice item.
    RegisterGuarded(link, Msg::wmShowSplice, 0, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunSpliceAction();
        return MsgResult{0};
    });

    // View 0 the item's own view; 1 and 2 a calculation item's steel view; 3 a beam's openings;
    // 4 a beam's splice, or a stand-alone splice's own report. Views 3 and 4 show item n's own
    // windows, as the others do: the editor that sends them may work on another item than the
    // active window's (one kept open when another item was clicked), whose windows came forward
    // after an Apply.
    RegisterGuarded(link, Msg::wmShowItem, 0, [&link, &ctx](MsgParam w, MsgParam view) {
        if (!ShowItemAllowed(ctx.Port.EditRequested()))
            return MsgResult{0};
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        if (!item)
            return MsgResult{0};
        switch (view) {
        case 0:
            item->Disp(true);
            break;
        case 1:
        case 2:
            if (dynamic_cast<TCalcItem*>(item))
                item->StlDisp(doDefault);
            else
                item->Disp(true);
            break;
        case 3:
            if (IsBeamItem(item))
                link.dispatch(Msg::wmShowBeamOpenings, w, 0);
            break;
        case 4:
            // A beam's splice through the splice action, which acts on the active item: the
            // beam's own window first. A stand-alone splice is its own report.
            if (IsBeamItem(item)) {
                if (ActiveItem(ctx.Items, ctx.Port) != item)
                    item->StlDisp(doDefault);
                ctx.Port.RunSpliceAction();
            } else {
                item->Disp(true);
            }
            break;
        default:
            item->Disp(true);
            break;
        }
        return MsgResult{0};
    });
}

void RegisterDataHandlers(MainLink& link, DataContext& ctx)
{
    RegisterFrameHandlers(link, ctx);
    RegisterProjectItemHandlers(link, ctx);
    RegisterBeamMessages(link, ctx.Items);
    RegisterConnMessages(link, ctx);
    // Item sections and grades; the column handlers then answer for columns and hand on the rest.
    RegisterSectionMessages(link, ctx.Items, ctx.Port);
    RegisterColumnMessages(link, ctx.Items);
    // Items a load can be brought forward from: beams (reactions), steel columns and timber posts.
    RegisterGuarded(link, Msg::wmListLoadSourcesBefore, 0, [&ctx](MsgParam w, MsgParam l) {
        if (auto* out = reinterpret_cast<MsgStringList*>(l))
            ListItemsBefore(
                ctx.Items, static_cast<int>(w),
                [](const TBaseItem& item) {
                    const TItemTypes k = item.What();
                    return k == whLdOnlyBeam || k == whStlBeam || k == whTimBeam || k == whStlTimBeam ||
                           k == whStlCol || k == whTimPost;
                },
                false, *out);
        return MsgResult{0};
    });
    // Splices: their data, type, and the section of a splice item (handing on the rest).
    RegisterSpliceMessages(link, ctx.Items);
    RegisterGuarded(link, Msg::wmListColumnsBefore, 0, [&ctx](MsgParam w, MsgParam l) {
        if (auto* out = reinterpret_cast<MsgStringList*>(l))
            ListItemsBefore(
                ctx.Items, static_cast<int>(w), [](const TBaseItem& item) { return item.What() == whStlCol; },
                false, *out);
        return MsgResult{0};
    });
}

} // namespace vt
