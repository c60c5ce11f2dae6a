/*
 * Passes each log line to the listeners and then prints it to standard error, coloured or plain.
 * Write raises the raw line first and applies the sink's level afterwards, so a listener also gets
 * lines the sink drops. Both printed forms come from one tag walker, Rewrite, and differ only in
 * the callback that handles a colour change. The sink level is an atomic read without a lock; the
 * mutex covers just the final write.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

// The sink prints lines at or above this level; kSilent turns it off.
constexpr int kSilent = 3;
// LogLevel runs from Info = 0 to Error = 2, so kSilent = 3 lies above every level and no line
// passes the sink's test.
std::atomic<int> g_sinkLevel{static_cast<int>(LogLevel::Info)};
std::mutex g_sinkMutex;

struct NamedColour {
    std::string_view name;
    // Packed as 0xRRGGBB, the form ParseColour returns and Tag carries.
    std::uint32_t rgb;
};
// The colour names rich text accepts.
constexpr std::array<NamedColour, 23> kNamedColours{{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Accepts a listed name, or '#' with 3, 4, 6 or 8 hex digits, with or without matching quotes;
// anything else gives nullopt. Names are case-sensitive, hex digits are not.
std::optional<std::uint32_t> ParseColour(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    for (const auto& named : kNamedColours)
        if (named.name == value) return named.rgb;
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8 && value.size() != 3 && value.size() != 4) return std::nullopt;
    std::uint32_t digits = 0;
    for (char c : value) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        // At most eight digits get here, which just fill the 32 bits.
        digits = digits * 16 + static_cast<std::uint32_t>(digit);
    }
    if (value.size() == 8) return digits >> 8;  // drop alpha
    if (value.size() == 6) return digits;
    // Four digits end in alpha: #F80C is 0xF80C, and the shift leaves 0xF80, the same as #F80.
    if (value.size() == 4) digits >>= 4;
    std::uint32_t r = (digits >> 8) & 0xF, g = (digits >> 4) & 0xF, b = digits & 0xF;
    // Times 17 doubles a hex digit (0x8 * 17 = 0x88), so #F80 becomes 0xFF8800.
    return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
}

// A rich-text tag at the start of `text`: its length, and for colour tags what it does.
struct Tag {
    std::size_t length = 0;
    enum Kind { Other, OpenColour, CloseColour } kind = Other;
    std::uint32_t rgb = 0;
};

// Gives nullopt when the '<' is ordinary text that must stay in the output. The length counts both
// brackets: 11 for "<color=red>".
std::optional<Tag> TagAt(std::string_view text) {
    if (text.empty() || text.front() != '<') return std::nullopt;
    auto end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, end - 1);
    Tag tag{end + 1};
    bool closing = !inside.empty() && inside.front() == '/';
    if (closing) inside.remove_prefix(1);
    std::string_view name = inside.substr(0, inside.find('='));
    if (name == "color") {
        if (closing) {
            tag.kind = Tag::CloseColour;
            return tag;
        }
        auto rgb = name.size() < inside.size() ? ParseColour(inside.substr(name.size() + 1)) : std::nullopt;
        // A colour that is absent or cannot be read makes the tag plain text, so it shows up as
        // written.
        if (!rgb) return std::nullopt;
        tag.kind = Tag::OpenColour;
        tag.rgb = *rgb;
        return tag;
    }
    if (name == "b" || name == "i" || name == "size" || name == "u" || name == "s") return tag;
    return std::nullopt;
}

// Walks `text`, copying plain characters and calling `onColour` with the colour in force after each colour tag
// (nullopt: back to the terminal's default).
template <typename OnColour>
std::string Rewrite(std::string_view text, OnColour onColour) {
    std::string out;
    out.reserve(text.size());
    // The colours still open, innermost last: closing lime inside red goes back to red, not to the
    // default.
    std::vector<std::uint32_t> stack;
    for (std::size_t i = 0; i < text.size();) {
        auto tag = TagAt(text.substr(i));
        if (!tag) {
            out += text[i++];
            continue;
        }
        if (tag->kind == Tag::OpenColour) {
            stack.push_back(tag->rgb);
            onColour(out, std::optional<std::uint32_t>(tag->rgb));
        } else if (tag->kind == Tag::CloseColour && !stack.empty()) {
            stack.pop_back();
            onColour(out, stack.empty() ? std::nullopt : std::optional<std::uint32_t>(stack.back()));
        }
        // A closing colour tag with nothing open is skipped as well, without a callback.
        i += tag->length;
    }
    // Text that ends with a colour still open must not tint what the terminal prints next.
    if (!stack.empty()) onColour(out, std::nullopt);
    return out;
}

bool StderrIsTerminal() {
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    return terminal;
}

}  // namespace

Signal<const LogLine&>& Log::Listeners() {
    static Signal<const LogLine&> listeners;
    return listeners;
}

bool Log::Enabled(LogLevel level) {
    return static_cast<int>(level) >= g_sinkLevel.load(std::memory_order_relaxed) || Listeners().HasListeners();
}

void Log::Write(LogLevel level, std::string_view source, std::string_view text) {
    LogLine line{level, source, text};
    // Raised before g_sinkMutex is taken, so a listener that logs in turn does not deadlock on it.
    Listeners().Raise(line);
    if (static_cast<int>(level) < g_sinkLevel.load(std::memory_order_relaxed)) return;
    std::string decorated = Decorate(line);
    std::string printed = StderrIsTerminal() ? TagsToAnsi(decorated) : StripTags(decorated);
    printed += '\n';
    // One write under the lock, newline included, keeps lines from different threads from mixing.
    std::lock_guard lock(g_sinkMutex);
    std::fwrite(printed.data(), 1, printed.size(), stderr);
}

void Log::SetSinkLevel(LogLevel least) { g_sinkLevel.store(static_cast<int>(least)); }
void Log::SilenceSink() { g_sinkLevel.store(kSilent); }
void Log::RestoreSink() { SetSinkLevel(LogLevel::Info); }

std::string Log::Decorate(const LogLine& line) {
    std::string out;
    if (!line.source.empty()) out = fmt::format("[{}] ", line.source);
    // The marker may stand anywhere in the text. An error "lost" from "net" becomes "[net]
    // <color=red>ERROR</color> lost".
    if (line.level == LogLevel::Error && line.text.find("ERROR") == std::string_view::npos)
        out += "<color=red>ERROR</color> ";
    if (line.level == LogLevel::Warning && line.text.find("WARNING!") == std::string_view::npos)
        out += "<color=#AA3366>WARNING!</color> ";
    out += line.text;
    return out;
}

std::string Log::StripTags(std::string_view text) {
    return Rewrite(text, [](std::string&, std::optional<std::uint32_t>) {});
}

std::string Log::TagsToAnsi(std::string_view text) {
    return Rewrite(text, [](std::string& out, std::optional<std::uint32_t> rgb) {
        if (!rgb) {
            out += "\x1b[0m";
            return;
        }
        out += fmt::format("\x1b[38;2;{};{};{}m", (*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF);
    });
}

}  // namespace engine
