#pragma once
// The toast that tells the player a friend came online: the friend's slot (picture, flag, name) slides in,
// waits and slides out, then the toast destroys itself. Toasts alive at once stack upwards, 70 units apart.

#include "engine/anim/animated_property.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "ui/widgets/ui_player_slot.h"

namespace ui {

class FriendOnlineNotification : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Where the first toast sits in its parent, and how far each further toast rises.
    static constexpr float FIRST_X = -96;
    static constexpr float FIRST_Y = -200;
    static constexpr float STACK_STEP = 70;
    // The event the toast's animation sends at its end.
    static constexpr std::string_view COMPLETE_EVENT = "animationComplete";

    // The end of the toast's animation: the toast goes.
    void animationComplete();
    void OnAnimationEvent(std::string_view name, int intArg) override;

    engine::Handle<UIPlayerSlot> slot;
    // Toasts alive, for the stacking.
    static inline int instance_counter = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool initialized = false;
};

}  // namespace ui
