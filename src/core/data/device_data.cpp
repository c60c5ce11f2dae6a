/*
 * Keeps the device record in step with its file through one table that pairs each key with a
 * member, so that loading and saving walk the same list. A load lays the lines over the present
 * values, sets a rejected file aside, refreshes the platform's facts where needed, settles the
 * language, counts the start and writes the record back. The language hooks are a single set
 * shared by the process, and a load uses whatever is installed at that moment, so they have to be
 * in place before it. Changing the id or the advert counter saves at once.
 */
#include "core/data/device_data.h"

#include <array>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/app_storage.h"
#include "core/data/saved_lines.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/text_files.h"
#include "core/utils/text_parsing.h"

namespace core {

namespace {

using Member = std::variant<int DeviceData::*, bool DeviceData::*, std::string DeviceData::*,
                            std::int64_t DeviceData::*, engine::DeviceType DeviceData::*>;
// The variant needs an alternative for each member type in the table, and the codec must accept
// each of them, because std::visit compiles the call for every alternative.
struct Field {
    std::string_view key;
    Member member;
};

constexpr std::string_view VERSION_KEY = "version";
constexpr std::string_view FIRST_TIME_KEY = "firsttime";

// In file order; "version" and "firsttime" are written as constants (1 and False).
const Field FIELDS[] = {
    {VERSION_KEY, &DeviceData::version},
    {"id", &DeviceData::ID},
    {"oid", &DeviceData::oldID},
    {FIRST_TIME_KEY, &DeviceData::firstTime},
    {"notifications", &DeviceData::notifications},
    {"vibration", &DeviceData::vibration},
    {"autoplay", &DeviceData::autoplay},
    {"type", &DeviceData::type},
    {"model", &DeviceData::model},
    {"push_token", &DeviceData::push_token},
    {"screenwidth", &DeviceData::screenWidth},
    {"screenheight", &DeviceData::screenHeight},
    {"startupcounter", &DeviceData::startUpCounter},
    {"watchadscounter", &DeviceData::watchAdsCounter},
    {"avatar_size", &DeviceData::avatar_size},
    {"avatar_hash", &DeviceData::avatar_hash},
    {"lang", &DeviceData::lang},
};

// Compared with the whole system text: "pt" matches, while "pt-BR" would fall through to "en".
constexpr std::array<std::string_view, 6> OFFERED_LANGUAGES = {"es", "pt", "ar", "fr", "de", "nl"};

// Built on the first call, so the set exists however early another part installs its hooks.
DeviceData::LanguageHooks& Hooks() {
    static DeviceData::LanguageHooks hooks;
    return hooks;
}

}  // namespace

void DeviceData::SetLanguageHooks(LanguageHooks hooks) { Hooks() = std::move(hooks); }

std::string DeviceData::SystemLanguageCode() {
    std::string system = engine::DeviceInfo::SystemLanguage();
    for (std::string_view code : OFFERED_LANGUAGES) {
        if (system == code) return system;
    }
    return "en";
}

// True means that the key is known, not that its value made sense. The value is trimmed but the
// name is not: "lang = de" has the name "lang " with a trailing space and matches no field.
bool DeviceData::loadProperty(std::string_view line) {
    auto split = SplitSavedLine(line);
    if (!split) return false;
    const std::string_view value = Trimmed(split->value);
    for (const Field& field : FIELDS) {
        if (field.key != split->name) continue;
        std::visit(
            [&](auto member) {
                // The pointer's type decides the target's type, and with it the codec overload
                // that reads the text.
                auto& target = this->*member;
                KeyValueCodec::loadValueFromString(target, value, target);
            },
            field.member);
        return true;
    }
    return false;
}

// Settings switches, counters and oldID are left alone, so whatever a rejected file still yielded
// for them lives on into the next save.
void DeviceData::populate() {
    const engine::DeviceInfo& device = AppStorage::Device();
    version = VERSION;
    // The id, its predecessor, the push token and the language that a damaged or foreign file still held
    // are kept: the id may be a social one that the server keys the player's account by.
    if (ID.empty()) ID = device.UniqueIdentifier();
    type = device.Type();
    model = device.Model();
    screenWidth = device.ScreenWidth();
    screenHeight = device.ScreenHeight();
    if (lang.empty()) lang = Hooks().deviceLanguageCode ? Hooks().deviceLanguageCode() : SystemLanguageCode();
}

void DeviceData::load() {
    const std::string path = DataFilePath(deviceFileName);
    auto lines = LoadSavedFile(path);
    bool anyRead = false;
    if (lines) {
        // The call stands left of the "||" on purpose: the other way round, the first line read
        // would short-circuit the rest and their values would be lost.
        for (const auto& line : *lines) anyRead = loadProperty(line) || anyRead;
    }
    // The copy must be made before the save at the end, which writes to the same path. Only the
    // first matching reason is logged: in a new record, "version=2" is set aside as "version 2",
    // and a file with readable lines but no version line as "version 0".
    if (lines) {
        if (!anyRead) {
            KeepDamagedFile(path, "no line could be read");
        } else if (version != VERSION) {
            KeepDamagedFile(path, fmt::format("version {0}", version));
        } else if (firstTime) {
            // The flag starts true and a save writes it as False, so in a new record it is still
            // true here only if the file lacked that line or did not say False.
            KeepDamagedFile(path, "it is not marked as written");
        }
    }
    if (!lines || !anyRead || version != VERSION || firstTime) populate();
    // Covers an accepted file whose language is empty; after a populate the language has already
    // been looked up.
    if (lang.empty()) lang = Hooks().deviceLanguageCode ? Hooks().deviceLanguageCode() : SystemLanguageCode();
    if (Hooks().loadLanguage) Hooks().loadLanguage(lang);
    // Counted after the lines are applied, since the stored count would otherwise overwrite the
    // increment.
    ++startUpCounter;
    save();
}

void DeviceData::save() {
    std::vector<std::string> lines;
    for (const Field& field : FIELDS) {
        if (field.key == VERSION_KEY) {
            KeyValueCodec::addToTextLines(lines, field.key, VERSION);
        } else if (field.key == FIRST_TIME_KEY) {
            // Only the file gets False. The member keeps its value, so on a first start it still
            // reads true after the save.
            KeyValueCodec::addToTextLines(lines, field.key, false);
        } else {
            std::visit([&](auto member) { KeyValueCodec::addToTextLines(lines, field.key, this->*member); },
                       field.member);
        }
    }
    TextFiles::SaveTextFile(DataFilePath(deviceFileName), lines, false);
}

// The early return protects oldID: going from A to B leaves oldID at A, and giving B again must
// not replace that A with B.
bool DeviceData::SetNewDeviceID(const std::string& newID) {
    if (newID == ID) return false;
    oldID = ID;
    ID = newID;
    save();
    return true;
}

void DeviceData::IncreaseWatchAdsCounter() {
    ++watchAdsCounter;
    save();
}

}  // namespace core
