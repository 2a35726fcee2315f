#pragma once

// Time of day for texts (report dates, status-bar clock) and a monotonic clock for intervals
// (autosave, flash and time-to-live). Tests install a fake; the program uses the system clock.

#include <QDateTime>

#include <cstdint>

namespace vt {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time of day.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that never goes back (unaffected by the time of day or midnight).
    virtual std::int64_t monotonicMs() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::int64_t monotonicMs() const override;
};

// The clock in use (never null: the system clock unless one is installed).
const Clock& CurrentClock();
// Installs a clock; nullptr restores the system clock. Not owned.
void SetClock(const Clock* clock);

} // namespace vt
