/*
 * Walks the game by finding what is on screen, tapping it and stepping frames, and saves what it
 * meets as PNG files. The acting methods build on TapOn, TapAndWait and WaitForDialog, which give
 * up after a limit of frames. PlayUntil repeats PlayStep and starts another offline game when one
 * ends, while PlayOnlineUntil only rolls and is timed by the real clock. They share one game,
 * opened by game() on first use and replaced by GoOnline, so a reference to the old game must not
 * be kept across that call.
 */
#include "e2e/tour/tour.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/scenes/scene_names.h"
#include "e2e/tour/moments.h"
#include "engine/core/log.h"
#include "gameplay/controls/layout/turn_controls_layout.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "net/client/app_connection.h"

namespace tour {

namespace {

constexpr std::string_view SET_UP = "PopupLocalGame";
constexpr std::string_view SHOP = "PopupPowerUpShop";
constexpr std::string_view PANEL = "PopupUsePowerUpPanelUI";
constexpr std::string_view DIE_NUMBER = "PopupPowerUpDieNumber";
constexpr std::string_view GAME_OVER = "PopupGameOverOffline";
// The set-up's last level allows every power-up.
constexpr std::string_view TOP_LEVEL = "Level4";
constexpr int START_FRAMES = 900;
constexpr int MENU_FRAMES = 900;
constexpr const char* STANDIN_PROGRAM = "ludo-standin";

// The folder of this program, where the game's own program stands beside it.
std::filesystem::path OwnFolder() {
    // The error_code overload keeps a missing /proc link from throwing; the current folder is then
    // taken instead.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

// Set here, before game() can open anything, the variable also reaches the program that
// SaveFromTheGameItself starts: a child process inherits the environment, and the command built
// there adds no language option.
Tour::Tour(TourOptions options) : _options(std::move(options)) {
    // A new player's device speaks the chosen language, so the game reads it from its very first frame.
    if (!_options.language.empty()) setenv("LC_ALL", _options.language.c_str(), 1);
}

// Members are destroyed in reverse order of declaration, so _game closes before the _server it may
// be connected to.
Tour::~Tour() = default;

e2e::Game& Tour::game() {
    if (!_game)
        _game = std::make_unique<e2e::Game>(e2e::Game::Options{.window = true,
                                                               .width = _options.width,
                                                               .height = _options.height,
                                                               .language = _options.language,
                                                               .seed = _options.seed});
    return *_game;
}

std::filesystem::path Tour::FileOf(std::string_view name) const {
    return _options.folder / (std::string(name) + ".png");
}

// The trace groups the step counts by four: the values 1 2 3 4 5 print as "1 2 3 4 | 5".
bool Tour::Save(std::string_view name) {
    std::string pieces;
    if (const auto board = _game ? _game->Board() : std::nullopt)
        for (std::size_t i = 0; i < board->steps.size(); ++i)
            pieces += fmt::format("{0}{1}", i % 4 == 0 ? (i == 0 ? "" : " | ") : " ", board->steps[i]);
    Trace(fmt::format("save {0}; pieces by seat {1}", name, pieces));
    return game().Screenshot(FileOf(name));
}

// Runs the game as a process of its own, with a data folder named after this process's id. The
// folder is deleted before the run so that no saved data is carried in, and after it to leave
// nothing behind. The shell splits `arguments` into words, since they stand outside the quotes.
bool Tour::SaveFromTheGameItself(std::string_view name, int step, std::string_view arguments) {
    const std::filesystem::path program = OwnFolder() / "ludo";
    std::error_code error;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("ludo-tour-{0}", getpid());
    std::filesystem::remove_all(data, error);
    const std::string command = fmt::format(
        "'{0}' --data-dir '{1}' --size {2}x{3} --screenshot '{4}' --screenshot-step {5} {6} >/dev/null 2>&1",
        program.string(), data.string(), _options.width, _options.height, FileOf(name).string(), step, arguments);
    Trace(command);
    const int status = std::system(command.c_str());
    std::filesystem::remove_all(data, error);
    // A zero status alone does not prove that a picture was written, so the file is looked for
    // too.
    return status == 0 && std::filesystem::exists(FileOf(name));
}

bool Tour::TapOn(std::string_view needle, int frames) {
    e2e::Game& g = game();
    std::optional<e2e::Tappable> target;
    g.StepUntil([&] { return (target = g.Find(needle)).has_value(); }, frames);
    if (!target) {
        Trace(fmt::format("nothing on screen matches '{0}'", needle));
        return false;
    }
    Trace(fmt::format("tap {0}", target->name));
    g.Tap(*target);
    return true;
}

// Goes by name alone: a new control with the same name counts as the old one still showing. After
// GONE_FRAMES the walk simply goes on, so a return is no proof that the target went.
void Tour::TapAndWait(const e2e::Tappable& target) {
    Trace(fmt::format("tap {0}", target.name));
    e2e::Game& g = game();
    g.Tap(target);
    g.StepUntil(
        [&] {
            const std::vector<e2e::Tappable> shown = g.OnScreen();
            return std::none_of(shown.begin(), shown.end(),
                                [&](const e2e::Tappable& now) { return now.name == target.name; });
        },
        GONE_FRAMES);
}

bool Tour::WaitForDialog(std::string_view type, int frames) {
    e2e::Game& g = game();
    if (!g.StepUntil([&] { return g.DialogShown() == type; }, frames)) {
        Trace(fmt::format("no {0}", type));
        return false;
    }
    g.Step(SLIDE_FRAMES);
    Trace(fmt::format("{0} is up", type));
    // Asked again because another dialog may have taken its place during the slide.
    return g.DialogShown() == type;
}

bool Tour::StartOfflineGame() {
    e2e::Game& g = game();
    if (g.ActiveSceneName() != app::SceneNames::MAIN_MENU &&
        !g.StepUntil([&] { return g.ActiveSceneName() == app::SceneNames::MAIN_MENU; }, MENU_FRAMES))
        return false;
    if (g.DialogShown() != SET_UP) {
        if (!TapOn("OfflineButton") || !WaitForDialog(SET_UP)) return false;
    }
    if (!TapOn(TOP_LEVEL) || !TapOn("PlayButton")) return false;
    return g.StepUntil([&] { return InGame() && RollOffered(); }, START_FRAMES);
}

// Counts by the game's own frame number because one PlayStep can use many frames, up to 90 in
// TapAndWait's wait alone. So `done` is asked between moves, and the last move may run past the
// limit.
bool Tour::PlayUntil(const std::function<bool()>& done, int frames) {
    e2e::Game& g = game();
    const std::int64_t end = g.frames() + frames;
    while (g.frames() < end) {
        if (done()) return true;
        if (GameOverShown()) {
            if (!PlayAnotherGame()) return false;
            continue;
        }
        PlayStep();
    }
    return done();
}

bool Tour::PlayAnotherGame() {
    Trace("the game is over: another one");
    e2e::Game& g = game();
    g.Step(SLIDE_FRAMES);
    if (!TapOn("ExitButton")) return false;
    return StartOfflineGame();
}

// The known dialogs come first, then pieces, then the die, so that no tap is spent on the board
// while one of them waits for an answer. Each call makes one move at most, which lets PlayUntil
// ask its condition in between.
void Tour::PlayStep() {
    e2e::Game& g = game();
    const std::string dialog = g.DialogShown();
    if (dialog == SHOP) {
        BuyFromShop();
        return;
    }
    // A power-up dialog left open goes ahead with its choice, the panel without one.
    if (dialog == DIE_NUMBER || dialog == PANEL) {
        if (const auto button = g.Find(dialog == PANEL ? "CancelButton" : "UseButton"))
            TapAndWait(*button);
        else
            g.Step();
        return;
    }
    if (const std::vector<e2e::Tappable> pieces = PieceButtons(); !pieces.empty()) {
        // The pieces in turn, so that the walk sees more than one piece of a seat on its way.
        g.Step(GLANCE_FRAMES / 2);
        // The count runs on across turns and games: at 5 with 3 pieces offered it picks index 2,
        // then at 6 with 2 pieces index 0. The list is not empty here, so the modulo is never by
        // zero.
        TapAndWait(pieces[_policyTurns++ % pieces.size()]);
        return;
    }
    if (RollOffered()) {
        if (const std::optional<e2e::Tappable> die = g.Find("Die")) {
            TapAndWait(*die);
            return;
        }
    }
    g.Step();
}

// A bought wish stays on the list until a later visit finds it held and drops it.
void Tour::BuyFromShop() {
    e2e::Game& g = game();
    g.Step(SLIDE_FRAMES);
    while (!wishes.empty() && Holding(wishes.front()) > 0) wishes.pop_front();
    if (!wishes.empty()) {
        // The option number is the kind's place in FOR_SALE: the third one gives "Option2/". The
        // slash closes the number, so "Option1/" is not part of "Option10/". A kind that is not
        // for sale leaves the shop's own choice standing.
        const auto& forSale = gameplay::PopupPowerUpShop::FOR_SALE;
        const auto at = std::find(forSale.begin(), forSale.end(), wishes.front());
        if (at != forSale.end()) TapOn(fmt::format("Option{0}/", at - forSale.begin()));
        g.Step(GLANCE_FRAMES);
    }
    Trace(fmt::format("buy ({0} wishes left)", wishes.size()));
    if (const auto buy = g.Find("BuyButton"))
        TapAndWait(*buy);
    else
        g.Step();
}

bool Tour::OpenPowerUpPanel() {
    return TapOn(gameplay::layout::TurnControlsNames::USE_POWER_UPS) && WaitForDialog(PANEL);
}

bool Tour::ChooseInPanel(PowerUp kind) { return TapOn(fmt::format("/{0}", LudoBot::Ludo::Domain::PowerUpName(kind))); }

bool Tour::StandinBeside() { return std::filesystem::exists(OwnFolder() / STANDIN_PROGRAM); }

// The old game goes first, then the server starts, and the new game opens last because its
// settings come from that server. On a second call the former server is likewise replaced only
// after its game has closed.
bool Tour::GoOnline() {
    _game.reset();
    _server = std::make_unique<e2e::StandinServer>(_options.onlineSeed);
    if (const std::string failed = _server->Start(); !failed.empty()) {
        std::fprintf(stderr, "ludo-tour: %s\n", failed.c_str());
        _server.reset();
        return false;
    }
    Trace(fmt::format("the stand-in server listens at {0}", _server->Endpoint()));
    _game = std::make_unique<e2e::Game>(e2e::Game::Options{.window = true,
                                                           .width = _options.width,
                                                           .height = _options.height,
                                                           .language = _options.language,
                                                           .seed = _options.seed,
                                                           .settings = _server->GameSettings(),
                                                           .clientThreads = true});
    e2e::Game& g = *_game;
    return StepUntilFor([] { return net::AppConnection::isConnected(); }) &&
           StepUntilFor([&] { return g.Find("Card0/Play").has_value(); });
}

bool Tour::StepUntilFor(const std::function<bool()>& done, int seconds) {
    e2e::Game& g = game();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is asked before the clock, so one that comes true in the last step still
    // counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Trace("waited in vain");
            return false;
        }
        g.Step();
    }
    return true;
}

bool Tour::PlayOnlineUntil(const std::function<bool()>& done, int seconds) {
    e2e::Game& g = game();
    return StepUntilFor(
        [&] {
            if (done()) return true;
            // TapAndWait could spend 90 frames without asking `done`, so the die is tapped plainly
            // and looked at again on the next check.
            if (PieceButtons().empty() && RollOffered()) {
                if (const std::optional<e2e::Tappable> die = g.Find("Die")) g.Tap(*die);
            }
            return false;
        },
        seconds);
}

bool Tour::InGame() const { return _game && _game->ActiveSceneName() == app::SceneNames::GAME_PLAY; }

bool Tour::RollOffered() const {
    if (!InGame()) return false;
    for (const e2e::Tappable& tappable : _game->OnScreen())
        if (tappable.kind == e2e::Tappable::Kind::Die) return true;
    return false;
}

std::vector<e2e::Tappable> Tour::PieceButtons() const {
    std::vector<e2e::Tappable> found;
    if (!InGame()) return found;
    for (e2e::Tappable& tappable : _game->OnScreen())
        if (tappable.name.find("/PieceButton") != std::string::npos) found.push_back(std::move(tappable));
    return found;
}

// Counts slots, so two of a kind give 2. With no host state or a seat out of range it gives 0, and
// BuyFromShop then keeps the wish.
int Tour::Holding(PowerUp kind) const {
    const auto state = _game ? _game->HostState() : std::nullopt;
    if (!state) return 0;
    const int seat = e2e::Game::LocalSeat();
    if (seat < 0 || seat >= LudoBot::Ludo::Domain::PLAYERS_COUNT) return 0;
    int held = 0;
    for (int slot = 0; slot < LudoBot::Ludo::Domain::POWERUP_COUNT; ++slot)
        if (state->Slot(seat, slot) == static_cast<int>(kind)) ++held;
    return held;
}

bool Tour::GameOverShown() const { return _game && _game->DialogShown() == GAME_OVER; }

void Tour::Trace(std::string_view step) const {
    if (!_options.trace) return;
    std::fprintf(stderr, "[tour] %.*s\n", static_cast<int>(step.size()), step.data());
    if (_game) std::fprintf(stderr, "%s", _game->DescribeScreen().c_str());
}

}  // namespace tour
