#pragma once
// A glint that fires now and then: at a random moment between 1 and 10 seconds it sets its animator's bool
// "state" for one short moment, and the animator plays the sparkle.

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace ui {

class UISparkle : public engine::Component {
public:
    static constexpr float MIN_WAIT = 1;
    static constexpr float MAX_WAIT = 10;
    // How long "state" stays set after a sparkle fires.
    static constexpr float HOLD = 0.05f;
    static constexpr std::string_view STATE = "state";

    // Draws the wait until the next sparkle.
    void initTrigger();

    engine::Handle<engine::Animator> anim;
    // The chance of the waits (tests seed it).
    engine::Random random;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    float timer = 0;
    float trigger = 0;
};

}  // namespace ui
