/*
 * Turns outside text and times into values the game can use, and sends page requests to one
 * replaceable handler. Times come from the engine's clock, so replacing that clock moves the time
 * of day and the milliseconds together. Malformed input is mostly absorbed: extreme times are
 * clamped and lone surrogates replaced, while a bad hexadecimal escape rejects the whole text. The
 * page functions build an address from the settings and all end in OpenURL.
 */
#include "core/utils/text_time_web.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include <utf8cpp/utf8.h>

#include "core/app_storage.h"
#include "core/settings.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/local_time.h"
#include "engine/web/web_request.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "GameUtils";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The one handler shared by SetUrlOpener and OpenURL. As a function-local static it is built on
// first use, so it can be set during start-up whatever the order of static initialisation. It is
// empty until one is installed.
std::function<void(const std::string&)>& UrlOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The checked append throws on a surrogate or a value above 0x10FFFF, so callers pass joined pairs
// or the replacement character, never a lone half.
void AppendCodePoint(std::string& out, char32_t c) { utf8::append(c, std::back_inserter(out)); }

// from_chars stops at the first character that is no hexadecimal digit, so the end test is what
// refuses "00g1" instead of reading it as 0.
std::optional<unsigned> ParseHexUnit(std::string_view four) {
    unsigned unit = 0;
    auto [end, error] = std::from_chars(four.data(), four.data() + four.size(), unit, 16);
    if (error != std::errc{} || end != four.data() + four.size()) return std::nullopt;
    return unit;
}

}  // namespace

TextTimeWeb::DateTime TextTimeWeb::UnixTimeStampToDateTime(double seconds) {
    // The calendar counts nanoseconds in 64 bits, about 292 years either side of 1970: a time beyond that (or
    // no number at all) from outside is held at the edge rather than overflowing.
    constexpr double LIMIT = 9.0e9;
    // This has to come before the clamp: NaN compares false with both limits, would pass through
    // unchanged, and has no defined conversion to an integer count.
    if (std::isnan(seconds)) seconds = 0;
    seconds = std::clamp(seconds, -LIMIT, LIMIT);
    return DateTime{} + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(seconds));
}

double TextTimeWeb::GetUTCMilliSeconds() {
    const auto sinceEpoch = engine::Clock::Current().Now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

DayTime TextTimeWeb::DayTimeOfHour(int hour) {
    // The evening wraps round midnight, so both of its ends are tested first; the next test then
    // sees 5 to 21 only.
    if (hour >= 22 || hour <= 4) return DayTime::EVENING;
    if (hour >= 16) return DayTime::AFTERNOON;
    return DayTime::MORNING;
}

DayTime TextTimeWeb::GetDayTime() { return DayTimeOfHour(engine::LocalCalendar(engine::Clock::Current().Now()).hour); }

std::string TextTimeWeb::EscapeURL(std::string_view text) { return engine::WebEscape(text); }

// For example "page?a=1&b&c=d=e" adds a with "1", then b and c with empty values, since "c=d=e"
// splits into three parts. An empty text still adds one pair with an empty name, because SplitAll
// always gives at least one piece.
KeyValueCollection TextTimeWeb::parseKeyValueURL(std::string_view text) {
    if (const std::size_t question = text.find('?'); question != std::string_view::npos) {
        text = text.substr(question + 1);
    }
    KeyValueCollection collection;
    for (std::string_view piece : SplitAll(text, '&')) {
        const auto parts = SplitAll(piece, '=');
        collection.Add(std::string(parts[0]), parts.size() == 2 ? std::string(parts[1]) : std::string());
    }
    return collection;
}

// Walks the text once, copying ordinary bytes and turning escapes into UTF-8. A high surrogate is
// held back until the next unit shows whether it has a partner; anything else in between makes it
// a replacement character, written before what follows so that the order is kept.
std::optional<std::string> TextTimeWeb::decodeEncodedNonAsciiCharacters(std::string_view text) {
    std::string out;
    std::optional<unsigned> pendingHigh;  // a high surrogate waiting for its low half
    auto flushPending = [&] {
        if (pendingHigh) AppendCodePoint(out, REPLACEMENT_CHARACTER);
        pendingHigh.reset();
    };
    for (std::size_t i = 0; i < text.size();) {
        const bool escape = text[i] == '\\' && i + 6 <= text.size() && text[i + 1] == 'u' &&
                            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 2),
                                        text.begin() + static_cast<std::ptrdiff_t>(i + 6),
                                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (!escape) {
            flushPending();
            out += text[i++];
            continue;
        }
        auto unit = ParseHexUnit(text.substr(i + 2, 4));
        if (!unit) return std::nullopt;
        i += 6;
        if (pendingHigh && IsLowSurrogate(*unit)) {
            // Each half carries ten bits. For D83D and DE00: 0x3D shifted by ten is 0xF400, plus
            // 0x200 is 0xF600, plus 0x10000 gives U+1F600.
            AppendCodePoint(out, 0x10000 + ((*pendingHigh - 0xD800) << 10) + (*unit - 0xDC00));
            pendingHigh.reset();
            continue;
        }
        // A held high surrogate followed by a unit that is not a low one has lost its partner; the
        // new unit is then judged on its own and may itself be a high surrogate.
        flushPending();
        if (IsHighSurrogate(*unit)) {
            pendingHigh = *unit;
        } else {
            AppendCodePoint(out, IsLowSurrogate(*unit) ? REPLACEMENT_CHARACTER : static_cast<char32_t>(*unit));
        }
    }
    // The text may end while a high surrogate is still waiting.
    flushPending();
    return out;
}

// ParseWhole sets what passes: " +12 " is accepted, while an empty text, "12a" or a number over 64
// bits gives none and so false.
bool TextTimeWeb::isFacebookAccount(std::string_view accountId) {
    auto id = ParseWhole<std::uint64_t>(accountId);
    return id && *id != 0;
}

void TextTimeWeb::SetUrlOpener(std::function<void(const std::string&)> opener) { UrlOpener() = std::move(opener); }

void TextTimeWeb::OpenURL(const std::string& url) {
    if (UrlOpener()) {
        UrlOpener()(url);
        return;
    }
    engine::Log::Info(LOG_SOURCE, "Open URL {0}", url);
}

void TextTimeWeb::OpenStorePage(bool /*writeReview*/) {
    const Settings& settings = Settings::Current();
    OpenURL(settings.Text(SettingKeys::STORE_PAGE_PREFIX) + settings.Text(SettingKeys::STORE_ID));
}

void TextTimeWeb::OpenFacebookGroup() { OpenURL(Settings::Current().Text(SettingKeys::GROUP_PAGE_URL)); }

std::string TextTimeWeb::platformPath() { return AppStorage::Resources().Root().string() + "/"; }

}  // namespace core
