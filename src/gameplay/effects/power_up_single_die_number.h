#pragma once
// The die face chosen with the die-number power-up, shown over the piece that will move: a die in a frame that
// blinks every tenth of a second, gone after the eleventh blink. The board waits for it before moving pieces.

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace gameplay {

class KavrexCharacter;

class PowerUpSingleDieNumber final : public engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.1f;
    static constexpr int BLINKS = 11;

    engine::Handle<engine::Image> frame;
    // Faces 1 to 6.
    std::array<engine::Handle<engine::Image>, 6> dice;
    // Replayed from its start on every show (the pop-up), when there is one.
    engine::Handle<engine::Animator> appear;
    float timer = 0;
    int _counter = 0;

    // Over `character`, face `tag` (1..6).
    void Show(const KavrexCharacter& character, int tag);
    [[nodiscard]] bool IsShowing() const { return node().activeSelf(); }

protected:
    void Update(float dt) override;
};

}  // namespace gameplay
