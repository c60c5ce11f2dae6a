#pragma once
// The result of an online game for the local seat: the won dialog counts the coins won and then the
// experience, the lost dialog shows its place with a line and counts the experience; both offer to play again
// or leave, and count down the seconds the table waits for the players' answers (the countdown closes nothing
// by itself). Exit and play again are the requester's actions, run after the dialog has slid out.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"
#include "ui/widgets/counter_text.h"

namespace gameplay {

class ConfettiBurst;

// What the won and lost dialogs share: the buttons' answer and the countdown.
class PopupGameResult : public ui::BasePopup {
public:
    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::HIGH;
    static constexpr int COUNTDOWN_SECONDS = 30;
    static constexpr std::string_view REMAINING_KEY = "dialog_remaining_secs";

    // The buttons: 0 leaves, anything else plays again.
    void dismiss(int value);
    void decreaseSecs();
    [[nodiscard]] bool playAgainChosen() const { return _playAgain; }

    engine::Handle<engine::Label> secondsField;
    engine::Handle<ConfettiBurst> confetti;  // thrown when the dialog opens, when there is one
    float timer = 0;
    int seconds = 0;

protected:
    // Queues this dialog's request; the completion runs the chosen action.
    void Request(std::shared_ptr<ui::PopupParams> params, ui::PopupAction callbackExit,
                 ui::PopupAction callbackPlayAgain);
    void StartCountdown();
    void Update(float dt) override;
    virtual void AbortCounters() = 0;

private:
    bool _playAgain = false;
};

class PopupYouWon final : public PopupGameResult {
public:
    static void show(int totalCoins, int totalXP, ui::PopupAction callbackExit, ui::PopupAction callbackPlayAgain);

    engine::Handle<ui::CounterText> totalCoinsField;
    engine::Handle<ui::CounterText> totalXPField;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;
    void AbortCounters() override;

private:
    engine::Connection _coinsCounted;
};

class PopupYouLose final : public PopupGameResult {
public:
    static void show(const std::string& title, const std::string& description, int totalXP,
                     ui::PopupAction callbackExit, ui::PopupAction callbackPlayAgain);

    engine::Handle<engine::Label> titleField;
    engine::Handle<engine::Label> descriptionField;
    engine::Handle<ui::CounterText> totalXPField;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;
    void AbortCounters() override;
};

}  // namespace gameplay
