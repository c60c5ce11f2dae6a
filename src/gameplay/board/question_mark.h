#pragma once
// A question mark standing on a ring cell, waiting for a piece to collect it. The board places the pickups
// after each state; shown one after another, they pop up with rising marimba notes.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace gameplay {

class Cell;
class KavrexCharacter;

class QuestionMark final : public engine::Component {
public:
    // Seconds between two pickups shown one after another; their notes rise by one step each.
    static constexpr float NOTE_SPACING = 0.4f;

    // The cell it stands on, or none.
    Cell* cell = nullptr;
    // What draws it, switched on when its delay runs out, and its pop-up animation.
    std::vector<engine::MeshRenderer*> renderers;
    engine::Handle<engine::Animator> animator;

    // Becomes active and appears after `delay` seconds (at once for 0 or less); nothing when already active.
    void Show(float delay);
    void Hide();
    // The piece reached it: a burst, a flash of the background, and it is gone.
    void collectedByPlayer(KavrexCharacter* character);

    [[nodiscard]] bool IsShown() const;  // active with its renderers on
    [[nodiscard]] float pitch() const { return _pitch; }

protected:
    void Update(float dt) override;

private:
    void SetRenderersOn(bool on);
    void PlayAnimation();

    float _delay = 0;
    float _pitch = 1;
};

}  // namespace gameplay
