#pragma once
// The engine's log: info, warning and error lines with a source prefix and rich-text colour tags
// ("<color=red>…</color>", "<color=#33FFFF>…</color>"). Listeners receive every line; the standard-error sink
// turns the tags into terminal colours on a terminal and strips them otherwise. A line that neither a listener
// nor the sink would take is never formatted.

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line as listeners see it. The text is exactly what the caller wrote (tags included); views are valid only
// during the listener call.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string_view source;
    std::string_view text;
};

class Log {
public:
    // Every line, on the thread that logged it.
    static Signal<const LogLine&>& Listeners();

    // True when a line of `level` would reach a listener or the standard-error sink. Lock-free.
    [[nodiscard]] static bool Enabled(LogLevel level);

    // Formats (only when enabled) and writes one line. `format` uses fmt's syntax ("{0}", "{}").
    template <typename... Args>
    static void Info(std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
        Emit(LogLevel::Info, source, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
        Emit(LogLevel::Warning, source, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
        Emit(LogLevel::Error, source, format, std::forward<Args>(args)...);
    }
    // Writes an already formatted line (no placeholders are interpreted).
    static void Write(LogLevel level, std::string_view source, std::string_view text);

    // The least level the standard-error sink prints; `SilenceSink()` turns the sink off (tests do).
    static void SetSinkLevel(LogLevel least);
    static void SilenceSink();
    static void RestoreSink();  // back to Info

    // The line as the sink prints it: "[source] text", with "ERROR " / "WARNING! " put in front of an error or
    // warning whose text does not already carry the marker. Tags stay.
    [[nodiscard]] static std::string Decorate(const LogLine& line);
    // `text` without its colour tags (other rich-text tags such as <b> are removed too).
    [[nodiscard]] static std::string StripTags(std::string_view text);
    // `text` with colour tags turned into 24-bit ANSI colour sequences and other tags removed.
    [[nodiscard]] static std::string TagsToAnsi(std::string_view text);

private:
    template <typename... Args>
    static void Emit(LogLevel level, std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
        if (!Enabled(level)) return;
        Write(level, source, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
