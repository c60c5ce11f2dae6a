/*
 * Runs an emote's whole life from one clock: setup places it and sets the age to zero, Update
 * turns the age into a scale, and bubbleEnds destroys the node when the time is up.
 */
#include "gameplay/hud/emote.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "ui/emotes/sprite_swap.h"

namespace gameplay {

namespace {

// 0 → OVERSHOOT → 1 over t in 0..1.
float PopUp(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // With POP_SECONDS at 0.2, the peak of 1.12 comes 0.12 s in and the scale settles to 1 over
    // the remaining 0.08 s.
    if (t < 0.6f) return Emote::OVERSHOOT * (t / 0.6f);
    return Emote::OVERSHOOT + (1 - Emote::OVERSHOOT) * ((t - 0.6f) / 0.4f);
}

}  // namespace

void Emote::setup(glm::vec2 screenPos, int icon) {
    animationState = static_cast<std::uint8_t>(icon);
    node().SetActive(true);
    engine::RectTransform::Of(node()).SetAnchoredPosition(screenPos);
    if (engine::Node* first = node().Child(0)) bubble = *first;
    if (engine::Node* second = node().Child(1))
        if (auto* cartoon = second->GetComponent<ui::SpriteSwap>()) {
            cartoon->setAnimation(icon);
            cartoon->reset();
        }
    _age = 0;
    _ended = false;
    // The scale is set to zero here so the bubble is not seen at full size before the first
    // Update.
    node().transform().SetLocalScale(glm::vec3(PopUp(0)));
}

void Emote::bubbleEnds() {
    if (_ended) return;
    _ended = true;
    node().Destroy();
}

void Emote::Update(float dt) {
    _age += dt;
    float scale = PopUp(_age / POP_SECONDS);
    // From 2.6 s the shrink replaces the pop-up value: at 2.7 s the scale is 0.5, at 2.8 s it is 0
    // and the emote ends.
    if (_age > SHOWN_SECONDS) scale = std::max(0.0f, 1 - (_age - SHOWN_SECONDS) / POP_SECONDS);
    node().transform().SetLocalScale(glm::vec3(scale));
    if (_age >= SHOWN_SECONDS + POP_SECONDS) bubbleEnds();
}

}  // namespace gameplay
