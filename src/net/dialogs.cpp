#include "net/dialogs.h"

#include <atomic>

#include "engine/core/log.h"

namespace net {
namespace {

// Until the interface floor installs its dialogs, requests are only logged.
class LoggedDialogs final : public Dialogs {
public:
    void showGenericInfo(const std::string& title, const std::string& text, const std::string& button, bool,
                         std::function<void()>) override {
        engine::Log::Info("Dialogs", "dialog {} / {} / {} (no dialogs installed)", title, text, button);
    }
    void hideStatusPopup() override {}
    void closeAll() override {}
};

LoggedDialogs& Fallback() {
    // Built on first use, so it is ready even for calls during static initialisation.
    static LoggedDialogs fallback;
    return fallback;
}

std::atomic<Dialogs*> installed{nullptr};

}  // namespace

Dialogs& Dialogs::Current() {
    Dialogs* dialogs = installed.load();
    return dialogs != nullptr ? *dialogs : Fallback();
}

// Takes no ownership: the object must outlive its time as the installed one.
void Dialogs::Install(Dialogs* dialogs) { installed.store(dialogs); }

}  // namespace net
