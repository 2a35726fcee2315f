#include "core/Clock.h"

#include <chrono>

namespace vt {

namespace {
SystemClock g_systemClock;
const Clock* g_clock = nullptr;
} // namespace

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

std::int64_t SystemClock::monotonicMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const Clock& CurrentClock() { return g_clock ? *g_clock : g_systemClock; }

void SetClock(const Clock* clock) { g_clock = clock; }

} // namespace vt
