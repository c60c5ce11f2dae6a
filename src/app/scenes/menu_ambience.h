#pragma once
// What the main menu shows and plays before its menus arrive: the city by day or by night after the local
// hour, the menu music of the same time of day, and the version label. The scene's builder hands it the
// two pictures by resource name and the nodes to fill.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace app {

class MenuAmbience final : public engine::Component {
public:
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Label> version;
    std::string dayPicture;  // resource names
    std::string nightPicture;

    // Night in the late evening and the small hours (the time of day's EVENING).
    [[nodiscard]] static bool IsNight();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace app
