#pragma once
// Switches the game screen between its portrait and landscape layouts when the screen turns: a screen more
// than 1.1 times as wide as it is high gets the landscape layout (the canvases matched half by width and half
// by height, a narrower camera, no top panel and no waiting label); any other the portrait one (canvases
// matched by height, the wider camera, the top panel and the label back). It looks again whenever the screen's
// size changes, and the layout follows the shape alone, however often the window is resized.

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace gameplay {

class LandscapeDetector final : public engine::Component {
public:
    static constexpr float PORTRAIT_MATCH = 1;
    static constexpr float LANDSCAPE_MATCH = 0.5f;
    static constexpr float PORTRAIT_FIELD_OF_VIEW = 42.185f;
    static constexpr float LANDSCAPE_FIELD_OF_VIEW = 22.4f;

    engine::Handle<engine::Node> paneltopPortrait;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::CanvasScaler> scaler1, scaler2;
    bool portraid = true;
    std::int32_t screenWidth = 0, screenHeight = 0;

    // The screen has a landscape shape (ui::IsLandscape).
    [[nodiscard]] static bool IsLandscape(std::int32_t width, std::int32_t height);

protected:
    void Update(float dt) override;

private:
    void Apply(bool portrait);
};

}  // namespace gameplay
