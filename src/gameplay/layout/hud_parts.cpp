/*
 * Helpers that put together the interface's canvas and the boxes, images and labels on it.
 * ScreenCanvas makes the root, Box and Fill place a child under a node, and the image and label
 * helpers add their component to such a box and return it for further changes. HudCanvasFit picks
 * the side of the screen that the canvas scale follows.
 */
#include "gameplay/layout/hud_parts.h"

#include "engine/ui/canvas.h"

namespace gameplay::layout {

void HudCanvasFit::Fit() {
    auto* scaler = node().GetComponent<engine::CanvasScaler>();
    auto* canvas = node().GetComponent<engine::Canvas>();
    if (!scaler || !canvas) return;
    const glm::vec2 screen = canvas->pixelSize();
    const glm::vec2 reference = scaler->referenceResolution();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Compares the two shapes without dividing. With a reference of 1000 by 2000, a screen of 1000
    // by 1000 gives 2000000 > 1000000, so the height is matched and the spare room is at the
    // sides; a narrower screen matches the width.
    scaler->SetMatchWidthOrHeight(screen.x * reference.y > reference.x * screen.y ? 1.0f : 0.0f);
}

engine::Node& ScreenCanvas(engine::Scene& scene, std::string name) {
    engine::Node& root = scene.CreateRoot(std::move(name));
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution(
        {ui::Metrics::CanvasWidth, ui::Metrics::CanvasHeight});
    // Its Fit gives up unless the canvas and the scaler are on the same node, so they are added
    // before it.
    root.AddComponent<HudCanvasFit>();
    return root;
}

engine::RectTransform& Box(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 offset) {
    engine::RectTransform& box = engine::AddRectChild(parent, std::move(name));
    // With both anchors on one point the size delta is the box's full size, whatever the parent's
    // size.
    box.SetAnchors(anchor, anchor);
    box.SetPivot(pivot);
    box.SetSizeDelta(size);
    box.SetAnchoredPosition(offset);
    return box;
}

engine::RectTransform& Fill(engine::Node& parent, std::string name, float inset) {
    engine::RectTransform& box = engine::AddRectChild(parent, std::move(name));
    box.Stretch();
    // On stretched anchors the delta is added to the parent's size: an inset of 10 in a parent 100
    // wide leaves 80.
    box.SetSizeDelta({-2 * inset, -2 * inset});
    return box;
}

engine::Image& Sliced(engine::RectTransform& box, const engine::Sprite* sprite) {
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetType(engine::ImageType::Sliced);
    // Images let touches through by default; a button's face has to turn this on again, as the
    // sound button does.
    image.SetRaycastTarget(false);
    // Without a sprite the image would show as a plain coloured rectangle, so it is made
    // transparent.
    if (!sprite) image.SetColor(engine::Color::Clear());
    return image;
}

engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite) {
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (!sprite) image.SetColor(engine::Color::Clear());
    return image;
}

engine::Label& Text(engine::RectTransform& box, const ui::Theme& theme, float size, const engine::Color& color) {
    auto& label = box.node().AddComponent<engine::Label>();
    label.SetFonts(&theme.TextFonts());
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label.SetWrap(false);
    // Long text shrinks to half the size at the least; fractions are dropped, so 35 gives a range
    // of 17 to 35.
    label.SetBestFit(engine::BestFit{static_cast<int>(size / 2), static_cast<int>(size)});
    return label;
}

// Unlike Text, sets its content at once and has no best fit, so the icon keeps `size` even in a
// smaller box.
engine::Label& IconLabel(engine::RectTransform& box, const ui::Theme& theme, ui::Icon icon, float size,
                         const engine::Color& color) {
    auto& label = box.node().AddComponent<engine::Label>();
    label.SetFonts(&theme.IconFonts());
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label.SetWrap(false);
    label.SetText(ui::IconText(icon));
    return label;
}

}  // namespace gameplay::layout
