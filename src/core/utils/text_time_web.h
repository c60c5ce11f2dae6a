#pragma once
// Small text, time and web helpers: moments from the engine's clock, the time of day, URL escaping, the
// key=value replies of the web endpoint, "\uXXXX" escapes, account ids, and the pages the game opens.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/key_value_collection.h"

namespace core {

enum class DayTime : int { MORNING = 0, AFTERNOON = 1, EVENING = 2 };

// How a web request ended, as the request layer reports it.
enum class WebResult : int {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

struct TextTimeWeb {
    using DateTime = std::chrono::system_clock::time_point;

    // 1970-01-01 00:00:00 plus `seconds`, with no time-zone conversion.
    static DateTime UnixTimeStampToDateTime(double seconds);
    // Milliseconds, with fraction, from 1970-01-01 UTC to the clock's now.
    static double GetUTCMilliSeconds();
    // By the local hour: 5-15 morning, 16-21 afternoon, 22-4 evening.
    static DayTime GetDayTime();
    static DayTime DayTimeOfHour(int hour);

    // Percent-escapes everything but letters, digits and "-_.~" of the UTF-8 text; blanks come out as "%20".
    static std::string EscapeURL(std::string_view text);
    // The part after the first "?" (or the whole text) split at "&"; a piece of exactly one "=" is a name and
    // its value, any other piece a name with an empty value. Nothing is URL-decoded.
    static KeyValueCollection parseKeyValueURL(std::string_view text);
    // Every "\u" followed by four letters or digits becomes the UTF-16 unit they give in hexadecimal (a pair
    // of surrogates one character); none when four such characters are not all hexadecimal digits.
    static std::optional<std::string> decodeEncodedNonAsciiCharacters(std::string_view text);
    // Social-network accounts have numeric ids: a decimal unsigned 64-bit number other than 0.
    static bool isFacebookAccount(std::string_view accountId);
    // The platform word the server expects.
    static std::string getOSPlatform() { return "android"; }
    static constexpr bool checkForWebResultErrors(WebResult result) {
        return result == WebResult::ConnectionError || result == WebResult::ProtocolError ||
               result == WebResult::DataProcessingError;
    }

    // The store page of the application (the store id and the page prefix are settings).
    static void OpenStorePage(bool writeReview = false);
    // The game's group page on the social network (a setting).
    static void OpenFacebookGroup();
    // Who opens pages: the platform layer installs its link handler; by default the address is only logged.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static void OpenURL(const std::string& url);

    // The folder of the resources packed with the application, followed by "/".
    static std::string platformPath();
};

}  // namespace core
