#pragma once
// The calendar fields of a moment of the engine's clock, in the device's time zone or in UTC. The moment
// comes from engine::Clock, so a test that steps the clock steps these too.

#include <chrono>

namespace engine {

struct CalendarFields {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;  // 0 Sunday to 6 Saturday
    int yearDay = 0;  // 0-365
};

[[nodiscard]] CalendarFields LocalCalendar(std::chrono::system_clock::time_point moment);
[[nodiscard]] CalendarFields UtcCalendar(std::chrono::system_clock::time_point moment);

}  // namespace engine
