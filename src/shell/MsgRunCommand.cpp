#include "shell/MsgRunCommand.h"

#include "pages/MsgItemOps.h"
#include "project/BaseItem.h"

namespace vt
{

void RunCommand(MsgParam command, MainLink& link, MainWindowPort& port)
{
    const std::optional<RunCommandEntry> entry = FindRunCommand(command);
    if (!entry)
        return;
    switch (entry->action) {
    case CommandAction::RunHandler:
        link.dispatch(entry->message, 0, 0);
        break;
    case CommandAction::EditAction:
        port.RunEditAction();
        break;
    case CommandAction::ClickButton:
        port.ClickToolButton(entry->button);
        break;
    case CommandAction::RereadUserText:
    case CommandAction::SaveUserTextAs: {
        TBaseItem* item = port.ActiveUserTextItem();
        auto* page = dynamic_cast<TextPageOps*>(item);
        if (!page)
            break;
        if (entry->action == CommandAction::RereadUserText) {
            // An empty name makes the page ask for its file.
            item->ReadUTP(QString());
            item->Disp(true);
        } else {
            page->SaveTextAs();
        }
        break;
    }
    case CommandAction::PostTileAll:
        link.post(Msg::wmTileAll, kTileAllCommandCode, 0);
        break;
    }
}

} // namespace vt
