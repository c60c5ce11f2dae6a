/*
 * Answers text questions about what the bots would do, reading one per line and writing one line
 * back. A line is split into words, its verb and word count are checked, the hex state is decoded,
 * and the verb's handler checks the last word before it asks the bot. Bad input becomes an error
 * answer instead of stopping the loop, and it shows in the final return value. Questions share
 * nothing, as each builds its own state.
 */
#include "rules/tools/ask.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "rules/bots/ludo_bot.h"

namespace LudoBot::Ludo {

namespace {

constexpr int MIN_BUYABLE_ID = static_cast<int>(Domain::PowerUp::AllOnBoard);
constexpr int MAX_BUYABLE_ID = static_cast<int>(Domain::PowerUp::Kamikaze);

// The parts are views into `text`, which must outlive them. The loop also runs when start equals
// the size, so a trailing separator yields a last empty part: "1," gives "1" and "". An empty text
// gives one empty part, too.
std::vector<std::string_view> Split(std::string_view text, char separator, bool skipEmpty) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const auto part = text.substr(start, end - start);
        if (!skipEmpty || !part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// The carriage return counts as blank so that lines with Windows endings parse the same way.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole token as a decimal number.
std::optional<int> ToInt(std::string_view token) {
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Parsing stops at the first character that does not fit, so "6x" reads 6 without an error;
    // the end check rejects it. Empty tokens, a leading plus sign and numbers too large for int
    // fail as well.
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Answer Error(std::string reason) { return {"error: " + std::move(reason), false}; }

Answer AnswerMove(GameState& state, std::string_view dieText) {
    const auto die = ToInt(dieText);
    if (!die || *die < 1 || *die > 6) return Error(fmt::format("die must be 1 to 6, got '{}'", dieText));
    const auto action = LudoBot::GetNextAction(state, *die, 0, 0, 0);
    // Having no move is a proper answer, so it is marked ok and does not count as a failure.
    if (!action || !action->ActingPiece()) return {"none", true};
    const Piece& piece = *action->ActingPiece();
    return {fmt::format("{} {}", piece.Id, piece.MoveScore), true};
}

Answer AnswerPowerUp(GameState& state, std::string_view armyText) {
    const auto army = ToInt(armyText);
    if (!army || (*army != 0 && *army != 1)) return Error(fmt::format("army must be 0 or 1, got '{}'", armyText));
    const auto action = LudoBot::GetPowerUpAction(state, *army == 1, 0, 0);
    if (!action || action->PowerUp() == Domain::PowerUp::None) return {"none", true};
    // A power-up may come without a piece; -1 fills the field so the answer keeps its four
    // numbers.
    const int piece = action->ActingPiece() ? action->ActingPiece()->Id : -1;
    return {fmt::format("{} {} {} {}", static_cast<int>(action->PowerUp()), piece, action->Tag(), action->Score()),
            true};
}

Answer AnswerBuy(GameState& state, std::string_view listText) {
    std::vector<int> offered;
    for (const auto element : Split(listText, ',', false)) {
        // Split keeps empty parts for this test, so "7,,8" is refused instead of being read as two
        // ids. The bot is asked only once the whole list has passed.
        if (element.empty()) return Error("the power-up list has an empty element");
        const auto id = ToInt(element);
        if (!id || *id < MIN_BUYABLE_ID || *id > MAX_BUYABLE_ID) {
            return Error(
                fmt::format("power-up ids must be {} to {}, got '{}'", MIN_BUYABLE_ID, MAX_BUYABLE_ID, element));
        }
        offered.push_back(*id);
    }
    return {fmt::format("{}", LudoBot::ChoosePowerUp(state, offered)), true};
}

}  // namespace

ParsedState ParseStateHex(std::string_view hex) {
    constexpr std::size_t DIGITS = 2 * GameState::BINARY_SIZE;
    // The exact length is checked first, so the two reads per byte in the loop stay inside the
    // text.
    if (hex.size() != DIGITS)
        return {std::nullopt, fmt::format("a state is {} hex digits, got {}", DIGITS, hex.size())};
    GameState::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return {std::nullopt, "the state holds a character that is not a hex digit"};
        // The first digit of a pair is the high one: "1f" gives 1 * 16 + 15 = 31.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Well-formed hex can still describe an impossible state; TryRead then gives nothing and the
    // caller gets an error text.
    auto state = GameState::TryRead(bytes);
    if (!state) return {std::nullopt, "the state holds values out of range"};
    return {std::move(state), {}};
}

Answer AnswerQuestion(std::string_view line) {
    const auto words = Words(line);
    if (words.empty()) return Error("empty question");
    const auto verb = words[0];
    const bool known = verb == "move" || verb == "powerup" || verb == "buy";
    // Tested before the word count, because the usage text below depends on knowing the verb.
    if (!known) return Error(fmt::format("unknown question '{}'", verb));
    if (words.size() != 3) {
        const char* shape = verb == "move"      ? "move STATE DIE"
                            : verb == "powerup" ? "powerup STATE ARMY"
                                                : "buy STATE IDS";
        return Error(fmt::format("expected '{}'", shape));
    }
    auto parsed = ParseStateHex(words[1]);
    if (!parsed.state) return Error(parsed.error);
    // Refers into `parsed`, which has to stay alive until the handler returns.
    GameState& state = *parsed.state;
    if (verb == "move") return AnswerMove(state, words[2]);
    if (verb == "powerup") return AnswerPowerUp(state, words[2]);
    return AnswerBuy(state, words[2]);
}

int AnswerQuestions(std::istream& in, std::ostream& out) {
    bool allOk = true;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines get no answer line, so a caller matching answers to questions must not count
        // them.
        if (Words(line).empty()) continue;
        const Answer answer = AnswerQuestion(line);
        allOk = allOk && answer.ok;
        // Flushed after each answer so that a program on the other end of a pipe can read it
        // before sending its next question.
        out << answer.text << '\n' << std::flush;
    }
    // One failed question makes the result 1, though the questions after it are still answered.
    // Input with no questions gives 0.
    return allOk ? 0 : 1;
}

}  // namespace LudoBot::Ludo
