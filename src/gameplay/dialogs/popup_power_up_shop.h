#pragma once
// The power-up shop, offered after the local seat collected a question mark: one tile per power-up for sale
// (experience, all on board, fireball, die number, teleport, kamikaze) with its price in coins (the buy-in
// times its cost; nothing offline), a line on the chosen one, and Buy. Experience is chosen when it opens and
// is always for sale; another power-up only when the room's rules allow it and the seat has an empty slot, for
// the rules refuse it otherwise. The game's automatic mode is on while the shop is open. A higher dialog hides
// the shop for a while; it comes back with its display run again. The callback receives the power-up bought,
// or -1; a choice that the rules would refuse by the time the shop has closed brings the shop back instead.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "gameplay/dialogs/in_game_table.h"
#include "gameplay/dialogs/power_up_option.h"
#include "rules/domain.h"
#include "ui/dialogs/base_popup.h"

namespace gameplay {

class PopupPowerUpShop final : public ui::BasePopup {
public:
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    using Callback = std::function<void(int powerUp)>;

    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::HIGH;
    static constexpr int NONE = -1;
    // The tiles' power-ups, in the order they stand, and the text of each (experience first).
    static constexpr std::array<PowerUp, 6> FOR_SALE = {PowerUp::Experience, PowerUp::AllOnBoard, PowerUp::Fireball,
                                                        PowerUp::DieNumber,  PowerUp::Teleport,   PowerUp::Kamikaze};
    static constexpr std::string_view DESCRIPTION_KEY = "dialog_powerups_title{0}";
    // Shown under the description when the seat's slots are full.
    static constexpr std::string_view SLOTS_FULL_KEY = "dialog_powerups_slots_full";

    static void show(Callback callback);

    // The tiles.
    void SelectPowerUp(int powerup);
    // Buy.
    void Confirm();
    void refreshDescription(int powerup);
    // Switches the automatic mode off again when this shop switched it on; for a shop that goes away without
    // closing (dropped from the queue).
    void RestoreAutoMode();
    // The current room's rules hold `rule`; false with no current room.
    [[nodiscard]] bool hasRule(std::uint32_t rule) const { return _table.inRoom && (_table.rules & rule) != 0; }
    // Whether the rules would take a purchase of `powerup` at `table`.
    [[nodiscard]] static bool CanBuy(const InGameTable& table, int powerup);
    // The coins a purchase of `powerup` spends at `table`, as reported to analytics: nothing offline or with
    // no room.
    [[nodiscard]] static std::int64_t SpentCoins(const InGameTable& table, int powerup);

    int selected = NONE;
    // Set by the builder.
    std::vector<engine::Handle<PowerUpOption>> options;
    engine::Handle<engine::Label> powerupDescription;
    engine::Handle<engine::Label> slotsFullNote;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;

private:
    void Complete(const Callback& callback);
    // The coins a chosen power-up costs at an online table, to analytics.
    void ReportPurchase() const;

    InGameTable _table;
    bool _disableAutoMode = false;
};

}  // namespace gameplay
