#pragma once
// Makes a button blink for attention: while `flashing`, its glow is switched on and off every quarter of a
// second; when the blinking stops the glow goes off. The use-power-up button blinks on the local seat's fresh
// turns.

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

class ButtonFlash final : public engine::Component {
public:
    static constexpr float PERIOD = 0.25f;

    engine::Handle<engine::Node> glow;  // set by the builder
    bool flashing = false;

    void SetFlashing(bool on);

protected:
    void Update(float dt) override;

private:
    float _timer = 0;
};

}  // namespace gameplay
