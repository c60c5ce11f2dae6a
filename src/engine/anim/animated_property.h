#pragma once
// The two ways an animation reaches components that are not the transform. A component that shows something
// an animation can drive (an image's tint or sprite, a label's colour, a light's intensity) implements
// `AnimatedPropertySink`; a component that wants the clip's events, or the controller's state and loop messages,
// implements `AnimationEventReceiver`. Both are found on the nodes by type, so nothing needs registering.

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// The property names that clips use unless told otherwise.
namespace anim_property {
inline constexpr std::string_view kColour = "colour";  // RGBA, 0..1
inline constexpr std::string_view kAlpha = "alpha";    // a float track: the colour's alpha alone
inline constexpr std::string_view kSprite = "sprite";  // a sprite name
}  // namespace anim_property

// Takes animated values by property name. The animator offers a track's value to the components of the track's
// target node in order and keeps sending to the first that answers true, so a component answers false for a
// property it does not have. Called on every evaluation, also with an unchanged value.
class AnimatedPropertySink {
public:
    virtual ~AnimatedPropertySink() = default;

    virtual bool SetAnimatedColour(std::string_view property, const glm::vec4& rgba) {
        (void)property, (void)rgba;
        return false;
    }
    virtual bool SetAnimatedFloat(std::string_view property, float value) {
        (void)property, (void)value;
        return false;
    }
    virtual bool SetAnimatedSprite(std::string_view property, std::string_view spriteName) {
        (void)property, (void)spriteName;
        return false;
    }
};

// Receives the named messages of the animator on its node: clip events ("slideInComplete", "OnClockTick" with
// its int argument) and the messages the controller names for state entry, state exit and loop ends. Every
// receiver on the node gets every message, enabled or not; it ignores the names it does not know.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name, int intArg) = 0;
};

}  // namespace engine
