#pragma once
// A loop with one scene holding the node "figure" (with a child "Icon"), a receiver that writes every animation
// message into a journal with the frame it came in, and a sink that keeps the last sprite, colour and alpha.

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "recorder.h"

namespace engine::testing {

// Writes "frame:name" (and "(arg)" when the argument is not 0).
class MessageLog : public Component, public AnimationEventReceiver {
public:
    explicit MessageLog(Journal& journal) : _journal(&journal) {}
    void OnAnimationEvent(std::string_view name, int intArg) override {
        _journal->Write(intArg ? fmt::format("{}:{}({})", Time::frameCount(), name, intArg)
                               : fmt::format("{}:{}", Time::frameCount(), name));
    }

private:
    Journal* _journal;
};

class PictureSink : public Component, public AnimatedPropertySink {
public:
    std::string sprite;
    glm::vec4 colour{1.0f};
    bool SetAnimatedSprite(std::string_view property, std::string_view name) override {
        if (property != anim_property::kSprite) return false;
        sprite = name;
        return true;
    }
    bool SetAnimatedColour(std::string_view property, const glm::vec4& rgba) override {
        if (property != anim_property::kColour) return false;
        colour = rgba;
        return true;
    }
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != anim_property::kAlpha) return false;
        colour.a = value;
        return true;
    }
};

struct AnimWorld {
    Journal journal;  // outlives the loop, whose teardown may still write to it
    Loop loop;
    Node* figure = nullptr;
    Node* icon = nullptr;

    AnimWorld() {
        loop.scenes().Register("Anim", [this](Scene& scene) {
            figure = &scene.CreateRoot("figure");
            icon = &figure->AddChild("Icon");
            figure->AddComponent<MessageLog>(journal);
        });
        loop.scenes().LoadScene("Anim");
    }

    Animator& Animate(std::shared_ptr<const AnimatorController> controller, Node* on = nullptr) {
        return (on ? *on : *figure).AddComponent<Animator>(std::move(controller));
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    [[nodiscard]] float X(const Node* node = nullptr) const {
        return (node ? *node : *figure).transform().localPosition().x;
    }
};

// A controller with one state playing `clip`.
inline std::shared_ptr<AnimatorController> Playing(std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->State(clip->name(), clip);
    return controller;
}

// A clip of `length` seconds moving "figure" from x = 0 to x = 60 × length: one unit per frame.
inline std::shared_ptr<AnimationClip> Slide(std::string name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    clip->Position().Key(0, {0, 0, 0}).Key(length, {60 * length, 0, 0});
    return clip;
}

}  // namespace engine::testing
