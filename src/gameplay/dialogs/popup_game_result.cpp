/*
 * Runs the won and lost dialogs of an online game on a shared base. A static show packs the
 * figures into parameters, and Request adds a completion that picks between the two actions.
 * OnDisplay starts the counters and the countdown, which Update then ticks once a second. dismiss
 * stops the counters, records the answer and hides the dialog; the completion reads that answer
 * afterwards.
 */
#include "gameplay/dialogs/popup_game_result.h"

#include "core/data/data_loader.h"
#include "core/notify/game_analytics.h"
#include "gameplay/dialogs/confetti_burst.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/avatar/coins_player.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

// ---- shared

void PopupGameResult::Request(std::shared_ptr<ui::PopupParams> params, ui::PopupAction callbackExit,
                              ui::PopupAction callbackPlayAgain) {
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] =
        ui::PopupAction([self = engine::Handle<PopupGameResult>(this), exit = std::move(callbackExit),
                         again = std::move(callbackPlayAgain)] {
            // Neither action runs when the handle no longer resolves, since the answer is stored
            // in the dialog itself.
            if (!self) return;
            // Read on completion rather than captured, because the button is pressed long after
            // the request was queued.
            const ui::PopupAction& chosen = self->_playAgain ? again : exit;
            if (chosen) chosen();
        });
    AddToQueue(PRIORITY, true, std::move(params));
}

void PopupGameResult::dismiss(int value) {
    // Counting stops before the dialog slides out, so the won dialog cannot go on from coins to
    // experience while closing.
    AbortCounters();
    _playAgain = value != 0;
    hide();
}

void PopupGameResult::StartCountdown() {
    timer = 1;
    seconds = COUNTDOWN_SECONDS;
    // The first call shows 30 at once and leaves seconds at 29, so after n ticks the label reads
    // 30 - n. The thirtieth tick finds 0 and clears the label; later ticks take seconds below zero
    // and keep it clear.
    decreaseSecs();
    if (ConfettiBurst* burst = confetti.get()) burst->Throw();
}

void PopupGameResult::decreaseSecs() {
    if (seconds > 0)
        ui::popup_text::ShowFilled(secondsField, REMAINING_KEY, std::to_string(seconds));
    else
        ui::popup_text::Clear(secondsField);
    --seconds;
}

void PopupGameResult::Update(float dt) {
    timer -= dt;
    if (timer <= 0) {
        // Adding a second instead of setting one keeps the overshoot: a timer at -0.03 becomes
        // 0.97, so the countdown does not drift. A frame longer than a second still ticks once,
        // and the following frames catch up.
        timer += 1;
        decreaseSecs();
    }
}

// ---- won

namespace {

// The local seat's coin counter beside its avatar, shown once the winnings have been counted.
void ShowLocalCoins() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const std::size_t seat = core::DataLoader::player().SlotIndex;
    if (registry == nullptr || seat >= registry->avatars.size()) return;
    if (ui::PlayerAvatar* avatar = registry->avatars[seat].get())
        if (ui::CoinsPlayer* coins = avatar->coins.get()) {
            coins->setVisible(true);
            coins->SetEnabled(true);
        }
}

}  // namespace

void PopupYouWon::show(int totalCoins, int totalXP, ui::PopupAction callbackExit, ui::PopupAction callbackPlayAgain) {
    PopupYouWon* popup = ui::Popups::Get<PopupYouWon>();
    if (popup == nullptr) return;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)["totalCoins"] = totalCoins;
    (*params)["totalXP"] = totalXP;
    popup->Request(std::move(params), std::move(callbackExit), std::move(callbackPlayAgain));
}

void PopupYouWon::OnDisplay(const ui::PopupTask& popupTask) {
    const int coins = popupTask.GetParam("totalCoins", 0);
    if (core::GameAnalytics* analytics = core::GameAnalytics::Current()) analytics->LogCoinsEarned(coins);
    const int experience = popupTask.GetParam("totalXP", 0);
    ui::CounterText* coinsCounter = totalCoinsField.get();
    // Experience stays blank while the coins count, so a number from an earlier win does not show.
    if (ui::CounterText* xp = totalXPField.get()) xp->clear("");
    if (coinsCounter != nullptr) {
        // Every win counts its own coins from nothing, and starts its own experience count once, when the
        // coins have been counted.
        coinsCounter->clear("0");
        // Connected before setAmount, so a count that ends inside that call is still heard. The
        // connection is a member so that AbortCounters can cut it, and the captured handle is
        // resolved again when the coins are done.
        _coinsCounted = coinsCounter->OnComplete.Connect([xp = totalXPField, experience] {
            if (ui::CounterText* counter = xp.get()) counter->setAmount(experience, ui::CountUpSoundType::DEFAULT, 1);
            ShowLocalCoins();
        });
        coinsCounter->setAmount(coins, ui::CountUpSoundType::COINS, 0);
    } else if (ui::CounterText* xp = totalXPField.get()) {
        // With no coin counter there is no completion to wait for, so experience starts at once.
        xp->setAmount(experience, ui::CountUpSoundType::DEFAULT, 1);
    }
    StartCountdown();
}

void PopupYouWon::AbortCounters() {
    // Cut before Abort, so that whatever Abort signals cannot start the experience count.
    _coinsCounted.Reset();
    if (ui::CounterText* coins = totalCoinsField.get()) coins->Abort();
    if (ui::CounterText* xp = totalXPField.get()) xp->Abort();
}

// ---- lost

void PopupYouLose::show(const std::string& title, const std::string& description, int totalXP,
                        ui::PopupAction callbackExit, ui::PopupAction callbackPlayAgain) {
    PopupYouLose* popup = ui::Popups::Get<PopupYouLose>();
    if (popup == nullptr) return;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)["title"] = title;
    (*params)["description"] = description;
    (*params)["totalXP"] = totalXP;
    popup->Request(std::move(params), std::move(callbackExit), std::move(callbackPlayAgain));
}

void PopupYouLose::OnDisplay(const ui::PopupTask& popupTask) {
    ui::popup_text::ShowKey(titleField, popupTask.GetParam<std::string>("title", ""));
    ui::popup_text::ShowKey(descriptionField, popupTask.GetParam<std::string>("description", ""));
    if (ui::CounterText* xp = totalXPField.get())
        xp->setAmount(popupTask.GetParam("totalXP", 0), ui::CountUpSoundType::DEFAULT);
    StartCountdown();
}

void PopupYouLose::AbortCounters() {
    if (ui::CounterText* xp = totalXPField.get()) xp->Abort();
}

}  // namespace gameplay
