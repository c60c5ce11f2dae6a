/*
 * Blinks a label by running one timer through an on phase and an off phase, calling Show and Hide
 * at the borders.
 */
#include "gameplay/hud/text_self_flashing.h"

namespace gameplay {

void TextSelfFlashing::TakeMissing() {
    if (!field) field = node().GetComponent<engine::Label>();
    if (!anim)
        if (engine::Node* parent = node().parent()) anim = parent->GetComponent<engine::Animator>();
}

void TextSelfFlashing::Show() {
    _timer = 0;
    TakeMissing();
    engine::Label* label = field.get();
    if (!label) return;
    const engine::Animator* animation = anim.get();
    // With no animation, or a disabled one, Show hides the label.
    label->SetEnabled(animation && animation->enabled());
    if (engine::Node* follower = extra.get()) follower->SetActive(label->enabled());
}

void TextSelfFlashing::Hide() {
    TakeMissing();
    if (engine::Label* label = field.get()) label->SetEnabled(false);
    if (engine::Node* follower = extra.get()) follower->SetActive(false);
}

void TextSelfFlashing::Update(float dt) {
    TakeMissing();
    const engine::Animator* animation = anim.get();
    if (!field || !animation || !animation->enabled()) return;
    _timer += dt;
    // Hide leaves the timer running: the label goes off past 0.25 s and comes back past 0.5 s,
    // when Show restarts the count.
    if (_timer > 2 * BLINK_SECONDS)
        Show();
    else if (_timer > BLINK_SECONDS && field->enabled())
        Hide();
}

}  // namespace gameplay
