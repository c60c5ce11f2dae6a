#pragma once
// The announcement of a power-up being played: its icon pops up over the acting seat's die mat, blinks five
// times, holds for a moment and then makes the power-up happen on the board (a background flash, the fireball,
// the chosen die face, the kamikaze blast). The board waits for `IsShowing()` to end before it moves pieces.

#include <array>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "rules/actions.h"
#include "rules/domain.h"

namespace gameplay {

class KavrexCharacter;

class PowerUpAnticipation final : public engine::Component {
public:
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    static constexpr int POWERUP_IDS = 16;
    static constexpr int BLINKS = 5;
    static constexpr float BLINK_SECONDS = 0.05f;
    static constexpr float HOLD_SECONDS = 0.3f;

    enum class State : int { SHOWING_POWERUP_ICON = 0, DONE = 1 };

    // By power-up id; ids without an icon stay empty.
    std::array<engine::Handle<engine::Node>, POWERUP_IDS> icons;
    // Replayed from its start whenever an icon is shown (the pop-up), when there is one.
    engine::Handle<engine::Animator> appear;
    int selected = -1;
    float timer = 0;
    int counter = 0;
    std::optional<LudoBot::Ludo::PowerUpAction> powerupAction;
    State state = State::DONE;

    // Announces `action` for seat `actingPlayer`, over that seat's die mat.
    void ShowPowerup(int actingPlayer, const LudoBot::Ludo::PowerUpAction& action);
    // Shows the icon of `powerup` alone and starts its blinking.
    void ShowIcon(PowerUp powerup);
    [[nodiscard]] bool IsShowing() const { return state != State::DONE; }

protected:
    void Update(float dt) override;

private:
    void SetIconShown(bool shown);
    void PlayEffect();
    [[nodiscard]] KavrexCharacter* ActingPiece() const;
};

}  // namespace gameplay
