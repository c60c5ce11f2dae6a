#pragma once
// Small parts of every dialog's frame that the builders attach: the fit of the window to the screen's
// orientation, the veil whose opacity the slide animations drive, the shadow under a caption, a button's
// caption riding down with the face of its pressed picture, and the fixed texts of titles and buttons.

#include <string>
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

// Fits a dialog's window to the screen it is on: in portrait the window has `portraitSize`; in landscape (see
// ui::IsLandscape) it has `landscapeSize` and its parent, the stage it slides on, is scaled by
// `landscapeScale`, since a landscape canvas keeps the portrait's height in fewer pixels. Checked every frame, so a
// turned or resized window takes effect at once.
class PopupFit final : public engine::Component {
public:
    glm::vec2 portraitSize{0};
    glm::vec2 landscapeSize{0};
    float landscapeScale = 1;

    // The root canvas over `node` has a landscape shape.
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

// A dialog's fixed text (a title, a button's caption): the text of `key`, put in when the dialog shows and
// looked up again whenever it shows in another language. The dialogs live for the whole run, so a text taken
// once when they were built would keep the language of that moment.
class PopupFixedText final : public engine::Component {
public:
    std::string key;
    // The label on the same node when not set.
    engine::Handle<engine::Label> label;

    // Puts the text in now, unless it is there already in the current language.
    void Fill();

protected:
    void OnEnable() override { Fill(); }

private:
    std::string _language;
    bool _filled = false;
};

}  // namespace ui
