/*
 * Splits a moment into calendar fields, with one shared routine serving both local time and UTC.
 */
#include "engine/platform/local_time.h"

#include <ctime>

namespace engine {

namespace {

CalendarFields Fields(std::chrono::system_clock::time_point moment, bool local) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so that milliseconds stay within 0-999 before 1970 too: -1 ms
    // becomes second -1 plus 999 ms.
    const auto seconds = floor<std::chrono::seconds>(moment);
    const std::time_t time = system_clock::to_time_t(time_point_cast<system_clock::duration>(seconds));
    std::tm parts{};
    if (local) {
        localtime_r(&time, &parts);
    } else {
        gmtime_r(&time, &parts);
    }
    CalendarFields fields;
    // `std::tm` counts years from 1900 and months from 0, while the fields hold the full year and
    // 1-12.
    fields.year = parts.tm_year + 1900;
    fields.month = parts.tm_mon + 1;
    fields.day = parts.tm_mday;
    fields.hour = parts.tm_hour;
    fields.minute = parts.tm_min;
    fields.second = parts.tm_sec;
    fields.millisecond = static_cast<int>(duration_cast<milliseconds>(moment - seconds).count());
    fields.weekday = parts.tm_wday;
    fields.yearDay = parts.tm_yday;
    return fields;
}

}  // namespace

CalendarFields LocalCalendar(std::chrono::system_clock::time_point moment) { return Fields(moment, true); }
CalendarFields UtcCalendar(std::chrono::system_clock::time_point moment) { return Fields(moment, false); }

}  // namespace engine
