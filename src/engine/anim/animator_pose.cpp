/*
 * Carries clip values to nodes and components through numbered slots. Sample gives each track a
 * slot, adding a binding when needed, and fills a pose indexed by slot; Blend mixes two such poses
 * and Apply writes the result. Poses therefore belong to the instance that sampled them and lose
 * their meaning at Reset. Sprite names are pointers into the clip, which must outlive the pose.
 * Nodes and sinks are looked up in Apply and remembered in the bindings.
 */
#include "engine/anim/animator_pose.h"

#include <algorithm>

#include "engine/anim/animated_property.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine::detail {

namespace {

// Each '/'-separated name is a direct child of the node before it.
Node* FollowPath(Node& root, std::string_view path) {
    Node* node = &root;
    // An empty path is the root itself. "Body/Arm" looks for "Body", leaves "Arm" as the rest,
    // then looks for that below Body; a missing name ends the walk with null.
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Node* next = nullptr;
        // Among children of the same name the first one wins.
        for (std::size_t i = 0, n = node->ChildCount(); i < n && !next; ++i)
            if (Node* child = node->Child(i); child && child->name() == name) next = child;
        node = next;
    }
    return node;
}

template <typename T>
AnimatorPose::Value Sampled(const Curve<T>& curve, float time) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::string unused;
        return &curve.At(time, unused);  // names only step, so this points into the keys
    } else {
        return curve.Sample(time);
    }
}

}  // namespace

// Path, property and name together identify a slot, so Position tracks for "Body" with equal names
// in two clips share one. The map is keyed by the track's address: tracks must stay where they are
// until Reset.
std::size_t AnimatorPose::SlotOf(const AnimationTrack& track) {
    if (auto known = _slotByTrack.find(&track); known != _slotByTrack.end()) return known->second;
    std::size_t slot = 0;
    while (slot < _bindings.size() &&
           !(_bindings[slot].path == track.path && _bindings[slot].property == track.property &&
             _bindings[slot].name == track.name))
        ++slot;
    if (slot == _bindings.size()) {
        Binding& added = _bindings.emplace_back();
        added.path = track.path;
        added.property = track.property;
        added.name = track.name;
    }
    _slotByTrack.emplace(&track, slot);
    return slot;
}

void AnimatorPose::Sample(const AnimationClip& clip, float time, Pose& pose) {
    // Slots known only from other clips are emptied too, so nothing from an earlier sample is left
    // in the pose.
    pose.assign(_bindings.size(), std::monostate{});
    for (const auto& track : clip.tracks()) {
        const std::size_t slot = SlotOf(track);
        // SlotOf may just have added a binding beyond the size the pose was given above.
        if (slot >= pose.size()) pose.resize(slot + 1);
        std::visit(
            [&](const auto& curve) {
                // A track without keys leaves its slot empty, and Apply then leaves the property
                // alone.
                if (!curve.empty()) pose[slot] = Sampled(curve, time);
            },
            track.curve);
    }
}

void AnimatorPose::Blend(Pose& pose, const Pose& from, float weight) {
    // `from` can be longer when sampling its clip added slots after `pose` was filled.
    if (pose.size() < from.size()) pose.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (std::holds_alternative<std::monostate>(from[i])) continue;
        if (std::holds_alternative<std::monostate>(pose[i]) || pose[i].index() != from[i].index()) {
            pose[i] = from[i];
            continue;
        }
        std::visit(
            [&](auto& to) {
                using T = std::decay_t<decltype(to)>;
                const auto& start = std::get<T>(from[i]);
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, const std::string*>) {
                    // Values that cannot be mixed come from `from` at weight 0.49 and from `pose`
                    // at 0.5.
                    if (weight < 0.5f) to = start;
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    to = Mix(start, to, weight);
                }
            },
            pose[i]);
    }
}

Node* AnimatorPose::Target(Node& root, Binding& binding) {
    if (Node* known = binding.node.get()) return known;
    Node* found = FollowPath(root, binding.path);
    if (!found) {
        // The warning is given once per binding, but the search is repeated at every Apply, so a
        // node created later is still found.
        if (!binding.warned) Log::Warning("Animator", "{0}: no node at path \"{1}\"", root.name(), binding.path);
        binding.warned = true;
        return nullptr;
    }
    binding.node = found;
    // The remembered sink and the failed search belonged to the former node and say nothing about
    // this one.
    binding.sink.reset();
    binding.sinkMissing = false;
    return found;
}

// Offering a value also sets it: the first component that accepts has taken it and is remembered
// for the next time.
template <typename Offer>
void AnimatorPose::ToSink(Binding& binding, Node& target, Offer offer) {
    // A remembered sink that is gone or now refuses is dropped, and the components are searched
    // again.
    if (auto* known = dynamic_cast<AnimatedPropertySink*>(binding.sink.get()); known && offer(*known)) return;
    binding.sink.reset();
    if (binding.sinkMissing) return;
    for (Component* component : target.Components()) {
        auto* sink = dynamic_cast<AnimatedPropertySink*>(component);
        if (sink && offer(*sink)) {
            binding.sink = component;
            return;
        }
    }
    // Saves searching all components at every step; the mark stays until Target binds a node
    // again.
    binding.sinkMissing = true;
}

void AnimatorPose::Apply(Node& root, const Pose& pose) {
    // The pose may be shorter than the bindings if slots were added after it was sampled.
    const std::size_t count = std::min(pose.size(), _bindings.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (std::holds_alternative<std::monostate>(pose[i])) continue;
        Binding& binding = _bindings[i];
        Node* target = Target(root, binding);
        if (!target) continue;
        // Each std::get below throws if the value's type does not fit the property, so a track's
        // curve type must match its TrackProperty.
        const Value& value = pose[i];
        switch (binding.property) {
            case TrackProperty::Position:
                target->transform().SetLocalPosition(std::get<glm::vec3>(value));
                break;
            case TrackProperty::EulerRotation:
                target->transform().SetLocalEulerAngles(std::get<glm::vec3>(value));
                break;
            case TrackProperty::Rotation:
                target->transform().SetLocalRotation(std::get<glm::quat>(value));
                break;
            case TrackProperty::Scale:
                target->transform().SetLocalScale(std::get<glm::vec3>(value));
                break;
            case TrackProperty::Active:
                if (target->activeSelf() != std::get<bool>(value)) target->SetActive(std::get<bool>(value));
                break;
            case TrackProperty::Colour: {
                const auto& rgba = std::get<glm::vec4>(value);
                ToSink(binding, *target,
                       [&](AnimatedPropertySink& sink) { return sink.SetAnimatedColour(binding.name, rgba); });
                break;
            }
            case TrackProperty::Float: {
                const float number = std::get<float>(value);
                // Stored before the offer, so LastFloat can read it even if no component takes the
                // property.
                binding.lastFloat = number;
                ToSink(binding, *target,
                       [&](AnimatedPropertySink& sink) { return sink.SetAnimatedFloat(binding.name, number); });
                break;
            }
            case TrackProperty::Sprite: {
                const std::string& sprite = *std::get<const std::string*>(value);
                ToSink(binding, *target,
                       [&](AnimatedPropertySink& sink) { return sink.SetAnimatedSprite(binding.name, sprite); });
                break;
            }
        }
    }
}

// Paths are not compared: among equal names the lowest slot with a value answers, even if the
// current clip no longer drives it.
std::optional<float> AnimatorPose::LastFloat(std::string_view property) const {
    for (const auto& binding : _bindings)
        if (binding.property == TrackProperty::Float && binding.name == property && binding.lastFloat)
            return binding.lastFloat;
    return std::nullopt;
}

// Both go together, since a slot number left in the map would index bindings that no longer exist.
void AnimatorPose::Reset() {
    _bindings.clear();
    _slotByTrack.clear();
}

}  // namespace engine::detail
