#include "e2e/tour/screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/scenes/scene_names.h"
#include "e2e/tour/moments.h"
#include "e2e/tour/profile_screens.h"
#include "e2e/tour/table_talk.h"

namespace tour {

namespace {

// A person looks at the menu as it comes in before the first tap.
constexpr int MENU_GLANCE_FRAMES = 60;
// Frames of play within which a situation of an offline game comes up, over several games if need be.
constexpr int SEARCH_FRAMES = 60 * 60 * 90;
// The loading screen's update step: its progress bar has started to fill.
constexpr int LOADING_STEP = 2;
// The harness's room has set up its prepared state and the first bot has played (ten seconds).
constexpr int HARNESS_STEP = 600;
// Frames for a change of the window's shape to settle (the canvas and the camera refit).
constexpr int REFIT_FRAMES = 30;
// Frames for the piece buttons to rise one after another.
constexpr int RISE_FRAMES = 45;
// Frames into a capture's flight to jail, where the captured piece is on its way.
constexpr int CAPTURE_FRAMES = 25;

// An entry that reaches its screen by `reach` and saves the frame then on screen.
Screen Shot(std::string_view name, std::function<bool(Tour&)> reach) {
    return {name,
            [reach = std::move(reach)](Tour& tour, std::string_view file) { return reach(tour) && tour.Save(file); }};
}

// Plays until the local seat may roll or play `kind`, which it holds, with `ready` true as well.
bool PlayUntilHolding(
    Tour& tour, PowerUp kind, const std::function<bool()>& ready = [] { return true; }) {
    if (tour.Holding(kind) == 0 && std::find(tour.wishes.begin(), tour.wishes.end(), kind) == tour.wishes.end())
        tour.wishes.push_front(kind);
    return tour.PlayUntil(
        [&] { return tour.RollOffered() && tour.Holding(kind) > 0 && tour.game().Find("UsePowerUps") && ready(); },
        SEARCH_FRAMES);
}

bool Loading(Tour& tour, std::string_view name) { return tour.SaveFromTheGameItself(name, LOADING_STEP); }
// The rules-engine harness on the game board, once the bots and the first person have had their turns.
bool Harness(Tour& tour, std::string_view name) {
    return tour.SaveFromTheGameItself(name, HARNESS_STEP, "--harness state");
}

bool OfflineSetUp(Tour& tour) {
    tour.game().Step(MENU_GLANCE_FRAMES);
    return tour.TapOn("OfflineButton") && tour.WaitForDialog("PopupLocalGame");
}

bool GameStart(Tour& tour) {
    if (!tour.StartOfflineGame()) return false;
    tour.game().Step(Tour::GLANCE_FRAMES);
    return true;
}

bool ChoosePiece(Tour& tour) {
    if (!tour.PlayUntil([&] { return tour.PieceButtons().size() >= 2; }, SEARCH_FRAMES)) return false;
    tour.game().Step(RISE_FRAMES);
    return true;
}

// The roll history slides in over the board and out again once saved.
bool History(Tour& tour, std::string_view name) {
    if (!tour.PlayUntil([&] { return tour.RollOffered(); }, SEARCH_FRAMES) || !tour.TapOn("DiceHistoryButton"))
        return false;
    tour.game().Step(Tour::SLIDE_FRAMES);
    const bool saved = tour.Save(name);
    tour.TapOn("DiceHistoryButton");
    tour.game().Step(Tour::SLIDE_FRAMES);
    return saved;
}

bool Shop(Tour& tour) {
    // The die-number power-up first, for the panel and the picker further on, then the fireball.
    tour.wishes = {PowerUp::DieNumber, PowerUp::Fireball};
    if (!tour.PlayUntil([&] { return tour.game().DialogShown() == "PopupPowerUpShop"; }, SEARCH_FRAMES)) return false;
    tour.game().Step(Tour::SLIDE_FRAMES);
    return true;
}

bool Capture(Tour& tour) {
    if (!tour.PlayUntil(moments::CaptureUnderWay, SEARCH_FRAMES)) return false;
    tour.game().Step(CAPTURE_FRAMES);
    return true;
}

// Two of the local seat's own pieces on one cell, in the lower half where the player looks.
bool Stack(Tour& tour) {
    return tour.PlayUntil([&] { return moments::StackAtRest(tour.game(), e2e::Game::LocalSeat()); }, SEARCH_FRAMES);
}

bool Panel(Tour& tour) { return PlayUntilHolding(tour, PowerUp::DieNumber) && tour.OpenPowerUpPanel(); }

// The picker over the panel's choice; once saved, the six is used and a piece moves by it.
bool DieNumber(Tour& tour, std::string_view name) {
    if (tour.game().DialogShown() != "PopupUsePowerUpPanelUI" && !Panel(tour)) return false;
    if (!tour.ChooseInPanel(PowerUp::DieNumber) || !tour.WaitForDialog("PopupPowerUpDieNumber")) return false;
    return tour.Save(name);
}

// The local seat casts a fireball from a piece on the ring; a bot's fireball serves as well.
bool FireballFlies(Tour& tour) {
    if (!PlayUntilHolding(tour, PowerUp::Fireball, moments::LocalPieceOnTheRing)) return false;
    if (!tour.OpenPowerUpPanel() || !tour.ChooseInPanel(PowerUp::Fireball)) return false;
    if (!tour.game().StepUntil([&] { return !tour.PieceButtons().empty(); }, Tour::GONE_FRAMES)) return false;
    tour.game().Step(Tour::GLANCE_FRAMES);
    tour.TapAndWait(tour.PieceButtons().front());
    return tour.PlayUntil(moments::FireballInFlight{}, SEARCH_FRAMES);
}

// The same game turned on its side, saved, and turned back.
bool Landscape(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    if (!tour.InGame()) return false;
    const glm::ivec2 size = game.ScreenSize();
    game.Resize(size.y, size.x);
    game.Step(REFIT_FRAMES);
    const bool saved = tour.Save(name);
    game.Resize(size.x, size.y);
    game.Step(REFIT_FRAMES);
    return saved;
}

bool Result(Tour& tour) {
    if (!tour.PlayUntil([&] { return tour.GameOverShown(); }, SEARCH_FRAMES)) return false;
    tour.game().Step(Tour::SLIDE_FRAMES * 2);  // the confetti has spread
    return true;
}

// ---- online

// A dialog's frames to slide in, and a card's to snap into the middle of the lobby.
constexpr int SETTLE_FRAMES = 60;
// The weekend card's place among the lobby's cards.
constexpr int WEEKEND_CARD = 6;
// The coins left in the account for the dearer table to be refused (it costs 100 a seat).
constexpr int FEW_COINS = 60;

Screen Online(std::string_view name, std::function<bool(Tour&)> reach) {
    Screen screen = Shot(name, std::move(reach));
    screen.online = true;
    return screen;
}

bool OnlineScene(Tour& tour, std::string_view scene) {
    return tour.StepUntilFor([&] { return tour.game().ActiveSceneName() == scene; });
}

// Taps `needle` and waits until the dialog of class `type` has slid in.
bool OpenDialog(Tour& tour, std::string_view needle, std::string_view type) {
    if (!tour.TapOn(needle) || !tour.StepUntilFor([&] { return tour.game().DialogShown() == type; })) return false;
    tour.game().Step(SETTLE_FRAMES);
    return true;
}

// Closes the dialog on screen by its close button, until none shows.
bool CloseDialog(Tour& tour) {
    return tour.TapOn("CloseButton") && tour.StepUntilFor([&] { return tour.game().DialogShown().empty(); });
}

bool Lobby(Tour& tour) {
    if (!tour.GoOnline()) return false;
    tour.game().Step(SETTLE_FRAMES);
    return true;
}

// The menu's title section comes back with the back key, and a tap anywhere on it returns to the menu.
bool Title(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    game.PressKey(engine::Key::Escape);
    if (!tour.StepUntilFor([&] { return !game.Find("Card0/Play").has_value(); })) return false;
    game.Step(SETTLE_FRAMES);
    const bool saved = tour.Save(name);
    game.TapAt(glm::vec2(game.ScreenSize()) / 2.0f);
    return tour.StepUntilFor([&] { return game.Find("Card0/Play").has_value(); }) && saved;
}

// The lobby turned to the weekend card, locked with its countdown, and back to the first card.
bool Weekend(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    for (int card = 0; card < WEEKEND_CARD; ++card) {
        if (!tour.TapOn("Lobby/ArrowRight")) return false;
        game.Step(SETTLE_FRAMES / 2);
    }
    game.Step(SETTLE_FRAMES);
    const bool saved = tour.Save(name);
    for (int card = 0; card < WEEKEND_CARD; ++card) {
        if (!tour.TapOn("Lobby/ArrowLeft")) return false;
        game.Step(SETTLE_FRAMES / 2);
    }
    game.Step(SETTLE_FRAMES);
    return saved;
}

bool PrivateRoom(Tour& tour, std::string_view name) {
    if (!OpenDialog(tour, "PrivateRoomButton", "PopupCreateGame")) return false;
    return tour.Save(name) && CloseDialog(tour);
}

bool Settings(Tour& tour, std::string_view name) {
    if (!tour.TapOn("Settings") || !tour.StepUntilFor([&] { return !tour.game().DialogShown().empty(); })) return false;
    tour.game().Step(SETTLE_FRAMES);
    return tour.Save(name) && CloseDialog(tour);
}

// The first table's Play, tapped again while the lobby is still taking it in, until the game scene comes.
bool SitAtTheFirstTable(Tour& tour) {
    if (!tour.server() && !tour.GoOnline()) return false;
    e2e::Game& game = tour.game();
    const bool seated = tour.StepUntilFor([&] {
        if (tour.InGame()) return true;
        if (const auto play = game.Find("Card0/Play")) {
            game.Tap(*play);
            game.Step(SETTLE_FRAMES);
        }
        return false;
    });
    if (!seated) tour.Trace("never seated; the server's log:\n" + tour.server()->Log());
    return seated;
}

// Frames the game may run while the server is held: well within the silence after which the game's link
// gives up.
constexpr int HELD_FRAMES = 300;

// The first table's game scene while its seats fill, with the force-start button under the waiting text once
// the first bot has sat down; the bots come a few of the server's short steps apart, sooner than the scene is
// built, so the server is held from the first bot's arrival until the picture is taken.
bool WaitingRoom(Tour& tour, std::string_view name) {
    if (!tour.server() && !tour.GoOnline()) return false;
    e2e::Game& game = tour.game();
    const e2e::HoldWhenLogged hold(*tour.server(), " goes to a bot");
    if (!SitAtTheFirstTable(tour) || !tour.StepUntilFor([&] { return hold.held(); })) return false;
    if (!game.StepUntil([&] { return game.Find("ForceStartButton").has_value(); }, HELD_FRAMES)) return false;
    game.Step(Tour::GLANCE_FRAMES);
    return tour.Save(name);
}

bool GameOnline(Tour& tour) {
    int rolls = 0;
    return tour.PlayOnlineUntil([&] {
        if (tour.RollOffered() && ++rolls > 3) return true;
        return false;
    });
}

// Another seat's card, tapped: its options menu.
bool AvatarOptions(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    const int local = e2e::Game::LocalSeat();
    std::optional<e2e::Tappable> card;
    for (const e2e::Tappable& shown : game.OnScreen())
        if (shown.name.find("Seat") != std::string::npos &&
            shown.name.find(std::to_string(local)) == std::string::npos) {
            card = shown;
            break;
        }
    if (!card) {
        tour.Trace("no other seat's card to tap");
        return false;
    }
    game.Tap(*card);
    game.Step(SETTLE_FRAMES);
    const bool saved = tour.Save(name);
    game.Tap(*card);
    game.Step(SETTLE_FRAMES);
    return saved;
}

// The lost-connection notice's button ("Try again" in English), found by its place so that every language finds
// it.
constexpr std::string_view TRY_AGAIN = "PopupGenericInfo/Stage/Window/Card/OkButton";

// The server drops every connection: the lost-connection dialog; "try again" takes the seat back.
bool ConnectionLost(Tour& tour, std::string_view name) {
    if (!tour.server() && !tour.GoOnline()) return false;
    tour.server()->DropConnections();
    if (!tour.StepUntilFor([&] { return tour.game().Find(TRY_AGAIN).has_value(); })) return false;
    tour.game().Step(SETTLE_FRAMES);
    const bool saved = tour.Save(name);
    return tour.TapOn(TRY_AGAIN) && OnlineScene(tour, app::SceneNames::GAME_PLAY) && saved;
}

bool ResultShown(const e2e::Game& game) {
    return game.DialogShown() == "PopupYouWon" || game.DialogShown() == "PopupYouLose";
}

// Games at the first table are played to their results until one shows `dialog`. Each result met on the way
// is saved under its own name, so the other result's entry may find its picture already taken. The game under
// way when the walk comes here went through a lost connection, which the server played for, so its result is
// chance; every game after it starts at a new table and plays the same for the same seed of the server.
bool OnlineResult(Tour& tour, std::string_view name, std::string_view dialog) {
    // With the tour's seed of the server the second game is lost and the seventh won; one more for a spare.
    constexpr int GAMES = 8;
    e2e::Game& game = tour.game();
    if (std::filesystem::exists(tour.FileOf(name))) return true;
    for (int played = 0; played < GAMES; ++played) {
        if (!SitAtTheFirstTable(tour) || !tour.PlayOnlineUntil([&] { return ResultShown(game); }, 120)) return false;
        game.Step(SETTLE_FRAMES * 2);  // the amounts have counted up
        const bool won = game.DialogShown() == "PopupYouWon";
        static int finished = 0;  // online games played to their results in this walk
        std::printf("%-20s online game %d %s\n", "", ++finished, won ? "won" : "lost");
        const std::string_view met = won ? "result-won" : "result-lost";
        if (!std::filesystem::exists(tour.FileOf(met)) && !tour.Save(met)) return false;
        if (won == (dialog == "PopupYouWon")) return true;
        tour.Trace(fmt::format("the game ended with {0}: another one", game.DialogShown()));
        if (!tour.TapOn("ExitButton") || !tour.StepUntilFor([&] { return !ResultShown(game); }) ||
            !OnlineScene(tour, app::SceneNames::MAIN_MENU))
            return false;
    }
    return false;
}

// The account left with few coins while the server is down; a dearer table is then refused.
bool NotEnoughCoins(Tour& tour) {
    if (!tour.server() && !tour.GoOnline()) return false;
    e2e::Game& game = tour.game();
    e2e::StandinServer& server = *tour.server();
    // The last result may still be up, over the table or over the menu the closed room sent the player to.
    if (ResultShown(game) && (!tour.TapOn("ExitButton") || !tour.StepUntilFor([&] { return !ResultShown(game); })))
        return false;
    if (!OnlineScene(tour, app::SceneNames::MAIN_MENU)) return false;
    const int http = server.HttpPort(), tcp = server.TcpPort();
    server.Stop();
    if (!tour.StepUntilFor([&] { return game.Find(TRY_AGAIN).has_value(); })) return false;
    server.SetCoins(FEW_COINS);
    if (!server.Start(http, tcp).empty()) return false;
    game.Step(SETTLE_FRAMES);
    if (!tour.TapOn(TRY_AGAIN) || !tour.StepUntilFor([&] { return game.Find("Lobby/ArrowRight").has_value(); }))
        return false;
    game.Step(SETTLE_FRAMES);
    if (!tour.TapOn("Lobby/ArrowRight")) return false;
    game.Step(SETTLE_FRAMES);
    return tour.TapOn("Card1/Play") && tour.StepUntilFor([&] { return game.DialogShown() == "PopupNotEnoughCoins"; }) &&
           (game.Step(SETTLE_FRAMES), true);
}

}  // namespace

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"loading", Loading},
        Shot("offline-setup", OfflineSetUp),
        Shot("game-start", GameStart),
        Shot("game-choose-piece", ChoosePiece),
        {"game-history", History},
        Shot("powerup-shop", Shop),
        Shot("game-capture", Capture),
        Shot("game-stack", Stack),
        Shot("powerup-panel", Panel),
        {"powerup-die-number", DieNumber},
        Shot("game-fireball", FireballFlies),
        {"game-landscape", Landscape},
        Shot("result-offline", Result),
        {"harness", Harness},
        Online("lobby", Lobby),
        {"title", Title, true},
        {"lobby-weekend", Weekend, true},
        {"private-room", PrivateRoom, true},
        {"settings", Settings, true},
        {"waiting-room", WaitingRoom, true},
        Online("game-online", GameOnline),
        {"avatar-options", AvatarOptions, true},
        {"connection-lost", ConnectionLost, true},
        {"result-won", [](Tour& tour, std::string_view name) { return OnlineResult(tour, name, "PopupYouWon"); }, true},
        {"result-lost", [](Tour& tour, std::string_view name) { return OnlineResult(tour, name, "PopupYouLose"); },
         true},
        Online("not-enough-coins", NotEnoughCoins),
        {"chat", ChatScreen, true},
        {"emotes-panel", EmotesPanelScreen, true},
        {"emote-shown", EmoteShownScreen, true},
        {"voice-on", VoiceOnScreen, true},
        {"public-profile", PublicProfileScreen, true},
        {"achievement-toast", AchievementToastScreen, true},
        {"shop-dialog", ShopDialogScreen, true},
        {"profile", ProfileScreen, true},
        {"followers", FollowersScreen, true},
        {"dice-shop", DiceShopScreen, true},
        {"leaderboard", LeaderboardScreen, true},
        {"achievements", AchievementsScreen, true},
        {"shop-tab", ShopTabScreen, true},
        {"video", VideoScreen, true},
        {"video-reward", VideoRewardScreen, true},
    };
    return screens;
}

}  // namespace tour
