#pragma once
// The leaderboard tab: the weekend tournament's top players and the player's own neighbourhood on it. Each
// board is asked of the game server once and kept for a minute; the list shows one row per player, the own
// row scrolled into view, and the date the tournament starts again.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "net/wire/records.h"

namespace ui {

class LeadersPanel final : public engine::Component {
public:
    using CalendarTime = std::chrono::system_clock::time_point;

    // How long a board is shown again without asking for it.
    static constexpr std::chrono::seconds CACHE_TIME{60};
    static constexpr std::string_view RESTARTS_KEY = "menu.leaderboard.restarts";
    static constexpr std::string_view POSITION_FORMAT = "#{0}";
    // The texts of the month's full name (1 to 12) and of the weekday's (0 is Sunday).
    static constexpr std::string_view MONTH_KEY = "date_month_{0}";
    static constexpr std::string_view WEEKDAY_KEY = "date_weekday_{0}";

    // What one row shows, in the words of the list.
    struct Row {
        bool isLocalPlayer = false;
        std::string id, nickname, countryCode;
        std::string score;     // thousands format, no decimals
        std::string position;  // "#12"
    };
    // Builds one row under the list's container and hands back its box; the panel places it.
    std::function<engine::RectTransform&(engine::Node& list, const Row& row)> makeRow;
    // The height each row takes in the list, canvas units.
    float rowHeight = 180;
    // The container's width while the list fills, and its height while empty.
    float listWidth = 900;
    static constexpr float EMPTY_LIST_HEIGHT = 100;

    engine::Handle<engine::Node> leaderboardDimmer;
    engine::Handle<engine::Node> leaderboardWindow;
    engine::Handle<engine::RectTransform> leaderboardListContainer;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Label> leaderboardResetsDate;
    // The menu graph's variables.
    std::shared_ptr<engine::Blackboard> blackboard;
    // The player's own id, taken when the board opens; the row with it is the player's.
    std::string localPlayerID;

    // Opens the board: the top players, from the cache when it is fresh.
    void ShowLeaderboard();
    void GetTop25Players();
    void GetMyPosition();
    // Hides the window; a board that arrives later is ignored.
    void HideLeaderboard();

    void GetLeaderboardListFromServer(std::uint8_t boardType);
    void PrepareToRefreshLeaderboardList();
    void RefresfLeaderboardList(const std::shared_ptr<net::KelmLeaderboardDTO>& board);
    void ShowLeaderboardFromDTO(const net::KelmLeaderboardDTO& board);
    void AddToLeaderboardList(bool isLocalPlayer, std::uint32_t position, const net::LearboardRowData& row);
    void ClearLeaderboardList();

    // Month, weekday, day and year in universal time, the names in the loaded language and in reading order:
    // "January, Saturday 3, 2026", "Januar, Samstag 3, 2026".
    [[nodiscard]] static std::string ResetDateText(CalendarTime moment);

    [[nodiscard]] const std::shared_ptr<net::KelmLeaderboardDTO>& topBoard() const { return _leaderboardTop25; }
    [[nodiscard]] const std::shared_ptr<net::KelmLeaderboardDTO>& positionBoard() const {
        return _leaderboardMyPosition;
    }
    [[nodiscard]] int rowCount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<net::KelmLeaderboardDTO> _leaderboardTop25;
    std::shared_ptr<net::KelmLeaderboardDTO> _leaderboardMyPosition;
    CalendarTime _lastLoaded{};
    float _height = 0;
    std::uint8_t _loadingBoardType = 0;
    bool _initialised = false;
};

}  // namespace ui
