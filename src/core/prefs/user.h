#pragma once
// The player's nickname and country code in the preferences store, and the values of the last start-up
// reply, which live for the run only.

#include <string>
#include <string_view>

namespace core {

class User {
public:
    // The last start-up reply's values, and the last nickname and country read or written.
    struct Data {
        static inline std::string Server;
        static inline int Port = 0;
        static inline std::string StartupTime;
        static inline std::string Nickname;
        static inline std::string CountryCode;
    };

    static std::string ReadPlayerNickname();
    static void SetPlayerNickname(std::string_view nickname);
    static std::string ReadCountryCode();
    static void SaveCountryCode(std::string_view code);

    // The id kept under "uniqueId"; the device id the first time, which is then kept there.
    static std::string UniqueId();
};

}  // namespace core
