#pragma once

// The help viewer: the program's help is local HTML. The help file setting (Config().helpFile)
// names the help's main page; the folder it sits in is the help folder. Help for context n is the
// page "<help folder>/<n>.htm" when it exists, else the main page; Help > Contents is the main
// page and Help > Search the page "<help folder>/search.htm" when it exists, else the main page.
// Pages open through the program's opener (SystemOpener), with its document policy.
//
// A help file that does not exist, or one that is not HTML (".htm" or ".html": the Windows
// ".chm" cannot be shown here), gives the box "Error" / "Help file not found" / "File: " + the
// help file. A page the opener refuses or cannot open gives the box "Help error" with the
// opener's reason.

#include <QString>

namespace vt
{

enum class HelpCommand { Context, Contents, Search };

// The page to open; without one (found false) path is the help file the box names.
struct HelpPage {
    bool found = false;
    QString path;
};

// True for a help file the viewer can show: an existing regular file named ".htm" or ".html".
bool IsHtmlHelpFile(const QString& helpFile);

// The page for a command on a given help file (headless; reads only the file system).
HelpPage HelpPageFor(const QString& helpFile, HelpCommand command, int context = 0);

// Shows help for a context number (Help buttons, F1): the help file of the settings.
// True when a page was handed to the opener and opened.
bool ShowHelp(int context);
// Help > Contents and Help > Search. A help file that does not exist is first looked for by its
// file name in the maker's all-users data folder; when found there it becomes the help file.
bool ShowHelpContents();
bool ShowHelpSearch();

} // namespace vt
