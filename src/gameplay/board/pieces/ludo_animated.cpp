/*
 * Filters animation events by name and forwards the loop end to the linked piece, if there is one.
 */
#include "gameplay/board/pieces/ludo_animated.h"

namespace gameplay {

void LudoAnimated::onLoopComplete() {
    if (auto* piece = character.get()) piece->currentAnimLoopCycleComplete();
}

void LudoAnimated::OnAnimationEvent(std::string_view name, int intArg) {
    (void)intArg;
    if (name == LOOP_COMPLETE) onLoopComplete();
}

}  // namespace gameplay
