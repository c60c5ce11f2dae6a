/*
 * Small components that keep parts of a dialog in step with something else: its size with the
 * canvas shape, the shade with the animator, a shadow with its label, a caption with its button
 * and a fixed text with the language.
 */
#include "ui/dialogs/popup_frame.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/popup_text.h"
#include "ui/theme/screen_shape.h"

namespace ui {

bool PopupFit::IsLandscape(const engine::Node& node) {
    const engine::Canvas* canvas = engine::Canvas::RootOf(node);
    // Without a canvas the portrait layout is used.
    if (canvas == nullptr) return false;
    return ui::IsLandscape(canvas->pixelSize());
}

void PopupFit::Fit() {
    const bool landscape = IsLandscape(node());
    engine::RectTransform::Of(node()).SetSizeDelta(landscape ? landscapeSize : portraitSize);
    if (engine::Node* stage = node().parent()) {
        // Portrait writes 1 explicitly, which undoes the scale left by an earlier landscape fit.
        const float scale = landscape ? landscapeScale : 1.0f;
        stage->transform().SetLocalScale({scale, scale, 1});
    }
}

bool ShadeFade::SetAnimatedFloat(std::string_view property, float value) {
    if (property != engine::anim_property::kAlpha) return false;
    // The animated value multiplies the shade's own alpha: 0.6 at a value of 0.5 gives 0.3.
    if (image) image->SetColor({colour.r, colour.g, colour.b, colour.a * value});
    return true;
}

}  // namespace ui

namespace ui {

void TextShadow::Follow() {
    auto* shadow = node().GetComponent<engine::Label>();
    if (shadow == nullptr || !source) return;
    if (shadow->visualOrder() != source->visualOrder()) shadow->SetVisualOrder(source->visualOrder());
    if (shadow->text() != source->text()) shadow->SetText(source->text());
}

}  // namespace ui

namespace ui {

void CaptionPress::Update(float /*dt*/) {
    const UIOptionButton* pressed = button.get();
    // The caption also stays down after release for as long as the button's timer runs.
    Lower(pressed != nullptr && (UIOptionButton::AnyButtonPressed.get() == pressed || pressed->timer > 0));
}

void CaptionPress::Lower(bool lowered) {
    // The moves are relative, so each state may be applied only once: with a travel of 6, y goes
    // from 10 to 4 and back to 10, while a repeated call would make it drift.
    if (lowered == _lowered) return;
    _lowered = lowered;
    auto& box = engine::RectTransform::Of(node());
    const glm::vec2 at = box.anchoredPosition();
    box.SetAnchoredPosition({at.x, at.y + (lowered ? -travel : travel)});
}

}  // namespace ui

namespace ui {

void PopupFixedText::Fill() {
    if (!label) label = node().GetComponent<engine::Label>();
    const std::string& language = core::LocalizationManager::instance().languageCode();
    // Until both label and key exist nothing is marked as filled, so a later call tries again;
    // after that the text is renewed only when the language changes.
    if (!label || key.empty() || (_filled && _language == language)) return;
    popup_text::ShowKey(label, key);
    _language = language;
    _filled = true;
}

}  // namespace ui
