#pragma once
// A seat's home counter: a row of dots on the seat's home cell, one lit for every piece of that colour that
// has arrived home. A game that needs two pieces home shows two dots, one that needs four shows four.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace gameplay {

class HeavenDots final : public engine::Component {
public:
    // The dot renderers, in order.
    std::vector<engine::MeshRenderer*> dots;
    // A dot's look when lit and when still waiting for its piece.
    std::shared_ptr<engine::Material> litMaterial;
    std::shared_ptr<engine::Material> unlitMaterial;

    // Dot i is lit exactly when i < count.
    void ShowDots(std::uint8_t count);
    // Dot i is there exactly when i < showHowMany.
    void SetupDots(int showHowMany);
    [[nodiscard]] int LitCount() const;
    [[nodiscard]] int PresentCount() const;
};

}  // namespace gameplay
