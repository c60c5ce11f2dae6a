#pragma once
// The toast that announces an achievement: its picture, its localised name and description, popping in over
// the game and away again; the toast's animation ends by calling `Hide`, which removes it.

#include <string_view>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gameplay {

class Achievement final : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The animation's last event.
    static constexpr std::string_view HIDE_EVENT = "Hide";
    // The texts of achievement {0}.
    static constexpr std::string_view NAME_KEY = "achievement_name{0}";
    static constexpr std::string_view DESCRIPTION_KEY = "achievement_description{0}";

    // By achievement number; a number without a picture keeps the one shown.
    std::vector<engine::Sprite> pictures;
    engine::Handle<engine::Label> title, description;
    engine::Handle<engine::Image> picture;
    // What the toast shows for an achievement without a picture; hidden while a picture shows.
    engine::Handle<engine::Node> trophy;
    engine::Handle<engine::Animator> anim;

    void Show(int index);
    void Hide();

    void OnAnimationEvent(std::string_view name, int intArg) override;
};

}  // namespace gameplay
