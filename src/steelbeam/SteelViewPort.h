#pragma once

// The window side of a steel beam: its steel view (the calculation's report window, window number
// of the beam + 1) and its steel analysis viewer (+ 2). The headless calculation builds what the
// windows show (lines, caption, hint, menus); the port, installed by the main window, finds or
// creates the report windows. Every method does nothing by default, so a run without windows
// (tests, the report tool) recalculates and keeps its lines.

#include "project/BaseItem.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt
{

// One menu entry of a report window: "-" is a separator; image -1 is none; command 0 is none.
struct SteelMenuEntry {
    QString caption;
    QString shortcut;
    int image = -1;
    int command = 0;
    bool operator==(const SteelMenuEntry&) const = default;
};

struct SteelViewContent {
    int tag = 0;                          // window number
    int itemId = 0;                       // the beam item the window belongs to
    QString menuName;                     // "&Loads/Steel"
    int helpContext = 0;                  // 100017
    std::vector<SteelMenuEntry> itemMenu; // used only when the window is created
    std::vector<SteelMenuEntry> popupMenu;
    TItemRect rect; // taken by a window in the normal state
    int colorNo = 22;
    bool steelTimberView = false; // content vcStlABeam (steel/timber beam), else vcStlBeam
    bool webOpenings = false;     // content vcWebHoles (the beam's web openings window)
    QString caption;
    QStringList lines;
    QString hint;
    bool bringToFront = false;
    bool expandNew = false; // expand the window and store its bounds as the item's rectangle
};

struct SteelAnalysisContent {
    int tag = 0;
    int itemId = 0;
    QString menuName;                     // "&Analysis"
    std::vector<SteelMenuEntry> itemMenu; // used only when the window is created
    std::vector<SteelMenuEntry> popupMenu;
    int colorNo = 23;
    QString caption;
    QStringList lines;
};

class SteelViewPort
{
public:
    virtual ~SteelViewPort() = default;
    // Finds (by tag) or creates the steel view and fills it.
    virtual void showSteelView(const SteelViewContent& content) {}
    // When the window tagged `tag` is open: its lines and caption are replaced.
    virtual void updateSteelView(int tag, const QStringList& lines, const QString& caption) {}
    // Closes the window tagged `tag` when one is open.
    virtual void closeSteelView(int tag) {}
    // Finds or creates the analysis viewer, fills it, shrinks it to its content and brings it to
    // the front.
    virtual void showSteelAnalysis(const SteelAnalysisContent& content) {}
};

// The port in use (never null: a port that does nothing until the main window installs one).
SteelViewPort& SteelViews();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetSteelViewPort(SteelViewPort* port);

} // namespace vt
