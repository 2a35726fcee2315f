#pragma once

// Registration of the main window's data handlers: the handlers that answer from the project (the
// item list, the steel catalogue, the project details and the project session) without a window.
// Each subsystem registers its own messages through one function, called in one visible list by
// RegisterDataHandlers; the window side reaches the handlers' needs only through MainWindowPort.
//
// Objects answered by a handler are owned by the project side and valid during the current step
// only; posted messages carry item numbers, never objects.

#include "core/MainLink.h"
#include "core/Msg.h"

#include <QString>

#include <functional>

namespace vt
{

class MainWindowPort;
class TItemList;
class TPRJInfo;
class TSteelCatalogue;
struct MainFlags;
struct ProjectSession;

// What the data handlers work on. Everything is owned elsewhere and outlives the registration.
struct DataContext {
    TItemList& Items;
    TSteelCatalogue* Catalogue; // the program's section catalogue (null in tests that need none)
    TPRJInfo& Info;
    ProjectSession& Session;
    MainWindowPort& Port;
    MainFlags& Flags;
};

// The program's steel section catalogue (SteelCatalogue()), reachable without its header.
TSteelCatalogue* ProgramSteelCatalogue();

// The name of a message id from the index ("wmCutItem"); the number as text for an unknown id.
QString MsgName(Msg id);

// Registers a handler that catches what its body throws: the standard message box titled "Error"
// shows "<message name> error: " and the exception's text, and the message answers `none`.
void RegisterGuarded(MainLink& link, Msg id, MsgResult none,
                     std::function<MsgResult(MsgParam, MsgParam)> body);

// The frame's own handlers: wmRunCommand, the forwarding of wmPrjMgrUpdate (dropped while Busy or
// Loading) and wmShowItem (ignored while an edit is requested).
void RegisterFrameHandlers(MainLink& link, DataContext& ctx);

// Every subsystem's data handlers, in one list. Later subsystems add their line here.
void RegisterDataHandlers(MainLink& link, DataContext& ctx);

} // namespace vt
