#pragma once

// The Configuration > Information entry and the Miscellaneous and Help entries of the main
// window that open things: the program information page, the project folder in the desktop's
// file manager, the user's initials, the latest-information page beside the program, the maker's
// web site and support forum, the help contents and search, the user's own documents (Help >
// Other Documents), the licence and the About box; and F1, help for the window in front.

class QWidget;

namespace vt
{

class MainActions;

// Connects the entries' effects (once, from MainActions).
void ConnectMiscHelpActions(MainActions& actions);

// Help > Other Documents: every entry after Add/remove Documents and the separator is removed,
// then one entry per user document that has a title and a file or address.
void RebuildDocumentsMenu(MainActions& actions);

// After the settings are read: the web-site entry's caption (cfgWebSiteCaption) and enabling
// (cfgWebSiteAccess), the initials entry's hint and the Other Documents entries.
void RefreshMiscHelpEntries(MainActions& actions);

// F1: the help context of the focused window or its nearest owner that has one (the property
// "HelpContext"), else of the active child window; 0 (the help's main page) when none has one.
int HelpContextInFront(QWidget* mainWindow);

} // namespace vt
