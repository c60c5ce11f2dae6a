// The seat's power-ups: which icon slot shows which power-up, their counts, and where a new one lands.
#include <charconv>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "ui/avatar/player_avatar.h"

namespace ui {

namespace {

using PowerUp = LudoBot::Ludo::Domain::PowerUp;

// Lowest id that CountPowerUps tallies; a slot holding a smaller value adds nothing to the counts.
constexpr int FIRST_COUNTED = static_cast<int>(PowerUp::SkipMove);

// An unset handle counts as not active, so callers that need a usable slot test the handle as
// well.
bool SlotActive(const engine::Handle<engine::Image>& slot) {
    const engine::Image* image = slot.get();
    return image && image->node().activeSelf();
}

}  // namespace

// Tallies the seat's slots by power-up id: two slots holding the same id give that id a count of
// 2. The range test also keeps an unexpected id from indexing outside the counter.
PowerUpCounter PlayerAvatar::CountPowerUps(const LudoBot::Ludo::GameState& gs, int seat) {
    PowerUpCounter counter{};
    for (int slot = 0; slot < LudoBot::Ludo::Domain::POWERUP_COUNT; ++slot) {
        const int id = gs.Slot(seat, slot);
        if (id >= FIRST_COUNTED && id < POWERUP_IDS) ++counter[static_cast<std::size_t>(id)];
    }
    return counter;
}

// Goes by the remembered assignment, not by visibility: a slot hidden at count zero is still found
// here until another power-up takes it over.
int PlayerAvatar::SlotShowing(int powerUp) const {
    for (std::size_t slot = 0; slot < _slotIcons.size() && slot < powerup.size(); ++slot)
        if (_slotIcons[slot] == powerUp && powerup[slot]) return static_cast<int>(slot);
    return -1;
}

int PlayerAvatar::FirstFreeSlot() const {
    for (std::size_t slot = 0; slot < powerup.size(); ++slot)
        if (powerup[slot] && !SlotActive(powerup[slot])) return static_cast<int>(slot);
    return -1;
}

// Reads the count back from the label's text, which serves as the record of what was last shown. A
// negative slot wraps to a huge index and yields 0, as do a missing label and text that is no
// number.
int PlayerAvatar::ShownCount(int slot) const {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= amount.size() || !amount[index]) return 0;
    const std::string& text = amount[index]->text();
    int count = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc()) return 0;
    return count;
}

void PlayerAvatar::refreshPowerUps(const PowerUpCounter& uiPowerupCounter) {
    // Slots added since the last call start unassigned; earlier assignments survive.
    _slotIcons.resize(powerup.size(), -1);
    for (int id = 0; id < POWERUP_IDS; ++id) {
        const int count = uiPowerupCounter[static_cast<std::size_t>(id)];
        int slot = SlotShowing(id);
        if (count <= 0) {
            if (slot < 0) continue;
            powerup[static_cast<std::size_t>(slot)]->node().SetActive(false);
            if (static_cast<std::size_t>(slot) < amount.size())
                if (engine::Label* label = amount[static_cast<std::size_t>(slot)].get()) {
                    // The slot keeps its assignment, so the zero is what lets a later count of 1
                    // register as a rise in getPowerUpHigherChanged.
                    label->SetText("0");
                    label->node().SetActive(false);
                }
            continue;
        }
        if (slot < 0) {
            slot = FirstFreeSlot();
            if (slot < 0) continue;  // every slot is taken: the power-up shows no icon
            _slotIcons[static_cast<std::size_t>(slot)] = id;
            const auto& icon = powerupsIcons[static_cast<std::size_t>(id)];
            powerup[static_cast<std::size_t>(slot)]->SetSprite(icon ? &*icon : nullptr);
        }
        powerup[static_cast<std::size_t>(slot)]->node().SetActive(true);
        if (static_cast<std::size_t>(slot) < amount.size())
            if (engine::Label* label = amount[static_cast<std::size_t>(slot)].get()) {
                label->SetText(std::to_string(count));
                // A single power-up shows no number, yet its text is still set to "1" for
                // ShownCount to read.
                label->node().SetActive(count > 1);
            }
    }
}

// Compares new counts with those on display, so it has to run before refreshPowerUps writes them.
// With 1 shown and 2 passed in, it returns that slot; several rises yield just the lowest id.
std::optional<PowerUpSlotTarget> PlayerAvatar::getPowerUpHigherChanged(const PowerUpCounter& uiPowerupCounter) const {
    for (int id = 0; id < POWERUP_IDS; ++id) {
        const int count = uiPowerupCounter[static_cast<std::size_t>(id)];
        if (count <= 0) continue;
        int slot = SlotShowing(id);
        if (slot >= 0) {
            if (ShownCount(slot) >= count) continue;
        } else {
            slot = FirstFreeSlot();
            if (slot < 0) continue;
        }
        return PowerUpSlotTarget{static_cast<PowerUp>(id), CanvasPosition(*powerup[static_cast<std::size_t>(slot)])};
    }
    return std::nullopt;
}

// The slot's middle, from the screen (where the interface's world space lies) to canvas units from the
// middle of the root canvas, where an anchored position of the canvas's children is measured from.
glm::vec2 PlayerAvatar::CanvasPosition(const engine::Image& slot) const {
    const glm::vec2 screen = slot.rectTransform().WorldBounds().center();
    const engine::Canvas* canvas = engine::Canvas::RootOf(slot.node());
    if (!canvas || canvas->scaleFactor() <= 0) return screen;
    // On a 1920 by 1080 canvas at scale 2, the screen point (1160, 740) becomes (100, 100).
    return (screen - canvas->pixelSize() * 0.5f) / canvas->scaleFactor();
}

}  // namespace ui
