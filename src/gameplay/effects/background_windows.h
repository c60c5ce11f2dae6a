#pragma once
// The city's windows coming alive behind the board: every so often (0.4 to 2 s apart) one window, drawn at
// random among the object's children, switches on or off. All are on at the start.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

class BackgroundWindows final : public engine::Component {
public:
    static constexpr float MIN_PAUSE = 0.4f;
    static constexpr float MAX_PAUSE = 2.0f;

    std::vector<engine::Handle<engine::Node>> windows;
    float timer = 0;

    // The draws of the pauses and the windows (seeded from the default generator until a test seeds it).
    engine::Random& random() { return _random; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    engine::Random _random{engine::Random::Default().NextBits()};
};

}  // namespace gameplay
