#pragma once
// The plain leaderboard dialog: while it is open it asks the game server for the top players of the weekend
// tournament and notes the answer in the log; the board itself is shown by the menu's leaderboard tab. Without
// a connection it closes as soon as it is shown. The requester's callback runs once it has closed.

#include <cstdint>
#include <functional>
#include <string_view>

#include "net/wire/records.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupLeaderboard final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;
    static constexpr std::string_view TEXT_KEY = "dialog_leaderboard_text";
    static constexpr std::uint8_t BOARD_TYPE = net::KelmLeaderboardDTO::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT;

    static void show(std::function<void()> callback = {});

    // The server's answer to the board request.
    void PopulateData(const net::KelmLeaderboardDTO& board);
    void dismiss();

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void Update(float dt) override;

private:
    // Shown without a connection: closed at its first frame.
    bool _closeAtOnce = false;
};

}  // namespace ui
