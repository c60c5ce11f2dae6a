#pragma once
// A label that blinks (a quarter of a second on, a quarter off) while its parent's animation is on, with an
// object that follows the label's visibility: the auto-mode indicator's "auto" text.

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace gameplay {

class TextSelfFlashing final : public engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.25f;

    float _timer = 0;
    // Its own label and its parent's animation when not set.
    engine::Handle<engine::Label> field;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Node> extra;

    // The timer restarts; the label shows exactly when the animation is on, and `extra` with it.
    void Show();
    void Hide();

protected:
    void Update(float dt) override;

private:
    void TakeMissing();
};

}  // namespace gameplay
