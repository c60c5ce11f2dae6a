#pragma once
// The whole game as a player meets it, driven by touches and keys alone on a stepped clock.
//
//     e2e::Game game({.seed = 7});                 // loading scene → main menu, as the game starts
//     auto offline = game.Find("OfflineButton");   // what a player could tap right now, by name or text
//     game.Tap(*offline);                          // a touch down and up over real frames
//     game.StepUntil([&] { return game.DialogShown() == "PopupLocalGame"; }, 120);
//     game.PressKey(engine::Key::Space);
//
// A Game owns a temporary data folder, the baked resources, the theme, the real scenes, a manual clock moved
// 1/60 s per frame and the connection owner's client with its reader and timer turns taken every frame, so an
// offline game runs in seconds; the web requests under way are awaited before each frame, so that a reply
// always lands on the same frame. Offline games started from the menu take their seeds from `Options::seed`,
// one after another. Every warning and error logged meanwhile is kept.
//
// Acting goes through `Tap`, `TapAt` and `PressKey` only; `HostState`, `Board` and the like are there
// to check what the player sees against the host, never to act. One Game at a time per process: the game's
// registries are process-wide.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/key.h"
#include "engine/ui/rect_transform.h"
#include "rules/configuration.h"
#include "rules/game_state.h"

namespace engine {
class Loop;
class Node;
}  // namespace engine

namespace e2e {

// Something a player could tap now: an interface button, or the local seat's 3D die.
struct Tappable {
    enum class Kind { Interface, Die };
    Kind kind = Kind::Interface;
    // The node's path from its canvas root ("--POPUPS--/PopupLocalGame/.../Play"), or "Die<seat>".
    std::string name;
    // The texts shown on it, " | " between them; empty when it shows none.
    std::string text;
    // Its box on screen, clipped to the screen and its masks (pixels, origin bottom-left).
    engine::UiRect rect;
    // Where a tap lands on it (the event system's raycast, or the camera's ray, confirms it).
    glm::vec2 point{0.0f};

    // The last part of `name`.
    [[nodiscard]] std::string_view leaf() const;
    // `needle` is the leaf, a part of the path, or a part of the text.
    [[nodiscard]] bool Matches(std::string_view needle) const;
};

// The board as the player sees it.
struct ShownBoard {
    // Every piece's step, seat × 4 + piece (seat-relative: 0..47 ring, 48..50 home path, 51 home, 52 jail).
    std::array<int, 16> steps{};
    // No piece moves, flashes or is on its way to jail, and each shows the board's last state.
    bool atRest = false;
    // The last state the board was given.
    LudoBot::Ludo::GameState state;
};

class Game {
public:
    struct Options {
        bool window = false;  // an offscreen GL window and renderer, for screenshots
        int width = 540;
        int height = 960;
        std::string language = {};  // a language code ("es", "ar"…); empty: the device's
        std::uint64_t seed = 1;
        std::string settings = {};   // key=value lines laid over the tests' own settings (a server's endpoint)
        bool clientThreads = false;  // the client runs its own reader and timer threads (a server in real time)
        // The game's data folder, kept by the caller so that a later Game starts where this one ended (a
        // restart); empty: a temporary one of its own.
        std::filesystem::path dataFolder = {};
    };

    explicit Game(Options options);
    Game() : Game(Options{}) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame: 1/60 s on the clock, the client's timer and reader turns, one loop step.
    void Step(int frames = 1);
    // Steps until `done` holds (checked before every frame); false when `maxFrames` passed first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    [[nodiscard]] std::int64_t frames() const { return _frames; }
    // Runs after every frame (a checker that watches the whole run); empty: none.
    std::function<void()> afterFrame;

    [[nodiscard]] std::vector<Tappable> OnScreen() const;
    // The first of OnScreen() that matches `needle`.
    [[nodiscard]] std::optional<Tappable> Find(std::string_view needle) const;
    // OnScreen() as readable lines, for failure messages.
    [[nodiscard]] std::string DescribeScreen() const;
    // What the turn controls, the board and the client hold, and the last log lines: for failure messages.
    [[nodiscard]] std::string DescribeState() const;

    // A touch down at the tappable's point, a frame, the touch up, a frame; first, while the buttons' touch
    // lock of the last tap lasts (0.2 s), frames pass as they would between two taps of a finger.
    void Tap(const Tappable& target);
    void TapAt(glm::vec2 screen);
    // A finger put down at `from`, moved to `to` over `frames` frames and lifted there (a swipe).
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 12);
    // A key down, a frame, the key up, a frame.
    void PressKey(engine::Key key);

    // A new screen size (and window size, with a window).
    void Resize(int width, int height);
    [[nodiscard]] glm::ivec2 ScreenSize() const;
    [[nodiscard]] std::string ActiveSceneName() const;
    // The class name of the dialog on screen ("PopupLocalGame"), or empty.
    [[nodiscard]] std::string DialogShown() const;
    // The current frame as a PNG; false without a window.
    bool Screenshot(const std::filesystem::path& path);

    // Logged lines ("[source] text") since the start or the last Clear.
    [[nodiscard]] std::vector<std::string> Errors() const;
    [[nodiscard]] std::vector<std::string> Warnings() const;
    void ClearLog();

    // ---- for checks only
    // The offline host's state, while one is plugged.
    [[nodiscard]] std::optional<LudoBot::Ludo::GameState> HostState() const;
    // The seats and rules the offline host was set up with, while one is plugged.
    [[nodiscard]] std::optional<LudoBot::Ludo::LudoLogicConfiguration> HostConfiguration() const;
    // The game scene's board, while it is loaded.
    [[nodiscard]] std::optional<ShownBoard> Board() const;
    // The local seat, as the turn controls see it (several persons on one screen take turns at it).
    [[nodiscard]] static int LocalSeat();
    [[nodiscard]] engine::Loop& loop() const;

private:
    struct Parts;
    void StartUp();
    void TakeLine(int level, std::string_view source, std::string_view text);
    // Logs an error for every label that shows a text key in place of its text.
    void CheckShownKeys();

    Options _options;
    std::unique_ptr<Parts> _parts;
    std::int64_t _frames = 0;
    std::chrono::steady_clock::time_point _earliestFrame;  // with client threads: the pace kept to the wall clock
    mutable std::mutex _logLock;
    std::vector<std::string> _errors, _warnings;
    std::deque<std::string> _recentLines;           // every level, the latest last
    std::set<std::string, std::less<>> _shownKeys;  // each reported once
};

}  // namespace e2e
