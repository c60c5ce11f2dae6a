/*
 * Asks the server for the board when displayed and waits for the answer in the connection's
 * OnLeaderboardReceived slot. Both the answer and the dialog's completion empty that slot. Without
 * a connection no request is sent: OnDisplay raises _closeAtOnce and the next Update closes the
 * dialog.
 */
#include "ui/dialogs/popup_leaderboard.h"

#include <memory>

#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

void ClearReplySlot() {
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnLeaderboardReceived = nullptr;
}

}  // namespace

void PopupLeaderboard::show(std::function<void()> callback) {
    PopupLeaderboard* popup = Popups::Get<PopupLeaderboard>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] = PopupAction([callback = std::move(callback)] {
        // Emptied before the callback, so a handler the callback installs for itself is kept.
        ClearReplySlot();
        if (callback) callback();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupLeaderboard::OnDisplay(const PopupTask& /*popupTask*/) {
    _closeAtOnce = !net::AppConnection::isConnected();
    if (_closeAtOnce) return;
    net::AppConnection& app = *net::AppConnection::instance();
    // Installed before the request is written, so the answer finds its receiver.
    app.OnLeaderboardReceived =
        [self = engine::Handle<PopupLeaderboard>(this)](const std::shared_ptr<net::KelmLeaderboardDTO>& board) {
            if (self && board) self->PopulateData(*board);
        };
    app.tcp_client->addToWriteBuffer(net::PackageFormatter::make(net::RequestFactory::LEADERBOARD, BOARD_TYPE), true);
}

void PopupLeaderboard::Update(float /*dt*/) {
    if (!_closeAtOnce) return;
    // Lowered first, so that the closing is done once and not on every later frame.
    _closeAtOnce = false;
    slideOutComplete();
}

void PopupLeaderboard::PopulateData(const net::KelmLeaderboardDTO& board) {
    ClearReplySlot();
    engine::Log::Info("PopupLeaderboard", "Leaderboard Received. position:{0}, total rows:{1}({2})", board.position,
                      board.total, board.rows.size());
}

void PopupLeaderboard::dismiss() { hide(); }

}  // namespace ui
