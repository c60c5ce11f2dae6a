#pragma once
// The power-up panel: the local seat's power-ups to play instead of rolling. Slot 0 is VIP (paid in coins at a
// table, free offline), slot 1 skip with its count, and each further slot shows one kind the seat holds, in the
// order all-on-board, fireball, die number, teleport, kamikaze, with its count; a slot left over stays empty.
// A kind that could not act on the board now is greyed. Choosing one shows its piece buttons through the turn
// controls and closes; the requester's callback runs only when one was chosen. Abort closes without a choice
// and makes the game's use-power-ups button flash again.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "gameplay/dialogs/in_game_table.h"
#include "gameplay/dialogs/power_up_option.h"
#include "rules/domain.h"
#include "ui/dialogs/base_popup.h"

namespace gameplay {

class PopupUsePowerUpPanelUI final : public ui::BasePopup {
public:
    using PlayerDecision = LudoLogicCodes::PlayerDecision;
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    using Callback = std::function<void(PlayerDecision)>;

    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::NORMAL;
    static constexpr int VIP_SLOT = 0;
    static constexpr int SKIP_SLOT = 1;
    static constexpr int FIRST_STOCK_SLOT = 2;
    // The kinds a stock slot can show, in the order slots take them.
    static constexpr std::array<PowerUp, 5> STOCK_KINDS = {PowerUp::AllOnBoard, PowerUp::Fireball, PowerUp::DieNumber,
                                                           PowerUp::Teleport, PowerUp::Kamikaze};

    static void show(Callback callback);

    // The tiles (their power-up id).
    void UsePowerUp(int powerupIndex);
    void Abort();
    [[nodiscard]] bool IsVisible() const;
    void refreshSlotOptions();

    // The decision of a power-up id: NONE for ids the panel does not play.
    [[nodiscard]] static PlayerDecision DecisionOf(int powerupIndex);
    // Whether a kind held by the seat can act on the board of `table` now.
    [[nodiscard]] static bool CanAct(const InGameTable& table, PowerUp kind);

    PlayerDecision selected = PlayerDecision::NONE;
    // Set by the builder, one entry per slot: the slot, its tiles (one for VIP and for skip, one per kind of
    // STOCK_KINDS for a stock slot) and its count with the pill that holds it.
    std::vector<engine::Handle<engine::Node>> slots;
    std::vector<std::vector<engine::Handle<PowerUpOption>>> slotOptions;
    std::vector<engine::Handle<engine::Label>> amounts;
    std::vector<engine::Handle<engine::Node>> amountHolders;
    // VIP's price, on its tile's pill.
    engine::Handle<engine::Label> vipPrice;
    engine::Handle<engine::Node> vipPriceHolder;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;

private:
    void ShowLetterBubbles(PlayerDecision decision) const;

    InGameTable _table;
};

}  // namespace gameplay
