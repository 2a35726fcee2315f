#pragma once

// The project and item messages, answered from the item list: item lookup and item facts,
// project-manager lines and lists, the one-item clipboard, moving items, marking items and the
// project changed, print options, project fields and file names, text-page requests, and the
// actions that add items or open projects (run by the window through MainWindowPort).
//
// Every index argument is range-checked: a position or item number that names no item answers the
// message's "none" value and changes nothing (wmCutItem and wmSaveTextPage still mark the project
// changed, as their senders expect).

namespace vt
{

class MainLink;
struct DataContext;

void RegisterProjectItemHandlers(MainLink& link, DataContext& ctx);

// The texts answered for the program's title and release.
inline constexpr const char* kProgramTitle = "Vantrose 7";
inline constexpr const char* kProgramReleaseText = "7.21";
inline constexpr const char* kProgramBuildDateText = "30 Sept 2021";

} // namespace vt
