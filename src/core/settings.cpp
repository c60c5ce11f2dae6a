/*
 * Parses key=value text into a map and answers typed look-ups on it. The readers from file and
 * command line end in FromText, and Overlay merges one result over another. The run's own settings
 * sit in a single slot that Current fills from the default file if SetCurrent has not been called.
 * Problems with a file, a line or a needed key surface as SettingsError.
 */
#include "core/settings.h"

#include <cctype>
#include <charconv>
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace core {

namespace {

// The casts matter: std::isspace is undefined for negative char values, which UTF-8 bytes can
// give. Trimming also removes the '\r' of Windows line ends. The result is a view into the
// caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A null pointer means that no settings have been loaded or set yet.
std::unique_ptr<Settings>& CurrentSlot() {
    static std::unique_ptr<Settings> current;
    return current;
}

}  // namespace

Settings Settings::FromText(std::string_view text, std::string_view origin) {
    Settings settings;
    settings._origin = std::string(origin);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further '\n' the count is npos, which takes the rest, so a last line needs no
        // line end.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". "a=" is accepted
        // with an empty value, while "=b" is refused.
        const std::size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos ? line : Trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) {
            throw SettingsError(std::string(origin) + ":" + std::to_string(lineNumber) +
                                ": expected key=value, found '" + std::string(line) + "'");
        }
        // A key given twice keeps its last value.
        settings.Set(std::string(key), std::string(Trimmed(line.substr(equals + 1))));
    }
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    engine::ReadResult read = engine::files::Read(file);
    if (!read.ok()) throw SettingsError("cannot read the settings file: " + read.error);
    return FromText(*read.bytes, file.string());
}

std::filesystem::path Settings::DefaultFile() { return engine::Resources::DefaultRoot() / FILE_NAME; }

Settings Settings::FromCommandLine(std::span<const char* const> args) {
    std::optional<std::filesystem::path> chosen;
    const std::string prefix = std::string(COMMAND_LINE_OPTION) + "=";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == nullptr) continue;
        std::string_view arg = args[i];
        if (arg == COMMAND_LINE_OPTION) {
            if (i + 1 >= args.size() || args[i + 1] == nullptr) throw SettingsError("--settings needs a file name");
            // Steps over the file name so that it is not read as an option. When the option is
            // repeated, the last one wins.
            chosen = args[++i];
        } else if (arg.starts_with(prefix)) {
            chosen = std::filesystem::path(arg.substr(prefix.size()));
        }
    }
    const std::filesystem::path defaultFile = DefaultFile();
    if (!chosen) return FromFile(defaultFile);
    Settings settings = engine::files::Exists(defaultFile) ? FromFile(defaultFile) : Settings();
    settings.Overlay(FromFile(*chosen));
    return settings;
}

void Settings::Overlay(const Settings& other) {
    for (const auto& [key, value] : other._values) _values.insert_or_assign(key, value);
    // From here on, errors about a missing or malformed key name the origin laid on top.
    _origin = other._origin;
}

std::optional<std::string> Settings::Find(std::string_view key) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

const std::string& Settings::Text(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) throw SettingsError(_origin + ": the setting '" + std::string(key) + "' is missing");
    return it->second;
}

int Settings::Int(std::string_view key) const {
    const std::string& text = Text(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12ab" is caught by the end
    // check and "99999999999" by the range error. "-5" passes; "+5" and " 5" do not.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw SettingsError(_origin + ": the setting '" + std::string(key) + "' is not a whole number: '" + text + "'");
    }
    return value;
}

const Settings& Settings::Current() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_unique<Settings>(FromFile(DefaultFile()));
    return *current;
}

// Replaces the object, so references obtained earlier from Current, or from Text on it, must not
// be used afterwards.
void Settings::SetCurrent(Settings settings) { CurrentSlot() = std::make_unique<Settings>(std::move(settings)); }

}  // namespace core
