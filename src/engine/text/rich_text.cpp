/*
 * Turns UTF-8 source with optional tags into code points that each carry a source offset and a
 * style index. ParseRichText walks the decoded text once and hands each possible tag to a
 * TagStack, which either changes the style in force or refuses the tag, so that its characters go
 * through Append like ordinary text. The offsets still point into the tagged source, so layout can
 * map a glyph back to it.
 */
#include "engine/text/rich_text.h"

#include <array>

namespace engine {
namespace {

// Counted from the opening bracket to the closing one, so at most 63 characters lie between them.
constexpr std::size_t kMaxTagLength = 64;
constexpr float kMaxTagSize = 1000;

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// Only the text is lowered, so the word must be given in lower case.
bool EqualsAscii(std::u32string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != static_cast<char32_t>(word[i])) return false;
    return true;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    c = Lower(c);
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    return -1;
}

// Quotes are removed only as a pair: a lone quote mark stays and then fails to parse.
std::u32string_view Unquoted(std::u32string_view value) {
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') return value.substr(1, value.size() - 2);
    return value;
}

// Before the point, scale is 0 and digits shift whole left; after it, scale shrinks tenfold per
// digit. "12.5" goes 1, 12, then 12 + 5 × 0.1. A second point fails the digit test, and "0" or "."
// is refused because the result must be above zero.
std::optional<float> ParseSize(std::u32string_view value) {
    value = Unquoted(value);
    if (value.empty() || value.size() > 8) return std::nullopt;
    float whole = 0, scale = 0;
    for (char32_t c : value) {
        if (c == U'.' && scale == 0) {
            scale = 1;
            continue;
        }
        if (c < U'0' || c > U'9') return std::nullopt;
        const auto digit = static_cast<float>(c - U'0');
        if (scale == 0) {
            whole = whole * 10 + digit;
        } else {
            scale /= 10;
            whole += digit * scale;
        }
    }
    if (whole <= 0 || whole > kMaxTagSize) return std::nullopt;
    return whole;
}

struct NamedColor {
    std::string_view name;
    TextColor color;
};
// The array size must equal the number of rows. A spare element would have an empty name, which an
// empty colour value would match.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", {0, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// The open tags, innermost last; the style in force is read from their tops.
class TagStack {
public:
    // Bold, colour and size are tracked apart, so tags may close in a different order than they
    // opened: <b><color=red></b></color> is accepted.
    explicit TagStack(const SpanStyle& base) : _base(base) {}

    // Applies one tag's text (between the angle brackets); false when it is not a tag we understand.
    bool Apply(std::u32string_view tag) {
        const std::size_t equals = tag.find(U'=');
        const std::u32string_view name = tag.substr(0, equals);
        // Without an equals sign, substr above has taken the whole tag as the name. Opening colour
        // and size tags need a value, so a bare "color" is refused.
        if (equals == std::u32string_view::npos) {
            if (EqualsAscii(name, "b")) {
                ++_bold;
                return true;
            }
            if (EqualsAscii(name, "/b")) {
                // Bold from the base style is not counted, so a closing tag can neither match it
                // nor switch it off.
                if (_bold == 0) return false;
                --_bold;
                return true;
            }
            if (EqualsAscii(name, "/color")) return Pop(_colors);
            if (EqualsAscii(name, "/size")) return Pop(_sizes);
            return false;
        }
        const std::u32string_view value = tag.substr(equals + 1);
        if (EqualsAscii(name, "color")) return Push(_colors, ParseTextColor(value));
        if (EqualsAscii(name, "size")) return Push(_sizes, ParseSize(value));
        return false;
    }

    SpanStyle Current() const {
        return {_colors.empty() ? _base.color : _colors.back(), _sizes.empty() ? _base.size : _sizes.back(),
                _base.bold || _bold > 0};
    }

private:
    template <typename T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse leaves the stack as it was, and the false result keeps the
        // tag visible as text.
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    SpanStyle _base;
    std::vector<TextColor> _colors;
    std::vector<float> _sizes;
    int _bold = 0;
};

void Append(StyledText& out, char32_t c, std::uint32_t offset, const SpanStyle& style) {
    if (c == U'\uFEFF') return;
    if (c == U'\t') c = U' ';
    // Line breaks pass because the layout splits paragraphs on them; other controls, such as form
    // feed and U+0085, are dropped.
    if (!IsLineBreak(c) && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return;

    // A style is stored only once a character uses it, and compared only with the last one. Red,
    // white, red text makes three entries, while a tag pair around nothing adds none.
    if (out.styles.empty() || !(out.styles.back() == style)) out.styles.push_back(style);
    out.chars.push_back(c);
    out.offsets.push_back(offset);
    out.styleOf.push_back(static_cast<std::uint32_t>(out.styles.size() - 1));
}

}  // namespace

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029'; }

std::optional<TextColor> ParseTextColor(std::u32string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == U'#') {
        const std::u32string_view hex = value.substr(1);
        std::array<int, 8> digits{};
        // This length check also keeps the loop below inside the eight digits.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < hex.size(); ++i)
            if ((digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
        // A short digit is doubled, which is the same as times 17: "#F80" gives 255, 136, 0. Alpha
        // stays 255 unless a fourth channel is given.
        const bool shortForm = hex.size() <= 4;
        const std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
        std::array<std::uint8_t, 4> rgba{0, 0, 0, 255};
        for (std::size_t c = 0; c < channels; ++c)
            rgba[c] = static_cast<std::uint8_t>(shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1]);
        return TextColor{rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsAscii(value, named.name)) return named.color;
    return std::nullopt;
}

StyledText ParseRichText(std::string_view source, const SpanStyle& base, bool parseTags) {
    const DecodedText decoded = DecodeUtf8(source);
    const std::u32string_view chars = decoded.chars;
    StyledText out;
    out.chars.reserve(chars.size());
    TagStack tags(base);
    SpanStyle style = tags.Current();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (parseTags && chars[i] == U'<') {
            // Stopping at another opening bracket lets "a < b <b>c" keep its first bracket as text
            // and still honour the tag.
            const std::size_t close = chars.find_first_of(U"<>", i + 1);
            if (close != std::u32string_view::npos && chars[close] == U'>' && close - i <= kMaxTagLength &&
                tags.Apply(chars.substr(i + 1, close - i - 1))) {
                style = tags.Current();
                i = close;
                continue;
            }
        }
        Append(out, chars[i], decoded.offsets[i], style);
    }
    return out;
}

}  // namespace engine
