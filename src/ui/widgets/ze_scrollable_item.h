#pragma once
// The items a snapping carousel (ze_simple_scroller.h) moves: a chain the items link themselves into before
// the carousel is built, each with its place in the chain, its distance to the next item and its position
// along the carousel's axis. The carousel reaches items only through IZeSimpleScrollableItem, so it knows
// nothing of what they show. The chain must be acyclic; items are not owned by the chain and must outlive
// the carousel that moves them.

#include <any>
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ui {

class IZeSimpleScrollableItem {
public:
    virtual ~IZeSimpleScrollableItem() = default;

    // Place in the chain, 0 for the first item; given by the carousel.
    [[nodiscard]] virtual std::uint32_t index() const = 0;
    virtual void setIndex(std::uint32_t index) = 0;
    [[nodiscard]] virtual IZeSimpleScrollableItem* prev() const = 0;
    virtual void setPrev(IZeSimpleScrollableItem* item) = 0;
    // Absent for the last item.
    [[nodiscard]] virtual IZeSimpleScrollableItem* next() const = 0;
    virtual void setNext(IZeSimpleScrollableItem* item) = 0;
    // From this item to the next one, in the carousel's units.
    [[nodiscard]] virtual float dist() const = 0;
    virtual void setDist(float dist) = 0;
    // 0 is the carousel's centre; positions grow to the right (or upwards).
    [[nodiscard]] virtual float position() const = 0;
    virtual void setPosition(float position) = 0;
    // The owner's payload; the carousel never reads it.
    [[nodiscard]] virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
};

// The fields every item keeps; the two item kinds below differ only in what a new position does.
class ScrollableItemFields : public IZeSimpleScrollableItem {
public:
    static constexpr float DEFAULT_DIST = 768;

    [[nodiscard]] std::uint32_t index() const override { return _index; }
    void setIndex(std::uint32_t index) override { _index = index; }
    [[nodiscard]] IZeSimpleScrollableItem* prev() const override { return _prev; }
    void setPrev(IZeSimpleScrollableItem* item) override { _prev = item; }
    [[nodiscard]] IZeSimpleScrollableItem* next() const override { return _next; }
    void setNext(IZeSimpleScrollableItem* item) override { _next = item; }
    [[nodiscard]] float dist() const override { return _dist; }
    void setDist(float dist) override { _dist = dist; }
    [[nodiscard]] float position() const override { return _position; }
    void setPosition(float position) override { _position = position; }
    [[nodiscard]] const std::any& data() const override { return _data; }
    void setData(std::any data) override { _data = std::move(data); }

protected:
    std::uint32_t _index = 0;
    IZeSimpleScrollableItem* _prev = nullptr;
    IZeSimpleScrollableItem* _next = nullptr;
    float _dist = DEFAULT_DIST;
    float _position = 0;
    std::any _data;
};

// An item with no view: a carousel of plain values.
class ZeSimpleScrollableItem final : public ScrollableItemFields {};

// An interface card: its position moves its own box along the x axis, and it links to the card after it.
class ZeScrollableItem : public engine::Component, public ScrollableItemFields {
public:
    // Links this card to `nextItem` (and back), and takes its position from its box. The owner calls it on
    // every card, walking the chain from the first, before the carousel is built.
    void init();
    // Puts the box at the stored position.
    void refresh();

    void setPosition(float position) override {
        _position = position;
        refresh();
    }

    // Set by the builder: the card's box and the card after it (absent on the last).
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<ZeScrollableItem> nextItem;
};

}  // namespace ui
