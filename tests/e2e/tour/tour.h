#pragma once
// A walk through the real game that saves a picture of each screen it meets. The walk goes as a new player's
// would, by taps and keys alone: the main menu's Offline, the set-up, a seeded game against the computer,
// played on until each situation worth a picture has come up, and the result. What the player does in the game
// is a simple policy (roll, take the offered pieces in turn, buy the power-ups on the wish list), so a seed
// replays the same walk.
//
// The online screens come after: the walk starts a stand-in server of its own, opens a new game pointed at it
// and goes through the lobby, its dialogs and games at the first table; who wins there is decided by the
// server's seed.
//
// Screens are a table (screens.cpp): each entry brings the game from where the last one left it to its screen
// and saves it. A game that ends before an entry's moment has come is left by its Exit and another one is set
// up from the menu.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/support/game.h"
#include "e2e/support/standin_process.h"
#include "rules/domain.h"

namespace tour {

using PowerUp = LudoBot::Ludo::Domain::PowerUp;

struct TourOptions {
    std::filesystem::path folder;  // where NAME.png goes
    std::string language;          // a language code; empty: English
    int width = 540;
    int height = 960;
    std::uint64_t seed = 4;  // the first offline game's; each further game takes the next
    // The stand-in server's: its dice and bots, met by the same moves, win and lose the same games. With this
    // one the walk loses its second online game and wins its seventh.
    std::uint64_t onlineSeed = 41;
    bool trace = false;  // print what is on screen at each step of the walk
};

class Tour {
public:
    // Frames a dialog takes to slide in and settle, and the pause a person takes before the next tap.
    static constexpr int SLIDE_FRAMES = 45;
    static constexpr int GLANCE_FRAMES = 20;
    static constexpr int GONE_FRAMES = 90;
    static constexpr int APPEAR_FRAMES = 180;

    explicit Tour(TourOptions options);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    [[nodiscard]] const TourOptions& options() const { return _options; }
    // The game; made on first use (the window opens then).
    e2e::Game& game();
    [[nodiscard]] std::filesystem::path FileOf(std::string_view name) const;

    // The frame on screen as `name`.png; false without a window.
    bool Save(std::string_view name);
    // The real game's own developer aid saves its frame of update step `step` as `name`.png: the screens
    // before the menu, which come and go inside the driver's start-up.
    // `arguments` go to the game's command line as they stand (a developer harness: "--harness state").
    bool SaveFromTheGameItself(std::string_view name, int step, std::string_view arguments = {});

    // ---- acting, by touches only
    // Taps what on screen matches `needle` (the driver's Tappable::Matches), once it shows; false when
    // nothing does within `frames`.
    bool TapOn(std::string_view needle, int frames = APPEAR_FRAMES);
    // Taps `target` and waits, as a person would, until it has gone from the screen (a chosen piece button
    // lingers a moment, a closing dialog slides out).
    void TapAndWait(const e2e::Tappable& target);
    // Steps until the dialog of class `type` is the one shown, then while it slides in.
    bool WaitForDialog(std::string_view type, int frames = 600);
    // From the main menu: Offline, the last level (every power-up), Play; until the first roll is offered.
    bool StartOfflineGame();
    // Plays on until `done` holds (checked every frame): the local seat's turns by the policy, the shop by the
    // wish list, a finished game left and a new one started. False when `frames` pass first.
    bool PlayUntil(const std::function<bool()>& done, int frames);
    // One move of the policy, or one frame when there is nothing to do.
    void PlayStep();
    // The result dialog's Exit, back to the menu, and a new game.
    bool PlayAnotherGame();

    // The power-up button, and the panel's tile of `kind`; false when either is not on screen.
    bool OpenPowerUpPanel();
    bool ChooseInPanel(PowerUp kind);

    // What the person buys when the shop opens, first first (a kind already held is passed over); the shop's
    // own choice when the list is empty. The policy never plays a power-up by itself.
    std::deque<PowerUp> wishes;

    // ---- online, against a stand-in server of the walk's own
    // Whether the stand-in server's program stands beside this one.
    [[nodiscard]] static bool StandinBeside();
    // Starts the stand-in server and a new game pointed at it (the offline game is closed), and waits until
    // it is connected and the lobby shows; false when either fails.
    bool GoOnline();
    // The stand-in server, once GoOnline has started it.
    [[nodiscard]] e2e::StandinServer* server() const { return _server.get(); }
    // Steps until `done` holds; false once `seconds` of real time have passed first (the server runs in real
    // time beside the stepped game).
    bool StepUntilFor(const std::function<bool()>& done, int seconds = 30);
    // Plays the local seat of an online game until `done` holds: rolls whenever the die is offered and leaves
    // the offered pieces to the server, which plays a move left to run out with its bots' judgement, so the
    // seat plays as well as the others and the server's seed alone decides the game. False once `seconds` of
    // real time have passed.
    bool PlayOnlineUntil(const std::function<bool()>& done, int seconds = 60);

    // ---- what the search looks at (never to act)
    [[nodiscard]] bool InGame() const;
    [[nodiscard]] bool RollOffered() const;
    // The piece buttons offered now, as tappables.
    [[nodiscard]] std::vector<e2e::Tappable> PieceButtons() const;
    // How many of `kind` the local seat holds, by the host's state.
    [[nodiscard]] int Holding(PowerUp kind) const;
    [[nodiscard]] bool GameOverShown() const;

    void Trace(std::string_view step) const;

private:
    void BuyFromShop();

    TourOptions _options;
    std::unique_ptr<e2e::StandinServer> _server;
    std::unique_ptr<e2e::Game> _game;
    std::uint64_t _policyTurns = 0;
};

}  // namespace tour
