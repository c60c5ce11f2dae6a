/*
 * Gives the machine a lasting identity and describes its system and language. The constructor
 * reads the stored id or makes and stores a new one, so the data folder is used only at that
 * point. The language functions work from the environment on each call: a locale name is cut down
 * to its language code, which a table then turns into an English name.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

namespace engine {

namespace {

constexpr std::size_t ID_LENGTH = 32;

// Hexadecimal digits of either case pass, so a stored upper-case id is kept as it is.
bool IsDeviceId(std::string_view text) {
    return text.size() == ID_LENGTH &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// An identity rather than game chance, so it comes from the system's entropy, not a seeded generator.
std::string NewDeviceId() {
    std::random_device entropy;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    while (id.size() < ID_LENGTH) {
        // Each word yields eight digits, lowest four bits first, so four words fill the 32 digits.
        unsigned word = entropy();
        for (int nibble = 0; nibble < 8 && id.size() < ID_LENGTH; ++nibble, word >>= 4) id += HEX[word & 0xF];
    }
    return id;
}

// The result is a view into `text` and lives no longer than the caller's string.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

}  // namespace

DeviceInfo::DeviceInfo(const DataFolder& folder) {
    // The id is written with a line break after it, so it must be trimmed before its length is
    // checked. A missing, unreadable or malformed file leads to a new id that replaces it.
    if (ReadResult stored = folder.Read(ID_FILE_NAME); stored.ok() && IsDeviceId(Trimmed(*stored.bytes))) {
        _id = std::string(Trimmed(*stored.bytes));
        return;
    }
    _id = NewDeviceId();
    if (IoResult kept = folder.Write(ID_FILE_NAME, _id + "\n"); !kept) _idError = kept.error;
}

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string DeviceInfo::LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first character that is not a letter: "fr_FR.UTF-8" gives "fr", and
        // "C.UTF-8" gives "c", which counts as no language below.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

std::string DeviceInfo::LanguageName(std::string_view code) {
    struct Named {
        std::string_view code, name;
    };
    static constexpr Named NAMES[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},    {"et", "Estonian"}, {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
        {"fr", "French"},     {"he", "Hebrew"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"nb", "Norwegian"},  {"nl", "Dutch"},    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sv", "Swedish"},    {"th", "Thai"},     {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    for (const Named& named : NAMES) {
        // Codes are compared exactly, so an upper-case code ends up as "Unknown".
        if (named.code == code) return std::string(named.name);
    }
    return "Unknown";
}

std::string DeviceInfo::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) return LanguageOfLocale(value);
    }
    return "en";
}

}  // namespace engine
