#pragma once

// The commands of report-window menus, pop-up menus and diagram windows. A menu entry whose Tag is
// a command id posts wmRunCommand with that id; command ids are message ids. The main window runs
// the command with the active window as its context: it calls that message's handler, clicks a
// toolbar button (so that the button's action runs with its usual checks), or does one of a few
// steps of its own. Any id not in the table does nothing. Inside wmRunCommand only this table
// applies: 2311 saves the active user text page under a new name, while the message 2311
// (wmSaveTextPage) sent directly saves the page its WParam names.

#include "core/MainLink.h"
#include "core/Msg.h"
#include "shell/MainWindowPort.h"

#include <optional>

namespace vt
{

class TItemList;

enum class CommandAction {
    RunHandler,     // call the handler of `message` (a message with no handler does nothing)
    EditAction,     // the Edit action with the Edit toolbar button as sender
    ClickButton,    // click `button`
    RereadUserText, // the active user text page reads its file again and shows itself again
    SaveUserTextAs, // the active user text page saves its text under a new name
    PostTileAll,    // post wmTileAll with WParam 8849, LParam 0
};

struct RunCommandEntry {
    int command;
    CommandAction action;
    Msg message;       // RunHandler only
    ToolButton button; // ClickButton only
};

inline constexpr RunCommandEntry kRunCommands[] = {
    {2073, CommandAction::RunHandler, Msg::wmConvertTextPage, ToolButton::Print},
    {2076, CommandAction::RunHandler, Msg::wmUnused81C, ToolButton::Print},
    {2077, CommandAction::RunHandler, Msg::wmCopyViewerText, ToolButton::Print},
    {2078, CommandAction::RunHandler, Msg::wmCopyViewerAsRTF, ToolButton::Print},
    {2079, CommandAction::RunHandler, Msg::wmCopyViewerSource, ToolButton::Print},
    {2083, CommandAction::RunHandler, Msg::wmDrawActiveConn, ToolButton::Print},
    {2084, CommandAction::EditAction, Msg::wmEditActiveItem, ToolButton::Print},
    {2088, CommandAction::RunHandler, Msg::wmUnused828, ToolButton::Print},
    {2263, CommandAction::RunHandler, Msg::wmTouchActiveItem, ToolButton::Print},
    {2290, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::Print},
    {2303, CommandAction::RunHandler, Msg::wmRefreshActiveItem, ToolButton::Print},
    {2308, CommandAction::RereadUserText, Msg::wmUnused828, ToolButton::Print},
    {2311, CommandAction::SaveUserTextAs, Msg::wmUnused828, ToolButton::Print},
    {2313, CommandAction::RunHandler, Msg::wmUnused909, ToolButton::Print},
    {2314, CommandAction::RunHandler, Msg::wmUnused90A, ToolButton::Print},
    {2339, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::BMSFDiagram},
    {2340, CommandAction::RunHandler, Msg::wmShowConnBeam, ToolButton::Print},
    {2341, CommandAction::RunHandler, Msg::wmShowConnSupport, ToolButton::Print},
    {2342, CommandAction::RunHandler, Msg::wmShowBeamOpenings, ToolButton::Print},
    {2345, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::LoadDiagram},
    {2346, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::ShowLoads},
    {2347, CommandAction::RunHandler, Msg::wmUnused92B, ToolButton::Print},
    {2349, CommandAction::RunHandler, Msg::wmShowSplice, ToolButton::Print},
    {2350, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::ShowSteel},
    {2351, CommandAction::RunHandler, Msg::wmShowSteelAnalysis, ToolButton::Print},
    {2353, CommandAction::RunHandler, Msg::wmToggleDetails, ToolButton::Print},
    {2361, CommandAction::ClickButton, Msg::wmUnused828, ToolButton::SteelCheck},
    {2362, CommandAction::PostTileAll, Msg::wmTileAll, ToolButton::Print},
};

// The table entry of a command id; none when the id is not a command.
constexpr std::optional<RunCommandEntry> FindRunCommand(MsgParam command)
{
    for (const RunCommandEntry& e : kRunCommands)
        if (e.command == command)
            return e;
    return std::nullopt;
}

// WParam of the wmTileAll that command 2362 posts.
inline constexpr MsgParam kTileAllCommandCode = 8849;

// Runs a command with the active window as its context; an id outside the table does nothing.
// Handlers are called on `link` directly (the main window performing the message on itself).
void RunCommand(MsgParam command, MainLink& link, MainWindowPort& port);

} // namespace vt
