/*
 * Drives the die shop's carousel on top of ZeSimpleScroller. CreateScroller walks the nextItem
 * chain once, finds the equipped die, shifts the row to it and hands the head to the base
 * scroller. From then on the movement hooks keep the middle die, its price label, the active nodes
 * and the arrows in step. Update compares the player's equipped design with the copy in `tag`, so
 * a change made elsewhere repaints the label and arrows once the row is at rest.
 */
#include "ui/menu/dice_shop_scroller.h"

#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "core/utils/formatting.h"
#include "core/utils/table_rules.h"

namespace ui {

// ---- one die

void ZeScrollableDie::init() {
    ZeScrollableDie* following = nextItem.get();
    _next = following;
    if (following != nullptr) following->setPrev(this);
    _position = node().transform().localPosition().x;
}

// Sets y and z to 0, so a die keeps no offset from the row's axis.
void ZeScrollableDie::refresh() { node().transform().SetLocalPosition({_position, 0, 0}); }

// ---- the carousel

int ZeDiceShopScroller::EquippedDesign() { return static_cast<int>(core::DataLoader::player().online.tag); }

// The list is indexed by the design number, not by gridIndex: a die with gridIndex 4 is design 5
// and reads prices[5].
std::uint16_t ZeDiceShopScroller::PriceOf(int design) {
    const auto& prices = core::TableRules::DicePrices;
    return design >= 0 && static_cast<std::size_t>(design) < prices.size() ? prices[static_cast<std::size_t>(design)]
                                                                           : std::uint16_t{0};
}

// Gives null for a null item, for an item that is not a ZeScrollableDie, and for one with no die
// view attached.
DieView* ZeDiceShopScroller::DieOf(IZeSimpleScrollableItem* item) {
    auto* die = dynamic_cast<ZeScrollableDie*>(item);
    return die ? die->die.get() : nullptr;
}

void ZeDiceShopScroller::Start() { CreateScroller(); }

void ZeDiceShopScroller::CreateScroller() {
    if (initialised) return;
    initialised = true;
    _instance = this;
    INITIAL_PUSH = 5;
    SPEED_MULTIPLIER = 0.5f;
    DRAGGING_MULTIPLIER = 0.25f;
    if (selected == -1) selected = 0;

    int count = 0;
    float start = 0;
    for (ZeScrollableDie* die = first.get(); die != nullptr && count < static_cast<int>(MAX_CHAIN_INDEX);
         die = die->nextItem.get(), ++count) {
        die->init();
        // The equipped die fourth in the chain has count 3, so start = 3 * -50 = -150. With no
        // match the row starts at 0.
        if (die->die && IsSelected(*die->die)) start = static_cast<float>(count) * -SPACING;
    }
    // Must be set before updateObjectsVisibility runs, since a total of 0 would make its loop hide
    // nothing.
    total = count;
    tag = core::DataLoader::player().online.tag;
    if (ZeScrollableDie* head = first.get()) {
        head->setPosition(start);
        initialize(head);
        // The middle die is priced at once: the carousel may open already resting on it.
        if (middleItem != nullptr) {
            _currentIndex = middleItem->index();
            selected = static_cast<int>(_currentIndex);
            _selectedDie = DieOf(middleItem);
            UpdateLabel(_selectedDie.get());
            updateObjectsVisibility(middleItem);
        }
    }
    // The marker waits for the opening push's snap to end (onStopMoving).
}

void ZeDiceShopScroller::onMiddleChange(IZeSimpleScrollableItem* before, IZeSimpleScrollableItem* after) {
    (void)before;
    if (after == nullptr) return;
    // The second test covers a first die whose index equals the initial 0: without it that die
    // would never be priced.
    if (_currentIndex != after->index() || !_selectedDie) {
        _currentIndex = after->index();
        selected = static_cast<int>(_currentIndex);
        if (core::SoundManager* sound = core::SoundManager::instance()) {
            sound->play(core::SoundEvents::SOUND_UI_SCROLL);
            sound->vibrate();
        }
        _selectedDie = DieOf(after);
        UpdateLabel(_selectedDie.get());
    }
    updateObjectsVisibility(after);
}

void ZeDiceShopScroller::UpdateLabel(const DieView* die) {
    // A null die leaves the previous price, caption and design number in place.
    if (die == nullptr) return;
    _selectedDieIndex = die->gridIndex + 1;
    // The range is checked before narrowing to eight bits, where 257 would wrap to 1 and test the
    // wrong design.
    const bool owned = _selectedDieIndex > 0 && _selectedDieIndex <= 255 &&
                       core::DataLoader::player().bougthDieAlready(static_cast<std::uint8_t>(_selectedDieIndex));
    if (engine::Label* label = price.get()) {
        label->SetText(
            core::Formatting::formatThousands(static_cast<std::uint64_t>(PriceOf(_selectedDieIndex)), false));
        label->SetColor(owned ? OWNED_PRICE_COLOUR : engine::Color::Black());
    }
    if (engine::Label* label = buttonLabel.get())
        label->SetText(core::LocalizationManager::instance().GetLocalizedValue(owned ? EQUIP_KEY : BUY_KEY));
}

void ZeDiceShopScroller::updateObjectsVisibility(IZeSimpleScrollableItem* middle) {
    // No more dice than the carousel counted, so a chain linked into a cycle cannot hold the frame.
    int visited = 0;
    // Hides the whole row first, so dice that have left the middle's neighbourhood go dark before
    // the new set is shown.
    for (ZeScrollableDie* die = first.get(); die != nullptr && visited < total; die = die->nextItem.get(), ++visited)
        die->node().SetActive(false);
    if (middle == nullptr) return;
    auto show = [](IZeSimpleScrollableItem* item) {
        if (auto* die = dynamic_cast<ZeScrollableDie*>(item)) die->node().SetActive(true);
    };
    show(middle);
    IZeSimpleScrollableItem* after = middle->next();
    IZeSimpleScrollableItem* before = middle->prev();
    // Each side stops at its own end of the chain: with the head in the middle, only it and the
    // two dice after it are shown.
    for (int i = 0; i < VISIBLE_NEIGHBOURS; ++i) {
        if (after) {
            show(after);
            after = after->next();
        }
        if (before) {
            show(before);
            before = before->prev();
        }
    }
}

void ZeDiceShopScroller::ShowArrowsIfEquipped() {
    if (engine::Node* marker = arrows.get()) marker->SetActive(_selectedDie && IsSelected(*_selectedDie));
}

void ZeDiceShopScroller::onStartMoving() {
    if (engine::Node* marker = arrows.get()) marker->SetActive(false);
}

void ZeDiceShopScroller::onStopMoving() { ShowArrowsIfEquipped(); }

void ZeDiceShopScroller::Update(float dt) {
    (void)dt;
    updateFrame();
    // Returning before `tag` is updated keeps a change that arrives mid-scroll pending until the
    // first still frame.
    if (isMoving()) return;
    const std::uint32_t equipped = core::DataLoader::player().online.tag;
    if (equipped == tag) return;
    tag = equipped;
    if (_selectedDie) UpdateLabel(_selectedDie.get());
    ShowArrowsIfEquipped();
}

}  // namespace ui
