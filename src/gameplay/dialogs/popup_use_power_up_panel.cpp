/*
 * Offers the power-ups the local seat can use now and starts the use of the one tapped.
 * refreshSlotOptions reads the table into _table and lays the stock out over the slots, with
 * CanAct deciding which tiles are enabled. UsePowerUp turns a tile into a decision, shows the
 * piece buttons and hides the panel; the callback gets the decision after closing. selected
 * doubles as the lock against further taps, so OnDisplay has to reset it to NONE.
 */
#include "gameplay/dialogs/popup_use_power_up_panel.h"

#include <algorithm>

#include "core/data/data_loader.h"
#include "core/sound/sound_events.h"
#include "core/utils/formatting.h"
#include "gameplay/controls/button_flash.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/dialogs/in_game_dialog_hooks.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

namespace {

using Decision = LudoLogicCodes::PlayerDecision;
using LudoBot::Ludo::Domain::PIECES_COUNT;

// Lets callers pass handles the builder left empty; those are skipped.
void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.get()) target->SetActive(shown);
}

// Whether any of the local seat's pieces may take `decision` (moving `die` cells for the die number).
bool AnyPiece(const InGameTable& table, Decision decision, int die = 0) {
    // Without a game state there are no positions to test, so tiles that need a piece are
    // disabled.
    if (!table.hasState) return false;
    for (int piece = 0; piece < PIECES_COUNT; ++piece)
        if (CurrentTurnUIControl::Qualifies(decision, table.state.Position(table.localSeat, piece), die)) return true;
    return false;
}

}  // namespace

void PopupUsePowerUpPanelUI::show(Callback callback) {
    PopupUsePowerUpPanelUI* popup = ui::Popups::Get<PopupUsePowerUpPanelUI>();
    if (popup == nullptr) return;
    // The completion calls back only when a decision was made, so closing through Abort tells the
    // requester nothing.
    auto params = std::make_shared<ui::PopupParams>();
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] =
        ui::PopupAction([self = engine::Handle<PopupUsePowerUpPanelUI>(popup), callback = std::move(callback)] {
            if (self && self->selected != Decision::NONE && callback) callback(self->selected);
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

// Indices without a decision of their own give NONE, which UsePowerUp takes as no choice at all.
PopupUsePowerUpPanelUI::PlayerDecision PopupUsePowerUpPanelUI::DecisionOf(int powerupIndex) {
    switch (static_cast<PowerUp>(powerupIndex)) {
        case PowerUp::VipOption:
            return Decision::POWERUP_VIP;
        case PowerUp::SkipMove:
            return Decision::POWERUP_SKIP;
        case PowerUp::AllOnBoard:
            return Decision::POWERUP_ALLONBOARD;
        case PowerUp::Fireball:
            return Decision::POWERUP_FIREBALL;
        case PowerUp::DieNumber:
            return Decision::POWERUP_DIENUMBER;
        case PowerUp::Teleport:
            return Decision::POWERUP_TELEPORT;
        case PowerUp::Kamikaze:
            return Decision::POWERUP_KAMIKAZE;
        default:
            return Decision::NONE;
    }
}

// Answers whether using the power-up would have any effect, not whether the seat owns it; the
// stock is looked at only for skip, which needs no piece.
bool PopupUsePowerUpPanelUI::CanAct(const InGameTable& table, PowerUp kind) {
    switch (kind) {
        case PowerUp::VipOption:
        case PowerUp::AllOnBoard:
            return AnyPiece(table, Decision::POWERUP_VIP);  // a piece in jail
        case PowerUp::Fireball:
            return AnyPiece(table, Decision::POWERUP_FIREBALL);
        case PowerUp::Kamikaze:
            return AnyPiece(table, Decision::POWERUP_KAMIKAZE);
        case PowerUp::DieNumber:
            // The face is not chosen yet, so the pieces are tested with the shortest move, one
            // cell.
            return AnyPiece(table, Decision::POWERUP_DIENUMBER, 1);
        case PowerUp::Teleport:
            return AnyPiece(table, Decision::POWERUP_TELEPORT);
        case PowerUp::SkipMove:
            return table.Count(PowerUp::SkipMove) > 0;
        default:
            return false;
    }
}

void PopupUsePowerUpPanelUI::OnDisplay(const ui::PopupTask& /*popupTask*/) {
    selected = Decision::NONE;
    // Fills _table, which the price below is read from, so it has to run first.
    refreshSlotOptions();
    const std::int64_t price = _table.Price(PowerUp::VipOption);
    if (engine::Label* label = vipPrice.get()) label->SetText(core::Formatting::formatThousands(price, false));
    // A price of zero hides the whole holder, although its label has been set.
    Show(vipPriceHolder, price > 0);
    PlaySound(core::SoundEvents::SOUND_CONFIRM_WINDOW);
}

void PopupUsePowerUpPanelUI::refreshSlotOptions() {
    _table = InGameTables::Read();
    // Gives null for a slot or kind outside what the builder filled, so the callers below need
    // just one test.
    auto tile = [this](std::size_t slot, std::size_t kind) -> PowerUpOption* {
        if (slot >= slotOptions.size() || kind >= slotOptions[slot].size()) return nullptr;
        return slotOptions[slot][kind].get();
    };
    // The bytes are the UTF-8 multiplication sign, so a count of 2 reads "×2". A count of zero
    // hides the holder.
    auto amount = [this](std::size_t slot, int count) {
        if (slot < amounts.size())
            if (engine::Label* label = amounts[slot].get()) label->SetText("\xC3\x97" + std::to_string(count));
        if (slot < amountHolders.size()) Show(amountHolders[slot], count > 0);
    };

    if (PowerUpOption* vip = tile(VIP_SLOT, 0)) vip->disabled = !CanAct(_table, PowerUp::VipOption);
    const int skips = _table.Count(PowerUp::SkipMove);
    if (PowerUpOption* skip = tile(SKIP_SLOT, 0)) skip->disabled = skips == 0;
    amount(SKIP_SLOT, skips);

    // A working copy of the stock, used up slot by slot so that owned kinds close up without gaps.
    // With counts 0, 2, 1 and zero for the rest, the first stock slot shows the second kind with
    // ×2, the next slot the third kind with ×1, and the remaining slots are empty.
    std::array<int, STOCK_KINDS.size()> left{};
    for (std::size_t kind = 0; kind < STOCK_KINDS.size(); ++kind) left[kind] = _table.Count(STOCK_KINDS[kind]);
    for (std::size_t slot = FIRST_STOCK_SLOT; slot < slots.size(); ++slot) {
        // The first kind still in stock wins, so the order of STOCK_KINDS is the order on screen.
        const auto next = std::find_if(left.begin(), left.end(), [](int count) { return count > 0; });
        const std::size_t taken =
            next == left.end() ? STOCK_KINDS.size() : static_cast<std::size_t>(next - left.begin());
        // Each slot can hold a tile for every kind, and only the taken one is active. With nothing
        // left, taken equals the number of kinds and matches none, so the slot's tiles are all
        // hidden.
        for (std::size_t kind = 0; kind < STOCK_KINDS.size(); ++kind) {
            PowerUpOption* option = tile(slot, kind);
            if (option == nullptr) continue;
            option->node().SetActive(kind == taken);
            if (kind == taken) {
                option->disabled = !CanAct(_table, STOCK_KINDS[kind]);
                option->ResetImage();
            }
        }
        amount(slot, taken < STOCK_KINDS.size() ? left[taken] : 0);
        // Zeroed whatever the count, because a slot stands for a whole kind; otherwise the next
        // slot would show the same one. Kinds beyond the last slot are not shown.
        if (taken < STOCK_KINDS.size()) left[taken] = 0;
    }
    // Comes last because the disabled flags are now final; the VIP and skip tiles get their image
    // refreshed only here.
    for (auto& options : slotOptions)
        for (auto& option : options)
            if (PowerUpOption* shown = option.get()) shown->ResetImage();
}

void PopupUsePowerUpPanelUI::UsePowerUp(int powerupIndex) {
    // The first choice closes the panel: taps on it while it slides out are not taken, or the piece buttons
    // shown would be those of a later power-up than the one handed to the turn controls.
    if (selected != Decision::NONE) return;
    selected = DecisionOf(powerupIndex);
    // An index without a decision leaves selected at NONE, so the panel stays open and takes
    // another tap.
    if (selected == Decision::NONE) return;
    // Shown while the panel is still closing, ahead of the callback, for the seat of the table
    // last read.
    ShowLetterBubbles(selected);
    hide();
}

void PopupUsePowerUpPanelUI::ShowLetterBubbles(PlayerDecision decision) const {
    // Without turn controls no buttons appear, but the decision still reaches the callback.
    CurrentTurnUIControl* controls = InGameDialogHooks::Controls();
    if (controls == nullptr) return;
    const int seat = _table.localSeat;
    switch (decision) {
        case Decision::POWERUP_VIP:
            controls->showLetterBubblesForVIP(seat);
            break;
        case Decision::POWERUP_FIREBALL:
            controls->showLetterBubblesForFireball(seat);
            break;
        case Decision::POWERUP_TELEPORT:
            controls->showLetterBubblesForTeleport(seat);
            break;
        case Decision::POWERUP_KAMIKAZE:
            controls->showLetterBubblesForKamikaze(seat);
            break;
        default:
            break;  // skip and all-on-board act on no piece; the die number asks for its face first
    }
}

void PopupUsePowerUpPanelUI::Abort() {
    if (selected != Decision::NONE) return;  // a power-up was chosen: the panel is already closing
    PlaySound(core::SoundEvents::SOUND_STATUS_WINDOW);
    // The button that opens the power-ups flashes again, since they are still unused. selected
    // stays NONE, so the completion makes no callback.
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance())
        if (engine::Node* button = registry->UsePowerUpsButton.get())
            if (auto* flash = button->GetComponent<ButtonFlash>()) flash->SetFlashing(true);
    hide();
}

bool PopupUsePowerUpPanelUI::IsVisible() const { return node().activeSelf(); }

}  // namespace gameplay
