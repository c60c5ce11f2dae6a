/*
 * Links a card with its follower in both directions and keeps its stored x and its box in step.
 */
#include "ui/widgets/ze_scrollable_item.h"

#include "engine/scene/node.h"

namespace ui {

void ZeScrollableItem::init() {
    ZeScrollableItem* following = nextItem.get();
    _next = following;
    if (following != nullptr) following->setPrev(this);
    rect = engine::RectTransform::Of(node());
    _position = rect->localPosition().x;
}

void ZeScrollableItem::refresh() {
    // Every move also sets the box's y and z to 0.
    if (engine::RectTransform* box = rect.get()) box->SetLocalPosition({_position, 0, 0});
}

}  // namespace ui
