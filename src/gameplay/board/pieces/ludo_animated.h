#pragma once
// Sits next to a figure's animator and passes the end of each animation loop on to its piece.

#include <string_view>

#include "engine/anim/animated_property.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay {

class LudoAnimated final : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The animation event a clip sends at the end of its loop.
    static constexpr std::string_view LOOP_COMPLETE = "currentAnimLoopCycleComplete";

    engine::Handle<KavrexCharacter> character;

    void onLoopComplete();
    void OnAnimationEvent(std::string_view name, int intArg) override;
};

}  // namespace gameplay
