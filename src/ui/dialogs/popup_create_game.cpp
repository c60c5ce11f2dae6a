/*
 * Lets the player type a private room's code and offers the room for joining or creating. Every
 * accepted key passes through ProcessCode, which forgets the previous room and restarts the clock;
 * Update then triggers LookUp, and the reply comes back to OnRoomInfo through the connection's
 * single handler slot. The reply ends either in a status line or in OfferRoom, which sets the
 * `available` flag that the completion action checks before calling the requester.
 */
#include "ui/dialogs/popup_create_game.h"

#include <string>

#include "core/data/data_loader.h"
#include "core/sound/sound_events.h"
#include "core/utils/formatting.h"
#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "PopupCreateGame";

using net::AppConnection;
using Status = LudoLogicCodes::RoomStatus;

}  // namespace

void PopupCreateGame::show(Callback callback) {
    PopupCreateGame* popup = Popups::Get<PopupCreateGame>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupCreateGame>(popup), callback = std::move(callback)] {
            if (!self) return;
            // The look-up slot serves one dialog at a time; a reply after closing has nobody to tell.
            if (AppConnection* app = AppConnection::instance()) app->OnRoomInfoReceived = nullptr;
            if (!self->available || !callback) return;
            // These are the values at closing time, so later changes of pieces or level count. The
            // buy-in goes out without the multiplier that ShowBuyIn applies.
            callback(self->_totalPlayers, self->code, self->piecesRequired, self->SelectedBuyIn());
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupCreateGame::OnDisplay(const PopupTask& /*popupTask*/) {
    ReadTables();
    ShowBuyIn();
    // The last private room the player joined or created.
    const core::PlayerData& player = core::DataLoader::player();
    // In these saved fields zero or less means nothing was stored, and the dialog's present choice
    // stands.
    if (player.private_mode > 0) {
        TakePiecesRequired(player.private_mode);
    } else {
        RefreshPieces();
    }
    if (player.private_power > 0) FindPowerUp(player.private_power);
    // The sign is tested before the cast, as a negative number would turn into a huge unsigned
    // one. A saved 100000 or more is ignored too, leaving the code the dialog already held.
    if (player.private_code > 0 && static_cast<std::uint32_t>(player.private_code) < CODE_LIMIT)
        code = static_cast<std::uint32_t>(player.private_code);
    // Whatever was known of the room last time may have changed since: it is looked up again.
    ProcessCode();
}

void PopupCreateGame::OnEnterKey(int digit) {
    if (digit == DELETE_KEY) {
        PlaySound(core::SoundEvents::SOUND_POP);
        code /= 10;
    } else if (digit >= 0 && digit <= 9) {
        PlaySound(core::SoundEvents::SOUND_CHAT_KEY);
        // With 1234 typed, 5 gives 12345; a further 6 would give 123456, which is over the limit,
        // so the code stays. The largest possible result, 999999, cannot overflow. Leading zeros
        // vanish, since 0 * 10 + 0 is still 0.
        const std::uint32_t longer = code * 10 + static_cast<std::uint32_t>(digit);
        if (longer < CODE_LIMIT) code = longer;
    } else {
        engine::Log::Warning(kLog, "no key {0} on the keypad", digit);
        // Leaves before ProcessCode, so an unknown key does not discard the room already found.
        return;
    }
    ProcessCode();
}

void PopupCreateGame::ProcessCode() {
    popup_text::ShowKey(sharedCode, code == 0 ? std::string(NO_CODE) : std::to_string(code));
    popup_text::Clear(status);
    // Forgetting the last look-up lets the same code be asked about again, for example after
    // deleting a digit and retyping it.
    old_code = 0;
    timer = 0;
    available = false;
    RefreshPlayButton();
    // A reply still on its way is about a code that is no longer typed.
    if (AppConnection* app = AppConnection::instance()) app->OnRoomInfoReceived = nullptr;
}

void PopupCreateGame::Update(float dt) {
    timer += dt;
    if (timer <= LOOKUP_DELAY) return;
    timer = 0;
    if (code == 0 || code == old_code) return;
    // Marked before the attempt, so a code gets one try even when LookUp returns early for want of
    // a connection; the next key press allows another.
    old_code = code;
    LookUp();
}

void PopupCreateGame::LookUp() {
    if (!AppConnection::isConnected()) return;
    AppConnection* app = AppConnection::instance();
    // The handler is in place before the request is written, so the reply finds it waiting. The
    // handle turns the call into nothing if the dialog is gone by then.
    app->OnRoomInfoReceived =
        [self = engine::Handle<PopupCreateGame>(this)](const std::shared_ptr<net::KelmPellicsBasicRoomInfoDTO>& room) {
            if (self) self->OnRoomInfo(room);
        };
    app->tcp_client->addToWriteBuffer(net::PackageFormatter::make(net::RequestFactory::GET_ROOM_INFO, code), true);
    ShowStatus("menu.joingame.consulting", statusPlain);
}

void PopupCreateGame::OnRoomInfo(const std::shared_ptr<net::KelmPellicsBasicRoomInfoDTO>& room) {
    if (AppConnection* app = AppConnection::instance()) app->OnRoomInfoReceived = nullptr;
    // Withdrawn before any check, so each early return below leaves no room on offer.
    available = false;
    RefreshPlayButton();
    if (!room) {
        ShowStatus(NO_ROOM, statusPlain);
        return;
    }
    if (room->empty) {
        // No room holds the code yet: Play creates one under it.
        OfferRoom(0);
        return;
    }
    // An id of 0 is let through as unstated; a reply naming 123 while 1234 is typed is dropped.
    if (room->id != 0 && room->id != code) {
        engine::Log::Warning(kLog, "a reply about room {0} while {1} is typed", room->id, code);
        return;
    }
    // Tested before the running state, so a full room whose game has begun is reported as full.
    if (room->total_players >= FULL_ROOM) {
        ShowStatus("menu.joingame.game_is_full", statusRed);
        return;
    }
    if (core::TableRules::IsGameRunning(static_cast<Status>(room->status))) {
        ShowStatus("menu.joingame.game_started_already", statusRed);
        return;
    }
    // Zero means the reply gives no value, and the choice made on the dialog is kept.
    if (room->mode != 0) TakePiecesRequired(room->mode);
    if (room->buyin != 0) FindPowerUp(room->buyin);
    OfferRoom(room->total_players);
}

void PopupCreateGame::OfferRoom(std::uint8_t players) {
    available = true;
    _totalPlayers = players;
    popup_text::ShowFilled(status, "menu.joingame.available", std::to_string(_totalPlayers));
    if (status) status->SetColor(statusGreen);
    RefreshPlayButton();
}

void PopupCreateGame::OnLevelChanged() { ShowBuyIn(); }

void PopupCreateGame::ShowStatus(std::string_view key, const engine::Color& colour) {
    popup_text::ShowKey(status, key);
    if (status) status->SetColor(colour);
}

void PopupCreateGame::ShowBuyIn() {
    if (!buyIn) return;
    // Widened before multiplying, so the product is computed in 64 bits: a multiplier of 1000 and
    // a buy-in of 500 make 500000.
    const std::int64_t price = static_cast<std::int64_t>(BuyInMultiplier) * SelectedBuyIn();
    popup_text::ShowFormatted(buyIn, core::Formatting::formatThousands(price, false));
}

}  // namespace ui
