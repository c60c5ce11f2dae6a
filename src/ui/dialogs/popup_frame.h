#pragma once
// Small parts of every dialog's frame that the builders attach: the fit of the window to the screen's
// orientation, the veil whose opacity the slide animations drive, the shadow under a caption, and a button's
// caption riding down with the face of its pressed picture.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/animated_property.h"
#include "engine/core/handle.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/ui_option_button.h"

namespace engine {
class Node;
}

namespace ui {

// Fits a dialog's window to the screen it is on: in portrait the window has `portraitSize`; in landscape (a
// screen wider than LANDSCAPE_ASPECT) it has `landscapeSize` and its parent, the stage it slides on, is scaled by
// `landscapeScale`, since a landscape canvas keeps the portrait's height in fewer pixels. Checked every frame, so a
// turned or resized window takes effect at once.
class PopupFit final : public engine::Component {
public:
    static constexpr float LANDSCAPE_ASPECT = 1.1f;

    glm::vec2 portraitSize{0};
    glm::vec2 landscapeSize{0};
    float landscapeScale = 1;

    // The root canvas over `node` is wider than LANDSCAPE_ASPECT.
    [[nodiscard]] static bool IsLandscape(const engine::Node& node);
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

// Takes the animations' "alpha" for the image on its node: `colour` at full strength, clear at none.
class ShadeFade final : public engine::Component, public engine::AnimatedPropertySink {
public:
    engine::Handle<engine::Image> image;
    engine::Color colour;

    bool SetAnimatedFloat(std::string_view property, float value) override;
};

// Shows under its own label whatever `source` shows, so a caption's shadow follows the caption.
class TextShadow final : public engine::Component {
public:
    engine::Handle<engine::Label> source;

protected:
    void OnEnable() override { Follow(); }
    void Update(float /*dt*/) override { Follow(); }

private:
    void Follow();
};

// Lowers its node by `travel` while `button` shows its pressed picture, whose face sits that much lower.
class CaptionPress final : public engine::Component {
public:
    engine::Handle<UIOptionButton> button;
    float travel = 0;

protected:
    void Update(float /*dt*/) override;
    void OnDisable() override { Lower(false); }

private:
    void Lower(bool lowered);

    bool _lowered = false;
};

}  // namespace ui
