#pragma once
// What the game may know of the machine it runs on: a device id made once and kept in the data folder, the
// kind and model of the device, the system and its language, and the size of the game's screen.

#include <string>
#include <string_view>

#include "engine/platform/data_folder.h"

namespace engine {

// The numbers a device kind travels with.
enum class DeviceType : int { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

class DeviceInfo {
public:
    static constexpr std::string_view ID_FILE_NAME = "device_id";
    static constexpr std::string_view MODEL = "Linux desktop";
    static constexpr int DEFAULT_SCREEN_WIDTH = 540;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 960;

    // Reads the device id kept in `folder`; the first run makes one (128 random bits as 32 hexadecimal
    // digits) and keeps it. When it cannot be kept, this run still has an id and `IdError` tells why.
    explicit DeviceInfo(const DataFolder& folder);

    [[nodiscard]] const std::string& UniqueIdentifier() const { return _id; }
    [[nodiscard]] const std::string& IdError() const { return _idError; }
    [[nodiscard]] DeviceType Type() const { return DeviceType::Desktop; }
    [[nodiscard]] std::string Model() const { return std::string(MODEL); }
    // The kernel's name and release, "Linux 6.1.0-18-amd64".
    [[nodiscard]] static std::string OperatingSystem();
    // The lower-case language code of the user's messages (LC_ALL, else LC_MESSAGES, else LANG): "fr" for
    // "fr_FR.UTF-8"; "en" when none is set or the locale is "C" or "POSIX".
    [[nodiscard]] static std::string SystemLanguage();
    // The language part of one locale name, as above.
    [[nodiscard]] static std::string LanguageOfLocale(std::string_view locale);
    // The English name of the user's language ("English", "French"), as servers are told it.
    [[nodiscard]] static std::string SystemLanguageName() { return LanguageName(SystemLanguage()); }
    // The English name of a lower-case language code; "Unknown" for a code not listed.
    [[nodiscard]] static std::string LanguageName(std::string_view code);

    // The window tells its size whenever it changes.
    void SetScreenSize(int width, int height) {
        _screenWidth = width;
        _screenHeight = height;
    }
    [[nodiscard]] int ScreenWidth() const { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const { return _screenHeight; }

private:
    std::string _id;
    std::string _idError;
    int _screenWidth = DEFAULT_SCREEN_WIDTH;
    int _screenHeight = DEFAULT_SCREEN_HEIGHT;
};

}  // namespace engine
