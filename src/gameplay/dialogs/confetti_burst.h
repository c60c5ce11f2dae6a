#pragma once
// A shower of paper scraps over a result dialog: thrown from above the top of its box, the scraps tumble
// down in the seats' colours and gold, swaying and turning, and fade before they reach the bottom. The same
// scraps are thrown again by the next `Throw`. Chance comes from the burst's own generator.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

class ConfettiBurst final : public engine::Component {
public:
    static constexpr int SCRAPS = 140;
    // Seconds a scrap falls, and the share of it spent fading out at the end.
    static constexpr float LIFE_SECONDS = 3.2f;
    static constexpr float FADE_SHARE = 0.25f;
    // Canvas units a second: the fall, and the sway to each side.
    static constexpr float FALL_MIN = 420, FALL_MAX = 760;
    static constexpr float SWAY = 90;
    // Throws are spread over this many seconds, so the scraps do not fall in one sheet.
    static constexpr float SPREAD_SECONDS = 0.9f;

    // Set by the builder.
    engine::Sprite scrap;
    std::vector<engine::Color> colours;
    std::uint64_t seed = 1;

    void Throw();
    [[nodiscard]] bool IsFalling() const { return _falling; }

protected:
    void Update(float dt) override;

private:
    struct Scrap {
        engine::Handle<engine::RectTransform> box;
        glm::vec2 from{0};
        float delay = 0, age = 0, fall = 0, swayPhase = 0, spin = 0, flutter = 0;
        engine::Color colour;
    };
    void Make();

    engine::Random _random{1};
    std::vector<Scrap> _scraps;
    bool _falling = false;
};

}  // namespace gameplay
