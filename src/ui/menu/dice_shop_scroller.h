#pragma once
// The die shop's carousel: every die design in a row of 3D dice, the design in the middle priced under it
// with the button that buys it (or equips it, when owned). The carousel opens on the equipped design, marks
// the middle die with arrows while it is the equipped one, and notices by itself when the server changes the
// equipped design. Only the middle die and two on either side are drawn.

#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "ui/dice/die_view.h"
#include "ui/widgets/ze_simple_scroller.h"

namespace ui {

// One die of the shop; its position moves the die along the world's x axis.
class ZeScrollableDie : public engine::Component, public ScrollableItemFields {
public:
    static constexpr float DIST = 50;

    ZeScrollableDie() { _dist = DIST; }

    // Links this die to `nextItem` (and back).
    void init();
    void refresh();
    void setPosition(float position) override {
        _position = position;
        refresh();
    }
    // The design shown: the die's grid index plus one.
    [[nodiscard]] int design() const { return die ? die->gridIndex + 1 : 0; }

    engine::Handle<ZeScrollableDie> nextItem;
    engine::Handle<DieView> die;
};

class ZeDiceShopScroller : public ZeSimpleScroller {
public:
    static constexpr float SPACING = ZeScrollableDie::DIST;
    static constexpr int VISIBLE_NEIGHBOURS = 2;
    static constexpr engine::Color OWNED_PRICE_COLOUR{0.5f, 0.5f, 0.5f, 1};
    static constexpr std::string_view EQUIP_KEY = "dialog_equip_option";
    static constexpr std::string_view BUY_KEY = "dialog_buy_option";

    [[nodiscard]] static ZeDiceShopScroller* instance() { return _instance.get(); }

    // The design the player has equipped (the server's record).
    [[nodiscard]] static int EquippedDesign();
    // The price of a design; 0 for a number outside the price list.
    [[nodiscard]] static std::uint16_t PriceOf(int design);

    // Builds the carousel once, with the equipped design in the middle.
    void CreateScroller();
    [[nodiscard]] static bool IsSelected(const DieView& die) { return die.gridIndex + 1 == EquippedDesign(); }
    // Price, its colour and the button's caption for `die`.
    void UpdateLabel(const DieView* die);
    void updateObjectsVisibility(IZeSimpleScrollableItem* middle);

    // The design number of the middle die.
    [[nodiscard]] int SelectedDieIndex() const { return _selectedDieIndex; }
    [[nodiscard]] std::uint32_t currentIndex() const { return _currentIndex; }
    [[nodiscard]] int totalDice() const { return total; }

    engine::Handle<ZeScrollableDie> first;
    engine::Handle<engine::Label> price, buttonLabel;
    // Shown around the middle die while it is the equipped design.
    engine::Handle<engine::Node> arrows;

protected:
    void Start() override;
    void Update(float dt) override;

    void onMiddleChange(IZeSimpleScrollableItem* before, IZeSimpleScrollableItem* after) override;
    void onStartMoving() override;
    void onStopMoving() override;

private:
    void ShowArrowsIfEquipped();
    [[nodiscard]] static DieView* DieOf(IZeSimpleScrollableItem* item);

    static inline engine::Handle<ZeDiceShopScroller> _instance;

    int _selectedDieIndex = 0;
    std::uint32_t _currentIndex = 0;
    int selected = -1;
    bool initialised = false;
    int total = 0;
    std::uint32_t tag = 0;
    engine::Handle<DieView> _selectedDie;
};

}  // namespace ui
