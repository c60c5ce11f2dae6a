#pragma once
// The puff of a piece vanishing or a fireball fizzling, the sparkle of a safe cell and the kamikaze blast: three
// quarters of a second of particles with a flare of light.

#include "gameplay/effects/burst_effect.h"

namespace gameplay {

class Pufff final : public BurstEffect {
public:
    static constexpr float TIME_LIMIT = 0.75f;

    [[nodiscard]] float TimeLimit() const override { return TIME_LIMIT; }
};

}  // namespace gameplay
