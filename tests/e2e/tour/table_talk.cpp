#include "e2e/tour/table_talk.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes/scene_names.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/settings.h"
#include "e2e/support/standin_process.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/number_format.h"
#include "engine/scene/loop.h"
#include "gameplay/hud/achievement.h"
#include "gameplay/hud/emote.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/voice/microphone_control.h"
#include "gameplay/voice/voice_codec.h"
#include "net/client/app_connection.h"
#include "net/client/socket_listener.h"
#include "net/client/tcp_client.h"
#include "net/http/http_manager.h"
#include "net/support/net_settings.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "support/voice_tone.h"
#include "ui/dialogs/popups.h"

namespace tour {

namespace {

using namespace std::chrono_literals;
using net::RequestFactory;

// ---------------------------------------------------------------- the guest, in its own process

// What the start-up post asks of its owner: a first log-in, so that the guest's name goes with it.
class GuestOwner final : public net::HttpOwner {
public:
    [[nodiscard]] bool firstTimeLogin() const override { return true; }
    void setLeaderboardResets(std::chrono::system_clock::time_point) override {}
    void initializeTcpSocket(bool) override {}
    void OnMergeResult(const std::string&) override {}
};

// The seat the room gives the guest, once it does.
class SeatListener final : public net::SocketListenerTable {
public:
    SeatListener() {
        setFunc(RequestFactory::ENTER_ROOM_GRANTED, [this](const net::PackagePtr& p) {
            if (auto room = std::dynamic_pointer_cast<net::KelmPellicsRoomInfoDTO>(p)) seat = room->slot;
        });
        setFunc(RequestFactory::ENTER_ROOM_REJECTED, [this](const net::PackagePtr&) { rejected = true; });
    }
    [[nodiscard]] std::string getDesc() const override { return "TableGuest"; }
    int seat = -1;
    bool rejected = false;
};

bool PumpUntil(net::KelmTCPClient* client, const std::function<bool()>& done, std::chrono::seconds timeout = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (client) client->processCallback();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

constexpr double VOICE_FRAMES_A_SECOND =
    static_cast<double>(gameplay::VoiceFormat::CODEC_FREQ) / gameplay::VoiceFormat::packetSamples;

struct GuestArgs {
    std::string endpoint, device, name, orders, status;
    std::uint32_t code = 0;
    bool create = false;
};

int GuestRun(const GuestArgs& args) {
    engine::Log::SilenceSink();
    TempFolder data;
    test_support::UseNetTestSettings();
    core::Settings settings = core::Settings::Current();
    settings.Set("endpoint", args.endpoint);
    core::Settings::SetCurrent(std::move(settings));
    core::AppStorage::Open(engine::DataFolder(data.path()), engine::Resources(data / "share"));
    core::DataLoader::Reset();
    core::GameConfiguration::ResetForNewRun();
    engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
    core::DataLoader::device().ID = args.device;
    core::DataLoader::player().p_name = args.name;

    GuestOwner owner;
    net::HttpManager manager(owner);
    net::HttpStartupRequest& startup = *manager.GetStartupRequest();
    startup.send();
    if (!PumpUntil(nullptr,
                   [&] {
                       manager.Update();
                       return !startup.IsLoading();
                   }) ||
        manager.startupToken.empty()) {
        std::fprintf(stderr, "table guest %s: no start-up reply\n", args.name.c_str());
        return 1;
    }

    net::KelmTCPClient client(net::KelmTCPClient::Threads::Always);
    SeatListener seat;
    client.addListener(&seat);
    client.connect(core::User::Data::Server, core::User::Data::Port, manager.startupToken);
    const bool seated = PumpUntil(&client, [&] { return client.identified.load(); }) && [&] {
        // The room's buy-in is the smallest, so that a player short of coins may still join it.
        if (args.create)
            client.CreateRoom(2, 1, args.code, "");
        else
            client.EnterRoom(args.code, 0);
        return PumpUntil(&client, [&] { return seat.seat >= 0 || seat.rejected; }) && seat.seat >= 0;
    }();
    if (!seated) {
        std::fprintf(stderr, "table guest %s: not seated in room %u\n", args.name.c_str(), args.code);
        client.removeListener(&seat);
        client.destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
        return 1;
    }
    std::ofstream(args.status) << "seat " << seat.seat << "\n";

    // The orders, each line once; a line counts once it is whole.
    std::size_t done = 0;
    std::vector<std::vector<std::uint8_t>> speaking;
    std::size_t spoken = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    bool quit = false;
    while (!quit) {
        client.processCallback();
        std::ifstream in(args.orders);
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(text.substr(from, end - from));
        for (; done < lines.size(); ++done) {
            std::istringstream order(lines[done]);
            std::string verb;
            order >> verb;
            if (verb == "chat") {
                std::string said;
                std::getline(order >> std::ws, said);
                client.addToWriteBuffer(net::PackageFormatter::make(RequestFactory::SEND_TEXT, std::string_view(said)),
                                        true);
            } else if (verb == "emote") {
                int icon = 0, piece = 0;
                order >> icon >> piece;
                client.addToWriteBuffer(
                    net::PackageFormatter::make(RequestFactory::EMOTION_ICON, static_cast<std::uint8_t>(icon),
                                                static_cast<std::uint8_t>(piece)),
                    true);
            } else if (verb == "voice") {
                double hz = 0, seconds = 0;
                order >> hz >> seconds;
                speaking = test_support::ToneFrames(hz, static_cast<int>(seconds * VOICE_FRAMES_A_SECOND), 0.3f);
                spoken = 0;
                nextFrame = std::chrono::steady_clock::now();
            } else if (verb == "vote") {
                client.addToWriteBuffer(net::PackageFormatter::make(RequestFactory::FORCE_TO_START), true);
            } else if (verb == "quit") {
                quit = true;
            } else {
                std::fprintf(stderr, "table guest %s: no such order: %s\n", args.name.c_str(), lines[done].c_str());
            }
        }
        // A voice goes out as it is spoken: one 40 ms frame every 40 ms.
        while (spoken < speaking.size() && std::chrono::steady_clock::now() >= nextFrame) {
            client.addToWriteBuffer(
                net::PackageFormatter::make(RequestFactory::PLAYER_MICROPHONE_OPUS, speaking[spoken++], true), true);
            nextFrame += 40ms;
        }
        std::this_thread::sleep_for(10ms);
    }
    client.removeListener(&seat);
    client.destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
    return 0;
}

// ---------------------------------------------------------------- the walk's side

constexpr std::string_view CODE = "7315";
// A dialog's frames to slide in, and the frames of a short look.
constexpr int SETTLE_FRAMES = 60;
constexpr int GLANCE_FRAMES = 20;
// Frames into an emote's pop-up, while its bubble still grows.
constexpr int EMOTE_POP_FRAMES = 8;
// Seconds of real time for a game under way to reach its result.
constexpr int RESULT_SECONDS = 120;
// Frames, at the pace of the wall clock, for the emotes to cross the server: well within one's time on screen.
constexpr int EMOTE_GATHER_FRAMES = 90;
// The emote the player sends from the panel: the fourth.
constexpr std::string_view PANEL_EMOTE = "EmotesPanel/Window/Emote3";

// A guest process and its two files.
class GuestProcess {
public:
    GuestProcess(const e2e::StandinServer& server, std::string_view device, std::string_view name, bool create)
        : _name(name) {
        const std::filesystem::path folder = _files.path();
        _orders = folder / "orders";
        _status = folder / "status";
        std::ofstream(_orders).flush();
        std::vector<std::string> args = {
            std::string(TABLE_GUEST), server.Endpoint(), std::string(CODE), std::string(device), _name,
            _orders.string(),         _status.string()};
        if (create) args.emplace_back("--create");
        _started = _process.Start(e2e::ProgramFolder() / "ludo-tour", args, folder / "log");
    }
    ~GuestProcess() {
        Order("quit");
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!_process.Exited() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        _process.Stop();
    }
    GuestProcess(const GuestProcess&) = delete;
    GuestProcess& operator=(const GuestProcess&) = delete;

    void Order(std::string_view line) { std::ofstream(_orders, std::ios::app) << line << "\n"; }
    // The seat once the guest has written it; -1 before, or when its process has ended.
    int Seat() {
        std::ifstream in(_status);
        std::string word;
        int seat = -1;
        if (in >> word >> seat && word == "seat") return seat;
        return -1;
    }
    [[nodiscard]] bool Gone() { return !_started || _process.Exited().has_value(); }
    [[nodiscard]] std::string Log() const { return e2e::ReadFile(_files.path() / "log"); }
    [[nodiscard]] const std::string& name() const { return _name; }

private:
    TempFolder _files;
    e2e::ChildProcess _process;
    std::filesystem::path _orders, _status;
    std::string _name;
    bool _started = false;
};

// The two guests of the walk, kept from the first table-talk screen to the last.
struct Table {
    std::unique_ptr<GuestProcess> host, second;
};
Table& TheTable() {
    static Table table;
    return table;
}

// Waits until the guest is seated (real time: the server and the guest run beside the stepped game).
bool Seated(Tour& tour, GuestProcess& guest) {
    const bool seated = tour.StepUntilFor([&] { return guest.Seat() >= 0 || guest.Gone(); }) && guest.Seat() >= 0;
    if (!seated)
        std::fprintf(stderr, "ludo-tour: the guest %s was not seated\n%s", guest.name().c_str(), guest.Log().c_str());
    return seated;
}

net::KelmTCPClient* PlayerClient() {
    net::AppConnection* connection = net::AppConnection::instance();
    return connection ? connection->tcp_client.get() : nullptr;
}

// The chat messages the player's client holds.
std::size_t ChatMessages() {
    const net::KelmTCPClient* client = PlayerClient();
    if (!client) return 0;
    std::size_t count = 0;
    for (const net::KelmChatMessage& message : client->chatMessages())
        if (!message.message.empty()) ++count;
    return count;
}

// The received emotes now on screen.
std::size_t EmotesShown() {
    gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    engine::Node* canvas = registry ? registry->canvas_ui.get() : nullptr;
    return canvas ? canvas->GetComponentsInChildren<gameplay::Emote>().size() : 0;
}

// An achievement's toast on screen (it pops in over everything, dialogs too, from the dialogs' own root).
bool ToastShown() {
    ui::Popups* popups = ui::Popups::instance();
    return popups && !popups->node().GetComponentsInChildren<gameplay::Achievement>().empty();
}

// Types `code` on the private-room keypad and taps Play until the game scene comes (the dialog looks the room
// up a moment after the last key and plays only once it knows the room).
bool JoinPrivateRoom(Tour& tour) {
    e2e::Game& game = tour.game();
    if (!tour.TapOn("PrivateRoomButton") || !tour.StepUntilFor([&] { return game.Find("Keypad/Key0").has_value(); }))
        return false;
    game.Step(SETTLE_FRAMES);
    for (const char digit : CODE)
        if (!tour.TapOn(fmt::format("Keypad/Key{0}", digit))) return false;
    return tour.StepUntilFor([&] {
        if (tour.InGame()) return true;
        game.Step(GLANCE_FRAMES);
        if (auto play = game.Find("PopupCreateGame/Stage/Window/Card/PlayButton")) game.Tap(*play);
        return false;
    });
}

// From wherever the walk before left the game (a dialog over the lobby, a result, a table) back to the lobby,
// by the ways a person would take: a dialog's close, "later", "OK" or exit, a leave confirmed, a table's game
// played out.
bool BackToTheLobby(Tour& tour) {
    e2e::Game& game = tour.game();
    return tour.StepUntilFor(
        [&] {
            const std::string dialog = game.DialogShown();
            if (dialog.empty() && game.ActiveSceneName() == app::SceneNames::MAIN_MENU)
                return game.Find("PrivateRoomButton").has_value();
            if (!dialog.empty()) {
                for (const char* way : {"CloseButton", "LaterButton", "OkButton", "ExitButton", "YesButton"})
                    if (const auto button = game.Find(way)) {
                        game.Tap(*button);
                        break;
                    }
            } else if (tour.InGame()) {
                // A table under way is left once its game ends: its result offers the exit.
                tour.PlayOnlineUntil([&] { return !game.DialogShown().empty(); }, RESULT_SECONDS);
            }
            game.Step(GLANCE_FRAMES);
            return false;
        },
        RESULT_SECONDS + 60);
}

// From the lobby (a dialog may be over it): two guests open a private room, and the player joins it.
bool SitWithGuests(Tour& tour) {
    Table& table = TheTable();
    if (table.host) return tour.InGame();
    if (!tour.server() && !tour.GoOnline()) return false;
    e2e::Game& game = tour.game();
    if (!BackToTheLobby(tour)) return false;
    table.host = std::make_unique<GuestProcess>(*tour.server(), "tour-guest-karim", "Karim", true);
    if (!Seated(tour, *table.host)) return false;
    table.second = std::make_unique<GuestProcess>(*tour.server(), "tour-guest-ana", "Ana", false);
    if (!Seated(tour, *table.second)) return false;
    return JoinPrivateRoom(tour) && tour.StepUntilFor([&] { return game.Board().has_value(); }) &&
           (game.Step(SETTLE_FRAMES), true);
}

}  // namespace

int RunTableGuest(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "ludo-tour %s ENDPOINT CODE DEVICE NAME ORDERS STATUS [--create]\n", TABLE_GUEST.data());
        return 2;
    }
    GuestArgs args{.endpoint = argv[0],
                   .device = argv[2],
                   .name = argv[3],
                   .orders = argv[4],
                   .status = argv[5],
                   .code = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)),
                   .create = argc > 6 && std::string_view(argv[6]) == "--create"};
    return GuestRun(args);
}

// Both guests greet the table, the player answers from the chat, and one more line arrives while it is open.
bool ChatScreen(Tour& tour, std::string_view name) {
    if (!SitWithGuests(tour)) return false;
    e2e::Game& game = tour.game();
    Table& table = TheTable();
    table.host->Order("chat Hi all! Good luck, may the best worker win");
    if (!tour.StepUntilFor([] { return ChatMessages() >= 1; })) return false;
    table.second->Order("chat ¡Hola! ¿Quién sube primero a la azotea?");
    if (!tour.StepUntilFor([] { return ChatMessages() >= 2; })) return false;
    game.Step(GLANCE_FRAMES);
    // The chat plays the player's turns meanwhile; the first time it asks whether that is fine.
    if (!tour.TapOn("ChatBtnHolder") || !tour.StepUntilFor([&] {
            if (game.DialogShown() == "PopupGenericConfirm") tour.TapOn("YesButton");
            return game.DialogShown() == "PopupChat";
        }))
        return false;
    game.Step(SETTLE_FRAMES);
    if (!tour.TapOn("Entry/Line")) return false;
    game.loop().input().InjectText("Hello Karim, hello Ana! Ready when you are");
    game.Step(GLANCE_FRAMES);
    if (!tour.TapOn("Entry/SendButton")) return false;
    if (!tour.StepUntilFor([] { return ChatMessages() >= 3; })) return false;
    table.host->Order("chat Go go go!");
    if (!tour.StepUntilFor([] { return ChatMessages() >= 4; })) return false;
    // The first private room earns an achievement: its toast is let go by before the picture.
    tour.Trace(fmt::format("toast {0}", ToastShown()));
    if (!tour.StepUntilFor([] { return !ToastShown(); })) return false;
    game.Step(GLANCE_FRAMES);
    const bool saved = tour.Save(name);
    return tour.TapOn("CloseButton") && tour.StepUntilFor([&] { return game.DialogShown().empty(); }) && saved;
}

// The bubble over one of the player's pieces opens the panel of emotes.
bool EmotesPanelScreen(Tour& tour, std::string_view name) {
    if (!SitWithGuests(tour)) return false;
    e2e::Game& game = tour.game();
    if (!tour.TapOn("ChatBubble0")) return false;
    if (!tour.StepUntilFor([&] { return game.Find("EmotesPanel/").has_value(); })) return false;
    game.Step(SETTLE_FRAMES);
    return tour.Save(name);
}

// Everyone votes to start, and once the game runs the player sends an emote from the panel over a piece and
// both guests send theirs: all three pop up over their pieces, the player's own too. The picture is taken
// while the last to come still grows.
bool EmoteShownScreen(Tour& tour, std::string_view name) {
    if (!SitWithGuests(tour)) return false;
    e2e::Game& game = tour.game();
    Table& table = TheTable();
    table.host->Order("vote");
    table.second->Order("vote");
    if (!tour.TapOn("ForceStartButton") || !tour.StepUntilFor([&] {
            if (game.DialogShown() == "PopupGenericConfirm") tour.TapOn("YesButton");
            const auto board = game.Board();
            return board && core::GameUtils::IsGameRunning(board->state.RoomStatus);
        }))
        return false;
    game.Step(SETTLE_FRAMES);
    // The panel may still be open from the screen before; else a bubble over one of the player's pieces opens it.
    const auto panelOpen = [&] { return game.Find(PANEL_EMOTE).has_value(); };
    if (!panelOpen() && (!tour.TapOn("ChatBubble") || !tour.StepUntilFor(panelOpen))) return false;
    game.Step(GLANCE_FRAMES);
    // Sent, the panel shrinks away.
    if (!tour.TapOn(PANEL_EMOTE) || !tour.StepUntilFor([&] { return !game.Find("EmotesPanel/Window").has_value(); }))
        return false;
    // Frames go at the pace of the clock on the wall meanwhile: stepped faster, the first emote would be gone
    // before the others have crossed the server.
    table.host->Order("emote 9 0");
    table.second->Order("emote 1 1");
    for (int frame = 0; frame < EMOTE_GATHER_FRAMES && EmotesShown() < 3; ++frame) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
    if (EmotesShown() == 0) return false;
    tour.Trace(fmt::format("{0} emotes shown", EmotesShown()));
    game.Step(EMOTE_POP_FRAMES);
    return tour.Save(name);
}

// The player's microphone on while a guest's voice plays: the lit button and the icon on the guest's card.
bool VoiceOnScreen(Tour& tour, std::string_view name) {
    if (!SitWithGuests(tour)) return false;
    e2e::Game& game = tour.game();
    Table& table = TheTable();
    const int speaker = table.host->Seat();
    // The walk's machine has no microphone: SDL's dummy driver stands in for one (it records silence), so
    // the button lights as it does while recording.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    table.host->Order("voice 330 6");
    if (!tour.TapOn("MicrophoneBtnHolder")) return false;
    const auto control = [] { return gameplay::MicrophoneControl::instance(); };
    if (!tour.StepUntilFor([&] { return control() && control()->isRemoteMicPlaying(speaker); })) return false;
    game.Step(GLANCE_FRAMES);
    if (!control()->recording()) tour.Trace("the microphone did not start: the button is off");
    return tour.Save(name);
}

}  // namespace tour
