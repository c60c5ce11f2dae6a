#pragma once
// The dialogs the floors below ask for, over the dialog queue: the connection code's (net::Dialogs: the
// information dialog, the status line's closing, and the closing of every dialog) and the phone services'
// (core::ServiceDialogs: the status line, the coin reward with its offer of another video, a question). The
// queue object installs one as both while it lives.

#include <cstdint>
#include <functional>
#include <string>

#include "core/services/service_links.h"
#include "net/dialogs.h"

namespace ui {

class QueuedDialogs final : public net::Dialogs, public core::ServiceDialogs {
public:
    void showGenericInfo(const std::string& title, const std::string& text, const std::string& button, bool errorSound,
                         std::function<void()> onButton) override;
    void hideStatusPopup() override;
    // Forgets every waiting request and sends the dialog on screen away without its callback.
    void closeAll() override;

    void ShowStatus(const std::string& key) override;
    void ShowReward(std::int64_t coins, std::function<void()> onMore) override;
    void Confirm(const std::string& title, const std::string& text, const std::string& first, const std::string& second,
                 std::function<void()> onFirst) override;
};

}  // namespace ui
