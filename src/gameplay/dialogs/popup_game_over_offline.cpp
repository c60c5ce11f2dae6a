/*
 * Turns a list of places indexed by seat into rows indexed by place. show copies the list into the
 * queued request, so the caller's span need not outlive the call. OnDisplay then empties the four
 * rows and has ShowRow fill those that a seat reached.
 */
#include "gameplay/dialogs/popup_game_over_offline.h"

#include "core/data/data_loader.h"
#include "gameplay/dialogs/confetti_burst.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

void PopupGameOverOffline::show(std::span<const std::uint8_t> positions, ui::PopupAction callbackExit) {
    PopupGameOverOffline* popup = ui::Popups::Get<PopupGameOverOffline>();
    if (popup == nullptr) return;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)["positions"] = std::vector<std::uint8_t>(positions.begin(), positions.end());
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] = ui::PopupAction([exit = std::move(callbackExit)] {
        if (exit) exit();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupGameOverOffline::OnDisplay(const ui::PopupTask& popupTask) {
    const core::PlayerData& player = core::DataLoader::player();
    const std::array<int, ROWS> kinds = {player.offline_player1, player.offline_player2, player.offline_player3,
                                         player.offline_player4};
    // Rows are emptied first because the popup may still show an earlier game, and the loop below
    // touches only rows that a seat reached.
    for (int row = 0; row < ROWS; ++row) ShowRow(row, -1, 0);
    const auto positions = popupTask.GetParam("positions", std::vector<std::uint8_t>{});
    for (std::size_t seat = 0; seat < positions.size() && seat < kinds.size(); ++seat) {
        const int place = positions[seat];
        // With positions {2, 0, 1, 4}, seat 0 goes to row 2, seat 1 to row 0 and seat 2 to row 1;
        // seat 3 fails the test, so row 3 stays empty. If two seats share a place, the later one
        // replaces the earlier.
        if (place < ROWS) ShowRow(place, static_cast<int>(seat), kinds[seat]);
    }
    if (ConfettiBurst* burst = confetti.get()) burst->Throw();
}

void PopupGameOverOffline::ShowRow(int row, int seat, int kind) {
    const auto r = static_cast<std::size_t>(row);
    // Recorded before any widget is looked up, so rowSeats is right even for a row whose handles
    // are empty.
    _rowSeats[r] = seat;
    const bool taken = seat >= 0;
    if (engine::Node* badge = badgePositions[r].get()) badge->SetActive(taken);
    if (engine::Label* place = slotsPositions[r].get()) place->node().SetActive(taken);
    if (engine::Image* ground = slotsGrounds[r].get())
        ground->SetColor(taken ? seatGrounds[static_cast<std::size_t>(seat)] : emptyGround);
    if (engine::Image* figure = slotsFigures[r].get()) {
        figure->node().SetActive(taken);
        if (taken) figure->SetSprite(seatFigures[static_cast<std::size_t>(seat)]);
    }
    if (engine::Image* avatar = slotsAvatars[r].get())
        avatar->SetSprite(!taken ? avatarEmpty : kind == SEAT_PERSON ? avatarHuman : avatarCPU);
    if (!taken) {
        ui::popup_text::ShowKey(slotsNames[r], EMPTY_NAME);
        return;
    }
    ui::popup_text::ShowKey(slotsPositions[r], fmt::format(fmt::runtime(PLACE_KEY), row + 1));
    ui::popup_text::ShowFilled(slotsNames[r], kind == SEAT_PERSON ? PERSON_KEY : CPU_KEY, std::to_string(seat + 1));
}

}  // namespace gameplay
