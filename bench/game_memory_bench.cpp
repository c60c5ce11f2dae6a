// Memory over whole games: offline games played one after another in the real game scene, as a player goes
// from a game back to the menu and into the next. The connection owner and the dialog queue live across loads
// as in the game; the offline host (seeded anew for each game) plays four bots, the clock steps 1/60 s a frame,
// and the game is over when the host says so and the board is at rest (then the result dialog, if one shows,
// or the scene's own way back leads to the menu).
//
// `GameSceneMemory/1` draws two frames a second of game time (textures, glyph pages, meshes and the driver's own
// memory all in play); `GameSceneMemory/0` draws nothing, which tells the scene's memory from the drawing's.
// One iteration is GAMES games. Counters: rss_mb_N, the resident memory once game N is over and the menu is
// back; growth_mb, from the second game's figure to the last (the first also fills what every game shares);
// peak_mb, the most the process was ever resident; trimmed_mb, the resident memory at the end once the
// allocator has handed back the freed memory it keeps (what is left is what lives); frames, a game's mean.
// Budget: the process stays under 250 MB and does not grow from game to game.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/settings.h"
#include "engine/scene/loop.h"
#include "engine/ui/event_system.h"
#include "gameplay/board/board.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/layout/game_scene_layout.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/client/tcp_client.h"
#include "rules/configuration.h"
#include "scene_bench_support.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/dialogs/popups.h"

namespace {

using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;

constexpr int GAMES = 5;
constexpr int DRAW_EVERY = 30;        // frames stepped for each one drawn (two a second)
constexpr int GAME_FRAMES = 400'000;  // a game that takes longer has stalled
constexpr int SCENE_FRAMES = 600;     // for a scene to load or a room to be granted
constexpr const char* BOOT = "Boot";
constexpr const char* GAME = "GamePlay";
constexpr const char* MENU = gameplay::GamePlayCommunicationProxy::MAIN_MENU_SCENE;

class OfflineGames {
public:
    // An empty text when the loop runs with its connection owner; otherwise why not.
    std::string Start(bool draw) {
        if (!_bench.theme()) return "no baked kit under " LUDO_SHARE_DIR;
        if (draw)
            if (std::string why = _bench.OpenWindow(); !why.empty()) return why;
        // The start-up request goes nowhere but loopback.
        core::Settings settings = core::Settings::Current();
        settings.Set("endpoint", "http://127.0.0.1:1/ludo/gate");
        core::Settings::SetCurrent(settings);
        _loop = std::make_unique<engine::Loop>();
        engine::Renderer* renderer = _bench.renderer();
        _loop->input().InjectScreen(renderer ? renderer->width() : bench::WIDTH,
                                    renderer ? renderer->height() : bench::HEIGHT, 0);
        const ui::Theme* theme = _bench.theme();
        _loop->scenes().Register(BOOT, [theme](engine::Scene& scene) {
            auto& owner = scene.CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
            owner.clientThreads = net::KelmTCPClient::Threads::Stepped;
            engine::Node& popups = gameplay::layout::ScreenCanvas(scene, "--POPUPS--");
            ui::BuildPopups(popups, *theme);
            popups.AddComponent<engine::EventSystem>();
            engine::SceneManager::Current().DontDestroyOnLoad(popups);
        });
        _loop->scenes().Register(MENU, [](engine::Scene& scene) { scene.CreateRoot("Menu"); });
        _loop->scenes().Register(GAME, [theme](engine::Scene& scene) {
            gameplay::layout::BuildGamePlayScene(scene, *theme, core::AppStorage::Resources());
        });
        _loop->scenes().LoadScene(BOOT);
        _loop->Step();
        _app = net::AppConnection::instance();
        if (!_app) return "no connection owner";
        _app->initializeTcpSocket(false);
        if (!_app->tcp_client) return "no TCP client";
        return {};
    }

    // Plays one game from the game scene's load to its result, and goes back to the menu. Empty when it did.
    std::string PlayOne(std::uint64_t seed) {
        _loop->scenes().LoadScene(GAME);
        Frames(3);  // the scene's listener hooks into the client
        core::PlayerData& player = core::DataLoader::player();
        player.offline_player1 = player.offline_player2 = player.offline_player3 = player.offline_player4 =
            ui::PopupLocalGame::SEAT_CPU;
        LudoLogicConfiguration conf;
        conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
        conf.BuyIn = 100;
        conf.PlayerSlots = {PlayerType::ARMY_BOT, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT};
        conf.rules = 127;
        _app->tcp_client->PlugVirtualHost(conf, seed);
        _app->tcp_client->CreateRoom(0, conf.BuyIn, 0, "");
        int frame = 0;
        for (; frame < GAME_FRAMES && !Over(); ++frame) Frames(1);
        if (!Over()) return "no result after " + std::to_string(frame) + " frames";
        _frames += frame;
        // The result dialog, when the game shows one, leads back to the menu; otherwise the scene's own way back.
        for (int i = 0; i < SCENE_FRAMES && !GameOverShown(); ++i) Frames(1);
        if (GameOverShown()) {
            Frames(60);  // the dialog rises in
            ui::Popups::Get<gameplay::PopupGameOverOffline>()->dismiss();
        } else if (auto* proxy = gameplay::GamePlayCommunicationProxy::instance()) {
            proxy->OnBackToMainMenu();
        }
        for (int i = 0; i < SCENE_FRAMES && _loop->scenes().ActiveScene().name() != MENU; ++i) Frames(1);
        if (_loop->scenes().ActiveScene().name() != MENU) return "the menu never came back";
        Frames(10);  // what the game scene left is gone
        return {};
    }

    [[nodiscard]] long frames() const { return _frames; }

private:
    // Frames on the manual clock, the client's timer and reader taking their turn first; every few drawn.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _bench.clock().Advance(bench::STEP);
            _app->tcp_client->TimerTurn();
            _app->tcp_client->ReaderTurn();
            _loop->Step();
            if (++_stepped % DRAW_EVERY == 0 && _bench.renderer()) {
                _bench.renderer()->Draw(_loop->scenes());
                _bench.renderer()->Present();
                glFinish();
            }
        }
    }
    // The host's game is over and the board has come to rest on its last state.
    [[nodiscard]] bool Over() const {
        const auto state = _app->tcp_client->GetVirtualHostGameState();
        const gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
        const gameplay::Board* board = registry ? registry->board.get() : nullptr;
        return state && state->RoomStatus == LudoLogicCodes::RoomStatus::GAME_OVER && board &&
               board->HowManyLudoPiecesMoving() == 0 && board->AreAllPiecesPositionsInSynch();
    }
    [[nodiscard]] static bool GameOverShown() {
        ui::Popups* queue = ui::Popups::instance();
        auto* dialog = ui::Popups::Get<gameplay::PopupGameOverOffline>();
        return queue && dialog && queue->IsPopupTypeShown<gameplay::PopupGameOverOffline>() &&
               dialog->node().activeSelf();
    }

    bench::SceneBench _bench;
    std::unique_ptr<engine::Loop> _loop;
    net::AppConnection* _app = nullptr;
    long _stepped = 0, _frames = 0;
};

void GameSceneMemory(benchmark::State& state) {
    OfflineGames games;
    if (const std::string why = games.Start(state.range(0) != 0); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<double> rss;
    for (auto _ : state) {
        for (int game = 0; game < GAMES; ++game) {
            if (const std::string why = games.PlayOne(static_cast<std::uint64_t>(7 + game)); !why.empty()) {
                state.SkipWithError(("game " + std::to_string(game + 1) + ": " + why).c_str());
                return;
            }
            rss.push_back(bench::StatusMiB("VmRSS:"));
        }
    }
    for (std::size_t i = 0; i < rss.size(); ++i) state.counters["rss_mb_" + std::to_string(i + 1)] = rss[i];
    if (rss.size() >= 2) state.counters["growth_mb"] = rss.back() - rss[1];
    state.counters["peak_mb"] = bench::StatusMiB("VmHWM:");
    // What the allocator keeps of freed memory counts in the figures above; handing it back shows what lives.
    malloc_trim(0);
    state.counters["trimmed_mb"] = bench::StatusMiB("VmRSS:");
    state.counters["frames"] = static_cast<double>(games.frames()) / static_cast<double>(rss.size());
}
// Without drawing (0) and drawn (1).
BENCHMARK(GameSceneMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
