#pragma once
// The set-up of an offline game on this phone: four seats, each empty, a person or the computer; the pieces a
// seat must bring home to win (2 or 4); and the table level, whose buy-in decides which power-ups the game
// allows (each level's tile shows the power-ups it adds). The choices of the last offline game come back from
// the player record every time the dialog opens; before the first one it offers the player against three
// computers. The requester's callback runs only when the dialog closes with a game that can start: at least
// two seats taken, one of them by a person.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/popup_game_setup.h"

namespace ui {

class PopupLocalGame final : public GameSetupPopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::HIGH;
    static constexpr int SEATS = 4;
    // The kind of a seat, as the player record stores it.
    static constexpr std::uint8_t SEAT_EMPTY = 0;
    static constexpr std::uint8_t SEAT_PERSON = 1;
    static constexpr std::uint8_t SEAT_CPU = 2;
    static constexpr std::string_view EMPTY_SEAT_NAME = "- - -";
    static constexpr std::string_view PERSON_KEY = "gameplay_offline_player";
    static constexpr std::string_view CPU_KEY = "gameplay_offline_cpu";

    using Seats = std::array<std::uint8_t, SEATS>;
    // The seats offered before any offline game has been set up.
    static constexpr Seats FIRST_GAME{SEAT_PERSON, SEAT_CPU, SEAT_CPU, SEAT_CPU};
    // The seat kinds, the pieces to win and the table buy-in of the chosen level (without the multiplier).
    using Callback = std::function<void(const Seats& seats, std::uint8_t piecesRequired, std::uint16_t buyin)>;

    static void show(Callback callback);

    // A seat's kind goes empty → person → computer → empty.
    void togglePlayerSlot(int slot);

    // Set by the builder.
    engine::Sprite avatarEmpty, avatarHuman, avatarCPU;
    std::array<engine::Handle<engine::Image>, SEATS> slotsAvatars;
    std::array<engine::Handle<engine::Label>, SEATS> slotsNames;

    // The seat kinds, kept between showings.
    Seats _totalPlayers{};

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    void RefreshSeats();
};

}  // namespace ui
