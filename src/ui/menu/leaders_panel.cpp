/*
 * Fills the leaderboard page from one of two cached boards or, failing that, from the game server.
 * Enabling the panel opens the top board; a cached one is drawn at once, otherwise a request goes
 * out and its reply comes back through a handler placed on the app connection. The reply is filed
 * under the board type remembered when the request was made, then drawn by the same code as a
 * cached board. Both boards share one timestamp, and their age is checked only when the panel
 * opens.
 */
#include "ui/menu/leaders_panel.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/menu/menu_controller.h"
#include "ui/menu/menu_dialogs.h"
#include "ui/menu/server_requests.h"
#include "ui/widgets/flash_image_reward_ready.h"

namespace ui {

namespace {

using Board = net::KelmLeaderboardDTO;

}  // namespace

// The day-old stamp exceeds CACHE_TIME, so the first opening goes through the expiry branch.
void LeadersPanel::Awake() {
    // Nothing is cached at first: the last request lies a day back.
    _lastLoaded = engine::Clock::Current().Now() - std::chrono::hours(24);
}

void LeadersPanel::OnEnable() { ShowLeaderboard(); }

// `_initialised` turns true only once a board has been opened with a connection, so a page
// disabled before that leaves the connection's handler and the status dialog alone.
void LeadersPanel::OnDisable() {
    if (_initialised) HideLeaderboard();
}

void LeadersPanel::ShowLeaderboard() {
    if (blackboard) blackboard->Set(MenuController::BOTTOM_OPTION, BTBottomOptions::Leaderboards);
    // The stamp is the time of the last request, not of its reply. At exactly 60 seconds the
    // boards are still kept; beyond that both are dropped together.
    if (engine::Clock::Current().Now() - _lastLoaded > CACHE_TIME) {
        _leaderboardTop25.reset();
        _leaderboardMyPosition.reset();
    }
    // Without a connection the window stays as it was, though the menu's bottom option is already
    // set and expired boards are gone.
    if (!net::AppConnection::isConnected()) return;

    _initialised = true;
    FlashImageRewardReady::leaderboardCheck = false;
    net::AppConnection* app = net::AppConnection::instance();
    // Must be set before any rows are drawn, as the own row is found by comparing ids; an empty id
    // matches no row.
    localPlayerID = app->httpManager ? app->httpManager->uid : std::string();
    if (leaderboardDimmer) leaderboardDimmer->SetActive(true);
    if (leaderboardWindow) leaderboardWindow->SetActive(true);
    if (leaderboardResetsDate) {
        leaderboardResetsDate->SetText(core::LocalizationManager::instance().GetLocalizedValue(
            RESTARTS_KEY, ResetDateText(app->leaderboardResets)));
    }
    GetTop25Players();
}

void LeadersPanel::GetTop25Players() {
    if (_leaderboardTop25) {
        ShowLeaderboardFromDTO(*_leaderboardTop25);
        return;
    }
    GetLeaderboardListFromServer(Board::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT);
}

void LeadersPanel::GetMyPosition() {
    if (_leaderboardMyPosition) {
        ShowLeaderboardFromDTO(*_leaderboardMyPosition);
        return;
    }
    GetLeaderboardListFromServer(Board::LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT);
}

void LeadersPanel::HideLeaderboard() {
    if (leaderboardWindow) leaderboardWindow->SetActive(false);
    if (leaderboardDimmer) leaderboardDimmer->SetActive(false);
    // With the handler gone, a late reply is not cached either, so the next opening asks again
    // even within the minute.
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnLeaderboardReceived = nullptr;
    menu_dialogs::HideStatus();
}

void LeadersPanel::GetLeaderboardListFromServer(std::uint8_t boardType) {
    // Remembered before sending, because the reply is filed by this value. The handler is likewise
    // in place before the request leaves.
    _loadingBoardType = boardType;
    PrepareToRefreshLeaderboardList();
    server_requests::Send(net::PackageFormatter::make(net::RequestFactory::LEADERBOARD, boardType));
    menu_dialogs::ShowStatus("status_connecting");
}

void LeadersPanel::PrepareToRefreshLeaderboardList() {
    ClearLeaderboardList();
    _lastLoaded = engine::Clock::Current().Now();
    if (net::AppConnection* app = net::AppConnection::instance()) {
        // The connection can outlive this panel, so the handler holds a handle and does nothing
        // once the panel is gone.
        engine::Handle<LeadersPanel> self(this);
        app->OnLeaderboardReceived = [self](const std::shared_ptr<Board>& board) {
            if (LeadersPanel* panel = self.get()) panel->RefresfLeaderboardList(board);
        };
    }
}

void LeadersPanel::RefresfLeaderboardList(const std::shared_ptr<Board>& board) {
    if (!board) return;
    engine::Log::Info("LeadersPanel", "Leaderboard Received. position:{0}, total rows:{1}({2})", board->position,
                      board->total, board->rows.size());
    menu_dialogs::HideStatus();
    // Each request takes one reply: the handler is removed as soon as a board arrives.
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnLeaderboardReceived = nullptr;
    if (_loadingBoardType == Board::LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT) {
        _leaderboardMyPosition = board;
    } else if (_loadingBoardType == Board::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT) {
        _leaderboardTop25 = board;
    }
    ShowLeaderboardFromDTO(*board);
}

void LeadersPanel::ShowLeaderboardFromDTO(const Board& board) {
    ClearLeaderboardList();
    _height = 0;
    // Where the own row sits in the list, as a share of its length (0 leaves the top in view).
    float own = 0;
    const auto count = static_cast<float>(board.rows.size());
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        const net::LearboardRowData& row = board.rows[i];
        const bool local = !localPlayerID.empty() && row.id == localPlayerID;
        // `board.position` counts the rows ahead of the first one, from zero: with position 40,
        // the row at index 2 is shown as #43.
        AddToLeaderboardList(local, static_cast<std::uint32_t>(i) + board.position + 1, row);
        // The quarter row keeps the target just inside the own row: index 12 of 25 gives 12.25 /
        // 25 = 0.49, so the view scrolls to 0.51. An empty board never reaches this division.
        if (local) own = (static_cast<float>(i) + 0.25f) / count;
    }
    // The length is set before scrolling, since the scroll position is a share of it.
    if (leaderboardListContainer) leaderboardListContainer->SetSizeDelta({listWidth, _height});
    if (scrollView) scrollView->SetNormalizedPosition(1 - own);
}

void LeadersPanel::AddToLeaderboardList(bool isLocalPlayer, std::uint32_t position, const net::LearboardRowData& row) {
    if (!leaderboardListContainer || !makeRow) return;
    Row shown;
    shown.isLocalPlayer = isLocalPlayer;
    shown.id = row.id;
    shown.nickname = row.nickname;
    shown.countryCode = row.country_code;
    shown.score = core::Formatting::formatThousands(row.score, false);
    shown.position = fmt::format(fmt::runtime(POSITION_FORMAT), position);
    engine::RectTransform& box = makeRow(leaderboardListContainer->node(), shown);
    // `_height` is the total of the rows placed so far, so with a height of 180 they land at 0,
    // -180, -360. It has to be reset before each fill.
    box.SetAnchoredPosition({0, -_height});
    _height += rowHeight;
}

void LeadersPanel::ClearLeaderboardList() {
    if (!leaderboardListContainer) return;
    // Works on a copy of the child list, so destroying rows cannot disturb the loop.
    const std::vector<engine::Node*> rows = leaderboardListContainer->node().Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) (*row)->Destroy();
    leaderboardListContainer->SetSizeDelta({listWidth, EMPTY_LIST_HEIGHT});
}

int LeadersPanel::rowCount() const {
    return leaderboardListContainer ? static_cast<int>(leaderboardListContainer->node().ChildCount()) : 0;
}

std::string LeadersPanel::ResetDateText(CalendarTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The names in reading order, unshaped: the restart line's own lookup shapes the whole line for Arabic.
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    // `tm` counts months from 0 and years from 1900, while the month keys start at 1: January 2026
    // is held as 0 and 126, giving date_month_1 and 2026. Weekdays need no shift, as both sides
    // start with Sunday at 0.
    return fmt::format("{0}, {1} {2}, {3}",
                       texts.GetLocalizedValue(fmt::format(fmt::runtime(MONTH_KEY), utc.tm_mon + 1), false),
                       texts.GetLocalizedValue(fmt::format(fmt::runtime(WEEKDAY_KEY), utc.tm_wday), false), utc.tm_mday,
                       utc.tm_year + 1900);
}

}  // namespace ui
