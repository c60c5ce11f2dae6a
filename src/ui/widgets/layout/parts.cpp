/*
 * Builds canvas nodes in two steps. Box and Fill create a child node and place its rectangle, and
 * the drawing helpers then add one image or label to the node of the box they are given, so the
 * calls nest, as in Text(Fill(...)). Sliced and Picture go through Tinted and change one setting
 * on its result.
 */
#include "ui/widgets/layout/parts.h"

#include "engine/ui/canvas.h"
#include "ui/widgets/canvas_fit.h"

namespace ui::layout {

engine::Node& ScreenCanvas(engine::Scene& scene, std::string name) {
    engine::Node& root = scene.CreateRoot(std::move(name));
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({Metrics::CanvasWidth, Metrics::CanvasHeight});
    root.AddComponent<CanvasFit>();
    return root;
}

engine::RectTransform& Box(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 offset) {
    engine::RectTransform& box = engine::AddRectChild(parent, std::move(name));
    // Both anchors are the same point, so the size delta is the box's whole size and does not
    // follow the parent's.
    box.SetAnchors(anchor, anchor);
    box.SetPivot(pivot);
    box.SetSizeDelta(size);
    box.SetAnchoredPosition(offset);
    return box;
}

engine::RectTransform& Fill(engine::Node& parent, std::string name, float inset) {
    engine::RectTransform& box = engine::AddRectChild(parent, std::move(name));
    box.Stretch();
    // On a stretched box the size delta is added to the parent's size: an inset of 14 in a parent
    // 208 wide leaves 180.
    box.SetSizeDelta({-2 * inset, -2 * inset});
    return box;
}

engine::Image& Plain(engine::RectTransform& box, const engine::Color& color) {
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Tinted(engine::RectTransform& box, const engine::Sprite* sprite, const engine::Color& tint) {
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    // An image without a sprite would paint a plain rectangle, so a null sprite gets the clear
    // colour. A caller that sets the sprite later must set the colour too.
    image.SetColor(sprite ? tint : engine::Color::Clear());
    return image;
}

engine::Image& Sliced(engine::RectTransform& box, const engine::Sprite* sprite, const engine::Color& tint) {
    auto& image = Tinted(box, sprite, tint);
    image.SetType(engine::ImageType::Sliced);
    return image;
}

engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite) {
    auto& image = Tinted(box, sprite, engine::Color::White());
    image.SetPreserveAspect(true);
    return image;
}

engine::Label& Text(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& color) {
    auto& label = box.node().AddComponent<engine::Label>();
    label.SetFonts(&theme.TextFonts());
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    // Alignment and wrapping are starting values that a caller may change on the returned label.
    label.SetWrap(false);
    // The range runs from half the size to the full size, cut to whole numbers: 15 gives 7 to 15.
    label.SetBestFit(engine::BestFit{static_cast<int>(size / 2), static_cast<int>(size)});
    return label;
}

engine::Label& IconText(engine::RectTransform& box, const Theme& theme, Icon icon, float size,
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

}  // namespace ui::layout
