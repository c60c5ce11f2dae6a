#pragma once
// One power-up icon flying to its seat's avatar when the seat gains the power-up: it pops up big over the
// seat's die mat, waits half a second, then flies (slowly at first, faster and faster) to its place on the
// avatar, shrinking to its size there, and lands with a chime; the avatar then shows the new counts. Icons
// that start together leave 0.2 s apart. The registry makes one from its template for every gain and the
// object removes itself once it has landed.

#include <array>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "rules/domain.h"

namespace gameplay {

class PowerUpAcquireAnim final : public engine::Component {
public:
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    static constexpr int POWERUP_IDS = 16;
    using Counter = std::array<int, POWERUP_IDS>;

    static constexpr float START_SCALE = 2;
    static constexpr float END_SCALE = 1;
    static constexpr float DELAY_STEP = 0.2f;    // between icons that start together
    static constexpr float DELAY_LIMIT = 1.0f;   // the start delay falls back to 0 here
    static constexpr float SHOW_SECONDS = 0.5f;  // still, before the flight
    static constexpr float FLIGHT_PACE = 1.3f;   // the flight's clock runs this much faster than the frames
    static constexpr float FLYING_SOUND_AT = 0.2f;
    static constexpr float FINISHING_SECONDS = 2;

    enum class AnimSTate : int { APPEARS = 0, SHOW = 1, MOVING = 2, FINISHING = 3, DONE = 4 };

    // By power-up id; ids without an icon stay empty.
    std::array<engine::Handle<engine::Node>, POWERUP_IDS> icons;
    // Replayed from its start when the icon appears (the pop-up), when there is one.
    engine::Handle<engine::Animator> appear;
    int selected = -1;
    float timer = 0;
    // Canvas units from the canvas's centre.
    glm::vec3 from{0}, to{0};
    float fromScale = START_SCALE, toScale = END_SCALE;
    float delay = 0;
    std::uint8_t player = 0;
    Counter uiPowerupCounter{};
    AnimSTate state = AnimSTate::DONE;
    bool playSound = false;
    PowerUp powerUP = PowerUp::None;

    // The start delay of the next icon, shared by all.
    static inline float MASTER_DELAY = 0;

    // Shows seat `player`'s new counts; when empty, the seat's avatar of the registry shows them.
    std::function<void(std::uint8_t player, const Counter& counts)> refreshAvatar;

    // Flies `powerup` of seat `slot` from the seat's die mat to `finalAnchoredPos`; `counts` are the seat's
    // counts once it has landed.
    void Show(std::uint8_t slot, PowerUp powerup, glm::vec2 finalAnchoredPos, const Counter& counts);
    // Lands at once: the avatar shows the counts and the icon is gone.
    void Skip();
    // It is bringing `powerup` to seat `slot`.
    [[nodiscard]] bool IsAnimating(std::uint8_t slot, PowerUp powerup) const;

protected:
    void Update(float dt) override;

private:
    void ShowOnly(int id);
    void Place(float k);
    void RefreshAvatar();
    void Finish();
};

}  // namespace gameplay
