#pragma once
// An animation clip: a name, a length, whether it loops, keyed tracks and events. A track drives one property
// of one node, named by its path below the animator's node ("" for the node itself, "Body/Arm" for a child of a
// child). Clips are built by code and shared between animators once built:
//
//     auto in = std::make_shared<AnimationClip>("IN", 0.5f);
//     in->Position("Window").Key(0, {0, -900, 0}).Key(0.5f, {0, 0, 0}, Interp::EaseOut);
//     in->Event(0.5f, "slideInComplete");

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/animation_curve.h"

namespace engine {

enum class TrackProperty {
    Position,       // local position
    EulerRotation,  // local rotation as Euler degrees (the transform's convention), interpolated per axis
    Rotation,       // local rotation as a quaternion, slerped
    Scale,          // local scale
    Active,         // the node's active flag
    Colour,         // to an AnimatedPropertySink
    Float,          // to an AnimatedPropertySink, and readable on the animator as a custom value
    Sprite,         // to an AnimatedPropertySink
};

struct AnimationTrack {
    using AnyCurve = std::variant<Curve<glm::vec3>, Curve<glm::quat>, Curve<bool>, Curve<glm::vec4>, Curve<float>,
                                  Curve<std::string>>;

    std::string path;
    TrackProperty property;
    std::string name;  // the sink's property name; empty for transform and active tracks
    AnyCurve curve;
};

// A named call at a time of the clip, sent to the AnimationEventReceivers on the animator's node.
struct AnimationEvent {
    float time;
    std::string name;
    int intArg = 0;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    [[nodiscard]] const std::string& name() const { return _name; }
    // Seconds; 0 makes a still pose.
    [[nodiscard]] float length() const { return _length; }
    [[nodiscard]] bool loops() const { return _loop; }

    // Each returns the track for (path, property), creating it on first use, so keys can be added in steps.
    Curve<glm::vec3>& Position(std::string_view path = "");
    Curve<glm::vec3>& EulerAngles(std::string_view path = "");
    Curve<glm::quat>& Rotation(std::string_view path = "");
    Curve<glm::vec3>& Scale(std::string_view path = "");
    Curve<bool>& Active(std::string_view path = "");
    Curve<glm::vec4>& Colour(std::string_view path = "", std::string_view property = anim_property::kColour);
    Curve<float>& Alpha(std::string_view path = "") { return Float(path, anim_property::kAlpha); }
    Curve<float>& Float(std::string_view path, std::string_view property);
    Curve<std::string>& Sprite(std::string_view path = "", std::string_view property = anim_property::kSprite);

    // Adds an event; events keep time order (equal times in the order added).
    AnimationClip& Event(float time, std::string name, int intArg = 0);

    // Tracks keep their addresses for the clip's life (animators cache them).
    [[nodiscard]] const std::deque<AnimationTrack>& tracks() const { return _tracks; }
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return _events; }

private:
    template <typename T>
    Curve<T>& Track(std::string_view path, TrackProperty property, std::string_view name);

    std::string _name;
    float _length;
    bool _loop;
    std::deque<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
