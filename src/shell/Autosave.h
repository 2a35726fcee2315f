#pragma once

// The autosave countdown of the main window's status bar. The interval is measured on the
// monotonic clock (CurrentClock().monotonicMs()), never on the time of day, so that an interval
// running over midnight, or a change of the system time, neither stops nor hurries an autosave.
// The project record keeps its time-of-day reference (AutosaveRef) for the other parts that read
// it; AutosaveClock notices when that reference is set anew and restarts its own interval then.

#include "core/Colours.h"

#include <QString>

#include <cstdint>

namespace vt
{

struct ProjectSession;

// Bar colours (blue-green-red): lime green, dark orange and red.
inline constexpr Colour kAutosaveLime = 0x32CD32;
inline constexpr Colour kAutosaveOrange = 0x008CFF;
inline constexpr Colour kAutosaveRed = 0x0000FF;

// Colour of the countdown bar with `left` seconds to go: lime green from 30 s up; from 29 to 20 s
// a blend of (left - 20) x 10 percent lime green, the rest dark orange; from 19 to 10 s
// (left - 10) x 10 percent dark orange, the rest red; red below 10 s.
Colour AutosaveBarColour(int left);

// The autosave part of the status bar's hint with `left` (> 0) seconds to go: "Autosave on: " +
// whole minutes rounded up + " minutes to next autosave" from 100 s up, else the seconds; then a
// line break and "Click on progress bar to cancel autosave".
QString AutosaveOnHint(int left);
inline const QString& AutosaveOffHint()
{
    static const QString s = QStringLiteral("Autosave off: click on progress bar to enable");
    return s;
}

// The start of the current autosave interval.
class AutosaveClock
{
public:
    // The interval starts now: the record's time-of-day reference and the monotonic one.
    void Restart(ProjectSession& session);
    // Restarts the monotonic interval when the record's reference was set elsewhere since the last
    // look (a change marked by the message handlers); call before reading SecondsLeft.
    void Follow(const ProjectSession& session);
    // Seconds to the next autosave: -1 when the interval is 0 or less or the project is not
    // modified; else interval minus the whole seconds elapsed (rounded), never counting back.
    int SecondsLeft(int intervalMinutes, bool modified) const;
    std::int64_t StartMs() const { return startMs_; }

private:
    std::int64_t startMs_ = 0;
    double seenRef_ = -1.0;
};

// What the status bar's progress panel and hint show after a tick.
struct AutosaveBar {
    int max = 100;                 // AutosaveMax
    int pos = 0;                   // AutosavePos; 0: idle
    Colour colour = kAutosaveLime; // AutosaveColour
    QString hint;                  // AutosaveHint
};

// The bar for a tick: autosave off or an unnamed project: idle with the "off" hint; a project
// not modified: idle with "Autosave on"; else the elapsed seconds of the interval in the band's
// colour (left <= 0 leaves the bar as the caller had it; the save is due).
AutosaveBar AutosaveBarFor(int intervalMinutes, bool named, int left, const AutosaveBar& previous);

} // namespace vt
