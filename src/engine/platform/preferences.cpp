/*
 * Keeps every entry as text in one sorted map and turns it into numbers only when asked. The
 * constructor fills the map by splitting the file into lines and decoding each; the typed setters
 * all go through SetString, which marks the store dirty, and Save encodes the whole map again.
 * Escaping is what holds the format together: a raw line break always ends an entry and the first
 * raw "=" always ends its key, so Escape and Unescape must change together.
 */
#include "engine/platform/preferences.h"

#include <charconv>

#include "engine/platform/files.h"

namespace engine {

namespace {

void Escape(std::string& out, std::string_view text, bool isKey) {
    for (char c : text) {
        switch (c) {
            // The backslash itself is doubled; otherwise a stored backslash followed by the letter
            // n would come back as a line break.
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            // Only keys need this, since DecodeLine splits at the first "=". Key "a=b" with value
            // "c=d" is written as a\eb=c=d.
            case '=':
                if (isKey) {
                    out += "\\e";
                    break;
                }
                out += c;
                break;
            default:
                out += c;
        }
    }
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'e':
                out += '=';
                break;
            // Turns a doubled backslash into one; an unknown escape simply loses its backslash.
            default:
                out += text[i];
        }
    }
    return out;
}

// Succeeds only when the number uses up the whole text, so "12x" fails, as does "3.5" read as an
// int. Out-of-range and empty text fail too.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string Preferences::EncodeLine(std::string_view key, std::string_view value) {
    std::string line;
    Escape(line, key, true);
    line += '=';
    Escape(line, value, false);
    return line;
}

bool Preferences::DecodeLine(std::string_view line, std::string& key, std::string& value) {
    // The split comes before unescaping, while an "=" belonging to the key is still hidden as an
    // escape. A line without "=" leaves both outputs untouched.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = Unescape(line.substr(0, equals));
    value = Unescape(line.substr(equals + 1));
    return true;
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (!files::Exists(_file)) return;
    ReadResult read = files::Read(_file);
    if (!read.ok()) {
        _loadError = read.error;
        return;
    }
    std::string_view rest = *read.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // When no line break is left, `end` is npos and substr takes all that remains, so a last
        // line without a break is still read.
        std::string_view line = rest.substr(0, end);
        // npos needs its own case: npos + 1 wraps to 0, which would leave `rest` unchanged and
        // never end the loop.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        std::string key, value;
        // Lines that do not decode are skipped, and of two entries with the same key the later one
        // wins. Loading does not set the dirty flag.
        if (DecodeLine(line, key, value)) _values.insert_or_assign(std::move(key), std::move(value));
    }
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    int value = 0;
    return it != _values.end() && ParseWhole(it->second, value) ? value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    float value = 0;
    return it != _values.end() && ParseWhole(it->second, value) ? value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    return it != _values.end() ? it->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
    char buffer[32];
    // The shortest text that reads back as the same float, in the C format whatever the locale.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetString(key, error == std::errc{} ? std::string_view(buffer, static_cast<std::size_t>(end - buffer)) : "0");
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    auto it = _values.find(key);
    // Setting the value already stored does not mark the store dirty, whereas storing an empty
    // text under a new key does.
    if (it != _values.end() && it->second == value) return;
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty = true;
}

IoResult Preferences::Save() {
    std::string text;
    for (const auto& [key, value] : _values) {
        text += EncodeLine(key, value);
        text += '\n';
    }
    IoResult written = files::Write(_file, text);
    // The flag is cleared only on success, so after a failed write Dirty still reports unsaved
    // changes.
    if (written) _dirty = false;
    return written;
}

}  // namespace engine
