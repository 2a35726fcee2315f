#pragma once

// The rules behind the main window's actions, without widgets: which item actions the active
// window enables and how their toolbar captions read, which actions need steel sections, the
// captions of the recent-files menu, and the small rules of the window messages (the progress
// panel, stepping to the next item, the print-option texts).

#include "core/ViewerCore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vt
{

// What the enabling rules look at.
struct ActionContext {
    int content = vcUnknown;          // the active child's TViewerContent; vcUnknown without one
    bool hasActiveItem = false;       // the active child belongs to an item
    bool activeIsBeam = false;        // that item is a beam
    bool activeIsSteelBeam = false;   // that item is a steel beam (whStlBeam or whStlTimBeam)
    bool activeHasOpenings = false;   // that beam has at least one web opening
    bool activeIsSpliced = false;     // that item reports a splice (GetIfSpliced)
    bool activeIsPrintable = false;   // the active child is a report viewer or embedded-document page
    bool activeIsItemDrawing = false; // the active child is a drawing of its item with no content
                                      // of its own (a column's section drawing)
    bool projectHasItems = false;
    bool sectionsLoaded = false;
};

// Enabled state and captions of the toolbar's item actions and of the project actions that
// depend on the project's items.
struct ItemActionStates {
    bool showLoads = false;
    bool showStl = false;
    bool showOpenings = false;
    bool steelCheck = false;
    bool loadDiag = false;
    bool bmsfDiag = false;
    bool edit = false;
    bool connToggle = false;
    bool splice = false;
    QString connCaption;   // "Dwg" on a connection report, else "Conn"
    QString spliceCaption; // "Dwg" on a splice report, else "Splice"
    QString spliceHint;    // "Splice drawing" on a beam's splice report, else "Splice calculation"
    bool summary = false;
    bool printProject = false;
    bool tileAll = false;
    bool print = false;
};

// The toolbar's item actions for the active window (run at every change of the active window).
// The steel check and the splice action also need steel sections loaded. A steel beam's loads,
// analysis and diagram windows also offer its steel report (their menus' "Show steel"), and its
// splice window the steel check (the splice pop-up's "Check").
ItemActionStates ItemActionRules(const ActionContext& ctx);

// Actions available exactly when steel sections are loaded: New, Open, Save As, the add-beam,
// add-column and add-connection and add-splice actions, the Project menu.
bool SectionActionEnabled(bool sectionsLoaded);

// One entry of File > Reopen.
struct ReopenEntry {
    QString caption; // "&1. name.prj" ... "&9. ", then "&A. ", "&B. ", ...; "&2. name.prj  (.../a)"
    QString hint;    // the full path
    QString path;
};
// The mark of the entry at 0-based position i: "1".."9", then "A", "B", "C", ...
QString ReopenMark(int i);
// The entries for the recent files (newest first); none when historyCount is 0 or less. Entries of
// the same file name show as many of their last folders as tell them apart.
std::vector<ReopenEntry> ReopenEntries(const QStringList& history, int historyCount, bool fullPathCaption);

// The status-bar progress panel from wmSetProgress: a maximum of 0 or less counts as 1 and the
// position is kept to 0..maximum.
struct ProgressValues {
    int position = 0;
    int maximum = 1;
};
ProgressValues ClampProgress(long long position, long long maximum);

// wmShowNextItem: the list position after (next) or before the active one (-1 when none) among n
// items, wrapping; -1 when there are no items.
int NextItemPosition(int active, int n, bool next);

// wmGetPrintOptionText: the text of print option 0..9; none for any other option.
// activeCaption is the active child's caption; loadsOnlyDesc the active loads-only beam's
// description (none when the active item is not a loads-only beam).
std::optional<QString> PrintOptionText(long long option, int content, const QString& activeCaption,
                                       const std::optional<QString>& loadsOnlyDesc);

} // namespace vt
