#pragma once
// The one source of time. Everything that reads the calendar or measures an interval asks `Clock::Current()`,
// so a test can swap in a `ManualClock` and step time by hand. Safe to read from any thread.

#include <atomic>
#include <chrono>

namespace engine {

class Clock {
public:
    using CalendarTime = std::chrono::system_clock::time_point;
    using SteadyTime = std::chrono::steady_clock::time_point;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // The calendar (UTC); local time is derived from it by the platform layer.
    [[nodiscard]] virtual CalendarTime Now() const = 0;
    // A monotonic time for intervals; never jumps when the calendar does.
    [[nodiscard]] virtual SteadyTime Steady() const = 0;

    // The process-wide clock: the system clock unless a test installed another.
    [[nodiscard]] static Clock& Current();
    // Installs `clock` (not owned; it must outlive its use), or the system clock again when null.
    static void SetCurrent(Clock* clock);
};

// The real clocks of the machine.
class SystemClock final : public Clock {
public:
    [[nodiscard]] CalendarTime Now() const override { return std::chrono::system_clock::now(); }
    [[nodiscard]] SteadyTime Steady() const override { return std::chrono::steady_clock::now(); }
};

// A clock that only moves when told. Calendar and steady time advance together.
class ManualClock final : public Clock {
public:
    // Starts at `start` on the calendar (default 2024-01-01 00:00:00 UTC) and at an arbitrary steady origin.
    explicit ManualClock(CalendarTime start = CalendarTime(std::chrono::seconds(1704067200)));

    [[nodiscard]] CalendarTime Now() const override;
    [[nodiscard]] SteadyTime Steady() const override;

    // Moves both clocks forward by `step` (negative steps are ignored: time never runs back).
    void Advance(std::chrono::nanoseconds step);
    // Sets the calendar only, as a user changing the device's date would; steady time does not move.
    void SetCalendar(CalendarTime now);

private:
    std::atomic<std::chrono::nanoseconds::rep> _calendar;
    std::atomic<std::chrono::nanoseconds::rep> _steady{0};
};

// Installs a clock for the life of a scope and restores the previous one after.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    ~ScopedClock();

private:
    Clock* _previous;
};

}  // namespace engine
