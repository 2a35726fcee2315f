#pragma once

// A clock the test sets by hand; installs itself while it lives.

#include "core/Clock.h"

namespace vt::test {

class FakeClock : public Clock {
public:
    FakeClock() : now_(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0))) { SetClock(this); }
    ~FakeClock() override { SetClock(nullptr); }
    QDateTime now() const override { return now_; }
    std::int64_t monotonicMs() const override { return mono_; }

    void setNow(const QDateTime& t) { now_ = t; }
    // Moves both clocks on.
    void advanceMs(std::int64_t ms)
    {
        mono_ += ms;
        now_ = now_.addMSecs(ms);
    }

private:
    QDateTime now_;
    std::int64_t mono_ = 1'000'000;
};

} // namespace vt::test
