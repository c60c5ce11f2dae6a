#pragma once
// The bubble over a stack: one coloured disc per colour standing on the cell, each with the number of that
// colour's pieces, floating over the piece the cell shows and turned to the camera. It is made from the scene
// registry's bubble template when a second piece joins a cell, and destroyed when the stack breaks up.
//
// The template's node holds one group per number of colours (`groups[k - 1]` shows k discs); a group's discs
// are its children "bubble1".."bubble4", each with a child "number" that shows the count.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay {

class Cell;

class CellColourNumbersView final : public engine::Component {
public:
    static constexpr int MAX_COLOURS = 4;

    engine::Handle<KavrexCharacter> ludo;  // the piece it floats over
    engine::Handle<engine::Camera> cam;    // the camera it faces
    int group_num = 0;                     // the group chosen by the last refresh: colours − 1
    std::vector<engine::Node*> groups;
    std::array<std::shared_ptr<engine::Material>, 4> teamColours;  // by seat colour
    std::vector<std::shared_ptr<engine::Material>> numbers;        // numbers[n − 1] shows n
    engine::Node* bubbles = nullptr;                               // the group shown
    Cell* cell = nullptr;
    bool destroyed = false;

    // Where the discs float, in the bubble's own space (which is turned to the camera): `lift` above the
    // piece's feet, and up to `farLift` higher over the far side of the board, where the figures in front
    // would hide it.
    glm::vec3 lift{0.0f};
    float farLift = 0;

    // Counts the cell's pieces by colour, in the order the colours first appear, and dresses the group of
    // that many discs.
    void refresh();
    void hideAndDestroy();
    // Stands on the followed piece, faces the camera and shows the chosen group.
    void updateBubblePosition();

    // The extra height over a piece standing on shared board index `g` (0..1 of `farLift`).
    [[nodiscard]] static float FarSideShare(int g);

protected:
    void Update(float dt) override;
};

}  // namespace gameplay
