/*
 * Builds clips by find-or-add: each named accessor fixes a property and its value type, and Track
 * looks for a matching entry or appends an empty one. The curve is returned by reference, so keys
 * added through it land in the clip itself. Events are kept sorted on insertion.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <utility>

namespace engine {

// A negative length is raised to 0, making the clip a still pose.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(0.0f, length)), _loop(loop) {}

// Path, property and name together identify a track, so two Float tracks on one node stay apart by
// name. A property must always be used with the same T: std::get throws if the stored curve has
// another type.
template <typename T>
Curve<T>& AnimationClip::Track(std::string_view path, TrackProperty property, std::string_view name) {
    for (auto& track : _tracks)
        if (track.path == path && track.property == property && track.name == name)
            return std::get<Curve<T>>(track.curve);
    // Appending to a deque leaves references to existing elements valid, so curves handed out
    // earlier can still be keyed after this.
    auto& added = _tracks.emplace_back(
        AnimationTrack{std::string(path), property, std::string(name), AnimationTrack::AnyCurve(Curve<T>{})});
    return std::get<Curve<T>>(added.curve);
}

Curve<glm::vec3>& AnimationClip::Position(std::string_view path) {
    return Track<glm::vec3>(path, TrackProperty::Position, {});
}
Curve<glm::vec3>& AnimationClip::EulerAngles(std::string_view path) {
    return Track<glm::vec3>(path, TrackProperty::EulerRotation, {});
}
Curve<glm::quat>& AnimationClip::Rotation(std::string_view path) {
    return Track<glm::quat>(path, TrackProperty::Rotation, {});
}
Curve<glm::vec3>& AnimationClip::Scale(std::string_view path) {
    return Track<glm::vec3>(path, TrackProperty::Scale, {});
}
Curve<bool>& AnimationClip::Active(std::string_view path) { return Track<bool>(path, TrackProperty::Active, {}); }
Curve<glm::vec4>& AnimationClip::Colour(std::string_view path, std::string_view property) {
    return Track<glm::vec4>(path, TrackProperty::Colour, property);
}
Curve<float>& AnimationClip::Float(std::string_view path, std::string_view property) {
    return Track<float>(path, TrackProperty::Float, property);
}
Curve<std::string>& AnimationClip::Sprite(std::string_view path, std::string_view property) {
    return Track<std::string>(path, TrackProperty::Sprite, property);
}

AnimationClip& AnimationClip::Event(float time, std::string name, int intArg) {
    // upper_bound gives the place after all events of the same time: with events at 0.2, 0.5 and
    // 0.8, another at 0.5 goes in third. The time is not limited to the clip's length.
    auto at = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const AnimationEvent& event) { return t < event.time; });
    _events.insert(at, AnimationEvent{time, std::move(name), intArg});
    return *this;
}

}  // namespace engine
