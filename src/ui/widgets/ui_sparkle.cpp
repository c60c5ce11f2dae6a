/*
 * Counts frame time up to a randomly drawn wait, raises the animator's bool, restarts the count,
 * and lowers the bool once HOLD has passed.
 */
#include "ui/widgets/ui_sparkle.h"

#include "engine/scene/node.h"

namespace ui {

void UISparkle::Start() {
    timer = 0;
    initTrigger();
}

void UISparkle::initTrigger() { trigger = random.Range(MIN_WAIT, MAX_WAIT); }

void UISparkle::Update(float dt) {
    if (!anim) {
        // The wait does not advance until an animator is found.
        anim = node().GetComponent<engine::Animator>();
        return;
    }
    timer += dt;
    if (timer > trigger) {
        anim->SetBool(STATE, true);
        timer = 0;
        initTrigger();
    } else if (timer > HOLD) {
        anim->SetBool(STATE, false);
    }
}

}  // namespace ui
