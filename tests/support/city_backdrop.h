#pragma once
// The day city stretched over the screen, the scene that drawing tests show their dialogs over.

#include <string>

#include "core/app_storage.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/kit.h"

namespace test_support {

// A root `name` with a canvas and, filling it, the city's picture from the resources (none when it is missing).
inline engine::Node& CityBackdrop(engine::Scene& scene, std::string name = "Backdrop") {
    engine::Node& backdrop = scene.CreateRoot(std::move(name));
    engine::RectTransform::Of(backdrop);
    backdrop.AddComponent<engine::Canvas>();
    auto& city = engine::AddRectChild(backdrop, "City");
    city.Stretch();
    auto& picture = city.node().AddComponent<engine::Image>();
    if (auto found = core::AppStorage::Resources().Find(ui::Kit::DayBackground, {""}))
        picture.SetTexture(engine::TextureCache::Get(*found));
    return backdrop;
}

}  // namespace test_support
