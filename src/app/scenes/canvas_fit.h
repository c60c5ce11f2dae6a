#pragma once
// Keeps the whole reference canvas (1080 × 1920) on any screen: the canvas scaler matches the width on
// screens narrower than the reference and the height on wider ones, so the canvas only ever grows past the
// reference along one side and nothing laid out for 1080 × 1920 falls off, in portrait or landscape.

#include "engine/scene/component.h"

namespace app {

class CanvasFit final : public engine::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

}  // namespace app
