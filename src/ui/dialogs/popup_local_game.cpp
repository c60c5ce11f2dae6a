/*
 * Restores the last offline set-up from the player record, lets the seats be changed and hands the
 * choice to the requester on completion. OnDisplay calls ReadTables first, because FindPowerUp
 * searches the buy-ins it loads. It ends in RefreshSeats, which works out `available` afresh from
 * the seats, so a showing that was dismissed does not block the next one.
 */
#include "ui/dialogs/popup_local_game.h"

#include "core/data/data_loader.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

// A seat kind read from the saved record; anything but a known kind is an empty seat.
std::uint8_t SeatKind(int stored) {
    return stored == PopupLocalGame::SEAT_PERSON || stored == PopupLocalGame::SEAT_CPU
               ? static_cast<std::uint8_t>(stored)
               : PopupLocalGame::SEAT_EMPTY;
}

}  // namespace

void PopupLocalGame::show(Callback callback) {
    PopupLocalGame* popup = Popups::Get<PopupLocalGame>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupLocalGame>(popup), callback = std::move(callback)] {
            // `available` is false after dismiss(), so closing that way drops the request without
            // a call.
            if (!self || !self->available || !callback) return;
            callback(self->_totalPlayers, self->piecesRequired, self->SelectedBuyIn());
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupLocalGame::OnDisplay(const PopupTask& /*popupTask*/) {
    ReadTables();
    const core::PlayerData& player = core::DataLoader::player();
    // Zero or less restores nothing: the count from the previous showing stays and is only drawn
    // again.
    if (player.offline_mode > 0) {
        TakePiecesRequired(player.offline_mode);
    } else {
        RefreshPieces();
    }
    // A buy-in that matches no level leaves the selection that ReadTables clamped.
    if (player.offline_power > 0) FindPowerUp(player.offline_power);
    // Each stored value passes through SeatKind, so an unknown kind such as 7 becomes an empty
    // seat before the comparison below.
    _totalPlayers = {SeatKind(player.offline_player1), SeatKind(player.offline_player2),
                     SeatKind(player.offline_player3), SeatKind(player.offline_player4)};
    // A game is never started with every seat empty, so four empty seats mean no offline game has been set up
    // yet: the first one offers the usual game, the player against three computers.
    if (_totalPlayers == Seats{}) _totalPlayers = FIRST_GAME;
    RefreshSeats();
}

void PopupLocalGame::togglePlayerSlot(int slot) {
    if (slot < 0 || slot >= SEATS) return;
    std::uint8_t& kind = _totalPlayers[static_cast<std::size_t>(slot)];
    // 0 goes to 1, 1 to 2, and 2 to 3 % 3 = 0.
    kind = static_cast<std::uint8_t>((SeatKind(kind) + 1) % 3);
    RefreshSeats();
}

void PopupLocalGame::RefreshSeats() {
    int people = 0, taken = 0;
    for (int seat = 0; seat < SEATS; ++seat) {
        const std::uint8_t kind = _totalPlayers[static_cast<std::size_t>(seat)];
        const std::string number = std::to_string(seat + 1);
        const engine::Handle<engine::Label>& name = slotsNames[static_cast<std::size_t>(seat)];
        const engine::Sprite* picture = &avatarEmpty;
        if (kind == SEAT_PERSON) {
            picture = &avatarHuman;
            popup_text::ShowFilled(name, PERSON_KEY, number);
            ++people;
        } else if (kind == SEAT_CPU) {
            picture = &avatarCPU;
            popup_text::ShowFilled(name, CPU_KEY, number);
        } else {
            // A ready text, not a key, so it takes no seat number.
            popup_text::ShowKey(name, EMPTY_SEAT_NAME);
        }
        if (kind != SEAT_EMPTY) ++taken;
        if (engine::Image* avatar = slotsAvatars[static_cast<std::size_t>(seat)].get()) avatar->SetSprite(*picture);
    }
    // One person and one computer give people 1 and taken 2, which can start. Four computers (0
    // and 4) cannot, nor can a person alone (1 and 1).
    available = people >= 1 && taken >= 2;
    RefreshPlayButton();
}

}  // namespace ui
