#pragma once
// The device's saved record, "device.dat": the device id used with the servers, the settings switches,
// counters and the last avatar's size and hash. A missing, damaged or foreign file (no readable line, another
// version, a first start) takes the device's facts afresh, keeping the id and language it still held, and a
// damaged one is first copied aside; every start counts itself and saves.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/device_info.h"

namespace core {

class DeviceData {
public:
    static constexpr std::string_view deviceFileName = "device.dat";
    static constexpr int VERSION = 1;

    int version = 0;
    std::string ID;     // the device's own id, or a social id after a log-in
    std::string oldID;  // the id before the last SetNewDeviceID, until the server has merged the two
    bool firstTime = true;
    bool notifications = true;
    bool vibration = true;
    bool autoplay = false;
    engine::DeviceType type = engine::DeviceType::Unknown;
    std::string model;
    std::string push_token;
    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t startUpCounter = 0;
    std::int64_t watchAdsCounter = 0;
    std::int64_t avatar_size = 0;  // bytes of the last avatar picture
    std::string avatar_hash;       // its MD5
    std::string lang;

    // The localisation service sits beside the saved files: it names the device's language and loads the
    // texts of the stored one. Until it installs itself the language is the system's (one of the offered
    // ones, else "en") and loading texts does nothing.
    struct LanguageHooks {
        std::function<std::string()> deviceLanguageCode;
        std::function<void(const std::string&)> loadLanguage;
    };
    static void SetLanguageHooks(LanguageHooks hooks);
    // The system language mapped to an offered code: es, pt, ar, fr, de, nl, else en.
    static std::string SystemLanguageCode();

    void load();
    void save();
    // A new id moves the current one to oldID and saves; false when it is the id already held.
    bool SetNewDeviceID(const std::string& newID);
    void IncreaseWatchAdsCounter();

private:
    void populate();
    bool loadProperty(std::string_view line);
};

}  // namespace core
