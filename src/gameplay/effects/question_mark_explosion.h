#pragma once
// The burst of a question mark collected, and of a die landing (a six gets the big one): one second of
// confetti and sparkle with a flare of light.

#include "gameplay/effects/burst_effect.h"

namespace gameplay {

class QuestionMarkExplosion final : public BurstEffect {
public:
    static constexpr float TIME_LIMIT = 1.0f;

    [[nodiscard]] float TimeLimit() const override { return TIME_LIMIT; }
};

}  // namespace gameplay
