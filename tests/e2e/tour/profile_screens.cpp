#include "e2e/tour/profile_screens.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/scene_names.h"
#include "e2e/tour/table_talk.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/hud/achievement.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/dialogs/popups.h"
#include "ui/menu/leaders_panel.h"
#include "ui/menu/profile_panel.h"

namespace tour {

namespace {

// A dialog's frames to slide in and settle, and a short look.
constexpr int SETTLE_FRAMES = 60;
constexpr int GLANCE_FRAMES = 20;
// Frames into an achievement's toast, once it has slid in.
constexpr int TOAST_FRAMES = 40;
// Frames into the sample video, a good part of its five seconds to go.
constexpr int VIDEO_FRAMES = 100;
constexpr std::string_view PROFILE_DIALOG = "PopupProfile";
constexpr std::string_view SEATS = "SeatAvatars/Seat";
// What a statistic shows before the server's answer.
constexpr std::string_view NOT_YET = "- - -";

// The first active T of the scene on screen, or of the dialogs' root (which outlives the scenes).
template <typename T>
T* Shown() {
    for (const engine::Node* root : engine::SceneManager::Current().ActiveScene().Roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    if (const ui::Popups* popups = ui::Popups::instance()) return popups->node().GetComponentInChildren<T>();
    return nullptr;
}

bool ToastShown() {
    const ui::Popups* popups = ui::Popups::instance();
    return popups && !popups->node().GetComponentsInChildren<gameplay::Achievement>().empty();
}

// Steps until the dialog of class `type` is on screen, then while it settles.
bool DialogUp(Tour& tour, std::string_view type) {
    if (!tour.StepUntilFor([&] { return tour.game().DialogShown() == type; })) return false;
    tour.game().Step(SETTLE_FRAMES);
    return true;
}

bool NoDialog(Tour& tour) {
    return tour.StepUntilFor([&] { return tour.game().DialogShown().empty(); });
}

// Closes the dialog on screen, if any, by the first of its buttons that leaves it (a result's Exit too).
void CloseTheDialog(Tour& tour) {
    e2e::Game& game = tour.game();
    if (game.DialogShown().empty()) return;
    game.Step(SETTLE_FRAMES);
    for (const std::string_view leave : {"CloseButton", "ExitButton", "OkButton"})
        if (const auto button = game.Find(leave)) {
            tour.Trace(fmt::format("close {0}", game.DialogShown()));
            game.Tap(*button);
            NoDialog(tour);
            return;
        }
}

// At a table with another person: the table talk seats two guests with the player when nobody has yet.
bool AtTheGuestsTable(Tour& tour) {
    if (tour.InGame()) return true;
    tour.Trace("not at a table: the table talk's first screen seats the guests");
    return ChatScreen(tour, "chat") && tour.InGame();
}

// The seats shown at the table ("SeatAvatars/Seat2"), each once.
std::vector<std::string> SeatsOnScreen(const e2e::Game& game) {
    std::set<std::string> seats;
    for (const e2e::Tappable& shown : game.OnScreen()) {
        const std::size_t at = shown.name.find(SEATS);
        if (at != std::string::npos && at + SEATS.size() < shown.name.size())
            seats.insert(shown.name.substr(at, SEATS.size() + 1));
    }
    return {seats.begin(), seats.end()};
}

// Whether the public profile on screen is another person's, answered in full (its follow button offered).
bool AnotherPersonsProfile(const e2e::Game& game) {
    const ui::PopupProfile* popup = Shown<ui::PopupProfile>();
    return game.DialogShown() == PROFILE_DIALOG && popup && popup->isPublic() && !popup->profileId().empty() &&
           game.Find("FollowButton").has_value();
}

// Each other seat's card in turn, its options and their profile button, until the profile of a person (not a
// bot, which has none, nor the player) stays on screen.
bool OpenAnotherPersonsProfile(Tour& tour) {
    e2e::Game& game = tour.game();
    if (AnotherPersonsProfile(game)) return true;
    if (!AtTheGuestsTable(tour)) return false;
    for (const std::string& seat : SeatsOnScreen(game)) {
        CloseTheDialog(tour);
        if (!tour.TapOn(seat + "/Card", GLANCE_FRAMES)) continue;
        game.Step(GLANCE_FRAMES);
        if (!tour.TapOn(seat + "/Options/Info", GLANCE_FRAMES)) continue;
        // The server answers at once; a profile without numbers closes the dialog and tells so.
        if (!DialogUp(tour, PROFILE_DIALOG)) continue;
        tour.StepUntilFor([&] { return AnotherPersonsProfile(game) || game.DialogShown() != PROFILE_DIALOG; }, 5);
        if (AnotherPersonsProfile(game)) return true;
        tour.Trace(fmt::format("{0} has no public profile to follow", seat));
    }
    return false;
}

// Online, away from the table if at one (the back key and the leave question), to the menu's tabs.
bool BackToTheMenu(Tour& tour) {
    if (!tour.server() && !tour.GoOnline()) return false;
    e2e::Game& game = tour.game();
    CloseTheDialog(tour);
    if (tour.InGame()) {
        game.PressKey(engine::Key::Escape);
        // Leaving a table with others at it is asked first.
        if (tour.StepUntilFor([&] { return game.DialogShown() == "PopupGenericConfirm" || !tour.InGame(); }, 10) &&
            tour.InGame() && DialogUp(tour, "PopupGenericConfirm"))
            tour.TapOn("YesButton");
    }
    if (!tour.StepUntilFor([&] { return game.ActiveSceneName() == app::SceneNames::MAIN_MENU; })) return false;
    CloseTheDialog(tour);
    return tour.StepUntilFor([&] { return game.Find("TabProfile").has_value(); });
}

bool OpenTab(Tour& tour, std::string_view tab) {
    if (!BackToTheMenu(tour) || !tour.TapOn(tab)) return false;
    tour.game().Step(SETTLE_FRAMES);
    return true;
}

bool ProfileAnswered() {
    const ui::ProfilePanel* panel = Shown<ui::ProfilePanel>();
    return panel && panel->games_played && panel->games_played->text() != NOT_YET;
}

bool OnTheProfileTab(Tour& tour) {
    if (Shown<ui::ProfilePanel>() == nullptr && !OpenTab(tour, "TabProfile")) return false;
    return tour.StepUntilFor(ProfileAnswered);
}

}  // namespace

// The profile of a person at the table, opened from their seat's options.
bool PublicProfileScreen(Tour& tour, std::string_view name) {
    if (!OpenAnotherPersonsProfile(tour)) return false;
    tour.game().Step(GLANCE_FRAMES);
    return tour.Save(name);
}

// The person is followed from their profile: the first followed player earns an achievement.
bool AchievementToastScreen(Tour& tour, std::string_view name) {
    if (!OpenAnotherPersonsProfile(tour) || !tour.TapOn("FollowButton")) return false;
    if (!tour.StepUntilFor(ToastShown)) return false;
    tour.game().Step(TOAST_FRAMES);
    return tour.Save(name);
}

// The coins shop, opened from the coins on the player's own seat.
bool ShopDialogScreen(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    if (!AtTheGuestsTable(tour)) return false;
    tour.StepUntilFor([] { return !ToastShown(); });
    CloseTheDialog(tour);
    std::optional<e2e::Tappable> coins;
    for (const e2e::Tappable& shown : game.OnScreen())
        if (shown.name.find(SEATS) != std::string::npos && shown.leaf() == "Coins") coins = shown;
    if (!coins) {
        tour.Trace("no coins on the player's seat");
        return false;
    }
    game.Tap(*coins);
    if (!DialogUp(tour, "PopupShop")) return false;
    const bool saved = tour.Save(name);
    return tour.TapOn("CloseButton") && NoDialog(tour) && saved;
}

// The profile tab, its statistics answered by the server.
bool ProfileScreen(Tour& tour, std::string_view name) {
    if (!OnTheProfileTab(tour)) return false;
    tour.game().Step(GLANCE_FRAMES);
    return tour.Save(name);
}

// The list of followed players and followers, opened from the profile tab.
bool FollowersScreen(Tour& tour, std::string_view name) {
    if (!OnTheProfileTab(tour) || !tour.TapOn("FollowersButton")) return false;
    if (!tour.StepUntilFor([] {
            const ui::ProfilePanel* panel = Shown<ui::ProfilePanel>();
            return panel && !panel->Rows().empty();
        }))
        return false;
    tour.game().Step(SETTLE_FRAMES);
    const bool saved = tour.Save(name);
    return tour.TapOn("FollowersWindow/Close") && (tour.game().Step(SETTLE_FRAMES), saved);
}

// The die shop's carousel, opened on the equipped design.
bool DiceShopScreen(Tour& tour, std::string_view name) {
    if (!OnTheProfileTab(tour) || !tour.TapOn("DiceButton")) return false;
    tour.game().Step(SETTLE_FRAMES * 2);
    const bool saved = tour.Save(name);
    return tour.TapOn("DiceWindow/Close") && (tour.game().Step(SETTLE_FRAMES), saved);
}

// The board around the player's own place.
bool LeaderboardScreen(Tour& tour, std::string_view name) {
    if (!OpenTab(tour, "TabLeaders")) return false;
    const auto rows = [] {
        const ui::LeadersPanel* panel = Shown<ui::LeadersPanel>();
        return panel ? panel->rowCount() : 0;
    };
    if (!tour.StepUntilFor([&] { return rows() > 0; }) || !tour.TapOn("MyPosition")) return false;
    if (!tour.StepUntilFor([&] {
            const ui::LeadersPanel* panel = Shown<ui::LeadersPanel>();
            return panel && panel->positionBoard() && rows() > 0;
        }))
        return false;
    tour.game().Step(SETTLE_FRAMES);
    return tour.Save(name);
}

bool AchievementsScreen(Tour& tour, std::string_view name) {
    if (!OpenTab(tour, "TabGoals")) return false;
    tour.game().Step(GLANCE_FRAMES);
    return tour.Save(name);
}

bool ShopTabScreen(Tour& tour, std::string_view name) {
    if (!OpenTab(tour, "TabShop")) return false;
    tour.game().Step(GLANCE_FRAMES);
    return tour.Save(name);
}

// The shop tab's free coins: the sample video plays over everything.
bool VideoScreen(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    if (!game.Find("FreeCoins/WatchButton") && !OpenTab(tour, "TabShop")) return false;
    if (!tour.TapOn("FreeCoins/WatchButton") || !tour.StepUntilFor([&] { return game.Find("--VIDEOS--").has_value(); }))
        return false;
    game.Step(VIDEO_FRAMES);
    return tour.Save(name);
}

// The video watched to its end pays, and says how much.
bool VideoRewardScreen(Tour& tour, std::string_view name) {
    e2e::Game& game = tour.game();
    if (!game.Find("--VIDEOS--") && !VideoScreen(tour, "video")) return false;
    if (!DialogUp(tour, "PopupAdRewarded")) return false;
    const bool saved = tour.Save(name);
    if (!tour.TapOn("OkButton")) return false;
    // The coins come by a claim to the server, whose refusal is told in a dialog of its own.
    tour.StepUntilFor([&] { return tour.game().DialogShown() == "PopupGenericInfo"; }, 3);
    if (tour.game().DialogShown() == "PopupGenericInfo") {
        std::fprintf(stderr, "ludo-tour: the video's claim was refused\n");
        tour.game().Step(SETTLE_FRAMES);
        tour.TapOn("OkButton");
    }
    return NoDialog(tour) && saved;
}

}  // namespace tour
