#include "engine/text/arabic_display.h"

#include <fribidi.h>
#include <utf8cpp/utf8.h>

#include <iterator>
#include <numeric>
#include <type_traits>
#include <vector>

#include "engine/text/utf8_decode.h"

namespace engine {
namespace {

// The rich-text reader ignores longer tags, so these stay text here too.
constexpr std::size_t kMaxTagLength = 64;
// FriBidi leaves it beside every lam-alef ligature, and fonts have no glyph for it.
constexpr char32_t kLigaturePlaceholder = U'\uFEFF';
constexpr FriBidiFlags kShapingFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

static_assert(std::is_same_v<FriBidiJoiningType, FriBidiArabicProp>,
              "joining types are refined in place into Arabic properties");

struct OpenTag {
    std::u32string name;  // lower case, for the closing tag
    std::u32string raw;   // the opening tag as written, angle brackets included
};
using TagStack = std::vector<OpenTag>;

// The text without its tags: for every character, the tags open around it.
struct UntaggedText {
    std::u32string chars;
    std::vector<std::size_t> stackOf;
    std::vector<TagStack> stacks{TagStack{}};
};

std::u32string LowerAscii(std::u32string_view text) {
    std::u32string lower(text);
    for (char32_t& c : lower)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    return lower;
}

// Applies the tag between angle brackets to `stack`; false when it is not a tag the rich-text reader knows
// (or closes one that is not open), in which case it is plain text.
bool ApplyTag(std::u32string_view inner, std::u32string_view raw, TagStack& stack) {
    if (!inner.empty() && inner.front() == U'/') {
        const std::u32string name = LowerAscii(inner.substr(1));
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->name != name) continue;
            stack.erase(std::next(it).base());
            return true;
        }
        return false;
    }
    const std::size_t equals = inner.find(U'=');
    const std::u32string name = LowerAscii(inner.substr(0, equals));
    const bool plain = equals == std::u32string_view::npos && name == U"b";
    const bool valued =
        equals != std::u32string_view::npos && equals + 1 < inner.size() && (name == U"color" || name == U"size");
    if (!plain && !valued) return false;
    stack.push_back({name, std::u32string(raw)});
    return true;
}

UntaggedText RemoveTags(std::u32string_view text) {
    UntaggedText out;
    TagStack open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            const std::size_t close = text.find_first_of(U"<>", i + 1);
            if (close != std::u32string_view::npos && text[close] == U'>' && close - i <= kMaxTagLength &&
                ApplyTag(text.substr(i + 1, close - i - 1), text.substr(i, close - i + 1), open)) {
                out.stacks.push_back(open);
                i = close;
                continue;
            }
        }
        out.chars.push_back(text[i]);
        out.stackOf.push_back(out.stacks.size() - 1);
    }
    return out;
}

void SwitchTags(const TagStack& from, const TagStack& to, std::u32string& out) {
    std::size_t common = 0;
    while (common < from.size() && common < to.size() && from[common].raw == to[common].raw) ++common;
    for (std::size_t i = from.size(); i > common; --i) out.append(U"</").append(from[i - 1].name).append(U">");
    for (std::size_t i = common; i < to.size(); ++i) out.append(to[i].raw);
}

FriBidiParType BaseDirection(TextDirection direction) {
    switch (direction) {
        case TextDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case TextDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case TextDirection::Auto:
            break;
    }
    return FRIBIDI_PAR_ON;
}

// Logical characters [begin, end) of one line, shaped and in display order, with their tags, onto `out`.
void ShapeLine(const UntaggedText& text, std::size_t begin, std::size_t end, TextDirection direction,
               std::u32string& out) {
    const std::size_t n = end - begin;
    if (n == 0) return;
    const auto length = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiChar> chars(text.chars.begin() + static_cast<std::ptrdiff_t>(begin),
                                   text.chars.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiArabicProp> joining(n);
    std::vector<FriBidiStrIndex> logicalOf(n);
    std::iota(logicalOf.begin(), logicalOf.end(), 0);

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType base = BaseDirection(direction);
    const bool ordered =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) != 0;
    if (ordered) {
        fribidi_get_joining_types(chars.data(), length, joining.data());
        fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
        fribidi_shape(kShapingFlags, levels.data(), length, joining.data(), chars.data());
        // Reorders `chars` in place; logicalOf tells where each came from, for its tags.
        const std::vector<FriBidiChar> shaped = chars;
        if (fribidi_reorder_line(kShapingFlags, types.data(), length, 0, base, levels.data(), chars.data(),
                                 logicalOf.data()) == 0) {
            chars = shaped;  // out of memory: shaped, in logical order
            std::iota(logicalOf.begin(), logicalOf.end(), 0);
        }
    }  // else out of memory: the line stays as written

    const TagStack* emitted = &text.stacks.front();
    for (std::size_t v = 0; v < n; ++v) {
        if (chars[v] == kLigaturePlaceholder) continue;
        const TagStack& wanted = text.stacks[text.stackOf[begin + static_cast<std::size_t>(logicalOf[v])]];
        if (&wanted != emitted) {
            SwitchTags(*emitted, wanted, out);
            emitted = &wanted;
        }
        out.push_back(static_cast<char32_t>(chars[v]));
    }
    SwitchTags(*emitted, text.stacks.front(), out);
}

bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

// The letters that always take a presentation form when shaped (hamza joins nothing and stays as written).
bool IsJoinableLetter(char32_t c) { return (c >= 0x0622 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A); }

}  // namespace

bool IsShapedForDisplay(std::u32string_view text) {
    bool presentation = false;
    for (char32_t c : text) {
        if (IsJoinableLetter(c)) return false;
        presentation = presentation || IsPresentationForm(c);
    }
    return presentation;
}

std::string ShapeForDisplay(std::string_view logicalUtf8, const DisplayShaping& options) {
    const DecodedText decoded = DecodeUtf8(logicalUtf8);
    if (IsShapedForDisplay(decoded.chars)) return std::string(logicalUtf8);

    UntaggedText text = RemoveTags(decoded.chars);
    if (options.arabicIndicDigits) {
        for (char32_t& c : text.chars)
            if (c >= U'0' && c <= U'9') c = c - U'0' + U'\u0660';
    }

    std::u32string visual;
    visual.reserve(decoded.chars.size());
    std::size_t lineBegin = 0;
    for (std::size_t i = 0; i <= text.chars.size(); ++i) {
        if (i < text.chars.size() && text.chars[i] != U'\n') continue;
        ShapeLine(text, lineBegin, i, options.direction, visual);
        if (i < text.chars.size()) visual.push_back(U'\n');
        lineBegin = i + 1;
    }

    std::string out;
    out.reserve(logicalUtf8.size());
    utf8::utf32to8(visual.begin(), visual.end(), std::back_inserter(out));
    return out;
}

}  // namespace engine
