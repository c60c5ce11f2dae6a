// The turn controls' purchase offer, and the emotes and achievement toasts that arrive from the table.
#include "core/sound/sound_manager.h"
#include "core/utils/scene_lookup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dialogs/popup_delay.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

namespace {

// Carries a purchase offer from request to answer and places emotes and toasts on the canvas. A
// flag and a countdown hold the offer; StepPurchaseOffer opens the shop once the countdown is over
// and CanShowBuyPowerup agrees, and the answer ends in buySelectedPowerUp or, with no free slot,
// in a new offer. Because the shop opens and answers through callbacks, the conditions are tested
// again at each stage. The emote and toast methods check their arguments first and then each scene
// object they need.
constexpr const char* TAG = "CurrentTurnUIControl";
namespace Domain = LudoBot::Ludo::Domain;
using PowerUpId = Domain::PowerUp;

// The shop sells these; Experience needs no power-up slot.
constexpr int FIRST_SHOP_ITEM = static_cast<int>(PowerUpId::Experience);
// Both ends are included in the answer check, so the enum values between Experience and Kamikaze
// must stay consecutive shop items.
constexpr int LAST_SHOP_ITEM = static_cast<int>(PowerUpId::Kamikaze);

// Indexes the state with the seat as given, so the caller checks the seat's range first.
bool HasFreeSlot(const LudoBot::Ludo::GameState& state, int seat) {
    for (int slot = 0; slot < Domain::POWERUP_COUNT; ++slot)
        if (state.Slot(seat, slot) == static_cast<int>(PowerUpId::None)) return true;
    return false;
}

}  // namespace

// ---- the purchase offer

void CurrentTurnUIControl::ShowBuyPowerupPopup() {
    // A repeated request must not restart the countdown, or frequent calls would keep pushing the
    // shop back.
    if (_showBuyPowerupPopup) return;
    _showBuyPowerupPopup = true;
    _showBuyPowerupPopupTimer = BUY_OFFER_DELAY;
}

void CurrentTurnUIControl::ResetBuyPowerup() {
    // Cancels only the pending offer and the open shops; the purchases owed in AllowBuyPowerUp
    // stay as they are, so a later offer can still succeed.
    _showBuyPowerupPopup = false;
    Hooks().DropPowerUpShops();
}

bool CurrentTurnUIControl::OwesLocalPurchase() const {
    const int seat = LocalSeat();
    if (seat < 0 || seat >= SEATS) return false;
    return state.AllowBuyPowerUp[static_cast<std::size_t>(seat)] != 0 &&
           state.RoomStatus != LudoBot::Ludo::GameState::RoomStatusCode::GAME_OVER;
}

bool CurrentTurnUIControl::CanShowBuyPowerup() const {
    const TurnControlHooks& scene = hooks ? *hooks : NoHooks();
    return OwesLocalPurchase() && !scene.IsPowerUpShopShown();
}

void CurrentTurnUIControl::DecreaseAllowBuyPowerUp() {
    const int seat = LocalSeat();
    if (seat < 0 || seat >= SEATS) return;
    // The count is an unsigned byte: taking one from 0 would wrap to 255 and leave the seat owed
    // 255 purchases.
    std::uint8_t& owed = state.AllowBuyPowerUp[static_cast<std::size_t>(seat)];
    if (owed > 0) --owed;
}

void CurrentTurnUIControl::StepPurchaseOffer(float deltaTime) {
    if (!_showBuyPowerupPopup) return;
    _showBuyPowerupPopupTimer -= deltaTime;
    // The flag stays set while the shop cannot be shown, and the timer runs on below zero, so the
    // offer opens in the first frame that allows it.
    if (_showBuyPowerupPopupTimer > 0 || !CanShowBuyPowerup()) return;
    // Comes before the opening: it clears the flag, so the next frame does not open a second shop,
    // and it drops old shops, which would take the new one too if done afterwards.
    ResetBuyPowerup();
    // The callbacks can outlive the controls, so they hold a handle and test it instead of keeping
    // a bare this.
    const engine::Handle<CurrentTurnUIControl> self(this);
    auto openShop = [self] {
        CurrentTurnUIControl* controls = self.get();
        // During the pause the purchase may be settled, the game may end or another shop may open;
        // the offer then lapses, as its flag is already cleared.
        if (!controls || !controls->CanShowBuyPowerup()) return;
        controls->Hooks().ShowPowerUpShop([self](int powerUp) {
            if (CurrentTurnUIControl* answered = self.get()) answered->OnPowerUpShopAnswer(powerUp);
        });
    };
    // The pause keeps the shop behind whatever the dialog queue shows now; without a queue it opens at once.
    if (ui::Popups::Get<ui::PopupDelay>())
        ui::PopupDelay::show(SHOP_PAUSE, openShop);
    else
        openShop();
}

void CurrentTurnUIControl::OnPowerUpShopAnswer(int powerUp) {
    // Ends without a purchase or a warning, and the owed count is left alone.
    if (powerUp == -1) return;
    if (powerUp < FIRST_SHOP_ITEM || powerUp > LAST_SHOP_ITEM) {
        engine::Log::Warning(TAG, "the shop answered power-up {0}, which it does not sell: ignored", powerUp);
        return;
    }
    const int seat = LocalSeat();
    if (seat < 0 || seat >= SEATS) return;
    // The rules refuse a power-up with every slot taken, and the room would wait on the purchase in vain.
    if (powerUp != FIRST_SHOP_ITEM && !HasFreeSlot(state, seat)) {
        engine::Log::Info(TAG, "every power-up slot of seat {0} is taken: the shop comes back", seat);
        // The flag was cleared before this shop opened, so the call can start a fresh
        // BUY_OFFER_DELAY.
        ShowBuyPowerupPopup();
        return;
    }
    // Only records the choice; the owed count is lowered separately, by DecreaseAllowBuyPowerUp.
    buySelectedPowerUp = powerUp;
}

// ---- from the table

void CurrentTurnUIControl::showEmote(std::uint8_t player, std::uint8_t icon, std::uint8_t piece) {
    // Seat and piece count from 0 but the icon from 1, so icon 0 is refused and icon EMOTE_COUNT
    // is accepted.
    if (player >= SEATS || piece >= PIECES || icon < 1 || icon > EMOTE_COUNT) {
        engine::Log::Warning(TAG, "emote {0} of seat {1} on piece {2} is out of range: ignored", icon, player, piece);
        return;
    }
    if (Hooks().IsRemoteMicMuted(player)) return;
    GamePlayAssetsManager* registry = Assets();
    KavrexCharacter* character = PieceOf(player, piece);
    // The emote is placed over the cell, not the figure, so a piece without a cell shows none.
    if (!registry || !character || !character->currentCell || !character->currentCell->transform) return;
    engine::Camera* camera = registry->mainCamera.get();
    engine::Node* canvasNode = registry->canvas_ui.get();
    engine::Canvas* canvas = canvasNode ? canvasNode->GetComponent<engine::Canvas>() : nullptr;
    if (!camera || !canvas || !registry->emoteTemplate) return;

    engine::Random& random = engine::Random::Default();
    glm::vec2 at = core::SceneLookup::WorldToScreenUI(character->currentCell->transform->transform().WorldPosition(),
                                                      *camera, *canvas);
    at += glm::vec2(random.Range(-EMOTE_JITTER, EMOTE_JITTER), EMOTE_RISE + random.Range(-EMOTE_JITTER, EMOTE_JITTER));
    engine::Node* emote = registry->emoteTemplate(*canvasNode);
    if (!emote) return;
    engine::RectTransform::Of(*emote).SetAnchoredPosition(at);
    Hooks().SetUpEmote(*emote, at, icon);
    if (core::SoundManager* sound = core::SoundManager::instance())
        sound->play(core::SoundManager::SOUND_EMOTE_APPEARS, static_cast<float>(icon), 0.0f);
}

void CurrentTurnUIControl::showAchievement(int index) {
    if (index < 0 || index >= ACHIEVEMENT_COUNT) {
        engine::Log::Warning(TAG, "achievement {0} is out of range: ignored", index);
        return;
    }
    GamePlayAssetsManager* registry = Assets();
    if (!registry || !registry->achievementTemplate) return;
    ui::Popups* popups = ui::Popups::instance();
    engine::Node* parent = popups ? &popups->node() : registry->canvas_ui.get();
    if (!parent) return;
    // Toasts that are gone or about to go must leave the list first, because its size sets the
    // height of the new one: with none left it sits at 0, with two at twice ACHIEVEMENT_SPACING.
    std::erase_if(_achievements,
                  [](const engine::Handle<engine::Node>& toast) { return !toast || toast->IsDestroyPending(); });
    const glm::vec2 at{0, ACHIEVEMENT_SPACING * static_cast<float>(_achievements.size())};
    engine::Node* toast = registry->achievementTemplate(*parent);
    if (!toast) return;
    engine::RectTransform::Of(*toast).SetAnchoredPosition(at);
    _achievements.emplace_back(toast);
    Hooks().ShowAchievement(*toast, index);
    engine::Log::Info(TAG, "Achievement INDEX:{0}, pos:{1}", index, at.y);
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_ACHIEVEMENT);
}

}  // namespace gameplay
