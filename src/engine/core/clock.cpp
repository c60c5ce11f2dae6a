/*
 * Provides the process-wide clock and a manual one that tests can step. An atomic pointer selects
 * the current clock, with null standing for the system clock, and the manual clock keeps both its
 * times as atomic nanosecond counts.
 */
#include "engine/core/clock.h"

namespace engine {
namespace {

// Built on first use, so it is ready even when another static initialiser asks for the time.
SystemClock& SystemInstance() {
    static SystemClock clock;
    return clock;
}
std::atomic<Clock*> g_current{nullptr};

}  // namespace

Clock& Clock::Current() {
    Clock* clock = g_current.load(std::memory_order_acquire);
    return clock ? *clock : SystemInstance();
}

void Clock::SetCurrent(Clock* clock) { g_current.store(clock, std::memory_order_release); }

ManualClock::ManualClock(CalendarTime start)
    : _calendar(std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) {}

Clock::CalendarTime ManualClock::Now() const {
    // The calendar type may tick more coarsely than a nanosecond, in which case the cast drops the
    // remainder.
    return CalendarTime(std::chrono::duration_cast<CalendarTime::duration>(std::chrono::nanoseconds(_calendar.load())));
}

Clock::SteadyTime ManualClock::Steady() const {
    return SteadyTime(std::chrono::duration_cast<SteadyTime::duration>(std::chrono::nanoseconds(_steady.load())));
}

void ManualClock::Advance(std::chrono::nanoseconds step) {
    if (step.count() <= 0) return;
    _calendar.fetch_add(step.count());
    _steady.fetch_add(step.count());
}

void ManualClock::SetCalendar(CalendarTime now) {
    _calendar.store(std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
}

// The previous clock is saved before the new one is installed, so nested scopes must end in
// reverse order to restore correctly.
ScopedClock::ScopedClock(Clock& clock) : _previous(&Clock::Current()) { Clock::SetCurrent(&clock); }
ScopedClock::~ScopedClock() { Clock::SetCurrent(_previous); }

}  // namespace engine
