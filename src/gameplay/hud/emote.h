#pragma once
// One emote received from the table, over the sender's piece: a speech bubble that pops up, the emote's
// cartoon playing inside it, and a pop back down once the cartoon has had its time, which destroys the whole
// object. Made from the registry's emote template; the bubble is the object's first child and the cartoon
// (a SpriteSwap) its second.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

class Emote final : public engine::Component {
public:
    // Seconds from the pop-up to the start of the pop-down, and the length of each pop.
    static constexpr float SHOWN_SECONDS = 2.6f;
    static constexpr float POP_SECONDS = 0.2f;
    // The bubble overshoots to this scale half-way through its pop-up.
    static constexpr float OVERSHOOT = 1.12f;

    engine::Handle<engine::Node> bubble;
    std::uint8_t animationState = 0;

    // Shows emote `icon` (1..12) at `screenPos`, canvas units from the canvas's centre.
    void setup(glm::vec2 screenPos, int icon);
    // The end of the pop-down: the emote goes.
    void bubbleEnds();
    [[nodiscard]] float age() const { return _age; }

protected:
    void Update(float dt) override;

private:
    float _age = 0;
    bool _ended = false;
};

}  // namespace gameplay
