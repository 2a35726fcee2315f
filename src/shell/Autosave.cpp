#include "shell/Autosave.h"

#include "core/Clock.h"
#include "shell/ProjectSession.h"

#include <algorithm>
#include <cmath>

namespace vt
{

Colour AutosaveBarColour(int left)
{
    if (left >= 30)
        return kAutosaveLime;
    if (left >= 20)
        return BlendColors(kAutosaveLime, kAutosaveOrange, (left - 20) * 10);
    if (left >= 10)
        return BlendColors(kAutosaveOrange, kAutosaveRed, (left - 10) * 10);
    return kAutosaveRed;
}

QString AutosaveOnHint(int left)
{
    QString hint = QStringLiteral("Autosave on");
    if (left >= 100)
        hint += QStringLiteral(": %1 minutes to next autosave").arg((left + 59) / 60);
    else
        hint += QStringLiteral(": %1 seconds to next autosave").arg(left);
    hint += QStringLiteral("\r\nClick on progress bar to cancel autosave");
    return hint;
}

void AutosaveClock::Restart(ProjectSession& session)
{
    session.AutosaveRef = TimeOfDayFraction();
    seenRef_ = session.AutosaveRef;
    startMs_ = CurrentClock().monotonicMs();
}

void AutosaveClock::Follow(const ProjectSession& session)
{
    if (session.AutosaveRef == seenRef_)
        return;
    seenRef_ = session.AutosaveRef;
    startMs_ = CurrentClock().monotonicMs();
}

int AutosaveClock::SecondsLeft(int intervalMinutes, bool modified) const
{
    const std::int64_t interval = std::int64_t{intervalMinutes} * 60;
    if (interval <= 0 || !modified)
        return -1;
    const std::int64_t elapsedMs = std::max<std::int64_t>(0, CurrentClock().monotonicMs() - startMs_);
    const std::int64_t elapsed = (elapsedMs + 500) / 1000;
    return static_cast<int>(std::max<std::int64_t>(interval - elapsed, -1'000'000));
}

AutosaveBar AutosaveBarFor(int intervalMinutes, bool named, int left, const AutosaveBar& previous)
{
    AutosaveBar bar = previous;
    if (intervalMinutes <= 0 || !named) {
        bar.max = 100;
        bar.pos = 0;
        bar.hint = AutosaveOffHint();
        return bar;
    }
    const int interval = intervalMinutes * 60;
    bar.max = interval;
    bar.hint = QStringLiteral("Autosave on");
    if (left > 0) {
        bar.pos = interval - left;
        bar.colour = AutosaveBarColour(left);
        bar.hint = AutosaveOnHint(left);
    } else if (left < 0) {
        bar.pos = 0;
    }
    return bar;
}

} // namespace vt
