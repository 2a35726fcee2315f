#include "shell/ConnMessages.h"

#include "connections/BaseConnect.h"
#include "core/MsgStringList.h"
#include "core/UserPrompts.h"
#include "loads/DiagramPictures.h"
#include "platform/Jpeg.h"
#include "shell/MessageHandlers.h"
#include "shell/MsgFinders.h"

namespace vt
{

namespace
{

TBaseConnect* ConnOf(TBaseItem* item)
{
    return dynamic_cast<TBaseConnect*>(item);
}

// The drawing unit's notification of a connection item: nothing to do until there is a drawing.
void ConnDwgItemNotify(int) {}

} // namespace

void RegisterConnMessages(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmGetConnData, 0, [&ctx](MsgParam w, MsgParam) -> MsgResult {
        TBaseConnect* conn = ConnOf(ItemByNumberParam(ctx.Items, w));
        return conn ? ObjectResult(&conn->Data) : 0;
    });
    // The connection's drawing as a new JPEG picture owned by the caller.
    RegisterGuarded(link, Msg::wmGetConnJPEG, 0, [&ctx](MsgParam w, MsgParam l) -> MsgResult {
        TBaseConnect* conn = ConnOf(ItemByNumberParam(ctx.Items, w));
        return conn ? ObjectResult(conn->JPEG(1, PictureSizeOf(l)).release()) : 0;
    });
    RegisterGuarded(link, Msg::wmListSteelBeamsBefore, 0, [&ctx](MsgParam w, MsgParam l) -> MsgResult {
        if (auto* list = ResultAsObject<MsgStringList>(l))
            ListItemsBefore(
                ctx.Items, static_cast<int>(w),
                [](const TBaseItem& item) { return item.What() == whStlBeam || item.What() == whStlTimBeam; },
                true, *list);
        return 0;
    });
    // The supported beam and the support of the active connection window, shown by their number.
    const auto showMember = [&link, &ctx](bool beam) {
        TBaseConnect* conn = ConnOf(ActiveItem(ctx.Items, ctx.Port));
        if (!conn)
            return MsgResult{0};
        const int n = beam ? conn->Data.BeamNo : conn->Data.SupportNo;
        if (n > 0 && ItemByNumberParam(ctx.Items, n)) {
            link.dispatch(Msg::wmShowItem, n, 0);
            return MsgResult{0};
        }
        // A member given by its section only has no report to show: said, not ignored.
        const QString member = beam ? QStringLiteral("The supported beam") : QStringLiteral("The support");
        const QString section = (beam ? conn->Data.SupportedSecName : conn->Data.SupportSecName).trimmed();
        QString what;
        if (n > 0)
            what = member + QStringLiteral(" (item ") + QString::number(n) +
                   QStringLiteral(") is not in this project");
        else if (!section.isEmpty())
            what = member + QStringLiteral(" is a section (") + section +
                   QStringLiteral("), not an item of this project");
        else
            what = member + QStringLiteral(" is not an item of this project");
        Prompts().flashMessage(beam ? QStringLiteral("Show supported beam")
                                    : QStringLiteral("Show supporting beam/column"),
                               what, 0);
        return MsgResult{0};
    };
    RegisterGuarded(link, Msg::wmShowConnBeam, 0,
                    [showMember](MsgParam, MsgParam) { return showMember(true); });
    RegisterGuarded(link, Msg::wmShowConnSupport, 0,
                    [showMember](MsgParam, MsgParam) { return showMember(false); });
    // The connection window's "Draw": the active connection's drawing window.
    RegisterGuarded(link, Msg::wmDrawActiveConn, 0, [&ctx](MsgParam, MsgParam) -> MsgResult {
        if (TBaseConnect* conn = ConnOf(ActiveItem(ctx.Items, ctx.Port)))
            conn->Draw();
        return 0;
    });
    RegisterGuarded(link, Msg::wmConnItemNotify, 0, [&ctx](MsgParam w, MsgParam) -> MsgResult {
        if (TBaseConnect* conn = ConnOf(ItemByNumberParam(ctx.Items, w)))
            ConnDwgItemNotify(conn->Id());
        return 0;
    });
}

} // namespace vt
