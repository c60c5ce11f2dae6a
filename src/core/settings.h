#pragma once
// Every address, key and protocol constant of the game, read from a key=value file: config/settings.conf of
// the source tree, copied beside the executable as <share folder>/settings.conf by the build. `--settings
// FILE` lays another file over it, key by key. Lines are "key=value"; blank lines and lines starting with '#'
// are skipped; blanks around the key and the value are not part of them.

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A settings file that cannot be read or parsed, or a key the program needs that no file gives.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    static constexpr std::string_view COMMAND_LINE_OPTION = "--settings";
    static constexpr std::string_view FILE_NAME = "settings.conf";

    Settings() = default;

    // Throws SettingsError naming the file and the reason (or the line) when it cannot be used.
    static Settings FromFile(const std::filesystem::path& file);
    // `origin` names the text in error messages.
    static Settings FromText(std::string_view text, std::string_view origin = "settings");
    // settings.conf in the resources folder beside the executable.
    static std::filesystem::path DefaultFile();
    // The default file, with the file of `--settings FILE` (or `--settings=FILE`) laid over it. Without that
    // option the default file must exist; with it, the option's file must.
    static Settings FromCommandLine(std::span<const char* const> args);

    // Every key of `other` replaces or joins ours.
    void Overlay(const Settings& other);
    void Set(std::string key, std::string value) { _values.insert_or_assign(std::move(key), std::move(value)); }

    [[nodiscard]] bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    [[nodiscard]] std::optional<std::string> Find(std::string_view key) const;
    // The value of a key the program cannot do without; throws SettingsError when it is missing.
    [[nodiscard]] const std::string& Text(std::string_view key) const;
    // As Text, as a decimal 32-bit number; throws SettingsError when it is not one.
    [[nodiscard]] int Int(std::string_view key) const;
    [[nodiscard]] std::size_t Size() const { return _values.size(); }

    // The settings of this run. On first use without SetCurrent, FromFile(DefaultFile()).
    static const Settings& Current();
    static void SetCurrent(Settings settings);

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::string _origin = "settings";
};

// The names of the keys, so that a typo is a compile error rather than a missing key at run time.
namespace SettingKeys {
inline constexpr std::string_view PLAYER_FILE_PREFIX = "player_file_prefix";
inline constexpr std::string_view PLAYER_FILE_SUFFIX = "player_file_suffix";
inline constexpr std::string_view GAME_FILE_PREFIX = "game_file_prefix";
inline constexpr std::string_view GAME_FILE_SUFFIX = "game_file_suffix";
inline constexpr std::string_view STORE_PAGE_PREFIX = "store_page_prefix";
inline constexpr std::string_view STORE_ID = "store_id";
inline constexpr std::string_view GROUP_PAGE_URL = "group_page_url";
inline constexpr std::string_view PRIVACY_PAGE_URL = "privacy_page_url";  // optional
inline constexpr std::string_view ENDPOINT = "endpoint";
inline constexpr std::string_view STREAM_SHIFT = "stream_shift";
inline constexpr std::string_view IDENTIFY_PREFIX = "identify_prefix";
inline constexpr std::string_view IDENTIFY_SEPARATOR = "identify_separator";
inline constexpr std::string_view HTTP_SIGNATURE_SUFFIX = "http_signature_suffix";
inline constexpr std::string_view HTTP_REPLY_KEY = "http_reply_key";
inline constexpr std::string_view VIDEO_APP_KEY = "video_app_key";
inline constexpr std::string_view CLAIM_SEPARATOR_FIRST = "claim_separator_first";
inline constexpr std::string_view CLAIM_SEPARATOR_SECOND = "claim_separator_second";
inline constexpr std::string_view TEST_IDENTITY_PROFILE = "test_identity_profile";
inline constexpr std::string_view TEST_IDENTITY_PICTURE = "test_identity_picture";
inline constexpr std::string_view SOCIAL_PICTURE_HOST = "social_picture_host";
}  // namespace SettingKeys

}  // namespace core
