#pragma once
// The part of an animator that turns clips into node changes: it binds each track to a slot (tracks of
// different clips that drive the same property share one, so two states' poses can be cross-faded), finds the
// slot's node by path and its property sink on first use, samples clips into poses and applies a pose.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"

namespace engine {

class Component;
class Node;

namespace detail {

class AnimatorPose {
public:
    // One slot's value; empty when no sampled clip drives it. Names point into the clip's keys.
    using Value = std::variant<std::monostate, glm::vec3, glm::quat, bool, glm::vec4, float, const std::string*>;
    using Pose = std::vector<Value>;

    // Fills `pose` with `clip` at `time` (seconds), one value per slot.
    void Sample(const AnimationClip& clip, float time, Pose& pose);
    // Cross-fades: `pose` becomes `weight` of itself and the rest of `from`. A slot only one of them drives
    // keeps that value; flags and names switch at half way.
    static void Blend(Pose& pose, const Pose& from, float weight);
    // Writes every value of `pose` to its node (found by path below `root`) or property sink.
    void Apply(Node& root, const Pose& pose);

    // The last value a float track applied under `property`, if any.
    [[nodiscard]] std::optional<float> LastFloat(std::string_view property) const;
    // Forgets every binding (another controller's clips are coming).
    void Reset();

private:
    struct Binding {
        std::string path;
        TrackProperty property = TrackProperty::Position;
        std::string name;
        Handle<Node> node;
        Handle<Component> sink;
        bool sinkMissing = false;  // no component on `node` took the property
        bool warned = false;       // the path was reported as not found
        std::optional<float> lastFloat;
    };

    std::size_t SlotOf(const AnimationTrack& track);
    Node* Target(Node& root, Binding& binding);
    // Offers the value to the sink (found on first use); false when nothing takes it.
    template <typename Offer>
    void ToSink(Binding& binding, Node& target, Offer offer);

    std::vector<Binding> _bindings;
    std::unordered_map<const AnimationTrack*, std::size_t> _slotByTrack;
};

}  // namespace detail
}  // namespace engine
