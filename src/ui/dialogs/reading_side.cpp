/*
 * Mirrors a row's direct children when the language's reading direction differs from the one the
 * row is laid out for. OnEnable compares the two and calls Mirror, which flips positions and text
 * alignment in place. Mirroring twice restores the layout, so _rightToLeft must match the row's
 * present state.
 */
#include "ui/dialogs/reading_side.h"

#include "core/localization/localization_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace ui {

namespace {

using engine::HorizontalAlign;

// The other side of a normalised horizontal coordinate.
float Across(float x) { return 1 - x; }

}  // namespace

void ReadingSide::OnEnable() {
    const bool rightToLeft = core::LocalizationManager::instance().IsArabic();
    // Starting from false, the first showing in Arabic mirrors the row, a second leaves it alone,
    // and a showing after a change to another language mirrors it back.
    if (rightToLeft == _rightToLeft) return;
    _rightToLeft = rightToLeft;
    Mirror();
}

void ReadingSide::Mirror() {
    for (engine::Node* child : node().Children()) {
        if (auto* box = child->GetComponent<engine::RectTransform>()) {
            const glm::vec2 min = box->anchorMin();
            const glm::vec2 max = box->anchorMax();
            // The edges trade places as they are mirrored, which keeps min at or below max:
            // anchors from 0 to 0.25 become 0.75 to 1.
            box->SetAnchors({Across(max.x), min.y}, {Across(min.x), max.y});
            box->SetPivot({Across(box->pivot().x), box->pivot().y});
            const glm::vec2 at = box->anchoredPosition();
            // The offset is measured from the anchors, so its sign turns with them: 10 right of
            // the left edge becomes 10 left of the right edge.
            box->SetAnchoredPosition({-at.x, at.y});
        }
        if (auto* label = child->GetComponent<engine::Label>()) {
            const HorizontalAlign side = label->horizontalAlign();
            if (side != HorizontalAlign::Center)
                label->SetAlignment(side == HorizontalAlign::Left ? HorizontalAlign::Right : HorizontalAlign::Left,
                                    label->verticalAlign());
        }
    }
}

}  // namespace ui
