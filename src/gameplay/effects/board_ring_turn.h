#pragma once
// The ring of light that shows whose turn it is. It lies round the board's middle with its glow over one seat's
// corner, and when the turn passes (the registry's SetAvatarTurnColour) it swings round to the acting seat and
// takes that seat's colour, once the pieces have stopped: each frame it turns a fifth of the remaining angle and
// blends a fifth of the way to the colour, and when it is there it sounds the new turn (unless the turn is the
// local player's own). Before the first turn it shows whatever its material shows (the scene gives it a clear
// one, so nothing glows while the table waits for its players), and the first turn fades it in from there.

#include <array>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace gameplay {

class BoardRingTurn final : public engine::Component {
public:
    static constexpr int SEATS = 4;
    static constexpr float DEGREES_PER_SEAT = 90;
    // The share of the way to the target taken each frame.
    static constexpr float STEP = 0.2f;
    // Closer than this (degrees) counts as there.
    static constexpr float ARRIVED_DEGREES = 0.05f;
    static constexpr std::string_view COLOUR_PROPERTY = "_Color";

    // Takes the colour "_Color" (shared by every part of the ring's glow).
    std::shared_ptr<engine::Material> colorMaterial;
    int currentColour = -1;
    glm::quat targetRotation{1, 0, 0, 0};
    bool setNew = false;
    // Yellow, green, red and blue.
    std::array<engine::Color, SEATS> colours{};
    engine::Color currentC = engine::Color::White();

    BoardRingTurn();

    // Turns to seat `color` (nothing when it is the seat already aimed at).
    void RotateTo(int color);

    // The angle in degrees between two rotations; nearly equal ones count as 0.
    [[nodiscard]] static float Angle(const glm::quat& a, const glm::quat& b);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void ApplyColour();
};

}  // namespace gameplay
