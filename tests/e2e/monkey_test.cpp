// A seeded random player who does anything a person's fingers could: taps on what is on screen and anywhere at
// all, swipes, types into a text field that has the focus, presses keys (the back key more than the others),
// turns the screen between portrait and landscape sizes, sends the game to the background and back, and
// changes the language in the settings dialog (which runs the loading scene again). It wanders through the
// loading scene, the menus and offline games. Every so often it must find its way back to the main menu by
// the back key and the dialogs' buttons within a bounded number of frames. No error may be logged, and the
// resident memory may not grow beyond a bound over the run.
//
// LUDO_MONKEY_FRAMES=n runs n frames (a short run by default), LUDO_MONKEY_SEED=s plays another seed,
// LUDO_MONKEY_ONLINE=1 plays against a stand-in server as well; the summary line tells what was done.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/scene_names.h"
#include "e2e/support/game.h"
#include "e2e/support/standin_process.h"
#include "engine/core/random.h"
#include "engine/platform_temp_folder.h"
#include "engine/scene/loop.h"

namespace {

constexpr int FPS = 60;
#if defined(__SANITIZE_ADDRESS__)
constexpr std::int64_t DEFAULT_FRAMES = 60'000;
#else
constexpr std::int64_t DEFAULT_FRAMES = 300'000;
#endif
// The way back to the main menu is looked for this often, and must be found within this many frames.
constexpr std::int64_t HOME_EVERY_FRAMES = 12'000;
constexpr int HOME_FRAMES = 40 * FPS;
// Growth of the resident memory allowed from the end of the first way home to the end of the run. The sanitizer
// keeps freed memory aside for a while, so its build is allowed more.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::int64_t MEMORY_GROWTH_BYTES = 384ll << 20;
#else
constexpr std::int64_t MEMORY_GROWTH_BYTES = 64ll << 20;
#endif
constexpr std::size_t RECENT_ACTIONS = 30;

constexpr std::array<glm::ivec2, 5> SIZES = {{{540, 960}, {720, 1280}, {960, 540}, {1280, 720}, {480, 1000}}};
constexpr std::array<engine::Key, 16> OTHER_KEYS = {
    engine::Key::Space,  engine::Key::Return, engine::Key::KeypadEnter, engine::Key::A,
    engine::Key::B,      engine::Key::C,      engine::Key::D,           engine::Key::Alpha1,
    engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha4,      engine::Key::Left,
    engine::Key::Right,  engine::Key::Up,     engine::Key::Down,        engine::Key::Backspace,
};
// Texts typed into a field: plain, long, right-to-left, accented, emoji, control characters and invalid UTF-8.
constexpr std::array<std::string_view, 9> TEXTS = {
    "a",
    "Player 7",
    "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85",
    "\xc3\xa9\xc3\xbc\xc3\xb1",
    "\xf0\x9f\x8e\xb2",
    "                                        long name that goes on and on",
    "\t\n",
    "\xff\xfe",
    "%s{0}}{",
};
// What starts a game and moves it on.
constexpr std::array<std::string_view, 6> LEADS = {"OfflineButton", "PlayButton", "Card0/Play",
                                                   "/PieceButton",  "Die",        "ChatBtnHolder"};
// What leads out of a dialog or a game, tapped on the way home before the back key is tried.
// The last, "BuyButton": the power-up shop of a purchase the turn owes has no other way out.
constexpr std::array<std::string_view, 9> WAY_OUT = {"OkButton", "CloseButton", "Exit",      "Ok",       "OK",
                                                     "Yes",      "Leave",       "Try again", "BuyButton"};

std::int64_t EnvInt(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

std::int64_t ResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0;
    long size = 0, resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &size, &resident);
    std::fclose(file);
    return read == 2 ? static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE) : 0;
}

class Monkey {
public:
    Monkey(e2e::Game& game, std::uint64_t seed) : _game(&game), _random(seed) {}
    // The next run of the application, after the last one quit.
    void Use(e2e::Game& game) { _game = &game; }

    // One thing done; what it was, for the recent actions.
    void Act() {
        const double pick = _random.NextDouble();
        const glm::ivec2 size = _game->ScreenSize();
        const bool typing = _game->loop().input().TextInputWanted();
        if (pick < (typing ? 0.15 : 0.01)) {
            // Text comes with no field focused too (a hardware keyboard), which nothing should take in.
            const std::string_view text = TEXTS[Index(TEXTS.size())];
            _game->loop().input().InjectText(std::string(text));
            _game->Step();
            Did(typing ? "typed" : "typed unfocused", fmt::format("{0} bytes", text.size()));
        } else if (pick < 0.30) {
            // A leaning towards what starts and moves a game, so that games are played, not only opened.
            std::vector<e2e::Tappable> leads;
            for (e2e::Tappable& shown : _game->OnScreen())
                for (const std::string_view lead : LEADS)
                    if (shown.Matches(lead)) {
                        leads.push_back(std::move(shown));
                        break;
                    }
            if (leads.empty()) return Wait();
            const e2e::Tappable& target = leads[Index(leads.size())];
            _game->Tap(target);
            Did("tapped", target.name);
        } else if (pick < 0.50) {
            const std::vector<e2e::Tappable> shown = _game->OnScreen();
            if (shown.empty()) return Wait();
            const e2e::Tappable& target = shown[Index(shown.size())];
            _game->Tap(target);
            Did("tapped", target.name);
        } else if (pick < 0.60) {
            const glm::vec2 at = Anywhere(size);
            _game->TapAt(at);
            Did("tapped at", fmt::format("({0:.0f}, {1:.0f})", at.x, at.y));
        } else if (pick < 0.65) {
            const glm::vec2 from = Anywhere(size), to = Anywhere(size);
            _game->Drag(from, to, _random.Range(2, 30));
            Did("dragged", fmt::format("({0:.0f}, {1:.0f}) to ({2:.0f}, {3:.0f})", from.x, from.y, to.x, to.y));
        } else if (pick < 0.68 && (_game->ActiveSceneName() != app::SceneNames::GAME_PLAY || pick < 0.66)) {
            // Fewer in a game, which the back key leaves at once.
            _game->PressKey(engine::Key::Escape);
            Did("pressed", "back");
        } else if (pick < 0.76) {
            const engine::Key key = OTHER_KEYS[Index(OTHER_KEYS.size())];
            _game->PressKey(key);
            Did("pressed", std::string(engine::KeyName(key)));
        } else if (pick < 0.775) {
            const glm::ivec2 next = SIZES[Index(SIZES.size())];
            _game->Resize(next.x, next.y);
            Did("resized", fmt::format("{0}x{1}", next.x, next.y));
        } else if (pick < 0.79) {
            PauseAndResume();
        } else if (pick < 0.80) {
            ChangeLanguage();
        } else {
            Wait();
        }
    }

    // Back keys and the dialogs' ways out until the main menu shows with no dialog over it; false when it does
    // not within the bound.
    bool GoHome() {
        ++counts["ways home"];
        const std::int64_t start = _game->frames();
        while (_game->frames() - start < HOME_FRAMES) {
            if (AtHome()) return true;
            const std::string scene = _game->ActiveSceneName();
            if (scene == app::SceneNames::LOADING) {
                _game->Step(10);
                continue;
            }
            bool tapped = false;
            if (_game->DialogShown().empty() && scene == app::SceneNames::MAIN_MENU) {
                // The title screen, where the back key would quit: a tap anywhere opens the menu.
                const glm::ivec2 size = _game->ScreenSize();
                _game->TapAt({static_cast<float>(size.x) / 2, static_cast<float>(size.y) / 3});
                Did("home: tapped", "the title");
                tapped = true;
            } else if (!_game->DialogShown().empty()) {
                for (const std::string_view way : WAY_OUT)
                    if (auto target = _game->Find(way)) {
                        _game->Tap(*target);
                        Did("home: tapped", target->name);
                        tapped = true;
                        break;
                    }
            }
            if (!tapped) {
                _game->PressKey(engine::Key::Escape);
                Did("home: pressed", "back");
            }
            _game->Step(30);  // a dialog slides in or out
        }
        return AtHome();
    }

    // The menu with its tab bar, no dialog over it.
    [[nodiscard]] bool AtHome() const {
        return _game->ActiveSceneName() == app::SceneNames::MAIN_MENU && _game->DialogShown().empty() &&
               _game->Find("TabBar").has_value();
    }

    [[nodiscard]] std::string Recent() const {
        std::string text;
        for (const std::string& action : _recent) text += "\n  " + action;
        return text;
    }

    std::map<std::string, int> counts;

private:
    std::size_t Index(std::size_t size) { return static_cast<std::size_t>(_random.Range(0, static_cast<int>(size))); }

    glm::vec2 Anywhere(glm::ivec2 size) {
        return {_random.Range(0.0f, static_cast<float>(size.x)), _random.Range(0.0f, static_cast<float>(size.y))};
    }

    void Wait() {
        const int frames = _random.Range(1, 120);
        _game->Step(frames);
        Did("waited", std::to_string(frames));
    }

    void PauseAndResume() {
        engine::Loop& loop = _game->loop();
        loop.NotifyFocus(false);
        loop.NotifyPause(true);
        // In the background the game still steps now and then on a phone; the clock moves on in any case.
        const int frames = _random.Range(1, 600);
        _game->Step(frames);
        loop.NotifyPause(false);
        loop.NotifyFocus(true);
        _game->Step();
        Did("paused", fmt::format("{0} frames", frames));
    }

    // The settings dialog from the menu's bar, a language, and Ok; taps at random otherwise.
    void ChangeLanguage() {
        if (_game->ActiveSceneName() != app::SceneNames::MAIN_MENU) return Wait();
        if (auto settings = _game->Find("Settings"); settings && _game->DialogShown().empty()) {
            _game->Tap(*settings);
            _game->StepUntil([this] { return _game->DialogShown() == "PopUpSettings"; }, 120);
            _game->Step(60);
        }
        std::vector<e2e::Tappable> languages;
        for (e2e::Tappable& shown : _game->OnScreen())
            if (shown.name.find("/Language_") != std::string::npos) languages.push_back(std::move(shown));
        if (languages.empty()) return Wait();
        const e2e::Tappable& language = languages[Index(languages.size())];
        _game->Tap(language);
        if (auto ok = _game->Find("OkButton")) _game->Tap(*ok);
        Did("language", language.name.substr(language.name.rfind('_') + 1));
    }

    void Did(std::string_view what, const std::string& detail) {
        ++counts[std::string(what)];
        _recent.push_back(fmt::format("{0}: {1} {2} ({3}, {4})", _game->frames(), what, detail,
                                      _game->ActiveSceneName(), _game->DialogShown()));
        if (_recent.size() > RECENT_ACTIONS) _recent.erase(_recent.begin());
    }

    e2e::Game* _game;
    engine::Random _random;
    std::vector<std::string> _recent;
};

TEST(Monkey, RandomTouchesKeysAndTurnsNeverBreakTheGame) {
    const std::int64_t frames = EnvInt("LUDO_MONKEY_FRAMES", DEFAULT_FRAMES);
    const auto seed = static_cast<std::uint64_t>(EnvInt("LUDO_MONKEY_SEED", 1));
    // The back key on the title screen quits: the next run starts on the data the last one left.
    TempFolder data;
    // LUDO_MONKEY_ONLINE=1: a stand-in server answers, so the online tables and their chat are in reach too.
    e2e::StandinServer server;
    e2e::Game::Options options{.seed = seed, .dataFolder = data.path()};
    if (EnvInt("LUDO_MONKEY_ONLINE", 0) != 0) {
        const std::string failed = server.Start();
        ASSERT_TRUE(failed.empty()) << failed;
        options.settings = server.GameSettings();
        options.clientThreads = true;
    }
    auto game = std::make_unique<e2e::Game>(options);
    Monkey monkey(*game, seed * 104729);
    std::map<std::string, std::int64_t> sceneFrames;
    std::int64_t done = 0, baseline = 0, peak = 0, nextHome = HOME_EVERY_FRAMES;
    int runs = 1;
    auto where = [&] {
        return fmt::format("seed {0}, run {1}, frame {2} ({3} in all)", seed, runs, game->frames(),
                           done + game->frames());
    };
    auto watch = [&] { game->afterFrame = [&] { ++sceneFrames[game->ActiveSceneName()]; }; };
    watch();

    while (done + game->frames() < frames) {
        monkey.Act();
        const std::vector<std::string> errors = game->Errors();
        ASSERT_TRUE(errors.empty()) << where() << ": logged " << errors.front() << "\nlast actions:" << monkey.Recent()
                                    << "\n"
                                    << game->DescribeScreen() << game->DescribeState();
        if (game->loop().QuitRequested()) {
            done += game->frames();
            game.reset();
            options.seed = seed + static_cast<std::uint64_t>(runs);
            game = std::make_unique<e2e::Game>(options);
            ++runs;
            monkey.Use(*game);
            watch();
            ASSERT_EQ(game->ActiveSceneName(), app::SceneNames::MAIN_MENU) << where() << ": the next start";
            continue;
        }
        if (done + game->frames() < nextHome) continue;
        nextHome = done + game->frames() + HOME_EVERY_FRAMES;
        ASSERT_TRUE(monkey.GoHome()) << where() << ": no way back to the main menu from " << game->ActiveSceneName()
                                     << " / " << game->DialogShown() << "\nlast actions:" << monkey.Recent() << "\n"
                                     << game->DescribeScreen() << game->DescribeState();
        const std::int64_t resident = ResidentBytes();
        if (baseline == 0) baseline = resident;
        peak = std::max(peak, resident);
    }
    done += game->frames();
    const std::int64_t end = ResidentBytes();

    std::string summary = fmt::format(
        "seed {0}: {1} frames ({2:.1f} game minutes) in {3} runs; resident {4} MB after the first way home, {5} MB "
        "at most, {6} MB at the end\n ",
        seed, done, static_cast<double>(done) / FPS / 60, runs, baseline >> 20, peak >> 20, end >> 20);
    for (const auto& [what, count] : monkey.counts) summary += fmt::format(" {0} {1},", what, count);
    summary += "\n  frames in";
    for (const auto& [scene, count] : sceneFrames) summary += fmt::format(" {0} {1},", scene, count);
    std::printf("%s\n", summary.c_str());

    EXPECT_GT(sceneFrames[app::SceneNames::MAIN_MENU], 0) << summary;
    if (baseline > 0) {
        EXPECT_LE(std::max(peak, end) - baseline, MEMORY_GROWTH_BYTES) << "the resident memory grew\n" << summary;
    }
}

}  // namespace
