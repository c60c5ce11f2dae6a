/*
 * Turns one look at the screen into a weighted list of possible actions and carries out one of
 * them. Act fills the list with closures that do nothing until called; Pick draws one in
 * proportion to its weight and calls it, while the rare Escape press skips the list. The counters
 * go up inside the closures, so they tell what was done and not what was offered. The draws share
 * one _random, so adding, dropping or reordering a draw changes the rest of a seeded run.
 */
#include "e2e/support/scripted_player.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

namespace e2e {

namespace {

constexpr std::string_view POPUPS = "--POPUPS--/";

// How likely each kind of control is chosen, against the others on screen.
constexpr double WAIT = 2;
constexpr double OFFLINE = 10;
// Weights count per button, not per kind: four buttons under /Seat weigh 8 together, twice as much
// as one Play.
constexpr double SEAT = 2, PIECES_TO_WIN = 1.5, LEVEL = 1, PLAY = 4, CLOSE_SET_UP = 0.2;
constexpr double DIE = 10, PIECE = 8;
constexpr double USE_POWER_UPS = 1.5, ABORT_POWER_UPS = 2.5;
constexpr double SHOP_OFFER = 1.5, BUY = 4, CLOSE_SHOP = 1.5;
constexpr double PANEL_SLOT = 3, CLOSE_PANEL = 1;
constexpr double DIE_FACE = 1.5, USE_FACE = 3, CANCEL_FACE = 1;
constexpr double RESULT_EXIT = 10;
constexpr double LEAVE = 1, STAY = 3;
constexpr double OTHER_DIALOG_BUTTON = 3;
constexpr double OTHER_BUTTON = 0.15;
constexpr double STRAY_KEY = 0.15;
// The back key, per action: rare enough that most games are played to their end.
constexpr double BACK_KEY_CHANCE = 1.0 / 8000;
// The table's leave button, which does what the back key does: as rare, against the weights of a usual screen.
constexpr double LEAVE_BUTTON = 0.001;
// Of the key presses that could stand for a tap (the die, a piece), how many are keys.
constexpr float KEY_SHARE = 0.3f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// substr stops at the end of a shorter text, which then compares unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view part) { return text.substr(0, part.size()) == part; }

}  // namespace

std::string ScriptedPlayer::Act(Game& game) {
    const std::vector<Tappable> screen = game.OnScreen();
    std::vector<Choice> choices;
    // The closure keeps its own copy of the target. `count` may be null; otherwise it points into
    // _counts and goes up along with the total of taps.
    auto tap = [&](const Tappable& target, int* count) {
        return [&game, target, count, this] {
            game.Tap(target);
            ++_counts.taps;
            if (count) ++*count;
            return "tap " + target.name;
        };
    };
    auto key = [&](engine::Key pressed, int* count) {
        return [&game, pressed, count, this] {
            game.PressKey(pressed);
            ++_counts.keys;
            if (count) ++*count;
            return "key " + std::string(engine::KeyName(pressed));
        };
    };
    // A control that a tap or its key works: the key now and then.
    const double keyShare = _style == Style::Mixed ? KEY_SHARE : _style == Style::Keys ? 1 : 0;
    // Splits the weight instead of adding to it, so a control is as likely in every style: in
    // Mixed the die's 10 becomes about 7 for the tap and 3 for Space.
    auto tapOrKey = [&](const Tappable& target, double weight, engine::Key pressed, int* count) {
        if (keyShare < 1) choices.push_back({weight * (1 - keyShare), tap(target, count)});
        if (keyShare > 0) choices.push_back({weight * keyShare, key(pressed, count)});
    };

    // Drawn before the list is built, so the chance does not depend on what is on screen. The
    // other styles stop at the style test and use up no random number here.
    if (_style == Style::Mixed && _random.NextDouble() < BACK_KEY_CHANCE)
        return key(engine::Key::Escape, &_counts.backKeys)();

    // The length is drawn on every call that gets here, even when the wait is not picked. This
    // entry also keeps the list from being empty, which Pick relies on.
    const int frames = _random.Range(5, 40);
    choices.push_back({WAIT, [&game, frames, this] {
                           game.Step(frames);
                           ++_counts.waits;
                           return fmt::format("wait {0}", frames);
                       }});
    bool dieShown = false, piecesShown = false;
    // The first branch that fits wins, so the named controls and dialogs must stay ahead of the
    // general popup and button cases at the end.
    for (const Tappable& target : screen) {
        const std::string_view name = target.name, leaf = target.leaf();
        if (target.kind == Tappable::Kind::Die) {
            tapOrKey(target, DIE, engine::Key::Space, &_counts.rolls);
            dieShown = true;
        } else if (const auto at = name.find("/PieceButton"); at != std::string_view::npos && at + 13 < name.size()) {
            // "/PieceButton" is 12 characters long, so the letter stands at `at + 12`. The
            // condition above asks for at least one more character after it: "/PieceButtonB/x"
            // gives B, while a path that ends at the letter goes on to the later branches.
            const char letter = name[at + 12];
            const engine::Key letterKey = letter == 'A'   ? engine::Key::A
                                          : letter == 'B' ? engine::Key::B
                                          : letter == 'C' ? engine::Key::C
                                                          : engine::Key::D;
            tapOrKey(target, PIECE, letterKey, &_counts.moves);
            piecesShown = true;
        } else if (Contains(name, "/LetterBubble")) {
            // No letter is read from the bubble, so it has no key entry and is tapped even in the
            // Keys style.
            choices.push_back({PIECE, tap(target, &_counts.moves)});  // the bubble over a piece on the board
            piecesShown = true;
        } else if (leaf == "LeaveButton") {
            // Offered in every style, unlike Escape. Beside a wait (2) and a die (10) it comes up
            // about once in 12,000 actions.
            choices.push_back({LEAVE_BUTTON, tap(target, &_counts.backKeys)});
        } else if (leaf == "OfflineButton") {
            choices.push_back({OFFLINE, tap(target, nullptr)});
        } else if (Contains(name, "PopupLocalGame/")) {
            // Tested from top to bottom, so the place in the path outranks the button's own name:
            // anything under /Seat gets SEAT, whatever it is called.
            const double weight = Contains(name, "/Seat")          ? SEAT
                                  : Contains(name, "/PiecesToWin") ? PIECES_TO_WIN
                                  : Contains(name, "/Level")       ? LEVEL
                                  : Contains(name, "Play")         ? PLAY
                                  : Contains(name, "Close")        ? CLOSE_SET_UP
                                                                   : OTHER_DIALOG_BUTTON;
            choices.push_back({weight, tap(target, nullptr)});
        } else if (leaf == "UsePowerUps" || Contains(name, "/UsePowerUps/")) {
            choices.push_back({USE_POWER_UPS, tap(target, &_counts.powerUpPanels)});
        } else if (leaf == "AbortPowerUps" || Contains(name, "/AbortPowerUps/")) {
            choices.push_back({ABORT_POWER_UPS, tap(target, &_counts.powerUpAborts)});
        } else if (Contains(name, "PopupPowerUpShop/")) {
            if (Contains(name, "/Option"))
                choices.push_back({SHOP_OFFER, tap(target, &_counts.shopOffers)});
            else if (Contains(name, "BuyButton"))
                choices.push_back({BUY, tap(target, &_counts.purchases)});
            else
                choices.push_back({CLOSE_SHOP, tap(target, nullptr)});
        } else if (Contains(name, "PopupUsePowerUpPanel")) {
            if (Contains(name, "/Slot"))
                choices.push_back({PANEL_SLOT, tap(target, &_counts.powerUpChoices)});
            else
                choices.push_back({CLOSE_PANEL, tap(target, nullptr)});
        } else if (Contains(name, "PopupPowerUpDieNumber/")) {
            const double weight = Contains(name, "/Face")       ? DIE_FACE
                                  : Contains(name, "UseButton") ? USE_FACE
                                                                : CANCEL_FACE;
            choices.push_back({weight, tap(target, nullptr)});
        } else if (Contains(name, "PopupGameOverOffline/")) {
            choices.push_back({Contains(name, "ExitButton") ? RESULT_EXIT : OTHER_DIALOG_BUTTON, tap(target, nullptr)});
        } else if (Contains(name, "PopupGenericConfirm/")) {
            choices.push_back({Contains(name, "Yes") || Contains(name, "Ok") ? LEAVE : STAY, tap(target, nullptr)});
        } else if (StartsWith(name, POPUPS)) {
            // Keeps a dialog without a branch of its own from blocking the run, as its buttons get
            // a fair weight rather than OTHER_BUTTON's 0.15.
            choices.push_back({OTHER_DIALOG_BUTTON, tap(target, nullptr)});
        } else {
            choices.push_back({OTHER_BUTTON, tap(target, nullptr)});
        }
    }
    // Keys that stand for nothing on this screen: they must do nothing.
    if (_style == Style::Taps) return Pick(choices);
    // With a die on screen, Space is already in the list as a roll; adding it here too would let
    // rolls go uncounted.
    if (!dieShown) choices.push_back({STRAY_KEY, key(engine::Key::Space, nullptr)});
    if (!piecesShown) {
        constexpr engine::Key LETTERS[] = {engine::Key::A, engine::Key::B, engine::Key::C, engine::Key::D};
        // The letter is drawn while the list is built, whether or not the key is then picked. The
        // index has to stay within 0..3.
        choices.push_back({STRAY_KEY, key(LETTERS[_random.Range(0, 4)], nullptr)});
    }
    return Pick(choices);
}

// Walks the list, taking each weight off the drawn number until it falls inside one. With weights
// 2 and 10, a draw of 0.5 gives 6; that is past the first, and the 4 left over falls in the
// second. The list must not be empty.
std::string ScriptedPlayer::Pick(const std::vector<Choice>& choices) {
    double total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    double pick = _random.NextDouble() * total;
    for (const Choice& choice : choices) {
        if (pick < choice.weight) return choice.act();
        pick -= choice.weight;
    }
    // Reached when rounding in the subtractions leaves `pick` just past the last weight; in a list
    // from Act the first entry is the wait.
    return choices.front().act();
}

}  // namespace e2e
