#pragma once
// Joins or creates a private online room by its code, a number of up to five digits typed on the dialog's
// keypad. One second after the last key the room is looked up on the server, once per code: the dialog then
// shows whether it can be joined, how many players wait in it and, for a room that exists, takes its piece
// count and table level. A code no room has yet can be created with the pieces and level chosen here. The
// requester's callback runs only when the dialog closes with Play on a room that can be joined or created.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/render_types.h"
#include "engine/ui/label.h"
#include "net/wire/records.h"
#include "ui/dialogs/popup_game_setup.h"

namespace ui {

class PopupCreateGame final : public GameSetupPopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::HIGH;
    // Codes stay below this: five digits at most.
    static constexpr std::uint32_t CODE_LIMIT = 100'000;
    // The key that deletes the last digit.
    static constexpr int DELETE_KEY = 255;
    // The look-up waits this long after the last key.
    static constexpr float LOOKUP_DELAY = 1;
    static constexpr int FULL_ROOM = 4;
    static constexpr std::string_view NO_CODE = "- - -";
    static constexpr std::string_view NO_ROOM = "- - - -";

    // The players already in the room (0 for a room to create), the code, the pieces to win and the table
    // buy-in of the chosen level (without the multiplier).
    using Callback =
        std::function<void(std::uint8_t totalPlayers, std::uint32_t code, std::uint8_t mode, std::uint16_t buyin)>;

    static void show(Callback callback);

    // The keypad: a digit 0 to 9, or DELETE_KEY.
    void OnEnterKey(int digit);
    // The server's answer to a look-up: the room, or an empty record when no room holds the code yet.
    void OnRoomInfo(const std::shared_ptr<net::KelmPellicsBasicRoomInfoDTO>& room);

    // Set by the builder.
    engine::Handle<engine::Label> status;
    engine::Handle<engine::Label> buyIn;
    engine::Handle<engine::Label> sharedCode;
    engine::Color statusPlain = engine::Color::White();
    engine::Color statusGreen = engine::Color::White();
    engine::Color statusRed = engine::Color::White();

    // The code typed, 0 for none, and the code last looked up.
    std::uint32_t code = 0;
    std::uint32_t old_code = 0;
    // Seconds since the look-up clock last restarted.
    float timer = 0;
    std::uint8_t _totalPlayers = 0;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void Update(float dt) override;
    void OnLevelChanged() override;

private:
    // A new code was typed: nothing is known of its room until it has been looked up.
    void ProcessCode();
    void LookUp();
    // The room can be joined (players waiting) or created (none).
    void OfferRoom(std::uint8_t players);
    void ShowStatus(std::string_view key, const engine::Color& colour);
    void ShowBuyIn();
};

}  // namespace ui
