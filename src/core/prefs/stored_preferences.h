#pragma once
// Typed access to the run's preferences store. Every change is written at once (atomically), since the game
// never asks for a save and may be ended at any moment.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct StoredPreferences {
    using DateTime = std::chrono::system_clock::time_point;

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

    // A stored whole number as a byte; none when it lies outside 0-255.
    static std::optional<std::uint8_t> GetByte(std::string_view key, int fallback);
    // A flag is a whole number, set when above 0.
    static bool GetFlag(std::string_view key) { return GetInt(key, 0) > 0; }
    static void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    // A moment kept as the decimal text of its milliseconds since 1970 (UTC). An absent or unreadable key
    // gives the clock's now and false.
    struct StoredMoment {
        DateTime moment;
        bool found = false;
    };
    static StoredMoment ReadDateTimeFromPrefs(std::string_view key);
    static void WriteDateTimeToPrefs(std::string_view key, DateTime moment);
};

}  // namespace core
