#pragma once
// The result of an offline game: four rows, first place at the top, each showing the seat that finished
// there in its colour and hat, whether a person or the computer played it, and its name ("Player 2", "CPU 3").
// A place no seat reached stays empty. The requester's exit action runs once the dialog has slid out.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace gameplay {

class ConfettiBurst;

class PopupGameOverOffline final : public ui::BasePopup {
public:
    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::HIGH;
    static constexpr int ROWS = 4;
    // A seat's kind in the player record.
    static constexpr int SEAT_PERSON = 1;
    static constexpr std::string_view EMPTY_NAME = "- - -";
    static constexpr std::string_view PERSON_KEY = "gameplay_offline_player";
    static constexpr std::string_view CPU_KEY = "gameplay_offline_cpu";
    static constexpr std::string_view PLACE_KEY = "dialog_offline_place{0}";

    // `positions`: the place of each seat (0 first), 4 or more for a seat that did not play.
    static void show(std::span<const std::uint8_t> positions, ui::PopupAction callbackExit);

    // The button.
    void dismiss() { hide(); }
    // The seat shown in each row, or -1 for an empty row.
    [[nodiscard]] const std::array<int, ROWS>& rowSeats() const { return _rowSeats; }

    // Set by the builder, per row.
    std::array<engine::Handle<engine::Label>, ROWS> slotsNames;
    std::array<engine::Handle<engine::Image>, ROWS> slotsAvatars;
    std::array<engine::Handle<engine::Label>, ROWS> slotsPositions;
    std::array<engine::Handle<engine::Node>, ROWS> badgePositions;
    // The row's ground, tinted in its seat's colour, and the seat's worker with its hat.
    std::array<engine::Handle<engine::Image>, ROWS> slotsGrounds;
    std::array<engine::Handle<engine::Image>, ROWS> slotsFigures;
    engine::Sprite avatarEmpty, avatarHuman, avatarCPU;
    std::array<engine::Sprite, ROWS> seatFigures;  // by seat
    std::array<engine::Color, ROWS> seatGrounds;   // by seat
    engine::Color emptyGround = engine::Color::White();
    engine::Handle<ConfettiBurst> confetti;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;

private:
    void ShowRow(int row, int seat, int kind);

    std::array<int, ROWS> _rowSeats{-1, -1, -1, -1};
};

}  // namespace gameplay
