#pragma once
// What a landing die asks of the scene around it. The game scene's registry answers with its bursts and its
// background flash; a scene without one (the main menu's die shop) lands its dice quietly. Found on the roots
// of the active scene, so the die needs no link to the game scene's floor.

#include <glm/glm.hpp>

namespace ui {

class DieLandingEffects {
public:
    virtual ~DieLandingEffects() = default;

    // A six landed at `position` (world): the big burst and the background flash.
    virtual void ShowDieSixLanding(const glm::vec3& position) = 0;
    // Any other face landed at `position`.
    virtual void ShowDieLanding(const glm::vec3& position) = 0;

    // The first root of the active scene (then of the kept roots) with a component that offers these, or null.
    [[nodiscard]] static DieLandingEffects* Find();
};

}  // namespace ui
